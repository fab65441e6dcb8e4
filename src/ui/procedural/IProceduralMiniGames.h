#pragma once
// What the procedural screens ask of the mini-games (the mini-games feature lives above this
// folder and answers through this interface, which the app hands over).

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "core/reactive/ReactiveCollection.h"
#include "core/reactive/ReactiveProperty.h"

namespace Vorl::Procedural {

class IProceduralCarromBets;

// One carrom stake as the bets pager shows it.
struct ProceduralCarromBet {
  uint32_t betId = 0;
  std::string betUrlBig;
  // HTML-style colour texts.
  std::string bgColor;
  std::string bgShineColor;
  int32_t prizeValue = 0;
  int32_t chargeValue = 0;
  uint32_t usersOnline = 0;
  // The stakes the bet belongs to: a selected card makes it their current one.
  std::weak_ptr<IProceduralCarromBets> stakes;

  bool operator==(const ProceduralCarromBet& o) const {
    return betId == o.betId && betUrlBig == o.betUrlBig && bgColor == o.bgColor && bgShineColor == o.bgShineColor &&
           prizeValue == o.prizeValue && chargeValue == o.chargeValue && usersOnline == o.usersOnline;
  }
};

// The carrom stakes of one mini-games module record, with the player's token balance.
class IProceduralCarromBets {
 public:
  virtual ~IProceduralCarromBets() = default;
  virtual bool IsValidData() const = 0;
  // In the stakes' order, following their changes.
  virtual RX::ReadOnlyReactiveCollection<ProceduralCarromBet>& bets() = 0;
  virtual const RX::ReadOnlyReactiveProperty<int64_t>& tokenAmount() const = 0;
  // Chooses the current stake by the balance.
  virtual void SetCurrentBetByTokensAmount() = 0;
  // The place of the current stake (the first is not forced) in `bets()`; -1 without one.
  virtual int CurrentBetIndex() const = 0;
  virtual void SetBetAsCurrent(uint32_t betId) = 0;
};

class IProceduralMiniGames {
 public:
  virtual ~IProceduralMiniGames() = default;
  virtual bool CheckTutorialStepAvailable(const std::string& gameType, int step) const = 0;
  // Marks a tutorial step done when it is due (the server is told); false when it was not due.
  virtual bool TryCompleteTutorialStep(const std::string& gameType, int step) = 0;
  // Whether carrom is the main scene of the redesigned lobby; none when that module is off.
  virtual std::optional<bool> CarromMainScene() const = 0;
  // The first carrom game of the tutorial.
  virtual void ShowCarromTutorial(const std::string& plc) = 0;
  // A game at the current stake, or what pays the tokens it lacks.
  virtual void PlayCarrom(const std::string& plc) = 0;
  // The stakes' lobby, or matchmaking at once without stakes.
  virtual void GoToCarromLobby(const std::string& plc) = 0;
  // The carrom stakes of the mini-games module record now: none without a record or without
  // carrom in it. Asked again for the same record, the same object.
  virtual std::shared_ptr<IProceduralCarromBets> CarromBets() { return nullptr; }
  // Whether the carrom daily tasks are on (the free bets show otherwise).
  virtual bool CarromDailyTasksActive() const { return false; }
};

}  // namespace Vorl::Procedural
