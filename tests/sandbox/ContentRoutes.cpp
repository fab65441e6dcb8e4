/*
 * Turns a content request into an answer made on the spot. ContentAnswer splits the path into a
 * kind and a name, has the matching generator build the bytes, then applies the misbehaviour the
 * query asks for. Paths on the content host are rewritten to a plain kind and sent through
 * ContentAnswer once more. Generated pixels follow from the name through ContentSeed and sizes
 * from the path and query, so tests can work out the same bytes. The state kept between requests
 * is the map of uploaded photos, guarded by g_uploadsMutex.
 */
#include <QBuffer>
#include <QImage>
#include <map>
#include <mutex>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstring>
#include <unordered_map>

#include "sandbox/Content.h"

namespace sandbox {
namespace {

// An absent key gives the fallback as it is. Text that does not start with a number leaves `value`
// at the fallback, and a number is clamped: with limits 1 to 2048, "5000" gives 2048, "64px" gives
// 64 and "abc" gives the fallback.
int QueryInt(const ReceivedRequest& request, std::string_view key, int fallback, int lo, int hi) {
  auto text = request.Query(key);
  if (!text) return fallback;
  int value = fallback;
  std::from_chars(text->data(), text->data() + text->size(), value);
  return std::clamp(value, lo, hi);
}

// Red changes with x, green with y, and blue depends on the seed alone. With seed 10 the pixel at
// (2, 1) is red 24, green 41, blue 130. Tests can compute any pixel this way, so a changed factor
// changes the expected bytes.
QImage Picture(int width, int height, uint32_t seed) {
  QImage image(width, height, QImage::Format_RGBA8888);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      image.setPixelColor(x, y, QColor((x * 7 + seed) % 256, (y * 11 + seed * 3) % 256, (seed * 13) % 256));
  return image;
}

// What a picture's name says it shows: a player's photo, a league's cup, a clan's emblem, a
// country's flag, the season pass's banner, the coins' product, or something else (gifts, items,
// slides).
enum class Motif { Person, Cup, Emblem, Flag, Board, PassBanner, Coin, Gem };

// MotifOf and ContentAnswer both ask this, so a name drawn as a pass banner also gets the banner's
// default size.
bool IsPassBanner(const std::string& name) {
  return name.find("vorlpass/") != std::string::npos && name.find("banner") != std::string::npos;
}

// The words are looked for anywhere in the name and the first match wins, so the order of the
// tests matters: "clan_cup.png" is a Cup and not an Emblem, and "clan_photo.png" is a Person. The
// pass banner comes first so that no other word in its path can claim it.
Motif MotifOf(const std::string& name) {
  const auto has = [&](const char* word) { return name.find(word) != std::string::npos; };
  if (IsPassBanner(name)) return Motif::PassBanner;
  if (has("photo") || has("avatar") || has("user") || has("face")) return Motif::Person;
  if (has("cup") || has("league") || has("trophy") || has("contest") || has("throne")) return Motif::Cup;
  if (has("clan") || has("club") || has("emblem")) return Motif::Emblem;
  if (has("flag")) return Motif::Flag;
  if (has("carrom") || has("board")) return Motif::Board;
  // The product pictures are "products/<id>_<sex>..." or "products/<size>/<resolution>/<id>.png":
  // product 1 is the coins.
  if (name.rfind("products/", 0) == 0) {
    const std::string file = name.substr(name.rfind('/') + 1);
    // The character after the 1 is part of the test, so "products/1_m.png" is the coin while
    // "products/10_m.png" goes on to Gem.
    if (file.rfind("1_", 0) == 0 || file.rfind("1.", 0) == 0) return Motif::Coin;
  }
  return Motif::Gem;
}

// A picture that reads as what it stands for, in the app's soft colours: a gradient backdrop
// chosen by the seed and a simple drawn motif, so screens look right with the sandbox's content.
QImage DrawnPicture(int width, int height, uint32_t seed, Motif motif) {
  static const std::array<std::array<QColor, 2>, 6> kBackdrops{{{QColor("#ffd6e7"), QColor("#ff8fb8")},
                                                                {QColor("#d9ccff"), QColor("#9b7bff")},
                                                                {QColor("#c8f2e6"), QColor("#5cc9a7")},
                                                                {QColor("#ffe3c2"), QColor("#ffa86b")},
                                                                {QColor("#cfe7ff"), QColor("#6aa8ff")},
                                                                {QColor("#fff1b8"), QColor("#f5c542")}}};
  // The modulo keeps the index inside the table for whatever seed comes in; seed 8 takes the third
  // pair.
  const auto& backdrop = kBackdrops[seed % kBackdrops.size()];
  QImage image(width, height, QImage::Format_RGBA8888);
  // A new QImage holds undefined pixels. The motifs without a backdrop rely on this clear ground.
  image.fill(Qt::transparent);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  QLinearGradient fill(0, 0, 0, height);
  fill.setColorAt(0, backdrop[0]);
  fill.setColorAt(1, backdrop[1]);
  // Sizes of round parts use `u`, the shorter side, so circles stay round in a wide or tall
  // picture, while positions follow `w` and `h`.
  const qreal w = width, h = height, u = std::min(w, h);
  if (motif == Motif::PassBanner) {
    // The pass's own colours whatever the seed: a deep purple to pink band.
    fill.setColorAt(0, QColor("#5b2bb5"));
    // A stop set at a position already in use replaces the old colour, so nothing of the seed's
    // backdrop is left in the band.
    fill.setColorAt(1, QColor("#e0458f"));
  }
  // Cups, emblems, flags, boards and coins are shapes on a clear ground and get no backdrop. The
  // emblem still uses the gradient, as the brush of its shield.
  if (motif != Motif::Cup && motif != Motif::Emblem && motif != Motif::Flag && motif != Motif::Board && motif != Motif::Coin)
    p.fillRect(QRectF(0, 0, w, h), fill);
  p.setPen(Qt::NoPen);
  switch (motif) {
    case Motif::Person: {
      static const std::array<QColor, 4> kSkins{QColor("#f6d2b0"), QColor("#e0ac85"), QColor("#b97a55"), QColor("#8a5a3c")};
      static const std::array<QColor, 4> kShirts{QColor("#7a3fd0"), QColor("#ff4f8b"), QColor("#2bb38a"), QColor("#3f7ad0")};
      // The shirt takes seed / 4 and the skin seed % 4, so the two vary independently: seed 6
      // gives shirt 1 and skin 2. The shirt's centre lies just below the bottom edge, which leaves
      // only the shoulders in view.
      p.setBrush(kShirts[(seed / 4) % kShirts.size()]);
      p.drawEllipse(QPointF(w / 2, h * 1.02), u * 0.42, u * 0.34);
      p.setBrush(kSkins[seed % kSkins.size()]);
      p.drawEllipse(QPointF(w / 2, h * 0.42), u * 0.2, u * 0.22);
      break;
    }
    case Motif::Cup: {
      // Silver, gold or bronze for a remainder of 0, 1 or 2. The foot below is drawn in a darker
      // shade of the same colour.
      const QColor gold = seed % 3 == 0 ? QColor("#d7dde6") : (seed % 3 == 1 ? QColor("#f5c542") : QColor("#e0915a"));
      p.setBrush(gold);
      QPainterPath bowl;
      bowl.moveTo(w * 0.26, h * 0.18);
      bowl.lineTo(w * 0.74, h * 0.18);
      bowl.cubicTo(w * 0.74, h * 0.55, w * 0.6, h * 0.62, w * 0.5, h * 0.62);
      bowl.cubicTo(w * 0.4, h * 0.62, w * 0.26, h * 0.55, w * 0.26, h * 0.18);
      p.drawPath(bowl);
      p.drawRect(QRectF(w * 0.46, h * 0.6, w * 0.08, h * 0.16));
      p.drawRoundedRect(QRectF(w * 0.32, h * 0.74, w * 0.36, h * 0.1), u * 0.03, u * 0.03);
      p.setBrush(gold.darker(125));
      p.drawRoundedRect(QRectF(w * 0.28, h * 0.82, w * 0.44, h * 0.06), u * 0.03, u * 0.03);
      break;
    }
    case Motif::Emblem: {
      QPainterPath shield;
      shield.moveTo(w * 0.5, h * 0.1);
      shield.lineTo(w * 0.82, h * 0.22);
      shield.cubicTo(w * 0.82, h * 0.62, w * 0.66, h * 0.8, w * 0.5, h * 0.9);
      shield.cubicTo(w * 0.34, h * 0.8, w * 0.18, h * 0.62, w * 0.18, h * 0.22);
      shield.closeSubpath();
      p.setBrush(fill);
      p.drawPath(shield);
      p.setBrush(QColor(255, 255, 255, 170));
      p.drawEllipse(QPointF(w * 0.5, h * 0.45), u * 0.12, u * 0.12);
      break;
    }
    case Motif::Flag: {
      // Three bands, across or down, in colours the name picks: each country its own flag.
      static const std::array<QColor, 7> kBands{QColor("#d7263d"), QColor("#ffffff"), QColor("#1b4fa0"), QColor("#f5c542"),
                                                QColor("#1f9d55"), QColor("#111111"), QColor("#ff8c1a")};
      const bool across = seed % 2 == 0;
      for (int band = 0; band < 3; ++band) {
        // Steps of 3 in a table of 7 give three different colours for any seed. Seed 5 has across
        // false and starts at 2, so its bands, side by side, take entries 2, 5 and 1: blue, black
        // and white.
        p.setBrush(kBands[(seed / 2 + static_cast<uint32_t>(band) * 3) % kBands.size()]);
        // The extra pixel makes neighbouring bands overlap, so antialiasing leaves no seam where a
        // third is not a whole number of pixels.
        p.drawRect(across ? QRectF(0, h * band / 3, w, h / 3 + 1) : QRectF(w * band / 3, 0, w / 3 + 1, h));
      }
      break;
    }
    case Motif::Board: {
      // A carrom board: a wooden square with a pocket in each corner and the pieces' ring.
      const QRectF board(w / 2 - u * 0.4, h / 2 - u * 0.4, u * 0.8, u * 0.8);
      p.setBrush(QColor("#8a5a3c"));
      p.drawRoundedRect(board, u * 0.06, u * 0.06);
      p.setBrush(QColor("#f1d39b"));
      p.drawRect(board.adjusted(u * 0.05, u * 0.05, -u * 0.05, -u * 0.05));
      p.setBrush(QColor("#2b1a10"));
      // Each pocket is moved from its corner towards the middle; comparing the corner with the
      // centre gives the sign of the shift on each axis.
      for (const QPointF& corner : {board.topLeft(), board.topRight(), board.bottomLeft(), board.bottomRight()})
        p.drawEllipse(corner + QPointF(corner.x() < w / 2 ? u * 0.09 : -u * 0.09, corner.y() < h / 2 ? u * 0.09 : -u * 0.09),
                      u * 0.045, u * 0.045);
      p.setBrush(Qt::NoBrush);
      // The ring is the one outline here, so it swaps the brush for a pen at least one pixel wide.
      // Both are set back before the disc in the middle, which would otherwise get an outline too.
      p.setPen(QPen(QColor("#b23a48"), std::max<qreal>(1, u * 0.015)));
      p.drawEllipse(QPointF(w / 2, h / 2), u * 0.14, u * 0.14);
      p.setPen(Qt::NoPen);
      p.setBrush(QColor("#b23a48"));
      p.drawEllipse(QPointF(w / 2, h / 2), u * 0.04, u * 0.04);
      break;
    }
    case Motif::Coin: {
      // A gold coin with its rim and a bright mark, on a clear ground.
      p.setBrush(QColor("#e0a526"));
      p.drawEllipse(QPointF(w / 2, h / 2), u * 0.42, u * 0.42);
      p.setBrush(QColor("#f5c542"));
      p.drawEllipse(QPointF(w / 2, h / 2), u * 0.34, u * 0.34);
      p.setBrush(QColor(255, 255, 255, 150));
      p.drawEllipse(QPointF(w * 0.42, h * 0.4), u * 0.08, u * 0.08);
      break;
    }
    case Motif::PassBanner: {
      // A golden ticket on the left and a row of stars across the band.
      p.setBrush(QColor("#f5c542"));
      const QRectF ticket(w * 0.06, h * 0.22, u * 0.9, h * 0.56);
      p.drawRoundedRect(ticket, u * 0.08, u * 0.08);
      p.setBrush(QColor("#e0915a"));
      p.drawEllipse(QPointF(ticket.left(), ticket.center().y()), u * 0.08, u * 0.08);
      p.drawEllipse(QPointF(ticket.right(), ticket.center().y()), u * 0.08, u * 0.08);
      p.setBrush(QColor(255, 255, 255, 210));
      for (int star = 0; star < 3; ++star) {
        // The stars stand at the quarter points of the room right of the ticket, the middle one
        // higher. At 480 by 150 the ticket ends at x 163.8, so their centres are at about 243, 322
        // and 401.
        const QPointF centre(ticket.right() + (w - ticket.right()) * (star + 1) / 4.0, h * (star % 2 ? 0.38 : 0.6));
        QPainterPath shape;
        // Ten points 36 degrees apart, starting straight up, alternate between the full radius and
        // 0.4 of it; joined in turn they make a five-pointed star.
        for (int point = 0; point < 10; ++point) {
          const qreal radius = (point % 2 ? 0.4 : 1.0) * u * 0.16;
          const qreal angle = -3.14159265 / 2 + point * 3.14159265 / 5;
          const QPointF at = centre + QPointF(radius * std::cos(angle), radius * std::sin(angle));
          if (point == 0) shape.moveTo(at);
          else shape.lineTo(at);
        }
        shape.closeSubpath();
        p.drawPath(shape);
      }
      break;
    }
    case Motif::Gem: {
      p.setBrush(QColor(255, 255, 255, 150));
      QPainterPath gem;
      gem.moveTo(w * 0.5, h * 0.2);
      gem.lineTo(w * 0.78, h * 0.45);
      gem.lineTo(w * 0.5, h * 0.82);
      gem.lineTo(w * 0.22, h * 0.45);
      gem.closeSubpath();
      p.drawPath(gem);
      break;
    }
  }
  // Painting has to be finished before the image is handed back, as the painter still works on it
  // until then.
  p.end();
  return image;
}

// `format` must be a non-empty name, since its first letter picks the quality: 90 for "JPEG" and
// the encoder's default for "PNG".
std::string Encode(const QImage& image, const char* format) {
  QByteArray out;
  QBuffer buffer(&out);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, format, format[0] == 'J' ? 90 : -1);
  return out.toStdString();
}

// Writes the lowest byte first whatever the host's byte order, as the GIF, WAV and bundle layouts
// here need. The template argument sets the width, so callers name it: Put<uint16_t>(out, 300)
// appends 2C 01.
template <class T>
void Put(std::string& out, T value) {
  for (size_t i = 0; i < sizeof(T); ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xff));
}

// GIF LZW with 8-bit colour indexes; the table is cleared when it fills.
std::string Lzw(const std::vector<uint8_t>& indexes) {
  // Codes 0 to 255 stand for the colours themselves, 256 clears the table and 257 ends the data,
  // so the first entry made here is 258 and codes start 9 bits wide.
  constexpr int kMin = 8, kClear = 256, kEnd = 257;
  std::string data;
  uint32_t acc = 0;
  int bits = 0, codeSize = kMin + 1, next = kClear + 2;
  // Maps a known run plus one more index to the code of the longer run. The key holds the run's
  // code above the low 8 bits, which carry the index.
  std::unordered_map<uint32_t, int> table;
  // Packs codes from the lowest bit up. At most 7 bits wait from the code before and a code has at
  // most 12, so `acc` cannot overflow. The width is read at each call, so a change applies from
  // the next code on.
  auto writeCode = [&](int code) {
    acc |= static_cast<uint32_t>(code) << bits;
    bits += codeSize;
    while (bits >= 8) {
      data.push_back(static_cast<char>(acc & 0xff));
      acc >>= 8;
      bits -= 8;
    }
  };
  writeCode(kClear);
  int current = indexes.empty() ? 0 : indexes[0];
  for (size_t i = 1; i < indexes.size(); ++i) {
    const uint32_t key = static_cast<uint32_t>(current) << 8 | indexes[i];
    // The run is known with this index added, so nothing is written yet and the search goes on
    // from the longer run's code.
    if (auto it = table.find(key); it != table.end()) {
      current = it->second;
      continue;
    }
    writeCode(current);
    // The width has to grow before the next code is written, since that code may be the entry
    // added just below. When `next` is 512 that entry no longer fits 9 bits, so codes become 10
    // bits wide; 12 is the format's limit.
    if (next >= (1 << codeSize) && codeSize < 12) ++codeSize;
    if (next < 4096) {
      table.emplace(key, next++);
    } else {
      // All 4096 codes are taken. The clear code still goes out at the old width, because the
      // decoder resets its table and width only after reading it.
      writeCode(kClear);
      table.clear();
      next = kClear + 2;
      codeSize = kMin + 1;
    }
    current = indexes[i];
  }
  writeCode(current);
  writeCode(kEnd);
  // The last bits go out as one byte, with zeros above them.
  if (bits > 0) data.push_back(static_cast<char>(acc & 0xff));
  std::string blocks;
  // The stream opens with the minimum code size and is then cut into blocks of at most 255 bytes,
  // each after its length; a zero length ends it. 600 bytes become blocks of 255, 255 and 90.
  blocks.push_back(static_cast<char>(kMin));
  for (size_t p = 0; p < data.size(); p += 255) {
    const size_t n = std::min<size_t>(255, data.size() - p);
    blocks.push_back(static_cast<char>(n));
    blocks.append(data, p, n);
  }
  blocks.push_back('\0');
  return blocks;
}

// The common reflected CRC-32, as zlib computes it, one bit at a time without a table. "123456789"
// gives CBF43926 and an empty text gives 0.
uint32_t Crc32(const std::string& bytes) {
  uint32_t crc = 0xFFFFFFFFu;
  for (unsigned char b : bytes) {
    crc ^= b;
    for (int k = 0; k < 8; ++k) crc = (crc & 1) ? 0xEDB88320u ^ (crc >> 1) : crc >> 1;
  }
  return crc ^ 0xFFFFFFFFu;
}

// Works on the body alone: status and content type stay as they were, and an unknown word changes
// nothing.
Answer Damaged(Answer answer, const std::string& how) {
  std::string& body = answer.body;
  if (how == "truncate") {
    body.resize(body.size() / 3);
  } else if (how == "garbage") {
    // Only the middle third is overwritten, so the file's signature usually survives and a decoder
    // gets as far as the bad part. Of 300 bytes, 100 to 199 change, in a pattern fixed by position
    // so that runs repeat.
    for (size_t i = body.size() / 3; i < body.size() * 2 / 3; ++i) body[i] = static_cast<char>(0xA5 ^ (i * 31));
  } else if (how == "empty") {
    body.clear();
  }
  return answer;
}

}  // namespace

// A 32-bit FNV-1a hash brought down to 0 to 250. The whole name counts, folders and ending
// included, so "a.png" and "a.jpg" are hashed as different names.
uint32_t ContentSeed(const std::string& name) {
  uint32_t h = 2166136261u;
  for (unsigned char c : name) h = (h ^ c) * 16777619u;
  return h % 251;
}

std::string MakePng(int width, int height, uint32_t seed) { return Encode(Picture(width, height, seed), "PNG"); }

// A photo frame is a ring around the photo: its middle is clear, so the photo under it shows.
std::string MakeFramePng(int width, int height, uint32_t seed) {
  QImage image = Picture(width, height, seed);
  const float cx = width / 2.0f, cy = height / 2.0f, inner = std::min(width, height) * 0.38f;
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      // Half a pixel is added to measure from the pixel's centre, which keeps the hole symmetric.
      // At 32 by 32 its radius is 12.16.
      const float dx = x + 0.5f - cx, dy = y + 0.5f - cy;
      if (dx * dx + dy * dy < inner * inner) image.setPixelColor(x, y, Qt::transparent);
    }
  return Encode(image, "PNG");
}
std::string MakeJpeg(int width, int height, uint32_t seed) { return Encode(Picture(width, height, seed), "JPEG"); }
std::string MakePicture(int width, int height, const std::string& name) {
  // ContentAnswer makes the same test to set the content type, so the two must change together. A
  // name that is only ".jpg" counts as PNG in both.
  const bool jpeg = name.size() > 4 && name.compare(name.size() - 4, 4, ".jpg") == 0;
  const QImage image = DrawnPicture(width, height, ContentSeed(name), MotifOf(name));
  // JPEG has no alpha channel, so the picture is brought to plain RGB first.
  return jpeg ? Encode(image.convertToFormat(QImage::Format_RGB888), "JPEG") : Encode(image, "PNG");
}

std::string MakeGif(const GifSpec& spec) {
  std::string out = "GIF89a";
  Put<uint16_t>(out, static_cast<uint16_t>(spec.width));
  Put<uint16_t>(out, static_cast<uint16_t>(spec.height));
  out += std::string("\xf7\x00\x00", 3);  // 256-entry global palette, background 0
  // The seed shifts only the red column. The factors 37 and 91 are odd, so red and green each run
  // through all 256 values.
  for (int i = 0; i < 256; ++i) {
    out.push_back(static_cast<char>((i * 37 + spec.seed) & 0xff));
    out.push_back(static_cast<char>((i * 91) & 0xff));
    out.push_back(static_cast<char>((255 - i) & 0xff));
  }
  // The looping extension with a count of 0, which plays the animation without end. The length is
  // passed because the text holds zero bytes, at which a plain C string would stop.
  out += std::string("\x21\xff\x0bNETSCAPE2.0\x03\x01\x00\x00\x00", 19);
  const int w = spec.width, h = spec.height;
  std::vector<uint8_t> indexes(static_cast<size_t>(w) * h);
  for (int f = 0; f < spec.frames; ++f) {
    out += std::string("\x21\xf9\x04\x04", 4);  // do not dispose, no transparency
    Put<uint16_t>(out, static_cast<uint16_t>(spec.delayCs));
    out += std::string("\x00\x00", 2);
    out.push_back(',');
    // Each frame sits at 0, 0 and covers the full canvas, with no palette of its own.
    Put<uint16_t>(out, 0);
    Put<uint16_t>(out, 0);
    Put<uint16_t>(out, static_cast<uint16_t>(w));
    Put<uint16_t>(out, static_cast<uint16_t>(h));
    out.push_back('\0');
    // A diagonal band that moves one step each frame, so every frame differs.
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x)
        indexes[static_cast<size_t>(y) * w + x] = static_cast<uint8_t>(((x + y + f * 3) / 4 + spec.seed) % 256);
    // Stripes are four pixels wide and shift by three a frame: with seed 1 the top left pixel has
    // index 1 in frames 0 and 1, then 2 in frame 2. The buffer is refilled whole each time, and
    // Lzw starts a fresh table for each frame.
    out += Lzw(indexes);
  }
  out.push_back(';');
  return out;
}

// A short track: `seconds` of a soft 440 Hz tone, 16-bit mono PCM at 8 kHz in a WAV file.
std::string MakeTrack(int seconds) {
  const uint32_t rate = 8000;
  const uint32_t samples = rate * static_cast<uint32_t>(seconds);
  std::string out = "RIFF";
  // The RIFF size leaves out its own 8-byte start, so it is the 36 remaining header bytes plus two
  // a sample. Three seconds are 24,000 samples, 48,000 bytes of sound and a size field of 48,036.
  Put<uint32_t>(out, 36 + samples * 2);
  out += "WAVEfmt ";
  Put<uint32_t>(out, 16);
  Put<uint16_t>(out, 1);
  Put<uint16_t>(out, 1);
  Put<uint32_t>(out, rate);
  Put<uint32_t>(out, rate * 2);
  Put<uint16_t>(out, 2);
  Put<uint16_t>(out, 16);
  out += "data";
  Put<uint32_t>(out, samples * 2);
  // The sample goes through int16_t first so that negative values keep their two's complement bits
  // when Put shifts them as unsigned.
  for (uint32_t i = 0; i < samples; ++i)
    Put<uint16_t>(out, static_cast<uint16_t>(static_cast<int16_t>(3000 * std::sin(2 * 3.14159265 * 440 * i / rate))));
  return out;
}

// Names must fit a 16-bit length and data a 32-bit one. An empty list still makes a whole bundle
// of 16 bytes: signature, count and checksum.
std::string MakeBundle(const std::vector<BundleAsset>& assets) {
  std::string out = "VRLBNDL1";
  Put<uint32_t>(out, static_cast<uint32_t>(assets.size()));
  for (const auto& a : assets) {
    Put<uint16_t>(out, static_cast<uint16_t>(a.name.size()));
    out += a.name;
    out.push_back(static_cast<char>(a.kind));
    Put<uint32_t>(out, static_cast<uint32_t>(a.data.size()));
    out += a.data;
  }
  // The checksum is computed before Put appends it, so it covers everything ahead of it, the
  // signature included.
  Put<uint32_t>(out, Crc32(out));
  return out;
}

namespace {
std::mutex g_uploadsMutex;
// Hands out the map without locking; callers hold g_uploadsMutex for as long as they use it or an
// iterator into it.
std::map<std::string, std::string>& Uploads() {
  static std::map<std::string, std::string> uploads;
  return uploads;
}
}  // namespace

// A second photo of the same name replaces the first. The returned path is also the map's key,
// which ContentAnswer looks up for "content/host/uploads/...".
std::string KeepUploadedPhoto(const std::string& name, const std::string& bytes) {
  std::lock_guard lock(g_uploadsMutex);
  Uploads()["uploads/" + name] = bytes;
  return "uploads/" + name;
}

std::optional<Answer> ContentAnswer(const ReceivedRequest& request) {
  const std::string prefix = "content/";
  // The content host's folders that the app addresses from the host's root (the rich effects'
  // previews and the big pictures of the effects an event gives, the dating routes', the events'
  // and the pets' pictures): a picture for each.
  const std::string& path = request.path;
  const bool picture = path.size() > 4 && (path.compare(path.size() - 4, 4, ".png") == 0 || path.compare(path.size() - 4, 4, ".jpg") == 0);
  for (const char* folder : {"ostrel/", "rich_effects/", "dating/", "event_contest/", "pets/"})
    if (picture && path.rfind(folder, 0) == 0) {
      // "pets/cat.png" becomes "content/image/pets/cat.png" with its query kept, so sizes and
      // misbehaviour work here too. The new path starts with the prefix, so this branch is not
      // taken again.
      ReceivedRequest moved = request;
      moved.path = prefix + "image/" + path;
      return ContentAnswer(moved);
    }
  // No value means the path is not the content server's; a content path that leads nowhere gets a
  // 404 instead.
  if (request.path.rfind(prefix, 0) != 0) return std::nullopt;
  const std::string rest = request.path.substr(prefix.size());
  const size_t slash = rest.find('/');
  if (slash == std::string::npos) return Answer::Text("Not found", 404);
  const std::string kind = rest.substr(0, slash);
  const std::string name = rest.substr(slash + 1);
  // Uploads are tested before the general host rule, which would draw a picture for them. They
  // return at once, so the query's misbehaviour does not apply, and the content type follows the
  // name, not the bytes.
  if (kind == "host" && name.rfind("uploads/", 0) == 0) {
    std::lock_guard lock(g_uploadsMutex);
    auto it = Uploads().find(name);
    if (it == Uploads().end()) return Answer::Text("Not found", 404);
    const bool gif = name.size() > 4 && name.compare(name.size() - 4, 4, ".gif") == 0;
    return Answer::Text(it->second, 200, gif ? "image/gif" : "image/jpeg");
  }
  if (kind == "host") {
    // The content host's own layout ("host/products/...", "host/bundles/..."): each file answered
    // as the kind its place and ending say, as the options' content addresses are moved here.
    auto ends = [&](const char* tail) {
      const size_t n = std::strlen(tail);
      return name.size() > n && name.compare(name.size() - n, n, tail) == 0;
    };
    // The folder decides before the ending, so "bundles/x.gif" is a bundle. Whatever matches
    // nothing is drawn as an image.
    const char* as = name.rfind("bundles/", 0) == 0 || name.rfind("effects/", 0) == 0 ? "bundle/"
                     : ends(".gif")                                                  ? "gif/"
                     : ends(".wav")                                                  ? "audio/"
                                                                                     : "image/";
    ReceivedRequest moved = request;
    moved.path = prefix + as + name;
    return ContentAnswer(moved);
  }
  const uint32_t seed = ContentSeed(name);
  // The app's folder of procedural pictures ("image/proc/<app>/<resolution>/..."): each at the
  // size its place asks for (a banner's picture, a throne, an icon) unless the query says.
  int side = 32;
  if (kind == "image" && name.rfind("proc/", 0) == 0) {
    const bool xxhdpi = name.find("/xxhdpi/") != std::string::npos;
    side = name.find("/banners/") != std::string::npos ? 258 : name.find("/hof/") != std::string::npos ? 130 : 66;
    // The larger resolution doubles all but two pixels: 66 becomes 130, 130 becomes 258 and 258
    // becomes 514.
    if (xxhdpi) side = side * 2 - 2;
  }
  // The season pass's banners are wide strips.
  const bool passBanner = kind == "image" && IsPassBanner(name);
  const int w = QueryInt(request, "w", passBanner ? 480 : side, 1, 2048);
  const int h = QueryInt(request, "h", passBanner ? 150 : side, 1, 2048);

  Answer answer;
  if (kind == "image") {
    const bool jpeg = name.size() > 4 && name.compare(name.size() - 4, 4, ".jpg") == 0;
    answer = Answer::Text(MakePicture(w, h, name), 200, jpeg ? "image/jpeg" : "image/png");
  } else if (kind == "gif") {
    GifSpec spec{w, h, QueryInt(request, "frames", 5, 1, 500), QueryInt(request, "delay", 10, 0, 6000), seed};
    answer = Answer::Text(MakeGif(spec), 200, "image/gif");
  } else if (kind == "bundle") {
    std::vector<BundleAsset> assets;
    std::string list = request.Query("assets").value_or("asset");
    const std::string file = name.substr(name.rfind('/') == std::string::npos ? 0 : name.rfind('/') + 1);
    const bool frame = file.rfind("frame_", 0) == 0;
    // The end of the list counts as a last comma, which moves `start` past the size and ends the
    // loop. Empty names are skipped, so "hat,,frame" gives two assets.
    for (size_t start = 0; start <= list.size();) {
      const size_t comma = std::min(list.find(',', start), list.size());
      const std::string asset = list.substr(start, comma - start);
      // The bundle's name is part of the seed, so assets are seeded by bundle as well as by their
      // own name.
      const uint32_t assetSeed = ContentSeed(name + "/" + asset);
      if (!asset.empty()) assets.push_back({asset, 1, frame ? MakeFramePng(w, h, assetSeed) : MakePng(w, h, assetSeed)});
      start = comma + 1;
    }
    answer = Answer::Text(MakeBundle(assets), 200, "application/octet-stream");
  } else if (kind == "audio") {
    answer = Answer::Text(MakeTrack(QueryInt(request, "seconds", 3, 1, 30)), 200, "audio/wav");
  } else if (kind == "text") {
    answer = Answer::Text("This is not a picture: " + name);
  } else {
    return Answer::Text("Not found", 404);
  }

  // A status other than 200 replaces the whole answer, so it has to come before the steps below,
  // which change the answer that is left. With status=404 and damage=truncate the body is "Not".
  if (int status = QueryInt(request, "status", 200, 100, 599); status != 200)
    answer = Answer::Text(status == 404 ? "Not Found" : "Failed", status);
  if (auto damage = request.Query("damage")) answer = Damaged(std::move(answer), *damage);
  // The key's presence is enough, so "reset=0" resets as well. When both are given, stall is set
  // last and wins.
  if (request.Query("reset")) answer.kind = Answer::Kind::ResetMidBody;
  if (request.Query("stall")) answer.kind = Answer::Kind::Stall;
  answer.delayMs = QueryInt(request, "delayMs", 0, 0, 60000);
  return answer;
}

}  // namespace sandbox
