#include <gtest/gtest.h>

#include "app/shell/PlayerPrefsKeys.h"
#include "app/shell/Version.h"
#include "engine/device/Folders.h"
#include "engine/device/Preferences.h"
#include "platform/SecretStore.h"
#include "support/TestSupport.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

TEST(VersionTest, CodeOfTheVersionText) {
  const std::pair<const char*, const char*> rows[] = {
      {"3.47.2", "34700002"}, {"2.5.13", "20500013"}, {"1.0.0", "10000000"}, {"0.1.0", "100000"},
      {"1.2", "0"},           {"1.x.3", "0"},         {"", "0"},             {"250.0.0", "2500000000"},
  };
  for (const auto& [text, code] : rows) EXPECT_EQ(Vorl::Version::Code(text), code) << text;
  EXPECT_EQ(Vorl::Version::current(), Vorl::Version::Code(Vorl::Version::versionText()));
  EXPECT_NE(Vorl::Version::current(), "0");
}

class PlayerPrefsTest : public vorltest::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine::Preferences::DeleteAll();
    platform::SecretStore::ResetForTests(platform::SecretStore::Backend::UserFile);
  }
  void TearDown() override {
    for (const char* key : {Vorl::PlayerPrefsKeys::authToken, Vorl::PlayerPrefsKeys::mobileDeviceToken})
      Vorl::PlayerPrefs::DeleteKey(key);
    engine::Preferences::DeleteAll();
    EngineTest::TearDown();
  }
};

TEST_F(PlayerPrefsTest, CredentialsLiveInTheProtectedStoreNeverInThePreferences) {
  using Vorl::PlayerPrefs;
  using K = Vorl::PlayerPrefsKeys;
  PlayerPrefs::SetString(K::authToken, "token-secret-42");
  PlayerPrefs::SetString(K::isSoundOff, "1");
  engine::Preferences::Save();
  EXPECT_TRUE(PlayerPrefs::HasKey(K::authToken));
  EXPECT_EQ(PlayerPrefs::GetString(K::authToken), "token-secret-42");
  EXPECT_FALSE(engine::Preferences::HasKey(K::authToken));
  EXPECT_TRUE(engine::Preferences::HasKey(K::isSoundOff));
  for (const auto& entry : std::filesystem::recursive_directory_iterator(engine::Folders::persistentDataPath())) {
    if (!entry.is_regular_file() || entry.path() == platform::SecretStore::fallbackFilePath()) continue;
    std::ifstream in(entry.path(), std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_EQ(text.str().find("token-secret-42"), std::string::npos) << entry.path();
  }
  PlayerPrefs::DeleteKey(K::authToken);
  EXPECT_FALSE(PlayerPrefs::HasKey(K::authToken));
}

TEST_F(PlayerPrefsTest, StoredNamesAndCompositeKeys) {
  using K = Vorl::PlayerPrefsKeys;
  EXPECT_STREQ(K::lastUsedSocnetPrefsKey, "lastUsedNetwork");
  EXPECT_STREQ(K::interstitialPassedRoundsCount, "roundCount");
  EXPECT_STREQ(K::hallOfFameShowTopInLoader, "hallOfFameShowInTop");
  EXPECT_EQ(K::VorlPassEndingDialogShown("s7"), "vorlPassEndingDialogShownPeriod_s7");
  EXPECT_EQ(K::DialogShowedDate("bank"), "dialogShowedDatebank");
  EXPECT_EQ(K::ShowedAlbumSticker(12), "showedAlbumSticker12");
  EXPECT_EQ(K::RewardTrackLevel("easter"), "rewardTrackLevel_easter");
  EXPECT_EQ(K::OutdatedKeys().size(), 9u);
  EXPECT_EQ(Vorl::PlayerPrefs::GetString(K::userId, "0"), "0");
  EXPECT_EQ(Vorl::PlayerPrefs::GetInt(K::giftShopBaseMultiplier, 1), 1);
}

}  // namespace
