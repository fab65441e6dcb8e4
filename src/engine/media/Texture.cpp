/*
 * Keeps pictures as QImages inside reference-counted Impl objects and converts them to and from
 * PNG, JPEG and raw bytes. Create registers each Impl under a fresh id in a process-wide table,
 * through which the image provider finds it without holding the Texture itself. Pixel access takes
 * the Impl's mutex, while in-place changes raise a version number so that views know to fetch
 * again. Image rows run from the top, raw data and pixel coordinates from the bottom, so those
 * methods flip rows.
 */
#include "engine/media/Texture.h"

#include <QBuffer>
#include <QImage>
#include <QImageReader>
#include <algorithm>
#include <cstring>
#include <unordered_map>

#include "engine/media/TextureImpl.h"

namespace engine {
namespace {

// Holds weak pointers, so being listed here does not keep a texture's pixels alive. Ids start at 1
// and only count up, so an old id cannot come to name a newer texture. The mutex guards both the
// map and the counter.
struct TextureRegistry {
  std::mutex mutex;
  std::unordered_map<uint64_t, std::weak_ptr<Texture::Impl>> live;
  uint64_t nextId = 1;
};

TextureRegistry& Textures() {
  static TextureRegistry r;
  return r;
}

QImage::Format QtFormat(TextureFormat format) {
  switch (format) {
    case TextureFormat::RGBA32: return QImage::Format_RGBA8888;
    case TextureFormat::RGB24: return QImage::Format_RGB888;
    default: return QImage::Format_Invalid;
  }
}

// The length is checked before the comparison, so a short or empty body is never read past its
// end.
bool IsPng(std::string_view b) { return b.size() >= 8 && std::memcmp(b.data(), "\x89PNG\r\n\x1a\n", 8) == 0; }
bool IsJpeg(std::string_view b) { return b.size() >= 3 && std::memcmp(b.data(), "\xff\xd8\xff", 3) == 0; }

// Decodes only the two formats a texture accepts, chosen by their signature, so that a GIF or
// any other body the Qt plugins could read is still refused.
QImage DecodePngOrJpeg(std::string_view bytes) {
  const char* format = IsPng(bytes) ? "PNG" : IsJpeg(bytes) ? "JPEG" : nullptr;
  if (!format) return {};
  // fromRawData does not copy: the caller's bytes must stay in place until the reader is done.
  QByteArray data = QByteArray::fromRawData(bytes.data(), static_cast<qsizetype>(bytes.size()));
  QBuffer buffer(&data);
  buffer.open(QIODevice::ReadOnly);
  QImageReader reader(&buffer, format);
  reader.setAutoTransform(false);
  QImage image;
  if (!reader.read(&image) || image.isNull()) return {};
  return image.convertToFormat(QImage::Format_RGBA8888);
}

}  // namespace

// The shared pointer returned keeps the Impl alive for the caller even if its Texture is destroyed
// meanwhile. Null for an unknown id.
std::shared_ptr<Texture::Impl> FindTextureImpl(uint64_t id) {
  auto& r = Textures();
  std::lock_guard lock(r.mutex);
  auto it = r.live.find(id);
  return it == r.live.end() ? nullptr : it->second.lock();
}

const char* TextureFormatName(TextureFormat format) {
  switch (format) {
    case TextureFormat::RGBA32: return "RGBA32";
    case TextureFormat::RGB24: return "RGB24";
    case TextureFormat::ETC_RGB4: return "ETC_RGB4";
    case TextureFormat::ETC2_RGB: return "ETC2_RGB";
    case TextureFormat::ETC2_RGBA1: return "ETC2_RGBA1";
    case TextureFormat::ETC2_RGBA8: return "ETC2_RGBA8";
    case TextureFormat::ETC_RGB4Crunched: return "ETC_RGB4Crunched";
    case TextureFormat::ETC2_RGBA8Crunched: return "ETC2_RGBA8Crunched";
  }
  return "Unknown";
}

int BytesPerPixel(TextureFormat format) {
  switch (format) {
    case TextureFormat::RGBA32: return 4;
    case TextureFormat::RGB24: return 3;
    default: return 0;
  }
}

Texture::Texture(std::shared_ptr<Impl> impl) : _impl(std::move(impl)) {}

// Removes the table entry only; an Impl that someone else still holds lives on until they let go.
Texture::~Texture() {
  auto& r = Textures();
  std::lock_guard lock(r.mutex);
  r.live.erase(_impl->id);
}

std::shared_ptr<Texture> Texture::Create(int width, int height, TextureFormat format, bool mipChain) {
  // Negative sizes become 0. A texture with an empty side or a block-compressed format gets no
  // image, and the methods that touch pixels test for that.
  auto impl = std::make_shared<Impl>();
  impl->width = std::max(0, width);
  impl->height = std::max(0, height);
  impl->format = format;
  impl->mipChain = mipChain;
  QImage::Format qf = QtFormat(format);
  if (qf != QImage::Format_Invalid && impl->width > 0 && impl->height > 0) {
    impl->image = QImage(impl->width, impl->height, qf);
    impl->image.fill(0);
  }
  {
    auto& r = Textures();
    std::lock_guard lock(r.mutex);
    impl->id = r.nextId++;
    r.live[impl->id] = impl;
  }
  // The constructor is private, so make_shared cannot reach it.
  return std::shared_ptr<Texture>(new Texture(std::move(impl)));
}

std::shared_ptr<Texture> Texture::FromImageBytes(std::string_view bytes) {
  QImage image = DecodePngOrJpeg(bytes);
  if (image.isNull()) return nullptr;
  // Starts as an empty RGBA32 texture, the format the decoder delivers. It is already in the table
  // at this point, so the picture is put in under its lock.
  auto texture = Create(0, 0);
  std::lock_guard lock(texture->_impl->mutex);
  texture->_impl->width = image.width();
  texture->_impl->height = image.height();
  texture->_impl->image = std::move(image);
  return texture;
}

// Works on the short and long side, so portrait and landscape pictures are treated alike. With the
// default bounds, 4000 x 3000 is held by its short side and becomes 1920 x 1440, while 6000 x 1000
// is held by its long side and becomes 2560 x 426.
void Texture::FitWithin(int64_t& width, int64_t& height, const DecodeBounds& bounds) {
  if (width <= 0 || height <= 0) return;
  const int64_t shortSide = std::min(width, height), longSide = std::max(width, height);
  const int64_t maxShort = std::max(1, bounds.maxShortSide), maxLong = std::max(1, bounds.maxLongSide);
  if (shortSide <= maxShort && longSide <= maxLong) return;
  // The smaller of the two ratios wins, compared in integers: maxShort / short <= maxLong / long.
  int64_t newShort, newLong;
  if (shortSide > maxShort && maxShort * longSide <= maxLong * shortSide) {
    newShort = maxShort;
    // Integer division rounds down; the floor of 1 keeps a very thin picture from losing a side
    // altogether, as 10000 x 1 would when scaled to a long side of 2560.
    newLong = std::max<int64_t>(1, longSide * maxShort / shortSide);
  } else {
    newLong = maxLong;
    newShort = std::max<int64_t>(1, shortSide * maxLong / longSide);
  }
  if (width <= height) {
    width = newShort;
    height = newLong;
  } else {
    width = newLong;
    height = newShort;
  }
}

std::shared_ptr<Texture> Texture::DecodeWithin(std::string_view bytes, const DecodeBounds& bounds) {
  const char* format = IsPng(bytes) ? "PNG" : IsJpeg(bytes) ? "JPEG" : nullptr;
  if (!format) return nullptr;
  QByteArray data = QByteArray::fromRawData(bytes.data(), static_cast<qsizetype>(bytes.size()));
  QBuffer buffer(&data);
  buffer.open(QIODevice::ReadOnly);
  QImageReader reader(&buffer, format);
  // A camera stores its pictures as the sensor saw them and says how to turn them; the turn is
  // applied here, so a picked photo reads the way up the player took it.
  reader.setAutoTransform(true);
  // Qt takes a limit of 0 to mean no limit at all, so the value is kept at 1 or more.
  reader.setAllocationLimit(std::max(1, bounds.allocationLimitMb));
  // The header alone tells the size: an oversized picture is refused before its pixels.
  const QSize declared = reader.size();
  if (!declared.isValid() || declared.isEmpty()) return nullptr;
  int64_t width = declared.width(), height = declared.height();
  // The sides are 64-bit here because the product can exceed an int: 50000 x 50000 is 2.5 thousand
  // million.
  if (width * height > bounds.maxSourcePixels) return nullptr;
  // The declared size is the one before any turn. That does not matter to the bounds, which ignore
  // which side is the width.
  FitWithin(width, height, bounds);
  if (width != declared.width() || height != declared.height())
    reader.setScaledSize(QSize(static_cast<int>(width), static_cast<int>(height)));
  QImage image;
  if (!reader.read(&image) || image.isNull()) return nullptr;
  // The bounds hold for the turned picture too: they are of the short and the long side, and a
  // reader that scales after turning is brought back within them here.
  int64_t turnedWidth = image.width(), turnedHeight = image.height();
  FitWithin(turnedWidth, turnedHeight, bounds);
  if (turnedWidth != image.width() || turnedHeight != image.height())
    image = image.scaled(static_cast<int>(turnedWidth), static_cast<int>(turnedHeight), Qt::IgnoreAspectRatio,
                         Qt::SmoothTransformation);
  if (image.format() != QImage::Format_RGBA8888) image = image.convertToFormat(QImage::Format_RGBA8888);
  auto texture = Create(0, 0);
  std::lock_guard lock(texture->_impl->mutex);
  texture->_impl->width = image.width();
  texture->_impl->height = image.height();
  texture->_impl->image = std::move(image);
  return texture;
}

const std::shared_ptr<Texture>& Texture::blackTexture() {
  // Built once, on first use, and then shared by all callers, so a change made through one of them
  // would show for the others.
  static const std::shared_ptr<Texture> black = [] {
    auto t = Create(4, 4);
    t->Fill({0, 0, 0, 255});
    t->name = "Black";
    t->hideAndDontSave = true;
    return t;
  }();
  return black;
}

int Texture::width() const {
  std::lock_guard lock(_impl->mutex);
  return _impl->width;
}

int Texture::height() const {
  std::lock_guard lock(_impl->mutex);
  return _impl->height;
}

TextureFormat Texture::format() const {
  std::lock_guard lock(_impl->mutex);
  return _impl->format;
}

// Create sets this and the id, and no method here changes them afterwards, so both are read
// without the lock.
bool Texture::mipChain() const { return _impl->mipChain; }
uint64_t Texture::id() const { return _impl->id; }
uint64_t Texture::version() const { return _impl->version.load(); }
bool Texture::isReadable() const { return _impl->readable; }

bool Texture::LoadImage(std::string_view bytes, bool markNonReadable) {
  // Decoding happens before the lock is taken, so a failure leaves the texture untouched and a
  // slow decode does not hold up a reader on another thread.
  QImage image = DecodePngOrJpeg(bytes);
  if (image.isNull()) return false;
  {
    std::lock_guard lock(_impl->mutex);
    _impl->width = image.width();
    _impl->height = image.height();
    _impl->format = TextureFormat::RGBA32;
    _impl->image = std::move(image);
    _impl->readable = !markNonReadable;
  }
  // Raised only once the new pixels are in place, so whoever sees the new version also finds the
  // new picture.
  _impl->version++;
  return true;
}

bool Texture::LoadRawTextureData(std::string_view bytes) {
  {
    std::lock_guard lock(_impl->mutex);
    const int bpp = BytesPerPixel(_impl->format);
    const int w = _impl->width, h = _impl->height;
    if (bpp == 0 || w <= 0 || h <= 0) return false;
    // A raw row has no padding, whereas QImage pads its rows to a multiple of 4 bytes: 5 RGB24
    // pixels take 15 bytes here and 16 there. That is why rows are copied one by one, and a 5 x 3
    // picture must bring exactly 45 bytes.
    const size_t row = static_cast<size_t>(w) * bpp;
    if (bytes.size() != row * static_cast<size_t>(h)) return false;
    if (_impl->image.isNull() || _impl->image.width() != w || _impl->image.height() != h)
      _impl->image = QImage(w, h, QtFormat(_impl->format));
    // Row 0 of the data lands in the last scan line. scanLine detaches an image that is shared, so
    // copies taken earlier keep their old pixels.
    for (int y = 0; y < h; ++y)
      std::memcpy(_impl->image.scanLine(h - 1 - y), bytes.data() + row * static_cast<size_t>(y), row);
  }
  _impl->version++;
  return true;
}

std::string Texture::GetRawTextureData() const {
  std::lock_guard lock(_impl->mutex);
  if (!_impl->readable || _impl->image.isNull()) return {};
  const int w = _impl->width, h = _impl->height;
  const size_t row = static_cast<size_t>(w) * BytesPerPixel(_impl->format);
  std::string out(row * static_cast<size_t>(h), '\0');
  // The same flip as in LoadRawTextureData, so bytes read here can be loaded back unchanged into a
  // texture of equal size and format.
  for (int y = 0; y < h; ++y)
    std::memcpy(out.data() + row * static_cast<size_t>(y), _impl->image.constScanLine(h - 1 - y), row);
  return out;
}

Color32 Texture::GetPixel(int x, int y) const {
  std::lock_guard lock(_impl->mutex);
  if (!_impl->readable || _impl->image.isNull() || x < 0 || y < 0 || x >= _impl->width || y >= _impl->height)
    return {};
  // The row y = 0 is the last scan line. RGB24 stores no alpha, so its pixels are reported as
  // opaque.
  const uchar* p = _impl->image.constScanLine(_impl->height - 1 - y) + x * BytesPerPixel(_impl->format);
  if (_impl->format == TextureFormat::RGB24) return {p[0], p[1], p[2], 255};
  return {p[0], p[1], p[2], p[3]};
}

void Texture::Fill(Color32 color) {
  {
    std::lock_guard lock(_impl->mutex);
    // Without an image there is nothing to change, so the version stays as it is.
    if (_impl->image.isNull()) return;
    _impl->image.fill(QColor(color.r, color.g, color.b, color.a));
  }
  _impl->version++;
}

// Clears a flag and raises the version; the pixels themselves stay in memory. LoadImage without
// markNonReadable makes the texture readable again.
void Texture::Apply(bool /*updateMipmaps*/, bool makeNoLongerReadable) {
  if (makeNoLongerReadable) _impl->readable = false;
  _impl->version++;
}

std::string Texture::EncodeToJPG(int quality) const {
  QImage image = _impl->Snapshot();
  if (image.isNull()) return {};
  QByteArray out;
  QBuffer buffer(&out);
  buffer.open(QIODevice::WriteOnly);
  // JPEG has no alpha channel, so the conversion drops it: transparent pixels keep their stored
  // colour and are not blended with a background.
  if (!image.convertToFormat(QImage::Format_RGB888).save(&buffer, "JPEG", std::clamp(quality, 0, 100))) return {};
  return out.toStdString();
}

std::string Texture::EncodeToPNG() const {
  QImage image = _impl->Snapshot();
  if (image.isNull()) return {};
  QByteArray out;
  QBuffer buffer(&out);
  buffer.open(QIODevice::WriteOnly);
  if (!image.save(&buffer, "PNG")) return {};
  return out.toStdString();
}

std::shared_ptr<Texture> Texture::ScaledSmooth(int width, int height) const {
  auto scaled = Create(width, height);
  QImage source = _impl->Snapshot();
  // Without a source picture the result is a transparent texture of the asked size; with a side of
  // 0 or less it is one without pixels.
  if (source.isNull() || width <= 0 || height <= 0) return scaled;
  QImage image = source.convertToFormat(QImage::Format_RGBA8888)
                     .scaled(width, height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  std::lock_guard lock(scaled->_impl->mutex);
  scaled->_impl->image = std::move(image);
  return scaled;
}

}  // namespace engine
