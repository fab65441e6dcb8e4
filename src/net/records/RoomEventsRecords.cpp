/*
 * Supplies the mapping code of the room push events and the one step that runs after mapping, for
 * an entering player.
 */
#include "net/records/RoomEventsRecords.h"
#include "core/mapping/RecordImpl.h"

namespace Vorl::Network::Events {

// Passes the step on to the nested profile; the JSON element itself is not used.
void RoomUserEnter::OnDeserialized(simdjson::dom::element) {
  // An event without a profile leaves user null and is skipped.
  if (user) user->OnDeserialized();
}

}  // namespace Vorl::Network::Events

namespace Vorl::Network::Events {

VORL_RECORD_IMPL(KickKicked, KickSaved, ModerationImageBan, ModerationMessageBan, ModerationNameBan,
                 SendImageCensorBan, QueueExit, RoomChanged, RoomUserEnter, RoomUserExit, RoomStarted, RoomSpinned,
                 RoomAnswered, RoomIncrementChance, RoomUpdateLeaguePoints, RoomSetBackground, RobberStealing,
                 ChatNew, RemoveChatMessage, RoomChatQuiz, RoomChatTopic, RoomCollection, RoomExitToMeta,
                 UserOnlineCheck, UserNewMutualVorl, VipVorlLimit, RoomMusicDisabled, RoomMusicPlaybackFinished,
                 RoomMusicVideoAddedInQueue, RoomMusicVideoPlay, RoomMusicVideoRemoveFromQueue, SaleX2Activate,
                 ShakeDelivered, ShakeReceived)

}  // namespace Vorl::Network::Events
