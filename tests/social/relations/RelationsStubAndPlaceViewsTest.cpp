// The wedding screen's stub in the screen's own template, its icon taken from its members, a type
// this client does not know hiding it; a top's place view showing a player's points; and the
// summary's attention points, titled as restoring while none are left.

#include <gtest/gtest.h>

#include "engine/ui/Prefab.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiElements.h"
#include "net/records/RelationsRecords.h"
#include "net/records/ShortProfile.h"
#include "social/relations/AdvancedRelationsScreen.h"
#include "social/relations/RelationProgressScrollItemView.h"
#include "social/relations/RelationshipTopScreen.h"
#include "social/relations/WeddingScreen.h"
#include "support/TestSupport.h"

namespace vorltest::social {
namespace {

// Binds views from instantiated prefabs to sample data and checks their texts and visibility. Each
// test puts a prefab on the UI canvas, runs a Step, finds the parts by name through TemplateParts
// and asserts that they exist before using them. It then binds the same view several times with
// different data, so anything left over from an earlier bind would fail the next check. The views
// are called directly, with no controller or server between.
class RelationsStubAndPlaceViewsTest : public EngineTest {};

TEST_F(RelationsStubAndPlaceViewsTest, TheWeddingStubShowsItsMembersIconAndHidesForAnUnknownType) {
  engine::SceneObject* screen = engine::Prefabs::Instantiate("Scenes/hdpi/WeddingScreen", engine::Ui::canvas());
  ASSERT_NE(screen, nullptr);
  screen->SetActive(true);
  Step();
  engine::TemplateParts parts(screen);
  auto* stub = parts.Find<Vorl::WeddingStubPanel>("_stubPanel");
  auto* icon = parts.Find<engine::Text>("_stubIcon");
  auto* title = parts.Find<engine::Text>("_stubTitle");
  ASSERT_TRUE(stub && icon && title);
  using Type = Vorl::WeddingStubType;
  struct Case {
    Type type;
    const char* icon;
    const char* title;
  };
  // NoRings and NoRingsQuickPropose share an icon, so the title is what tells these two apart.
  const Case cases[] = {{Type::NoFriends, "💞", "No partners available"},
                        {Type::NoRings, "💍", "You don't have rings"},
                        {Type::CompletePropose, "💐", "Perfect!"},
                        {Type::NoRingsQuickPropose, "💍", "A bit more!"}};
  for (const Case& c : cases) {
    stub->Show(c.type, {});
    EXPECT_TRUE(stub->shown());
    EXPECT_EQ(icon->text(), c.icon);
    EXPECT_EQ(title->text(), c.title);
  }
  // A type without a member shows no icon; one this client does not know shows no stub.
  stub->stubMembers.erase(stub->stubMembers.begin());
  // The erased entry has to be the one for NoFriends, so the test relies on that type coming first
  // in the prefab's stubMembers. The icon still holds the ring of the last case, so an empty text
  // shows that Show cleared it rather than left it alone.
  stub->Show(Type::NoFriends, {});
  EXPECT_TRUE(stub->shown());
  EXPECT_EQ(icon->text(), "");
  // The stub is visible at this point, so the check below proves that Show itself hides it.
  stub->Show(static_cast<Type>(9), {});
  EXPECT_FALSE(stub->shown());
}

// A pooled row that showed a couple and is bound again to a house without its pair keeps nothing
// of the couple and takes no press.
TEST_F(RelationsStubAndPlaceViewsTest, AWeddingsTopRowBoundToAHouseWithoutAPairShowsNoEarlierCouple) {
  engine::SceneObject* screen = engine::Prefabs::Instantiate("Scenes/hdpi/WeddingsTopScreen", engine::Ui::canvas());
  ASSERT_NE(screen, nullptr);
  screen->SetActive(true);
  Step();
  auto* footer = engine::TemplateParts(screen).FindObject("_footerRow");
  ASSERT_NE(footer, nullptr);
  auto* row = footer->FindComponent<Vorl::WeddingsTopView>();
  ASSERT_NE(row, nullptr);
  // The names are looked up under the footer row, not the whole screen, so they belong to the row
  // that is bound below.
  engine::TemplateParts parts(footer);
  auto* first = parts.Find<engine::Text>("_firstName");
  auto* second = parts.Find<engine::Text>("_secondName");
  ASSERT_TRUE(first && second);
  // The house is always created, with one partner for each name. An empty list therefore gives a
  // house with no partners, not a null house.
  const auto couple = [](std::vector<std::string> names) {
    Vorl::Config::WeddingsTopElementData data;
    data.place = 2;
    data.house = std::make_shared<Vorl::Config::LoveHouseShortConfig>();
    for (const std::string& name : names) {
      Vorl::ShortProfile partner;
      partner.firstName = name;
      data.house->partners.push_back(partner);
    }
    return data;
  };
  row->Initialize(couple({"Mira", "Oskar"}), [](const Vorl::Config::WeddingsTopElementData&) {});
  EXPECT_EQ(first->text(), "Mira");
  EXPECT_EQ(second->text(), "Oskar");
  EXPECT_TRUE(row->takesPresses());
  // One partner and none are both less than a pair. Even Lena's name must stay off the row: a
  // single partner leaves both texts empty, not just the second.
  for (const auto& names : {std::vector<std::string>{"Lena"}, std::vector<std::string>{}}) {
    SCOPED_TRACE(names.size());
    // The couple is bound first in each pass so that the row has something to lose. Without this,
    // the second pass would start from a row already blank and prove nothing.
    row->Initialize(couple({"Mira", "Oskar"}), [](const Vorl::Config::WeddingsTopElementData&) {});
    row->Initialize(couple(names), [](const Vorl::Config::WeddingsTopElementData&) {});
    EXPECT_EQ(first->text(), "");
    EXPECT_EQ(second->text(), "");
    EXPECT_FALSE(row->takesPresses());
  }
}

TEST_F(RelationsStubAndPlaceViewsTest, APlaceViewShowsThePointsInDecimal) {
  engine::SceneObject* panel = engine::Prefabs::Instantiate("RelationsPlaceViewTestPanel", engine::Ui::canvas());
  ASSERT_NE(panel, nullptr);
  Step();
  engine::TemplateParts parts(panel);
  auto* view = parts.Find<Vorl::RelationshipProfilePlaceView>("_placeView");
  auto* points = parts.Find<engine::Text>("_pointsText");
  ASSERT_TRUE(view && points);
  // Covers zero, a single digit, a number long enough to be grouped and a negative one. 123456
  // must read "123456", without separators.
  for (int value : {0, 7, 123456, -3}) {
    Vorl::ZivEriDuvu user;
    user.profile = std::make_shared<Vorl::ShortProfile>();
    user.profile->userId = 72001;
    user.points = value;
    view->Initialize(user);
    EXPECT_EQ(points->text(), std::to_string(value));
  }
  // An entry without a profile: the points, and no crash.
  Vorl::ZivEriDuvu empty;
  // The text still shows -3 from the last pass, so "5" proves that the points are written although
  // there is no profile.
  empty.points = 5;
  view->Initialize(empty);
  EXPECT_EQ(points->text(), "5");
}

TEST_F(RelationsStubAndPlaceViewsTest, TheSummarysAttentionPointsSayTheyAreRestoredWhileNoneAreLeft) {
  engine::SceneObject* panel = engine::Prefabs::Instantiate("RelationsPlaceViewTestPanel", engine::Ui::canvas());
  ASSERT_NE(panel, nullptr);
  Step();
  engine::TemplateParts parts(panel);
  auto* attention = parts.Find<Vorl::Relations::AttentionPointsProgressCustomTitlePanel>("_attentionPanel");
  auto* title = parts.Find<engine::Text>("titleText");
  auto* description = parts.Find<engine::Text>("descriptionText");
  auto* bar = parts.Find<Vorl::Relations::AttentionPointsProgress>("progressBarView");
  ASSERT_TRUE(attention && title && description && bar);
  struct Case {
    int points, max;
    const char* title;
    const char* barText;
    bool barShown;
  };
  // The points alone decide, not the maximum. With 0 of 12 the title changes, the bar is hidden
  // and the maximum "12" stands in its own text; with 3 of 0 the bar stays and reads "3 / 0".
  const Case cases[] = {{5, 12, "Attention Points", "5 / 12", true},
                        {0, 12, "Attention Points Restored", "", false},
                        {3, 0, "Attention Points", "3 / 0", true}};
  for (const Case& c : cases) {
    // The description must come back with its tags, exactly as it was passed in.
    attention->Initialize({c.points, c.max, "<b>soon</b>"});
    EXPECT_EQ(title->text(), c.title) << c.points;
    EXPECT_EQ(description->text(), "<b>soon</b>");
    EXPECT_EQ(bar->bar()->isActive(), c.barShown) << c.points;
    // While the bar is hidden its text is not compared, so the empty barText of that case is never
    // used.
    if (c.barShown) { EXPECT_EQ(bar->barText()->text(), c.barText); }
    else EXPECT_EQ(bar->maxText()->text(), std::to_string(c.max));
  }
}

}  // namespace
}  // namespace vorltest::social
