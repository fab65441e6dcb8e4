#include "engine/ui/SpriteRaster.h"

#include "engine/ui/PixelArithmetic.h"
#include "engine/ui/RasterPool.h"

#include <algorithm>
#include <cmath>
#include <condition_variable>
#include <cstring>
#include <mutex>

namespace engine::ui {
namespace {

using pixels::Mix;
using pixels::Over;
using pixels::Scale;

// Where a sprite covers the layer, and its inverse map: layer pixel to picture position (in
// 16.16 fixed point, in the bordered picture's pixels).
struct Placement {
  int x0, y0, x1, y1;  // covered layer pixels, [x0, x1) x [y0, y1)
  float ux, uy, u0;    // picture x = u0 + ux * px + uy * py (px, py: layer pixel centres)
  float vx, vy, v0;    // picture y likewise
  uint32_t alpha;      // 0..256
};

}  // namespace

struct SpriteRaster::State {
  QImage picture;  // premultiplied, with a one-pixel transparent border
  int pw = 0, ph = 0;  // the picture's own size
  std::vector<Placement> placements;
  QImage layer;
  // The layer's pixels, taken once on the main thread: QImage's own accessors detach, which
  // counts in the image's shared data and so may not run on several threads at once.
  uchar* layerBits = nullptr;
  qsizetype layerStride = 0;
  QPoint origin;
  std::mutex mutex;
  std::condition_variable done;
  int pending = 0;

  // Draws every placement over rows [r0, r1) of the layer.
  void DrawRows(int r0, int r1) {
    const int stride = picture.bytesPerLine() / 4;
    const auto* texels = reinterpret_cast<const uint32_t*>(picture.constBits());
    const float maxX = static_cast<float>(pw + 1), maxY = static_cast<float>(ph + 1);
    const size_t rowBytes = static_cast<size_t>(layer.width()) * 4;
    for (int y = r0; y < r1; ++y) std::memset(layerBits + y * layerStride, 0, rowBytes);
    for (const Placement& p : placements) {
      const int ya = std::max(p.y0, r0), yb = std::min(p.y1, r1);
      for (int y = ya; y < yb; ++y) {
        const float py = static_cast<float>(y) + 0.5f;
        // The run of this row whose picture position lies inside the bordered picture.
        float lo = static_cast<float>(p.x0), hi = static_cast<float>(p.x1);
        auto clip = [&](float base, float step, float limit) {
          // base + step * (x + 0.5) in [0, limit)
          if (std::fabs(step) < 1e-9f) {
            if (base + step * 0.5f < 0 || base + step * 0.5f >= limit) hi = lo;
            return;
          }
          float a = (0 - base) / step - 0.5f, b = (limit - base) / step - 0.5f;
          if (a > b) std::swap(a, b);
          lo = std::max(lo, std::ceil(a + 1e-4f));
          hi = std::min(hi, std::floor(b - 1e-4f) + 1);
        };
        const float ub = p.u0 + p.uy * py, vb = p.v0 + p.vy * py;
        clip(ub, p.ux, maxX);
        clip(vb, p.vx, maxY);
        if (hi <= lo) continue;
        const int xa = static_cast<int>(lo), xb = static_cast<int>(hi);
        int32_t u = static_cast<int32_t>((ub + p.ux * (static_cast<float>(xa) + 0.5f)) * 65536.0f);
        int32_t v = static_cast<int32_t>((vb + p.vx * (static_cast<float>(xa) + 0.5f)) * 65536.0f);
        const int32_t du = static_cast<int32_t>(p.ux * 65536.0f), dv = static_cast<int32_t>(p.vx * 65536.0f);
        auto* row = reinterpret_cast<uint32_t*>(layerBits + y * layerStride);
        for (int x = xa; x < xb; ++x, u += du, v += dv) {
          const int32_t uc = std::clamp<int32_t>(u, 0, (pw << 16) + 0xffff), vc = std::clamp<int32_t>(v, 0, (ph << 16) + 0xffff);
          const int ix = uc >> 16, iy = vc >> 16;
          const uint32_t fx = (static_cast<uint32_t>(uc) >> 8) & 0xffu, fy = (static_cast<uint32_t>(vc) >> 8) & 0xffu;
          const uint32_t* t = texels + iy * stride + ix;
          const uint32_t c = Mix(Mix(t[0], t[1], fx), Mix(t[stride], t[stride + 1], fx), fy);
          if (c == 0) continue;
          row[x] = Over(p.alpha >= 256 ? c : Scale(c, p.alpha), row[x]);
        }
      }
    }
  }
};

SpriteRaster::SpriteRaster() : _state(std::make_shared<State>()) {}
SpriteRaster::~SpriteRaster() { Finish(); }

void SpriteRaster::SetPicture(const QImage& picture) {
  Finish();
  State& s = *_state;
  s.pw = picture.width();
  s.ph = picture.height();
  s.picture = QImage(s.pw + 2, s.ph + 2, QImage::Format_ARGB32_Premultiplied);
  s.picture.fill(Qt::transparent);
  const QImage source = picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  for (int y = 0; y < s.ph; ++y)
    std::memcpy(s.picture.scanLine(y + 1) + 4, source.constScanLine(y), static_cast<size_t>(s.pw) * 4);
}

void SpriteRaster::Start(std::vector<RasterSprite> sprites, QRect bounds) {
  Finish();
  State& s = *_state;
  s.placements.clear();
  if (s.pw <= 0 || s.ph <= 0 || bounds.isEmpty()) {
    s.layer = QImage();
    return;
  }
  // Each sprite's covered box, and the box of them all within the bounds.
  const float hw = static_cast<float>(s.pw) / 2, hh = static_cast<float>(s.ph) / 2;
  QRect extent;
  s.placements.reserve(sprites.size());
  for (const RasterSprite& sprite : sprites) {
    if (sprite.opacity <= 0 || sprite.scale <= 0) continue;
    const float a = sprite.rotation * static_cast<float>(M_PI) / 180.0f;
    const float c = std::cos(a), n = std::sin(a);
    const float ex = (std::fabs(c) * hw + std::fabs(n) * hh) * sprite.scale + 1;
    const float ey = (std::fabs(n) * hw + std::fabs(c) * hh) * sprite.scale + 1;
    const QRect box = QRect(QPoint(static_cast<int>(std::floor(sprite.x - ex)), static_cast<int>(std::floor(sprite.y - ey))),
                            QPoint(static_cast<int>(std::ceil(sprite.x + ex)), static_cast<int>(std::ceil(sprite.y + ey)))) &
                      bounds;
    if (box.isEmpty()) continue;
    extent |= box;
    // Layer pixel (absolute device pixel for now) to the bordered picture: undo the move, the
    // turn and the scale, then the picture's centre and border.
    const float k = 1.0f / sprite.scale;
    Placement p{};
    p.x0 = box.left(), p.y0 = box.top(), p.x1 = box.right() + 1, p.y1 = box.bottom() + 1;
    p.ux = c * k, p.uy = n * k;
    p.vx = -n * k, p.vy = c * k;
    // Texel centres sit at whole positions: the border shifts by one, the centre convention by a half.
    p.u0 = hw + 0.5f - (p.ux * sprite.x + p.uy * sprite.y);
    p.v0 = hh + 0.5f - (p.vx * sprite.x + p.vy * sprite.y);
    p.alpha = static_cast<uint32_t>(std::lround(std::clamp(sprite.opacity, 0.0f, 1.0f) * 256));
    s.placements.push_back(p);
  }
  if (extent.isEmpty()) {
    s.layer = QImage();
    return;
  }
  // Placements in layer pixels.
  const float ox = static_cast<float>(extent.left()), oy = static_cast<float>(extent.top());
  for (Placement& p : s.placements) {
    p.x0 -= extent.left(), p.x1 -= extent.left(), p.y0 -= extent.top(), p.y1 -= extent.top();
    p.u0 += p.ux * ox + p.uy * oy;
    p.v0 += p.vx * ox + p.vy * oy;
  }
  if (s.layer.size() != extent.size()) s.layer = QImage(extent.size(), QImage::Format_ARGB32_Premultiplied);
  s.layerBits = s.layer.bits();
  s.layerStride = s.layer.bytesPerLine();
  s.origin = extent.topLeft();
  RasterPool& pool = RasterPool::Get();
  const int bands = std::min(pool.threads() * 2, std::max(1, extent.height() / 16));
  {
    std::lock_guard lock(s.mutex);
    s.pending = bands;
  }
  const int h = extent.height();
  for (int b = 0; b < bands; ++b) {
    const int r0 = h * b / bands, r1 = h * (b + 1) / bands;
    pool.Post([state = _state, r0, r1] {
      state->DrawRows(r0, r1);
      std::lock_guard lock(state->mutex);
      if (--state->pending == 0) state->done.notify_all();
    });
  }
}

const QImage& SpriteRaster::Finish() {
  State& s = *_state;
  std::unique_lock lock(s.mutex);
  s.done.wait(lock, [&] { return s.pending == 0; });
  return s.layer;
}

QPoint SpriteRaster::layerOrigin() const { return _state->origin; }

}  // namespace engine::ui
