/*
 * Tests how markup becomes the text the renderer draws, and that text typed by players cannot act
 * as markup. A Markup value is trusted to carry tags, while plain strings put in through Plain,
 * Format or SetText keep their characters as typed. Sprite tokens need RegisterSprites first, and
 * pictures from an address need their host on a list shared by the whole process. Tests that fill
 * this list clear it again, so the next ones start without hosts. The last tests use a text on the
 * canvas to check plain display and taps on links.
 */
#include <gtest/gtest.h>

#include "engine/ui/Prefab.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiElements.h"
#include "support/TestSupport.h"
#include "data/player/ProductTexts.h"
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
  // The mark's colour is split into byte pairs: 00, 7f and aa give 0, 127 and 170, and the last
  // pair, 55, is 85 of 255, or 0.33, as opacity. The unknown token and the lone bracket stay plain
  // text, so rich is false for both, even though the bracket is escaped.
  const Case cases[] = {
      {"plain", "Hello", "Hello", false},
      {"bold", "<b>Hi</b>", "<b>Hi</b>", true},
      {"colour", "<color=#EF2058>x</color>", "<span style=\"color:#EF2058\">x</span>", true},
      {"size", "<size=30>x</size>", "<span style=\"font-size:30px\">x</span>", true},
      {"highlight", "<mark=#007faa55>x</mark>", "<span style=\"background-color:rgba(0,127,170,0.33)\">x</span>", true},
      {"pass points token", ":vorlPassPoints:for each", "⭐for each", true},
      {"unknown token stays text", ":nothing: here", ":nothing: here", false},
      {"link", "<link=\"terms\">Terms</link>", "<a href=\"terms\">Terms</a>", true},
      {"lone angle bracket", "a < b", "a &lt; b", false},
  };
  for (const auto& c : cases) {
    // Reset for each case, so a true left over from the case before cannot pass for this one's
    // result.
    bool rich = false;
    EXPECT_EQ(engine::Markup(c.in).ToRendererText(&rich), c.out) << c.name;
    EXPECT_EQ(rich, c.rich) << c.name;
  }
}

// Every product picture a text can carry (a dialog's title ":food1:", a price ":chance:") shows
// as its picture, never as the raw token.
TEST(RichTextTest, EveryProductsInlinePictureShowsAsAPicture) {
  RichText::RegisterSprites();
  vorltest::LogCapture log;  // without a configuration the lookups log; the tokens fall back
  using Vorl::ProductType;
  const ProductType products[] = {ProductType::Coins,           ProductType::Chance,
                                  ProductType::Kick,            ProductType::WheelOfFortune,
                                  ProductType::LeaguePoints,    ProductType::ContestPoints,
                                  ProductType::ClanPoints,      ProductType::VorlPassPoints,
                                  ProductType::EnergyDiamonds,  ProductType::SlotSpins,
                                  ProductType::Food,            ProductType::EventCurrency,
                                  ProductType::RewardTrackOceanPoint, ProductType::RewardTrackSpacePoint};
  for (ProductType product : products) {
    const std::string token = Vorl::Utils::Extensions::ProductToTextWithImages(product);
    // An empty token would leave no colon behind and slip through the next check.
    ASSERT_FALSE(token.empty()) << static_cast<int>(product);
    bool rich = false;
    // The prefix has no colon of its own, so a colon in the output can come just from a token that
    // was not replaced.
    const std::string shown = engine::Markup("3 " + token).ToRendererText(&rich);
    EXPECT_EQ(shown.find(':'), std::string::npos) << token << " shows as " << shown;
    EXPECT_TRUE(rich) << token;
  }
  // Each variant of the pets' food and of the event currency, and the room's category pictures.
  for (const char* token : {":food2:", ":food3:", ":food4:", ":event7:", ":actionPoint:"})
    EXPECT_EQ(engine::Markup(token).ToRendererText().find(':'), std::string::npos) << token;
}

TEST(RichTextTest, PlayerTextIsInertInsideMarkup) {
  RichText::RegisterSprites();
  struct Case {
    const char* name;
    std::string player;
    std::string shown;
  };
  // The sprite token is a registered one, yet it must stay as typed when it comes from a player;
  // the same token in our own markup turns into a picture.
  const Case cases[] = {
      {"a bold tag", "<b>Boss</b>", "&lt;b&gt;Boss&lt;/b&gt;"},
      {"a colour that would swallow the line", "<color=#00000000>", "&lt;color=#00000000&gt;"},
      {"a sprite token", ":vorlPassPoints:", ":vorlPassPoints:"},
      {"a link", "<link=\"x\">tap</link>", "&lt;link=&quot;x&quot;&gt;tap&lt;/link&gt;"},
      {"a plain name", "Anna", "Anna"},
  };
  for (const auto& c : cases) {
    // Plain escapes the name first and Bold wraps it afterwards, so the only working tags are the
    // outer ones.
    const auto markup = RichText::Bold(engine::Markup::Plain(c.player));
    EXPECT_EQ(markup.ToRendererText(), "<b>" + c.shown + "</b>") << c.name;
    // The tags of the template work, while the name, passed as a plain string, is escaped in both
    // places where it is put in.
    const auto formatted = engine::Markup::Format("<b>{name}</b> won {name}", {{"{name}", c.player}});
    EXPECT_EQ(formatted.ToRendererText(), "<b>" + c.shown + "</b> won " + c.shown) << c.name;
  }
  // The colour contains a quote and a bracket that would break out of the attribute, so it is
  // refused and the text comes back without a colour.
  EXPECT_EQ(RichText::Color(engine::Markup("x"), "#FF0000\"><b").str(), "x") << "a colour is never taken from text";
}

TEST(RichTextTest, FormatPutsEachValueInOnceAndAsTyped) {
  using engine::Markup;
  // A value that carries a placeholder of the template stays as typed: values are never read
  // again as template.
  const auto m = Markup::Format("{a} and {b}, {a}", {{"{a}", "{b}"}, {"{b}", Markup("<i>x</i>")}});
  // {a} is replaced by the characters {b}, which are then left alone; the template's own {b} gets
  // the italic x. A value given as Markup keeps its tags.
  EXPECT_EQ(m.str(), "{b} and <i>x</i>, {b}");
  // A value whose placeholder does not occur in the template is ignored.
  EXPECT_EQ(Markup::Format("no placeholder", {{"{a}", "<b>"}}).str(), "no placeholder");
  // The colon passes unchanged and the bracket is escaped once, when the renderer text is made.
  EXPECT_EQ(Markup::Format("{n}", {{"{n}", "a:b<c"}}).ToRendererText(), "a:b&lt;c");
}

TEST(RichTextTest, PicturesShowOnlyFromTheContentHosts) {
  struct Case {
    const char* name;
    std::string url;
    bool shown;
  };
  // The whole host must match, and the port too. The part before an @ is a user name, so the host
  // is what follows it, and a longer name that merely begins with a listed host is a different
  // one. Plain http passes just for the machine's own host, and there too the port has to be the
  // listed one.
  const Case cases[] = {
      {"https on a content host", "https://cdn.example.org/icons/1.png", true},
      {"https on a content host with its port", "https://cdn2.example.org:8443/1.png", true},
      {"the same host on another port", "https://cdn2.example.org:9000/1.png", false},
      {"http on a content host", "http://cdn.example.org/icons/1.png", false},
      {"another host", "https://tracker.example.net/p.png", false},
      {"a host that only starts like one", "https://cdn.example.org.tracker.net/p.png", false},
      {"a content host as user name", "https://cdn.example.org@tracker.net/p.png", false},
      {"a local file", "file:///etc/passwd", false},
      {"a resource", "qrc:/icons/1.png", false},
      {"the machine's own host, configured, over http", "http://127.0.0.1:8088/c/1.png", true},
      {"the machine's own host on another port", "http://127.0.0.1:9999/c/1.png", false},
  };
  engine::Markup::SetImageHosts({"cdn.example.org", "cdn2.example.org:8443", "127.0.0.1:8088"});
  for (const auto& c : cases) {
    bool rich = false;
    const std::string shown = engine::Markup("<url=\"" + c.url + "\" y=-5>Anna").ToRendererText(&rich);
    // A refused picture must leave neither an image tag nor its address in the output, while the
    // text after the tag still shows.
    EXPECT_EQ(shown.find("<img") != std::string::npos, c.shown) << c.name << ": " << shown;
    EXPECT_EQ(shown.find(c.url) != std::string::npos, c.shown) << c.name << ": " << shown;
    EXPECT_NE(shown.find("Anna"), std::string::npos) << c.name;
  }
  // An empty list refuses pictures from the web, and it also undoes the setting for the tests that
  // follow.
  engine::Markup::SetImageHosts({});
  EXPECT_EQ(engine::Markup("<url=\"https://cdn.example.org/1.png\">").ToRendererText().find("<img"), std::string::npos)
      << "no content hosts, no pictures";
}

class LinkTest : public vorltest::EngineTest {};

TEST_F(LinkTest, SetTextShowsTheTextAsItIs) {
  auto* object = engine::SceneObject::Create("Plain", engine::Ui::canvas());
  object->MakeComponent<engine::RectTransform>();
  auto* text = object->MakeComponent<engine::Text>();
  for (std::string typed : {"<b>Boss</b>", "<size=90>big", "<url=\"https://cdn.example.org/1.png\">", ":coin: <br> a\nb"}) {
    // The host is allowed here, so the address tag stays plain because of SetText and not because
    // its host was refused.
    engine::Markup::SetImageHosts({"cdn.example.org"});
    text->SetText(typed);
    EXPECT_FALSE(text->showsMarkup()) << typed;
    EXPECT_EQ(text->renderedText(), typed);
    EXPECT_EQ(text->text(), typed);
  }
  engine::Markup::SetImageHosts({});
  // The same text object switches to markup when it is given a Markup value, so the mode follows
  // the last setter.
  text->SetMarkup(engine::Markup("<b>ours</b>"));
  EXPECT_TRUE(text->showsMarkup());
  EXPECT_EQ(text->renderedText(), "<b>ours</b>");
}

TEST_F(LinkTest, TapOnALinkReportsItsIdAndPlainTextNothing) {
  auto* root = engine::Prefabs::Instantiate("Widgets/hdpi/Counters", engine::Ui::canvas());
  auto* object = root->FindChild("_agreement");
  auto* text = object->FindComponent<engine::Text>();
  auto* caster = object->FindComponent<Vorl::Widgets::TextMeshProLinkRaycaster>();
  ASSERT_NE(caster, nullptr);
  // The link wraps text with a tag inside it; the id reported later is "terms", not the words
  // shown.
  text->SetMarkup(RichText::Link(engine::Markup("<b>TERMS OF USE</b>"), "terms") + engine::Markup(" and more plain words after it"));
  // The text has to be laid out before its corners and link areas can be read.
  Step(2);
  std::vector<std::string> links;
  caster->onLinkPressed.Add([&](const std::string& l) { links.push_back(l); });
  const auto corners = text->rectTransform()->worldCorners();  // lower-left, upper-left, ...
  // A point 20 to the right of and 8 below the upper-left corner, which falls on the first words
  // of the link.
  const engine::Vector2 firstLine(corners[1].x + 20, corners[1].y - 8);
  EXPECT_EQ(text->LinkAt(firstLine), "terms");
  engine::Ui::TapAt(firstLine);
  Step(1);
  EXPECT_EQ(links, (std::vector<std::string>{"terms"}));
  const engine::Vector2 farCorner(corners[3].x - 4, corners[3].y + 4);
  // Calls the handler directly with a point just inside the lower-right corner, where no link
  // lies; the list must stay at one entry.
  caster->OnPointerClick(farCorner);
  EXPECT_EQ(links.size(), 1u) << "no link there, nothing raised";
}

}  // namespace
