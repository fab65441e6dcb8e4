/*
 * Checks how the inventory catalogue finds its groups and builds static image addresses for goods.
 * Frames, hats and icons use templates from the catalogue's own groups, while bottles,
 * backgrounds, badges, room backgrounds and mutual animations use templates from module records.
 * GetGoodStaticUrl picks the path by artifact type and returns an empty string when there is no
 * address. The results also depend on display size and culture, which are global, so the fixture
 * pins them and puts them back.
 */
#include <gtest/gtest.h>

#include "core/utils/common/Resolution.h"
#include "data/config/GameConfig.h"
#include "data/config/InventoryConfig.h"
#include "net/records/PathTemplateRecords.h"
#include "engine/device/Culture.h"
#include "engine/device/DeviceInfo.h"
#include "engine/loop/Scene.h"
#include "data/config/ConfigRecordTestSupport.h"
#include "support/TestSupport.h"

using namespace Vorl::Config;
using configtest::ExpectRoundTrip;
using configtest::Read;
using Vorl::Artifact;
using Vorl::Gender;

namespace {

// Display sizes whose nearest density bucket is the named one.
constexpr int kHdpi[] = {540, 960};
constexpr int kX2[] = {720, 1280};

class InventoryCatalogueTest : public vorltest::EngineTest {
 protected:
  // The size selects the hdpi bucket and the culture makes German the preferred language; the
  // expected addresses below depend on both.
  void SetUp() override {
    EngineTest::SetUp();
    engine::DeviceInfo::SetDisplaySizeForTests(kHdpi[0], kHdpi[1]);
    engine::Culture::SetForTests("de_DE");
  }
  // Modules are reset here too, because one test installs records that would otherwise give later
  // tests addresses where they expect none.
  void TearDown() override {
    engine::Culture::SetForTests("");
    engine::DeviceInfo::ResetForTests();
    configtest::ResetModules();
    EngineTest::TearDown();
  }

  // The data is built around the edge cases. Frame 10 is split by sex and has German, frame 11 has
  // neither. Hat "1" exists only in the second hats group, which must not be used. The icons group
  // has no items, yet icon addresses still come out, so no item is looked up for them.
  static InventoryConfig Catalogue() {
    return InventoryConfig(Read<std::vector<InventoryGroup>>(R"([
        {"type":"frames","template":"f/{id}/{level-id}/{sex}/{language}/{resolution}/{animation-frame-id}","items":[
          {"id":"10","split_sex":true,"languages":["German","en"]},{"id":"11","languages":["en"]}]},
        {"type":"hats","template":"h/{id}/{behaviour}/{sex}/{language}/{resolution}/{frame}","items":[{"id":"12"}]},
        {"type":"hats","template":"second/{id}","items":[{"id":"1"}]},
        {"type":"icons","template":"i/{size}/{resolution}/{id}","items":[]}])"));
  }
};

TEST_F(InventoryCatalogueTest, PromoRecordsReadAndWriteEveryKey) {
  ExpectRoundTrip<InventoryPromoConfig>(R"({"items":[{"reward":{"goods":[],"effects":null},"internalLink":9,
      "internalParameter":{"tab":2},"iconType":2}]})", "promo");
  ExpectRoundTrip<InventoryPromoBackground>(R"({"rarity":3,"id":8})", "promo background");
  const auto group = Read<InventoryGroup>(R"({"type":"icons","template":"t","items":[{"id":"15"}]})");
  EXPECT_EQ(group.type, Artifact::Type::Icons);
  EXPECT_NE(group.FindItem("15"), nullptr);
  // "1" is the start of "15", so this fails if ids are compared by prefix.
  EXPECT_EQ(group.FindItem("1"), nullptr);
}

TEST_F(InventoryCatalogueTest, FirstGroupOfEachKindAndCopies) {
  const InventoryConfig catalogue = Catalogue();
  ASSERT_NE(catalogue.hatsGroup, nullptr);
  EXPECT_EQ(catalogue.hatsGroup->template_.rfind("h/", 0), 0u) << "only the first hats group is used";
  const InventoryConfig copy = catalogue;
  // hatsGroup is a pointer into the groups of the same object. A plain memberwise copy would leave
  // it pointing into the source, and it would dangle once the source is gone.
  EXPECT_EQ(copy.hatsGroup, &copy.groups[1]) << "a copy points into its own groups";
  EXPECT_EQ(InventoryConfig(std::vector<InventoryGroup>{}).framesGroup, nullptr);
}

TEST_F(InventoryCatalogueTest, StaticAddressesOfGoods) {
  vorltest::LogCapture log;
  const InventoryConfig catalogue = Catalogue();
  // The first row traced: level 1, sex "female", "German" from the culture, the hdpi bucket and
  // the item's own id as animation frame give "f/10/1/female/German/hdpi/10". An unknown gender
  // takes the female picture. An item that isn't split uses "all", and one without German falls
  // back to "en", as does hat 12, which lists no languages.
  const struct {
    const char* name;
    Artifact::Type type;
    const char* id;
    Gender gender;
    const char* expected;
  } rows[] = {
      {"split frame, female", Artifact::Type::Frames, "10", Gender::Female, "f/10/1/female/German/hdpi/10"},
      {"split frame, unknown gender", Artifact::Type::Frames, "10", Gender::Unknown, "f/10/1/female/German/hdpi/10"},
      {"split frame, male", Artifact::Type::Frames, "10", Gender::Male, "f/10/1/male/German/hdpi/10"},
      {"frame for all, language missing", Artifact::Type::Frames, "11", Gender::Male, "f/11/1/all/en/hdpi/11"},
      {"hat at hdpi", Artifact::Type::Hats, "12", Gender::Male, "h/12/static/all/en/hdpi/static-frame"},
      {"hat ids match exactly", Artifact::Type::Hats, "1", Gender::Male, ""},
      {"icon large", Artifact::Type::Icons, "15", Gender::Male, "i/large/hdpi/15"},
      {"name colours have none", Artifact::Type::NameColors, "1", Gender::Male, ""},
      {"message colours have none", Artifact::Type::MessageColors, "1", Gender::Male, ""},
      {"message frames have none", Artifact::Type::MessageFrame, "1", Gender::Male, ""},
      {"bottles without a record", Artifact::Type::Bottles, "3", Gender::Male, ""},
      {"room backgrounds without templates", Artifact::Type::RoomBackground, "3", Gender::Male, ""},
  };
  for (const auto& row : rows) EXPECT_EQ(catalogue.GetGoodStaticUrl(row.type, row.id, row.gender), row.expected) << row.name;
  EXPECT_TRUE(log.Contains("Can't load hat: can't find inventory item with id:1"));
  // The size comes from the caller here, while GetGoodStaticUrl asks for "large".
  EXPECT_EQ(catalogue.GetIconUrl("15", Vorl::IconSize::Header), "i/header/hdpi/15");
  EXPECT_EQ(InventoryConfig(std::vector<InventoryGroup>{}).GetFrameStaticUrl("1", Gender::Male), "");
  EXPECT_TRUE(log.Contains("Can't load frame: frames inventory group not found"));

  // The catalogue isn't rebuilt after the change, so this also shows that the bucket is read when
  // an address is built.
  engine::DeviceInfo::SetDisplaySizeForTests(kX2[0], kX2[1]);
  // Confirms that the new size really maps to 2x, so a failure below points at the address and not
  // at the bucket choice.
  ASSERT_EQ(Vorl::Utils::Resolution::currentName(), "2x");
  // At 2x the {frame} part is the item id, whereas at hdpi the same hat has "static-frame" there.
  EXPECT_EQ(catalogue.GetHatStaticUrl("12", Gender::Male), "h/12/static/all/en/2x/12");
}

TEST_F(InventoryCatalogueTest, AddressesFromModuleTemplates) {
  // Checked before any record is installed: no record means no value, not an empty string.
  EXPECT_FALSE(InventoryConfig::GetRoomBackgroundStaticUrl("4").has_value());
  configtest::SetModule(std::make_shared<BottlesConfig>(Read<BottlesConfig>(R"({"urlTemplate":"b/{resolution}/{type}/{id}"})")));
  configtest::SetModule(std::make_shared<BackgroundsConfig>(
      Read<BackgroundsConfig>(R"({"urlTemplate":"bg/{type}/{id}","animatedUrlTemplate":"a/{id}"})")));
  configtest::SetModule(std::make_shared<CommonPathTemplatesConfig>(Read<CommonPathTemplatesConfig>(
      R"({"badgesPathTemplates":{"urlTemplate":"badge/{type}/{resolution}/{id}"},"roomBackgrounds":{"urlTemplate":""},
          "mutualVorlAnimations":{"urlTemplate":"m/{type}/{id}"}})")));
  // Has no groups at all, so the addresses below can come only from the module records.
  const InventoryConfig catalogue;
  EXPECT_EQ(catalogue.GetGoodStaticUrl(Artifact::Type::Bottles, "3", Gender::Male), "b/hdpi/preview/3");
  // A static address for an animated background uses urlTemplate with the type "preview", not
  // animatedUrlTemplate, which would give "a/5".
  EXPECT_EQ(catalogue.GetGoodStaticUrl(Artifact::Type::AnimatedBackground, "5", Gender::Male), "bg/preview/5");
  EXPECT_EQ(catalogue.GetGoodStaticUrl(Artifact::Type::Badges, "6", Gender::Male), "badge/inventory/hdpi/6");
  EXPECT_FALSE(InventoryConfig::GetRoomBackgroundStaticUrl("4").has_value()) << "an empty template is none";
  EXPECT_EQ(InventoryConfig::GetMutualVorlAnimationStaticUrl("7").value_or("none"), "m/preview/7");
}

}  // namespace
