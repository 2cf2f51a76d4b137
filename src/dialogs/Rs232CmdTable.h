#pragma once

// The RS-232 remote-control frames as data: the 35 command rows, the value
// pickers with their items and encodings, and the text of the 18-digit code.
// Nothing here knows a widget; the calculator and the code documents both
// read it.

#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>

namespace rs232 {

enum class Captions { English, Chinese };

// Where a value goes in the code (digits counted from 1).
enum class Field { None, Id, P1, P2, P3, P2P3 };
int FirstDigit(Field field);
int DigitCount(Field field);

// What a picker is: a list the user picks from, a greyed list showing one
// fixed value, or an empty greyed list standing for an unused parameter.
enum class PickerKind { List, Fixed, Blank };

struct Picker
{
    const char* name;
    int valueRow;   // 1-3
    PickerKind kind;
    Field field;
    int offset;     // added to the item index to make the value
};

// The pickers in value-row order; the blank picker of each row is the last
// of its row.
const std::array<Picker, 30>& Pickers();
const Picker* FindPicker(const QString& name);
QStringList PickerItems(const Picker& picker, Captions captions);
// The blank picker of a value row: cb1NullSel, cb2NullSel, cb3NullSel.
const char* BlankPicker(int valueRow);

// The check-box panel a row shows over value rows 2 and 3.
enum class MaskPanel { None, Inputs, DanteInputs };

struct CommandRow
{
    const char* english;
    const char* chinese;
    std::uint8_t code;
    // The picker shown in each value row; null for the row's blank picker.
    std::array<const char*, 3> pickers;
    // p1 p2 p3 of a fresh row: the encodings of its pickers' first items.
    std::array<std::uint8_t, 3> params;
    MaskPanel panel;
};

constexpr int kRowCount = 35;
const std::array<CommandRow, kRowCount>& CommandRows();
QString RowCaption(const CommandRow& row, Captions captions);

// Rows whose pickers change other pickers.
constexpr int kRowSubVolume = 6;
constexpr int kRowSubGain = 7;
constexpr int kRowSubParameter = 11;
constexpr int kRowSubMute = 12;
constexpr int kRowGroupMatrix = 33;
constexpr int kRowGroupHighMatrix = 34;

// Item i of the level list: the level of VolumeCode i (0-400), worked out in
// tenths of a dB so that no rounding can print "- 0.0dB".
QString VolumeText(int volumeCode);
constexpr int kVolumeCodes = 401;

// "7B7D" ID command p1 p2 p3 "7D7B", upper-case hex.
QString FrameText(int unitId, std::uint8_t command, std::uint8_t p1, std::uint8_t p2, std::uint8_t p3);
// The code with one field's digits replaced by the value's hex digits (two,
// or four for a two-byte field, high byte first).
QString WriteField(const QString& code, Field field, int value);

} // namespace rs232
