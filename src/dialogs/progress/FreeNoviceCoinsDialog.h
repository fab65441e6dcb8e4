#pragma once
// The free novice bonus: the days of the series as cards (past days collected, today, tomorrow,
// later days numbered), today's gift picked up from the server, its flight to the counters and an
// interstitial after it. In the VIP system's extended layout each card carries its own buttons.

#include <vector>

#include "net/records/NoviceBonusRecords.h"
#include "ui/framework/AnimatedAppearDialogView.h"
#include "ui/framework/DialogContracts.h"

namespace engine {
class SceneObject;
class TemplateParts;
class Text;
}  // namespace engine

namespace Vorl {
class ADailyRewardView;
class VipSystemController;
}  // namespace Vorl
namespace Vorl::UI {
class VerticalGridLayout;
}

namespace Vorl::FeatureDialogs {

class FreeNoviceCoinsDialogView;
class FreeNoviceCoinsDialog : public UI::ADialogWith<UI::NoParameter, FreeNoviceCoinsDialogView> {
 public:
  VORL_UI_MODEL(FreeNoviceCoinsDialog)
  // The back key leaves it up.
  bool canClose() const override { return false; }
  engine::Routine OnShowWith(UI::ProgressStatePtr state, const UI::NoParameter* given) override;
  void OnHide() override;

  VipSystemController* vipSystemController() const;
  // The close control: remembered, and the server told the popup was closed.
  void OnClickClose();
  // The extended card's close: remembered, without the request.
  void OnClose();
  // Remembered, the coin counter told to wait, and today's gift asked for.
  void GetFreeCoins();
  engine::Routine RequestServerForCoins(UI::ProgressStatePtr state);
  void TryShowStaticAd();
};

class FreeNoviceCoinsDialogView : public UI::AnimatedAppearDialogView<FreeNoviceCoinsDialog> {
 public:
  void Initialize(const Config::FreeNoviceBonusOffersData& offersData);
  // Today's card flies its gifts, then the advert and the hide.
  void ShowAnim();
  void OnPickUpButtonPressed();
  void OnClosePressed();
  void HideAndShow();
  // The pick-up starts its one request from here, whichever control asked.
  void StartPickUp();

  const std::vector<ADailyRewardView*>& dailyRewardViews() const { return _dailyRewardViews; }
  engine::Button* pickUpButton() const { return _pickUpButton; }
  engine::Text* descText() const { return _descText; }

 private:
  void InitializeView();
  ADailyRewardView* CreateItem(size_t index);
  static bool IsExtendedUi();

  VORL_BUTTON(_pickUpButton, OnPickUpButtonPressed());
  VORL_OPTIONAL_BUTTON(_closeButton, OnClosePressed());
  VORL_PART(engine::Text, _titleText);
  VORL_PART(engine::Text, _descText);
  VORL_OPTIONAL_PART(engine::SceneObject, _spacer);
  VORL_DECLARED_PART(UI::VerticalGridLayout, _verticalGrid);
  std::vector<ADailyRewardView*> _dailyRewardViews;
  Config::FreeNoviceBonusOffersData _freeNoviceBonusOffersData;
};

}  // namespace Vorl::FeatureDialogs
