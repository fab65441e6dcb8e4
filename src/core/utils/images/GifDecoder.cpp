/*
 * Turns GIF bytes into full-canvas RGBA frames, one image per ReadContents call, and can also
 * rewrite a GIF without its metadata. Read parses the header and notes where the images begin;
 * ReadContents then walks the blocks, and ReadImage decodes colour indexes, undoes the previous
 * image as its disposal asks and paints the new one. The images share one canvas with
 * currentFrame, so a frame worth keeping must be copied before the next step. An error stays in
 * _status and stops further decoding until Read starts over.
 */
#include "core/utils/images/GifDecoder.h"

#include <algorithm>
#include <cstring>

namespace {

// A colour entry whose bytes in memory are red, green, blue, 255 on any byte order.
uint32_t Rgba(uint8_t r, uint8_t g, uint8_t b) {
  // The fixed alpha makes every real colour, black included, differ from 0. That leaves 0 free to
  // mean "do not paint" in DrawImage.
  const uint8_t bytes[4] = {r, g, b, 255};
  uint32_t value;
  std::memcpy(&value, bytes, 4);
  return value;
}

// Disposal values as the graphic control stores them. 0 is turned into 1 on reading, and 4 to 7
// match no case in DisposePrevious, so they keep the canvas too.
constexpr int kNoDisposal = 1;
constexpr int kRestoreToBackground = 2;
constexpr int kRestoreToPrevious = 3;

}  // namespace

// Deep copy: the decoder goes on drawing into the buffer that currentFrame points at, and only a
// copy keeps its picture.
GifDecoder::GifFrame GifDecoder::GifFrame::Copy() const {
  GifFrame copy;
  copy.delay = delay;
  if (data) copy.data = std::make_shared<std::vector<uint32_t>>(*data);
  return copy;
}

GifDecoder::GifDecoder() = default;
GifDecoder::~GifDecoder() = default;

GifDecoder::Status GifDecoder::Read(std::shared_ptr<const std::string> stream) {
  _status = Status::Ok;
  frameCount = 0;
  TotalNumberOfFrames = 0;
  AllFramesDecoded = false;
  currentFrame = {};
  gct.clear();
  lct.clear();
  act = nullptr;
  // Released rather than cleared, because the new header may give another size and frames handed
  // out earlier still hold the old buffer.
  image.reset();
  _savedArea.clear();
  inStream = std::move(stream);
  _position = 0;
  if (!inStream) {
    _status = Status::OpenError;
    return _status;
  }
  ReadHeader();
  if (_status != Status::Ok) _status = Status::FormatError;
  return _status;
}

// Read takes its own share of the stream, so it can reassign the member. After Close there is no
// stream left and the result is OpenError.
void GifDecoder::Reset() { Read(inStream); }

// Rewinds to the first block after the header without parsing the header again. _status is left
// alone, so this does not revive a decoder that has failed. The canvas is cleared in place, which
// also empties any frame still sharing it.
void GifDecoder::ResetReader() {
  frameCount = 0;
  AllFramesDecoded = false;
  _position = imageDataOffset;
  // Each pass starts on an empty canvas with the header's state, so the first image looks the
  // same on every pass instead of being drawn over the last image of the pass before.
  if (image) std::fill(image->begin(), image->end(), 0u);
  _hasPrevious = false;
  _savedArea.clear();
  // ReadImage may have set the background to 0 during the last pass, so it is looked up again.
  bgColor = gctFlag && !gct.empty() ? gct[static_cast<size_t>(bgIndex)] : 0;
  lastBgColor = 0;
  dispose = lastDispose = kNoDisposal;
  transparency = false;
  transIndex = 0;
  delay = 0.0f;
  lct.clear();
}

void GifDecoder::Close() {
  inStream.reset();
  _position = 0;
}

// Returns -1 at the end or without a stream. The unsigned cast keeps a 0xFF byte at 255, apart
// from that -1.
int GifDecoder::ReadByte() {
  if (!inStream || _position >= inStream->size()) return -1;
  return static_cast<uint8_t>((*inStream)[_position++]);
}

// Low byte first: 0x2C 0x01 gives 44 + 256 = 300.
int GifDecoder::ReadShort() {
  const int lo = ReadByte();
  const int hi = ReadByte();
  if (lo < 0 || hi < 0) {
    _status = Status::FormatError;
    return 0;
  }
  return lo | (hi << 8);
}

// Reads one length-prefixed sub-block. blockSize holds the announced length and the return value
// the bytes really copied; they differ only in a truncated stream. The end of the stream counts as
// a zero-length terminator. A positive size proves that a stream exists, so inStream is used
// unchecked below.
int GifDecoder::ReadBlock() {
  const int size = ReadByte();
  blockSize = std::max(size, 0);
  if (blockSize == 0) return 0;
  const size_t left = inStream->size() - _position;
  const size_t n = std::min(left, static_cast<size_t>(blockSize));
  std::memcpy(block, inStream->data() + _position, n);
  _position += n;
  if (n < static_cast<size_t>(blockSize)) _status = Status::FormatError;
  return static_cast<int>(n);
}

void GifDecoder::Skip() {
  do {
    ReadBlock();
  } while (blockSize > 0 && _status == Status::Ok);
}

// The table has 256 entries however few the file supplies, so any byte-sized pixel, background or
// transparent index stays in range. Entries beyond the supplied ones are 0 and paint nothing.
std::vector<uint32_t> GifDecoder::ReadColorTable(int entries) {
  const size_t bytes = static_cast<size_t>(entries) * 3;
  if (!inStream || inStream->size() - _position < bytes) {
    _position = inStream ? inStream->size() : 0;
    _status = Status::FormatError;
    return {};
  }
  std::vector<uint32_t> table(256, 0u);
  const auto* c = reinterpret_cast<const uint8_t*>(inStream->data() + _position);
  for (int i = 0; i < entries; ++i) table[static_cast<size_t>(i)] = Rgba(c[3 * i], c[3 * i + 1], c[3 * i + 2]);
  _position += bytes;
  return table;
}

void GifDecoder::ReadHeader() {
  char id[6];
  for (char& ch : id) {
    const int b = ReadByte();
    if (b < 0) {
      _status = Status::FormatError;
      return;
    }
    ch = static_cast<char>(b);
  }
  if (std::memcmp(id, "GIF", 3) != 0) {
    _status = Status::FormatError;
    return;
  }
  width = ReadShort();
  height = ReadShort();
  const int packed = ReadByte();
  bgIndex = ReadByte();
  const int aspect = ReadByte();
  if (_status != Status::Ok || packed < 0 || bgIndex < 0 || aspect < 0) {
    _status = Status::FormatError;
    return;
  }
  // Checked here because ReadImage later allocates the canvas from these two numbers.
  if (static_cast<size_t>(width) * static_cast<size_t>(height) > kMaxCanvasPixels) {
    _status = Status::FormatError;
    return;
  }
  gctFlag = (packed & 0x80) != 0;
  // The low three bits give the size: packed 0x91 means 2 << 1 = 4 colours.
  gctSize = 2 << (packed & 7);
  if (gctFlag) {
    gct = ReadColorTable(gctSize);
    if (_status != Status::Ok) return;
  }
  bgColor = gctFlag ? gct[static_cast<size_t>(bgIndex)] : 0;
  // ResetReader jumps to this offset, so it must be set before that call.
  imageDataOffset = _position;
  ResetReader();
}

// Handles blocks until one image is read, the trailer ends the pass or an error occurs. Running
// out of bytes gives code -1, which lands in the default case as a FormatError.
void GifDecoder::ReadContents(bool loop) {
  while (_status == Status::Ok) {
    const int code = ReadByte();
    switch (code) {
      case 0x2C:
        ReadImage();
        return;
      case 0x21: {
        const int label = ReadByte();
        if (label == 0xF9) {
          ReadGraphicControlExt();
        } else if (label == 0xFF) {
          ReadBlock();
          // A zero blockSize means the terminator was already read; calling Skip then would
          // swallow the blocks that follow.
          if (blockSize >= 11 && std::memcmp(block, "NETSCAPE2.0", 11) == 0)
            ReadNetscapeExt();
          else if (blockSize > 0)
            Skip();
        } else {
          Skip();
        }
        break;
      }
      case 0x3B:
        // Stored before ResetReader sets frameCount back to 0. When looping, the same call goes on
        // to the first image of the next pass.
        TotalNumberOfFrames = frameCount;
        // Rewinding a stream without images would spin here for ever.
        if (loop && frameCount > 0) {
          ResetReader();
          break;
        }
        AllFramesDecoded = true;
        return;
      case 0x00:
        break;
      default:
        _status = Status::FormatError;
        return;
    }
  }
}

void GifDecoder::ReadGraphicControlExt() {
  ReadByte();  // block size
  const int packed = ReadByte();
  // Packed 0x09 gives disposal 2 (0x09 >> 2) and, through its lowest bit, transparency.
  dispose = (packed >= 0 ? packed : 0) >> 2 & 7;
  if (dispose == 0) dispose = kNoDisposal;
  transparency = packed >= 0 && (packed & 1) != 0;
  // Stored in hundredths of a second: 10 becomes 0.1.
  delay = static_cast<float>(ReadShort()) / 100.0f;
  transIndex = std::max(ReadByte(), 0);
  ReadByte();  // terminator
}

void GifDecoder::ReadNetscapeExt() {
  do {
    ReadBlock();
    // Only sub-blocks with id 1 carry the count, low byte first: 01 03 00 gives 3.
    if (blockSize >= 3 && block[0] == 1) loopCount = block[1] | (block[2] << 8);
  } while (blockSize > 0 && _status == Status::Ok);
}

// Reads the descriptor, decodes the indexes, paints them and then records what the next image
// needs for disposal. Nothing is painted or counted unless the whole image was read without an
// error.
void GifDecoder::ReadImage() {
  ix = ReadShort();
  iy = ReadShort();
  iw = ReadShort();
  ih = ReadShort();
  const int packed = ReadByte();
  if (_status != Status::Ok || packed < 0) {
    _status = Status::FormatError;
    return;
  }
  // An image reaching past the canvas is clipped to it, as viewers show such files. Only the
  // part on the canvas is kept, so a size that claims gigabytes costs no more than the canvas.
  visibleWidth = ix < width ? std::min(iw, width - ix) : 0;
  // On a canvas 100 high, an image at iy 90 with ih 30 keeps 10 rows; one starting at 100 or below
  // keeps none.
  visibleHeight = iy < height ? std::min(ih, height - iy) : 0;
  lctFlag = (packed & 0x80) != 0;
  interlace = (packed & 0x40) != 0;
  lctSize = 2 << (packed & 7);
  std::vector<uint32_t>* table = nullptr;
  if (lctFlag) {
    lct = ReadColorTable(lctSize);
    table = &lct;
  } else {
    table = &gct;
    if (bgIndex == transIndex) bgColor = 0;
  }
  if (_status != Status::Ok || table->empty()) {
    _status = Status::FormatError;
    return;
  }
  act = table;
  // The transparent entry is set to 0 for this image only, so that DrawImage passes over it.
  uint32_t saved = 0;
  if (transparency) {
    saved = (*table)[static_cast<size_t>(transIndex)];
    (*table)[static_cast<size_t>(transIndex)] = 0;
  }
  DecodeImageData();
  // Decoding can end before the terminating sub-block, for instance once all pixels are filled.
  // The rest must be consumed, or ReadContents would take pixel data for block codes.
  if (!_dataTerminated) Skip();
  if (_status == Status::Ok) {
    if (!image) image = std::make_shared<std::vector<uint32_t>>(static_cast<size_t>(width) * height, 0u);
    DrawImage();
    // Shares the canvas instead of copying it.
    currentFrame = GifFrame{image, delay};
    ++frameCount;
  }
  // The global table serves later images, which may use this index as a plain colour, so it is
  // restored on failure too.
  if (transparency) (*table)[static_cast<size_t>(transIndex)] = saved;
  if (_status != Status::Ok) return;

  lct.clear();
  lastDispose = dispose;
  // The clipped rectangle is remembered, so DisposePrevious never addresses pixels off the canvas.
  lrx = ix;
  lry = iy;
  lrw = visibleWidth;
  lrh = visibleHeight;
  lastBgColor = bgColor;
  // A graphic control applies to the one image after it; the delay is kept for images without
  // one of their own.
  dispose = kNoDisposal;
  transparency = false;
}

namespace {

// The canvas rows of an image's rows in stream order: one pass, or the four interlaced passes.
class RowOrder {
 public:
  RowOrder(int height, bool interlaced) : _height(height), _interlaced(interlaced) {}
  // For height 10 the interlaced order is 0, 8, then 4, then 2, 6, then 1, 3, 5, 7, 9.
  int Next() {
    if (!_interlaced) return _line++;
    // A loop, since low images have passes without rows: at height 3, pass 2 would start at row 4
    // and is passed over.
    while (_line >= _height && _pass < 4) {
      ++_pass;
      if (_pass == 2) _line = 4;
      else if (_pass == 3) _line = 2, _step = 4;
      else _line = 1, _step = 2;
    }
    const int line = _line;
    _line += _step;
    return line;
  }

 private:
  int _height;
  bool _interlaced;
  int _pass = 1, _step = 8, _line = 0;
};

}  // namespace

// Expands the LZW data into `pixels`. Each table entry is a prefix code plus one last byte, so a
// string comes out backwards and goes through a stack. Data that stops early is no error in
// itself: the missing pixels keep index 0.
void GifDecoder::DecodeImageData() {
  const size_t npix = static_cast<size_t>(iw) * static_cast<size_t>(ih);
  // The indexes of the visible part only, by canvas row; what the data never reaches stays 0.
  const size_t visible = static_cast<size_t>(visibleWidth) * static_cast<size_t>(visibleHeight);
  if (pixels.size() < visible) pixels.resize(visible);
  std::fill_n(pixels.begin(), visible, uint8_t{0});
  RowOrder rows(ih, interlace);
  int line = rows.Next();
  size_t column = 0;
  if (prefix.empty()) {
    prefix.assign(MaxStackSize, 0);
    suffix.assign(MaxStackSize, 0);
    pixelStack.assign(MaxStackSize + 1, 0);
  }
  _dataTerminated = false;
  const int dataSize = ReadByte();
  if (dataSize < 1 || dataSize > 8) {
    _status = Status::FormatError;
    return;
  }
  const int clear = 1 << dataSize;
  const int endOfInformation = clear + 1;
  // The two codes after the plain colours are reserved. With dataSize 2, clear is 4, end is 5, the
  // first new entry is 6 and codes start 3 bits wide.
  int available = clear + 2;
  int oldCode = -1;
  int codeSize = dataSize + 1;
  int codeMask = (1 << codeSize) - 1;
  for (int code = 0; code < clear; ++code) {
    prefix[static_cast<size_t>(code)] = 0;
    suffix[static_cast<size_t>(code)] = static_cast<uint8_t>(code);
  }

  int16_t* pre = prefix.data();
  uint8_t* suf = suffix.data();
  uint8_t* stack = pixelStack.data();
  uint8_t* out = pixels.data();
  uint32_t datum = 0;
  int bits = 0, count = 0, first = 0, top = 0, bi = 0;
  size_t pi = 0;
  while (pi < npix) {
    if (top == 0) {
      if (bits < codeSize) {
        if (count == 0) {
          count = ReadBlock();
          if (count <= 0) {
            _dataTerminated = blockSize == 0;
            break;
          }
          bi = 0;
        }
        // Codes are packed from the lowest bit up, so each new byte goes above the bits still
        // waiting.
        datum += static_cast<uint32_t>(block[bi]) << bits;
        bits += 8;
        ++bi;
        --count;
        continue;
      }
      int code = static_cast<int>(datum & static_cast<uint32_t>(codeMask));
      datum >>= codeSize;
      bits -= codeSize;
      if (code > available || code == endOfInformation) break;
      if (code == clear) {
        codeSize = dataSize + 1;
        codeMask = (1 << codeSize) - 1;
        available = clear + 2;
        oldCode = -1;
        continue;
      }
      if (oldCode == -1) {
        // The first code after a clear must be a single colour; anything else would follow
        // table entries left over from before the clear.
        if (code > clear) break;
        stack[top++] = suf[code];
        oldCode = code;
        first = suf[code];
        continue;
      }
      const int inCode = code;
      // The code names the entry about to be added. Its string is the previous string plus that
      // string's own first byte: after "AB" it stands for "ABA". The last byte is pushed first
      // because the stack is reversed.
      if (code == available) {
        stack[top++] = static_cast<uint8_t>(first);
        code = oldCode;
      }
      // Follows the prefixes down to a plain colour. The limit on top leaves room for the byte
      // pushed after the loop.
      while (code > clear && top < MaxStackSize) {
        stack[top++] = suf[code];
        code = pre[code];
      }
      first = suf[code];
      stack[top++] = static_cast<uint8_t>(first);
      // A full table takes no new entries; the stream goes on with 12-bit codes until the
      // encoder clears it, as encoders that defer the clear code expect.
      if (available < MaxStackSize) {
        pre[available] = static_cast<int16_t>(oldCode);
        suf[available] = static_cast<uint8_t>(first);
        ++available;
        // Codes widen once the next free entry no longer fits: at 3 bits the mask is 7, and when
        // available reaches 8 the mask becomes 7 + 8 = 15.
        if ((available & codeMask) == 0 && available < MaxStackSize) {
          ++codeSize;
          codeMask += available;
        }
      }
      oldCode = inCode;
    }
    // The stack holds one string in reverse; hand out as many pixels as fit, row by row, and
    // keep those on the canvas.
    size_t n = std::min(static_cast<size_t>(top), npix - pi);
    // Counts clipped pixels as well, because the stream encodes the full iw by ih image.
    pi += n;
    while (n > 0) {
      const size_t run = std::min(n, static_cast<size_t>(iw) - column);
      if (line < visibleHeight) {
        uint8_t* row = out + static_cast<size_t>(line) * static_cast<size_t>(visibleWidth);
        // With iw 10 and visibleWidth 6, a run of 10 from column 0 stores 6 pixels and drops 4
        // from the stack.
        const size_t kept = column < static_cast<size_t>(visibleWidth) ? std::min(run, static_cast<size_t>(visibleWidth) - column) : 0;
        for (size_t k = 0; k < kept; ++k) row[column + k] = stack[--top];
        top -= static_cast<int>(run - kept);
      } else {
        top -= static_cast<int>(run);
      }
      column += run;
      n -= run;
      if (column == static_cast<size_t>(iw)) {
        column = 0;
        line = rows.Next();
      }
    }
    // A string that runs past the last pixel is cut off here.
    top = 0;
  }
}

// Undoes the previous image just before the next is painted, so the finished frame stays intact
// until then. It works on the rectangle stored by the last ReadImage.
void GifDecoder::DisposePrevious() {
  if (!_hasPrevious || lrw <= 0 || lrh <= 0) return;
  uint32_t* dest = image->data();
  if (lastDispose == kRestoreToBackground) {
    // The transparency flag is that of the image about to be drawn, while the colour was recorded
    // with the previous one.
    const uint32_t fill = transparency ? 0u : lastBgColor;
    for (int y = lry; y < lry + lrh; ++y) {
      // The canvas is stored bottom row first: with height 100, GIF row 0 lies in buffer row 99.
      uint32_t* row = dest + static_cast<size_t>(height - 1 - y) * width + lrx;
      std::fill(row, row + lrw, fill);
    }
  } else if (lastDispose == kRestoreToPrevious && _savedArea.size() == static_cast<size_t>(lrw) * lrh) {
    for (int y = 0; y < lrh; ++y) {
      uint32_t* row = dest + static_cast<size_t>(height - 1 - (lry + y)) * width + lrx;
      std::copy_n(_savedArea.data() + static_cast<size_t>(y) * lrw, lrw, row);
    }
  }
}

// The order matters: undo the old image, save what lies beneath the new one, then paint.
void GifDecoder::DrawImage() {
  DisposePrevious();
  const int vw = visibleWidth, vh = visibleHeight;
  _hasPrevious = true;
  // Nothing of the image lies on the canvas (or the canvas is empty): no row to address.
  if (vw <= 0 || vh <= 0) {
    _savedArea.clear();
    return;
  }
  uint32_t* dest = image->data();
  // Saved after the disposal above, so a later restore does not bring back the image that was just
  // removed.
  if (dispose == kRestoreToPrevious) {
    _savedArea.resize(static_cast<size_t>(vw) * vh);
    for (int y = 0; y < vh; ++y) {
      const uint32_t* row = dest + static_cast<size_t>(height - 1 - (iy + y)) * width + ix;
      std::copy_n(row, vw, _savedArea.data() + static_cast<size_t>(y) * vw);
    }
  }
  const uint32_t* colors = act->data();
  for (int line = 0; line < vh; ++line) {
    uint32_t* row = dest + static_cast<size_t>(height - 1 - (iy + line)) * width + ix;
    const uint8_t* src = pixels.data() + static_cast<size_t>(line) * vw;
    for (int x = 0; x < vw; ++x) {
      const uint32_t c = colors[src[x]];
      // 0 marks the transparent entry or one the file never supplied; the pixel beneath shows
      // through.
      if (c != 0) row[x] = c;
    }
  }
}

namespace {

// Copies the sub-blocks at `at` up to and including their terminator; false when they run past
// the end.
bool CopySubBlocks(std::string_view bytes, size_t& at, std::string* out) {
  for (;;) {
    if (at >= bytes.size()) return false;
    const size_t size = static_cast<uint8_t>(bytes[at]);
    // The check above guarantees at < size, so this subtraction cannot wrap around.
    if (bytes.size() - at - 1 < size) return false;
    if (out) out->append(bytes.substr(at, size + 1));
    at += size + 1;
    if (size == 0) return true;
  }
}

// Packed 0x91 gives 3 << 2 = 12 bytes, that is 4 colours of 3 bytes; without the top bit there is
// no table.
size_t ColorTableBytes(uint8_t packed) { return (packed & 0x80) ? size_t{3} << ((packed & 7) + 1) : 0; }

}  // namespace

// Copies the picture data block by block without decoding pixels, dropping comments, application
// data and whatever follows the trailer. It is stricter than Read: a truncated block, an unknown
// code or a missing trailer gives an empty string, never a partial file.
std::string GifDecoder::WithoutMetadata(std::string_view bytes) {
  // Six signature bytes plus seven for the screen descriptor, whose packed flags are at offset 10.
  constexpr size_t kScreen = 13;
  if (bytes.size() < kScreen || (bytes.substr(0, 6) != "GIF87a" && bytes.substr(0, 6) != "GIF89a")) return {};
  size_t at = kScreen + ColorTableBytes(static_cast<uint8_t>(bytes[10]));
  if (at > bytes.size()) return {};
  std::string out(bytes.substr(0, at));
  bool loopWritten = false;
  while (at < bytes.size()) {
    const uint8_t code = static_cast<uint8_t>(bytes[at++]);
    if (code == 0x3B) {
      out.push_back(static_cast<char>(0x3B));
      return out;
    }
    if (code == 0x00) continue;  // filler the decoder passes over too
    if (code == 0x2C) {
      constexpr size_t kDescriptor = 9;
      // Ensures the packed byte at offset 8 can be read before the table size is taken from it;
      // the next check covers the table itself.
      if (bytes.size() - at < kDescriptor + 1) return {};
      const size_t table = ColorTableBytes(static_cast<uint8_t>(bytes[at + 8]));
      if (bytes.size() - at < kDescriptor + table + 1) return {};
      out.push_back(static_cast<char>(0x2C));
      out.append(bytes.substr(at, kDescriptor + table + 1));  // with the LZW code size
      at += kDescriptor + table + 1;
      if (!CopySubBlocks(bytes, at, &out)) return {};
      continue;
    }
    if (code != 0x21 || at >= bytes.size()) return {};
    const uint8_t label = static_cast<uint8_t>(bytes[at++]);
    if (label == 0xFE) {
      if (!CopySubBlocks(bytes, at, nullptr)) return {};
      continue;
    }
    if (label == 0xFF) {
      const size_t start = at;
      if (!CopySubBlocks(bytes, at, nullptr)) return {};
      // The view includes the length bytes. The shortest loop block has 17: 12 for the length and
      // name, 1 for the next length, 1 for the id, 2 for the count and 1 terminator.
      const std::string_view block = bytes.substr(start, at - start);
      // Only the loop count, the one setting a viewer reads from an application block, stays.
      if (!loopWritten && block.size() >= 17 && block.substr(0, 12) == std::string_view("\x0bNETSCAPE2.0", 12) &&
          static_cast<uint8_t>(block[12]) >= 3 && block[13] == 1) {
        out.append("\x21\xff\x0bNETSCAPE2.0\x03\x01", 16);
        // The two count bytes are copied as they stand; the rest is written anew, so extra data in
        // the block is lost.
        out.append(block.substr(14, 2));
        out.push_back('\0');
        loopWritten = true;
      }
      continue;
    }
    // Other extensions, graphic controls among them, are copied whole, since delays, disposal and
    // transparency depend on them.
    out.push_back(static_cast<char>(0x21));
    out.push_back(static_cast<char>(label));
    if (!CopySubBlocks(bytes, at, &out)) return {};
  }
  return {};  // no trailer
}
