/*
 * Checks what the credential store keeps in its fallback file, and how it chooses between that
 * file and a secret service. The tests on the shared fixture start with no file and the file
 * backend forced; the choice tests have no fixture, set up what they need themselves, and call
 * ResetForTests without an argument so that the store decides. ResetForTests stands for a restart
 * of the app, so a value read after it has to come from disk. The tests keep apart three outcomes:
 * a value, nothing stored, and a store that cannot answer.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <sys/stat.h>

#include "engine/device/Folders.h"
#include "engine/device/Preferences.h"
#include "platform/SecretStoreFileTest.h"

namespace {

using platform::SecretRead;
using platform::SecretStore;
namespace fs = std::filesystem;

// Reads in binary so that bytes compare exactly. A file that cannot be opened gives an empty
// string, not an error.
std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

using vorltest::SecretStoreFileTest;

TEST_F(SecretStoreFileTest, ATokenSurvivesARestartAndNeverReachesThePreferences) {
  // Quotes, a line break and a control byte would break a text format that did not escape them.
  const std::string token = "device-token+/%=with\"quotes\"\n\x01";
  ASSERT_TRUE(SecretStore::Set("mobileDeviceToken", token));
  // Saving an ordinary preference makes sure there is something on disk for the search below to
  // look through.
  engine::Preferences::SetString("lastUsedNetwork", "MobileDeviceNetwork");
  engine::Preferences::Save();

  SecretStore::ResetForTests(SecretStore::Backend::UserFile);  // the app starts again
  ASSERT_TRUE(SecretStore::Has("mobileDeviceToken"));
  EXPECT_EQ(SecretStore::Get("mobileDeviceToken").valueIfAny(), token);
  EXPECT_FALSE(SecretStore::Has("authToken"));

  for (const auto& entry : fs::recursive_directory_iterator(engine::Folders::persistentDataPath())) {
    if (!entry.is_regular_file() || entry.path() == SecretStore::fallbackFilePath()) continue;
    // The search uses the plain start of the token, which would still match if the characters
    // after it were escaped.
    EXPECT_EQ(ReadAll(entry.path().string()).find("device-token"), std::string::npos) << entry.path();
  }
}

TEST_F(SecretStoreFileTest, TheFileIsReadableOnlyByTheUser) {
  ASSERT_TRUE(SecretStore::Set("authToken", "a"));
  auto perms = fs::status(SecretStore::fallbackFilePath()).permissions();
  EXPECT_EQ(perms & (fs::perms::group_all | fs::perms::others_all), fs::perms::none);
}

TEST_F(SecretStoreFileTest, TheFolderAndTheFileAreTheUsersAloneWhateverTheUmask) {
  const fs::path folder = fs::path(SecretStore::fallbackFilePath()).parent_path();
  // With an umask of 0 the system takes no permission away, so the strict modes expected below
  // must come from the store itself. The umask belongs to the whole process and is put back at the
  // end.
  const mode_t before = ::umask(0);
  for (bool folderExisted : {false, true}) {
    SCOPED_TRACE(folderExisted ? "a folder an older release made" : "a fresh folder");
    fs::remove_all(folder);
    if (folderExisted) fs::create_directories(folder);  // 0777 under this umask
    SecretStore::ResetForTests(SecretStore::Backend::UserFile);
    ASSERT_TRUE(SecretStore::Set("authToken", "a"));
    // Exact modes, 0700 for the folder and 0600 for the file; a folder that was 0777 has to be
    // narrowed as well.
    EXPECT_EQ(fs::status(folder).permissions(), fs::perms::owner_all);
    EXPECT_EQ(fs::status(SecretStore::fallbackFilePath()).permissions(), fs::perms::owner_read | fs::perms::owner_write);
  }
  ::umask(before);
}

TEST_F(SecretStoreFileTest, AFileThatExistsButCannotBeReadIsUnavailableAndNeverWrittenOver) {
  // A directory in the file's place stands for a file the system refuses to read now.
  fs::create_directories(SecretStore::fallbackFilePath());
  // Unavailable must differ from Absent: a caller told that nothing is stored could make a new
  // credential and lose the old one.
  const SecretRead read = SecretStore::Get("mobileDeviceToken");
  EXPECT_EQ(read.status, SecretRead::Status::Unavailable);
  EXPECT_FALSE(SecretStore::Has("mobileDeviceToken"));
  EXPECT_FALSE(SecretStore::Set("mobileDeviceToken", "new"));
  EXPECT_FALSE(SecretStore::Delete("mobileDeviceToken"));
  fs::remove(SecretStore::fallbackFilePath());
  // There is no reset before this read, so the earlier failure must not have been remembered.
  EXPECT_EQ(SecretStore::Get("mobileDeviceToken").status, SecretRead::Status::Absent) << "read again once it can be";
}

TEST_F(SecretStoreFileTest, DeleteRemovesOnlyThatKeyAndSurvivesARestart) {
  ASSERT_TRUE(SecretStore::Set("authToken", "a"));
  ASSERT_TRUE(SecretStore::Set("adAuthToken", "b"));
  ASSERT_TRUE(SecretStore::Delete("authToken"));
  // Deleting a key that is not there counts as success.
  EXPECT_TRUE(SecretStore::Delete("neverWritten"));
  SecretStore::ResetForTests(SecretStore::Backend::UserFile);
  EXPECT_FALSE(SecretStore::Has("authToken"));
  EXPECT_EQ(SecretStore::Get("adAuthToken").valueIfAny(), "b");
}

TEST_F(SecretStoreFileTest, ADamagedFileStartsEmptyWithALogLineInsteadOfFailing) {
  fs::create_directories(fs::path(SecretStore::fallbackFilePath()).parent_path());
  std::ofstream(SecretStore::fallbackFilePath()) << "{\"authToken\": \"YQ";  // cut off by a kill
  SecretStore::ResetForTests(SecretStore::Backend::UserFile);
  // The capture has to start before Has, because the damaged file is read, and the line logged, at
  // that first request.
  vorltest::LogCapture log;
  EXPECT_FALSE(SecretStore::Has("authToken"));
  EXPECT_TRUE(log.Contains("cannot be read"));
  // A damaged file may be replaced, unlike one that exists but cannot be read.
  ASSERT_TRUE(SecretStore::Set("authToken", "fresh"));
  SecretStore::ResetForTests(SecretStore::Backend::UserFile);
  EXPECT_EQ(SecretStore::Get("authToken").valueIfAny(), "fresh");
}

// A run that cannot reach the store an earlier run chose answers "unavailable"; it never switches
// to the other store, whose credentials would sign into another account.
TEST(SecretStoreChoiceTest, TheChoiceIsKeptAcrossRuns) {
  // The setting lasts as long as the process, so the last test skips itself if it runs after this
  // one in the same process.
  setenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/vorltest-bus", 1);  // no service answers
  fs::remove(SecretStore::choiceFilePath());
  fs::remove(SecretStore::fallbackFilePath());
  SecretStore::ResetForTests();
  // With no recorded choice, no stored credentials and no service answering, the store settles on
  // the file and records that.
  EXPECT_EQ(SecretStore::backend(), SecretStore::Backend::UserFile);
  EXPECT_EQ(ReadAll(SecretStore::choiceFilePath()), "file\n");
  ASSERT_TRUE(SecretStore::Set("mobileDeviceToken", "file-account"));

  // An earlier run chose the service, which does not answer in this one.
  std::ofstream(SecretStore::choiceFilePath()) << "service\n";
  SecretStore::ResetForTests();
  EXPECT_EQ(SecretStore::backend(), SecretStore::Backend::SecretService);
  EXPECT_EQ(SecretStore::Get("mobileDeviceToken").status, SecretRead::Status::Unavailable);
  EXPECT_FALSE(SecretStore::Set("mobileDeviceToken", "another"));

  // Going back to the file finds the first account untouched, which shows that the refused write
  // did not land there.
  std::ofstream(SecretStore::choiceFilePath()) << "file\n";
  SecretStore::ResetForTests();
  EXPECT_EQ(SecretStore::Get("mobileDeviceToken").valueIfAny(), "file-account");
  SecretStore::ResetForTests();
}

TEST(SecretStoreChoiceTest, CredentialsAnEarlierReleaseKeptInTheFileStayThere) {
  fs::remove(SecretStore::choiceFilePath());
  SecretStore::ResetForTests(SecretStore::Backend::UserFile);
  ASSERT_TRUE(SecretStore::Set("mobileDeviceToken", "older-release"));
  // Removing the choice but not the credentials leaves the disk as a release without a choice file
  // would. The credentials alone must then lead the store to the file.
  fs::remove(SecretStore::choiceFilePath());
  SecretStore::ResetForTests();
  EXPECT_EQ(SecretStore::backend(), SecretStore::Backend::UserFile);
  EXPECT_EQ(SecretStore::Get("mobileDeviceToken").valueIfAny(), "older-release");
  SecretStore::ResetForTests();
}

TEST(SecretStoreChoiceTest, WithoutASecretServiceTheFileIsChosenAndLoggedOnce) {
  // Containers and CI machines have no session bus; a desk with a keyring chooses the service.
  if (std::getenv("DBUS_SESSION_BUS_ADDRESS")) GTEST_SKIP() << "a session bus is present";
  SecretStore::ResetForTests();
  vorltest::LogCapture log;
  EXPECT_EQ(SecretStore::backend(), SecretStore::Backend::UserFile);
  // The second request must reuse the choice already made and add no further log line, which the
  // count of 1 below checks.
  SecretStore::backend();
  int lines = 0;
  for (const auto& line : log.Lines())
    if (line.find("[SecretStore]") != std::string::npos) ++lines;
  EXPECT_EQ(lines, 1);
  SecretStore::ResetForTests();
}

}  // namespace
