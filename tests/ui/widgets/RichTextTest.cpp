#include <gtest/gtest.h>

#include "engine/ui/Prefab.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiElements.h"
#include "support/TestSupport.h"
#include "ui/widgets/RichText.h"
#include "ui/widgets/timers/Counters.h"

namespace {

using Vorl::Widgets::RichText;

TEST(RichTextTest, TagsBecomeEngineMarkup) {
  RichText::RegisterSprites();
  struct Case {
    const char* name;
    std::string in;
    std::string out;
    bool rich;
  };
  const Case cases[] = {
      {"plain", "Hello", "Hello", false},
      {"bold", "<b>Hi</b>", "<b>Hi</b>", true},
      {"colour", "<color=#EF2058>x</color>", "<span style=\"color:#EF2058\">x</span>", true},
      {"size", "<size=30>x</size>", "<span style=\"font-size:30px\">x</span>", true},
      {"pass points token", ":vorlPassPoints:for each", "⭐for each", true},
      {"unknown token stays text", ":nothing: here", ":nothing: here", false},
      {"link", "<link=\"terms\">Terms</link>", "<a href=\"terms\">Terms</a>", true},
      {"lone angle bracket", "a < b", "a &lt; b", false},
  };
  for (const auto& c : cases) {
    bool rich = false;
    EXPECT_EQ(engine::Text::ToMarkup(c.in, &rich), c.out) << c.name;
    EXPECT_EQ(rich, c.rich) << c.name;
  }
}

TEST(RichTextTest, PlayerTextIsInertInsideMarkup) {
  RichText::RegisterSprites();
  struct Case {
    const char* name;
    std::string player;
    std::string shown;
  };
  const Case cases[] = {
      {"a bold tag", "<b>Boss</b>", "&lt;b&gt;Boss&lt;/b&gt;"},
      {"a colour that would swallow the line", "<color=#00000000>", "&lt;color=#00000000&gt;"},
      {"a sprite token", ":vorlPassPoints:", ":vorlPassPoints:"},
      {"a link", "<link=\"x\">tap</link>", "&lt;link=&quot;x&quot;&gt;tap&lt;/link&gt;"},
      {"a plain name", "Anna", "Anna"},
  };
  for (const auto& c : cases) {
    const std::string markup = RichText::Bold(RichText::Escape(c.player));
    EXPECT_EQ(engine::Text::ToMarkup(markup), "<b>" + c.shown + "</b>") << c.name;
  }
  EXPECT_EQ(RichText::Color("x", "#FF0000\"><b"), "x") << "a colour is never taken from text";
}

class LinkTest : public vorltest::EngineTest {};

TEST_F(LinkTest, TapOnALinkReportsItsIdAndPlainTextNothing) {
  auto* root = engine::Prefabs::Instantiate("Widgets/hdpi/Counters", engine::Ui::canvas());
  auto* object = root->FindChild("_agreement");
  auto* text = object->FindComponent<engine::Text>();
  auto* caster = object->FindComponent<Vorl::Widgets::TextMeshProLinkRaycaster>();
  ASSERT_NE(caster, nullptr);
  text->SetText(RichText::Link("<b>TERMS OF USE</b>", "terms") + " and more plain words after it");
  Step(2);
  std::vector<std::string> links;
  caster->onLinkPressed.Add([&](const std::string& l) { links.push_back(l); });
  const auto corners = text->rectTransform()->GetWorldCorners();  // lower-left, upper-left, ...
  const engine::Vector2 firstLine(corners[1].x + 20, corners[1].y - 8);
  EXPECT_EQ(text->LinkAt(firstLine), "terms");
  engine::Ui::TapAt(firstLine);
  Step(1);
  EXPECT_EQ(links, (std::vector<std::string>{"terms"}));
  const engine::Vector2 farCorner(corners[3].x - 4, corners[3].y + 4);
  caster->OnPointerClick(farCorner);
  EXPECT_EQ(links.size(), 1u) << "no link there, nothing raised";
}

}  // namespace
