// Feeds arbitrary bytes to the GIF decoder the way the animated image does: header, then frame
// after frame, rewinding at the end for inputs of odd length; and to the writer that drops a
// picked GIF's metadata, whose output must stay a GIF it takes unchanged.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "core/utils/images/GifDecoder.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  auto bytes = std::make_shared<const std::string>(reinterpret_cast<const char*>(data), size);
  const std::string clean = GifDecoder::WithoutMetadata(*bytes);
  // At most one loop block is written afresh (19 bytes) for the blocks dropped.
  if (clean.size() > size + 19) __builtin_trap();
  if (!clean.empty() && GifDecoder::WithoutMetadata(clean) != clean) __builtin_trap();
  GifDecoder decoder;
  if (decoder.Read(bytes) != GifDecoder::Status::Ok) return 0;
  const bool loop = (size & 1) != 0;
  volatile uint32_t sink = 0;
  for (int i = 0; i < 64 && decoder.status() == GifDecoder::Status::Ok && !decoder.AllFramesDecoded; ++i) {
    decoder.ReadContents(loop);
    const auto& frame = decoder.GetCurrentFrame();
    if (frame.data) {
      // Touch both ends of the canvas so that a wrong size shows up under the sanitizers.
      const size_t n = frame.byteSize();
      if (n != static_cast<size_t>(decoder.GetImageWidth()) * decoder.GetImageHeight() * 4) __builtin_trap();
      if (n > 0) sink = sink + frame.bytes()[0] + frame.bytes()[n - 1];
    }
  }
  return 0;
}
