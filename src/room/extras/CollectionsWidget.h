#pragma once
// The shop's collections tab: the receiver's sex's collection groups, one card per collection
// with the receiver's progress, the next gift's price and points, and the ways to give it; the
// buy menu of a card offers the rest of the level, three or five levels, or all that is left.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/config/GiftCollectionRecords.h"
#include "engine/loop/Routine.h"
#include "engine/loop/Scene.h"

namespace engine {
class Animator;
class Button;
class CanvasGroup;
class RectTransform;
class Text;
}  // namespace engine
class RemoteRawImage;

namespace Vorl {

class GiftsAndCollectionsShop;
class CollectionItemPreview;
class Profile;

// Rounds to the nearest whole number, halves to the even one.
int64_t RoundHalfEven(double value);
// Below 1,000 as it is, then thousands with "K" and millions with "M", rounded halves to even.
std::string ShortRoundedNumber(uint64_t value);

class CollectionItemView : public engine::Component {
 public:
  const Config::Collection& collection() const { return _collection; }
  engine::RectTransform* imageRect() const;
  engine::Button* buyButton() const { return _buyButton; }
  bool isAvailable() const { return _available; }
  std::function<void(CollectionItemView*)> onBuyPressed;
  std::function<void(CollectionItemView*)> onBuyOnePressed;
  // The card's picture was pressed: the reward's preview.
  std::function<void(CollectionItemView*)> onPreviewPressed;

  void Setup(const Config::Collection& collection, const std::vector<Config::Collection>& groupCollections,
             const Profile* receiver, float costMultiplier, float pointsMultiplier);
  // Switches the receiver; while the card is enabled it follows that receiver's progress in its
  // collection and in the collections it requires.
  void SetProfile(const Profile* receiver);
  void UpdateMainData();
  // What the captions show, for the menu and tests.
  uint32_t levelsDone() const { return _levelsDone; }
  int32_t giftsGiven() const { return _giftsGiven; }
  int32_t giftsPerLevel() const { return _giftsPerLevel; }
  const Config::CollectionGift* nextGift() const;
  engine::Text* headCaption() const { return _collectedHeadCaption; }
  engine::Text* shortCaption() const { return _collectedShortCaption; }
  engine::Text* costCaption() const { return _costCaption; }

 protected:
  void OnCreated() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override { Unsubscribe(); }

 private:
  void Bind();
  void Subscribe();
  void Unsubscribe();
  void OnReceiverCollectionChanged(uint32_t collectionId);
  // The receiver whose events the card holds, while that receiver lives.
  const Profile* _subscribed = nullptr;
  std::weak_ptr<const void> _subscribedLife;
  uint64_t _changedToken = 0;
  uint64_t _completedToken = 0;
  Config::Collection _collection;
  std::vector<Config::Collection> _required;
  const Profile* _receiver = nullptr;
  float _costMultiplier = 1;
  float _pointsMultiplier = 1;
  uint32_t _levelsDone = 0;
  int32_t _giftsGiven = 0;
  int32_t _giftsPerLevel = 0;
  bool _available = false;
  bool _bound = false;
  engine::Text* _nameCaption = nullptr;
  engine::Text* _collectedHeadCaption = nullptr;
  engine::Text* _collectedShortCaption = nullptr;
  engine::Text* _pointsCaption = nullptr;
  engine::Text* _costCaption = nullptr;
  RemoteRawImage* _image = nullptr;
  engine::Button* _buyButton = nullptr;
  engine::Button* _buyOneButton = nullptr;
  engine::CanvasGroup* _canvasGroup = nullptr;
};

class BuyCollectionContextMenu : public engine::Component {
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
  void LateUpdate() override;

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
  engine::Button* _backButton = nullptr;
  engine::Animator* _animator = nullptr;
  // The rectangle the menu keeps to while it is open.
  engine::Weak<engine::RectTransform> _follower;
  engine::RoutineHandle _switchOff;
};

class CollectionsWidget : public engine::Component {
 public:
  void Initialize(GiftsAndCollectionsShop* shop) { _shop = shop; }
  // Fills the tab for a receiver: the receiver's sex's groups, pages built once per sex.
  void Show(const Profile* receiver, float costMultiplier, float pointsMultiplier);
  void SelectGroup(int index);
  void Reset();
  const std::vector<CollectionItemView*>& items() const { return _items; }
  const std::vector<std::string>& groupNames() const { return _groupNames; }
  BuyCollectionContextMenu* buyMenu() const { return _buyMenu; }
  // The card's buy press: the menu with what each way costs.
  void OpenBuyMenu(CollectionItemView* item);
  // The card's picture: the receiver wearing the reward, a frame at its first and highest level.
  void OnCollectionPreviewPressed(CollectionItemView* item);
  CollectionItemPreview* collectionPreview() const { return _collectionPreview; }

 protected:
  void OnCreated() override;

 private:
  void Bind();
  void Fill();
  GiftsAndCollectionsShop* _shop = nullptr;
  bool _bound = false;
  const Profile* _receiver = nullptr;
  float _costMultiplier = 1;
  float _pointsMultiplier = 1;
  int _group = 0;
  int _builtGender = -1;
  std::vector<Config::CollectionGroup> _groups;
  std::vector<std::string> _groupNames;
  std::vector<CollectionItemView*> _items;
  std::vector<engine::Button*> _tabs;
  CollectionItemView* _menuItem = nullptr;
  engine::SceneObject* _tabsRow = nullptr;
  engine::SceneObject* _list = nullptr;
  engine::SceneObject* _tabTemplate = nullptr;
  engine::SceneObject* _itemTemplate = nullptr;
  BuyCollectionContextMenu* _buyMenu = nullptr;
  CollectionItemPreview* _collectionPreview = nullptr;
};

}  // namespace Vorl
