/*
 * Builds the collections tab: pages of cards for one receiver, the prices on them, and the menu
 * that buys several levels at once. The widget hands each page its group and callbacks, then the
 * profile and multipliers; the page stores these in rows, and cards are bound to rows through
 * CollectionItemViewSwitcher. Presses travel back from the card through its row's callbacks to the
 * widget's events. While shown, a card listens to the receiver and refreshes itself when its own
 * or a required collection changes. The receiver is held as a raw pointer beside a weak lifetime,
 * which is checked before use.
 */
#include "room/extras/CollectionsWidget.h"

#include <algorithm>
#include <cfenv>
#include <cmath>
#include <optional>

#include "core/utils/ui/ExtensionsLayout.h"
#include "net/records/GoodsRecords.h"
#include "core/utils/text/LocalizationData.h"
#include "data/config/Collections.h"
#include "data/config/GameConfig.h"
#include "data/config/Gifts.h"
#include "net/records/PathTemplateRecords.h"
#include "net/records/Profile.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "ui/widgets/RemoteRawImage.h"
#include "ui/framework/RequestControls.h"
#include "room/extras/GiftAnimator.h"
#include "ui/widgets/player/FrameRarityData.h"
#include "ui/widgets/player/PlayerIcon.h"
#include "ui/framework/DeclaredPartsBinding.h"

VORL_PART_BINDING(engine::Text);
VORL_PART_BINDING(engine::Image);
VORL_PART_BINDING(::RemoteRawImage);
VORL_PART_BINDING(Vorl::Widgets::PlayerIcon);

namespace Vorl {

namespace {

std::string T(const char* key, const char* fallback) { return LocalizationData::instance().GetString(key, fallback); }

std::string Replace(std::string text, const std::string& key, const std::string& value) {
  return Config::ReplaceAll(std::move(text), key, value);
}

// Null means either that there is no profile or that the profile has no entry for this collection;
// callers treat both as no progress.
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
  // The configured gift's cost wins; the slot's own cost, never below 0, is used only when there
  // is no configuration or the gift is not in it.
  return gift ? static_cast<int64_t>(gift->cost) : std::max(slot.cost, 0);
}

// The price of one whole level before any multiplier: five gifts at 10 and three at 20 give 110.
// Negative counts and costs become 0 before the cast, since a negative number turned unsigned
// would be enormous.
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

// Ties go to the even neighbour: 2.5 gives 2 and 3.5 gives 4. nearbyint follows the thread's
// rounding mode, so the mode is set for this one call and the caller's mode is put back.
int64_t RoundHalfEven(double value) {
  const int mode = std::fegetround();
  std::fesetround(FE_TONEAREST);
  const double r = std::nearbyint(value);
  std::fesetround(mode);
  return static_cast<int64_t>(r);
}

// Below 1000 the number is written in full; above that it is rounded, not cut: 1700 gives "2K",
// and 2500 gives "2K" too, because the tie goes to the even side.
std::string ShortRoundedNumber(uint64_t value) {
  if (value < 1000) return std::to_string(value);
  if (value < 1000000) return std::to_string(RoundHalfEven(static_cast<double>(value) / 1000.0)) + "K";
  return std::to_string(RoundHalfEven(static_cast<double>(value) / 1000000.0)) + "M";
}

CollectionBuyAmounts CollectionBuyAmounts::Of(const Config::Collection& c, const Collection* progress, float costMultiplier,
                                              float pointsMultiplier) {
  CollectionBuyAmounts out;
  const int64_t current = progress ? int64_t(progress->count) : 0;
  // A finished collection has nothing left to buy, so the amounts are returned as they were
  // constructed.
  if (current >= c.maxLevel) return out;
  // What is missing of the current level, at the collection's prices.
  int64_t remainingCost = 0, remainingPoints = 0;
  for (const auto& slot : c.gifts) {
    // Starts from what the level needs and takes off what the receiver holds: 5 needed and 2 held
    // leaves 3 to pay for. A surplus of one gift is skipped below, so it never lowers the price of
    // another.
    int64_t left = slot.count;
    if (progress)
      for (const auto& held : progress->gifts)
        if (held.id == slot.giftId) left -= held.count;
    if (left <= 0) continue;
    remainingCost += left * GiftPrice(slot);
    remainingPoints += left * std::max(slot.points, 0);
  }
  // Whole levels after the current one. With a maximum of 10 and 3 done, the fourth is in progress
  // and 6 remain, so the offers for 3, 5 and all are filled. With 9 done, 0 remain and only the
  // rest of the current level is priced.
  const int64_t levelsLeft = std::max<int64_t>(0, int64_t(c.maxLevel) - 1 - current);
  const double levelCost = static_cast<double>(LevelCost(c)) * costMultiplier;
  const double levelPoints = static_cast<double>(LevelPoints(c)) * pointsMultiplier;
  out.remainingCost = RoundHalfEven(static_cast<double>(remainingCost) * costMultiplier);
  out.remainingPoints = RoundHalfEven(static_cast<double>(remainingPoints) * pointsMultiplier);
  if (levelsLeft >= 3) {
    // The level price is multiplied before rounding: 10.5 for three levels is 31.5, which gives
    // 32, whereas rounding each level first would give 30.
    out.buy3Cost = RoundHalfEven(levelCost * 3);
    out.buy3Points = RoundHalfEven(levelPoints * 3);
  }
  if (levelsLeft >= 5) {
    out.buy5Cost = RoundHalfEven(levelCost * 5);
    out.buy5Points = RoundHalfEven(levelPoints * 5);
  }
  if (levelsLeft >= 1) {
    // The rest of the current level is taken already rounded, so this total equals the remaining
    // price shown in its own row plus the rounded price of the full levels.
    out.buyAllCost = out.remainingCost + RoundHalfEven(levelCost * double(levelsLeft));
    out.buyAllPoints = out.remainingPoints + RoundHalfEven(levelPoints * double(levelsLeft));
  }
  return out;
}

// ---- One card's row

const Collection* CollectionItemData::profileCollection() const {
  const ProfileReadOnly* receiver = liveProfile();
  return ProgressOf(receiver ? receiver->full() : nullptr, collection.collectionId);
}

// ---- One card

// The parts are bound at the first set-up, once the whole card exists.
void CollectionItemView::Bind() {
  if (_bound) return;
  _bound = true;
  BindDeclaredParts(engine::TemplateParts(sceneObject()));
  _canvasGroup = sceneObject()->FindComponent<engine::OpacityGroup>();
}

// Without a player icon the whole card's rectangle stands in, so a caller can still place
// something beside the card.
engine::RectTransform* CollectionItemView::playerRect() const {
  return _playerIcon ? engine::RectTransform::Of(_playerIcon->sceneObject()) : engine::RectTransform::Of(sceneObject());
}

engine::RectTransform* CollectionItemView::imageRect() const {
  return _image ? engine::RectTransform::Of(_image->sceneObject()) : engine::RectTransform::Of(sceneObject());
}

// An unbound card answers with a shared empty collection, which lets the other methods read it
// without a null test.
const Config::Collection& CollectionItemView::collection() const {
  static const Config::Collection none;
  return _data ? _data->collection : none;
}

std::shared_ptr<const Config::CollectionGroup> CollectionItemView::collectionGroup() const {
  return _data ? _data->collectionGroup : nullptr;
}

// The lifetime is tested before the profile is touched, as the raw pointer may outlive its record.
// Everything that reads the receiver's data goes through here.
const Profile* CollectionItemView::receiver() const {
  return _profile && !_profileLife.expired() ? _profile->full() : nullptr;
}

const Collection* CollectionItemView::profileCollection() const { return ProgressOf(receiver(), collection().collectionId); }

// Binds the card to a row. The row's data must be stored before SetProfile, because the player
// icon drawn there reads the collection's reward. A null row clears the data and leaves the rest
// of the card as it was.
void CollectionItemView::SetupData(const std::shared_ptr<CollectionItemData>& data) {
  Bind();
  _data = data;
  if (!_data) return;
  SetProfile(_data->profile, _data->profileLife);
  UpdateMainData();
  if (const Config::CollectionGift* next = nextGift()) UpdateGiftImage(*next);
  if (_data->collection.reward) InitializeRarity(_data->collection.reward->rarity);
}

void CollectionItemView::SetProfile(const ProfileReadOnly* profile, std::weak_ptr<const void> life) {
  // Must come before the fields change: the old receiver's listeners are removed while it is still
  // recorded.
  Unsubscribe();
  // The lifetime is checked before it is moved from. An empty lifetime counts as expired, so a
  // profile passed without one is dropped.
  _profile = life.expired() ? nullptr : profile;
  _profileLife = std::move(life);
  // A card that is not on screen does not listen; OnShown subscribes it later.
  if (sceneObject()->isActiveInTree()) Subscribe();
  UpdatePlayerIcon();
}

void CollectionItemView::UpdateGiftImage(const Config::CollectionGift& gift) {
  if (_image) _image->Load(Widgets::IGiftAnimator::GiftImageUrl(gift.giftId), 0.01f);
}

void CollectionItemView::InitializeRarity(uint32_t rarity) {
  if (!_rarityBg) return;
  if (const Widgets::FrameRarityData* rarities = Widgets::FrameRarityData::instance())
    if (const Widgets::RarityInfo* info = rarities->Find(rarity); info && !info->frame.empty()) _rarityBg->SetSprite(info->frame);
}

void CollectionItemView::UpdatePlayerIcon() {
  const Profile* profile = receiver();
  if (!_playerIcon || !_profile || !profile) return;
  // The worn goods are copied so that the reward can take the place of one of them without
  // touching the profile. The pointers passed below refer to these locals.
  std::optional<ExpiredGood> frame, hat;
  if (const ExpiredGood* worn = profile->GetActiveFrame()) frame = *worn;
  if (const ExpiredGood* worn = profile->GetActiveHat()) hat = *worn;
  // The card shows the reward as it would be worn, at its first level.
  if (const auto& reward = collection().reward) {
    if (reward->type == Artifact::Type::Hats) hat = ExpiredGood(*reward, 1);
    if (reward->type == Artifact::Type::Frames) frame = ExpiredGood(*reward, 1);
  }
  _playerIcon->Initialize(_profile, frame ? &*frame : nullptr, hat ? &*hat : nullptr, false);
  // The icon wears the reward, not the receiver's own goods, so it must not follow later changes
  // to what the receiver wears.
  _playerIcon->UnsubscribeFromActiveGoodsChanges();
}

// The captions are refreshed as well, since changes that happened while the card was hidden were
// not heard.
void CollectionItemView::OnShown() {
  if (!_profile) return;
  Subscribe();
  UpdateMainData();
}

void CollectionItemView::OnHidden() { Unsubscribe(); }

void CollectionItemView::Subscribe() {
  const Profile* profile = receiver();
  // Setting up and showing may both ask for the same receiver; the second request is ignored, so
  // the listeners are not added twice.
  if (!profile || _subscribed == profile) return;
  Unsubscribe();
  // The profile is read-only for the card in every other respect; the cast is needed because
  // adding a listener changes the event object.
  auto* target = const_cast<Profile*>(profile);
  auto self = weak<CollectionItemView>();
  _changedToken = target->onCollectionChanged.Add([self](const Collection&, const CollectionGift&, const Config::Collection& changed) {
    if (auto* card = self.get()) card->OnReceiverCollectionChanged(changed.collectionId);
  });
  _completedToken = target->onCollectionCompleted.Add([self](const Config::Collection& completed) {
    if (auto* card = self.get()) card->OnReceiverCollectionChanged(completed.collectionId);
  });
  _subscribed = profile;
  // The lifetime of the event itself is kept, so Unsubscribe can tell whether there is still
  // something to remove the tokens from.
  _subscribedLife = target->onCollectionChanged.lifetime();
}

void CollectionItemView::Unsubscribe() {
  // A receiver that went first took its events along.
  if (_subscribed && !_subscribedLife.expired()) {
    auto* target = const_cast<Profile*>(_subscribed);
    target->onCollectionChanged.RemoveRegistration(_changedToken);
    target->onCollectionCompleted.RemoveRegistration(_completedToken);
  }
  _subscribed = nullptr;
  _subscribedLife.reset();
  _changedToken = _completedToken = 0;
}

void CollectionItemView::OnReceiverCollectionChanged(uint32_t collectionId) {
  bool ours = collectionId == collection().collectionId;
  // A required collection counts too: completing its first level can unlock this card.
  for (int32_t required : collection().requiredCollectionsIds) ours = ours || static_cast<uint32_t>(required) == collectionId;
  if (ours) UpdateMainData();
}

// The gift whose picture, points and price the card shows. Without a receiver it is the
// collection's first gift; null means there is none, and the captions then show 0.
const Config::CollectionGift* CollectionItemView::nextGift() const {
  const Config::Collection& c = collection();
  if (c.gifts.empty()) return nullptr;
  const Profile* profile = receiver();
  return profile ? c.GetGift(*profile) : &c.gifts.front();
}

void CollectionItemView::UpdateMainData() {
  if (!_data) return;
  const Config::Collection& c = collection();
  const Collection* progress = profileCollection();
  _levelsDone = progress ? progress->count : 0;
  _giftsGiven = 0;
  _giftsPerLevel = 0;
  for (const auto& slot : c.gifts) {
    _giftsPerLevel += std::max(slot.count, 0);
    if (!progress) continue;
    // What is held counts only up to what the level needs: needs of 5 and 3 with 7 and 1 held give
    // 6 of 8, not 8 of 8.
    for (const auto& held : progress->gifts)
      if (held.id == slot.giftId) _giftsGiven += std::min(held.count, slot.count);
  }
  if (_nameCaption) _nameCaption->SetText(c.name);
  if (_collectedHeadCaption)
    _collectedHeadCaption->SetText(Replace(Replace(T("collected_collections", "{count} collected from {max_count}"), "{count}",
                                                   std::to_string(_levelsDone)),
                                           "{max_count}", std::to_string(c.maxLevel)));
  if (_collectedShortCaption)
    _collectedShortCaption->SetText(Replace(Replace(T("collected_collections_gifts", "{count} from {max_count}"), "{count}",
                                                    std::to_string(_giftsGiven)),
                                            "{max_count}", std::to_string(_giftsPerLevel)));
  const Config::CollectionGift* next = nextGift();
  if (_pointsCaption)
    _pointsCaption->SetText("❤ " + std::to_string(next ? RoundHalfEven(_data->pointsMultiplier * static_cast<double>(next->points)) : 0));
  if (_costCaption)
    _costCaption->SetText(std::to_string(next ? RoundHalfEven(_data->costMultiplier * static_cast<double>(GiftPrice(*next))) : 0));
  // Has to come last: for a locked card it writes the required collection's name over the head
  // caption set above.
  CheckRequiredCollections(static_cast<int>(_levelsDone));
}

void CollectionItemView::CheckRequiredCollections(int collectionsCount) {
  const Config::Collection& c = collection();
  const std::shared_ptr<const Config::CollectionGroup> group = collectionGroup();
  const Profile* profile = receiver();
  _available = true;
  // A required collection never completed locks the card and names it; so does the last level.
  for (int32_t id : c.requiredCollectionsIds) {
    const Config::Collection* required = group ? group->CollectionWithId(static_cast<uint32_t>(id)) : nullptr;
    // A requirement that the group does not contain is passed over and does not lock the card.
    if (!required) continue;
    const Collection* done = ProgressOf(profile, required->collectionId);
    // One completed level is enough. With no receiver there is no progress, so the first
    // requirement found locks the card.
    if (!done || done->count == 0) {
      _available = false;
      if (_collectedHeadCaption) _collectedHeadCaption->SetText(Replace(T("required_collection", "Required: {name}"), "{name}", required->name));
      // Only the first unmet requirement is named, in the order of the configuration.
      break;
    }
  }
  if (_available && collectionsCount >= c.maxLevel) _available = false;
  // A locked card is dimmed and its two buy buttons stop reacting; the preview stays usable.
  if (_canvasGroup) _canvasGroup->SetAlpha(_available ? 1.0f : 0.5f);
  for (engine::Button* button : {_buyButton.get(), _buyOneButton.get()})
    if (button) button->SetInteractable(_available);
}

// The member pointer picks which of the row's callbacks to run, so all presses share the same
// handling of missing data and empty callbacks.
void CollectionItemView::Raise(CollectionPressed CollectionItemData::*callback) {
  // The handler may rebind this card: it runs on a copy.
  if (!_data) return;
  const CollectionPressed run = (*_data).*callback;
  if (run) run(this);
}

// Availability is checked here as well as on the buttons, so a direct call on a locked card does
// nothing either.
void CollectionItemView::OnGiftAllPressed() {
  if (_available) Raise(&CollectionItemData::onBuyPressed);
}
void CollectionItemView::OnGiftOnePressed() {
  if (_available) Raise(&CollectionItemData::onBuyOnePressed);
}
void CollectionItemView::OnPreviewPressed() { Raise(&CollectionItemData::onPreviewPressed); }
void CollectionItemView::OnCollectionActionPreviewPressed() { Raise(&CollectionItemData::onCollectionActionPreviewPressed); }

// ---- The row holding a card

CollectionItemView* CollectionItemViewSwitcher::commonItem() {
  // The card's component may come after the row's: looked up again while missing.
  if (!_commonItem) BindDeclaredParts(engine::TemplateParts(sceneObject()));
  return _commonItem;
}

void CollectionItemViewSwitcher::SetupData(const std::shared_ptr<Widgets::AScrollElementData>& data) {
  CollectionItemView* card = commonItem();
  auto row = std::dynamic_pointer_cast<CollectionItemData>(data);
  if (!card || !row) return;
  // The card is switched on before it gets its row, because SetProfile subscribes only a card that
  // is active in the tree.
  card->sceneObject()->SetActive(true);
  card->index = index;
  card->SetupData(row);
}

// ---- A page

void CollectionListScroll::Initialize(const Config::CollectionGroup& collectionGroup, Widgets::AnimatedTabButton* tabButton,
                                      CollectionPressed onCollectionBuyPressed, CollectionPressed onCollectionBuyOnePressed,
                                      CollectionPressed onCollectionPreviewPressed,
                                      CollectionPressed onCollectionActionPreviewPressed) {
  _onCollectionBuyPressed = std::move(onCollectionBuyPressed);
  _onCollectionBuyOnePressed = std::move(onCollectionBuyOnePressed);
  _onCollectionPreviewPressed = std::move(onCollectionPreviewPressed);
  _onCollectionActionPreviewPressed = std::move(onCollectionActionPreviewPressed);
  SetTabButton(tabButton);
  if (tabButton) tabButton->SetCaption(collectionGroup.name);
  UpdateData(collectionGroup);
  ResetOffsets();
}

void CollectionListScroll::UpdateData(const Config::CollectionGroup& collectionGroup) {
  // The group is copied once and shared by all rows, so a card still holding an old row keeps a
  // valid group after the page is updated.
  _collectionGroup = std::make_shared<const Config::CollectionGroup>(collectionGroup);
  data.clear();
  for (const Config::Collection& c : _collectionGroup->collections) {
    // A switched-off frame collection is not offered; another switched-off one still shows.
    const bool frameReward = c.reward && c.reward->type == Artifact::Type::Frames;
    if (!c.enable && frameReward) continue;
    auto row = std::make_shared<CollectionItemData>();
    row->collection = c;
    row->collectionGroup = _collectionGroup;
    data.push_back(row);
  }
}

void CollectionListScroll::InitializeProfile(const ProfileReadOnly* profile, float costMultiplier, float pointsMultiplier) {
  auto self = weak<CollectionListScroll>();
  const Profile* record = profile ? profile->full() : nullptr;
  // The receiver's lifetime is taken from one of its events. With no full record it stays empty,
  // and the cards then treat the receiver as gone.
  const std::weak_ptr<const void> life = record ? record->onCollectionChanged.lifetime() : std::weak_ptr<const void>();
  for (auto& element : data) {
    auto* row = dynamic_cast<CollectionItemData*>(element.get());
    if (!row) continue;
    row->profile = profile;
    row->profileLife = life;
    row->costMultiplier = costMultiplier;
    row->pointsMultiplier = pointsMultiplier;
    // This press goes through the page, which may have to scroll first; the other three go
    // straight to the callbacks given to Initialize.
    row->onBuyPressed = [self](CollectionItemView* item) {
      if (auto* page = self.get()) page->OnCollectionBuyPressed(item);
    };
    row->onBuyOnePressed = _onCollectionBuyOnePressed;
    row->onPreviewPressed = _onCollectionPreviewPressed;
    row->onCollectionActionPreviewPressed = _onCollectionActionPreviewPressed;
  }
  // Shown only once every row is complete, as the cards copy the receiver from their row when they
  // are bound.
  ShowData();
  ResetOffsets();
}

void CollectionListScroll::ResetOffsets() {
  if (!groupRect) groupRect = engine::RectTransform::Of(sceneObject());
  // A page stretched over the pager's height fills it; a page of its own height keeps it.
  if (!groupRect || groupRect->anchorMin().y == groupRect->anchorMax().y) return;
  // With stretched anchors the offsets are distances from them, so zero makes the page's lower and
  // upper edges meet the anchors. The horizontal offsets are kept.
  groupRect->SetOffsetMin({groupRect->offsetMin().x, 0});
  groupRect->SetOffsetMax({groupRect->offsetMax().x, 0});
}

void CollectionListScroll::OnCollectionBuyPressed(CollectionItemView* item) {
  if (!item || !_onCollectionBuyPressed) return;
  Widgets::VerticalScrollerOsaAdapter* scroller = verticalScroller();
  // The row is held by shared pointer, as it is what identifies the pressed collection once the
  // scroll has moved cards between rows.
  const std::shared_ptr<CollectionItemData> row = item->data();
  if (scroller && row) {
    const engine::Rect card = Utils::Extensions::GetScreenRect(engine::RectTransform::Of(item->sceneObject()));
    const engine::Rect view = Utils::Extensions::GetScreenRect(engine::RectTransform::Of(scroller->sceneObject()));
    // Half a unit of tolerance absorbs rounding: in a view from 100 to 500, a card starting at
    // 99.6 is whole, while one starting at 99.4 causes a scroll.
    const bool whole = card.yMin() >= view.yMin() - 0.5f && card.yMax() <= view.yMax() + 0.5f;
    if (!whole) {
      scroller->ScrollToVisibleWidget(row);
      // The scroll may have handed the row to another card: the one showing it now is raised.
      item = nullptr;
      for (CollectionItemView* shown : visibleItems())
        if (shown->data() == row) item = shown;
      // If no card shows the row after the scroll, the press is dropped instead of being reported
      // for a different collection.
      if (!item) return;
    }
  }
  const CollectionPressed run = _onCollectionBuyPressed;
  run(item);
}

std::vector<CollectionItemView*> CollectionListScroll::visibleItems() const {
  std::vector<CollectionItemView*> items;
  for (Widgets::AScrollElementWidget* widget : visibleWidgetsInOrder())
    if (auto* row = dynamic_cast<CollectionItemViewSwitcher*>(widget))
      if (CollectionItemView* card = row->commonItem(); card && card->data()) items.push_back(card);
  return items;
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
    // The row holds references to the member pointers, so the loop below fills the menu's fields
    // directly.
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
    // The three names come from one prefix: "_buy3" gives "_buy3Item", "_buy3Points" and
    // "_buy3Cost". The button is looked up under the item's name.
    const std::string n = row.name;
    row.item = parts.FindObject(n + "Item");
    row.points = parts.Find<engine::Text>(n + "Points");
    row.cost = parts.Find<engine::Text>(n + "Cost");
    if (auto* button = parts.Find<engine::Button>(n + "Item"))
      button->onClick.AddListener([self = weak<BuyCollectionContextMenu>(), press = row.press] {
        if (auto* menu = self.get()) (menu->*press)();
      });
  }
  BindDeclaredParts(parts);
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
  // A switch-off still waiting from the last Hide would close the newly opened menu, so it is
  // stopped first.
  engine::Routines::Stop(_switchOff);
  _switchOff = {};
  _closing = false;
  sceneObject()->SetActive(true);
  UI::SetTakesInput(sceneObject(), true);
  // The followed rectangle belongs to a card that may disappear while the menu is open; a weak
  // reference lets Follow notice that.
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
    // A cost of 0 or less means the amount is not offered, and its row is hidden. This is how the
    // amounts left unfilled by CollectionBuyAmounts drop out of the menu.
    if (row.item) row.item->SetActive(row.costValue > 0);
    // Negative points are raised to 0 before the unsigned cast, which would otherwise turn them
    // into a huge number.
    if (row.points) row.points->SetText("❤ " + ShortRoundedNumber(static_cast<uint64_t>(std::max<int64_t>(row.pointsValue, 0))));
    if (row.cost) row.cost->SetText(std::to_string(row.costValue));
  }
  // Placed at once, so the menu does not wait for the next LateStep to reach its card.
  Follow();
}

// Closes in two steps: input and the closed state change now, and the object is switched off after
// the wait, leaving the animator time to play. Calling it again restarts the wait.
void BuyCollectionContextMenu::Hide() {
  engine::Routines::Stop(_switchOff);
  _closing = true;
  UI::SetTakesInput(sceneObject(), false);
  if (_animator) _animator->SetBool("visible", false);
  // An inactive menu is already off, so no delayed switch-off is started.
  if (!sceneObject()->isActive()) return;
  // The object is passed as a parameter, not captured: a coroutine keeps its parameters in its own
  // frame, while the captures would vanish with this temporary lambda after the first suspension.
  _switchOff = engine::Routines::Start(this, [](engine::SceneObject* menu) -> engine::Routine {
    co_await engine::WaitSeconds(kSwitchOffSeconds);
    menu->SetActive(false);
  }(sceneObject()));
}

// False as soon as Hide is called, even though the object stays active until the wait ends; the
// menu therefore stops following its card while it closes.
bool BuyCollectionContextMenu::isShown() const { return sceneObject()->isActive() && !_closing; }

std::vector<bool> BuyCollectionContextMenu::shownRows() const {
  std::vector<bool> out;
  // The order is remaining, three, five, all. A missing item counts as not shown.
  for (engine::SceneObject* item : {_remainingItem, _buy3Item, _buy5Item, _buyAllItem}) out.push_back(item && item->isActive());
  return out;
}

void BuyCollectionContextMenu::LateStep() {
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
  // Screen y grows upwards. A target with its top at 400, a menu 150 high and a panel top at 600
  // need 556, so the menu goes above at 406. With the top at 500 it would need 656, so it goes
  // below: a target bottom of 420 gives 264.
  const bool above = at.yMax() + kGap + own.height <= bounds.yMax();
  const engine::Rect placed(bounds.x + bounds.width / 2, above ? at.yMax() + kGap : at.yMin() - kGap - own.height, 0, 0);
  const engine::Rect now = Utils::Extensions::GetScreenRect(point);
  // Runs on every LateStep while the menu is open; differences of up to half a unit are ignored,
  // so a resting menu is not laid out again and again.
  if (std::abs(placed.x - now.x) > 0.5f || std::abs(placed.y - now.y) > 0.5f) Utils::Extensions::SetScreenRect(point, placed);
}

// ---- The tab

void CollectionsWidget::Initialize(const ProfileReadOnly* profile, const CollectionsWidgetParams& parameters) {
  InitializeForGender(ShopProfileGender(profile), profile, parameters);
  // When the profile's gender yields no pages, the tab is built a second time with the `gender`
  // field.
  if (shownLists().empty()) InitializeForGender(gender, profile, parameters);
  // The tab strip starts where the pages are.
  if (engine::ScrollPane* pages = scrollRect())
    if (auto* tabs = _tabsScroll ? _tabsScroll->FindComponent<engine::ScrollPane>() : nullptr)
      tabs->SetHorizontalNormalizedPosition(pages->horizontalNormalizedPosition());
}

// Returns copies, and an empty list when the configuration, its collections or the gender's groups
// are missing.
std::vector<Config::CollectionGroup> CollectionsWidget::GetGroupsDataFromGameConfig() {
  GameConfig* config = GameConfig::hasInstance() ? GameConfig::instance() : nullptr;
  if (!config || !config->collections) return {};
  const Config::CollectionGroupsConfig* byGender = config->collections->CollectionGroupsByGender(gender);
  return byGender ? byGender->groups : std::vector<Config::CollectionGroup>{};
}

void CollectionsWidget::InitGroupScroll(CollectionListScroll* groupScroll, const Config::CollectionGroup& groupData,
                                        Widgets::AnimatedTabButton* groupTab) {
  // Makes a card callback out of one of the widget's events. The weak reference and the member
  // pointer are captured by value, since the callback outlives this function; once the widget is
  // gone, a press does nothing.
  const auto forward = [self = weak<CollectionsWidget>()](Utils::Event<CollectionItemView*> CollectionsWidget::*event) {
    return [self, event](CollectionItemView* item) {
      if (auto* tab = self.get()) (tab->*event).Invoke(item);
    };
  };
  groupScroll->Initialize(groupData, groupTab, forward(&CollectionsWidget::onCollectionBuyPressed),
                          forward(&CollectionsWidget::onCollectionBuyOnePressed),
                          forward(&CollectionsWidget::onCollectionPreviewPressed), forward(&CollectionsWidget::onPreviewActionItem));
}

void CollectionsWidget::InitializeCategoryScrollList(CollectionListScroll* scroll, const ProfileReadOnly* profile,
                                                     const CollectionsWidgetParams& parameters) {
  scroll->InitializeProfile(profile, parameters.costMultiplier, parameters.pointsMultiplier);
}

CollectionListScroll* CollectionsWidget::currentList() const {
  const std::vector<CollectionListScroll*>& lists = shownLists();
  const int page = currentPage();
  // The sign is tested before the cast, as a negative page would become a very large index. Null
  // means no page is current.
  return page >= 0 && static_cast<size_t>(page) < lists.size() ? lists[size_t(page)] : nullptr;
}

std::vector<CollectionItemView*> CollectionsWidget::items() const {
  CollectionListScroll* list = currentList();
  return list ? list->visibleItems() : std::vector<CollectionItemView*>{};
}

std::vector<std::string> CollectionsWidget::groupNames() const {
  std::vector<std::string> names;
  // A page without a tab button adds an empty name, which keeps the names aligned with the pages'
  // indices.
  for (CollectionListScroll* list : shownLists()) names.push_back(list->tabButton() ? list->tabButton()->caption() : std::string());
  return names;
}

}  // namespace Vorl

namespace {
// Evaluated during static initialization, which puts the tab's component types into the registry
// under these names.
[[maybe_unused]] const bool kCollectionsWidgetRegistered = [] {
  engine::ComponentRegistry::Register<Vorl::CollectionItemView>("CollectionItemView");
  engine::ComponentRegistry::Register<Vorl::CollectionItemViewSwitcher>("CollectionItemViewSwitcher");
  engine::ComponentRegistry::Register<Vorl::CollectionListScroll>("CollectionListScroll");
  engine::ComponentRegistry::Register<Vorl::BuyCollectionContextMenu>("BuyCollectionContextMenu");
  engine::ComponentRegistry::Register<Vorl::CollectionsWidget>("CollectionsWidget");
  return true;
}();
}  // namespace
