// An emoji icon takes the place the Text of the same emoji and size took and shows the emoji; a
// name past the icons' bounds draws one transparent pixel instead of a huge picture.
#include <gtest/gtest.h>

#include <string>

#include "engine/loop/Scene.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Ui.h"
#include "support/TestSupport.h"

namespace {

class EmojiIconTest : public vorltest::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine::Ui::SetWindowSize(engine::Ui::kDefaultWindowWidth, engine::Ui::kDefaultWindowHeight);
  }
};

TEST_F(EmojiIconTest, AnIconIsAsLargeAsItsTextAndShowsTheEmoji) {
  engine::SceneObject* root = engine::Prefabs::Instantiate("Widgets/hdpi/EmojiIconsTest", engine::Ui::canvas());
  ASSERT_NE(root, nullptr);
  engine::TemplateParts parts(root);
  Step(3);
  for (const char* name : {"_gift", "_medal"}) {
    SCOPED_TRACE(name);
    auto* icon = engine::RectTransform::Of(parts.GetObject(name));
    auto* text = engine::RectTransform::Of(parts.GetObject(std::string(name) + "Text"));
    ASSERT_NE(icon, nullptr);
    ASSERT_NE(text, nullptr);
    // The picture is whole pixels: the text's width rounded up.
    EXPECT_GE(icon->width(), text->width());
    EXPECT_LT(icon->width(), text->width() + 1);
    EXPECT_EQ(icon->height(), text->height());
    // The emoji's colours, not the white ground, at the icon's middle.
    const auto corners = icon->worldCorners();
    const engine::Color pixel = engine::Ui::SampleRenderedPixel({(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2});
    EXPECT_LT(pixel.r + pixel.g + pixel.b, 2.7f);
  }
  for (const char* name : {"_tooLong", "_tooLarge"}) {
    SCOPED_TRACE(name);
    auto* icon = engine::RectTransform::Of(parts.GetObject(name));
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->width(), 1);
    EXPECT_EQ(icon->height(), 1);
  }
}

}  // namespace
