/*
 * Reads the settings asset into rows and finds a page type's template among them. Problems end in
 * a log line and an empty value, so a caller must check for an empty path.
 */
#include "app/first_run/DatingAppSettings.h"

#include <fstream>
#include <sstream>

#include "core/utils/log/Logg.h"
#include "core/mapping/RecordImpl.h"
#include "engine/ui/Ui.h"

namespace Vorl::UI::DatingAppScreen::Settings {

VORL_RECORD_IMPL(DatingAppPageViewModel, UniversalPageInfo, DatingAppSettings)

DatingAppSettings DatingAppSettings::Load(const std::string& name) {
  DatingAppSettings settings;
  const std::string path = engine::Ui::assetsRoot() + "/Settings/" + name + ".json";
  std::ifstream in(path, std::ios::binary);
  // A file that exists but cannot be opened ends here too.
  if (!in) {
    Logg::LogError("[DatingAppSettings] The settings asset is missing: " + path);
    return settings;
  }
  std::stringstream text;
  text << in.rdbuf();
  std::string error;
  if (!Records::ReadJson(text.str(), settings, error)) {
    Logg::LogError("[DatingAppSettings] The settings asset could not be read: " + error);
    // Returns fresh settings, so that rows read before the error do not get through as half an
    // asset.
    return DatingAppSettings{};
  }
  return settings;
}

std::string DatingAppSettings::GetPageViewByType(DatingApp::PageType pageType) const {
  for (const auto& row : _pagePrefabs)
    if (row.pageType == pageType) return row.appPageView;
  Logg::LogError(std::string("[DatingAppSettings] Unable to find page for type:") + Records::EnumName(pageType));
  return {};
}

}  // namespace Vorl::UI::DatingAppScreen::Settings
