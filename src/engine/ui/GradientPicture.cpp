/*
 * Carries a gradient to QML as text: Address writes shape, offset, zoom and stops into an image
 * address, and the provider reads that address back and paints a square picture from it. The
 * provider keeps no state, so the address alone fixes the picture. Writer and reader hold offset
 * and zoom to the same ranges and share a limit of 64 stops. PixelOf uses the same reader and the
 * same drawing functions to give a single pixel.
 */
#include "engine/ui/GradientPicture.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QQmlEngine>
#include <QQuickImageProvider>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string_view>
#include <vector>

namespace engine {
namespace {

// "image://" and the provider's name.
constexpr std::string_view kGradientPicturePrefix = "image://vorlgradient/";

struct GradientPictureStop {
  float time = 0;
  Color color;
};

struct GradientPictureLook {
  GradientPicture::Shape shape = GradientPicture::Shape::Radial;
  float offset = 0;
  float zoom = 1;
  // Must be sorted by time and not empty before a colour is looked up.
  std::vector<GradientPictureStop> stops;
  // Rounded corners: each radius as a share of the picture's width and of its height.
  float cornerX = 0, cornerY = 0;
};

// The look an address names, or none for a malformed one. The address is ours, but a picture
// name reaches the provider from any QML text, so every part is checked.
bool ReadGradientPictureLook(const QString& id, GradientPictureLook& look) {
  // Reads "radial/0.000/1.000/0.000:FFFF0000,1.000:FF0000FF" as shape, offset, zoom and stops; a
  // fifth part such as "round:0.1:0.2" adds corners. A failed read may leave the look half filled,
  // so callers use it only on true.
  const QStringList parts = id.split('/');
  if (parts.size() != 4 && parts.size() != 5) return false;
  if (parts.size() == 5) {
    const QStringList corner = parts[4].split(':');
    if (corner.size() != 3 || corner[0] != "round") return false;
    bool okX = false, okY = false;
    look.cornerX = corner[1].toFloat(&okX);
    look.cornerY = corner[2].toFloat(&okY);
    if (!okX || !okY || !std::isfinite(look.cornerX) || !std::isfinite(look.cornerY)) return false;
    // Half is the largest radius a side has room for: 0.5 on both axes leaves a full circle.
    look.cornerX = std::clamp(look.cornerX, 0.0f, 0.5f);
    look.cornerY = std::clamp(look.cornerY, 0.0f, 0.5f);
  }
  if (parts[0] == "radial") look.shape = GradientPicture::Shape::Radial;
  else if (parts[0] == "diamond") look.shape = GradientPicture::Shape::Diamond;
  else return false;
  bool okOffset = false, okZoom = false;
  look.offset = parts[1].toFloat(&okOffset);
  look.zoom = parts[2].toFloat(&okZoom);
  if (!okOffset || !okZoom || !std::isfinite(look.offset) || !std::isfinite(look.zoom)) return false;
  look.offset = std::clamp(look.offset, -1.0f, 1.0f);
  // The lower bound also keeps GradientPicturePixel from dividing by zero.
  look.zoom = std::clamp(look.zoom, 0.1f, 10.0f);
  const QStringList stops = parts[3].split(',', Qt::SkipEmptyParts);
  if (stops.isEmpty() || stops.size() > 64) return false;
  for (const QString& text : stops) {
    const QStringList pair = text.split(':');
    if (pair.size() != 2) return false;
    bool okTime = false, okColor = false;
    const float time = pair[0].toFloat(&okTime);
    // Alpha is the top byte: 80FF0000 is red at alpha 128. Six digits alone leave that byte at 0,
    // so FF0000 is fully transparent.
    const unsigned argb = pair[1].toUInt(&okColor, 16);
    if (!okTime || !okColor || !std::isfinite(time)) return false;
    look.stops.push_back({std::clamp(time, 0.0f, 1.0f),
                          Color::FromBytes((argb >> 16) & 0xff, (argb >> 8) & 0xff, argb & 0xff, (argb >> 24) & 0xff)});
  }
  std::stable_sort(look.stops.begin(), look.stops.end(), [](const auto& a, const auto& b) { return a.time < b.time; });
  return true;
}

// Walks to the first stop at or after the time and blends from the one before it, colour and alpha
// together. Times outside the stops take the nearest end's colour.
Color GradientPictureColorAt(const GradientPictureLook& look, float time) {
  const auto& stops = look.stops;
  if (time <= stops.front().time) return stops.front().color;
  for (size_t i = 1; i < stops.size(); ++i) {
    if (time > stops[i].time) continue;
    const float span = stops[i].time - stops[i - 1].time;
    return span <= 0 ? stops[i].color : Color::Lerp(stops[i - 1].color, stops[i].color, (time - stops[i - 1].time) / span);
  }
  return stops.back().color;
}

Color GradientPicturePixel(const GradientPictureLook& look, int x, int y) {
  const int side = GradientPicture::kSide;
  // From the middle: -1 at one edge, 1 at the other.
  const float u = (static_cast<float>(x) + 0.5f) / side * 2 - 1;
  const float v = (static_cast<float>(y) + 0.5f) / side * 2 - 1;
  const float distance = look.shape == GradientPicture::Shape::Radial ? std::sqrt(u * u + v * v) : std::abs(u) + std::abs(v);
  // Zoom stretches the gradient and offset shifts it: at zoom 2 and offset 0 a distance of 1 reads
  // time 0.5. Corners lie further out than 1, about 1.41 for radial and 2 for diamond, hence the
  // clamp.
  return GradientPictureColorAt(look, std::clamp(distance / look.zoom + look.offset, 0.0f, 1.0f));
}

QImage DrawGradientPicture(const GradientPictureLook& look) {
  const int side = GradientPicture::kSide;
  QImage image(side, side, QImage::Format_ARGB32);
  for (int y = 0; y < side; ++y) {
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < side; ++x) {
      const Color c = GradientPicturePixel(look, x, y);
      auto byte = [](float f) { return static_cast<int>(std::lround(std::clamp(f, 0.0f, 1.0f) * 255)); };
      line[x] = qRgba(byte(c.r), byte(c.g), byte(c.b), byte(c.a));
    }
  }
  // Rounding needs a radius on both axes; PixelOf makes the same test to know whether a mask
  // applies.
  if (look.cornerX <= 0 || look.cornerY <= 0) return image;
  // Only what lies inside the rounded rectangle stays.
  image = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  QImage mask(side, side, QImage::Format_ARGB32_Premultiplied);
  mask.fill(Qt::transparent);
  {
    QPainterPath inside;
    inside.addRoundedRect(QRectF(0, 0, side, side), look.cornerX * side, look.cornerY * side);
    // The enclosing block ends this painter, so the mask is finished before it is drawn below.
    QPainter painter(&mask);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(inside, Qt::black);
  }
  QPainter painter(&image);
  // DestinationIn scales the picture by the mask's alpha: opaque black keeps a pixel, transparent
  // clears it, and the smoothed edge keeps a part.
  painter.setCompositionMode(QPainter::CompositionMode_DestinationIn);
  painter.drawImage(0, 0, mask);
  painter.end();
  return image;
}

class GradientPictureProvider : public QQuickImageProvider {
 public:
  GradientPictureProvider() : QQuickImageProvider(QQuickImageProvider::Image) {}

  QImage requestImage(const QString& id, QSize* size, const QSize&) override {
    GradientPictureLook look;
    QImage image;
    if (ReadGradientPictureLook(id, look)) image = DrawGradientPicture(look);
    // One transparent pixel stands in for a malformed address, since Qt treats a null image as a
    // failed load.
    if (image.isNull()) {
      image = QImage(1, 1, QImage::Format_ARGB32);
      image.fill(Qt::transparent);
    }
    if (size) *size = image.size();
    return image;
  }
};

}  // namespace

std::string GradientPicture::Address(Shape shape, float offset, float zoom, const Gradient& gradient) {
  std::vector<float> times;
  for (const auto& k : gradient.colorKeys) times.push_back(k.time);
  for (const auto& k : gradient.alphaKeys) times.push_back(k.time);
  // The reader refuses an empty list of stops, so a gradient without keys still writes one: white
  // and opaque.
  if (times.empty()) times.push_back(0);
  // Sorted first because std::unique drops only neighbouring equals. Colour keys at 0 and 1 with
  // an alpha key at 0.5 give three stops, the middle one holding the colour half way.
  std::sort(times.begin(), times.end());
  times.erase(std::unique(times.begin(), times.end()), times.end());
  char head[64];
  // A NaN would pass through the clamp and be refused by the reader, so offset and zoom fall back
  // to 0 and 1 when not finite.
  std::snprintf(head, sizeof head, "%s/%.3f/%.3f/", shape == Shape::Radial ? "radial" : "diamond",
                std::isfinite(offset) ? std::clamp(offset, -1.0f, 1.0f) : 0.0f,
                std::isfinite(zoom) ? std::clamp(zoom, 0.1f, 10.0f) : 1.0f);
  std::string out(kGradientPicturePrefix);
  out += head;
  // Stops at the reader's limit, as one more would make it refuse the whole address; the latest
  // times are the ones left out.
  for (size_t i = 0; i < times.size() && i < 64; ++i) {
    const Color c = gradient.Evaluate(times[i]);
    auto byte = [](float f) { return static_cast<unsigned>(std::lround(std::clamp(f, 0.0f, 1.0f) * 255)); };
    char stop[32];
    std::snprintf(stop, sizeof stop, "%s%.3f:%02X%02X%02X%02X", i ? "," : "", times[i], byte(c.a), byte(c.r), byte(c.g), byte(c.b));
    out += stop;
  }
  return out;
}

Color GradientPicture::PixelOf(const std::string& address, int x, int y) {
  const std::string_view prefix = kGradientPicturePrefix;
  GradientPictureLook look;
  // The prefix is tested first, so substr runs only on an address long enough for it. Anything
  // unreadable gives white at alpha 0.
  if (address.rfind(prefix, 0) != 0 || !ReadGradientPictureLook(QString::fromStdString(address.substr(prefix.size())), look))
    return {1, 1, 1, 0};
  x = std::clamp(x, 0, kSide - 1);
  y = std::clamp(y, 0, kSide - 1);
  // Without corners the one pixel is computed directly, its channels not rounded to bytes. With
  // them the whole picture is drawn, because the mask exists only as painted pixels.
  if (look.cornerX <= 0 || look.cornerY <= 0) return GradientPicturePixel(look, x, y);
  const QColor c = DrawGradientPicture(look).pixelColor(x, y);
  return {static_cast<float>(c.redF()), static_cast<float>(c.greenF()), static_cast<float>(c.blueF()), static_cast<float>(c.alphaF())};
}

void GradientPicture::InstallInto(QQmlEngine* qmlEngine) {
  // The engine owns the provider once it is added; a second call for the same engine changes
  // nothing.
  if (!qmlEngine || qmlEngine->imageProvider(kProviderId)) return;
  qmlEngine->addImageProvider(kProviderId, new GradientPictureProvider());
}

}  // namespace engine
