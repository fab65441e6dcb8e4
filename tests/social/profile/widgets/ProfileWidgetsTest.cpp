// The profile's facts block and photo strip in the profile screen's own prefab: the facts shown by
// state, pooled items reused on a refill, and each photo reporting its own place in the gallery.
#include <gtest/gtest.h>

#include "net/records/Profile.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiControls.h"
#include "social/profile/widgets/ProfileWidgets.h"
#include "support/TestSupport.h"

namespace vorltest::social {
namespace {

using namespace Vorl;

// Finds both blocks in one instance of the profile screen. The tests fill them directly through
// Init and Initialize and supply the callbacks that the screen would otherwise give.
class ProfileWidgetsTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    root = engine::Prefabs::Instantiate("Scenes/hdpi/ProfileScreen", engine::Ui::canvas());
    Step(2);
    ASSERT_NE(root, nullptr);
    facts = engine::TemplateParts(root).Find<FactsWidget>("_factsWidget");
    photos = engine::TemplateParts(root).Find<ProfilePhotoGalleryWidget>("_photoGalleryWidget");
    ASSERT_TRUE(facts && photos);
  }
  // The first id is the fact id plus 100, so the two can't be mixed up unnoticed: Fact(2, ...)
  // carries 102 and 2.
  static UserFactModel Fact(int32_t factId, const std::string& question) { return UserFactModel{factId + 100, factId, question, "answer", ""}; }
  bool Shown(const char* part) const {
    engine::SceneObject* o = facts->sceneObject()->FindChild(part);
    return o && o->isActiveInTree();
  }
  engine::SceneObject* root = nullptr;
  FactsWidget* facts = nullptr;
  ProfilePhotoGalleryWidget* photos = nullptr;
};

TEST_F(ProfileWidgetsTest, FactsShowByStateAndOneFactNeedsNoButtons) {
  // The shown number leaves out the empty slot, which does not count as a fact either: one fact
  // plus the empty slot needs no buttons, while the second list has four entries but three facts.
  const struct {
    const char* name;
    std::vector<UserFactModel> list;
    WidgetState state;
    size_t shown;
  } rows[] = {
      {"one fact, no buttons", {Fact(1, "Dish"), Fact(FactsWidget::EMPTY_FACT_ID, "")}, WidgetState::None, 1},
      {"three facts, the first until more", {Fact(1, "Dish"), Fact(2, "Fear"), Fact(FactsWidget::EMPTY_FACT_ID, ""), Fact(3, "Song")},
       WidgetState::Collapsed, 1},
      {"none", {}, WidgetState::None, 0},
  };
  for (const auto& row : rows) {
    int heightChanges = 0;
    // Each fill must report its height exactly once. The callback refers to a counter that lives
    // only for this pass of the loop.
    facts->Init(row.list, true, {}, [&heightChanges] { ++heightChanges; });
    Step(1);
    EXPECT_EQ(facts->state(), row.state) << row.name;
    EXPECT_EQ(facts->shownItems(), row.shown) << row.name;
    EXPECT_EQ(Shown("_showMoreButton"), row.state == WidgetState::Collapsed) << row.name;
    EXPECT_FALSE(Shown("_collapseButton")) << row.name;
    EXPECT_EQ(heightChanges, 1) << row.name;
  }

  // Empty callbacks are given here because the loop's counters no longer exist when the buttons
  // below are pressed.
  facts->Init(rows[1].list, false, {}, {});
  facts->OnShowMorePressed();
  EXPECT_EQ(facts->state(), WidgetState::Expanded);
  EXPECT_EQ(facts->shownItems(), 3u) << "the empty slot is never shown";
  EXPECT_TRUE(Shown("_collapseButton"));
  facts->OnCollapsePressed();
  EXPECT_EQ(facts->shownItems(), 1u);
  EXPECT_FALSE(Shown("_editButton")) << "another player's facts cannot be edited";

  int edits = 0;
  facts->Init(rows[1].list, true, [&edits] { ++edits; }, {});
  facts->OnEditButtonPressed();
  EXPECT_EQ(edits, 1);
}

TEST_F(ProfileWidgetsTest, EachPhotoReportsItsPlaceAndARefillReusesTheItems) {
  std::vector<UserPhoto> gallery;
  for (int i = 0; i < 5; ++i) gallery.emplace_back("https://example.invalid/p" + std::to_string(i) + ".png");
  std::vector<int> pressed;
  photos->Initialize(gallery, [&pressed](int index) { pressed.push_back(index); });
  ASSERT_EQ(photos->shown(), 5u);
  for (size_t i = 0; i < 5; ++i) EXPECT_EQ(photos->item(i)->index(), static_cast<int>(i));
  // The click goes to the button inside the item, so the whole way from the button to the
  // gallery's callback is covered.
  auto* third = photos->item(2)->sceneObject()->FindChild("_pressable")->FindComponent<engine::Button>();
  ASSERT_NE(third, nullptr);
  third->Click();
  EXPECT_EQ(pressed, std::vector<int>{2});

  // The address is kept only to recognize the object after the refill. The pool promises no order,
  // so either of the two new places may hold it.
  const engine::SceneObject* first = photos->item(0)->sceneObject();
  photos->Clear();
  EXPECT_EQ(photos->shown(), 0u);
  photos->Initialize({gallery[0], gallery[1]}, [&pressed](int index) { pressed.push_back(index); });
  ASSERT_EQ(photos->shown(), 2u);
  EXPECT_TRUE(photos->item(0)->sceneObject() == first || photos->item(1)->sceneObject() == first) << "taken from the pool";
}

}  // namespace
}  // namespace vorltest::social
