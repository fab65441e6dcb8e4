#pragma once
// Cosmetic goods and effects: what the inventory catalogue offers, what a player owns or wears,
// and what rewards hand out. Each record hands out one view of itself that reads through to it
// (a view of a list element lives as long as the element does, so a list of views is a snapshot
// to read now, not to keep).

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "core/mapping/RecordMapping.h"
#include "core/reactive/ReadOnlyProvider.h"

namespace Vorl {

class ArtifactReadOnly;
class ExpiredGoodReadOnly;
class EstimatedGoodReadOnly;
class InventoryItemReadOnly;
class EffectItemReadOnly;
class EffectInventoryItemReadOnly;
class ActiveEffectReadOnly;
class EffectsListReadOnly;

// A good's identity.
struct Artifact : Utils::ReadOnlyProvider<ArtifactReadOnly> {
  // Travels as its name text.
  enum class Type {
    Frames = 0,
    Hats = 1,
    Icons = 2,
    Bottles = 3,
    Backgrounds = 4,
    Badges = 5,
    NameColors = 6,
    MessageColors = 7,
    MessageFrame = 8,
    AnimatedBackground = 9,
    RoomBackground = 10,
    MutualVorlAnimation = 11,
  };

  // The VIP icon, which the inventory bag sorts first among icons.
  static constexpr const char* vipIconId = "15";

  uint32_t rarity = 0;
  std::string id;
  Type type = Type::Frames;
  // Promo goods put into the inventory as locked; never on the wire.
  bool isLocked = false;

  Artifact() = default;
  explicit Artifact(const ArtifactReadOnly& other);
};

class ArtifactReadOnly : public Utils::ReadOnlyBase<Artifact> {
 public:
  const std::string& id() const { return _object ? _object->id : Empty(); }
  Artifact::Type type() const { return _object ? _object->type : Artifact::Type::Frames; }
  uint32_t rarity() const { return _object ? _object->rarity : 0; }
  bool isLocked() const { return _object && _object->isLocked; }

 protected:
  static const std::string& Empty() {
    static const std::string empty;
    return empty;
  }
};

inline Artifact::Artifact(const ArtifactReadOnly& other)
    : rarity(other.rarity()), id(other.id()), type(other.type()), isLocked(other.isLocked()) {}

// The wire texts differ from the value names, so the table is written out.
[[maybe_unused]] inline const auto& VorlEnumNames(Artifact::Type*) {
  using T = Artifact::Type;
  static const std::pair<T, const char*> names[] = {
      {T::Frames, "frames"},           {T::Hats, "hats"},
      {T::Icons, "icons"},             {T::Bottles, "bottles"},
      {T::Backgrounds, "backgrounds"}, {T::Badges, "badges"},
      {T::NameColors, "nameColors"},   {T::MessageColors, "messageColors"},
      {T::MessageFrame, "messageFrame"}, {T::AnimatedBackground, "animatedBackground"},
      {T::RoomBackground, "roomBackground"}, {T::MutualVorlAnimation, "mutualVorlAnimation"},
  };
  return names;
}
[[maybe_unused]] inline constexpr bool VorlEnumByName(Artifact::Type*) { return true; }

VORL_RECORD(Artifact, VORL_FIELD(rarity), VORL_FIELD(id), VORL_FIELD(type))

struct ExpiredGood;
struct EstimatedGood;
struct InventoryItem;

class ExpiredGoodReadOnly : public ArtifactReadOnly {
 public:
  uint32_t level() const;
  int64_t finishTime() const;
  int32_t displayLevel() const;
  const std::string& title() const;

 private:
  const ExpiredGood* good() const;
};

class EstimatedGoodReadOnly : public ArtifactReadOnly {
 public:
  int64_t estimate() const;

 private:
  const EstimatedGood* good() const;
};

class InventoryItemReadOnly : public ArtifactReadOnly {
 public:
  bool splitSex() const;
  const std::vector<std::string>& languages() const;
  int32_t idleAnimationFramesCount() const;
  int32_t specialAnimationFramesCount() const;
  bool isInverse() const;
  bool isAnimated() const;

 private:
  const InventoryItem* item() const;
};

// A good owned or worn, possibly with an expiry.
struct ExpiredGood : Artifact {
  uint32_t level = 1;
  int32_t displayLevel = 0;
  // Unix seconds of expiry; -1: never expires.
  int64_t finishTime = -1;
  std::string title;

  ExpiredGood() = default;
  explicit ExpiredGood(const Artifact& other) : Artifact(other) {}
  // The view's identity, level, expiry and display level; not its lock or title.
  explicit ExpiredGood(const ExpiredGoodReadOnly& view);
  // A good received now: its lifetime starts at this moment (none when the estimate is negative).
  ExpiredGood(const EstimatedGood& estimatedGood, uint32_t goodLevel);

  ExpiredGoodReadOnly* readOnly() override { return GetSpecializedReadOnly<ExpiredGoodReadOnly>(); }

  // Same kind, same id, same level.
  bool operator==(const ExpiredGood& other) const {
    return type == other.type && id == other.id && level == other.level;
  }
};
VORL_RECORD_DERIVED(ExpiredGood, Artifact, VORL_FIELD(level), VORL_FIELD(displayLevel),
                    VORL_FIELD_AS(finishTime, "finish_time"), VORL_FIELD(title))

// A good whose lifetime starts when it is received.
struct EstimatedGood : Artifact {
  // Lifetime in seconds; -1: never expires.
  int64_t estimate = -1;

  EstimatedGood() = default;
  // The identity only: the lifetime stays unlimited.
  explicit EstimatedGood(const Artifact& other) : Artifact(other) {}
  explicit EstimatedGood(const ArtifactReadOnly& other) : Artifact(other) {}

  EstimatedGoodReadOnly* readOnly() override { return GetSpecializedReadOnly<EstimatedGoodReadOnly>(); }
};
VORL_RECORD_DERIVED(EstimatedGood, Artifact, VORL_FIELD(estimate))

// An entry of the inventory catalogue.
struct InventoryItem : Artifact {
  bool splitSex = false;
  int32_t idleAnimationFramesCount = 50;
  int32_t specialAnimationFramesCount = 50;
  // The icon is mirrored when drawn after a name.
  bool isInverse = false;
  std::vector<std::string> languages{"en"};

  InventoryItem() = default;
  // Only the identity: no frames, no languages.
  explicit InventoryItem(const Artifact& other)
      : Artifact(other), idleAnimationFramesCount(0), specialAnimationFramesCount(0), languages() {}

  bool isAnimated() const { return idleAnimationFramesCount != 0 || specialAnimationFramesCount != 0; }

  InventoryItemReadOnly* readOnly() override { return GetSpecializedReadOnly<InventoryItemReadOnly>(); }
};

inline ExpiredGood::ExpiredGood(const ExpiredGoodReadOnly& view) : level(view.level()), displayLevel(view.displayLevel()),
                                                                   finishTime(view.finishTime()) {
  id = view.id();
  type = view.type();
  rarity = view.rarity();
}
inline const ExpiredGood* ExpiredGoodReadOnly::good() const { return dynamic_cast<const ExpiredGood*>(_object); }
inline uint32_t ExpiredGoodReadOnly::level() const { return good() ? good()->level : 1; }
inline int64_t ExpiredGoodReadOnly::finishTime() const { return good() ? good()->finishTime : -1; }
inline int32_t ExpiredGoodReadOnly::displayLevel() const { return good() ? good()->displayLevel : 0; }
inline const std::string& ExpiredGoodReadOnly::title() const { return good() ? good()->title : Empty(); }
inline const EstimatedGood* EstimatedGoodReadOnly::good() const { return dynamic_cast<const EstimatedGood*>(_object); }
inline int64_t EstimatedGoodReadOnly::estimate() const { return good() ? good()->estimate : -1; }
inline const InventoryItem* InventoryItemReadOnly::item() const { return dynamic_cast<const InventoryItem*>(_object); }
inline bool InventoryItemReadOnly::splitSex() const { return item() && item()->splitSex; }
inline const std::vector<std::string>& InventoryItemReadOnly::languages() const {
  static const std::vector<std::string> none;
  return item() ? item()->languages : none;
}
inline int32_t InventoryItemReadOnly::idleAnimationFramesCount() const {
  return item() ? item()->idleAnimationFramesCount : 0;
}
inline int32_t InventoryItemReadOnly::specialAnimationFramesCount() const {
  return item() ? item()->specialAnimationFramesCount : 0;
}
inline bool InventoryItemReadOnly::isInverse() const { return item() && item()->isInverse; }
inline bool InventoryItemReadOnly::isAnimated() const { return item() && item()->isAnimated(); }

VORL_RECORD_DERIVED(InventoryItem, Artifact, VORL_FIELD_AS(splitSex, "split_sex"),
                    VORL_FIELD_AS(idleAnimationFramesCount, "still_count"),
                    VORL_FIELD_AS(specialAnimationFramesCount, "active_count"), VORL_FIELD_AS(isInverse, "inverse"),
                    VORL_FIELD(languages))

// A matching frame, hat and icon that box dialogs show together; run-time only.
struct SetOfGoods {
  ExpiredGood frame;
  ExpiredGood hat;
  ExpiredGood icon;
};

// Travels as its text.
enum class EffectType { RoomEnter = 0, RoomExit = 1, MoveToCenter = 2, PlayerChoose = 3 };
[[maybe_unused]] inline const auto& VorlEnumNames(EffectType*) {
  static const std::pair<EffectType, const char*> names[] = {
      {EffectType::RoomEnter, "room_enter_effect"},
      {EffectType::RoomExit, "room_exit_effect"},
      {EffectType::MoveToCenter, "move_to_center_effect"},
      {EffectType::PlayerChoose, "player_choose_effect"},
  };
  return names;
}
[[maybe_unused]] inline constexpr bool VorlEnumByName(EffectType*) { return true; }

// Travels as its number.
enum class EffectVersion { None = 0, Classic = 1, Rich = 2, Xxl = 3 };
VORL_ENUM_NAMES(EffectVersion, None, Classic, Rich, Xxl)

// The type text of an effect kind; unknown kinds read as room enter.
const char* GetTypeString(EffectType type);

// An effect as offered or rewarded.
struct EffectItem : Utils::ReadOnlyProvider<EffectItemReadOnly> {
  int32_t effectId = 0;
  std::string effectName;
  int32_t countUsages = 0;
  // Lifetime in seconds.
  int32_t duration = 0;
  uint32_t rarity = 0;
  EffectVersion version = EffectVersion::None;
  // Set from the list that holds the item; never on the wire.
  EffectType type = EffectType::RoomEnter;
};

class EffectItemReadOnly : public Utils::ReadOnlyBase<EffectItem> {
 public:
  int32_t effectId() const { return _object ? _object->effectId : 0; }
  EffectType type() const { return _object ? _object->type : EffectType::RoomEnter; }
  EffectVersion version() const { return _object ? _object->version : EffectVersion::None; }
  std::string effectName() const { return _object ? _object->effectName : std::string(); }
  int32_t countUsages() const { return _object ? _object->countUsages : 0; }
  int32_t duration() const { return _object ? _object->duration : 0; }
  uint32_t rarity() const { return _object ? _object->rarity : 0; }
  const char* GetTypeString() const { return Vorl::GetTypeString(type()); }
};
VORL_RECORD(EffectItem, VORL_FIELD(effectId), VORL_FIELD(effectName), VORL_FIELD(countUsages), VORL_FIELD(duration),
            VORL_FIELD(rarity), VORL_FIELD(version))

// An effect the player owns.
struct EffectInventoryItem : Utils::ReadOnlyProvider<EffectInventoryItemReadOnly> {
  int32_t effectId = 0;
  int32_t countUsages = 0;
  // Unix seconds.
  int64_t endTime = 0;
  uint32_t rarity = 0;
  EffectVersion version = EffectVersion::None;
  EffectType type = EffectType::RoomEnter;  // run-time
  bool isNew = false;                       // run-time
};

class EffectInventoryItemReadOnly : public Utils::ReadOnlyBase<EffectInventoryItem> {
 public:
  int32_t effectId() const { return _object ? _object->effectId : 0; }
  int32_t countUsages() const { return _object ? _object->countUsages : 0; }
  int64_t endTime() const { return _object ? _object->endTime : 0; }
  EffectType type() const { return _object ? _object->type : EffectType::RoomEnter; }
  EffectVersion version() const { return _object ? _object->version : EffectVersion::None; }
};
VORL_RECORD(EffectInventoryItem, VORL_FIELD(effectId), VORL_FIELD(countUsages), VORL_FIELD(endTime),
            VORL_FIELD(rarity), VORL_FIELD(version))

// An effect a player wears.
struct ActiveEffect : Utils::ReadOnlyProvider<ActiveEffectReadOnly> {
  int32_t effectId = 0;
  EffectType effectType = EffectType::RoomEnter;
  EffectVersion version = EffectVersion::None;

  ActiveEffect() = default;
  explicit ActiveEffect(const EffectItem& item) : effectId(item.effectId), effectType(item.type), version(item.version) {}
  explicit ActiveEffect(const EffectItemReadOnly& item)
      : effectId(item.effectId()), effectType(item.type()), version(item.version()) {}
};

class ActiveEffectReadOnly : public Utils::ReadOnlyBase<ActiveEffect> {
 public:
  int32_t effectId() const { return _object ? _object->effectId : 0; }
  EffectType effectType() const { return _object ? _object->effectType : EffectType::RoomEnter; }
  EffectVersion version() const { return _object ? _object->version : EffectVersion::None; }
};
VORL_RECORD(ActiveEffect, VORL_FIELD(effectId), VORL_FIELD(effectType), VORL_FIELD(version))

// Effects grouped by kind.
struct EffectsList : Utils::ReadOnlyProvider<EffectsListReadOnly> {
  std::vector<EffectItem> roomEnterEffects;
  std::vector<EffectItem> roomExitEffects;
  std::vector<EffectItem> moveToCenterEffects;
  std::vector<EffectItem> playerChooseEffects;
  // Image address with "{size}", "{type}" and "{id}".
  std::string template_;

  // Gives every item the kind of the list that holds it.
  void CheckTypes();
  // Room enter, move to centre, room exit, player choose, in this order (after CheckTypes).
  std::vector<EffectItem> allEffects();
  // The name the list gives the effect's id in its kind, else the localised effects header.
  std::string GetEffectName(const EffectItem& effect) const;
  // Rich and extra-large effects have a preview on the content host; others use the template.
  std::string GetEffectImgUrl(const EffectItem& effect) const;
  uint32_t GetEffectRarity(const EffectItem& effect);

  // The content host in front of the rich-effect preview path (a setting of the installation).
  static void SetContentHost(std::string host);
  static const std::string& contentHost();
};

class EffectsListReadOnly : public Utils::ReadOnlyBase<EffectsList> {
 public:
  // New lists of the items' views (snapshots: a view lives as long as its item).
  std::vector<EffectItemReadOnly*> roomEnter() const;
  std::vector<EffectItemReadOnly*> roomExit() const;
  std::vector<EffectItemReadOnly*> moveToCenter() const;
  std::vector<EffectItemReadOnly*> playerChoose() const;
  // Gives every item its kind first; room enter, move to centre, room exit, player choose.
  std::vector<EffectItemReadOnly*> allEffects() const;
  std::string GetEffectName(const EffectItem& effect) const;
  std::string GetEffectImgUrl(const EffectItem& effect) const;
  uint32_t GetEffectRarity(const EffectItem& effect) const;

 private:
  EffectsList* list() const { return const_cast<EffectsList*>(_object); }
};
VORL_RECORD(EffectsList, VORL_FIELD_AS(roomEnterEffects, "room_enter_effect"),
            VORL_FIELD_AS(roomExitEffects, "room_exit_effect"),
            VORL_FIELD_AS(moveToCenterEffects, "move_to_center_effect"),
            VORL_FIELD_AS(playerChooseEffects, "player_choose_effect"), VORL_FIELD_AS(template_, "template"))

}  // namespace Vorl
