/*
 * Holds the static tables behind the remote-control calculator and the helpers that turn them into
 * text. kPickers gives each value picker its row, kind, target field and value offset, and kRows
 * gives each command its code, the picker for each of the three value rows and its starting
 * parameters. PickerItems builds a picker's item list for one caption set, and the byte written is
 * item index plus offset. WriteField splices that byte, or a two-byte value, into the 18-digit
 * code at the position that FirstDigit and DigitCount give, while FrameText builds a whole code in
 * one step.
 */
#include "dialogs/Rs232CmdTable.h"

#include <cstring>

namespace rs232 {

namespace {

using K = PickerKind;
using F = Field;

// Entries are grouped by value row. An offset of 2 on cb1AuxEffSel makes its items Aux and Effect
// encode as 02 and 03, and the offset of 1 on cb2CameraMixEff makes Camera encode as 01. Fixed and
// Blank pickers have Field::None, so WriteField leaves the code unchanged for them.
const std::array<Picker, 30> kPickers = {{
    {"cb1FactoryUserSel", 1, K::List, F::P1, 0},
    {"cb1InOutSel", 1, K::List, F::P1, 0},
    {"cb1InOutAuxSel", 1, K::List, F::P1, 0},
    {"cb1InChannelSel", 1, K::List, F::P1, 0},
    {"cb1OutChannelSel", 1, K::List, F::P1, 0},
    {"cb1AuxEffSel", 1, K::List, F::P1, 2},
    {"cb1AuxCameraMixEffSel", 1, K::List, F::P1, 0},
    {"cb1GroupSel", 1, K::List, F::P1, 0},
    {"cb1GroupSelMatrix", 1, K::List, F::P1, 0},
    {"cb1GroupSelIn", 1, K::List, F::P1, 0},
    {"cb1Show02lSel", 1, K::Fixed, F::None, 0},
    {"cb1NullSel", 1, K::Blank, F::None, 0},
    {"cb2PresetSel", 2, K::List, F::P2, 0},
    {"cb2InChSel", 2, K::List, F::P2, 0},
    {"cb2OutChSel", 2, K::List, F::P2, 0},
    {"cb2InChAuxEffSel", 2, K::List, F::P2, 0},
    {"cb2InChFbqSel", 2, K::List, F::P2, 0},
    {"cb2Volume", 2, K::List, F::P2P3, 0},
    {"cb2Gain", 2, K::List, F::P2, 0},
    {"cb2IncDecSel", 2, K::List, F::P2, 0},
    {"cb2MuteSel", 2, K::List, F::P2, 0},
    {"cb2CameraMixEff", 2, K::List, F::P2, 1},
    {"cb2AuxCameraMixEffSel", 2, K::List, F::P2, 0},
    {"cb2F00Sel", 2, K::Fixed, F::None, 0},
    {"cb2NullSel", 2, K::Blank, F::None, 0},
    {"cb3IncDecSel", 3, K::List, F::P3, 0},
    {"cb3MuteSel", 3, K::List, F::P3, 0},
    {"cb3OnOffSel", 3, K::List, F::P3, 0},
    {"cb3LevelSel", 3, K::List, F::P3, 0},
    {"cb3NullSel", 3, K::Blank, F::None, 0},
}};

constexpr const char* kNone = nullptr;
constexpr MaskPanel kNo = MaskPanel::None;

// Rows are addressed by position: the kRow* constants and the row numbers in the code document's
// examples count from this table's start, so inserting or reordering rows shifts them. Worked
// params: Aux/Effect On Off starts at {2, 1, 0} because cb1Show02lSel shows 02 and
// cb2CameraMixEff's first item plus offset 1 is 1.
const std::array<CommandRow, kRowCount> kRows = {{
    {"Load Preset Matrix", "调用预设矩阵", 0x40, {"cb1FactoryUserSel", "cb2F00Sel", kNone}, {0, 0, 0}, kNo},
    {"Gain Control", "增益控制", 0x41, {"cb1InOutSel", "cb2InChSel", "cb3IncDecSel"}, {0, 0, 0}, kNo},
    {"Mute Control", "静音控制", 0x42, {"cb1InOutSel", "cb2InChSel", "cb3MuteSel"}, {0, 0, 0}, kNo},
    {"Load Preset Control", "调用预设控制", 0x43, {"cb1FactoryUserSel", "cb2F00Sel", kNone}, {0, 0, 0}, kNo},
    {"Input Volume Control", "输入音量控制", 0x44, {"cb1InChannelSel", "cb2Volume", kNone}, {0, 0, 0}, kNo},
    {"Output Volume Control", "输出音量控制", 0x45, {"cb1OutChannelSel", "cb2Volume", kNone}, {0, 0, 0}, kNo},
    {"Sub Volume Control", "编组音量控制", 0x46, {"cb1InOutSel", "cb2Gain", kNone}, {0, 0, 0}, kNo},
    {"Sub Gain Control", "编组增益控制", 0x47, {"cb1InOutSel", "cb2IncDecSel", kNone}, {0, 0, 0}, kNo},
    {"Get Now Gain", "读取增益码值", 0x48, {"cb1InOutSel", "cb2InChSel", kNone}, {0, 0, 0}, kNo},
    {"Get Mute", "读取静音码值", 0x49, {"cb1InOutSel", "cb2InChSel", kNone}, {0, 0, 0}, kNo},
    {"Get Now Preset", "读取预设码值", 0x4A, {kNone, kNone, kNone}, {0, 0, 0}, kNo},
    {"Get Now Sub Parameter", "读取编组码值", 0x4B, {"cb1InOutSel", kNone, kNone}, {0, 0, 0}, kNo},
    {"Sub Mute Control", "编组静音控制", 0x4C, {"cb1InOutSel", "cb2MuteSel", kNone}, {0, 0, 0}, kNo},
    {"Get Now Level ", "读取电平值", 0x4D, {"cb1InOutAuxSel", "cb2InChSel", kNone}, {0, 0, 0}, kNo},
    {"Matrix Control", "矩阵控制", 0x4E, {"cb1OutChannelSel", "cb2InChAuxEffSel", "cb3OnOffSel"}, {0, 0, 0}, kNo},
    {"Get Matrix", "读取矩阵码值", 0x4F, {"cb1OutChannelSel", "cb2InChAuxEffSel", kNone}, {0, 0, 0}, kNo},
    {"Aux/Effect Gain Control", "辅助/效果增益控制", 0x51, {"cb1AuxEffSel", kNone, "cb3IncDecSel"}, {2, 0, 0}, kNo},
    {"Aux/Effect Mute Control", "辅助/效果静音控制", 0x52, {"cb1AuxEffSel", kNone, "cb3MuteSel"}, {2, 0, 0}, kNo},
    {"Aux/Effect Volume Control", "辅助/效果音量控制", 0x53, {"cb1AuxEffSel", "cb2Volume", kNone}, {2, 0, 0}, kNo},
    {"Volume Step Control", "音量增减控制", 0x54, {"cb1InOutSel", "cb2InChSel", "cb3IncDecSel"}, {0, 0, 0}, kNo},
    {"Aux/Effect On Off Control", "辅助/效果开关控制", 0x55, {"cb1Show02lSel", "cb2CameraMixEff", "cb3OnOffSel"},
     {2, 1, 0}, kNo},
    {"Aux/Effect Ch Select Control", "辅助/效果输入选择控制", 0x56, {"cb1AuxCameraMixEffSel", kNone, kNone},
     {0, 0, 0}, MaskPanel::Inputs},
    {"In FBQ Control", "輸入反馈抑制", 0x57, {kNone, "cb2InChFbqSel", "cb3LevelSel"}, {0, 0, 0}, kNo},
    {"Get Aux/Effect Now Gain", "读取辅助/效果增益码值", 0x58, {"cb1AuxEffSel", kNone, kNone}, {2, 0, 0}, kNo},
    {"Get Aux/Effect Mute", "读取辅助/效果静音码值", 0x59, {"cb1AuxEffSel", kNone, kNone}, {2, 0, 0}, kNo},
    {"Get Aux/Effect On Off", "读取辅助/效果开关码值", 0x5B, {"cb1Show02lSel", "cb2CameraMixEff", kNone}, {2, 1, 0},
     kNo},
    {"Get Aux/Effect Ch Select", "读取辅助/效果输入选择码值", 0x5C, {"cb1Show02lSel", "cb2AuxCameraMixEffSel", kNone},
     {2, 0, 0}, kNo},
    {"Get In FBQ", "读取輸入反馈抑制码值", 0x5E, {kNone, "cb2InChFbqSel", kNone}, {0, 0, 0}, kNo},
    {"Get Full Matrix", "读取全矩阵码值", 0x61, {kNone, kNone, kNone}, {0, 0, 0}, kNo},
    {"Get Group Parameter", "读取群组参数", 0x63, {"cb1GroupSel", kNone, kNone}, {0, 0, 0}, kNo},
    {"Group Voume Control", "群组音量控制", 0x66, {"cb1GroupSel", "cb2Gain", kNone}, {0, 0, 0}, kNo},
    {"Group Gain Control", "群组增益控制", 0x67, {"cb1GroupSel", "cb2IncDecSel", kNone}, {0, 0, 0}, kNo},
    {"Group Mute Control", "群组静音控制", 0x68, {"cb1GroupSel", "cb2MuteSel", kNone}, {0, 0, 0}, kNo},
    {"Group Matrix Control", "群组输入选择控制", 0x69, {"cb1GroupSelMatrix", kNone, kNone}, {0, 0, 0},
     MaskPanel::Inputs},
    {"Group High Matrix Control", "群组高输入选择控制", 0x6A, {"cb1GroupSelIn", kNone, kNone}, {0, 0, 0},
     MaskPanel::DanteInputs},
}};

// Exact C-string comparison of the picker's name, used to select an item list.
bool Is(const Picker& picker, const char* name)
{
    return std::strcmp(picker.name, name) == 0;
}

// stem1 ... stemN
QStringList Numbered(const QString& stem, int first, int last)
{
    // Both ends are included: Numbered("Input", 1, 16) gives Input1 to Input16, which is 16 items.
    QStringList items;
    for (int i = first; i <= last; ++i)
        items << stem + QString::number(i);
    return items;
}

QStringList Texts(std::initializer_list<const char*> texts)
{
    QStringList items;
    for (const char* text : texts)
        items << QString::fromUtf8(text);
    return items;
}

// Returns 24 items. Indices 0-15 are Input1-16 and 16-23 are Dante1-8, so the value 0x10 selects
// Dante1.
QStringList InputChannels(bool english)
{
    return english ? Numbered(QStringLiteral("Input"), 1, 16) + Numbered(QStringLiteral("Dante"), 1, 8)
                   : Numbered(QStringLiteral("输入通道"), 1, 16) + Numbered(QStringLiteral("输入Dante"), 1, 8);
}

// Returns 16 items: indices 0-7 are Output1-8 and indices 8-15 are Dante1-8.
QStringList OutputChannels(bool english)
{
    return english ? Numbered(QStringLiteral("Output"), 1, 8) + Numbered(QStringLiteral("Dante"), 1, 8)
                   : Numbered(QStringLiteral("输出通道"), 1, 8) + Numbered(QStringLiteral("输出Dante"), 1, 8);
}

// Four input groups come first. With outputsToo, four output groups follow at indices 4-7, which
// is why the code document reads a group-matrix p1 of 4 or more as an output group.
QStringList Groups(bool english, bool outputsToo)
{
    QStringList items = english ? Numbered(QStringLiteral("Group Input"), 1, 4) : Numbered(QStringLiteral("输入群组"), 1, 4);
    if (outputsToo)
        items += english ? Numbered(QStringLiteral("Group Output"), 1, 4) : Numbered(QStringLiteral("输出群组"), 1, 4);
    return items;
}

} // namespace

// Gives the 1-based position of the field's first hex digit. Digits 1-4 are the fixed 7B7D lead,
// so the ID starts at 5, the command fills 7-8, P1 9-10, P2 11-12 and P3 13-14. P2P3 starts where
// P2 starts and runs on over P3. None gives 0, but WriteField returns before using it because its
// DigitCount is 0.
int FirstDigit(Field field)
{
    switch (field) {
    case Field::Id:
        return 5;
    case Field::P1:
        return 9;
    case Field::P2:
    case Field::P2P3:
        return 11;
    case Field::P3:
        return 13;
    case Field::None:
        break;
    }
    return 0;
}

int DigitCount(Field field)
{
    return field == Field::None ? 0 : field == Field::P2P3 ? 4 : 2;
}

const std::array<Picker, 30>& Pickers()
{
    return kPickers;
}

// Linear search over the 30 entries. The pointer points into the static table, so it stays valid;
// an unknown name gives null.
const Picker* FindPicker(const QString& name)
{
    for (const Picker& picker : kPickers)
        if (name == QLatin1String(picker.name))
            return &picker;
    return nullptr;
}

const char* BlankPicker(int valueRow)
{
    static const char* const kBlank[] = {"cb1NullSel", "cb2NullSel", "cb3NullSel"};
    // Rows outside 1-3 give null.
    return valueRow >= 1 && valueRow <= 3 ? kBlank[valueRow - 1] : nullptr;
}

// Item i of the returned list encodes as i + p.offset. Names are tested in turn, and pickers that
// share a list share one branch. Blank pickers and unknown names fall through to an empty list.
QStringList PickerItems(const Picker& p, Captions captions)
{
    const bool en = captions == Captions::English;
    if (Is(p, "cb1FactoryUserSel"))
        return en ? Texts({"Factory", "User"}) : Texts({"出厂预设", "使用者预设"});
    if (Is(p, "cb1InOutSel"))
        return en ? Texts({"Input", "Output"}) : Texts({"输入", "输出"});
    if (Is(p, "cb1InOutAuxSel"))
        return en ? Texts({"Input", "Output", "Aux", "Effect"}) : Texts({"输入", "输出", "辅助", "效果"});
    if (Is(p, "cb1InChannelSel") || Is(p, "cb2InChSel"))
        return InputChannels(en);
    if (Is(p, "cb1OutChannelSel") || Is(p, "cb2OutChSel"))
        return OutputChannels(en);
    if (Is(p, "cb1AuxEffSel"))
        return en ? Texts({"Aux", "Effect"}) : Texts({"辅助", "效果"});
    if (Is(p, "cb1AuxCameraMixEffSel") || Is(p, "cb2AuxCameraMixEffSel"))
        return en ? Texts({"Aux", "Camera", "AutoMix", "Effect"}) : Texts({"辅助", "摄像跟踪", "自动混音", "效果"});
    if (Is(p, "cb1GroupSel") || Is(p, "cb1GroupSelMatrix"))
        return Groups(en, true);
    if (Is(p, "cb1GroupSelIn"))
        return Groups(en, false);
    if (Is(p, "cb1Show02lSel"))
        return {QStringLiteral("02")};
    // U01 to U20 at indices 0-19, so preset U05 encodes as 04.
    if (Is(p, "cb2PresetSel")) {
        QStringList items;
        for (int i = 1; i <= 20; ++i)
            items << QString::asprintf("U%02d", i);
        return items;
    }
    // The 24 input channels, then Aux at index 24 (hex 18) and Effect at 25 (hex 19).
    if (Is(p, "cb2InChAuxEffSel"))
        return InputChannels(en) + (en ? Texts({"Aux", "Effect"}) : Texts({"辅助", "效果"}));
    // Keeps only the first 16 entries, Input1-16, with no Dante channels.
    if (Is(p, "cb2InChFbqSel"))
        return InputChannels(en).mid(0, 16);
    // 401 items, one per volume code, so the index is the code itself and fills p2 p3 as two
    // bytes.
    if (Is(p, "cb2Volume")) {
        QStringList items;
        for (int i = 0; i < kVolumeCodes; ++i)
            items << VolumeText(i);
        return items;
    }
    // Items "0" to "100", so the index equals the gain: 50 encodes as 32.
    if (Is(p, "cb2Gain"))
        return Numbered(QString(), 0, 100);
    if (Is(p, "cb2IncDecSel") || Is(p, "cb3IncDecSel"))
        return en ? Texts({"Increase", "Decrease"}) : Texts({"递增", "递減"});
    if (Is(p, "cb2MuteSel") || Is(p, "cb3MuteSel"))
        return en ? Texts({"UnMute", "Mute"}) : Texts({"静音取消", "静音设置"});
    if (Is(p, "cb2CameraMixEff"))
        return en ? Texts({"Camera", "AutoMix", "Effect", "AEC", "NR"})
                  : Texts({"摄像跟踪", "自动混音", "效果", "回声消除", "降噪"});
    if (Is(p, "cb2F00Sel"))
        return {QStringLiteral("F00")};
    if (Is(p, "cb3OnOffSel"))
        return en ? Texts({"Off", "On"}) : Texts({"关", "开"});
    if (Is(p, "cb3LevelSel"))
        return en ? Texts({"Off", "Level1", "Level2", "Level3", "Level4"}) : Texts({"關", "1 檔", "2 檔", "3 檔", "4 檔"});
    return {};
}

const std::array<CommandRow, kRowCount>& CommandRows()
{
    return kRows;
}

QString RowCaption(const CommandRow& row, Captions captions)
{
    return QString::fromUtf8(captions == Captions::English ? row.english : row.chinese);
}

QString VolumeText(int volumeCode)
{
    // -60 dB in 0.5 dB steps up to code 80 (-20 dB), then 0.1 dB steps.
    const int tenths = volumeCode <= 80 ? -600 + 5 * volumeCode : -200 + (volumeCode - 80);
    // Worked: code 0 gives -600 tenths and prints -60.0dB; code 81 gives -199, -19.9dB; code 280
    // gives exactly 0, which takes the plus branch as +0.0dB; code 400 gives 120, +12.0dB.
    if (tenths < 0)
        return QString::asprintf("-%2d.%ddB", -tenths / 10, -tenths % 10);
    return QString::asprintf("+%d.%ddB", tenths / 10, tenths % 10);
}

QString FrameText(int unitId, std::uint8_t command, std::uint8_t p1, std::uint8_t p2, std::uint8_t p3)
{
    // unitId is masked to its low byte. Example: unit 1, command 0x44, p1 00, p2 01, p3 90 gives
    // 7B7D01440001907D7B.
    return QString::asprintf("7B7D%02X%02X%02X%02X%02X7D7B", unsigned(unitId & 0xFF), unsigned(command),
                             unsigned(p1), unsigned(p2), unsigned(p3));
}

QString WriteField(const QString& code, Field field, int value)
{
    const int count = DigitCount(field);
    // A field with no digits (None) returns the code unchanged.
    if (count == 0)
        return code;
    // A four-digit field writes the high byte, then the low byte, so volume code 280 becomes 0118.
    // A two-digit field keeps only the low byte.
    const QString digits = count == 4 ? QString::asprintf("%02X%02X", unsigned(value >> 8 & 0xFF), unsigned(value & 0xFF))
                                      : QString::asprintf("%02X", unsigned(value & 0xFF));
    QString result = code;
    // FirstDigit counts from 1, so subtracting one gives QString's index. Writing 280 into P2P3
    // replaces characters 10-13.
    result.replace(FirstDigit(field) - 1, count, digits);
    return result;
}

} // namespace rs232
