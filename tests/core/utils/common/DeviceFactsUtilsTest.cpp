/*
 * Checks what the app derives from device facts: display buckets, canvas scale, Android API level,
 * advertising id and time zone name, along with two components that adapt to the system or to the
 * current screen. Tests plant the facts through setters and then call the static getters that read
 * them. Planted facts outlast a single test, so TearDown clears them. The verdict on the operating
 * system is also kept once made and has to be reset before another system text can count.
 */
#include <gtest/gtest.h>

#include <regex>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/utils/common/AppUtils.h"
#include "core/utils/ui/CutoffPatch.h"
#include "core/utils/ui/HideElementForOutdatedSystem.h"
#include "core/utils/common/Resolution.h"
#include "core/utils/common/SystemInfoEx.h"
#include "engine/device/DeviceInfo.h"
#include "engine/device/LocalTimeZone.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiElements.h"
#include "platform/AdvertisingIdClient.h"
#include "support/TestSupport.h"

namespace {

using Vorl::Utils::AppUtils;
using Vorl::Utils::Resolution;
using Vorl::Utils::SystemInfoEx;

class DeviceFactsUtilsTest : public vorltest::EngineTest {
 protected:
  // A fact left planted would carry over into the next test, so the overrides are cleared here
  // before the base fixture is taken down.
  void TearDown() override {
    engine::DeviceInfo::ResetForTests();
    engine::LocalTimeZone::SetForTests("");
    platform::AdvertisingIdClient::SetForTests(std::nullopt);
    SystemInfoEx::ResetForTests();
    EngineTest::TearDown();
  }
};

TEST_F(DeviceFactsUtilsTest, BucketsForDisplays) {
  struct Row {
    int w, h;
    std::string nearest, lower, builtIn;
    int hat;
  };
  // The row 200x300 separates the two lookups: the nearest name falls back to ldpi, while the
  // lower one is empty because nothing fits below. The size 810x1440 lies halfway between 540x960
  // and 1080x1920 and still gets the built-in hdpi; one pixel more each way gives xxhdpi.
  for (const auto& row : std::vector<Row>{
           {720, 1280, "2x", "2x", "hdpi", 64},
           {1440, 2560, "xxxhdpi", "xxxhdpi", "xxhdpi", 128},
           {540, 960, "hdpi", "hdpi", "hdpi", 64},
           {200, 300, "ldpi", "", "hdpi", 32},
           {810, 1440, "2x", "2x", "hdpi", 64},
           {811, 1441, "2x", "2x", "xxhdpi", 64},
           {1080, 1920, "3x", "3x", "xxhdpi", 96},
           {1080, 2340, "3x", "3x", "xxhdpi", 96},
           {360, 640, "1x", "1x", "hdpi", 32},
       }) {
    engine::DeviceInfo::SetDisplaySizeForTests(row.w, row.h);
    const std::string at = std::to_string(row.w) + "x" + std::to_string(row.h);
    EXPECT_EQ(Resolution::currentName(), row.nearest) << at;
    EXPECT_EQ(Resolution::currentLowerName(), row.lower) << at;
    EXPECT_EQ(Resolution::currentBuildInName(), row.builtIn) << at;
    EXPECT_EQ(Resolution::CurrentHatResolution(), row.hat) << at;
  }
  EXPECT_EQ(Resolution::NearestLowerBuiltIn(600, 1000), "hdpi");
  // This lookup has no fallback: 500x900 gives an empty name, although the current built-in name
  // is hdpi even for 200x300.
  EXPECT_EQ(Resolution::NearestLowerBuiltIn(500, 900), "");
  // An unknown name is reported by an exception, not by an empty size.
  EXPECT_THROW(Resolution::Size("4x"), std::out_of_range);
  EXPECT_EQ(Resolution::availableList().size(), 9u);
  EXPECT_TRUE(Resolution::IsModernHat(48));
  EXPECT_FALSE(Resolution::IsModernHat(100));
}

TEST_F(DeviceFactsUtilsTest, ScaleUsesTheScreenAndTheDisplay) {
  engine::DeviceInfo::ResetForTests();  // an earlier test's window may have reported its size
  // The width is one pixel short of 720 while the height is above 1280, so a small width alone is
  // enough for the lower class.
  engine::DeviceInfo::SetDisplaySizeForTests(719, 1400);
  EXPECT_TRUE(Resolution::IsLessThenXhdpi());
  engine::DeviceInfo::SetDisplaySizeForTests(720, 1280);
  EXPECT_FALSE(Resolution::IsLessThenXhdpi());
  // Both expected scales equal the width divided by 540: 720 / 540 = 4/3 here, and 1080 / 540 = 2
  // below.
  EXPECT_FLOAT_EQ(Resolution::CalcTargetCanvasScaleFactor(), 4.0f / 3.0f) << "the screen follows the display";
  // Once a screen size is set it takes precedence over the display size, which is still 720x1280.
  engine::DeviceInfo::SetScreenSize(1080, 2400);
  EXPECT_FLOAT_EQ(Resolution::CalcTargetCanvasScaleFactor(), 2.0f);
}

TEST_F(DeviceFactsUtilsTest, AndroidApiLevelFromTheSystemText) {
  struct Row {
    const char* os;
    bool allowed;
    std::string version;
  };
  // Level 20 is refused and 21 is the lowest one allowed. A text without a readable level gives
  // version 0 and is allowed all the same, so 0 must not be compared as if it were a real level.
  for (const auto& row : std::vector<Row>{
           {"Android OS 4.4.2 / API-19 (KOT49H/1209)", false, "19"},
           {"Android OS 5.0 / API-20 (LRX21T)", false, "20"},
           {"Android OS 5.0 / API-21 (LRX21T)", true, "21"},
           {"Android OS 13 / API-33 (TQ3A.230805.001)", true, "33"},
           {"Android OS 13 / API-x3 (build)", true, "0"},
           {"Linux 6.1 Debian", true, "0"},
       }) {
    engine::DeviceInfo::SetOperatingSystemForTests(row.os);
    // Without this the verdict of the first row would be returned for all the others.
    SystemInfoEx::ResetForTests();
    EXPECT_EQ(SystemInfoEx::isAllowedOperatingSystem(), row.allowed) << row.os;
    EXPECT_EQ(SystemInfoEx::GetOsVersion(), row.version) << row.os;
  }
  // IsOsVersionCorrect follows the current system text with no reset in between. The bound is
  // inclusive: 23 fails against 24 and 24 passes.
  engine::DeviceInfo::SetOperatingSystemForTests("Android OS 6 / API-23 (x)");
  EXPECT_FALSE(SystemInfoEx::IsOsVersionCorrect(24));
  engine::DeviceInfo::SetOperatingSystemForTests("Android OS 7 / API-24 (x)");
  EXPECT_TRUE(SystemInfoEx::IsOsVersionCorrect(24));
  EXPECT_FALSE(SystemInfoEx::IsIPhoneX());

  // The check is kept for the life of the app.
  SystemInfoEx::ResetForTests();
  engine::DeviceInfo::SetOperatingSystemForTests("Android OS 4 / API-19 (x)");
  EXPECT_FALSE(SystemInfoEx::isAllowedOperatingSystem());
  // This system would pass by itself, but the refusal made under level 19 stands until a reset.
  engine::DeviceInfo::SetOperatingSystemForTests("Android OS 13 / API-33 (x)");
  EXPECT_FALSE(SystemInfoEx::isAllowedOperatingSystem());
}

TEST_F(DeviceFactsUtilsTest, OutdatedSystemHidesItsElement) {
  engine::DeviceInfo::SetOperatingSystemForTests("Android OS 4 / API-19 (x)");
  auto* oldButton = engine::SceneObject::Create("Voice");
  // The component acts while it is being made: the object is inactive as soon as the call returns,
  // with no frame step.
  oldButton->MakeComponent<Vorl::Utils::HideElementForOutdatedSystem>();
  EXPECT_FALSE(oldButton->isActive());
  // The check made for the first button is kept, so it must be cleared or the second button would
  // be hidden as well.
  SystemInfoEx::ResetForTests();
  engine::DeviceInfo::SetOperatingSystemForTests("Android OS 13 / API-33 (x)");
  auto* button = engine::SceneObject::Create("Voice");
  button->MakeComponent<Vorl::Utils::HideElementForOutdatedSystem>();
  EXPECT_TRUE(button->isActive());
}

TEST_F(DeviceFactsUtilsTest, NotchPatchHidesTakesTheInsetHeightAndFollowsTheScreen) {
  auto* object = engine::SceneObject::Create("CutoffPatch", engine::Ui::canvas());
  auto* rect = object->MakeComponent<engine::RectTransform>();
  // The patch keeps the width of 540 and replaces the height of 10 with deltaCutoff. It works on
  // the rectangle and the image, so both are made before it.
  rect->SetSizeDelta({540, 10});
  auto* image = object->MakeComponent<engine::Image>();
  auto* patch = object->MakeComponent<Vorl::Utils::CutoffPatch>();
  EXPECT_FALSE(object->isActive());
  EXPECT_EQ(rect->sizeDelta(), (engine::Vector2{540, SystemInfoEx::deltaCutoff}));
  struct Row {
    const char* screen;
    engine::Color color;
  };
  for (const auto& row : std::vector<Row>{{"RoomScreen", engine::Color::black()}, {"ProfileScreen", engine::Color::white()},
                                          {"LobbyScreen", engine::Color::black()}, {"ShopScreen", engine::Color::white()},
                                          {"WheelOfFortuneScreen", engine::Color::black()}, {"", engine::Color::black()}}) {
    // Only ProfileScreen and ShopScreen turn the patch white; the other names, the empty one
    // included, give black. The colour is set even though the object is inactive.
    patch->SetColor(row.screen);
    EXPECT_EQ(image->color(), row.color) << row.screen;
  }
}

TEST_F(DeviceFactsUtilsTest, AdvertisingIdOrEmptyWithAnExplanation) {
  vorltest::LogCapture log;
  // No id has been planted yet, so the lookup fails: the caller gets an empty string and the
  // reason goes to the log as an error.
  EXPECT_EQ(SystemInfoEx::GetAndroidAdvertiserId(), "");
  EXPECT_TRUE(log.Contains("Its ok if udp build and dont have google services, exception:", engine::LogLevel::Error));
  platform::AdvertisingIdClient::SetForTests("38400000-8cf0-11bd-b23e-10b96e40000d");
  EXPECT_EQ(SystemInfoEx::GetAndroidAdvertiserId(), "38400000-8cf0-11bd-b23e-10b96e40000d");
}

TEST_F(DeviceFactsUtilsTest, AppFacts) {
  EXPECT_EQ(AppUtils::Md5(""), "d41d8cd98f00b204e9800998ecf8427e");
  EXPECT_EQ(AppUtils::Md5("The quick brown fox jumps over the lazy dog"), "9e107d9d372bb6826bd81d3542a419d6");
  EXPECT_EQ(AppUtils::Md5("é"), "66ddcd97cfdeabb2f6fb8a999b4bc76f") << "hashes the UTF-8 bytes";
  EXPECT_FALSE(AppUtils::bundleName().empty());
  // The value depends on the clock, so only its shape is checked. The dot in the pattern accepts
  // any single character between hours and minutes.
  EXPECT_TRUE(std::regex_match(AppUtils::userDateTime(), std::regex(R"(\d{4}-\d{2}-\d{2} \d{2}.\d{2})")))
      << AppUtils::userDateTime();
  // Berlin has summer time, so the daylight name is expected whatever the season in which the test
  // runs. UTC has none and gives the standard name.
  engine::LocalTimeZone::SetForTests("Europe/Berlin");
  EXPECT_EQ(AppUtils::timezone(), engine::LocalTimeZone::daylightName()) << "a zone with summer time gives that name";
  engine::LocalTimeZone::SetForTests("UTC");
  EXPECT_EQ(AppUtils::timezone(), engine::LocalTimeZone::standardName());
  EXPECT_FALSE(AppUtils::timezone().empty());
}

}  // namespace
