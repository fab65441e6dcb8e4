#pragma once
// How each relation setting value looks (icon, colour, animation), read once from the app's
// settings file: the relation settings and the room's chance-increase button look values up here.

#include <memory>
#include <string>
#include <vector>

#include "engine/ui/Geometry.h"
#include "social/profile/settings/SettingData.h"

namespace Vorl {

class RelationItemsSettings {
 public:
  std::vector<SettingData> settingsData;

  // None when the settings file is missing or holds no catalogue.
  static const RelationItemsSettings* instance();
  // Replaces the process' catalogue (tests); none makes the next read load the file again.
  static void SetInstanceForTests(const RelationItemsSettings* settings);
  // The catalogue in a settings file's text; false when the text is not one.
  static bool Parse(const std::string& text, RelationItemsSettings& out);

  // The first value with both that id and that type; logged and none when there is no such value.
  const SettingData* GetItemSettingData(int id, Network::RelationSettingType type) const;
  // What a value the catalogue does not dress shows.
  const std::string& GetDefaultIcon() const { return _defaultIcon; }
  engine::Color GetDefaultColor() const { return _defaultColor; }

  static constexpr const char* kResourcePath = "Settings/RelationItemsSettings.json";

 private:
  std::string _defaultIcon;
  engine::Color _defaultColor = engine::Color::white();
};

}  // namespace Vorl
