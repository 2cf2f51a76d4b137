#pragma once

// The 4096 points of one band slot's curve. Until it is first written it
// reads a shared constant curve (zeros unless given another) and holds no
// storage of its own: a plot has 44 slots and a channel writes only a few.

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>

namespace curve {

constexpr int kCurvePoints = 4096;
using CurveArray = std::array<double, kCurvePoints>;

// The all-zero curve, shared by every buffer that has not been written.
const CurveArray& ZeroCurve();

class CurveBuffer
{
public:
    using value_type = double;
    using iterator = double*;
    using const_iterator = const double*;
    using size_type = std::size_t;

    CurveBuffer() = default;
    // `shared` must outlive the buffer (a constant of static lifetime).
    explicit CurveBuffer(const CurveArray& shared)
        : FShared(&shared)
    {
    }
    CurveBuffer(const CurveBuffer& other);
    CurveBuffer& operator=(const CurveBuffer& other);
    CurveBuffer(CurveBuffer&& other) noexcept;
    CurveBuffer& operator=(CurveBuffer&& other) noexcept;
    ~CurveBuffer() = default;

    // Reading never allocates; writing gives the buffer its own copy first.
    const double* data() const { return Points().data(); }
    double* data() { return Own().data(); }
    const double* begin() const { return data(); }
    const double* end() const { return data() + kCurvePoints; }
    double* begin() { return data(); }
    double* end() { return data() + kCurvePoints; }
    const double* cbegin() const { return begin(); }
    const double* cend() const { return end(); }
    const double& operator[](std::size_t i) const { return Points()[i]; }
    double& operator[](std::size_t i) { return Own()[i]; }
    const double& front() const { return Points().front(); }
    const double& back() const { return Points().back(); }
    static constexpr std::size_t size() { return kCurvePoints; }
    void fill(double value);

    const CurveArray& Points() const { return FOwn ? *FOwn : *FShared; }
    // Storage for a caller that writes every point: nothing is copied in.
    double* Overwrite();
    // All zeros; an unwritten buffer stays without storage of its own.
    void SetZero();
    // Gives up the own storage when every point is +0: a band at 0 dB then
    // costs no memory. The points read the same either way.
    void ShareIfZero();
    bool HasOwnStorage() const { return FOwn != nullptr; }
    // Changes whenever the points may have been written (any writing access
    // or assignment), so that a caller can keep what it derived from them.
    std::uint64_t Version() const { return FVersion; }

    friend bool operator==(const CurveBuffer& a, const CurveBuffer& b) { return a.Points() == b.Points(); }

private:
    CurveArray& Own();

    void Touch();

    const CurveArray* FShared = &ZeroCurve();
    std::unique_ptr<CurveArray> FOwn;
    std::uint64_t FVersion = NextVersion();

    static std::uint64_t NextVersion();
};

} // namespace curve
