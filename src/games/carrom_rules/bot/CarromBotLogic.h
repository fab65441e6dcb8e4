#pragma once
// A carrom bot on the game server: on its turn it plans a shot, waits a random delay while its
// striker slides to the chosen place, then sends the hit through the same handler as a player's.

#include <optional>
#include <string>

#include "games/carrom_rules/CarromProtocol.h"
#include "games/carrom_rules/bot/CarromBotPlanner.h"
#include "games/session/GameRules.h"

namespace Vorl::Carrom {

class CarromGameRulesV1;

class CarromBotLogic final : public Session::BaseBotLogic {
 public:
  using Settings = CarromBotSettings;
  using ShotSettings = CarromBotShotSettings;

  // None, with the error logged, for a preset that cannot be read.
  static std::optional<CarromBotSettings> DeserializeSettings(const std::string& text);

  CarromBotLogic(CarromGameRulesV1& rules, const RulesSettings& settings, const Session::GameGuid& playerGuid,
                 CarromBotSettings preset);

  void Update(double time) override;

  bool HasPlan() const { return _nextMoveTime.has_value(); }
  CarromBotPlanner& planner() { return _planner; }

 private:
  BotTurnView TurnView(int32_t index) const;

  CarromGameRulesV1& _rules;
  Session::GameGuid _playerGuid;
  CarromBotPlanner _planner;
  // Seconds of the server's clock; double, so a process that runs for weeks still counts ticks.
  std::optional<double> _nextMoveTime;
  double _startMoveTime = 0.0;
  std::optional<CarromHitStrikerMessage> _move;
  bool _sentFirstMoveEmoji = false;
};

}  // namespace Vorl::Carrom
