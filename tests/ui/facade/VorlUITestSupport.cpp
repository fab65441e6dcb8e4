/*
 * Builds a fresh UI manager, facade and game for each facade test and clears the state that would
 * otherwise leak from one test to the next. SetUp records each dialog the manager is asked for, by
 * name and parameter. The Use methods add the player, connection and config on demand, so a test
 * pays just for what it reaches. TearDown clears the shared state again and takes the objects down
 * in a fixed order.
 */
#include "ui/facade/VorlUITestSupport.h"

#include <cstdlib>
#include <ctime>

#include "net/backend/BackendEventDispatch.h"

namespace vorltest::facade {

VORL_SCREEN_STAND_IN(LobbyScreen, "FacadeTestLobby", framework::FrameworkTestScreenView)
VORL_SCREEN_STAND_IN(RoomScreen, "FacadeTestRoom", framework::FrameworkTestScreenView)
VORL_SCREEN_STAND_IN(DatingRoutesScreen, "FacadeTestDatingRoutes", framework::FrameworkTestScreenView)
VORL_SCREEN_STAND_IN(CarromScreen, "FacadeTestCarrom", framework::FrameworkTestScreenView)
VORL_SCREEN_STAND_IN(ProfileScreen, "FacadeTestProfile", framework::FrameworkTestScreenView)
VORL_SCREEN_STAND_IN(SettingsScreen, "FacadeTestOther", framework::FrameworkTestScreenView)

void VorlUITest::SetUp() {
  EngineTest::SetUp();
  // The scopes are kept in standIns, so the test screens replace the real ones until TearDown
  // clears the list.
  for (const UiType* standIn : {&UiTypes::Of<LobbyScreen>(), &UiTypes::Of<RoomScreen>(), &UiTypes::Of<DatingRoutesScreen>(),
                                &UiTypes::Of<CarromScreen>(), &UiTypes::Of<ProfileScreen>(), &UiTypes::Of<SettingsScreen>()})
    standIns.push_back(std::make_unique<UiTypes::StandInScope>(*standIn));
  VorlUILinks::Reset();
  engine::Preferences::DeleteAll();
  platform::BackKey::ResetForTests();
  platform::UrlOpener::ResetForTests();
  Vorl::Network::BackendEventDispatch::ClearAllListenersForTests();
  manager = engine::SceneObject::Create("UIManager")->MakeComponent<UIManager>();
  manager->onDialogRequested.Add([this](const UiTypePtr& type, const std::any& parameter) {
    released.push_back(type->name());
    parameters.push_back(parameter);
  });
  ui = engine::SceneObject::Create("VorlUI")->MakeComponent<VorlUI>();
  game = std::make_unique<Vorl::Game>();
  ui->SetupDependencies(game.get());
  Step();
}

Vorl::PlayerStats* VorlUITest::UsePlayer() {
  // Created on the first call and returned again afterwards, so changes made through separate
  // calls add up on one player.
  if (!game->playerStats) game->playerStats = engine::SceneObject::Create("PlayerStats")->MakeComponent<Vorl::PlayerStats>();
  return game->playerStats;
}

void VorlUITest::UseConnection(Vorl::Network::BackendConnection::State state) {
  if (!game->backendConnection)
    game->backendConnection = engine::SceneObject::Create("Backend")->MakeComponent<Vorl::Network::BackendConnection>();
  game->backendConnection->SetCurrentState(state);
}

Vorl::GameConfig* VorlUITest::UseConfig() {
  if (!Vorl::GameConfig::hasInstance()) engine::SceneObject::Create("GameConfig")->MakeComponent<Vorl::GameConfig>();
  return Vorl::GameConfig::instance();
}

void VorlUITest::UseWebEdition(bool web) {
  // The environment belongs to the whole process, which is why TearDown switches this off even for
  // tests that did not use it.
  if (web) setenv("VORL_BUNDLE_ID", "com.vorlroom.web", 1);
  else unsetenv("VORL_BUNDLE_ID");
}

void VorlUITest::SetSuperVip(bool on) {
  Vorl::Network::ServerResponseUserStatus status;
  status.superVip = on;
  // On sets the end one hour ahead of now; off sets it to 0.
  status.superVipFinishTime = on ? static_cast<uint64_t>(std::time(nullptr)) + 3600 : 0;
  UsePlayer()->UpdateState(status);
}

void VorlUITest::CloseDialogs(bool byCloseControl) {
  // Hiding takes frames, and a queued dialog can appear once another has closed, so the loop hides
  // and steps until both lists are empty or 600 frames have passed.
  for (int frame = 0; frame < 600 && (manager->hasVisibleDialogs() || !manager->queuedDialogs().empty()); ++frame) {
    for (auto* dialog : manager->visibleDialogs()) manager->HideDialog(dialog, byCloseControl);
    Step();
  }
  ASSERT_FALSE(manager->hasVisibleDialogs()) << "a dialog did not close";
}

void VorlUITest::TearDown() {
  UseWebEdition(false);
  VorlUILinks::Reset();
  Vorl::Config::ModulesConfig::instance().Reset();
  Vorl::Network::BackendEventDispatch::ClearAllListenersForTests();
  engine::Preferences::DeleteAll();
  platform::BackKey::ResetForTests();
  EngineTest::TearDown();
  game.reset();
  standIns.clear();
}

}  // namespace vorltest::facade
