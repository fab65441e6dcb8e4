#pragma once
// The truth-or-dare competition as the room sees it; its states come with the game.

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "core/reactive/Event.h"

namespace Vorl {

// One competition as the server last told it.
struct ToDCompetitionState {
  std::string competitionId;
  bool isActive = false;
  bool isFinished = false;
};

// The states of the competitions the player saw, by competition id.
class ToDCompetitionStateContainer {
 public:
  std::shared_ptr<ToDCompetitionState> GetState(const std::string& competitionId) const {
    auto it = _states.find(competitionId);
    return it == _states.end() ? nullptr : it->second;
  }
  void SetState(std::shared_ptr<ToDCompetitionState> state) {
    if (state) _states[state->competitionId] = std::move(state);
  }
  void Clear() { _states.clear(); }

 private:
  std::map<std::string, std::shared_ptr<ToDCompetitionState>> _states;
};

class ToDCompetitionService {
 public:
  bool isActive = false;
  // An active competition in which the player answered keeps the player in the room.
  bool isLockToExitRoom = false;
  Utils::Event<> onCompetitionStatusChanged;
  ToDCompetitionStateContainer stateContainer;
  // The competition running now; none between competitions.
  std::shared_ptr<ToDCompetitionState> activeState;
  // Forgets the competitions of the left room.
  void ClearStateContainer() {
    ++clearedStateContainers;
    stateContainer.Clear();
  }
  int clearedStateContainers = 0;
};

}  // namespace Vorl
