/*
 * Turns processor events into one display loop. An enqueued or closed event reaches a handler,
 * which either updates the shown toast in place or starts a loop coroutine through Replace, where
 * it takes over from the one running. The loop takes a toast from the queues, waits out its time
 * and hides it, while the processors' command invokers carry out the showing and hiding.
 * _currentProcessorType and _isNotificationShowed record what is on display. Hiding clears both
 * and re-queueing reads both, so a toast has to be put back before it is hidden.
 */
#include "notifications/NotificationsShower.h"

#include "core/utils/log/Logg.h"
#include "core/utils/text/LocalizationData.h"
#include "notifications/InGameNotificationSetting.h"

namespace Vorl {

namespace {
const char* ShowerBool(bool v) { return v ? "True" : "False"; }
}  // namespace

// The table is indexed by the enum's numeric value, so a new kind needs its name at the same
// position and a larger bound. Value 4 gives "Vorl"; 16 or a negative value gives "None".
const char* CurrentProcessorTypeName(CurrentProcessorType type) {
  static const char* const kNames[] = {"None", "AlbumSticker", "Chat", "Gift", "Vorl", "Message", "Reward", "Food",
                                       "Text", "SpeakerInvite", "Mentor", "ModerationError", "VoiceGameGlobalGift",
                                       "ToDOpenRoom", "ToDVoteInfo", "RelationNewLevel"};
  const int i = static_cast<int>(type);
  return i >= 0 && i < 16 ? kNames[i] : "None";
}

// Every kind's processor with its shown-kind value, in display priority.
#define VORL_EACH_KIND(DO)                                                      \
  DO(notificationProcessorVorl, Vorl)                                           \
  DO(notificationProcessorMessage, Message)                                     \
  DO(notificationProcessorChat, Chat)                                           \
  DO(notificationProcessorGift, Gift)                                           \
  DO(notificationProcessorReward, Reward)                                       \
  DO(notificationProcessorAddFood, Food)                                        \
  DO(notificationProcessorAlbumSticker, AlbumSticker)                           \
  DO(notificationProcessorText, Text)                                           \
  DO(notificationProcessorSpeakerInvite, SpeakerInvite)                         \
  DO(notificationProcessorMentor, Mentor)                                       \
  DO(notificationProcessorModerationError, ModerationError)                     \
  DO(notificationProcessorVoiceGameGlobalGift, VoiceGameGlobalGift)             \
  DO(notificationProcessorToDOpenRoom, ToDOpenRoom)                             \
  DO(notificationProcessorToDVoteInfo, ToDVoteInfo)                             \
  DO(notificationProcessorRelationNewLevel, RelationNewLevel)

NotificationsShower::NotificationsShower(InGameNotificationSetting* settings) : _settings(settings) {
  // Without settings nothing is registered, so no processor event can reach the handlers and
  // Dispose has nothing to undo.
  if (!_settings) return;
  // Closed events first, then the enqueued ones, in the processors' order of creation.
  std::vector<INotificationProcessor*> processors = {
      _settings->notificationProcessorMessage(),      _settings->notificationProcessorVorl(),
      _settings->notificationProcessorGift(),         _settings->notificationProcessorChat(),
      _settings->notificationProcessorReward(),       _settings->notificationProcessorAlbumSticker(),
      _settings->notificationProcessorText(),         _settings->notificationProcessorMentor(),
      _settings->notificationProcessorAddFood(),      _settings->notificationProcessorSpeakerInvite(),
      _settings->notificationProcessorModerationError(), _settings->notificationProcessorVoiceGameGlobalGift(),
      _settings->notificationProcessorToDOpenRoom(),  _settings->notificationProcessorToDVoteInfo(),
      _settings->notificationProcessorRelationNewLevel()};
  // Null processors are left out here, which lets later passes over _registrations use the pointer
  // unchecked. The 0 holds the place of the enqueued token until the second pass fills it in.
  for (INotificationProcessor* p : processors)
    if (p) _registrations.push_back({p, p->onNotificationClosed.Add([this] { OnNotificationClosed(); }), 0});
  for (Registration& r : _registrations) {
    // The vorl processor gets its own handler because its toast interrupts the shown one, while
    // the other kinds wait their turn.
    if (r.processor == _settings->notificationProcessorVorl())
      r.enqueued = r.processor->onNotificationEnqued.Add({this, &NotificationsShower::OnNotificationVorlProcessorOnEnqueued});
    else
      r.enqueued = r.processor->onNotificationEnqued.Add({this, &NotificationsShower::OnNotificationEnqueued});
  }
}

NotificationsShower::~NotificationsShower() {
  Dispose();
  // The loop coroutine works on this object's members, so it must not be resumed after
  // destruction.
  if (_notificationLoopTask.IsRunning()) engine::Routines::Stop(_notificationLoopTask);
}

// Unsubscribes from the processors, which must therefore still exist at this point. The list is
// emptied afterwards, so the destructor's call after an explicit Dispose does nothing. A running
// loop is not stopped here.
void NotificationsShower::Dispose() {
  for (const Registration& r : _registrations) {
    r.processor->onNotificationClosed.RemoveRegistration(r.closed);
    r.processor->onNotificationEnqued.RemoveRegistration(r.enqueued);
  }
  _registrations.clear();
}

void NotificationsShower::DropAll() {
  // The loop stops first, so it cannot wake up later and act on queues that have been reset.
  if (_notificationLoopTask.IsRunning()) engine::Routines::Stop(_notificationLoopTask);
  if (!_settings) return;
  HideCurrentlyShowedNotification();
  _overflowText = nullptr;
// VORL_EACH_KIND applies the macro it is given to each processor getter and kind; here only the
// getter matters, and a null processor is skipped.
#define VORL_RESET(getter, kind) \
  if (auto* p = _settings->getter()) p->Reset();
  VORL_EACH_KIND(VORL_RESET)
#undef VORL_RESET
}

void NotificationsShower::Trace(const std::string& line) const {
  if (_settings && _settings->isVerboseLoggingEnabled) Logg::Log(line);
}

// Tells whether a toast of this kind is discarded instead of shown on the current screen. TakeFrom
// asks after dequeuing, so a true answer loses the toast for good.
bool NotificationsShower::DroppedOnThisScreen(CurrentProcessorType type) const {
  if (type != CurrentProcessorType::Vorl && type != CurrentProcessorType::Chat && type != CurrentProcessorType::ToDOpenRoom)
    return false;
  // The room screen shows the round itself; the fruit roulette covers it, so there the vorl
  // toast is the player's only view of the round. The roulette is not on the room screen yet.
  return NotificationPlaces::IsCurrentScreen("RoomScreen");
}

// Tries to show one toast from a single processor. None means it had nothing to give, Dropped
// means a toast was taken and discarded, and Shown means something is now on display and showTime
// has been set. The caller moves on to the next processor only after None.
template <class P>
NotificationsShower::Taken NotificationsShower::TakeFrom(P* processor, CurrentProcessorType type, float& showTime) {
  if (!processor) return Taken::None;
  auto model = processor->DequeueNotification();
  if (!model) return Taken::None;
  if (DroppedOnThisScreen(type)) return Taken::Dropped;
  // An overflowed gift queue is emptied together with the gift just taken, and one summary line
  // replaces them all.
  if (type == CurrentProcessorType::Gift && processor->isOverflowed()) {
    processor->Reset();
    ShowGiftOverflowText(showTime);
    return Taken::Shown;
  }
  // An earlier overflow line must be forgotten here, or PersistLastNotification could put it back
  // in place of a later text toast.
  _overflowText = nullptr;
  _isNotificationShowed = true;
  _currentProcessorType = type;
  processor->commandsInvoker.Execute(NotificationCommandShow<typename P::Model>(model));
  // A showingDelay of 0 means the default: with a default of 3, a model with 0 shows for 3 seconds
  // and one with 5 for 5 seconds.
  showTime = model->showingDelay != 0 ? model->showingDelay : _settings->delay;
  return Taken::Shown;
}

// Shows the line as a toast of kind Text, so hiding it later goes through the text processor
// although that processor's queue never held it. The model is kept in _overflowText for a possible
// re-queue.
void NotificationsShower::ShowGiftOverflowText(float& showTime) {
  auto text = std::make_shared<NotificationModelText>();
  text->message = LocalizationData::instance().GetString("ostrel_notification_gifts_tomuchtoshow",
                                                         "You have many more gifts that will not be shown here.");
  _isNotificationShowed = true;
  _currentProcessorType = CurrentProcessorType::Text;
  _overflowText = text;
  if (auto* p = _settings->notificationProcessorText()) p->commandsInvoker.Execute(NotificationCommandTextShow(text));
  showTime = text->showingDelay != 0 ? text->showingDelay : _settings->delay;
}

// Takes the first toast in display priority, so a gift waits while vorl, message or chat toasts
// are queued, however early it arrived. After a dropped toast the search starts again from the
// top. The return value alone doesn't tell whether a toast is shown; the caller reads
// _isNotificationShowed for that.
float NotificationsShower::ShowNextNotificationInLine() {
  while (true) {
    const bool empty = _settings->isProcessorsEmpty();
    Trace(std::string("[NotificationsShower] isProcessorsEmpty: ") + ShowerBool(empty));
    if (empty) {
      _currentProcessorType = CurrentProcessorType::None;
      return _settings->delay;
    }
    float showTime = _settings->delay;
    Taken taken = Taken::None;
// Expands to one attempt per kind in list order; once taken is no longer None, the remaining
// attempts are skipped.
#define VORL_TAKE(getter, kind) \
    if (taken == Taken::None) taken = TakeFrom(_settings->getter(), CurrentProcessorType::kind, showTime);
    VORL_EACH_KIND(VORL_TAKE)
#undef VORL_TAKE
    if (taken == Taken::Shown) return showTime;
    if (taken == Taken::None) {
      // Only an empty processor answers none; a set that says otherwise must not spin for ever.
      _currentProcessorType = CurrentProcessorType::None;
      return _settings->delay;
    }
  }
}

// Sends the hide command of the shown kind's own model type, then clears the display state. A
// second call returns at once because the kind is already None.
void NotificationsShower::HideCurrentlyShowedNotification() {
  if (_currentProcessorType == CurrentProcessorType::None) return;
  Trace(std::string("[HideCurrentlyShowedNotification] _isNotificationShowed: ") + ShowerBool(_isNotificationShowed));
  if (_isNotificationShowed) {
    switch (_currentProcessorType) {
#define VORL_HIDE(getter, kind)                                                                            \
  case CurrentProcessorType::kind:                                                                         \
    if (auto* p = _settings->getter())                                                                     \
      p->commandsInvoker.Execute(NotificationCommandHide<std::remove_pointer_t<decltype(p)>::Model>()); \
    break;
      VORL_EACH_KIND(VORL_HIDE)
#undef VORL_HIDE
      default: break;
    }
  }
  _currentProcessorType = CurrentProcessorType::None;
  _isNotificationShowed = false;
}

// Puts the shown toast back into its queue and returns false if none is shown. It leaves the
// display state alone, so the caller still has to hide the toast.
bool NotificationsShower::PersistLastNotification() {
  Trace(std::string("[NotificationsShower] currentProcessor != null && _isNotificationShowed: ") + ShowerBool(_isNotificationShowed));
  if (!_isNotificationShowed) return false;
  // The overflow line was never dequeued, so EnqueueLastDequeued would bring back some other text;
  // the kept model is put back instead.
  if (_currentProcessorType == CurrentProcessorType::Text && _overflowText) {
    if (auto* p = _settings->notificationProcessorText()) p->PutBack(_overflowText);
    _overflowText = nullptr;
    return true;
  }
  switch (_currentProcessorType) {
#define VORL_PERSIST(getter, kind)                          \
  case CurrentProcessorType::kind:                          \
    if (auto* p = _settings->getter()) p->EnqueueLastDequeued(); \
    break;
    VORL_EACH_KIND(VORL_PERSIST)
#undef VORL_PERSIST
    default: break;
  }
  return true;
}

// Both conditions are checked again before each toast, so toasts enqueued during a wait are picked
// up by the same loop.
engine::Routine NotificationsShower::ShowWhileQueued() {
  const float move = _settings->sharedNotificationSettings().notificationMoveTime;
  while (!_settings->isProcessorsEmpty() && _globalShowNotification) {
    const float showTime = ShowNextNotificationInLine();
    if (!_isNotificationShowed) {
      // Every waiting toast was one this screen drops: no empty turn is sat out for them.
      if (_settings->isProcessorsEmpty()) break;
      co_await engine::WaitSeconds(showTime);
      continue;
    }
    // With a showTime of 5 and a move of 0.5, the toast is hidden after 5.5 seconds and the next
    // one starts 0.5 seconds later, once the slide-out is over.
    co_await engine::WaitSeconds(showTime + move);
    HideCurrentlyShowedNotification();
    co_await engine::WaitSeconds(move);
  }
  // Clearing the handle marks the loop as finished, so the next enqueued toast starts a new one.
  _notificationLoopTask = {};
}

engine::Routine NotificationsShower::NotificationLoop() {
  Trace(std::string("[NotificationLoop] _settings.IsProcessorsEmpty: ") + ShowerBool(_settings->isProcessorsEmpty()));
  co_await ShowWhileQueued();
}

// Used after a close: the toast on display is not put back, so it does not return. The wait lets
// it slide out before the next one comes.
engine::Routine NotificationsShower::HideAndNotificationLoop() {
  Trace(std::string("[HideAndNotificationLoop] _settings.IsProcessorsEmpty: ") + ShowerBool(_settings->isProcessorsEmpty()));
  HideCurrentlyShowedNotification();
  co_await engine::WaitSeconds(_settings->sharedNotificationSettings().notificationMoveTime);
  co_await ShowWhileQueued();
}

engine::Routine NotificationsShower::HideAndVorlNotificationLoop() {
  Trace(std::string("[HideAndVorlNotificationLoop] _isNotificationSowned: ") + ShowerBool(_isNotificationShowed));
  // An interrupted toast of another kind returns to its queue and is shown again later, whereas a
  // vorl toast is simply replaced by the newer one. This must precede the hide, which resets the
  // kind.
  if (_isNotificationShowed && _currentProcessorType != CurrentProcessorType::Vorl) PersistLastNotification();
  HideCurrentlyShowedNotification();
  // The pause is three seconds longer than the slide-out: with a move time of 0.5, the vorl toast
  // appears after 3.5 seconds.
  co_await engine::WaitSeconds(_settings->sharedNotificationSettings().notificationMoveTime + 3);
  co_await ShowWhileQueued();
}

// Stops the running loop before starting the new one, since two loops would both change the
// display state and take from the same queues.
void NotificationsShower::Replace(engine::Routine loop) {
  if (_notificationLoopTask.IsRunning()) engine::Routines::Stop(_notificationLoopTask);
  _notificationLoopTask = {};
  engine::RoutineHandle started = engine::Routines::Start(nullptr, std::move(loop));
  // A loop that ended inside Start has cleared the reference already.
  if (started.IsRunning()) _notificationLoopTask = started;
}

// A running loop will reach the new toast by itself, so a loop is started only when none runs.
// With the global switch off, that loop ends without taking anything and the toast stays queued.
void NotificationsShower::OnNotificationEnqueued(INotificationProcessor* const& sender) {
  Trace(std::string("[OnNotificationEnqueued] _notificationLoopTask: ") + (_notificationLoopTask.IsRunning() ? "NotificationLoop" : ""));
  if (ChangeContentIfNotificationShowed(sender)) return;
  if (_notificationLoopTask.IsRunning()) return;
  Replace(NotificationLoop());
}

// Returns true when the shown message or gift toast was updated in place. The loop's current wait
// goes on unchanged, so an update doesn't extend the display time. On false the new toast waits in
// its queue like any other.
bool NotificationsShower::ChangeContentIfNotificationShowed(INotificationProcessor* sender) {
  if (!_isNotificationShowed) return false;
  if (auto* message = _settings->notificationProcessorMessage();
      message && sender == message && _currentProcessorType == CurrentProcessorType::Message) {
    Trace("[ChangeContentIfNotificationShowed] ");
    if (auto similar = message->GetSimilarNotificationAsLast()) {
      message->commandsInvoker.Execute(NotificationCommandMessageShow(similar));
      return true;
    }
    return false;
  }
  if (auto* gift = _settings->notificationProcessorGift(); gift && sender == gift && _currentProcessorType == CurrentProcessorType::Gift) {
    if (auto similar = gift->GetSimilarNotificationAsLast()) {
      gift->commandsInvoker.Execute(NotificationCommandGiftShow(similar));
      return true;
    }
  }
  return false;
}

void NotificationsShower::OnNotificationVorlProcessorOnEnqueued(INotificationProcessor* const&) {
  Trace(std::string("[OnNotificationVorlProcessorOnEnqueued] _notificationLoopTask: ") +
        (_notificationLoopTask.IsRunning() ? "NotificationLoop" : ""));
  Replace(HideAndVorlNotificationLoop());
}

void NotificationsShower::OnNotificationClosed() {
  Trace("[OnNotificationClosed]");
  Replace(HideAndNotificationLoop());
}

// A toast of another kind is left alone; a match is treated exactly like a close by the player, so
// it is not re-queued.
void NotificationsShower::HideCurrentlyShowedNotificationIn(CurrentProcessorType processorForHiding) {
  if (processorForHiding != _currentProcessorType) return;
  Trace(std::string("[HideCurrentlyShowedNotificationIn] _currentProcessor: ") + CurrentProcessorTypeName(_currentProcessorType));
  OnNotificationClosed();
}

void NotificationsShower::SetGlobalShowNotification(bool value) {
  if (value == _globalShowNotification) return;
  _globalShowNotification = value;
  if (!value) {
    // A toast must not stay over the screen that switched toasts off; it waits in its queue.
    if (_notificationLoopTask.IsRunning()) engine::Routines::Stop(_notificationLoopTask);
    _notificationLoopTask = {};
    PersistLastNotification();
    HideCurrentlyShowedNotification();
    return;
  }
  // Toasts that arrived while the switch was off have no loop waiting for them, so one is started
  // here.
  if (!_notificationLoopTask.IsRunning() && !_settings->isProcessorsEmpty()) Replace(NotificationLoop());
}

}  // namespace Vorl
