/*
 * Declares the object that toast code reads its services, timings and processors from, and the
 * builder that fills it. The builder owns the settings while its Add calls run, reaches the
 * private slots as a friend, and gives up ownership through Build. Processors belong to the
 * settings through unique_ptr slots and are listed a second time as plain IEmpty pointers, so one
 * emptiness check can cover different processor types. Services come in through the constructor,
 * whereas the shower and the processors start null, so code that runs during construction has to
 * expect gaps.
 */
#pragma once
// The one settings object the toast pipeline's parts share: the services it reads, the display
// constants, the fifteen processors and the shower. Put together once by the builder.

#include <memory>
#include <vector>

#include "notifications/NotificationProcessors.h"

namespace Vorl {

// Used below only through pointers, so declarations are enough here; code that calls into one of
// these types needs its full definition.
class GameConfig;
class PlayerStats;
class IRoomPresence;
class InGameNotificationControllerView;
class NotificationsShower;
namespace Network {
class BackendConnection;
}

// What every toast view reads: the slide time and the flick that collapses a toast.
struct SharedNotificationSettings {
  // Starting values, not limits: the struct checks nothing, so a zero or negative number written
  // through sharedNotificationSettings() is stored as given.
  float notificationCollapsingSwipeMaxTime = 0.6f;
  float notificationCollapsingSwipeMinOffset = 20;
  // Carried for the views; none reads it.
  float notificationCollapsingSpeed = 10;
  float notificationMoveTime = 0.2f;
};

// Cannot be copied because of its unique_ptr members, nor moved because the declared destructor
// suppresses the implicit move. The parts that share it therefore pass a pointer or reference to
// one instance, whose address stays fixed for its lifetime.
class InGameNotificationSetting {
 public:
  // The five arguments match five pointer members that have no initialiser, so the constructor has
  // to store each of them, null included; otherwise a getter would return an indeterminate value.
  InGameNotificationSetting(IRoomPresence* roomState, PlayerStats* playerStats, Network::BackendConnection* backendConnection,
                            GameConfig* gameConfig, InGameNotificationControllerView* view);
  ~InGameNotificationSetting();

  // Every processor set so far has an empty queue.
  bool isProcessorsEmpty() const;

  // Plain public values: the next reader sees a write, but nothing signals the change.
  float delay = 7;
  float flushDelay = 0.2f;
  bool isVerboseLoggingEnabled = false;

  // The getters return the stored pointers without a check, so a null stored at construction
  // reaches the caller.
  IRoomPresence* gameRoomState() const { return _gameRoomState; }
  PlayerStats* gamePlayerStats() const { return _gamePlayerStats; }
  Network::BackendConnection* backendConnection() const { return _backendConnection; }
  GameConfig* gameConfig() const { return _gameConfig; }
  InGameNotificationControllerView* inGameNotificationControllerView() const { return _view; }
  // Returns the member itself, not a copy: a caller that changes a field changes it for everyone
  // who reads through these settings.
  SharedNotificationSettings& sharedNotificationSettings() { return _sharedNotificationSettings; }

  // Null at first and assignable from outside, unlike the processor slots; a reader that runs
  // before the assignment has to allow for null.
  NotificationsShower* notificationsShower = nullptr;

  // The processors; null until the builder adds them.
  NotificationProcessorAlbumSticker* notificationProcessorAlbumSticker() const { return _albumSticker.get(); }
  // A borrowed pointer: the slot keeps ownership, so the caller must neither delete it nor use it
  // after the settings are gone.
  NotificationProcessorChat* notificationProcessorChat() const { return _chat.get(); }
  NotificationProcessorGift* notificationProcessorGift() const { return _gift.get(); }
  NotificationProcessorVorl* notificationProcessorVorl() const { return _vorl.get(); }
  NotificationProcessorMessage* notificationProcessorMessage() const { return _message.get(); }
  NotificationProcessorReward* notificationProcessorReward() const { return _reward.get(); }
  NotificationProcessorAddFood* notificationProcessorAddFood() const { return _addFood.get(); }
  NotificationProcessorText* notificationProcessorText() const { return _text.get(); }
  NotificationProcessorMentor* notificationProcessorMentor() const { return _mentor.get(); }
  NotificationProcessorSpeakerInvite* notificationProcessorSpeakerInvite() const { return _speakerInvite.get(); }
  NotificationProcessorModerationError* notificationProcessorModerationError() const { return _moderationError.get(); }
  NotificationProcessorVoiceGameGlobalGift* notificationProcessorVoiceGameGlobalGift() const { return _voiceGameGlobalGift.get(); }
  NotificationProcessorToDOpenRoom* notificationProcessorToDOpenRoom() const { return _toDOpenRoom.get(); }
  NotificationProcessorToDVoteInfo* notificationProcessorToDVoteInfo() const { return _toDVoteInfo.get(); }
  NotificationProcessorRelationNewLevel* notificationProcessorRelationNewLevel() const { return _relationNewLevel.get(); }

  // Each setter keeps the processor and counts it in the emptiness check.
  template <class P>
  void Set(std::unique_ptr<P>& slot, std::unique_ptr<P> processor) {
    // A null processor leaves the slot as it was and adds nothing to the list, so no null pointer
    // enters the emptiness check from here.
    if (!processor) return;
    // The address is taken before the move, because processor.get() is null afterwards. Moving a
    // unique_ptr passes on ownership and leaves the object in place, so the recorded address still
    // names the processor in the slot. The push also requires P to convert to IEmpty*.
    _processorsEmpty.push_back(processor.get());
    slot = std::move(processor);
  }

 private:
  // Set is public, but the slots it fills are private. Friendship is what lets the builder pass,
  // say, _chat together with a new processor.
  friend class InGameNotificationSettingBuilder;

  IRoomPresence* _gameRoomState;
  PlayerStats* _gamePlayerStats;
  Network::BackendConnection* _backendConnection;
  GameConfig* _gameConfig;
  InGameNotificationControllerView* _view;
  SharedNotificationSettings _sharedNotificationSettings;

  // Each slot owns at most one processor. Members are destroyed in reverse order of declaration:
  // the list of plain pointers first, then _relationNewLevel, and so on back to _albumSticker.
  std::unique_ptr<NotificationProcessorAlbumSticker> _albumSticker;
  std::unique_ptr<NotificationProcessorChat> _chat;
  std::unique_ptr<NotificationProcessorGift> _gift;
  std::unique_ptr<NotificationProcessorVorl> _vorl;
  std::unique_ptr<NotificationProcessorMessage> _message;
  std::unique_ptr<NotificationProcessorReward> _reward;
  std::unique_ptr<NotificationProcessorAddFood> _addFood;
  std::unique_ptr<NotificationProcessorText> _text;
  std::unique_ptr<NotificationProcessorMentor> _mentor;
  std::unique_ptr<NotificationProcessorSpeakerInvite> _speakerInvite;
  std::unique_ptr<NotificationProcessorModerationError> _moderationError;
  std::unique_ptr<NotificationProcessorVoiceGameGlobalGift> _voiceGameGlobalGift;
  std::unique_ptr<NotificationProcessorToDOpenRoom> _toDOpenRoom;
  std::unique_ptr<NotificationProcessorToDVoteInfo> _toDVoteInfo;
  std::unique_ptr<NotificationProcessorRelationNewLevel> _relationNewLevel;
  // Non-owning pointers, in the order Set was called. An entry is valid only while its slot still
  // holds the same processor.
  std::vector<IEmpty*> _processorsEmpty;
};

// Drives the settings' construction; the composition root runs the fixed chain of Standard().
class InGameNotificationSettingBuilder {
 public:
  static constexpr int _countMax = 50;

  // Returns the builder by value. An Add chain begun on that temporary should reach Build in the
  // same statement, since a reference kept from the chain would outlive the builder it names.
  static InGameNotificationSettingBuilder CreateInGameNotificationSetting(IRoomPresence* roomState, PlayerStats* playerStats,
                                                                         Network::BackendConnection* backendConnection,
                                                                         GameConfig* gameConfig,
                                                                         InGameNotificationControllerView* view);
  // Takes over the settings. The unique_ptr member makes the builder movable but not copyable, so
  // ownership of the settings stays in one place.
  explicit InGameNotificationSettingBuilder(std::unique_ptr<InGameNotificationSetting> setting) : _setting(std::move(setting)) {}

  InGameNotificationSettingBuilder& AddMessageNotificationProcessor();
  InGameNotificationSettingBuilder& AddVorlNotificationProcessor();
  InGameNotificationSettingBuilder& AddGiftNotificationProcessor();
  InGameNotificationSettingBuilder& AddChatNotificationProcessor();
  InGameNotificationSettingBuilder& AddRewardNotificationProcessor();
  InGameNotificationSettingBuilder& AddAlbumStickerNotificationProcessor();
  InGameNotificationSettingBuilder& AddTextNotificationProcessor();
  InGameNotificationSettingBuilder& AddMentorNotificationProcessor();
  InGameNotificationSettingBuilder& AddFoodAddNotificationProcessor();
  InGameNotificationSettingBuilder& AddSpeakerInviteNotificationProcessor();
  InGameNotificationSettingBuilder& AddModerationErrorNotificationProcessor();
  InGameNotificationSettingBuilder& AddVoiceGameGlobalGiftNotificationProcessor();
  InGameNotificationSettingBuilder& AddToDOpenRoomNotificationProcessor();
  InGameNotificationSettingBuilder& AddToDVoteInfoNotificationProcessor();
  InGameNotificationSettingBuilder& AddRelationNewLevelNotificationProcessor();
  InGameNotificationSettingBuilder& AddNotificationAppearingDelay(float delayInSec);
  InGameNotificationSettingBuilder& AddNotificationMoveTime(float time);
  InGameNotificationSettingBuilder& AddAlbumStickerFlushDelay(float flushDelay);
  InGameNotificationSettingBuilder& AddVerboseLogging(bool isVerboseLoggingEnabled);
  InGameNotificationSettingBuilder& AddNotificationCollapsingSwipeMaxTime(float swipeMaxTime);
  InGameNotificationSettingBuilder& AddNotificationCollapsingSwipeMinOffset(float swipeMinOffset);
  InGameNotificationSettingBuilder& AddNotificationCollapsingSpeed(float speed);
  // Initialises the controller view with every processor's invoker, then hands the settings over.
  std::unique_ptr<InGameNotificationSetting> Build();

  // The chain the app builds: every processor, the fixed times, the view's verbose switch.
  static std::unique_ptr<InGameNotificationSetting> Standard(IRoomPresence* roomState, PlayerStats* playerStats,
                                                             Network::BackendConnection* backendConnection,
                                                             GameConfig* gameConfig, InGameNotificationControllerView* view);

 private:
  std::unique_ptr<InGameNotificationSetting> _setting;
};

}  // namespace Vorl
