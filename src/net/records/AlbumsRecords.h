#pragma once
// Records of the sticker albums: the album's configuration with its collections, the actions
// that earn stickers and the picture templates, the player's collected stickers, and the boosters.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/mapping/RecordMacros.h"
#include "core/mapping/RecordMapping.h"
#include "core/reactive/ReadOnlyProvider.h"
#include "core/utils/text/DateTime.h"
#include "net/records/ProductType.h"
#include "net/records/GoodsRecords.h"
#include "net/records/RecordEvents.h"

namespace Vorl::Albums {

// One sticker of a collection; a received sticker counts in the first collection holding its id.
struct Sticker {
  int32_t id = 0;
  std::string name;
  bool operator==(const Sticker&) const = default;
};
VORL_RECORD(Sticker, VORL_FIELD(id), VORL_FIELD(name))

// A product a complete set pays.
struct Products {
  uint64_t count = 0;
  ProductType productId = ProductType::Unknown;
};
VORL_RECORD(Products, VORL_FIELD(count), VORL_FIELD_AS(productId, "product"))

// A cosmetic good a complete set pays: "frame" is a frame, "hat" a hat, any other type an icon.
struct Good {
  std::string type;
  std::string itemId;
  int32_t level = 0;
  Artifact::Type artifactType() const;
};
VORL_RECORD(Good, VORL_FIELD(type), VORL_FIELD_AS(itemId, "item_id"), VORL_FIELD_AS(level, "frame_level"))

// The album's own prizes of a set (not the league record of the same name).
struct Prizes {
  std::vector<Products> products;
  std::vector<Good> goods;
};
VORL_RECORD(Prizes, VORL_FIELD(products), VORL_FIELD(goods))

// An album collection (not the gift collection of a profile): its stickers in column order.
struct Collection {
  int32_t collectionId = 0;
  std::string name;
  std::vector<Sticker> stickers;
  Prizes prizes;
};
VORL_RECORD(Collection, VORL_FIELD_AS(collectionId, "collection_id"), VORL_FIELD(name), VORL_FIELD(stickers),
            VORL_FIELD(prizes))

class StickerActionReadOnly;
class CollectedStickersReadOnly;
class CollectionStickerCollectedReadOnly;
class UnknownStrickersReadOnly;
class StickersBoostersReadOnly;
class StickerWithRarityReadOnly;

// The views of a list of records, in order: a snapshot of the list, each view live while its
// element stays in place.
template <class TView, class TRecord>
std::vector<const TView*> AlbumRecordViews(std::vector<TRecord>* list) {
  std::vector<const TView*> views;
  if (!list) return views;
  views.reserve(list->size());
  for (TRecord& element : *list) views.push_back(element.readOnly());
  return views;
}

// An action that earns the sticker of its column in every collection. In the configuration
// `count` is how many times it must be done and `description` may hold "{{number}}" for it; in
// the player's progress `count` is how far the player has come.
struct StickerAction : Utils::ReadOnlyProvider<StickerActionReadOnly> {
  int32_t actionId = 0;
  int32_t count = 0;
  std::string description;

  StickerAction() = default;
  StickerAction(int32_t id, int32_t done, std::string text = {}) : actionId(id), count(done), description(std::move(text)) {}
};
VORL_RECORD(StickerAction, VORL_FIELD_AS(actionId, "action_id"), VORL_FIELD(count), VORL_FIELD(description))

class StickerActionReadOnly : public Utils::ReadOnlyBase<StickerAction> {
 public:
  int32_t actionId() const { return _object ? _object->actionId : 0; }
  int32_t count() const { return _object ? _object->count : 0; }
};

// How many of one sticker the player holds.
struct CollectedStickers : Utils::ReadOnlyProvider<CollectedStickersReadOnly> {
  int32_t stickerId = 0;
  int32_t count = 0;

  CollectedStickers() = default;
  CollectedStickers(int32_t id, int32_t held) : stickerId(id), count(held) {}
};
VORL_RECORD(CollectedStickers, VORL_FIELD_AS(stickerId, "sticker_id"), VORL_FIELD(count))

class CollectedStickersReadOnly : public Utils::ReadOnlyBase<CollectedStickers> {
 public:
  int32_t stickerId() const { return _object ? _object->stickerId : 0; }
  int32_t count() const { return _object ? _object->count : 0; }
};

// The player's stickers of one collection.
struct CollectionStickerCollected : Utils::ReadOnlyProvider<CollectionStickerCollectedReadOnly> {
  int32_t collectionId = 0;
  std::vector<CollectedStickers> stickers;

  CollectionStickerCollected() = default;
  CollectionStickerCollected(int32_t id, std::vector<CollectedStickers> held) : collectionId(id), stickers(std::move(held)) {}
};
VORL_RECORD(CollectionStickerCollected, VORL_FIELD_AS(collectionId, "collection_id"), VORL_FIELD(stickers))

class CollectionStickerCollectedReadOnly : public Utils::ReadOnlyBase<CollectionStickerCollected> {
 public:
  int32_t collectionId() const { return _object ? _object->collectionId : 0; }
  std::vector<const CollectedStickersReadOnly*> stickers() const {
    return AlbumRecordViews<CollectedStickersReadOnly>(_object ? &_object->stickers : nullptr);
  }
  // The player's count of that sticker here, or none.
  const CollectedStickersReadOnly* Find(int32_t stickerId) const {
    if (_object)
      for (CollectedStickers& held : _object->stickers)
        if (held.stickerId == stickerId) return held.readOnly();
    return nullptr;
  }
};

// The ids of a booster's stickers of one rarity.
struct UnknownStrickers : Utils::ReadOnlyProvider<UnknownStrickersReadOnly> {
  enum class Rarity { Common = 0, Rare = 1, Legendary = 2 };
  Rarity rarity = Rarity::Common;
  std::vector<int32_t> stickers;
};

[[maybe_unused]] inline const auto& VorlEnumNames(UnknownStrickers::Rarity*) {
  using R = UnknownStrickers::Rarity;
  static const std::pair<R, const char*> names[] = {{R::Common, "common"}, {R::Rare, "rare"}, {R::Legendary, "legendary"}};
  return names;
}
[[maybe_unused]] inline constexpr bool VorlEnumByName(UnknownStrickers::Rarity*) { return true; }

VORL_RECORD(UnknownStrickers, VORL_FIELD(rarity), VORL_FIELD(stickers))

class UnknownStrickersReadOnly : public Utils::ReadOnlyBase<UnknownStrickers> {
 public:
  UnknownStrickers::Rarity rarity() const { return _object ? _object->rarity : UnknownStrickers::Rarity::Common; }
  const std::vector<int32_t>& stickers() const {
    static const std::vector<int32_t> none;
    return _object ? _object->stickers : none;
  }
};

// The sticker booster on sale: the stickers it may give by rarity, its price in coins and the
// Unix seconds at which its offer ends.
struct StickersBoosters : Utils::ReadOnlyProvider<StickersBoostersReadOnly> {
  std::vector<UnknownStrickers> stickers;
  int32_t coins = 0;
  int64_t _timeout = 0;
  // The offer's end on the device's clock; a time before 1970 counts as 1970-01-01.
  Utils::DateTime timeout() const;
};
// A range of a rarity the client does not know is left out (and logged); the others still read.
VORL_RECORD(StickersBoosters, VORL_FIELD_FLAGS(stickers, "stickers_ranges", Records::kSkipsUnreadable), VORL_FIELD(coins),
            VORL_FIELD_AS(_timeout, "timeout"))

class StickersBoostersReadOnly : public Utils::ReadOnlyBase<StickersBoosters> {
 public:
  Utils::DateTime timeout() const { return _object ? _object->timeout() : Utils::DateTime{}; }
  std::vector<const UnknownStrickersReadOnly*> stickers() const {
    return AlbumRecordViews<UnknownStrickersReadOnly>(_object ? &_object->stickers : nullptr);
  }
  int32_t coins() const { return _object ? _object->coins : 0; }
};

// A sticker a booster gave, with its rarity.
struct StickerWithRarity : Utils::ReadOnlyProvider<StickerWithRarityReadOnly> {
  UnknownStrickers::Rarity rarity = UnknownStrickers::Rarity::Common;
  int32_t id = 0;
};
VORL_RECORD(StickerWithRarity, VORL_FIELD(rarity), VORL_FIELD(id))

class StickerWithRarityReadOnly : public Utils::ReadOnlyBase<StickerWithRarity> {
 public:
  UnknownStrickers::Rarity rarity() const { return _object ? _object->rarity : UnknownStrickers::Rarity::Common; }
  int32_t id() const { return _object ? _object->id : 0; }
};

// What the album promo dialog shows.
struct Promo {
  std::string title;
  std::string promoDescription;
  std::string promoImageUrl;
};
VORL_RECORD(Promo, VORL_FIELD(title), VORL_FIELD_AS(promoDescription, "promo_description"),
            VORL_FIELD_AS(promoImageUrl, "promo_image"))

// The album's configuration (the options' "albums", refreshed by the album's own load). Holders
// keep the one record: a refresh fills it in place.
struct AlbumsConfig {
  RecordEvent<> albumsConfigUpdated;
  RecordEvent<> controlSumUpdated;
  std::vector<Collection> collections;
  // In column order: the i-th action earns the i-th sticker of every collection.
  std::vector<StickerAction> actions;
  std::string stickerIconTemplate;
  std::string albumIconTemplate;
  Promo promo;
  std::string actionIconTemplate;
  std::string albumName;
  std::string helpUrl;
  // Unix seconds of the album's end.
  int64_t endTimeStamp = 0;
  // Seconds left in the album's period, counted from the configuration's arrival.
  uint64_t remainingTimeStamp = 0;
  // Whether the album buttons show the remaining time.
  bool timerEnabled = false;
  // The set only season-pass holders can exchange.
  int32_t vorlPassCollectionId = 0;

  // Changes whenever the album's content does: the sums of the collection ids, of the sticker
  // ids and of the prize products (type times count), then each prize good's id and level.
  std::string controlSum() const;
  // Keeps the control sum as the one last seen (the album button's "new" mark compares with it).
  void UpdateControlSum();
  static constexpr const char* kControlSumKey = "albumsControlSum";
  // Every data member of `other`, then albumsConfigUpdated.
  void Populate(const AlbumsConfig& other);
  void UpdateCollections(std::vector<Collection> newCollections) { collections = std::move(newCollections); }

  // The collection with that id, or none.
  const Collection* FindCollection(int32_t collectionId) const;
  // The sticker's picture address: "{size}" becomes "regular" (or "big"), "{resolution}" the
  // current resolution name, "{sticker_id}" the id; "" without a template.
  std::string GetStickerIconURL(int32_t id, bool regular) const;
  std::string GetActionIconURL(int32_t id) const;
  std::string GetAlbumIconURL() const;
  // Reads a configuration's JSON into this record; false with the reason when it does not read.
  bool ReadFromJson(const std::string& json, std::string* error = nullptr);
};
VORL_RECORD(AlbumsConfig, VORL_FIELD(collections), VORL_FIELD(actions), VORL_FIELD_AS(stickerIconTemplate, "sticker_template"),
            VORL_FIELD_AS(albumIconTemplate, "album_template"), VORL_FIELD(promo),
            VORL_FIELD_AS(actionIconTemplate, "action_template"), VORL_FIELD_AS(albumName, "name"),
            VORL_FIELD_AS(helpUrl, "help_url"), VORL_FIELD_AS(endTimeStamp, "end_date"),
            VORL_FIELD_AS(remainingTimeStamp, "remain_time"), VORL_FIELD_AS(timerEnabled, "timer_enabled"),
            VORL_FIELD_AS(vorlPassCollectionId, "vorl_pass_collection_id"))


}  // namespace Vorl::Albums
