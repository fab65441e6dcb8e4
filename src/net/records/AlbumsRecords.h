#pragma once
// Records of the sticker albums. Those the albums feature does not read yet keep their JSON whole.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/mapping/RecordMacros.h"
#include "core/mapping/RecordMapping.h"

namespace Vorl::Albums {

// One sticker of a collection; a received sticker counts in the first collection holding its id.
struct Sticker {
  int32_t id = 0;
  std::string name;
  bool operator==(const Sticker&) const = default;
};
VORL_RECORD(Sticker, VORL_FIELD(id), VORL_FIELD(name))

// An album collection (not the gift collection of a profile): its stickers in column order.
struct Collection {
  int32_t collectionId = 0;
  std::string name;
  std::vector<Sticker> stickers;
};
VORL_RECORD(Collection, VORL_FIELD_AS(collectionId, "collection_id"), VORL_FIELD(name), VORL_FIELD(stickers))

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

// What the sticker views read of the albums configuration.
struct AlbumsContent {
  std::vector<Collection> collections;
  // In column order: the i-th action earns the i-th sticker of every collection.
  std::vector<StickerAction> actions;
  std::string stickerIconTemplate;
  std::string albumName;
};
VORL_RECORD(AlbumsContent, VORL_FIELD(collections), VORL_FIELD(actions), VORL_FIELD_AS(stickerIconTemplate, "sticker_template"),
            VORL_FIELD_AS(albumName, "name"))

// The albums configuration of the options snapshot. It keeps its JSON whole (other readers walk
// it); `content` reads the collections and templates out of it.
struct AlbumsConfig {
  Records::RawJson json;
  // Empty without a configuration or when it does not read.
  AlbumsContent content() const;
  std::vector<Collection> collections() const { return content().collections; }
  // The collection with that id, or none.
  std::optional<Collection> FindCollection(int32_t collectionId) const;
  // The sticker's picture address: "{size}" becomes "regular" (or "big"), "{resolution}" the
  // current resolution name, "{sticker_id}" the id; "" without a template.
  std::string GetStickerIconURL(int32_t id, bool regular) const;
};
VORL_RAW_RECORD(AlbumsConfig)

#define VORL_ALBUMS_RAW_(Name) \
  struct Name {                \
    Records::RawJson json;     \
  };                           \
  VORL_RAW_RECORD(Name)

VORL_ALBUMS_RAW_(StickersBoosters)
VORL_ALBUMS_RAW_(StickerWithRarity)

#undef VORL_ALBUMS_RAW_

}  // namespace Vorl::Albums
