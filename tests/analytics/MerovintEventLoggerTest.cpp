/*
 * Runs the event logger against a local sandbox server and follows events along their path: Log
 * appends a line to the pending pack, ten lines complete a pack, complete packs are uploaded up to
 * ten per request, and a successful upload removes them from memory and disk. Faults are set as
 * the server's answer for the event path. Restart destroys the logger but keeps its files, so the
 * next Make shows what a following run finds. Disk writes may still be running when a call
 * returns, so tests wait for them before they count or read files.
 */
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "analytics/AnalyticsTestSupport.h"
#include "analytics/EventStorage.h"
#include "analytics/MerovintEventLogger.h"
#include "analytics/TimestampProvider.h"
#include "engine/device/Guid.h"
#include "engine/loop/ApplicationState.h"
#include "engine/loop/Engine.h"
#include "engine/loop/Scene.h"
#include "engine/loop/Time.h"
#include "engine/net/WebRequest.h"
#include "sandbox/Sandbox.h"
#include "sandbox/Statistics.h"

using Vorl::MerovintEventLogger;
using Vorl::StatisticData;
namespace fs = std::filesystem;

namespace {

// Stands still until a test moves it, which makes both the timestamps and the ids within a second
// predictable.
struct FixedClock : Vorl::ITimestampProvider {
  int32_t now = 1'700'000'000;
  int32_t Get() override { return now; }
};

class MerovintEventLoggerTest : public vorltest::AnalyticsTest {
 protected:
  void SetUp() override {
    AnalyticsTest::SetUp();
    ASSERT_TRUE(server.Start());
  }
  void TearDown() override {
    // The logger belongs to its scene object and this pointer only borrows it. Waiting here keeps
    // a late write from landing in the data folder after the base has cleared it.
    if (logger) logger->storage()->persistentStorage().WaitForWrites();
    logger = nullptr;
    AnalyticsTest::TearDown();
  }

  MerovintEventLogger::Settings Settings(int autoFlush = 0) {
    MerovintEventLogger::Settings s;
    s.Uri = server.baseUrl() + sandbox::kEventLogPath;
    s.Domain = "vorltest";
    s.AutoFlushTimeout = autoFlush;
    // Short, so that a stalled answer ends as a failed upload within the 600 steps WaitUploads
    // allows.
    s.UploadTimeoutSeconds = 2;
    return s;
  }
  // Stored packs are already loaded when this returns, so files a test prepares must be in place
  // before the call. A previous logger has to be gone by then, through Restart, as the pointer is
  // simply replaced.
  MerovintEventLogger* Make(MerovintEventLogger::Settings s) {
    auto* object = engine::SceneObject::Create("EventLogger");
    logger = object->MakeComponent<MerovintEventLogger>(std::move(s));
    logger->SetTimestampProvider(clock);
    return logger;
  }
  // Stands in for the end of a run: the object goes, the files stay.
  void Restart() {
    // The storage is reached through the logger, so the wait has to come before the object is
    // destroyed.
    logger->storage()->persistentStorage().WaitForWrites();
    engine::SceneObject::Destroy(logger->sceneObject());
    logger = nullptr;
    Step();
  }
  void LogEvents(int count, const std::string& type = "ev") {
    // n starts at 0 in each call, so it tells the position of an event within its batch.
    for (int i = 0; i < count; ++i) logger->Log(type, StatisticData{{"n", i}}, std::nullopt);
  }
  bool WaitUploads() {
    return engine::Engine::StepUntil([&] { return logger->uploadsInFlight() == 0; }, 600);
  }
  // Counts whatever regular files are there, temporary ones included. If the folder cannot be
  // opened, the iterator is at its end at once and the count is 0.
  size_t FilesOnDisk() {
    logger->storage()->persistentStorage().WaitForWrites();
    size_t n = 0;
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(logger->packDirectory(), ec)) n += e.is_regular_file() ? 1 : 0;
    return n;
  }

  sandbox::Sandbox server;
  std::shared_ptr<FixedClock> clock = std::make_shared<FixedClock>();
  MerovintEventLogger* logger = nullptr;
};

TEST_F(MerovintEventLoggerTest, LinesHaveTheFiveElementsAndIdsCountWithinASecond) {
  server.SetAnswer(sandbox::kEventLogPath, sandbox::Answer::Stalled());  // nothing leaves in this test
  Make(Settings());
  // The values cover a number, a text whose quote has to be escaped, and an explicit null.
  logger->Log("session_log", StatisticData{{"count", 1}, {"val", "x\"y"}, {"nul", Vorl::IntOrString::Null()}},
              std::nullopt);
  logger->Log("b", StatisticData{}, StatisticData{{"d", "e"}});
  clock->now += 1;
  logger->Log("c", StatisticData{}, std::nullopt);
  const std::string content = logger->storage()->CompletePacks().empty()
                                  ? std::string()
                                  : logger->storage()->CompletePacks()[0].second->GetContent();
  std::string text;
  logger->storage()->persistentStorage().WaitForWrites();
  // Three events do not complete a pack, so they are read from the pending pack's file, which is
  // written before the pack is full.
  ASSERT_TRUE(logger->storage()->persistentStorage().Read(logger->storage()->pendingPackId(), text));
  std::vector<nlohmann::json> lines;
  // s is the start of a line and e its newline; text after the last newline would not be parsed.
  for (size_t s = 0, e; (e = text.find('\n', s)) != std::string::npos; s = e + 1)
    lines.push_back(nlohmann::json::parse(text.substr(s, e - s)));
  ASSERT_EQ(lines.size(), 3u);
  // The elements are domain and type joined by two underscores, the timestamp, the two data sets
  // and the id. A missing second set is written as an empty object, not as null.
  EXPECT_EQ(lines[0], nlohmann::json::parse(R"(["vorltest__session_log",1700000000,{"count":1,"val":"x\"y","nul":null},{},0])"));
  // The second event falls in the same second and gets id 1; the third comes a second later, so
  // its id starts at 0 again.
  EXPECT_EQ(lines[1][4], 1);
  EXPECT_EQ(lines[1][3], nlohmann::json({{"d", "e"}}));
  EXPECT_EQ(lines[2][1], 1700000001);
  EXPECT_EQ(lines[2][4], 0);
  // Compact: no spaces outside texts.
  EXPECT_EQ(text.find(", "), std::string::npos);
}

TEST_F(MerovintEventLoggerTest, EventsReachTheEndpointInPacksOfTenAndUploadsOfTenPacks) {
  server.SetAnswer(sandbox::kEventLogPath, sandbox::Answer::Error(503, 503, "busy"));
  Make(Settings());
  LogEvents(125);  // twelve complete packs and five events pending
  EXPECT_EQ(logger->storage()->CompletePacks().size(), 12u);
  EXPECT_EQ(logger->storage()->pendingPackSize(), 5);
  ASSERT_TRUE(WaitUploads());
  // The failed uploads removed nothing: all twelve packs are still there.
  EXPECT_EQ(logger->storage()->CompletePacks().size(), 12u);
  Restart();
  server.ClearAnswer(sandbox::kEventLogPath);
  server.ClearRequests();

  // The next run finds thirteen packs (the pending one included) and sends ten, then three.
  Make(Settings());
  EXPECT_EQ(logger->storage()->CompletePacks().size(), 13u);
  logger->Flush();
  // Called while the first upload is still running, so it has to leave that upload's ten packs
  // alone and take the other three.
  logger->Flush();
  ASSERT_TRUE(WaitUploads());
  const auto bodies = server.RequestsTo(sandbox::kEventLogPath);
  ASSERT_EQ(bodies.size(), 2u);
  // A pack ends with a newline and one more separates it from the next, so each "\n\n" is a
  // boundary: nine boundaries mean ten packs.
  auto packsIn = [](const std::string& body) {
    size_t n = 0;
    for (size_t at = 0; (at = body.find("\n\n", at)) != std::string::npos; at += 2) ++n;
    return n + 1;
  };
  EXPECT_EQ(packsIn(bodies[0].body), 10u);
  EXPECT_EQ(packsIn(bodies[1].body), 3u);
  EXPECT_EQ(bodies[0].body.back(), '\n');
  // Twelve packs of ten and the five pending events: 12 * 10 + 5 = 125, so the total shows neither
  // a loss nor a repeat.
  EXPECT_EQ(sandbox::EventLogLines(server).size(), 125u);
  EXPECT_TRUE(logger->storage()->CompletePacks().empty());
  EXPECT_EQ(FilesOnDisk(), 0u);
}

TEST_F(MerovintEventLoggerTest, ServerErrorStallAndResetKeepThePacksForTheNextRun) {
  // An error status, an answer that does not come before the timeout, a connection reset partway
  // through the answer, and a dropped one. None of them may count as delivered.
  const std::vector<std::pair<const char*, sandbox::Answer>> faults = {
      {"500", sandbox::Answer::Error(500, 500, "down")},
      {"stall", sandbox::Answer::Stalled()},
      {"reset", sandbox::Answer::ResetMidAnswer({{"ok", true}})},
      {"drop", sandbox::Answer::Dropped()},
  };
  for (const auto& [name, answer] : faults) {
    SCOPED_TRACE(name);
    server.SetAnswer(sandbox::kEventLogPath, answer);
    server.ClearRequests();
    Make(Settings());
    LogEvents(20);
    ASSERT_TRUE(WaitUploads());
    // A lower bound only, as the number of requests the two packs need is not the point here.
    EXPECT_GE(server.RequestCount(sandbox::kEventLogPath), 1);
    EXPECT_EQ(logger->storage()->CompletePacks().size(), 2u);
    EXPECT_EQ(FilesOnDisk(), 2u);
    Restart();

    server.ClearAnswer(sandbox::kEventLogPath);
    server.ClearRequests();
    Make(Settings());
    logger->Flush();
    ASSERT_TRUE(WaitUploads());
    EXPECT_EQ(sandbox::EventLogLines(server).size(), 20u);
    // The folder is empty again after each round, which the count of two packs in the next round
    // relies on.
    EXPECT_EQ(FilesOnDisk(), 0u);
    Restart();
  }
}

TEST_F(MerovintEventLoggerTest, APackCutInHalfIsSkippedAtStartAndTheRestGo) {
  server.SetAnswer(sandbox::kEventLogPath, sandbox::Answer::Error(503, 503, "busy"));
  Make(Settings());
  LogEvents(30);
  ASSERT_TRUE(WaitUploads());
  const std::string dir = logger->packDirectory();
  Restart();
  // Cut one pack in the middle of a line, as a failing disk or an old writer would leave it, and
  // leave a stray temporary file beside it.
  std::vector<fs::path> packs;
  // The order of a directory listing is unspecified, so packs[1] may be any of the three. The test
  // holds for each, since they all have ten events.
  for (const auto& e : fs::directory_iterator(dir)) packs.push_back(e.path());
  ASSERT_EQ(packs.size(), 3u);
  std::string text;
  ASSERT_TRUE(engine::Folders::ReadFile(packs[1].string(), text));
  { std::ofstream(packs[1], std::ios::binary | std::ios::trunc) << text.substr(0, text.size() / 2 + 3); }
  { std::ofstream(fs::path(dir) / (packs[0].filename().string() + ".Xy12ab")) << "[\"partial"; }

  server.ClearAnswer(sandbox::kEventLogPath);
  server.ClearRequests();
  // Damaged packs are reported while the logger is being made, so the capture has to exist before
  // Make.
  vorltest::LogCapture log;
  Make(Settings());
  EXPECT_TRUE(log.Contains("Skipped a damaged pack " + packs[1].filename().string()));
  EXPECT_EQ(logger->storage()->CompletePacks().size(), 2u);
  logger->Flush();
  ASSERT_TRUE(WaitUploads());
  const auto events = sandbox::EventLogEvents(server);
  // Thirty events less the ten of the damaged pack, whose intact lines are not sent either.
  ASSERT_EQ(events.size(), 20u);
  for (const auto& e : events) EXPECT_TRUE(e.is_array() && e.size() == 5) << e.dump();
  // The count would include the damaged pack and the stray file, so both have been deleted as
  // well.
  EXPECT_EQ(FilesOnDisk(), 0u);
}

TEST_F(MerovintEventLoggerTest, PacksKeptOfflineAreBoundedOldestFirst) {
  auto s = Settings();
  s.Uri = "http://127.0.0.1:1/eventlog";  // nothing listens there
  s.MaxStoredPacks = 3;
  Make(s);
  vorltest::LogCapture log;
  // Fifty events make five packs against a limit of three: events 0 to 19 are dropped and 20 to 49
  // stay.
  LogEvents(50);
  ASSERT_TRUE(WaitUploads());
  EXPECT_EQ(logger->storage()->CompletePacks().size(), 3u);
  EXPECT_TRUE(log.Contains("dropped the oldest"));
  EXPECT_TRUE(log.Contains("[MerovintEventLogger] Failed to send data:"));
  // The packs that stayed are the newest: their first line is event 20.
  const auto& first = logger->storage()->CompletePacks()[0].second->GetContent();
  EXPECT_NE(first.find("{\"n\":20}"), std::string::npos) << first;
}

TEST_F(MerovintEventLoggerTest, FlushTimerAndResume) {
  server.SetAnswer(sandbox::kEventLogPath, sandbox::Answer::Stalled());
  Make(Settings(10));
  LogEvents(3);
  EXPECT_FALSE(logger->allowFlush());
  engine::ApplicationState::NotifyPause(true);
  engine::ApplicationState::NotifyPause(false);  // before the first tick: no flush
  EXPECT_EQ(logger->storage()->pendingPackSize(), 3);
  // 602 frames of 1/60 s, just over the ten-second timeout. The tick closes the pending pack
  // although it holds only three events.
  Step(60 * 10 + 2);
  EXPECT_TRUE(logger->allowFlush());
  EXPECT_EQ(logger->storage()->pendingPackSize(), 0);
  EXPECT_EQ(logger->storage()->CompletePacks().size(), 1u);
  LogEvents(2);
  engine::ApplicationState::NotifyPause(true);
  engine::ApplicationState::NotifyPause(false);
  // After the first tick, coming back from a pause flushes at once, without waiting for the timer.
  EXPECT_EQ(logger->storage()->pendingPackSize(), 0);
  engine::ApplicationState::ResetForTests();
}

TEST_F(MerovintEventLoggerTest, AfterAFailureUploadsWaitDoublingToTenMinutesAndASuccessEndsTheWait) {
  server.SetAnswer(sandbox::kEventLogPath, sandbox::Answer::Error(503, 503, "busy"));
  Make(Settings(10));
  const auto now = [] { return engine::Time::realtimeSinceStartup(); };
  // Waiting goes in steps of a second; an upload in flight in frames, so its answer is read.
  const auto waitForStart = [&](double seconds) {
    return engine::Engine::StepUntil([&] { return logger->uploadsInFlight() > 0; }, static_cast<int>(seconds) + 2, 1.0f);
  };
  const auto waitForEnd = [&] { return WaitUploads(); };
  LogEvents(10);
  // The tenth event completes a pack and its upload starts within Log, before a frame has passed.
  ASSERT_EQ(logger->uploadsInFlight(), 1);
  ASSERT_TRUE(waitForEnd());
  EXPECT_EQ(logger->retryDelaySeconds(), 10);
  // An outage costs one upload per wait, not one per event.
  LogEvents(30);
  // Three more packs became complete, but the wait after the failure holds their upload back.
  EXPECT_EQ(logger->uploadsInFlight(), 0);
  int uploads = 1;
  // The delay expected after each further failure. It doubles from 10, and 320 would become 640
  // but is capped at 600, where it stays.
  for (double next : {20.0, 40.0, 80.0, 160.0, 320.0, 600.0, 600.0}) {
    SCOPED_TRACE(next);
    const double failedAt = now();
    const double wait = logger->retryDelaySeconds();
    // The timer that retries ticks every ten seconds, so the upload may start up to one period
    // after the wait ends; the eleventh second allows for the one-second steps.
    ASSERT_TRUE(waitForStart(wait + 11));
    ++uploads;
    EXPECT_GE(now() - failedAt, wait);
    EXPECT_LE(now() - failedAt, wait + 11) << "the flush timer retries once the wait is over";
    ASSERT_TRUE(waitForEnd());
    EXPECT_EQ(logger->retryDelaySeconds(), next);
  }
  // The first upload and one for each of the seven waits: eight requests for the whole outage.
  EXPECT_EQ(server.RequestCount(sandbox::kEventLogPath), uploads);

  server.ClearAnswer(sandbox::kEventLogPath);
  server.ClearRequests();
  ASSERT_TRUE(waitForStart(611));
  ASSERT_TRUE(waitForEnd());
  EXPECT_EQ(logger->retryDelaySeconds(), 0);
  // The ten events from the start and the thirty logged during the wait make four packs, which fit
  // into one upload.
  EXPECT_EQ(sandbox::EventLogLines(server).size(), 40u);
  LogEvents(10);
  EXPECT_EQ(logger->uploadsInFlight(), 1) << "with the endpoint back, a complete pack goes at once";
  ASSERT_TRUE(waitForEnd());
}

TEST_F(MerovintEventLoggerTest, AWriteKilledHalfwayNeverLeavesAPartUnderThePacksName) {
  server.SetAnswer(sandbox::kEventLogPath, sandbox::Answer::Stalled());
  Make(Settings());
  // Armed before the first event, so that already the first write of the pack is cut short.
  logger->storage()->persistentStorage().KillWritesAfterForTests(25);
  LogEvents(3);  // the pending pack's first write
  LogEvents(7);  // and its rewrites up to complete
  const std::string dir = logger->packDirectory();
  size_t packFiles = 0;
  for (const auto& e : fs::directory_iterator(dir)) {
    std::string text;
    ASSERT_TRUE(engine::Folders::ReadFile(e.path().string(), text));
    // A part may be left under a temporary name; a file under any other name has to be a whole
    // pack.
    if (e.path().extension() == ".tmp") continue;
    ++packFiles;
    EXPECT_TRUE(Vorl::EventStorage::IsWholePack(text)) << e.path() << ": " << text;
  }
  EXPECT_EQ(packFiles, 0u);
  // The next run finds no pack and clears what the kill left.
  Restart();
  Make(Settings());
  EXPECT_TRUE(logger->storage()->CompletePacks().empty());
  // This count includes temporary files, so it shows that the new run removed the leftover.
  EXPECT_EQ(FilesOnDisk(), 0u);
}

TEST_F(MerovintEventLoggerTest, EmptyDomainDropsEventsAndAMissingClockIsRefused) {
  auto s = Settings();
  s.Domain = "";
  vorltest::LogCapture log;
  // An empty domain does not stop the logger from being made. It warns once here and again for an
  // event, which is dropped before it reaches the pending pack.
  Make(s);
  EXPECT_TRUE(log.Contains("[MerovintEventLogger] Empty domain - nothing will be sent"));
  LogEvents(1);
  EXPECT_TRUE(log.Contains("[MerovintEventLogger] Empty domain - event will not be sent"));
  EXPECT_EQ(logger->storage()->pendingPackSize(), 0);
  EXPECT_THROW(logger->SetTimestampProvider(nullptr), std::invalid_argument);
}

// The id restarts at 0 when the second changes, so timestamp and id together tell events apart: 5
// gives 0 and 1, then 6 gives 0 and 1.
TEST(IdProviderTest, CountsWithinOneSecond) {
  Vorl::IdProvider ids;
  EXPECT_EQ(ids.Get(5), 0);
  EXPECT_EQ(ids.Get(5), 1);
  EXPECT_EQ(ids.Get(6), 0);
  EXPECT_EQ(ids.Get(6), 1);
}

// A whole pack has at least one line, ends with a newline and holds no empty line. "[1]\n[2]" is
// refused although both lines look complete, because the missing last newline is the sign of a
// write that was cut short.
TEST(EventStorageTest, WholePackCheck) {
  EXPECT_TRUE(Vorl::EventStorage::IsWholePack("[1]\n[2]\n"));
  EXPECT_FALSE(Vorl::EventStorage::IsWholePack("[1]\n[2"));
  EXPECT_FALSE(Vorl::EventStorage::IsWholePack("[1]\n[2]"));
  EXPECT_FALSE(Vorl::EventStorage::IsWholePack(""));
  EXPECT_FALSE(Vorl::EventStorage::IsWholePack("[1]\n\n"));
}

}  // namespace
