#pragma once
// The spy game: its module (help pages, popup durations, ban end), the seats of its events and
// snapshots, and the enumerations of its events.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "net/records/ShortProfile.h"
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
VORL_ENUM_NAMES(SpyRoundEndState, FreemanDrop, SpyDrop, Draw, AllAlive)

// A seat of the spy game.
struct SpySlotInfo {
  int32_t slotId = 0;
  uint64_t userId = 0;
  std::shared_ptr<ShortProfile> user;
  SpyUserOnlineStatus onlineStatus = SpyUserOnlineStatus::None;
  SpyUserGameStatus gameStatus = SpyUserGameStatus::Standard;
  SpyPlayerRole role = SpyPlayerRole::None;

  SpySlotInfo() = default;
  SpySlotInfo(int32_t slot, uint64_t user, std::shared_ptr<ShortProfile> profile, SpyUserOnlineStatus online,
              SpyUserGameStatus game, SpyPlayerRole playerRole)
      : slotId(slot), userId(user), user(std::move(profile)), onlineStatus(online), gameStatus(game), role(playerRole) {}

  // The seat is that of the signed-in player, whose id is given (0: nobody is signed in).
  bool IsMe(uint64_t ownUserId) const;
};
VORL_RECORD(SpySlotInfo, VORL_FIELD(slotId), VORL_FIELD(userId), VORL_FIELD(user), VORL_FIELD(onlineStatus),
            VORL_FIELD(gameStatus), VORL_FIELD(role))

struct SpyUserSlotInfo {
  std::shared_ptr<SpySlotInfo> slotInfo;
};
VORL_RECORD(SpyUserSlotInfo, VORL_FIELD(slotInfo))

// A help page of the spy game.
struct SpyFaqCategory {
  std::string title;
  std::string description;
  std::string buttonText;
  std::string imgName;
};
VORL_RECORD(SpyFaqCategory, VORL_FIELD(title), VORL_FIELD(description), VORL_FIELD(buttonText), VORL_FIELD(imgName))

struct SpyGameFaqConfig {
  // The help pages in order.
  std::vector<SpyFaqCategory> category;
  std::string imgUrlTemplate;
};
VORL_RECORD(SpyGameFaqConfig, VORL_FIELD(category), VORL_FIELD(imgUrlTemplate))

// Seconds; keys missing from the module keep 2.
struct SpyGameSettingsConfig {
  int32_t roundEndPopupDuration = 2;
  int32_t roundEndPopupDelay = 2;
  int32_t gameEndPopupDuration = 2;
};
VORL_RECORD(SpyGameSettingsConfig, VORL_FIELD(roundEndPopupDuration), VORL_FIELD(roundEndPopupDelay),
            VORL_FIELD(gameEndPopupDuration))

// Module "spy_game".
struct SpyGameConfig {
  std::shared_ptr<SpyGameFaqConfig> faq;
  std::shared_ptr<SpyGameSettingsConfig> settings;
  uint64_t unbanTime = 0;

  // New copies of the help pages whose image names become image addresses for the game type; the
  // module's own pages keep their names.
  std::vector<SpyFaqCategory> GetSpyFaqDataFromConfig(const std::string& gameType) const;
  // "{game_type}", then "{resolution}", then "{image_name}" (empty when absent) replaced in `url`.
  static std::string GetFaqImageUrl(const std::string& url, const std::string& imgName, const std::string& gameType);
};
VORL_RECORD(SpyGameConfig, VORL_FIELD(faq), VORL_FIELD(settings), VORL_FIELD(unbanTime))

}  // namespace Vorl::Config
