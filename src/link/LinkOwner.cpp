#include "link/LinkOwner.h"

LinkOwner::LinkOwner() = default;
LinkOwner::~LinkOwner() = default;

void LinkOwner::AddTrafficLine(const QString& /*line*/)
{
}

QString TrafficLine(const char* prefix, const std::uint8_t* bytes, int length)
{
    static const char kHex[] = "0123456789ABCDEF";
    QString line = QString::fromLatin1(prefix);
    line.reserve(line.size() + 3 * length);
    for (int i = 0; i < length; ++i) {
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
