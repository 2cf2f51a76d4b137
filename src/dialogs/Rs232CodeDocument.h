#pragma once

// The text of the RS-232 code documents, written from the calculator's table:
// the frame, the digits, the volume codes, the channel masks and every command
// row with its parameters and an example frame. The figures stand in the text
// as placeholder pictures "figure:N" of their height; the window lays drawn
// figures over them.

#include "dialogs/Rs232CmdTable.h"

#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <vector>

namespace rs232 {

struct ExampleFrame
{
    std::array<std::uint8_t, 9> bytes;
    QString title;
};

struct Figure
{
    enum Kind { FrameLayout, DigitMap, VolumeScale, ChannelMask, Examples } kind;
    int height;
    // Examples: one or two frames.
    std::vector<ExampleFrame> frames;
};

struct CodeDocument
{
    QString html;
    std::vector<Figure> figures;
};

constexpr int kFigureCount = 31;
constexpr int kColumnWidth = 630;

CodeDocument MakeCodeDocument(Captions captions);

// The item a picker shows for a value it wrote, or an empty text.
QString ItemForValue(const char* picker, int value, Captions captions);

} // namespace rs232
