// The screens' layers that stay inside the device's safe area: the fit from the safe area's
// pixels to the screen's units, the insets a surface keeps clear, and the shipped screens' main
// layer fitted while their overlay layer covers everything.
#include <gtest/gtest.h>

#include <string>

#include "core/utils/ui/ScreenRect.h"
#include "engine/device/DeviceInfo.h"
#include "engine/ui/RectTransform.h"
#include "platform/DeviceSafeArea.h"
#include "support/TestSupport.h"
#include "ui/procedural/ProceduralBuilderFixture.h"
#include "ui/procedural/ProceduralComponents.h"
#include "ui/procedural/SafeArea.h"

namespace {

using Vorl::Platform::DeviceSafeArea;
using Vorl::Platform::SafeAreaInsets;
using Vorl::Platform::SafeAreaRect;
using Vorl::Procedural::PScreenContainer;
using Vorl::Procedural::SafeArea;

TEST(SafeAreaFitTest, TheSafeAreasPixelsBecomeTheScreensUnits) {
  const struct {
    engine::Vector2 units, pixels;
    SafeAreaRect safe;
    engine::Vector2 position, size;
  } cases[] = {
      // A phone with a notch and a home bar: 100 pixels kept clear at the top and at the bottom.
      {{1080, 1920}, {1080, 2400}, {0, 100, 1080, 2200}, {0, 80}, {1080, 1760}},
      // Turned on its side with the notch on the left: half the pixels a unit.
      {{1280, 720}, {2560, 1440}, {88, 0, 2384, 1440}, {44, 0}, {1192, 720}},
      // The whole surface is safe.
      {{720, 1280}, {720, 1280}, {0, 0, 720, 1280}, {0, 0}, {720, 1280}},
      // A surface with no size yet: the whole screen.
      {{720, 1280}, {0, 0}, {0, 0, 0, 0}, {0, 0}, {720, 1280}},
  };
  for (const auto& c : cases) {
    const SafeArea::Placement placed = SafeArea::Fit(c.units, c.pixels, c.safe);
    EXPECT_FLOAT_EQ(placed.position.x, c.position.x);
    EXPECT_FLOAT_EQ(placed.position.y, c.position.y);
    EXPECT_FLOAT_EQ(placed.size.x, c.size.x);
    EXPECT_FLOAT_EQ(placed.size.y, c.size.y);
  }
}

TEST(DeviceSafeAreaTest, TheInsetsAreKeptClearOfTheSurface) {
  const struct {
    SafeAreaInsets insets;
    float x, y, width, height;
  } cases[] = {
      {{}, 0, 0, 1000, 2000},
      {{10, 20, 30, 40}, 10, 40, 960, 1940},
      // Insets wider than the surface leave no safe area rather than one of negative size.
      {{600, 0, 600, 0}, 600, 0, 0, 2000},
      {{-5, -5, -5, -5}, 0, 0, 1000, 2000},
  };
  for (const auto& c : cases) {
    DeviceSafeArea::SetInsets(c.insets);
    const SafeAreaRect rect = DeviceSafeArea::Within(1000, 2000);
    EXPECT_FLOAT_EQ(rect.x, c.x);
    EXPECT_FLOAT_EQ(rect.y, c.y);
    EXPECT_FLOAT_EQ(rect.width, c.width);
    EXPECT_FLOAT_EQ(rect.height, c.height);
  }
  DeviceSafeArea::SetInsets({});
}

class ProceduralSafeAreaTest : public vorltest::ProceduralBuilderFixture {
 protected:
  void TearDown() override {
    DeviceSafeArea::SetInsets({});
    engine::DeviceInfo::SetScreenSize(0, 0);
    vorltest::ProceduralBuilderFixture::TearDown();
  }
};

TEST_F(ProceduralSafeAreaTest, AScreensMainLayerKeepsInsideTheSafeAreaAndItsOverlaysCoverTheScreen) {
  engine::DeviceInfo::SetScreenSize(1080, 2400);
  DeviceSafeArea::SetInsets({0, 100, 0, 100});
  controller->BuildScreen("BottleLobby", hostRect);
  Step(3);
  auto* main = Find<PScreenContainer>("Main");
  auto* overlays = Find<PScreenContainer>("Overlays");
  ASSERT_TRUE(main && overlays);
  ASSERT_NE(main->safeArea(), nullptr);
  EXPECT_EQ(overlays->safeArea(), nullptr);
  const engine::Vector2 screen = Merovint::Utils::UI::ScreenRect::screenRectTransform()->size();
  EXPECT_NEAR(main->RectT()->anchoredPosition().y, screen.y * 100 / 2400, 0.5f);
  EXPECT_NEAR(main->RectT()->size().y, screen.y * 2200 / 2400, 0.5f);
  EXPECT_NEAR(main->RectT()->size().x, screen.x, 0.5f);
  EXPECT_NEAR(overlays->RectT()->size().y, hostRect->size().y, 0.5f);

  // Reused without insets: the layer covers its parent again, as every container starts.
  controller->Reset();
  Step(2);
  DeviceSafeArea::SetInsets({});
  controller->BuildScreen("BottleLobby", hostRect);
  Step(3);
  main = Find<PScreenContainer>("Main");
  ASSERT_NE(main, nullptr);
  EXPECT_NEAR(main->RectT()->size().x, hostRect->size().x, 0.5f);
  EXPECT_NEAR(main->RectT()->size().y, hostRect->size().y, 0.5f);
}

}  // namespace
