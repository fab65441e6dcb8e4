#pragma once
#include <cstdint>

namespace Vorl::Utils {

// Four signed 64-bit values.
struct LongVector4 {
  int64_t a, b, c, d;
  LongVector4(int64_t a_, int64_t b_, int64_t c_, int64_t d_) : a(a_), b(b_), c(c_), d(d_) {}
};

}  // namespace Vorl::Utils
