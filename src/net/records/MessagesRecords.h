#pragma once
// Records of the private-messages feature that the wire catalogue carries: one private message
// with its parts, and the state of a clan invitation.

#include <cstdint>
#include <memory>
#include <string>

#include "net/records/ExperimentRecords.h"
#include "net/records/GiftPackRecords.h"
#include "net/records/ShortProfile.h"
#include "net/records/ChatLineRecords.h"
#include "net/records/InternalLinkType.h"
#include "core/mapping/RecordMacros.h"
#include "core/mapping/RecordMapping.h"
#include "core/reactive/ReadOnlyProvider.h"

namespace Vorl {

// The state of a clan invitation (steps of ten).
enum class InviteState { Active = 10, Rejected = 20, Accepted = 30, Expired = 40 };
VORL_ENUM_NAMES(InviteState, Active, Rejected, Accepted, Expired)

// A button under a message's text: an external address or a place in the app.
struct LinkData {
  std::string buttonText;
  std::string uri;
  InternalLinkType internalLink = InternalLinkType::Nothing;
};
VORL_RECORD(LinkData, VORL_FIELD(buttonText), VORL_FIELD(uri), VORL_FIELD(internalLink))

struct InviteClanData {
  int32_t clanId = 0;
  std::string name;
  int32_t clanIconId = 0;
  uint32_t clanLeagueId = 0;
  int32_t membersAmount = 0;
  bool isOwner = false;
};
VORL_RECORD(InviteClanData, VORL_FIELD(clanId), VORL_FIELD(name), VORL_FIELD(clanIconId), VORL_FIELD(clanLeagueId),
            VORL_FIELD(membersAmount), VORL_FIELD(isOwner))

struct ClanInvite {
  uint32_t inviteId = 0;
  std::shared_ptr<InviteClanData> fromClan;
  std::shared_ptr<InviteClanData> toClan;
  // Unix seconds after which the invitation has expired.
  uint64_t expireTs = 0;
  InviteState state{};
};
VORL_RECORD(ClanInvite, VORL_FIELD(inviteId), VORL_FIELD(fromClan), VORL_FIELD(toClan), VORL_FIELD(expireTs),
            VORL_FIELD(state))

class MessageReadOnly;

// One private message.
struct Message : Utils::ReadOnlyProvider<MessageReadOnly> {
  Message() = default;
  Message(uint64_t time, std::string msg, bool direction, std::string lang, int32_t stickerId,
          std::shared_ptr<LinkData> linkData, std::string type, std::shared_ptr<Attachment> attachment)
      : time(time),
        msg(std::move(msg)),
        direction(direction),
        stickerId(stickerId),
        attachment(std::move(attachment)),
        lang(std::move(lang)),
        linkData(std::move(linkData)),
        type(std::move(type)) {}

  // Unix seconds (UTC) when it was sent.
  uint64_t time = 0;
  // The text; "voice" for a voice message.
  std::string msg;
  // Shown instead of the text; empty when none.
  std::string translatedText;
  MessageTranslationStatus translationStatus = MessageTranslationStatus::Original;
  // False: sent by the signed-in player; true: received.
  bool direction = false;
  int32_t stickerId = 0;
  std::shared_ptr<Attachment> attachment;
  std::string lang;
  std::shared_ptr<LinkData> linkData;
  // The kind of a special message; empty for ordinary ones.
  std::string type;
  std::shared_ptr<PersonalMessageGiftPack> giftPack;
  std::shared_ptr<ExtraMessageData> context;
  std::shared_ptr<ClanInvite> clanInvite;

  void SetGiftData(std::shared_ptr<PersonalMessageGiftPack> gift) { giftPack = std::move(gift); }
};

// What a reader outside the messages feature may see of a message; bound to one message, so it
// lives only as long as that message stays where it is in its conversation's cache.
class MessageReadOnly : public Utils::ReadOnlyBase<Message> {
 public:
  uint64_t time() const { return _object ? _object->time : 0; }
  std::string msg() const { return _object ? _object->msg : std::string(); }
  bool direction() const { return _object && _object->direction; }
  std::string lang() const { return _object ? _object->lang : std::string(); }
};
VORL_RECORD(Message, VORL_FIELD(time), VORL_FIELD_AS(msg, "text"), VORL_FIELD(translatedText),
            VORL_FIELD(translationStatus), VORL_FIELD(direction), VORL_FIELD(stickerId), VORL_FIELD(attachment),
            VORL_FIELD(lang), VORL_FIELD(linkData), VORL_FIELD(type), VORL_FIELD(giftPack), VORL_FIELD(context),
            VORL_FIELD(clanInvite))


// The optional look of a conversation list entry.
struct DialogCustomization {
  // HTML colour of the entry's background.
  std::string color;
  // The background's alpha in percent.
  int32_t opacityPercent = 0;
  // Shown as a badge when not empty.
  std::string badgeText;
};
VORL_RECORD(DialogCustomization, VORL_FIELD(color), VORL_FIELD(opacityPercent), VORL_FIELD(badgeText))

// One conversation of the list.
struct Dialog {
  // The other player; its id identifies the conversation.
  std::shared_ptr<ShortProfile> userInfo;
  // The newest message; orders the list.
  std::shared_ptr<Message> lastMessage;
  int32_t unreadedCount = 0;
  bool isWard = false;
  bool isNeedCachedMessages = false;
  // Higher comes first.
  int32_t priorityIndex = 0;
  std::shared_ptr<Config::WardData> wardData;
  std::shared_ptr<DialogCustomization> dialogCustomization;
};
VORL_RECORD(Dialog, VORL_FIELD_AS(userInfo, "interlocutor"), VORL_FIELD_AS(lastMessage, "last_message"),
            VORL_FIELD_AS(unreadedCount, "unreaded_count"), VORL_FIELD_AS(isWard, "is_ward"),
            VORL_FIELD(isNeedCachedMessages), VORL_FIELD(priorityIndex), VORL_FIELD(wardData),
            VORL_FIELD(dialogCustomization))

}  // namespace Vorl
