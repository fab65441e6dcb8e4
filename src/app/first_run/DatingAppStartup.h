#pragma once
// What the first-run flow asks of start-up, which runs it.

#include <memory>
#include <string>

#include "core/reactive/ProgressState.h"
#include "engine/loop/Routine.h"
#include "net/records/AccountsRecords.h"

namespace Vorl::Config {
struct UserInfoTutorialData;
}
namespace Vorl::Room {
struct RoomShowParameter;
}

namespace Vorl::UI::DatingAppScreen {

// What the flow asks of start-up, which runs it: the sign-in through the connection chain, the
// provider signed in last, the player's tutorial data once signed in, and the room it ends in.
class IDatingAppStartup {
 public:
  virtual ~IDatingAppStartup() = default;
  // Fails its state unless the connection reached its end.
  virtual engine::Routine SignIn(SocnetType type, Merovint::Utils::ProgressStatePtr state) = 0;
  virtual SocnetType LastLoggedNetwork() const = 0;
  virtual std::shared_ptr<Config::UserInfoTutorialData> TutorialData() const = 0;
  virtual void OpenRoom(const Room::RoomShowParameter& parameter, const std::string& from) = 0;
};

}  // namespace Vorl::UI::DatingAppScreen
