#pragma once
// The gift catalogue that the options load builds: every gift by id and the shop groups per gender.

#include <cstdint>
#include <functional>
#include <utility>
#include <string>
#include <vector>

#include "net/records/GiftCatalogueRecords.h"

namespace Vorl::Config {

class Gifts {
 public:
  // The options' gift list as received and the options' groups by gender; either may be absent.
  // Server data never stops the build: an empty gift id or an id seen before is logged and left
  // out of `listById` (the first gift of an id wins), and every group resolves its gifts.
  Gifts(std::vector<Gift> giftsList, std::vector<GenderGiftGroupsConfig> groupsByGender);
  // The same catalogue with its two halves, the index by id and the groups' gifts, handed to
  // `both`, which returns once it has run them, in order or at once: they only read the list and
  // each fills members of its own. The index's lines come first in the log either way.
  using Both = std::function<void(const std::function<void()>& first, const std::function<void()>& second)>;
  Gifts(std::vector<Gift> giftsList, std::vector<GenderGiftGroupsConfig> groupsByGender, const Both& both);
  Gifts() = default;

  std::vector<Gift> list;
  // Each id once, in id order, with the position in `list` of its first gift.
  std::vector<std::pair<uint32_t, uint32_t>> listById;
  std::vector<GenderGiftGroupsConfig> groupsByGender;

  // The gift of that id, or none.
  const Gift* Find(uint32_t id) const;
  // The configuration's gift template with "{giftId}" replaced by `id`; empty without a template.
  static std::string GetGiftImageUrl(const std::string& id);
  // Every group's name becomes the localised text of its key, the current name being the fallback.
  void InjectGroupLocalizationsData();

 private:
  void IndexById();
  void ResolveGroups();
};

}  // namespace Vorl::Config
