#pragma once

// 8-bit text as the unit and the preset files hold it: code page 936 (GBK),
// so that ASCII and Chinese names round-trip. Characters without a GBK form
// become '?'.

#include <QByteArray>
#include <QString>

// The text in GBK, NUL-terminated like every QByteArray; the caller owns it.
QByteArray WideToAnsi(const QString& text);

// GBK bytes back to text, up to the first NUL; undecodable bytes become '?'.
QString AnsiToWide(const char* bytes, int size);
inline QString AnsiToWide(const QByteArray& bytes) { return AnsiToWide(bytes.constData(), int(bytes.size())); }

// Exactly width bytes for a fixed text field: the GBK text cut after the
// last whole character that fits (a double-byte character is never split),
// then padded with NUL bytes.
QByteArray AnsiField(const QString& text, int width);
