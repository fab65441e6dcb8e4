#include "data/config/Gifts.h"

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
  both([this] { IndexById(); }, [this] { ResolveGroups(); });
}

void Gifts::IndexById() {
  for (const Gift& gift : list) {
    if (gift.giftId == 0) {
      Logg::LogError("[Gifts] A gift without an id is left out of the catalogue");
      continue;
    }
    // The list usually comes in id order: each new id then goes straight to the end.
    const size_t before = listById.size();
    listById.emplace_hint(listById.end(), gift.giftId, gift);
    if (listById.size() == before)
      Logg::LogError("[Gifts] Duplicate gift id " + std::to_string(gift.giftId) + ": the first entry is kept");
  }
}

void Gifts::ResolveGroups() {
  const auto index = GiftGroup::IndexOf(list);
  for (auto& byGender : groupsByGender)
    for (auto& group : byGender.groups) group.InitializeGifts(index);
}

const Gift* Gifts::Find(uint32_t id) const {
  auto it = listById.find(id);
  return it == listById.end() ? nullptr : &it->second;
}

std::string Gifts::GetGiftImageUrl(const std::string& id) {
  const std::string url = Current::giftUrlTemplate();
  if (url.empty()) return {};
  return FillTemplate(url, "{giftId}", id);
}

void Gifts::InjectGroupLocalizationsData() {
  auto& texts = LocalizationData::instance();
  for (auto& byGender : groupsByGender)
    for (auto& group : byGender.groups) group.name = texts.GetString(group.group, group.name);
}

}  // namespace Vorl::Config
