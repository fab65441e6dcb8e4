#pragma once
// The gift shop's panel over the current screen: the gift groups with their gifts, the
// collections tab, the free-gift panel of a short shop, the receivers of a room-wide shop and the
// ×N selector. It works out prices and points for the receivers and reports presses to its model.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/reactive/Event.h"
#include "net/records/GiftCatalogueRecords.h"
#include "net/records/GiftCollectionRecords.h"
#include "net/backend/RoomStatus.h"
#include "core/reactive/WaitCallback.h"
#include "engine/loop/Scene.h"
#include "ui/framework/DeclaredParts.h"
#include "ui/framework/GiftShopTypes.h"

namespace engine {
class Button;
class LayoutGroup;
class RectTransform;
class Text;
}  // namespace engine

namespace Vorl {

class GiftsAndCollectionsShop;
class Player;
class GiftItemView;
class GiftsGroupsWidget;
struct GiftsGroupWidgetParams;
class CollectionsWidget;
class CollectionItemView;
class BuyCollectionContextMenu;
class CollectionItemPreview;
class BuyNGiftsMenu;
class BuyNGiftsTutorial;
class FreeGiftPanel;
class MultipleGiftsPanel;
class MultipleSelectorGiftsPanel;
class ProfileReadOnly;
namespace Widgets {
class HorizontalPager;
class PlayerIcon;
class HintWithText;
class PopupWithText;
class SimpleGiftAnimator;
}

class GiftsAndCollectionsShopView : public engine::Component, public virtual ::Vorl::UI::DeclaredParts {
 public:
  static constexpr const char* kPrefab = "Widgets/hdpi/GiftsAndCollectionsShop";
  static constexpr float kTabClickStatisticDelay = 0.5f;
  // Run when the shop hides or is shown again while visible (the receivers' panel and the gift
  // flights clear themselves here).
  Utils::Event<> onHide;

  // The app's one shop panel, on the top layer and hidden; none when its prefab is missing.
  static GiftsAndCollectionsShopView* CreateLayer();

  void Initialize(GiftsAndCollectionsShop* model);
  GiftsAndCollectionsShop* model() const { return _model; }

  // The full form for one receiver, for the room, and the short form.
  void Show(const ProfileReadOnly* profile, bool blurBackground, const std::string& category);
  void Show(const std::vector<ProfileReadOnly*>& profiles, Gender gender, bool blurBackground, const std::string& category,
            const std::vector<int>& giftList);
  void ShowShort(const std::vector<uint32_t>& freeGifts, bool blurBackground, bool isMe, CustomShortShop shopType);
  void UpdateView(const std::vector<ProfileReadOnly*>& profiles, Gender gender, bool isShort);
  void UpdateProfiles(const std::vector<ProfileReadOnly*>& profiles);
  void Hide();
  void OnHidePressed();
  bool isVisible() const { return _visible; }
  // Drops the built gift and collection pages; the next show rebuilds them.
  void Reset();

  void SetGiftsTabVisible();
  void SetCollectionsTabVisible();
  void EnableCollections();
  void DisableCollections();
  void SetGiftsCostZero();
  void SetGiftsLockPressed(bool isLock) { _giftsLockPressed = isLock; }
  bool enableCloseBack() const { return _enableCloseBack; }
  void SetEnableCloseBack(bool enable);
  void UseDefaultPosition();
  void UseMultipleGiftsPosition();
  // Tutorials: the balance panels of the screen below go back under the shop's blur.
  void DisableTopPanelElements();
  // The receivers' avatars of the room-wide shop, shown and switched on; with players, those.
  void ShowMultipleGiftsPanel();
  void ShowMultipleGiftsPanel(const std::vector<std::shared_ptr<Player>>& players);
  // The ×N selector's rectangle; none in a layout without it.
  engine::RectTransform* multipleSelectorRt() const;
  // The panel's rectangle and its layout, for a card that places the shop beside a seat.
  engine::RectTransform* panelRect() const;
  engine::LayoutGroup* panelLayout() const;
  // The shown gift of that id: from the free-gift panel when `inShortShop`, else by position.
  GiftItemView* GetGiftById(int giftId, bool inShortShop) const;
  // The tutorial's text over the shop (`_hintWithText`); none in a layout without it.
  void ShowHintWithText(const std::string& text, bool isAnim);
  engine::RectTransform* hintWithTextRectTransform() const;
  Widgets::HintWithText* hintWithText() const { return _hintWithText; }

  // ---- Flights (the model asks for them)
  // Before a hat gift is pooled: the receiver's new hat waits for the flying one to arrive, and
  // the flying one stays until the new hat has loaded. Only for a receiver whose hat is static.
  void PrepareGiftAnimation(Widgets::PlayerIcon* icon, const Config::Gift& gift, uint32_t amount);
  bool HasHatHandOver(const Widgets::PlayerIcon* icon) const { return _playerIconsHatsSyncCallbacks.count(icon) > 0; }
  // A bought gift flies from `beginRect` to `endRect` and lands on `endRectIcon`; a hat bought for a
  // receiver prepared above flies into that receiver's hat instead.
  void AnimateGifts(Widgets::PlayerIcon* icon, engine::RectTransform* beginRect, engine::RectTransform* endRect, uint32_t giftId,
                    uint32_t amount, std::function<void()> onGiftMovementComplete, Widgets::PlayerIcon* endRectIcon);
  // Collection gifts: one flight per pack, one for a gift, or every gift of `amount` whole levels.
  void AnimateCollectionGifts(engine::RectTransform* beginRect, engine::RectTransform* endRect, const std::vector<GiftPack>& packs);
  void AnimateCollectionGifts(engine::RectTransform* beginRect, engine::RectTransform* endRect, uint32_t giftId, uint32_t amount);
  void AnimateCollectionsGifts(engine::RectTransform* beginRect, engine::RectTransform* endRect, const Config::Collection& collection,
                               uint32_t amount);
  // The queued flights of a failed purchase stay on the ground.
  void CancelGiftAnimation(uint32_t giftId, uint32_t amount);
  void CancelHatAnimation(uint32_t giftId, uint32_t amount);
  void CancelCollectionAnimation(uint32_t giftId, uint32_t amount);
  void CancelCollectionAnimation(const std::vector<GiftPack>& packs);
  void CancelCollectionAnimation(const Config::Collection& collection, uint32_t amount);
  // The avatar of the room-wide shop's panel that a gift to this profile flies to; none when the
  // profile has none in the current list.
  engine::RectTransform* GetAnimationTargetForProfile(const ProfileReadOnly* profile) const;

  // ---- What it shows (read by tests and the gallery)
  bool isMe = false;
  float costMultiplier = 1;
  float tourPointsMultiplier = 1;
  float contestPointsMultiplier = 1;
  float clanPointsMultiplier = 1;
  int baseMultiplier() const { return _baseMultiplier; }
  size_t receiversCount() const { return _profiles.size(); }
  int categoryPage() const { return _categoryPage; }
  bool isShortForm() const { return _shortForm; }
  bool collectionsEnabled() const { return _collectionsEnabled; }
  // The gift cells in sight on the current gift page.
  std::vector<GiftItemView*> giftItems() const;
  std::vector<GiftItemView*> freeGiftItems() const;
  FreeGiftPanel* freeGiftPanel() const { return _freeGiftPanelView; }
  MultipleGiftsPanel* multipleGiftsPanel() const { return _multipleGiftsPanelView; }
  std::vector<std::string> groupNames() const;
  std::vector<std::string> groupKeys() const;
  int currentGroup() const;
  void SelectGroup(int index);
  GiftsGroupsWidget* giftGroupScroll() const { return _giftsGroupsScroll; }
  void OnMultipleSelectorPressed(int baseMultiplier);
  std::vector<uint32_t> selectorCounts() const;
  MultipleSelectorGiftsPanel* multipleSelectorGiftsPanel() const { return _multipleSelectorGiftsPanelView; }
  bool selectorVisible() const;
  CollectionsWidget* collectionsWidget() const { return _collectionsWidget; }
  BuyCollectionContextMenu* buyCollectionContextMenu() const { return _buyCollectionContextMenu; }
  CollectionItemPreview* collectionPreview() const { return _collectionPreview; }
  // The collection pages' pager; none before the tab was first filled.
  Widgets::HorizontalPager* subCategoryPager() const { return _subCategoryPager; }

  // ---- The collections tab's presses
  // The buy menu at the card's buy button, with what each way costs and brings.
  void OnCollectionBuyPressed(CollectionItemView* item);
  void OnCollectionBuyOnePressed(CollectionItemView* item);
  // The reward as the receiver would wear it, a frame at its first and highest level.
  void OnCollectionPreviewPressed(CollectionItemView* item);
  void OnPreviewActionItem(CollectionItemView* item);
  // The buy menu's ways, for the card it was opened at.
  void OnBuyRequiredCollectionPressed();
  void OnBuyCollectionsPressed(int amount);
  void OnBuyAllCollectionPressed();
  BuyNGiftsMenu* buyNGiftsMenu() { return EnsureNGiftsMenuInstance(); }
  // The one buy-N menu, bound to this view at its first use.
  BuyNGiftsMenu* EnsureNGiftsMenuInstance();
  engine::Button* buyNGiftsTutorialButton() const { return _buyNGiftsTutorialButton; }
  // The gift of an opened buy-N menu went out `amount` times.
  void OnBuyNGiftsPressed(GiftItemView* item, uint32_t amount);
  // Opens the buy-N menu beside the item at its price and points for one gift and receiver.
  void ShowNGiftsMenu(GiftItemView* item);
  // The buy-N tutorial: a finger on the fifth shown gift with the buy-N menu open beside it, at
  // the gift's configured price for the shop's receivers. None without that gift or the menu.
  BuyNGiftsTutorial* ShowPresentNGiftsTutorial();
  // The points one gift brings one receiver at the shop's factors; a clan gift to oneself brings
  // its own points.
  uint32_t GetGiftPoints(const Config::Gift& gift) const;

 protected:
  void OnCreated() override;

 private:
  void Bind();
  void CommonShow(bool fullForm);
  void ComputeMultipliers(bool self);
  GiftsGroupWidgetParams GetGiftWidgetParameters(int receiversCount, const std::vector<int>& selectedGiftList, uint64_t profileId);
  void InitializeGifts(Gender gender, const std::vector<int>& giftList);
  // The page of the gift group with that key (or caption); nothing for an empty one.
  void GoToCategory(const std::string& category);
  void FillFreeGifts(const std::vector<uint32_t>& freeGifts, CustomShortShop shopType);
  void UpdateReceiverText();
  void SetCategoryPage(int page);
  // A top tab was chosen: its statistic, the tutorial button and the ×N selector for that tab.
  void OnContextTabChanged(int tab);
  // The ×N selector shows on the gifts tab where the shop's configuration offers it.
  void CheckMultipleSelectorGiftsPanel(int tab);
  // A group tab was clicked: reported once the clicks stop for a moment.
  void OnClickTab(const std::string& tabName, const std::string& tabKey);
  // A collection group's page was turned to.
  void OnSubContextTabChanged(int tab);
  // Over everything, blurred behind, when asked; back in place when hidden.
  void BringPanelsToTop(bool withBlur);
  void PullPanelsBack();
  // The buy-N tutorial's button: on the gifts tab outside the tutorial, for the first openings.
  void CheckTutorialButton(int tab);
  void InitializeSelector(bool visible);
  float PriceFactor() const;
  float PointsFactorOf(const Config::Gift& gift) const;
  // A press on a gift: bought at once, `_baseMultiplier` times; a tutorial press only tells the
  // tutorial.
  void OnBuyGiftPressed(GiftItemView* item);
  void OnGiftLongPressed(GiftItemView* item);
  // A VIP gift: bought as any other by a super VIP; otherwise the subscription's access check,
  // or the VIP-sale dialog where there is no subscription. Nothing is bought then.
  void OnBuyVipGiftPressed(GiftItemView* item);
  void ShowVipNGiftsMenu(GiftItemView* item);
  bool OpenVipGate();
  void OnBuyFreeGiftPressed(GiftItemView* item, CustomShortShop shopType);
  // A multiplied purchase closes the shop everywhere but on the profile screen.
  void TryAutoHide();
  Widgets::SimpleGiftAnimator* animator() const { return _giftsAnimator; }
  engine::Routine DelayedDisable();

  GiftsAndCollectionsShop* _model = nullptr;
  // The tab-click statistic waiting to be sent.
  engine::RoutineHandle _stat;
  bool _bound = false;
  bool _visible = false;
  bool _shortForm = false;
  bool _shownWithBlur = false;
  bool _collectionsEnabled = false;
  bool _enableCloseBack = true;
  bool _giftsLockPressed = false;
  bool _costZero = false;
  bool _multipleForm = false;
  int _baseMultiplier = 1;
  int _categoryPage = 0;
  Gender _gender = Gender::Both;
  CustomShortShop _shopType = CustomShortShop::Free;
  std::vector<ProfileReadOnly*> _profiles;
  std::vector<int> _selectedGiftList;

  VORL_OPTIONAL_PART(engine::SceneObject, _panel);
  VORL_OPTIONAL_BUTTON(_closeBack, if (_enableCloseBack) OnHidePressed());
  VORL_OPTIONAL_BUTTON(_closeButton, OnHidePressed());
  VORL_OPTIONAL_BUTTON(_giftsTabButton, SetCategoryPage(0));
  VORL_OPTIONAL_BUTTON(_collectionsButton, if (_collectionsEnabled) SetCategoryPage(1));
  VORL_OPTIONAL_PART(engine::SceneObject, _giftAndCollectionPanel);
  // The gifts tab's page, inside the gift and collection panel.
  VORL_OPTIONAL_PART(engine::SceneObject, _giftsPage);
  VORL_OPTIONAL_PART(engine::SceneObject, _tabs);
  VORL_DECLARED_OPTIONAL_PART(GiftsGroupsWidget, _giftsGroupsScroll);
  VORL_DECLARED_OPTIONAL_PART(Widgets::PopupWithText, _hint);
  VORL_DECLARED_OPTIONAL_PART(Widgets::HintWithText, _hintWithText);
  VORL_OPTIONAL_PART(engine::SceneObject, _freeGiftPanel);
  VORL_NAMED_DECLARED_OPTIONAL_PART(FreeGiftPanel, _freeGiftPanelView, "_freeGiftPanel");
  VORL_OPTIONAL_PART(engine::SceneObject, _multipleGiftsPanel);
  VORL_NAMED_DECLARED_OPTIONAL_PART(MultipleGiftsPanel, _multipleGiftsPanelView, "_multipleGiftsPanel");
  VORL_OPTIONAL_PART(engine::SceneObject, _multipleSelectorGiftsPanel);
  VORL_NAMED_DECLARED_OPTIONAL_PART(MultipleSelectorGiftsPanel, _multipleSelectorGiftsPanelView, "_multipleSelectorGiftsPanel");
  VORL_OPTIONAL_BUTTON(_buyNGiftsTutorialButton, ShowPresentNGiftsTutorial());
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _receiverText);
  VORL_OPTIONAL_PART(engine::SceneObject, _collectionsPage);
  VORL_NAMED_DECLARED_OPTIONAL_PART(CollectionsWidget, _collectionsWidget, "_collectionsPage");
  VORL_DECLARED_OPTIONAL_PART(BuyCollectionContextMenu, _buyCollectionContextMenu);
  VORL_DECLARED_OPTIONAL_PART(CollectionItemPreview, _collectionPreview);
  // The card whose buy menu was opened last; the menu's ways act on it.
  engine::Weak<CollectionItemView> _selectedCollectionItemView;
  // The collection groups' pager, once the tab has been filled.
  Widgets::HorizontalPager* _subCategoryPager = nullptr;
  // The buy-N menu the template places in the sheet (laid out with it, so its first opening is
  // placed right), and its component once bound to this view.
  VORL_OPTIONAL_PART(engine::SceneObject, _buyNGiftsMenu);
  BuyNGiftsMenu* _buyNGiftsMenuActiveInstance = nullptr;
  Widgets::SimpleGiftAnimator* _giftsAnimator = nullptr;
  struct PlayerIconHatSyncCallbacks {
    Merovint::Utils::WaitCallbackPtr onHatLoadedCallback;
    Merovint::Utils::WaitCallbackPtr onHatMovementCompletedCallback;
  };
  // From the moment a hat gift is about to be bought until its flight starts (the same purchase
  // call), by the receiver's seat picture; the key is only compared, never followed.
  std::map<const Widgets::PlayerIcon*, PlayerIconHatSyncCallbacks> _playerIconsHatsSyncCallbacks;
};

}  // namespace Vorl
