#pragma once

// What every command the model or a transfer hands to the link must be: a
// payload the one-byte length can name, packed into one well-formed frame.

#include "FuzzSupport.h"

#include "model/RecordingHost.h"

#include <vector>

inline void CheckCommand(const LCmd& cmd)
{
    FUZZ_CHECK(cmd.GetPayload().size() <= std::size_t(LCmd::kMaxPayload));
    const ByteVector frame = cmd.Pack();
    FUZZ_CHECK(frame.size() == cmd.GetPayload().size() + 1 + LCmd::kFrameOverhead);
    FUZZ_CHECK(frame[4] == cmd.GetPayload().size() + 1);
}

inline void CheckSent(std::vector<SentCommand>& sent)
{
    for (const SentCommand& s : sent) {
        FUZZ_CHECK(s.payload.size() <= std::size_t(LCmd::kMaxPayload));
        FUZZ_CHECK(s.frame.size() == s.payload.size() + 1 + LCmd::kFrameOverhead);
        FUZZ_CHECK(s.frame[4] == s.payload.size() + 1);
    }
    sent.clear();
}
