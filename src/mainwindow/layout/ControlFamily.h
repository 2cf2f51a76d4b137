#pragma once

#include <QRect>

// One row of the window's layout tables: a family of controls that share a
// base name, a kind and a rule for their Tag and geometry. The builder walks
// the tables, makes each member, names it from the base and the member's
// suffix, and enters it in the registry.
//
// A row is written with designated initialisers, in field order, e.g. the 16
// compare panels of the input pages:
//   {.base = "rzgFftShowChIn", .members = {.letters = kIn16},
//    .kind = ControlKind::Panel, .parent = "rzgFftIn%1",
//    .tag = {.first = 0, .step = 1}, .geometry = {400, 1, 380, 20}}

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

// Who the members are. With letters, member i's suffix is letters[i]
// (e.g. "ABCDEFGHIJKLMNOP"); with words, the i-th word of a space-separated
// list ("Aux Eff"); with count alone, the number first + i; with none of
// them, the family is the single control named base (suffix empty).
struct FamilyMembers {
    const char* letters = nullptr;
    const char* words = nullptr;
    int count = 0;
    int first = 1;
};

// Tag of member (i, j): first + i * step + j * innerStep, or of(i, j) when
// set (i the member, j the inner member of a grid, 0 without one).
struct TagRule {
    int first = 0;
    int step = 0;
    int innerStep = 0;
    int (*of)(int i, int j) = nullptr;
};

// Geometry at the design size 1125 x 728, relative to the parent: member
// (i, j) at (left + i * stepX + j * innerStepX, top + i * stepY + j * innerStepY),
// width x height; or of(i, j) when set.
struct GeometryRule {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    int stepX = 0;
    int stepY = 0;
    int innerStepX = 0;
    int innerStepY = 0;
    QRect (*of)(int i, int j) = nullptr;
};

// How the control looks at start, before any image is shown.
enum class TextStyle {
    Normal,    // 8 pt, white on the dark panels
    Title,     // bold 10 pt, page and strip titles
    Small,     // 7 pt, meter scales
    Value,     // value boxes and value labels
    Dark,      // the delay rows' green track on the dark plot area
};

// Properties the layout sets once. In texts, "%1" stands for the member's
// suffix, "%2" for the inner suffix, "%n" for i + 1, "%m" for j + 1.
struct ControlLook {
    const char* caption = nullptr;  // caption, label or box text
    bool hidden = false;            // Visible false
    // Track bars, up-downs: Min, Max and the start Position; a combo box's
    // ItemIndex in position; level bars: max is the number of segments (9, 8,
    // or 1 for a limiter lamp); band editors: max is the number of band rows.
    // All 0: the kind's own defaults.
    int min = 0;
    int max = 0;
    int position = 0;
    // Track bars: how far PageUp/PageDown and a click in the groove move (0:
    // the kind's default).
    int pageSize = 0;
    bool horizontal = false;        // track bars: vertical unless set
    int group = 0;                  // bitmap buttons: GroupIndex (0: plain push button)
    bool allowAllUp = false;        // bitmap buttons: a toggle of its own group
    bool down = false;              // bitmap buttons Down, power buttons Active, radio buttons Checked
    bool disabled = false;          // Enabled false
    const char* items = nullptr;    // combo boxes: items separated by '|'
    bool readOnly = false;          // combo boxes: shows what code sets, the user picks nothing
    TextStyle style = TextStyle::Normal;
    unsigned color = 0;             // panels: face; bitmap buttons: caption; TColor 0x00BBGGRR (0: kind's default)
    // Images: a picture the window draws itself ("speaker"); null: none.
    const char* picture = nullptr;
    // Instead of caption, a text per member (i, j), UTF-8.
    const char* (*captionOf)(int i, int j) = nullptr;
    bool centred = false;           // labels: the caption centred in the label
    // LEDs: a rectangular lamp, and its lit and unlit colours (TColor; 0: the kind's defaults).
    bool rectangle = false;
    unsigned onColor = 0;
    unsigned offColor = 0;
};

struct ControlFamily {
    // The name, built from the member's suffix: with "%1" in it, the suffix
    // replaces it ("vrbShow%2In%1"), otherwise the suffix is appended.
    const char* base;
    FamilyMembers members;
    ControlKind kind;
    // The parent's name; "%1" stands for this member's suffix, "%2" for the
    // inner suffix. Null: the window's central area. The parent must be built
    // by an earlier row.
    const char* parent;
    TagRule tag;
    GeometryRule geometry;
    ControlLook look = {};
    // A second dimension (grids, compare toggles): every member gets one
    // control per inner member; "%2" in the base places the inner suffix.
    FamilyMembers inner = {};
    // With an inner dimension: no control where j equals i (a channel has no
    // compare toggle for itself).
    bool skipSame = false;
};
