#pragma once
// What a league place's loot box may hold: the place, the award's total coin value and the box's
// goods, product ranges and gift ranges in three rows parted by separators. The popup points its
// arrow at the loot-box button that opened it; that button stays above the popup, and a second
// press on it closes the popup.

#include <any>
#include <array>
#include <memory>
#include <string>

#include "engine/ui/Geometry.h"
#include "progress/leagues/PrizeViews.h"
#include "ui/framework/AnimatedAppearDialogView.h"
#include "ui/framework/Framework.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace Vorl::FeatureDialogs {

class LootPrizesDialogView;
class LootPrizesDialog : public UI::ADialogWith<LootDataForPopup, LootPrizesDialogView> {
 public:
  VORL_UI_MODEL(LootPrizesDialog)
  using ShowParameters = LootDataForPopup;
};

class LootPrizesDialogView : public UI::AnimatedAppearDialogView<LootPrizesDialog> {
 public:
  ~LootPrizesDialogView() override;
  void Fill(const LootDataForPopup& lootData) { Initialize(lootData); }
  void Initialize(const LootDataForPopup& lootData);
  void SetupReferenceButton(engine::Button* button);
  void Setup(int32_t levelPlaceId, const std::shared_ptr<RangePrizes>& lootPrizes, const std::shared_ptr<ShortProfile>& profile);
  void UpdateArrowPositionBasedOnButton();
  void UpdateDialogPositionBasedOnArrow();
  void OnLootButtonClicked();
  void OnHelpPressed() {}
  void OnShow() override;
  void OnHide() override;

  engine::SceneObject* GoodsContainer() const { return _guaranteedRewardsContainer[0]; }
  engine::SceneObject* ProductsContainer() const { return _guaranteedRewardsContainer[1]; }
  engine::SceneObject* GiftsContainer() const { return _guaranteedRewardsContainer[2]; }
  engine::SceneObject* GoodsProductsSeparator() const { return _lootSeparators[0]; }
  engine::SceneObject* ProductsGiftsSeparator() const { return _lootSeparators[1]; }
  engine::Button* referenceButton() const { return _referenceButton.get(); }

 protected:
  void BindTemplateParts(const engine::TemplateParts& parts) override;

 private:
  engine::Routine AlignAndAppear();
  void ReleaseReferenceButton();
  std::string Caption(const std::string& key, const std::string& fallback) const;

  engine::Color _firstPlaceColor = engine::Color::white();
  engine::Color _notFirstPlaceColor = engine::Color::black();
  VORL_OPTIONAL_PART(engine::SceneObject, _popupBody);
  VORL_OPTIONAL_PART(engine::SceneObject, _placeIcon);
  VORL_OPTIONAL_PART(engine::Text, _placeText);
  VORL_OPTIONAL_PART(engine::Text, _placeHeaderText);
  VORL_OPTIONAL_PART(engine::Text, _overalRewardValueText);
  VORL_OPTIONAL_PART(engine::SceneObject, _rareRewardsContainer);
  std::array<engine::SceneObject*, 3> _guaranteedRewardsContainer{};
  std::array<engine::SceneObject*, 2> _lootSeparators{};
  VORL_OPTIONAL_PART(engine::SceneObject, _goodsContainer);
  VORL_OPTIONAL_PART(engine::SceneObject, _productsContainer);
  VORL_OPTIONAL_PART(engine::SceneObject, _giftsContainer);
  VORL_OPTIONAL_PART(engine::SceneObject, _goodsProductsSeparator);
  VORL_OPTIONAL_PART(engine::SceneObject, _productsGiftsSeparator);
  VORL_OPTIONAL_PART(engine::SceneObject, _arrow);
  VORL_OPTIONAL_BUTTON(_closeButton, HideClick());
  engine::SceneObject* _frameSlotPrefab = nullptr;
  engine::SceneObject* _goodsSlotPrefab = nullptr;
  engine::SceneObject* _productSlotPrefab = nullptr;
  engine::SceneObject* _giftSlotPrefab = nullptr;
  engine::Weak<engine::Button> _referenceButton;
  int _referenceListener = 0;
  float _relativeRectMidY = 0;
  std::string _uniqueFormat = "{0} <b>x1</b>";
  std::string _rangedFormat = "{0} <b>x{1}-{2}</b>";
  // Below the "xhdpi" screen the captions keep only their counts.
  bool _smallScreen = false;
  engine::RoutineHandle _appearRoutine;
};

}  // namespace Vorl::FeatureDialogs
