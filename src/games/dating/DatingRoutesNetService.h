#pragma once
// The dating routes' requests that the controller waits on: the location and dialog purchases,
// the paid skip of a quest, the shown-line report and the reload of the routes' module. Each
// routine ends once its request is answered.

#include <functional>
#include <string>

#include "core/reactive/ProgressState.h"
#include "engine/loop/Routine.h"
#include "net/records/DatingRecords.h"
#include "net/records/ModuleRecords.h"

namespace Vorl {

namespace Network {
class BackendConnection;
}

class DatingRoutesNetService {
 public:
  explicit DatingRoutesNetService(Network::BackendConnection* backendConnection) : _backendConnection(backendConnection) {}

  // Fails `state` when the request fails or the server answers that nothing was bought.
  engine::Routine RequestServerBuyLocation(Merovint::Utils::ProgressStatePtr state, std::string locationId);
  engine::Routine RequestServerBuyDialog(Merovint::Utils::ProgressStatePtr state, Config::DatingRoutesDialogParameters dialogParameters);
  // Fails `state` when the request fails or the answer's result is false.
  engine::Routine RequestServerBuyPhoto(Merovint::Utils::ProgressStatePtr state, std::string photoId);
  // Fails `state` only when the request fails; the answer is not read.
  engine::Routine RequestServerBuySkipQuest(Merovint::Utils::ProgressStatePtr state);
  // Never fails `state`: a lost report keeps the points the line gave.
  engine::Routine RequestServerLineShown(Merovint::Utils::ProgressStatePtr state, Config::DatingRoutesLineParameters lineParameters);
  // The server's current "dating_routes" module replaces the record, then `onComplete` runs; a
  // failed request changes nothing and calls nothing.
  engine::Routine UpdateModule(Merovint::Utils::ProgressStatePtr state, std::function<void()> onComplete);
  // Applies a refreshed module as UpdateModule does: a routes record that does not read leaves
  // the last good one, gives false and says why in `error`.
  static bool ApplyRefreshedModule(const Config::Module& module, std::string& error);

  bool verboseLogging = true;

 private:
  Network::BackendConnection* _backendConnection = nullptr;
};

}  // namespace Vorl
