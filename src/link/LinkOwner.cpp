#include "link/LinkOwner.h"

#include <algorithm>

LinkOwner::LinkOwner() = default;
LinkOwner::~LinkOwner() = default;

void LinkOwner::AddTrafficLine(const QString& /*line*/)
{
}

void LinkOwner::WMLinkReply(const ByteVector& frame, std::uint32_t roundTripMs, int /*answeredCommand*/)
{
    WMLinkFrame(frame, roundTripMs);
}

namespace {
constexpr std::uint8_t kPassSubmit = 0x2D;
constexpr std::uint8_t kSetLock = 0x2F;
constexpr int kPayloadStart = 6;

// Positions of the operation-lock password in a frame, [from, to); empty when
// the frame carries none (the unit's answer to an unlock carries a result).
std::pair<int, int> PasswordSpan(const std::uint8_t* bytes, int length)
{
    if (length <= kPayloadStart || bytes[0] != 0x10 || bytes[1] != 0x02)
        return {0, 0};
    const int payload = bytes[4] - 1;
    if (bytes[5] == kPassSubmit && payload >= 5)
        return {kPayloadStart + 1, kPayloadStart + 5};
    if (bytes[5] == kSetLock && payload >= 4)
        return {kPayloadStart, kPayloadStart + 4};
    return {0, 0};
}
} // namespace

QString TrafficLine(const char* prefix, const std::uint8_t* bytes, int length, int firstListed)
{
    static const char kHex[] = "0123456789ABCDEF";
    QString line = QString::fromLatin1(prefix);
    line.reserve(line.size() + 3 * length);
    // The whole frame tells whether it carries a password.
    const auto [maskFrom, maskTo] = PasswordSpan(bytes, length);
    for (int i = std::max(firstListed, 0); i < length; ++i) {
        if (i >= maskFrom && i < maskTo) {
            line += QStringLiteral("** ");
            continue;
        }
        line += QLatin1Char(kHex[bytes[i] >> 4]);
        line += QLatin1Char(kHex[bytes[i] & 0x0F]);
        line += QLatin1Char(' ');
    }
    return line;
}

void PostTrafficLine(LinkOwner& owner, const char* prefix, const std::uint8_t* bytes, int length)
{
    LinkOwner* target = &owner;
    const QString line = TrafficLine(prefix, bytes, length);
    owner.LinkPostBox().Post([target, line] { target->AddTrafficLine(line); });
}
