// The chat's gift button of a speakers room: the gift shop opens for every seated speaker, a gift
// bought there goes to the server once for all of them, the price is the server's, and the gifts
// fly to their slots; with nobody seated the button opens nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "app/room/TableTestSupport.h"
#include "data/player/PlayerStats.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/UiControls.h"
#include "games/voice_rooms/SpeakersRoomController.h"
#include "games/voice_rooms/SpeakersRoomGiftAnimator.h"
#include "games/voice_rooms/SpeakersRoomScreen.h"
#include "games/voice_rooms/SpeakersRoomState.h"
#include "room/extras/BuyNGiftsMenu.h"
#include "room/extras/GiftItemView.h"
#include "room/extras/GiftsAndCollectionsShop.h"
#include "room/extras/GiftsAndCollectionsShopView.h"
#include "sandbox/GiftRoutes.h"
#include "sandbox/OptionsWorld.h"
#include "sandbox/SpeakersRoomRoutes.h"
#include "ui/facade/VorlUI.h"
#include "ui/framework/Openers.h"
#include "ui/framework/UIManager.h"

namespace startup_test {
namespace {

class SpeakersRoomGiftsEndToEndTest : public TableStartupTest {
 protected:
  void SetUp() override {
    TableStartupTest::SetUp();
    speakers = sandbox::SpeakersRoomWorld::Default();
    speakers.ownUserId = world.player.userId;
    sandbox::InstallSpeakersRoomRoutes(server, socket, speakers);
    gifts = sandbox::GiftWorld::FromOptions(sandbox::MakeOptionsSnapshot());
    gifts.mayAlsoReceive = [this](uint64_t userId) { return speakers.IsSpeakerHere(userId); };
    gifts.onSentElsewhere = [this](const nlohmann::json& receivers) { speakers.OwnGiftsArrive(socket, receivers); };
    sandbox::InstallGiftRoutes(server, gifts, *table);
  }
  void Enter(int roomId) {
    StartApp();
    ASSERT_TRUE(StepUntil([&] { return CurrentScreen() == "LobbyScreen" && !LoadingVisible(); }, 900));
    Vorl::UI::Openers::instance()->ShowScreenNamed("SpeakersRoomScreen", std::any(Vorl::SpeakersRoomIdData{roomId, "test"}));
    ASSERT_TRUE(StepUntil([&] { return CurrentScreen() == "SpeakersRoomScreen" && !LoadingVisible(); }, 900)) << CurrentScreen();
    screen = dynamic_cast<Vorl::SpeakersRoomScreen*>(uiManager->currentScreen());
    ASSERT_TRUE(screen);
    ASSERT_TRUE(StepUntil([&] { return screen->controller()->roomState()->activeRoom() != nullptr; }, 600));
    view = dynamic_cast<Vorl::SpeakersRoomScreenView*>(screen->view());
    ASSERT_TRUE(view);
  }
  Vorl::GiftsAndCollectionsShop* Shop() const { return Vorl::UI::VorlUI::instance()->giftsAndCollectionsShop.get(); }
  uint64_t Coins() const { return initializer->game().playerStats->money().value(); }
  void PressGifts() {
    auto* button = engine::TemplateParts(view->sceneObject()).Find<engine::Button>("_giftButton");
    ASSERT_TRUE(button);
    button->Click();
    Step(5);
  }
  int Counted() const {
    return static_cast<int>(std::count_if(statistics->sent.begin(), statistics->sent.end(), [](const StatisticsLog::Entry& e) {
      return e.key == "speakers_room_button_click" && e.value == "gift_button_chat";
    }));
  }
  sandbox::SpeakersRoomWorld speakers;
  sandbox::GiftWorld gifts;
  Vorl::SpeakersRoomScreen* screen = nullptr;
  Vorl::SpeakersRoomScreenView* view = nullptr;
};

TEST_F(SpeakersRoomGiftsEndToEndTest, TheGiftButtonGivesEverySeatedSpeakerAGiftOnceAtTheServersPrice) {
  Enter(3);
  if (HasFatalFailure()) return;
  std::set<uint64_t> seated;
  for (const auto& p : screen->controller()->roomState()->activeRoom()->players)
    if (p.voiceSlot != 0 && p.profile) seated.insert(p.profile->userId);
  ASSERT_GE(seated.size(), 2u) << "room 3 has speakers";

  PressGifts();
  if (HasFatalFailure()) return;
  ASSERT_TRUE(Shop() && Shop()->IsVisible()) << "the shop for every speaker";
  EXPECT_EQ(Counted(), 1);
  std::set<uint64_t> targets;
  for (const auto& target : Shop()->profilesTargets())
    if (target.profile) targets.insert(target.profile->userId);
  EXPECT_EQ(targets, seated);

  Vorl::GiftItemView* gift = nullptr;
  // The short shop of the room's own gifts.
  for (Vorl::GiftItemView* item : Shop()->view()->freeGiftItems())
    if (!gift && item->sceneObject()->isActive() && item->gift().cost > 0 && item->gift().cost * seated.size() <= Coins()) gift = item;
  ASSERT_NE(gift, nullptr);
  const uint64_t start = Coins();
  gift->Press();
  if (auto* menu = Shop()->view()->buyNGiftsMenu(); menu && menu->isShown()) menu->OnNGiftsPressed(1);
  ASSERT_TRUE(StepUntil([&] { return gifts.accepted.size() == 1 && server.PendingCount() == 0; }, 8000, 0.002f)) << gifts.refusals.size();
  Step(30);
  ASSERT_EQ(gifts.accepted.size(), 1u) << "sent once for all";
  std::set<uint64_t> receivers;
  for (const auto& r : gifts.accepted[0]["receivers"]) receivers.insert(r.value("receiverId", uint64_t{0}));
  EXPECT_EQ(receivers, seated);
  EXPECT_LT(Coins(), start);
  EXPECT_EQ(sandbox::Answer::StatusMoney(), static_cast<long long>(Coins())) << "the balance shown is the server's";
  ASSERT_TRUE(StepUntil([&] { return view->giftAnimations()->startedFlights().size() >= seated.size(); }, 900))
      << "the gifts fly to the slots";
}

TEST_F(SpeakersRoomGiftsEndToEndTest, WithNobodySeatedTheGiftButtonOpensNothing) {
  for (auto& [id, room] : speakers.rooms)
    for (auto& player : room.players) player.slot = 0;
  Enter(3);
  if (HasFatalFailure()) return;
  PressGifts();
  if (HasFatalFailure()) return;
  EXPECT_FALSE(Shop() && Shop()->IsVisible());
  EXPECT_EQ(Counted(), 1) << "the press is still counted";
}

}  // namespace
}  // namespace startup_test
