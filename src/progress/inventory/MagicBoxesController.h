#pragma once
// The timed packs (magic boxes) and their dialogs. Only what the composition root hands it so far.

#include <cstddef>

#include "engine/loop/Scene.h"

#include <string>
#include <utility>
#include <vector>
#include "core/reactive/Event.h"

namespace Vorl {

class Game;

class MagicBoxesController : public engine::Component {
 public:
  void SetupDependencies(Game* game) { _game = game; }
  Game* game() const { return _game; }
  // Logout starts it afresh.
  void Reset() { ++resetCount; }
  size_t resetCount = 0;

  // What the lobby and the facade call until the magic-boxes feature fills them: no packs, so
  // nothing is offered and no dialog opens.
  bool isBoxesAvailable() const { return boxesAvailable; }
  bool canShowAuto() const { return boxesAvailable && showAuto; }
  // Kept until the magic-boxes dialog exists: place and needUpdateTime of each request.
  void ShowMagicBoxesDialog(const std::string& fromPlace, bool needUpdateTime, bool isForce) {
    (void)isForce;
    if (boxesAvailable) dialogRequests.emplace_back(fromPlace, needUpdateTime);
  }
  bool boxesAvailable = false;
  bool showAuto = false;
  std::vector<std::pair<std::string, bool>> dialogRequests;
  // True when the league-pass packs were shown: only while the feature has such packs to offer.
  bool ShowLeaguePassDialog(const std::string& fromPlace) {
    if (!leaguePassAvailable) return false;
    leaguePassRequests.push_back(fromPlace);
    return true;
  }
  bool leaguePassAvailable = false;
  bool isLeaguepassAvailable() const { return leaguePassAvailable; }
  // Raised when league-pass packs become available, and when the last one is gone.
  Utils::Event<> leaguepassInitialized;
  Utils::Event<> leaguepassDisabled;
  std::vector<std::string> leaguePassRequests;
  Utils::Event<> initialized;

 private:
  Game* _game = nullptr;
};

}  // namespace Vorl
