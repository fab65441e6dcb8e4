// The voice game slider's image addresses.
#include "net/records/VoiceRoomRecords.h"

#include "core/utils/common/Resolution.h"
#include "data/config/TemplateText.h"

namespace Vorl::Config {

// The number is cast to the slide enum without a range check here, and the enum's text, not the
// number, goes into the address.
std::string VoiceGameSliderConfig::GetSlideImageUrl(int32_t type) const {
  const std::string url = FillTemplate(template_, "{resolution}", Utils::Resolution::currentName());
  return FillTemplate(url, "{id}", Records::EnumText(static_cast<VoiceGameSlideType>(type)));
}

}  // namespace Vorl::Config
