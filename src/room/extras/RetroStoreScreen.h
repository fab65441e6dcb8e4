#pragma once
// The retro store: the crystal balance, the general loot boxes with their drop chances and the
// season's boxes with their title and countdown. Everything goes through RetroStoreService.

#include <any>
#include <cstdint>
#include <string>
#include <vector>

#include "data/config/OffersConfigRecords.h"
#include "engine/ui/Geometry.h"
#include "ui/framework/Framework.h"

namespace Vorl::Widgets {
class PopupWithText;
}

namespace Vorl {

class RetroStoreService;
class RetroStoreGeneralWidget;
class RetroStoreSeasonWidget;
class RetroStoreProbabilitiesHint;
class RetroStoreValuePanel;

// Boxes shown as they stand in place of the store's, with no buy or hint actions; a show without
// them (or with none in either row) shows the store's.
struct RetroStoreBoxes {
  std::string seasonTitle;
  std::vector<Config::RetroStoreLootBox> general, season;
  bool empty() const { return general.empty() && season.empty(); }
};

class RetroStoreScreenView;
class RetroStoreScreen : public UI::AScreenWith<RetroStoreBoxes, RetroStoreScreenView> {
 public:
  VORL_UI_MODEL(RetroStoreScreen)
  bool canGoBack() const override { return true; }
  engine::Routine OnShowing(UI::ProgressStatePtr state, std::any parameter) override;
  engine::Routine OnHiding(UI::ProgressStatePtr state) override;
  RetroStoreService* service() const;
  void GoPreviousScreen();
};

class RetroStoreScreenView : public UI::AScreenView<RetroStoreScreen> {
 public:
  void Initialize(const std::string& seasonTitle, uint64_t endTime);
  // Shows the given boxes; the view keeps them while its rows show them.
  void Fill(const RetroStoreBoxes& boxes);
  void UnsubscribeValue();
  // Every buy button of both rows takes presses again.

  void OnBuyPressed(const Config::RetroStoreLootBox& lootBox, engine::Rect buttonRect, std::function<void()> done,
                    std::function<void(const std::string&)> failed);
  void OnGeneralHintPressed(const Config::RetroStoreLootBox& lootBox, engine::Rect anchor);
  void OnSeasonHintPressed(const Config::RetroStoreLootBox& lootBox, engine::Rect anchor);
  void OnValueHintPressed(engine::Rect anchor);

  RetroStoreGeneralWidget* generalWidget() const { return _generalWidget; }
  RetroStoreSeasonWidget* seasonWidget() const { return _seasonWidget; }
  RetroStoreProbabilitiesHint* probabilitiesHint() const { return _probabilitiesHint; }
  RetroStoreValuePanel* valuePanel() const { return _valuePanel; }
  Widgets::PopupWithText* textBubble() const { return _popupWithText; }

 private:
  void ShowBubble(engine::Rect at, const std::string& text);
  RetroStoreBoxes _givenBoxes;
  VORL_PART(RetroStoreValuePanel, _valuePanel);
  VORL_PART(RetroStoreGeneralWidget, _generalWidget);
  VORL_PART(RetroStoreSeasonWidget, _seasonWidget);
  VORL_PART(Widgets::PopupWithText, _popupWithText);
  VORL_PART(RetroStoreProbabilitiesHint, _probabilitiesHint);
  VORL_BUTTON(_backButton, OnBackPressed());
  void OnBackPressed();
};

}  // namespace Vorl
