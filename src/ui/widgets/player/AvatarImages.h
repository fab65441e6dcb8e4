#pragma once
// Photo views around the avatar: the avatar that fades in and out, and a photo at its original
// size (animated where it has an animated original).
#include <functional>
#include <memory>

#include "engine/loop/Scene.h"
#include "ui/framework/DeclaredParts.h"

namespace engine {
class OpacityGroup;
}

class AnimatedImage;
class RemoteRawImage;

namespace Vorl {
struct UserPhoto;
}

namespace Vorl::Widgets {

class PlayerAvatar;

class PlayerAvatarWithCanvasGroup : public engine::Component {
 public:
  PlayerAvatar* _playerAvatar = nullptr;
  engine::OpacityGroup* _canvasGroup = nullptr;
  float _duration = 0.5f;

  // Animated: fades in over the duration after `delay` seconds; else the opacity stays as it is.
  void LoadAvatar(const std::shared_ptr<Vorl::UserPhoto>& userPhoto, bool isInBlackList, float delay, bool isAnimated);
  // Animated: fades out, then the avatar is reset; else at once.
  void ResetAvatar(bool isAnimated);

 protected:
  void OnCreated() override;
  // The avatar's component is made after this one's.
  void Start() override { OnCreated(); }
};

class OriginalSizeAvatarImage : public engine::Component, public virtual UI::DeclaredParts {
 public:
  // The named picture, or the first one below.
  RemoteRawImage* _rawImage = nullptr;
  AnimatedImage* _animatedImage = nullptr;

  // `onFailedToShow` runs when the animated original cannot be loaded.
  void Initialize(const std::shared_ptr<Vorl::UserPhoto>& photo, std::function<void()> onFailedToShow);

 protected:
  void OnCreated() override;
  void OnHidden() override;
  void OnDestroying() override;

 private:
  void StopListening();
  ::Vorl::UI::DeclaredPart<RemoteRawImage, true> _rawImagePart{this, "_rawImage", false};
  std::function<void()> _onFailedToShow;
  uint64_t _loadingErrorId = 0;
  uint64_t _decodingErrorId = 0;
};

class PhotoGalleryItemView : public engine::Component {
 public:
  OriginalSizeAvatarImage* _image = nullptr;
  void Initialize(const std::shared_ptr<Vorl::UserPhoto>& photo);

 protected:
  void Start() override;
};

}  // namespace Vorl::Widgets
