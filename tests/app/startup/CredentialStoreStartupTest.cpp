// A start whose credential store cannot be read: the device login stops with its error shown to
// the player, no session starts with a token made over the one the store may hold, and the start
// goes on once the store answers again.
#include <filesystem>

#include "app/startup/StartupTestSupport.h"
#include "auth/providers/MobileDeviceNetwork.h"
#include "ui/dialogs/account/SignInDialogs.h"

namespace startup_test {
namespace {

TEST_F(StartupTest, AnUnreadableCredentialStoreStopsTheDeviceLoginUntilItAnswersAgain) {
  namespace fs = std::filesystem;
  const std::string blocked = platform::SecretStore::fallbackFilePath();  // a directory in the file's place
  // What an earlier start of this process stored goes first: its file would stand in the way.
  fs::remove_all(blocked);
  fs::create_directories(blocked);
  platform::SecretStore::ResetForTests(platform::SecretStore::Backend::UserFile);
  StartApp();
  const std::string shown = Merovint::Socnet::MobileDeviceNetwork::kUnreadableError;
  using Vorl::UI::Dialogs::SocnetConnectionErrorDialog;
  auto errorShown = [&] {
    auto* dialog = Dialog<SocnetConnectionErrorDialog>();
    return dialog && dialog->parameter().description == shown;
  };
  ASSERT_TRUE(StepUntil(errorShown, 2400, 0.05f)) << (Dialog<SocnetConnectionErrorDialog>() ? "another error" : "no error shown");
  EXPECT_EQ(server.RequestCount("api/session"), 0) << "no session with a new device token";

  fs::remove_all(blocked);
  auto lobby = [this] { return CurrentScreen() == "LobbyScreen" && !LoadingVisible(); };
  ASSERT_TRUE(StepUntil(lobby, 2400, 0.05f));
  EXPECT_FALSE(uiManager->IsDialogPresent<Vorl::UI::Dialogs::SocnetConnectionErrorDialog>()) << "the error goes with the fault";
  EXPECT_TRUE(platform::SecretStore::Has("mobileDeviceToken"));
  StopApp();
}

}  // namespace
}  // namespace startup_test
