#pragma once
// A float's bit pattern and back, through memcpy: not every C++ library the
// engine is built with has std::bit_cast.

#include <cstdint>
#include <cstring>

inline uint32_t bitsDe(float v) {
    uint32_t b;
    std::memcpy(&b, &v, sizeof b);
    return b;
}

inline float desdeBits(uint32_t b) {
    float v;
    std::memcpy(&v, &b, sizeof v);
    return v;
}
