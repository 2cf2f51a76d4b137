/*
 * Collects every frame, error and traffic line that a link reports into public members, and calls
 * optional hooks so a test can react as each one arrives. Plain frames go through the reply path
 * with kNoAnsweredCommand, so frames holds both kinds in arrival order. The unit ID given to links
 * is the public unitId field, which starts at 1.
 */
#pragma once

#include "link/LinkOwner.h"

#include <QStringList>

#include <functional>
#include <utility>
#include <vector>

namespace testsupport {

// A link owner that records what its links deliver, for tests.
class RecordingOwner : public LinkOwner
{
public:
    struct Frame
    {
        ByteVector bytes;
        std::uint32_t roundTripMs;
        int answered = kNoAnsweredCommand; // the code of the request it answers
    };

    void WMLinkFrame(const ByteVector& frame, std::uint32_t roundTripMs) override
    {
        WMLinkReply(frame, roundTripMs, kNoAnsweredCommand);
    }
    void WMLinkReply(const ByteVector& frame, std::uint32_t roundTripMs, int answeredCommand) override
    {
        frames.push_back({frame, roundTripMs, answeredCommand});
        // The hook runs after the frame is stored, so it already sees it in frames.
        if (onFrame)
            onFrame(frame);
    }
    void WMLinkError(int code, std::uint8_t id) override
    {
        errors.emplace_back(code, id);
        if (onError)
            onError(code, id);
    }
    std::uint8_t GetUnitId() const override { return unitId; }
    void AddTrafficLine(const QString& line) override { lines.push_back(line); }

    std::uint8_t unitId = 1;
    std::vector<Frame> frames;
    std::vector<std::pair<int, std::uint8_t>> errors;
    QStringList lines;
    std::function<void(const ByteVector&)> onFrame;
    std::function<void(int, std::uint8_t)> onError;
};

} // namespace testsupport
