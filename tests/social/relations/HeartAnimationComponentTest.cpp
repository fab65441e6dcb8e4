// The relation heart in the profile screen's own prefab, with the shipped heart skeleton: the
// resting picture by fill, a change within a level and one across a level, the appearing of a new
// relation, a change cut short by the next, and the heart without animations.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/Prefab.h"
#include "engine/ui/SkeletonAnimation.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiElements.h"
#include "net/records/RelationsEventsRecords.h"
#include "social/relations/HeartAnimationComponent.h"
#include "support/TestSupport.h"

namespace vorltest::social {
namespace {

using Vorl::HeartAnimationComponent;
using Vorl::Network::Events::RelationProgressChanged;
using Vorl::Network::Events::RelationProgressState;

// A state reads as level, progress, progress needed: {2, 9, 20} is level 2 at 9 / 20 = 45 %. Both
// states are copied into the record, so callers can pass temporaries.
RelationProgressChanged HeartChange(RelationProgressState from, RelationProgressState to) {
  RelationProgressChanged change;
  change.fromState = std::make_shared<RelationProgressState>(from);
  change.toState = std::make_shared<RelationProgressState>(to);
  return change;
}

// The counted shares among the captions, in order.
std::vector<int> Percentages(const std::vector<std::string>& captions) {
  std::vector<int> shares;
  // Captions that show a level, such as "2", do not end in a percent sign and are left out. The
  // conversion stops at the first character that is not a digit, so the sign does no harm.
  for (const std::string& c : captions)
    if (!c.empty() && c.back() == '%') shares.push_back(std::stoi(c));
  return shares;
}

// Reads the heart from two sides: its own report of text, picture and played animations, and the
// skeleton and caption objects of the prefab, whose visibility shows whether the heart is moving
// or at rest.
class HeartAnimationComponentTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    root = engine::Prefabs::Instantiate("Scenes/hdpi/ProfileScreen", engine::Ui::canvas());
    ASSERT_NE(root, nullptr);
    Step(2);
    heart = engine::TemplateParts(root).Find<HeartAnimationComponent>("_heartAnimationComponent");
    ASSERT_NE(heart, nullptr);
    // The heart is switched on by hand, as no relation is loaded here that would show it.
    heart->sceneObject()->SetActive(true);
    skeleton = engine::TemplateParts(heart->sceneObject()).Find<engine::SkeletonAnimation>("_skeletonGraphic");
    caption = engine::TemplateParts(heart->sceneObject()).Find<engine::Text>("_progressText");
    ASSERT_NE(skeleton, nullptr);
    ASSERT_NE(caption, nullptr);
  }
  // Steps until the heart rests, noting every caption it showed on the way.
  std::vector<std::string> RunToRest(int maxFrames = 600) {
    std::vector<std::string> captions;
    for (int i = 0; i < maxFrames && !heart->isResting(); ++i) {
      Step();
      const std::string shown = heart->progressCaption();
      if (caption->sceneObject()->isActive() && (captions.empty() || captions.back() != shown)) captions.push_back(shown);
    }
    return captions;
  }
  engine::SceneObject* root = nullptr;
  HeartAnimationComponent* heart = nullptr;
  engine::SkeletonAnimation* skeleton = nullptr;
  engine::Text* caption = nullptr;
};

TEST_F(HeartAnimationComponentTest, TheRestingPictureFollowsTheFillAtItsBounds) {
  struct Bound {
    float fill;
    int sprite;
  };
  // Each bound belongs to the lower picture: 0.6 still gives 3 and 0.61 gives 4. A fill above 1
  // stays on the last picture, 5.
  for (const Bound& b : {Bound{0, 0}, Bound{0.01f, 0}, Bound{0.011f, 1}, Bound{0.15f, 1}, Bound{0.3f, 2}, Bound{0.45f, 3},
                         Bound{0.6f, 3}, Bound{0.61f, 4}, Bound{0.8f, 4}, Bound{0.81f, 5}, Bound{1.5f, 5}}) {
    SCOPED_TRACE(b.fill);
    EXPECT_EQ(HeartAnimationComponent::StaticSpriteIndex(b.fill), b.sprite);
  }
  // 6 of 10 is a fill of 0.6, exactly on a bound, so picture 3 is expected.
  heart->Init(RelationProgressState{4, 6, 10});
  EXPECT_EQ(heart->shownText(), "4");
  EXPECT_EQ(heart->shownSpriteIndex(), 3);
  EXPECT_EQ(engine::TemplateParts(heart->sceneObject()).Find<engine::Image>("_heartImg")->sprite(), heart->staticStateSprites[3]);
  EXPECT_FALSE(skeleton->sceneObject()->isActive()) << "at rest the animation hides";
  EXPECT_FALSE(caption->sceneObject()->isActive());
}

TEST_F(HeartAnimationComponentTest, AChangeWithinALevelFillsAndCountsToTheNewShare) {
  heart->Init(RelationProgressState{2, 2, 10});
  int completed = 0;
  // The level stays at 2 while the share goes from 2 / 10 = 20 % to 9 / 20 = 45 %. The amount
  // needed changes as well, so each share must be worked out with its own state's total.
  heart->UpdateProgress(HeartChange({2, 2, 10}, {2, 9, 20}), [&] { ++completed; });
  EXPECT_EQ(heart->shownSpriteIndex(), 2) << "the old state shows at once";
  Step();
  EXPECT_TRUE(skeleton->sceneObject()->isActive());
  const auto captions = RunToRest();
  EXPECT_EQ(completed, 1);
  ASSERT_EQ(heart->playedAnimations(), std::vector<std::string>{"fill_2"});
  ASSERT_GE(captions.size(), 3u);
  EXPECT_EQ(captions.front(), "2");
  const std::vector<int> counted = Percentages(captions);
  ASSERT_GE(counted.size(), 5u);
  // The first caption is read after a frame has passed, so the count may already be slightly above
  // 20.
  EXPECT_LE(counted.front(), 22) << "the count starts at the old share";
  EXPECT_EQ(counted.back(), 45);
  EXPECT_TRUE(std::is_sorted(counted.begin(), counted.end()));
  EXPECT_EQ(captions.back(), "2") << "the level again once counted";
  EXPECT_EQ(heart->shownSpriteIndex(), 3) << "45 % rests on the fourth picture";
  EXPECT_FLOAT_EQ(caption->alpha(), 1.0f);
  EXPECT_FALSE(skeleton->sceneObject()->isActive());
}

TEST_F(HeartAnimationComponentTest, ALevelUpCountsToAHundredThenFillsFromNothing) {
  heart->Init(RelationProgressState{1, 7, 10});
  // The count runs in two parts, from 70 to 100 for the old level and then from 0 to 90 for the
  // new one. No completion callback is given, which must be accepted.
  heart->UpdateProgress(HeartChange({1, 7, 10}, {2, 9, 10}), nullptr);
  const auto captions = RunToRest();
  ASSERT_EQ(heart->playedAnimations(), (std::vector<std::string>{"level_up", "fill_4"}));
  const std::vector<int> counted = Percentages(captions);
  const auto full = std::find(counted.begin(), counted.end(), 100);
  ASSERT_NE(full, counted.end()) << "the level up counts to a hundred";
  ASSERT_FALSE(counted.empty());
  EXPECT_GE(counted.front(), 70);
  EXPECT_LE(counted.front(), 73) << "from the old share";
  // There must be an entry after the 100 before it is read below. The order is checked only from
  // there on, since the count falls back between the two parts.
  ASSERT_NE(full + 1, counted.end());
  EXPECT_LE(*(full + 1), 5) << "the fill counts from nothing after the level up";
  EXPECT_EQ(counted.back(), 90);
  EXPECT_TRUE(std::is_sorted(full + 1, counted.end()));
  EXPECT_EQ(captions.back(), "2");
  EXPECT_EQ(heart->shownText(), "2");
  EXPECT_EQ(heart->shownSpriteIndex(), 5);
}

TEST_F(HeartAnimationComponentTest, ANewRelationAppearsEmptyAtTheFirstLevel) {
  // This state must leave no trace: ShowProgress starts a new relation at level 1 with nothing
  // filled, whatever was shown before.
  heart->Init(RelationProgressState{3, 5, 10});
  int completed = 0;
  heart->ShowProgress([&] { ++completed; });
  Step();
  EXPECT_EQ(heart->progressCaption(), "1");
  EXPECT_LT(caption->alpha(), 0.5f) << "the level fades in after the heart";
  RunToRest();
  EXPECT_EQ(completed, 1);
  EXPECT_EQ(heart->playedAnimations(), std::vector<std::string>{"appear"});
  EXPECT_EQ(heart->shownText(), "1");
  EXPECT_EQ(heart->shownSpriteIndex(), 0);
}

TEST_F(HeartAnimationComponentTest, ALaterChangeCutsTheRunningOneShortAndWithoutAnimationsTheHeartOnlyRests) {
  heart->Init(RelationProgressState{1, 1, 10});
  int first = 0, second = 0;
  heart->UpdateProgress(HeartChange({1, 1, 10}, {1, 3, 10}), [&] { ++first; });
  // Five frames leave the first change still running when the second one arrives.
  Step(5);
  heart->UpdateProgress(HeartChange({1, 3, 10}, {1, 7, 10}), [&] { ++second; });
  RunToRest();
  EXPECT_EQ(first, 0) << "a cut change never completes";
  EXPECT_EQ(second, 1);
  // The heart rests on the second change's end, 7 / 10 = 0.7, which is picture 4.
  EXPECT_EQ(heart->shownSpriteIndex(), 4);

  heart->isAnimated = false;
  int done = 0;
  heart->UpdateProgress(HeartChange({1, 7, 10}, {3, 1, 10}), [&] { ++done; });
  // No frame is stepped after the call, so without animations the callback has to run before
  // UpdateProgress returns.
  EXPECT_EQ(done, 1);
  EXPECT_TRUE(heart->isResting());
  EXPECT_EQ(heart->shownText(), "3");
  heart->ShowProgress([&] { ++done; });
  // The counter is shared with the change above, so 2 means that ShowProgress added exactly one
  // call.
  EXPECT_EQ(done, 2);
  EXPECT_EQ(heart->shownText(), "1");
}

}  // namespace
}  // namespace vorltest::social
