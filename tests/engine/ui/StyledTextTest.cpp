// A styled text (outline, raised, sunken) that shows a player's name with colour emoji draws on
// the hardware scene graph without corrupting memory: its style is left off while it shows a
// character its font lacks, and comes back with a text its font covers.
#include <gtest/gtest.h>

#include <QQuickItem>
#include <string>

#include "engine/loop/Scene.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiElements.h"
#include "support/TestSupport.h"

namespace {

class StyledTextTest : public vorltest::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine::Ui::SetWindowSize(engine::Ui::kDefaultWindowWidth, engine::Ui::kDefaultWindowHeight);
  }
  static int StyleOf(engine::Text* text) {
    return static_cast<QQuickItem*>(text->nativeItem())->property("style").toInt();
  }
};

TEST_F(StyledTextTest, ColourEmojiInAStyledTextDrawThroughOpenGLWithoutTheStyle) {
  engine::SceneObject* root = engine::Prefabs::Instantiate("Widgets/hdpi/StyledTextsTest", engine::Ui::canvas());
  engine::TemplateParts parts(root);
  const struct {
    const char* part;
    int style;  // Text.Outline, Text.Raised, Text.Sunken
  } cases[] = {{"_outline", 1}, {"_raised", 2}, {"_sunken", 3}};
  const std::string names[] = {
      "\U0001F37E\U0001F525 Ola \U0001F469\u200D\u2764\uFE0F\u200D\U0001F468",  // colour emoji with joiners
      "\U0001F525",                                                             // one emoji alone
      "Ola \U0001F1F5\U0001F1F9",                                               // a flag after plain letters
  };
  for (const auto& c : cases) {
    auto* text = parts.Get<engine::Text>(c.part);
    ASSERT_NE(text, nullptr) << c.part;
    for (const std::string& name : names) {
      text->SetText(name);
      // Each text is drawn at once: a draw of the styled emoji wrote past the glyph cache's buffer.
      ASSERT_TRUE(engine::Ui::SaveScreenshot(vorltest::TestDataRoot() + "/styled.png")) << c.part << " " << name;
      EXPECT_EQ(StyleOf(text), 0) << c.part << " keeps its style over " << name;
      EXPECT_EQ(text->text(), name) << "the name shows as typed";
    }
    text->SetText("Plain \u202Eolleh");
    EXPECT_EQ(StyleOf(text), c.style) << c.part << ": a text its font covers is drawn with the prefab's style";
  }
  ASSERT_TRUE(engine::Ui::SaveScreenshot(vorltest::TestDataRoot() + "/styled.png"));
  EXPECT_EQ(engine::Ui::renderPath(), "opengl") << "drawn as a player's window draws, on the test display";
}

}  // namespace
