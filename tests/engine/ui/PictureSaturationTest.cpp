// A picture drawn with less of its colour: grey at no saturation, its own colours again at full,
// on the hardware renderer (the software renderer keeps the colours).
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/loop/Scene.h"
#include "engine/media/Texture.h"
#include "engine/ui/PictureSaturation.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiElements.h"
#include "support/TestSupport.h"

namespace {

class PictureSaturationTest : public vorltest::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine::Ui::SetWindowSize(engine::Ui::kDefaultWindowWidth, engine::Ui::kDefaultWindowHeight);
    auto* object = engine::SceneObject::Create("Picture", engine::Ui::canvas());
    rect = object->MakeComponent<engine::RectTransform>();
    rect->SetAnchorMin({0.5f, 0.5f});
    rect->SetAnchorMax({0.5f, 0.5f});
    rect->SetAnchoredPosition({0, 0});
    rect->SetSize({200, 100});
    picture = object->MakeComponent<engine::Image>();
  }
  // An opaque pure red texture.
  static std::shared_ptr<engine::Texture> Red() {
    auto texture = engine::Texture::Create(16, 8);
    texture->Fill({255, 0, 0, 255});
    texture->Apply();
    return texture;
  }
  engine::Color Centre() const {
    const auto corners = rect->worldCorners();
    return engine::Ui::SampleRenderedPixel({(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2});
  }
  engine::RectTransform* rect = nullptr;
  engine::Image* picture = nullptr;
};

TEST_F(PictureSaturationTest, APictureWithoutSaturationIsGreyAndTakesItsColoursBackAtFull) {
  const bool shaders = engine::Ui::renderPath() != "software";
  // Set before the picture has its item: the item made for the texture takes it.
  engine::SetSaturation(*picture, 0.0f);
  picture->SetTexture(Red());
  struct Case {
    float saturation;
    float red, green;  // expected on the hardware renderer
    const char* what;
  } cases[] = {
      {0.0f, 0.30f, 0.30f, "grey: red's brightness in every channel"},
      {0.5f, 0.65f, 0.15f, "half way between grey and red"},
      {1.0f, 1.00f, 0.00f, "its own red again"},
      {0.0f, 0.30f, 0.30f, "grey once more"},
  };
  for (const Case& c : cases) {
    engine::SetSaturation(*picture, c.saturation);
    EXPECT_FLOAT_EQ(engine::SaturationOf(*picture), c.saturation);
    const engine::Color seen = Centre();
    const float red = shaders ? c.red : 1.0f, green = shaders ? c.green : 0.0f;
    EXPECT_NEAR(seen.r, red, 0.05f) << c.what << " (" << engine::Ui::renderPath() << ")";
    EXPECT_NEAR(seen.g, green, 0.05f) << c.what;
    EXPECT_NEAR(seen.b, green, 0.05f) << c.what;
  }
}

TEST_F(PictureSaturationTest, AGreyPictureShowingAnEmojiGreysItsGlyph) {
  if (engine::Ui::renderPath() == "software") GTEST_SKIP() << "the software renderer draws no shaders";
  picture->SetSprite("emoji:\U0001F7E5");  // a red square
  const engine::Color coloured = Centre();
  ASSERT_GT(coloured.r - coloured.g, 0.4f) << "the glyph is drawn red";
  engine::SetSaturation(*picture, 0.0f);
  const engine::Color grey = Centre();
  EXPECT_LT(std::fabs(grey.r - grey.g), 0.05f);
  EXPECT_LT(std::fabs(grey.g - grey.b), 0.05f);
}

}  // namespace
