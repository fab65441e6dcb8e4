#pragma once
// The shop's collections tab: one page per collection group of the receiver's sex, each a
// recycled list of cards with the receiver's progress, the next gift's price and points, and the
// ways to give it. The tab sends nothing itself: its cards' presses go to the shop's view.
// The buy menu of a card offers the rest of the level, three or five levels, or all that is left.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/reactive/Event.h"
#include "net/records/GiftCollectionRecords.h"
#include "engine/loop/Routine.h"
#include "room/extras/ShopCategoryBaseWidget.h"
#include "ui/framework/DeclaredParts.h"

namespace engine {
class Animator;
class Button;
class OpacityGroup;
class Image;
class RectTransform;
class Text;
}  // namespace engine
class RemoteRawImage;

namespace Vorl {

class Profile;
struct Collection;
namespace Widgets {
class PlayerIcon;
}

// Rounds to the nearest whole number, halves to the even one.
int64_t RoundHalfEven(double value);
// Below 1,000 as it is, then thousands with "K" and millions with "M", rounded halves to even.
std::string ShortRoundedNumber(uint64_t value);

// What each way of the buy menu costs and brings, for a collection and the receiver's progress in
// it; 0 for a way the levels left do not allow.
struct CollectionBuyAmounts {
  int64_t remainingCost = 0, remainingPoints = 0, buy3Cost = 0, buy3Points = 0, buy5Cost = 0, buy5Points = 0, buyAllCost = 0,
          buyAllPoints = 0;
  static CollectionBuyAmounts Of(const Config::Collection& collection, const Collection* progress, float costMultiplier,
                                 float pointsMultiplier);
};

class CollectionItemView;
using CollectionPressed = std::function<void(CollectionItemView*)>;

struct CollectionsWidgetParams : ShopWidgetParams {
  float costMultiplier = 1;
  float pointsMultiplier = 1;
};

// One card's row of a page.
class CollectionItemData : public Widgets::AScrollElementData {
 public:
  static constexpr const char* kType = "CollectionItem";
  std::string type() const override { return kType; }
  Config::Collection collection;
  std::shared_ptr<const Config::CollectionGroup> collectionGroup;
  // The receiver; the shop keeps it while the tab shows it. The rows' views are made frames
  // later, when the list shows them, and the receiver's record may be gone by then (the shop
  // moved to another player): the record's lifetime tells, and a row outliving it has none.
  const ProfileReadOnly* profile = nullptr;
  std::weak_ptr<const void> profileLife;
  const ProfileReadOnly* liveProfile() const { return profileLife.expired() ? nullptr : profile; }
  float costMultiplier = 1;
  float pointsMultiplier = 1;
  CollectionPressed onBuyPressed;
  CollectionPressed onBuyOnePressed;
  CollectionPressed onPreviewPressed;
  CollectionPressed onCollectionActionPreviewPressed;
  // The receiver's progress in this collection, read now; none without one.
  const Collection* profileCollection() const;
};

class CollectionItemView : public engine::Component, public virtual ::Vorl::UI::DeclaredParts {
 public:
  // The row it shows in its page's list.
  int index = 0;

  // Template parts: "_nameCaption", "_collectedHeadCaption", "_collectedShortCaption",
  // "_pointsCaption", "_costCaption", "_playerIcon", "_image", "_buyButton" (the buy menu),
  // "_buyOneButton", "_collectionImageButton" (the reward's preview), "_rarityBg", and the
  // optional "_actionPreviewButton".
  void SetupData(const std::shared_ptr<CollectionItemData>& data);
  // Switches the receiver; while the card is enabled it follows that receiver's progress in its
  // collection and in the collections it requires.
  // The receiver and its record's lifetime (empty: none).
  void SetProfile(const ProfileReadOnly* profile, std::weak_ptr<const void> life);
  void UpdateMainData();
  void UpdateGiftImage(const Config::CollectionGift& gift);
  void InitializeRarity(uint32_t rarity);
  // The receiver wearing the reward, at its first level, and not following later goods changes.
  void UpdatePlayerIcon();
  // Locks the card on a required collection never completed, or when `collectionsCount` levels
  // reach the last one.
  void CheckRequiredCollections(int collectionsCount);

  void OnGiftAllPressed();
  void OnGiftOnePressed();
  void OnPreviewPressed();
  void OnCollectionActionPreviewPressed();

  engine::Button* buyButton() const { return _buyButton; }
  RemoteRawImage* image() const { return _image; }
  // The next gift's picture, where the card's flights start (the card's own rectangle without it).
  engine::RectTransform* imageRect() const;
  // The avatar's rectangle (the card's own without an avatar).
  engine::RectTransform* playerRect() const;
  const std::shared_ptr<CollectionItemData>& data() const { return _data; }
  const Config::Collection& collection() const;
  std::shared_ptr<const Config::CollectionGroup> collectionGroup() const;
  const ProfileReadOnly* playerProfile() const { return _profileLife.expired() ? nullptr : _profile; }
  const Collection* profileCollection() const;

  // What the captions show, for the menu and tests.
  bool isAvailable() const { return _available; }
  uint32_t levelsDone() const { return _levelsDone; }
  int32_t giftsGiven() const { return _giftsGiven; }
  int32_t giftsPerLevel() const { return _giftsPerLevel; }
  const Config::CollectionGift* nextGift() const;
  engine::Text* headCaption() const { return _collectedHeadCaption; }
  engine::Text* shortCaption() const { return _collectedShortCaption; }
  engine::Text* costCaption() const { return _costCaption; }
  engine::Text* pointsCaption() const { return _pointsCaption; }
  Widgets::PlayerIcon* playerIcon() const { return _playerIcon; }

 protected:
  void OnShown() override;
  void OnHidden() override;
  void OnDestroying() override { Unsubscribe(); }

 private:
  void Bind();
  void Subscribe();
  void Unsubscribe();
  void OnReceiverCollectionChanged(uint32_t collectionId);
  const Profile* receiver() const;
  void Raise(CollectionPressed CollectionItemData::*callback);

  std::shared_ptr<CollectionItemData> _data;
  const ProfileReadOnly* _profile = nullptr;
  std::weak_ptr<const void> _profileLife;
  // The receiver whose events the card holds, while that receiver lives.
  const Profile* _subscribed = nullptr;
  std::weak_ptr<const void> _subscribedLife;
  uint64_t _changedToken = 0;
  uint64_t _completedToken = 0;
  uint32_t _levelsDone = 0;
  int32_t _giftsGiven = 0;
  int32_t _giftsPerLevel = 0;
  bool _available = false;
  bool _bound = false;
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _nameCaption);
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _collectedHeadCaption);
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _collectedShortCaption);
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _pointsCaption);
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _costCaption);
  VORL_DECLARED_OPTIONAL_PART(Widgets::PlayerIcon, _playerIcon);
  VORL_DECLARED_OPTIONAL_PART(::RemoteRawImage, _image);
  VORL_OPTIONAL_BUTTON(_buyButton, OnGiftAllPressed());
  VORL_OPTIONAL_BUTTON(_buyOneButton, OnGiftOnePressed());
  VORL_OPTIONAL_BUTTON(_collectionImageButton, OnPreviewPressed());
  VORL_OPTIONAL_BUTTON(_actionPreviewButton, OnCollectionActionPreviewPressed());
  VORL_DECLARED_OPTIONAL_PART(engine::Image, _rarityBg);
  engine::OpacityGroup* _canvasGroup = nullptr;
};

// The list row that holds one card and hands it its data.
class CollectionItemViewSwitcher : public Widgets::AScrollElementWidget, public virtual ::Vorl::UI::DeclaredParts {
 public:
  // Template part: "_commonItem" (the card).
  void SetupData(const std::shared_ptr<Widgets::AScrollElementData>& data) override;
  CollectionItemView* commonItem();

 private:
  VORL_OPTIONAL_PART(CollectionItemView, _commonItem);
};

// One group's page: its tab and its cards.
class CollectionListScroll : public BaseListScroll<std::shared_ptr<Widgets::AScrollElementData>> {
 public:
  engine::RectTransform* groupRect = nullptr;

  void Initialize(const Config::CollectionGroup& collectionGroup, Widgets::AnimatedTabButton* tabButton,
                  CollectionPressed onCollectionBuyPressed, CollectionPressed onCollectionBuyOnePressed,
                  CollectionPressed onCollectionPreviewPressed, CollectionPressed onCollectionActionPreviewPressed);
  // One card per collection of the group, in order; a switched-off frame collection is left out.
  void UpdateData(const Config::CollectionGroup& collectionGroup);
  // Fills the cards for a receiver and shows them.
  void InitializeProfile(const ProfileReadOnly* profile, float costMultiplier, float pointsMultiplier);
  const std::shared_ptr<const Config::CollectionGroup>& collectionGroup() const { return _collectionGroup; }
  // The cards in sight, from the top.
  std::vector<CollectionItemView*> visibleItems() const;

 private:
  // A buy press first brings the whole card into sight.
  void OnCollectionBuyPressed(CollectionItemView* item);
  void ResetOffsets();
  std::shared_ptr<const Config::CollectionGroup> _collectionGroup;
  CollectionPressed _onCollectionBuyPressed;
  CollectionPressed _onCollectionBuyOnePressed;
  CollectionPressed _onCollectionPreviewPressed;
  CollectionPressed _onCollectionActionPreviewPressed;
};

class CollectionsWidget : public ShopCategoryBaseWidget<CollectionListScroll, CollectionsWidgetParams, Config::CollectionGroup> {
 public:
  Utils::Event<CollectionItemView*> onCollectionBuyPressed;
  Utils::Event<CollectionItemView*> onCollectionBuyOnePressed;
  Utils::Event<CollectionItemView*> onCollectionPreviewPressed;
  Utils::Event<CollectionItemView*> onPreviewActionItem;

  // The receiver's sex's pages, built once per sex, filled for this receiver.
  void Initialize(const ProfileReadOnly* profile, const CollectionsWidgetParams& parameters) override;
  std::vector<Config::CollectionGroup> GetGroupsDataFromGameConfig() override;
  void InitGroupScroll(CollectionListScroll* groupScroll, const Config::CollectionGroup& groupData,
                       Widgets::AnimatedTabButton* groupTab) override;
  void InitializeCategoryScrollList(CollectionListScroll* scroll, const ProfileReadOnly* profile,
                                    const CollectionsWidgetParams& parameters) override;

  // The cards in sight on the current page.
  std::vector<CollectionItemView*> items() const;
  // The shown pages' tab captions, in page order.
  std::vector<std::string> groupNames() const;
  CollectionListScroll* currentList() const;
};

class BuyCollectionContextMenu : public engine::Component, public virtual ::Vorl::UI::DeclaredParts {
 public:
  // Closes this long after Hide, with its "visible" animation in between.
  static constexpr float kSwitchOffSeconds = 0.3f;
  std::function<void()> onBuyRemainingPressed;
  std::function<void()> onBuy3LevelsPressed;
  std::function<void()> onBuy5LevelsPressed;
  std::function<void()> onBuyAllPressed;

  // Opens at `parentWidget` (the card's buy button) and stays beside it while it moves; a row
  // shows only when its cost is above 0.
  void Show(engine::RectTransform* parentWidget, int64_t remainingCost, int64_t remainingPoints, int64_t buy3Cost,
            int64_t buy3Points, int64_t buy5Cost, int64_t buy5Points, int64_t buyAllCost, int64_t buyAllPoints);
  // Plays the closing and switches the menu off a moment later, unless it is shown again first.
  void Hide();
  // Open and not closing.
  bool isShown() const;
  // Which of the four rows (remaining, 3, 5, all) are on display.
  std::vector<bool> shownRows() const;
  void OnBuyRemainingPressed() { Pressed(onBuyRemainingPressed); }
  void OnBuy3Pressed() { Pressed(onBuy3LevelsPressed); }
  void OnBuy5Pressed() { Pressed(onBuy5LevelsPressed); }
  void OnBuyAllPressed() { Pressed(onBuyAllPressed); }

 protected:
  void OnCreated() override;
  void LateStep() override;

 private:
  void Bind();
  void Pressed(const std::function<void()>& event);
  void Follow();
  bool _bound = false;
  bool _closing = false;
  engine::SceneObject* _remainingItem = nullptr;
  engine::SceneObject* _buy3Item = nullptr;
  engine::SceneObject* _buy5Item = nullptr;
  engine::SceneObject* _buyAllItem = nullptr;
  engine::Text* _remainingPoints = nullptr;
  engine::Text* _remainingCost = nullptr;
  engine::Text* _buy3Points = nullptr;
  engine::Text* _buy3Cost = nullptr;
  engine::Text* _buy5Points = nullptr;
  engine::Text* _buy5Cost = nullptr;
  engine::Text* _buyAllPoints = nullptr;
  engine::Text* _buyAllCost = nullptr;
  VORL_NAMED_OPTIONAL_BUTTON(_backButton, "_menuBack", Hide());
  engine::Animator* _animator = nullptr;
  // The rectangle the menu keeps to while it is open.
  engine::Weak<engine::RectTransform> _follower;
  engine::RoutineHandle _switchOff;
};

}  // namespace Vorl
