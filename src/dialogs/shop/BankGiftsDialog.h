#pragma once
// The gifts that came with a bought pack, as the server tells them after the purchase: its bonus
// coins and each gift with its count. Taking them flies the gifts to the counters and shows them
// among the player's gifts.

#include <cstdint>
#include <vector>

#include "engine/loop/Routine.h"
#include "net/records/RelationsEventsRecords.h"
#include "ui/framework/AnimatedAppearDialogView.h"
#include "ui/framework/DialogContracts.h"

namespace engine {
class ScrollPane;
class Text;
}  // namespace engine
namespace Vorl {
class PrizeIcon;
struct DialogsCollaborators;
}  // namespace Vorl

namespace Vorl::FeatureDialogs {

class BankGiftsDialogView;

class BankGiftsDialog : public UI::ADialogWith<Network::Events::PackBonusRewards, BankGiftsDialogView> {
 public:
  VORL_UI_MODEL(BankGiftsDialog)
  using ShowParameters = Network::Events::PackBonusRewards;
  // Told over the bank as its purchase ends: never behind it in the queue.
  bool queued() const override { return false; }
  bool holdsQueue() const override { return true; }
  const DialogsCollaborators* app() const;
  // The server granted the gifts: the player's shown gifts take them, once a show.
  void AddGiftsToPlayerProfileFromBonusPack();
  int giftsAdded() const { return _giftsAdded; }

 protected:
  void OnParameter(const Network::Events::PackBonusRewards& reward) override;

 private:
  Network::Events::PackBonusRewards _reward;
  bool _added = false;
  int _giftsAdded = 0;
};

class BankGiftsDialogView : public UI::AnimatedAppearDialogView<BankGiftsDialog> {
 public:
  static constexpr int kDefaultMaxViewportHeight = 480;
  // The most gifts the grid shows (and flies), a few scrolled rows: a push may name far more, all
  // of them the player's all the same.
  static constexpr size_t kMostShownGifts = 60;

  void Fill(const Network::Events::PackBonusRewards& reward);
  void Initialize(const Network::Events::PackBonusRewards& reward);
  void OnGetRewardPressed();
  void OnPrizesAnimationCompleted();
  void OnShow() override;
  void OnHide() override;

  const std::vector<PrizeIcon*>& prizeIcons() const { return _prizeIcons; }
  bool rewardsGot() const { return _rewardsGot; }
  // The height the gifts' viewport was given, and whether it scrolls.
  float visibleHeight() const { return _visibleHeight; }
  bool scrolls() const { return _scrolls; }

 private:
  void BindParts();

  engine::SceneObject* _prizePrefab = nullptr;
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _description);
  VORL_DECLARED_OPTIONAL_PART(engine::ScrollPane, _scrollRect);
  VORL_OPTIONAL_PART(engine::SceneObject, _visibleRect);
  VORL_OPTIONAL_PART(engine::SceneObject, _contentGrid);
  VORL_OPTIONAL_BUTTON(_okButton, OnGetRewardPressed());
  int maxHeightOfContentViewport = kDefaultMaxViewportHeight;
  std::vector<PrizeIcon*> _prizeIcons;
  std::vector<int64_t> _prizeCounts;
  engine::RoutineHandle _prizesAnimationCoroutine;
  bool _rewardsGot = false;
  float _visibleHeight = 0;
  bool _scrolls = false;
};

}  // namespace Vorl::FeatureDialogs
