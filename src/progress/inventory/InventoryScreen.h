#pragma once
// The inventory: the own card (photo with badge, name in its colour) over one strip per bag of
// goods and the effects panel. A tap on a good opens its popup beside it; the popup's button
// wears the good, takes it off, or (a locked promo good) opens where it is won. Each show builds
// the strips from the inventory and profile as they stand; while shown, the strips follow the
// bags and the worn goods.

#include <any>
#include <optional>
#include <string>
#include <vector>

#include "net/records/GoodsRecords.h"
#include "engine/ui/Geometry.h"
#include "ui/framework/Framework.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace Vorl {

class ExpiredGoodsWidget;
class EffectsWidget;
class InventoryItemPopup;
class InventoryEffectPopup;
class PlayerAvatarWithBadge;
class PlayerStats;
class Profile;
struct ColorGradient;
struct GoodColorEntry;

class InventoryScreenView;

// Follows the bags and the worn goods of the own player into the strips while the screen is
// shown: subscribed at the show, unsubscribed at the hide.
class InventoryModelObserver {
 public:
  explicit InventoryModelObserver(InventoryScreenView* view) : _view(view) {}
  ~InventoryModelObserver() { UnsubscribeInventoryModelChanges(); }
  void SubscribeInventoryModelChanges(PlayerStats* stats);
  void UnsubscribeInventoryModelChanges();
  bool subscribed() const { return !_unsubscribe.empty(); }

 private:
  void Update(Artifact::Type type);
  InventoryScreenView* _view;
  PlayerStats* _stats = nullptr;
  std::vector<std::function<void()>> _unsubscribe;
};

class InventoryScreen : public UI::AScreenViewModelWithStat<InventoryScreenView> {
 public:
  VORL_UI_MODEL(InventoryScreen)
  bool canGoBack() const override { return true; }
  engine::Routine OnShowing(UI::ProgressStatePtr state, std::any parameter) override;

  // The popups beside a tapped good, by its kind.
  void ShowInventoryItemPopup(const ExpiredGood& good, engine::Rect rect);
  void ShowInventoryEffectPopup(const ExpiredGood& good, engine::Rect rect);
  void ShowInventoryItemBadgePopup(const ExpiredGood& good, engine::Rect rect);
  void ShowInventoryItemNameColorPopup(const ColorGradient* gradient, const ExpiredGood& good, engine::Rect rect);
  void ShowInventoryItemMessageColorPopup(const ColorGradient* gradient, const ExpiredGood& good, engine::Rect rect);
  void ShowInventoryItemMessageFramePopup(const std::string& sprite, const ExpiredGood& good, engine::Rect rect);

  // Wear or take off; each returns the id now worn of the good's kind, or none.
  std::optional<std::string> EquipFrame(const ExpiredGood& good);
  std::optional<std::string> EquipHat(const ExpiredGood& good);
  std::optional<std::string> EquipIcon(const ExpiredGood& good);
  std::optional<std::string> EquipBottle(const ExpiredGood& good);
  std::optional<std::string> EquipBackground(const ExpiredGood& good);
  std::optional<std::string> EquipItem(const ExpiredGood& good);
  void DeactivateItem(Artifact::Type type);
  void EquipEffect(const EffectItem& effect);
  // A locked promo good's button: where it is won.
  void OpenPromoTarget(const ExpiredGood& good);

  void ShowPreviousScreen();
  void GoToLeagueScreen();
  void GoToVorlPassScreen();
  void ShowEffectPreviewDialog(const ExpiredGood& good);

  PlayerStats* playerStats() const;
  const Profile* profile() const;
};

class InventoryScreenView : public UI::AScreenView<InventoryScreen> {
 public:
  void OnInitialized() override;
  void OnShow() override;
  void OnHide() override;
  void Update() override;
  void InitProfile();
  void InitInventory();
  // The cells a frame makes at most, and how many of a strip's first cells stand in sight: a
  // show makes the cells in sight of every strip first (top strip first), then the rest.
  static constexpr int kCellsPerFrame = 12;
  static constexpr size_t kCellsInSight = 5;
  bool hasPendingCells() const;
  // The strip of a kind (animated backgrounds share the backgrounds').
  ExpiredGoodsWidget* WidgetOf(Artifact::Type type) const;
  EffectsWidget* effectsWidget() const { return _effectsWidget; }
  InventoryItemPopup* itemPopup() const { return _itemPopup; }
  InventoryEffectPopup* effectPopup() const { return _effectPopup; }
  PlayerAvatarWithBadge* playerIcon() const { return _playerIcon; }
  InventoryModelObserver& observer() { return _observer; }

  // The popups, the view's side: the statistic, then the popup with the equip action.
  void ShowPopup(const ExpiredGood& good, engine::Rect rect, bool withPreview);
  void ShowColorPreview(const ColorGradient* gradient, const std::string& frameSprite, const ExpiredGood& good, engine::Rect rect);
  void OnInventoryItemPopupPressed(const ExpiredGood& good);
  void EmptyItemPressed(Artifact::Type type);
  void UpdateIcon();
  void UpdateHeaderName();

  std::vector<GoodColorEntry> GetMessageColorInventoryData() const;
  std::vector<GoodColorEntry> GetNameColorInventoryData() const;

 private:
  void InitExpiredGoodsWidgetData(ExpiredGoodsWidget* widget, Artifact::Type kind, const std::string& placeholder);
  void InitEmptyItemGoodsWidgetData(ExpiredGoodsWidget* widget, Artifact::Type kind);
  void OnBackButtonPressed();
  void HidePopups();
  void RouteTaps();
  void MakePendingCells();
  // The strips from the top of the screen down.
  std::vector<ExpiredGoodsWidget*> StripsInOrder() const;

  VORL_OPTIONAL_BUTTON(_backButton, OnBackButtonPressed());
  VORL_OPTIONAL_PART(engine::Text, _nameText);
  VORL_OPTIONAL_PART(engine::Text, _previewName);
  VORL_OPTIONAL_PART(engine::SceneObject, _previewPanel);
  VORL_OPTIONAL_PART(engine::SceneObject, _previewBubble);
  VORL_OPTIONAL_PART(engine::Text, _previewMessage);
  VORL_DECLARED_OPTIONAL_PART(PlayerAvatarWithBadge, _playerIcon);
  VORL_DECLARED_OPTIONAL_PART(PlayerAvatarWithBadge, _previewAvatar);
  VORL_DECLARED_OPTIONAL_PART(EffectsWidget, _effectsWidget);
  VORL_DECLARED_PART(ExpiredGoodsWidget, _framesWidget);
  VORL_DECLARED_PART(ExpiredGoodsWidget, _hatsWidget);
  VORL_DECLARED_PART(ExpiredGoodsWidget, _iconsWidget);
  VORL_DECLARED_PART(ExpiredGoodsWidget, _bottlesWidget);
  VORL_DECLARED_PART(ExpiredGoodsWidget, _backgroundsWidget);
  VORL_DECLARED_PART(ExpiredGoodsWidget, _badgesWidget);
  VORL_DECLARED_PART(ExpiredGoodsWidget, _nameColorWidget);
  VORL_DECLARED_PART(ExpiredGoodsWidget, _messageColorWidget);
  VORL_DECLARED_PART(ExpiredGoodsWidget, _messageFrameWidget);
  VORL_DECLARED_PART(ExpiredGoodsWidget, _roomBackgroundWidget);
  VORL_DECLARED_PART(ExpiredGoodsWidget, _mutialVorlAnimationWidget);
  VORL_DECLARED_PART(InventoryItemPopup, _itemPopup);
  VORL_DECLARED_PART(InventoryEffectPopup, _effectPopup);

  std::string _framesPlaceholderText, _hatsPlaceholderText, _iconsPlaceholderText, _bottlesPlaceholderText,
      _backgroundsPlaceholderText;
  InventoryModelObserver _observer{this};
  std::function<void()> _iconUnsubscribe;
};

}  // namespace Vorl
