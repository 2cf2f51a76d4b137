/*
 * Converts a TColor to a QColor: values with the whole top byte set are system colours read from
 * the application palette, and all others unpack their low three bytes as red, green and blue.
 */
#include "platform/widgets/ColorConvert.h"

#include <QApplication>
#include <QPalette>

QColor toQColor(TColor color)
{
    // Any value whose top byte is 0xFF counts as a system colour; one not listed falls to the
    // palette's Window colour.
    if ((color & 0xFF000000u) == 0xFF000000u) {
        const QPalette pal = QApplication::palette();
        switch (color) {
        case colors::clBackground: return QColor(0x3A, 0x6E, 0xA5); // the classic desktop blue
        case colors::clActiveCaption: return pal.color(QPalette::Active, QPalette::Highlight);
        case colors::clGradientActiveCaption: return pal.color(QPalette::Active, QPalette::Highlight).lighter(150);
        case colors::clWindow: return pal.color(QPalette::Base);
        case colors::clWindowText: return pal.color(QPalette::WindowText);
        case colors::clActiveBorder: return pal.color(QPalette::Mid);
        case colors::clBtnFace: return pal.color(QPalette::Button);
        case colors::clBtnText: return pal.color(QPalette::ButtonText);
        case colors::clScrollBar: return pal.color(QPalette::Mid);
        default: return pal.color(QPalette::Window);
        }
    }
    // Example: 0x00332211 gives red 0x11, green 0x22 and blue 0x33; the top byte plays no part
    // here.
    return QColor(int(color & 0xFF), int((color >> 8) & 0xFF), int((color >> 16) & 0xFF));
}
