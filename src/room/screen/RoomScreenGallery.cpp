/*
 * Builds sample states of the room screen from made-up players. The sample functions return the
 * std::any parameter for showing the screen, and by then they have filled the scene's PlayerStats
 * and RoomState and queued an action on the view. Most start from MakeFullTableMidRoundSample,
 * which seats twelve players, takes a round up to the wait for answers and queues some chat lines;
 * the tutorial sample seats the same table but sets up its own round. Queued actions run ten
 * frames later, so they must own whatever they use.
 */
#include "room/screen/RoomScreenGallery.h"

#include "engine/ui/Animator.h"
#include "engine/ui/Input.h"
#include "engine/ui/RectTransform.h"

#include "core/utils/text/DateTime.h"

#include <memory>
#include <string>
#include <vector>

#include "data/player/PlayerStats.h"
#include "dialogs/social/FriendListDialogData.h"
#include "net/backend/RoomStatus.h"
#include "engine/loop/Scene.h"
#include "room/game/RoomState.h"
#include "core/reactive/CoroutinesHost.h"
#include "engine/loop/Routine.h"
#include "ui/widgets/ChatMessageDataBase.h"
#include "room/chat/RoomChatView.h"
#include "room/game/tutorial/TutorialRoomAdapter.h"
#include "room/screen/ChangeRoomDropdown.h"
#include "room/screen/PlayerSlot.h"
#include "room/screen/RoomScreenView.h"
#include "ui/framework/RoomShowParameter.h"
#include "room/screen/SelectedUserHUD.h"

#include "net/records/RelationshipRecords.h"
#include "room/game/Player.h"

namespace Vorl::Room {

namespace {
// Once the screen shows, the view does what a player or the room would.
void AfterShow(std::function<void(RoomScreenView&)> action) {
  // The action is a parameter of the coroutine and not a capture: a parameter lives in the
  // coroutine frame, while a capture would be lost with the temporary lambda at the end of this
  // statement. If no view is found after ten frames, the action is dropped.
  Merovint::Utils::CoroutinesHost::StartCoroutine([](std::function<void(RoomScreenView&)> act) -> engine::Routine {
    for (int i = 0; i < 10; ++i) co_await engine::NextFrame();
    if (auto* view = engine::Scene::FindFirstOfType<RoomScreenView>()) act(*view);
  }(std::move(action)));
}

// Seats the sample table; the round as the caller plays it.
RoomState* SeatSampleTable(uint64_t& ownUserId) {
  // PlayerStats and RoomState are reused when the scene has them and created when it does not, so
  // a sample overwrites the own profile and the room set up by an earlier one.
  auto* stats = engine::Scene::FindFirstOfType<PlayerStats>(true);
  if (!stats) stats = engine::SceneObject::Create("PlayerStats")->MakeComponent<PlayerStats>();
  Profile& own = stats->profile();
  own.userId = 4242;
  own.firstName = "You";
  own.gender = Gender::Male;
  auto* room = engine::Scene::FindFirstOfType<RoomState>(true);
  if (!room) room = engine::SceneObject::Create("RoomState")->MakeComponent<RoomState>();
  room->SetupDependencies(stats, nullptr);
  // A name that looks like markup shows as typed.
  const std::vector<std::string> names = {"Tom", "Mia", "Leo", "Noor", "You", "Ivy", "<b>Zed</b>", "Sam", "Аня", "Kai", "Zoe", "Eve"};
  std::vector<std::shared_ptr<Profile>> players;
  for (size_t i = 0; i < names.size(); ++i) {
    auto profile = std::make_shared<Profile>();
    // Ids follow the position in names: Tom is 9000, Mia 9001, Eve 9011. You takes the own id 4242
    // instead, so 9004 is not used. The samples below address players by these ids, so reordering
    // the names changes whom they mean.
    profile->userId = names[i] == "You" ? own.userId : 9000 + i;
    profile->firstName = names[i];
    profile->gender = i % 2 ? Gender::Female : Gender::Male;
    // Gives twelve different counts between 0 and 12, in the order 0, 7, 1, 8, 2 and so on, as 7
    // and 13 share no factor.
    profile->vorlesCount = (i * 7) % 13;
    players.push_back(profile);
  }
  RoomStartState::GameSettings settings = RoomState::LocalSettings();
  settings.timeoutAnswer = 30;
  auto snapshot = RoomState::LocalSnapshot(settings, players);
  snapshot->roomId = 12;
  // Played by hand, without the round loop: the sample stands still.
  room->InitializeRoom(snapshot, true, false);
  ownUserId = own.userId;
  return room;
}
}  // namespace

std::any MakeSeatStatesSample() {
  std::any parameter = MakeFullTableMidRoundSample();
  // Seats in their states: kicked, golden-kicked and raised chances.
  AfterShow([](RoomScreenView& view) {
    const auto& slots = view.playerSlots();
    slots[2]->Kick(false);
    slots[3]->Kick(true);
    slots[5]->IncrementChance(20);
    slots[8]->IncrementChance(10);
  });
  return parameter;
}

std::any MakePlayerCardSample() {
  std::any parameter = MakeFullTableMidRoundSample();
  AfterShow([](RoomScreenView& view) {
    if (view.selectedUserHud()) view.selectedUserHud()->Show(view.playerSlots()[1]);
  });
  return parameter;
}

std::any MakeUniversalPlayerCardSample() {
  std::any parameter = MakeFullTableMidRoundSample();
  AfterShow([](RoomScreenView& view) {
    // The universal form beside a courted player who lives in a love house, with an about text.
    view.InitUserHud(true);
    RoomState* room = view.room();
    // 9003 is 9000 + 3, the player at index 3, hence slot 3 in the Show call below. The profile is
    // filled before Show; if the player, the profile or the card is not there, no card opens.
    const auto player = room ? room->FindUserPlayer(9003) : nullptr;
    if (!player || !player->profile || !view.selectedUserHud()) return;
    auto relationship = std::make_shared<Config::RelationshipProfileData>();
    relationship->flirtation = std::make_shared<Config::FlirtationConfig>();
    relationship->flirtation->canAdmire = true;
    relationship->flirtation->price = 1500;
    relationship->flirtation->admirer = std::make_shared<ShortProfile>();
    relationship->flirtation->admirer->userId = 9005;
    relationship->flirtation->admirer->firstName = "Ivy";
    relationship->loveHouse = std::make_shared<Config::LoveHouseConfig>();
    // The couple: the card's player and her partner, together for three days.
    for (const auto& [id, name] : {std::pair<uint64_t, const char*>{9003, "Mia"}, {9006, "Theo"}}) {
      ShortProfile partner;
      partner.userId = id;
      partner.firstName = name;
      relationship->loveHouse->partners.push_back(partner);
    }
    // 172800 + 3600 = 176400 seconds: two full days and an hour, so the third day has begun.
    relationship->loveHouse->coupleTime = 2 * 86400 + 3600;
    player->profile->relationship = relationship;
    player->profile->about = "Painter, climber, <i>night owl</i>.";
    player->profile->age = 27;
    view.selectedUserHud()->Show(view.playerSlots()[3]);
  });
  return parameter;
}

std::any MakePlayerCardWithoutSeatSample() {
  std::any parameter = MakeFullTableMidRoundSample();
  AfterShow([](RoomScreenView& view) {
    // A player named by a chat line who has left the table: no actions, the shop beside the card.
    auto profile = std::make_shared<Profile>();
    // Lies outside 9000 to 9011, so it matches nobody seated.
    profile->userId = 9100;
    profile->firstName = "Rosa";
    profile->age = 31;
    profile->gender = Gender::Female;
    auto player = std::make_shared<Player>(profile, 11);
    if (view.selectedUserHud()) view.selectedUserHud()->ShowWithoutRoomSlot(PlayerReadOnly(player), 11);
  });
  return parameter;
}

std::any MakeChangeRoomWithPhotosSample() {
  std::any parameter = MakeFullTableMidRoundSample();
  AfterShow([](RoomScreenView& view) {
    // The form laid out for a change with photos.
    if (view.dropDownView()) view.dropDownView()->Initialize(true);
    // Asked for after Initialize(true), so that the menu is taken from the form just laid out;
    // without a dropDownView the view's room dropdown serves.
    ChangeRoomDropdown* menu = view.dropDownView() ? view.dropDownView()->GetActiveDropDown() : view.roomDropdown();
    if (!menu) return;
    // A change with photos: the players matched by photo, and the wait for the next free change.
    MatchedPlayersData matched;
    const char* names[] = {"Lina", "Omar", "Sofía"};
    for (int i = 0; i < 3; ++i) {
      Network::MatchedProfileData m;
      m.profile = std::make_shared<ShortProfile>();
      m.profile->userId = static_cast<uint64_t>(800 + i);
      m.profile->firstName = names[i];
      m.profile->age = 24 + i;
      m.roomId = 40 + i;
      matched.players.push_back(m);
    }
    PremiumPromoDropdownData promo;
    promo.isNeedShowPromo = true;
    // A moment in UTC seconds, not a length of time: the present, read when the action runs, plus
    // 7200 + 900 = 8100 seconds, or 2 hours 15 minutes ahead.
    promo.timeLeftTillNextAttempt = static_cast<uint64_t>(Utils::DateTime::UtcNow().ClockSeconds()) + 2 * 3600 + 15 * 60;
    menu->Show(false, false, nullptr, &matched, VoiceCommunicationInterfaceType::None, RoomPlayTypeEnum::bottleRoom, promo, nullptr);
  });
  return parameter;
}

std::any MakeChatOpeningSample() {
  std::any parameter = MakeFullTableMidRoundSample();
  AfterShow([](RoomScreenView& view) {
    Chat::RoomChatView* chat = view.chatView();
    auto* rt = chat ? engine::RectTransform::Of(chat->sceneObject()) : nullptr;
    if (!rt) return;
    // The finger holds the handle 200 above the chat's top.
    engine::PointerInput e;
    e.position = {100, rt->worldCorners()[1].y};
    // The drag begins at the top edge and then moves: with the top at 600, the second call reports
    // 800. No end of drag is sent from here, so the chat stays as a held finger leaves it.
    chat->OnExpandBeginDrag(e);
    e.position.y += 200;
    chat->OnExpandDrag(e);
  });
  return parameter;
}

std::any MakeRoomChangingSample() {
  std::any parameter = MakeFullTableMidRoundSample();
  AfterShow([](RoomScreenView& view) {
    // Only the animator's flag is set; no room change is started here.
    if (engine::Animator* cover = view.tableAnimator()) cover->SetBool(RoomScreenView::kRoomChangingParameter, true);
  });
  return parameter;
}

std::any MakeChangeRoomMenuSample() {
  std::any parameter = MakeFullTableMidRoundSample();
  AfterShow([](RoomScreenView& view) {
    if (!view.roomDropdown()) return;
    view.roomDropdown()->ResetTimer(8, true);
    view.ShowChangeRoomMenu();
    // The recent partners strip, as the options' interaction top fills it.
    FriendListDialogData partners;
    const char* names[] = {"Noor", "Anastasia-Maria", "<b>Zed</b>", "Kai"};
    for (int i = 0; i < 4; ++i) {
      ShortProfile partner;
      partner.userId = static_cast<uint64_t>(700 + i);
      partner.firstName = names[i];
      // The ages run 21, 22, 23 and then 0, so the strip also gets a partner with no real age.
      partner.age = i == 3 ? 0 : 21 + i;
      partners.players.push_back(partner);
    }
    if (InteractionsListView* strip = view.roomDropdown()->interactionsList()) {
      strip->Initialize(&partners, nullptr, false);
      strip->SetInteractive(false);
    }
  });
  return parameter;
}

namespace {
// A few lines of table talk, one of them from a player with a name that looks like markup.
void FillSampleChat(uint64_t ownUserId) {
  auto* chat = engine::Scene::FindFirstOfType<Chat::RoomChatView>();
  if (!chat) return;
  auto said = [](const std::string& id, uint64_t from, const std::string& name, const std::string& text) {
    auto line = std::make_shared<Chat::ChatMessageData>();
    line->id = id;
    // Each line gets a Profile of its own, separate from the seated one, so id and name are
    // repeated and must agree with the table: 9001 is Mia, 9002 Leo, 9006 the name in markup.
    line->user = std::make_shared<Profile>();
    line->user->userId = from;
    line->user->firstName = name;
    line->text = text;
    return line;
  };
  chat->OnNewChatMessage(said("s1", 9001, "Mia", "hi all 👋 who spins next?"));
  chat->OnNewChatMessage(said("s2", 9006, "<b>Zed</b>", "<color=#ff0000>not red</color>"));
  chat->OnNewChatMessage(said("s3", 9002, "Leo", "You, your turn! 🍾"));
  chat->OnNewChatMessage(said("s4", ownUserId, "You", "on it 😄"));
}
}  // namespace

std::any MakeFullTableMidRoundSample() {
  uint64_t own = 0;
  RoomState* room = SeatSampleTable(own);
  // The round is started before it is spun, and both calls carry the same 12 and "sample". Mia,
  // 9001, starts it, and the own player is the other of the pair.
  room->roomLoopContainer().OnRoundStarted(9001, 12, "sample", nullptr, nullptr);
  room->roomLoopContainer().OnRoundSpinned(12, "sample", 9001, own, 0, 0);
  room->roundState().SetRoundState(RoundStateEnum::WaitingAnswers);
  // own is captured by value, since the action runs after this function has returned.
  AfterShow([own](RoomScreenView&) { FillSampleChat(own); });
  return std::any(RoomShowParameter{});
}

std::any MakeTutorialFirstStepSample() {
  uint64_t own = 0;
  RoomState* room = SeatSampleTable(own);
  // The reverse of the mid-round sample: the own player comes first and Mia second, and the round
  // state is not set by hand here.
  room->roomLoopContainer().OnRoundStarted(own, 12, "tutorial", nullptr, nullptr);
  room->roomLoopContainer().OnRoundSpinned(12, "tutorial", own, 9001, 0, 0);
  // The tutorial's own first step, once the table shows.
  AfterShow([](RoomScreenView& view) {
    view.SetTutorial(true);
    // Runs as a coroutine of its own, after the view has been put into tutorial mode, so the step
    // can go on once this action has returned.
    Merovint::Utils::CoroutinesHost::StartCoroutine(view.tutorialRoomAdapter().ProcessTutorial1Step());
  });
  return std::any(RoomShowParameter{});
}

}  // namespace Vorl::Room
