#pragma once
// Engine-internal: premultiplied ARGB arithmetic for the software path's own rasterisers, two
// channels at once; weights are 0..256.
#include <cstdint>

namespace engine::ui::pixels {

inline uint32_t Mix(uint32_t a, uint32_t b, uint32_t w) {
  const uint32_t iw = 256 - w;
  const uint32_t rb = ((((a & 0xff00ffu) * iw) + ((b & 0xff00ffu) * w)) >> 8) & 0xff00ffu;
  const uint32_t ag = ((((a >> 8) & 0xff00ffu) * iw) + (((b >> 8) & 0xff00ffu) * w)) & 0xff00ff00u;
  return rb | ag;
}
inline uint32_t Scale(uint32_t c, uint32_t w) {
  const uint32_t rb = (((c & 0xff00ffu) * w) >> 8) & 0xff00ffu;
  const uint32_t ag = (((c >> 8) & 0xff00ffu) * w) & 0xff00ff00u;
  return rb | ag;
}
// `src` over `dst`, both premultiplied.
inline uint32_t Over(uint32_t src, uint32_t dst) { return src + Scale(dst, 256 - ((src >> 24) + ((src >> 24) >> 7))); }

}  // namespace engine::ui::pixels
