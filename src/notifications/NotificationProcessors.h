#pragma once
// The toast kinds' processors: each a first-in-first-out queue of its kind's models, the invoker
// of its displayed model, the events that wake the shower, and the kind's own rules for merging,
// dropping and throttling.

#include <any>
#include <cstdint>
#include <algorithm>
#include <deque>
#include <memory>
#include <vector>

#include "core/reactive/Event.h"
#include "engine/loop/Routine.h"
#include "notifications/NotificationCommands.h"

namespace Vorl {

class IEmpty {
 public:
  virtual ~IEmpty() = default;
  virtual bool isEmpty() const = 0;
};

class INotificationProcessor : public IEmpty {
 public:
  // More models wait than the capacity.
  virtual bool isOverflowed() const = 0;
  virtual void EnqueueLastDequeued() = 0;
  virtual void Reset() = 0;
  Vorl::Utils::Event<INotificationProcessor*> onNotificationEnqued;
  Vorl::Utils::Event<> onNotificationClosed;
};

template <class M>
class NotificationProcessorBase : public INotificationProcessor {
 public:
  using Model = M;
  using ModelPtr = std::shared_ptr<M>;
  using Invoker = NotificationCommandsInvoker<M>;

  explicit NotificationProcessorBase(int countMax) : _countMax(countMax) {
    // The base hears a command first, then the kind, then the kind's view (subscribed at its Init).
    commandsInvoker.AddOnUpdated([this](const INotificationCommand<M>* const& command, M* const&) {
      if (command->role() == NotificationCommandRole::Close) Close();
    });
    commandsInvoker.AddOnUpdated([this](const INotificationCommand<M>* const& command, M* const& model) {
      OnCommand(*command, *model);
    });
  }

  bool isEmpty() const override { return _notificationQueue.empty(); }
  bool isOverflowed() const override { return static_cast<int>(_notificationQueue.size()) > _countMax; }
  size_t count() const { return _notificationQueue.size(); }
  const std::deque<ModelPtr>& queue() const { return _notificationQueue; }

  // A queue holds up to twice its limit, so an overflow is still seen for what it is; a further
  // toast pushes out the oldest waiting one, whoever sent it.
  virtual void EnqueueNotification(ModelPtr model) {
    if (!model) return;
    while (_countMax >= 0 && static_cast<int>(_notificationQueue.size()) >= 2 * std::max(_countMax, 1)) _notificationQueue.pop_front();
    _notificationQueue.push_back(std::move(model));
    onNotificationEnqued.Invoke(this);
  }
  virtual ModelPtr DequeueNotification() {
    if (_notificationQueue.empty()) {
      _lastDequeued = nullptr;
      return nullptr;
    }
    _lastDequeued = _notificationQueue.front();
    _notificationQueue.pop_front();
    return _lastDequeued;
  }
  void EnqueueLastDequeued() override {
    if (_lastDequeued) _notificationQueue.push_back(_lastDequeued);
  }
  // Appends a model at the tail without raising the enqueued event.
  void PutBack(ModelPtr model) {
    if (model) _notificationQueue.push_back(std::move(model));
  }
  void Reset() override { _notificationQueue.clear(); }
  void Close() { onNotificationClosed.Invoke(); }
  void RiseOnNotificationEnqued() { onNotificationEnqued.Invoke(this); }

  Invoker commandsInvoker;

 protected:
  // The kind's handler of the commands that went through its invoker.
  virtual void OnCommand(const INotificationCommand<M>&, M&) {}

  std::deque<ModelPtr> _notificationQueue;
  ModelPtr _lastDequeued;
  int _countMax;
};

// At most 5 toasts of a kind per sender in a one-minute window and 2 in a ten-second window.
// Windows are measured on the engine's monotonic clock: setting the device clock back or forth
// neither lifts nor locks a sender's limit.
struct TimerCountPair {
  uint64_t senderUserId = 0;
  double firstLineTime = 0;
  int firstLineCount = 0;
  double secondLineTime = 0;
  int secondLineCount = 0;
};

class SenderRateLimiter {
 public:
  static constexpr int firstLineCountLimit = 5;
  static constexpr double firstLineTimeLimit = 60;
  static constexpr int secondLineCountLimit = 2;
  static constexpr double secondLineTimeLimit = 10;

  // Whether a new toast from this sender may be queued; counts it when it may. Senders whose
  // windows have passed are forgotten, so the list holds only the last minute's senders.
  bool ChangeIfExistOreAddCountToTimer(uint64_t senderUserId);
  // Drops the sender's entry when its windows lie in the future (the clock went back).
  void ChackTimer(uint64_t senderUserId);
  const std::vector<TimerCountPair>& senderTimers() const { return _senderTimers; }

 private:
  std::vector<TimerCountPair> _senderTimers;
};

uint64_t SenderIdOf(const ProfilePtr& profile);

// The four kinds from another player: merge rules, the limiter and its clean-up at each dequeue.
template <class M>
class LimitedNotificationProcessor : public NotificationProcessorBase<M> {
 public:
  using Base = NotificationProcessorBase<M>;
  using typename Base::ModelPtr;
  using Base::Base;

  ModelPtr DequeueNotification() override {
    if (!Base::DequeueNotification()) return nullptr;
    _limiter.ChackTimer(SenderIdOf(SenderOf(*this->_lastDequeued)));
    return this->_lastDequeued;
  }
  const SenderRateLimiter& limiter() const { return _limiter; }

 protected:
  virtual const ProfilePtr& SenderOf(const M& model) const = 0;
  // The first waiting model from the model's sender, or none.
  ModelPtr FindWaitingFrom(const M& model) const {
    const uint64_t sender = SenderIdOf(SenderOf(model));
    for (const ModelPtr& waiting : this->_notificationQueue)
      if (SenderIdOf(SenderOf(*waiting)) == sender) return waiting;
    return nullptr;
  }
  void EnqueueIfAllowed(ModelPtr model) {
    if (_limiter.ChangeIfExistOreAddCountToTimer(SenderIdOf(SenderOf(*model)))) Base::EnqueueNotification(std::move(model));
  }
  SenderRateLimiter _limiter;
};

// The text and moderation kinds: a toast within 8 s of the last accepted one is dropped; closing
// one with its close button lets the next one in at once.
template <class M>
class ThrottledNotificationProcessor : public NotificationProcessorBase<M> {
 public:
  using Base = NotificationProcessorBase<M>;
  using typename Base::ModelPtr;
  static constexpr double dontShowTime = 8;

  explicit ThrottledNotificationProcessor(int countMax) : Base(countMax) {
    this->onNotificationClosed.Add([this] { _hasLastShowTime = false; });
  }
  void EnqueueNotification(ModelPtr model) override;

 private:
  bool _hasLastShowTime = false;
  double _lastNotificationShowTime = 0;
};

class NotificationProcessorMessage : public LimitedNotificationProcessor<NotificationModelMessage> {
 public:
  using LimitedNotificationProcessor::LimitedNotificationProcessor;
  void EnqueueNotification(ModelPtr model) override;
  // Takes a waiting message of the shown toast's sender, which then shows in its place.
  ModelPtr GetSimilarNotificationAsLast();
  Vorl::Utils::Event<ProfilePtr> onMessageClicked;

 protected:
  const ProfilePtr& SenderOf(const NotificationModelMessage& m) const override { return m.sender; }
  void OnCommand(const INotificationCommand<NotificationModelMessage>& command, NotificationModelMessage& model) override;
};

class NotificationProcessorChat : public LimitedNotificationProcessor<NotificationModelChat> {
 public:
  using LimitedNotificationProcessor::LimitedNotificationProcessor;
  void EnqueueNotification(ModelPtr model) override;

 protected:
  const ProfilePtr& SenderOf(const NotificationModelChat& m) const override { return m.sender; }
  void OnCommand(const INotificationCommand<NotificationModelChat>& command, NotificationModelChat& model) override;
};

class NotificationProcessorGift : public LimitedNotificationProcessor<NotificationModelGift> {
 public:
  using LimitedNotificationProcessor::LimitedNotificationProcessor;
  void EnqueueNotification(ModelPtr model) override;
  // Folds a waiting gift of the shown toast's sender and gift into it.
  ModelPtr GetSimilarNotificationAsLast();
  Vorl::Utils::Event<ProfilePtr, engine::Rect> onGiftClicked;

 protected:
  const ProfilePtr& SenderOf(const NotificationModelGift& m) const override { return m.sender; }
  void OnCommand(const INotificationCommand<NotificationModelGift>& command, NotificationModelGift& model) override;
};

class NotificationProcessorMentor : public LimitedNotificationProcessor<NotificationModelMentor> {
 public:
  using LimitedNotificationProcessor::LimitedNotificationProcessor;
  void EnqueueNotification(ModelPtr model) override;

 protected:
  const ProfilePtr& SenderOf(const NotificationModelMentor& m) const override { return m.mentor; }
  void OnCommand(const INotificationCommand<NotificationModelMentor>& command, NotificationModelMentor& model) override;
};

class NotificationProcessorVorl : public NotificationProcessorBase<NotificationModelVorl> {
 public:
  using NotificationProcessorBase::NotificationProcessorBase;
  ~NotificationProcessorVorl() override;
  ModelPtr DequeueNotification() override;
  Vorl::Utils::Event<PlayerAnswer> onVorlClicked;

 protected:
  void OnCommand(const INotificationCommand<NotificationModelVorl>& command, NotificationModelVorl& model) override;

 private:
  void StopTimer();
  engine::Routine Timer(float start);
  engine::RoutineHandle _timerTask;
};

class NotificationProcessorReward : public NotificationProcessorBase<NotificationModelReward> {
 public:
  using NotificationProcessorBase::NotificationProcessorBase;
};
class NotificationProcessorAddFood : public NotificationProcessorBase<NotificationModelAddFood> {
 public:
  using NotificationProcessorBase::NotificationProcessorBase;
};
class NotificationProcessorAlbumSticker : public NotificationProcessorBase<NotificationModelAlbumSticker> {
 public:
  using NotificationProcessorBase::NotificationProcessorBase;
  // The tap: the album screen, then the toast ends.
  void OnAlbumStickerClicked();

 protected:
  void OnCommand(const INotificationCommand<NotificationModelAlbumSticker>& command, NotificationModelAlbumSticker& model) override;
};
class NotificationProcessorText : public ThrottledNotificationProcessor<NotificationModelText> {
 public:
  using ThrottledNotificationProcessor::ThrottledNotificationProcessor;
};
class NotificationProcessorModerationError : public ThrottledNotificationProcessor<NotificationModelModerationError> {
 public:
  using ThrottledNotificationProcessor::ThrottledNotificationProcessor;
};
class NotificationProcessorSpeakerInvite : public NotificationProcessorBase<NotificationModelSpeakerInvite> {
 public:
  static constexpr const char* fromPlace = "fromInviteNotification";
  using NotificationProcessorBase::NotificationProcessorBase;

 protected:
  void OnCommand(const INotificationCommand<NotificationModelSpeakerInvite>& command, NotificationModelSpeakerInvite& model) override;
};
class NotificationProcessorVoiceGameGlobalGift : public NotificationProcessorBase<NotificationModelVoiceGameGlobalGift> {
 public:
  static constexpr const char* fromPlace = "fromGlobalNotification";
  using NotificationProcessorBase::NotificationProcessorBase;

 protected:
  void OnCommand(const INotificationCommand<NotificationModelVoiceGameGlobalGift>& command,
                 NotificationModelVoiceGameGlobalGift& model) override;
};
class NotificationProcessorToDOpenRoom : public NotificationProcessorBase<NotificationModelToDOpenRoom> {
 public:
  using NotificationProcessorBase::NotificationProcessorBase;
  // The tap: back to the room unless it is on screen, then the toast ends.
  void OnJoinClicked();

 protected:
  void OnCommand(const INotificationCommand<NotificationModelToDOpenRoom>& command, NotificationModelToDOpenRoom& model) override;
};
class NotificationProcessorToDVoteInfo : public NotificationProcessorBase<NotificationModelToDVoteInfo> {
 public:
  using NotificationProcessorBase::NotificationProcessorBase;
};
class NotificationProcessorRelationNewLevel : public NotificationProcessorBase<NotificationModelRelationNewLevel> {
 public:
  using NotificationProcessorBase::NotificationProcessorBase;
  // The tap: the relations screen, then the toast ends.
  void OnRelationClicked();

 protected:
  void OnCommand(const INotificationCommand<NotificationModelRelationNewLevel>& command,
                 NotificationModelRelationNewLevel& model) override;
};

// Where the tap actions lead.
struct NotificationPlaces {
  // The current screen is exactly the screen of that name.
  static bool IsCurrentScreen(const std::string& screenName);
  static std::string CurrentScreenName();
  static void OpenConversation(const ProfilePtr& profile, bool isWard);
  // Opens a screen behind the loading screen.
  static void OpenScreen(const std::string& screenName, std::any parameter);
};

}  // namespace Vorl
