// The voice game's rating line: each photo shows the current winner of its interval, or hides.
#include "net/records/ModuleRecords.h"
#include "net/records/RatingRecords.h"
#include "data/config/ModulesConfig.h"
#include "engine/loop/Scene.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Ui.h"
#include "progress/leagues/RatingsController.h"
#include "support/TestSupport.h"
#include "ui/widgets/VoiceGameRatingViews.h"

namespace {

using namespace Vorl::UI;

// The modules configuration is a single shared instance, so it is reset both before and after each
// test; otherwise one test's ratings would show up in the next.
class VoiceGameRatingViewsTest : public vorltest::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    modules.Setup();
    modules.Reset();
  }
  void TearDown() override {
    modules.Reset();
    EngineTest::TearDown();
  }
  Vorl::Config::ModulesConfig& modules = Vorl::Config::ModulesConfig::instance();
};

TEST_F(VoiceGameRatingViewsTest, EachPhotoShowsItsIntervalsWinnerOrHides) {
  // Gift senders: a winner with a photo today, one without a photo this week, none this month.
  modules.UpdateModules({Vorl::Config::Module{"ratings", true, {R"({"topsByType":[{"type":0,"topsByInterval":[
      {"interval":0,"users":[{"place":2,"profile":{"userId":5}},{"place":1,"profile":{"userId":7,"photo":{"x100":"http://127.0.0.1:1/p.jpg"}}}]},
      {"interval":1,"users":[{"place":1,"profile":{"userId":8}}]}]}]})"}}});
  Vorl::RatingsController ratings;
  // The settings are in place before the controller starts, and the winners asked for below come
  // from them.
  ratings.Initialize();
  auto winner = ratings.GetCurrentWinner(Vorl::Config::RatingTopType::SendGift, Vorl::Config::RatingTopInterval::Day);
  ASSERT_TRUE(winner.has_value());
  // The settings list place 2 before place 1, so the winner is chosen by its place and not by its
  // position in the list.
  EXPECT_EQ(winner->place, 1);
  // The settings hold only the gift senders' top, so another type has no winner at all.
  EXPECT_FALSE(ratings.GetCurrentWinner(Vorl::Config::RatingTopType::ReceiveGift, Vorl::Config::RatingTopInterval::Day));

  auto* line = engine::SceneObject::Create("Line", engine::Ui::canvas());
  line->MakeComponent<engine::RectTransform>();
  std::vector<engine::SceneObject*> views;
  // These numbers match the intervals in the settings: 0 for the day, 1 for the week, 2 for the
  // month. The avatars hang under the line before its view is made.
  for (int interval : {0, 1, 2}) {
    auto* o = engine::SceneObject::Create("Avatar", line);
    o->MakeComponent<engine::RectTransform>();
    o->MakeComponent<VoiceGameRatingLobbyTopAvatarView>()->_interval = interval;
    views.push_back(o);
  }
  auto* view = line->MakeComponent<VoiceGameRatingLobbyTopLineView>();
  view->Initialize(&ratings);
  // No frame has passed since Initialize(), so a photo address in the profile is enough to show
  // the view; it does not wait for the picture.
  EXPECT_TRUE(views[0]->isActive()) << "today's winner has a photo";
  EXPECT_FALSE(views[1]->isActive()) << "this week's winner has none";
  EXPECT_FALSE(views[2]->isActive()) << "no winner this month";
}

TEST_F(VoiceGameRatingViewsTest, TheLineSlidesInAndOut) {
  auto* line = engine::SceneObject::Create("Line", engine::Ui::canvas());
  line->MakeComponent<engine::RectTransform>();
  auto* container = engine::SceneObject::Create("_animatedContainer", line)->MakeComponent<engine::RectTransform>();
  auto* image = engine::SceneObject::Create("_animatedImage", line)->MakeComponent<engine::RectTransform>();
  auto* view = line->MakeComponent<VoiceGameRatingLobbyTopLineView>();
  // Places both parts at their resting positions at once, without a frame.
  view->SetActive(true, true);
  EXPECT_FLOAT_EQ(container->anchoredPosition().x, 12);
  EXPECT_FLOAT_EQ(container->anchoredPosition().y, -36);
  EXPECT_FLOAT_EQ(image->anchoredPosition().x, -14);
  // Show() first jumps to the starting positions, which are checked before any frame. From there
  // the container slides 114 to the right, from -102 to 12, and the image 52 to the left, from 38
  // to -14.
  view->Show();
  EXPECT_FLOAT_EQ(container->anchoredPosition().x, -102);
  EXPECT_FLOAT_EQ(image->anchoredPosition().x, 38);
  // 70 frames are about 1.17 s, enough for the whole slide.
  Step(70, 1.0f / 60);
  EXPECT_FLOAT_EQ(container->anchoredPosition().x, 12);
  EXPECT_FLOAT_EQ(image->anchoredPosition().x, -14);
  view->Hide();
  // After the same time the slide out has finished, and both the line and its image are switched
  // off rather than left outside the view.
  Step(70, 1.0f / 60);
  EXPECT_FALSE(line->isActive());
  EXPECT_FALSE(image->sceneObject()->isActive());
}

}  // namespace
