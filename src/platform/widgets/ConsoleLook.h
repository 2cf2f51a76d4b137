#pragma once

#include <QColor>

class QPainter;
class QRectF;

// The colours and small drawing pieces the console controls share, so the
// window reads as one dark mixing-desk surface.
namespace consolelook {

inline const QColor kFace(0x23, 0x26, 0x2A);        // panel face
inline const QColor kFaceLight(0x3A, 0x3F, 0x46);   // raised button top
inline const QColor kFaceDark(0x1A, 0x1C, 0x20);    // raised button bottom, wells
inline const QColor kEdge(0x4C, 0x53, 0x5C);        // borders
inline const QColor kAccent(0xF0, 0xA0, 0x30);      // a pressed (Down) button
inline const QColor kText(0xE8, 0xEA, 0xED);
inline const QColor kDisabledText(0x80, 0x84, 0x8A);

// A rounded, softly lit key face; pressed ones sink and glow in accent.
void drawKey(QPainter& p, const QRectF& r, bool down, bool hover, bool enabled, const QColor& accent = kAccent);

} // namespace consolelook
