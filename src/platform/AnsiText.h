#pragma once

// 8-bit text as the unit and the preset files hold it: code page 936 (GBK),
// so that ASCII and Chinese names round-trip. Every name the editor shows or
// writes goes through these functions and nothing else.

#include <QByteArray>
#include <QString>

#include <string_view>

// The text in GBK, NUL-terminated like every QByteArray; the caller owns it.
// Characters without a GBK form become '?'.
QByteArray WideToAnsi(const QString& text);

// GBK bytes back to text, up to the first NUL; each byte sequence that is not
// GBK becomes U+FFFD, so the user sees that the name is damaged.
QString AnsiToWide(const char* bytes, int size);
inline QString AnsiToWide(const QByteArray& bytes) { return AnsiToWide(bytes.constData(), int(bytes.size())); }
inline QString AnsiToWide(std::string_view bytes) { return AnsiToWide(bytes.data(), int(bytes.size())); }

// The bytes up to the first NUL.
QByteArray AnsiUpToNul(const QByteArray& bytes);

// What a box or label that was filled with AnsiToWide(shownFrom) gives back:
// shownFrom itself (up to its first NUL) while the text is still what it
// showed, so a name the user did not edit keeps its very bytes, undecodable
// ones included; WideToAnsi(text) once it was edited.
QByteArray WideToAnsiKeeping(const QString& text, const QByteArray& shownFrom);

// Exactly width bytes for a fixed text field: the GBK bytes (up to their first
// NUL) cut after the last whole character that fits (a double-byte character
// is never split), then padded with pad.
QByteArray AnsiField(const QByteArray& ansi, int width, char pad = '\0');
inline QByteArray AnsiField(const QString& text, int width, char pad = '\0')
{
    return AnsiField(WideToAnsi(text), width, pad);
}

// The bytes up to the first NUL without the trailing blanks and CRs a fixed
// field may be padded with.
QByteArray AnsiWithoutTrailingBlanks(const QByteArray& bytes);
