#pragma once
// Records of the sticker albums: the album's configuration with its collections, the actions
// that earn stickers and the picture templates, the player's collected stickers, and the boosters.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/mapping/RecordMacros.h"
#include "core/mapping/RecordMapping.h"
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

// An action that earns the sticker of its column in every collection. In the configuration
// `count` is how many times it must be done and `description` may hold "{{number}}" for it; in
// the player's progress `count` is how far the player has come.
struct StickerAction {
  int32_t actionId = 0;
  int32_t count = 0;
  std::string description;
};
VORL_RECORD(StickerAction, VORL_FIELD_AS(actionId, "action_id"), VORL_FIELD(count), VORL_FIELD(description))

// How many of one sticker the player holds.
struct CollectedStickers {
  int32_t stickerId = 0;
  int32_t count = 0;
};
VORL_RECORD(CollectedStickers, VORL_FIELD_AS(stickerId, "sticker_id"), VORL_FIELD(count))

// The player's stickers of one collection.
struct CollectionStickerCollected {
  int32_t collectionId = 0;
  std::vector<CollectedStickers> stickers;
};
VORL_RECORD(CollectionStickerCollected, VORL_FIELD_AS(collectionId, "collection_id"), VORL_FIELD(stickers))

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

#define VORL_ALBUMS_RAW_(Name) \
  struct Name {                \
    Records::RawJson json;     \
  };                           \
  VORL_RAW_RECORD(Name)

VORL_ALBUMS_RAW_(StickersBoosters)
VORL_ALBUMS_RAW_(StickerWithRarity)

#undef VORL_ALBUMS_RAW_

}  // namespace Vorl::Albums
