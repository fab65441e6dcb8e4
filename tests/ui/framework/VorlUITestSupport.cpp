/*
 * Prepares and cleans up the fixture for tests of VorlUI. Setting up resets the shared links,
 * preferences, back key, opened addresses and backend listeners, then builds a UIManager and a
 * VorlUI, in that order, and runs one frame. Dialogs that go through the release hook are recorded
 * by the fixture.
 */
#include "ui/framework/VorlUITestSupport.h"

#include "net/backend/BackendEventDispatch.h"

namespace vorltest::facade {

VORL_SCREEN_RESOURCE(LobbyScreen, "FacadeTestLobby", framework::FrameworkTestScreenView)
VORL_SCREEN_RESOURCE(RoomScreen, "FacadeTestRoom", framework::FrameworkTestScreenView)
VORL_SCREEN_RESOURCE(DatingRoutesScreen, "FacadeTestDatingRoutes", framework::FrameworkTestScreenView)
VORL_SCREEN_RESOURCE(CarromScreen, "FacadeTestCarrom", framework::FrameworkTestScreenView)
VORL_SCREEN_RESOURCE(ProfileScreen, "FacadeTestProfile", framework::FrameworkTestScreenView)
VORL_SCREEN_RESOURCE(SettingsScreen, "FacadeTestOther", framework::FrameworkTestScreenView)

void VorlUITest::SetUp() {
  EngineTest::SetUp();
  VorlUILinks::Reset();
  engine::Preferences::DeleteAll();
  platform::BackKey::ResetForTests();
  platform::UrlOpener::ResetForTests();
  Vorl::Network::BackendEventDispatch::ClearAllListenersForTests();
  // The hook captures this fixture, so TearDown has to clear it before the fixture is gone. Both
  // lists grow together: the same index gives a dialog's type name and its parameter.
  VorlUI::releaseDialog = [this](UiTypePtr type, const std::any& parameter) {
    released.push_back(type->name());
    parameters.push_back(parameter);
  };
  manager = engine::SceneObject::Create("UIManager")->MakeComponent<UIManager>();
  ui = engine::SceneObject::Create("VorlUI")->MakeComponent<VorlUI>();
  ui->SetupDependencies(nullptr);
  Step();
}

void VorlUITest::TearDown() {
  VorlUI::releaseDialog = nullptr;
  VorlUILinks::Reset();
  Vorl::Network::BackendEventDispatch::ClearAllListenersForTests();
  engine::Preferences::DeleteAll();
  platform::BackKey::ResetForTests();
  EngineTest::TearDown();
}

}  // namespace vorltest::facade
