/*
 * Carries out the toast kinds' own rules, from queueing to tap. On enqueue, a player kind first
 * looks for a waiting toast to merge with or drop against, then asks the rate limiter, and only
 * then reaches the base queue, which raises the enqueued event. Text and moderation toasts pass a
 * time throttle instead. Dequeuing remembers the model taken, so a later message or gift from the
 * same sender can replace or enlarge it. Commands come back through the invoker to OnCommand,
 * where a tap opens a screen or raises a click event, and in most kinds ends by raising the closed
 * event.
 */
#include "notifications/NotificationProcessors.h"

#include <algorithm>

#include "core/utils/log/Logg.h"
#include "engine/loop/Time.h"
#include "games/voice_rooms/SpeakersRoomScreen.h"
#include "ui/framework/RoomShowParameter.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UiTypes.h"
#include "ui/framework/Openers.h"
#include "ui/framework/PersonalDialogShowParameter.h"

namespace Vorl {

namespace {
// The limiter and the throttle both store seconds of this clock, so their times compare only with
// each other and not with Unix times such as a model's own.
double ToastClock() { return engine::Time::unscaledTime(); }
// Null when there is no Openers instance, so callers test the result; a tap then opens nothing but
// still closes its toast.
UI::Openers* ToastFacade() { return UI::Openers::hasInstance() ? UI::Openers::instance() : nullptr; }
}  // namespace

// A missing profile counts as id 0, so all toasts without a sender merge and share one rate limit
// as if a single player had sent them.
uint64_t SenderIdOf(const ProfilePtr& profile) { return profile ? profile->userId : 0; }

// ---- Places

std::string NotificationPlaces::CurrentScreenName() {
  if (!UI::UIManager::hasInstance()) return {};
  UI::IScreenViewModel* screen = UI::UIManager::instance()->currentScreen();
  return screen ? screen->name() : std::string();
}

// False as well when no UI manager exists or the name is not registered; the tap handlers then
// take their branch that opens a screen.
bool NotificationPlaces::IsCurrentScreen(const std::string& screenName) {
  if (!UI::UIManager::hasInstance()) return false;
  UI::UiTypePtr type = UI::UiTypes::FindByName(screenName);
  return type && type->IsExactTypeOf(UI::UIManager::instance()->currentScreen());
}

void NotificationPlaces::OpenScreen(const std::string& screenName, std::any parameter) {
  // An unregistered name ends in a logged warning, and the calling handler goes on to close its
  // toast.
  if (!UI::UiTypes::FindByName(screenName)) {
    Logg::LogWarning("[NotificationPlaces] The screen " + screenName + " is not available in this build");
    return;
  }
  if (auto* ui = ToastFacade()) ui->ShowScreenNamed(screenName, std::move(parameter));
}

void NotificationPlaces::OpenConversation(const ProfilePtr& profile, bool isWard) {
  if (!profile) return;
  PersonalDialogScreenParams parameter;
  parameter.profile = profile;
  parameter.isWard = isWard;
  // The any holds a PersonalDialogScreenParams by value, so the receiver has to cast to exactly
  // that type.
  OpenScreen("PersonalDialogScreen", std::any(parameter));
}

// ---- Limiter

bool SenderRateLimiter::ChangeIfExistOreAddCountToTimer(uint64_t senderUserId) {
  const double now = ToastClock();
  // Expired entries go first, so a sender found below is still inside the 60 seconds that began
  // with the first counted toast. Windows are fixed, not sliding, and a refused toast neither
  // counts nor extends them.
  std::erase_if(_senderTimers, [&](const TimerCountPair& p) { return now - p.firstLineTime >= firstLineTimeLimit; });
  auto it = std::find_if(_senderTimers.begin(), _senderTimers.end(),
                         [&](const TimerCountPair& p) { return p.senderUserId == senderUserId; });
  if (it == _senderTimers.end()) {
    _senderTimers.push_back({senderUserId, now, 1, now, 1});
    return true;
  }
  TimerCountPair& pair = *it;
  if (now - pair.firstLineTime >= firstLineTimeLimit) {
    pair = {senderUserId, now, 1, now, 1};
    return true;
  }
  // Example for one sender: toasts at 0 and 1 s pass, 2 s is refused by the short window, 10 s
  // opens a new short window as the third, 11 and 20 s make five, 21 s is refused by the long
  // window, and at 60 s the entry is gone and counting restarts.
  if (pair.firstLineCount >= firstLineCountLimit) return false;
  if (now - pair.secondLineTime < secondLineTimeLimit) {
    if (pair.secondLineCount >= secondLineCountLimit) return false;
    ++pair.firstLineCount;
    ++pair.secondLineCount;
    return true;
  }
  // The short window has run out but the long one has not, so only the short count restarts at 1.
  ++pair.firstLineCount;
  pair.secondLineTime = now;
  pair.secondLineCount = 1;
  return true;
}

void SenderRateLimiter::ChackTimer(uint64_t senderUserId) {
  const double now = ToastClock();
  auto it = std::find_if(_senderTimers.begin(), _senderTimers.end(), [&](const TimerCountPair& p) {
    return p.senderUserId == senderUserId &&
           (p.firstLineTime - now > firstLineTimeLimit || p.secondLineTime - now > secondLineTimeLimit);
  });
  if (it != _senderTimers.end()) _senderTimers.erase(it);
}

// ---- Throttle

template <class M>
void ThrottledNotificationProcessor<M>::EnqueueNotification(ModelPtr model) {
  const double now = ToastClock();
  // A toast accepted at 100 s blocks others up to and including 108 s; dropped ones do not move
  // that time. The flag is needed because a stored time of 0 would otherwise block toasts during
  // the clock's first 8 seconds.
  if (_hasLastShowTime && _lastNotificationShowTime + dontShowTime >= now) return;
  Base::EnqueueNotification(std::move(model));
  _hasLastShowTime = true;
  _lastNotificationShowTime = now;
}
// The template's body is only in this file, so each kind built on the throttle needs its
// instantiation here to link.
template class ThrottledNotificationProcessor<NotificationModelText>;
template class ThrottledNotificationProcessor<NotificationModelModerationError>;

// ---- Message

void NotificationProcessorMessage::EnqueueNotification(ModelPtr model) {
  if (!model) return;
  // A sender has one waiting message at most by this path: newer text goes into the waiting model,
  // which keeps its place in the queue. The limiter is not asked, so a merge uses up none of the
  // sender's allowance.
  if (ModelPtr waiting = FindWaitingFrom(*model)) {
    waiting->message = model->message;
    RiseOnNotificationEnqued();
    return;
  }
  EnqueueIfAllowed(std::move(model));
}

NotificationProcessorMessage::ModelPtr NotificationProcessorMessage::GetSimilarNotificationAsLast() {
  if (!_lastDequeued) return nullptr;
  const uint64_t sender = SenderIdOf(_lastDequeued->sender);
  for (auto it = _notificationQueue.begin(); it != _notificationQueue.end(); ++it) {
    if (SenderIdOf((*it)->sender) != sender) continue;
    // Remembered before the erase, so the shared pointer keeps the model alive, and
    // EnqueueLastDequeued would now put back this message rather than the earlier one.
    _lastDequeued = *it;
    _notificationQueue.erase(it);
    _limiter.ChackTimer(sender);
    return _lastDequeued;
  }
  return nullptr;
}

void NotificationProcessorMessage::OnCommand(const INotificationCommand<NotificationModelMessage>& command,
                                             NotificationModelMessage& model) {
  // Other roles need nothing here: the base's own subscription runs first and has already handled
  // a Close command.
  if (command.role() != NotificationCommandRole::Tap) return;
  // On these screens the conversation switches in place; elsewhere its screen opens.
  if (NotificationPlaces::IsCurrentScreen("PersonalDialogScreen") || NotificationPlaces::IsCurrentScreen("RoomScreen"))
    onMessageClicked.Invoke(model.sender);
  else
    NotificationPlaces::OpenConversation(model.sender, model.isWard);
  Close();
}

// ---- Chat

void NotificationProcessorChat::EnqueueNotification(ModelPtr model) {
  // Unlike a message, a repeated chat request is dropped without raising the event, since its
  // model carries nothing new but the sender.
  if (!model || FindWaitingFrom(*model)) return;
  EnqueueIfAllowed(std::move(model));
}

void NotificationProcessorChat::OnCommand(const INotificationCommand<NotificationModelChat>& command, NotificationModelChat& model) {
  if (command.role() != NotificationCommandRole::Tap) return;
  if (auto* ui = ToastFacade()) {
    Room::RoomShowParameter parameter;
    parameter.isVoiceRoom = false;
    parameter.roomPlayType = RoomPlayTypeEnum::bottleRoom;
    if (model.sender) parameter.senderProfile = model.sender;
    ui->OpenRoomScreen(std::any(parameter), "", "");
  }
  Close();
}

// ---- Gift

void NotificationProcessorGift::EnqueueNotification(ModelPtr model) {
  if (!model) return;
  const uint64_t sender = SenderIdOf(model->sender);
  for (const ModelPtr& waiting : _notificationQueue) {
    // Both sender and gift must match. A waiting 2 of a gift plus a new 3 becomes one toast of 5,
    // without asking the limiter; a different gift from the same sender queues separately and is
    // counted.
    if (SenderIdOf(waiting->sender) != sender || waiting->giftId != model->giftId) continue;
    waiting->giftCount += model->giftCount;
    RiseOnNotificationEnqued();
    return;
  }
  EnqueueIfAllowed(std::move(model));
}

NotificationProcessorGift::ModelPtr NotificationProcessorGift::GetSimilarNotificationAsLast() {
  if (!_lastDequeued) return nullptr;
  const uint64_t sender = SenderIdOf(_lastDequeued->sender);
  for (auto it = _notificationQueue.begin(); it != _notificationQueue.end(); ++it) {
    if (SenderIdOf((*it)->sender) != sender || (*it)->giftId != _lastDequeued->giftId) continue;
    // The count is added to the remembered model itself, so repeated calls keep summing: 2 shown,
    // then 3 and 1 waiting, give 5 and then 6. The caller has to send the result through a show
    // command for the displayed copy to change.
    _lastDequeued->giftCount += (*it)->giftCount;
    _notificationQueue.erase(it);
    _limiter.ChackTimer(sender);
    return _lastDequeued;
  }
  return nullptr;
}

void NotificationProcessorGift::OnCommand(const INotificationCommand<NotificationModelGift>& command, NotificationModelGift& model) {
  if (command.role() != NotificationCommandRole::Tap) return;
  // The rectangle is read from the displayed model, where CopyShownFields preserves it when a
  // queued gift is copied in.
  onGiftClicked.Invoke(model.sender, model.giftReceiver);
  Close();
}

// ---- Mentor

void NotificationProcessorMentor::EnqueueNotification(ModelPtr model) {
  if (!model) return;
  // The new request is dropped as a duplicate, yet the event is raised again so that the waiting
  // toast gets another chance to be shown.
  if (FindWaitingFrom(*model)) {
    RiseOnNotificationEnqued();
    return;
  }
  EnqueueIfAllowed(std::move(model));
}

void NotificationProcessorMentor::OnCommand(const INotificationCommand<NotificationModelMentor>& command,
                                            NotificationModelMentor& model) {
  if (command.role() != NotificationCommandRole::Tap) return;
  NotificationPlaces::OpenConversation(model.mentor, false);
  Close();
}

// ---- Vorl

engine::Routine NotificationProcessorVorl::Timer(float start) {
  // Sends the remaining time once a second and hides the toast at zero or below. A start of 3
  // sends 3, 2, 1, 0 and hides after 3 seconds; 2.5 sends 2.5, 1.5, 0.5, -0.5, so listeners can
  // receive a negative value.
  float t = start;
  while (true) {
    commandsInvoker.Execute(NotificationCommandTimer(t));
    if (t <= 0) break;
    co_await engine::WaitSeconds(1);
    t -= 1;
  }
  // Ended here: the hide below must not stop the routine that sends it.
  _timerTask = {};
  commandsInvoker.Execute(NotificationCommandVorlHide());
}

// The routine works on this object's members, so it must not outlive it.
NotificationProcessorVorl::~NotificationProcessorVorl() { StopTimer(); }

// Clearing the handle makes a repeated call harmless, as several paths lead here: dequeue, hide
// and destruction.
void NotificationProcessorVorl::StopTimer() {
  if (_timerTask.IsRunning()) engine::Routines::Stop(_timerTask);
  _timerTask = {};
}

NotificationProcessorVorl::ModelPtr NotificationProcessorVorl::DequeueNotification() {
  // Stopped even when the queue turns out empty, so an earlier toast's count-down can never hide a
  // later toast.
  StopTimer();
  ModelPtr model = NotificationProcessorBase::DequeueNotification();
  if (!model) return nullptr;
  _timerTask = engine::Routines::Start(nullptr, Timer(model->showingDelay));
  return model;
}

// A tap raises the answer without closing or stopping the count-down here; a Hide command stops
// it.
void NotificationProcessorVorl::OnCommand(const INotificationCommand<NotificationModelVorl>& command, NotificationModelVorl&) {
  if (command.role() == NotificationCommandRole::Tap) onVorlClicked.Invoke(PlayerAnswer::Yes);
  else if (command.role() == NotificationCommandRole::Hide) StopTimer();
}

// ---- The kinds with a tap action only

void NotificationProcessorAlbumSticker::OnCommand(const INotificationCommand<NotificationModelAlbumSticker>& command,
                                                  NotificationModelAlbumSticker&) {
  if (command.role() == NotificationCommandRole::Tap) OnAlbumStickerClicked();
}

void NotificationProcessorAlbumSticker::OnAlbumStickerClicked() {
  // Wrapped in std::string so that the any holds a string and not a character pointer, which a
  // cast to std::string would reject.
  NotificationPlaces::OpenScreen("AlbumScreen", std::string("from_first_popup"));
  Close();
}

// A speakers room from a toast: the open room screen changes rooms (showing it again would do
// nothing), any other screen opens it.
static void NotificationOpenSpeakersRoom(int32_t roomId, const std::string& fromPlace) {
  // The cast gives null for any other screen type; the exact-name test then also sends a screen
  // derived from SpeakersRoomScreen down the opening path.
  auto* current = UI::UIManager::hasInstance() ? dynamic_cast<SpeakersRoomScreen*>(UI::UIManager::instance()->currentScreen()) : nullptr;
  if (current && NotificationPlaces::IsCurrentScreen("SpeakersRoomScreen"))
    current->ChangeRoom(roomId);
  else
    NotificationPlaces::OpenScreen("SpeakersRoomScreen", std::any(SpeakersRoomIdData{roomId, fromPlace}));
}

void NotificationProcessorSpeakerInvite::OnCommand(const INotificationCommand<NotificationModelSpeakerInvite>& command,
                                                   NotificationModelSpeakerInvite& model) {
  if (command.role() != NotificationCommandRole::Tap) return;
  // An invite without a room passes room id 0.
  NotificationOpenSpeakersRoom(model.room ? model.room->roomId : 0, fromPlace);
  Close();
}

void NotificationProcessorVoiceGameGlobalGift::OnCommand(const INotificationCommand<NotificationModelVoiceGameGlobalGift>& command,
                                                         NotificationModelVoiceGameGlobalGift& model) {
  if (command.role() != NotificationCommandRole::Tap) return;
  NotificationOpenSpeakersRoom(model.roomId, fromPlace);
  Close();
}

void NotificationProcessorToDOpenRoom::OnCommand(const INotificationCommand<NotificationModelToDOpenRoom>& command,
                                                 NotificationModelToDOpenRoom&) {
  if (command.role() == NotificationCommandRole::Tap) OnJoinClicked();
}

void NotificationProcessorToDOpenRoom::OnJoinClicked() {
  // With the room already on screen, the tap only closes the toast.
  if (!NotificationPlaces::IsCurrentScreen("RoomScreen"))
    if (auto* ui = ToastFacade()) ui->OpenRoomScreen(std::any(), "", "");
  Close();
}

void NotificationProcessorRelationNewLevel::OnCommand(const INotificationCommand<NotificationModelRelationNewLevel>& command,
                                                      NotificationModelRelationNewLevel&) {
  if (command.role() == NotificationCommandRole::Tap) OnRelationClicked();
}

void NotificationProcessorRelationNewLevel::OnRelationClicked() {
  if (auto* ui = ToastFacade()) ui->OpenRelationsScreen("");
  Close();
}

}  // namespace Vorl
