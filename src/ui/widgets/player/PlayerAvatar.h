#pragma once
#include <memory>
#include <string>

#include "core/utils/common/ValidateComponent.h"
#include "core/utils/images/RemoteTexture.h"
#include "net/records/ProfileSubRecords.h"
#include "engine/loop/Routine.h"
#include "ui/framework/DeclaredParts.h"

namespace engine {
class Animator;
class RawPicture;
class Texture;
}  // namespace engine

class AnimatedImage;

namespace Vorl::Widgets {

// A player's photo cropped to a centred square, at a size picked for the screen, with a
// placeholder while it loads, when it fails and for blacklisted players.
class PlayerAvatar : public Vorl::Utils::ValidateComponent, public virtual UI::DeclaredParts {
 public:
  VORL_PART_OR_OWN(engine::RawPicture, _rawImage);
  std::shared_ptr<engine::Texture> _unknownAvatarTexture;
  engine::Animator* _loadingAnimatorReceiver = nullptr;
  // Optional: without it photos are always shown still.
  AnimatedImage* _animatedImage = nullptr;
  bool unloadWhenDisabling = true;
  // The controller's flag of whether a photo is shown.
  static constexpr const char* animationAvatarLoaded = "avatarLoaded";

  void LoadAvatar(const std::shared_ptr<Vorl::UserPhoto>& userPhoto, bool isInBlackList);
  void Reset();
  engine::RawPicture* rawImage() const { return _rawImage; }
  std::shared_ptr<engine::Texture> avatarTexture() const;
  // The photo size in pixels asked for a rectangle width (960-unit layout scaled to the screen).
  static int RequestedSize(float rectWidth, int screenHeight);
  // The picture an avatar shows until its photo arrives, or where there is none: one shared
  // texture, never to be changed.
  static std::shared_ptr<engine::Texture> UnknownAvatarTexture();

 protected:
  void OnCreated() override;
  void OnShown() override;
  void OnHidden() override;
  void OnDestroying() override;

 private:
  engine::Routine LoadRoutine(bool isGifAllow);
  void StartLoad(bool isGifAllow);
  void StopListening();
  void SetTexture(const std::shared_ptr<engine::Texture>& texture);
  void SetLoaded(bool loaded);
  void StopLoad();

  std::unique_ptr<Vorl::Utils::RemoteTexture::Reference> _textureRef;
  engine::RoutineHandle _loadRoutine;
  std::shared_ptr<Vorl::UserPhoto> _userPhoto;
  bool _isInBlackList = false;
  uint64_t _sizeReadyId = 0;
  uint64_t _loadingErrorId = 0;
  uint64_t _decodingErrorId = 0;
};

}  // namespace Vorl::Widgets
