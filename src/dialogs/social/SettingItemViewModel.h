#pragma once
// One value row of a relation setting.
#include <string>

namespace Vorl {

struct SettingItemViewModel {
  struct SettingValue {
    int id = 0;
    std::string text;
  };
  SettingValue settingValue;
  int settingType = 0;
  bool isSelected = false;
};

}  // namespace Vorl
