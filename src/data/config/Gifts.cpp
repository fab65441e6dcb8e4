/*
 * Builds the gift catalogue from the options' lists and finds gifts by id. The constructor moves
 * the lists in, then one half builds a sorted index of ids and positions while the other gives the
 * shop groups their gifts. Find searches that index, so the index must stay in step with the list.
 * Group names are localised by a separate call after construction.
 */
#include "data/config/Gifts.h"

#include <algorithm>

#include "core/utils/log/Logg.h"
#include "core/utils/text/LocalizationData.h"
#include "data/config/GameConfigAccess.h"
#include "data/config/TemplateText.h"

namespace Vorl::Config {

Gifts::Gifts(std::vector<Gift> giftsList, std::vector<GenderGiftGroupsConfig> groups)
    : Gifts(std::move(giftsList), std::move(groups), [](const std::function<void()>& first,
                                                          const std::function<void()>& second) {
        first();
        second();
      }) {}

Gifts::Gifts(std::vector<Gift> giftsList, std::vector<GenderGiftGroupsConfig> groups, const Both& both)
    : list(std::move(giftsList)), groupsByGender(std::move(groups)) {
  // Both halves read `list`, so they start only once the initialisers have moved it in.
  both([this] { IndexById(); }, [this] { ResolveGroups(); });
}

void Gifts::IndexById() {
  listById.reserve(list.size());
  for (size_t at = 0; at < list.size(); ++at) {
    // Id 0 counts as no id; it never enters the index, so Find(0) gives none.
    if (list[at].giftId == 0) {
      Logg::LogError("[Gifts] A gift without an id is left out of the catalogue");
      continue;
    }
    listById.emplace_back(list[at].giftId, static_cast<uint32_t>(at));
  }
  // The list usually comes in id order and then needs no sorting. Stable: of the gifts sharing an
  // id, the first in the list stays first.
  const auto byId = [](const auto& a, const auto& b) { return a.first < b.first; };
  if (!std::is_sorted(listById.begin(), listById.end(), byId)) std::stable_sort(listById.begin(), listById.end(), byId);
  const auto sameId = [](const auto& a, const auto& b) { return a.first == b.first; };
  if (std::adjacent_find(listById.begin(), listById.end(), sameId) == listById.end()) return;
  // Equal ids are now neighbours, so one pass closes the gaps in place: ids 3, 3, 5 become 3, 5
  // with `kept` at 2, and the second 3 is logged.
  size_t kept = 0;
  for (size_t i = 0; i < listById.size(); ++i) {
    if (kept > 0 && listById[kept - 1].first == listById[i].first) {
      Logg::LogError("[Gifts] Duplicate gift id " + std::to_string(listById[i].first) + ": the first entry is kept");
      continue;
    }
    listById[kept++] = listById[i];
  }
  listById.resize(kept);
}

void Gifts::ResolveGroups() {
  // One index of the list serves the groups of both loops.
  const auto index = GiftGroup::IndexOf(list);
  for (auto& byGender : groupsByGender)
    for (auto& group : byGender.groups) group.InitializeGifts(index);
}

const Gift* Gifts::Find(uint32_t id) const {
  auto it = std::lower_bound(listById.begin(), listById.end(), id,
                             [](const std::pair<uint32_t, uint32_t>& entry, uint32_t key) { return entry.first < key; });
  // lower_bound gives the first entry not below `id`, which may be a greater id, hence the second
  // check.
  return it == listById.end() || it->first != id ? nullptr : &list[it->second];
}

std::string Gifts::GetGiftImageUrl(const std::string& id) {
  const std::string url = Current::giftUrlTemplate();
  if (url.empty()) return {};
  return FillTemplate(url, "{giftId}", id);
}

void Gifts::InjectGroupLocalizationsData() {
  auto& texts = LocalizationData::instance();
  // The current name is the fallback, so on a repeated call a key without a text keeps the name
  // set before.
  for (auto& byGender : groupsByGender)
    for (auto& group : byGender.groups) group.name = texts.GetString(group.group, group.name);
}

}  // namespace Vorl::Config
