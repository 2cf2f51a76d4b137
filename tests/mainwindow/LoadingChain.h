#pragma once

// The loading chain's indexed requests as the simulated unit got them, and
// the moment the chain is over.

#include "support/SimUnit.h"

#include <cstdint>
#include <initializer_list>
#include <utility>
#include <vector>

namespace loadingchain {

constexpr std::uint8_t kPresetName = 0x29;
constexpr std::uint8_t kDumpBlock = 0x27;
constexpr int kNames = 20;
constexpr int kBlocks = 61; // blocks 0-60

// A request's code and its index (the first payload byte).
using Indexed = std::pair<int, int>;

// The requests of the given codes, in the order the unit got them.
inline std::vector<Indexed> IndexedRequests(const testsupport::SimUnit& sim, std::initializer_list<std::uint8_t> codes)
{
    std::vector<Indexed> requests;
    for (const auto& r : sim.Requests())
        for (std::uint8_t code : codes)
            if (r.frame.size() > 6 && r.frame[5] == code)
                requests.emplace_back(code, r.frame[6]);
    return requests;
}

// Indices 0 to count - 1 of the code, each once and in order.
inline std::vector<Indexed> EachOnce(std::uint8_t code, int count)
{
    std::vector<Indexed> requests;
    for (int i = 0; i < count; ++i)
        requests.emplace_back(code, i);
    return requests;
}

// Since the requests were last cleared, the last dump block was asked for and
// a request of another kind came after it. The link has one frame in flight
// at a time and the chain's end queues the next request, so a second read of
// any block would have come before: counts taken now are final.
inline bool DumpReadAndAtRest(const testsupport::SimUnit& sim)
{
    const auto requests = sim.Requests();
    for (auto r = requests.rbegin(); r != requests.rend(); ++r)
        if (r->frame.size() > 6 && r->frame[5] == kDumpBlock)
            return r != requests.rbegin() && r->frame[6] == kBlocks - 1;
    return false;
}

} // namespace loadingchain
