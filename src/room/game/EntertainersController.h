#pragma once
#include <functional>
#include <memory>
// Room hosts (entertainers) and room owners: whether the own player is one, the two host
// requests, and the server's two host pushes relayed to the room screen. The server decides the
// rights; the client only chooses which tools to show.

#include <cstdint>
#include <string>

#include "core/reactive/Event.h"
#include "core/reactive/ProgressState.h"
#include "engine/loop/Routine.h"
#include "ui/framework/RoomLabelSending.h"

namespace Vorl {

namespace Network {
class BackendConnection;
namespace Events {
struct RoomUpdateLabel;
struct RemoveChatMessage;
}  // namespace Events
}  // namespace Network

class EntertainersNetController {
 public:
  explicit EntertainersNetController(Network::BackendConnection* backendConnection = nullptr)
      : _backendConnection(backendConnection) {}
  engine::Routine SendRoomLabelToServer(Merovint::Utils::ProgressStatePtr state, std::string text);
  // Sends the author's whole user id.
  engine::Routine DeleteRoomMessage(Merovint::Utils::ProgressStatePtr state, std::string msg, uint64_t userId);

 private:
  Network::BackendConnection* _backendConnection;
};

class EntertainersController final : public UI::IRoomLabelSending {
 public:
  ~EntertainersController();

  // The new room label text.
  Utils::Event<std::string> onRoomLabelUpdated;
  // The removed line's author (whole user id) and text.
  Utils::Event<uint64_t, std::string> onDeleteChatMessage;

  void SetupDependencies(Network::BackendConnection* backendConnection);
  // At every options load: starts afresh and listens to the host pushes.
  void Initialize();
  void Clear();

  // Compares the room's owner with the own player's whole user id.
  bool IsMeRoomOwner() const;
  bool IsMeEntertainer() const;
  void SendRoomLabel(const std::string& text, std::function<void(const std::string&)> onRefused = {}) override;
  void DeleteRoomChatMessage(const std::string& msg, uint64_t userId);

  size_t initializeCount = 0;
  bool initialized = false;

 private:
  void OnRoomUpdateLabel(const Network::Events::RoomUpdateLabel& event);
  void OnRemoveChatMessage(const Network::Events::RemoveChatMessage& event);

  Network::BackendConnection* _backendConnection = nullptr;
  EntertainersNetController _netController;
  // Renewed at each clear: a label's answer of an ended session tells nothing.
  std::shared_ptr<char> _life = std::make_shared<char>();
};

}  // namespace Vorl
