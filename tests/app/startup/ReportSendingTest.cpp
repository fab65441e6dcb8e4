// The backend-error dialog's report: the zipped log folder with the device's facts goes to the
// sandbox once per run, and the log file goes on being written after it.
#include <filesystem>
#include <fstream>

#include "analytics/LogHandler.h"
#include "app/startup/StartupTestSupport.h"
#include "room/extras/ReportService.h"

namespace startup_test {
namespace {

class ReportSendingTest : public StartupTest {};

TEST_F(ReportSendingTest, TheLogReportGoesOncePerRunAndTheLogFileStaysOpen) {
  // The log handler is created before the app starts, so it is already there when the report is
  // built from the logs.
  auto* logHost = engine::SceneObject::Create("Analytics");
  auto* logHandler = logHost->MakeComponent<Vorl::LogHandler>();
  server.SetHandler("api/feedback/report", [](const sandbox::ReceivedRequest&) {
    return sandbox::Answer::Envelope({{"success", true}, {"error", ""}});
  });
  StartApp();
  ASSERT_TRUE(StepUntil([&] { return CurrentScreen() == "LobbyScreen" && !LoadingVisible(); }, 900));
  // A borrowed pointer: the game record owns the service, so it is used only while the app runs.
  Vorl::ReportService* reports = initializer->game().reportService.get();
  ASSERT_TRUE(reports) << "the dialog's report reaches the record's report service";

  // Counts callback runs rather than setting a flag, so that a second completion would show.
  int completed = 0;
  reports->SendReport("player@example.org", [&] { ++completed; });
  vorltest::LogCapture sending;
  ASSERT_TRUE(StepUntil([&] { return completed == 1; }, 600));
  EXPECT_FALSE(sending.Contains("The report was not sent"));
  const auto sent = server.LastRequest("api/feedback/report");
  ASSERT_TRUE(sent.has_value());
  // Checked fatally, since the next line dereferences the part.
  ASSERT_NE(sent->Part("email"), nullptr);
  EXPECT_EQ(sent->Part("email")->data, "player@example.org");
  const auto* archive = sent->Part("logFile");
  ASSERT_NE(archive, nullptr);
  EXPECT_TRUE(archive->isFile());
  EXPECT_EQ(archive->data.substr(0, 2), "PK") << "a ZIP archive";
  EXPECT_NE(sent->Part("app_version"), nullptr);
  EXPECT_TRUE(logHandler->isWriting()) << "the rest of the run is still logged";

  // A fresh capture, so the message looked for below can only come from the second call.
  vorltest::LogCapture log;
  reports->SendReport("player@example.org", [&] { ++completed; });
  // The refused call has no completion to wait for, so thirty frames give a wrongly sent report
  // time to show. The callback count and the request count both stay at 1: the second callback is
  // dropped, not run.
  Step(30);
  EXPECT_TRUE(log.Contains("[ReportService] Report already sent!"));
  EXPECT_EQ(completed, 1);
  EXPECT_EQ(server.RequestCount("api/feedback/report"), 1);
}

}  // namespace
}  // namespace startup_test
