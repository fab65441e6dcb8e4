#pragma once
// Lets the server ask the player to allow push notifications: its push opens the gendered
// push-notification dialog with the server's title and text, only while the device does not
// allow notifications and the "messenger" module asks for the check.

#include <cstddef>
#include <memory>

#include "data/config/ModuleConfigStandIns.h"

namespace Vorl {

namespace Network {
class BackendConnection;
namespace Events {
struct PushNotificationShow;
}
}  // namespace Network
namespace UI {
class Openers;
}

class SocketDialogsController {
 public:
  ~SocketDialogsController();
  void SetupDependencies(Network::BackendConnection* backendConnection, UI::Openers* openers) {
    _backendConnection = backendConnection;
    _openers = openers;
  }
  Network::BackendConnection* backendConnection() const { return _backendConnection; }
  UI::Openers* openers() const { return _openers; }
  // At every options load, with the "messenger" record (none when absent).
  void Initialize(std::shared_ptr<Config::MessengerConfig> messengerConfig);
  void Clear();
  void OnPushPopupShow(const Network::Events::PushNotificationShow& event);

  // How often Initialize ran, and whether the last one is still in force.
  size_t initializeCount = 0;
  bool initialized = false;
  bool isListening() const { return _listening; }

 private:
  Network::BackendConnection* _backendConnection = nullptr;
  std::shared_ptr<Config::MessengerConfig> _messengerConfig;
  UI::Openers* _openers = nullptr;
  bool _listening = false;
};

}  // namespace Vorl
