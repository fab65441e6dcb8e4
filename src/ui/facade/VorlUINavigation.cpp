// The screen-opening operations of the facade.

#include "core/utils/log/Logg.h"
#include "app/Game.h"
#include "data/player/PlayerStats.h"
#include "games/dating/DatingRoutesController.h"
#include "games/minigames/MiniGameModels.h"
#include "games/voice_rooms/VoiceGameController.h"
#include "progress/events/EventContestController.h"
#include "progress/events/EventContestHelixService.h"
#include "ui/framework/GameScenes.h"
#include "progress/mentors/MentorsService.h"
#include "room/extras/RetroStoreService.h"
#include "shop/payments/VipScreens.h"
#include "shop/payments/VipSystemScreen.h"
#include "social/relations/RelationsService.h"
#include "core/reactive/FunctionalTask.h"
#include "dialogs/games/RoomGameDialogs.h"
#include "dialogs/shop/MonetisationDialogs.h"
#include "dialogs/social/SocialDialogs.h"
#include "engine/device/Preferences.h"
#include "engine/loop/SceneLoader.h"
#include "games/minigames/CarromBetsLobbyScreen.h"
#include "games/minigames/MiniGamesLobbyScreen.h"
#include "ui/framework/RoomShowParameter.h"
#include "ui/dialogs/account/ProfileDialogs.h"
#include "ui/framework/FrameworkStatistics.h"
#include "ui/framework/LoadingScreen.h"
#include "ui/framework/Spinners.h"
#include "ui/framework/UIManager.h"
#include "ui/facade/FacadeConfig.h"
#include "ui/facade/VorlUI.h"

namespace Vorl::UI {

using namespace Vorl::FeatureDialogs;
using Merovint::Utils::FunctionalTask;
using Merovint::Utils::ProgressStatePtr;
using Room::RoomShowParameter;
using PlayType = Vorl::RoomPlayTypeEnum;

namespace {
// Gives the registered manager, or else one found by searching the scene, so an opening operation
// can work before the instance is registered. The result can still be null when neither exists,
// which is why the callers test it before they build a task or read the cache.
UIManager* VorlUINavigationManager() {
  return UIManager::hasInstance() ? UIManager::instance() : engine::Scene::FindFirstOfType<UIManager>(true);
}

// Turns a registered name into a screen type. A name that is unknown and a name that belongs to
// another kind of UI, such as a dialog, end the same way: a warning and null. Callers treat null
// as "open nothing", so a mistyped name shows up in the log and not as a crash.
UiTypePtr ScreenNamed(const std::string& name) {
  UiTypePtr type = UiTypes::FindByName(name);
  if (!type || type->kind() != UiKind::Screen) {
    Logg::LogWarning("[VorlUI] The screen " + name + " is not available in this build");
    return nullptr;
  }
  return type;
}
// Reads the name from the dynamic type of the screen on display, so it can be compared with the
// names passed to ShowScreenNamed. Unlike the opening helpers it does not search the scene. No
// manager, no current screen or an unregistered type all give an empty text, which matches no
// screen name.
std::string CurrentScreenName() {
  auto* manager = UIManager::hasInstance() ? UIManager::instance() : nullptr;
  const IScreenViewModel* screen = manager ? manager->currentScreen() : nullptr;
  if (!screen) return "";
  // The dereference matters: typeid on the object gives its concrete class, while typeid on the
  // pointer would give the interface pointer's type and find no screen.
  UiTypePtr type = UiTypes::Find(typeid(*screen));
  return type ? type->name() : "";
}

// The task runs under the loading screen, which starts it; without one in the scene it starts here.
void BehindLoadingScreen(Merovint::Utils::AsyncTaskPtr task, bool showProgress) {
  auto* loading = LoadingScreen::hasInstance() ? LoadingScreen::instance() : engine::Scene::FindFirstOfType<LoadingScreen>(true);
  // The task is moved into the loading screen, which becomes responsible for starting it. Starting
  // it here as well would open the screen twice.
  if (loading) loading->Show(std::move(task), showProgress, false);
  else task->Start();
}
// Common path of the named openings: resolve the manager, wrap the opening in a task, hand the
// task over. A null type from ScreenNamed stops here, so callers need not test the name
// themselves. These openings are stored in the back history.
void ShowBehindLoadingScreen(UiTypePtr type, std::any parameter, bool progressAlways) {
  auto* manager = VorlUINavigationManager();
  if (!manager || !type) return;
  // Manager, type and parameter are captured by value because the loading screen may start the
  // task after this function has returned.
  auto task = std::make_shared<FunctionalTask>([manager, type, parameter](ProgressStatePtr state) {
    return manager->ShowScreenAsync(state, type, parameter, true);
  });
  // Progress is shown when the caller insists or when the screen still has to be loaded. A cached
  // screen with progressAlways false opens without it.
  BehindLoadingScreen(task, progressAlways || !manager->IsScreenCached(type));
}
// The name is taken by value: a routine outlives the caller's temporary text.
engine::Routine ShowNamedAsync(ProgressStatePtr state, std::string name, std::any parameter, bool storeInHistory) {
  // The name is resolved again when the routine runs, and both lookups are made before either is
  // tested. A bad name therefore gets its warning even if there is no manager.
  UiTypePtr type = ScreenNamed(name);
  auto* manager = VorlUINavigationManager();
  if (!type || !manager) {
    // No screen opening will take over the state on this path, so it is completed by hand;
    // otherwise whoever watches the progress would go on waiting. The state itself may be null.
    if (state) state->Complete();
    co_return;
  }
  co_await manager->ShowScreenAsync(state, type, std::move(parameter), storeInHistory);
}
// Accepts room parameters held by value or through a shared pointer and returns a copy in both
// cases, so callers can change the room type or the voice flag without touching the original. An
// empty parameter, a null pointer or a foreign type gives a default RoomShowParameter.
RoomShowParameter RoomParameterOf(const std::any& parameter) {
  if (auto* p = std::any_cast<RoomShowParameter>(&parameter)) return *p;
  if (auto* p = std::any_cast<std::shared_ptr<RoomShowParameter>>(&parameter); p && *p) return **p;
  return RoomShowParameter{};
}
// Used to decide whether the loading screen shows progress. A missing manager or an unknown name
// counts as not cached, so the doubt falls on the side of showing progress. It looks the type up
// directly and logs nothing; the warning comes later from ScreenNamed, when the task runs.
bool IsCached(const char* name) {
  auto* manager = VorlUINavigationManager();
  UiTypePtr type = UiTypes::FindByName(name);
  return manager && type && manager->IsScreenCached(type);
}
}  // namespace

// Progress appears only if the screen is not cached yet; ShowScreenNamedWithProgress is the
// variant that asks for it each time.
void VorlUI::ShowScreenNamed(const std::string& screenName, std::any parameter) {
  ShowBehindLoadingScreen(ScreenNamed(screenName), std::move(parameter), false);
}

void VorlUI::ShowScreenNamedWithProgress(const std::string& screenName, std::any parameter) {
  ShowBehindLoadingScreen(ScreenNamed(screenName), std::move(parameter), true);
}

// Goes back one step. The same depth of 1 is used for the opening and for the cache question, so
// the progress decision concerns the screen that will really be shown.
void VorlUI::ShowPreviousScreen() {
  auto* manager = VorlUINavigationManager();
  if (!manager) return;
  auto task = std::make_shared<FunctionalTask>([manager](ProgressStatePtr state) { return manager->ShowPreviousScreen(state, 1); });
  BehindLoadingScreen(task, !manager->IsPreviousScreenCached(1));
}

// ---- Home screen

namespace {
// A step back from an empty history, and a pending screen opened without one, go home.
[[maybe_unused]] const bool kHomeScreenSet = (UIManager::SetHomeScreen([](ProgressStatePtr state, bool storeInHistory) {
  // This registration runs while static objects are initialised, as the left side of a comma
  // expression whose value is simply true. The lambda picks the overload with a progress state, so
  // the manager can await the home screen like any other opening.
  return VorlUI::OpenLobbyScreen(std::move(state), storeInHistory);
}), true);
}  // namespace

// Chooses the home screen for callers that do not await it. In the web game with mini-games the
// carrom setting has three answers: unset opens the mini-games lobby, false opens the procedural
// CarromLobby, true opens CarromBetsLobby provided the bets model exists. Outside that mode the
// voice lobby is tried before the ordinary one. The overload below makes its own choice, so a
// change of home screen has to be made in both.
void VorlUI::OpenLobbyScreen() {
  if (FacadeConfig::IsWebGame() && FacadeConfig::MiniGamesWithGames()) {
    const std::optional<bool> carromMain = FacadeConfig::RedesignCarromMainScene();
    if (!carromMain) ShowScreenNamed("MiniGamesLobbyScreen", {});
    else if (!*carromMain) OpenProceduralScreen("CarromLobby");
    else if (CarromBets()) OpenProceduralScreen("CarromBetsLobby");
    return;
  }
  if (VoiceLobbyIsHome()) {
    ShowScreenNamed("VoiceGameLobbyScreen", {});
    return;
  }
  ShowScreenNamed("LobbyScreen", {});
}

// Awaitable choice of the home screen, used by the home hook. It follows the same order of
// settings as the overload above, with one more case: an entertainer goes straight to matchmaking
// and skips the bets lobby.
engine::Routine VorlUI::OpenLobbyScreen(ProgressStatePtr state, bool storeInHistory) {
  // Captures by reference are sound here because the lambda lives in this routine's own frame and
  // each call is awaited before the frame ends. It ties the "start_game" statistic to the opening,
  // so a new branch that uses it is counted too.
  auto open = [&](const char* name, std::any parameter) {
    FrameworkStatistics::Send("screen_open", name, "start_game");
    return ShowNamedAsync(state, name, std::move(parameter), storeInHistory);
  };
  if (FacadeConfig::IsWebGame() && FacadeConfig::MiniGamesWithGames()) {
    const std::optional<bool> carromMain = FacadeConfig::RedesignCarromMainScene();
    if (!carromMain) {
      co_await open("MiniGamesLobbyScreen", {});
    } else if (*carromMain) {
      // The model is kept in a local shared pointer, which holds it alive while the current bet is
      // read for the matchmaking parameters.
      const std::shared_ptr<MiniGames::BetsModel> bets = CarromBets();
      if (!bets) {
        // Without bets there is nothing to open, so the state is completed here to release whoever
        // waits for the start screen.
        if (state) state->Complete();
        co_return;
      }
      if (CarromIsEntertainer())
        co_await open("CarromMatchmakingScreen", MiniGames::CarromMatchmakingScreen::BetShowParameters{"", bets->GetCurrentBet(true)});
      else co_await OpenProceduralScreenAsync("CarromBetsLobby", state);
    } else {
      co_await OpenProceduralScreenAsync("CarromLobby", state);
    }
    co_return;
  }
  if (VoiceLobbyIsHome()) {
    co_await open("VoiceGameLobbyScreen", {});
    co_return;
  }
  co_await open("LobbyScreen", {});
}

// ---- Procedural screens

void VorlUI::OpenProceduralScreen(const std::string& screenName) {
  FrameworkStatistics::Send("screen_open", screenName, UIManager::currentPlc());
  auto task = std::make_shared<FunctionalTask>([screenName](ProgressStatePtr state) {
    return ShowNamedAsync(state, "ProceduralScreen", screenName, true);
  });
  // When the host screen is already on display only its content changes, so the task starts at
  // once and the loading screen stays out of it.
  if (CurrentScreenName() == "ProceduralScreen") task->Start();
  else BehindLoadingScreen(task, !IsCached("ProceduralScreen"));
}

// Takes the name by value, since the routine may be suspended after the caller's text is gone. It
// leaves the loading screen to whoever awaits it.
engine::Routine VorlUI::OpenProceduralScreenAsync(std::string screenName, ProgressStatePtr state) {
  FrameworkStatistics::Send("screen_open", screenName, UIManager::currentPlc());
  co_await ShowNamedAsync(state, "ProceduralScreen", screenName, true);
}

// ---- Mini-games

void VorlUI::OpenCarromBetsScreen(const std::string& plc) {
  // Here an unset setting and false both lead to the ordinary bets screen, unlike in
  // OpenLobbyScreen, where they open different lobbies. The optional is tested before it is
  // dereferenced.
  const std::optional<bool> carromMain = FacadeConfig::RedesignCarromMainScene();
  if (!carromMain || !*carromMain) {
    ShowScreenNamed("CarromBetsLobbyScreen", MiniGames::CarromBetsLobbyScreen::ShowParameters{plc, false});
    return;
  }
  if (CarromBets()) OpenProceduralScreen("CarromBetsLobby");
}

void VorlUI::OpenMiniGamesLobbyByInvite(uint64_t userId) {
  auto task = std::make_shared<FunctionalTask>([userId](ProgressStatePtr state) { return OpenMiniGameLobbyScreenByUserId(state, userId); });
  BehindLoadingScreen(task, !IsCached("MiniGamesLobbyScreen"));
}

// The friend's id reaches the lobby inside its show parameters, which is what sets an opening by
// invite apart from the plain one with an empty parameter.
engine::Routine VorlUI::OpenMiniGameLobbyScreenByUserId(ProgressStatePtr state, uint64_t friendUserId) {
  co_await ShowNamedAsync(state, "MiniGamesLobbyScreen", MiniGames::MiniGamesLobbyScreen::ShowParameters{friendUserId}, true);
}

// ---- Rooms

void VorlUI::OpenRoomScreen(std::any parameter, const std::string& from, const std::string& val) {
  // The parameter is unpacked once, up front, because the onboarding test needs the room type and
  // the voice flag before the task is built.
  RoomShowParameter room = RoomParameterOf(parameter);
  const bool onboarding = _game && _game->relationsService && _game->relationsService->IsOnboardingEnabled();
  // The relations introduction is shown once per device, for a bottle room without voice. The
  // key's presence is what counts, not its value, and it is saved at once so that a restart does
  // not bring the dialog back.
  if (onboarding && !engine::Preferences::HasKey("relations_tutorial_shown") &&
      room.roomPlayType == PlayType::bottleRoom && !room.isVoiceRoom) {
    ShowDialogImmediately<RelationsOnboardingDialog>();
    engine::Preferences::SetInt("relations_tutorial_shown", 1);
    engine::Preferences::Save();
  }
  auto task = std::make_shared<FunctionalTask>([room, from, val](ProgressStatePtr state) {
    return OpenRoomScreenAsync(state, room, from, val);
  });
  BehindLoadingScreen(task, !IsCached("RoomScreen"));
}

engine::Routine VorlUI::OpenRoomScreenAsync(ProgressStatePtr state, std::any parameter, std::string from, std::string val) {
  RoomShowParameter room = RoomParameterOf(parameter);
  // The setting can only switch voice on. A room that arrives with voice keeps it whatever the
  // setting says.
  if (!room.isVoiceRoom) room.isVoiceRoom = FacadeConfig::VoiceForNovices();
  // Spy rooms open only through their own operation.
  if (room.roomPlayType != PlayType::todRoom)
    room.roomPlayType = FacadeConfig::TruthOrDareOverridesPlayButton() ? PlayType::todRoom : PlayType::bottleRoom;
  // Sent after the voice flag and the room type are settled, so the statistic describes the room
  // that opens and not the one that was asked for.
  FrameworkStatistics::Send("room_enter", val, from, room.isVoiceRoom ? ROOM_STAT_REFF_VOICE_CHAT : ROOM_STAT_REFF_CHAT);
  co_await ShowNamedAsync(state, "RoomScreen", room, true);
}

void VorlUI::OpenSpyRoomScreen(std::any parameter, const std::string& from, const std::string& val) {
  auto task = std::make_shared<FunctionalTask>([parameter, from, val](ProgressStatePtr state) {
    return OpenSpyRoomScreenAsync(state, parameter, from, val);
  });
  BehindLoadingScreen(task, !IsCached("SpyRoomScreen"));
}

// Forces the spy type whatever the parameter carried. This is separate from OpenRoomScreenAsync
// because that routine turns any type other than truth-or-dare into truth-or-dare or bottle, so a
// spy room sent through it would lose its type.
engine::Routine VorlUI::OpenSpyRoomScreenAsync(ProgressStatePtr state, std::any parameter, std::string from, std::string val) {
  RoomShowParameter room = RoomParameterOf(parameter);
  room.roomPlayType = PlayType::spyRoom;
  FrameworkStatistics::Send("room_enter", val, from, room.isVoiceRoom ? ROOM_STAT_REFF_VOICE_CHAT : ROOM_STAT_REFF_CHAT);
  co_await ShowNamedAsync(state, "SpyRoomScreen", room, true);
}

// While the introduction is due, this call ends with it and opens no room. Otherwise it builds a
// room of the truth-or-dare type, which OpenRoomScreenAsync leaves unchanged.
void VorlUI::CheckTodIntroDialogOrOpenRoom(const std::string& plc) {
  if (FacadeConfig::TruthOrDareShowsIntro()) {
    FacadeConfig::TruthOrDareIntroShown();
    // The truth-or-dare introduction is its feature's dialog: found by its registered name.
    if (UI::UiTypePtr promo = UI::UiTypes::FindByName("ToDFullScreenPromoDialog")) ShowDialogImmediately(promo, {}, false, false);
    return;
  }
  RoomShowParameter room;
  room.roomPlayType = PlayType::todRoom;
  OpenRoomScreen(room, plc, "");
}

bool VorlUI::IsDatingRoutesShowCondition() const {
  // The routes' intro is played where a location stands before its main scene; routes sent
  // without a location have nothing to show, and the bottle is the table.
  const DatingRoutesController* routes = _game ? _game->datingRoutesController.get() : nullptr;
  return DatingRoutesConfigured() && routes && routes->GetCurrentLocation() && !routes->IsMainScene();
}

engine::Routine VorlUI::OpenBottleOrDSScreen(ProgressStatePtr state, std::string from) {
  (void)state;
  // The choice dialog is awaited first, and the routes' state is read only afterwards, so the
  // decision uses what is true once the player has answered.
  co_await CheckSexDialog();
  if (IsDatingRoutesShowCondition()) ShowScreenNamed("DatingRoutesScreen", {});
  else OpenRoomScreen({}, from, "");
}

// Returns at once unless the choice is needed and the experiment is available. Otherwise it
// suspends the awaiting routine until the dialog continues the wait object.
engine::Routine VorlUI::CheckSexDialog() {
  if (!IsNeedSex() || !FacadeConfig::ExperimentAvailable("auto_reg_carrom:target"))
    co_return;
  auto wait = std::make_shared<Merovint::Utils::WaitCallback>();
  // Shown directly: the choice cannot wait in a list.
  const std::any parameter = wait;
  UiTypePtr type = &UiTypes::Of<Vorl::UI::Dialogs::SexSelectDialog>();
  // Without a manager no dialog could appear to continue the wait, so the routine leaves before it
  // starts waiting.
  if (!VorlUINavigationManager()) co_return;
  ShowDirect(type, parameter);
  co_await engine::WaitFor(*wait);
}

// ---- Profiles and feature screens

namespace {
// The card as the screen's parameter: a copy, since the back history outlives the caller's view.
Vorl::ProfileScreen::ShowParameters ParametersOf(const Vorl::ShortProfile& player) {
  return {std::make_shared<const Vorl::ShortProfile>(Vorl::ShortProfile::CopyCard(player)), false, ""};
}
}  // namespace

void VorlUI::OpenProfileScreen(const Vorl::ShortProfile& player) { OpenProfileScreen(ParametersOf(player)); }

// A view without a record behind it opens nothing, so the copy is never made from a null pointer.
void VorlUI::OpenProfileScreen(const Vorl::ShortProfileReadOnly& player) {
  if (player.record()) OpenProfileScreen(ParametersOf(*player.record()));
}

void VorlUI::OpenProfileScreen(std::shared_ptr<Vorl::Profile> profile) {
  if (!profile) return;
  // The id is read before the move. Inside the call below the order of evaluating arguments is not
  // fixed, and the pointer could already be empty.
  const uint64_t userId = profile->userId;
  OpenProfileScreen(std::any(std::move(profile)), userId);
}

void VorlUI::OpenProfileScreen(const Vorl::ProfileScreen::ShowParameters& parameters) {
  if (!parameters.user) return;
  OpenProfileScreen(std::any(parameters), parameters.user->userId);
}

// Where the overloads meet. The black list is checked before anything is converted, so the id
// passed along must be that of the profile in the parameter.
void VorlUI::OpenProfileScreen(std::any profile, uint64_t userId) {
  if (IsBlackListed(userId)) return;
  // Raw pointers to a profile or a view, and shared cards, are replaced by show parameters that
  // own a copy, because the history may keep them longer than the caller does. Other contents,
  // such as ready show parameters or a shared full profile, match no branch and pass through
  // unchanged.
  if (auto* full = std::any_cast<const Vorl::Profile*>(&profile); full && *full) profile = ParametersOf(**full);
  else if (auto* view = std::any_cast<const Vorl::ShortProfileReadOnly*>(&profile); view && *view && (*view)->record())
    profile = ParametersOf(*(*view)->record());
  else if (auto* card = std::any_cast<std::shared_ptr<Vorl::ShortProfile>>(&profile); card && *card)
    profile = ParametersOf(**card);
  TryOpenProfileScreen(std::move(profile));
}

// Decides between the love house and the wedding screen for internal links. Any missing link in
// the chain, from the game down to the relationship, counts as no love house.
bool VorlUI::OwnProfileHasLoveHouse() const {
  if (!_game || !_game->playerStats) return false;
  const auto& relationship = _game->playerStats->profile().relationship;
  return relationship && relationship->loveHouse;
}

void VorlUI::TryOpenProfileScreen(std::any parameter) { ShowScreenNamedWithProgress("ProfileScreen", std::move(parameter)); }

void VorlUI::OpenRetroStoreScreen(const std::string& plc) {
  if (!_game || !_game->retroStoreService || !_game->retroStoreService->isEnabled()) {
    Logg::LogError("[VorlUI] Retro Store is not enabled, cannot open screen.");
    return;
  }
  ShowScreenNamed("RetroStoreScreen", ScreenOpenParams(plc));
}

void VorlUI::OpenMentorStatsScreen() {
  const bool statistics = _game && _game->mentorsService && _game->mentorsService->IsStatisticEnabled();
  ShowScreenNamed(statistics ? "MentorsScreen" : "FreeMentorsScreen", {});
}

void VorlUI::OpenVorlPassScreen(const std::string& plc) {
  // Leaves the screen alone when it is already on display, so a repeated press neither reloads it
  // nor adds a second history entry.
  if (CurrentScreenName() == "VorlPassScreen") return;
  ShowScreenNamed("VorlPassScreen", plc);
}

void VorlUI::OpenRelationsScreen(const std::string& fromPlace) {
  if (!_game || !_game->relationsService || _game->relationsService->GetServiceType() != 1) return;  // Advanced
  ShowScreenNamed("AdvancedRelationsScreen", ScreenOpenParams(fromPlace));
}

void VorlUI::TryOpenClanSearchScreen(const std::string& from) {
  if (CurrentScreenName() == "ClanSearchScreen") return;
  ShowScreenNamed("ClanSearchScreen", from);
}

void VorlUI::OpenSpeakersRoomTopRoom() {
  if (_game && _game->voiceGameController) _game->voiceGameController->TryOpenSpeakersRoomScreenWithTopRoom();
}

void VorlUI::ShowVipScreen(const std::string& fromPlace, const std::string& refStat) {
  // With subscriptions enabled there are three outcomes: the trial check for players without super
  // VIP, the paid dialog for those who have it under the redesign, and the subscription screen for
  // the rest. With subscriptions off, the super VIP screen opens and a different statistic is
  // sent.
  if (FacadeConfig::VipSubscriptionEnabled()) {
    const bool superVip = IsSuperVip();
    if (FacadeConfig::VipSubscriptionTrialInsteadOfScreen() && !superVip) {
      CheckVipTrialDialog(fromPlace);
    } else if (superVip && FacadeConfig::VipSubscriptionRedesign()) {
      ShowDialogImmediately<VipSubscriptionPaidDialog>(fromPlace);
    } else {
      // The setting has three states and the statistic keeps them apart: unset sends an empty
      // value, true sends "isTrialAvailable", false sends "isTrialNotAvailable".
      const std::optional<bool> trial = FacadeConfig::VipSubscriptionTrialAvailable();
      const std::string value = !trial ? "" : (*trial ? "isTrialAvailable" : "isTrialNotAvailable");
      FrameworkStatistics::Send("vip_subscription_screen_click", value, fromPlace, refStat);
      ShowScreenWithParameter<VipSubscriptionScreen>(VipScreenShowParameter(fromPlace));
    }
    return;
  }
  FrameworkStatistics::Send("super_vip_screen_click", "", fromPlace, refStat);
  ShowScreenWithParameter<SuperVipScreen>(VipScreenShowParameter(fromPlace));
}

void VorlUI::ShowVipSystemScreen(int pageIndex) {
  std::any parameter;
  // A negative index leaves the parameter empty, so the screen gets no page request. Index 0 is a
  // real page and is passed on.
  if (pageIndex >= 0) parameter = VipSystemScreen::ShowParameters{pageIndex, nullptr};
  ShowBehindLoadingScreen(&UiTypes::Of<VipSystemScreen>(), std::move(parameter), true);
}

// ---- The helix game and the spinner

void VorlUI::HelixGameShow() { GameScenes::Show(HELIX_SCENE_NAME); }

// Hides the scene and reports a silent leave to the contest service; ShowHelixReward is the way
// out that leads to a reward. In both the scene is hidden even when no contest controller exists.
void VorlUI::HelixGameHideSilent() {
  GameScenes::Hide(HELIX_SCENE_NAME);
  if (_game && _game->eventContestController) _game->eventContestController->helixService().GameLeftSilently();
}

void VorlUI::ShowHelixReward(int helixScore, bool isWin) {
  GameScenes::Hide(HELIX_SCENE_NAME);
  if (_game && _game->eventContestController) _game->eventContestController->helixService().ShowHelixReward(helixScore, isWin);
}

void VorlUI::ShowLoadingSpinner(Merovint::Utils::AsyncTaskPtr task) {
  // Without the spinner in the scene the task still runs, only uncovered.
  if (auto* spinner = engine::Scene::FindFirstOfType<ScreenLoadingSpinner>(true)) spinner->Show(std::move(task));
  else if (task) task->Start();
}

void VorlUI::HideLoadingSpinner() {
  if (auto* spinner = engine::Scene::FindFirstOfType<ScreenLoadingSpinner>(true)) spinner->Hide();
}

}  // namespace Vorl::UI
