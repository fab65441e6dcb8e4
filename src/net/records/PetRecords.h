#pragma once
// Collection pets: the pet with its production state, the locations with their floors and slots,
// and the kinds of pets popups. Reward bundles carry pets too, so this header stays free of
// player cards.

#include <cstdint>
#include <map>
#include <optional>
#include <memory>
#include <string>
#include <vector>

#include "core/reactive/Event.h"
#include "core/utils/text/DateTime.h"
#include "engine/ui/Geometry.h"
#include "net/records/PetStorageRecords.h"
#include "net/records/ProductBasic.h"
#include "net/records/ProfileCarriedRecords.h"
#include "core/mapping/RecordMacros.h"
#include "core/mapping/RecordMapping.h"

namespace Vorl::Config {

enum class PetRarityTypes { common = 1, uncommon = 2, rare = 3, epic = 4, legendary = 5 };
VORL_ENUM_NAMES(PetRarityTypes, common, uncommon, rare, epic, legendary)

enum class PetPopupTypes { none = 0, rebalance = 1, conversion = 2 };
VORL_ENUM_NAMES(PetPopupTypes, none, rebalance, conversion)

// A pet's production: it fills one step per tick up to its maximum; feeding starts it again.
struct Production {
  int32_t maxTickAmount = 0;
  // Ticks produced since the last feeding.
  int32_t currentState = 0;
  // True: something to collect only at the maximum; false: after any tick.
  bool isMaxTickReward = false;
  // Food needed per produced tick.
  int32_t feedCount = 0;
  // Seconds on the server's local clock; 0: full, no tick pending.
  uint64_t nextTick = 0;
  float storagePercent = 0;
  std::vector<ProductBasic> products;
  std::shared_ptr<PetBox> petBox;

  // The food that feeding now costs.
  int32_t currentFeedCount() const { return feedCount * currentState; }
  bool IsFull() const { return nextTick == 0; }
  // The next tick one tick length ahead on the server's local clock, or 0 when full. Without
  // a pets record there is no tick length: the production waits as if full.
  void SetNextTick();
  void Tick();
  // A pending tick keeps its time; a full, idle production starts again.
  void Feed();
  void Reset();
};
VORL_RECORD(Production, VORL_FIELD(maxTickAmount), VORL_FIELD(currentState), VORL_FIELD(isMaxTickReward),
            VORL_FIELD(feedCount), VORL_FIELD(nextTick), VORL_FIELD(storagePercent), VORL_FIELD(products),
            VORL_FIELD(petBox))

struct Pet {
  std::string id;
  // Species and its variant.
  int32_t type = 0;
  int32_t subtype = 0;
  PetRarityTypes rarity{};
  int32_t level = 0;
  std::string name;
  // Not yet owned.
  bool isLocked = false;
  bool isNew = false;
  std::shared_ptr<Production> production;
  bool isInSlot = false;
  // A temporary pet dies at `deadTime` (Unix seconds).
  bool isTemporary = false;
  int64_t deadTime = 0;

  Utils::Event<Pet*> onPetStateUpdated;

  // At-maximum rewards: empty until the maximum; otherwise empty at 0 ticks.
  bool isStateIsEmpty() const;
  void Feed();
  void Tick();
  void ResetProduction();
  void UpdateTick();
  void SetInSlot(bool flag) { isInSlot = flag; }
  // The local date and time a temporary pet dies; the current local time for any other pet.
  Utils::DateTime GetDeathDate() const;
  // Type, subtype and level; id and rarity are not compared.
  bool Equals(const Pet& other) const;
  // "type_subtype_rarity_level", the rarity as its number.
  std::string ToStat() const;
};
VORL_RECORD(Pet, VORL_FIELD(id), VORL_FIELD(type), VORL_FIELD(subtype), VORL_FIELD(rarity), VORL_FIELD(level),
            VORL_FIELD(name), VORL_FIELD(isLocked), VORL_FIELD(isNew), VORL_FIELD(production), VORL_FIELD(isInSlot),
            VORL_FIELD(isTemporary), VORL_FIELD(deadTime))

struct PetLocationSlot {
  std::string id;
  std::shared_ptr<Pet> pet;
  int32_t type = 0;
  int32_t subtype = 0;

  Utils::Event<PetLocationSlot*> onSlotChanged;

  // Raises `onSlotChanged` even when the pet is the one already held.
  void SetPet(std::shared_ptr<Pet> newPet);
  bool IsEmpty() const { return !pet; }
};
VORL_RECORD(PetLocationSlot, VORL_FIELD(id), VORL_FIELD(pet), VORL_FIELD(type), VORL_FIELD(subtype))

struct PetFloor {
  std::string id;
  // The floor's background image name.
  std::string background;
  std::vector<PetLocationSlot> slots;
};
VORL_RECORD(PetFloor, VORL_FIELD(id), VORL_FIELD(background), VORL_FIELD_FLAGS(slots, "slots", Records::kSkipsUnreadable))

struct PetLocation {
  std::string id;
  std::vector<PetFloor> floors;
};
VORL_RECORD(PetLocation, VORL_FIELD(id), VORL_FIELD(floors))

// The texts of the pets module for a pet that lives for a limited time.
struct TemporaryPet {
  std::string ribbonTitle;
  std::string leftTitle;
  std::string leftDescription;
  bool isDead = false;
};
VORL_RECORD(TemporaryPet, VORL_FIELD(ribbonTitle), VORL_FIELD(leftTitle), VORL_FIELD(leftDescription), VORL_FIELD(isDead))

enum class TutorialState { none = 0, commonTutorial = 1, temporaryPetTutorial = 2, thirdTutorial = 3 };
VORL_ENUM_NAMES(TutorialState, none, commonTutorial, temporaryPetTutorial, thirdTutorial)

enum class PetShowParameterTypes { none = 0, showOnce = 1 };
VORL_ENUM_NAMES(PetShowParameterTypes, none, showOnce)

struct PetsRatingCheckpoint {
  uint64_t points = 0;
  int32_t percent = 0;
};
VORL_RECORD(PetsRatingCheckpoint, VORL_FIELD(points), VORL_FIELD(percent))

// Season-pass bonus checkpoints of the pets.
struct PetsRatingInfo {
  uint64_t checkpointVorlPassPoints = 0;
  std::vector<PetsRatingCheckpoint> vorlPassCheckpoints;

  void UpdateCurrentPoints(uint64_t points) { checkpointVorlPassPoints = points; }
};
VORL_RECORD(PetsRatingInfo, VORL_FIELD(checkpointVorlPassPoints), VORL_FIELD(vorlPassCheckpoints))

struct PetsPopupData {
  std::vector<ProductBasic> products;
};
VORL_RECORD(PetsPopupData, VORL_FIELD(products))

struct PetsPopupInfo {
  PetPopupTypes type = PetPopupTypes::none;
  PetShowParameterTypes showParameter = PetShowParameterTypes::none;
  std::shared_ptr<PetsPopupData> popupData;
};
VORL_RECORD(PetsPopupInfo, VORL_FIELD(type), VORL_FIELD(showParameter), VORL_FIELD(popupData))

struct PetsPopups {
  std::optional<std::vector<PetsPopupInfo>> popups;

  // The first popup of that type, or none.
  const PetsPopupInfo* GetPopup(PetPopupTypes type) const;
};
VORL_RECORD(PetsPopups, VORL_FIELD_FLAGS(popups, "popups", Records::kSkipsUnreadable))

// The odds of one rarity in a pet box, as the ready-made text the server sends ("12%").
struct RarityProb {
  PetRarityTypes rarity = static_cast<PetRarityTypes>(0);
  std::string prob;
};
VORL_RECORD(RarityProb, VORL_FIELD(rarity), VORL_FIELD(prob))

// The odds of one kind of pet box.
struct PetBoxProb {
  int32_t petBoxType = 0;
  std::vector<RarityProb> rarityProb;
};
VORL_RECORD(PetBoxProb, VORL_FIELD(petBoxType), VORL_FIELD_FLAGS(rarityProb, "rarityProb", Records::kSkipsUnreadable))

// A food pack of the pets shop: sold in the store by `sku` or for coins by `id`.
struct PetOfferInfo {
  std::string sku;
  std::string title;
  std::string comment;
  // The coin pack's id (buy-food request).
  int32_t id = 0;
  std::shared_ptr<ProductBasic> food;
  std::shared_ptr<ProductBasic> cost;
  std::shared_ptr<PetBox> petBox;
};
VORL_RECORD(PetOfferInfo, VORL_FIELD(sku), VORL_FIELD(title), VORL_FIELD(comment), VORL_FIELD(id), VORL_FIELD(food),
            VORL_FIELD(cost), VORL_FIELD(petBox))

// The pets shop's packs and the pet boxes' odds.
struct PetOffers {
  std::vector<PetOfferInfo> realOffers;
  std::vector<PetOfferInfo> goldOffers;
  std::vector<PetBoxProb> probabilityCfg;
};
VORL_RECORD(PetOffers, VORL_FIELD(realOffers), VORL_FIELD(goldOffers), VORL_FIELD(probabilityCfg))

// Module "pets".
struct PetsConfig {
  // The player's pet food (product Food, 57).
  std::shared_ptr<ProductBasic> food;
  // Length of one production tick, seconds.
  uint64_t tickDuration = 0;
  TutorialState tutorialStep = TutorialState::none;
  // The pets feature's variant; it picks the food picture.
  int32_t type = 0;
  std::string currentLocationId;
  std::vector<PetLocation> locations;
  int32_t maxPetCount = 0;
  // The pets shop's packs.
  std::shared_ptr<PetOffers> petOffers;
  std::shared_ptr<TemporaryPet> temporaryPet;
  bool isNewPetsPromoShow = false;
  bool isCombinedX2SaleEnabled = false;
  std::shared_ptr<PetsRatingInfo> petsRatingInfo;
  std::shared_ptr<PetStorage> petStorage;
  std::shared_ptr<PetsPopups> petsPopups;
  bool isPetsButtonInProfile = false;
  // Run-time state.
  bool needShowHelp = false;
  std::map<PetRarityTypes, engine::Color> rarityColors = DefaultRarityColors();

  void AddFood(const ProductBasic& product);
  void RemoveFood(uint64_t count);
  // An unlisted rarity gives the common colour.
  engine::Color GetRarityColor(PetRarityTypes rarity) const;
  void SetTutorialStep(TutorialState step) { tutorialStep = step; }
  void UpdatePetStorage(std::shared_ptr<PetStorage> storage) { petStorage = std::move(storage); }
  void NewPetsPromoShown() { isNewPetsPromoShow = false; }

  static std::map<PetRarityTypes, engine::Color> DefaultRarityColors();
};
VORL_RECORD(PetsConfig, VORL_FIELD(food), VORL_FIELD(tickDuration), VORL_FIELD(tutorialStep), VORL_FIELD(type),
            VORL_FIELD(currentLocationId), VORL_FIELD(locations), VORL_FIELD(maxPetCount), VORL_FIELD(petOffers),
            VORL_FIELD(temporaryPet), VORL_FIELD(isNewPetsPromoShow),
            VORL_FIELD_AS(isCombinedX2SaleEnabled, "isRegularX2Enabled"), VORL_FIELD(petsRatingInfo),
            VORL_FIELD(petStorage), VORL_FIELD(petsPopups), VORL_FIELD(isPetsButtonInProfile))

enum class PetOfferType { DefaultOffer = 1 };
VORL_ENUM_NAMES(PetOfferType, DefaultOffer)

struct PetOfferContent {
  // Percent.
  int32_t discount = 0;
  std::string description;
  std::string widgetDescription;
  std::string sku;
  std::vector<ProductBasic> products;
  std::vector<Pet> pets;
};
VORL_RECORD(PetOfferContent, VORL_FIELD(discount), VORL_FIELD(description), VORL_FIELD(widgetDescription), VORL_FIELD(sku),
            VORL_FIELD(products), VORL_FIELD_FLAGS(pets, "pets", Records::kSkipsUnreadable))

// Module "pets_offer".
struct PetOffersConfig {
  uint64_t finishTime = 0;
  PetOfferType type = static_cast<PetOfferType>(0);
  std::string title;
  std::vector<PetOfferContent> content;
};
VORL_RECORD(PetOffersConfig, VORL_FIELD(finishTime), VORL_FIELD(type), VORL_FIELD(title), VORL_FIELD(content))

}  // namespace Vorl::Config
