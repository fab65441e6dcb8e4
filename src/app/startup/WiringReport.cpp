/*
 * Reports which parts of a Game were left unset after start-up wiring. BeginWiring opens a list of
 * notes for a Game, and NoteHanded adds to it the arguments passed to a target, each with a yes or
 * no. EmptyWiring and CheckedWiring then run Collect over a fresh Report, which joins those notes
 * with live tests of the record's fields, members behind them, hook bundles and global links. The
 * notes sit in one static map keyed by the Game's address, so BeginWiring has to come before the
 * NoteHanded calls whose notes should count.
 */
#include "app/startup/WiringReport.h"

#include <functional>
#include <map>

#include "app/Game.h"
#include "app/shell/AddressableCommonLoader.h"
#include "app/startup/GameInitializerHooks.h"
#include "auth/accounts/AuthorizationScreen.h"
#include "data/config/GameConfig.h"
#include "net/records/SalesConfigRecords.h"
#include "auth/accounts/AccountDialogs.h"
#include "ui/dialogs/account/AccountLinks.h"
#include "ui/dialogs/common/AppStateDialogs.h"
#include "ui/dialogs/common/PermissionDialogs.h"
#include "ui/dialogs/common/SupportDialogs.h"
#include "ui/framework/StartupLinks.h"
#include "ui/facade/VorlUILinks.h"
#include "ui/framework/LobbyControllers.h"
#include "app/first_run/DatingAppService.h"
#include "games/dating/DatingRoutesController.h"
#include "games/dating/DatingRoutesOnboardingController.h"
#include "games/dating/DatingRoutesOnboardingService.h"
#include "games/minigames/MiniGamesController.h"
#include "games/minigames/MiniGamesPeriodicalRewardsController.h"
#include "games/room_games/SpyController.h"
#include "games/room_games/SpyStatusChecker.h"
#include "games/room_games/ToDController.h"
#include "games/story/SaveTheGirlController.h"
#include "games/voice_rooms/SpeakersRoomController.h"
#include "games/voice_rooms/VoiceChannelRoom.h"
#include "games/voice_rooms/VoiceGameController.h"
#include "notifications/LazyNotificationController.h"
#include "notifications/PopupsController.h"
#include "notifications/RewardNotificationsController.h"
#include "notifications/RewardsController.h"
#include "notifications/SocketDialogsController.h"
#include "progress/events/EventContestController.h"
#include "progress/events/EventContestOffersController.h"
#include "progress/inventory/AlbumsController.h"
#include "progress/inventory/InventoryController.h"
#include "progress/inventory/InventoryPromoController.h"
#include "progress/inventory/MagicBoxesController.h"
#include "progress/leagues/ClansController.h"
#include "progress/leagues/ClansService.h"
#include "progress/leagues/HallOfFameController.h"
#include "progress/leagues/LeagueOnboardingController.h"
#include "progress/leagues/LeagueOnboardingService.h"
#include "progress/leagues/LeaguesController.h"
#include "progress/leagues/LeaguesService.h"
#include "progress/leagues/RatingsController.h"
#include "progress/mentors/AchievementMedalsController.h"
#include "progress/mentors/FreeMentorsController.h"
#include "progress/mentors/MastersController.h"
#include "progress/mentors/MentorsController.h"
#include "progress/mentors/MentorsService.h"
#include "progress/pass/DailyTaskController.h"
#include "progress/pass/MultiQuestService.h"
#include "progress/pass/RewardTrackService.h"
#include "progress/pass/VorlPassController.h"
#include "progress/pass/WinStreakService.h"
#include "progress/pets/PetOffersController.h"
#include "progress/pets/PetsController.h"
#include "data/player/MessageHintService.h"
#include "room/chat/TranslationService.h"
#include "room/chat/TranslatorController.h"
#include "room/extras/EmoticonsController.h"
#include "room/extras/EmoticonsService.h"
#include "room/extras/GiftsController.h"
#include "room/extras/GiftsNewbieToPlayerController.h"
#include "room/extras/MessageStickersController.h"
#include "data/player/ModerationController.h"
#include "room/extras/ProfileGiftsService.h"
#include "room/extras/ReportService.h"
#include "room/extras/RetroStoreService.h"
#include "room/extras/RoomMusicController.h"
#include "room/extras/RoomMusicService.h"
#include "room/extras/ShakeController.h"
#include "room/extras/ShakeService.h"
#include "room/extras/VoteService.h"
#include "room/game/BottleWithFriendController.h"
#include "room/game/RoomState.h"
#include "shop/offers/AdsRemarketingController.h"
#include "shop/offers/Advertising.h"
#include "shop/offers/DoubleRewardedChangeController.h"
#include "shop/offers/FruitRouletteController.h"
#include "shop/offers/NiceOffersController.h"
#include "shop/offers/OffersController.h"
#include "shop/offers/PayWallRestrictionController.h"
#include "shop/offers/RewardedVideoAvailabilityController.h"
#include "shop/offers/RichEffectOffersController.h"
#include "shop/offers/SalesController.h"
#include "shop/offers/SalesSliderController.h"
#include "shop/offers/TripleOfferController.h"
#include "shop/offers/ValueOffersController.h"
#include "shop/payments/LandingPageController.h"
#include "shop/payments/VipSystemController.h"
#include "social/messages/ChatImageController.h"
#include "social/messages/DialogLockedController.h"
#include "social/messages/DialogLockedService.h"
#include "social/messages/DialogsController.h"
#include "social/messages/MessagesController.h"
#include "social/messages/VoiceRecordService.h"
#include "social/profile/AboutController.h"
#include "social/profile/AboutService.h"
#include "social/profile/FactsController.h"
#include "social/profile/FactsService.h"
#include "social/profile/ProfileSettingsController.h"
#include "social/profile/ProfileSettingsService.h"
#include "ui/dialogs/common/SupportService.h"
#include "social/profile/UpdateProfileController.h"
#include "social/profile/UpdateProfileService.h"
#include "social/profile/UserInfoTutorialController.h"
#include "social/profile/UserPhotoUpdateController.h"
#include "social/relations/RelationsController.h"
#include "social/relations/RelationsService.h"
#include "social/relations/RelationshipController.h"
#include "social/relations/ShowMatchedDialogService.h"
#include "social/relations/UserSubscriptionsController.h"
#include "ui/facade/VorlUI.h"
#include "ui/procedural/ProceduralUIController.h"

namespace Vorl::Composition {

namespace {

// Every slot of the facade's table is a std::function of one size: a slot added to the table and
// not to the list below fails this check.
constexpr size_t kVorlUILinksSlots = 1;
// If a std::function takes 32 bytes, one slot gives 32 == 1 * 32, while a second makes the table
// 64 and stops the build. Adding a slot therefore takes two edits: raise the count and add a Need
// line for the slot in Collect. The assert compares sizes only, so it cannot tell whether the
// second edit was made.
static_assert(sizeof(UI::VorlUILinks) == kVorlUILinksSlots * sizeof(std::function<void()>),
              "a facade slot is missing from the wiring report");

// Gathers the result of one Collect run as two lists of names in the order of the checks. A name
// in empty is also in checked, because both methods add to checked first. Nothing removes
// duplicates, so a name tested twice appears twice.
class Report {
 public:
  // The explicit cast lets one template take raw and smart pointers, std::function and plain bool
  // alike. It asks only whether the value is set: a std::function is not called and a pointer is
  // not followed.
  template <class T>
  void Need(const std::string& name, const T& value) {
    // Added before the test, so the name is listed whatever the outcome.
    checked.push_back(name);
    if (!static_cast<bool>(value)) empty.push_back(name);
  }
  // A member of an object that may be missing: checked either way, empty only when the object is there.
  template <class F>
  void NeedOf(const std::string& name, bool ownerThere, F value) {
    // The name is recorded even without an owner, which keeps the checked list the same whether or
    // not the owner exists.
    checked.push_back(name);
    // The order of the two operands matters: value() follows the owner's pointer, so it may run
    // only once ownerThere is known to be true. With a missing owner nothing is added here, since
    // the field checks in Collect already report that owner under its own name.
    if (ownerThere && !value()) empty.push_back(name);
  }
  // Names whose value was unset; an empty list means that every test that could be made passed.
  std::vector<std::string> empty;
  std::vector<std::string> checked;
};

// The arguments of a call's text, split at its top-level commas.
std::vector<std::string> SplitArguments(const std::string& text) {
  // Pieces keep their surrounding spaces, so "a, f(b, c)" gives "a" and " f(b, c)"; PlainName
  // trims them later.
  std::vector<std::string> out;
  std::string current;
  // Counts the brackets open at the current character. The text is expected to be balanced: a
  // stray closing bracket would take the count below zero, and later commas would no longer split.
  int depth = 0;
  for (char c : text) {
    // Only round, square and curly brackets count. The bracket itself is still added to the
    // current piece further down, so nested calls stay whole.
    if (c == '(' || c == '[' || c == '{') ++depth;
    if (c == ')' || c == ']' || c == '}') --depth;
    // In "f(b, c), d" the first comma is met at depth 1 and stays in the text, while the second is
    // met at depth 0 and ends the piece "f(b, c)".
    if (c == ',' && depth == 0) {
      out.push_back(current);
      current.clear();
      // Skips the append below, so the separating comma ends up in neither piece.
      continue;
    }
    current += c;
  }
  // No comma follows the last piece, so it is added here. This also means the result is never
  // empty: an empty text gives one empty piece, and "a," gives "a" and an empty piece.
  out.push_back(current);
  return out;
}

// "game.toDController.get()" reads as "toDController", "&game" as "game".
std::string PlainName(std::string text) {
  // Removes only spaces and newlines, from both ends, and leaves an all-blank text empty.
  auto trim = [](std::string& t) {
    while (!t.empty() && (t.front() == ' ' || t.front() == '\n')) t.erase(t.begin());
    while (!t.empty() && (t.back() == ' ' || t.back() == '\n')) t.pop_back();
  };
  // Has to come first, because the tests below look at the exact start and end of the text: "
  // game.roomState" with its leading space would not match "game.".
  trim(text);
  // The prefix is 10 characters and the closing bracket 1, hence size - 11: "std::move(links)" has
  // 16 characters, so 5 are kept from position 10, giving "links". An empty text fails the prefix
  // test, so back() is not reached on it.
  if (text.rfind("std::move(", 0) == 0 && text.back() == ')') text = text.substr(10, text.size() - 11);
  // Done before the "game." test so that "&game.roomState" loses both and becomes "roomState".
  if (!text.empty() && text.front() == '&') text.erase(text.begin());
  // rfind with position 0 can match only at the start, so it works as a prefix test. A bare "game"
  // has no dot and stays as it is.
  if (text.rfind("game.", 0) == 0) text.erase(0, 5);
  // The size test comes first because size() - 6 is unsigned and would wrap round on a shorter
  // text. Being strictly greater, it also leaves a text that is just ".get()" alone instead of
  // turning it into an empty name.
  if (text.size() > 6 && text.compare(text.size() - 6, 6, ".get()") == 0) text.erase(text.size() - 6);
  return text;
}

// One argument noted by NoteHanded. It holds a yes or no taken at the time of the call and no
// pointer, so the report shows what was handed over then, even if the record's field is filled
// later.
struct Handed {
  std::string name;
  // NoteHanded fills both members, so this default matters only to an entry made from a name
  // alone.
  bool set = true;
};

// The list lives in a function so that the map is built on first use, whatever the order in which
// other statics start. The key is only compared and never followed, so the map neither owns the
// Game nor keeps it alive. No lock guards the map, so calls from several threads need their own
// ordering.
std::map<const Game*, std::vector<Handed>>& HandedByGame() {
  static std::map<const Game*, std::vector<Handed>> handed;
  return handed;
}

// Declared here because the public functions below call it before its body appears. The second
// unnamed namespace is the same one in this translation unit, so both name one function.
void Collect(Report& r, const Game& game);

}  // namespace

// The index operator creates the list when the Game is new and finds it otherwise. Clearing
// matters when wiring runs again, or when a new Game lands at the address of an earlier one: the
// old notes would otherwise be reported for it. Calling this after some NoteHanded calls drops
// their notes.
void BeginWiring(const Game& game) { HandedByGame()[&game].clear(); }

// Pairs the written arguments of a call with their yes or no by position. With target
// "game.popupsController", text "game.backendConnection.get(), game.toDController.get()" and
// handed {true, false}, it stores "popupsController.backendConnection" as set and
// "popupsController.toDController" as unset.
void NoteHanded(const Game& game, const char* target, const char* argumentsText, const std::vector<bool>& handed) {
  // The target goes through the same trimming as the arguments, so the owner part reads like the
  // field names used in Collect.
  const std::string owner = PlainName(target);
  const std::vector<std::string> arguments = SplitArguments(argumentsText);
  // Creates the list if BeginWiring was not called for this Game; in that case the notes are added
  // to whatever is already there.
  auto& entries = HandedByGame()[&game];
  // Stops at the shorter list, so neither index runs past its end. A call without arguments still
  // splits into one empty piece, but its handed list has no entries, so nothing is stored.
  for (size_t i = 0; i < handed.size() && i < arguments.size(); ++i)
    entries.push_back({owner + "." + PlainName(arguments[i]), handed[i]});
}

// Tests everything anew on each call, so fields filled since the last call no longer show up,
// while the handed notes stay as they were recorded. The names come in the order of the checks in
// Collect.
std::vector<std::string> EmptyWiring(const Game& game) {
  Report r;
  Collect(r, game);
  return r.empty;
}

// Makes the same full pass as EmptyWiring, hook builders included. Apart from the handed notes the
// list is the same for any Game, because the checks below add their names whether or not the value
// is there. That makes it usable for seeing what the report covers.
std::vector<std::string> CheckedWiring(const Game& game) {
  Report r;
  Collect(r, game);
  return r.checked;
}

namespace {

// Appends to the given report, so a caller wanting one clean result passes a fresh one. The handed
// notes are looked up with find, not the index operator: a Game without notes simply adds none,
// and asking for a report does not create a list for it.
void Collect(Report& r, const Game& game) {
  // What the root handed each controller in its SetupDependencies.
  if (auto it = HandedByGame().find(&game); it != HandedByGame().end())
    for (const Handed& h : it->second) r.Need(h.name, h.set);
  // The record's fields.
#define VORL_FIELD_NEEDED(field) r.Need(#field, game.field)
  // The macro turns the member's spelling into the entry's name, so renaming a member renames its
  // entry, and a removed member stops the build until its line goes too. No size check guards this
  // list: a field added to Game stays out of the report until it gets a line here.
  VORL_FIELD_NEEDED(channelFactory); VORL_FIELD_NEEDED(startupConnection); VORL_FIELD_NEEDED(proceduralEventRouter);
  VORL_FIELD_NEEDED(proceduralEventHandlers);
  VORL_FIELD_NEEDED(proceduralDataSourceStorage); VORL_FIELD_NEEDED(gameInitializer); VORL_FIELD_NEEDED(playerStats);
  VORL_FIELD_NEEDED(backendConnection); VORL_FIELD_NEEDED(gameConfig); VORL_FIELD_NEEDED(modulesConfig);
  VORL_FIELD_NEEDED(uiManager); VORL_FIELD_NEEDED(roomState); VORL_FIELD_NEEDED(vorlUI);
  VORL_FIELD_NEEDED(pushNotifications); VORL_FIELD_NEEDED(ostrelDeeplinks); VORL_FIELD_NEEDED(nativeSharing);
  VORL_FIELD_NEEDED(magicBoxesController); VORL_FIELD_NEEDED(offersController); VORL_FIELD_NEEDED(advertising);
  VORL_FIELD_NEEDED(giftsNewbieToPlayerController); VORL_FIELD_NEEDED(inGameNotificationController);
  VORL_FIELD_NEEDED(proceduralUIController); VORL_FIELD_NEEDED(mobilePayments); VORL_FIELD_NEEDED(reportService);
  VORL_FIELD_NEEDED(giftsController); VORL_FIELD_NEEDED(clans); VORL_FIELD_NEEDED(clansService);
  VORL_FIELD_NEEDED(messagesController); VORL_FIELD_NEEDED(microphonePermissionProvider);
  VORL_FIELD_NEEDED(adsRemarketingController); VORL_FIELD_NEEDED(userSubscriptionsController);
  VORL_FIELD_NEEDED(leaguesController); VORL_FIELD_NEEDED(leaguesService);
  VORL_FIELD_NEEDED(userInfoTutorialController); VORL_FIELD_NEEDED(showMatchedDialogService);
  VORL_FIELD_NEEDED(dialogLockedService); VORL_FIELD_NEEDED(dialogLockedController);
  VORL_FIELD_NEEDED(profileSettingsController); VORL_FIELD_NEEDED(leagueOnboardingController);
  VORL_FIELD_NEEDED(leagueOnboardingService); VORL_FIELD_NEEDED(updateProfileController);
  VORL_FIELD_NEEDED(translationService); VORL_FIELD_NEEDED(emoticonAnimationsService);
  VORL_FIELD_NEEDED(retroStoreService); VORL_FIELD_NEEDED(userPhotoUpdateController);
  VORL_FIELD_NEEDED(editorLocalServerController); VORL_FIELD_NEEDED(relationPointsAnimation);
  VORL_FIELD_NEEDED(hangStatistics); VORL_FIELD_NEEDED(supportService); VORL_FIELD_NEEDED(tutorialRoomController);
  VORL_FIELD_NEEDED(bottleWithFriendController); VORL_FIELD_NEEDED(statisticService);
  VORL_FIELD_NEEDED(authorizationController); VORL_FIELD_NEEDED(authUserController);
  VORL_FIELD_NEEDED(backendProxyController); VORL_FIELD_NEEDED(nativeProxy);
  VORL_FIELD_NEEDED(addressableCommonLoader); VORL_FIELD_NEEDED(modulesController);
  VORL_FIELD_NEEDED(salesSliderController); VORL_FIELD_NEEDED(salesController); VORL_FIELD_NEEDED(albumsController);
  VORL_FIELD_NEEDED(niceOffersController); VORL_FIELD_NEEDED(dailyTaskController); VORL_FIELD_NEEDED(vipController);
  VORL_FIELD_NEEDED(freeMentorsController); VORL_FIELD_NEEDED(messageStickersController);
  VORL_FIELD_NEEDED(vorlPassController); VORL_FIELD_NEEDED(facebookDeeplinks);
  VORL_FIELD_NEEDED(doubleRewardedChangeController); VORL_FIELD_NEEDED(rewardedVideoAvailabilityController);
  VORL_FIELD_NEEDED(statisticEventObserver); VORL_FIELD_NEEDED(valueOffersController);
  VORL_FIELD_NEEDED(payWallRestrictionController); VORL_FIELD_NEEDED(datingRoutesController);
  VORL_FIELD_NEEDED(tripleOfferController); VORL_FIELD_NEEDED(entertainersController);
  VORL_FIELD_NEEDED(adsIntervalShowingController); VORL_FIELD_NEEDED(petsController);
  VORL_FIELD_NEEDED(petOffersController); VORL_FIELD_NEEDED(speakersRoomController); VORL_FIELD_NEEDED(voiceChannelRoom);
  VORL_FIELD_NEEDED(richEffectOffersController); VORL_FIELD_NEEDED(eventContestController);
  VORL_FIELD_NEEDED(eventContestOffersController); VORL_FIELD_NEEDED(rewardsController);
  VORL_FIELD_NEEDED(vipSystemController); VORL_FIELD_NEEDED(landingPageController);
  VORL_FIELD_NEEDED(inventoryPromoController); VORL_FIELD_NEEDED(inventoryController); VORL_FIELD_NEEDED(achievementMedalsController);
  VORL_FIELD_NEEDED(ratingsController); VORL_FIELD_NEEDED(popupsController); VORL_FIELD_NEEDED(chatImageController);
  VORL_FIELD_NEEDED(hallOfFameController); VORL_FIELD_NEEDED(moderationController);
  VORL_FIELD_NEEDED(miniGamesController); VORL_FIELD_NEEDED(miniGamesPeriodicalRewardsController); VORL_FIELD_NEEDED(sounds);
  VORL_FIELD_NEEDED(relationshipController); VORL_FIELD_NEEDED(voiceGameController);
  VORL_FIELD_NEEDED(fruitRouletteController); VORL_FIELD_NEEDED(paymentOffersController);
  VORL_FIELD_NEEDED(lazyNotificationController); VORL_FIELD_NEEDED(saveTheGirlController);
  VORL_FIELD_NEEDED(socketDialogsController); VORL_FIELD_NEEDED(toDController);
  VORL_FIELD_NEEDED(userPresenceController); VORL_FIELD_NEEDED(mastersController);
  VORL_FIELD_NEEDED(relationsService); VORL_FIELD_NEEDED(mentorsService); VORL_FIELD_NEEDED(relationsController);
  VORL_FIELD_NEEDED(mentorsController); VORL_FIELD_NEEDED(dialogsController); VORL_FIELD_NEEDED(messageHintService);
  VORL_FIELD_NEEDED(spyController); VORL_FIELD_NEEDED(spyStatusChecker); VORL_FIELD_NEEDED(shakeController);
  VORL_FIELD_NEEDED(shakeService); VORL_FIELD_NEEDED(multiQuestService); VORL_FIELD_NEEDED(profileSettingsService);
  VORL_FIELD_NEEDED(translatorController); VORL_FIELD_NEEDED(emoticonsController);
  VORL_FIELD_NEEDED(emoticonsService); VORL_FIELD_NEEDED(voteService); VORL_FIELD_NEEDED(winStreakService);
  VORL_FIELD_NEEDED(roomMusicController); VORL_FIELD_NEEDED(roomMusicService);
  VORL_FIELD_NEEDED(updateProfileService); VORL_FIELD_NEEDED(datingAppService);
  VORL_FIELD_NEEDED(changeWithPhotoService); VORL_FIELD_NEEDED(profileGiftsService);
  VORL_FIELD_NEEDED(voiceFileStorageService); VORL_FIELD_NEEDED(voiceRecordService);
  VORL_FIELD_NEEDED(voicePlaybackService); VORL_FIELD_NEEDED(datingRoutesOnboardingController);
  VORL_FIELD_NEEDED(datingRoutesOnboardingService); VORL_FIELD_NEEDED(rewardTrackService);
  VORL_FIELD_NEEDED(rewardNotificationsManager); VORL_FIELD_NEEDED(aboutController); VORL_FIELD_NEEDED(aboutService);
  VORL_FIELD_NEEDED(factsController); VORL_FIELD_NEEDED(factsService); VORL_FIELD_NEEDED(profileUpdateService);
  VORL_FIELD_NEEDED(roomController); VORL_FIELD_NEEDED(rewardNotificationsController);
#undef VORL_FIELD_NEEDED

  // What the root handed each controller (its SetupDependencies and direct assignments).
#define VORL_HANDED(field, target) \
  r.NeedOf(#field "." #target, static_cast<bool>(game.field), [&] { return static_cast<bool>(game.field->target); })
  // The entry's name is the two spellings joined by a dot, with any brackets kept:
  // "roomState.playerStats()". The lambda captures by reference, which holds because NeedOf runs
  // it before returning. These tests read the controller's present state, unlike the handed notes,
  // so the two can disagree if a dependency is set again later.
  VORL_HANDED(roomState, playerStats());
  VORL_HANDED(vorlUI, game());
  // Written without brackets, a target is a data member read directly; with brackets, it is a call
  // to the controller's accessor. The spelling must match the class, or the line does not compile.
  VORL_HANDED(vorlUI, _giftsAndCollectionsShopView);
  VORL_HANDED(magicBoxesController, game());
  VORL_HANDED(magicBoxesController, backendConnection());
  VORL_HANDED(magicBoxesController, mobilePayments());
  VORL_HANDED(offersController, app());
  VORL_HANDED(offersController, forcingOffersController());
  VORL_HANDED(advertising, app());
  VORL_HANDED(giftsNewbieToPlayerController, giftsController());
  VORL_HANDED(giftsNewbieToPlayerController, roomState());
  VORL_HANDED(proceduralUIController, game());
  VORL_HANDED(proceduralUIController, router());
  VORL_HANDED(proceduralUIController, storage());
  VORL_HANDED(reportService, backendConnection());
  VORL_HANDED(giftsController, backendConnection());
  VORL_HANDED(giftsController, playerStats());
  VORL_HANDED(giftsController, inGameNotificationController());
  VORL_HANDED(clans, backendConnection());
  // The part after the dot is the controller's own accessor, which need not share its name with a
  // record field: the field list above has clans and no clansController.
  VORL_HANDED(clansService, clansController());
  VORL_HANDED(clansService, playerStats());
  VORL_HANDED(clansService, inGameNotificationController());
  VORL_HANDED(messagesController, backendConnection());
  VORL_HANDED(messagesController, playerStats());
  VORL_HANDED(messagesController, toDController());
  VORL_HANDED(adsRemarketingController, app());
  VORL_HANDED(adsRemarketingController, backendConnection());
  VORL_HANDED(userSubscriptionsController, backendConnection());
  VORL_HANDED(leaguesController, playerStats());
  VORL_HANDED(leaguesController, backendConnection());
  VORL_HANDED(leaguesService, playerStats());
  VORL_HANDED(leaguesService, leaguesController());
  VORL_HANDED(userInfoTutorialController, backendConnection());
  VORL_HANDED(userInfoTutorialController, playerStats());
  VORL_HANDED(userInfoTutorialController, aboutService());
  VORL_HANDED(showMatchedDialogService, relationsController());
  VORL_HANDED(dialogLockedService, dialogLockedController());
  VORL_HANDED(dialogLockedService, inGameNotificationController());
  VORL_HANDED(dialogLockedService, roomState());
  VORL_HANDED(dialogLockedService, playerStats());
  VORL_HANDED(dialogLockedController, backendConnection());
  VORL_HANDED(profileSettingsController, backendConnection);
  VORL_HANDED(leagueOnboardingController, backendConnection());
  VORL_HANDED(leagueOnboardingService, leagueOnboardingController());
  VORL_HANDED(leagueOnboardingService, playerStats());
  VORL_HANDED(leagueOnboardingService, popupsController());
  VORL_HANDED(updateProfileController, backendConnection());
  VORL_HANDED(updateProfileController, playerStats());
  VORL_HANDED(translationService, translatorController());
  VORL_HANDED(translationService, inGameNotificationController());
  VORL_HANDED(translationService, profileSettingsService());
  VORL_HANDED(retroStoreService, playerStats());
  VORL_HANDED(retroStoreService, modulesController());
  VORL_HANDED(retroStoreService, backendConnection());
  VORL_HANDED(userPhotoUpdateController, backendConnection());
  VORL_HANDED(supportService, backendConnection);
  VORL_HANDED(salesSliderController, app());
  VORL_HANDED(salesController, app());
  VORL_HANDED(albumsController, backendConnection());
  VORL_HANDED(albumsController, playerStats());
  VORL_HANDED(niceOffersController, backendConnection);
  VORL_HANDED(dailyTaskController, backendConnection());
  VORL_HANDED(dailyTaskController, playerStats());
  // An entry here can be empty while the field eventContestController itself is set. That points
  // to a missed hand-over and not to a missing object, which would show up under the field's own
  // name.
  VORL_HANDED(dailyTaskController, eventContestController());
  VORL_HANDED(freeMentorsController, backendConnection);
  VORL_HANDED(messageStickersController, backendConnection());
  VORL_HANDED(messageStickersController, openers());
  VORL_HANDED(vorlPassController, backendConnection());
  VORL_HANDED(vorlPassController, datingRoutesController());
  VORL_HANDED(vorlPassController, petsController());
  VORL_HANDED(vorlPassController, mobilePayments());
  VORL_HANDED(doubleRewardedChangeController, backendConnection());
  VORL_HANDED(doubleRewardedChangeController, advertising());
  VORL_HANDED(rewardedVideoAvailabilityController, backendConnection);
  VORL_HANDED(valueOffersController, playerStats());
  VORL_HANDED(valueOffersController, modulesController());
  VORL_HANDED(valueOffersController, magicBoxesController());
  VORL_HANDED(payWallRestrictionController, backendConnection);
  VORL_HANDED(payWallRestrictionController, mobilePayments);
  VORL_HANDED(datingRoutesController, backendConnection());
  VORL_HANDED(datingRoutesController, playerStats());
  VORL_HANDED(datingRoutesController, statisticService());
  VORL_HANDED(tripleOfferController, backendConnection());
  VORL_HANDED(tripleOfferController, modulesController());
  VORL_HANDED(petsController, backendConnection());
  VORL_HANDED(petsController, playerStats());
  VORL_HANDED(petsController, modulesController());
  VORL_HANDED(petsController, inGameNotificationController());
  VORL_HANDED(petOffersController, petsController());
  VORL_HANDED(petOffersController, modulesController());
  VORL_HANDED(speakersRoomController, backendConnection());
  VORL_HANDED(speakersRoomController, voiceRoom());
  VORL_HANDED(speakersRoomController, playerStats());
  VORL_HANDED(speakersRoomController, voiceGameController());
  VORL_HANDED(speakersRoomController, popupsController());
  VORL_HANDED(speakersRoomController, inGameNotificationController());
  // Only asks whether the member is set; without brackets it is not called, so no screen name is
  // read during the check.
  VORL_HANDED(speakersRoomController, currentScreenName);
  VORL_HANDED(voiceChannelRoom, microphonePermission());
  VORL_HANDED(voiceChannelRoom, playerStats());
  VORL_HANDED(richEffectOffersController, modulesController());
  VORL_HANDED(richEffectOffersController, playerStats());
  VORL_HANDED(eventContestController, playerStats());
  VORL_HANDED(eventContestController, modulesController());
  VORL_HANDED(eventContestController, backendConnection());
  VORL_HANDED(eventContestOffersController, playerStats());
  VORL_HANDED(eventContestOffersController, modulesController());
  VORL_HANDED(eventContestOffersController, eventContestController());
  VORL_HANDED(rewardsController, playerStats());
  VORL_HANDED(rewardsController, backendConnection());
  VORL_HANDED(rewardsController, achievementMedalsController());
  VORL_HANDED(vipSystemController, playerStats());
  VORL_HANDED(vipSystemController, backendConnection());
  VORL_HANDED(landingPageController, backendConnection);
  VORL_HANDED(landingPageController, mobilePayments);
  VORL_HANDED(inventoryPromoController, playerStats());
  VORL_HANDED(inventoryPromoController, modulesController());
  VORL_HANDED(inventoryPromoController, internalLinks());
  VORL_HANDED(inventoryController, backendConnection());
  VORL_HANDED(inventoryController, vipSystemController());
  VORL_HANDED(achievementMedalsController, playerStats());
  VORL_HANDED(achievementMedalsController, backendConnection());
  VORL_HANDED(achievementMedalsController, vipSystemController());
  VORL_HANDED(ratingsController, playerStats());
  VORL_HANDED(ratingsController, backendConnection());
  VORL_HANDED(popupsController, backendConnection());
  VORL_HANDED(popupsController, toDController());
  VORL_HANDED(chatImageController, backendConnection);
  VORL_HANDED(hallOfFameController, backendConnection);
  VORL_HANDED(moderationController, backendConnection());
  VORL_HANDED(miniGamesController, backendConnection());
  VORL_HANDED(miniGamesController, playerStats());
  VORL_HANDED(miniGamesController, storage());
  VORL_HANDED(miniGamesController, sounds());
  VORL_HANDED(miniGamesController, voiceRoom());
  VORL_HANDED(miniGamesPeriodicalRewardsController, backendConnection());
  VORL_HANDED(miniGamesPeriodicalRewardsController, playerStats());
  VORL_HANDED(miniGamesPeriodicalRewardsController, storage());
  VORL_HANDED(relationshipController, backendConnection());
  VORL_HANDED(relationshipController, playerStats());
  VORL_HANDED(relationshipController, modulesController());
  VORL_HANDED(voiceGameController, backendConnection());
  VORL_HANDED(voiceGameController, playerStats());
  VORL_HANDED(voiceGameController, userInfoTutorialController());
  VORL_HANDED(fruitRouletteController, backendConnection());
  VORL_HANDED(fruitRouletteController, playerStats());
  VORL_HANDED(lazyNotificationController, links());
  VORL_HANDED(lazyNotificationController, storage());
  VORL_HANDED(lazyNotificationController, router());
  VORL_HANDED(saveTheGirlController, backendConnection());
  VORL_HANDED(saveTheGirlController, playerStats());
  VORL_HANDED(saveTheGirlController, userInfoTutorialController());
  VORL_HANDED(saveTheGirlController, storePurchase());
  VORL_HANDED(socketDialogsController, backendConnection());
  VORL_HANDED(socketDialogsController, openers());
  VORL_HANDED(toDController, backendConnection());
  VORL_HANDED(toDController, room());
  VORL_HANDED(toDController, toDLoop());
  VORL_HANDED(toDController, playerStats());
  VORL_HANDED(toDController, userInfoTutorialController());
  VORL_HANDED(toDController, sounds());
  VORL_HANDED(mastersController, backendConnection());
  VORL_HANDED(mastersController, playerStats());
  VORL_HANDED(relationsService, relationsController());
  VORL_HANDED(relationsService, datingRoutesController());
  VORL_HANDED(mentorsService, mentorsController);
  VORL_HANDED(relationsController, backendConnection);
  VORL_HANDED(mentorsController, backendConnection);
  VORL_HANDED(dialogsController, backendConnection());
  VORL_HANDED(dialogsController, playerStats());
  VORL_HANDED(dialogsController, messagesController());
  VORL_HANDED(dialogsController, mastersController());
  VORL_HANDED(dialogsController, relationsController());
  VORL_HANDED(dialogsController, relationsService());
  VORL_HANDED(dialogsController, freeMentorsController());
  VORL_HANDED(messageHintService, backendConnection());
  VORL_HANDED(messageHintService, blackList());
  VORL_HANDED(spyController, backendConnection());
  VORL_HANDED(spyController, room());
  VORL_HANDED(spyController, spyLoop());
  VORL_HANDED(spyController, userInfoTutorialController());
  VORL_HANDED(spyController, playerStats());
  VORL_HANDED(spyStatusChecker, backendConnection);
  VORL_HANDED(shakeController, backendConnection);
  VORL_HANDED(shakeService, shakeController());
  VORL_HANDED(multiQuestService, backendConnection());
  VORL_HANDED(multiQuestService, playerStats());
  VORL_HANDED(multiQuestService, modulesController());
  VORL_HANDED(profileSettingsService, profileSettingsController());
  VORL_HANDED(profileSettingsService, modulesController());
  VORL_HANDED(translatorController, backendConnection);
  VORL_HANDED(emoticonsController, backendConnection);
  VORL_HANDED(emoticonsService, emoticonsController());
  VORL_HANDED(voteService, mobilePayments());
  VORL_HANDED(voteService, playerStats());
  VORL_HANDED(voteService, backendConnection());
  VORL_HANDED(winStreakService, playerStats());
  VORL_HANDED(winStreakService, modulesController());
  VORL_HANDED(winStreakService, backendConnection());
  VORL_HANDED(roomMusicController, backendConnection());
  VORL_HANDED(roomMusicService, roomMusicController());
  VORL_HANDED(updateProfileService, updateProfileController());
  // This accessor starts with a capital letter, and the entry follows it:
  // "datingAppService.PlayerStats()". A search or filter over the names has to match that case.
  VORL_HANDED(datingAppService, PlayerStats());
  VORL_HANDED(profileGiftsService, backendConnection);
  VORL_HANDED(voiceRecordService, messagesController());
  VORL_HANDED(voiceRecordService, inGameNotificationController());
  VORL_HANDED(voiceRecordService, microphonePermissionProvider());
  VORL_HANDED(datingRoutesOnboardingController, backendConnection);
  VORL_HANDED(datingRoutesOnboardingService, datingRoutesOnboardingController);
  VORL_HANDED(rewardTrackService, backendConnection());
  VORL_HANDED(rewardTrackService, playerStats());
  VORL_HANDED(rewardTrackService, modulesController());
  VORL_HANDED(rewardTrackService, petsController());
  VORL_HANDED(aboutController, backendConnection());
  VORL_HANDED(aboutService, aboutController());
  VORL_HANDED(aboutService, playerStats());
  VORL_HANDED(factsController, backendConnection());
  VORL_HANDED(factsService, factsController());
  VORL_HANDED(factsService, playerStats());
  VORL_HANDED(rewardNotificationsController, backendConnection());
  VORL_HANDED(bottleWithFriendController, localize);
  VORL_HANDED(gameConfig, buildConfig);
  // Calls the accessor and tests the result by its conversion to bool alone; what the result
  // contains is not examined.
  VORL_HANDED(gameConfig, coinPacks());
  // Written out by hand because the test differs from the macro's: the value counts as missing
  // when it is empty, not when a cast to bool gives false. The owner test still comes first, so a
  // missing supportService is not followed.
  r.NeedOf("supportService.appVersion", static_cast<bool>(game.supportService), [&] { return !game.supportService->appVersion.empty(); });

#undef VORL_HANDED

  // The hook bundles the root builds for the room, presence and tutorial controllers: every hook
  // of each, named after the builder ("RoomHooks.localize").
  {
    // The hook builders are called with a non-const Game while the report takes a const one. The
    // cast is valid for a Game that was not itself declared const. The builders run whatever the
    // field checks found, so they have to cope with a Game whose fields are partly empty.
    Game& g = const_cast<Game&>(game);
    // The three bundles are built just for this check and dropped at the end of the block. The
    // tests therefore cover what the builders return now, not what a controller already holds.
    const RoomUiHooks room = RoomHooks(g);
    const UserPresenceController::Ui presence = PresenceHooks(g);
    const TutorialUi tutorial = TutorialHooks(g);
// The bundles are local values with no owner that could be missing, so plain Need is enough. A
// hook is tested and not called: a set hook says nothing about whether the objects it will use are
// ready. A hook added to a bundle needs its own line here.
#define VORL_HOOK(builder, bundle, member) r.Need(#builder "." #member, bundle.member)
    VORL_HOOK(RoomHooks, room, localize); VORL_HOOK(RoomHooks, room, showToast);
    VORL_HOOK(RoomHooks, room, showErrorNotice); VORL_HOOK(RoomHooks, room, openLobbyWithCantFindRoomDialog);
    VORL_HOOK(RoomHooks, room, openLobby); VORL_HOOK(RoomHooks, room, isRoomScreenCurrent);
    VORL_HOOK(RoomHooks, room, openRoomScreen); VORL_HOOK(RoomHooks, room, showVipVorlLimitReachedDialog);
    VORL_HOOK(RoomHooks, room, applyModuleUpdate); VORL_HOOK(RoomHooks, room, onChatMessageSent);
    VORL_HOOK(RoomHooks, room, checkStartupDialogs);
    VORL_HOOK(PresenceHooks, presence, currentScreenName); VORL_HOOK(PresenceHooks, presence, showUserInactivityDialog);
    VORL_HOOK(PresenceHooks, presence, showWhyLeaveRoomInfoDialog); VORL_HOOK(PresenceHooks, presence, roomId);
    VORL_HOOK(TutorialHooks, tutorial, canShowChangeNameDialog); VORL_HOOK(TutorialHooks, tutorial, showChangeNameDialog);
    VORL_HOOK(TutorialHooks, tutorial, canShowChangeAgeDialog); VORL_HOOK(TutorialHooks, tutorial, showChangeAgeDialog);
    // RoomHooks has a checkStartupDialogs as well; the builder's name in front keeps the two
    // entries apart.
    VORL_HOOK(TutorialHooks, tutorial, checkStartupDialogs); VORL_HOOK(TutorialHooks, tutorial, openProfileSettings);
#undef VORL_HOOK
  }

  // The facade's slots.
  const UI::VorlUILinks& l = UI::VorlUILinks::Get();
  // From here on nothing depends on the Game passed in: the remaining checks read shared state, so
  // reports for two Games would agree on these entries. This is the one slot counted by
  // kVorlUILinksSlots, and further slots belong next to it.
  r.Need("VorlUILinks.quitApp", l.quitApp);

  // The dialogs' links to the layers above them.
  using namespace UI::Dialogs;
  // The names of these links are typed by hand and not made by a macro, so a renamed member needs
  // its string changed too; the compiler will not notice a stale one.
  r.Need("AccountLinks.authUser", AccountLinks::authUser);
  r.Need("AccountLinks.saveCredentials", AccountLinks::saveCredentials);
  r.Need("AccountLinks.resetAutofill", AccountLinks::resetAutofill);
  // One yes or no stands for the whole set of dialogs, so an empty entry does not tell which part
  // is absent.
  r.Need("AccountDialogs", Auth::AccountDialogs::isInstalled());
  // The controllers the lobby's widgets and the room screen hold outside the record.
  const UI::LobbyControllers& lobby = UI::LobbyControllers::Get();
  // Tests only that each of these is set. They are not compared with the record's own controllers,
  // so a value left from another Game would still pass.
  r.Need("LobbyControllers.sales", lobby.sales);
  r.Need("LobbyControllers.eventContest", lobby.eventContest);
  r.Need("LobbyControllers.salesSlider", lobby.salesSlider);
  r.Need("LobbyControllers.datingRoutes", lobby.datingRoutes);
  r.Need("LobbyControllers.saveTheGirl", lobby.saveTheGirl);
}

}  // namespace

}  // namespace Vorl::Composition
