#pragma once

// Shared by the fuzz targets: a checked condition that aborts (libFuzzer and
// the corpus replay both report it with its text), and a reader that takes
// typed values from the input, yielding zeros once it runs out.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#define FUZZ_CHECK(cond)                                                                                  \
    do {                                                                                                  \
        if (!(cond)) {                                                                                    \
            std::fprintf(stderr, "%s:%d: check failed: %s\n", __FILE__, __LINE__, #cond);                \
            std::abort();                                                                                 \
        }                                                                                                 \
    } while (0)

class FuzzReader
{
public:
    FuzzReader(const std::uint8_t* data, std::size_t size)
        : m_data(data)
        , m_size(size)
    {
    }

    bool Empty() const { return m_at >= m_size; }
    std::size_t Left() const { return m_size - m_at; }

    std::uint8_t U8() { return m_at < m_size ? m_data[m_at++] : 0; }
    std::uint16_t U16()
    {
        const std::uint16_t lo = U8();
        return std::uint16_t(lo | U8() << 8);
    }
    double Double()
    {
        std::uint8_t raw[8] = {};
        for (auto& b : raw)
            b = U8();
        double d;
        std::memcpy(&d, raw, sizeof d);
        return d;
    }
    // Up to n bytes (fewer at the end of the input).
    std::vector<std::uint8_t> Bytes(std::size_t n)
    {
        n = n < Left() ? n : Left();
        std::vector<std::uint8_t> out(m_data + m_at, m_data + m_at + n);
        m_at += n;
        return out;
    }
    std::vector<std::uint8_t> Rest() { return Bytes(Left()); }

private:
    const std::uint8_t* m_data;
    std::size_t m_size;
    std::size_t m_at = 0;
};
