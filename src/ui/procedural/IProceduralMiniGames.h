#pragma once
// What the procedural screens ask of the mini-games (the mini-games feature lives above this
// folder and answers through this interface, which the app hands over).

#include <optional>
#include <string>

namespace Vorl::Procedural {

class IProceduralMiniGames {
 public:
  virtual ~IProceduralMiniGames() = default;
  virtual bool CheckTutorialStepAvailable(const std::string& gameType, int step) const = 0;
  // Whether carrom is the main scene of the redesigned lobby; none when that module is off.
  virtual std::optional<bool> CarromMainScene() const = 0;
  // The first carrom game of the tutorial.
  virtual void ShowCarromTutorial(const std::string& plc) = 0;
  // A game at the current stake, or what pays the tokens it lacks.
  virtual void PlayCarrom(const std::string& plc) = 0;
  // The stakes' lobby, or matchmaking at once without stakes.
  virtual void GoToCarromLobby(const std::string& plc) = 0;
};

}  // namespace Vorl::Procedural
