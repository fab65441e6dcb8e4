#include "engine/ui/ShadowPicture.h"

#include <QImage>
#include <QPainter>
#include <QQmlEngine>
#include <QQuickImageProvider>
#include <QStringList>
#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr int kLayers = 5;

// The outermost layer's corner reaches radius + spread / 2 in from the picture's edges; past it
// every row and column of the layers is the same, so the middle stretches without changing.
int Edge(double radius, double spread) { return static_cast<int>(std::ceil(radius + spread / 2)); }

// The layers' geometry and opacities are those the shadow had as five rounded rectangles: layer i
// (0 the innermost) grows the box by spread * (i + 1) / 5, its radius by half that, and has
// strength / 5 * (1 - 0.12 i) of the colour's opacity.
QImage DrawShadow(double radius, double spread, double strength, QColor color) {
  radius = std::max(0.0, radius);
  spread = std::max(0.0, spread);
  const int size = 2 * Edge(radius, spread) + 2;
  QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(Qt::NoPen);
  // The box the shadow is under, in the picture: half the spread in from each edge.
  const double inset = spread / 2;
  const QRectF box(inset, inset, size - 2 * inset, size - 2 * inset);
  const double baseAlpha = color.alphaF();
  for (int i = 0; i < kLayers; ++i) {
    const double grow = spread * (i + 1) / kLayers;
    const QRectF layer = box.adjusted(-grow / 2, -grow / 2, grow / 2, grow / 2);
    QColor c = color;
    c.setAlphaF(static_cast<float>(std::clamp(baseAlpha * strength / kLayers * (1 - i * 0.12), 0.0, 1.0)));
    painter.setBrush(c);
    const double r = std::min(radius + grow / 2, std::min(layer.width(), layer.height()) / 2);
    painter.drawRoundedRect(layer, r, r);
  }
  return image;
}

class ShadowProvider : public QQuickImageProvider {
 public:
  ShadowProvider() : QQuickImageProvider(QQuickImageProvider::Image) {}

  QImage requestImage(const QString& id, QSize* size, const QSize&) override {
    const QStringList parts = id.split('/');
    QImage image;
    if (parts.size() == 4) {
      bool okRadius = false, okSpread = false, okStrength = false, okColor = false;
      const double radius = parts[0].toDouble(&okRadius);
      const double spread = parts[1].toDouble(&okSpread);
      const double strength = parts[2].toDouble(&okStrength);
      const unsigned argb = parts[3].toUInt(&okColor, 16);
      // A box's shorter side is within the canvas's width of 540 units, so a corner past 1024
      // is no shadow of ours: a transparent pixel, as for a malformed name, rather than a
      // picture of hundreds of megabytes.
      if (okRadius && okSpread && okStrength && okColor && std::isfinite(radius) && std::isfinite(spread) &&
          radius <= 1024 && spread <= 256)
        image = DrawShadow(radius, spread, std::isfinite(strength) ? strength : 0, QColor::fromRgba(argb));
    }
    if (image.isNull()) {
      image = QImage(1, 1, QImage::Format_ARGB32_Premultiplied);
      image.fill(Qt::transparent);
    }
    if (size) *size = image.size();
    return image;
  }
};

}  // namespace

void ShadowPicture::InstallInto(QQmlEngine* qmlEngine) {
  if (!qmlEngine || qmlEngine->imageProvider(kProviderId)) return;
  qmlEngine->addImageProvider(kProviderId, new ShadowProvider());
}

}  // namespace engine
