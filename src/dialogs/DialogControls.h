#pragma once

// The console controls as the link, group and Aux bus dialogs create them:
// named (their handlers find siblings by name), placed, and entered in the
// dialog's registry.

#include <QRect>
#include <QString>

class BmpButton;
class ControlRegistry;
class QLabel;
class QWidget;
class TrackBar;
class ValueBox;

namespace dialogcontrols {

// A vertical fader, maximum at the top.
TrackBar* Fader(QWidget* parent, const QString& name, const QRect& geometry, int min, int max, int pageSize = 1);
// A read-only value box under a fader.
ValueBox* ReadOut(QWidget* parent, const QString& name, const QRect& geometry);
// A button alone in its group that may be raised again: an on/off toggle.
BmpButton* Toggle(QWidget* parent, const QString& name, const QRect& geometry, const QString& caption,
                  int groupIndex);
QLabel* Caption(QWidget* parent, const QString& name, const QRect& geometry,
                Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter);
// The console's dark face and light text, so the lamps, faders and captions
// read as they do on the main window.
void UseConsoleFace(QWidget* dialog);

// The read-outs of the camera and Aux compressor dialogs: a threshold fader
// position (0.5 dB steps) as " -12.5dB", an attack or release position as
// milliseconds ("%3dms" of position + 1).
QString ThresholdText(int position);
QString MsText(int position);
// Every named descendant of root into registry.
void RegisterAll(ControlRegistry& registry, QWidget* root);

} // namespace dialogcontrols
