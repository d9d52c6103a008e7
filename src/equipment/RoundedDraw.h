#pragma once

#include <cmath>

#include "platform/services/Services.h"

namespace yunjie {

/// A real draw, rounded to 1 / `scale` with halves to even.
inline float roundedDraw(float low, float high, double scale) {
    return static_cast<float>(std::nearbyint(dice().real(low, high) * scale) / scale);
}

}  // namespace yunjie
