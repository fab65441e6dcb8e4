#pragma once
// The retro store: the crystal balance, the general loot boxes with their drop chances and the
// season's boxes with their title and countdown. Everything goes through RetroStoreService.

#include <any>
#include <cstdint>
#include <string>

#include "engine/ui/Geometry.h"
#include "ui/framework/Framework.h"

namespace Vorl::Widgets {
class PopupWithText;
}

namespace Vorl {

namespace Config {
struct RetroStoreLootBox;
}
class RetroStoreService;
class RetroStoreGeneralWidget;
class RetroStoreSeasonWidget;
class RetroStoreProbabilitiesHint;
class RetroStoreValuePanel;

class RetroStoreScreenView;
class RetroStoreScreen : public UI::AScreenViewModel<RetroStoreScreenView> {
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
  void UnsubscribeValue();
  // Every buy button of both rows takes presses again.
  void UnlockBuyButtons();

  void OnBuyPressed(const Config::RetroStoreLootBox& lootBox, engine::Rect buttonRect);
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
  VORL_PART(RetroStoreValuePanel, _valuePanel);
  VORL_PART(RetroStoreGeneralWidget, _generalWidget);
  VORL_PART(RetroStoreSeasonWidget, _seasonWidget);
  VORL_PART(Widgets::PopupWithText, _popupWithText);
  VORL_PART(RetroStoreProbabilitiesHint, _probabilitiesHint);
  VORL_BUTTON(_backButton, OnBackPressed());
  void OnBackPressed();
};

}  // namespace Vorl
