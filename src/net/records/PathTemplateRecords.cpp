/*
 * Picks an image address by density bucket and fills placeholders in address templates.
 */
#include "net/records/PathTemplateRecords.h"

#include "core/mapping/RecordImpl.h"
#include "core/utils/common/Resolution.h"

namespace Vorl::Config {

VORL_RECORD_IMPL(ImageUrl, CommonPathTemplate, CommonPathTemplatesConfig, BottlesConfig, BackgroundsConfig)

std::string ImageUrl::ToString() const { return ForBucket(Utils::Resolution::currentName()); }

// The reference points into this record and lasts no longer than it; ToString returns a copy.
const std::string& ImageUrl::ForBucket(const std::string& bucket) const {
  if (bucket == "1x" || bucket == "mdpi") return mdpi;
  if (bucket == "2x") return x2;
  if (bucket == "3x") return x3;
  if (bucket == "ldpi") return ldpi;
  if (bucket == "xhdpi") return xhdpi;
  if (bucket == "xxhdpi") return xxhdpi;
  if (bucket == "xxxhdpi") return xxxhdpi;
  return hdpi;
}

std::string ReplaceAll(std::string text, const std::string& placeholder, const std::string& value) {
  // An empty placeholder would match at every position, and the loop would never end.
  if (placeholder.empty()) return text;
  size_t at = 0;
  while ((at = text.find(placeholder, at)) != std::string::npos) {
    text.replace(at, placeholder.size(), value);
    // Skips the inserted text: putting "{id}7" for "{id}" in "a{id}" moves on from 1 to 6.
    at += value.size();
  }
  return text;
}

}  // namespace Vorl::Config
