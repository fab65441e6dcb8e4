// The player card's own parts at the table: the card of a player without a seat, the seat copy's
// kick marks and partner badge, the courtship button and its answers, the name line's order,
// the universal form's placeholders, and the truth-or-dare statuses bubble.
#include <gtest/gtest.h>

#include "core/utils/text/DateTime.h"
#include "core/utils/ui/ExtensionsLayout.h"
#include "data/config/GameConfig.h"
#include "net/records/RelationshipRecords.h"
#include "engine/ui/RectTransform.h"
#include "net/records/Profile.h"
#include "engine/ui/Markup.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "games/room_games/ToDActivityStatusesPanel.h"
#include "room/game/Player.h"
#include "room/screen/PlayerSlot.h"
#include "room/screen/RoomTableTestSupport.h"
#include "room/screen/SelectedUserHUD.h"
#include "room/screen/SelectedUserHudParts.h"
#include "social/relations/CourtshipRoomWidgets.h"
#include "ui/widgets/TimerBase.h"
#include "ui/widgets/popups/TextPopups.h"

namespace {

using namespace Vorl;
using Vorl::Room::PlayerSlot;
using Vorl::Room::SelectedUserHUD;

class PlayerCardTest : public vorltest::RoomTableTest {
 protected:
  void SetUp() override {
    RoomTableTest::SetUp();
    BuildTable(7, Gender::Male);
    room->InitializeRoom(snapshot, true, true);
    Step(2);
    card = view->selectedUserHud();
    ASSERT_TRUE(card);
  }
  PlayerSlot* seat(int i) const { return view->playerSlots()[static_cast<size_t>(i)]; }
  std::shared_ptr<Player> PlayerOf(uint64_t userId) const { return room->FindUserPlayer(userId); }
  static std::shared_ptr<Config::RelationshipProfileData> Courted(bool canAdmire, int price, uint64_t admirerId) {
    auto data = std::make_shared<Config::RelationshipProfileData>();
    data->flirtation = std::make_shared<Config::FlirtationConfig>();
    data->flirtation->canAdmire = canAdmire;
    data->flirtation->price = price;
    if (admirerId) {
      data->flirtation->admirer = std::make_shared<ShortProfile>();
      data->flirtation->admirer->userId = admirerId;
      data->flirtation->admirer->firstName = "Admirer";
    }
    return data;
  }
  std::string HintText() const {
    auto* text = card->hint() ? card->hint()->_description : nullptr;
    return text ? text->text() : "";
  }
  SelectedUserHUD* card = nullptr;
};

// A player named by a chat line who has no seat: the card shows them with no action at all,
// leaves the seat selection alone, and its photo names that player.
TEST_F(PlayerCardTest, TheCardWithoutASeatOffersNoActionAndNamesItsOwnPlayer) {
  {
    // Only the card holds the player, as when a chat line names someone who left.
    auto profile = std::make_shared<Profile>();
    profile->userId = 9100;
    profile->firstName = "<b>Rosa</b>";
    profile->age = 31;
    profile->relationship = Courted(true, 100, 0);
    card->ShowWithoutRoomSlot(PlayerReadOnly(std::make_shared<Player>(profile, 11)), 11);
  }
  ASSERT_TRUE(card->visible());
  EXPECT_EQ(card->shownName(), "<b>Rosa</b>") << "the name shows as typed";
  EXPECT_EQ(card->shownAge(), ", 31");
  EXPECT_EQ(card->shownButtons(), SelectedUserHUD::Buttons{});
  EXPECT_EQ(card->selectedPlayerSlot(), nullptr);
  ASSERT_TRUE(card->flirtationRoomButton());
  EXPECT_FALSE(card->flirtationRoomButton()->isOffered()) << "no courtship without a seat";
  uint64_t zoomed = 0;
  std::string zoomedName;
  card->onZoomPhotoPressed.AddListener([&](const ProfileReadOnly* p) {
    zoomed = p ? p->userId() : 1;
    zoomedName = p ? p->firstName() : "";
  });
  engine::TemplateParts(card->sceneObject()).Find<engine::Button>("_zoomPhotoButton")->onClick.Invoke();
  EXPECT_EQ(zoomed, 9100u);
  EXPECT_EQ(zoomedName, "<b>Rosa</b>") << "the closing card let its player go before the press was handled";
  EXPECT_FALSE(card->visible());

  // The next seat's card names its own player again.
  seat(1)->onClicked.Invoke();
  ASSERT_TRUE(card->visible());
  engine::TemplateParts(card->sceneObject()).Find<engine::Button>("_zoomPhotoButton")->onClick.Invoke();
  EXPECT_EQ(zoomed, 9001u);
}

// The seat copy shows the seat's kick marks and the partner badge: the admirer in the admirer
// frame, the love-house partner (never the player) in the partner frame, the partner when both.
TEST_F(PlayerCardTest, TheSeatCopyShowsTheKickMarksAndThePartnerBadge) {
  struct Case {
    const char* name;
    bool admirer;
    bool house;
    bool shown;
    uint64_t shownUser;
    const char* frame;
  };
  const Case cases[] = {
      {"nobody", false, false, false, 0, ""},
      {"admirer", true, false, true, 7001, "emoji:💗"},
      {"house", false, true, true, 7002, "emoji:💍"},
      {"both", true, true, true, 7002, "emoji:💍"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto player = PlayerOf(9001);
    ASSERT_TRUE(player);
    player->kicked = c.admirer;
    player->isGoldenKicked = c.house && !c.admirer;
    std::shared_ptr<Config::RelationshipProfileData> data;
    if (c.admirer) data = Courted(false, 0, 7001);
    if (c.house) {
      if (!data) data = std::make_shared<Config::RelationshipProfileData>();
      data->loveHouse = std::make_shared<Config::LoveHouseConfig>();
      ShortProfile self, partner;
      self.userId = 9001;
      partner.userId = 7002;
      data->loveHouse->partners = {self, partner};
    }
    player->profile->relationship = data;
    seat(1)->onClicked.Invoke();
    ASSERT_TRUE(card->visible());
    Room::PlayerSlotHUD* copy = card->playerSlotHud();
    ASSERT_TRUE(copy && copy->partnerView());
    EXPECT_TRUE(copy->GetFlag(Room::PlayerSlotHUD::kPresence));
    EXPECT_EQ(copy->GetFlag(Room::PlayerSlotHUD::kKicked), player->kicked);
    EXPECT_EQ(copy->GetFlag(Room::PlayerSlotHUD::kKickedGold), player->isGoldenKicked);
    EXPECT_EQ(copy->partnerView()->isShown(), c.shown);
    if (c.shown) {
      EXPECT_EQ(copy->partnerView()->shownUserId(), c.shownUser);
      EXPECT_EQ(copy->partnerView()->frameSprite(), c.frame);
    }
    card->Hide();
    EXPECT_FALSE(copy->GetFlag(Room::PlayerSlotHUD::kKicked)) << "the copy is reset with the card";
    EXPECT_FALSE(copy->partnerView()->isShown());
    Step(40);
  }
}

// A kick and a save paid in coins say their price on their buttons; a held kick pays for either,
// and a price the options leave at 0 shows nothing.
TEST_F(PlayerCardTest, TheKickAndSaveButtonsShowTheCoinsTheyTake) {
  auto* config = engine::SceneObject::Create("GameConfig")->MakeComponent<GameConfig>();
  struct Case {
    const char* name;
    uint64_t kicksHeld;
    int32_t kickPrice;
    bool kicked;
    const char* button;
    std::string price;
  };
  const std::string coin = "🪙";
  const Case cases[] = {
      {"a kick paid in coins", 0, 15, false, "_kickButton", coin + " 15"},
      {"a save paid in coins", 0, 15, true, "_kickSaveButton", coin + " 20"},
      {"a held kick", 2, 15, false, "_kickButton", ""},
      {"a save with a held kick", 2, 15, true, "_kickSaveButton", ""},
      {"a free kick", 0, 0, false, "_kickButton", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    config->kickPrice = c.kickPrice;
    config->kickSavePrice = 20;
    stats->profile()._productsRaw["4"] = c.kicksHeld;
    stats->profile().OnDeserialized();
    PlayerOf(9001)->kicked = c.kicked;
    seat(1)->onClicked.Invoke();
    ASSERT_TRUE(card->visible());
    const bool offered = c.kicked ? card->shownButtons().save : card->shownButtons().kick;
    ASSERT_TRUE(offered);
    EXPECT_EQ(card->priceShown(c.button), c.price);
    card->Hide();
    Step(40);
  }
}

// The courtship button is offered on another player who can be courted, hands its price over
// once, and the answer points at it: a lost courtship says the caretaker changed, a started one
// that a proposal would keep gives the wedding advice with the player's name as typed.
TEST_F(PlayerCardTest, TheCourtshipButtonCourtsOnceAndItsAnswerPointsAtIt) {
  PlayerOf(9001)->profile->relationship = Courted(false, 1500, 0);
  seat(1)->onClicked.Invoke();
  EXPECT_FALSE(card->flirtationRoomButton()->isOffered()) << "a player who cannot be courted";
  card->Hide();
  Step(40);
  PlayerOf(kOwn)->profile->relationship = Courted(true, 1500, 0);
  seat(4)->onClicked.Invoke();
  EXPECT_FALSE(card->flirtationRoomButton()->isOffered()) << "the own card courts nobody";
  card->Hide();
  Step(40);

  auto target = PlayerOf(9001);
  target->profile->firstName = "<i>Al</i>";
  target->profile->relationship = Courted(true, 1500, 0);
  seat(1)->onClicked.Invoke();
  FlirtationRoomButton* button = card->flirtationRoomButton();
  ASSERT_TRUE(button->isOffered());
  EXPECT_NE(button->priceText().find("TO COURT"), std::string::npos);
  EXPECT_NE(button->priceText().find("1 500"), std::string::npos) << button->priceText();
  std::vector<Room::AdmireTryStart> asked;
  card->onFlirtationPressed.AddListener([&](const Room::AdmireTryStart& a) { asked.push_back(a); });
  auto* press = button->sceneObject()->FindComponent<engine::Button>();
  ASSERT_TRUE(press);
  press->onClick.Invoke();
  press->onClick.Invoke();
  ASSERT_EQ(asked.size(), 1u) << "a double tap courts twice";
  EXPECT_EQ(asked[0].cost, 1500);
  ASSERT_TRUE(asked[0].profile);
  EXPECT_EQ(asked[0].profile->userId(), 9001u);
  EXPECT_TRUE(card->visible()) << "the card stays open while the courtship runs";

  asked[0].onCompleted(false, false);
  EXPECT_TRUE(card->hint()->isVisible());
  EXPECT_EQ(HintText(), "The caretaker has changed");
  EXPECT_TRUE(press->interactable()) << "the answer makes the button ready again";
  press->onClick.Invoke();
  ASSERT_EQ(asked.size(), 2u);
  asked[1].onCompleted(true, true);
  EXPECT_EQ(HintText(), engine::Markup::Plain("Propose to <i>Al</i> so no one else can court him!").str()) << "the name goes in as typed";

  // An answer that comes after the card went changes nothing.
  press->onClick.Invoke();
  ASSERT_EQ(asked.size(), 3u);
  card->Hide();
  card->hint()->Hide();
  Step(40);
  asked[2].onCompleted(false, false);
  EXPECT_FALSE(card->visible());
}

TEST(NameWithAdditionInfoHUD, TheAnchorsOrderTheAdditionRowAndTheBadge) {
  using Room::NameWithAdditionInfoHUD;
  using Room::TextAnchor;
  struct Case {
    TextAnchor anchor;
    int horizontal, additionIndex, badgeIndex;
  };
  const Case cases[] = {
      {TextAnchor::UpperLeft, 0, 1, 0},   {TextAnchor::UpperCenter, 1, 1, 1}, {TextAnchor::UpperRight, 2, 1, 1},
      {TextAnchor::MiddleLeft, 0, 0, 0},  {TextAnchor::MiddleCenter, 1, 0, 1}, {TextAnchor::MiddleRight, 2, 0, 1},
      {TextAnchor::LowerLeft, 0, 0, 0},   {TextAnchor::LowerCenter, 1, 0, 1}, {TextAnchor::LowerRight, 2, 0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.anchor));
    EXPECT_EQ(NameWithAdditionInfoHUD::HorizontalAlignment(c.anchor), c.horizontal);
    EXPECT_EQ(NameWithAdditionInfoHUD::AdditionInfoSiblingIndex(c.anchor), c.additionIndex);
    EXPECT_EQ(NameWithAdditionInfoHUD::VipBadgeSiblingIndex(c.anchor), c.badgeIndex);
  }
}

// The universal form lays the card out by the seat's placeholder: a placeholder that says -1
// leaves the follow button's place among the buttons, another moves it; the card's events follow
// the form the room uses.
TEST_F(PlayerCardTest, TheUniversalFormPlacesTheCardBySeatAndTakesTheEvents) {
  SelectedUserHUD* plain = card;
  view->SubscribeUserHudEvents();
  EXPECT_EQ(plain->onKickPressed.listenerCount(), 1);
  view->InitUserHud(true);
  card = view->selectedUserHud();
  ASSERT_NE(card, plain) << "the universal form is a card of its own";
  EXPECT_EQ(plain->onKickPressed.listenerCount(), 0);
  EXPECT_EQ(card->onKickPressed.listenerCount(), 1);

  engine::SceneObject* follow = engine::TemplateParts(card->sceneObject()).FindObject("_followButton");
  ASSERT_TRUE(follow);
  const int before = follow->GetSiblingIndex();
  ASSERT_NE(before, 0);
  seat(3)->onClicked.Invoke();
  ASSERT_TRUE(card->visible());
  EXPECT_FALSE(card->isStaticPlayerSlot());
  ASSERT_EQ(card->placeholders().size(), 12u);
  ASSERT_EQ(card->placeholders()[3]->followBottonSiblingIndex, -1);
  EXPECT_EQ(follow->GetSiblingIndex(), before) << "-1 leaves the follow button where it was";
  card->Hide();
  Step(40);
  ASSERT_EQ(card->placeholders()[6]->followBottonSiblingIndex, 0);
  seat(6)->onClicked.Invoke();
  EXPECT_EQ(follow->GetSiblingIndex(), 0);
  card->Hide();
  Step(40);
  // On its seat the copy would lie under the card's buttons (an upper seat) or under the shop (a
  // lower one): it stands above the buttons, on the seat's side of the card.
  engine::RectTransform* buttons = engine::RectTransform::Of(engine::TemplateParts(card->sceneObject()).FindObject("_buttonsContainer"));
  ASSERT_TRUE(buttons);
  for (int position : {0, 1, 6, 9}) {
    SCOPED_TRACE(position);
    seat(position)->onClicked.Invoke();
    Step();
    const engine::Rect copy = Utils::Extensions::GetScreenRect(card->playerSlotInHUD());
    const engine::Rect below = Utils::Extensions::GetScreenRect(buttons);
    EXPECT_GT(copy.width, 40.0f);
    EXPECT_GE(copy.y + 1.0f, below.yMax()) << "the buttons start below the copy (y up)";
    const float middle = Utils::Extensions::GetScreenRect(engine::RectTransform::Of(card->sceneObject())).center().x;
    if (position >= 1 && position <= 5) EXPECT_GT(copy.x, middle) << "a seat on the right has its copy on the right";
    if (position >= 7) EXPECT_LT(copy.xMax(), middle);
    card->Hide();
    Step(40);
  }
  view->UnsubscribeUserHudEvents();
  EXPECT_EQ(card->onKickPressed.listenerCount(), 0);
}

// The statuses bubble lists each effect with its name, and an effect that runs out leaves it.
TEST_F(PlayerCardTest, TheStatusesBubbleListsTheEffectsUntilTheyRunOut) {
  seat(1)->onClicked.Invoke();
  ToDActivityStatusesPanel* panel = card->activityStatusesPanel();
  ASSERT_TRUE(panel);
  const auto start = Utils::DateTime::FromUnixSeconds(1'700'000'000);
  double offset = 0;
  Widgets::TimerBase::SetClockForTests([&] { return start.AddTicks(static_cast<int64_t>(offset * 1e7)).ToLocalTime(); });
  std::vector<ToDActivityInfo> infos(2);
  infos[0].imageId = "kiss";
  infos[0].finishTime = 1'700'000'000 + 5;
  infos[1].imageId = "dance";
  infos[1].finishTime = 1'700'000'000 + 600;
  panel->Show(engine::Rect(100, 100, 40, 40), infos);
  ASSERT_EQ(panel->shownViews().size(), 2u);
  EXPECT_NE(panel->shownViews()[0]->description().find("Effect: "), std::string::npos);
  EXPECT_NE(panel->shownViews()[0]->description().find("Active"), std::string::npos);
  offset = 10;
  Step(90);
  ASSERT_EQ(panel->shownViews().size(), 1u) << "an effect that ran out stays listed";
  panel->Hide();
  EXPECT_TRUE(panel->shownViews().empty());
  panel->Show(engine::Rect(100, 100, 40, 40), infos);
  EXPECT_EQ(panel->shownViews().size(), 2u) << "the views come back from the pool";
  panel->Hide();
  Widgets::TimerBase::SetClockForTests(nullptr);
}

}  // namespace
