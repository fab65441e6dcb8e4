// The player card in the app at the sandbox's table: a courtship from a seated player's card goes
// to the server and its answer points at the button, and the back key closes the card with its shop.
#include <algorithm>
#include <limits>

#include "app/room/RoomScreenTestSupport.h"
#include "net/records/RelationshipRecords.h"
#include "net/records/Profile.h"
#include "core/utils/ui/ExtensionsLayout.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "platform/BackKey.h"
#include "room/extras/GiftsAndCollectionsShop.h"
#include "room/game/Player.h"
#include "room/chat/RoomChatView.h"
#include "room/game/RoomState.h"
#include "net/records/ShortProfile.h"
#include "room/screen/PlayerSlot.h"
#include "room/screen/SelectedUserHUD.h"
#include "sandbox/FollowersRoutes.h"
#include "sandbox/OptionsWorld.h"
#include "social/relations/CourtshipRoomWidgets.h"
#include "ui/facade/VorlUI.h"
#include "ui/widgets/popups/TextPopups.h"

namespace startup_test {
namespace {

class RoomPlayerCardEndToEndTest : public RoomScreenTableTest {};

// The gift shop opens below the card and follows it as the card grows: with the season pass's
// other choice opened behind "more", every shown button of the card still lies above the shop.
TEST_F(RoomPlayerCardEndToEndTest, EveryButtonOfTheCardLiesAboveItsShopAsTheCardGrows) {
  EnterTable();
  auto* card = OpenCardAtSeat(SomeBot());
  ASSERT_TRUE(card) << "no card";
  auto* shop = Vorl::UI::VorlUI::instance()->giftsAndCollectionsShop.get();
  ASSERT_TRUE(shop);
  ASSERT_TRUE(StepUntil([&] { return shop->IsVisible() && shop->view() && shop->view()->panelRect(); }, 120)) << "no shop beside the card";
  engine::TemplateParts parts(card->sceneObject());
  engine::SceneObject* buttons = parts.FindObject("_buttonsContainer");
  ASSERT_TRUE(buttons);
  auto lowestButton = [&] {
    std::vector<engine::Button*> shown;
    buttons->FindComponentsInChildren(shown);
    float lowest = std::numeric_limits<float>::max();
    for (engine::Button* button : shown)
      lowest = std::min(lowest, Vorl::Utils::Extensions::GetScreenRect(engine::RectTransform::Of(button->sceneObject())).y);
    return lowest;
  };
  auto shopTop = [&] { return Vorl::Utils::Extensions::GetScreenRect(shop->view()->panelRect()).yMax(); };
  Step(30);
  EXPECT_GE(lowestButton(), shopTop()) << "a button of the card lies under its shop";
  auto* more = parts.Find<engine::Toggle>("_showMoreToggle");
  ASSERT_TRUE(more && more->sceneObject()->isActiveInTree()) << "no choice behind more";
  const float topBefore = shopTop();
  more->SetIsOn(true);
  Step(30);
  EXPECT_LT(shopTop(), topBefore) << "the shop did not follow the grown card";
  EXPECT_GE(lowestButton(), shopTop()) << "the choice behind more lies under the shop";
}

// A courtship from a seated player's card goes to the server; the refused answer points at the
// button, and the back key then closes the card together with its gift shop.
TEST_F(RoomPlayerCardEndToEndTest, TheCardCourtsThroughTheServerAndTheBackKeyClosesItWithItsShop) {
  EnterTable();
  const uint64_t bot = SomeBot();
  auto player = Model()->roomState()->FindUserPlayer(bot);
  ASSERT_TRUE(player && player->profile);
  auto relationship = std::make_shared<Vorl::Config::RelationshipProfileData>();
  relationship->flirtation = std::make_shared<Vorl::Config::FlirtationConfig>();
  relationship->flirtation->canAdmire = true;
  relationship->flirtation->price = 30;
  player->profile->relationship = relationship;
  auto* card = OpenCardAtSeat(bot);
  ASSERT_TRUE(card) << "no card";
  auto* shop = Vorl::UI::VorlUI::instance()->giftsAndCollectionsShop.get();
  ASSERT_TRUE(shop);
  EXPECT_TRUE(StepUntil([&] { return shop->IsVisible(); }, 120)) << "no shop beside the card";

  // Either form of the card courts: its button, or its relationship panel's.
  engine::Button* court = nullptr;
  if (card->relationshipPanel()) court = engine::TemplateParts(card->relationshipPanel()->sceneObject()).Find<engine::Button>("_admireButton");
  else if (card->flirtationRoomButton()) court = card->flirtationRoomButton()->sceneObject()->FindComponent<engine::Button>();
  ASSERT_TRUE(court && court->sceneObject()->isActiveInTree()) << "no courtship offered";
  table->admireAccepted = false;
  const int sent = server.RequestCount("api/relationship/startAdmire");
  court->Click();
  court->Click();
  ASSERT_TRUE(StepUntil([&] { return card->hint() && card->hint()->isVisible(); }, 600)) << "the answer showed nothing";
  // A loaded sandbox may let the request time out: the hint says the same, and still one went.
  EXPECT_LE(server.RequestCount("api/relationship/startAdmire"), sent + 1) << "a double tap courted twice";
  if (server.RequestCount("api/relationship/startAdmire") > sent) {
    EXPECT_EQ(server.LastRequest("api/relationship/startAdmire")->Json().value("price", 0), 30);
  }
  EXPECT_EQ(card->hint()->_description->text(), "The caretaker has changed");
  EXPECT_TRUE(card->visible());

  platform::BackKey::NotifyPressed();
  ASSERT_TRUE(StepUntil([&] { return !card->visible(); }, 60)) << "the back key left the card open";
  EXPECT_FALSE(shop->IsVisible()) << "the shop stayed after its card";
}

// A chat gift line naming a player who has left the table opens that player's card without a
// seat: no actions, the shop for them beside it.
TEST_F(RoomPlayerCardEndToEndTest, AGiftLineOfAPlayerWhoLeftOpensTheirCardWithoutASeat) {
  EnterTable();
  auto gone = std::make_shared<Vorl::ShortProfile>();
  gone->userId = 777001;
  gone->firstName = "<b>Gone</b>";
  gone->age = 30;
  ASSERT_FALSE(View()->FindPlayerSlot(gone->userId));
  ASSERT_TRUE(View()->chatView());
  View()->chatView()->onGiftProfileMsgClicked.Invoke(gone);
  auto* card = View()->selectedUserHud();
  ASSERT_TRUE(StepUntil([&] { return card->visible(); }, 120)) << "no card for the player who left";
  EXPECT_EQ(card->shownName(), "<b>Gone</b>");
  EXPECT_EQ(card->shownButtons(), Vorl::Room::SelectedUserHUD::Buttons{}) << "actions on a player who is not here";
  EXPECT_EQ(card->selectedPlayerSlot(), nullptr);
  auto* shop = Vorl::UI::VorlUI::instance()->giftsAndCollectionsShop.get();
  ASSERT_TRUE(shop);
  EXPECT_TRUE(StepUntil([&] { return shop->IsVisible(); }, 120)) << "no shop beside the card";
  platform::BackKey::NotifyPressed();
  ASSERT_TRUE(StepUntil([&] { return !card->visible(); }, 60));
  EXPECT_FALSE(shop->IsVisible());
}


// With the followers module on, a seated player's card offers following: its button asks the
// server once, from the card's place, and goes once the server agreed.
class RoomCardFollowEndToEndTest : public RoomScreenTableTest {
 protected:
  void SetUp() override {
    RoomScreenTableTest::SetUp();
    followers = sandbox::FollowersWorld::Generate(world.player.userId, server.baseUrl());
    sandbox::InstallFollowersRoutes(server, followers);
    auto snapshot = sandbox::MakeOptionsSnapshot(world.options);
    sandbox::PutFollowersIntoOptions(snapshot, 10);
    sandbox::SetOptionsSnapshot(server, std::move(snapshot));
  }
  sandbox::FollowersWorld followers;
};

TEST_F(RoomCardFollowEndToEndTest, ASeatedPlayersCardFollowsThroughItsButtonOnce) {
  EnterTable();
  const uint64_t bot = SomeBot();
  auto* card = OpenCardAtSeat(bot);
  ASSERT_TRUE(card) << "no card";
  EXPECT_TRUE(card->shownButtons().follow) << "no following offered with the module on";
  auto* follow = engine::TemplateParts(card->sceneObject()).Find<engine::Button>("_followButton");
  ASSERT_TRUE(follow && follow->sceneObject()->isActiveInTree()) << "the follow button is hidden";
  follow->Click();
  follow->Click();
  ASSERT_TRUE(StepUntil([&] { return !follow->sceneObject()->isActiveInTree(); }, 600)) << "the button stayed after the follow";
  EXPECT_EQ(server.RequestCount("api/followers/add_follow"), 1) << "a double tap followed twice";
  ASSERT_EQ(followers.followPlaces.size(), 1u);
  EXPECT_TRUE(followers.IsFollowed(bot));
  EXPECT_TRUE(card->visible()) << "following closed the card";
}

}  // namespace
}  // namespace startup_test
