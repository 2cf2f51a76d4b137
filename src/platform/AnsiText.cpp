/*
 * Converts between QString and GBK bytes through iconv, and shapes GBK bytes for fixed, NUL-padded
 * fields. Converter owns one iconv descriptor. Its Run loop turns each unconvertible sequence into
 * a replacement marker and skips that character, so one bad character never ends the conversion.
 * Utf8Length and GbkLength tell Run, and the field cutter, where a character ends.
 */
#include "platform/AnsiText.h"

#include <algorithm>
#include <cerrno>
#include <iconv.h>

namespace {

class Converter
{
public:
    Converter(const char* to, const char* from)
        : m_cd(iconv_open(to, from))
    {
    }
    ~Converter()
    {
        // iconv_open reports failure as (iconv_t)-1, so only a descriptor that really opened is
        // closed.
        if (m_cd != reinterpret_cast<iconv_t>(-1))
            iconv_close(m_cd);
    }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    bool IsOpen() const { return m_cd != reinterpret_cast<iconv_t>(-1); }

    // Converts in; a sequence that cannot be converted becomes replacement
    // and the input moves on by skip(in) bytes.
    template <class Skip>
    QByteArray Run(const QByteArray& input, const char* replacement, Skip skip)
    {
        QByteArray out;
        if (!IsOpen())
            return out;
        // iconv takes a non-const char** for its input, so the const is cast away.
        char* in = const_cast<char*>(input.constData());
        std::size_t inLeft = std::size_t(input.size());
        char buffer[256];
        while (inLeft > 0) {
            char* o = buffer;
            std::size_t oLeft = sizeof buffer;
            const std::size_t r = iconv(m_cd, &in, &inLeft, &o, &oLeft);
            // Each pass keeps what iconv wrote into the 256-byte buffer. E2BIG only means the
            // buffer filled up, so the loop goes round again with an empty buffer.
            out.append(buffer, qsizetype(sizeof buffer - oLeft));
            if (r != std::size_t(-1) || errno == E2BIG)
                continue;
            out.append(replacement);
            // At least one byte is always skipped so the loop makes progress, and never more than
            // remain. For example, a UTF-8 three-byte lead with only two bytes left skips two.
            const std::size_t n = std::min(inLeft, std::max<std::size_t>(1, skip(in, inLeft)));
            in += n;
            inLeft -= n;
            // Resets the converter's shift state after a skipped sequence.
            iconv(m_cd, nullptr, nullptr, nullptr, nullptr);
        }
        return out;
    }

private:
    iconv_t m_cd;
};

// Length of the UTF-8 sequence that starts at p.
std::size_t Utf8Length(const char* p, std::size_t)
{
    const auto b = static_cast<unsigned char>(*p);
    // A stray continuation byte (0x80–0xBF) counts as one byte on its own.
    return b < 0x80 ? 1 : b >= 0xF0 ? 4 : b >= 0xE0 ? 3 : b >= 0xC0 ? 2 : 1;
}

bool IsGbkLead(unsigned char b)
{
    return b >= 0x81 && b <= 0xFE;
}

bool IsGbkTrail(unsigned char b)
{
    return b >= 0x40 && b <= 0xFE && b != 0x7F;
}

// A GBK lead byte takes its trail byte with it; a byte that cannot be a trail
// byte starts a character of its own.
std::size_t GbkLength(const char* p, std::size_t left)
{
    const auto* b = reinterpret_cast<const unsigned char*>(p);
    // Bytes 0xB0 0xA1 give 2. Bytes 0xB0 0x30 give 1, because 0x30 cannot be a trail byte.
    return (left >= 2 && IsGbkLead(b[0]) && IsGbkTrail(b[1])) ? 2 : 1;
}

QByteArray ToGbk(const QString& text)
{
    Converter cv("GBK", "UTF-8");
    return cv.Run(text.toUtf8(), "?", Utf8Length);
}

} // namespace

QByteArray WideToAnsi(const QString& text)
{
    return ToGbk(text);
}

QString AnsiToWide(const char* bytes, int size)
{
    if (!bytes || size <= 0)
        return {};
    // Only the bytes before the first NUL within size are converted.
    const int length = int(qstrnlen(bytes, uint(size)));
    Converter cv("UTF-8", "GBK");
    return QString::fromUtf8(cv.Run(QByteArray(bytes, length), "\xEF\xBF\xBD", GbkLength));
}

QByteArray AnsiUpToNul(const QByteArray& bytes)
{
    const qsizetype nul = bytes.indexOf('\0');
    return nul < 0 ? bytes : bytes.left(nul);
}

QByteArray WideToAnsiKeeping(const QString& text, const QByteArray& shownFrom)
{
    const QByteArray original = AnsiUpToNul(shownFrom);
    // The original bytes are kept whenever they still decode to the same text.
    return text == AnsiToWide(original) ? original : WideToAnsi(text);
}

QByteArray AnsiField(const QByteArray& ansi, int width, char pad)
{
    QByteArray field;
    if (width <= 0)
        return field;
    const QByteArray text = AnsiUpToNul(ansi);
    // Character by character, so the cut never splits a double-byte character.
    qsizetype end = 0;
    while (end < text.size()) {
        const auto n = qsizetype(GbkLength(text.constData() + end, std::size_t(text.size() - end)));
        // For example, with width 5 and "ab" followed by two double-byte characters: end goes 0 →
        // 1 → 2 → 4. The next character would reach 6, which is more than 5, so the cut is at 4
        // and one pad byte follows.
        if (end + n > width)
            break;
        end += n;
    }
    field = text.left(end);
    field.append(QByteArray(width - field.size(), pad));
    return field;
}

QByteArray AnsiWithoutTrailingBlanks(const QByteArray& bytes)
{
    QByteArray text = AnsiUpToNul(bytes);
    // Only spaces and CRs are stripped; tabs and other blanks stay.
    while (!text.isEmpty() && (text.back() == ' ' || text.back() == '\r'))
        text.chop(1);
    return text;
}
