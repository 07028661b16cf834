// The material generators' random numbers: a 32-bit xorshift, the same on every run and every
// machine. Each generator seeds its own stream, so one generator's numbers never shift another's.
#pragma once

#include <cstdint>

struct Rng {
    uint32_t s;
    Rng(uint32_t seed, uint32_t stream) : s(seed * 2654435761u + stream) {}
    uint32_t Next() {
        s ^= s << 13;
        s ^= s >> 17;
        s ^= s << 5;
        return s;
    }
    int Below(int n) { return static_cast<int>(Next() % static_cast<uint32_t>(n)); }
    double Unit() { return (Next() & 0xFFFFFF) / double(0x1000000); }  // 0..1
    double Range(double a, double b) { return a + (b - a) * Unit(); }
};
