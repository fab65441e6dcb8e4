#include "room/extras/CollectionsWidget.h"

#include "core/utils/ui/ExtensionsLayout.h"
#include "core/utils/ui/ScreenRect.h"
#include "data/player/GoodsRecords.h"
#include "room/extras/CollectionItemPreview.h"

#include <algorithm>
#include <cfenv>
#include <cmath>

#include "analytics/Statistic.h"
#include "core/utils/text/LocalizationData.h"
#include "data/config/Collections.h"
#include "data/config/GameConfig.h"
#include "data/config/Gifts.h"
#include "data/config/PathTemplateRecords.h"
#include "data/player/Profile.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "room/extras/GiftsAndCollectionsShop.h"
#include "ui/widgets/RemoteRawImage.h"
#include "ui/widgets/effects/GiftAnimator.h"

namespace Vorl {

namespace {

std::string T(const char* key, const char* fallback) { return LocalizationData::instance().GetString(key, fallback); }

std::string Replace(std::string text, const std::string& key, const std::string& value) {
  return Config::ReplaceAll(std::move(text), key, value);
}

const Collection* ProgressOf(const Profile* profile, uint32_t collectionId) {
  if (!profile) return nullptr;
  for (const Collection& c : profile->collections)
    if (c.id == collectionId) return &c;
  return nullptr;
}

// The gifts of a collection go out as plain gifts, which are priced at their own cost: what the
// card and the menu show is what the send takes.
int64_t GiftPrice(const Config::CollectionGift& slot) {
  GameConfig* config = GameConfig::hasInstance() ? GameConfig::instance() : nullptr;
  const Config::Gift* gift = config && config->gifts ? config->gifts->Find(slot.giftId) : nullptr;
  return gift ? static_cast<int64_t>(gift->cost) : std::max(slot.cost, 0);
}

uint64_t LevelCost(const Config::Collection& c) {
  uint64_t sum = 0;
  for (const auto& g : c.gifts) sum += static_cast<uint64_t>(std::max(g.count, 0)) * static_cast<uint64_t>(std::max(g.cost, 0));
  return sum;
}
uint64_t LevelPoints(const Config::Collection& c) {
  uint64_t sum = 0;
  for (const auto& g : c.gifts) sum += static_cast<uint64_t>(std::max(g.count, 0)) * static_cast<uint64_t>(std::max(g.points, 0));
  return sum;
}

}  // namespace

int64_t RoundHalfEven(double value) {
  const int mode = std::fegetround();
  std::fesetround(FE_TONEAREST);
  const double r = std::nearbyint(value);
  std::fesetround(mode);
  return static_cast<int64_t>(r);
}

std::string ShortRoundedNumber(uint64_t value) {
  if (value < 1000) return std::to_string(value);
  if (value < 1000000) return std::to_string(RoundHalfEven(static_cast<double>(value) / 1000.0)) + "K";
  return std::to_string(RoundHalfEven(static_cast<double>(value) / 1000000.0)) + "M";
}

// ---- One card

// The parts are bound at the first set-up, once the whole card exists.
void CollectionItemView::OnCreated() {}

void CollectionItemView::Bind() {
  if (_bound) return;
  _bound = true;
  engine::TemplateParts parts(sceneObject());
  _nameCaption = parts.Find<engine::Text>("_nameCaption");
  _collectedHeadCaption = parts.Find<engine::Text>("_collectedHeadCaption");
  _collectedShortCaption = parts.Find<engine::Text>("_collectedShortCaption");
  _pointsCaption = parts.Find<engine::Text>("_pointsCaption");
  _costCaption = parts.Find<engine::Text>("_costCaption");
  _image = parts.Find<RemoteRawImage>("_image");
  _buyButton = parts.Find<engine::Button>("_buyButton");
  _buyOneButton = parts.Find<engine::Button>("_buyOneButton");
  if (auto* preview = parts.Find<engine::Button>("_collectionImageButton"))
    preview->onClick.AddListener([this] {
      if (onPreviewPressed) onPreviewPressed(this);
    });
  _canvasGroup = sceneObject()->FindComponent<engine::CanvasGroup>();
  if (_buyButton) _buyButton->onClick.AddListener([this] {
    if (_available && onBuyPressed) onBuyPressed(this);
  });
  if (_buyOneButton) _buyOneButton->onClick.AddListener([this] {
    if (_available && onBuyOnePressed) onBuyOnePressed(this);
  });
}

engine::RectTransform* CollectionItemView::imageRect() const {
  return _image ? engine::RectTransform::Of(_image->sceneObject()) : engine::RectTransform::Of(sceneObject());
}

void CollectionItemView::Setup(const Config::Collection& collection, const std::vector<Config::Collection>& groupCollections,
                               const Profile* receiver, float costMultiplier, float pointsMultiplier) {
  Bind();
  _collection = collection;
  _required.clear();
  for (int32_t id : collection.requiredCollectionsIds)
    for (const auto& c : groupCollections)
      if (static_cast<int32_t>(c.collectionId) == id) _required.push_back(c);
  _costMultiplier = costMultiplier;
  _pointsMultiplier = pointsMultiplier;
  SetProfile(receiver);
  UpdateMainData();
  if (const Config::CollectionGift* next = nextGift(); next && _image)
    _image->Load(Widgets::IGiftAnimator::GiftImageUrl(next->giftId), 0.01f);
}

void CollectionItemView::SetProfile(const Profile* receiver) {
  Unsubscribe();
  _receiver = receiver;
  if (sceneObject()->isActiveInTree()) Subscribe();
}

void CollectionItemView::OnEnable() {
  if (!_receiver) return;
  Subscribe();
  UpdateMainData();
}

void CollectionItemView::OnDisable() { Unsubscribe(); }

void CollectionItemView::Subscribe() {
  if (!_receiver || _subscribed == _receiver) return;
  Unsubscribe();
  auto* receiver = const_cast<Profile*>(_receiver);
  auto self = weak<CollectionItemView>();
  _changedToken = receiver->onCollectionChanged.Add([self](const Collection&, const CollectionGift&, const Config::Collection& changed) {
    if (auto* card = self.get()) card->OnReceiverCollectionChanged(changed.collectionId);
  });
  _completedToken = receiver->onCollectionCompleted.Add([self](const Config::Collection& completed) {
    if (auto* card = self.get()) card->OnReceiverCollectionChanged(completed.collectionId);
  });
  _subscribed = receiver;
  _subscribedLife = receiver->onCollectionChanged.lifetime();
}

void CollectionItemView::Unsubscribe() {
  // A receiver that went first took its events along.
  if (_subscribed && !_subscribedLife.expired()) {
    auto* receiver = const_cast<Profile*>(_subscribed);
    receiver->onCollectionChanged.RemoveRegistration(_changedToken);
    receiver->onCollectionCompleted.RemoveRegistration(_completedToken);
  }
  _subscribed = nullptr;
  _subscribedLife.reset();
  _changedToken = _completedToken = 0;
}

void CollectionItemView::OnReceiverCollectionChanged(uint32_t collectionId) {
  bool ours = collectionId == _collection.collectionId;
  for (const auto& required : _required) ours = ours || required.collectionId == collectionId;
  if (ours) UpdateMainData();
}

const Config::CollectionGift* CollectionItemView::nextGift() const {
  if (_collection.gifts.empty()) return nullptr;
  if (!_receiver) return &_collection.gifts.front();
  return _collection.GetGift(*_receiver);
}

void CollectionItemView::UpdateMainData() {
  const Collection* progress = ProgressOf(_receiver, _collection.collectionId);
  _levelsDone = progress ? progress->count : 0;
  _giftsGiven = 0;
  _giftsPerLevel = 0;
  for (const auto& slot : _collection.gifts) {
    _giftsPerLevel += std::max(slot.count, 0);
    if (!progress) continue;
    for (const auto& held : progress->gifts)
      if (held.id == slot.giftId) _giftsGiven += std::min(held.count, slot.count);
  }
  if (_nameCaption) _nameCaption->SetText(_collection.name);
  std::string head = Replace(Replace(T("collected_collections", "{count} collected from {max_count}"), "{count}",
                                     std::to_string(_levelsDone)),
                             "{max_count}", std::to_string(_collection.maxLevel));
  if (_collectedShortCaption)
    _collectedShortCaption->SetText(Replace(Replace(T("collected_collections_gifts", "{count} from {max_count}"), "{count}",
                                                    std::to_string(_giftsGiven)),
                                            "{max_count}", std::to_string(_giftsPerLevel)));
  const Config::CollectionGift* next = nextGift();
  if (_pointsCaption)
    _pointsCaption->SetText("❤ " + std::to_string(next ? RoundHalfEven(_pointsMultiplier * static_cast<double>(next->points)) : 0));
  if (_costCaption)
    _costCaption->SetText(std::to_string(next ? RoundHalfEven(_costMultiplier * static_cast<double>(GiftPrice(*next))) : 0));
  // A required collection never completed locks the card and names it; so does the last level.
  _available = true;
  for (const auto& required : _required) {
    const Collection* done = ProgressOf(_receiver, required.collectionId);
    if (!done || done->count == 0) {
      _available = false;
      head = Replace(T("required_collection", "Required: {name}"), "{name}", required.name);
      break;
    }
  }
  if (_available && static_cast<int64_t>(_levelsDone) >= _collection.maxLevel) _available = false;
  if (_collectedHeadCaption) _collectedHeadCaption->SetText(head);
  if (_canvasGroup) _canvasGroup->SetAlpha(_available ? 1.0f : 0.5f);
  if (_buyButton) _buyButton->SetInteractable(_available);
  if (_buyOneButton) _buyOneButton->SetInteractable(_available);
}

// ---- Buy menu

void BuyCollectionContextMenu::OnCreated() {
  _animator = sceneObject()->FindComponent<engine::Animator>();
  // Closed until a card opens it; a first opening may be what creates it.
  if (!_bound) sceneObject()->SetActive(false);
}

void BuyCollectionContextMenu::Bind() {
  if (_bound) return;
  _bound = true;
  engine::TemplateParts parts(sceneObject());
  if (!_animator) _animator = sceneObject()->FindComponent<engine::Animator>();
  struct Row {
    const char* name;
    engine::SceneObject*& item;
    engine::Text*& points;
    engine::Text*& cost;
    void (BuyCollectionContextMenu::*press)();
  };
  const Row rows[] = {{"_remaining", _remainingItem, _remainingPoints, _remainingCost, &BuyCollectionContextMenu::OnBuyRemainingPressed},
                      {"_buy3", _buy3Item, _buy3Points, _buy3Cost, &BuyCollectionContextMenu::OnBuy3Pressed},
                      {"_buy5", _buy5Item, _buy5Points, _buy5Cost, &BuyCollectionContextMenu::OnBuy5Pressed},
                      {"_buyAll", _buyAllItem, _buyAllPoints, _buyAllCost, &BuyCollectionContextMenu::OnBuyAllPressed}};
  for (const Row& row : rows) {
    const std::string n = row.name;
    row.item = parts.FindObject(n + "Item");
    row.points = parts.Find<engine::Text>(n + "Points");
    row.cost = parts.Find<engine::Text>(n + "Cost");
    if (auto* button = parts.Find<engine::Button>(n + "Item"))
      button->onClick.AddListener([self = weak<BuyCollectionContextMenu>(), press = row.press] {
        if (auto* menu = self.get()) (menu->*press)();
      });
  }
  _backButton = parts.Find<engine::Button>("_menuBack");
  if (_backButton) _backButton->onClick.AddListener([self = weak<BuyCollectionContextMenu>()] {
    if (auto* menu = self.get()) menu->Hide();
  });
}

void BuyCollectionContextMenu::Pressed(const std::function<void()>& event) {
  // The handler may reopen the menu or free what it captured: it runs on its own copy, after the hide.
  const std::function<void()> run = event;
  Hide();
  if (run) run();
}

void BuyCollectionContextMenu::Show(engine::RectTransform* parentWidget, int64_t remainingCost, int64_t remainingPoints,
                                    int64_t buy3Cost, int64_t buy3Points, int64_t buy5Cost, int64_t buy5Points, int64_t buyAllCost,
                                    int64_t buyAllPoints) {
  Bind();
  engine::Routines::Stop(_switchOff);
  _switchOff = {};
  _closing = false;
  sceneObject()->SetActive(true);
  _follower = parentWidget ? parentWidget->weak<engine::RectTransform>() : engine::Weak<engine::RectTransform>();
  if (_animator) _animator->SetBool("visible", true);
  const struct {
    engine::SceneObject* item;
    engine::Text* points;
    engine::Text* cost;
    int64_t costValue, pointsValue;
  } rows[] = {{_remainingItem, _remainingPoints, _remainingCost, remainingCost, remainingPoints},
              {_buy3Item, _buy3Points, _buy3Cost, buy3Cost, buy3Points},
              {_buy5Item, _buy5Points, _buy5Cost, buy5Cost, buy5Points},
              {_buyAllItem, _buyAllPoints, _buyAllCost, buyAllCost, buyAllPoints}};
  for (const auto& row : rows) {
    if (row.item) row.item->SetActive(row.costValue > 0);
    if (row.points) row.points->SetText("❤ " + ShortRoundedNumber(static_cast<uint64_t>(std::max<int64_t>(row.pointsValue, 0))));
    if (row.cost) row.cost->SetText(std::to_string(row.costValue));
  }
  Follow();
}

void BuyCollectionContextMenu::Hide() {
  engine::Routines::Stop(_switchOff);
  _closing = true;
  if (_animator) _animator->SetBool("visible", false);
  if (!sceneObject()->isActive()) return;
  _switchOff = engine::Routines::Start(this, [](engine::SceneObject* menu) -> engine::Routine {
    co_await engine::WaitSeconds(kSwitchOffSeconds);
    menu->SetActive(false);
  }(sceneObject()));
}

bool BuyCollectionContextMenu::isShown() const { return sceneObject()->isActive() && !_closing; }

std::vector<bool> BuyCollectionContextMenu::shownRows() const {
  std::vector<bool> out;
  for (engine::SceneObject* item : {_remainingItem, _buy3Item, _buy5Item, _buyAllItem}) out.push_back(item && item->isActive());
  return out;
}

void BuyCollectionContextMenu::LateUpdate() {
  if (isShown()) Follow();
}

// The menu hangs from its holder (a point in its template): the point goes to the middle of the
// panel, just above the followed rectangle, or just below it when there is no room above.
void BuyCollectionContextMenu::Follow() {
  engine::RectTransform* target = _follower.get();
  auto* menu = engine::RectTransform::Of(sceneObject());
  engine::SceneObject* holder = sceneObject()->parent();
  auto* point = holder ? engine::RectTransform::Of(holder) : nullptr;
  auto* area = holder && holder->parent() ? engine::RectTransform::Of(holder->parent()) : nullptr;
  if (!target || !menu || !point || !area) return;
  constexpr float kGap = 6;
  const engine::Rect at = Utils::Extensions::GetScreenRect(target);
  const engine::Rect own = Utils::Extensions::GetScreenRect(menu);
  const engine::Rect bounds = Utils::Extensions::GetScreenRect(area);
  const bool above = at.yMax() + kGap + own.height <= bounds.yMax();
  const engine::Rect placed(bounds.x + bounds.width / 2, above ? at.yMax() + kGap : at.yMin() - kGap - own.height, 0, 0);
  const engine::Rect now = Utils::Extensions::GetScreenRect(point);
  if (std::abs(placed.x - now.x) > 0.5f || std::abs(placed.y - now.y) > 0.5f) Utils::Extensions::SetScreenRect(point, placed);
}

// ---- The tab

void CollectionsWidget::OnCreated() {}

void CollectionsWidget::Bind() {
  if (_bound) return;
  _bound = true;
  engine::TemplateParts parts(sceneObject());
  _tabsRow = parts.FindObject("_collectionTabs");
  _list = parts.FindObject("_collectionsList");
  // The templates belong to the prefab's root, above this page.
  for (engine::SceneObject* o = sceneObject(); o && !(_tabTemplate && _itemTemplate); o = o->parent()) {
    if (!_tabTemplate) _tabTemplate = engine::Prefabs::FindTemplate(o, "_collectionTabTemplate");
    if (!_itemTemplate) _itemTemplate = engine::Prefabs::FindTemplate(o, "_collectionItemTemplate");
  }
  _buyMenu = parts.Find<BuyCollectionContextMenu>("_buyCollectionContextMenu");
  _collectionPreview = parts.Find<CollectionItemPreview>("_collectionPreview");
  if (_buyMenu) {
    _buyMenu->onBuyRemainingPressed = [this] {
      if (_shop && _menuItem) _shop->BuyRemainingCollectionGifts(_menuItem);
    };
    _buyMenu->onBuy3LevelsPressed = [this] {
      if (_shop && _menuItem) _shop->BuyCollections(_menuItem, 3);
    };
    _buyMenu->onBuy5LevelsPressed = [this] {
      if (_shop && _menuItem) _shop->BuyCollections(_menuItem, 5);
    };
    _buyMenu->onBuyAllPressed = [this] {
      if (_shop && _menuItem) _shop->BuyAllCollection(_menuItem);
    };
  }
}

void CollectionsWidget::Show(const Profile* receiver, float costMultiplier, float pointsMultiplier) {
  Bind();
  _receiver = receiver;
  _costMultiplier = costMultiplier;
  _pointsMultiplier = pointsMultiplier;
  const int gender = receiver ? static_cast<int>(receiver->gender) : 0;
  if (gender != _builtGender) {
    _builtGender = gender;
    _groups.clear();
    GameConfig* config = GameConfig::hasInstance() ? GameConfig::instance() : nullptr;
    if (config && config->collections)
      if (const auto* byGender = config->collections->CollectionGroupsByGender(receiver ? receiver->gender : Gender::Female))
        _groups = byGender->groups;
    _groupNames.clear();
    for (engine::Button* b : _tabs) engine::SceneObject::Destroy(b->sceneObject());
    _tabs.clear();
    for (size_t i = 0; i < _groups.size(); ++i) {
      _groupNames.push_back(_groups[i].name);
      if (!_tabTemplate || !_tabsRow) continue;
      engine::SceneObject* tab = engine::Instantiate(_tabTemplate, _tabsRow);
      tab->SetActive(true);
      if (auto* text = engine::TemplateParts(tab).Find<engine::Text>("_tabText")) text->SetText(_groups[i].name);
      if (auto* button = tab->FindComponent<engine::Button>()) {
        const int index = static_cast<int>(i);
        button->onClick.AddListener([this, index] { SelectGroup(index); });
        _tabs.push_back(button);
      }
    }
    _group = 0;
  }
  Fill();
}

void CollectionsWidget::SelectGroup(int index) {
  if (index < 0 || static_cast<size_t>(index) >= _groups.size()) return;
  _group = index;
  if (_shop)
    Statistic::Send("gift_shop_sub_tab_click", std::to_string(_groups[size_t(index)].groupId), _shop->placeFrom);
  Fill();
}

void CollectionsWidget::Fill() {
  if (_buyMenu) _buyMenu->Hide();
  for (size_t i = 0; i < _tabs.size(); ++i) _tabs[i]->SetInteractable(static_cast<int>(i) != _group);
  std::vector<const Config::Collection*> shown;
  if (static_cast<size_t>(_group) < _groups.size())
    for (const Config::Collection& c : _groups[size_t(_group)].collections) {
      // A switched-off frame collection is not offered; another switched-off one still shows.
      const bool frameReward = c.reward && static_cast<int>(c.reward->type) == 0;
      if (!c.enable && frameReward) continue;
      shown.push_back(&c);
    }
  while (_items.size() < shown.size() && _itemTemplate && _list) {
    engine::SceneObject* made = engine::Instantiate(_itemTemplate, _list);
    auto* item = made->FindComponent<CollectionItemView>();
    if (!item) {
      engine::SceneObject::Destroy(made);
      break;
    }
    item->onBuyPressed = [this](CollectionItemView* v) { OpenBuyMenu(v); };
    item->onPreviewPressed = [this](CollectionItemView* v) { OnCollectionPreviewPressed(v); };
    item->onBuyOnePressed = [this](CollectionItemView* v) {
      if (!_shop) return;
      Statistic::Send("collection_buy_one_click", std::to_string(v->collection().collectionId), _shop->placeFrom);
      _shop->BuyCollectionGift(v, 1);
    };
    _items.push_back(item);
  }
  for (size_t i = 0; i < _items.size(); ++i) {
    const bool used = i < shown.size();
    _items[i]->sceneObject()->SetActive(used);
    if (used) _items[i]->Setup(*shown[i], _groups[size_t(_group)].collections, _receiver, _costMultiplier, _pointsMultiplier);
  }
}

void CollectionsWidget::OnCollectionPreviewPressed(CollectionItemView* item) {
  if (!item) return;
  const Config::Collection& c = item->collection();
  Statistic::Send("collections_preview_click", std::to_string(c.collectionId), _shop ? _shop->placeFrom : std::string());
  if (!c.reward || !_collectionPreview) return;
  std::vector<ExpiredGood> goods{ExpiredGood(*c.reward, 1)};
  if (c.reward->type == Artifact::Type::Frames) {
    GameConfig* config = GameConfig::hasInstance() ? GameConfig::instance() : nullptr;
    const int32_t top = config ? config->frames.maxAvailableFramesLevel : 3;
    goods.emplace_back(*c.reward, static_cast<uint32_t>(std::max(1, top)));
  }
  engine::RectTransform* at = item->imageRect();
  engine::RectTransform* screen = Merovint::Utils::UI::ScreenRect::screenRectTransform();
  const engine::Rect point = at && screen ? Vorl::Utils::Extensions::GetRelativeRect(at, screen) : engine::Rect();
  _collectionPreview->Show(point, _receiver ? const_cast<Profile*>(_receiver)->readOnly() : nullptr, goods, goods.front().rarity, item);
}

void CollectionsWidget::OpenBuyMenu(CollectionItemView* item) {
  if (!item || !_buyMenu) return;
  _menuItem = item;
  const Config::Collection& c = item->collection();
  const Collection* progress = ProgressOf(_receiver, c.collectionId);
  // What is missing of the current level, at the collection's prices.
  int64_t remainingCost = 0, remainingPoints = 0;
  for (const auto& slot : c.gifts) {
    int64_t left = slot.count;
    if (progress)
      for (const auto& held : progress->gifts)
        if (held.id == slot.giftId) left -= held.count;
    if (left <= 0) continue;
    remainingCost += left * GiftPrice(slot);
    remainingPoints += left * std::max(slot.points, 0);
  }
  const int64_t levelsLeft = std::max<int64_t>(0, int64_t(c.maxLevel) - 1 - (progress ? int64_t(progress->count) : 0));
  const double levelCost = static_cast<double>(LevelCost(c)) * _costMultiplier;
  const double levelPoints = static_cast<double>(LevelPoints(c)) * _pointsMultiplier;
  auto cost = [&](double v) { return RoundHalfEven(v * _costMultiplier); };
  auto points = [&](double v) { return RoundHalfEven(v * _pointsMultiplier); };
  const int64_t buy3 = levelsLeft >= 3 ? RoundHalfEven(levelCost * 3) : 0;
  const int64_t buy5 = levelsLeft >= 5 ? RoundHalfEven(levelCost * 5) : 0;
  const int64_t all = levelsLeft >= 1 ? cost(static_cast<double>(remainingCost)) + RoundHalfEven(levelCost * double(levelsLeft)) : 0;
  engine::RectTransform* at = item->buyButton() ? engine::RectTransform::Of(item->buyButton()->sceneObject()) : nullptr;
  _buyMenu->Show(at, cost(static_cast<double>(remainingCost)), points(static_cast<double>(remainingPoints)), buy3,
                 levelsLeft >= 3 ? RoundHalfEven(levelPoints * 3) : 0, buy5, levelsLeft >= 5 ? RoundHalfEven(levelPoints * 5) : 0,
                 all, levelsLeft >= 1 ? points(double(remainingPoints)) + RoundHalfEven(levelPoints * double(levelsLeft)) : 0);
}

void CollectionsWidget::Reset() {
  for (CollectionItemView* item : _items) engine::SceneObject::Destroy(item->sceneObject());
  _items.clear();
  for (engine::Button* b : _tabs) engine::SceneObject::Destroy(b->sceneObject());
  _tabs.clear();
  _groups.clear();
  _groupNames.clear();
  _builtGender = -1;
  _receiver = nullptr;
  _menuItem = nullptr;
  if (_buyMenu) _buyMenu->Hide();
}

}  // namespace Vorl

namespace {
[[maybe_unused]] const bool kCollectionsWidgetRegistered = [] {
  engine::ComponentRegistry::Register<Vorl::CollectionItemView>("CollectionItemView");
  engine::ComponentRegistry::Register<Vorl::BuyCollectionContextMenu>("BuyCollectionContextMenu");
  engine::ComponentRegistry::Register<Vorl::CollectionsWidget>("CollectionsWidget");
  return true;
}();
}  // namespace
