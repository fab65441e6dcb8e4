/*
 * Draws short texts into images for QML and keeps them in a table for later requests. A request's
 * name goes to Draw, which checks the size and text before DrawEmoji lays them out and paints
 * them; a name it refuses becomes one transparent pixel. The mutex guards the table alone, since
 * Qt may ask for images from several threads.
 */
#include "engine/ui/EmojiPicture.h"

#include <QGuiApplication>
#include <QHash>
#include <QImage>
#include <QMutex>
#include <QMutexLocker>
#include <QPainter>
#include <QQmlEngine>
#include <QQuickImageProvider>
#include <QTextLayout>
#include <QUrl>
#include <cmath>

namespace engine {
namespace {

QImage Transparent() {
  QImage image(1, 1, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  return image;
}

// The text laid out as a Text item lays out one line of it, drawn at the pixel ratio `ratio`.
QImage DrawEmoji(const QString& text, int pixelSize, qreal ratio) {
  QFont font = QGuiApplication::font();
  font.setPixelSize(pixelSize);
  QTextLayout layout(text, font);
  layout.beginLayout();
  QTextLine line = layout.createLine();
  if (line.isValid()) {
    line.setLeadingIncluded(true);
    // So wide that the line does not wrap for want of room; the picture takes its width from the
    // natural width instead.
    line.setLineWidth(1e6);
  }
  layout.endLayout();
  if (!line.isValid()) return Transparent();
  const int width = std::max(1, static_cast<int>(std::ceil(line.naturalTextWidth())));
  const int height = std::max(1, static_cast<int>(std::ceil(line.height())));
  // Layout units become pixels here, rounded up so that no edge is cut: 21 units at a ratio of 1.5
  // give 31.5, so 32 pixels.
  QImage image(static_cast<int>(std::ceil(width * ratio)), static_cast<int>(std::ceil(height * ratio)),
               QImage::Format_ARGB32_Premultiplied);
  image.setDevicePixelRatio(ratio);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  layout.draw(&painter, QPointF(0, 0));
  return image;
}

class EmojiProvider : public QQuickImageProvider {
 public:
  EmojiProvider() : QQuickImageProvider(QQuickImageProvider::Image) {}

  QImage requestImage(const QString& id, QSize* size, const QSize&) override {
    const qreal ratio = std::max<qreal>(1, qApp ? qApp->devicePixelRatio() : 1);
    const QString key = id + QLatin1Char('@') + QString::number(ratio);
    QImage image;
    {
      QMutexLocker lock(&_mutex);
      image = _pictures.value(key);
    }
    // Drawing happens outside the lock, so two threads may both draw a missing picture; the second
    // insert just replaces the first with an equal one.
    if (image.isNull()) {
      image = Draw(id, ratio);
      QMutexLocker lock(&_mutex);
      // The icons are a few dozen emoji in a few sizes; a flood of names starts the set again.
      if (_pictures.size() >= kMaxPictures) _pictures.clear();
      _pictures.insert(key, image);
    }
    if (size) *size = image.size();
    return image;
  }

 private:
  static constexpr qsizetype kMaxPictures = 512;

  static QImage Draw(const QString& id, qreal ratio) {
    // Only the first slash divides size from text: "32/a/b" draws "a/b" at 32 pixels. No slash, or
    // nothing before it, is refused.
    const qsizetype slash = id.indexOf(QLatin1Char('/'));
    if (slash <= 0) return Transparent();
    bool ok = false;
    const int pixelSize = id.left(slash).toInt(&ok);
    const QString text = QUrl::fromPercentEncoding(id.mid(slash + 1).toUtf8());
    if (!ok || pixelSize < 1 || pixelSize > EmojiPicture::kMaxPixelSize || text.isEmpty() ||
        text.size() > EmojiPicture::kMaxTextLength)
      return Transparent();
    return DrawEmoji(text, pixelSize, ratio);
  }

  QMutex _mutex;
  QHash<QString, QImage> _pictures;
};

}  // namespace

void EmojiPicture::InstallInto(QQmlEngine* qmlEngine) {
  // A provider already under this name is kept, and its pictures with it.
  if (!qmlEngine || qmlEngine->imageProvider(kProviderId)) return;
  qmlEngine->addImageProvider(kProviderId, new EmojiProvider());
}

}  // namespace engine
