#pragma once
// Holds only what the options load asks of it so far: a repeatable Initialize that starts afresh.

#include <cstddef>

#include <cstdint>
#include <string>
#include <vector>

namespace Vorl {

namespace Network {
class BackendConnection;
}
namespace UI {
class VorlUI;
}

class MessageStickersController {
 public:
  void SetupDependencies(Network::BackendConnection* backendConnection, UI::VorlUI* vorlUI) {
    _backendConnection = backendConnection;
    _vorlUI = vorlUI;
  }
  Network::BackendConnection* backendConnection() const { return _backendConnection; }
  UI::VorlUI* vorlUI() const { return _vorlUI; }
  void Initialize() {
    Clear();
    ++initializeCount;
    initialized = true;
  }
  void Clear() { initialized = false; }

  // A sticker's picture from the sticker configuration's base address and its decimal id; empty
  // without that configuration or address.
  static std::string GetStickerImageUrl(const std::string& id);

  // How often Initialize ran, and whether the last one is still in force.
  size_t initializeCount = 0;
  bool initialized = false;

  // Switched on with the sticker module; rewarded stickers are kept only while it is on.
  bool isEnabled = false;
  void AddStickers(const std::vector<int32_t>& rewarded) {
    if (isEnabled) stickers.insert(stickers.end(), rewarded.begin(), rewarded.end());
  }
  std::vector<int32_t> stickers;

 private:
  Network::BackendConnection* _backendConnection = nullptr;
  UI::VorlUI* _vorlUI = nullptr;
};

}  // namespace Vorl
