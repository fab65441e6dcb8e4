// The small views of a truth-or-dare competition: the leaders' avatars with a placeholder for a
// missing leader, the place text and its first-place look, a rank's rarity colour from the
// settings, and the round marks.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/ui/Prefab.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiElements.h"
#include "net/records/ShortProfile.h"
#include "net/records/TruthOrDareRecords.h"
#include "support/TestSupport.h"
#include "ui/facade/VorlUITestSupport.h"
#include "ui/widgets/tod/ToDCompetitionViews.h"

namespace {

using namespace Vorl::ToD;

// Colours read back from the screen's items are kept in bytes.
bool ToDViewsColorNear(engine::Color a, engine::Color b) {
  // One byte step is 1/255, about 0.0039. The tolerance allows one such step and a little float
  // error, so a colour rounded to bytes still matches its source.
  auto near = [](float x, float y) { return std::abs(x - y) <= 1.0f / 255 + 1e-4f; };
  return near(a.r, b.r) && near(a.g, b.g) && near(a.b, b.b) && near(a.a, b.a);
}

// Each test gets a fresh panel holding all the competition views, and reaches its parts by name
// through View() and Active().
class ToDCompetitionViewsTest : public vorltest::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    root = engine::Prefabs::Instantiate("ToDCompetitionViewsTestPanel", engine::Ui::canvas());
    ASSERT_NE(root, nullptr);
    Step(1);
  }
  void TearDown() override {
    // An empty set replaces the module settings, so those a test installed do not reach the next
    // one.
    vorltest::facade::UseModules({});
    EngineTest::TearDown();
  }
  // Gives null both for a missing object and for an object without the component. The tests assert
  // on the main views and then use the inner parts directly.
  template <class T>
  T* View(const char* name) const {
    engine::SceneObject* object = engine::TemplateParts(root).FindObject(name);
    return object ? object->FindComponent<T>() : nullptr;
  }
  // A missing part reads as inactive, so a false result alone does not prove that the part exists.
  // The leaders test therefore expects each of its four names to be active at some point.
  bool Active(const char* name) const {
    engine::SceneObject* object = engine::TemplateParts(root).FindObject(name);
    return object && object->isActive();
  }
  engine::SceneObject* root = nullptr;
};

TEST_F(ToDCompetitionViewsTest, AMissingLeaderShowsItsPlaceholderAndAPlaceReadsAsItsNumber) {
  auto* leaders = View<ToDCompetitionLeadersAvatarsView>("_leaders");
  ASSERT_NE(leaders, nullptr);
  auto man = std::make_shared<Vorl::ShortProfile>();
  man->userId = 7;
  // The first argument fills the male side and the second the female side; a profile with only a
  // user id is enough to show the avatar.
  leaders->Initialize(man, nullptr);
  EXPECT_TRUE(Active("_maleAvatar"));
  EXPECT_FALSE(Active("_malePlaceholder"));
  EXPECT_FALSE(Active("_femaleAvatar"));
  EXPECT_TRUE(Active("_femalePlaceholder"));
  // The same views are filled again the other way round, so nothing of the first call may linger.
  leaders->Initialize(nullptr, man);
  EXPECT_TRUE(Active("_malePlaceholder"));
  EXPECT_TRUE(Active("_femaleAvatar"));

  auto* place = View<ToDCompetitionPlaceView>("_place");
  ASSERT_NE(place, nullptr);
  // Place 0 hides the view, yet its text and regular look are still written. Only place 1 gets the
  // first-place sprite and colour.
  struct Row {
    int place;
    bool shown;
    const char* text;
    bool first;
  } rows[] = {{1, true, "1 place", true}, {2, true, "2 place", false}, {12, true, "12 place", false}, {0, false, "0 place", false}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.place);
    place->Initialize(row.place);
    EXPECT_EQ(Active("_place"), row.shown);
    // For place 0 these parts sit under a hidden object, so the lookup by name has to reach
    // inactive objects too.
    EXPECT_EQ(View<engine::Text>("_placeText")->text(), row.text);
    EXPECT_EQ(View<engine::Image>("_icon")->sprite(), row.first ? place->firstPlaceSprite : place->regularSprite);
    EXPECT_TRUE(ToDViewsColorNear(View<engine::Text>("_placeText")->color(), row.first ? place->firstPlaceColor : place->regularColor));
  }
}

TEST_F(ToDCompetitionViewsTest, ARanksRarityColourComesFromTheSettingsAndAnUnreadableOneIsWhite) {
  // Type 1 is listed twice, red and then green, type 2 has a colour that cannot be read, and type
  // 3 has no entry at all.
  vorltest::facade::UseModules({{"truth_or_dare", true,
                                 {R"j({"competition": {"rarityList": [{"type": 1, "color": "#ff0000"}, {"type": 2, "color": "not a colour"},
                                                                      {"type": 1, "color": "#00ff00"}]}})j"}}});
  auto* rank = View<ToDCompetitionRankView>("_rank");
  ASSERT_NE(rank, nullptr);
  auto* background = View<engine::Image>("_rarityBackground");
  // Read before the first Initialize(), because a rarity without an entry must leave exactly this
  // colour.
  const engine::Color before = background->color();
  auto info = std::make_shared<Vorl::Config::ToDCompetitionRankInfo>();
  info->id = "3";
  info->title = "Bold <b>one</b>";
  // The order of the rows matters: rarity 3 goes first, while the background still has its own
  // colour. After rarity 1 it would be red, and keeping the colour would no longer match before.
  struct Row {
    int rarity;
    engine::Color color;
  } rows[] = {{3, before}, {1, {1, 0, 0, 1}}, {2, engine::Color::white()}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.rarity);
    info->rarityType = row.rarity;
    rank->Initialize(info);
    EXPECT_TRUE(Active("_rank"));
    EXPECT_EQ(rank->titleText(), "Bold <b>one</b>") << "the title as the options give it";
    EXPECT_TRUE(ToDViewsColorNear(background->color(), row.color)) << "a rarity without an entry keeps the colour; the first entry counts";
  }
  // A rank view without info hides itself instead of keeping the last rank on screen.
  rank->Initialize(nullptr);
  EXPECT_FALSE(Active("_rank"));
  vorltest::facade::UseModules({});
  // Rarity 1 had a colour a moment ago, so the lookup follows the current settings and keeps no
  // earlier answer.
  EXPECT_FALSE(ToDCompetitionRankView::RarityColor(1).has_value()) << "no settings, no colour";
  EXPECT_EQ(ToDCompetitionRankView::SizeName(RankImageSize::Small), "small");
  EXPECT_EQ(ToDCompetitionRankView::SizeName(RankImageSize::Medium), "medium");
}

TEST_F(ToDCompetitionViewsTest, TheMarksShowThePassedAndTheCurrentRoundAndReuseTheirItems) {
  auto* progress = View<ToDCompetitionProgressView>("_progress");
  ASSERT_NE(progress, nullptr);
  // In the marks 1 is a passed round, 2 the current one and 0 one still to come: round 3 of 5
  // gives 1, 1, 2, 0, 0. A current round beyond the total, 6 of 5, leaves all passed and none
  // current.
  struct Row {
    int current, total;
    std::vector<int> marks;
  } rows[] = {
      {3, 5, {1, 1, 2, 0, 0}},
      {0, 0, {}},
      {1, 2, {2, 0}},
      {6, 5, {1, 1, 1, 1, 1}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(std::to_string(row.current) + " of " + std::to_string(row.total));
    progress->Initialize(row.current, row.total);
    EXPECT_EQ(progress->marks(), row.marks);
  }
  // The number of marks is capped whatever the total, so a huge total cannot make a huge number of
  // items.
  progress->Initialize(1, 1000000000);
  EXPECT_EQ(progress->marks().size(), static_cast<size_t>(ToDCompetitionProgressView::kMaxShownRounds));
  // The marks' items are made once and taken again: the content never holds more than the most shown.
  progress->Initialize(2, 3);
  // Three rounds are shown now, but the content keeps every item made for the capped call. marks()
  // counts only those in use.
  EXPECT_EQ(engine::TemplateParts(root).FindObject("_content")->children().size(), static_cast<size_t>(ToDCompetitionProgressView::kMaxShownRounds));
  EXPECT_EQ(progress->marks(), (std::vector<int>{1, 2, 0}));
}

}  // namespace
