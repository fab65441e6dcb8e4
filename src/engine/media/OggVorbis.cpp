/*
 * Turns audio clips into Ogg Vorbis bytes and back, wholly in memory. Encoding narrows the clip to
 * the frames worth keeping, writes the three Vorbis headers, then feeds the samples to libvorbis
 * block by block and appends each finished Ogg page to the output string. Decoding runs vorbisfile
 * over the caller's bytes through small read, seek and tell callbacks that share one cursor, and
 * collects interleaved float samples while holding the stream to a length limit. Both directions
 * report failure through an error text.
 */
#include <ogg/ogg.h>
#include <vorbis/codec.h>
#include <vorbis/vorbisenc.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <random>

#include "engine/media/AudioClip.h"

namespace engine {

namespace {

// Compared with quantised samples, so the level falls between two 16-bit steps: 32/32768 is about
// 0.00098 and counts as silence, 33/32768 is about 0.00101 and counts as sound.
constexpr float kOggTrimLevel = 0.001f;
// Voice needs no more: about 64 kbit/s for mono speech.
constexpr float kOggQuality = 0.3f;
constexpr int kOggBlock = 4096;

// Rounds a sample to the value it would have after a trip through 16-bit PCM. Scaling up by 32767
// keeps 1.0 inside int16_t; dividing by 32768 then gives about 0.99997 for it. The clamp comes
// first because an out-of-range sample would not fit the cast.
float OggQuantised(float v) {
  const float clamped = std::clamp(v, -1.0f, 1.0f);
  return static_cast<float>(static_cast<int16_t>(std::lround(clamped * 32767.0f))) / 32768.0f;
}

// The page only points into memory owned by the ogg stream, which later calls on that stream may
// reuse, so its bytes are copied out at once.
void OggAppendPage(const ogg_page& page, std::string& out) {
  out.append(reinterpret_cast<const char*>(page.header), static_cast<size_t>(page.header_len));
  out.append(reinterpret_cast<const char*>(page.body), static_cast<size_t>(page.body_len));
}

// The cursor stays within 0 and the size of bytes; the read callback relies on that when it
// subtracts. The string is borrowed and must outlive the decoding.
struct OggMemoryFile {
  const std::string* bytes;
  size_t at = 0;
};

size_t OggReadMemory(void* ptr, size_t size, size_t count, void* source) {
  auto* f = static_cast<OggMemoryFile*>(source);
  const size_t want = size * count;
  const size_t left = f->bytes->size() - f->at;
  const size_t n = std::min(want, left);
  std::memcpy(ptr, f->bytes->data() + f->at, n);
  f->at += n;
  // Like fread, the result counts items rather than bytes, and 0 tells vorbisfile that the data
  // has ended.
  return size ? n / size : 0;
}

int OggSeekMemory(void* source, ogg_int64_t offset, int whence) {
  auto* f = static_cast<OggMemoryFile*>(source);
  ogg_int64_t base = 0;
  if (whence == SEEK_CUR) base = static_cast<ogg_int64_t>(f->at);
  if (whence == SEEK_END) base = static_cast<ogg_int64_t>(f->bytes->size());
  const ogg_int64_t to = base + offset;
  // A position equal to the size is allowed, since vorbisfile seeks to the end to learn the
  // stream's length. A refused seek leaves the cursor where it was.
  if (to < 0 || to > static_cast<ogg_int64_t>(f->bytes->size())) return -1;
  f->at = static_cast<size_t>(to);
  return 0;
}

long OggTellMemory(void* source) { return static_cast<long>(static_cast<OggMemoryFile*>(source)->at); }

}  // namespace

// Each failure returns before the first page is written, so out is empty whenever the result is
// false.
bool EncodeOggVorbis(const AudioClip& clip, bool trimSilence, std::string& out, std::string& error) {
  out.clear();
  const int channels = clip.channels;
  if (channels < 1 || channels > 8 || clip.frequency < 8000 || clip.frequency > 192000) {
    error = "unsupported clip format";
    return false;
  }
  // The kept range is half open: first is included, last is not.
  int64_t first = 0;
  int64_t last = clip.frames();
  if (trimSilence) {
    // One channel above the level is enough to keep a frame, so sound on a single side of a stereo
    // clip is not cut.
    auto loud = [&](int64_t frame) {
      for (int c = 0; c < channels; ++c)
        if (std::fabs(OggQuantised(clip.samples[static_cast<size_t>(frame * channels + c)])) > kOggTrimLevel) return true;
      return false;
    };
    while (first < last && !loud(first)) ++first;
    while (last > first && !loud(last - 1)) --last;
    if (first == last) {
      error = "nothing to trim: the clip holds no sound above the trim level";
      return false;
    }
  }
  if (first == last) {
    error = "empty clip";
    return false;
  }

  vorbis_info info;
  vorbis_info_init(&info);
  if (vorbis_encode_init_vbr(&info, channels, clip.frequency, kOggQuality) != 0) {
    vorbis_info_clear(&info);
    error = "the encoder refused the clip's format";
    return false;
  }
  vorbis_comment comment;
  vorbis_comment_init(&comment);
  vorbis_dsp_state dsp;
  vorbis_analysis_init(&dsp, &info);
  vorbis_block block;
  vorbis_block_init(&dsp, &block);
  ogg_stream_state stream;
  // Any serial number will do; a fixed seed keeps a clip's encoding repeatable.
  ogg_stream_init(&stream, static_cast<int>(std::minstd_rand(static_cast<unsigned>(clip.samples.size()))() & 0x7fffffff));

  ogg_packet header, headerComment, headerCode;
  // Vorbis needs its identification, comment and setup packets in this order before any audio.
  vorbis_analysis_headerout(&dsp, &comment, &header, &headerComment, &headerCode);
  ogg_stream_packetin(&stream, &header);
  ogg_stream_packetin(&stream, &headerComment);
  ogg_stream_packetin(&stream, &headerCode);
  // Flushing, rather than waiting for full pages, ends the header pages here, so audio starts on a
  // fresh page as the format demands.
  ogg_page page;
  while (ogg_stream_flush(&stream, &page) != 0) OggAppendPage(page, out);

  // Moves whatever the encoder has ready through its stages: block, analysis, bitrate management,
  // packet, page. One block of input may yield no packet or several, hence the nested loops;
  // pageout hands over only pages that are full enough.
  auto drain = [&] {
    ogg_packet packet;
    while (vorbis_analysis_blockout(&dsp, &block) == 1) {
      vorbis_analysis(&block, nullptr);
      vorbis_bitrate_addblock(&block);
      while (vorbis_bitrate_flushpacket(&dsp, &packet) == 1) {
        ogg_stream_packetin(&stream, &packet);
        while (ogg_stream_pageout(&stream, &page) != 0) OggAppendPage(page, out);
      }
    }
  };
  for (int64_t at = first; at < last;) {
    // A range of 10000 frames goes in as 4096, 4096 and 1808.
    const int n = static_cast<int>(std::min<int64_t>(kOggBlock, last - at));
    float** buffer = vorbis_analysis_buffer(&dsp, n);
    for (int i = 0; i < n; ++i)
      for (int c = 0; c < channels; ++c)
        buffer[c][i] = OggQuantised(clip.samples[static_cast<size_t>((at + i) * channels + c)]);
    vorbis_analysis_wrote(&dsp, n);
    drain();
    at += n;
  }
  // Writing zero frames marks the end of the input. The encoder then releases its remaining blocks
  // and flags the last packet, and the flush below writes the page that is still part full.
  vorbis_analysis_wrote(&dsp, 0);
  drain();
  while (ogg_stream_flush(&stream, &page) != 0) OggAppendPage(page, out);

  // The block and the dsp state refer to the info structure, so they are cleared before it.
  ogg_stream_clear(&stream);
  vorbis_block_clear(&block);
  vorbis_dsp_clear(&dsp);
  vorbis_comment_clear(&comment);
  vorbis_info_clear(&info);
  return true;
}

std::shared_ptr<AudioClip> DecodeOggVorbis(const std::string& bytes, std::string& error, double maxSeconds) {
  OggMemoryFile file{&bytes};
  OggVorbis_File vf;
  // There is no close callback because the bytes belong to the caller.
  ov_callbacks callbacks{OggReadMemory, OggSeekMemory, nullptr, OggTellMemory};
  if (ov_open_callbacks(&file, &vf, nullptr, 0, callbacks) != 0) {
    error = "not an Ogg Vorbis stream";
    return nullptr;
  }
  const vorbis_info* info = ov_info(&vf, -1);
  auto clip = std::make_shared<AudioClip>();
  clip->channels = info ? info->channels : 1;
  clip->frequency = info ? static_cast<int>(info->rate) : 44100;
  if (clip->channels <= 0 || clip->channels > 8 || clip->frequency <= 0) {
    error = "an Ogg Vorbis stream of an unplayable layout";
    ov_clear(&vf);
    return nullptr;
  }
  // The length a stream claims is the stream's word only: room is made for no more than the
  // limit allows, and the samples that arrive are counted against it.
  const uint64_t maxFrames =
      maxSeconds > 0 ? static_cast<uint64_t>(maxSeconds * clip->frequency) : std::numeric_limits<uint64_t>::max();
  // Negative when the length cannot be told; such a stream is still decoded, with only the running
  // count below to limit it.
  const ogg_int64_t total = ov_pcm_total(&vf, -1);
  if (total > 0 && static_cast<uint64_t>(total) > maxFrames) {
    error = "an Ogg Vorbis stream longer than " + std::to_string(static_cast<int>(maxSeconds)) + " s";
    ov_clear(&vf);
    return nullptr;
  }
  if (total > 0) clip->samples.reserve(static_cast<size_t>(total) * static_cast<size_t>(clip->channels));
  uint64_t frames = 0;
  int section = 0;
  while (true) {
    float** pcm = nullptr;
    const long n = ov_read_float(&vf, &pcm, kOggBlock, &section);
    if (n == 0) break;
    if (n < 0) {
      // A hole is a gap in the data, which the decoder can read past; other negative results end
      // the decoding.
      if (n == OV_HOLE) continue;
      error = "a damaged Ogg Vorbis stream";
      ov_clear(&vf);
      return nullptr;
    }
    // A chained stream may change its layout midway: its samples would be read out of range.
    const vorbis_info* now = ov_info(&vf, section);
    if (!now || now->channels != clip->channels) {
      error = "an Ogg Vorbis stream that changes its channels";
      ov_clear(&vf);
      return nullptr;
    }
    // Counted before the samples are copied, so a block that crosses the limit is never stored.
    frames += static_cast<uint64_t>(n);
    if (frames > maxFrames) {
      error = "an Ogg Vorbis stream longer than " + std::to_string(static_cast<int>(maxSeconds)) + " s";
      ov_clear(&vf);
      return nullptr;
    }
    // The decoder returns one array per channel; the clip wants them interleaved, so stereo
    // becomes left 0, right 0, left 1, right 1.
    for (long i = 0; i < n; ++i)
      for (int c = 0; c < clip->channels; ++c) clip->samples.push_back(pcm[c][i]);
  }
  ov_clear(&vf);
  if (clip->samples.empty()) {
    error = "an Ogg Vorbis stream without sound";
    return nullptr;
  }
  return clip;
}

}  // namespace engine
