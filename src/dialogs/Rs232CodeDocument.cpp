/*
 * Generates the bilingual HTML reference of the remote-control codes from the shared command and
 * picker tables, along with example frames for the figures. MakeCodeDocument appends the fixed
 * sections. Then, for each kExamples entry, it adds the RowText of one or two command rows and a
 * figure of their frames. RowText explains each parameter through DescribeValues, walking the
 * row's pickers. MakeExample builds the nine bytes for unit ID 1 and names the chosen items
 * through ItemForValue, using SecondPicker to pick the value-2 list that depends on p1.
 */
#include "dialogs/Rs232CodeDocument.h"

#include <QRegularExpression>

#include <cstring>

namespace rs232 {

namespace {

struct Bilingual
{
    const char* en;
    const char* zh;
};

QString Tr(const Bilingual& text, Captions captions)
{
    return QString::fromUtf8(captions == Captions::English ? text.en : text.zh);
}

// Example frames for unit ID 1: the command rows of each figure, with p1 p2 p3.
struct Example
{
    // Index into CommandRows(); -1 marks a missing second example.
    int row;
    std::uint8_t p1, p2, p3;
};
struct ExampleFigure
{
    Example first;
    Example second; // row -1: none
};
constexpr Example kNoExample = {-1, 0, 0, 0};

// Each entry becomes one figure placed under the text of its rows. Together the entries name each
// of the 35 command rows exactly once, with some rows paired, as row 10 is with row 28. Each byte
// must be a valid encoding for its row's picker; otherwise ItemForValue returns an empty item and
// MakeExample drops it from the title.
const ExampleFigure kExamples[] = {
    {{0, 0x01, 0x02, 0x00}, {3, 0x00, 0x00, 0x00}},
    {{1, 0x00, 0x03, 0x00}, kNoExample},
    {{2, 0x01, 0x02, 0x01}, kNoExample},
    {{4, 0x00, 0x01, 0x90}, kNoExample},
    {{5, 0x08, 0x01, 0x18}, kNoExample},
    {{6, 0x00, 0x32, 0x00}, kNoExample},
    {{7, 0x01, 0x01, 0x00}, kNoExample},
    {{8, 0x00, 0x05, 0x00}, {9, 0x01, 0x00, 0x00}},
    {{10, 0x00, 0x00, 0x00}, {28, 0x00, 0x00, 0x00}},
    {{11, 0x01, 0x00, 0x00}, kNoExample},
    {{12, 0x00, 0x01, 0x00}, kNoExample},
    {{13, 0x00, 0x0A, 0x00}, kNoExample},
    {{14, 0x00, 0x19, 0x01}, {15, 0x03, 0x18, 0x00}},
    {{16, 0x03, 0x00, 0x01}, {17, 0x02, 0x00, 0x01}},
    {{18, 0x02, 0x01, 0x18}, kNoExample},
    {{19, 0x00, 0x07, 0x01}, kNoExample},
    {{20, 0x02, 0x02, 0x01}, kNoExample},
    {{21, 0x01, 0x80, 0x01}, kNoExample},
    {{22, 0x00, 0x02, 0x03}, kNoExample},
    {{23, 0x03, 0x00, 0x00}, {24, 0x02, 0x00, 0x00}},
    {{25, 0x02, 0x03, 0x00}, {26, 0x02, 0x02, 0x00}},
    {{27, 0x00, 0x0C, 0x00}, kNoExample},
    {{29, 0x04, 0x00, 0x00}, kNoExample},
    {{30, 0x00, 0x50, 0x00}, kNoExample},
    {{31, 0x01, 0x00, 0x00}, {32, 0x05, 0x01, 0x00}},
    {{33, 0x05, 0x80, 0x01}, kNoExample},
    {{34, 0x02, 0x00, 0x05}, kNoExample},
};

const Bilingual kNotUsed = {"not used (00)", "不使用（00）"};

QString Hex(int value, int digits = 2)
{
    // Upper-case, zero-padded hex: Hex(24) is "18".
    return QStringLiteral("%1").arg(value, digits, 16, QLatin1Char('0')).toUpper();
}

bool IsPicker(const char* name, const char* wanted)
{
    return name != nullptr && std::strcmp(name, wanted) == 0;
}

// "00-0F Input1 ... Input16, 10-17 Dante1 ... Dante8, 18 Aux": runs of
// numbered items joined.
QString DescribeValues(const Picker& picker, Captions captions)
{
    // A fixed picker shows one constant value: cb2F00Sel stands for p2 00, and cb1Show02lSel for
    // 02.
    if (picker.kind == PickerKind::Fixed)
        return IsPicker(picker.name, "cb2F00Sel") ? QStringLiteral("00 (F00)") : QStringLiteral("02");
    // The 401 volume items are summed up by their end points, -60.0dB and +12.0dB, instead of
    // being listed.
    if (IsPicker(picker.name, "cb2Volume"))
        return Tr({"volume code 0000-0190 (", "音量码 0000-0190（"}, captions) + VolumeText(0) + QStringLiteral(" ... ")
               + VolumeText(kVolumeCodes - 1) + Tr({")", "）"}, captions);
    // Splits an item into a lazily matched stem and its trailing digits, so "Input16" gives Input
    // and 16, and "U01" gives U and 01, which toInt reads as 1. The static pattern is compiled
    // once.
    static const QRegularExpression numbered(QStringLiteral("^(.*?)(\\d+)$"));
    const QStringList items = PickerItems(picker, captions);
    QStringList parts;
    int i = 0;
    // Walks the items in runs: end advances while the next item has the same stem and a number one
    // higher per step. Worked: cb2PresetSel's U01-U20 form one run and print as 00-13 U01 ... U20,
    // and cb2Gain's 0-100 print as 00-64 0 ... 100.
    while (i < items.size()) {
        const QRegularExpressionMatch first = numbered.match(items[i]);
        int end = i;
        if (first.hasMatch()) {
            while (end + 1 < items.size()) {
                const QRegularExpressionMatch next = numbered.match(items[end + 1]);
                if (!next.hasMatch() || next.captured(1) != first.captured(1)
                    || next.captured(2).toInt() != first.captured(2).toInt() + (end + 1 - i))
                    break;
                ++end;
            }
        }
        // Runs of three or more items collapse to a hex range. Shorter runs and unnumbered items
        // are listed one by one, each with its own value, so cb1AuxEffSel gives 02 Aux, 03 Effect
        // because of its offset of 2. An empty item list gives an empty string.
        if (end - i >= 2)
            parts << Hex(i + picker.offset) + QLatin1Char('-') + Hex(end + picker.offset) + QLatin1Char(' ') + items[i]
                         + QStringLiteral(" ... ") + items[end];
        else
            for (int k = i; k <= end; ++k)
                parts << Hex(k + picker.offset) + QLatin1Char(' ') + items[k];
        i = end + 1;
    }
    return parts.join(QStringLiteral(", "));
}

QString Describe(const char* name, Captions captions)
{
    // A null or unknown name reads as an unused parameter.
    const Picker* picker = name != nullptr ? FindPicker(QLatin1String(name)) : nullptr;
    return picker != nullptr ? DescribeValues(*picker, captions) : Tr(kNotUsed, captions);
}

QString MaskText(int row, Captions captions)
{
    // Picks the bit legend by row index. Every row other than the two group-matrix rows gets the
    // inputs 1-16 legend, and this covers the Aux/Effect channel-select row.
    if (row == kRowGroupHighMatrix)
        return Tr({"channel mask, bits 0-7 Dante inputs 1-8", "通道掩码，第 0-7 位为输入 Dante1-8"}, captions);
    if (row == kRowGroupMatrix)
        return Tr({"channel mask; input groups: bits 0-15 inputs 1-16; output groups: bits 0-7 outputs 1-8, "
                   "bits 8-15 Dante outputs 1-8",
                   "通道掩码；输入群组：第 0-15 位为输入 1-16；输出群组：第 0-7 位为输出 1-8，第 8-15 位为输出 Dante1-8"},
                  captions);
    return Tr({"channel mask, bits 0-15 inputs 1-16", "通道掩码，第 0-15 位为输入 1-16"}, captions);
}

// The value-2 picker a row shows for its p1, as the calculator switches it.
const char* SecondPicker(const CommandRow& row, int p1)
{
    // Preset rows: p1 00 (factory) shows the fixed F00 picker, and 01 shows the U01-U20 list.
    if (IsPicker(row.pickers[0], "cb1FactoryUserSel"))
        return p1 == 0 ? "cb2F00Sel" : "cb2PresetSel";
    // An output selection in p1 (value 01) swaps the input-channel list for the output-channel
    // list.
    if (IsPicker(row.pickers[1], "cb2InChSel") && p1 == 1
        && (IsPicker(row.pickers[0], "cb1InOutSel") || IsPicker(row.pickers[0], "cb1InOutAuxSel")))
        return "cb2OutChSel";
    // Aux and Effect (p1 02 or 03) in cb1InOutAuxSel leave no second picker, so p2 gets no item.
    if (IsPicker(row.pickers[0], "cb1InOutAuxSel") && p1 >= 2)
        return nullptr;
    return row.pickers[1];
}

QString RowText(int rowIndex, Captions captions)
{
    // rowIndex must be 0-34, because it indexes the table directly.
    const CommandRow& row = CommandRows()[std::size_t(rowIndex)];
    // The caption is HTML-escaped because it is placed inside markup. The header reads, for
    // example, 0x4E and the caption.
    QString text = QStringLiteral("<p><b>0x%1 &nbsp;%2</b><br>").arg(Hex(row.code), RowCaption(row, captions).toHtmlEscaped());
    // Parameters a row does not use are left out: they are 00.
    QStringList lines;
    if (row.pickers[0] != nullptr)
        lines << QStringLiteral("p1: ") + Describe(row.pickers[0], captions).toHtmlEscaped();
    if (row.panel != MaskPanel::None) {
        lines << QStringLiteral("p2 p3: ") + MaskText(rowIndex, captions).toHtmlEscaped();
    } else {
        QString second = Describe(row.pickers[1], captions);
        // Preset rows list both meanings of p2, keyed by p1, in place of the single description.
        if (IsPicker(row.pickers[0], "cb1FactoryUserSel"))
            second = Tr({"p1 00: ", "p1 为 00："}, captions) + Describe("cb2F00Sel", captions)
                     + Tr({"; p1 01: ", "；p1 为 01："}, captions) + Describe("cb2PresetSel", captions);
        else if (SecondPicker(row, 1) != row.pickers[1])
            second = Tr({"p1 00: ", "p1 为 00："}, captions) + second + Tr({"; p1 01: ", "；p1 为 01："}, captions)
                     + Describe("cb2OutChSel", captions);
        // A volume value spans p2 and p3, so its line is labelled with both.
        const bool twoBytes = IsPicker(row.pickers[1], "cb2Volume");
        if (row.pickers[1] != nullptr)
            lines << (twoBytes ? QStringLiteral("p2 p3: ") : QStringLiteral("p2: ")) + second.toHtmlEscaped();
        if (row.pickers[2] != nullptr)
            lines << QStringLiteral("p3: ") + Describe(row.pickers[2], captions).toHtmlEscaped();
    }
    // A row with no pickers and no panel, such as Get Now Preset (0x4A), states that all three
    // bytes are 00.
    if (lines.isEmpty())
        lines << Tr({"no parameters (00 00 00)", "无参数（00 00 00）"}, captions);
    return text + lines.join(QStringLiteral("; ")) + QStringLiteral("</p>");
}

QString MaskItems(int rowIndex, int p1, int mask)
{
    QStringList names;
    // Names each set bit of the 16-bit mask in bit order. Worked: row 33 with p1 05 and mask
    // 0x8001 is an output group and gives Out1 + Dan8; row 34 with mask 0x0005 gives Dan1 + Dan3.
    for (int bit = 0; bit < 16; ++bit) {
        if ((mask >> bit & 1) == 0)
            continue;
        if (rowIndex == kRowGroupHighMatrix)
            names << QStringLiteral("Dan%1").arg(bit + 1);
        else if (rowIndex == kRowGroupMatrix && p1 >= 4)
            names << (bit < 8 ? QStringLiteral("Out%1").arg(bit + 1) : QStringLiteral("Dan%1").arg(bit - 7));
        else
            names << QStringLiteral("In%1").arg(bit + 1);
    }
    return names.join(QStringLiteral(" + "));
}

ExampleFrame MakeExample(const Example& example, Captions captions)
{
    const CommandRow& row = CommandRows()[std::size_t(example.row)];
    ExampleFrame frame;
    // The unit ID is 01 in every example.
    frame.bytes = {0x7B, 0x7D, 0x01, row.code, example.p1, example.p2, example.p3, 0x7D, 0x7B};
    QStringList picks;
    if (row.pickers[0] != nullptr)
        picks << ItemForValue(row.pickers[0], example.p1, captions);
    // p2 is the high byte and p3 the low byte of the two-byte value used by volume and mask rows.
    const int pair = example.p2 << 8 | example.p3;
    if (row.panel != MaskPanel::None) {
        picks << MaskItems(example.row, example.p1, pair);
    } else {
        // Worked: row 4 with p1 00, p2 01, p3 90 names Input1, and the pair 0x0190 = 400 gives
        // +12.0dB, so the title reads Input Volume Control: Input1, +12.0dB.
        const char* second = SecondPicker(row, example.p1);
        if (second != nullptr)
            picks << ItemForValue(second, IsPicker(second, "cb2Volume") ? pair : example.p2, captions);
        if (row.pickers[2] != nullptr)
            picks << ItemForValue(row.pickers[2], example.p3, captions);
    }
    // A value outside its picker's items gives an empty string, which is dropped here so the title
    // has no blank entry.
    picks.removeAll(QString());
    // trimmed() removes trailing spaces in captions such as Get Now Level.
    frame.title = RowCaption(row, captions).trimmed();
    if (!picks.isEmpty())
        frame.title += QStringLiteral(": ") + picks.join(QStringLiteral(", "));
    return frame;
}

QString Heading(const Bilingual& text, Captions captions)
{
    return QStringLiteral("<h3>") + Tr(text, captions) + QStringLiteral("</h3>");
}

QString Paragraph(const Bilingual& text, Captions captions)
{
    // The text is HTML-escaped before it is wrapped in the paragraph.
    return QStringLiteral("<p>") + Tr(text, captions).toHtmlEscaped() + QStringLiteral("</p>");
}

} // namespace

QString ItemForValue(const char* name, int value, Captions captions)
{
    const Picker* picker = FindPicker(QLatin1String(name));
    if (picker == nullptr)
        return {};
    // A fixed picker has one item, whatever the value.
    if (picker->kind == PickerKind::Fixed)
        return PickerItems(*picker, captions).value(0);
    // Subtracting the offset maps the encoded byte back to the item index. QStringList::value
    // returns an empty string for an index out of range, as with cb1AuxEffSel and value 0, which
    // gives index -2.
    return PickerItems(*picker, captions).value(value - picker->offset);
}

CodeDocument MakeCodeDocument(Captions captions)
{
    CodeDocument doc;
    QString& html = doc.html;
    // Each figure gets an img tag whose src carries its index in doc.figures. The index is read
    // before push_back, so tag N matches figures[N]. The width is the same for all figures; the
    // height comes from the figure.
    auto figure = [&](Figure f) {
        html += QStringLiteral("<p><img src=\"figure:%1\" width=\"%2\" height=\"%3\"></p>")
                    .arg(doc.figures.size())
                    .arg(kColumnWidth)
                    .arg(f.height);
        doc.figures.push_back(std::move(f));
    };

    html += QStringLiteral("<h2>") + Tr({"TOLVEN88 RS-232 Control Codes", "TOLVEN88 RS-232 控制代码"}, captions)
            + QStringLiteral("</h2>");
    html += Paragraph({"A room controller or another control system can drive the TOLVEN88 over its RS-232 port with "
                       "short control frames of fixed length, nine bytes each. The frames below are the ones the "
                       "editor's code calculator builds (Help menu, \"RS232 Code Table\"); the calculator shows a "
                       "frame as 18 hexadecimal digits, ready to be entered into the control system's program.",
                       "中控系统或其他控制设备可以通过 RS-232 串口，用固定长度的控制帧直接控制 TOLVEN88，每帧 9 个字节。"
                       "下文的帧与编辑软件的代码计算器（帮助菜单“232通讯协议代码表”）所生成的一致；计算器以 18 位十六进制数字显示一帧，"
                       "可直接填入控制系统的程序。"},
                      captions);

    html += Heading({"1. The frame", "1. 帧结构"}, captions);
    figure({Figure::FrameLayout, 96, {}});
    html += Paragraph({"Every frame starts with 7B 7D and ends with 7D 7B. Byte 3 is the ID of the unit addressed, "
                       "byte 4 the command, bytes 5 to 7 the parameters p1, p2 and p3. A parameter that the command "
                       "does not use is 00; the command list names only the parameters in use.",
                       "每一帧以 7B 7D 开始，以 7D 7B 结束。第 3 个字节为目标设备的位址，第 4 个字节为命令码，"
                       "第 5 至 7 个字节为参数 p1、p2、p3。命令不使用的参数为 00，命令列表中只列出用到的参数。"},
                      captions);

    html += Heading({"2. The 18 digits", "2. 18 位代码"}, captions);
    figure({Figure::DigitMap, 84, {}});
    html += Paragraph({"The code is written as 18 upper-case hexadecimal digits without separators, two per byte: "
                       "digits 5-6 the unit ID, 7-8 the command, 9-10 p1, 11-12 p2, 13-14 p3. A value of two bytes "
                       "(a volume code or a channel mask) fills p2 and p3, high byte first. The unit ID is 1 to 250, "
                       "written 01 to FA.",
                       "代码写成 18 位大写十六进制数字，不加分隔符，每个字节两位：第 5-6 位为位址，第 7-8 位为命令码，"
                       "第 9-10 位为 p1，第 11-12 位为 p2，第 13-14 位为 p3。两个字节的数值（音量码或通道掩码）占用 p2 和 p3，"
                       "高字节在前。位址为 1 至 250，写作 01 至 FA。"},
                      captions);

    html += Heading({"3. Volume codes", "3. 音量码"}, captions);
    figure({Figure::VolumeScale, 100, {}});
    html += Paragraph({"Volume commands carry a volume code of 0 to 400 in p2 and p3. Codes 0 to 80 run from -60.0 dB "
                       "to -20.0 dB in steps of 0.5 dB, codes 80 to 400 from -20.0 dB to +12.0 dB in steps of 0.1 dB. "
                       "Code 280 (01 18) is 0.0 dB, code 400 (01 90) +12.0 dB.",
                       "音量命令在 p2、p3 中携带 0 至 400 的音量码。音量码 0 至 80 对应 -60.0dB 至 -20.0dB，每步 0.5dB；"
                       "80 至 400 对应 -20.0dB 至 +12.0dB，每步 0.1dB。音量码 280（01 18）为 0.0dB，400（01 90）为 +12.0dB。"},
                      captions);

    html += Heading({"4. Channel masks", "4. 通道掩码"}, captions);
    figure({Figure::ChannelMask, 110, {}});
    html += Paragraph({"Channel selections carry a 16-bit mask in p2 and p3, high byte first; a set bit selects the "
                       "channel. For the Aux/Effect input selection and for input groups bit 0 is input 1 and bit 15 "
                       "input 16; for output groups bits 0-7 are outputs 1-8 and bits 8-15 Dante outputs 1-8; for the "
                       "high input selection bits 0-7 are Dante inputs 1-8.",
                       "通道选择在 p2、p3 中携带 16 位掩码，高字节在前，某位为 1 即选中该通道。辅助/效果输入选择与输入群组："
                       "第 0 位为输入 1，第 15 位为输入 16；输出群组：第 0-7 位为输出 1-8，第 8-15 位为输出 Dante1-8；"
                       "高输入选择：第 0-7 位为输入 Dante1-8。"},
                      captions);

    html += Heading({"5. Commands", "5. 命令"}, captions);
    html += Paragraph({"The commands in the calculator's order: the command code, what each parameter holds, and "
                       "example frames for unit ID 1.",
                       "以下按计算器的顺序列出各命令：命令码、各参数的含义，以及位址为 1 时的示例帧。"},
                      captions);
    // Each group writes its row descriptions first and then one figure. A figure with two frames
    // is 104 high instead of 68.
    for (const ExampleFigure& group : kExamples) {
        Figure f{Figure::Examples, 68, {MakeExample(group.first, captions)}};
        html += RowText(group.first.row, captions);
        if (group.second.row >= 0) {
            html += RowText(group.second.row, captions);
            f.frames.push_back(MakeExample(group.second, captions));
            f.height = 104;
        }
        figure(std::move(f));
    }
    return doc;
}

} // namespace rs232
