// The spy game's seat owner check and its help pages with their image addresses.
#include "net/records/SpyGameRecords.h"

#include "core/utils/common/Resolution.h"
#include "data/config/TemplateText.h"

namespace Vorl::Config {

// Id 0 stands for nobody: without the first test, a caller with no id yet would own every seat
// whose `userId` is still 0.
bool SpySlotInfo::IsMe(uint64_t ownUserId) const { return ownUserId != 0 && userId == ownUserId; }

std::vector<SpyFaqCategory> SpyGameConfig::GetSpyFaqDataFromConfig(const std::string& gameType) const {
  std::vector<SpyFaqCategory> pages;
  // No help block gives an empty list, not an error.
  if (!faq) return pages;
  for (const auto& page : faq->category) {
    // Works on a copy, so the stored page keeps its bare image name and can be filled again for
    // another game type.
    SpyFaqCategory copy = page;
    copy.imgName = GetFaqImageUrl(faq->imgUrlTemplate, page.imgName, gameType);
    pages.push_back(std::move(copy));
  }
  return pages;
}

// The image name goes in last, so placeholder text inside it stays as it is.
std::string SpyGameConfig::GetFaqImageUrl(const std::string& url, const std::string& imgName, const std::string& gameType) {
  std::string result = FillTemplate(url, "{game_type}", gameType);
  result = FillTemplate(std::move(result), "{resolution}", Utils::Resolution::currentName());
  return FillTemplate(std::move(result), "{image_name}", imgName);
}

}  // namespace Vorl::Config
