/*
 * Holds what the toast pipeline shares and builds it step by step. The builder owns the unfinished
 * settings, its Add methods put in processors and timings and return the builder for chaining, and
 * Build connects the view and hands the settings over. Standard runs the whole chain with the
 * usual values. Build must come last: it moves the settings out, so the builder cannot be used
 * afterwards.
 */
#include "notifications/InGameNotificationSetting.h"

#include "notifications/InGameNotificationControllerView.h"
#include "notifications/NotificationsShower.h"

namespace Vorl {

// Keeps the collaborators as given, with no null checks. The users of the getters test for null
// themselves, as Build does with the view.
InGameNotificationSetting::InGameNotificationSetting(IRoomPresence* roomState, PlayerStats* playerStats,
                                                     Network::BackendConnection* backendConnection, GameConfig* gameConfig,
                                                     InGameNotificationControllerView* view)
    : _gameRoomState(roomState), _gamePlayerStats(playerStats), _backendConnection(backendConnection), _gameConfig(gameConfig), _view(view) {}

InGameNotificationSetting::~InGameNotificationSetting() = default;

// True only when no processor holds anything. The search ends at the first one that is not empty,
// and a setting without processors counts as empty.
bool InGameNotificationSetting::isProcessorsEmpty() const {
  for (const IEmpty* processor : _processorsEmpty)
    if (!processor->isEmpty()) return false;
  return true;
}

// Starts a builder with no processors; the caller adds the kinds it needs. A kind that is left out
// has no processor for its view to be connected to.
InGameNotificationSettingBuilder InGameNotificationSettingBuilder::CreateInGameNotificationSetting(
    IRoomPresence* roomState, PlayerStats* playerStats, Network::BackendConnection* backendConnection, GameConfig* gameConfig,
    InGameNotificationControllerView* view) {
  return InGameNotificationSettingBuilder(
      std::make_unique<InGameNotificationSetting>(roomState, playerStats, backendConnection, gameConfig, view));
}

// Writes one Add method for each kind: it makes the processor with the common limit _countMax and
// hands it to Set together with the member it belongs in. A new kind needs a line below, a member
// in the settings, a step in Standard and an init call in the layer view.
#define VORL_ADD_PROCESSOR(Method, Class, slot)                                  \
  InGameNotificationSettingBuilder& InGameNotificationSettingBuilder::Method() { \
    _setting->Set(_setting->slot, std::make_unique<Class>(_countMax));           \
    return *this;                                                                \
  }
// This line, for example, becomes AddMessageNotificationProcessor, which puts a
// NotificationProcessorMessage into _message.
VORL_ADD_PROCESSOR(AddMessageNotificationProcessor, NotificationProcessorMessage, _message)
VORL_ADD_PROCESSOR(AddVorlNotificationProcessor, NotificationProcessorVorl, _vorl)
VORL_ADD_PROCESSOR(AddGiftNotificationProcessor, NotificationProcessorGift, _gift)
VORL_ADD_PROCESSOR(AddChatNotificationProcessor, NotificationProcessorChat, _chat)
VORL_ADD_PROCESSOR(AddRewardNotificationProcessor, NotificationProcessorReward, _reward)
VORL_ADD_PROCESSOR(AddAlbumStickerNotificationProcessor, NotificationProcessorAlbumSticker, _albumSticker)
VORL_ADD_PROCESSOR(AddTextNotificationProcessor, NotificationProcessorText, _text)
VORL_ADD_PROCESSOR(AddMentorNotificationProcessor, NotificationProcessorMentor, _mentor)
VORL_ADD_PROCESSOR(AddFoodAddNotificationProcessor, NotificationProcessorAddFood, _addFood)
VORL_ADD_PROCESSOR(AddSpeakerInviteNotificationProcessor, NotificationProcessorSpeakerInvite, _speakerInvite)
VORL_ADD_PROCESSOR(AddModerationErrorNotificationProcessor, NotificationProcessorModerationError, _moderationError)
VORL_ADD_PROCESSOR(AddVoiceGameGlobalGiftNotificationProcessor, NotificationProcessorVoiceGameGlobalGift, _voiceGameGlobalGift)
VORL_ADD_PROCESSOR(AddToDOpenRoomNotificationProcessor, NotificationProcessorToDOpenRoom, _toDOpenRoom)
VORL_ADD_PROCESSOR(AddToDVoteInfoNotificationProcessor, NotificationProcessorToDVoteInfo, _toDVoteInfo)
VORL_ADD_PROCESSOR(AddRelationNewLevelNotificationProcessor, NotificationProcessorRelationNewLevel, _relationNewLevel)
#undef VORL_ADD_PROCESSOR

InGameNotificationSettingBuilder& InGameNotificationSettingBuilder::AddNotificationAppearingDelay(float delayInSec) {
  // In seconds, and kept on the settings themselves, unlike the move and swipe values, which go to
  // the shared object the views receive.
  _setting->delay = delayInSec;
  return *this;
}
InGameNotificationSettingBuilder& InGameNotificationSettingBuilder::AddNotificationMoveTime(float time) {
  _setting->sharedNotificationSettings().notificationMoveTime = time;
  return *this;
}
InGameNotificationSettingBuilder& InGameNotificationSettingBuilder::AddAlbumStickerFlushDelay(float flushDelay) {
  // The controller waits this long after the latest album sticker before it flushes the flights.
  _setting->flushDelay = flushDelay;
  return *this;
}
InGameNotificationSettingBuilder& InGameNotificationSettingBuilder::AddVerboseLogging(bool isVerboseLoggingEnabled) {
  _setting->isVerboseLoggingEnabled = isVerboseLoggingEnabled;
  return *this;
}
InGameNotificationSettingBuilder& InGameNotificationSettingBuilder::AddNotificationCollapsingSwipeMaxTime(float swipeMaxTime) {
  // The swipe time, swipe offset and collapsing speed sit in the shared settings, so one value
  // serves every kind of toast.
  _setting->sharedNotificationSettings().notificationCollapsingSwipeMaxTime = swipeMaxTime;
  return *this;
}
InGameNotificationSettingBuilder& InGameNotificationSettingBuilder::AddNotificationCollapsingSwipeMinOffset(float swipeMinOffset) {
  _setting->sharedNotificationSettings().notificationCollapsingSwipeMinOffset = swipeMinOffset;
  return *this;
}
InGameNotificationSettingBuilder& InGameNotificationSettingBuilder::AddNotificationCollapsingSpeed(float speed) {
  _setting->sharedNotificationSettings().notificationCollapsingSpeed = speed;
  return *this;
}

std::unique_ptr<InGameNotificationSetting> InGameNotificationSettingBuilder::Build() {
  // The view is connected only now, when the processors are in place; a processor added later
  // would stay without its view. A null view is allowed, and the settings are then returned
  // unconnected.
  if (InGameNotificationControllerView* view = _setting->inGameNotificationControllerView()) view->Init(*_setting);
  // Only ownership moves, not the object, so the addresses the views have just received stay
  // valid.
  return std::move(_setting);
}

// The usual setup with every kind of processor: toasts move in 0.2 s, the appearing delay is 7 s
// and stickers are flushed after 0.2 s.
std::unique_ptr<InGameNotificationSetting> InGameNotificationSettingBuilder::Standard(IRoomPresence* roomState, PlayerStats* playerStats,
                                                                                      Network::BackendConnection* backendConnection,
                                                                                      GameConfig* gameConfig,
                                                                                      InGameNotificationControllerView* view) {
  // The temporary builder lives until the end of this whole expression, so the references the Add
  // methods return stay valid up to Build. A null view turns verbose logging off.
  return InGameNotificationSettingBuilder(std::make_unique<InGameNotificationSetting>(roomState, playerStats, backendConnection, gameConfig, view))
      .AddMessageNotificationProcessor()
      .AddVorlNotificationProcessor()
      .AddGiftNotificationProcessor()
      .AddChatNotificationProcessor()
      .AddRewardNotificationProcessor()
      .AddAlbumStickerNotificationProcessor()
      .AddTextNotificationProcessor()
      .AddMentorNotificationProcessor()
      .AddFoodAddNotificationProcessor()
      .AddSpeakerInviteNotificationProcessor()
      .AddModerationErrorNotificationProcessor()
      .AddVoiceGameGlobalGiftNotificationProcessor()
      .AddToDOpenRoomNotificationProcessor()
      .AddToDVoteInfoNotificationProcessor()
      .AddRelationNewLevelNotificationProcessor()
      .AddVerboseLogging(view && view->isVerboseLoggingEnabled())
      .AddNotificationMoveTime(0.2f)
      .AddNotificationAppearingDelay(7)
      .AddAlbumStickerFlushDelay(0.2f)
      .AddNotificationCollapsingSwipeMaxTime(0.6f)
      .AddNotificationCollapsingSwipeMinOffset(20)
      .AddNotificationCollapsingSpeed(10)
      .Build();
}

}  // namespace Vorl
