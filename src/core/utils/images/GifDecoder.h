#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// Reads a GIF (87a or 89a) one image at a time and composes each image onto a full-size canvas
// of RGBA bytes whose first row is the picture's BOTTOM row, ready for an RGBA32 texture.
// It reads lazily and holds only the current canvas.
//
// Input is untrusted: the canvas is limited to kMaxCanvasPixels, an image reaching past the
// canvas is clipped to it (memory stays that of the canvas), and nothing is read past the end of
// the data. A damaged header or block is a FormatError.
class GifDecoder {
 public:
  enum class Status { Ok = 0, FormatError = 1, OpenError = 2 };

  // The largest canvas accepted (2048 x 2048 pixels). With the index buffer and the copy that
  // "restore to previous" needs, one decoder then holds at most 9 bytes a pixel: about 38 MB.
  static constexpr size_t kMaxCanvasPixels = size_t{2048} * 2048;
  static constexpr int MaxStackSize = 4096;

  // One decoded image. `data` is the decoder's own canvas, which the next image overwrites:
  // a caller that keeps frames copies them (Copy).
  struct GifFrame {
    std::shared_ptr<std::vector<uint32_t>> data;
    float delay = 0.0f;  // seconds

    // The canvas as width x height x 4 bytes (red, green, blue, alpha), bottom row first.
    const uint8_t* bytes() const { return data ? reinterpret_cast<const uint8_t*>(data->data()) : nullptr; }
    size_t byteSize() const { return data ? data->size() * 4 : 0; }
    GifFrame Copy() const;
  };

  GifDecoder();
  ~GifDecoder();
  GifDecoder(const GifDecoder&) = delete;
  GifDecoder& operator=(const GifDecoder&) = delete;

  // Starts over on `stream` and reads the header and the global colour table. A null stream is
  // an OpenError.
  Status Read(std::shared_ptr<const std::string> stream);
  // Decodes up to and including the next image. At the trailer: with `loop` it rewinds and goes
  // on with the first image; without, it sets AllFramesDecoded and yields no new frame.
  void ReadContents(bool loop);

  const GifFrame& GetCurrentFrame() const { return currentFrame; }
  float GetCurrentFrameDelay() const { return currentFrame.delay; }
  int GetFrameCount() const { return frameCount; }
  int GetLoopCount() const { return loopCount; }
  int GetImageWidth() const { return width; }
  int GetImageHeight() const { return height; }
  Status status() const { return _status; }

  // Set to the number of images each time the trailer is reached; 0 before.
  int TotalNumberOfFrames = 0;
  // Set when the trailer is reached without rewinding.
  bool AllFramesDecoded = false;

  // The same GIF without its comment and application blocks and without anything after its
  // trailer; a NETSCAPE2.0 loop count is kept, written afresh. Empty when the blocks do not
  // follow one another as the format lays them out.
  static std::string WithoutMetadata(std::string_view bytes);

  // Back to the start of the stream, header read again.
  void Reset();
  // Back to the first image; the canvas starts empty again, so every pass looks the same.
  void ResetReader();
  void Close();

 private:
  int ReadByte();
  int ReadShort();
  int ReadBlock();
  void Skip();
  std::vector<uint32_t> ReadColorTable(int entries);
  void ReadHeader();
  void ReadGraphicControlExt();
  void ReadNetscapeExt();
  void ReadImage();
  void DecodeImageData();
  void DisposePrevious();
  void DrawImage();

  std::shared_ptr<const std::string> inStream;
  size_t _position = 0;
  Status _status = Status::Ok;

  int width = 0, height = 0;
  bool gctFlag = false;
  int gctSize = 0;
  std::vector<uint32_t> gct;
  std::vector<uint32_t> lct;
  bool lctFlag = false;
  int lctSize = 0;
  const std::vector<uint32_t>* act = nullptr;
  int bgIndex = 0;
  uint32_t bgColor = 0, lastBgColor = 0;
  int loopCount = 1;

  int ix = 0, iy = 0, iw = 0, ih = 0;
  // The part of the current image that lies on the canvas.
  int visibleWidth = 0, visibleHeight = 0;
  bool interlace = false;
  int lrx = 0, lry = 0, lrw = 0, lrh = 0;
  int dispose = 0, lastDispose = 0;
  bool transparency = false;
  int transIndex = 0;
  float delay = 0.0f;

  std::shared_ptr<std::vector<uint32_t>> image;  // the canvas, bottom row first
  // True once an image has been drawn since the canvas was last cleared: only then does the
  // previous image's disposal apply, the first image's included.
  bool _hasPrevious = false;
  // The previous image's area as it was before that image was drawn ("restore to previous").
  std::vector<uint32_t> _savedArea;

  uint8_t block[256] = {};
  int blockSize = 0;
  std::vector<int16_t> prefix;
  std::vector<uint8_t> suffix;
  std::vector<uint8_t> pixelStack;
  std::vector<uint8_t> pixels;
  // The image's data ended (its terminator was read) before every pixel was decoded.
  bool _dataTerminated = false;

  size_t imageDataOffset = 0;
  int frameCount = 0;
  GifFrame currentFrame;
};
