#pragma once
// The small season-pass views other screens and dialogs embed: the promo banners of the league,
// album and contest screens, the pass picture of reward dialogs, a room background's preview,
// the premium advantages, the full-screen prize view, the best prizes' cells and the league
// screen's panel about pass points earned in the tour. Each reads the pass module when set up.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/loop/Routine.h"
#include "engine/loop/Scene.h"
#include "ui/framework/DeclaredParts.h"

class RemoteRawImage;

namespace engine {
class Button;
class RectTransform;
class SceneObject;
class Text;
}  // namespace engine

namespace Vorl::Config {
struct VorlPassSeasonInfo;
}
namespace Vorl::Widgets {
class ConditionCheckComponent;
class GoodsAvatarSlot;
class PopupWithText;
}  // namespace Vorl::Widgets

namespace Vorl {

struct PrizesBasic;
struct VorlPassPointsReward;

enum class VorlPassPrizeType {
  none = 0,
  good = 1,
  effect = 2,
  product = 3,
  sticker = 4,
  background = 5,
  bottle = 6,
  petBox = 7,
  animatedBackground = 8,
  chatMessageFrame = 9,
  roomBackground = 10,
  emoticon = 11
};

// The address of one of the season's pictures: the season's template with its code, the screen
// density and the picture's name; under an experiment the name's ".png" becomes "Exp.png".
std::string SeasonPictureUrl(const Config::VorlPassSeasonInfo& season, const std::string& imageName, bool experiment = false);

// A bottle picture that turns once round when asked, and a cosmetic shown on the player's own
// avatar: the two previews of a pass prize.
class VorlPassPrizePreview {
 public:
  // Shows the preview of `type` (a bottle or a good) and hides the other; other types show none.
  static void Show(VorlPassPrizeType type, const PrizesBasic& prizes, engine::SceneObject* bottleView, Widgets::GoodsAvatarSlot* frameView);
  // Turns the bottle once round over a second.
  static engine::Routine Spin(engine::RectTransform* bottle);
};

class VorlPassPromoPanel : public engine::Component {
 public:
  void Setup(bool is51Exp);
  const std::string& loadedUrl() const { return _url; }

 private:
  RemoteRawImage* _banner = nullptr;
  std::string _url;
};

class VorlPassContestPromoPanel : public engine::Component {
 public:
  void Setup();
  const std::string& loadedUrl() const { return _url; }

 private:
  RemoteRawImage* _banner = nullptr;
  std::string _url;
};

class VorlPassRewardDialogPanel : public engine::Component {
 public:
  void Setup();
  const std::string& loadedUrl() const { return _url; }

 private:
  RemoteRawImage* _vorlPassImage = nullptr;
  std::string _url;
};

class VorlPassRoomBackgroundPreview : public engine::Component {
 public:
  void Setup(const std::string& roomBackgroundId);
  const std::string& loadedUrl() const { return _url; }

 private:
  RemoteRawImage* _bg = nullptr;
  std::string _url;
};

// The premium's advantages under the variety experiment, as figures.
class VorlPassAdvantagePanel : public engine::Component, public virtual UI::DeclaredParts {
 public:
  using InfoClick = std::function<void(engine::RectTransform*, int)>;
  void Setup(InfoClick infoClick);
  void OnInfoButtonPressed();

 protected:
  void OnCreated() override { BindParts(); }

 private:
  void BindParts();
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _vpPointsPercent);
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _frameCount);
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _coinsCount);
  VORL_DECLARED_OPTIONAL_PART(engine::RectTransform, _infoButtonRect);
  VORL_NAMED_OPTIONAL_BUTTON(_infoButton, "_infoButtonRect", OnInfoButtonPressed());
  InfoClick _infoClick;
};

// The same advantages as sentences.
class VorlPassAdvantagePanelControl : public engine::Component, public virtual UI::DeclaredParts {
 public:
  void Setup();

 protected:
  void OnCreated() override { BindParts(); }

 private:
  void BindParts();
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _coinsAdv);
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _frameAdv);
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _bgAdv);
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _vpPointsAdv);
};

// One prize of the full-screen promo: its level, kind and title, and its bottle or cosmetic.
class VorlPassFullscreenRewardView : public engine::Component, public virtual UI::DeclaredParts {
 public:
  void Setup(VorlPassPrizeType type, const std::shared_ptr<PrizesBasic>& prize, int levelId, const std::string& prizeText,
             bool isDefaultLevelText);

 protected:
  void OnCreated() override { BindParts(); }
  void OnDestroying() override;

 private:
  void BindParts();
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _levelText);
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _typeText);
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _prizeTitle);
  Widgets::GoodsAvatarSlot* _frameView = nullptr;
  VORL_OPTIONAL_PART(engine::SceneObject, _bottleView);
  engine::RoutineHandle _spin;
};

// One of the season's best prizes at the head of the level list.
class VorlPassPrizeWidgetTopReward : public engine::Component, public virtual UI::DeclaredParts {
 public:
  void Setup(VorlPassPrizeType type, const std::shared_ptr<PrizesBasic>& prizes, int levelId, bool unlocked);
  void RotateBottle();
  VorlPassPrizeType type() const { return _type; }

 protected:
  void OnCreated() override { BindParts(); }
  void OnDestroying() override;

 private:
  void BindParts();
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _levelText);
  Widgets::GoodsAvatarSlot* _frameView = nullptr;
  VORL_OPTIONAL_PART(engine::SceneObject, _bottleView);
  VORL_OPTIONAL_PART(engine::SceneObject, _unlockIcon);
  VORL_OPTIONAL_PART(engine::SceneObject, _lockIcon);
  VorlPassPrizeType _type = VorlPassPrizeType::none;
  engine::RoutineHandle _spin;
};

// The league screen's panel about the pass points of the tour.
class VorlPassPointsRewardLeaguePanel : public engine::Component, public virtual UI::DeclaredParts {
 public:
  void Initialize(std::shared_ptr<VorlPassPointsReward> reward, int minPoints);
  void OnHintPressed();
  // The hint's text for the kept reward.
  std::string HintText() const;

 protected:
  void OnCreated() override { BindParts(); }

 private:
  void BindParts();
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _currentPointsText);
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _descriptionText);
  VORL_OPTIONAL_PART(engine::SceneObject, _conditionComponentContainer);
  Widgets::ConditionCheckComponent* _firstPlaceComponent = nullptr;
  Widgets::ConditionCheckComponent* _maxPointsComponent = nullptr;
  Widgets::PopupWithText* _hintWithText = nullptr;
  VORL_DECLARED_OPTIONAL_PART(engine::RectTransform, _hintTarget);
  VORL_OPTIONAL_BUTTON(_hintButton, OnHintPressed());
  std::shared_ptr<VorlPassPointsReward> _reward;
};

}  // namespace Vorl
