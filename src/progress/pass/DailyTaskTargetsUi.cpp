/*
 * Turns the dotted target text of a daily task into navigation. OpenTargetUi splits the text into
 * words and picks a branch by the first; the shop branch goes on to OpenShop, which chooses
 * between a lobby, the room on show and a new room. The helpers look up the current screen, the
 * facade and the player's data afresh on each call, and a missing one usually ends the request
 * quietly. The one piece of state, the exit-room action, lives on the daily task controller:
 * SetExitRoomAction stores it and ExitRoom runs it.
 */
#include "progress/pass/DailyTaskTargetsUi.h"

#include <algorithm>
#include <memory>

#include "core/utils/log/Logg.h"
#include "progress/ProgressCollaborators.h"
#include "data/player/PlayerStats.h"
#include "net/records/Profile.h"
#include "data/player/DailyTaskContext.h"
#include "progress/pass/DailyTaskController.h"
#include "ui/framework/RoomSeats.h"
#include "ui/framework/RoomShopSettings.h"
#include "ui/framework/RoomShowParameter.h"
#include "ui/framework/GiftShop.h"
#include "ui/framework/Openers.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/LobbyContracts.h"

namespace Vorl {

namespace {

// Null when the facade does not exist, so every caller has to test the result before using it.
UI::Openers* DailyTaskTargetsUiFacade() { return UI::Openers::hasInstance() ? UI::Openers::instance() : nullptr; }

UI::UIManager* Manager() { return UI::UIManager::hasInstance() ? UI::UIManager::instance() : nullptr; }

UI::IScreenViewModel* DailyTaskTargetsUiCurrent() {
  UI::UIManager* manager = Manager();
  return manager ? manager->currentScreen() : nullptr;
}

// Without a current screen the name is empty, so comparisons with a screen name simply fail.
std::string CurrentName() {
  UI::IScreenViewModel* screen = DailyTaskTargetsUiCurrent();
  return screen ? screen->name() : std::string();
}

bool RoomShown() { return CurrentName() == "RoomScreen"; }

// The lobbies, the voice-game tasks and the save-the-girl screens: a gift shop opens in a room.
bool OutsideRooms() {
  const std::string name = CurrentName();
  return name == "LobbyScreen" || name == "MiniGamesLobbyScreen" || name == "VoiceGameTasksScreen" || name == "SaveTheGirlScreen";
}

// The cast tells a lobby by the interface its view implements, not by name, so it can match
// screens that OutsideRooms does not list.
UI::IScreenLobbyView* LobbyShown() {
  UI::IScreenViewModel* screen = DailyTaskTargetsUiCurrent();
  return screen ? dynamic_cast<UI::IScreenLobbyView*>(screen->view()) : nullptr;
}

// Empty words are kept: "shop..self" gives "shop", "" and "self", so positions do not shift. Even
// an empty text gives one empty word, which makes front() and back() valid on the result.
std::vector<std::string> Words(const std::string& text) {
  std::vector<std::string> words;
  size_t start = 0;
  while (true) {
    const size_t dot = text.find('.', start);
    // After the last dot the rest of the text is taken; npos must not go into the subtraction, as
    // it is no real position.
    words.push_back(text.substr(start, dot == std::string::npos ? std::string::npos : dot - start));
    if (dot == std::string::npos) break;
    start = dot + 1;
  }
  return words;
}

void EnterRoomWithShop(const Room::RoomShopSettings& settings, const std::string& plc) {
  UI::Openers* ui = DailyTaskTargetsUiFacade();
  if (!ui) return;
  // The facade makes it a voice room when the voice module asks for one.
  Room::RoomShowParameter room;
  room.roomPlayType = RoomPlayTypeEnum::bottleRoom;
  room.shopSettings = settings;
  ui->OpenRoomScreen(room, plc, "");
}

// The shop takes a profile it may keep: the player's own record, or a copy of another's.
std::shared_ptr<Profile> SharedProfile(const Profile* profile) {
  if (!profile) return nullptr;
  const ProgressCollaborators* game = DailyTaskTargetsUiFacade() ? ProgressCollaborators::Of(DailyTaskTargetsUiFacade()->links()) : nullptr;
  // The test is on the address, not the user id: only the very object held by the player stats is
  // shared, and another object with the same id is copied below.
  if (game && game->playerStats && &game->playerStats->profile() == profile) return game->playerStats->sharedProfile();
  return std::make_shared<Profile>(*profile);
}

// Also false when the facade or the player stats are missing, so callers then treat the player as
// having no clan.
bool InClan() {
  const ProgressCollaborators* game = DailyTaskTargetsUiFacade() ? ProgressCollaborators::Of(DailyTaskTargetsUiFacade()->links()) : nullptr;
  return game && game->playerStats && game->playerStats->profile().isInClan();
}

// The collection shop of the shown room at the first seated player who is (isSelf) or is not the
// player; nothing when no such seat has an icon.
void OpenCollectionAtSeat(bool isSelf) {
  UI::Openers* ui = DailyTaskTargetsUiFacade();
  UI::IScreenViewModel* screen = DailyTaskTargetsUiCurrent();
  auto* view = screen ? dynamic_cast<UI::IRoomSeats*>(screen->view()) : nullptr;
  const ProgressCollaborators* game = ui ? ProgressCollaborators::Of(ui->links()) : nullptr;
  if (!view || !game || !game->playerStats) return;
  const uint64_t me = game->playerStats->profile().userId;
  for (const UI::IRoomSeats::Seat& seat : view->SeatedPlayers()) {
    const Profile* profile = seat.profile;
    // Skips a seat whose owner does not match the wish. With me = 7 and isSelf false, seat 7 gives
    // true != false and is passed over, while seat 9 gives false != false and is taken.
    if (!profile || !seat.icon || (profile->userId == me) != isSelf) continue;
    ui->ShowGiftAndCollectionsShop(SharedProfile(profile), seat.icon, DailyTaskTargetsUi::kPlace, false, nullptr, nullptr);
    // The shop is looked up again after the call that shows it, since it may still be absent;
    // these two settings apply to a shop that exists.
    if (ui->giftShop()) {
      ui->giftShop()->SetEnableCloseBack(true);
      ui->giftShop()->SetCollectionsTabVisible();
    }
    // One shop is enough: later seats that also match are ignored.
    return;
  }
}

}  // namespace

void DailyTaskTargetsUi::OpenTargetUi(const IDailyTask& task, const Profile* profile) {
  const auto& data = task.taskData();
  if (!data) return;
  // The list stays empty when the task has no options. It is a copy, so it does not depend on the
  // options object, which goes out of scope at the end of the if.
  std::vector<int32_t> gifts;
  if (auto options = data->GetOptions()) gifts = options->giftsId;
  OpenTargetUi(data->GetTargetUi(), gifts, profile);
}

void DailyTaskTargetsUi::TryOpenToDRoomScreen() {
  UI::Openers* ui = DailyTaskTargetsUiFacade();
  if (ui && !RoomShown()) ui->CheckTodIntroDialogOrOpenRoom(kPlace);
}

// The first word alone picks the branch, and a word that matches none does nothing. The reference
// to it points into the local word list, which therefore has to live until the end of the method.
void DailyTaskTargetsUi::OpenTargetUi(const std::string& targetUi, const std::vector<int32_t>& giftList, const Profile* profile) {
  if (targetUi.empty()) {
    Logg::LogError("DailyTaskPanel: Can't parse TargetUi");
    return;
  }
  UI::Openers* ui = DailyTaskTargetsUiFacade();
  if (!ui) return;
  const std::vector<std::string> words = Words(targetUi);
  const std::string& first = words.front();
  if (first == room) {
    if (!RoomShown()) ui->OpenRoomScreen(Room::RoomShowParameter{}, kPlace, "");
  } else if (first == todRoom) {
    TryOpenToDRoomScreen();
  } else if (first == league) {
    TryOpenScreen("LeaguesScreen", {});
  } else if (first == contest) {
    TryOpenScreen("ContestScreen", {});
  } else if (first == album) {
    TryOpenScreen("AlbumScreen", {});
  } else if (first == dialogsScreen) {
    TryOpenScreen("DialogsScreen", {});
  } else if (first == personalMessage) {
    // The conversation reads the card it is given; it gets a copy of its own.
    if (profile) TryOpenScreen("PersonalDialogScreen", std::make_shared<ShortProfile>(static_cast<const ShortProfile&>(*profile)));
  } else if (first == vorlPass) {
    // The explicit std::string matters: from the bare constant the std::any would hold a const
    // char*, and a cast back to std::string would fail.
    TryOpenScreenWithLoadingScreen("VorlPassScreen", std::string(kPlace));
  } else if (first == pets) {
    TryOpenScreenWithLoadingScreen("PetsScreen", {});
  } else if (first == clan) {
    if (!InClan()) ui->TryOpenClanSearchScreen("");
    else if (CurrentName() != "ClanScreen") ui->ShowScreenNamed("ClanScreen", {});
  } else if (first == daitingGoals) {
    ui->OpenRelationsScreen(kPlace);
  } else if (first == speakerRoom) {
    // The last word decides here: "speaker_room.top_room" opens the top room, while "speaker_room"
    // alone has itself as last word and opens nothing.
    if (words.back() == topRoom) ui->OpenSpeakersRoomTopRoom();
  } else if (first == shop) {
    OpenShop(words, giftList, profile, kPlace);
  } else if (first == carromBets) {
    // The room is left first, through the stored action; with no action stored this step does
    // nothing and the bets screen opens all the same.
    ExitRoom();
    ui->OpenCarromBetsScreen(kPlace);
  }
}

void DailyTaskTargetsUi::OpenShop(const std::vector<std::string>& words, const std::vector<int32_t>& giftList,
                                  const Profile* profile, const std::string& plc) {
  // Three words are the least, as words[2] is read below. In "shop.collection.self" the third word
  // is also the last; in "shop.gift.any.clan_league" the last is "clan_league" and the third is
  // "any".
  if (words.size() <= 2) return;
  const std::string& last = words.back();
  const std::string& kind = words[1];
  const bool isSelf = words[2] == self;
  UI::Openers* ui = DailyTaskTargetsUiFacade();
  if (!ui) return;
  if (kind == gift) {
    // This check comes before any shop or room is opened, so a player without a clan gets the clan
    // search instead.
    if (last == clanLeague && !InClan()) {
      ui->TryOpenClanSearchScreen("");
      return;
    }
    if (OutsideRooms() || LobbyShown()) {
      EnterRoomWithShop({last, false, false, giftList}, plc);
      return;
    }
    ui->ShowGiftAndCollectionsShopMultiple(true, nullptr, nullptr, last, std::vector<int>(giftList.begin(), giftList.end()));
    if (ui->giftShop()) ui->giftShop()->SetEnableCloseBack(true);
    return;
  }
  if (kind != collection) return;
  // Only the player's own collection opens straight over a lobby, using the profile given by the
  // caller and the lobby's icon. For anyone else's, a lobby falls through to the steps below.
  if (UI::IScreenLobbyView* lobby = LobbyShown(); isSelf && lobby) {
    ui->ShowGiftAndCollectionsShop(SharedProfile(profile), lobby->playerIcon(), plc, false, nullptr, nullptr);
    if (ui->giftShop()) {
      ui->giftShop()->SetEnableCloseBack(true);
      ui->giftShop()->SetCollectionsTabVisible();
    }
    return;
  }
  // In a room the profile comes from a seat, not from the caller's argument.
  if (RoomShown()) {
    OpenCollectionAtSeat(isSelf);
    return;
  }
  // Neither a usable lobby nor a room is on show, so a room is entered with the shop request in
  // its settings; the gift list is empty because a collection request does not use it.
  EnterRoomWithShop({last, true, isSelf, {}}, plc);
}

void DailyTaskTargetsUi::TryOpenScreen(const std::string& screenName, std::any parameter) {
  UI::UIManager* manager = Manager();
  // A screen already on show is left alone, so its state is not reset by a second press.
  if (!manager || CurrentName() == screenName) return;
  // A name the type registry does not know gives no type, and the request ends without a message.
  UI::UiTypePtr type = UI::UiTypes::FindByName(screenName);
  if (type) manager->ShowScreen(type, std::move(parameter));
}

void DailyTaskTargetsUi::TryOpenScreenWithLoadingScreen(const std::string& screenName, std::any parameter) {
  UI::Openers* ui = DailyTaskTargetsUiFacade();
  // The same check for a screen already on show as in TryOpenScreen, but the opening itself goes
  // through the facade.
  if (!ui || CurrentName() == screenName) return;
  ui->ShowScreenNamed(screenName, std::move(parameter));
}

void DailyTaskTargetsUi::SetExitRoomAction(std::function<void()> action) {
  const ProgressCollaborators* game = DailyTaskTargetsUiFacade() ? ProgressCollaborators::Of(DailyTaskTargetsUiFacade()->links()) : nullptr;
  // An empty function clears the stored action, after which ExitRoom does nothing. Without a
  // controller the action is dropped.
  if (game && game->dailyTaskController) game->dailyTaskController->targetsExitRoomAction = std::move(action);
}

void DailyTaskTargetsUi::ExitRoom() {
  const ProgressCollaborators* game = DailyTaskTargetsUiFacade() ? ProgressCollaborators::Of(DailyTaskTargetsUiFacade()->links()) : nullptr;
  if (!game || !game->dailyTaskController) return;
  // A copy: the action may clear the stored one while it runs.
  auto action = game->dailyTaskController->targetsExitRoomAction;
  if (action) action();
}

std::string DailyTaskTargetsUi::StatisticReference(const IDailyTask* task) {
  std::string target = task && task->taskData() ? task->taskData()->GetTargetUi() : "";
  std::replace(target.begin(), target.end(), '.', '_');
  return target;
}

}  // namespace Vorl
