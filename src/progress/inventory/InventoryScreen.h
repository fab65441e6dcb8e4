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
#include "net/records/RecordEvents.h"
#include "engine/ui/Geometry.h"
#include "ui/framework/Framework.h"
#include "ui/widgets/ChatMessageFrameView.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace Vorl {

class ExpiredGoodsWidget;
class EffectsWidget;
class InventoryItemPopup;
class InventoryEffectPopup;
class InventoryItemBadgePopup;
class InventoryItemNameColorPopup;
class InventoryItemMessageColorPopup;
class InventoryItemMessageFramePopup;
class PlayerAvatarWithBadge;
class PlayerStats;
class Profile;
struct ColorGradient;
struct GoodColorEntry;
using MessageColorInventoryData = GoodColorEntry;
using NameColorInventoryData = GoodColorEntry;

class InventoryScreenView;

// Follows the bags and the worn goods of the own player into the strips while the screen is
// shown: subscribed at the show, unsubscribed at the hide.
class InventoryModelObserver {
 public:
  InventoryModelObserver() = default;
  InventoryModelObserver(const InventoryModelObserver&) = delete;
  InventoryModelObserver& operator=(const InventoryModelObserver&) = delete;
  ~InventoryModelObserver() { UnsubscribeInventoryModelChanges(); }
  // The screen's twelve widgets, once its parts are bound; they live as long as the screen view
  // that owns the observer.
  void SetWidgets(ExpiredGoodsWidget* framesWidget, ExpiredGoodsWidget* hatsWidget, ExpiredGoodsWidget* iconsWidget,
                  EffectsWidget* effectsWidget, ExpiredGoodsWidget* bottlesWidget, ExpiredGoodsWidget* backgroundWidget,
                  ExpiredGoodsWidget* badgeWidget, ExpiredGoodsWidget* messageColorWidget, ExpiredGoodsWidget* nameColorWidget,
                  ExpiredGoodsWidget* messageFrameWidget, ExpiredGoodsWidget* roomBackgroundWidget,
                  ExpiredGoodsWidget* mutualVorlAnimationWidget);
  // The strip a kind's changes go to.
  ExpiredGoodsWidget* WidgetOf(Artifact::Type type) const;
  // Each kind's bag and worn good, icons first; the effects through the worn effect alone.
  void SubscribeInventoryModelChanges(PlayerStats* stats);
  void UnsubscribeInventoryModelChanges();
  bool subscribed() const { return !_unsubscribe.empty(); }

  // One handler a kind: the kind's strip takes its bag and worn id as they are now (the optional
  // kinds move their check marks and empty cell at once).
  void UpdateFramesWidgetData() { Update(Artifact::Type::Frames); }
  void UpdateHatsWidgetData() { Update(Artifact::Type::Hats); }
  void UpdateIconsWidgetData() { Update(Artifact::Type::Icons); }
  void UpdateEffectsWidgetData();
  void UpdateBottlesWidgetData() { Update(Artifact::Type::Bottles); }
  void UpdateBackgroundsWidgetData() { Update(Artifact::Type::Backgrounds); }
  void UpdateBadgeWidgetData() { Update(Artifact::Type::Badges); }
  void UpdateNameColorWidgetData() { Update(Artifact::Type::NameColors); }
  void UpdateMessageColorWidgetData() { Update(Artifact::Type::MessageColors); }
  void UpdateMessageFrameWidgetData() { Update(Artifact::Type::MessageFrame); }
  void UpdateRoomBackgroundWidgetData() { Update(Artifact::Type::RoomBackground); }
  void UpdateMutualVorlAnimationWidgetData() { Update(Artifact::Type::MutualVorlAnimation); }

 private:
  using Handler = void (InventoryModelObserver::*)();
  // The handler on the kind's bag event and on the profile's worn-good event of the kind.
  void SubscribeTo(Artifact::Type type, RecordEvent<>& worn, Handler handler);
  void SubscribeToIconsChanges();
  void SubscribeToEffectsChanges();
  // Adds `handler` to `event`, with its removal kept for the unsubscribe (the event's lifetime
  // checked, as the bags may go with an inventory reload).
  void Follow(RecordEvent<>& event, Handler handler);
  void UnsubscribeFrom();
  void Update(Artifact::Type type);
  PlayerStats* _stats = nullptr;
  std::vector<std::function<void()>> _unsubscribe;
  ExpiredGoodsWidget* _framesWidget = nullptr;
  ExpiredGoodsWidget* _hatsWidget = nullptr;
  ExpiredGoodsWidget* _iconsWidget = nullptr;
  EffectsWidget* _effectsWidget = nullptr;
  ExpiredGoodsWidget* _bottlesWidget = nullptr;
  ExpiredGoodsWidget* _backgroundWidget = nullptr;
  ExpiredGoodsWidget* _badgeWidget = nullptr;
  ExpiredGoodsWidget* _messageColorWidget = nullptr;
  ExpiredGoodsWidget* _nameColorWidget = nullptr;
  ExpiredGoodsWidget* _messageFrameWidget = nullptr;
  ExpiredGoodsWidget* _roomBackgroundWidget = nullptr;
  ExpiredGoodsWidget* _mutualVorlAnimationWidget = nullptr;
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
  // The retro store, from the inventory.
  void OpenRetroStore();
  static constexpr const char* FROM_PLC = "InventoryScreen";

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
  // The retro store's button (and the room it takes in the header) while the store is on.
  void InitRetroStore(bool enabled);
  void CheckRetroStoreButton(bool enabled);
  // Each strip's set-up for this showing (InitInventory runs them in its order).
  void InitFramesWidgetData();
  void InitHatsWidgetData();
  void InitIconsWidgetData();
  void InitBottlesWidgetData();
  void InitBackgroundsWidgetData();
  void InitBadgeWidgetData();
  void InitMessageColorWidgetData();
  void InitOrHideEffectsWidget();
  void InitNameColorWidgetData();
  void InitMessageFrameWidgetData();
  void InitRoomBackgroundWidgetData();
  void InitMutualVorlAnimationWidgetData();
  // The cells a frame makes at most, and how many of a strip's first cells stand in sight: a
  // show makes the cells in sight of every strip first (top strip first), then the rest.
  static constexpr int kCellsPerFrame = 12;
  static constexpr size_t kCellsInSight = 5;
  bool hasPendingCells() const;
  // The strip of a kind (animated backgrounds share the backgrounds').
  ExpiredGoodsWidget* WidgetOf(Artifact::Type type) const;
  EffectsWidget* effectsWidget() const { return _effectsWidget; }
  InventoryItemPopup* itemPopup() const { return _inventoryItemPopup; }
  InventoryEffectPopup* effectPopup() const { return _inventoryEffectPopup; }
  InventoryItemBadgePopup* badgePopup() const { return _inventoryItemBadgePopup; }
  InventoryItemNameColorPopup* nameColorPopup() const { return _inventoryItemNameColorPopup; }
  InventoryItemMessageColorPopup* messageColorPopup() const { return _inventoryItemMessageColorPopup; }
  InventoryItemMessageFramePopup* messageFramePopup() const { return _inventoryItemMessageFramePopup; }
  engine::Button* retroStoreButton() const { return _retroStoreButton; }
  // The popup a good of that kind opens in (the vorl animations' is the effect popup).
  InventoryItemPopup* PopupOf(Artifact::Type type) const;
  PlayerAvatarWithBadge* playerIcon() const { return _playerIcon; }
  InventoryModelObserver& observer() { return _inventoryObserver; }

  // The popups, the view's side: the statistic, then the popup with the equip action.
  void ShowInventoryItemPopup(const ExpiredGood& good, engine::Rect rect);
  void ShowInventoryEffectPopup(const ExpiredGood& good, engine::Rect rect);
  void ShowInventoryItemBadgePopup(const ExpiredGood& good, engine::Rect rect);
  void ShowInventoryItemNameColorPopup(const ColorGradient* gradient, const ExpiredGood& good, engine::Rect rect);
  void ShowInventoryItemMessageColorPopup(const ColorGradient* gradient, const ExpiredGood& good, engine::Rect rect);
  void ShowInventoryItemMessageFramePopup(const std::string& sprite, const ExpiredGood& good, engine::Rect rect);
  void OnInventoryItemPopupPressed(const ExpiredGood& good);
  void EmptyItemPressed(Artifact::Type type);
  void UpdateIcon();
  void UpdateHeaderName();

  std::vector<MessageColorInventoryData> GetMessageColorInventoryData() const;
  std::vector<NameColorInventoryData> GetNameColorInventoryData() const;

 private:
  void InitExpiredGoodsWidgetWidgetData(ExpiredGoodsWidget* widget, Artifact::Type kind, const std::string& placeholder);
  void InitEmptyItemGoodsWidgetData(ExpiredGoodsWidget* widget, Artifact::Type kind);
  // The statistic of a tapped good, and the action of its popup's button: wear or take off, or
  // (a locked promo good) open where it is won.
  void SendItemClick(const ExpiredGood& good) const;
  std::function<void()> EquipAction(const ExpiredGood& good);
  // Wires the popup's button (one press at a time) and shows the popup by `show`.
  template <class Popup, class ShowIt>
  void ShowItemPopupOf(Popup* popup, const ExpiredGood& good, ShowIt show);
  void OnBackButtonPressed();
  void OpenRetroStorePressed();
  void HidePopups();
  void RouteTaps();
  void MakePendingCells();
  // The strips from the top of the screen down.
  std::vector<ExpiredGoodsWidget*> StripsInOrder() const;

  VORL_OPTIONAL_BUTTON(_backButton, OnBackButtonPressed());
  VORL_OPTIONAL_BUTTON(_retroStoreButton, OpenRetroStorePressed());
  VORL_OPTIONAL_PART(engine::SceneObject, _retroStoreOffsetComponent);
  VORL_OPTIONAL_PART(engine::Text, _nameText);
  VORL_DECLARED_OPTIONAL_PART(PlayerAvatarWithBadge, _playerIcon);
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
  VORL_DECLARED_PART(InventoryItemPopup, _inventoryItemPopup);
  VORL_DECLARED_PART(InventoryEffectPopup, _inventoryEffectPopup);
  VORL_DECLARED_PART(InventoryItemBadgePopup, _inventoryItemBadgePopup);
  VORL_DECLARED_PART(InventoryItemNameColorPopup, _inventoryItemNameColorPopup);
  VORL_DECLARED_PART(InventoryItemMessageColorPopup, _inventoryItemMessageColorPopup);
  VORL_DECLARED_PART(InventoryItemMessageFramePopup, _inventoryItemMessageFramePopup);

  std::string _framesPlaceholderText, _hatsPlaceholderText, _iconsPlaceholderText, _bottlesPlaceholderText,
      _backgroundsPlaceholderText;
  InventoryModelObserver _inventoryObserver;
  // The chat's frame table, read from the message-frame strip's template: a frame good's sprite
  // as the other players' bubbles show it.
  Chat::ChatMessageFrameViewData _frameViewData;
  std::function<void()> _iconUnsubscribe;
};

}  // namespace Vorl
