#pragma once

// Key presses delivered as the window system would, without QtTest.

#include <QApplication>
#include <QKeyEvent>
#include <QString>
#include <QWidget>

namespace keys {

inline void Click(QWidget* w, int key, const QString& text = {})
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(w, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(w, &release);
}

inline void Type(QWidget* w, const QString& text)
{
    for (QChar c : text)
        Click(w, c.toUpper().unicode(), QString(c));
}

} // namespace keys
