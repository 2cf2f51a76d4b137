#pragma once

// A group box holding a caption, a vertical fader "is" + stem and its
// read-only value box "cvd" + stem, as the effect, echo-cancellation and
// phantom dialogs lay them out. Every control is named and entered in the
// form's registry, so the handlers find a fader's box by name.

#include <QRect>
#include <QString>

class ControlRegistry;
class QGroupBox;
class QLabel;
class QWidget;
class TrackBar;
class ValueBox;

struct FaderColumn
{
    QGroupBox* group = nullptr;
    QLabel* label = nullptr;
    TrackBar* bar = nullptr;
    ValueBox* box = nullptr;
};

struct FaderSpec
{
    const char* group; // group box name
    const char* label; // caption label name
    const char* stem;  // "is" + stem, "cvd" + stem
    int min, max, pageSize, tag;
};

// geometry: the group box in its parent. barLeft: the fader's x inside the
// group (-1 centres it). The fader starts at min with nothing run.
FaderColumn MakeFaderColumn(QWidget* parent, ControlRegistry& registry, const FaderSpec& spec, const QRect& geometry,
                            int barLeft = -1);
