#pragma once
#include <string>
#include <type_traits>

#include "engine/device/Preferences.h"

namespace Vorl::Session {

// One typed value in the engine's preferences under a fixed key. Every read goes to the store
// (the default when the key is absent, without writing it); a write stores and flushes at once.
// bool is kept as an integer: 1 for true, 0 for false, and any non-zero integer reads as true.
template <class T>
class PlayerPreference {
  static_assert(std::is_same_v<T, int> || std::is_same_v<T, float> || std::is_same_v<T, bool> ||
                std::is_same_v<T, std::string>);

 public:
  PlayerPreference(std::string settingName, T defaultValue)
      : _settingName(std::move(settingName)), _defaultValue(defaultValue), _value(defaultValue) {}

  T Value() {
    if constexpr (std::is_same_v<T, int>)
      _value = engine::Preferences::GetInt(_settingName, _defaultValue);
    else if constexpr (std::is_same_v<T, float>)
      _value = engine::Preferences::GetFloat(_settingName, _defaultValue);
    else if constexpr (std::is_same_v<T, bool>)
      _value = engine::Preferences::GetInt(_settingName, _defaultValue ? 1 : 0) != 0;
    else
      _value = engine::Preferences::GetString(_settingName, _defaultValue);
    return _value;
  }

  void SetValue(const T& value) {
    _value = value;
    if constexpr (std::is_same_v<T, int>)
      engine::Preferences::SetInt(_settingName, value);
    else if constexpr (std::is_same_v<T, float>)
      engine::Preferences::SetFloat(_settingName, value);
    else if constexpr (std::is_same_v<T, bool>)
      engine::Preferences::SetInt(_settingName, value ? 1 : 0);
    else
      engine::Preferences::SetString(_settingName, value);
    engine::Preferences::Save();
  }

  const std::string& Key() const { return _settingName; }

 private:
  std::string _settingName;
  T _defaultValue;
  T _value;
};

}  // namespace Vorl::Session
