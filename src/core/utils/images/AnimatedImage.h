#pragma once
#include <atomic>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "core/reactive/Event.h"
#include "core/utils/images/GifDecoder.h"
#include "core/utils/images/WebImageBase.h"

namespace engine {
class Image;
class Texture;
}  // namespace engine

// Shows an animated GIF from a URL (animated avatars, profile and pass backgrounds) on the image
// of its own scene object. The bytes come through the web image chain; the header is read on the
// main thread, frames are decoded one ahead of the display on a background thread of the
// component's own, and each shown frame is one upload into a single texture.
//
// Looping mode (the default) keeps a copy of every frame and cycles through them once all are
// decoded; play-once mode keeps decoding and pauses after the last frame. The decoder thread is
// stopped and joined when the component goes away.
class AnimatedImage : public WebImageBase {
 public:
  enum class State { None = 0, PreDecoding = 1, Decoding = 2, DecodingError = 3, Playing = 4, Paused = 5 };

  ~AnimatedImage() override;

  bool autoPlay = true;
  bool loop = true;

  Vorl::Utils::Event<> OnDecodingError;

  State state() const { return _state; }
  // The texture on display (frames are written into it).
  const std::shared_ptr<engine::Texture>& texture() const { return animatedImageTexture; }

  void SetAnimatedImageWithURL(const std::string& url);
  void SetAnimatedImageWithURL(const std::string& url, std::shared_ptr<engine::Texture> placeholder);
  void SetAnimatedImageWithURL(const std::string& url, std::shared_ptr<engine::Texture> placeholder,
                               WebImageOptions options);
  void SetAnimatedImageWithURL(const std::string& url, std::shared_ptr<engine::Texture> placeholder,
                               ProgressCallback progress);
  void SetAnimatedImageWithURL(const std::string& url, std::shared_ptr<engine::Texture> placeholder,
                               WebImageOptions options, ProgressCallback progress);
  void SetAnimatedImage();

  void Play();
  void Pause();
  void TerminateDecoderThread();

  // Blocks until the decoder thread has finished the step it was asked for (or has ended), at
  // most `timeoutMs`. For tests and tools that step frames by hand.
  bool WaitForDecoder(int timeoutMs = 2000);
  bool decoderThreadRunning() const { return _thread.joinable() && !_threadEnded.load(); }
  // Decoder threads of all images that have not ended yet.
  static int runningDecoderThreads();

 protected:
  void Start() override;
  void Update() override;
  void OnDestroying() override;

 private:
  void InternalSetAnimatedImageWithURL(const std::string& url, std::shared_ptr<engine::Texture> placeholder,
                                       WebImageOptions options, ProgressCallback progress);
  void OnResult(const std::optional<WebImageDownloaderError>& error, const WebImageManager::Bytes& bytes);
  void Init();
  void StartDecoderThread();
  void DecoderLoop();
  void CacheGifFrame(const GifDecoder::GifFrame& frame);
  void ReadNextFrame();
  void StartDecoder();
  void CreateTargetTexture();
  void TrackAnimatedImageDecoding();
  void UpdateFrame();
  void UpdateTexture(const GifDecoder::GifFrame& frame);
  void SetTexture();
  void StopThread();

  State _state = State::None;
  std::shared_ptr<engine::Texture> animatedImageTexture;
  bool _ownsTexture = false;  // made here, so frames may be written into it
  std::unique_ptr<GifDecoder> decoder;
  bool firstFrameShown = false;
  std::vector<GifDecoder::GifFrame> framesCache;
  std::mutex _framesCacheLock;
  GifDecoder::GifFrame currentFrame;
  std::atomic<bool> frameIsReady{false};
  // Which image a decoding step is for: Init starts a new generation.
  std::atomic<uint64_t> _generation{0};
  int currentFrameIndex = 0;
  float currentFrameRemainingTime = 0.0f;
  std::mutex locker;

  std::thread _thread;
  std::atomic<bool> threadIsRunning{false};
  std::atomic<bool> _threadEnded{false};
  // The auto-reset event: one ReadNextFrame releases one decoding step.
  std::mutex _eventMutex;
  std::condition_variable _eventSignal;
  bool _eventSet = false;
  uint64_t _eventGeneration = 0;  // the image the pending step is for
  // Tells WaitForDecoder that a step finished.
  std::condition_variable _stepDone;
};
