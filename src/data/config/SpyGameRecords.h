/*
 * Describes one seat through three separate statuses: the player's presence, their fate in the
 * game and their role. The end-state enumerations serve the game and the round and are not part of
 * a seat.
 */
#pragma once
// Spy-game seats and the enumerations of its events.

#include <cstdint>
#include <memory>

#include "data/player/ShortProfile.h"
#include "core/mapping/RecordMacros.h"
#include "core/mapping/RecordMapping.h"

namespace Vorl::Config {

enum class SpyUserOnlineStatus { None = 0, Ready = 1, Afk = 2, Left = 3, Voting = 4 };
VORL_ENUM_NAMES(SpyUserOnlineStatus, None, Ready, Afk, Left, Voting)

enum class SpyUserGameStatus { Standard = 0, Killed = 1, Surrender = 2 };
VORL_ENUM_NAMES(SpyUserGameStatus, Standard, Killed, Surrender)

enum class SpyPlayerRole { None = 0, Freeman = 1, Spy = 2 };
VORL_ENUM_NAMES(SpyPlayerRole, None, Freeman, Spy)

enum class SpyGameEndState { None = 0, FreemanWin = 1, FreemanLose = 2, SpyWin = 3, SpyLose = 4 };
VORL_ENUM_NAMES(SpyGameEndState, None, FreemanWin, FreemanLose, SpyWin, SpyLose)

enum class SpyRoundEndState { FreemanDrop = 1, SpyDrop = 2, Draw = 3, AllAlive = 4 };
// Has no 0, so a value-initialised variable matches none of the names; set it explicitly.
VORL_ENUM_NAMES(SpyRoundEndState, FreemanDrop, SpyDrop, Draw, AllAlive)

// A seat of the spy game.
struct SpySlotInfo {
  int32_t slotId = 0;
  uint64_t userId = 0;
  // May be null while `userId` is set, so identify the player by the id and check this before
  // showing a profile.
  std::shared_ptr<ShortProfile> user;
  SpyUserOnlineStatus onlineStatus = SpyUserOnlineStatus::None;
  SpyUserGameStatus gameStatus = SpyUserGameStatus::Standard;
  SpyPlayerRole role = SpyPlayerRole::None;
};
VORL_RECORD(SpySlotInfo, VORL_FIELD(slotId), VORL_FIELD(userId), VORL_FIELD(user), VORL_FIELD(onlineStatus),
            VORL_FIELD(gameStatus), VORL_FIELD(role))

struct SpyUserSlotInfo {
  // Null until filled; check before use.
  std::shared_ptr<SpySlotInfo> slotInfo;
};
VORL_RECORD(SpyUserSlotInfo, VORL_FIELD(slotInfo))

}  // namespace Vorl::Config
