// The wedding screen's stub in the screen's own template, its icon taken from its members, a type
// this client does not know hiding it; and a top's place view showing a player's points.

#include <gtest/gtest.h>

#include "engine/ui/Prefab.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiElements.h"
#include "net/records/RelationsRecords.h"
#include "net/records/ShortProfile.h"
#include "social/relations/RelationshipTopScreen.h"
#include "social/relations/WeddingScreen.h"
#include "support/TestSupport.h"

namespace vorltest::social {
namespace {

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
  stub->Show(Type::NoFriends, {});
  EXPECT_TRUE(stub->shown());
  EXPECT_EQ(icon->text(), "");
  stub->Show(static_cast<Type>(9), {});
  EXPECT_FALSE(stub->shown());
}

TEST_F(RelationsStubAndPlaceViewsTest, APlaceViewShowsThePointsInDecimal) {
  engine::SceneObject* panel = engine::Prefabs::Instantiate("RelationsPlaceViewTestPanel", engine::Ui::canvas());
  ASSERT_NE(panel, nullptr);
  Step();
  engine::TemplateParts parts(panel);
  auto* view = parts.Find<Vorl::RelationshipProfilePlaceView>("_placeView");
  auto* points = parts.Find<engine::Text>("_pointsText");
  ASSERT_TRUE(view && points);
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
  empty.points = 5;
  view->Initialize(empty);
  EXPECT_EQ(points->text(), "5");
}

}  // namespace
}  // namespace vorltest::social
