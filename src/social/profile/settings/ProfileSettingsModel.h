#pragma once
// The server-described settings of the own profile: pages of groups of switches, built from the
// "user_profile" module record. Values travel as text: "1" is on, anything else is off.

#include <memory>
#include <string>
#include <vector>

#include "core/reactive/ReactiveCollection.h"
#include "net/records/UserProfileRecords.h"

namespace Vorl {

using Config::ProfileSettingsPageType;
using Config::ProfileSettingsType;
using Config::ProfileSettingsWidgetType;

struct ProfileSettingsStringTypeConverter {
  // Empty and any text but exactly "1" (also "true") read as off.
  static bool ParseStringToBool(const std::string& value) { return value == "1"; }
  static std::string BoolValToIntString(bool value) { return value ? "1" : "0"; }
};

class ProfileSettingsElementModel {
 public:
  ProfileSettingsElementModel(const Config::ProfileSettingsInfo& info, int32_t groupId, ProfileSettingsPageType pageId)
      : id(static_cast<ProfileSettingsType>(info.id)),
        groupId(groupId),
        pageId(pageId),
        type(static_cast<ProfileSettingsWidgetType>(info.type)),
        name(info.name),
        value(info.value) {}
  // Ids the client does not name stay as the server sent them and are saved back unchanged.
  const ProfileSettingsType id;
  const int32_t groupId;
  const ProfileSettingsPageType pageId;
  const ProfileSettingsWidgetType type;
  const std::string name;
  // The only field that changes after construction.
  std::string value;

  bool GetValueAsBool() const { return ProfileSettingsStringTypeConverter::ParseStringToBool(value); }
};

struct ProfileSettingsGroupModel {
  ProfileSettingsGroupModel(const Config::ProfileSettingsGroupInfo& info, ProfileSettingsPageType pageId);
  int32_t id = 0;
  std::string title;
  std::string hint;
  std::vector<std::shared_ptr<ProfileSettingsElementModel>> settings;
};

struct ProfileSettingsPageModel {
  explicit ProfileSettingsPageModel(const Config::ProfileSettingsPageInfo& info);
  ProfileSettingsPageType id = ProfileSettingsPageType::None;
  std::vector<std::shared_ptr<ProfileSettingsGroupModel>> groups;
};

class ProfileSettingsModel {
 public:
  using PagePtr = std::shared_ptr<ProfileSettingsPageModel>;
  RX::ReactiveCollection<PagePtr> pages;

  // Lookups take the first match in page order, then group order, then element order.
  PagePtr GetPage(ProfileSettingsPageType pageId) const;
  std::shared_ptr<ProfileSettingsElementModel> GetSetting(ProfileSettingsType settingId) const;
  std::vector<std::shared_ptr<ProfileSettingsGroupModel>> GetAllGroups() const;
  // Raises the element-changed event of that page; nothing when no page has the id.
  void MarkPageChanged(ProfileSettingsPageType pageId);

  static std::vector<PagePtr> Convert(const std::vector<Config::ProfileSettingsPageInfo>& pages);
};

}  // namespace Vorl
