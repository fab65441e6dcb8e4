#pragma once
// Which template each first-run page type is made from, and the content templates of universal
// pages by key: the data asset "Settings/DatingAppSettings.json".

#include <string>
#include <vector>

#include "app/first_run/DatingAppModel.h"

namespace Vorl::UI::DatingAppScreen::Settings {

struct DatingAppPageViewModel {
  DatingApp::PageType pageType = DatingApp::PageType::SingleButton;
  // The page view's prefab path ("Widgets/hdpi/DatingApp/SingleButtonPage").
  std::string appPageView;
};
VORL_RECORD(DatingAppPageViewModel, VORL_FIELD(pageType), VORL_FIELD(appPageView))

struct UniversalPageInfo {
  std::string key;
  // The content's prefab path.
  std::string contentPrefab;
};
VORL_RECORD(UniversalPageInfo, VORL_FIELD(key), VORL_FIELD(contentPrefab))

class DatingAppSettings {
 public:
  static constexpr const char* kDefaultName = "DatingAppSettings";

  // The asset "Settings/<name>.json" of the assets folder; an asset that is missing or damaged
  // logs why and gives settings without rows (every page is then left out, and says so).
  static DatingAppSettings Load(const std::string& name = kDefaultName);

  // The template of the first row for the type; empty (and a log line) when there is none.
  std::string GetPageViewByType(DatingApp::PageType pageType) const;

  std::vector<DatingAppPageViewModel> _pagePrefabs;
  std::vector<UniversalPageInfo> universalPageInfos;
};
VORL_RECORD(DatingAppSettings, VORL_FIELD(_pagePrefabs), VORL_FIELD(universalPageInfos))

}  // namespace Vorl::UI::DatingAppScreen::Settings
