#pragma once
// A button of the dating-app styled first run as its pages and dialogs show it: the page's button
// record with its icon's address resolved.

#include <cstdint>
#include <string>
#include <vector>

#include "net/records/DatingRecords.h"

namespace Vorl::DatingApp {

struct ButtonModel {
  int32_t id = 0;
  int32_t nextStepId = 0;
  std::string text;
  std::string name;
  std::string iconName;
  std::string iconUrl;
  bool isTransparentBg = false;
  Config::ButtonType type = Config::ButtonType::Next;

  static ButtonModel FromButtonData(const Config::ButtonData& data, const std::string& urlTemplate);
  static std::vector<ButtonModel> FromButtonDataList(const std::vector<Config::ButtonData>& list, const std::string& urlTemplate);
  // Empty when the name or the template is empty; otherwise "{resolution}" and then "{imgName}"
  // replaced in the template.
  static std::string GetUrlFromTemplate(const std::string& urlTemplate, const std::string& name);
};

}  // namespace Vorl::DatingApp
