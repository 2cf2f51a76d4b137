#pragma once

#include <QRect>

// One row of the window's layout tables: a family of controls that share a
// base name, a kind and a rule for their Tag and geometry. The builder walks
// the tables, makes each member, names it base + suffix, and enters it in the
// registry.

// The kinds of control a family may hold.
enum class ControlKind {
    TrackBar,      // fader (TrackBar)
    ValueBox,      // value box under a fader (ValueBox)
    BmpButton,     // picture button with group rules (BmpButton)
    PowerButton,   // on/off and link buttons (PowerButton)
    DemoButton,    // (DemoButton)
    ComboBox,      // list whose wheel can be blocked (ComboBox)
    UpDown,        // (UpDown)
    RadioButton,   // (RadioButton)
    Led,           // round, rectangular and switch LEDs (Led)
    XYPlot,        // transfer curves (XYPlot)
    Knob,          // (Knob)
    Label,         // label with mouse events (Label)
    Panel,         // panels and group boxes (Panel)
    Image,         // (Image)
    Shape,         // (Shape)
    PaintBox,      // (PaintBox)
    LevelBar,      // LProgressBar
    ResponsePlot,  // LMyFFTDrawHpLp6dB
    BandEditorPeq,       // TMyPEQ
    BandEditorGain,      // TMyPEQGain
    BandEditorAllpass,   // TMyPEQAllpassBandPassStop
};

// Who the members are. With letters, member i is named base + letters[i]
// (e.g. "ABCDEFGHIJKLMNOP"); with words, base + the i-th word of a
// space-separated list ("Aux Eff"); with count alone, base + (first + i);
// with none of them, the family is the single control named base.
struct FamilyMembers {
    const char* letters = nullptr;
    const char* words = nullptr;
    int count = 0;
    int first = 1;
};

struct ControlFamily {
    const char* base;
    FamilyMembers members;
    ControlKind kind;
    // The parent's name; "%1" stands for this member's suffix. Null: the page area.
    const char* parent;
    int (*tag)(int index);        // null: Tag 0
    QRect (*geometry)(int index); // at the design size 1125 x 728
};
