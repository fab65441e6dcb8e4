// The tour's field as the dialogs draw it: stage pictures by status with the passed stages
// marked, the players standing on the active stage, as many avatars as players with the rest
// hidden and the player's own framed; the header's empty prize slot.
#include <gtest/gtest.h>

#include "data/player/PlayerStats.h"
#include "net/records/Profile.h"
#include "net/records/ShortProfile.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiElements.h"
#include "progress/pass/WinStreakViews.h"
#include "support/PrefabTestSupport.h"
#include "support/TestSupport.h"

namespace vorltest::progress {
namespace {

using Vorl::WinStreakStageStatus;

class WinStreakViewsTest : public EngineTest {
 protected:
  template <class T>
  T* Make(const std::string& prefab) { return vorltest::MakeFromPrefab<T>(prefab); }
};

TEST_F(WinStreakViewsTest, TheFieldDrawsStagesAndStandsThePlayersOnTheActiveOne) {
  auto* stats = engine::SceneObject::Create("PlayerStats")->MakeComponent<Vorl::PlayerStats>();
  stats->profile().userId = 902;
  auto* field = Make<Vorl::WinStreakGameField>("Widgets/hdpi/WinStreakGameField");
  ASSERT_NE(field, nullptr);
  std::vector<Vorl::ShortProfile> players(5);
  for (int i = 0; i < 5; ++i) players[i].userId = 900 + i;
  field->Initialize({WinStreakStageStatus::Passed, WinStreakStageStatus::Active, WinStreakStageStatus::Locked}, players);

  ASSERT_EQ(field->stageViews().size(), 3u);
  const std::vector<std::pair<bool, std::string>> stages = {{true, "emoji:🏆"}, {false, "emoji:⚔️"}, {false, "emoji:🔒"}};
  for (size_t i = 0; i < stages.size(); ++i) {
    EXPECT_EQ(field->stageViews()[i]->loseIconShown(), stages[i].first) << i;
    EXPECT_EQ(field->stageViews()[i]->shownIcon(), stages[i].second) << i;
  }
  EXPECT_EQ(field->usersContainer()->parent(), field->stageViews()[1]->userAvatarContainer());

  ASSERT_EQ(field->usersList().size(), 8u);
  for (size_t i = 0; i < 8; ++i) {
    EXPECT_EQ(field->usersList()[i]->sceneObject()->isActive(), i < 5) << i;
    EXPECT_EQ(field->usersList()[i]->selected(), i == 2) << "only the player's own avatar is framed: " << i;
  }

  // The next tour moves on: the players follow the active stage, and fewer players hide more slots.
  field->Initialize({WinStreakStageStatus::Passed, WinStreakStageStatus::Passed, WinStreakStageStatus::Active}, {players[0]});
  EXPECT_EQ(field->usersContainer()->parent(), field->stageViews()[2]->userAvatarContainer());
  EXPECT_TRUE(field->usersList()[0]->sceneObject()->isActive());
  EXPECT_FALSE(field->usersList()[1]->sceneObject()->isActive());
}

TEST_F(WinStreakViewsTest, AHeaderWithoutAMainPrizeShowsNoPrize) {
  auto* header = Make<Vorl::WinStreakHeader>("Widgets/hdpi/WinStreakHeader");
  ASSERT_NE(header, nullptr);
  Vorl::ProductBasic prize;
  prize.id = Vorl::ProductType::Coins;
  prize.count = 500;
  header->Initialize("Tour", "<b>Win</b>", prize);
  engine::SceneObject* view = header->sceneObject()->FindChild("_productView");
  ASSERT_NE(view, nullptr);
  EXPECT_TRUE(view->isActive());
  EXPECT_EQ(header->descriptionText()->text(), "<b>Win</b>") << "shown as it stands";
  header->Initialize("Tour", "", std::nullopt);
  EXPECT_FALSE(view->isActive());
}

}  // namespace
}  // namespace vorltest::progress
