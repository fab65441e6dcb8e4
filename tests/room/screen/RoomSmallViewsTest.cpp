// The room screen's small views in its prefab: the decor background over the default one, the
// hall-of-fame hint lifting its seat above the table and putting it back, the free-gift hint's
// delayed switch-off and the albums button's registry.
#include <gtest/gtest.h>

#include "engine/ui/RectTransform.h"
#include "engine/ui/Ui.h"
#include "room/game/RoomState.h"
#include "room/screen/PlayerSlot.h"
#include "room/screen/RoomDecorView.h"
#include "room/screen/RoomSmallViews.h"
#include "room/screen/RoomTableTestSupport.h"

namespace {

using namespace Vorl;
using Vorl::Room::RoomDecorView;

// The tests share the table built here. Views that a test makes itself hang on a holder object
// under the fixture's root.
class RoomSmallViewsTest : public vorltest::RoomTableTest {
 protected:
  void SetUp() override {
    RoomTableTest::SetUp();
    BuildTable(3, Gender::Female);
  }
};

TEST_F(RoomSmallViewsTest, TheDefaultBackgroundShowsAtOnceWhenTheDecorGoes) {
  auto* decor = engine::TemplateParts(root).Find<RoomDecorView>("_roomDecorView");
  ASSERT_TRUE(decor);
  std::vector<int> asked;
  // Records each id it is asked for, so the test can tell a lookup from none. The address is in
  // the reserved .invalid domain, which never resolves, so no picture can arrive and replace the
  // default during the test.
  decor->Setup([&](int id) {
    asked.push_back(id);
    return "https://content.invalid/bg/" + std::to_string(id) + ".png";
  });
  room->AddDecorEventsDelegate(decor);
  room->DispatchDecorEvents(7);
  EXPECT_EQ(asked, std::vector<int>{7});
  EXPECT_TRUE(decor->isDefaultShown()) << "the default stays until the picture is there";
  EXPECT_TRUE(decor->isDecorShown());
  // Id 0 stands for no decor: the callback is not run, so the list still holds just the 7.
  room->DispatchDecorEvents(0);
  EXPECT_EQ(asked, std::vector<int>{7}) << "no address for the default";
  EXPECT_TRUE(decor->isDefaultShown());
  EXPECT_FALSE(decor->isDecorShown());
  // The callback refers to the local list, so the room must stop notifying the view before the
  // list goes out of scope.
  room->RemoveDecorEventsDelegate(decor);
}

TEST_F(RoomSmallViewsTest, TheHallOfFameHintLiftsItsSeatAndPutsItBack) {
  auto* holder = engine::SceneObject::Create("HallOfFame", root);
  auto* hint = holder->MakeComponent<Room::RoomHallOfFameTutorial>();
  Room::PlayerSlot* seat = view->playerSlots()[3];
  auto* rect = engine::RectTransform::Of(seat->sceneObject());
  ASSERT_TRUE(rect);
  // Read before Show changes it, as this is the value Hide has to restore.
  const int layer = rect->layer();
  int pressed = 0;
  hint->Show(seat, Room::RoomHallOfFameTutorial::Title("Bot 3"), [&] { ++pressed; });
  EXPECT_EQ(Room::RoomHallOfFameTutorial::Title("Bot 3"), "Bot 3 best player");
  EXPECT_TRUE(hint->isShown());
  EXPECT_NE(rect->layer(), layer) << "the seat is drawn above the table";
  hint->Hide();
  EXPECT_FALSE(hint->isShown());
  EXPECT_EQ(rect->layer(), layer) << "the seat sorts with the table again";
  EXPECT_EQ(hint->playerSlot(), nullptr);
}

TEST_F(RoomSmallViewsTest, TheFreeGiftHintGoesOneSecondAfterTheLastHide) {
  auto* holder = engine::SceneObject::Create("FreeGiftHint", root);
  auto* hint = holder->MakeComponent<Room::FreeGiftHint>();
  hint->Show();
  hint->Hide();
  // At 60 frames a second the second hide comes 0.5 s after the first. After 45 more frames the
  // first is 1.25 s old and the second 0.75 s, so a timer not restarted would have fired. Another
  // 30 frames bring the second to 1.25 s.
  Step(30);
  hint->Hide();
  Step(45);
  EXPECT_TRUE(holder->isActive()) << "switched off by the first hide's timer";
  Step(30);
  EXPECT_FALSE(holder->isActive());
  hint->Hide();
  Step(90);
  EXPECT_FALSE(holder->isActive()) << "a hint already off is left alone";
}

TEST_F(RoomSmallViewsTest, TheAlbumsButtonIsKnownWhileItLives) {
  auto* holder = engine::SceneObject::Create("Albums", root);
  auto* albums = holder->MakeComponent<Room::AlbumsButton>();
  EXPECT_EQ(Room::AlbumsButton::instance(), albums);
  engine::SceneObject::Destroy(holder);
  // The registry is read two frames later, so it need not be cleared within the Destroy call
  // itself.
  Step(2);
  EXPECT_EQ(Room::AlbumsButton::instance(), nullptr);
}

}  // namespace
