#include "ui/widgets/player/PlayerAvatar.h"

#include "analytics/Logg.h"
#include "core/reactive/CoroutinesHost.h"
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

int PlayerAvatar::RequestedSize(float rectWidth, int screenHeight) {
  if (screenHeight <= 0) return static_cast<int>(rectWidth);
  return static_cast<int>(rectWidth / (960.0f / static_cast<float>(screenHeight)));
}

void PlayerAvatar::Awake() {
  BindPart(_rawImage, gameObject(), "_rawImage");
  if (!_rawImage) _rawImage = gameObject()->GetComponent<engine::RawImage>();
  if (!_loadingAnimatorReceiver) _loadingAnimatorReceiver = gameObject()->GetComponent<engine::Animator>();
  if (!_unknownAvatarTexture) {
    // The placeholder: a soft lilac square until a picture arrives.
    _unknownAvatarTexture = engine::Texture::Create(4, 4);
    _unknownAvatarTexture->Fill({201, 180, 228, 255});
  }
}

std::shared_ptr<engine::Texture> PlayerAvatar::avatarTexture() const { return _rawImage ? _rawImage->texture() : nullptr; }

void PlayerAvatar::SetLoaded(bool loaded) {
  if (_loadingAnimatorReceiver) _loadingAnimatorReceiver->SetBool(animationAvatarLoaded, loaded);
}

void PlayerAvatar::SetTexture(const std::shared_ptr<engine::Texture>& texture) {
  if (!_rawImage || !texture) return;
  _rawImage->SetTexture(texture);
  const auto c = MaskedRemoteRawImage::CalculateMaterialParameter(
      {static_cast<float>(texture->width()), static_cast<float>(texture->height())});
  _rawImage->SetUvRect(engine::Rect(c.z, c.w, c.x, c.y));
}

void PlayerAvatar::StopLoad() {
  CoroutinesHost::StopCoroutine(_loadRoutine);
  _loadRoutine = {};
}

void PlayerAvatar::LoadAvatar(const std::shared_ptr<Vorl::UserPhoto>& userPhoto, bool isInBlackList) {
  if (!userPhoto) {
    Reset();
    return;
  }
  if (!_userPhoto || !(*_userPhoto == *userPhoto) || unloadWhenDisabling) {
    StopLoad();
    _userPhoto = userPhoto;
    _isInBlackList = isInBlackList;
    if (!unloadWhenDisabling || isActiveAndEnabled()) _loadRoutine = CoroutinesHost::StartCoroutine(LoadRoutine());
    return;
  }
  SetLoaded(true);
}

engine::Routine PlayerAvatar::LoadRoutine() {
  auto self = weak<PlayerAvatar>();
  if (!_rawImage) {
    Vorl::Logg::LogError("rawImage is null! Check object parameters");
    co_return;
  }
  SetLoaded(false);
  SetTexture(_unknownAvatarTexture);
  if (!_userPhoto) co_return;
  engine::RectTransform* rt = engine::RectTransform::Of(gameObject());
  const auto screen = Vorl::Utils::Resolution::Size(Vorl::Utils::Resolution::currentName());
  const int size = RequestedSize(rt ? rt->width() : 100.0f, static_cast<int>(screen.height));
  // Animated photos need the animated-image view, which this avatar does not carry.
  const std::string url = _userPhoto->GetPhoto(size, false);
  if (url.empty()) {
    _loadRoutine = {};
    co_return;
  }
  _textureRef = Vorl::Utils::RemoteTexture::GetTexture(url, gameObject());
  Vorl::Utils::RemoteTexture::Reference* ref = _textureRef.get();
  co_await engine::WaitFor(*ref);
  if (!self) co_return;
  // A blacklisted player's photo is never shown.
  if (_textureRef && !_textureRef->isFailed() && !_isInBlackList) SetTexture(_textureRef->texture());
  else SetTexture(_unknownAvatarTexture);
  SetLoaded(true);
  _loadRoutine = {};
}

void PlayerAvatar::Reset() {
  SetTexture(_unknownAvatarTexture);
  SetLoaded(false);
  _userPhoto.reset();
  if (_textureRef) _textureRef->Dispose();
}

void PlayerAvatar::OnEnable() {
  if (_userPhoto && unloadWhenDisabling && !_userPhoto->isGifContains()) {
    StopLoad();
    SetLoaded(false);
    _loadRoutine = CoroutinesHost::StartCoroutine(LoadRoutine());
  }
}

void PlayerAvatar::OnDisable() {
  if (!unloadWhenDisabling) return;
  SetTexture(_unknownAvatarTexture);
  StopLoad();
  if (_textureRef) _textureRef->Dispose();
}

void PlayerAvatar::OnDestroy() { StopLoad(); }

}  // namespace Vorl::Widgets

namespace {
[[maybe_unused]] const bool kRegistered = [] {
  engine::ComponentRegistry::Register<Vorl::Widgets::PlayerAvatar>("PlayerAvatar");
  return true;
}();
}  // namespace
