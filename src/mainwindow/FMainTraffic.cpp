// Traffic lines of the links, listed in the traffic window.
#include "mainwindow/FMain.h"

#include "dialogs/FHidData.h"

namespace {
constexpr std::uint8_t CM_MCS_PASS_SUBMIT = 0x2D;
constexpr std::uint8_t CM_MCS_SET_LOCK = 0x2F;
constexpr int kPayloadStart = 6;

// Frame positions of the operation-lock password, or [0, 0) when the frame
// carries none.
std::pair<int, int> PasswordSpan(const std::uint8_t* bytes, int count)
{
    if (count < kPayloadStart || bytes[0] != 0x10 || bytes[1] != 0x02)
        return {0, 0};
    const int payload = bytes[4] - 1;
    if (bytes[5] == CM_MCS_PASS_SUBMIT && payload >= 5)
        return {kPayloadStart + 1, kPayloadStart + 5};
    if (bytes[5] == CM_MCS_SET_LOCK && payload >= 4)
        return {kPayloadStart, kPayloadStart + 4};
    return {0, 0};
}
} // namespace

QString TrafficBytes(const std::uint8_t* bytes, int count)
{
    QString text;
    if (bytes == nullptr)
        return text;
    const auto [maskFrom, maskTo] = PasswordSpan(bytes, count);
    for (int i = 0; i < count; ++i) {
        if (i >= maskFrom && i < maskTo)
            text += QStringLiteral("** ");
        else
            text += QStringLiteral("%1 ").arg(bytes[i], 2, 16, QLatin1Char('0')).toUpper();
    }
    return text;
}

void TfmMain::AddTrafficLine(const QString& line)
{
    if (fmHidData == nullptr)
        return;
    if (!line.startsWith(QLatin1String("UDP R"))) {
        const bool linkExists = line.startsWith(QLatin1String("USB")) ? FUsbLink != nullptr
                                : line.startsWith(QLatin1String("COM")) ? FCommLink != nullptr
                                                                         : FNetLink != nullptr;
        if (!fmHidData->isVisible() || !linkExists)
            return;
    }
    fmHidData->AddLine(line);
}
