/*
 * Shows avatar photos in three ways: an avatar that fades with its opacity group, a photo at its
 * original size, and a gallery item wrapping the latter. Each view finds its inner widgets lazily
 * and tries again on use, because they may not exist yet when the view is created. The
 * original-size view chooses between the animated and the still picture. While it plays an
 * animation it holds two error registrations, which must be dropped before new ones are added and
 * when the view goes away.
 */
#include "ui/widgets/player/AvatarImages.h"

#include "core/utils/log/Logg.h"
#include "core/utils/images/AnimatedImage.h"
#include "net/records/ProfileSubRecords.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/Tween.h"
#include "engine/ui/UiElements.h"
#include "ui/widgets/RemoteRawImage.h"
#include "ui/widgets/WidgetParts.h"
#include "ui/widgets/player/PlayerAvatar.h"
#include "ui/framework/DeclaredPartsBinding.h"

VORL_PART_BINDING(RemoteRawImage);

namespace Vorl::Widgets {

void PlayerAvatarWithCanvasGroup::OnCreated() {
  if (!_playerAvatar) _playerAvatar = sceneObject()->FindComponentInChildren<PlayerAvatar>(true);
  if (!_canvasGroup) _canvasGroup = sceneObject()->FindComponent<engine::OpacityGroup>();
}

void PlayerAvatarWithCanvasGroup::LoadAvatar(const std::shared_ptr<Vorl::UserPhoto>& userPhoto, bool isInBlackList, float delay,
                                             bool isAnimated) {
  if (!_playerAvatar) _playerAvatar = sceneObject()->FindComponentInChildren<PlayerAvatar>(true);
  if (_playerAvatar) _playerAvatar->LoadAvatar(userPhoto, isInBlackList);
  // The fade starts from the present opacity and ends at 1. Without an opacity group the photo is
  // still loaded, just not faded.
  if (isAnimated && _canvasGroup) engine::Tweens::Fade(_canvasGroup, 1, _duration).SetDelay(delay).SetLink(this);
}

void PlayerAvatarWithCanvasGroup::ResetAvatar(bool isAnimated) {
  if (!_playerAvatar) _playerAvatar = sceneObject()->FindComponentInChildren<PlayerAvatar>(true);
  if (isAnimated && _canvasGroup) {
    auto self = weak<PlayerAvatarWithCanvasGroup>();
    // The picture is reset only once the fade is over, so it stays visible while it fades out. The
    // weak reference covers a component that is gone by then.
    engine::Tweens::Fade(_canvasGroup, 0, _duration).SetLink(this).OnComplete([self] {
      if (auto* me = self.get(); me && me->_playerAvatar) me->_playerAvatar->Reset();
    });
    return;
  }
  if (_playerAvatar) _playerAvatar->Reset();
  if (_canvasGroup) _canvasGroup->SetAlpha(0);
}

void OriginalSizeAvatarImage::OnCreated() {
  BindDeclaredParts(engine::TemplateParts(sceneObject()));
  // A field that is already set wins, then the named part, then the first match among the
  // children. Running this again therefore keeps whatever was found before.
  if (!_rawImage) _rawImage = _rawImagePart;
  if (!_rawImage) _rawImage = sceneObject()->FindComponentInChildren<RemoteRawImage>(true);
  if (!_animatedImage) _animatedImage = sceneObject()->FindComponentInChildren<AnimatedImage>(true);
}

void OriginalSizeAvatarImage::StopListening() {
  if (!_animatedImage) return;
  _animatedImage->OnLoadingError.RemoveRegistration(_loadingErrorId);
  _animatedImage->OnDecodingError.RemoveRegistration(_decodingErrorId);
  _loadingErrorId = _decodingErrorId = 0;
}

// Hiding drops only the loading listener. The decoding listener, which falls back to the still
// picture, stays until StopListening runs.
void OriginalSizeAvatarImage::OnHidden() {
  if (_animatedImage) _animatedImage->OnLoadingError.RemoveRegistration(_loadingErrorId);
  _loadingErrorId = 0;
}

void OriginalSizeAvatarImage::OnDestroying() { StopListening(); }

void OriginalSizeAvatarImage::Initialize(const std::shared_ptr<Vorl::UserPhoto>& photo, std::function<void()> onFailedToShow) {
  _onFailedToShow = std::move(onFailedToShow);
  OnCreated();  // the pictures' components are made after this one's
  if (!photo) return;
  if (photo->isGifContains() && _animatedImage) {
    // Without this, a view initialized twice would answer one error once per registration.
    StopListening();
    const std::string url = photo->originalGif;
    auto self = weak<OriginalSizeAvatarImage>();
    _loadingErrorId = _animatedImage->OnLoadingError.Add([self](const WebImageDownloaderError& error) {
      Vorl::Logg::LogError(error.description);
      if (auto* me = self.get(); me && me->_onFailedToShow) me->_onFailedToShow();
    });
    // A failed decode hands the same address to the plain picture and does not call
    // _onFailedToShow; only a loading error does. The url is captured by value because the local
    // is gone when the error arrives.
    _decodingErrorId = _animatedImage->OnDecodingError.Add([self, url] {
      Vorl::Logg::LogError("Gif decoding failed!");
      if (auto* me = self.get(); me && me->_rawImage) me->_rawImage->Load(url, 0.3f);
    });
    _animatedImage->SetAnimatedImageWithURL(url);
    return;
  }
  if (_rawImage) _rawImage->Load(photo->original, 0.3f, nullptr, nullptr, 1.0f);
}

void PhotoGalleryItemView::Start() {
  if (!_image) _image = sceneObject()->FindComponentInChildren<OriginalSizeAvatarImage>(true);
}

void PhotoGalleryItemView::Initialize(const std::shared_ptr<Vorl::UserPhoto>& photo) {
  // The same lookup as in Start, so a photo can be given before Start has run.
  if (!_image) _image = sceneObject()->FindComponentInChildren<OriginalSizeAvatarImage>(true);
  if (_image) _image->Initialize(photo, nullptr);
}

}  // namespace Vorl::Widgets

namespace {
// The lambda runs while static objects are initialized, so the types are registered without an
// explicit call.
[[maybe_unused]] const bool kAvatarImagesRegistered = [] {
  using namespace Vorl::Widgets;
  engine::ComponentRegistry::Register<PlayerAvatarWithCanvasGroup>("PlayerAvatarWithCanvasGroup");
  engine::ComponentRegistry::Register<OriginalSizeAvatarImage>("OriginalSizeAvatarImage");
  engine::ComponentRegistry::Register<PhotoGalleryItemView>("PhotoGalleryItemView");
  return true;
}();
}  // namespace
