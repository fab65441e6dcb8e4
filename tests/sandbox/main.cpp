#include <QCoreApplication>
#include <QFile>
#include <QTimer>
#include <QUuid>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "sandbox/Content.h"
#include "sandbox/DialogsRoutes.h"
#include "sandbox/EventContestRoutes.h"
#include "sandbox/FirstRunRoutes.h"
#include "sandbox/AccountWorld.h"
#include "sandbox/Damage.h"
#include "sandbox/GameServerRoutes.h"
#include "sandbox/GiftRoutes.h"
#include "sandbox/InventoryRoutes.h"
#include "sandbox/MastersRoutes.h"
#include "sandbox/MedalsRoutes.h"
#include "sandbox/MentorsRoutes.h"
#include "sandbox/PetsRoutes.h"
#include "sandbox/RoomExtrasRoutes.h"
#include "sandbox/RoomMusicRoutes.h"
#include "sandbox/SpeakersRoomRoutes.h"
#include "sandbox/VipBenefitTexts.h"
#include "sandbox/VoiceGameRoutes.h"
#include "sandbox/OffersRoutes.h"
#include "sandbox/OptionsWorld.h"
#include "sandbox/ToDTable.h"
#include "sandbox/PaymentRoutes.h"
#include "sandbox/LeaguesClansRoutes.h"
#include "sandbox/MessengerRoutes.h"
#include "sandbox/PlayerWorld.h"
#include "sandbox/ProfileRoutes.h"
#include "sandbox/ProfileEditRoutes.h"
#include "sandbox/PopupRoutes.h"
#include "sandbox/LobbyRoutes.h"
#include "sandbox/NotificationWorld.h"
#include "sandbox/MiniGamesRoutes.h"
#include "sandbox/StoryRoutes.h"
#include "sandbox/RoomTable.h"
#include "sandbox/SpyTable.h"
#include "sandbox/SeasonRoutes.h"
#include "sandbox/Sandbox.h"
#include "sandbox/SessionSocket.h"
#include "sandbox/DatingRoutesRoutes.h"
#include "sandbox/DebugRoutes.h"
#include "sandbox/RelationsRoutes.h"
#include "sandbox/WeddingRoutes.h"
#include "sandbox/FollowersRoutes.h"
#include "sandbox/RichEffectOffer.h"
#include "sandbox/CoinsBonusSale.h"
#include "sandbox/ShellRoutes.h"
#include "sandbox/StartupWorld.h"
#include "sandbox/WebPageRoutes.h"

// Runs the local backend until killed. `--port N` picks the port (0: any free one);
// `--port-file F` writes the chosen port to F once listening; `--gallery-dir D` puts a few photos of
// the player in D, the device's gallery the photo picker shows; `--socket-port-file F` writes the
// session socket's own port. The socket, whose bottle table plays rounds with bots in real time,
// is also served on the backend's port at "v1" (the address a client derives from the server's).
// `--store-file F` writes the settings of the client's store stand-in to F: the coin and VIP
// products priced in euros and the key this run's store signs purchases with.
// `--first-run` makes the pre-login answer carry the generated first-run flow, which a fresh data
// folder then shows before signing in; `--first-run-photo-check` too, with a face-checked photo's
// page after the flow's sign-in. `--tutorial` serves the player the tutorial room, which the
// first Play then runs, until the client saves it finished. `--damage SEED` answers as a broken or hostile server would,
// damaging some answers and frames as that seed picks (each damage is logged). `--music-room` makes
// the bottle table a music room, whose queue plays each queued video in turn. `--payment-page`
// sells the coin packs on the sandbox's payment page instead of the store. A second player, Bea,
// signs in with the e-mail "bea@sandbox.test" and the password "sandbox-bea-2"; the world then
// serves her (her profile and coins) until the device's player signs in again. `--fast-rounds` plays the
// table's rounds at the quickest pace its clock allows (scripted journeys play several rounds).
// `--new-player` starts the device's player as a new account (the session answer's "is_new"), whose
// start-up runs on the app's own templates until the real data arrives; otherwise only the
// first-run flow and the tutorial do. `--sign-in-screen` leaves the choice of account to the player: a fresh device shows the sign-in
// screen instead of signing the device's player in at once (Bea's e-mail sign-in is on it), and
// the settings' logout goes ahead without the warning that the account may be lost. `--carrom`
// offers the carrom mini game (its bets, tokens, tutorial, tasks and free rewards): a start is
// matched at once with a bot on a session the app hosts itself. `--carrom-short-match` too, for a
// player past the tutorial: the first match's pockets wide (CarromShortMatch) and the bot one that
// aims to miss and always draws the same chances, so a match played by the same shots ends the same
// way. `--carrom-short-of-tokens` too, for a player past the tutorial with 100 tokens in a game
// without daily tasks: the play button offers the token pack that covers the stake; its fourth
// stake, 20000 tokens, lacks more than any pack holds.
// `--first-purchase-poll` has the server ask its poll after the player's first purchase.
// `--carrom-no-stakes` is the short match's world with no stakes on offer, the player the game's
// entertainer (matched by the answer): a match plays for nothing and ends on the plain result.
// `--carrom-second-seat` is the short match with the player in the second seat, the board turned,
// against a player who never comes: that player's short turns run out, and the second loses the match. `--carrom-tasks-done` too, for a player past the tutorial whose first daily task is done, the
// reward tutorial still to see and a super prize with a striker. `--choose-game` makes the login ask the player to choose a game (the bottle room or truth or
// dare) until the choice is sent. `--story energy` (or `hidden`)
// serves the story in that mode: its scenes, energy on the server's clock, paid choices and
// photos charged in the world's coins, and an energy pack in the store credited once verified.
// `--multi-quests` groups the story's quests (and brings the story in energy mode by itself).
// `--procedural-bets` (with `--procedural`) makes carrom the redesign's main scene, so the home is
// the procedural pager of the carrom stakes. The procedural worlds' player has chosen a game
// already (carrom's step 100 done); `--carrom-choose-game` (with `--procedural`) leaves that step
// open, so the bottle home locks the screen around its carrom banner until carrom is chosen.
// `--carrom-task-done` starts the player with one carrom daily task done, so the carrom home's
// daily tasks point the player at them.
// `--friend-tables-full` fills the online friends' tables, so a join waits in the friend's queue
// (the play-with-friend screen shows the wait) until the player leaves it.
// `--remarketing` gives the player the remarketing box (as if an advertising link brought them),
// which the lobby opens by itself.
// `--rich-effects` runs the timed sale of a rich room effect (its dialog opens at start-up), its
// two packs in the store.
// `--free-spin-in N` gives the wheel's next free spin N seconds after the options load (else 600).
// `--coins-bonus-sale` gives every coin pack bonus goods and 50 bonus coins, which the purchase's
// verification credits; the sale's promo opens at start-up.
// The default world is a returning player's ordinary day: the value and triple offers and the
// free VIP trial, no promotion and no sale. `--vip-promo` has the server's list of popups name the
// super-VIP promotion (a lobby visit after the trial's offers it);
// `--coins-sale` runs a coins sale of 30 % for a day (its promo opens at a lobby visit);
// `--x2-league-sale` lets the ping start the double league points sale for an hour.
// `--store-unavailable` gives the device's store stand-in no settings, so purchasing is
// unavailable on it, as on a phone whose store cannot be reached.
// `--magic-boxes` puts two magic boxes and the league pass in the store; the request
// "sandbox/magicboxes/sale" puts them on sale (the server tells of a purchase, and the client's reload of the packs finds them);
// its bank shows no offer widget, so backing out of it offers the boxes.
// `--vip-redesign` runs the redesigned VIP subscription: a locked VIP feature sells the trial on
// the spot.
// `--extended-vip` turns on the VIP system's extended look (the inventory's badges and colours).
// `--truth-or-dare` turns the speakers rooms off, so that the lobby shows its Truth or Dare
// button; its tables play their rounds with bots (the player's own first: a text task, a picture
// task, a player to choose), the bots vote on the answers and the rounds go on by themselves.
// `--tod-competition-at N` starts a table's first competition at its Nth round (else the tenth).
// `--tod-own-rounds N` gives the player a truth-or-dare table's first N rounds (else 3).
// `--tod-pre-spin S` lets a truth-or-dare round wait S seconds before its spin (else 1).
// `--tod-tutorial` gives the player the truth-or-dare tutorial round first: the table's rounds
// wait until it is answered.
// `--account-warnings`: the server warns the device account at start-up that its Facebook
// sign-in ends in 5 days, then that the account may be lost (AccountWorld.h).
// `--rate-us-emoji`: the rating the server asks for is the emoji one (DialogsRoutes.h).
// `--content-unavailable`: the content groups are not served until "sandbox/startup/content-back".
// `--bottle-room-intro` has the server's popups open the bottle room's introduction at the first
// entry to a room.
// `--tod-intro` has the lobby's Truth or Dare open the game's one-time introduction first.
// `--tod-direct-match` lets the truth-or-dare match dialog send the first message itself: typed,
// or one of its stickers; the seated players take it as a new conversation.
// `--album` puts the inventory's album (two sets, the first complete) in the options.
// `--albums-promo` (with `--album`) has the start-up show the albums' promo once.
// `--pass-first-level` begins the season for the player: level 0 reached, its free prize waiting,
// the dating routes off.
// `--event helix` (the default), `geo`, `progress` or `box` runs the seasonal event of that kind:
// a helix event with three tries and a free try due, country groups, progress points with tasks,
// or boxes bought with the event currency. `--event-offer` runs its single offer, whose dialog
// opens at start-up; `--event-helix-offer` runs the helix event's multiple offer instead (two packs
// of tries and the free try). `--masters-lobby` shows the relations as the lobby's widget instead of its
// button, so the lobby offers the masters' page (the two share the lobby's place).
// `--dating-routes` runs the dating routes with their partner onboarding, which the app opens first
// (DatingRoutesRoutes.h); the player's vorls in rooms move their "vorl" quest; `--dating-routes-profile`
// starts them on intro scenes that ask the player's name, age and photo; `--generated-avatars` has
// the profile module offer ready-made avatars (ProfileEditRoutes.h), the dating app's module off;
// `--user-info-tutorial` has it ask for the player's name and age, which the lobby's tutorial
// then asks one dialog at a time; `--min-age N` is the youngest age the world takes: the
// pre-login's user form names it and both age saves hold it. `--mentors-promo` has the free mentors' module invite the player (on the lobby's second
// showing). `--voice-game` turns
// the voice game on, so the app opens its lobby first (VoiceGameRoutes.h), with the album on and
// the follower counts pushed after sign-in. `--spy` lists the spy
// game among the mini games (with the bottle room), so the mini-games lobby offers the spy room,
// whose tables play whole games with bots (SpyTable.h); `--spy-friend-full` too, its friends' games
// full, so an invitation offers another game.
namespace {
// The second account: its login and password are the ones a person types on the sign-in screen.
constexpr const char* kSecondAccountLogin = "bea@sandbox.test";
constexpr const char* kSecondAccountPassword = "sandbox-bea-2";
constexpr uint64_t kSecondAccountUserId = 5151;
constexpr long long kSecondAccountCoins = 777;
}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  int port = 0;
  const char* portFile = nullptr;
  const char* socketPortFile = nullptr;
  const char* storeFile = nullptr;
  std::string galleryDir;
  bool firstRun = false;
  bool firstRunPhotoCheck = false;
  bool newPlayerTutorial = false;
  bool newPlayer = false;
  bool musicRoom = false;
  bool paymentPage = false;
  bool fastRounds = false;
  bool signInScreen = false;
  bool carrom = false;
  bool carromShortMatch = false;
  bool carromSecondSeat = false;
  // `--web-game` (with the carrom): the mini games list a web game, Domino, whose page is the
  // sandbox's own.
  bool webGame = false;
  bool carromShortOfTokens = false;
  bool firstPurchasePoll = false;
  bool carromTasksDone = false;
  bool carromTaskDone = false;
  bool carromNoStakes = false;
  bool chooseGame = false;
  // The player holds no kicks: a kick at the table costs its coin price.
  bool kicksCostCoins = false;
  // `--value-offer-asks`: refusing the value offer first asks whether to lose the deal.
  bool valueOfferAsks = false;
  bool truthOrDare = false;
  // The round of a truth-or-dare table's first competition (0: the usual tenth).
  int todCompetitionAt = 0;
  bool todTutorial = false;
  bool todIntro = false;
  bool todDirectMatch = false;
  double todPreSpin = 1;
  int todOwnRounds = 3;
  bool extendedVip = false;
  bool superVip = false;
  bool superVipShop = false;
  bool superVipBuyer = false;
  bool vipRedesign = false;
  bool proceduralBets = false;
  bool procedural = false;
  bool carromChooseGame = false;
  bool friendTablesFull = false;
  bool remarketing = false;
  bool storeUnavailable = false;
  bool magicBoxes = false;
  bool richEffects = false;
  bool coinsBonusSale = false;
  bool mastersLobby = false;
  bool leaguePromo = false;
  bool messageStickersPromo = false;
  bool vorlPromo = false;
  bool vipLevelLooks = false;
  bool progressPromos = false;
  bool contestEnded = false;
  bool passEnding = false;
  bool passPremium = false;
  bool passBoughtBefore = false;
  bool passFirstLevel = false;
  bool passFullscreenPromo = false;
  // The Space track runs beside the Ocean one, counting clan points.
  bool spaceTrack = false;
  bool tourPassPoints = false;
  bool vipPromo = false;
  bool coinsSale = false;
  bool shopSales = false;
  bool payWalls = false;
  bool startPopups = false;
  bool bottleRoomIntro = false;
  bool accountWarnings = false;
  bool rateUsEmoji = false;
  bool contentUnavailable = false;
  bool x2LeagueSale = false;
  int freeSpinSeconds = 600;
  bool multiQuests = false;
  bool medalsPromo = false;
  bool pendingRewards = false;
  bool passPromo = false;
  // The relations screen opens: advanced progress, pair settings and the attention points.
  bool relationsScreen = false;
  // `--relations-onboarding` (with the relations): the first bottle room opened shows their onboarding.
  bool relationsOnboarding = false;
  // Weddings are available: the ring catalogue, a candidate who accepts, the love house.
  bool weddings = false;
  // `--courted-table` (with the weddings): the first followed player is courted and may be proposed to.
  bool courtedTable = false;
  // `--relationship-popups` (with the weddings): the server's start-up popups announce the weddings
  // and the courtship.
  bool relationshipPopups = false;
  bool albumInOptions = false;
  bool albumsPromo = false;
  // The timed pets offer runs, its pack sold through the store.
  bool petsOffer = false;
  // The pets storage's league-points sale runs for an hour, with the combined sale on.
  bool petsStorageSale = false;
  bool petsPopups = false;
  // The pets' new kinds are announced: the first table shown opens their promo.
  bool petsNewPromo = false;
  // The pets start at their first tutorial step: start-up welcomes the player to them.
  bool petsWelcome = false;
  // The storage's sale runs without the combined sale: start-up opens the storage's own welcome.
  bool petsStorageSaleAlone = false;
  // Seconds after the world's now at which the visitor pet leaves (0: the default five minutes).
  int petsVisitorLeavesIn = 0;
  // The daily quests and the reward track are off: the tasks button opens the player's own tasks.
  bool ownTasksOnly = false;
  // The season pass is off: the room's side buttons offer the sticker booster in its place.
  bool noSeasonPass = false;
  bool eventOffer = false;
  bool eventHelixOffer = false;
  bool datingRoutes = false;
  // `--dating-routes-partner`: the routes start on Mira's quest with a partner.
  bool datingPartnerQuest = false;
  // `--dating-routes-tutorial`: the routes' screen tutorial runs and an earned photo opens by itself.
  bool datingScreenTutorial = false;
  // `--dating-routes-profile`: the restaurant's intro asks the player's name, age and photo.
  bool datingProfileScenes = false;
  // `--generated-avatars`: the profile module offers ready-made avatars instead of a photo.
  bool generatedAvatars = false;
  // `--user-info-tutorial`: the profile module says the player's name and age are still needed.
  bool userInfoTutorial = false;
  // `--mentors-promo`: the free mentors' module asks the client to invite the player.
  bool mentorsPromo = false;
  // `--free-mentors`: the mentors' module keeps no statistics, so the lobby's mentors tile opens
  // the free mentor's summary.
  bool freeMentors = false;
  bool voiceGameHome = false;
  bool spyGame = false;
  // `--matches`: the followers screen's truth-or-dare matches page, three matches and its hint.
  bool todMatches = false;
  // The spy world's friends' games are full: an invitation offers another game.
  bool spyFriendGameFull = false;
  // `--locked-conversation`: locked conversations are on, and the conversation with the bot in the
  // table's fourth seat is locked.
  bool lockedConversation = false;
  long long damageSeed = -1;
  std::string storyMode;
  std::string eventKind = "helix";
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--first-run") == 0) firstRun = true;
    if (std::strcmp(argv[i], "--first-run-photo-check") == 0) firstRun = firstRunPhotoCheck = true;
    if (std::strcmp(argv[i], "--tutorial") == 0) newPlayerTutorial = true;
    if (std::strcmp(argv[i], "--music-room") == 0) musicRoom = true;
    if (std::strcmp(argv[i], "--payment-page") == 0) paymentPage = true;
    if (std::strcmp(argv[i], "--fast-rounds") == 0) fastRounds = true;
    if (std::strcmp(argv[i], "--sign-in-screen") == 0) signInScreen = true;
    if (std::strcmp(argv[i], "--new-player") == 0) newPlayer = true;
    if (std::strcmp(argv[i], "--carrom") == 0) carrom = true;
    if (std::strcmp(argv[i], "--carrom-short-match") == 0) carrom = carromShortMatch = true;
    if (std::strcmp(argv[i], "--carrom-second-seat") == 0) carrom = carromShortMatch = carromSecondSeat = true;
    if (std::strcmp(argv[i], "--carrom-short-of-tokens") == 0) carrom = carromShortOfTokens = true;
    if (std::strcmp(argv[i], "--first-purchase-poll") == 0) firstPurchasePoll = true;
    if (std::strcmp(argv[i], "--carrom-tasks-done") == 0) carrom = carromTasksDone = true;
    if (std::strcmp(argv[i], "--choose-game") == 0) chooseGame = true;
    if (std::strcmp(argv[i], "--kicks-cost-coins") == 0) kicksCostCoins = true;
    if (std::strcmp(argv[i], "--value-offer-asks") == 0) valueOfferAsks = true;
    // The edition with procedural home screens (the run script starts the client as its bundle):
    // its home is the carrom lobby, so the mini games come with it.
    if (std::strcmp(argv[i], "--procedural") == 0) carrom = procedural = true;
    // With it, the player has yet to choose a game: carrom's first tutorial step stays open.
    if (std::strcmp(argv[i], "--carrom-choose-game") == 0) carrom = procedural = carromChooseGame = true;
    // With it, carrom is the redesign's main scene: the home is the pager of the carrom stakes.
    if (std::strcmp(argv[i], "--procedural-bets") == 0) carrom = proceduralBets = true;
    if (std::strcmp(argv[i], "--friend-tables-full") == 0) friendTablesFull = true;
    if (std::strcmp(argv[i], "--carrom-task-done") == 0) carrom = carromTaskDone = true;
    if (std::strcmp(argv[i], "--web-game") == 0) carrom = webGame = true;
    if (std::strcmp(argv[i], "--carrom-no-stakes") == 0) carrom = carromShortMatch = carromNoStakes = true;
    if (std::strcmp(argv[i], "--locked-conversation") == 0) lockedConversation = true;
    if (std::strcmp(argv[i], "--truth-or-dare") == 0) truthOrDare = true;
    if (std::strcmp(argv[i], "--tod-competition-at") == 0 && i + 1 < argc) todCompetitionAt = std::atoi(argv[++i]);
    if (std::strcmp(argv[i], "--tod-tutorial") == 0) todTutorial = true;
    if (std::strcmp(argv[i], "--tod-intro") == 0) todIntro = true;
    if (std::strcmp(argv[i], "--tod-direct-match") == 0) todDirectMatch = true;
    if (std::strcmp(argv[i], "--tod-pre-spin") == 0 && i + 1 < argc) todPreSpin = std::atof(argv[++i]);
    if (std::strcmp(argv[i], "--tod-own-rounds") == 0 && i + 1 < argc) todOwnRounds = std::clamp(std::atoi(argv[++i]), 0, 3);
    if (std::strcmp(argv[i], "--extended-vip") == 0) extendedVip = true;
    if (std::strcmp(argv[i], "--super-vip") == 0) superVip = true;
    if (std::strcmp(argv[i], "--vip-redesign") == 0) vipRedesign = true;
    if (std::strcmp(argv[i], "--super-vip-shop") == 0) superVipShop = true;
    if (std::strcmp(argv[i], "--super-vip-buyer") == 0) superVipBuyer = true;
    if (std::strcmp(argv[i], "--remarketing") == 0) remarketing = true;
    if (std::strcmp(argv[i], "--store-unavailable") == 0) storeUnavailable = true;
    if (std::strcmp(argv[i], "--magic-boxes") == 0) magicBoxes = true;
    if (std::strcmp(argv[i], "--rich-effects") == 0) richEffects = true;
    if (std::strcmp(argv[i], "--coins-bonus-sale") == 0) coinsBonusSale = true;
    if (std::strcmp(argv[i], "--masters-lobby") == 0) mastersLobby = true;
    if (std::strcmp(argv[i], "--league-promo") == 0) leaguePromo = true;
    if (std::strcmp(argv[i], "--message-stickers-promo") == 0) messageStickersPromo = true;
    if (std::strcmp(argv[i], "--vorl-promo") == 0) vorlPromo = true;
    if (std::strcmp(argv[i], "--vip-level-looks") == 0) vipLevelLooks = true;
    if (std::strcmp(argv[i], "--progress-promos") == 0) progressPromos = true;
    if (std::strcmp(argv[i], "--contest-ended") == 0) contestEnded = true;
    if (std::strcmp(argv[i], "--pass-ending") == 0) passEnding = true;
    if (std::strcmp(argv[i], "--pass-premium") == 0) passPremium = true;
    if (std::strcmp(argv[i], "--pass-bought-before") == 0) passBoughtBefore = true;
    if (std::strcmp(argv[i], "--pass-first-level") == 0) passFirstLevel = true;
    if (std::strcmp(argv[i], "--pass-fullscreen-promo") == 0) passFullscreenPromo = true;
    if (std::strcmp(argv[i], "--space-track") == 0) spaceTrack = true;
    if (std::strcmp(argv[i], "--tour-pass-points") == 0) tourPassPoints = true;
    if (std::strcmp(argv[i], "--vip-promo") == 0) vipPromo = true;
    if (std::strcmp(argv[i], "--coins-sale") == 0) coinsSale = true;
    if (std::strcmp(argv[i], "--shop-sales") == 0) shopSales = true;
    if (std::strcmp(argv[i], "--pay-walls") == 0) payWalls = true;
    if (std::strcmp(argv[i], "--start-popups") == 0) startPopups = true;
    if (std::strcmp(argv[i], "--bottle-room-intro") == 0) bottleRoomIntro = true;
    if (std::strcmp(argv[i], "--account-warnings") == 0) accountWarnings = true;
    if (std::strcmp(argv[i], "--rate-us-emoji") == 0) rateUsEmoji = true;
    if (std::strcmp(argv[i], "--content-unavailable") == 0) contentUnavailable = true;
    if (std::strcmp(argv[i], "--x2-league-sale") == 0) x2LeagueSale = true;
    if (std::strcmp(argv[i], "--free-spin-in") == 0 && i + 1 < argc) freeSpinSeconds = std::atoi(argv[++i]);
    if (std::strcmp(argv[i], "--multi-quests") == 0) multiQuests = true;
    if (std::strcmp(argv[i], "--medals-promo") == 0) medalsPromo = true;
    if (std::strcmp(argv[i], "--pending-rewards") == 0) pendingRewards = true;
    if (std::strcmp(argv[i], "--pass-promo") == 0) passPromo = true;
    if (std::strcmp(argv[i], "--relations") == 0) relationsScreen = true;
    if (std::strcmp(argv[i], "--relations-onboarding") == 0) relationsScreen = relationsOnboarding = true;
    if (std::strcmp(argv[i], "--weddings") == 0) weddings = true;
    if (std::strcmp(argv[i], "--courted-table") == 0) weddings = courtedTable = true;
    if (std::strcmp(argv[i], "--relationship-popups") == 0) weddings = relationshipPopups = true;
    if (std::strcmp(argv[i], "--album") == 0) albumInOptions = true;
    if (std::strcmp(argv[i], "--albums-promo") == 0) albumsPromo = true;
    if (std::strcmp(argv[i], "--pets-offer") == 0) petsOffer = true;
    if (std::strcmp(argv[i], "--pets-storage-sale") == 0) petsStorageSale = true;
    if (std::strcmp(argv[i], "--pets-popups") == 0) petsPopups = true;
    if (std::strcmp(argv[i], "--pets-new-promo") == 0) petsNewPromo = true;
    if (std::strcmp(argv[i], "--pets-welcome") == 0) petsWelcome = true;
    if (std::strcmp(argv[i], "--pets-storage-sale-alone") == 0) petsStorageSale = petsStorageSaleAlone = true;
    if (std::strcmp(argv[i], "--pets-visitor-leaves-in") == 0 && i + 1 < argc) petsVisitorLeavesIn = std::max(1, std::atoi(argv[++i]));
    if (std::strcmp(argv[i], "--own-tasks-only") == 0) ownTasksOnly = true;
    if (std::strcmp(argv[i], "--no-season-pass") == 0) noSeasonPass = true;
    if (std::strcmp(argv[i], "--event-offer") == 0) eventOffer = true;
    if (std::strcmp(argv[i], "--event-helix-offer") == 0) eventHelixOffer = true;
    if (std::strcmp(argv[i], "--dating-routes") == 0) datingRoutes = true;
    if (std::strcmp(argv[i], "--dating-routes-partner") == 0) datingRoutes = datingPartnerQuest = true;
    if (std::strcmp(argv[i], "--dating-routes-tutorial") == 0) datingRoutes = datingScreenTutorial = true;
    if (std::strcmp(argv[i], "--dating-routes-profile") == 0) datingRoutes = datingProfileScenes = true;
    if (std::strcmp(argv[i], "--voice-game") == 0) voiceGameHome = true;
    if (std::strcmp(argv[i], "--generated-avatars") == 0) generatedAvatars = true;
    if (std::strcmp(argv[i], "--user-info-tutorial") == 0) userInfoTutorial = true;
    if (std::strcmp(argv[i], "--mentors-promo") == 0) mentorsPromo = true;
    if (std::strcmp(argv[i], "--free-mentors") == 0) freeMentors = true;
    if (std::strcmp(argv[i], "--spy") == 0) spyGame = true;
    if (std::strcmp(argv[i], "--matches") == 0) todMatches = true;
    if (std::strcmp(argv[i], "--spy-friend-full") == 0) spyGame = spyFriendGameFull = true;
  }
  for (int i = 1; i + 1 < argc; ++i) {
    if (std::strcmp(argv[i], "--port") == 0) port = std::atoi(argv[i + 1]);
    if (std::strcmp(argv[i], "--port-file") == 0) portFile = argv[i + 1];
    if (std::strcmp(argv[i], "--socket-port-file") == 0) socketPortFile = argv[i + 1];
    if (std::strcmp(argv[i], "--damage") == 0) damageSeed = std::atoll(argv[i + 1]);
    if (std::strcmp(argv[i], "--store-file") == 0) storeFile = argv[i + 1];
    if (std::strcmp(argv[i], "--story") == 0) storyMode = argv[i + 1];
    if (std::strcmp(argv[i], "--min-age") == 0) sandbox::SetPreloginMinAge(std::atoi(argv[i + 1]));
    if (std::strcmp(argv[i], "--event") == 0) eventKind = argv[i + 1];
    if (std::strcmp(argv[i], "--gallery-dir") == 0) galleryDir = argv[i + 1];
  }
  // The device's gallery holds a few photos of the player, drawn as the content's are.
  if (!galleryDir.empty()) {
    std::error_code error;
    std::filesystem::create_directories(galleryDir, error);
    for (const char* name : {"photo_beach.jpg", "photo_party.jpg", "photo_smile.png"}) {
      const std::filesystem::path path = std::filesystem::path(galleryDir) / name;
      if (std::filesystem::exists(path)) continue;
      std::ofstream(path, std::ios::binary) << sandbox::MakePicture(480, 640, name);
    }
  }
  // The voice game's profile tab counts the completed albums: its world runs the album.
  if (voiceGameHome) albumInOptions = true;
  sandbox::Sandbox sb;
  // `--super-vip`: the player's super VIP runs for another month (the guests list is open).
  if (superVip)
    sandbox::Answer::SetStatusSuperVipUntil(
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count() + 30 * 86400);
  // The start-up world: its player is the one the player routes and the table know.
  sandbox::StartupWorld world;
  // The device's player and Bea are accounts of this world, a month old: their sessions start as a
  // returning player's (the session answer's "is_new" is false), as a server that knows them says.
  // A new player is a fresh install's, which the first-run flow, the tutorial and `--new-player` play.
  world.returningPlayer = !(firstRun || newPlayerTutorial || newPlayer);
  world.faults.contentUnavailable = contentUnavailable;
  // Something of every kind in the inventory, and owned room effects by uses and by time.
  world.player.bags = sandbox::InventoryWorld::WardrobeBags(static_cast<int64_t>(std::time(nullptr)));
  world.player.effects = sandbox::InventoryWorld::WardrobeEffects(static_cast<int64_t>(std::time(nullptr)));
  if (kicksCostCoins) world.player.profile["products"]["4"] = 0;
  if (contestEnded) world.player.EndContest();
  const sandbox::PlayerWorld& player = world.player;
  sandbox::InstallDialogsRoutes(sb);
  sandbox::InstallPopupRoutes(sb);
  sandbox::InstallShellRoutes(sb);
  sandbox::InstallDebugRoutes(sb);
  // Game servers announce themselves, poll for the sessions offered and report results.
  auto gameServers = std::make_shared<sandbox::GameServerWorld>();
  sandbox::InstallGameServerRoutes(sb, gameServers);
  sandbox::InstallLobbyRoutes(sb);
  std::shared_ptr<sandbox::PaymentWorld> paymentWorld;
  sandbox::InstallWebPageRoutes(sb);
  {
    // A finished sale reloads the coin packs: the options world's own.
    const auto snapshot = sandbox::MakeOptionsSnapshot();
    nlohmann::json packs = nlohmann::json::array();
    if (snapshot.contains("products") && snapshot["products"].contains("coins"))
      packs = nlohmann::json::parse(snapshot["products"]["coins"].value("packs", nlohmann::ordered_json::array()).dump());
    // The store's key is made afresh for each run and handed to the client's store only through
    // the settings file: neither side carries one.
    auto payments = std::make_shared<sandbox::PaymentWorld>();
    payments->signingKey = QUuid::createUuid().toString(QUuid::WithoutBraces).toStdString() +
                           QUuid::createUuid().toString(QUuid::WithoutBraces).toStdString();
    payments->coinsBySku = sandbox::CoinsOfPacks(packs);
    if (coinsBonusSale) sandbox::AddCoinsBonusToPacks(packs, payments->coinsBySku);
    nlohmann::json storeProducts = nlohmann::json::array();
    for (const auto& pack : packs)
      storeProducts.push_back({{"id", pack.value("sku", "")}, {"price", pack.value("price", 0.0)},
                               {"title", std::to_string(pack.value("count", 0)) + " coins"}});
    if (snapshot.contains("products") && snapshot["products"].contains("super_vips"))
      for (const auto& vip : snapshot["products"]["super_vips"]) {
        payments->subscriptionSkus.insert(vip.value("sku", ""));
        payments->vipSecondsBySku[vip.value("sku", "")] = vip.value("count", 0LL);
        storeProducts.push_back({{"id", vip.value("sku", "")}, {"price", vip.value("price", 0.0)},
                                 {"title", "Super VIP for " + std::to_string(vip.value("count", 0LL) / 86400) + " days"}});
      }
    // The super-VIP trial: a subscription whose first days cost nothing.
    payments->subscriptionSkus.insert(sandbox::kVipTrialSku);
    payments->vipSecondsBySku[sandbox::kVipTrialSku] = sandbox::kVipTrialSeconds;
    storeProducts.push_back({{"id", sandbox::kVipTrialSku}, {"price", sandbox::kVipTrialPrice}, {"title", "Super VIP trial"}});
    // The value offer's pack, whose coins the server credits as a coin pack's.
    payments->coinsBySku[sandbox::kValueOfferSku] = sandbox::kValueOfferCoins;
    storeProducts.push_back({{"id", sandbox::kValueOfferSku}, {"price", 1.99}, {"title", "Value pack"}});
    // The nice offers' pack, credited the same way.
    payments->coinsBySku[sandbox::kNiceOfferSku] = sandbox::kNiceOfferCoins;
    storeProducts.push_back({{"id", sandbox::kNiceOfferSku}, {"price", 2.99}, {"title", "Nice offer"}});
    // The season pass's products, which the season world gives once the server has verified them,
    // the event contest's pack, whose currency the server adds and pushes, and the league pass.
    for (const auto& [sku, price, title] : std::vector<std::tuple<std::string, double, std::string>>{
             {"vorl_pass_premium", 4.99, "Vorl Pass Premium"}, {"vorl_pass_levels_5", 2.99, "5 pass levels"},
             {"vorl_pass_levels_10", 4.99, "10 pass levels"}, {sandbox::kEventPackSku, 1.99, "Event pack"},
             {sandbox::kStoryEnergySku, 0.99, "10 energy"}, {sandbox::kPetOfferSku, sandbox::kPetOfferPrice, "Pets offer"},
             {"league_pass_6", 3.99, "League pass"}}) {
      payments->featureSkus.insert(sku);
      storeProducts.push_back({{"id", sku}, {"price", price}, {"title", title}});
    }
    // The helix offer's packs, whose tries and currency the server adds once verified.
    for (const auto& pack : sandbox::kHelixOfferPacks) {
      payments->featureSkus.insert(pack.sku);
      storeProducts.push_back({{"id", pack.sku}, {"price", pack.price}, {"title", pack.title}});
    }
    // The pay walls' packs, which lift the restriction once verified.
    for (const auto& pack : sandbox::kRestrictionPacks) {
      payments->featureSkus.insert(pack.sku);
      storeProducts.push_back({{"id", pack.sku}, {"price", pack.price}, {"title", pack.title}});
    }
    // The carrom token packs, whose tokens the mini games' world adds once the server has verified them.
    if (carrom)
      for (const auto& pack : sandbox::CarromTokenPacks()) {
        payments->featureSkus.insert(pack.sku);
        storeProducts.push_back({{"id", pack.sku}, {"price", pack.price}, {"title", pack.title}});
      }
    // The remarketing box's pack (one of the magic boxes' skus, which the client's store loads).
    if (remarketing) {
      payments->coinsBySku["box_1"] = 1500;
      storeProducts.push_back({{"id", "box_1"}, {"price", 2.99}, {"title", "Welcome back box"}});
    }
    if (richEffects) {
      sandbox::SellRichEffectPacks(*payments);
      storeProducts.push_back({{"id", sandbox::kRichEffectWhileSku}, {"price", sandbox::kRichEffectWhilePrice}, {"title", "Silver car, 7 days"}});
      storeProducts.push_back({{"id", sandbox::kRichEffectForeverSku}, {"price", sandbox::kRichEffectForeverPrice}, {"title", "Silver car"}});
    }
    if (magicBoxes)
      for (const auto& [sku, price, title, coins] : {std::tuple{"box_0", 0.99, "Wooden chest", 700}, std::tuple{"box_1", 1.99, "Silver chest", 1600}}) {
        payments->coinsBySku[sku] = coins;
        storeProducts.push_back({{"id", sku}, {"price", price}, {"title", title}});
      }
    payments->signedInAccount = [&world] { return world.player.userId; };
    // The double action's packs bring their coins twice.
    if (shopSales)
      payments->saleFreeCoins = [coins = payments->coinsBySku](int saleId, const std::string& sku) {
        const auto it = coins.find(sku);
        return saleId == sandbox::kMagicVorlSaleId && it != coins.end() ? it->second : 0LL;
      };
    paymentWorld = payments;
    if (storeFile && !storeUnavailable) {
      QFile f(storeFile);
      const nlohmann::json settings{{"signingKey", payments->signingKey}, {"packageName", payments->packageName},
                                    {"currency", "EUR"}, {"priceFormat", "{0} €"}, {"products", storeProducts}};
      if (f.open(QIODevice::WriteOnly)) {
        f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        f.write(QByteArray::fromStdString(settings.dump()));
      }
    }
    sandbox::InstallPaymentRoutes(sb, std::move(packs), payments);
    // A journey's stand-in for coins spent on another device: the next status leaves 10.
    sb.SetHandler("sandbox/money/spent", [](const sandbox::ReceivedRequest&) {
      sandbox::Answer::SetStatusMoney(10);
      return sandbox::Answer::Envelope(nlohmann::json{{"coins", 10}});
    });
  }
  // After the dialogs' routes: the account store answers every account request. A second player
  // of the backend, Bea, signs in on the sign-in screen with her e-mail and password.
  auto accounts = std::make_shared<sandbox::AccountWorld>();
  accounts->AddAccount(kSecondAccountLogin, kSecondAccountPassword);
  {
    sandbox::PlayerWorld bea = sandbox::PlayerWorld::Generate(kSecondAccountUserId);
    bea.profile["firstName"] = "Bea";
    bea.profile["sex"] = 0;
    bea.contacts = nlohmann::json::array();
    bea.onlineContacts = nlohmann::json::array();
    bea.interactions = nlohmann::json::array();
    world.otherAccounts[kSecondAccountLogin] = std::move(bea);
    world.accountCoins[kSecondAccountLogin] = kSecondAccountCoins;
  }
  sandbox::InstallAccountRoutes(sb, accounts);
  sandbox::LinkAccountPlayers(world, accounts);
  sandbox::SessionSocket socket;
  std::unique_ptr<sandbox::RoomTable> table;
  if (socket.Start()) {
    socket.SetSession(player.userId, "sandbox-sid");
    sandbox::RoomTable::Options room;
    room.ownUserId = player.userId;
    // The own seat is the world's player, as its profile answers tell it.
    room.ownName = player.profile.value("firstName", room.ownName);
    room.ownGender = player.profile.value("sex", room.ownGender);
    // The contacts and recent partners online sit at tables the player can join.
    sandbox::RoomTable::AddOnlineFriends(room, player.onlineContacts);
    sandbox::RoomTable::AddOnlineFriends(room, player.interactions);
    // The table plays by itself at a pace a person can follow and answer.
    room.autoPlay = true;
    room.friendTablesFull = friendTablesFull;
    room.isMusicRoom = musicRoom;
    room.timeoutChance = 4;
    room.timeoutSpinning = 5;
    room.timeoutAnswer = 8;
    room.timeoutAfterAnswer = 3;
    room.pauseBetweenRounds = 2;
    room.botAnswerDelay = 2;
    // A player who lets three rounds pass unanswered is sent back to the lobby, which says why.
    room.idleRoundsBeforeExit = 3;
    if (fastRounds) {
      room.timeoutChance = 1;
      room.timeoutSpinning = 2;
      room.timeoutAnswer = 4;
      room.timeoutAfterAnswer = 1;
      room.pauseBetweenRounds = 0.5;
      room.botAnswerDelay = 0.5;
      // A scripted run knows the table: nobody leaves, and the player's first five rounds at each
      // table are the player's own.
      room.botLeaveChance = 0;
      room.ownRoundsFirst = 5;
    }
    room.todFirstCompetitionRound = todCompetitionAt;
    room.todTutorialRound = todTutorial;
    room.todPreSpinSeconds = todPreSpin;
    room.todOwnFirstRounds = todOwnRounds;
    if (lockedConversation) room.lockedConversationSeat = 3;
    room.botChatInterval = 7;
    room.botGiftInterval = 11;
    table = std::make_unique<sandbox::RoomTable>(sb, socket, room);
    // The table seats whoever signed in last.
    world.onAccountChanged = [&table](const sandbox::PlayerWorld& now) {
      auto& seated = table->options();
      seated.ownUserId = now.userId;
      seated.ownName = now.profile.value("firstName", seated.ownName);
      seated.ownGender = now.profile.value("sex", seated.ownGender);
    };
    if (newPlayerTutorial) table->ServeNewPlayerTutorial();
    if (spyFriendGameFull) table->spyTable().friendGameFull = true;
    // A won spy game's points are the signed-in player's, as the profile answers tell them.
    table->spyTable().creditSpyPoints = [&world](int points) {
      sandbox::SpyTable::CreditSpyPointsTo(world.player.profile, points);
    };
    table->RunRealTime();
    // A journey's bot at the player's table kicks the player, who may then pay the save.
    sb.SetHandler("sandbox/table/bot-kicks-player", [&table](const sandbox::ReceivedRequest&) {
      const uint64_t own = table->options().ownUserId;
      for (const auto& seat : table->seats()) {
        if (!seat || !seat->isBot) continue;
        const std::string why = table->Kick(seat->userId, own, false);
        if (!why.empty()) return sandbox::Answer::Error(409, 409, why);
        return sandbox::Answer::Envelope(nlohmann::json{{"kickedBy", seat->userId}});
      }
      return sandbox::Answer::Error(409, 409, "no bot at the table");
    });
    // A journey whose player stays in a card and a purchase for longer than the table's rounds
    // last there (a slow build) keeps the seat: the table stops sending an idle player back, until
    // the journey asks for it again.
    sb.SetHandler("sandbox/table/keep-idle-player", [&table](const sandbox::ReceivedRequest&) {
      table->options().idleRoundsBeforeExit = 0;
      return sandbox::Answer::Envelope(nlohmann::json{{"idleRoundsBeforeExit", 0}});
    });
    sb.SetHandler("sandbox/table/send-idle-player-back", [&table](const sandbox::ReceivedRequest&) {
      table->options().idleRoundsBeforeExit = 3;
      return sandbox::Answer::Envelope(nlohmann::json{{"idleRoundsBeforeExit", 3}});
    });
    // A journey's bot high enough in the leagues for a robber sits at the player's table and stays.
    sb.SetHandler("sandbox/table/katya-sits", [&table](const sandbox::ReceivedRequest&) {
      const uint64_t id = table->NamedBotSits("Katya", 0);
      if (!id) return sandbox::Answer::Error(409, 409, "the player has no seat at the table");
      return sandbox::Answer::Envelope(nlohmann::json{{"userId", id}});
    });
    // The next save declines as a server does, without an error status and charging nothing.
    sb.SetHandler("sandbox/table/refuse-next-save", [&table](const sandbox::ReceivedRequest&) {
      table->SayNo("api/kick/save");
      return sandbox::Answer::Envelope(nlohmann::json{{"refused", "api/kick/save"}});
    });
    if (socketPortFile) {
      QFile f(socketPortFile);
      if (f.open(QIODevice::WriteOnly)) f.write(QByteArray::number(socket.port()));
    }
    std::fprintf(stderr, "sandbox: session socket on %s\n", socket.url().c_str());
  }
  // Gifts are bought and sent at the table, from its coins.
  sandbox::GiftWorld gifts = sandbox::GiftWorld::FromOptions(sandbox::MakeOptionsSnapshot());
  if (table) sandbox::InstallGiftRoutes(sb, gifts, *table);
  // Nudges, emoticons and polls.
  sandbox::RoomExtrasWorld extras;
  extras.ownUserId = player.userId;
  extras.now = world.options.serverTime;
  extras.clockRuns = true;
  extras.shakeCooldown = 60;
  // The season chest's goods, which its hint lists.
  extras.lootBoxContents["season_1"] = nlohmann::json::array({{{"received", false}, {"item", {{"id", "7"}, {"type", "bottles"}}}},
                                                               {{"received", true}, {"item", {{"id", "1003"}, {"type", "hats"}}}}});
  // Six emoticons in the seat's slots, one more to swap in with the editor, and a locked one.
  extras.emoticons = nlohmann::json::array();
  for (int id = 1; id <= 8; ++id) extras.emoticons.push_back({{"id", id}, {"slotId", id <= 6 ? id : 0}, {"isAvailable", id != 8}});
  sandbox::InstallRoomExtrasRoutes(sb, socket, extras);
  // The collection pets: placing, feeding, merging and the other player's location.
  sandbox::PetsWorld petsWorld = sandbox::PetsWorld::Default(world.options.serverTime);
  petsWorld.ownUserId = player.userId;
  petsWorld.offerOn = petsOffer;
  if (petsPopups) petsWorld.AddPopups();
  if (petsNewPromo) petsWorld.module["isNewPetsPromoShow"] = true;
  if (petsStorageSale) {
    petsWorld.module["isRegularX2Enabled"] = !petsStorageSaleAlone;
    petsWorld.module["petStorage"]["leaguePointsXnFinishTime"] = static_cast<long long>(world.options.serverTime) + 3600;
  }
  if (petsWelcome) petsWorld.module["tutorialStep"] = 1;
  if (petsVisitorLeavesIn > 0) petsWorld.SetVisitorDeadTime(static_cast<uint64_t>(world.options.serverTime) + petsVisitorLeavesIn);
  sandbox::InstallPetsRoutes(sb, socket, petsWorld);
  // The seasonal event, of the kind asked for; it ends a week after the options' clock.
  sandbox::EventContestWorld::Kind eventContestKind{};
  const bool eventOff = eventKind == "none";
  if (eventOff) eventKind = "helix";
  if (!sandbox::EventContestWorld::KindByName(eventKind, eventContestKind)) {
    std::fprintf(stderr, "sandbox: --event takes helix, geo, progress, box or none\n");
    return 2;
  }
  sandbox::EventContestWorld eventContest =
      sandbox::EventContestWorld::Make(eventContestKind, static_cast<uint64_t>(world.options.serverTime) + 7 * 24 * 3600);
  eventContest.offerOn = eventOffer;
  eventContest.multipleOfferOn = eventHelixOffer;
  eventContest.running = !eventOff;
  // In the country-group event the player plays for Poland's group, second on the table.
  if (eventContestKind == sandbox::EventContestWorld::Kind::Geo) world.player.profile["eventContestGeoGroup"] = eventContest.OwnGeoGroup();
  sandbox::InstallEventContestRoutes(sb, socket, eventContest);
  // The carrom mini game.
  sandbox::MiniGamesWorld miniGames;
  miniGames.ownUserId = player.userId;
  if (carromShortMatch) sandbox::UseCarromShortMatch(miniGames);
  miniGames.humanSecondSeat = carromSecondSeat;
  if (carromSecondSeat) miniGames.rulesSettings = sandbox::kCarromSecondSeatRules;
  if (carromShortOfTokens) sandbox::UseCarromShortOfTokens(miniGames);
  if (carromTasksDone) {
    sandbox::UseCarromTasksDone(miniGames);
    // The day's tasks end in six hours.
    miniGames.tasksEndTime = static_cast<uint64_t>(world.options.serverTime) + 6 * 3600;
  }
  if (carromTaskDone) miniGames.completedTasks = 1;
  miniGames.webGame = webGame;
  if (carromNoStakes) {
    // The game's entertainer, matched by the answer, and no stakes on offer: matches for nothing.
    miniGames.isEntertainer = true;
    miniGames.bets.clear();
  }
  if (procedural && !carromChooseGame) miniGames.finishedSteps.insert(100);
  // The coins panel's offer strip in the procedural homes says what the shop has.
  if (procedural) world.translations["coins_bonus_sale_shop_sticker_collapsed_text"] = "Bonus coins in the shop";
  if (carrom) sandbox::InstallMiniGamesRoutes(sb, socket, miniGames);
  // A dedicated game server for the next matches, started and stopped by a journey's steps.
  auto gameServerProcess = std::make_shared<sandbox::GameServerProcess>();
  if (carrom) sandbox::InstallDedicatedGameServerRoutes(sb, miniGames, gameServers, gameServerProcess);
  // The story, in the mode asked for. The grouped quests are the story's: they bring it in
  // energy mode unless another mode is asked for.
  if (multiQuests && storyMode.empty()) storyMode = "energy";
  sandbox::StoryWorld story;
  if (storyMode == "hidden" || storyMode == "energy") {
    story.mode = storyMode;
    // On the clock the options tell the client.
    story.now = static_cast<uint64_t>(world.options.serverTime);
    story.clockRuns = true;
    story.startedAt = static_cast<int64_t>(std::time(nullptr));
    sandbox::InstallStoryRoutes(sb, socket, story);
  } else if (!storyMode.empty()) {
    std::fprintf(stderr, "sandbox: --story takes energy or hidden\n");
    return 2;
  }
  // The music rooms' queues, pages and search.
  sandbox::RoomMusicWorld music = sandbox::RoomMusicWorld::Default();
  music.ownUserId = player.userId;
  music.playQueued = true;
  sandbox::InstallRoomMusicRoutes(sb, socket, music);
  // The speakers rooms: a dozen rooms with their slots, chats and voice channels.
  sandbox::SpeakersRoomWorld speakers = sandbox::SpeakersRoomWorld::Default();
  speakers.ownUserId = player.userId;
  speakers.ownName = player.profile.is_object() ? player.profile.value("firstName", std::string("Me")) : std::string("Me");
  sandbox::InstallSpeakersRoomRoutes(sb, socket, speakers);
  // The room the player is in lives on its own: guests come and go, talk, take a slot, give
  // gifts, earn points and invite the player elsewhere (a journey stills it where it plays a scene).
  speakers.alive = true;
  speakers.RunRealTime(socket);
  // The player's gifts to the speakers of the speakers room the player is in.
  gifts.mayAlsoReceive = [&speakers](uint64_t userId) { return speakers.IsSpeakerHere(userId); };
  gifts.onSentElsewhere = [&speakers, &socket](const nlohmann::json& receivers) { speakers.OwnGiftsArrive(socket, receivers); };
  gifts.onNoviceGiftGivenElsewhere = [&speakers, &socket](uint64_t receiverId) { speakers.NoviceGiftGiven(socket, receiverId); };
  // A journey's check: exactly one gift request went to the speakers of the player's room, for
  // every speaker there.
  sb.SetHandler("sandbox/speakers-room/own-gifts-once", [&gifts, &speakers](const sandbox::ReceivedRequest&) {
    int sends = 0;
    for (const auto& body : gifts.accepted) {
      bool all = body.contains("receivers") && !body["receivers"].empty();
      // A beginner's free gift, given from his slot, is not one of them.
      bool free = false;
      for (const auto& r : body.value("receivers", nlohmann::json::array())) {
        all = all && speakers.IsSpeakerHere(r.value("receiverId", uint64_t{0}));
        for (const auto& pack : r.value("gifts", nlohmann::json::array())) free = free || pack.value("isNoviceFreeGift", false);
      }
      sends += all && !free;
    }
    if (sends != 1) return sandbox::Answer::Error(409, 409, "gifts to the speakers went " + std::to_string(sends) + " times");
    return sandbox::Answer::Envelope(nlohmann::json{{"sends", sends}});
  });
  // The voice game's room lists page through sixty of them.
  sandbox::VoiceGameWorld voiceGame = sandbox::VoiceGameWorld::Default();
  sandbox::VoiceGameWorld::AddRooms(speakers, 60);
  sandbox::InstallVoiceGameRoutes(sb, socket, voiceGame, speakers);
  if (!sb.Start(port)) {
    std::fprintf(stderr, "sandbox: cannot listen\n");
    return 1;
  }
  // The player's conversations with the world's players, whose answers run by the wall clock.
  sandbox::Messenger::Options messengerOptions{player.userId};
  messengerOptions.wards = true;
  sandbox::Messenger messenger(sb, socket, messengerOptions);
  messenger.RunRealTime();
  // The options' pictures come from this sandbox's own content server.
  world.options.contentBase = sb.baseUrl();
  if (webGame) miniGames.webGameUrl = sb.baseUrl() + "web/game";
  // The procedural homes' hall of fame shows the month's top three.
  if (procedural) {
    nlohmann::json top = nlohmann::json::array();
    const char* names[] = {"Alina", "Marek", "Sofia"};
    for (int i = 0; i < 3; ++i)
      top.push_back({{"shortProfile",
                      {{"userId", 9101 + i},
                       {"firstName", names[i]},
                       {"photo", {{"100", sb.baseUrl() + "content/image/photo_top_" + std::to_string(i + 1) + ".png?w=100&h=100"}}}}},
                     {"points", 90000 - i * 7000},
                     {"cupsAmount", 12 - i * 3}});
    world.options.hallOfFame = {{"isShowTopInLoader", false}, {"usersTop", top}};
    // The online friends' rows show each friend's photo from the content host.
    for (auto& buddy : world.player.onlineContacts)
      if (buddy.is_object()) {
        const std::string photo = sb.baseUrl() + "content/image/photo_friend_" + std::to_string(buddy.value("userId", uint64_t{0}));
        buddy["photo"] = {{"100", photo + ".png?w=100&h=100"}, {"200", photo + ".png?w=200&h=200"}, {"orig", photo + ".png"}};
      }
  }
  speakers.iconHost = sb.baseUrl() + "content/image/speakers-";
  // The tutorial room is played where the dating app's flow is not.
  if (newPlayerTutorial) world.options.disabledModules.push_back("dating");
  if (ownTasksOnly) {
    world.options.userTasks = 4;
    world.player.tasks = nlohmann::json::parse(sandbox::UserTasks(world.options.userTasks).dump());
    world.player.ownTasks = true;
    world.options.disabledModules.push_back("daily_quests");
    world.options.disabledModules.push_back("reward_track");
  }
  if (noSeasonPass) world.options.disabledModules.push_back("vorl_pass");
  if (spyGame)
    for (const auto& [key, text] : std::vector<std::pair<std::string, std::string>>{
             {"spy_rules_roles_title", "Civilians and spies"},
             {"spy_rules_roles_text", "Everyone gets the same word but the spies, whose word is another. Describe yours without naming it."},
             {"spy_rules_roles_tab", "Roles"},
             {"spy_rules_vote_title", "The vote"},
             {"spy_rules_vote_text", "After the answers, vote out the player you think is a spy. A tie is played again by the tied."},
             {"spy_rules_vote_tab", "Vote"}})
      world.translations[key] = text;
  // The VIP benefits are named as the server's translations name them.
  for (const auto& [key, text] : sandbox::VipBenefitTexts()) world.translations[key] = text;
  // The lobby offers truth or dare where no speakers rooms are on.
  if (truthOrDare) {
    world.options.disabledModules.push_back("speakers_room");
    world.options.truthOrDareTasks = sandbox::ToDQuestList();
    world.options.truthOrDareTutorialRound = todTutorial;
    world.options.truthOrDareIntro = todIntro;
    if (todDirectMatch)
      world.options.truthOrDareMatching = {{"isEnabled", true}, {"directMatchMessage", true}, {"dialogType", 2}, {"stickers", {1, 2, 3}}};
    // The win streak's tile and the reward track's banners would take the truth-or-dare tasks
    // tile's place beside the table.
    world.options.disabledModules.push_back("win_streak");
    world.options.disabledModules.push_back("reward_track");
  }
  // The room's activity place shows the routes' button only where neither the reward track (whose
  // banners take the place) nor the win streak does.
  if (datingRoutes) {
    world.options.disabledModules.push_back("win_streak");
    world.options.disabledModules.push_back("reward_track");
  }
  // The player mentors two of its wards as their master.
  world.options.padawans = {7101, 7102};
  // The lobby's start-up promos, for the worlds that ask for them.
  world.options.vipPromo = vipPromo;
  world.options.coinsSale = coinsSale;
  world.options.leaguePromo = leaguePromo;
  world.options.messageStickersPromo = messageStickersPromo;
  world.options.vorlPromo = vorlPromo;
  world.options.vipLevelLooks = vipLevelLooks;
  world.options.progressPromos = progressPromos;
  // The season pass's last three days.
  if (passEnding) world.options.passEndsIn = 3 * 86400;
  world.options.passPremium = passPremium;
  world.options.passBoughtBefore = passBoughtBefore;
  world.options.passFirstLevel = passFirstLevel;
  world.options.passFullscreenPromo = passFullscreenPromo;
  world.options.freeSpinSeconds = freeSpinSeconds;
  world.options.multiQuests = multiQuests;
  world.options.medalsPromo = medalsPromo;
  world.options.pendingRewards = pendingRewards;
  world.options.passPromo = passPromo;
  if (carrom) {
    world.options.miniGames = miniGames.ModuleParameters();
    world.options.paymentShop = sandbox::CarromPaymentShop();
  } else if (spyGame) {
    world.options.miniGames = {{"imgUrl", "minigames/{resolution}/{game_type}_{image_type}.png"},
                               {"miniGames", nlohmann::json::array({{{"gameType", "spyfall"}, {"gameTitle", "Spy"}, {"isEnabled", true}},
                                                                   {{"gameType", "bottle"}, {"gameTitle", "Bottle"}, {"isEnabled", true}}})}};
  }
  // The options, player and start-up routes, and the socket on this port at "v1".
  // The medals: the player wears the world's medals, and slot changes are the server's.
  sandbox::MedalsWorld medals = sandbox::MedalsWorld::Default();
  medals.isTutorialEnabled = medalsPromo;
  world.player.profile["achievementMedals"] = medals.equipped;
  world.needChooseGame = chooseGame;
  sandbox::InstallStartupRoutes(sb, socket, world);
  sandbox::InstallMedalsRoutes(sb, socket, medals, &world.player.profile);
  // The master's routes again, now with the journeys' control routes: a player at the player's
  // table becomes a padawan with a quest, whose stages the server then pushes.
  sandbox::InstallMastersRoutes(sb, world.options, &socket, [&table]() -> uint64_t {
    if (!table || !table->ownPlayerSeated()) return 0;
    for (const auto& seat : table->seats())
      if (seat && seat->isBot) return seat->userId;
    return 0;
  });
  // The mentor's three pages of wards; the conversations' wards keep their own rewards.
  sandbox::MentorsWorld mentors = sandbox::MentorsWorld::Default();
  sandbox::InstallMentorsRoutes(sb, mentors);
  // The inventory's generic actions (told back as the server's pushes), the album's reload and
  // exchanges, and the packs' reload; after the player's routes, whose stand-ins they replace.
  sandbox::InventoryWorld inventory = sandbox::InventoryWorld::Default();
  inventory.ownUserId = player.userId;
  // The album's pictures come from this sandbox's content server, as the options' do.
  for (const char* key : {"sticker_template", "album_template", "action_template"})
    if (inventory.albums.contains(key) && inventory.albums[key].is_string()) {
      std::string address = inventory.albums[key].get<std::string>();
      const std::string host = "https://content.example/";
      if (address.rfind(host, 0) == 0) inventory.albums[key] = sb.baseUrl() + "content/image/" + address.substr(host.size());
    }
  sandbox::InstallInventoryRoutes(sb, socket, inventory);
  if (magicBoxes)
    sb.SetHandler("sandbox/magicboxes/sale", [&inventory, &socket, serverNow = static_cast<long long>(world.options.serverTime)](
                                                   const sandbox::ReceivedRequest&) {
      // The boxes' end is on the server's clock.
      const long long now = serverNow;
      inventory.magicBoxPacks = nlohmann::json::array();
      for (const auto& [id, name, coins] : {std::tuple{1, "Silver chest", 1600}, std::tuple{0, "Wooden chest", 700}})
        inventory.magicBoxPacks.push_back({{"id", id}, {"name", name}, {"value", 40}, {"end_date", now + 3600}, {"type", "p_rnw"},
                                           {"timeout", 3600}, {"sku", "box_" + std::to_string(id)},
                                           {"products", {{{"productId", 1}, {"count", coins}}}}});
      // The league pass, on sale beside them: it lifts the player to league 6.
      inventory.magicBoxPacks.push_back({{"id", 5}, {"name", "League pass"}, {"value", 0}, {"end_date", now + 3600}, {"type", "p_rnw"},
                                         {"timeout", 3600}, {"sku", "league_pass_6"}, {"products", nlohmann::json::array()},
                                         {"league_pass", {{"level", 6}, {"description", "Straight to league 6"}}}});
      sandbox::InventoryPushes::MagicboxPurchased(socket, 99);
      return sandbox::Answer::Envelope(nlohmann::json{{"result", true}});
    });
  // A journey's stand-in for a task the player finished while playing: the server tells its
  // progress push for the player's first task, finished.
  sb.SetHandler("sandbox/tasks/finish", [&socket](const sandbox::ReceivedRequest&) {
    socket.Push("tasks.progress", nlohmann::json{{"taskId", 1}, {"isFinished", true}, {"subtasks", nlohmann::json::array()}}.dump());
    return sandbox::Answer::Envelope(nlohmann::json{{"result", true}});
  });
  sandbox::InstallPopupControlRoutes(sb, socket);
  if (signInScreen)
    sb.SetHandler("pre_login/get", [](const sandbox::ReceivedRequest&) {
      // Google signs in with the accounts the backend knows for the device, chosen in the app.
      nlohmann::json data = sandbox::MakePreloginData();
      data["adAuth"] = nlohmann::json::array({"Google"});
      return sandbox::Answer::Envelope(data);
    });
  // The season: its pass, the daily tasks the player's vorls move on, the tour and the track.
  auto season = sandbox::SeasonWorld::Generate(player.userId, sb.baseUrl());
  if (world.options.passEndsIn > 0) season->vorlPass["seasonInfo"]["endTime"] = world.options.serverTime + world.options.passEndsIn;
  if (passPremium) season->vorlPass["seasonInfo"]["premium"] = true;
  if (passBoughtBefore) season->vorlPass["finishInfo"]["isVorlPassPremiumBoughtEver"] = true;
  // The season just begun: level 0 reached, its free prize waiting and none collected yet.
  if (passFirstLevel) {
    season->vorlPass["seasonInfo"]["levelId"] = 0;
    season->vorlPass["seasonInfo"]["currentScore"] = 20;
    for (auto& level : season->levels) {
      const bool first = level.value("levelId", -1) == 0;
      level["freeReward"]["status"] = first ? 1 : 0;
      level["premiumReward"]["status"] = 0;
    }
  }
  if (passFullscreenPromo) {
    season->vorlPass["experimentInfo"] = {{"iteration51", {{"fullscreenPopup", true}}}};
    season->vorlPass["seasonInfo"]["bestPrizesInfo"] = sandbox::PassBestPrizes();
  }
  if (spaceTrack)
    season->rewardTrack["eventList"].push_back({{"isEnabled", true}, {"type", 2}, {"finishTimestamp", 1'700'604'800},
                                                {"targetProductId", 29}, {"hasReward", false},
                                                {"eventPopup", {{"closeDelay", 0}, {"isShowRequired", false}}}});
  sandbox::InstallSeasonRoutes(sb, socket, season);
  // The dating routes: installed after the season, whose module route they extend.
  sandbox::DatingRoutesWorld datingWorld = sandbox::DatingRoutesWorld::Generate(sb.baseUrl(), player.userId);
  if (datingPartnerQuest) datingWorld.StartAtPartnerQuest();
  if (datingScreenTutorial) datingWorld.StartWithScreenTutorial();
  if (datingProfileScenes) datingWorld.StartWithProfileScenes();
  // The story asks the name of a player who has none yet.
  if (datingProfileScenes) world.player.profile["firstName"] = "";
  if (datingRoutes) {
    // The app's run has a third character at the restaurant whose only dialog is paid; its line first
    // explains the paid content.
    datingWorld.record["locations"][0]["girls"].push_back(
        {{"id", "ava"}, {"name", "Ava"}, {"status", 1}, {"currentDialogCode", ""},
         {"dialogs", nlohmann::json::array({{{"code", "ava_d1"}, {"status", 4}, {"prefabId", "RemoteSprite"},
                                              {"lines", nlohmann::json::array({{{"code", "ava_d1_l1"}, {"text", "You came back for me!"},
                                                                                {"nextStep", ""}, {"actor", "none"}, {"isPaidContentTutorial", true},
                                                                                {"answers", nlohmann::json::array()}}})},
                                              {"paidInfo", {{"sku", ""}, {"price", {{"id", 1}, {"count", sandbox::kDatingDialogPrice}}},
                                                            {"title", "A date with Ava"}, {"description", "Unlock the dialog"},
                                                            {"buttonText", "Unlock"}}}}})}});
    sandbox::InstallDatingRoutesRoutes(sb, socket, datingWorld);
  }
  // A partner the routes' quest chose sits at the tables the player joins next.
  if (table && datingRoutes)
    datingWorld.onPartnerSelected = [&table](const nlohmann::json& card) {
      table->SeatAtNewTables({card.value("userId", uint64_t{0}), card.value("firstName", std::string()), card.value("sex", 0)});
    };
  if (table)
    table->onVorl = [season, &socket, own = player.userId, datingRoutes, &datingWorld](uint64_t receiverId) {
      if (receiverId != own) return;
      season->PlayerGotVorl(socket);
      if (datingRoutes) sandbox::DatingRoutesPlayerGotVorl(socket, datingWorld);
    };
  // A gift the player sends moves the tasks that count gifts sent.
  gifts.onAccepted = [season, &socket] { season->PlayerSentGift(socket); };
  // The offers, sales, adverts and games of chance, with their running offers in the options.
  auto offers = std::make_shared<sandbox::OffersWorld>();
  offers->playerId = player.userId;
  // The value offer tells its packs left and gives a frame and a hat; its cross closes it, or
  // first asks before the deal is lost.
  if (valueOfferAsks) offers->valueOfferCloseAction = "confirmation_popup";
  offers->valueOfferLabelN = "3";
  if (!x2LeagueSale) offers->x2LeagueSeconds = 0;
  offers->coinsSale = coinsSale;
  offers->shopSales = shopSales;
  offers->payWalls = payWalls;
  offers->startPopups = startPopups;
  offers->bottleRoomIntro = bottleRoomIntro;
  if (payWalls)
    for (const char* who : {"photo_friend_100011", "photo_friend_100012", "photo_friend_100013"})
      offers->restriction->heldPhotos.push_back(sb.baseUrl() + "content/image/" + who + ".png");
  offers->valueOfferGivesSet = true;
  offers->valueOfferSpecialProducts = {"increased_contests_reward", "contests_points_well"};
  offers->bankWidget = !magicBoxes;
  // Today's roulette winners and the player's last rounds.
  offers->topWinners = nlohmann::json::array({{{"profile", {{"userId", 100011}, {"firstName", "Mila"}, {"sex", 0}}}, {"points", 15400}},
                                              {{"profile", {{"userId", 100012}, {"firstName", "Oskar"}, {"sex", 1}}}, {"points", 1500}},
                                              {{"profile", {{"userId", 100013}, {"firstName", "Ines"}, {"sex", 0}}}, {"points", 999}},
                                              {{"profile", {{"userId", 100014}, {"firstName", "Teo"}, {"sex", 1}}}, {"points", 120}}});
  offers->roundWinners = nlohmann::json::array({{{"profile", {{"userId", 100012}, {"firstName", "Oskar"}, {"sex", 1}}}, {"points", 1500}},
                                                {{"profile", {{"userId", 100013}, {"firstName", "Ines"}, {"sex", 0}}}, {"points", 999}}});
  offers->lastBets = nlohmann::json::array({{{"round", 12}, {"winningFruitId", 2}, {"betDate", 1'700'000'000},
                                             {"selectedFruits", {{{"fruitId", 2}, {"betValue", 50}}, {{"fruitId", 4}, {"betValue", 10}}}}}});
  // Rings, proposals, divorce and the love house.
  sandbox::WeddingWorld wedding = weddings ? sandbox::WeddingWorld::Generate(sb.baseUrl()) : sandbox::WeddingWorld{};
  // The sign-in screen's accounts have passwords: nothing of theirs can be lost.
  if (signInScreen) world.options.accountLossWarning = false;
  {
    auto snapshot = sandbox::MakeOptionsSnapshot(world.options);
    sandbox::AddOffersToOptions(snapshot, *offers);
    sandbox::AddVipTrialToOptions(snapshot);
    sandbox::AddRestrictionPacks(snapshot);
    // The bank's coins for a video.
    snapshot["ad_points"].push_back({{"point", "coins_store"}, {"product", 1}, {"count", 10}});
    snapshot["ad_points_available"].push_back("coins_store");
    offers->adRewards["coins_store"] = {{"product", 1}, {"count", 10}};
    if (paymentPage) sandbox::SellOnPaymentPage(snapshot, sb.baseUrl());
    // The VIP system's extended look: badges and colours in the inventory.
    // The options carry the inventory's album, whose period runs, so the lobby shows its button.
    if (albumInOptions) snapshot["albums"] = inventory.albums;
    if (albumInOptions && albumsPromo) snapshot["popups"].push_back("album_may2");
    if (firstPurchasePoll) sandbox::AddFirstPurchasePoll(snapshot, extras);
    if (accountWarnings) sandbox::AddAccountWarnings(snapshot);
    if (rateUsEmoji) sandbox::UseEmojiRateUs(snapshot);
    if (lockedConversation)
      for (auto& module : snapshot["modules"])
        if (module.value("type", std::string()) == "messenger") module["parameters"]["dialogLocked"] = {{"isEnabled", true}, {"unlockedType", 1}};
    if (extendedVip)
      for (auto& module : snapshot["modules"])
        if (module.value("type", std::string()) == "vip_system") module["parameters"]["isExtendedUi"] = true;
    if (remarketing)
      sandbox::AddRemarketingBox(snapshot, static_cast<long long>(world.options.serverTime) + 3600);
    if (proceduralBets)
      for (auto& module : snapshot["modules"])
        if (module.value("type", std::string()) == "redesign") module["parameters"]["isCarromMainScene"] = true;
    if (richEffects) sandbox::AddRichEffectOffer(snapshot, static_cast<long long>(world.options.serverTime) + 2 * 86400);
    if (coinsBonusSale) sandbox::AddCoinsBonusSale(snapshot, sb.baseUrl());
    // Super VIP as sold before the subscription: its module off; with `superVipShop` the player
    // has it for a week with the day's reward due, with `superVipBuyer` not yet.
    if (superVipShop || superVipBuyer)
      for (auto& module : snapshot["modules"])
        if (module.value("type", std::string()) == "vip_subscription") module["enabled"] = false;
    if (superVipShop) {
      sandbox::Answer::SetStatusSuperVipUntil(static_cast<long long>(std::time(nullptr)) + 7 * 86400);
      snapshot["super_vip_config"]["reward"] = true;
      snapshot["super_vip_config"]["rewards_variants"] =
          nlohmann::ordered_json::array({{{"rewards", {{"products", nlohmann::ordered_json::array({{{"id", 1}, {"count", 100}}})}}}}});
    }
    if (vipRedesign) {
      snapshot["super_vip_config"]["show_trial"] = true;
      for (auto& module : snapshot["modules"])
        if (module.value("type", std::string()) == "vip_subscription") module["parameters"]["vipSubscriptionDesignType"] = 1;
    }
    // The spy game's rules: two categories, read through before the first game.
    if (spyGame)
      for (auto& module : snapshot["modules"])
        if (module.value("type", std::string()) == "spy_game")
          module["parameters"]["faq"] = {
              {"imgUrlTemplate", ""},
              {"category", nlohmann::json::array({{{"title", "spy_rules_roles_title"}, {"description", "spy_rules_roles_text"},
                                                   {"buttonText", "spy_rules_roles_tab"}, {"imgName", ""}},
                                                  {{"title", "spy_rules_vote_title"}, {"description", "spy_rules_vote_text"},
                                                   {"buttonText", "spy_rules_vote_tab"}, {"imgName", ""}}})}};
    if (mastersLobby)
      for (auto& module : snapshot["modules"])
        if (module.value("type", std::string()) == "dating_goals") module["parameters"]["isShowLobbyButton"] = false;
    // The attention points come back two days from the wall clock: the countdown runs.
    if (relationsScreen) sandbox::PutRelationsIntoOptions(snapshot, static_cast<uint64_t>(std::time(nullptr)) + 2 * 24 * 3600);
    if (relationsOnboarding)
      for (auto& module : snapshot["modules"])
        if (module.value("type", std::string()) == "dating_goals") module["parameters"]["isOnboardingEnabled"] = true;
    if (weddings) sandbox::PutWeddingIntoOptions(snapshot, wedding);
    if (relationshipPopups) sandbox::PutRelationshipPopupsIntoOptions(snapshot);
    // The following lists come in pages of ten.
    sandbox::PutFollowersIntoOptions(snapshot, 10);
    if (todMatches) {
      sandbox::FollowersWorld matches;
      sandbox::AddFollowersMatches(matches);
      sandbox::PutMatchesIntoOptions(snapshot, matches, true);
    }
    sandbox::PutPetsIntoOptions(snapshot, petsWorld);
    sandbox::PutEventContestIntoOptions(snapshot, eventContest);
    if (!storyMode.empty()) sandbox::PutStoryIntoOptions(snapshot, story);
    if (datingRoutes) sandbox::PutDatingRoutesIntoOptions(snapshot, datingWorld);
    // The dating app's edition keeps the avatars out of reach once a photo is shown: that world
    // is the plain game's.
    if (generatedAvatars)
      for (auto& module : snapshot["modules"]) {
        const std::string type = module.value("type", std::string());
        if (type == "user_profile")
          module["parameters"]["generatedAvatars"] = nlohmann::ordered_json::parse(sandbox::GeneratedAvatarsOptions(sb.baseUrl()).dump());
        if (type == "dating") module["enabled"] = false;
      }
    if (userInfoTutorial)
      for (auto& module : snapshot["modules"])
        if (module.value("type", std::string()) == "user_profile")
          module["parameters"]["tutorialData"] = {{"isNameNeed", true}, {"isAgeNeed", true}, {"isPhotoNeed", false}};
    if (mentorsPromo)
      for (auto& module : snapshot["modules"])
        if (module.value("type", std::string()) == "free_mentor") module["parameters"]["showPromo"] = true;
    if (freeMentors)
      for (auto& module : snapshot["modules"])
        if (module.value("type", std::string()) == "mentors") module["parameters"].erase("statisticsData");
    // The voice game's first own task counts gifts, so its card offers them.
    if (voiceGameHome && snapshot.contains("userTasks") && !snapshot["userTasks"].empty())
      snapshot["userTasks"][0]["subtasks"][0]["giftIds"] = {1, 2, 3, 4};
    if (voiceGameHome)
      for (auto& module : snapshot["modules"])
        if (module.value("type", std::string()) == "voice_game") {
          module["enabled"] = true;
          module["parameters"] = nlohmann::ordered_json::parse(voiceGame.ModuleJson(static_cast<uint64_t>(std::time(nullptr))).dump());
        }
    // "sandbox/accounts/fb-login-hard": from the next options load on, the Facebook sign-in's
    // warning can no longer be put off.
    if (accountWarnings) {
      auto hard = std::make_shared<nlohmann::ordered_json>(snapshot);
      sandbox::MakeFbLoginWarningHard(*hard);
      sb.SetHandler("sandbox/accounts/fb-login-hard", [&sb, hard](const sandbox::ReceivedRequest&) {
        sandbox::SetOptionsSnapshot(sb, *hard);
        return sandbox::Answer::Envelope(nlohmann::json{{"hard", true}});
      });
    }
    // The carrom module's tutorial steps follow what the server recorded from the next load on
    // (a reload after a lost match does not bring back a tutorial the player has seen).
    if (carrom) {
      auto base = std::make_shared<nlohmann::ordered_json>(snapshot);
      miniGames.onStepFinished = [&sb, &miniGames, base] {
        for (auto& module : (*base)["modules"])
          if (module.value("type", std::string()) == "mini_games")
            module["parameters"] = nlohmann::ordered_json::parse(miniGames.ModuleParameters().dump());
        sandbox::SetOptionsSnapshot(sb, *base);
      };
    }
    sandbox::SetOptionsSnapshot(sb, std::move(snapshot));
  }
  // A journey's coins: "sandbox/money/few" leaves 100 on the next status, "sandbox/money/plenty" 2,000.
  for (const auto& [path, coins] : std::vector<std::pair<std::string, long long>>{{"sandbox/money/few", 100}, {"sandbox/money/plenty", 2000}})
    sb.SetHandler(path, [coins = coins](const sandbox::ReceivedRequest&) {
      sandbox::Answer::SetStatusMoney(coins);
      return sandbox::Answer::Envelope(nlohmann::json{{"coins", coins}});
    });
  if (paymentPage) sandbox::InstallPaymentPageRoutes(sb, socket, paymentWorld);
  sandbox::InstallOffersRoutes(sb, socket, offers);
  // A journey's push of the special offer: 20 league points for 100 coins.
  sb.SetHandler("sandbox/offers/special", [offers, &socket](const sandbox::ReceivedRequest&) {
    offers->specialOfferCoins = 100;
    const auto offer = sandbox::PopupPushes::SpecialOffer(100, 20, 1.5);
    socket.Push(offer.first, offer.second);
    return sandbox::Answer::Envelope(nlohmann::json{{"pushed", true}});
  });
  // A journey's forcing offers, pushed as the server starts them, ending in 20 seconds; a mark of
  // the server's "finish_forcing_offers" count, and the check that exactly one came since the mark.
  auto forcingFinishesMarked = std::make_shared<int>(0);
  sb.SetHandler("sandbox/offers/forcing", [offers, &socket](const sandbox::ReceivedRequest&) {
    const auto options = sandbox::MakeOptionsSnapshot();
    const nlohmann::json packs = nlohmann::json::parse(options["products"]["coins"]["packs"].dump());
    const nlohmann::json module = sandbox::ForcingOffersModule(static_cast<long long>(std::time(nullptr)) + 20, packs);
    socket.Push("forcing_offers.update", nlohmann::json{{"module", module}}.dump());
    return sandbox::Answer::Envelope(nlohmann::json{{"pushed", true}});
  });
  sb.SetHandler("sandbox/offers/forcing-mark", [offers, forcingFinishesMarked](const sandbox::ReceivedRequest&) {
    *forcingFinishesMarked = offers->forcingFinishes;
    return sandbox::Answer::Envelope(nlohmann::json{{"finishes", offers->forcingFinishes}});
  });
  sb.SetHandler("sandbox/offers/forcing-finished-once", [offers, forcingFinishesMarked](const sandbox::ReceivedRequest&) {
    const int finishes = offers->forcingFinishes - *forcingFinishesMarked;
    if (finishes != 1)
      return sandbox::Answer::Error(409, 409, "finish_forcing_offers came " + std::to_string(finishes) + " times since the mark");
    return sandbox::Answer::Envelope(nlohmann::json{{"finishes", finishes}});
  });
  // A journey's double points sale (of the clan league, the league or the event), pushed as the
  // server starts it, for an hour from now (the sale runs on the device's clock; this world's
  // server clock is years behind it, so the promotion's countdown, which counts on the server's
  // clock, shows the difference).
  for (const auto& [route, pointsType] : {std::pair{"sandbox/offers/x2-clan", "clan"}, std::pair{"sandbox/offers/x2-league", "league"},
                                          std::pair{"sandbox/offers/x2-contest", "event"}})
    sb.SetHandler(route, [&socket, pointsType = pointsType](const sandbox::ReceivedRequest&) {
      const long long finish = static_cast<long long>(std::time(nullptr)) + 3600;
      socket.Push("league.regular_promo", nlohmann::json{{"points_type", pointsType}, {"finish_time", finish}}.dump());
      return sandbox::Answer::Envelope(nlohmann::json{{"pushed", true}});
    });
  // A journey's finished club league tour: the club took second place in league 3, with coins the
  // server pays once, a hat and a new gift, told by the club league's reward push.
  sb.SetHandler("sandbox/leagues/club-tour-ended", [&world, &socket](const sandbox::ReceivedRequest&) {
    const uint32_t league = 3;
    const long long coins = 120;
    auto& prizes = world.player.clanLeaguePrizes;
    if (std::none_of(prizes.begin(), prizes.end(), [&](const auto& prize) { return prize.first == league; })) prizes.emplace_back(league, coins);
    const nlohmann::json reward = {
        {"level", {{"place", 2}, {"leagueId", league}, {"leagueLevel", 1}}},
        {"prizes",
         {{"products", nlohmann::json::array({{{"productId", 1}, {"count", coins}}})},
          {"goods", nlohmann::json::array({{{"id", "1003"}, {"type", "hats"}}})},
          {"new_gifts", nlohmann::json::array({101})}}}};
    socket.Push("clanLeague.reward", nlohmann::json{{"clan_league_rewards", reward}}.dump());
    return sandbox::Answer::Envelope(nlohmann::json{{"league", league}, {"coins", coins}});
  });
  // A journey's gifts of a bought pack, as the server pushes them after the purchase.
  sb.SetHandler("sandbox/bank/gifts", [&socket](const sandbox::ReceivedRequest&) {
    socket.Push("pack_bonus.rewards", sandbox::CoinsBonusGiftsPush());
    return sandbox::Answer::Envelope(nlohmann::json{{"pushed", true}});
  });
  // The roulette's rounds run by the wall clock.
  sandbox::RouletteRounds roulette(socket, offers);
  roulette.RunRealTime();
  paymentWorld->onCredited = [season, &socket, &story, storyMode, &petsWorld, &miniGames, &eventContest, offers](const std::string& sku,
                                                                                                     const nlohmann::json& request) {
    if (miniGames.CreditTokenPack(sku)) return;
    // The pay walls' packs: the held messages are freed, the rooms open.
    sandbox::CreditRestrictionPack(*offers->restriction, sku);
    // The event's pack: the server adds its currency and pushes it.
    sandbox::CreditEventPack(socket, eventContest, sku);
    // The pets offer's pack: its pets join the gallery and its food the stock.
    sandbox::CreditPetOffer(petsWorld, sku);
    // A pass given to another player changes nothing of this player's season.
    if (request.value("idUserTo", uint64_t{0}) == 0) season->PurchaseCredited(socket, sku);
    // The story's energy pack: the server adds it and tells the client its new state.
    if (sku == sandbox::kStoryEnergySku && !storyMode.empty()) sandbox::CreditStoryEnergy(socket, story, sandbox::kStoryEnergyPack);
  };
  // After the start-up routes, whose own clan answer it replaces.
  // The leagues, clans and ratings, whose clan members answer by the wall clock.
  sandbox::LeaguesClansWorld::Options leaguesOptions{player.userId};
  leaguesOptions.tourPassPoints = tourPassPoints;
  sandbox::LeaguesClansWorld leaguesClans(sb, socket, leaguesOptions);
  leaguesClans.RunRealTime();
  // The clan invitations in the conversations are the clans world's to answer, and name the
  // player's clan as it is when read.
  sandbox::InviteFromConversations(sb, messenger, leaguesClans);
  // The other players' messages, gifts and news reach the player now and then as toasts.
  sandbox::NotificationWorld notices = sandbox::NotificationWorld::Generate(player.userId, sb.baseUrl());
  // The rewards the options announce are the server's to pay, each once.
  if (pendingRewards) notices.owedRewards = {{1, sandbox::kPendingContestCoins}, {2, 0}};
  sandbox::InstallNotificationRoutes(sb, notices);
  // Every player the table seats or the news name has a full profile, beside the world's own.
  sandbox::ProfileWorld profiles = sandbox::ProfileWorld::Generate(sb.baseUrl());
  // Whom the player follows and who follows them; their profiles are the world's too.
  sandbox::FollowersWorld followers = sandbox::FollowersWorld::Generate(world.player.userId, sb.baseUrl());
  // A first message may go to a player met at the table.
  messenger.SetStrangerCards([&table](uint64_t id) -> std::optional<nlohmann::json> {
    return table ? table->SeatCard(id) : std::nullopt;
  });
  profiles.findCard = [&table, &notices, &messenger, &followers, &speakers](uint64_t id) -> std::optional<nlohmann::json> {
    if (table)
      if (auto card = table->SeatCard(id)) return card;
    if (auto card = speakers.PlayerCard(id)) return card;
    if (const auto* partner = messenger.Find(id)) return partner->interlocutor;
    if (const auto* sender = notices.Find(id)) return notices.Card(*sender);
    return followers.Card(id);
  };
  // The moderator and the text generator answer a moment after a save or a generation request.
  profiles.push = [&socket](const std::string& method, const nlohmann::json& data) {
    QTimer::singleShot(1500, [&socket, method, text = data.dump()] { socket.Push(method, text); });
  };
  sandbox::InstallProfileRoutes(sb, profiles, world.player);
  // The name and age the profile-change dialogs save go into the own record.
  sandbox::ProfileEditWorld profileEdits;
  profileEdits.profile = &world.player.profile;
  sandbox::InstallProfileEditRoutes(sb, profileEdits);
  // Minutes apart, as an evening's news come; "sandbox/news/next" asks for the next one at once.
  sandbox::NotificationFeed feed(socket, notices);
  feed.RunRealTime(90, 150, 420);
  feed.InstallRoutes(sb);
  sandbox::InstallPopupControlRoutes(sb, socket);
  // The player's thirty relations, with rewards to take and pair settings.
  sandbox::RelationsWorld relations = sandbox::RelationsWorld::Generate();
  relations.contentBaseUrl = sb.baseUrl();
  relations.push = [&socket](const std::string& method, const nlohmann::json& data) {
    QTimer::singleShot(300, [&socket, method, text = data.dump()] { socket.Push(method, text); });
  };
  sandbox::InstallRelationsRoutes(sb, relations);
  // The first three relations may be proposed to.
  if (weddings) {
    wedding.candidates.clear();
    for (size_t i = 0; i < 3 && i < relations.partners.size(); ++i) {
      wedding.candidates.insert(relations.partners[i].userId);
      wedding.candidateCards.push_back(relations.Entry(relations.partners[i])["profile"]);
    }
    wedding.ownCard = {{"userId", world.player.userId}, {"firstName", world.player.profile.value("firstName", std::string())}};
    // The love house shows the player's own photo, as the profile names it.
    if (world.player.profile.contains("photo") && world.player.profile["photo"].is_object()) {
      nlohmann::json photo = world.player.profile["photo"];
      for (auto& [size, url] : photo.items())
        if (url.is_string() && url.get_ref<const std::string&>().rfind("content/", 0) == 0) url = sb.baseUrl() + url.get<std::string>();
      wedding.ownCard["photo"] = photo;
    }
    wedding.later = [](int seconds, std::function<void()> step) { QTimer::singleShot(seconds * 1000, std::move(step)); };
    wedding.push = [&socket](const std::string& method, const nlohmann::json& data) { socket.Push(method, data.dump()); };
    if (courtedTable) {
      sandbox::CourtPlayers(wedding, followers.following);
      // The player is courted too: the own profile's courtship block names the admirer, and the
      // admirers' top lists those who courted the player most.
      if (!followers.following.empty()) {
        const nlohmann::json& admirer = followers.following.front();
        wedding.ownFlirtation = {{"canAdmire", false}, {"price", 0}, {"duration", 3600},
                                 {"admirer", {{"userId", admirer.value("userId", uint64_t{0})},
                                              {"firstName", admirer.value("firstName", std::string())}}}};
        world.player.profile["relationship"]["flirtation"] = wedding.ownFlirtation;
        int place = 0;
        for (const nlohmann::json& card : followers.following) {
          if (place == 3) break;
          ++place;
          profiles.admirers.push_back({{"profile", card}, {"place", place}, {"points", 1500 / place}});
        }
      }
    }
  }
  sandbox::InstallWeddingRoutes(sb, wedding);
  followers.push = [&socket](const std::string& method, const nlohmann::json& data) { socket.Push(method, data.dump()); };
  if (todMatches) sandbox::AddFollowersMatches(followers);
  sandbox::InstallFollowersRoutes(sb, followers);
  // With the voice game the server tells the player's follower counts just after each session
  // starts, as it does after a follow.
  if (voiceGameHome)
    socket.SetMessageHandler("voice-game-counts", [&socket, &followers](const std::string& method,
                                                                        const std::string&) -> std::optional<std::string> {
      if (method == "session.start")
        QTimer::singleShot(1000, [&socket, &followers] {
          socket.Push("followers.subscriptionInfo", nlohmann::json{{"userSubscriptionInfo", followers.OwnCounts()}}.dump());
        });
      return std::nullopt;
    });
  sandbox::FirstRunWorld firstRunWorld = sandbox::FirstRunWorld::Generate();
  if (firstRunPhotoCheck) firstRunWorld.AddPhotoVerification();
  sandbox::InstallFirstRunRoutes(sb, firstRunWorld);
  if (firstRun) sandbox::InstallFirstRunPrelogin(sb, firstRunWorld);
  std::unique_ptr<sandbox::Damage> damage;
  if (damageSeed >= 0)
    damage = std::make_unique<sandbox::Damage>(sb, socket, sandbox::Damage::Options{static_cast<uint64_t>(damageSeed)});
  std::fprintf(stderr, "sandbox: listening on %s\n", sb.baseUrl().c_str());
  if (portFile) {
    QFile f(portFile);
    if (f.open(QIODevice::WriteOnly)) f.write(QByteArray::number(sb.port()));
  }
  return app.exec();
}
