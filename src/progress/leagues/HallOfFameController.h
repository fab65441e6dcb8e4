#pragma once
// The hall of fame: whether it is on, its first-place player for the lobby, the copy of its top
// that the loading screen shows before any configuration has arrived, and finished tutorials.

#include <cstddef>
#include <memory>
#include <string>

namespace Vorl {

class ShortProfile;
namespace Network {
class BackendConnection;
}

class HallOfFameController {
 public:
  static constexpr const char* kUsersTopKey = "hallOfFameUsersTop";
  static constexpr const char* kShowInTopKey = "hallOfFameShowInTop";

  // Set directly by the composition root.
  Network::BackendConnection* backendConnection = nullptr;

  bool enabled() const;
  std::shared_ptr<ShortProfile> GetFirstPlace() const;
  // After every options load: the stored top follows the module.
  void Initialize();
  void Clear() { initialized = false; }
  void SaveToPrefs();
  static void DeleteTopFromPrefs();
  void SendTutorialComplete(const std::string& type);

  // How often Initialize ran, and whether the last one is still in force.
  size_t initializeCount = 0;
  bool initialized = false;
};

}  // namespace Vorl
