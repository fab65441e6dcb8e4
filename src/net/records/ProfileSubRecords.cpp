/*
 * Fills and picks photo links by size, looks up gifts in collections and hands out read-only views
 * of them. The views read through _object and give an empty list or null when it is unset. A
 * Collection can also be rebuilt from such a view.
 */
#include "net/records/ProfileSubRecords.h"
#include "core/mapping/RecordImpl.h"

#include "net/records/AccountsRecords.h"

namespace Vorl {

UserPhoto::UserPhoto(const std::string& url)
    : x100(url), x200(url), x300(url), x400(url), x500(url), x600(url), x700(url), x800(url), x900(url), x1000(url),
      original(url) {}

// A size without a link becomes an empty string, which GetPhoto skips; original repeats x1000, so
// it may be empty too.
UserPhoto::UserPhoto(const Photo& socnetPhoto) {
  std::string* sizes[] = {&x100, &x200, &x300, &x400, &x500, &x600, &x700, &x800, &x900, &x1000};
  for (uint32_t i = 0; i < 10; ++i) *sizes[i] = socnetPhoto.GetPhotoLinkBySize((i + 1) * 100).value_or(std::string());
  original = x1000;
}

// Picks the first non-empty link strictly larger than size: 250 starts at x300, but 300 starts at
// x400. From 1000 up no step qualifies, so original is returned.
const std::string& UserPhoto::GetPhoto(int32_t size, bool isGifAllow) const {
  if (isGifAllow && !originalGif.empty()) return originalGif;
  const std::string* sizes[] = {&x100, &x200, &x300, &x400, &x500, &x600, &x700, &x800, &x900, &x1000};
  for (int i = 0; i < 10; ++i) {
    const int32_t step = (i + 1) * 100;
    if (step > size && !sizes[i]->empty()) return *sizes[i];
  }
  return original;
}

// Compares the ten sized links only; original and originalGif do not count.
bool UserPhoto::operator==(const UserPhoto& o) const {
  return x100 == o.x100 && x200 == o.x200 && x300 == o.x300 && x400 == o.x400 && x500 == o.x500 && x600 == o.x600 &&
         x700 == o.x700 && x800 == o.x800 && x900 == o.x900 && x1000 == o.x1000;
}

const CollectionGift* Collection::FindGift(uint32_t giftId) const {
  for (const auto& g : gifts)
    if (g.id == giftId) return &g;
  return nullptr;
}

CollectionGift* Collection::FindGift(uint32_t giftId) {
  for (auto& g : gifts)
    if (g.id == giftId) return &g;
  return nullptr;
}

// Null gift views are skipped, and reward keeps its default when the view has none.
Collection::Collection(const CollectionReadOnly& view) : id(view.id()), count(view.count()), completed(view.completed()) {
  for (auto* gift : view.gifts())
    if (gift) gifts.emplace_back(*gift);
  if (auto* given = view.reward()) reward = EstimatedGood(static_cast<const ArtifactReadOnly&>(*given));
}

std::vector<CollectionGiftReadOnly*> CollectionReadOnly::gifts() const {
  std::vector<CollectionGiftReadOnly*> views;
  if (!_object) return views;
  views.reserve(_object->gifts.size());
  for (auto& gift : collection()->gifts) views.push_back(gift.readOnly());
  return views;
}

// Null means either no collection behind the view or no gift with this id.
CollectionGiftReadOnly* CollectionReadOnly::FindGift(uint32_t giftId) const {
  CollectionGift* gift = _object ? collection()->FindGift(giftId) : nullptr;
  return gift ? gift->readOnly() : nullptr;
}

std::vector<PopularGiftReadOnly*> PopularGiftGroupReadOnly::gifts() const {
  std::vector<PopularGiftReadOnly*> views;
  if (!_object) return views;
  for (auto& gift : const_cast<PopularGiftGroup*>(_object)->gifts) views.push_back(gift.readOnly());
  return views;
}

// One subtask with a gift id is enough; a task without subtasks gives false.
bool Task::isNeedHelp() const {
  for (const auto& s : subtasks)
    if (!s.giftIds.empty()) return true;
  return false;
}

VORL_RECORD_IMPL(UserPhoto, ColorGradient, CollectionGift, Collection, Gift, LeagueCup, PopularGift,
                 PopularGiftGroup, PushSetting, Products, ProductsRange, Subtask, Task)

}  // namespace Vorl
