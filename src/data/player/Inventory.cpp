/*
 * Fills the typed bags from the server's bags answer, adds goods in a way that can be undone, and
 * removes expired ones. A good goes through Inventory to the bag of its type; the bag marks it in
 * the inventory's new-items record, displaces what it replaces, sorts and raises onBagChanged,
 * which Load has wired to onNewItemAdded. Bags reach that record through a back pointer, so Bind
 * must run after bags are overwritten. Load starts a repeated check on this object, which must be
 * stopped before the object goes. Effects are plain lists without expiry or events.
 */
#include "data/player/Inventory.h"

#include "core/mapping/RecordImpl.h"

#include <algorithm>

#include "core/utils/log/Logg.h"
#include "core/mapping/RecordReader.h"
#include "core/mapping/RecordWriter.h"
#include "core/reactive/CoroutinesHost.h"
#include "core/utils/text/DateUtils.h"
#include "data/player/PlayerConfigSource.h"
#include "engine/device/Preferences.h"
#include "net/backend/UrlRequest.h"

namespace Vorl {

namespace {

int64_t InventoryUnixNow() { return static_cast<int64_t>(Utils::DateUtils::TimeNowUnixTimestamp()); }

template <class T>
T LoadStored(const char* key) {
  T record;
  const std::string text = engine::Preferences::GetString(key, "");
  if (text.empty()) return record;
  std::string error;
  if (!Records::ReadJson(text, record, error)) {
    Logg::LogWarning("[Inventory] Stored " + std::string(key) + " is unreadable, starting empty: " + error);
    // A fresh record, because the failed read may already have filled part of the other one.
    return T{};
  }
  return record;
}

// Looks in the current config, not in the bag. Null means there is no hats group or it does not
// list the id.
const InventoryItem* FindHat(const std::string& id) {
  const Config::InventoryGroup* hats = PlayerConfigSource::Current().hatsGroup();
  if (!hats) return nullptr;
  for (const auto& item : hats->items)
    if (item.id == id) return &item;
  return nullptr;
}

// Locked goods first, then by expiry from latest to earliest, goods without expiry last.
bool ExpiryOrder(const ExpiredGood& a, const ExpiredGood& b) {
  if (a.isLocked != b.isLocked) return a.isLocked;
  const bool aForever = a.finishTime < 0, bForever = b.finishTime < 0;
  // A negative finish time means no expiry. If only one good has none, the other goes first:
  // finish times 200, -1 and 500 end up as 500, 200, -1.
  if (aForever != bForever) return bForever;
  return a.finishTime > b.finishTime;
}

}  // namespace

// ---- New items

std::vector<std::string>* NewItemsConfig::GetNewItemsListByType(Artifact::Type type) {
  using T = Artifact::Type;
  switch (type) {
    case T::Frames: return &newFramesItemList;
    case T::Hats: return &newHatsItemList;
    case T::Icons: return &newIconsItemList;
    case T::Bottles: return &newBottlesItemList;
    case T::Backgrounds:
    case T::AnimatedBackground: return &newBackgroundsItemList;
    case T::RoomBackground: return &newRoomBackgroundsItemList;
    case T::MutualVorlAnimation: return &newMutualVorlAnimationItemList;
    default: return nullptr;
  }
}

bool NewItemsConfig::AddNewItem(Artifact::Type type, const std::string& id, bool locked) {
  // A locked good leaves here with nothing changed or written.
  if (locked) return false;
  std::vector<std::string>* list = GetNewItemsListByType(type);
  if (!list) {
    Logg::DebugLog(std::string("Unknown inventory type: ") + Records::EnumText(type));
    Save();
    return false;
  }
  bool entered = false;
  // The count grows only with the list, so adding an id twice counts it once.
  if (std::find(list->begin(), list->end(), id) == list->end()) {
    list->push_back(id);
    ++newItemsCount;
    entered = true;
  }
  Save();
  return entered;
}

void NewItemsConfig::RemoveNewItem(Artifact::Type type, const std::string& id) {
  std::vector<std::string>* list = GetNewItemsListByType(type);
  if (!list) return;
  auto it = std::find(list->begin(), list->end(), id);
  if (it == list->end()) return;
  list->erase(it);
  // List and count are stored separately, so the count may already be 0 while an id is listed; it
  // must not go negative.
  if (newItemsCount > 0) --newItemsCount;
  Save();
}

void NewItemsConfig::Save() const { engine::Preferences::SetString(kPreferencesKey, Records::ToJson(*this).dump()); }
NewItemsConfig NewItemsConfig::Load() { return LoadStored<NewItemsConfig>(kPreferencesKey); }

void NewEffectItemsConfig::AddNewItem(const EffectInventoryItem& item, const std::string& id) {
  ++newItemsCount;
  switch (item.type) {
    case EffectType::RoomEnter: newRoomEnterEffectList.push_back(id); break;
    case EffectType::RoomExit: newRoomExitEffectList.push_back(id); break;
    case EffectType::MoveToCenter: newMoveToCenterEffectList.push_back(id); break;
    case EffectType::PlayerChoose: newPlayerChooseEffectList.push_back(id); break;
    default: break;
  }
  Save();
}

void NewEffectItemsConfig::Save() const {
  engine::Preferences::SetString(kPreferencesKey, Records::ToJson(*this).dump());
}
NewEffectItemsConfig NewEffectItemsConfig::Load() { return LoadStored<NewEffectItemsConfig>(kPreferencesKey); }

// ---- Bags

GoodAddition InventoryBag::AppendGood(const ExpiredGood& incoming) {
  GoodAddition done;
  ExpiredGood good = incoming;
  // Needs a bound bag: one without an owner has no record to mark. The result tells TakeBack
  // whether the mark is this addition's to remove.
  if (inventory) done.markedNew = inventory->newItemConfig.AddNewItem(good.type, good.id, good.isLocked);
  // Moves the goods `leaves` picks out of the bag, noting them.
  auto displace = [&](auto leaves) {
    for (auto it = goods.begin(); it != goods.end();) {
      if (leaves(*it)) {
        done.displaced.push_back(*it);
        it = goods.erase(it);
      } else {
        ++it;
      }
    }
  };
  if (good.type == Artifact::Type::Hats) {
    const InventoryItem* known = FindHat(good.id);
    // A plain hat displaces the plain hats in the bag, an older copy of itself included; animated
    // hats and ids unknown to the config stay. With plain A and animated B owned, adding plain C
    // moves out A and keeps B.
    if (known && !known->isAnimated()) {
      displace([](const ExpiredGood& g) {
        const InventoryItem* item = FindHat(g.id);
        return item && !item->isAnimated();
      });
    }
  } else if (good.type == Artifact::Type::Frames) {
    const ExpiredGood* owned = FindGood(good.id);
    // Read before displace erases the copy that owned points to. A frame owned at level 2 goes in
    // at level 3 and the old one is noted as displaced; a first copy gets level 1, whatever level
    // came in.
    good.level = owned ? owned->level + 1 : 1;
    displace([&](const ExpiredGood& g) { return g.id == good.id; });
  }
  auto same = std::find(goods.begin(), goods.end(), good);
  if (same != goods.end()) {
    done.lockedBefore = same->isLocked;
    same->isLocked = good.isLocked;
  } else {
    goods.push_back(good);
    done.pushed = true;
  }
  // Noted after the level was set, since TakeBack looks for the good by equality with this copy.
  done.good = good;
  // Sorted before the event, so handlers see the final order. Sorting moves goods, so earlier
  // iterators must not be used after it.
  Sort();
  onBagChanged.Invoke();
  return done;
}

ExpiredGood* InventoryBag::FindGood(const std::string& id) {
  for (auto& g : goods)
    if (g.id == id) return &g;
  return nullptr;
}

void InventoryBag::RemoveGoodById(const std::string& id) {
  std::erase_if(goods, [&](const ExpiredGood& g) { return g.id == id; });
  onBagChanged.Invoke();
}

void InventoryBag::Sort() {
  using T = Artifact::Type;
  // The bag's own type picks the order; types not named in this method keep the order they have.
  // The sorts are stable, so ties keep their places too.
  if (type == T::Frames || type == T::Hats || type == T::Backgrounds) {
    std::stable_sort(goods.begin(), goods.end(), ExpiryOrder);
  } else if (type == T::Icons) {
    std::stable_sort(goods.begin(), goods.end(), [](const ExpiredGood& a, const ExpiredGood& b) {
      if (a.isLocked != b.isLocked) return a.isLocked;
      // The VIP icon leads the unlocked icons whatever its expiry; locked icons still come before
      // it.
      if (!a.isLocked) {
        const bool aVip = a.id == Artifact::vipIconId, bVip = b.id == Artifact::vipIconId;
        if (aVip != bVip) return aVip;
      }
      return ExpiryOrder(a, b);
    });
  }
}

// ---- Inventory

Inventory::Inventory() { Bind(); }

Inventory::Inventory(const std::string& answerJson, const NewItemsConfig* config) { Load(answerJson, config); }

void Inventory::Load(const std::string& answerJson, const NewItemsConfig* config) {
  if (_expiryCheck.IsRunning()) Merovint::Utils::CoroutinesHost::StopCoroutine(_expiryCheck);
  _bags.clear();
  // Stays empty when config is null. config must not point to this object's own newItemConfig,
  // which is cleared here before config is read.
  newItemConfig = NewItemsConfig{};
  simdjson::dom::parser parser;
  simdjson::dom::element root;
  // get returns an error code, 0 on success. Text that does not parse or has no result leaves
  // _bags empty, and then each bag below becomes empty.
  if (!parser.parse(answerJson).get(root)) {
    simdjson::dom::element result;
    if (!root["result"].get(result)) {
      // A bad good costs only itself: logged with its path, the rest of the bags load.
      std::vector<Records::ReadError> faults;
      const size_t count = Records::ReadJsonElement(result, _bags, faults);
      Network::UrlRequestDetail::LogReadErrors(faults, count, "result");
    }
  }
  using T = Artifact::Type;
  const std::pair<T, InventoryBag*> order[] = {
      {T::Frames, &framesBag},       {T::Hats, &hatsBag},
      {T::Icons, &iconsBag},         {T::Bottles, &bottlesBag},
      {T::Backgrounds, &backgroundsBag}, {T::Badges, &badgesBag},
      {T::MessageColors, &messageColorsBag}, {T::NameColors, &nameColorsBag},
      {T::MessageFrame, &messageFrameBag}, {T::RoomBackground, &roomBackgroundBag},
      {T::MutualVorlAnimation, &mutualVorlAnimationBag},
  };
  for (auto& [type, field] : order) {
    auto it = std::find_if(_bags.begin(), _bags.end(), [type = type](const InventoryBag& b) { return b.type == type; });
    *field = it != _bags.end() ? *it : InventoryBag(type);
    field->type = type;
    field->Sort();
  }
  // The bags just assigned brought a null owner with them, so the back pointers are set again.
  Bind();
  // The handlers stay on the bags across loads; a second set would raise onNewItemAdded twice for
  // one change.
  if (!_wired) {
    _wired = true;
    for (auto* bag : AllBags()) bag->onBagChanged.Add(Utils::Action([this] { onNewItemAdded.Invoke(); }));
  }
  if (config) newItemConfig = *config;
  // One check for the three expiring bags; it stops with this inventory, so replacing the
  // inventory at every load leaves no checks of old inventories behind.
  _expiryCheck = Merovint::Utils::CoroutinesHost::RunRepeated(1.0f, Utils::Action(this, &Inventory::RemoveExpiredGoods));
}

Inventory::~Inventory() {
  if (_expiryCheck.IsRunning()) Merovint::Utils::CoroutinesHost::StopCoroutine(_expiryCheck);
}

void Inventory::Bind() {
  for (auto* bag : AllBags()) bag->inventory = this;
}

std::vector<InventoryBag*> Inventory::AllBags() {
  // A new bag belongs here as well as in Load's table and GetBag: without this entry it gets no
  // owner, no forwarded events and no reset.
  return {&framesBag,       &hatsBag,          &bottlesBag,      &backgroundsBag,
          &iconsBag,        &badgesBag,        &nameColorsBag,   &messageColorsBag,
          &messageFrameBag, &roomBackgroundBag, &mutualVorlAnimationBag};
}

InventoryBag* Inventory::GetBag(Artifact::Type type) {
  using T = Artifact::Type;
  switch (type) {
    case T::Frames: return &framesBag;
    case T::Hats: return &hatsBag;
    case T::Icons: return &iconsBag;
    case T::Bottles: return &bottlesBag;
    case T::Backgrounds:
    case T::AnimatedBackground: return &backgroundsBag;
    case T::Badges: return &badgesBag;
    case T::NameColors: return &nameColorsBag;
    case T::MessageColors: return &messageColorsBag;
    case T::MessageFrame: return &messageFrameBag;
    case T::RoomBackground: return &roomBackgroundBag;
    case T::MutualVorlAnimation: return &mutualVorlAnimationBag;
    default: return nullptr;
  }
}

std::optional<GoodAddition> Inventory::AddExpiredGood(const ExpiredGood& good) {
  if (InventoryBag* bag = GetBag(good.type)) return bag->AppendGood(good);
  return std::nullopt;
}

std::optional<GoodAddition> Inventory::AddEstimatedGood(const EstimatedGood& good) {
  return AddExpiredGood(ExpiredGood(good, 1));
}

void Inventory::TakeBack(const GoodAddition& addition) {
  InventoryBag* bag = GetBag(addition.good.type);
  if (!bag) return;
  auto& goods = bag->goods;
  auto own = std::find(goods.begin(), goods.end(), addition.good);
  if (own != goods.end()) {
    if (addition.pushed) goods.erase(own);
    else if (addition.lockedBefore) own->isLocked = *addition.lockedBefore;
  }
  // Runs after the added good has left, because a displaced good equal to it would otherwise count
  // as present. For a frame raised from level 2 to 3, level 3 goes and level 2 returns.
  for (const auto& old : addition.displaced)
    if (std::find(goods.begin(), goods.end(), old) == goods.end()) goods.push_back(old);
  // Only the addition that entered the mark removes it; a mark from an earlier one stays.
  if (addition.markedNew) newItemConfig.RemoveNewItem(addition.good.type, addition.good.id);
  bag->Sort();
  bag->onBagChanged.Invoke();
}

void Inventory::ResetNewItemsConfig() {
  newItemConfig = NewItemsConfig{};
  // The stored text goes too, or the next NewItemsConfig::Load would bring the old marks back.
  engine::Preferences::SetString(NewItemsConfig::kPreferencesKey, "");
}

void Inventory::Reset() {
  ResetNewItemsConfig();
  if (_expiryCheck.IsRunning()) Merovint::Utils::CoroutinesHost::StopCoroutine(_expiryCheck);
  // The bags' contents go; their handlers stay, so readers of this inventory keep hearing it.
  for (auto* bag : AllBags()) *bag = InventoryBag(bag->type);
  Bind();
  onNewItemAdded.Invoke();
}

void Inventory::RemoveExpiredGoods() {
  const int64_t now = InventoryUnixNow();
  for (InventoryBag* bag : {&framesBag, &hatsBag, &iconsBag}) {
    // Ids are collected first because RemoveGoodById erases from the list being walked, and each
    // only once, so the bag's event comes once per id. With now at 1000, finish time 1000 is
    // expired, 1001 is not, and 0 or negative times never are.
    std::vector<std::string> expired;
    for (const auto& g : bag->goods)
      if (g.finishTime >= 1 && g.finishTime <= now && std::find(expired.begin(), expired.end(), g.id) == expired.end())
        expired.push_back(g.id);
    for (const auto& id : expired) bag->RemoveGoodById(id);
  }
}

InventoryBagReadOnly* InventoryReadOnly::GetBagByType(Artifact::Type type) const {
  // Checked first because GetBag would answer this type with the backgrounds bag.
  if (type == Artifact::Type::AnimatedBackground) return nullptr;
  InventoryBag* bag = inventory().GetBag(type);
  return bag ? bag->readOnly() : nullptr;
}

// ---- Effects

EffectsInventory::EffectsInventory(const std::string& answerJson, const NewEffectItemsConfig* config) {
  simdjson::dom::parser parser;
  simdjson::dom::element root;
  if (!parser.parse(answerJson).get(root)) {
    simdjson::dom::element result;
    if (!root["result"].get(result)) {
      const std::pair<const char*, std::vector<EffectInventoryItem>*> lists[] = {
          {"room_enter_effect", &roomEnterBag},
          {"room_exit_effect", &roomExitBag},
          {"move_to_center_effect", &moveToCenterBag},
          {"player_choose_effect", &playerChooseBag},
      };
      for (auto& [key, list] : lists) {
        simdjson::dom::element member;
        if (result[key].get(member)) continue;
        // A bad entry costs only itself; a list of another kind leaves the list as it was.
        std::vector<EffectInventoryItem> read;
        std::vector<Records::ReadError> faults;
        const size_t count = Records::ReadJsonElement(member, read, faults);
        if (Network::UrlRequestDetail::LogReadErrors(faults, count, std::string("result.") + key)) *list = std::move(read);
      }
    }
  }
  // The list an entry came in decides its type, whatever the entry itself said.
  for (auto& e : roomEnterBag) e.type = EffectType::RoomEnter;
  for (auto& e : roomExitBag) e.type = EffectType::RoomExit;
  for (auto& e : moveToCenterBag) e.type = EffectType::MoveToCenter;
  for (auto& e : playerChooseBag) e.type = EffectType::PlayerChoose;
  if (config) newItemConfig = *config;
}

std::vector<EffectInventoryItem>* EffectsInventory::GetBag(EffectType type) {
  switch (type) {
    case EffectType::RoomEnter: return &roomEnterBag;
    case EffectType::RoomExit: return &roomExitBag;
    case EffectType::MoveToCenter: return &moveToCenterBag;
    case EffectType::PlayerChoose: return &playerChooseBag;
    default: return nullptr;
  }
}

void EffectsInventory::AddEffect(const EffectInventoryItem& item) {
  if (auto* bag = GetBag(item.type)) bag->push_back(item);
}

VORL_RECORD_IMPL(NewItemsConfig, InventoryBag, NewEffectItemsConfig)

}  // namespace Vorl
