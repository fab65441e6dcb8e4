/*
 * Holds a tester's choice of server and extra request header, and writes each change to both the
 * live settings and the stored preferences. Show has to come first, because it keeps the settings
 * pointer the other methods use; those settings must outlive this object.
 */
#ifndef NDEBUG

#include "app/shell/DebugServerChoice.h"

#include <algorithm>

#include "engine/device/Preferences.h"
#include "net/backend/BackendConnectionSettings.h"

namespace Vorl {

void DebugServerChoice::Show(Network::BackendConnectionSettings& settings) {
  _settings = &settings;
  visible = true;
  serverNames.clear();
  for (const auto& entry : settings.serversSettings) serverNames.push_back(entry.name);
  const int last = static_cast<int>(serverNames.size()) - 1;
  // A stored 7 with three servers becomes 2. An empty list makes last -1, and std::max lifts the
  // upper bound to 0, since std::clamp needs low not above high.
  selectedIndex = std::clamp(engine::Preferences::GetInt(kLastSelectedServer, 0), 0, std::max(0, last));
  if (!serverNames.empty()) settings.SetCurrentServer(serverNames[static_cast<size_t>(selectedIndex)]);
  headerKey = engine::Preferences::GetString(kHeaderKey, "");
  headerValue = engine::Preferences::GetString(kHeaderValue, "");
  // An empty stored text leaves the settings untouched, whereas an edit to empty does overwrite
  // them.
  if (!headerKey.empty()) settings.requestsAdditionalHeaderKey = headerKey;
  if (!headerValue.empty()) settings.requestsAdditionalHeaderValue = headerValue;
}

void DebugServerChoice::Hide() { visible = false; }

void DebugServerChoice::Pick(int index) {
  if (!_settings || index < 0 || index >= static_cast<int>(serverNames.size())) return;
  selectedIndex = index;
  _settings->SetCurrentServer(serverNames[static_cast<size_t>(index)]);
  engine::Preferences::SetInt(kLastSelectedServer, index);
  engine::Preferences::Save();
}

void DebugServerChoice::EditHeaderKey(const std::string& text) {
  headerKey = text;
  if (_settings) _settings->requestsAdditionalHeaderKey = text;
  engine::Preferences::SetString(kHeaderKey, text);
  engine::Preferences::Save();
}

void DebugServerChoice::EditHeaderValue(const std::string& text) {
  headerValue = text;
  if (_settings) _settings->requestsAdditionalHeaderValue = text;
  engine::Preferences::SetString(kHeaderValue, text);
  engine::Preferences::Save();
}

}  // namespace Vorl

#endif
