#pragma once
// The truth-or-dare tutorial round: a first round in which the signed-in player is the target,
// played through the tutorial requests while the module's settings ask for it. The controller
// routes the choice and the answer; this service says whether the round runs and turns the
// server's "tod.tutorialRoundDoing" into the round's chat line.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace Vorl {

class ToDLoopContainer;
class ToDVoting;
namespace Config {
struct ShortToDContext;
}
namespace Network::Events {
struct ToDTutorialRoundDoing;
}

class ToDTutorialRoundService {
 public:
  ~ToDTutorialRoundService();

  // Set by the controller: the signed-in player's id, the voting of a context's round, and the
  // room's loop whose chat listeners hear the line.
  std::function<uint64_t()> ownUserId;
  std::function<std::shared_ptr<ToDVoting>(const Config::ShortToDContext&, const std::string&)> getVoting;
  std::function<ToDLoopContainer*()> loop;

  // The module is on, its settings are loaded and they ask for the tutorial round.
  bool isActive() const;
  void Initialize();
  void Clear();
  bool isListening() const { return _listening; }

  void OnTutorialRoundDoing(const Network::Events::ToDTutorialRoundDoing& event);

 private:
  bool _listening = false;
};

}  // namespace Vorl
