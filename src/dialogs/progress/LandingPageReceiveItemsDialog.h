#pragma once
// What the landing page's purchases brought, a card a prize, and OK. Opened with what the server
// granted; `needCollectLocal` asks it to mirror the prizes on the player. The mirror is done as the
// dialog shows (the back key closes it without OK), once, and only for what no answer carries:
// coins come with the server's balance and are never added here.

#include <any>

#include "net/records/RewardRecords.h"
#include "ui/framework/AnimatedAppearDialogView.h"
#include "ui/framework/DialogContracts.h"
#include "ui/framework/dialog_keys/ShopDialogKeys.h"

namespace Vorl {
class PlayerStats;
}

namespace Vorl::FeatureDialogs {

class LandingPageReceiveItemsDialogView;
class LandingPageReceiveItemsDialog : public UI::ADialogWith<UI::LandingPageReceiveItemsParameters, LandingPageReceiveItemsDialogView> {
 public:
  VORL_UI_MODEL(LandingPageReceiveItemsDialog)
  using OpenParameters = UI::LandingPageReceiveItemsParameters;
  engine::Routine OnShowWith(UI::ProgressStatePtr state, const OpenParameters* given) override;
  // Mirrors the items' products on the player (coins never); the number of products added.
  int CollectItemsLocal(const PrizesBasic& items);

 private:
  PlayerStats* playerStats() const;
};

class LandingPageReceiveItemsDialogView : public UI::AnimatedAppearDialogView<LandingPageReceiveItemsDialog> {
 public:
  void Initialize(const PrizesBasic& items, bool needCollect);
  size_t shownItems() const { return _shownItems; }

 private:
  VORL_OPTIONAL_PART(engine::SceneObject, _itemPlaceholder);
  VORL_OPTIONAL_BUTTON(_okBtn, HideClick());
  size_t _shownItems = 0;
};

}  // namespace Vorl::FeatureDialogs
