/*
 * Fetches a picture by address, puts it on the object's RawPicture and fades it in. Load starts
 * LoadRoutine, which waits for the texture reference and then either reports a cancellation or
 * calls OnLoaded; that raises the size event, runs the caller's callback and starts AppearRoutine.
 * The routines run on CoroutinesHost and not on the component, so they hold weak pointers to it,
 * and their handles are stopped on hide and destroy. MaskedRemoteRawImage extends OnLoaded to cut
 * the picture to a square.
 */
#include "ui/widgets/RemoteRawImage.h"

#include <algorithm>
#include <limits>

#include "core/reactive/CoroutinesHost.h"
#include "core/utils/ui/ExtensionsLayout.h"
#include "data/config/BuildConfig.h"
#include "data/config/GameConfig.h"
#include "engine/loop/Time.h"
#include "engine/media/Texture.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiElements.h"

using Merovint::Utils::CoroutinesHost;

RemoteRawImage::RemoteRawImage() = default;
RemoteRawImage::~RemoteRawImage() = default;

Vorl::Utils::Event<engine::Vector2>& RemoteRawImage::ImageSizeReady() { return onImageSizeReady; }

// Looked up on demand, so it also works before OnCreated; a failed lookup is not remembered and is
// tried again on the next call.
engine::RawPicture* RemoteRawImage::rawImage() {
  if (!_rawImage && sceneObject()) _rawImage = sceneObject()->FindComponent<engine::RawPicture>();
  return _rawImage;
}

engine::RectTransform* RemoteRawImage::rectTransform() const { return engine::RectTransform::Of(sceneObject()); }

std::string RemoteRawImage::url() const {
  std::string u = _textureRef ? _textureRef->url() : std::string();
  if (useRegionalVersions && Vorl::GameConfig::hasInstance())
    if (auto& build = Vorl::GameConfig::instance()->buildConfig) u += build->regionalSuffix;
  return u;
}

// A ready texture is not enough: OnHidden clears _loaded, so a hidden widget answers false until a
// load completes again.
bool RemoteRawImage::isLoaded() const { return _textureRef && _textureRef->isReady() && _loaded; }

std::shared_ptr<engine::Texture> RemoteRawImage::texture() const { return _textureRef ? _textureRef->texture() : nullptr; }

void RemoteRawImage::OnCreated() { rawImage(); }

void RemoteRawImage::Load(const std::string& newUrl, float appearTime, Callback onLoaded, Callback onLoadCancelled,
                          float appearTargetAlpha) {
  engine::RawPicture* image = rawImage();
  if (!image) return;
  if (newUrl.empty()) {
    // No address, no picture: what was loading stops, the picture hides, and the caller hears
    // that nothing comes (never a success with no picture behind it).
    CancelPendingLoad();
    StopFades();
    _onLoaded = nullptr;
    _onLoadCancelled = nullptr;
    image->SetAlpha(0);
    if (onLoadCancelled) onLoadCancelled();
    return;
  }
  if (newUrl == url()) {
    // A second request for the address still loading joins the running load. The callbacks are
    // chained, so the first caller is told before the second and neither replaces the other.
    if (_loadingRoutine.IsRunning()) {
      if (onLoaded) {
        if (_onLoaded) {
          _onLoaded = [first = std::move(_onLoaded), second = std::move(onLoaded)] {
            first();
            second();
          };
        } else {
          _onLoaded = std::move(onLoaded);
        }
      }
    } else if (onLoaded) {
      onLoaded();
    }
    image->SetAlpha(appearTargetAlpha);
    return;
  }
  // The old load is cancelled before the new callbacks are stored; the other way round, the
  // cancellation would be reported to the new caller.
  CancelPendingLoad();
  StopFades();
  _appearTime = appearTime;
  _appearTargetAlpha = appearTargetAlpha;
  _onLoaded = std::move(onLoaded);
  _onLoadCancelled = std::move(onLoadCancelled);
  image->SetAlpha(0);
  _loaded = false;
  _loadingRoutine = CoroutinesHost::StartCoroutine(LoadRoutine(newUrl));
}

void RemoteRawImage::CancelPendingLoad() {
  if (!_loadingRoutine.IsRunning()) return;
  CoroutinesHost::StopCoroutine(_loadingRoutine);
  _loadingRoutine = {};
  // Moved out and called last, when the handle and both callbacks are already cleared, so one load
  // cannot report its cancellation twice.
  Callback cancelled = std::move(_onLoadCancelled);
  _onLoadCancelled = nullptr;
  _onLoaded = nullptr;
  if (cancelled) cancelled();
}

void RemoteRawImage::StopFades() {
  CoroutinesHost::StopCoroutine(_appearRoutine);
  CoroutinesHost::StopCoroutine(_disappearRoutine);
  _appearRoutine = {};
  _disappearRoutine = {};
}

// The address is taken by value because the coroutine outlives the caller's string across the
// wait.
engine::Routine RemoteRawImage::LoadRoutine(std::string address) {
  auto self = weak<RemoteRawImage>();
  _loadedTextureUrl = address;
  _textureRef = Vorl::Utils::RemoteTexture::GetTexture(address, sceneObject(), decodeAsPhoto);
  Vorl::Utils::RemoteTexture::Reference* ref = _textureRef.get();
  co_await engine::WaitFor(*ref);
  // The component may be destroyed during the wait; no member may be touched before this check.
  if (!self) co_return;
  engine::RawPicture* image = rawImage();
  if (image && _textureRef) {
    if (_textureRef->isFailed()) {
      // A failed picture is not kept: the next load of the same address fetches it again instead
      // of taking the shown-already path with an empty picture, and the caller hears of it.
      image->SetTexture(nullptr);
      _textureRef->Dispose();
      _textureRef.reset();
      _loadingRoutine = {};
      _onLoaded = nullptr;
      Callback cancelled = std::move(_onLoadCancelled);
      _onLoadCancelled = nullptr;
      if (cancelled) cancelled();
      co_return;
    }
    image->SetTexture(_textureRef->texture());
    if (autoAdjustSize) Vorl::Utils::Extensions::AdjustSizeByAspect(image, maxSize, canExpand);
    OnLoaded();
    _loaded = true;
  }
  _loadingRoutine = {};
}

void RemoteRawImage::OnLoaded() {
  // The load counts as finished before any listener runs, so a callback that hides the object does
  // not get the load reported as cancelled.
  _loadingRoutine = {};
  _loaded = true;
  _onLoadCancelled = nullptr;
  if (auto tex = texture()) onImageSizeReady.Invoke(engine::Vector2(static_cast<float>(tex->width()), static_cast<float>(tex->height())));
  // The size event comes before this callback, so listeners that lay out by size have already run
  // when the caller hears of the picture.
  Callback loaded = std::move(_onLoaded);
  _onLoaded = nullptr;
  if (loaded) loaded();
  StopFades();
  _appearRoutine = CoroutinesHost::StartCoroutine(AppearRoutine(_appearTime));
}

engine::Routine RemoteRawImage::AppearRoutine(float time) {
  auto self = weak<RemoteRawImage>();
  // Only zero and negative times are below the smallest positive float. Such a load, like the one
  // OnShown makes, gets its target alpha at once, without waiting for a frame.
  if (time < std::numeric_limits<float>::denorm_min()) {
    if (auto* image = rawImage()) image->SetAlpha(_appearTargetAlpha);
    _appearRoutine = {};
    co_return;
  }
  float elapsed = 0;
  while (elapsed < time) {
    if (!self) co_return;
    // Halfway through a 0.3 second fade to a target alpha of 0.8 this sets 0.4.
    if (auto* image = rawImage()) image->SetAlpha(_appearTargetAlpha * std::clamp(elapsed / time, 0.0f, 1.0f));
    co_await engine::WaitForFrameEnd();
    // Checked again after each wait, because the frame that passed may have destroyed the
    // component.
    if (!self) co_return;
    elapsed += engine::Time::deltaTime();
  }
  if (auto* image = rawImage()) image->SetAlpha(_appearTargetAlpha);
  _appearRoutine = {};
}

engine::Routine RemoteRawImage::DisappearRoutine(float time) {
  auto self = weak<RemoteRawImage>();
  float elapsed = 0;
  while (elapsed < time) {
    if (!self) co_return;
    if (auto* image = rawImage()) image->SetAlpha(std::clamp(1.0f - elapsed / time, 0.0f, 1.0f));
    co_await engine::WaitForFrameEnd();
    if (!self) co_return;
    elapsed += engine::Time::deltaTime();
  }
  if (auto* image = rawImage()) image->SetAlpha(0);
  _disappearRoutine = {};
}

void RemoteRawImage::Disappear() {
  StopFades();
  _disappearRoutine = CoroutinesHost::StartCoroutine(DisappearRoutine(0.3f));
}

void RemoteRawImage::Reset() {
  if (auto* image = rawImage()) image->SetTexture(nullptr);
  if (_textureRef) _textureRef->Dispose();
}

// Asks again for the last address after a hide, with no fade and no callbacks but with the same
// target alpha.
void RemoteRawImage::OnShown() {
  if (!_loadedTextureUrl.empty()) Load(_loadedTextureUrl, 0, {}, {}, _appearTargetAlpha);
}

// Tells a waiting caller that its load is abandoned, then gives up the texture and makes the
// picture transparent, so nothing old is visible when the object shows again.
void RemoteRawImage::OnHidden() {
  if (_loadingRoutine.IsRunning()) {
    Callback cancelled = std::move(_onLoadCancelled);
    _onLoadCancelled = nullptr;
    CoroutinesHost::StopCoroutine(_loadingRoutine);
    _loadingRoutine = {};
    if (cancelled) cancelled();
  }
  StopFades();
  if (_textureRef) _textureRef->Dispose();
  _loaded = false;
  if (auto* image = rawImage()) image->SetAlpha(0);
}

void RemoteRawImage::OnDestroying() {
  if (_loadingRoutine.IsRunning()) {
    Callback cancelled = std::move(_onLoadCancelled);
    _onLoadCancelled = nullptr;
    CoroutinesHost::StopCoroutine(_loadingRoutine);
    if (cancelled) cancelled();
  }
  _loadingRoutine = {};
  StopFades();
}

MaskedRemoteRawImage::Crop MaskedRemoteRawImage::CalculateMaterialParameter(engine::Vector2 size) {
  Crop c;
  if (size.x <= 0 || size.y <= 0) return c;
  const float a = size.x / size.y;
  const float edge = (1.0f - 0.99f) / 2.0f;
  if (a < 1) {
    c = {0.99f, 0.99f * a, edge, (1 - a) / 2 + edge};
  } else {
    c = {0.99f / a, 0.99f, (1 - 1 / a) / 2 + edge, edge};
  }
  return c;
}

void MaskedRemoteRawImage::OnLoaded() {
  // The base step runs first: it completes the load and starts the fade, and only then is the crop
  // set for the new texture's size.
  RemoteRawImage::OnLoaded();
  auto tex = texture();
  engine::RawPicture* image = rawImage();
  if (!tex || !image) return;
  const Crop c = CalculateMaterialParameter({static_cast<float>(tex->width()), static_cast<float>(tex->height())});
  // The mask is drawn over the same UV window, so the rectangle alone carries the crop.
  image->SetUvRect(engine::Rect(c.z, c.w, c.x, c.y));
}

namespace {
[[maybe_unused]] const bool kRemoteRawImageRegistered = [] {
  // A name that is already registered is left alone.
  if (!engine::ComponentRegistry::Has("RemoteRawImage")) engine::ComponentRegistry::Register<RemoteRawImage>("RemoteRawImage");
  if (!engine::ComponentRegistry::Has("MaskedRemoteRawImage"))
    engine::ComponentRegistry::Register<MaskedRemoteRawImage>("MaskedRemoteRawImage");
  return true;
}();
}  // namespace
