/*
 * Checks folder compression and file reading on real files below one test folder. Write lays out
 * the input tree, CompressDirectory packs it, and Shell runs the unzip program on the result, so
 * the archive is judged by a separate reader. ReadFile is watched through a callback that counts
 * its calls and keeps the last file it got. Log checks depend on a LogCapture made just before the
 * calls it has to observe.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "analytics/LogHandler.h"
#include "core/utils/common/FileUtils.h"
#include "net/backend/ServerRecords.h"
#include "support/TestSupport.h"

namespace {

namespace fs = std::filesystem;
using Vorl::Network::FileVorl;
using Vorl::Utils::FileUtils;

void Write(const fs::path& path, const std::string& bytes) {
  fs::create_directories(path.parent_path());
  // The temporary stream is closed at the end of the statement, so the bytes are on disk before
  // the next call reads them.
  std::ofstream(path, std::ios::binary) << bytes;
}

// Runs the real unzip tool and returns what it printed.
std::string Shell(const std::string& command) {
  std::string out;
  // If the command cannot be started the result stays empty, which fails the checks that look for
  // text in it.
  if (FILE* pipe = popen(command.c_str(), "r")) {
    char buf[4096];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, pipe)) > 0) out.append(buf, n);
    pclose(pipe);
  }
  return out;
}

class FileUtilsTest : public vorltest::EngineTest {
 protected:
  // Every test starts from a folder of its own making: what an earlier one wrote is gone.
  void SetUp() override {
    vorltest::EngineTest::SetUp();
    // The base fixture is set up before the folder is touched, and TearDown undoes the two steps
    // in reverse.
    fs::remove_all(root);
  }
  void TearDown() override {
    fs::remove_all(root);
    vorltest::EngineTest::TearDown();
  }
  fs::path root = fs::path(vorltest::TestDataRoot()) / "logs-to-send";
};

TEST_F(FileUtilsTest, ZipOfAFolderReadsBackWithUnzip) {
  // Far larger than Shell's 4096-byte buffer, so reading it back takes at least 74 chunks.
  const std::string big(300'000, 'x');
  Write(root / "log.txt", "first line\nsecond line\n");
  Write(root / "old" / "log-1.txt", big);
  Write(root / "old" / "журнал.txt", "кириллица");
  // No file path implies this folder, so it survives only as an entry of its own, listed as
  // "empty/".
  fs::create_directories(root / "empty");

  const std::string zip = FileUtils::CompressDirectory(root.string());
  ASSERT_FALSE(zip.empty());
  EXPECT_EQ(fs::path(zip).parent_path(), fs::path(Vorl::LogHandler::tempDirectoryPath()));
  // A GUID in text form is 32 hex digits and 4 hyphens, hence 36.
  EXPECT_EQ(fs::path(zip).filename().string().size(), 36u) << "a GUID name without extension";
  EXPECT_FALSE(fs::path(zip).has_extension());

  EXPECT_NE(Shell("unzip -tq '" + zip + "' 2>&1").find("No errors detected"), std::string::npos);
  const std::string listing = Shell("unzip -Z1 '" + zip + "'");
  for (const char* entry : {"log.txt", "old/log-1.txt", "old/журнал.txt", "empty/"})
    EXPECT_NE(listing.find(entry), std::string::npos) << entry << " in\n" << listing;
  EXPECT_EQ(Shell("unzip -p '" + zip + "' log.txt"), "first line\nsecond line\n");
  EXPECT_EQ(Shell("unzip -p '" + zip + "' old/log-1.txt"), big);
  EXPECT_EQ(Shell("unzip -p '" + zip + "' 'old/журнал.txt'"), "кириллица");
}

TEST_F(FileUtilsTest, EmptyFolderGivesAnEmptyArchiveAndAMissingOneNoPath) {
  fs::create_directories(root);
  const std::string zip = FileUtils::CompressDirectory(root.string());
  ASSERT_FALSE(zip.empty());
  EXPECT_TRUE(fs::exists(zip)) << "an archive with no entries is still written";
  // popen captures standard output alone; 2>&1 adds what unzip writes to its error stream.
  EXPECT_NE(Shell("unzip -Z1 '" + zip + "' 2>&1").find("Empty zipfile"), std::string::npos);

  vorltest::LogCapture log;
  EXPECT_EQ(FileUtils::CompressDirectory((root / "missing").string()), "");
  EXPECT_TRUE(log.Contains("[FileUtils] Folder to compress not found", engine::LogLevel::Error));
}

TEST_F(FileUtilsTest, ReadFileCallsBackOnlyWithData) {
  // The length is explicit: two letters, two control bytes and five characters of " data" make 9.
  Write(root / "report.zip", std::string("PK\x03\x04 data", 9));
  Write(root / "empty.txt", "");
  int calls = 0;
  FileVorl got;
  const auto capture = [&](const FileVorl& file) {
    ++calls;
    got = file;
  };
  // The count is checked right after the call, so the callback has to run before ReadFile returns.
  FileUtils::ReadFile((root / "report.zip").string(), capture);
  ASSERT_EQ(calls, 1);
  EXPECT_EQ(got.fileName, "report.zip");
  EXPECT_EQ(std::string(got.data.data.begin(), got.data.data.end()), std::string("PK\x03\x04 data", 9));

  // Capture starts here and is checked for silence before the missing file is read, because that
  // last case does log.
  vorltest::LogCapture log;
  FileUtils::ReadFile((root / "empty.txt").string(), capture);
  FileUtils::ReadFile("", capture);
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(log.Lines().empty()) << "an empty file or path calls nothing back and logs nothing";
  FileUtils::ReadFile((root / "nope.txt").string(), capture);
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(log.Contains("File not found at " + (root / "nope.txt").string(), engine::LogLevel::Error));
}

}  // namespace
