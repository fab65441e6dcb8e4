// The credential store on a real secret service: a private session bus with a keyring daemon on
// it, started for the test and ended with it. Skipped, with the reason, where neither can run.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

#include "engine/loop/Engine.h"
#include "platform/SecretStore.h"
#include "support/TestSupport.h"

namespace {

using platform::SecretRead;
using platform::SecretStore;
namespace fs = std::filesystem;

std::string Shell(const std::string& command) {
  std::string out;
  if (FILE* pipe = ::popen(command.c_str(), "r")) {
    char buffer[512];
    while (size_t n = std::fread(buffer, 1, sizeof buffer, pipe)) out.append(buffer, n);
    ::pclose(pipe);
  }
  return out;
}

bool OnPath(const std::string& program) { return !Shell("command -v " + program + " 2>/dev/null").empty(); }

// A process keeps its first session-bus connection: one private bus per test process.
bool g_busStarted = false;

class SecretServiceTest : public vorltest::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    if (g_busStarted) GTEST_SKIP() << "one private bus per process: run each test in a process of its own, as ctest does";
    for (const char* program : {"dbus-daemon", "gnome-keyring-daemon", "dbus-send"})
      if (!OnPath(program)) GTEST_SKIP() << program << " is not installed: no secret service can run here";
    const fs::path root = fs::path(vorltest::TestDataRoot()) / "keyring";
    fs::create_directories(root / "run");
    fs::create_directories(root / "data");
    ::chmod((root / "run").c_str(), 0700);
    // A bus of the test's own, without service activation: nothing but the daemon started here
    // answers as the secret service.
    const fs::path config = root / "bus.conf";
    std::ofstream(config) << "<busconfig><type>session</type><listen>unix:tmpdir=" << root.string()
                          << "</listen><auth>EXTERNAL</auth><policy context=\"default\">"
                             "<allow send_destination=\"*\" eavesdrop=\"true\"/><allow eavesdrop=\"true\"/>"
                             "<allow own=\"*\"/></policy></busconfig>";
    const std::string bus =
        Shell("dbus-daemon --config-file='" + config.string() + "' --fork --print-address=1 --print-pid=1 2>/dev/null");
    const auto newline = bus.find('\n');
    if (newline == std::string::npos) GTEST_SKIP() << "no private session bus could start";
    _address = bus.substr(0, newline);
    _busPid = std::atoi(bus.c_str() + newline + 1);
    g_busStarted = true;
    const std::string env = "env DBUS_SESSION_BUS_ADDRESS='" + _address + "' HOME='" + root.string() + "' XDG_DATA_HOME='" +
                            (root / "data").string() + "' XDG_RUNTIME_DIR='" + (root / "run").string() + "' ";
    // A password on standard input unlocks (and first creates) the login keyring.
    _keyringPid = std::atoi(
        Shell(env + "sh -c 'printf vorltest | gnome-keyring-daemon --foreground --unlock --components=secrets "
                  ">/dev/null 2>&1 & echo $!'")
            .c_str());
    // The bus outlives this process by a moment: a session-bus connection whose bus goes away ends
    // its process, so a watcher ends the bus (and the keyring) once the test process has ended.
    Shell("sh -c 'while kill -0 " + std::to_string(::getpid()) + " 2>/dev/null; do sleep 0.2; done; kill " +
          std::to_string(_busPid) + " " + std::to_string(_keyringPid) + "' >/dev/null 2>&1 &");
    const std::string ask = env + "dbus-send --session --dest=org.freedesktop.DBus --print-reply /org/freedesktop/DBus "
                                  "org.freedesktop.DBus.NameHasOwner string:org.freedesktop.secrets 2>/dev/null";
    // The daemon starts on its own time; this waits for a process, not for the code under test.
    bool up = false;
    for (int i = 0; i < 100 && !up; ++i) {
      up = Shell(ask).find("boolean true") != std::string::npos;
      if (!up) std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    if (!up) GTEST_SKIP() << "the keyring daemon did not take the secret service's name";
    setenv("DBUS_SESSION_BUS_ADDRESS", _address.c_str(), 1);
    fs::remove(SecretStore::choiceFilePath());
    fs::remove(SecretStore::fallbackFilePath());
    SecretStore::ResetForTests();
    // A keyring daemon started a moment ago creates and unlocks its keyring on first use, which
    // on a machine busy with a whole test run can take longer than the app's 3 s: the choice and
    // the first writes here must not count a slow start as a service that does not answer.
    SecretStore::SetServiceTimeoutForTests(kPatientMs);
  }
  static constexpr int kPatientMs = 20000;
  void TearDown() override {
    SecretStore::SetServiceTimeoutForTests(0);
    SecretStore::ResetForTests();
    if (_keyringPid > 0) {
      ::kill(_keyringPid, SIGCONT);
      ::kill(_keyringPid, SIGTERM);
    }
    EngineTest::TearDown();
  }
  std::string _address;
  pid_t _busPid = 0;
  pid_t _keyringPid = 0;
};

TEST_F(SecretServiceTest, TheServiceIsChosenKeptAndStoresReadsAndDeletes) {
  ASSERT_EQ(SecretStore::backend(), SecretStore::Backend::SecretService);
  EXPECT_EQ(SecretStore::Get("mobileDeviceToken").status, SecretRead::Status::Absent);
  const std::string token = "device-token+/%=\"\n\x01";
  ASSERT_TRUE(SecretStore::Set("mobileDeviceToken", token));
  SecretStore::ResetForTests();  // the app starts again
  EXPECT_EQ(SecretStore::backend(), SecretStore::Backend::SecretService);
  EXPECT_EQ(SecretStore::Get("mobileDeviceToken").valueIfAny(), token);
  EXPECT_FALSE(fs::exists(SecretStore::fallbackFilePath())) << "nothing in the fallback file";
  ASSERT_TRUE(SecretStore::Delete("mobileDeviceToken"));
  EXPECT_EQ(SecretStore::Get("mobileDeviceToken").status, SecretRead::Status::Absent);
  EXPECT_TRUE(SecretStore::Delete("neverWritten"));
}

TEST_F(SecretServiceTest, AServiceThatStopsAnsweringIsUnavailableAndItsLateAnswerIsHarmless) {
  ASSERT_EQ(SecretStore::backend(), SecretStore::Backend::SecretService);
  ASSERT_TRUE(SecretStore::Set("mobileDeviceToken", "kept"));
  SecretStore::SetServiceTimeoutForTests(300);
  ::kill(_keyringPid, SIGSTOP);
  const SecretRead read = SecretStore::Get("mobileDeviceToken");
  EXPECT_EQ(read.status, SecretRead::Status::Unavailable) << "no answer is not \"nothing stored\"";
  EXPECT_FALSE(SecretStore::Set("mobileDeviceToken", "replacement"));
  EXPECT_EQ(SecretStore::jobsInFlight(), 2) << "the unanswered jobs go on";

  // The late answers land in jobs that still live, and end them.
  ::kill(_keyringPid, SIGCONT);
  EXPECT_TRUE(engine::Engine::StepUntil([] { return SecretStore::jobsInFlight() == 0; }, 600, engine::Engine::kFrameTime, 10));
  SecretStore::SetServiceTimeoutForTests(kPatientMs);
  EXPECT_TRUE(SecretStore::Get("mobileDeviceToken").hasValue()) << "answers again once the service does";

  ::kill(_keyringPid, SIGTERM);
  for (int i = 0; i < 100 && ::kill(_keyringPid, 0) == 0; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(50));
  _keyringPid = 0;
  SecretStore::SetServiceTimeoutForTests(0);
  EXPECT_EQ(SecretStore::Get("mobileDeviceToken").status, SecretRead::Status::Unavailable) << "a service gone away";
}

}  // namespace
