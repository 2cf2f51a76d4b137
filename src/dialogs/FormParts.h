#pragma once

// Controls as the dialogs of this folder create them: named, placed, and
// (buttons) never taking Enter as a default button, since Enter in a text box
// clicks OK itself.

#include <QRect>
#include <QString>

class QLabel;
class QObject;
class QPushButton;
class QTimer;
class QWidget;

namespace formparts {

QLabel* Label(QWidget* parent, const QString& name, const QRect& geometry);
QPushButton* Button(QWidget* parent, const QString& name, const QRect& geometry);
// Single-shot: each handler stops or restarts its own timer.
QTimer* Timer(QObject* parent, const QString& name, int ms);

} // namespace formparts
