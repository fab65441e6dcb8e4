/*
 * Checks how the running bundle id selects an edition, and what follows from it: the names, the
 * membership in three sets and the store address. The tests switch editions through an environment
 * variable, which the static queries follow from call to call. A configuration component takes its
 * names when it is made, so the bundle has to be set before that. The fixture removes the variable
 * after each test.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <string>

#include "data/config/BuildConfig.h"
#include "data/config/EditionVoiceChat.h"
#include "data/config/Editions.h"
#include "data/config/GameConfig.h"
#include "engine/loop/Scene.h"
#include "support/TestSupport.h"

using Vorl::GameConfig;
using Vorl::Config::Edition;

namespace {

class EditionsTest : public vorltest::EngineTest {
 protected:
  void TearDown() override {
    // The variable belongs to the process, so leaving it set would make the next test run under
    // this one's edition.
    unsetenv("VORL_BUNDLE_ID");
    EngineTest::TearDown();
  }
  // The last argument makes setenv overwrite, which the tests need because they switch bundles
  // several times.
  static void RunAs(const char* bundle) { setenv("VORL_BUNDLE_ID", bundle, 1); }
};

TEST_F(EditionsTest, TableHasTenEditionsAndItsThreeSets) {
  const auto& table = Vorl::Config::EditionTable();
  // The size is asserted because front() below needs a table that is not empty.
  ASSERT_EQ(table.size(), 10u);
  EXPECT_EQ(table.front().edition, Edition::Vorlroom);
  const auto names = GameConfig::allAppNames();
  EXPECT_EQ(names.size(), 10u);
  // A set drops duplicates, so ten entries here mean ten different names.
  EXPECT_EQ(std::set<std::string>(names.begin(), names.end()).size(), 10u)
      << "short names prefix sprite groups, so they must differ";
  // The queries return bools that are added as 0 or 1. The totals 7, 4 and 4 make 15 over ten
  // rows, so the sets overlap.
  int splash = 0, web = 0, noRu = 0;
  for (const auto& row : table) {
    RunAs(row.bundleName);
    splash += GameConfig::IsGameWithOverridedSplash();
    web += GameConfig::IsWebGame();
    noRu += GameConfig::IsGameWithoutRuSocials();
    EXPECT_TRUE(GameConfig::IsEdition(row.edition)) << row.bundleName;
  }
  EXPECT_EQ(splash, 7);
  EXPECT_EQ(web, 4);
  EXPECT_EQ(noRu, 4);
  RunAs("com.vorlroom.client");
  EXPECT_FALSE(GameConfig::IsGameWithOverridedSplash() || GameConfig::IsWebGame() || GameConfig::IsGameWithoutRuSocials())
      << "the main product is in no set";
}

TEST_F(EditionsTest, ConfigurationTakesTheRunningEditionsNames) {
  RunAs("com.vorlroom.web");
  auto* config = engine::SceneObject::Create("GameConfig")->MakeComponent<GameConfig>();
  EXPECT_EQ(config->shortAppName, "web");
  EXPECT_EQ(config->publisher, "Vorlroom Web");
  EXPECT_TRUE(GameConfig::IsEdition(Edition::Web));
  EXPECT_FALSE(GameConfig::IsEdition(Edition::Vorlroom));

  // The relation runs one way: the nights bundle counts as Story and as StoryNights, while the
  // plain story bundle is not StoryNights.
  RunAs("com.vorlroom.story.nights");
  EXPECT_TRUE(GameConfig::IsEdition(Edition::Story)) << "the story flag holds for its sister edition";
  EXPECT_TRUE(GameConfig::IsEdition(Edition::StoryNights));
  RunAs("com.vorlroom.story");
  EXPECT_FALSE(GameConfig::IsEdition(Edition::StoryNights));

  // An unknown bundle borrows the main product's names only; asking whether it is the main edition
  // still gives false.
  RunAs("org.example.unknown");
  auto* other = engine::SceneObject::Create("Other")->MakeComponent<GameConfig>();
  EXPECT_EQ(other->shortAppName, "vorl") << "an unknown bundle runs as the main product";
  EXPECT_FALSE(GameConfig::IsEdition(Edition::Vorlroom));
}

TEST_F(EditionsTest, StorePageOfTheAlternativeStore) {
  RunAs("com.vorlroom.client");
  auto* config = engine::SceneObject::Create("GameConfig")->MakeComponent<GameConfig>();
  EXPECT_EQ(config->GetStoreUrl(), "https://play.google.com/store/apps/details?id=com.vorlroom.client");
  // The alternative address alone changes nothing. It is used only once isUdpEnabled is set as
  // well; until then the Google Play address with the running bundle id stays.
  config->buildConfig = std::make_shared<Vorl::BuildConfig>();
  config->buildConfig->alternativeStoreUrl = "https://store.example/vorlroom";
  EXPECT_EQ(config->GetStoreUrl(), "https://play.google.com/store/apps/details?id=com.vorlroom.client");
  config->buildConfig->isUdpEnabled = true;
  EXPECT_EQ(config->GetStoreUrl(), "https://store.example/vorlroom");
}

TEST_F(EditionsTest, TheVoiceChatEditionIsARowOfItsOwn) {
  RunAs("com.vorlroom.voice");
  EXPECT_TRUE(GameConfig::IsEdition(Vorl::Config::kVoiceChatEdition));
  EXPECT_FALSE(GameConfig::IsEdition(Edition::Vorlroom));
  // The short name is a C string, so its characters are compared, not the pointers.
  EXPECT_STREQ(Vorl::Config::EditionOf("com.vorlroom.voice").shortName, "voice");
  RunAs("com.vorlroom.client");
  EXPECT_FALSE(GameConfig::IsEdition(Vorl::Config::kVoiceChatEdition)) << "the main product is not the voice-chat edition";
  RunAs("com.vorlroom.party");
  EXPECT_FALSE(GameConfig::IsEdition(Vorl::Config::kVoiceChatEdition));
}

}  // namespace
