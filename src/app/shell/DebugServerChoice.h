#pragma once
// The server-selection panel's logic: the backend's server entries, the one chosen last time,
// and the additional request header (the one that lets a tester act as another player). Only
// debug builds define it: no shipped client can be pointed elsewhere or send that header.

#include <string>
#include <vector>

namespace Vorl::Network {
class BackendConnectionSettings;
}

namespace Vorl {

class DebugServerChoice {
 public:
  static constexpr const char* kLastSelectedServer = "lastSelectedServer";
  static constexpr const char* kHeaderKey = "serversRequestHeaderKey";
  static constexpr const char* kHeaderValue = "serversRequestHeaderValue";

  // Fills the list, preselects the stored entry (clamped to the list) and makes it current,
  // and applies the stored header texts that are not empty.
  void Show(Network::BackendConnectionSettings& settings);
  void Hide();
  // The tester picks an entry; it becomes current and is stored.
  void Pick(int index);
  void EditHeaderKey(const std::string& text);
  void EditHeaderValue(const std::string& text);

  bool visible = false;
  std::vector<std::string> serverNames;
  int selectedIndex = 0;
  std::string headerKey;
  std::string headerValue;

 private:
  Network::BackendConnectionSettings* _settings = nullptr;
};

}  // namespace Vorl
