#pragma once
#include <vector>

#include "core/utils/common/ValidateComponent.h"
#include "engine/ui/Tween.h"
#include "ui/framework/DeclaredParts.h"

namespace engine {
class SceneObject;
class RectTransform;
}  // namespace engine

namespace Vorl {
class IRatingTopWinners;
namespace Config {
enum class RatingTopInterval;
enum class RatingTopType;
struct RatingTopUser;
}  // namespace Config
namespace Widgets {
class PlayerAvatar;
}
}  // namespace Vorl

namespace Vorl::UI {

// One winner's photo in the voice game's rating line.
class VoiceGameRatingLobbyTopAvatarView : public Vorl::Utils::ValidateComponent {
 public:
  int _interval = 0;  // a RatingTopInterval
  Vorl::Widgets::PlayerAvatar* _playerAvatar = nullptr;

  Config::RatingTopInterval interval() const;
  // Shown with the photo when the winner has one; reset and hidden otherwise.
  void Initialize(const Config::RatingTopUser* ratingTopUser);

 protected:
  void OnCreated() override { BindParts(); }
  void Start() override { BindParts(); }

 private:
  void BindParts();
};

// The voice game lobby's line of the current winners of one rating, sliding in and out.
class VoiceGameRatingLobbyTopLineView : public Vorl::Utils::ValidateComponent, public virtual UI::DeclaredParts {
 public:
  int _topType = 0;  // a RatingTopType
  std::vector<VoiceGameRatingLobbyTopAvatarView*> _topAvatarViews;
  VORL_DECLARED_OPTIONAL_PART(engine::RectTransform, _animatedContainer);
  VORL_DECLARED_OPTIONAL_PART(engine::RectTransform, _animatedImage);
  const IRatingTopWinners* _ratingsController = nullptr;
  static constexpr float Duration = 1.0f;
  static constexpr float ImageWight = 52.0f;
  static constexpr float ImageOffset = -14.0f;
  static constexpr float OffsetX = 12.0f;
  static constexpr float OffsetY = -36.0f;
  static constexpr float PanelWight = 102.0f;

  void Initialize(const IRatingTopWinners* ratingsController);
  void SetActive(bool value, bool withResetPos);
  void Show();
  void Hide();

 protected:
  void OnCreated() override { BindParts(); }
  void Start() override { BindParts(); }
  void OnDestroying() override;

 private:
  void BindParts();
  engine::Tween _containerTween;
  engine::Tween _imageTween;
};

}  // namespace Vorl::UI
