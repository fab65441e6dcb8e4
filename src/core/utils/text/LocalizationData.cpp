/*
 * Holds the one shared localisation table and the base lookup in it. The accessors go through a
 * single slot that is never null, so callers can use the instance without a check.
 */
#include "core/utils/text/LocalizationData.h"

namespace Vorl {
namespace {

// A function static is built on first use, so the table exists even for a call made during static
// initialisation.
std::shared_ptr<LocalizationData>& Slot() {
  static std::shared_ptr<LocalizationData> table = std::make_shared<LocalizationData>();
  return table;
}

}  // namespace

// Don't keep the reference across SetInstance, which releases the slot's hold on the old table.
LocalizationData& LocalizationData::instance() { return *Slot(); }

void LocalizationData::SetInstance(std::shared_ptr<LocalizationData> table) {
  Slot() = table ? std::move(table) : std::make_shared<LocalizationData>();
}

std::string LocalizationData::GetString(const std::string& key, const std::string& defaultText) const {
  auto it = _texts.find(key);
  if (it == _texts.end()) return defaultText;
  std::string out;
  out.reserve(it->second.size());
  const std::string& text = it->second;
  for (size_t i = 0; i < text.size(); ++i) {
    // A backslash before any other character, or at the very end, is copied as it is.
    if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == 'n') {
      out += '\n';
      ++i;
    } else {
      out += text[i];
    }
  }
  return out;
}

std::string LocalizationData::GetString(const std::string&, const std::string& defaultText, int64_t) const {
  return defaultText;
}

void LocalizationData::LoadStrings(const std::map<std::string, std::string>& strings) {
  // A key already present takes the new text; keys not in `strings` keep theirs.
  for (const auto& [key, text] : strings) _texts[key] = text;
}

}  // namespace Vorl
