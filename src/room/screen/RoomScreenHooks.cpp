// What the room screen hooks into beyond the feature events of its subscription table while it
// shows: the in-game notification bridge's answer and gift taps, the gift toasts' lock, the
// private-message push and the popups' round watchers.
#include "room/screen/RoomHintController.h"
#include "core/utils/log/Logg.h"
#include "analytics/Statistic.h"
#include "room/screen/RoomCollaborators.h"
#include "data/player/ProfileUpdateService.h"
#include "games/room_games/ToDController.h"
#include "net/backend/BackendConnection.h"
#include "net/records/MessengerRouletteEventsRecords.h"
#include "notifications/InGameNotificationController.h"
#include "notifications/NotificationBridge.h"
#include "notifications/PopupsController.h"
#include "room/chat/RoomChatView.h"
#include "room/extras/GiftsAndCollectionsShop.h"
#include "room/game/RoomState.h"
#include "room/screen/PlayerSlot.h"
#include "room/screen/RoomScreen.h"
#include "room/screen/RoomScreenView.h"
#include "progress/pets/PetsController.h"
#include "social/profile/AboutService.h"
#include "room/screen/SelectedUserHUD.h"
#include "dialogs/games/ToDZoomPicDialog.h"
#include "ui/framework/Openers.h"
#include "ui/widgets/AdvancedInputPanel.h"

namespace Vorl::Room {

void RoomScreen::MakeShowHooks() {
  // The change-room menu is chosen anew at each show; its events are the screen's while it shows.
  const RoomCollaborators* g = app();
  if (RoomScreenView* view = _view()) {
    view->InitDropdown();
    view->SubscribeDropdownEvents();
    view->InitUserHud(g && g->aboutService && g->aboutService->IsEnabled());
    view->SubscribeUserHudEvents();
    if (RoomHintController* hints = view->roomHintController()) hints->SetPlayerSlotInHud();
  }
  if (!g) return;
  // The pets' new promotion, once the table shows.
  if (g->petsController) g->petsController->CheckPetsNewPromoDialog();
  std::weak_ptr<char> life = _life;
  // The bridge keeps one receiver of each kind: the room shown last takes the taps, and a hidden
  // room keeps them until another screen replaces them, as the answer can still reach its round.
  if (g->inGameNotificationController) {
    if (NotificationBridge* bridge = g->inGameNotificationController->notificationBridge()) {
      bridge->AddVorlAnswerReceiver([this, life](PlayerAnswer answer) {
        if (!life.expired()) OnUserAnswered(answer, "fromNotification");
      });
      bridge->AddGiftPressedReceiver([this, life](const ProfilePtr& sender, engine::Rect giftReceiver, engine::Rect placeholder) {
        if (!life.expired()) OnGiftPopupPressed(sender, giftReceiver, placeholder);
      });
    }
    // Gifts to the player fly onto the table; a toast would tell it twice.
    g->inGameNotificationController->lockGiftReceived = true;
  }
  if (!_privateMessageListening) {
    Network::BackendConnection::AddEventsListener<Network::Events::DialogsReceiveMessage>(
        {this, &RoomScreen::OnPrivateMessageReceived});
    _privateMessageListening = true;
  }
  if (g->profileUpdateService && !_viewListensToProfiles)
    if (RoomScreenView* view = _view()) {
      g->profileUpdateService->AddListener(view);
      _viewListensToProfiles = view;
    }
  if (g->popupsController) {
    g->popupsController->StartWatch<RoomWatcher>();
    g->popupsController->StartWatch<ToDRoomWatcher>();
  }
  MakeChatLineHooks();
}

// The chat's promotion and system lines lead off the table through this model.
void RoomScreen::MakeChatLineHooks() {
  RemoveChatLineHooks();
  RoomScreenView* view = _view();
  Chat::RoomChatView* chat = view ? view->chatView() : nullptr;
  if (!chat) return;
  std::weak_ptr<char> life = _life;
  auto keep = [this, chat](auto& event, uint64_t id) {
    _chatLineHooks.push_back([&event, id, alive = chat->weak<Chat::RoomChatView>()] {
      if (alive.get()) event.RemoveRegistration(id);
    });
  };
  keep(chat->onGoToSpeakersRoomMsgClicked, chat->onGoToSpeakersRoomMsgClicked.Add([this, life] {
    if (!life.expired()) SearchSpeakersRoom();
  }));
  keep(chat->onVipSystemMsgClicked, chat->onVipSystemMsgClicked.Add([this, life] {
    if (!life.expired()) OnVipSystemMsgClicked();
  }));
  keep(chat->onTodCompetitionMsgClicked,
       chat->onTodCompetitionMsgClicked.Add([this, life](const std::string& messageType, const std::string& competitionId) {
         if (!life.expired()) OnTodCompetitionMsgClicked(messageType, competitionId);
       }));
  keep(chat->onToDZoomPictureClicked,
       chat->onToDZoomPictureClicked.Add([life](const std::string& text, const std::string& imageId, const std::shared_ptr<UserPhoto>& photo) {
         if (life.expired() || !UI::Openers::hasInstance()) return;
         UI::Openers::instance()->ShowDialogImmediately<UI::Dialogs::ToDZoomPicDialog>(
             UI::Dialogs::ToDZoomPicDialogParameters{text, imageId, photo});
       }));
  keep(chat->onFruitRouletteMsgClicked, chat->onFruitRouletteMsgClicked.Add([this, life] {
    if (!life.expired()) OnFruitRouletteMsgClicked();
  }));
}

void RoomScreen::RemoveChatLineHooks() {
  auto undo = std::move(_chatLineHooks);
  _chatLineHooks.clear();
  for (auto& u : undo) u();
}

void RoomScreen::RemoveShowHooks() {
  RemoveChatLineHooks();
  if (RoomScreenView* view = _view()) {
    view->UnsubscribeDropdownEvents();
    view->UnsubscribeUserHudEvents();
  }
  if (_privateMessageListening)
    Network::BackendConnection::RemoveListener<Network::Events::DialogsReceiveMessage>(
        {this, &RoomScreen::OnPrivateMessageReceived});
  _privateMessageListening = false;
  const RoomCollaborators* g = app();
  if (g && g->inGameNotificationController) g->inGameNotificationController->lockGiftReceived = false;
  if (g && g->profileUpdateService && _viewListensToProfiles) g->profileUpdateService->RemoveListener(_viewListensToProfiles);
  _viewListensToProfiles = nullptr;
}

void RoomScreen::StopPopupWatchers() {
  const RoomCollaborators* g = app();
  if (!g || !g->popupsController) return;
  g->popupsController->StopWatch<RoomWatcher>();
  g->popupsController->StopWatch<ToDRoomWatcher>();
}

void RoomScreen::OnPrivateMessageReceived(const Network::Events::DialogsReceiveMessage&) {
  if (RoomScreenView* view = _view()) view->UpdateMessengerCounter();
}

void RoomScreen::OnSessionSocketStarted() {
  RoomState* room = roomState();
  if (room && room->isTodRoom()) room->TryConnectChannel();
}

void RoomScreen::OnTodAutoSubmit() {
  Statistic::Send("tod_auto_submit");
  RoomScreenView* view = _view();
  Chat::RoomChatView* chat = view ? view->chatView() : nullptr;
  if (!chat) return;
  // The wait ends a second before the stage does. A player still typing the answer then gets most
  // of that second to finish it, so the answer goes whole rather than cut, its rest left for the
  // chat.
  if (Chat::AdvancedInputPanel* input = chat->inputPanel()) {
    input->InvokeSendMessageOnceTypingPauses(0.4f, 0.7f);
    return;
  }
  chat->TryInvokeSendMessageWithInputText();
}

void RoomScreen::OnGiftPopupPressed(const ProfilePtr& senderProfile, engine::Rect, engine::Rect) {
  UI::Openers* ui = UI::Openers::hasInstance() ? UI::Openers::instance() : nullptr;
  if (!senderProfile || !ui) return;
  RoomScreenView* view = _view();
  // A gift back goes to the sender's seat when the sender sits here: the card opens beside the
  // seat and opens the shop itself, once. Else the shop stands where it stands by default.
  PlayerSlot* seat = view ? view->FindPlayerSlot(senderProfile->userId) : nullptr;
  SelectedUserHUD* card = view ? view->selectedUserHud() : nullptr;
  if (seat && card) {
    _shopPlaceOverride = "fromNotification";
    card->Show(seat);
    _shopPlaceOverride.reset();
  } else {
    ui->ShowGiftAndCollectionsShop(senderProfile, nullptr, "fromNotification", false, nullptr, nullptr);
  }
  std::shared_ptr<GiftsAndCollectionsShop> shop = GiftsAndCollectionsShop::Current();
  if (!shop) return;
  shop->SetEnableCloseBack(true);
  shop->SetGiftsTabVisible();
  if (!seat || !card) shop->UseDefaultPosition();
}

void RoomScreen::OnGiftShopClosed() {
  RoomScreenView* view = _view();
  SelectedUserHUD* card = view ? view->selectedUserHud() : nullptr;
  // The tutorial closes the shop on purpose and keeps the card.
  if (card) card->OnShopHide();
}

}  // namespace Vorl::Room
