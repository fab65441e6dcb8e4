#pragma once
// The player's owned cosmetic goods in typed bags, and owned room effects, with the record of
// the items the player has not looked at yet.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/reactive/ReadOnlyProvider.h"
#include "net/records/GoodsRecords.h"
#include "net/records/RecordEvents.h"
#include "engine/loop/Routine.h"

namespace Vorl {

// The goods not yet seen, kept as JSON text under "newItemsConfigJson".
struct NewItemsConfig {
  int32_t newItemsCount = 0;
  std::vector<std::string> newFramesItemList;
  std::vector<std::string> newHatsItemList;
  std::vector<std::string> newIconsItemList;
  std::vector<std::string> newBottlesItemList;
  std::vector<std::string> newBackgroundsItemList;
  std::vector<std::string> newRoomBackgroundsItemList;
  std::vector<std::string> newMutualVorlAnimationItemList;

  static constexpr const char* kPreferencesKey = "newItemsConfigJson";
  // A locked good is not new. Saves the record after every call. Whether the id entered the
  // record (it was not there yet).
  bool AddNewItem(Artifact::Type type, const std::string& id, bool locked);
  // Takes an id back out of the record (the undo of the call above that entered it); saved.
  void RemoveNewItem(Artifact::Type type, const std::string& id);
  std::vector<std::string>* GetNewItemsListByType(Artifact::Type type);
  void Save() const;
  // The stored record; an empty or unreadable text gives an empty record.
  static NewItemsConfig Load();
};
VORL_RECORD(NewItemsConfig, VORL_FIELD(newItemsCount), VORL_FIELD(newFramesItemList), VORL_FIELD(newHatsItemList),
            VORL_FIELD(newIconsItemList), VORL_FIELD(newBottlesItemList), VORL_FIELD(newBackgroundsItemList),
            VORL_FIELD(newRoomBackgroundsItemList), VORL_FIELD(newMutualVorlAnimationItemList))

class Inventory;

// What adding one good did to its bag, so that exactly that can be taken back: later changes to
// the bag stay.
struct GoodAddition {
  ExpiredGood good;                    // as it went into the bag
  bool pushed = false;                 // it joined the bag (else an equal good was updated)
  std::optional<bool> lockedBefore;    // the equal good's flag before the update
  std::vector<ExpiredGood> displaced;  // the goods it took the place of
  bool markedNew = false;              // its id entered the new-items record
};

// One bag, also the JSON form of a bag in the bags answer.
class InventoryBagReadOnly;

class InventoryBag : public Utils::ReadOnlyProvider<InventoryBagReadOnly> {
 public:
  Artifact::Type type = Artifact::Type::Frames;
  std::vector<ExpiredGood> goods;
  // The owning inventory, set when bound.
  Inventory* inventory = nullptr;
  RecordEvent<> onBagChanged;

  InventoryBag() = default;
  explicit InventoryBag(Artifact::Type bagType) : type(bagType) {}

  // Gives what the addition did (for an undo).
  GoodAddition AppendGood(const ExpiredGood& good);
  ExpiredGood* FindGood(const std::string& id);
  void RemoveGoodById(const std::string& id);
  void Sort();
};
VORL_RECORD(InventoryBag, VORL_FIELD(type), VORL_FIELD_AS(goods, "states"))

class InventoryBagReadOnly : public Utils::ReadOnlyBase<InventoryBag> {
 public:
  Artifact::Type type() const { return _object ? _object->type : Artifact::Type::Frames; }
  // A new list of the goods' views (a snapshot: a view lives as long as its good stays in the bag).
  std::vector<ExpiredGoodReadOnly*> goods() const {
    std::vector<ExpiredGoodReadOnly*> views;
    if (!_object) return views;
    for (auto& good : const_cast<InventoryBag*>(_object)->goods) views.push_back(good.readOnly());
    return views;
  }
  EventSlot<> onBagChanged() const { return EventSlot<>(const_cast<InventoryBag*>(_object)->onBagChanged); }
};

class InventoryReadOnly;

class Inventory : public Utils::ReadOnlyProvider<InventoryReadOnly> {
 public:
  InventoryBag framesBag{Artifact::Type::Frames};
  InventoryBag hatsBag{Artifact::Type::Hats};
  InventoryBag bottlesBag{Artifact::Type::Bottles};
  InventoryBag backgroundsBag{Artifact::Type::Backgrounds};
  InventoryBag iconsBag{Artifact::Type::Icons};
  InventoryBag badgesBag{Artifact::Type::Badges};
  InventoryBag nameColorsBag{Artifact::Type::NameColors};
  InventoryBag messageColorsBag{Artifact::Type::MessageColors};
  InventoryBag messageFrameBag{Artifact::Type::MessageFrame};
  InventoryBag roomBackgroundBag{Artifact::Type::RoomBackground};
  InventoryBag mutualVorlAnimationBag{Artifact::Type::MutualVorlAnimation};
  NewItemsConfig newItemConfig;
  // Raised whenever any bag changes; a reader can tell from its slot when the inventory has gone.
  RecordEvent<> onNewItemAdded;

  // Empty bags, no events wired, no expiry checks.
  Inventory();
  // From the bags answer ("result": a list of bags) and the stored new-items record.
  Inventory(const std::string& answerJson, const NewItemsConfig* config);
  ~Inventory() override;
  Inventory(const Inventory&) = delete;
  Inventory& operator=(const Inventory&) = delete;

  // New contents from a bags answer, in place: the readers attached to the inventory and its bags
  // keep hearing it, and the previous contents' expiry check ends.
  void Load(const std::string& answerJson, const NewItemsConfig* config);
  // The bag of a type; none for types without a bag.
  InventoryBag* GetBag(Artifact::Type type);
  // Each gives what it did to the bag; nothing for a type without a bag.
  std::optional<GoodAddition> AddExpiredGood(const ExpiredGood& good);
  std::optional<GoodAddition> AddEstimatedGood(const EstimatedGood& good);
  // Undoes exactly one addition: its good leaves, the goods it displaced come back where the bag
  // lacks them, its new-items mark goes. Whatever else the bag got meanwhile stays.
  void TakeBack(const GoodAddition& addition);
  void ResetNewItemsConfig();
  void Reset();
  int32_t newItemCount() const { return newItemConfig.newItemsCount; }
  // Runs one pass of the expiry check (the check's routine runs it once a second).
  void RemoveExpiredGoods();
  bool isCheckingExpiry() const { return _expiryCheck.IsRunning(); }

 private:
  void Bind();
  std::vector<InventoryBag*> AllBags();

  std::vector<InventoryBag> _bags;
  engine::RoutineHandle _expiryCheck;
  bool _wired = false;
};

class InventoryReadOnly : public Utils::ReadOnlyBase<Inventory> {
 public:
  // The bags' own views: each stays bound to its bag across loads.
  InventoryBagReadOnly* framesBag() const { return inventory().framesBag.readOnly(); }
  InventoryBagReadOnly* hatsBag() const { return inventory().hatsBag.readOnly(); }
  InventoryBagReadOnly* bottlesBag() const { return inventory().bottlesBag.readOnly(); }
  InventoryBagReadOnly* backgroundsBag() const { return inventory().backgroundsBag.readOnly(); }
  InventoryBagReadOnly* iconsBag() const { return inventory().iconsBag.readOnly(); }
  InventoryBagReadOnly* badgesBag() const { return inventory().badgesBag.readOnly(); }
  InventoryBagReadOnly* nameColorsBag() const { return inventory().nameColorsBag.readOnly(); }
  InventoryBagReadOnly* messageColorsBag() const { return inventory().messageColorsBag.readOnly(); }
  InventoryBagReadOnly* messageFrameBag() const { return inventory().messageFrameBag.readOnly(); }
  InventoryBagReadOnly* roomBackgroundBag() const { return inventory().roomBackgroundBag.readOnly(); }
  InventoryBagReadOnly* mutualVorlAnimationBag() const { return inventory().mutualVorlAnimationBag.readOnly(); }
  // Types 0 to 8, 10 and 11; none for any other (9 included: animated backgrounds live in the
  // backgrounds bag).
  InventoryBagReadOnly* GetBagByType(Artifact::Type type) const;
  int32_t newItemCount() const { return _object->newItemCount(); }
  const NewItemsConfig& newItemConfig() const { return _object->newItemConfig; }
  void ResetNewItemsConfig() const { const_cast<Inventory*>(_object)->ResetNewItemsConfig(); }
  EventSlot<> onNewItemAdded() const { return EventSlot<>(const_cast<Inventory*>(_object)->onNewItemAdded); }

 private:
  Inventory& inventory() const { return *const_cast<Inventory*>(_object); }
};

// The effects not yet seen, kept as JSON text under "newEffectItemsConfigJson".
struct NewEffectItemsConfig {
  int32_t newItemsCount = 0;
  std::vector<std::string> newRoomEnterEffectList;
  std::vector<std::string> newRoomExitEffectList;
  std::vector<std::string> newMoveToCenterEffectList;
  std::vector<std::string> newPlayerChooseEffectList;

  static constexpr const char* kPreferencesKey = "newEffectItemsConfigJson";
  void AddNewItem(const EffectInventoryItem& item, const std::string& id);
  void Save() const;
  static NewEffectItemsConfig Load();
};
VORL_RECORD(NewEffectItemsConfig, VORL_FIELD(newItemsCount), VORL_FIELD(newRoomEnterEffectList),
            VORL_FIELD(newRoomExitEffectList), VORL_FIELD(newMoveToCenterEffectList),
            VORL_FIELD(newPlayerChooseEffectList))

class EffectsInventoryReadOnly;

class EffectsInventory : public Utils::ReadOnlyProvider<EffectsInventoryReadOnly> {
 public:
  std::vector<EffectInventoryItem> roomEnterBag;
  std::vector<EffectInventoryItem> roomExitBag;
  std::vector<EffectInventoryItem> moveToCenterBag;
  std::vector<EffectInventoryItem> playerChooseBag;
  NewEffectItemsConfig newItemConfig;

  EffectsInventory() = default;
  // From the effects answer ("result" with one list per kind) and the stored new-effects record.
  EffectsInventory(const std::string& answerJson, const NewEffectItemsConfig* config);
  // Appended to the list of its type; other types are dropped.
  void AddEffect(const EffectInventoryItem& item);
  std::vector<EffectInventoryItem>* GetBag(EffectType type);
};

class EffectsInventoryReadOnly : public Utils::ReadOnlyBase<EffectsInventory> {
 public:
  int32_t newItemCount() const { return _object->newItemConfig.newItemsCount; }
  const NewEffectItemsConfig& newEffectItemConfig() const { return _object->newItemConfig; }
  const std::vector<EffectInventoryItem>& roomEnterBag() const { return _object->roomEnterBag; }
  const std::vector<EffectInventoryItem>& roomExitBag() const { return _object->roomExitBag; }
  const std::vector<EffectInventoryItem>& moveToCenterBag() const { return _object->moveToCenterBag; }
  const std::vector<EffectInventoryItem>& playerChooseBag() const { return _object->playerChooseBag; }
};

}  // namespace Vorl
