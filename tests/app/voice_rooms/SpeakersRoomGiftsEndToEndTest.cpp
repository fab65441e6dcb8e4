// The chat's gift button of a speakers room: the gift shop opens for every seated speaker, a gift
// bought there goes to the server once for all of them, the price is the server's, and the gifts
// fly to their slots; with nobody seated the button opens nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <set>

#include "app/room/TableTestSupport.h"
#include "core/utils/ui/ExtensionsLayout.h"
#include "engine/ui/RectTransform.h"
#include "data/config/GameConfigAccess.h"
#include "data/player/PlayerStats.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "games/voice_rooms/SpeakersRoomController.h"
#include "games/voice_rooms/SpeakersRoomGiftAnimator.h"
#include "games/voice_rooms/SpeakersRoomScreen.h"
#include "games/voice_rooms/SpeakersRoomState.h"
#include "room/extras/BuyNGiftsMenu.h"
#include "room/extras/FreeGiftPanel.h"
#include "room/extras/GiftItemView.h"
#include "room/extras/GiftsController.h"
#include "room/extras/MultipleGiftsPanel.h"
#include "room/extras/GiftsAndCollectionsShop.h"
#include "room/extras/GiftsAndCollectionsShopView.h"
#include "sandbox/GiftRoutes.h"
#include "sandbox/OptionsWorld.h"
#include "sandbox/SpeakersRoomRoutes.h"
#include "ui/facade/VorlUI.h"
#include "ui/framework/Openers.h"
#include "ui/framework/UIManager.h"
#include "ui/widgets/player/PlayerIcon.h"

namespace startup_test {
namespace {

// Drives the started app against scripted server worlds and compares what the client shows with
// what those worlds took in. SetUp ties the room world and the gift world together, Enter brings
// the app into a room and fills screen and view, and PressGifts clicks the chat's button; until
// Enter has succeeded both pointers are null. A state the room should have from the start is
// written into the speakers world before Enter, while later changes go over the socket and are
// awaited with StepUntil.
class SpeakersRoomGiftsEndToEndTest : public TableStartupTest {
 protected:
  void SetUp() override {
    TableStartupTest::SetUp();
    speakers = sandbox::SpeakersRoomWorld::Default();
    // The own id comes from the base fixture's world, so the room world and the rest of the app
    // mean the same player; the base SetUp therefore runs first.
    speakers.ownUserId = world.player.userId;
    sandbox::InstallSpeakersRoomRoutes(server, socket, speakers);
    gifts = sandbox::GiftWorld::FromOptions(sandbox::MakeOptionsSnapshot());
    // The gift world asks the room world who may receive and reports sent gifts back to it, so a
    // gift bought in the shop can come back as room news on the socket. The hooks capture this,
    // which holds because both worlds are members of the same fixture.
    gifts.mayAlsoReceive = [this](uint64_t userId) { return speakers.IsSpeakerHere(userId); };
    gifts.onSentElsewhere = [this](const nlohmann::json& receivers) { speakers.OwnGiftsArrive(socket, receivers); };
    gifts.onNoviceGiftGivenElsewhere = [this](uint64_t receiverId) { speakers.NoviceGiftGiven(socket, receiverId); };
    sandbox::InstallGiftRoutes(server, gifts, *table);
  }
  // A failed ASSERT leaves only this function, not the test that called it. Each caller therefore
  // checks HasFatalFailure right after and returns, otherwise it would go on with a null screen or
  // view.
  void Enter(int roomId) {
    StartApp();
    ASSERT_TRUE(StepUntil([&] { return CurrentScreen() == "LobbyScreen" && !LoadingVisible(); }, 900));
    Vorl::UI::Openers::instance()->ShowScreenNamed("SpeakersRoomScreen", std::any(Vorl::SpeakersRoomIdData{roomId, "test"}));
    ASSERT_TRUE(StepUntil([&] { return CurrentScreen() == "SpeakersRoomScreen" && !LoadingVisible(); }, 900)) << CurrentScreen();
    screen = dynamic_cast<Vorl::SpeakersRoomScreen*>(uiManager->currentScreen());
    ASSERT_TRUE(screen);
    // The screen being shown does not yet mean the room's data is there. The tests dereference
    // activeRoom() without a check of their own, so the wait for it belongs here.
    ASSERT_TRUE(StepUntil([&] { return screen->controller()->roomState()->activeRoom() != nullptr; }, 600));
    view = dynamic_cast<Vorl::SpeakersRoomScreenView*>(screen->view());
    ASSERT_TRUE(view);
  }
  // A borrowed pointer, asked for anew at each use. It may be null while no shop exists, which is
  // why the first look in a test is written as Shop() && Shop()->IsVisible().
  Vorl::GiftsAndCollectionsShop* Shop() const { return Vorl::UI::VorlUI::instance()->giftsAndCollectionsShop.get(); }
  uint64_t Coins() const { return initializer->game().playerStats->money().value(); }
  void PressGifts() {
    auto* button = engine::TemplateParts(view->sceneObject()).Find<engine::Button>("_giftButton");
    ASSERT_TRUE(button);
    button->Click();
    // The few steps let the press take effect before a caller looks at the shop.
    Step(5);
  }
  // Both key and value must match, so another button counted under the same key does not raise the
  // number.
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
  // Voice slot 0 means not seated, and an entry without a profile has no id to compare, so both
  // are left out.
  std::set<uint64_t> seated;
  for (const auto& p : screen->controller()->roomState()->activeRoom()->players)
    if (p.voiceSlot != 0 && p.profile) seated.insert(p.profile->userId);
  // With a single speaker, one request for all and one request for each would look the same, so at
  // least two are needed.
  ASSERT_GE(seated.size(), 2u) << "room 3 has speakers";

  PressGifts();
  if (HasFatalFailure()) return;
  ASSERT_TRUE(Shop() && Shop()->IsVisible()) << "the shop for every speaker";
  EXPECT_EQ(Counted(), 1);
  std::set<uint64_t> targets;
  for (const auto& target : Shop()->profilesTargets())
    if (target.profile) targets.insert(target.profile->userId);
  EXPECT_EQ(targets, seated);

  // Takes the first visible gift with a price that the player can pay for everybody: a gift of 100
  // for 3 speakers needs 300 coins. Free gifts are passed over because the balance must fall
  // further down.
  Vorl::GiftItemView* gift = nullptr;
  // The short shop of the room's own gifts.
  for (Vorl::GiftItemView* item : Shop()->view()->freeGiftItems())
    if (!gift && item->sceneObject()->isActive() && item->gift().cost > 0 && item->gift().cost * seated.size() <= Coins()) gift = item;
  ASSERT_NE(gift, nullptr);
  const uint64_t start = Coins();
  gift->Press();
  // The press may bring up the menu that asks for the number of gifts, and then one is chosen
  // there. Without the menu the press alone has to lead to the purchase.
  if (auto* menu = Shop()->view()->buyNGiftsMenu(); menu && menu->isShown()) menu->OnNGiftsPressed(1);
  // An accepted gift is not enough to go on: with requests still pending, the balance compared
  // below could be read too early.
  ASSERT_TRUE(StepUntil([&] { return gifts.accepted.size() == 1 && server.PendingCount() == 0; }, 8000, 0.002f)) << gifts.refusals.size();
  // More steps after the first accepted gift give a second request time to show up; it would make
  // the size 2 and fail the next check.
  Step(30);
  ASSERT_EQ(gifts.accepted.size(), 1u) << "sent once for all";
  std::set<uint64_t> receivers;
  // A receiver without an id is read as 0, which then shows up as a difference from the seated
  // ids.
  for (const auto& r : gifts.accepted[0]["receivers"]) receivers.insert(r.value("receiverId", uint64_t{0}));
  EXPECT_EQ(receivers, seated);
  EXPECT_LT(Coins(), start);
  EXPECT_EQ(sandbox::Answer::StatusMoney(), static_cast<long long>(Coins())) << "the balance shown is the server's";
  ASSERT_TRUE(StepUntil([&] { return view->giftAnimations()->startedFlights().size() >= seated.size(); }, 900))
      << "the gifts fly to the slots";
}

TEST_F(SpeakersRoomGiftsEndToEndTest, WithNobodySeatedTheGiftButtonOpensNothing) {
  // The slots are cleared before Enter, so the very first state of the room has nobody seated.
  for (auto& [id, room] : speakers.rooms)
    for (auto& player : room.players) player.slot = 0;
  Enter(3);
  if (HasFatalFailure()) return;
  PressGifts();
  if (HasFatalFailure()) return;
  // Holds both when no shop was ever created and when one exists but is hidden.
  EXPECT_FALSE(Shop() && Shop()->IsVisible());
  EXPECT_EQ(Counted(), 1) << "the press is still counted";
}

TEST_F(SpeakersRoomGiftsEndToEndTest, TheSpeakersShopShowsTheSpeakersAsItsAvatarsAndItsSexPagesPickAmongThem) {
  Enter(3);
  if (HasFatalFailure()) return;
  std::map<uint64_t, Vorl::Gender> seated;
  std::map<uint64_t, int32_t> slotOf;
  for (const auto& p : screen->controller()->roomState()->activeRoom()->players)
    if (p.voiceSlot != 0 && p.profile) {
      seated[p.profile->userId] = p.profile->gender;
      slotOf[p.profile->userId] = p.voiceSlot;
    }
  ASSERT_GE(seated.size(), 2u);
  PressGifts();
  if (HasFatalFailure()) return;
  ASSERT_TRUE(Shop() && Shop()->IsVisible());
  Vorl::MultipleGiftsPanel* panel = Shop()->view()->multipleGiftsPanel();
  ASSERT_TRUE(panel);
  std::set<uint64_t> avatars;
  for (auto* card : panel->cards(0))
    if (card->player && card->player->profile) avatars.insert(card->player->profile->userId);
  // This local set hides the fixture's member of the same name for the rest of the test.
  std::set<uint64_t> speakers;
  for (const auto& [id, gender] : seated) speakers.insert(id);
  EXPECT_EQ(avatars, speakers) << "the avatars are the speakers, not the table's players";
  // Each page's receivers are its sex's speakers, and a gift still flies to the speaker's slot.
  struct Page { int page; std::optional<Vorl::Gender> gender; };
  // Page 0 comes last, so it also shows that the full list returns after the two narrowed ones. A
  // page whose sex has no speaker expects an empty set of targets.
  for (const Page& page : {Page{1, Vorl::Gender::Male}, Page{2, Vorl::Gender::Female}, Page{0, std::nullopt}}) {
    panel->UpdateGenderListShort(page.page);
    std::set<uint64_t> expected, targets;
    for (const auto& [id, gender] : seated)
      if (!page.gender || gender == *page.gender) expected.insert(id);
    for (const auto& target : Shop()->profilesTargets()) {
      ASSERT_TRUE(target.profile);
      targets.insert(target.profile->userId);
      // Going from user id to slot to rectangle checks that narrowing the list does not shift the
      // targets: each one must keep the rectangle of its own slot, not of its place in the list.
      EXPECT_EQ(target.giftRectTransform, view->SlotRect(slotOf[target.profile->userId])) << "page " << page.page;
    }
    EXPECT_EQ(targets, expected) << "page " << page.page;
  }
}

// A gift answer line opens its sender's menu with the gift shop docked to it: a line answering a
// beginner's free gift offers the beginners' gifts, any other the room's own.
TEST_F(SpeakersRoomGiftsEndToEndTest, AGiftAnswerLineOpensItsSendersMenuWithTheShopOfItsKind) {
  Enter(3);
  if (HasFatalFailure()) return;
  const auto& room = *screen->controller()->roomState()->activeRoom();
  // Shared pointers keep the senders' profiles alive through both cases, whatever the room's list
  // does meanwhile.
  std::vector<std::shared_ptr<Vorl::Profile>> others;
  uint64_t receiver = 0;
  for (const auto& p : room.players)
    if (p.profile && p.profile->userId != world.player.userId) {
      others.push_back(p.profile);
      // The first seated player other than the own one becomes the receiver; 0 stands for none
      // found yet.
      if (p.voiceSlot != 0 && receiver == 0) receiver = p.profile->userId;
    }
  ASSERT_GE(others.size(), 2u);
  ASSERT_NE(receiver, 0u);
  auto config = Vorl::Config::Current::speakersRoomConfig();
  ASSERT_TRUE(config);
  struct Case { bool novice; Vorl::CustomShortShop kind; };
  const Case cases[] = {{true, Vorl::CustomShortShop::Novice}, {false, Vorl::CustomShortShop::SpeakersRoom}};
  for (size_t i = 0; i < std::size(cases); ++i) {
    const Case& c = cases[i];
    // Each case from its own sender: the answer lines of one sender wait an interval.
    const auto& sender = others[i];
    // The text differs per case, so the line left in the chat by the first case is not taken for
    // the second one's.
    const std::string text = "answer " + std::to_string(i);
    const nlohmann::json line = {{"text", text}, {"giftId", 1}, {"count", 1}, {"senderId", sender->userId}, {"isNoviceGiftAnswer", c.novice}};
    socket.Push("room.newMultipleGifts",
                nlohmann::json{{"senderId", sender->userId},
                               {"receivers", nlohmann::json::array({{{"receiverId", receiver}, {"gifts", nlohmann::json::array({{{"giftId", 1}, {"count", 1}}})}}})},
                               {"additional", {{"adminMessages", nlohmann::json::array()}, {"speakersRoomAdminMessages", nlohmann::json::array({line})}}}}
                    .dump());
    const Vorl::SpeakersChatLine* answer = nullptr;
    ASSERT_TRUE(StepUntil([&] {
      for (const auto& l : view->lines())
        if (l.giftAnswer && l.text == text) answer = &l;
      return answer != nullptr;
    }, 900)) << "no answer line " << i;
    // A copy, because answer points into the view's own list of lines, which could change while
    // the press is handled.
    const Vorl::SpeakersChatLine pressed = *answer;
    view->OnChatLinePressed(pressed);
    Step(2);
    auto* menu = view->menuButtonsPanel();
    ASSERT_TRUE(menu->sceneObject()->isActive()) << i;
    ASSERT_TRUE(menu->shopType()) << "the menu opens the shop " << i;
    EXPECT_EQ(*menu->shopType(), c.kind) << i;
    // The beginners' gifts depend on the sender's gender. Where there is no such configuration, an
    // empty list is expected.
    const auto beginners = initializer->game().giftsController->GetFreeGiftConfig(sender->gender);
    EXPECT_EQ(menu->shopGifts(), c.novice ? beginners.value_or(std::vector<uint32_t>{}) : config->shopGifts) << i;
    ASSERT_TRUE(Shop() && Shop()->IsVisible()) << i;
    ASSERT_EQ(Shop()->profilesTargets().size(), 1u);
    EXPECT_EQ(Shop()->profilesTargets()[0].profile->userId, sender->userId) << "the shop is the sender's";
    // The gifts fly to the card's picture of the player.
    ASSERT_TRUE(menu->playerIconStub());
    EXPECT_EQ(Shop()->profilesTargets()[0].playerIcon, menu->playerIconStub()) << i;
    EXPECT_TRUE(Shop()->profilesTargets()[0].giftRectTransform) << i;
    EXPECT_TRUE(menu->playerIconStub()->sceneObject()->isActiveInTree()) << i;
    // The shop stands clear of the menu (screen rectangles, y up): the menu's buttons stay in reach.
    auto* sheet = engine::TemplateParts(menu->sceneObject()).FindObject("_menuSheet");
    ASSERT_TRUE(sheet && Shop()->view()->panelRect());
    // With y pointing up, the shop's top edge must lie at or below the menu's bottom edge, give or
    // take half a unit: with the menu's bottom at 400, a shop top of 400.5 passes and 401 does
    // not. The height check keeps a shop that has no size yet from passing.
    auto clear = [&] {
      const engine::Rect shopRect = Vorl::Utils::Extensions::GetScreenRect(Shop()->view()->panelRect());
      const engine::Rect menuRect = Vorl::Utils::Extensions::GetScreenRect(engine::RectTransform::Of(sheet));
      return shopRect.height > 0.f && shopRect.yMax() <= menuRect.yMin() + 0.5f;
    };
    EXPECT_TRUE(StepUntil(clear, 120)) << "the shop covers the menu";
    // Closing the menu takes its shop with it.
    auto* close = engine::TemplateParts(menu->sceneObject()).Find<engine::Button>("_menuCloseButton");
    ASSERT_TRUE(close);
    close->Click();
    Step(2);
    // The shop has to be gone here for the next case too, whose visibility check would otherwise
    // be met by this case's shop.
    EXPECT_FALSE(Shop()->IsVisible()) << i;
    EXPECT_FALSE(menu->shopType()) << i;
  }
}

// A player's shop opened after another player's, whose player has left the room meanwhile: the
// shop is the new player's, and nothing of the one who left is read (his profile goes with the
// shop's last target).
TEST_F(SpeakersRoomGiftsEndToEndTest, APlayersShopAfterALeftPlayersShopIsTheNewPlayersAlone) {
  Enter(3);
  if (HasFatalFailure()) return;
  // Only ids and names are copied. A shared profile pointer held here would keep the leaving
  // player's profile alive, and the test could no longer show that the shop does without it.
  std::vector<std::pair<uint64_t, std::string>> others;
  for (const auto& p : screen->controller()->roomState()->activeRoom()->players)
    if (p.profile && p.profile->userId != world.player.userId) others.emplace_back(p.profile->userId, p.profile->firstName);
  ASSERT_GE(others.size(), 2u);
  const uint64_t gone = others[0].first;
  const auto [next, nextName] = others[1];
  view->OnChatAvatarClicked(gone);
  Step(2);
  ASSERT_TRUE(Shop() && Shop()->IsVisible());
  speakers.BotLeaves(socket, gone);
  // The room must have dropped the player before the next shop opens. His own shop is not closed
  // in between, so the second one opens over the first one's targets.
  ASSERT_TRUE(StepUntil([&] { return screen->controller()->roomState()->GetPlayerByUserId(gone) == nullptr; }, 600));
  view->OnChatAvatarClicked(next);
  Step(2);
  ASSERT_TRUE(Shop()->IsVisible());
  ASSERT_EQ(Shop()->profilesTargets().size(), 1u);
  EXPECT_EQ(Shop()->profilesTargets()[0].profile->userId, next);
  auto* receiver = engine::TemplateParts(Shop()->view()->sceneObject()).Find<engine::Text>("_receiverText");
  ASSERT_TRUE(receiver);
  EXPECT_NE(receiver->text().find(nextName), std::string::npos) << receiver->text();
}

// A beginner who comes in is announced in the chat with the invitation to give him the free gift;
// its press opens his menu with the beginners' gifts. Anyone else comes in unannounced.
TEST_F(SpeakersRoomGiftsEndToEndTest, ABeginnerComingInIsOfferedTheFreeGiftFromTheChat) {
  Enter(3);
  if (HasFatalFailure()) return;
  // The ordinary player enters first, so an announcement for him would be among the lines counted
  // below.
  speakers.BotEnters(socket, 9801, "Old hand");
  auto* room = speakers.Find(3);
  ASSERT_TRUE(room);
  // The new player is unseated, with slot 0, and the last value marks a beginner. He is added to
  // the room world before the push, so the message is built from the same entry the server side
  // holds.
  room->players.push_back({9802, "New Nina", 0, 0, true});
  socket.Push("speakersRoom.userEnter", nlohmann::json{{"user", speakers.PlayerJson(room->players.back())}}.dump());
  // Looks the line up afresh on each call instead of keeping a pointer into the view's list, and
  // gives null while there is none.
  auto invitation = [&]() -> const Vorl::SpeakersChatLine* {
    for (const auto& l : view->lines())
      if (l.noviceGift) return &l;
    return nullptr;
  };
  ASSERT_TRUE(StepUntil([&] { return invitation() != nullptr; }, 600)) << "the beginner's invitation";
  Step(5);
  int invitations = 0;
  for (const auto& l : view->lines()) invitations += l.noviceGift ? 1 : 0;
  EXPECT_EQ(invitations, 1) << "only the beginner is announced";
  EXPECT_EQ(invitation()->userId, 9802u);
  EXPECT_EQ(invitation()->author, "New Nina");
  const Vorl::SpeakersChatLine pressed = *invitation();
  view->OnChatLinePressed(pressed);
  Step(2);
  auto* menu = view->menuButtonsPanel();
  ASSERT_TRUE(menu->sceneObject()->isActive());
  ASSERT_TRUE(menu->shopType());
  // The invitation opens the Free kind of shop, whereas a beginner's gift answer line opens the
  // Novice kind.
  EXPECT_EQ(*menu->shopType(), Vorl::CustomShortShop::Free);
  ASSERT_TRUE(Shop() && Shop()->IsVisible());
  EXPECT_EQ(Shop()->profilesTargets()[0].profile->userId, 9802u);
}

// A seated beginner who may still be given the free gift carries his slot's gift mark, which moves
// with him. The news that someone else gave him a free gift is not the player's and changes
// nothing; once the player gives it him from the slot's shop the server says so and the mark goes.
TEST_F(SpeakersRoomGiftsEndToEndTest, ASeatedBeginnersGiftMarkGoesOnceThePlayerGivesHimTheFreeGift) {
  // Placed in slot 5 before Enter, so the mark has to come from the room's first state and not
  // from a later message.
  speakers.Find(3)->players.push_back({9802, "New Nina", 5, 0, true});
  Enter(3);
  if (HasFatalFailure()) return;
  // Collects the marks of all slots from 1 to kSlotCount, so comparing with a list of one slot
  // also proves that no other slot has a mark. After the move to 6, a mark left on 5 would give
  // {5, 6} and fail.
  auto marked = [&] {
    std::vector<int32_t> slots;
    for (int32_t s = 1; s <= Vorl::SpeakersRoomScreen::kSlotCount; ++s)
      if (view->slotFreeGiftShown(s)) slots.push_back(s);
    return slots;
  };
  ASSERT_TRUE(StepUntil([&] { return marked() == std::vector<int32_t>{5}; }, 300)) << "only the beginner's slot";
  speakers.BotTakesSlot(socket, 9802, 6);
  ASSERT_TRUE(StepUntil([&] { return marked() == std::vector<int32_t>{6}; }, 300)) << "the mark follows him";

  socket.Push("gift.newbieFreeGift", nlohmann::json{{"sender_id", 9801}, {"receiver_id", 9802}, {"roomId", 3}}.dump());
  // Nothing is expected to change, so there is no condition to wait for; a fixed number of steps
  // gives a wrong removal time to happen.
  Step(20);
  EXPECT_EQ(marked(), std::vector<int32_t>{6}) << "another giver's free gift";

  screen->SlotPressedHandle(6);
  Step(5);
  // The shop type is optional and is dereferenced in the next line, so its presence has to be
  // asserted first.
  ASSERT_TRUE(view->menuButtonsPanel()->shopType());
  ASSERT_EQ(*view->menuButtonsPanel()->shopType(), Vorl::CustomShortShop::Free);
  ASSERT_TRUE(Shop() && Shop()->IsVisible());
  Vorl::FreeGiftPanel* panel = Shop()->view()->freeGiftPanel();
  ASSERT_TRUE(panel);
  const auto items = panel->shownItems();
  ASSERT_FALSE(items.empty());
  items[0]->button()->Click();
  ASSERT_TRUE(StepUntil([&] { return gifts.accepted.size() == 1 && server.PendingCount() == 0; }, 600)) << gifts.refusals.size();
  EXPECT_EQ(gifts.accepted[0]["receivers"][0].value("receiverId", uint64_t{0}), 9802u);
  // A missing flag reads as false and fails, so the request itself must name the gift as the
  // beginner's free one.
  EXPECT_TRUE(gifts.accepted[0]["receivers"][0]["gifts"][0].value("isNoviceFreeGift", false));
  // The accepted purchase alone does not end the test: the mark goes with the news from the room
  // world, which SetUp's hook joins to the gift world, so it is awaited separately.
  EXPECT_TRUE(StepUntil([&] { return marked().empty(); }, 300)) << "the server took the free gift back";
}

}  // namespace
}  // namespace startup_test
