/*
 * Plays an animated picture into a texture: a worker thread decodes the frames and the main thread
 * shows them. Requested bytes arrive in OnResult, which resets the playback state, gives them to a
 * new decoder and asks for the first step. Each ReadNextFrame wakes the worker for one step, and
 * Update picks up the result. The decoder is guarded by locker, the wake signal and thread end by
 * _eventMutex, and the cached frames by _framesCacheLock; where they nest, locker is taken first.
 * A generation number, raised for each image, makes the worker skip steps asked for an earlier
 * one.
 */
#include "core/utils/images/AnimatedImage.h"

#include <chrono>
#include <sstream>

#include "core/utils/images/WebImageDownloader.h"
#include "core/utils/log/Logg.h"
#include "engine/media/Texture.h"
#include "engine/loop/Time.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/UiElements.h"

namespace {
std::atomic<int> s_runningDecoderThreads{0};
}

// Destroying a std::thread that is still joinable terminates the program, so the worker is joined
// here too. After OnDestroying has done it, the second call does nothing.
AnimatedImage::~AnimatedImage() { StopThread(); }

void AnimatedImage::OnDestroying() { StopThread(); }

void AnimatedImage::Start() {
  if (autoDownload) SetAnimatedImage();
}

void AnimatedImage::Update() { TrackAnimatedImageDecoding(); }

void AnimatedImage::SetAnimatedImage() {
  if (!imageURL.empty()) SetAnimatedImageWithURL(imageURL, placeholderImage);
}

void AnimatedImage::SetAnimatedImageWithURL(const std::string& url) {
  InternalSetAnimatedImageWithURL(url, nullptr, GetWebImageOptions(), {});
}
void AnimatedImage::SetAnimatedImageWithURL(const std::string& url, std::shared_ptr<engine::Texture> placeholder) {
  InternalSetAnimatedImageWithURL(url, std::move(placeholder), GetWebImageOptions(), {});
}
void AnimatedImage::SetAnimatedImageWithURL(const std::string& url, std::shared_ptr<engine::Texture> placeholder,
                                            WebImageOptions options) {
  InternalSetAnimatedImageWithURL(url, std::move(placeholder), options, {});
}
void AnimatedImage::SetAnimatedImageWithURL(const std::string& url, std::shared_ptr<engine::Texture> placeholder,
                                            ProgressCallback progress) {
  InternalSetAnimatedImageWithURL(url, std::move(placeholder), GetWebImageOptions(), std::move(progress));
}
void AnimatedImage::SetAnimatedImageWithURL(const std::string& url, std::shared_ptr<engine::Texture> placeholder,
                                            WebImageOptions options, ProgressCallback progress) {
  InternalSetAnimatedImageWithURL(url, std::move(placeholder), options, std::move(progress));
}

// Play and Pause only switch between Paused and Playing; in another state, such as DecodingError,
// they change nothing.
void AnimatedImage::Play() {
  if (_state == State::Paused) _state = State::Playing;
}

void AnimatedImage::Pause() {
  if (_state == State::Playing) _state = State::Paused;
}

void AnimatedImage::InternalSetAnimatedImageWithURL(const std::string& url, std::shared_ptr<engine::Texture> placeholder,
                                                    WebImageOptions options, ProgressCallback progress) {
  // Without a placeholder the target is not touched here and keeps what it shows.
  if (placeholder) {
    animatedImageTexture = std::move(placeholder);
    _ownsTexture = false;
    SetTexture();
  }
  RequestBytes(url, options, std::move(progress),
               [this](const std::optional<WebImageDownloaderError>& error, const WebImageManager::Bytes& bytes) {
                 OnResult(error, bytes);
               });
}

void AnimatedImage::OnResult(const std::optional<WebImageDownloaderError>& error, const WebImageManager::Bytes& bytes) {
  // A still picture comes through the same chain for the views that show one; here it is no
  // animation to play, as a body that is not a picture at all.
  if (!error && bytes && WebImageDownloader::IsStillPicture(*bytes)) {
    // The second pass carries an error, so it skips this test and takes the error branch below.
    OnResult(WebImageDownloaderError(WebImageDownloaderError::ErrorType::FailedURL), nullptr);
    return;
  }
  if (error) {
    Vorl::Logg::LogWarning(error->description);
    OnLoadingError.Invoke(*error);
    return;
  }
  bool ok = false;
  {
    // The worker uses the decoder under this lock, so it cannot be in the middle of a step while
    // Init replaces the decoder. The lock is released before the events below fire, so a listener
    // may set another image from its handler.
    std::lock_guard lock(locker);
    Init();
    ok = bytes && decoder->Read(bytes) == GifDecoder::Status::Ok;
    if (ok) {
      _state = State::PreDecoding;
      CreateTargetTexture();
    } else {
      _state = State::DecodingError;
    }
  }
  if (!ok) {
    Vorl::Logg::LogWarning("Error decoding gif");
    OnDecodingError.Invoke();
    return;
  }
  StartDecoder();
}

void AnimatedImage::Init() {
  FindTarget();
  decoder = std::make_unique<GifDecoder>();
  // Raised under locker, which the worker also holds when it compares generations. A step asked
  // for the previous image therefore never runs on the new decoder.
  ++_generation;
  currentFrameIndex = 0;
  firstFrameShown = false;
  frameIsReady = false;
  currentFrame = {};
  StartDecoderThread();
  if (loadingIndicator) loadingIndicator->SetActive(false);
  if (loop) {
    std::lock_guard cache(_framesCacheLock);
    framesCache.clear();
  }
}

// A worker that is still running is kept for the new image. One that has ended must be joined
// before _thread is assigned again, because assigning over a joinable std::thread terminates the
// program.
void AnimatedImage::StartDecoderThread() {
  if (_thread.joinable()) {
    {
      std::lock_guard lock(_eventMutex);
      if (!_threadEnded) return;
    }
    _thread.join();  // a looping image whose frames were all cached ended its thread
  }
  {
    std::lock_guard lock(_eventMutex);
    // The flags are set before the thread exists, since its loop tests threadIsRunning. Clearing
    // _eventSet drops a wake left over from the previous worker.
    threadIsRunning = true;
    _threadEnded = false;
    _eventSet = false;
  }
  // Counted before the thread starts, so the thread's own decrement cannot come first.
  ++s_runningDecoderThreads;
  _thread = std::thread([this] {
    DecoderLoop();
    --s_runningDecoderThreads;
  });
}

int AnimatedImage::runningDecoderThreads() { return s_runningDecoderThreads.load(); }

void AnimatedImage::DecoderLoop() {
  uint64_t stepGeneration = 0;
  // The flag, not the notification, carries the request, so a wake sent while the worker is busy
  // is not lost. Several wakes in that time merge into one step, taken with the latest generation.
  auto waitForEvent = [this, &stepGeneration] {
    std::unique_lock lock(_eventMutex);
    _eventSignal.wait(lock, [this] { return _eventSet; });
    _eventSet = false;
    stepGeneration = _eventGeneration;
  };
  waitForEvent();
  while (threadIsRunning) {
    bool done = false;
    {
      std::lock_guard lock(locker);
      // A step asked for an image that has since been replaced is not taken: the new image
      // asks for its own first step.
      if (stepGeneration == _generation && decoder) {
        decoder->ReadContents(!loop);
        if (loop) {
          if (decoder->AllFramesDecoded || decoder->status() != GifDecoder::Status::Ok)
            done = true;  // every frame is cached, or the rest cannot be read
          else
            CacheGifFrame(decoder->GetCurrentFrame());
        }
        // Also set on the step that ends the cache: no further step will come, and playback goes
        // on from the cached frames with the flag left up.
        frameIsReady = true;
      }
    }
    {
      std::lock_guard lock(_eventMutex);
      // The end is decided under the lock StartDecoderThread decides under: a new image that
      // came meanwhile has already moved the generation on, and keeps this thread for its frames.
      if (done && stepGeneration == _generation) {
        threadIsRunning = false;
        _threadEnded = true;
      }
      _stepDone.notify_all();
    }
    if (_threadEnded) return;
    waitForEvent();
  }
  // Reached when TerminateDecoderThread cleared threadIsRunning; the notification releases a
  // caller of WaitForDecoder.
  std::lock_guard lock(_eventMutex);
  threadIsRunning = false;
  _threadEnded = true;
  _stepDone.notify_all();
}

void AnimatedImage::CacheGifFrame(const GifDecoder::GifFrame& frame) {
  // The decoder writes every frame into one canvas: what is kept must be a copy.
  GifDecoder::GifFrame copy = frame.Copy();
  // Locked only after the copy is made, so the main thread never waits for the copying.
  std::lock_guard cache(_framesCacheLock);
  framesCache.push_back(std::move(copy));
}

void AnimatedImage::ReadNextFrame() {
  // Cleared before the wake is sent; the other way round, it could wipe out the flag of a step the
  // worker had already finished.
  frameIsReady = false;
  std::lock_guard lock(_eventMutex);
  _eventSet = true;
  _eventGeneration = _generation.load();
  _eventSignal.notify_one();
}

void AnimatedImage::StartDecoder() {
  ReadNextFrame();
  // Paused is set before the listeners run, so one that calls Play takes effect even without
  // autoPlay.
  _state = State::Paused;
  int width = 0, height = 0;
  {
    // The worker may already be on the first step, so the size is read under the lock and the
    // event is fired after it.
    std::lock_guard lock(locker);
    width = decoder->GetImageWidth();
    height = decoder->GetImageHeight();
  }
  OnImageSizeReady.Invoke(engine::Vector2(static_cast<float>(width), static_cast<float>(height)));
  if (autoPlay && _state == State::Paused) _state = State::Playing;
}

void AnimatedImage::CreateTargetTexture() {
  const int width = decoder->GetImageWidth();
  const int height = decoder->GetImageHeight();
  // Frames go only into a texture made here: a placeholder may be shared by other views.
  if (animatedImageTexture && _ownsTexture && animatedImageTexture->width() == width &&
      animatedImageTexture->height() == height)
    return;
  // A picture without an area gets the black texture. It is marked as not owned, so UpdateTexture
  // never writes frames into it.
  if (width == 0 || height == 0) {
    animatedImageTexture = engine::Texture::blackTexture();
    _ownsTexture = false;
    return;
  }
  animatedImageTexture = engine::Texture::Create(width, height, engine::TextureFormat::RGBA32, false);
  animatedImageTexture->hideAndDontSave = true;
  _ownsTexture = true;
}

void AnimatedImage::TrackAnimatedImageDecoding() {
  // The first frame goes up in whatever state, so a paused image still shows a picture; later
  // frames need Playing. While a step is pending nothing happens, and the frame's time does not
  // run down.
  if ((firstFrameShown && _state != State::Playing) || !frameIsReady) return;
  if (!firstFrameShown) {
    bool shown = false;
    {
      std::lock_guard lock(locker);
      if (!decoder) return;
      const bool hasFrame = decoder->GetCurrentFrame().data != nullptr;
      if (hasFrame) UpdateFrame();
      shown = hasFrame;
    }
    // An image whose first frame could not be decoded shows nothing.
    if (!shown) return;
    // UpdateTexture does not put the texture on the target before firstFrameShown is set, so the
    // first frame is put there here.
    SetTexture();
    firstFrameShown = true;
    return;
  }
  currentFrameRemainingTime -= engine::Time::deltaTime();
  // The overrun is not carried over: with a delay of 0.1 and updates of 0.04, the third update
  // reaches -0.02 and shows the next frame, which then gets its own full delay.
  if (currentFrameRemainingTime <= 0) {
    std::lock_guard lock(locker);
    UpdateFrame();
  }
}

void AnimatedImage::UpdateFrame() {
  const int total = decoder->TotalNumberOfFrames;
  // The index is that of the next frame to show. With three frames it runs 0, 1, 2, and at 3 it
  // returns to 0. A looping image goes straight on with frame 0, while one that does not loop
  // pauses with its last frame still up. While the total is below 1 there is no wrap.
  if (total >= 1 && currentFrameIndex == total) {
    currentFrameIndex = 0;
    if (!loop) {
      if (_state == State::Playing) _state = State::Paused;
      return;
    }
  }
  GifDecoder::GifFrame frame;
  if (loop) {
    {
      std::lock_guard cache(_framesCacheLock);
      // The decoder's current frame stands in when the cache does not reach the index.
      frame = currentFrameIndex < static_cast<int>(framesCache.size()) ? framesCache[static_cast<size_t>(currentFrameIndex)]
                                                                        : decoder->GetCurrentFrame();
    }
    // Asks for further steps only until the frames are all cached or the decoder fails; the worker
    // ends itself then.
    if (!decoder->AllFramesDecoded && decoder->status() == GifDecoder::Status::Ok) ReadNextFrame();
  } else {
    frame = decoder->GetCurrentFrame();
  }
  // A frame without data leaves the texture as it is, but its delay and its place in the order
  // still count.
  if (frame.data) UpdateTexture(frame);
  currentFrame = frame;
  currentFrameRemainingTime = frame.delay;
  ++currentFrameIndex;
  // Asked for only after the upload, because the next step draws over the same canvas. The caller
  // still holds locker, so the worker cannot begin before this method returns.
  if (!loop) ReadNextFrame();
}

void AnimatedImage::UpdateTexture(const GifDecoder::GifFrame& frame) {
  if (!animatedImageTexture || !_ownsTexture) return;
  animatedImageTexture->LoadRawTextureData(
      std::string_view(reinterpret_cast<const char*>(frame.bytes()), frame.byteSize()));
  animatedImageTexture->Apply();
  // A view shows a texture by its version: once the first frame is up, each new frame is shown
  // again under its new version.
  if (firstFrameShown && _targetComponent) _targetComponent->SetTexture(animatedImageTexture);
}

void AnimatedImage::SetTexture() {
  if (animatedImageTexture) ShowOnTarget(animatedImageTexture);
}

void AnimatedImage::TerminateDecoderThread() {
  if (!_thread.joinable() || _threadEnded) return;
  // Cleared before the wake, because the worker tests it as soon as it stops waiting; a wake alone
  // would only run another step.
  threadIsRunning = false;
  std::lock_guard lock(_eventMutex);
  _eventSet = true;
  _eventSignal.notify_one();
}

void AnimatedImage::StopThread() {
  TerminateDecoderThread();
  // Waits for a decoding step already under way to finish. The caller must not hold locker, which
  // that step needs.
  if (_thread.joinable()) _thread.join();
}

bool AnimatedImage::WaitForDecoder(int timeoutMs) {
  std::unique_lock lock(_eventMutex);
  return _stepDone.wait_for(lock, std::chrono::milliseconds(timeoutMs), [this] {
    // True as well when the worker has ended or there is none, so a true result does not prove
    // that a frame is ready. False means that the time ran out.
    return frameIsReady.load() || _threadEnded.load() || !_thread.joinable();
  });
}

namespace {
// The initializer runs during static initialization and registers the component under its name;
// the constant itself is never read.
[[maybe_unused]] const bool kAnimatedImageRegistered = [] {
  engine::ComponentRegistry::Register<AnimatedImage>("AnimatedImage");
  return true;
}();
}  // namespace
