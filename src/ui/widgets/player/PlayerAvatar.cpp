/*
 * Shows a player's photo in a raw picture, either as a still texture or through an animated image,
 * with a placeholder around the load. LoadAvatar decides whether a load is needed, and LoadRoutine
 * picks the URL and then waits for the remote texture or leaves the rest to the animated image's
 * events. A load can therefore be alive in two places: StopLoad ends the routine and StopListening
 * drops the events. While `unloadWhenDisabling` is set, hiding gives the still photo up and
 * showing loads it again.
 */
#include "ui/widgets/player/PlayerAvatar.h"

#include "core/utils/log/Logg.h"
#include "core/reactive/CoroutinesHost.h"
#include "core/utils/images/AnimatedImage.h"
#include "core/utils/common/Resolution.h"
#include "engine/media/Texture.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiElements.h"
#include "ui/widgets/RemoteRawImage.h"
#include "ui/widgets/WidgetParts.h"

using Merovint::Utils::CoroutinesHost;

namespace Vorl::Widgets {

// On a screen 1920 high the divisor is 960 / 1920 = 0.5, so a width of 100 asks for 200 pixels. On
// one 640 high it is 1.5, and the result 66.7 is cut to 66. A height of zero or less returns the
// width unscaled.
int PlayerAvatar::RequestedSize(float rectWidth, int screenHeight) {
  if (screenHeight <= 0) return static_cast<int>(rectWidth);
  return static_cast<int>(rectWidth / (960.0f / static_cast<float>(screenHeight)));
}

namespace {
// The placeholder until a picture arrives, or where there is none: a head and shoulders on a soft
// lilac backdrop.
std::shared_ptr<engine::Texture> DrawUnknownAvatar() {
  constexpr int kSize = 64;
  std::string pixels(static_cast<size_t>(kSize * kSize * 4), '\0');
  for (int row = 0; row < kSize; ++row) {
    const float y = kSize - 1 - row + 0.5f;  // raw data runs bottom row first
    for (int col = 0; col < kSize; ++col) {
      const float x = col + 0.5f;
      // `t` runs from about 0.008 in the top row to 0.992 in the bottom one, so red falls from 213
      // to 184 down the picture.
      const float t = y / kSize;
      int r = static_cast<int>(214 - 30 * t), g = static_cast<int>(196 - 34 * t), b = static_cast<int>(238 - 18 * t);
      // Two ellipses make the figure. The head is centred at (32, 26); the shoulders are centred
      // at (32, 66), below the 64-pixel edge, so only their upper part from y 44 down is seen.
      const float hx = (x - 32) / 12.5f, hy = (y - 26) / 13.5f;
      const float sx = (x - 32) / 25.0f, sy = (y - 66) / 22.0f;
      if (hx * hx + hy * hy <= 1 || sx * sx + sy * sy <= 1) r = 247, g = 240, b = 252;
      const size_t i = static_cast<size_t>((row * kSize + col) * 4);
      pixels[i] = static_cast<char>(r);
      pixels[i + 1] = static_cast<char>(g);
      pixels[i + 2] = static_cast<char>(b);
      pixels[i + 3] = static_cast<char>(255);
    }
  }
  auto made = engine::Texture::Create(kSize, kSize);
  made->LoadRawTextureData(pixels);
  made->Apply();
  return made;
}
}  // namespace

// Drawn once and shared by every avatar (a list of a hundred players draws it once, not a hundred
// times); nothing changes its pixels.
std::shared_ptr<engine::Texture> PlayerAvatar::UnknownAvatarTexture() {
  static const std::shared_ptr<engine::Texture> shared = DrawUnknownAvatar();
  return shared;
}

void PlayerAvatar::OnCreated() {
  BindDeclaredParts(engine::TemplateParts(sceneObject()));
  // Only null fields are filled from here on, so an animator, animated image or placeholder set
  // beforehand is kept.
  if (!_loadingAnimatorReceiver) _loadingAnimatorReceiver = sceneObject()->FindComponent<engine::Animator>();
  if (!_animatedImage) _animatedImage = sceneObject()->FindComponentInChildren<AnimatedImage>(true);
  if (!_unknownAvatarTexture) _unknownAvatarTexture = UnknownAvatarTexture();
}

std::shared_ptr<engine::Texture> PlayerAvatar::avatarTexture() const { return _rawImage ? _rawImage->texture() : nullptr; }

void PlayerAvatar::SetLoaded(bool loaded) {
  if (_loadingAnimatorReceiver) _loadingAnimatorReceiver->SetBool(animationAvatarLoaded, loaded);
}

void PlayerAvatar::SetTexture(const std::shared_ptr<engine::Texture>& texture) {
  // A null texture is ignored and the present picture stays.
  if (!_rawImage || !texture) return;
  _rawImage->SetTexture(texture);
  // The crop depends on the texture's proportions, so it is worked out again for each texture. The
  // z and w of the result become the rectangle's position, x and y its size.
  const auto c = MaskedRemoteRawImage::CalculateMaterialParameter(
      {static_cast<float>(texture->width()), static_cast<float>(texture->height())});
  _rawImage->SetUvRect(engine::Rect(c.z, c.w, c.x, c.y));
}

void PlayerAvatar::StopLoad() {
  CoroutinesHost::StopCoroutine(_loadRoutine);
  _loadRoutine = {};
}

void PlayerAvatar::StartLoad(bool isGifAllow) {
  _loadRoutine = CoroutinesHost::StartCoroutine(LoadRoutine(isGifAllow));
}

void PlayerAvatar::StopListening() {
  if (!_animatedImage) return;
  _animatedImage->OnImageSizeReady.RemoveRegistration(_sizeReadyId);
  _animatedImage->OnLoadingError.RemoveRegistration(_loadingErrorId);
  _animatedImage->OnDecodingError.RemoveRegistration(_decodingErrorId);
  _sizeReadyId = _loadingErrorId = _decodingErrorId = 0;
}

void PlayerAvatar::LoadAvatar(const std::shared_ptr<Vorl::UserPhoto>& userPhoto, bool isInBlackList) {
  if (!userPhoto) {
    Reset();
    return;
  }
  // Photos are compared by value, so an equal record in another object counts as the same photo.
  // With `unloadWhenDisabling` set, even the same photo is loaded again.
  if (!_userPhoto || !(*_userPhoto == *userPhoto) || unloadWhenDisabling) {
    StopLoad();
    _userPhoto = userPhoto;
    _isInBlackList = isInBlackList;
    // A hidden avatar that unloads only remembers the photo here; OnShown starts the load of a
    // still one.
    if (!unloadWhenDisabling || isEnabledInTree()) StartLoad(true);
    return;
  }
  SetLoaded(true);
}

engine::Routine PlayerAvatar::LoadRoutine(bool isGifAllow) {
  auto self = weak<PlayerAvatar>();
  if (!_rawImage) {
    Vorl::Logg::LogError("rawImage is null! Check object parameters");
    co_return;
  }
  SetLoaded(false);
  // The placeholder goes in before any wait, so the last player's photo is not seen during the
  // load.
  SetTexture(_unknownAvatarTexture);
  if (!_userPhoto) co_return;
  engine::RectTransform* rt = engine::RectTransform::Of(sceneObject());
  const auto screen = Vorl::Utils::Resolution::Size(Vorl::Utils::Resolution::currentName());
  const int size = RequestedSize(rt ? rt->width() : 100.0f, static_cast<int>(screen.height));
  // With no animated image to play it, the URL of a still photo is asked for.
  if (!_animatedImage) isGifAllow = false;
  const std::string url = _userPhoto->GetPhoto(size, isGifAllow);
  if (url.empty()) {
    _loadRoutine = {};
    co_return;
  }
  if (isGifAllow && _userPhoto->isGifContains() && !_isInBlackList) {
    // Listeners of an earlier animated load go first; otherwise one event would be answered twice
    // and the old ids would be lost.
    StopListening();
    _sizeReadyId = _animatedImage->OnImageSizeReady.Add([self](const engine::Vector2&) {
      if (auto* me = self.get()) {
        me->SetLoaded(true);
        me->_loadRoutine = {};
      }
    });
    _loadingErrorId = _animatedImage->OnLoadingError.Add([self](const WebImageDownloaderError& error) {
      Vorl::Logg::LogError(error.description);
      if (auto* me = self.get()) {
        me->SetTexture(me->_unknownAvatarTexture);
        me->_loadRoutine = {};
      }
    });
    // A photo whose animation cannot be decoded is shown still.
    _decodingErrorId = _animatedImage->OnDecodingError.Add([self] {
      if (auto* me = self.get()) {
        me->SetTexture(me->_unknownAvatarTexture);
        me->_loadRoutine = {};
        me->StopListening();
        // Restarting with `false` leads to the still branch, so a failed decoding cannot bring the
        // load back here.
        me->StartLoad(false);
      }
    });
    _animatedImage->SetAnimatedImageWithURL(url);
    // The routine ends but the load does not: the listeners above finish it and clear the handle.
    co_return;
  }
  _textureRef = Vorl::Utils::RemoteTexture::GetTexture(url, sceneObject());
  // The member owns the reference and the wait uses it, which is why Reset and OnHidden stop the
  // routine before they dispose of it.
  Vorl::Utils::RemoteTexture::Reference* ref = _textureRef.get();
  co_await engine::WaitFor(*ref);
  // The avatar may have been destroyed during the wait, so no member is touched before this test.
  if (!self) co_return;
  // A blacklisted player's photo is never shown.
  if (_textureRef && !_textureRef->isFailed() && !_isInBlackList) SetTexture(_textureRef->texture());
  else SetTexture(_unknownAvatarTexture);
  // The flag is raised after a failure too: the loading state ends with the placeholder in view.
  SetLoaded(true);
  _loadRoutine = {};
}

void PlayerAvatar::Reset() {
  // The load under way was for the last player: it ends here, so its photo never lands on the
  // next player's avatar.
  StopLoad();
  StopListening();
  SetTexture(_unknownAvatarTexture);
  SetLoaded(false);
  _userPhoto.reset();
  if (_textureRef) _textureRef->Dispose();
}

void PlayerAvatar::OnShown() {
  if (_userPhoto && unloadWhenDisabling && !_userPhoto->isGifContains()) {
    // Hiding disposed of the still photo, so it is loaded from the start.
    StopLoad();
    SetLoaded(false);
    StartLoad(true);
  } else if (_userPhoto && unloadWhenDisabling && _animatedImage && !_isInBlackList) {
    // An animated photo paused while hidden plays on from its kept frames; the listeners went
    // with the hiding, and the size is known already.
    _animatedImage->Play();
  }
}

void PlayerAvatar::OnHidden() {
  if (!unloadWhenDisabling) return;
  // The placeholder replaces the photo before its reference is disposed of, so the picture does
  // not go on showing a released texture.
  SetTexture(_unknownAvatarTexture);
  StopLoad();
  if (_textureRef) _textureRef->Dispose();
  // An animated photo keeps its frames and pauses; it is not loaded again when shown.
  if (_animatedImage) {
    _animatedImage->Pause();
    StopListening();
  }
}

void PlayerAvatar::OnDestroying() {
  StopLoad();
  StopListening();
}

}  // namespace Vorl::Widgets

namespace {
[[maybe_unused]] const bool kPlayerAvatarRegistered = [] {
  engine::ComponentRegistry::Register<Vorl::Widgets::PlayerAvatar>("PlayerAvatar");
  return true;
}();
}  // namespace
