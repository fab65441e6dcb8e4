#include <atomic>
#include <filesystem>
#include <fstream>
#include <thread>

#include "analytics/AnalyticsTestSupport.h"
#include "analytics/LogHandler.h"
#include "core/utils/log/Logg.h"
#include "core/utils/common/MainThread.h"
#include "engine/loop/ApplicationState.h"
#include "engine/loop/Scene.h"

using Vorl::LogHandler;
using Vorl::Logg;
namespace fs = std::filesystem;

namespace {

class LogHandlerTest : public vorltest::AnalyticsTest {
 protected:
  void SetUp() override {
    AnalyticsTest::SetUp();
    LogHandler::ResetForTests();
  }
  void TearDown() override {
    Logg::EnableAllFilters();
    Logg::IsColoredModeActive = false;
    engine::ApplicationState::ResetForTests();
    LogHandler::ResetForTests();
    AnalyticsTest::TearDown();
  }
  LogHandler* StartRun() {
    handler = engine::SceneObject::Create("LogHandler")->MakeComponent<LogHandler>();
    Step();  // Start runs in the first frame
    return handler;
  }
  // A run that ends normally: the object goes, the finish mark is written.
  void EndRun() {
    engine::SceneObject::Destroy(handler->sceneObject());
    Step();
    handler = nullptr;
  }
  static std::string Read(const std::string& name) {
    std::string text;
    engine::Folders::ReadFile(LogHandler::logDirectoryPath() + "/" + name, text);
    return text;
  }
  LogHandler* handler = nullptr;
};

TEST_F(LogHandlerTest, EachStartKeepsThePreviousRunsLogAndEmptiesTemp) {
  StartRun();
  Logg::Log("first run line");
  EndRun();
  fs::create_directories(LogHandler::tempDirectoryPath() + "/left");
  { std::ofstream(LogHandler::tempDirectoryPath() + "/left/over.zip") << "x"; }
  LogHandler::ResetForTests();  // a new process prepares the folders again

  StartRun();
  Logg::Log("second run line");
  EXPECT_NE(Read("lastLog.txt").find("first run line"), std::string::npos);
  EXPECT_EQ(Read("log.txt").find("first run line"), std::string::npos);
  EXPECT_NE(Read("log.txt").find("[Log] second run line"), std::string::npos);
  EXPECT_NE(Read("log.txt").find("Started log client time:"), std::string::npos);
  EXPECT_TRUE(fs::is_empty(LogHandler::tempDirectoryPath()));
  EndRun();
}

TEST_F(LogHandlerTest, TheLogFileNeverHoldsASecret) {
  LogHandler::AddSecretValue("38400000-8cf0-11bd-b23e-10b96e40000d");  // an advertising id
  StartRun();
  Logg::LogWarning("advertising id: 38400000-8cf0-11bd-b23e-10b96e40000d");
  Logg::DebugLog(R"([MerovintEventLogger] Enqueued event: ["d__x",1,{"val":"a"},{"user_id_":"4242","device_uid_":"abc-def"},0])");
  Logg::DebugLog(R"(URL Loader: "http://h/api/session?token=T0KEN-1" done. {"accessToken":"A1B2C3","password":"pw12345"})");
  Logg::DebugLog("Device-Uid: 0123456789abcdef");
  const std::string log = Read("log.txt");
  for (const char* secret : {"38400000-8cf0-11bd-b23e-10b96e40000d", "4242", "abc-def", "T0KEN-1", "A1B2C3", "pw12345",
                             "0123456789abcdef"})
    EXPECT_EQ(log.find(secret), std::string::npos) << secret << "\n" << log;
  EXPECT_NE(log.find("\"val\":\"a\""), std::string::npos);
  EndRun();
}

TEST_F(LogHandlerTest, ARunThatEndedInTheForegroundIsReportedAtTheNextStart) {
  // The marks a previous run left: a crash in the foreground leaves only the start mark.
  struct Case {
    const char* name;
    bool start, finish, reported;
  };
  for (const auto& c : {Case{"crash in the foreground", true, false, true}, Case{"normal close", true, true, false},
                        Case{"killed in the background", true, true, false}, Case{"first run", false, false, false}}) {
    SCOPED_TRACE(c.name);
    recorder->errors.clear();
    LogHandler::ResetForTests();
    LogHandler::Init();
    const std::string dir = LogHandler::logDirectoryPath();
    fs::remove(dir + "/startup.mark");
    fs::remove(dir + "/finish.mark");
    if (c.start) std::ofstream(dir + "/startup.mark") << "then";
    if (c.finish) std::ofstream(dir + "/finish.mark") << "then";
    StartRun();
    ASSERT_EQ(recorder->errors.size(), c.reported ? 1u : 0u);
    if (c.reported) {
      EXPECT_EQ(recorder->errors[0].keyName, "unexpected_exit");
    }
    // This run is in the foreground now: a start mark without a finish mark.
    EXPECT_TRUE(fs::exists(dir + "/startup.mark"));
    EXPECT_FALSE(fs::exists(dir + "/finish.mark"));
    engine::ApplicationState::NotifyPause(true);
    EXPECT_TRUE(fs::exists(dir + "/finish.mark"));
    engine::ApplicationState::NotifyPause(false);
    EXPECT_FALSE(fs::exists(dir + "/finish.mark"));
    engine::ApplicationState::ResetForTests();
    EndRun();
  }
}

TEST_F(LogHandlerTest, ExceptionsAreReportedWhileTheTraceIsOn) {
  StartRun();
  Logg::LogCritical(std::runtime_error("boom"));
  ASSERT_EQ(recorder->errors.size(), 1u);
  EXPECT_EQ(recorder->errors[0].keyName, "exception");
  EXPECT_EQ(recorder->errors[0].val.rfind("boom", 0), 0u);
  EXPECT_NE(Read("log.txt").find("[Exception] boom"), std::string::npos);
  LogHandler::enableExceptionsTrace = false;
  Logg::LogCritical(std::runtime_error("quiet"));
  LogHandler::enableExceptionsTrace = true;
  EXPECT_EQ(recorder->errors.size(), 1u);
  EndRun();
}

TEST_F(LogHandlerTest, ExceptionReportsCarryTheMaskedText) {
  // The report goes to the event log and the crash reporter, which leave the device as the file
  // does; from the main thread and from a worker alike.
  LogHandler::AddSecretValue("38400000-8cf0-11bd-b23e-10b96e40000d");
  MainThread::instance()->Init();  // a worker's report goes out from the main thread
  StartRun();
  Logg::LogCritical(std::runtime_error(R"(bad answer {"userId":4242,"accessToken":"A1B2C3"} for 38400000-8cf0-11bd-b23e-10b96e40000d)"));
  std::thread([] { Logg::LogCritical(std::runtime_error(R"(worker: {"password":"pw12345"})")); }).join();
  Step();
  ASSERT_EQ(recorder->errors.size(), 2u);
  for (const auto& error : recorder->errors) {
    EXPECT_EQ(error.keyName, "exception");
    for (const char* secret : {"4242", "A1B2C3", "38400000-8cf0-11bd-b23e-10b96e40000d", "pw12345"})
      EXPECT_EQ(error.val.find(secret), std::string::npos) << secret << " in " << error.val;
  }
  EXPECT_EQ(recorder->errors[0].val.rfind("bad answer", 0), 0u);
  EXPECT_EQ(recorder->errors[1].val.rfind("worker:", 0), 0u);
  EndRun();
}

TEST_F(LogHandlerTest, AHandlerGoingAwayWaitsForAWorkersLine) {
  // Workers log while handlers come and go (a cache writer saving at shutdown): a line already
  // inside the handler finishes before its writer is freed. A sanitizer build reads freed memory
  // here without the wait.
  std::atomic<bool> stop = false;
  std::atomic<int> written = 0;
  std::thread worker([&] {
    while (!stop) {
      Logg::Log("worker line");
      ++written;
    }
  });
  for (int i = 0; i < 20; ++i) {
    auto* host = engine::SceneObject::Create("LogHandler");
    auto* made = host->MakeComponent<LogHandler>();
    made->StartLogWriting(false);
    // A busy machine may not run the worker at all while a handler lives: wait for two of its
    // lines, so at least one began and ended inside this handler's writer.
    for (const int before = written; written < before + 2;) std::this_thread::yield();
    engine::SceneObject::Destroy(host);
    Step();
  }
  stop = true;
  worker.join();
  EXPECT_NE(Read("log.txt").find("worker line"), std::string::npos);
}

TEST_F(LogHandlerTest, FiltersAndColourMode) {
  vorltest::LogCapture log;
  Logg::SetFilter(Vorl::LogLevelType::warning);
  Logg::Log("info-line");
  Logg::DebugLog("debug-line");
  Logg::LogWarning("warn-line");
  EXPECT_FALSE(log.Contains("info-line"));
  EXPECT_FALSE(log.Contains("debug-line"));
  EXPECT_TRUE(log.Contains("warn-line"));
  Logg::EnableAllFilters();
  Logg::IsColoredModeActive = true;
  EXPECT_EQ(Logg::SetStyle(Vorl::LogLevelType::debug, "x"), "<color=#007C3A>x</color>\n");
  EXPECT_EQ(Logg::SetStyle(Vorl::LogLevelType::information, "x"), "x");
  Logg::SetFilter(Vorl::LogLevelType::none);
  Logg::LogError("silenced");
  EXPECT_FALSE(log.Contains("silenced"));
}

TEST_F(LogHandlerTest, SupportReportClosesAndReopensInAppendMode) {
  StartRun();
  Logg::Log("before zip");
  handler->CloseWriter();
  EXPECT_FALSE(handler->isWriting());
  Logg::Log("while zipping");
  handler->StartLogWriting(true);
  Logg::Log("after zip");
  const std::string log = Read("log.txt");
  EXPECT_NE(log.find("before zip"), std::string::npos);
  EXPECT_EQ(log.find("while zipping"), std::string::npos);
  EXPECT_NE(log.find("after zip"), std::string::npos);
  EndRun();
}

}  // namespace
