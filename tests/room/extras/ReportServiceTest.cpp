// The log report against the sandbox: the device's facts and the masked log folder as one ZIP
// archive, sent once per run, with the log going on and no archive left behind.
#include <zip.h>

#include <filesystem>
#include <fstream>
#include <map>

#include "net/backend/LogMask.h"
#include "engine/device/DeviceInfo.h"
#include "analytics/LogHandler.h"
#include "core/utils/log/Logg.h"
#include "engine/device/Folders.h"
#include "net/backend/BackendTestSupport.h"
#include "room/extras/ReportService.h"

namespace {

using namespace backend_test;
using Vorl::LogHandler;
using Vorl::Logg;
using Vorl::ReportService;
namespace fs = std::filesystem;

// The entries of a ZIP archive held in memory, by name.
std::map<std::string, std::string> Unzip(const std::string& bytes) {
  // Reads the archive straight from memory. An archive that cannot be opened gives an empty map,
  // which the tests notice as a missing entry. The zero passed to the source means libzip does not
  // own the buffer, so bytes must outlive the archive.
  std::map<std::string, std::string> entries;
  zip_error_t error;
  zip_error_init(&error);
  zip_source_t* source = zip_source_buffer_create(bytes.data(), bytes.size(), 0, &error);
  zip_t* archive = source ? zip_open_from_source(source, ZIP_RDONLY, &error) : nullptr;
  if (!archive) {
    // libzip takes over the source only when the open succeeds; after a failure it still belongs
    // to the caller and has to be freed here.
    if (source) zip_source_free(source);
    zip_error_fini(&error);
    return entries;
  }
  for (zip_int64_t i = 0; i < zip_get_num_entries(archive, 0); ++i) {
    zip_stat_t stat;
    if (zip_stat_index(archive, static_cast<zip_uint64_t>(i), 0, &stat) != 0) continue;
    // The size in the stat is the uncompressed one, so the string is made large enough for the
    // whole entry before reading.
    std::string data(static_cast<size_t>(stat.size), '\0');
    if (zip_file_t* file = zip_fopen_index(archive, static_cast<zip_uint64_t>(i), 0)) {
      zip_fread(file, data.data(), stat.size);
      zip_fclose(file);
    }
    entries[stat.name] = data;
  }
  // Closing also releases the source that the archive took over, so there is no separate free on
  // this path.
  zip_close(archive);
  zip_error_fini(&error);
  return entries;
}

// Counts the direct entries of a folder, subfolders included, without descending. The error_code
// overloads keep a missing folder from throwing: it counts as 0, so a result of 0 means empty or
// absent.
size_t FilesIn(const std::string& folder) {
  std::error_code ec;
  size_t n = 0;
  for (auto it = fs::directory_iterator(folder, ec); !ec && it != fs::directory_iterator(); it.increment(ec)) ++n;
  return n;
}

// Fixture with a live log handler, the service under test and a sandbox route that accepts or
// refuses the report as the accept flag says.
class ReportServiceTest : public BackendTest {
 protected:
  void SetUp() override {
    BackendTest::SetUp();
    // The log handler keeps state beyond one component, so it is reset before a new one is made
    // and again in TearDown. The step gives the new component a frame before the service is used.
    LogHandler::ResetForTests();
    log = engine::SceneObject::Create("LogHandler")->MakeComponent<LogHandler>();
    Step();
    service = std::make_unique<ReportService>();
    service->SetupDependencies(backend);
    // The handler reads accept when a request arrives, not when it is installed, so a test can
    // turn a refusal into an acceptance between two sends.
    server.SetHandler("api/feedback/report", [this](const sandbox::ReceivedRequest&) {
      return sandbox::Answer::Envelope({{"success", accept}, {"error", accept ? "" : "busy"}});
    });
  }
  void TearDown() override {
    // The service goes first because it was wired to the backend that the base then takes down.
    service.reset();
    LogHandler::ResetForTests();
    BackendTest::TearDown();
  }
  // Sends and waits for the sandbox's answer; the number of completions.
  int Send(const std::string& email) {
    // The count is taken before sending, so the wait ends on a new request and not on an earlier
    // one. When the service sends nothing, the wait runs to its limit of 1200. The returned number
    // is the running total over the test, not the completions of this call alone.
    const int before = server.RequestCount("api/feedback/report");
    service->SendReport(email, [this] { ++completed; });
    engine::Engine::StepUntil([&] { return server.RequestCount("api/feedback/report") > before && !service->isSending(); }, 1200);
    Step(10);
    return completed;
  }

  LogHandler* log = nullptr;
  std::unique_ptr<ReportService> service;
  bool accept = true;
  int completed = 0;
};

TEST_F(ReportServiceTest, TheMaskedLogFolderGoesOnceWithTheDeviceFactsAndNoArchiveStays) {
  Logg::Log("before the report");
  // A file in the folder that did not go through the line mask, as an older run's may not have.
  { std::ofstream(LogHandler::logDirectoryPath() + "/extra.txt") << R"({"token":"t0ps3cret","password":"hunter2","note":"kept"})"; }

  accept = false;
  EXPECT_EQ(Send("me@example.org"), 0) << "a refused send completes nothing";
  EXPECT_FALSE(service->reportSent());
  EXPECT_TRUE(log->isWriting()) << "the log goes on after a failed report";
  EXPECT_EQ(FilesIn(LogHandler::tempDirectoryPath()), 0u) << "the archive is deleted once read";

  accept = true;
  EXPECT_EQ(Send("me@example.org"), 1) << "a later call may send again";
  EXPECT_TRUE(service->reportSent());
  EXPECT_EQ(FilesIn(LogHandler::tempDirectoryPath()), 0u);
  // This is the second request, the accepted one; the refused one came before it.
  const auto sent = server.LastRequest("api/feedback/report");
  ASSERT_TRUE(sent.has_value());
  for (const char* field : {"device_info", "device_id", "os_info", "app_version", "email"})
    EXPECT_NE(sent->Part(field), nullptr) << field;
  // rfind with position 0 looks at the start of the text alone, so a result of 0 means that the
  // field begins with this label.
  EXPECT_EQ(sent->Part("device_info")->data.rfind("INFO_PROCESSOR_TYPE: ", 0), 0u);
  EXPECT_NE(sent->Part("device_info")->data.find("; INFO_DEVICE_MODEL: "), std::string::npos);
  // Nothing that names the machine or the device goes beside the masked logs.
  EXPECT_EQ(sent->Part("device_info")->data.find("INFO_DEVICE_NAME"), std::string::npos);
  // An empty host name is skipped because find matches an empty string at position 0, which would
  // fail the check without any name being there.
  if (const std::string host = engine::DeviceInfo::deviceName(); !host.empty()) {
    EXPECT_EQ(sent->Part("device_info")->data.find(host), std::string::npos);
  }
  // The field is still sent, but with the mask in place of the identifier.
  EXPECT_EQ(sent->Part("device_id")->data, Vorl::Network::LogMask::kMask);
  EXPECT_EQ(sent->Part("os_info")->data.rfind("OS_INFO: ", 0), 0u);
  const auto* archive = sent->Part("logFile");
  ASSERT_NE(archive, nullptr);
  ASSERT_TRUE(archive->isFile());
  // 36 characters are the 32 hexadecimal digits and 4 hyphens of a GUID; an extension such as
  // ".zip" would make it 40.
  EXPECT_EQ(archive->fileName.size(), 36u) << "a GUID without extension: " << archive->fileName;
  const auto entries = Unzip(archive->data);
  ASSERT_TRUE(entries.count("extra.txt")) << "the whole folder";
  // extra.txt was written past the logger, so its secrets can only have been masked while the
  // report was made. The harmless note has to survive, which shows that values are masked and the
  // file is not dropped or blanked.
  EXPECT_EQ(entries.at("extra.txt").find("t0ps3cret"), std::string::npos);
  EXPECT_EQ(entries.at("extra.txt").find("hunter2"), std::string::npos);
  EXPECT_NE(entries.at("extra.txt").find("kept"), std::string::npos);
  const std::string logFile = fs::path(log->currentLogFile()).filename().string();
  ASSERT_TRUE(entries.count(logFile)) << logFile;
  // The label stands twice because the logged line puts it before a value that already begins with
  // it, as the os_info field does.
  EXPECT_NE(entries.at(logFile).find("OS_INFO: OS_INFO: "), std::string::npos) << "the facts are logged before zipping";

  // The capture starts before the third send, so it holds that call's log line. The completion
  // total stays 1 and the request count stays 2: one refused, one accepted.
  vorltest::LogCapture again;
  EXPECT_EQ(Send("me@example.org"), 1);
  EXPECT_TRUE(again.Contains("[ReportService] Report already sent!"));
  EXPECT_EQ(server.RequestCount("api/feedback/report"), 2);
  Logg::Log("after the report");
  std::string text;
  // Lines from before and after the report must both be in the current file; a log reopened by
  // truncating or under a new name would lose the first one.
  engine::Folders::ReadFile(log->currentLogFile(), text);
  EXPECT_NE(text.find("after the report"), std::string::npos) << "the log continues in the same file";
  EXPECT_NE(text.find("before the report"), std::string::npos);
}

TEST_F(ReportServiceTest, AnArchiveThatCannotBeMadeSendsNothingAndTheLogIsOpenAgain) {
  // A file where the temporary folder should be: no archive can be written there.
  const std::string temp = LogHandler::tempDirectoryPath();
  // The folder has to go first, since a file cannot be created under the name of an existing
  // folder.
  fs::remove_all(temp);
  { std::ofstream(temp) << "not a folder"; }
  // Called directly and not through Send, which would wait to its limit for a request that must
  // not come.
  service->SendReport("me@example.org", [this] { ++completed; });
  Step(30);
  // The blocking file is removed before the checks, so the path is free again for later tests even
  // when one of them fails.
  fs::remove(temp);
  EXPECT_EQ(server.RequestCount("api/feedback/report"), 0);
  EXPECT_EQ(completed, 0);
  EXPECT_FALSE(service->reportSent());
  EXPECT_TRUE(log->isWriting()) << "log writing never stays stopped";
}

}  // namespace
