#pragma once
// Two small views of the league screen's footer area: the rewarded-advert button of the league's
// ad point and the league-pass widget that offers the passes to a higher league.

#include <cstdint>
#include <memory>

#include "engine/loop/Scene.h"
#include "ui/widgets/RewardedVideoButton.h"
#include "ui/framework/DeclaredParts.h"

namespace Vorl {

class IAdverts;
class LeaguePassSlot;
class MagicBoxesController;

class AdsRewardLeagueScreenView : public engine::Component {
 public:
  static constexpr const char* kAdPoint = "league_screen";
  // Shown only while the league's ad point is configured and active at `adverts`; the button
  // then offers that point's reward and takes presses once a video has loaded.
  void Init(IAdverts* adverts);
  bool isShown() const { return sceneObject()->isActive(); }
  Widgets::RewardedVideoButton* button() const { return _button; }

 protected:
  void OnCreated() override;
  void OnShown() override;
  void OnHidden() override;

 private:
  void Bind();
  void Subscribe();
  void Unsubscribe();
  Widgets::RewardedVideoButton* _button = nullptr;
  // The facade of the last Init, read null once it is gone.
  IAdverts* _adverts = nullptr;
  std::weak_ptr<char> _advertsLife;
  // The facade listened to while shown.
  IAdverts* _listened = nullptr;
  uint64_t _loadedToken = 0;
};

class LeagueLeaguepassWidget : public engine::Component, public virtual UI::DeclaredParts {
 public:
  // Shows the widget while the magic boxes offer a league pass, with the player's league beside
  // the highest league a configured pass leads to; hides it otherwise.
  void Init(MagicBoxesController* magicBoxes);
  void OnBuyPressed();
  bool isShown() const { return sceneObject()->isActive(); }
  LeaguePassSlot* slot() const { return _slot; }
  // The highest league above the player's own that a configured pass leads to (0 for none).
  static uint32_t TargetLeague();

 protected:
  void OnCreated() override;

 private:
  void Bind();
  bool _bound = false;
  VORL_OPTIONAL_BUTTON(_buyButton, OnBuyPressed());
  LeaguePassSlot* _slot = nullptr;
  MagicBoxesController* _magicBoxes = nullptr;
};

}  // namespace Vorl
