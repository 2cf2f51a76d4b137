/*
 * Paints the figures of the RS-232 code document onto TCodeFigure widgets. paintEvent fills a
 * rounded panel, then passes the painter, the widget's font and the captions to one draw function
 * per Figure kind; Examples reads the frames stored in the figure instead. Every draw function
 * takes byte roles from ByteRole and colours from Fill, so a byte position has the same colour in
 * every figure. All coordinates are fixed pixels laid out for the column width.
 */
#include "dialogs/Rs232CodeFigure.h"

#include <QPainter>
#include <QPainterPath>

using rs232::Captions;
using rs232::Figure;

namespace {

// Colour class of a frame byte; Frame covers the start and end bytes and is also the default.
enum class Role { Frame, Id, Command, Parameter };

// Cell fill per role; Frame leaves the switch and gets the grey at the end, so every enumerator
// has a colour.
QColor Fill(Role role)
{
    switch (role) {
    case Role::Id:
        return QColor(0xBB, 0xD3, 0xF0);
    case Role::Command:
        return QColor(0xF6, 0xD2, 0xA8);
    case Role::Parameter:
        return QColor(0xC9, 0xE8, 0xC3);
    case Role::Frame:
        break;
    }
    return QColor(0xD6, 0xD9, 0xDE);
}

// Maps a zero-based byte index of a nine-byte frame to its role: index 2 is Id, 3 is Command, 4 to
// 6 are Parameter, and every other index, including those outside 0..8, is Frame.
Role ByteRole(int byte)
{
    return byte == 2 ? Role::Id : byte == 3 ? Role::Command : byte >= 4 && byte <= 6 ? Role::Parameter : Role::Frame;
}

// Returns a copy of base with a pixel size, so the widget's own font never changes; fixed swaps
// the family for a generic monospace one where digits must line up.
QFont Sized(const QFont& base, int pixels, bool bold = false, bool fixed = false)
{
    QFont font = base;
    if (fixed)
        font.setFamily(QStringLiteral("monospace"));
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

// Draws one outlined, filled box with centred text; the outline uses a rect one pixel smaller on
// the right and bottom so it stays inside r, and the pen is left black for the caller's next text.
void Cell(QPainter& p, const QRect& r, Role role, const QString& text)
{
    p.setPen(QColor(0x50, 0x58, 0x66));
    p.setBrush(Fill(role));
    p.drawRect(r.adjusted(0, 0, -1, -1));
    p.setPen(Qt::black);
    p.drawText(r, Qt::AlignCenter, text);
}

// Picks the caption text; any value other than Captions::English gets the zh text.
QString Bi(const char* en, const char* zh, Captions captions)
{
    return QString::fromUtf8(captions == Captions::English ? en : zh);
}

// Two upper-case hex digits, zero-padded: 5 gives "05" and 0x90 gives "90"; values over 255 give
// more digits.
QString Hex(int value)
{
    return QStringLiteral("%1").arg(value, 2, 16, QLatin1Char('0')).toUpper();
}

// Nine cells spaced 66 pixels apart, each 62 wide; below each cell go its role and its 1-based
// byte number.
void DrawFrameLayout(QPainter& p, const QFont& base, Captions c)
{
    static const char* const kBytes[] = {"7B", "7D", "ID", "CMD", "p1", "p2", "p3", "7D", "7B"};
    const QString roles[] = {Bi("start", "起始", c),   Bi("start", "起始", c),   Bi("unit ID", "位址", c),
                             Bi("command", "命令", c), Bi("value 1", "数值1", c), Bi("value 2", "数值2", c),
                             Bi("value 3", "数值3", c), Bi("end", "结束", c),     Bi("end", "结束", c)};
    constexpr int kWidth = 66;
    for (int i = 0; i < 9; ++i) {
        const QRect cell(18 + i * kWidth, 8, kWidth - 4, 32);
        p.setFont(Sized(base, 15, true));
        Cell(p, cell, ByteRole(i), QLatin1String(kBytes[i]));
        p.setFont(Sized(base, 12));
        // Each caption row starts 2 pixels left of the cell and is one full step wide, which
        // centres it under the cell plus its gap.
        p.drawText(QRect(cell.x() - 2, 44, kWidth, 18), Qt::AlignCenter, roles[i]);
        p.setPen(QColor(0x70, 0x70, 0x70));
        p.setFont(Sized(base, 11));
        p.drawText(QRect(cell.x() - 2, 64, kWidth, 18), Qt::AlignCenter, Bi("byte %1", "字节 %1", c).arg(i + 1));
    }
}

// Lays the 18 characters of an example code string into 30-pixel cells numbered from 1 above, then
// brackets spans of digits below with their names.
void DrawDigitMap(QPainter& p, const QFont& base, Captions c)
{
    const QString code = rs232::FrameText(1, 0x44, 0x00, 0x01, 0x90);
    constexpr int kX = 45;
    constexpr int kWidth = 30;
    for (int d = 0; d < 18; ++d) {
        const QRect cell(kX + d * kWidth, 20, kWidth - 2, 28);
        p.setPen(QColor(0x70, 0x70, 0x70));
        p.setFont(Sized(base, 10));
        p.drawText(QRect(cell.x(), 2, cell.width(), 16), Qt::AlignCenter, QString::number(d + 1));
        p.setFont(Sized(base, 16, true, true));
        // Two digits per byte, so d / 2 gives the byte index: digits 5 and 6 (d = 4, 5) are byte 2
        // and take the Id colour, matching the first span.
        Cell(p, cell, ByteRole(d / 2), code.mid(d, 1));
    }
    struct Span
    {
        int first; // digit, from 1
        int count;
        const char* en;
        const char* zh;
    };
    static const Span kSpans[] = {{5, 2, "ID", "位址"}, {7, 2, "command", "命令"}, {9, 2, "p1", "p1"},
                                  {11, 4, "p2 p3 (01 90)", "p2 p3（01 90）"}};
    p.setFont(Sized(base, 11));
    for (const Span& s : kSpans) {
        // Span digits count from 1: the span at digit 11 with four digits starts at 45 + 10 * 30 =
        // 345 and ends at 345 + 120 - 3 = 462.
        const int left = kX + (s.first - 1) * kWidth;
        const int right = left + s.count * kWidth - 3;
        p.setPen(QColor(0x30, 0x40, 0x60));
        p.drawLine(left, 54, left, 58);
        p.drawLine(left, 58, right, 58);
        p.drawLine(right, 54, right, 58);
        // The label box reaches 30 pixels past each end of the bracket, so a short span can carry
        // a longer name.
        p.drawText(QRect(left - 30, 60, right - left + 60, 18), Qt::AlignCenter, Bi(s.en, s.zh, c));
    }
}

void DrawVolumeScale(QPainter& p, const QFont& base, Captions c)
{
    // Code 0-400 across, level -60..+12 dB up.
    const QRect plot(60, 10, 520, 64);
    // Code maps linearly onto the plot width: x(280) = 60 + 280 * 520 / 400 = 424.
    auto x = [&](int code) { return plot.left() + code * plot.width() / 400; };
    // Tenths run from -600 at the bottom edge to +120 at the top over 720 steps; plot.bottom() is
    // 73 because QRect's bottom is inclusive, so y(0) = 73 - 600 * 64 / 720 = 20.
    auto y = [&](int tenths) { return plot.bottom() - (tenths + 600) * plot.height() / 720; };
    // Two straight pieces: 5 tenths per code up to 80 (0 gives -600, 80 gives -200), then 1 tenth
    // per code (280 gives 0, 400 gives +120).
    auto tenths = [](int code) { return code <= 80 ? -600 + 5 * code : -200 + (code - 80); };
    p.setPen(QColor(0x90, 0x90, 0x90));
    p.drawLine(plot.bottomLeft(), plot.bottomRight());
    p.drawLine(plot.bottomLeft(), plot.topLeft());
    p.setPen(QPen(QColor(0xC0, 0x30, 0x30), 2));
    QPainterPath curve;
    curve.moveTo(x(0), y(tenths(0)));
    // Points fall every 10 codes; 80 is one of them, so the bend is drawn exactly.
    for (int code = 10; code <= 400; code += 10)
        curve.lineTo(x(code), y(tenths(code)));
    p.setBrush(Qt::NoBrush);
    p.drawPath(curve);
    p.setFont(Sized(base, 11));
    for (int code : {0, 80, 280, 400}) {
        const QPoint at(x(code), y(tenths(code)));
        p.setPen(Qt::black);
        p.setBrush(Qt::black);
        p.drawEllipse(at, 3, 3);
        p.drawLine(at.x(), plot.bottom(), at.x(), plot.bottom() + 4);
        // The axis label shows the code and its high and low bytes, e.g. 400 as "400 (01 90)".
        const QString label = QStringLiteral("%1 (%2 %3)").arg(code).arg(Hex(code >> 8), Hex(code & 0xFF));
        p.drawText(QRect(at.x() - 50, plot.bottom() + 5, 100, 16), Qt::AlignCenter, label);
        // Each level label sits right of and above its point, except at 400, the top right corner,
        // where it moves left and below so it stays inside the widget.
        p.drawText(QRect(at.x() + (code == 400 ? -78 : 6), at.y() - (code == 400 ? -2 : 16), 72, 16),
                   Qt::AlignLeft | Qt::AlignVCenter, rs232::VolumeText(code));
    }
    // The axis caption is drawn in a rotated frame; save and restore keep that translation and
    // rotation out of any later drawing.
    p.save();
    p.translate(14, plot.bottom());
    p.rotate(-90);
    p.drawText(QRect(0, 0, plot.height(), 16), Qt::AlignCenter, Bi("level", "电平", c));
    p.restore();
}

// Shows the mask 0x8001 as 16 cells with bit 15 on the left; below each bit go its In, Out and Dan
// labels in three rows.
void DrawChannelMask(QPainter& p, const QFont& base, Captions c)
{
    constexpr int kX = 90;
    constexpr int kWidth = 33;
    constexpr int kMask = 0x8001;
    const QString lines[] = {Bi("inputs", "输入", c), Bi("out groups", "输出群组", c), Bi("high inputs", "高输入", c)};
    p.setFont(Sized(base, 11));
    p.setPen(Qt::black);
    // This hex text is fixed, and it must be kept in step with kMask by hand.
    p.drawText(QRect(0, 18, kX - 6, 24), Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("80 01"));
    for (int i = 0; i < 16; ++i) {
        const int bit = 15 - i;
        const QRect cell(kX + i * kWidth, 18, kWidth - 2, 24);
        p.setPen(QColor(0x70, 0x70, 0x70));
        p.setFont(Sized(base, 10));
        p.drawText(QRect(cell.x(), 2, cell.width(), 14), Qt::AlignCenter, QString::number(bit));
        p.setFont(Sized(base, 14, true));
        // High-byte cells take the Id colour and low-byte cells the Parameter colour; each digit
        // is that bit of kMask, so only bits 15 and 0 show 1.
        Cell(p, cell, i < 8 ? Role::Id : Role::Parameter, QString::number(kMask >> bit & 1));
        p.setFont(Sized(base, 10));
        p.setPen(Qt::black);
        p.drawText(QRect(cell.x() - 2, 46, kWidth, 18), Qt::AlignCenter, QStringLiteral("In%1").arg(bit + 1));
        // On the second row, bits 0 to 7 are Out1 to Out8 and bits 8 to 15 are Dan1 to Dan8; the
        // third row adds Dan1 to Dan8 under bits 0 to 7, so each Dan number appears twice.
        p.drawText(QRect(cell.x() - 2, 64, kWidth, 18), Qt::AlignCenter,
                   bit < 8 ? QStringLiteral("Out%1").arg(bit + 1) : QStringLiteral("Dan%1").arg(bit - 7));
        if (bit < 8)
            p.drawText(QRect(cell.x() - 2, 82, kWidth, 18), Qt::AlignCenter, QStringLiteral("Dan%1").arg(bit + 1));
    }
    p.setFont(Sized(base, 11));
    for (int l = 0; l < 3; ++l)
        p.drawText(QRect(0, 46 + l * 18, kX - 6, 18), Qt::AlignRight | Qt::AlignVCenter, lines[l]);
}

// Each frame takes a 48-pixel band: its title, then nine 40-pixel hex cells, then at x 400 the
// same bytes run together as one code string.
void DrawExamples(QPainter& p, const QFont& base, const Figure& figure)
{
    int top = 4;
    for (const rs232::ExampleFrame& frame : figure.frames) {
        p.setPen(QColor(0x20, 0x30, 0x50));
        p.setFont(Sized(base, 12, true));
        p.drawText(QRect(8, top, 614, 18), Qt::AlignLeft | Qt::AlignVCenter, frame.title);
        QString code;
        for (int i = 0; i < 9; ++i) {
            p.setFont(Sized(base, 13, true, true));
            // The cells end at 8 + 8 * 42 + 40 = 384, just left of the run-together code at 400.
            Cell(p, QRect(8 + i * 42, top + 22, 40, 28), ByteRole(i), Hex(frame.bytes[std::size_t(i)]));
            code += Hex(frame.bytes[std::size_t(i)]);
        }
        p.setPen(QColor(0xC0, 0x10, 0x10));
        p.setFont(Sized(base, 15, true, true));
        p.drawText(QRect(400, top + 22, 226, 28), Qt::AlignCenter, code);
        top += 48;
    }
}

} // namespace

// The widget is always the column width wide; its height is the one the document gave the figure.
TCodeFigure::TCodeFigure(rs232::Figure figure, Captions captions, QWidget* parent)
    : QWidget(parent)
    , m_figure(std::move(figure))
    , m_captions(captions)
{
    resize(rs232::kColumnWidth, m_figure.height);
}

// Every kind first gets the same rounded panel; the switch covers each Kind. Examples ignores the
// caption choice, because its titles come with the frames.
void TCodeFigure::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QColor(0xB8, 0xC0, 0xCC));
    p.setBrush(QColor(0xF7, 0xF9, 0xFC));
    p.drawRoundedRect(rect().adjusted(0, 0, -1, -1), 4, 4);
    switch (m_figure.kind) {
    case Figure::FrameLayout:
        DrawFrameLayout(p, font(), m_captions);
        break;
    case Figure::DigitMap:
        DrawDigitMap(p, font(), m_captions);
        break;
    case Figure::VolumeScale:
        DrawVolumeScale(p, font(), m_captions);
        break;
    case Figure::ChannelMask:
        DrawChannelMask(p, font(), m_captions);
        break;
    case Figure::Examples:
        DrawExamples(p, font(), m_figure);
        break;
    }
}
