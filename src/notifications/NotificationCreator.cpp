/*
 * Turns a toast request into a model of one kind and queues it with that kind's processor.
 * CreateNotification walks a fixed chain of routes and takes the first whose conditions hold and
 * whose processor exists, so the order of the branches decides between requests that fit several.
 * A missing processor does not end the search: the request goes on to the later routes. The
 * helpers add what the request lacks, such as the blacklist flag and the name and icon of an album
 * sticker.
 */
#include "notifications/NotificationCreator.h"

#include "core/utils/log/Logg.h"
#include "data/config/GameConfig.h"
#include "data/player/PlayerStats.h"
#include "data/player/SocialStores.h"
#include "net/records/AlbumsRecords.h"
#include "notifications/InGameNotificationSetting.h"

namespace Vorl {

namespace {
// The result is borrowed from the config and is null when there is no config or it has no albums.
const Albums::AlbumsConfig* CreatorAlbums(const GameConfig* config) { return config && config->albums ? config->albums.get() : nullptr; }

template <class M>
std::shared_ptr<M> MakeToastModel() {
  return std::make_shared<M>();
}
}  // namespace

// The answer only sets a flag in the model; a blacklisted sender's toast is still queued. With no
// sender or no player stats it is false.
bool NotificationCreator::IsBlacklisted(const ProfilePtr& sender) const {
  PlayerStats* player = _settings ? _settings->gamePlayerStats() : nullptr;
  if (!sender || !player) return false;
  return player->blackList().IsPlayerInBlackList(*sender->readOnly());
}

void NotificationCreator::Chose(const char* processorName) const {
  if (_settings && _settings->isVerboseLoggingEnabled) Logg::Log(std::string("[NotificationCreator] ") + processorName);
}

// Searches the collections in order and returns the first sticker with this id; an unknown id or
// missing albums give an empty string.
std::string NotificationCreator::GetStickerName(int32_t stickerId) const {
  const Albums::AlbumsConfig* albums = CreatorAlbums(_settings ? _settings->gameConfig() : nullptr);
  if (!albums) return {};
  for (const Albums::Collection& collection : albums->collections)
    for (const Albums::Sticker& sticker : collection.stickers)
      if (sticker.id == stickerId) return sticker.name;
  return {};
}

std::string NotificationCreator::GetStickerIconURL(int32_t stickerId) const {
  const Albums::AlbumsConfig* albums = CreatorAlbums(_settings ? _settings->gameConfig() : nullptr);
  return albums ? albums->GetStickerIconURL(stickerId, true) : std::string();
}

void NotificationCreator::CreateNotification(const std::shared_ptr<NotificationSetting>& request) {
  if (!_settings || !request) return;
  const NotificationSetting& r = *request;
  InGameNotificationSetting& s = *_settings;
  const bool sender = r.senderProfile != nullptr;
  if (r.type == NotificationType::relationNewLevel && s.notificationProcessorRelationNewLevel()) {
    // Being first keeps a new level with both sender and text from being taken by the message
    // route below. Neither of the two is checked, so the model may get a null sender or an empty
    // text.
    Chose("notificationProcessorRelationNewLevel");
    auto m = MakeToastModel<NotificationModelRelationNewLevel>();
    m->sender = r.senderProfile;
    m->text = r.message;
    s.notificationProcessorRelationNewLevel()->EnqueueNotification(m);
  } else if (!r.message.empty() && sender && s.notificationProcessorMessage()) {
    // Text plus a sender wins over the later types: a moderationError request with both becomes a
    // message toast while this processor exists.
    Chose("notificationProcessorMessage");
    auto m = MakeToastModel<NotificationModelMessage>();
    m->sender = r.senderProfile;
    m->message = r.message;
    m->stickerId = r.stickerId;
    m->isPlayerInBlackList = IsBlacklisted(r.senderProfile);
    m->isSending = r.isSending;
    m->isWard = r.isWard;
    s.notificationProcessorMessage()->EnqueueNotification(m);
  } else if (r.type == NotificationType::todVoteInfo && s.notificationProcessorToDVoteInfo()) {
    Chose("notificationProcessorToDVoteInfo");
    auto m = MakeToastModel<NotificationModelToDVoteInfo>();
    m->toDType = r.toDInfoType;
    s.notificationProcessorToDVoteInfo()->EnqueueNotification(m);
  } else if (sender && r.type == NotificationType::todOpenRoom && s.notificationProcessorToDOpenRoom()) {
    // Placed before the vorl route, so a non-zero appearingDelay does not turn an open room
    // request into a vorl toast.
    Chose("notificationProcessorToDOpenRoom");
    auto m = MakeToastModel<NotificationModelToDOpenRoom>();
    m->sender = r.senderProfile;
    m->time = r.time;
    m->isPlayerInBlackList = IsBlacklisted(r.senderProfile);
    m->todViewType = r.todViewType;
    s.notificationProcessorToDOpenRoom()->EnqueueNotification(m);
  } else if (sender && r.appearingDelay != 0 && s.notificationProcessorVorl()) {
    // Without a message, a sender with giftId 7, count 3 and delay 5 ends here; the same request
    // with delay 0 goes on to the gift route.
    Chose("notificationProcessorVorl");
    auto m = MakeToastModel<NotificationModelVorl>();
    m->sender = r.senderProfile;
    m->showingDelay = r.appearingDelay;
    m->isPlayerInBlackList = IsBlacklisted(r.senderProfile);
    s.notificationProcessorVorl()->EnqueueNotification(m);
  } else if (sender && r.giftId != 0 && r.count != 0 && s.notificationProcessorGift()) {
    Chose("notificationProcessorGift");
    auto m = MakeToastModel<NotificationModelGift>();
    m->sender = r.senderProfile;
    m->giftId = r.giftId;
    m->giftCount = r.count;
    m->isPlayerInBlackList = IsBlacklisted(r.senderProfile);
    s.notificationProcessorGift()->EnqueueNotification(m);
  } else if (sender && r.type == NotificationType::mentor && s.notificationProcessorMentor()) {
    Chose("notificationProcessorMentor");
    auto m = MakeToastModel<NotificationModelMentor>();
    m->mentor = r.senderProfile;
    s.notificationProcessorMentor()->EnqueueNotification(m);
  } else if (r.speakersRoom && s.notificationProcessorSpeakerInvite()) {
    // The room selects this route without a sender, so inviteSender may be null.
    Chose("notificationProcessorSpeakerInvite");
    auto m = MakeToastModel<NotificationModelSpeakerInvite>();
    m->inviteSender = r.senderProfile;
    m->room = r.speakersRoom;
    m->type = r.speakersRoomType;
    s.notificationProcessorSpeakerInvite()->EnqueueNotification(m);
  } else if (sender && s.notificationProcessorChat()) {
    // Catches requests with a sender that matched nothing above, so while this processor exists
    // the routes below see only requests without one.
    Chose("notificationProcessorChat");
    auto m = MakeToastModel<NotificationModelChat>();
    m->sender = r.senderProfile;
    s.notificationProcessorChat()->EnqueueNotification(m);
  } else if (r.rewardType == ProductType::Food && r.count != 0 && s.notificationProcessorAddFood()) {
    Chose("notificationProcessorAddFood");
    auto m = MakeToastModel<NotificationModelAddFood>();
    m->foodCount = r.count;
    s.notificationProcessorAddFood()->EnqueueNotification(m);
  } else if (r.rewardType != ProductType::Unknown && r.rewardType != ProductType::Food && r.count != 0 &&
             s.notificationProcessorReward()) {
    // Food is excluded, so 5 food without its own processor does not show up as a general reward.
    Chose("notificationProcessorReward");
    auto m = MakeToastModel<NotificationModelReward>();
    m->rewardType = r.rewardType;
    m->count = r.count;
    s.notificationProcessorReward()->EnqueueNotification(m);
  } else if (r.albumStickerId != 0 && s.notificationProcessorAlbumSticker()) {
    Chose("notificationProcessorAlbumSticker");
    auto m = MakeToastModel<NotificationModelAlbumSticker>();
    // Resolved here, since the model is given the URL and the name but not the id.
    m->stickerIconUrl = GetStickerIconURL(r.albumStickerId);
    m->stickerName = GetStickerName(r.albumStickerId);
    s.notificationProcessorAlbumSticker()->EnqueueNotification(m);
  } else if (r.type == NotificationType::moderationError && !r.message.empty() && s.notificationProcessorModerationError()) {
    // Must stay ahead of the text route, which would take any non-empty message.
    Chose("notificationProcessorModerationError");
    auto m = MakeToastModel<NotificationModelModerationError>();
    m->message = r.message;
    s.notificationProcessorModerationError()->EnqueueNotification(m);
  } else if (r.type == NotificationType::voiceGameGlobalGift && !r.message.empty() && r.roomId != 0 && r.giftId != 0 &&
             r.count != 0 && s.notificationProcessorVoiceGameGlobalGift()) {
    Chose("notificationProcessorVoiceGameGlobalGift");
    auto m = MakeToastModel<NotificationModelVoiceGameGlobalGift>();
    m->giftId = r.giftId;
    m->giftCount = r.count;
    m->roomId = r.roomId;
    // The request has no user name field; message carries it for this kind, and the route requires
    // it to be non-empty.
    m->userName = r.message;
    m->showingDelay = r.appearingDelay;
    s.notificationProcessorVoiceGameGlobalGift()->EnqueueNotification(m);
  } else if (!r.message.empty() && s.notificationProcessorText()) {
    Chose("notificationProcessorText");
    auto m = MakeToastModel<NotificationModelText>();
    m->message = r.message;
    s.notificationProcessorText()->EnqueueNotification(m);
  } else if (s.isVerboseLoggingEnabled) {
    // No route fitted, so no toast is queued; the only trace is this line under verbose logging.
    Logg::Log("[NotificationCreator] NotificationSetting: NotificationSetting");
  }
}

}  // namespace Vorl
