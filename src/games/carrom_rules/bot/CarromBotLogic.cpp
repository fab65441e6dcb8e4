/*
 * Drives one bot player from the server's periodic Update calls. The first update of a turn asks
 * the planner for a shot and picks a random hit time; later updates slide the striker towards the
 * chosen place until that time, when the hit goes to the rules. A set _nextMoveTime means the turn
 * is already planned, and _move holds the shot, if one was found. Both are cleared when the turn
 * is not the bot's.
 */
#include "games/carrom_rules/bot/CarromBotLogic.h"

#include <algorithm>

#include "core/utils/log/Logg.h"
#include "games/carrom_rules/CarromGameRulesV1.h"

namespace Vorl::Carrom {

namespace {

// Each bot draws from a generator seeded by its own GUID, so a match replays the same way.
uint32_t SeedOf(const Session::GameGuid& guid) {
  uint32_t seed = 2166136261u;
  // The multiplication wraps modulo 2^32, which is well defined for unsigned values. Byte order
  // matters, so the same bytes rearranged generally give another seed.
  for (uint8_t b : guid.bytes) seed = (seed ^ b) * 16777619u;
  return seed;
}

}  // namespace

std::optional<CarromBotSettings> CarromBotLogic::DeserializeSettings(const std::string& text) {
  std::string error;
  auto settings = CarromBotSettings::Read(text, error);
  if (!settings) Logg::LogError("[CarromBotLogic] Could not deserialize settings from '" + text + "': " + error);
  return settings;
}

CarromBotLogic::CarromBotLogic(CarromGameRulesV1& rules, const RulesSettings& settings,
                               const Session::GameGuid& playerGuid, CarromBotSettings preset)
    : _rules(rules), _playerGuid(playerGuid), _planner(settings, std::move(preset), SeedOf(playerGuid)) {}

BotTurnView CarromBotLogic::TurnView(int32_t index) const {
  BotTurnView view;
  // The view borrows the rules' live positions and its callback captures this bot, so use it at
  // once and do not store it.
  view.positions = &_rules.Physics().positions();
  view.isPlayingBlack = CarromGameRulesV1::IsPlayingBlack(index);
  view.roundNumber = _rules.CurrentRoundNumber();
  view.canPlaceStriker = [this](float shift) -> std::optional<Physics::Vector2> {
    Physics::Vector2 position;
    if (!_rules.CanPlaceStriker(_playerGuid, shift, position)) return std::nullopt;
    return position;
  };
  return view;
}

void CarromBotLogic::Update(double time) {
  const bool myTurn = _rules.IsPlayersTurnNow(_playerGuid);
  const auto& preset = _planner.preset();
  if (preset.tutorialNoWin && myTurn && !_sentFirstMoveEmoji) {
    // The flag is set once and not cleared when turns change, so the emoji is shown a single time
    // per bot.
    _sentFirstMoveEmoji = true;
    _rules.ShowBotEmoji(_playerGuid, preset.tutorialAfterFirstMoveSmileId);
  }
  if (!myTurn) {
    // A plan belongs to one turn: one that found no shot must not block every later turn.
    _nextMoveTime.reset();
    _move.reset();
    return;
  }
  // Without an index or a shot, _move stays empty but the time is still set, so the bot does not
  // plan again on every update of this turn.
  if (!_nextMoveTime) {
    const auto index = _rules.GetPlayerIndex(_playerGuid);
    _move.reset();
    if (index) {
      if (const auto shot = _planner.CalculateMove(TurnView(*index))) {
        CarromHitStrikerMessage message;
        message.StrikerPlace = shot->StrikerPlace;
        message.HitVector = {shot->HitVector.x, shot->HitVector.y};
        _move = message;
      }
    }
    _rules.PlaceBotStriker(_playerGuid, 0.0f);
    _startMoveTime = time;
    // The delay comes from the planner's generator, so adding or removing a draw here changes the
    // shots that follow.
    _nextMoveTime = time + static_cast<double>(
                               Physics::RandomRange(_planner.random(), preset.moveDelaySecondsMin, preset.moveDelaySecondsMax));
  }
  if (!_move) return;
  if (time >= *_nextMoveTime) {
    // Both fields are cleared before the hit is made, so if the turn stays with the bot, the next
    // update plans afresh.
    _nextMoveTime.reset();
    const CarromHitStrikerMessage move = *_move;
    _move.reset();
    _rules.MakeBotMove(_playerGuid, move);
    return;
  }
  // The striker moves linearly from the centre: planned at 10, due at 12 and aimed at 0.5, it
  // stands at 0.25 at time 11. The span test avoids dividing by zero.
  const double span = *_nextMoveTime - _startMoveTime;
  const double progress = span > 0.0 ? std::clamp((time - _startMoveTime) / span, 0.0, 1.0) : 0.0;
  _rules.PlaceBotStriker(_playerGuid, static_cast<float>(progress) * _move->StrikerPlace);
}

}  // namespace Vorl::Carrom
