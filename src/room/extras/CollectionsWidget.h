#pragma once
// The shop's collections tab: the receiver's sex's collection groups, one card per collection
// with the receiver's progress, the next gift's price and points, and the ways to give it; the
// buy menu of a card offers the rest of the level, three or five levels, or all that is left.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "data/config/GiftCollectionRecords.h"
#include "engine/loop/Scene.h"

namespace engine {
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
  void UpdateMainData();
  // What the captions show, for the menu and tests.
  uint32_t levelsDone() const { return _levelsDone; }
  int32_t giftsGiven() const { return _giftsGiven; }
  int32_t giftsPerLevel() const { return _giftsPerLevel; }
  const Config::CollectionGift* nextGift() const;
  engine::Text* headCaption() const { return _collectedHeadCaption; }
  engine::Text* costCaption() const { return _costCaption; }

 protected:
  void OnCreated() override;

 private:
  void Bind();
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
  std::function<void()> onBuyRemainingPressed;
  std::function<void()> onBuy3LevelsPressed;
  std::function<void()> onBuy5LevelsPressed;
  std::function<void()> onBuyAllPressed;

  // A row shows only when its cost is above 0.
  void Show(int64_t remainingCost, int64_t remainingPoints, int64_t buy3Cost, int64_t buy3Points, int64_t buy5Cost,
            int64_t buy5Points, int64_t buyAllCost, int64_t buyAllPoints);
  void Hide();
  bool isShown() const;
  // Which of the four rows (remaining, 3, 5, all) are on display.
  std::vector<bool> shownRows() const;

 protected:
  void OnCreated() override;

 private:
  void Bind();
  struct Row {
    engine::SceneObject* item = nullptr;
    engine::Text* points = nullptr;
    engine::Text* cost = nullptr;
    engine::Button* button = nullptr;
  };
  bool _bound = false;
  Row _rows[4];
  engine::Button* _backButton = nullptr;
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
