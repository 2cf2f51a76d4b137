#include "platform/AnsiText.h"

#include <algorithm>
#include <cerrno>
#include <iconv.h>

#include <QList>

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
        if (m_cd != reinterpret_cast<iconv_t>(-1))
            iconv_close(m_cd);
    }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    bool IsOpen() const { return m_cd != reinterpret_cast<iconv_t>(-1); }

    // Converts in; a sequence that cannot be converted becomes '?' and the
    // input moves on by skip(in) bytes.
    template <class Skip>
    QByteArray Run(const QByteArray& input, Skip skip)
    {
        QByteArray out;
        if (!IsOpen())
            return out;
        char* in = const_cast<char*>(input.constData());
        std::size_t inLeft = std::size_t(input.size());
        char buffer[256];
        while (inLeft > 0) {
            char* o = buffer;
            std::size_t oLeft = sizeof buffer;
            const std::size_t r = iconv(m_cd, &in, &inLeft, &o, &oLeft);
            out.append(buffer, qsizetype(sizeof buffer - oLeft));
            if (r != std::size_t(-1) || errno == E2BIG)
                continue;
            out.append('?');
            const std::size_t n = std::min(inLeft, std::max<std::size_t>(1, skip(in, inLeft)));
            in += n;
            inLeft -= n;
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
    return b < 0x80 ? 1 : b >= 0xF0 ? 4 : b >= 0xE0 ? 3 : b >= 0xC0 ? 2 : 1;
}

// A GBK lead byte takes its trail byte with it.
std::size_t GbkLength(const char* p, std::size_t left)
{
    const auto b = static_cast<unsigned char>(*p);
    return (b >= 0x81 && b <= 0xFE && left >= 2) ? 2 : 1;
}

QByteArray ToGbk(const QString& text)
{
    Converter cv("GBK", "UTF-8");
    return cv.Run(text.toUtf8(), Utf8Length);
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
    const int length = int(qstrnlen(bytes, uint(size)));
    Converter cv("UTF-8", "GBK");
    return QString::fromUtf8(cv.Run(QByteArray(bytes, length), GbkLength));
}

QByteArray AnsiField(const QString& text, int width)
{
    QByteArray field;
    if (width <= 0)
        return field;
    field.reserve(width);
    // Character by character, so the cut never splits a double-byte character.
    const QList<uint> codePoints = text.toUcs4();
    for (uint cp : codePoints) {
        const QByteArray one = ToGbk(QString::fromUcs4(reinterpret_cast<const char32_t*>(&cp), 1));
        if (field.size() + one.size() > width)
            break;
        field.append(one);
    }
    field.append(QByteArray(width - field.size(), '\0'));
    return field;
}
