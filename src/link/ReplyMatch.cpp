#include "link/ReplyMatch.h"

namespace {

constexpr int kCodeAt = 5;
constexpr int kLengthAt = 4;
constexpr int kIndexAt = 6;
constexpr std::uint8_t kParamBlockReply = 0x24;
constexpr std::uint8_t kGetParamBlock = 0x27;
constexpr std::uint8_t kGateLevels = 0x41;

// Requests the unit answers with a reply of their own code.
bool RepliesWithOwnCode(std::uint8_t code)
{
    switch (code) {
    case 0x0F: // load end
    case 0x10: // connect
    case 0x13: // identity
    case 0x14: // preset number
    case 0x19: // read EEPROM
    case 0x22: // preset slots
    case 0x25: // download block
    case 0x27: // parameter block (answered by 0x24)
    case 0x28: // preset block
    case 0x29: // preset name
    case 0x2C: // lock status
    case 0x2D: // unlock
    case 0x42: // input levels
    case 0x43: // output levels
    case 0x5F: // DSP read
    case 0x6C: // group records
    case 0xB0: // unit address
        return true;
    default:
        return false;
    }
}

// Requests whose reply names the slot or block it carries in its first byte.
bool IsIndexed(std::uint8_t code)
{
    return code == 0x25 || code == 0x27 || code == 0x28 || code == 0x29;
}

// The request code a reply answers.
std::uint8_t AnsweredCode(std::uint8_t replyCode)
{
    return replyCode == kParamBlockReply ? kGetParamBlock : replyCode;
}

} // namespace

bool IsAnswerTo(const std::uint8_t* request, int requestLength, const std::uint8_t* reply, int replyLength)
{
    if (requestLength <= kCodeAt || replyLength <= kCodeAt)
        return true; // nothing to tell them apart by
    // The unit sends its gate levels whenever it likes, never as an answer.
    if (reply[kCodeAt] == kGateLevels)
        return false;
    const std::uint8_t asked = request[kCodeAt];
    const std::uint8_t answers = AnsweredCode(reply[kCodeAt]);
    if (!RepliesWithOwnCode(asked))
        return !RepliesWithOwnCode(answers);
    if (answers != asked)
        return false;
    if (IsIndexed(asked) && requestLength > kIndexAt && replyLength > kIndexAt && request[kLengthAt] >= 2 &&
        reply[kLengthAt] >= 2)
        return request[kIndexAt] == reply[kIndexAt];
    return true;
}
