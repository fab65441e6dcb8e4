#pragma once
// The sandbox's mini games: the carrom entry of the module "mini_games" (bets, tokens, tutorial
// steps, servers, tasks, periodical rewards) and the paths the client calls:
//   api/games_home/start       charges the stake on the server's balance (refused when it does not
//                              reach), then pushes "games.game_status" (by default "matched", with
//                              a session on 127.0.0.1 at a free port against a bot, and its voice
//                              channel)
//   api/games_home/HelloEntertainer  an entertainer's start: matched at once in the answer
//   api/games_home/cancel      gives a charged stake back while nothing was matched, and pushes
//                              the "canceled" status
//   api/games_home/step_finish, getGameRulesSettings, getTop, strikerActivate, periodicalReward
//   api/games_carrom/GetQuestReward, GetSuperQuestReward
// The world keeps the balance; the client sees it again at the next options load. The store sells
// the token packs of CarromTokenPacks (the offer "carromTokens" of the module "payment_shop"); a
// verified purchase of one adds its tokens to the world's balance (CreditTokenPack).
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace sandbox {

class Sandbox;
class SessionSocket;
struct GameServerWorld;

struct MiniGamesWorld {
  std::mutex mutex;
  uint64_t ownUserId = 4242;
  int64_t tokens = 3000;
  // The player's striker (its skin in the match).
  int32_t currentStrikeId = 0;
  // betId to {charge, prize}.
  std::map<uint32_t, std::pair<int32_t, int32_t>> bets{{1, {500, 1000}}, {2, {2500, 5000}}, {3, {10000, 20000}}};
  std::set<int> finishedSteps;
  // Called (without the lock) after a tutorial step is newly finished: the options the next load
  // serves follow it, as the server's own options do.
  std::function<void()> onStepFinished;
  // The tutorial's second version (step 303) is offered too.
  bool offerSecondTutorial = false;
  std::set<uint32_t> rewardedTasks;
  // What the next start pushes: "matched" (a session), or another status as it stands; a
  // `statusOverride` object is pushed as it is (a hostile server).
  std::string nextStatus = "matched";
  nlohmann::json statusOverride;
  // False: a cancel is answered but its "canceled" status never comes (a hostile server).
  bool cancelPushesStatus = true;
  std::string rulesSettings = "{}";
  // The bot's preset as the session hands it to the game server, and its GUID (empty: a new one
  // each match). The bot draws its chances from its GUID, so a fixed one plays a board the same way.
  std::string botPreset = "{}";
  std::string botGuid;
  // The player takes the session's second seat (white, the board turned). A server seats the
  // humans before the bots, so the first seat is another human's, one who never connects
  // (kCarromAwayPlayerUserId): that player's turns run out, and two of them lose the match.
  bool humanSecondSeat = false;
  // A matched session names a voice channel for its two players ("voiceData").
  bool voiceChannel = true;
  // The channel's name as the session gives it; none: "carrom_" and the session's GUID.
  std::optional<std::string> voiceChannelName;
  // The player is the game's entertainer: "api/games_home/HelloEntertainer" matches at once.
  bool isEntertainer = false;
  std::vector<nlohmann::json> entertainerStarts;
  // Where a matched session is played: by default the app's own server (127.0.0.1, a free port);
  // with `dedicated`, the game server at `serverIp` and `serverPort`, which is offered the session.
  std::string serverIp = "127.0.0.1";
  int serverPort = 0;
  std::shared_ptr<GameServerWorld> dedicated;
  // The session of the last match: its GUID, the client's GUID and the port.
  std::string lastSessionGuid, lastPlayerGuid;
  int lastPort = 0;
  // What the client sent, oldest first.
  std::vector<nlohmann::json> starts, cancels, steps, strikers, taskRewards, superPrizes, periodicalRewards;
  bool refusePeriodicalReward = false;
  // What the free reward (id 5) gives; its coins are credited before the claim's answer.
  nlohmann::json periodicalRewardProducts = nlohmann::json::array({{{"id", 68}, {"count", 300}}});
  // "api/games_home/getTop" answers a failure.
  bool refuseTop = false;
  // How many players the day's top lists, and the names they go by in turn (none: "Player N").
  int topRows = 3;
  std::vector<std::string> topNames;
  // Steps offered beside the tutorial's own (a server's steps the app does not know).
  std::vector<int> extraSteps;
  // The module lists a web game ("domino", a game the app has no rules for) after the carrom.
  bool webGame = false;
  // What "api/WebGames/getUrl" answers for a web game: the page's address (empty: a failure).
  std::string webGameUrl = "https://content.vorl.test/web/domino/index.html";
  std::vector<nlohmann::json> webGameUrlRequests;
  // False: the game has no daily tasks (its free rewards show instead).
  bool dailyTasks = true;
  // How many of the tasks are done, their prize waiting.
  int completedTasks = 0;
  // The striker the super prize gives (none: no striker), and the tasks' end (server seconds).
  std::optional<int32_t> superPrizeStrikeId;
  uint64_t tasksEndTime = 0;
  bool held = false;
  int32_t heldCharge = 0;

  // The module record as the options carry it: the carrom game with the world's balance.
  nlohmann::json ModuleParameters();
  // A "matched" status with a new session against the bot (777, "Carrom bot"), kept as the last.
  nlohmann::json MatchedWithBot(const std::string& modeType);
  // A verified purchase of a token pack: its tokens join the balance; false for another product.
  bool CreditTokenPack(const std::string& sku);
  std::vector<std::string> creditedPacks;
};

// A token pack of the store: its product id, the tokens it gives (and gave before its discount),
// its store price in euros, its title and its discount text.
struct CarromTokenPack {
  std::string sku;
  int64_t count = 0;
  int64_t oldCount = 0;
  double price = 0;
  std::string title;
  std::string discount;
};
const std::vector<CarromTokenPack>& CarromTokenPacks();
// The module "payment_shop" with the carrom token offer of those packs.
nlohmann::json CarromPaymentShop();

void InstallMiniGamesRoutes(Sandbox& server, SessionSocket& socket, MiniGamesWorld& world);

// A match that a scripted player wins in a few shots: the player has been through the tutorial, so
// the first match is the short one of three pieces a colour, played with the wide pockets of
// `kCarromShortMatchRules`; the bot (`kCarromShortMatchBot`, always the same GUID) aims to miss and
// never pots the player's pieces.
inline constexpr const char* kCarromShortMatchRules = R"({"pocketDiameter":0.8})";
inline constexpr const char* kCarromShortMatchBot =
    R"({"shotSettings":{"maxHitProbability":0,"isPocketOpponentPiecesWithOursOn":false},"moveDelaySecondsMin":1,"moveDelaySecondsMax":2})";
inline constexpr const char* kCarromShortMatchBotGuid = "00000000-0000-4000-8000-00000000b075";
inline constexpr uint64_t kCarromAwayPlayerUserId = 778;
// The second seat's match: the away player's (black) turns last four seconds, the player's the
// usual thirty.
inline constexpr const char* kCarromSecondSeatRules = R"({"pocketDiameter":0.8,"secondsForBlackMove":4})";
void UseCarromShortMatch(MiniGamesWorld& world);
// A player past the tutorial with 100 tokens, short of every stake, in a game without daily tasks:
// the play button offers the pack that covers the lack, and the free rewards show.
void UseCarromShortOfTokens(MiniGamesWorld& world);
// A player past the tutorial whose first daily task is done, its reward waiting, the reward
// tutorial still to see, and a super prize that gives a striker ("sandbox/carrom/task-done"
// completes the second task).
void UseCarromTasksDone(MiniGamesWorld& world);

// A new GUID text.
std::string NewGuidText();
// A UDP port on 127.0.0.1 no socket holds now.
int FreeUdpPort();

}  // namespace sandbox
