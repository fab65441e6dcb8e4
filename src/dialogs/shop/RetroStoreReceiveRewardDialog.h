#pragma once
// The prize a retro store box brought: the chest opens, the prize comes out, the shine plays and
// the receive button appears; receiving adds the prize to the player's state, once. The server
// gave the prize with the purchase, so a close by the back key or the cross mirrors it as well;
// its coins are the purchase answer's status's.

#include "data/config/OffersConfigRecords.h"
#include "engine/loop/Routine.h"
#include "net/records/RewardRecords.h"
#include "ui/framework/Framework.h"

namespace engine {
class SceneObject;
class SkeletonAnimation;
class Text;
}  // namespace engine

class RemoteRawImage;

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

// Makes the prize's item from the dialog's item template under a place, showing the prizes.
class RetroStoreRewardItemMaker {
 public:
  void SetTemplate(engine::SceneObject* itemTemplate) { _template = itemTemplate; }
  // Null without a template, or when the template is not a prize item (nothing is left behind).
  Widgets::PrizeItemView* Create(const PrizesBasic& prizes, engine::SceneObject* placeholder) const;

 private:
  engine::SceneObject* _template = nullptr;
};

class RetroStoreReceiveRewardDialogView;
class RetroStoreReceiveRewardDialog
    : public UI::ADialogWith<RetroStoreReceiveRewardDialogParameters, RetroStoreReceiveRewardDialogView> {
 public:
  VORL_UI_MODEL(RetroStoreReceiveRewardDialog)
  using Parameters = RetroStoreReceiveRewardDialogParameters;
  // Adds the prizes once, however often it is called, and hides the dialog.
  void AddPrizesAndHide();
  bool taken() const { return _taken; }
  void OnHide() override;

 protected:
  void OnParameter(const RetroStoreReceiveRewardDialogParameters& parameters) override;

 private:
  void MirrorPrizes();

  RetroStoreReceiveRewardDialogParameters _parameters;
  bool _taken = false;
  // The account the prizes were bought for.
  uint64_t _owner = 0;
};

class RetroStoreReceiveRewardDialogView : public UI::AnimatedAppearDialogView<RetroStoreReceiveRewardDialog> {
 public:
  static constexpr const char* ANIMATION_START = "start";
  static constexpr const char* ANIMATION_LOOP = "loop";
  static constexpr float ANIMATION_START_DELAY = 0.55f;
  static constexpr float ANIMATION_START_SHINE_DELAY = 1.55f;
  static constexpr float ANIMATION_START_SHINE_DURATION = 3.3f;
  static constexpr float ANIMATION_INIT_DELAY = 0.1f;

  void Fill(const RetroStoreReceiveRewardDialogParameters& parameters) { Initialize(parameters.prizes, parameters.lootBox); }
  // The prize under its placeholder, hidden until the chest has opened; the reveal starts.
  void Initialize(const PrizesBasic& reward, const Config::RetroStoreLootBox& lootBox);
  // The chest opens, and the prize shows a moment later.
  void PlayRewardAnimation();
  // The prize's reveal, the receive button and the shine, which loops once it has started.
  void PlayShineAnimation();
  void OnReceiveButtonPressed();
  Widgets::PrizeItemView* item() const { return _item; }
  engine::SceneObject* itemPlaceholder() const { return _itemPlaceholder; }
  engine::Button* receiveButton() const { return _receiveButton; }
  ::RemoteRawImage* lootBoxImage() const { return _lootBoxImage; }

 protected:
  void OnHidden() override;

 private:
  engine::Routine Reveal();
  engine::Routine OpenChest();
  engine::Routine Shine();

  VORL_PART(engine::Text, _titleText);
  VORL_PART(engine::SceneObject, _itemPlaceholder);
  VORL_BUTTON(_receiveButton, OnReceiveButtonPressed());
  VORL_DECLARED_OPTIONAL_PART(engine::SkeletonAnimation, _openChestSkeleton);
  VORL_DECLARED_OPTIONAL_PART(engine::SkeletonAnimation, _shineSkeleton);
  // The box's picture, from the content host.
  VORL_DECLARED_OPTIONAL_PART(::RemoteRawImage, _lootBoxImage);
  RetroStoreRewardItemMaker _rewardFactory;
  Widgets::PrizeItemView* _item = nullptr;
  engine::RoutineHandle _reveal;
  engine::RoutineHandle _chest;
  engine::RoutineHandle _shine;
};

}  // namespace Vorl::FeatureDialogs
