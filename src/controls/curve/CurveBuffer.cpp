/*
 * Copy-on-write storage for one curve. A buffer reads a shared constant array until a writing
 * access gives it its own copy, and ShareIfZero can drop that copy again. Every writing access and
 * every assignment calls Touch, which draws a fresh number from one process-wide counter, so an
 * unchanged version means the points were not written.
 */
#include "controls/curve/CurveBuffer.h"

#include <algorithm>
#include <atomic>
#include <bit>
#include <cstdint>

namespace curve {

const CurveArray& ZeroCurve()
{
    static const CurveArray zeros{};
    return zeros;
}

std::uint64_t CurveBuffer::NextVersion()
{
    static std::atomic<std::uint64_t> counter{0};
    // fetch_add hands each call a distinct number, even across threads; the +1 makes the first
    // version 1, so 0 is never issued.
    return counter.fetch_add(1, std::memory_order_relaxed) + 1;
}

void CurveBuffer::Touch()
{
    FVersion = NextVersion();
}

// FVersion is not in the list, so the copy gets a fresh version from its member initialiser, not
// the source's.
CurveBuffer::CurveBuffer(const CurveBuffer& other)
    : FShared(other.FShared)
    , FOwn(other.FOwn ? std::make_unique<CurveArray>(*other.FOwn) : nullptr)
{
}

// A move hands the points on with their version; what is left behind is new.
CurveBuffer::CurveBuffer(CurveBuffer&& other) noexcept
    : FShared(other.FShared)
    , FOwn(std::move(other.FOwn))
    , FVersion(other.FVersion)
{
    other.Touch();
}

CurveBuffer& CurveBuffer::operator=(CurveBuffer&& other) noexcept
{
    if (this == &other)
        return *this;
    FShared = other.FShared;
    FOwn = std::move(other.FOwn);
    FVersion = other.FVersion;
    other.Touch();
    return *this;
}

CurveBuffer& CurveBuffer::operator=(const CurveBuffer& other)
{
    if (this == &other)
        return *this;
    // Touch comes first because every branch below may change the points.
    Touch();
    // A source without storage is shared as it stands; otherwise existing storage is reused, or
    // new storage is allocated.
    if (!other.FOwn) {
        FShared = other.FShared;
        FOwn.reset();
    } else if (FOwn) {
        *FOwn = *other.FOwn;
    } else {
        FOwn = std::make_unique<CurveArray>(*other.FOwn);
    }
    return *this;
}

CurveArray& CurveBuffer::Own()
{
    Touch();
    if (!FOwn)
        FOwn = std::make_unique<CurveArray>(*FShared);
    return *FOwn;
}

double* CurveBuffer::Overwrite()
{
    Touch();
    if (!FOwn)
        FOwn = std::make_unique_for_overwrite<CurveArray>();
    return FOwn->data();
}

void CurveBuffer::SetZero()
{
    Touch();
    if (FOwn)
        FOwn->fill(0.0);
    else
        FShared = &ZeroCurve();
}

void CurveBuffer::ShareIfZero()
{
    if (!FOwn)
        return;
    // Bits, not values: -0 must stay -0.
    std::uint64_t bits = 0;
    for (double v : *FOwn)
        bits |= std::bit_cast<std::uint64_t>(v);
    if (bits != 0)
        return;
    // There is no Touch here: the points read the same, so the version stays, and Plot::ComputeSum
    // relies on that.
    FOwn.reset();
    FShared = &ZeroCurve();
}

void CurveBuffer::fill(double value)
{
    double* points = Overwrite();
    std::fill(points, points + kCurvePoints, value);
}

} // namespace curve
