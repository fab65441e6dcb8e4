#pragma once
// The console commands for the backend's push path, the frame rate and hang detection. They
// register in debug builds only: injecting socket messages is not for shipped clients.

#include <string>

#include "engine/loop/Scene.h"

namespace Vorl::Network {
class BackendConnection;
}

namespace Vorl {

class ConsoleCommandsHelper : public engine::Component {
 public:
  Network::BackendConnection* bc = nullptr;

  // The commands (defined in debug builds only).
  void SendFakeSocketMessageSelf(const std::string& msg);
  void SuperVipChangeWidget();
  void DropFps(int toVal);
  void RestoreFps();
  void TestHangDetectionOnEffect(int dropFpsTo);
  void TestHangDetectionOnRoomEnter(int dropFpsTo);
  void ShowMastersInfoScreen();

 protected:
  void Start() override;
  void OnDestroying() override;
};

}  // namespace Vorl
