#pragma once
// The software scene graph's way of drawing many sprites of one picture: they are drawn into a
// transparent layer by worker threads, in bands of rows, while the main thread goes on with its
// frame; the main thread then lays the finished layer over the frame in one painter call. A
// painter call a sprite cost about 50 microseconds of the main thread each.
#include <QImage>
#include <QRect>
#include <memory>
#include <vector>

namespace engine::ui {

// A sprite in device pixels: its centre, the picture's pixels to device pixels, its clockwise
// turn in degrees and its opacity.
struct RasterSprite {
  float x = 0, y = 0;
  float scale = 1;
  float rotation = 0;
  float opacity = 1;
};

class SpriteRaster {
 public:
  SpriteRaster();
  ~SpriteRaster();
  SpriteRaster(const SpriteRaster&) = delete;
  SpriteRaster& operator=(const SpriteRaster&) = delete;

  // The picture the sprites show (any format; kept premultiplied with a transparent border).
  void SetPicture(const QImage& picture);
  // Starts drawing `sprites` (later ones over earlier ones) into a layer covering `bounds`, the
  // device pixels the frame can show; the layer is cut to the sprites' own extent within them.
  void Start(std::vector<RasterSprite> sprites, QRect bounds);
  // Waits for the drawing; the layer (null when nothing shows) and where its top-left goes.
  const QImage& Finish();
  QPoint layerOrigin() const;

 private:
  struct State;
  std::shared_ptr<State> _state;
};

}  // namespace engine::ui
