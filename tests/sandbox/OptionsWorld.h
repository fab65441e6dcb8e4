#pragma once
// The sandbox's options: a generated snapshot of "api/SmartOptions/get" that holds every module the
// client registers with plausible parameters, catalogues of realistic length, the player's
// league and tasks and the server time. The same generator feeds the options benchmark.
//
// Routes (InstallOptionsRoutes):
//   pre_login/get          help texts, experiment tags, restore link, minimum age, first-run flow
//   api/SmartOptions/get   the snapshot in its envelope; MessagePack when the body asks for it
//                          ("msgpack": "enable"); the four cache groups are tagged in the
//                          "smartetag" answer header, and a group whose tag the request repeats
//                          is left out (the client fills it from its cache)
//   api/modules            {"modules": [...]} with the asked keys ("types") that the world has

#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace sandbox {

class Sandbox;

struct OptionsWorldSpec {
  // Catalogue sizes; the defaults give a snapshot of about 1.5 MB of JSON.
  int gifts = 4000;
  int inventoryGroups = 14;
  int inventoryItems = 320;
  int magicBoxes = 150;
  int userTasks = 80;
  uint64_t serverTime = 1'700'000'000;
  // A sandbox's base address ("http://127.0.0.1:PORT/"): pictures and bundles are then served by
  // its own content server ("content/image/...", "content/gif/...", "content/bundle/...") and the
  // options name no content-group address of their own (the run command gives the client one).
  // Empty: they name the example content host, which resolves nowhere (the start-up routes fill
  // in their sandbox's address).
  std::string contentBase;
  // Modules the snapshot sends switched off ("enabled" false), e.g. "dating" for a world whose
  // player meets the tutorial room.
  std::vector<std::string> disabledModules;
  // The "auth" module warns that the account may be lost (a device account's, with no password):
  // its accounts page then offers to link an account in place of logging out.
  bool accountLossWarning = true;
  // The player's padawans: with any, the player is a master and the "masters" module is on with
  // a quest for each (MastersRoutes.h); without, the module is off.
  std::vector<uint64_t> padawans;
  // The "mini_games" module's parameters in place of the empty list (MiniGamesRoutes.h); none: empty.
  nlohmann::json miniGames;
  // The "payment_shop" module's parameters in place of the empty offer list; none: empty.
  nlohmann::json paymentShop;
  // The "hall_of_fame" module's parameters in place of the empty top; none: empty.
  nlohmann::json hallOfFame;
  // The "redesign" module makes carrom the main scene (the carrom home is the stakes' pager).
  bool carromMainScene = false;
  // The "truth_or_dare" module's task list; none: the module has no tasks.
  nlohmann::json truthOrDareTasks;
  // The "truth_or_dare" module asks a new player to play its tutorial round first.
  bool truthOrDareTutorialRound = false;
  // The "truth_or_dare" module has the one-time introduction still to show.
  bool truthOrDareIntro = false;
  // The "truth_or_dare" module's matching record in place of the usual one (first messages in
  // the conversation); none: the usual one.
  nlohmann::json truthOrDareMatching;
  // The start-up promos the lobby opens on its own: with `vipPromo` the server's list of popups
  // to show names "vip" (the super-VIP promotion), with `coinsSale` a coins sale of 30 % runs for
  // a day (its promo opens). The run command's world has both; a test's world only when it asks.
  bool vipPromo = false;
  bool coinsSale = false;
  // With `leaguePromo` that list names "league" too (the league's promo opens).
  bool leaguePromo = false;
  // With `messageStickersPromo` it names "message_stickers_promo" (the stickers' announcement).
  bool messageStickersPromo = false;
  // With `vorlPromo` it names "vorles": a player of a few vorls without super VIP is offered it
  // a few seconds after start-up.
  bool vorlPromo = false;
  // With `vipLevelLooks` the VIP system's third level gives a badge, so reaching it changes the
  // player's looks (and the level's dialog comes).
  bool vipLevelLooks = false;
  // With `progressPromos` it names the progress notices too: the new league levels, the clan
  // league's promo and the season pass's end.
  bool progressPromos = false;
  // Seconds from `serverTime` to the season pass's end (its last days ask the player to make the
  // most of it); 0: the season's own end, a month away.
  uint64_t passEndsIn = 0;
  // With `passPremium` the player holds this season's premium pass; with `passBoughtBefore` the
  // player bought the premium in an earlier season.
  bool passPremium = false;
  bool passBoughtBefore = false;
  // With `passFirstLevel` the season has just begun for the player: level 0 reached, its free
  // prize waiting, and the dating routes (which hold the pass's promotions back) off.
  bool passFirstLevel = false;
  // With `passFullscreenPromo` the pass's experiment shows the season's four best prizes in a
  // full-screen promo at the first visit to the pass screen.
  bool passFullscreenPromo = false;
  // Seconds from the options load to the wheel's next free spin.
  int freeSpinSeconds = 600;
  // With `multiQuests` the multi-quest module lists two quest groups, the bottle room's and truth
  // or dare's, each with a daily quest of three stages not begun.
  bool multiQuests = false;
  // With `medalsPromo` the medals' tutorial is on, so the start-up offers the medals' promo.
  bool medalsPromo = false;
  // With `passPromo` the list of popups names "vorl_pass_promo": the lobby's second showing
  // promotes the season pass.
  bool passPromo = false;
  // With `pendingRewards` the "rewards" module announces what the player won while away: a
  // week's rating medal and the event contest's third place with kPendingContestCoins coins.
  bool pendingRewards = false;
};

inline constexpr long long kPendingContestCoins = 300;

// The snapshot without its envelope.
// The player's own tasks of the options (`userTasks`): titles, a step and coins each.
nlohmann::ordered_json UserTasks(int count);

nlohmann::ordered_json MakeOptionsSnapshot(const OptionsWorldSpec& spec = {});

// The season pass's four best prizes (a bottle, two frames and a hat) its full-screen promo shows.
nlohmann::json PassBestPrizes();

// The free trial of the super-VIP subscription (three days) that the trial dialog sells; the run
// command's world has it, a test's world only when it adds it.
inline constexpr const char* kVipTrialSku = "vip_trial";
inline constexpr double kVipTrialPrice = 4.99;
inline constexpr long long kVipTrialSeconds = 3 * 86400;
void AddVipTrialToOptions(nlohmann::ordered_json& snapshot);

// The event contest's single offer's pack, which the run's store sells (50 of the event's currency).
inline constexpr const char* kEventPackSku = "event_pack_1";
// The event currency that pack brings.
inline constexpr uint64_t kEventPackCurrency = 50;
// Every module the world sends, in the client's registration order.
nlohmann::ordered_json MakeModules(const std::string& contentBase = {});
// One module entry of the world ({"type", "enabled", "parameters"}); null for an unknown key.
nlohmann::ordered_json MakeModule(const std::string& key, const std::string& contentBase = {});
nlohmann::ordered_json MakePreloginData();
// The youngest age the world takes (16 until set): the pre-login answer's user form names it, and
// both saves of an age ("api/me/save" and "api/me/confirm_birthday") refuse a younger one. One
// value for a whole process, as the run command's `--min-age` gives.
void SetPreloginMinAge(int years);
int PreloginMinAge();
// The seconds of a year wherever the world turns a birthday into an age: the client's own count
// (a 365.2422-day year), so a birthday the client computes for an age reads as that age here.
inline constexpr int64_t kSecondsPerYear = 31556926;

// The snapshot's wire keys of each cache group (0 to 3), as the client's record declares them.
const std::vector<std::vector<std::string>>& OptionsCacheGroups();
// The tag of a group's content (equal content, equal tag).
std::string OptionsGroupTag(const nlohmann::ordered_json& snapshot, int group);

// Installs the three routes with a world of its own; a test may replace the snapshot.
void InstallOptionsRoutes(Sandbox& server, OptionsWorldSpec spec = {});
// Replaces the snapshot's routes; the pre-login answer stays the one installed before.
void SetOptionsSnapshot(Sandbox& server, nlohmann::ordered_json snapshot);

}  // namespace sandbox
