#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <string>

#include "engine/loop/Engine.h"
#include "engine/loop/Time.h"
#include "engine/net/LoopbackOnly.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/Ui.h"
#include "app/AppServices.h"
#include "app/shell/LocalizationData.h"
#include "net/backend/ServerTime.h"
#include "shop/offers/OfferClocks.h"
#include "ui/framework/GameScenes.h"
#include "platform/GalleryPicker.h"
#include "engine/device/Folders.h"
#include "shop/payments/store/UnreleasedPayments.h"
#include "platform/SocialSdk.h"
#include "support/TestDisplay.h"
#include "support/TestSupport.h"

namespace vorltest {

namespace {
std::string g_root;
}

std::string TestDataRoot() { return g_root; }

LogCapture::LogCapture() {
  _token = engine::Log::AddListener([this](engine::LogLevel level, const std::string& line) {
    std::lock_guard lock(_mutex);
    _lines.emplace_back(level, line);
  });
}

LogCapture::~LogCapture() { engine::Log::RemoveListener(_token); }

std::vector<std::string> LogCapture::Lines(engine::LogLevel atLeast) const {
  std::lock_guard lock(_mutex);
  std::vector<std::string> out;
  for (auto& [level, line] : _lines)
    if (level >= atLeast) out.push_back(line);
  return out;
}

bool LogCapture::Contains(const std::string& fragment, engine::LogLevel atLeast) const {
  for (auto& line : Lines(atLeast))
    if (line.find(fragment) != std::string::npos) return true;
  return false;
}

void LogCapture::Clear() {
  std::lock_guard lock(_mutex);
  _lines.clear();
}

namespace {

// Store purchases an earlier test left in the data folder, which the next app would verify again.
void ForgetUnreleasedPayments() {
  using Vorl::Payments::UnreleasedPayments;
  const std::filesystem::path data(engine::Folders::persistentDataPath());
  std::error_code ec;
  std::filesystem::remove_all(data / UnreleasedPayments::_unreleasedPaymentsKey, ec);
  std::filesystem::remove(data / UnreleasedPayments::kVersionFileName, ec);
}

// Every test starts with the process-wide state a fresh process has:
// - the app's translation table, made on first use and then serving every lookup: a test that
//   swaps the lookups' table for one of its own (or loads strings) and leaves it would hand the
//   next test another table than the one it loads into, or the shipped translations where it
//   expects the templates' words;
// - the engine's clocks and the server clock on them, never set: one an earlier test set ran the
//   next test's server clock from another start (before its own start, it wrapped);
// - the offers' device clock on the stepped clock, which reads the wall clock once and then moves
//   with the engine's real time: kept from an earlier test, it runs behind the wall clock;
// - no mini game's scene up: the list of scenes loading or up outlives the scene itself, and a game
//   an earlier test left on took the next test's back key (the app ends it with the account);
// - the services the lower layers reach through interfaces, as the app installs them: a test that
//   uninstalled one (the settings' error texts) left every later error line empty;
// - no pending store purchases in the data folder: one an earlier test left was verified again
//   under the next test's store (and its statistics counted there);
// - no gallery picker open: it lies over the whole window and takes its touches. Cancelled, it
//   answers from the event loop, which runs here, before the next test.
class FreshProcessState : public ::testing::EmptyTestEventListener {
 public:
  void OnTestStart(const ::testing::TestInfo&) override {
    Vorl::Shell::LocalizationData::ResetForTests();
    Vorl::AppServices::Install();
    ForgetUnreleasedPayments();
    engine::Time::Reset();
    Vorl::Network::ServerTime::Initialize(0);
    Vorl::Offers::OfferClocks::ResetForTests();
    Vorl::UI::GameScenes::EndAccountSession();
    if (platform::GalleryPicker::IsPicking()) {
      platform::GalleryPicker::CancelPick();
      engine::Engine::ProcessEvents(0);
    }
  }
};

}  // namespace

}  // namespace vorltest

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  ::testing::UnitTest::GetInstance()->listeners().Append(new vorltest::FreshProcessState());
  // Each test process gets a data folder of its own.
  std::string tmpl = (std::filesystem::temp_directory_path() / "vorltest-XXXXXX").string();
  char* made = mkdtemp(tmpl.data());
  if (!made) {
    // A full or read-only temporary folder stops every test before it starts: say so, or the run
    // shows a failed test with no output at all.
    const int error = errno;
    std::cerr << "No data folder for the tests in " << std::filesystem::temp_directory_path().string() << ": "
              << std::strerror(error) << "\n";
    return 2;
  }
  vorltest::g_root = made;
  setenv("VORL_DATA_DIR", made, 1);
  // Windows are offscreen (no window manager, no exposure to wait for) and draw through OpenGL on
  // the test display, as a player's window draws.
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  vorltest::UseTestDisplay();
  int code;
  {
    engine::Application app(argc, argv);
    engine::Time::UseManualClock(true);
    // Tests and the sandbox's world reach no host but this machine.
    engine::LoopbackOnly::Enable(true);
    // The sign-in stand-ins answer from the tests' scripts in every build.
    platform::SocialSdks::UseScriptedAnswers(true);
    // The services the lower layers reach through interfaces, as the app installs them.
    Vorl::AppServices::Install();
    vorltest::ForgetUnreleasedPayments();
    // The sample prefabs the engine's and pools' tests instantiate live with the tests.
    engine::Prefabs::AddSearchRoot(VORL_TEST_ASSETS_DIR);
    // A QML warning is a fault of the prefab or the code that drives it: it fails the test that
    // meets it.
    engine::Ui::SetQmlWarningHandler([](const std::string& warning) { ADD_FAILURE() << "QML warning: " << warning; });
    code = RUN_ALL_TESTS();
  }
  std::error_code ec;
  std::filesystem::remove_all(vorltest::g_root, ec);
  return code;
}
