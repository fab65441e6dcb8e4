#pragma once
// The prize a retro store box brought; taking it adds it to the player's state.

#include "data/config/OffersConfigRecords.h"
#include "net/records/RewardRecords.h"
#include "ui/framework/Framework.h"

namespace engine {
class SceneObject;
class Text;
}  // namespace engine

namespace Vorl {
class PlayerStats;
namespace Widgets {
class PrizeItemView;
}
}  // namespace Vorl

namespace Vorl::FeatureDialogs {

struct RetroStoreReceiveRewardDialogParameters {
  Config::RetroStoreLootBox lootBox;
  PrizesBasic prizes;
  PlayerStats* playerStats = nullptr;
};

class RetroStoreReceiveRewardDialogView;
class RetroStoreReceiveRewardDialog
    : public UI::ADialogWith<RetroStoreReceiveRewardDialogParameters, RetroStoreReceiveRewardDialogView> {
 public:
  VORL_UI_MODEL(RetroStoreReceiveRewardDialog)
  using Parameters = RetroStoreReceiveRewardDialogParameters;
  // Adds the prizes once, however often it is called.
  void TakeReward();
  bool taken() const { return _taken; }

 protected:
  void OnParameter(const RetroStoreReceiveRewardDialogParameters& parameters) override { _parameters = parameters; }

 private:
  RetroStoreReceiveRewardDialogParameters _parameters;
  bool _taken = false;
};

class RetroStoreReceiveRewardDialogView : public UI::AnimatedAppearDialogView<RetroStoreReceiveRewardDialog> {
 public:
  void Fill(const RetroStoreReceiveRewardDialogParameters& parameters);
  void OnTakePressed();
  Widgets::PrizeItemView* item() const { return _item; }

 private:
  VORL_PART(engine::Text, _titleText);
  VORL_PART(engine::SceneObject, _rewardPlaceholder);
  VORL_BUTTON(_takeButton, OnTakePressed());
  Widgets::PrizeItemView* _item = nullptr;
};

}  // namespace Vorl::FeatureDialogs
