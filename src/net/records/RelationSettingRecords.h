#pragma once
// The pair settings of a relation as the server sends them: each kind of setting, its values with
// the level that unlocks each, and the value chosen now. Read and written with the relations'
// requests (their readers live with those).

#include <cstdint>
#include <string>
#include <vector>

#include "core/mapping/RecordMacros.h"
#include "core/mapping/RecordMapping.h"

namespace Vorl::Network {

enum class RelationSettingType {
  Default = 0,
  VorlAnimation = 10,
  MoveCenterAnimation = 20,
  IncreaseChance = 30,
  PrivateBackground = 40,
};
VORL_ENUM_NAMES(RelationSettingType, Default, VorlAnimation, MoveCenterAnimation, IncreaseChance, PrivateBackground)

struct SettingValue {
  bool isAvailable = false;
  int id = 0;
  int unlockLevel = 0;
};
VORL_RECORD(SettingValue, VORL_FIELD(isAvailable), VORL_FIELD(id), VORL_FIELD(unlockLevel))

struct RelationSetting {
  RelationSettingType settingType = RelationSettingType::Default;
  std::string title;
  std::string description;
  std::vector<SettingValue> values;
  int currentSettingId = 0;
};
VORL_RECORD(RelationSetting, VORL_FIELD(settingType), VORL_FIELD(title), VORL_FIELD(description), VORL_FIELD(values),
            VORL_FIELD(currentSettingId))

}  // namespace Vorl::Network
