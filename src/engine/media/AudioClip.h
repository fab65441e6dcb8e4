#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// Sound held in memory: interleaved samples from -1 to 1, as the microphone records them and as
// a decoded file gives them back. The microphone writes into a clip while it records, so a clip
// is shared by pointer.
struct AudioClip {
  std::string name;
  std::vector<float> samples;
  int channels = 1;
  int frequency = 44100;

  // Sample frames (one sample per channel each).
  int64_t frames() const { return channels > 0 ? static_cast<int64_t>(samples.size()) / channels : 0; }
  // Seconds.
  float length() const { return frequency > 0 ? static_cast<float>(frames()) / static_cast<float>(frequency) : 0.0f; }
};

// Ogg Vorbis, the voice messages' file format. Encoding quantises to 16-bit samples first; with
// `trimSilence` the leading and trailing samples of magnitude 0.001 or less are dropped, and a
// clip with no louder sample fails ("nothing to trim" in `error`). Both are pure functions, safe
// on any thread.
bool EncodeOggVorbis(const AudioClip& clip, bool trimSilence, std::string& out, std::string& error);
// `maxSeconds` above 0 bounds the sound decoded: a longer stream fails ("longer than ...") before
// its samples are held, whatever length it claims.
std::shared_ptr<AudioClip> DecodeOggVorbis(const std::string& bytes, std::string& error, double maxSeconds = 0);

}  // namespace engine
