/*
 * Turns the server's page records into a tree of pages, groups and elements, and searches that
 * tree. Elements are shared pointers, so a value changed through `GetSetting` is also seen through
 * the page. Changing a value raises no event by itself; `MarkPageChanged` does that.
 */
#include "social/profile/settings/ProfileSettingsModel.h"

namespace Vorl {

ProfileSettingsGroupModel::ProfileSettingsGroupModel(const Config::ProfileSettingsGroupInfo& info,
                                                     ProfileSettingsPageType pageId)
    : id(info.id), title(info.title), hint(info.hint) {
  // Each element carries its group and page ids, so it can be traced back without searching the
  // tree.
  for (const auto& option : info.options) settings.push_back(std::make_shared<ProfileSettingsElementModel>(option, id, pageId));
}

ProfileSettingsPageModel::ProfileSettingsPageModel(const Config::ProfileSettingsPageInfo& info)
    : id(static_cast<ProfileSettingsPageType>(info.id)) {
  for (const auto& group : info.settingGroups) groups.push_back(std::make_shared<ProfileSettingsGroupModel>(group, id));
}

ProfileSettingsModel::PagePtr ProfileSettingsModel::GetPage(ProfileSettingsPageType pageId) const {
  for (const PagePtr& page : pages)
    if (page && page->id == pageId) return page;
  return nullptr;
}

std::shared_ptr<ProfileSettingsElementModel> ProfileSettingsModel::GetSetting(ProfileSettingsType settingId) const {
  for (const PagePtr& page : pages) {
    if (!page) continue;
    for (const auto& group : page->groups)
      for (const auto& element : group->settings)
        if (element->id == settingId) return element;
  }
  return nullptr;
}

std::vector<std::shared_ptr<ProfileSettingsGroupModel>> ProfileSettingsModel::GetAllGroups() const {
  std::vector<std::shared_ptr<ProfileSettingsGroupModel>> all;
  // Copies pointers, not groups: edits through the result reach the model.
  for (const PagePtr& page : pages)
    if (page) all.insert(all.end(), page->groups.begin(), page->groups.end());
  return all;
}

void ProfileSettingsModel::MarkPageChanged(ProfileSettingsPageType pageId) {
  // The collection marks by position, so the id is first turned into an index. Null entries are
  // skipped.
  for (int i = 0; i < pages.Count(); ++i)
    if (pages[i] && pages[i]->id == pageId) {
      pages.MarkChanged(i);
      return;
    }
}

std::vector<ProfileSettingsModel::PagePtr> ProfileSettingsModel::Convert(const std::vector<Config::ProfileSettingsPageInfo>& pages) {
  std::vector<PagePtr> out;
  for (const auto& info : pages) out.push_back(std::make_shared<ProfileSettingsPageModel>(info));
  return out;
}

}  // namespace Vorl
