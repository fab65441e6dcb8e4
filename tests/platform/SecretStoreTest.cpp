#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/device/Folders.h"
#include "engine/device/Preferences.h"
#include "platform/SecretStore.h"
#include "support/TestSupport.h"

namespace {

using platform::SecretStore;
namespace fs = std::filesystem;

std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// The fallback file as every machine without a secret service uses it.
class SecretStoreFileTest : public vorltest::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    fs::remove(SecretStore::fallbackFilePath());
    SecretStore::ResetForTests(SecretStore::Backend::UserFile);
  }
  void TearDown() override {
    fs::remove(SecretStore::fallbackFilePath());
    SecretStore::ResetForTests();
    EngineTest::TearDown();
  }
};

TEST_F(SecretStoreFileTest, ATokenSurvivesARestartAndNeverReachesThePreferences) {
  const std::string token = "device-token+/%=with\"quotes\"\n\x01";
  ASSERT_TRUE(SecretStore::Set("mobileDeviceToken", token));
  engine::Preferences::SetString("lastUsedNetwork", "MobileDeviceNetwork");
  engine::Preferences::Save();

  SecretStore::ResetForTests(SecretStore::Backend::UserFile);  // the app starts again
  ASSERT_TRUE(SecretStore::Has("mobileDeviceToken"));
  EXPECT_EQ(SecretStore::Get("mobileDeviceToken"), token);
  EXPECT_FALSE(SecretStore::Has("authToken"));

  for (const auto& entry : fs::recursive_directory_iterator(engine::Folders::persistentDataPath())) {
    if (!entry.is_regular_file() || entry.path() == SecretStore::fallbackFilePath()) continue;
    EXPECT_EQ(ReadAll(entry.path().string()).find("device-token"), std::string::npos) << entry.path();
  }
}

TEST_F(SecretStoreFileTest, TheFileIsReadableOnlyByTheUser) {
  ASSERT_TRUE(SecretStore::Set("authToken", "a"));
  auto perms = fs::status(SecretStore::fallbackFilePath()).permissions();
  EXPECT_EQ(perms & (fs::perms::group_all | fs::perms::others_all), fs::perms::none);
}

TEST_F(SecretStoreFileTest, DeleteRemovesOnlyThatKeyAndSurvivesARestart) {
  ASSERT_TRUE(SecretStore::Set("authToken", "a"));
  ASSERT_TRUE(SecretStore::Set("adAuthToken", "b"));
  ASSERT_TRUE(SecretStore::Delete("authToken"));
  EXPECT_TRUE(SecretStore::Delete("neverWritten"));
  SecretStore::ResetForTests(SecretStore::Backend::UserFile);
  EXPECT_FALSE(SecretStore::Has("authToken"));
  EXPECT_EQ(SecretStore::Get("adAuthToken"), "b");
}

TEST_F(SecretStoreFileTest, ADamagedFileStartsEmptyWithALogLineInsteadOfFailing) {
  fs::create_directories(fs::path(SecretStore::fallbackFilePath()).parent_path());
  std::ofstream(SecretStore::fallbackFilePath()) << "{\"authToken\": \"YQ";  // cut off by a kill
  SecretStore::ResetForTests(SecretStore::Backend::UserFile);
  vorltest::LogCapture log;
  EXPECT_FALSE(SecretStore::Has("authToken"));
  EXPECT_TRUE(log.Contains("cannot be read"));
  ASSERT_TRUE(SecretStore::Set("authToken", "fresh"));
  SecretStore::ResetForTests(SecretStore::Backend::UserFile);
  EXPECT_EQ(SecretStore::Get("authToken"), "fresh");
}

TEST(SecretStoreChoiceTest, WithoutASecretServiceTheFileIsChosenAndLoggedOnce) {
  // Containers and CI machines have no session bus; a desk with a keyring chooses the service.
  if (std::getenv("DBUS_SESSION_BUS_ADDRESS")) GTEST_SKIP() << "a session bus is present";
  SecretStore::ResetForTests();
  vorltest::LogCapture log;
  EXPECT_EQ(SecretStore::backend(), SecretStore::Backend::UserFile);
  SecretStore::backend();
  int lines = 0;
  for (const auto& line : log.Lines())
    if (line.find("[SecretStore]") != std::string::npos) ++lines;
  EXPECT_EQ(lines, 1);
  SecretStore::ResetForTests();
}

}  // namespace
