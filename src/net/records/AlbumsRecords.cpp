/*
 * Turns the album configuration into what its users need: a fingerprint of its content, picture
 * addresses and collection lookups. New data enters through ReadFromJson, which fills a record
 * silently, or through Populate, which copies another record and then raises an event. Both write
 * into the existing AlbumsConfig, so holders of a reference see the refresh.
 */
#include "net/records/AlbumsRecords.h"

#include <algorithm>

#include "core/mapping/RecordImpl.h"
#include "core/utils/common/Resolution.h"
#include "net/records/PathTemplateRecords.h"
#include "engine/device/Preferences.h"

namespace Vorl::Albums {

VORL_RECORD_IMPL(Sticker, Products, Good, Prizes, Collection, StickerAction, CollectedStickers, CollectionStickerCollected,
                 Promo, AlbumsConfig, UnknownStrickers, StickersBoosters, StickerWithRarity)

Utils::DateTime StickersBoosters::timeout() const {
  return Utils::DateTime::FromUnixSeconds(_timeout < 0 ? 0 : _timeout).ToLocalTime();
}

Artifact::Type Good::artifactType() const {
  if (type == "frame") return Artifact::Type::Frames;
  if (type == "hat") return Artifact::Type::Hats;
  // The comparisons above are exact, so "Hat" or an empty type also ends up as Icons.
  return Artifact::Type::Icons;
}

// Collections 1 and 2 with stickers 10, 11 and 12, one product of type 3 and count 5, and a good
// "hat7" of level 2 give the sums 3, 33 and 15, joined as "33315hat72".
std::string AlbumsConfig::controlSum() const {
  // An album without collections has no sum; the sums wrap as unsigned 64-bit numbers.
  if (collections.empty()) return "";
  uint64_t collectionSum = 0, stickerSum = 0, productSum = 0;
  std::string goods;
  for (const Collection& collection : collections) {
    collectionSum += static_cast<uint64_t>(static_cast<int64_t>(collection.collectionId));
    for (const Sticker& sticker : collection.stickers) stickerSum += static_cast<uint64_t>(static_cast<int64_t>(sticker.id));
    for (const Products& product : collection.prizes.products)
      productSum += static_cast<uint64_t>(static_cast<int64_t>(product.productId)) * product.count;
    for (const Good& good : collection.prizes.goods) goods += good.itemId + std::to_string(good.level);
  }
  return std::to_string(collectionSum) + std::to_string(stickerSum) + std::to_string(productSum) + goods;
}

void AlbumsConfig::UpdateControlSum() {
  // Stored before the event, so a listener that reads the preference finds the new sum.
  engine::Preferences::SetString(kControlSumKey, controlSum());
  controlSumUpdated.Invoke();
}

// Copies member by member and leaves this record's own events as they are. A new data member must
// be added here and in ReadFromJson, or a refresh would keep its old value.
void AlbumsConfig::Populate(const AlbumsConfig& other) {
  collections = other.collections;
  actions = other.actions;
  stickerIconTemplate = other.stickerIconTemplate;
  albumIconTemplate = other.albumIconTemplate;
  promo = other.promo;
  actionIconTemplate = other.actionIconTemplate;
  albumName = other.albumName;
  helpUrl = other.helpUrl;
  endTimeStamp = other.endTimeStamp;
  remainingTimeStamp = other.remainingTimeStamp;
  timerEnabled = other.timerEnabled;
  vorlPassCollectionId = other.vorlPassCollectionId;
  // Raised last, so listeners see the whole new configuration and not a mixture.
  albumsConfigUpdated.Invoke();
}

const Collection* AlbumsConfig::FindCollection(int32_t collectionId) const {
  auto it = std::find_if(collections.begin(), collections.end(), [&](const Collection& c) { return c.collectionId == collectionId; });
  // The pointer leads into `collections` and must not be kept once Populate, ReadFromJson or
  // UpdateCollections replaces that list.
  return it == collections.end() ? nullptr : &*it;
}

std::string AlbumsConfig::GetStickerIconURL(int32_t id, bool regular) const {
  if (stickerIconTemplate.empty()) return "";
  std::string url = Config::ReplaceAll(stickerIconTemplate, "{size}", regular ? "regular" : "big");
  url = Config::ReplaceAll(url, "{resolution}", Utils::Resolution::currentImageName());
  return Config::ReplaceAll(url, "{sticker_id}", std::to_string(id));
}

std::string AlbumsConfig::GetActionIconURL(int32_t id) const {
  if (actionIconTemplate.empty()) return "";
  std::string url = Config::ReplaceAll(actionIconTemplate, "{resolution}", Utils::Resolution::currentImageName());
  return Config::ReplaceAll(url, "{id}", std::to_string(id));
}

std::string AlbumsConfig::GetAlbumIconURL() const {
  if (albumIconTemplate.empty()) return "";
  return Config::ReplaceAll(albumIconTemplate, "{resolution}", Utils::Resolution::currentImageName());
}

bool AlbumsConfig::ReadFromJson(const std::string& json, std::string* error) {
  AlbumsConfig read;
  std::string why;
  // Reading into a local record first means that a failure leaves every member here as it was.
  if (!Records::ReadJson(json, read, why)) {
    if (error) *error = why;
    return false;
  }
  // No event follows these moves, so telling listeners about the new content is left to the
  // caller.
  collections = std::move(read.collections);
  actions = std::move(read.actions);
  stickerIconTemplate = std::move(read.stickerIconTemplate);
  albumIconTemplate = std::move(read.albumIconTemplate);
  promo = std::move(read.promo);
  actionIconTemplate = std::move(read.actionIconTemplate);
  albumName = std::move(read.albumName);
  helpUrl = std::move(read.helpUrl);
  endTimeStamp = read.endTimeStamp;
  remainingTimeStamp = read.remainingTimeStamp;
  timerEnabled = read.timerEnabled;
  vorlPassCollectionId = read.vorlPassCollectionId;
  return true;
}

}  // namespace Vorl::Albums
