#pragma once
// The elements of a conversation's message list: one record per message kind, each answering
// the type key that picks its widget template. The conversation screen and the in-room messenger
// build and show them alike.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "net/records/MessagesRecords.h"
#include "progress/leagues/ClanModel.h"
#include "social/messages/VoiceStates.h"
#include "ui/widgets/ChatMessageDataBase.h"

namespace engine {
struct Rect;
}

namespace Vorl {

using Chat::ChatMessageDataBase;

namespace PersonalDialogMessageDataType {
inline constexpr const char* My = "MyPersonalDialogMessage";
inline constexpr const char* Your = "YourPersonalDialogMessage";
inline constexpr const char* Gift = "PersonalDialogGiftMessage";
inline constexpr const char* Initial = "PersonalDialogInitialMessage";
inline constexpr const char* WardInitial = "PersonalDialogWardInitialMessage";
inline constexpr const char* SystemText = "PersonalDialogSystemText";
inline constexpr const char* Link = "PersonalDialogLinkMessage";
inline constexpr const char* Wedding = "PersonalDialogWeddingMessage";
inline constexpr const char* Image = "MyPersonalDialogMessageImage";
inline constexpr const char* PersonalDialogMessageTechImage = "PersonalDialogMessageTechImage";
inline constexpr const char* Voice = "VoiceMessage";
inline constexpr const char* Sticker = "MyPersonalDialogMessageSticker";
inline constexpr const char* ClanInvite = "ClanInvite";
inline constexpr const char* CrossDate = "MsgDate";
}  // namespace PersonalDialogMessageDataType

// Every element type key the list has a template for.
inline constexpr const char* kPersonalDialogElementTemplates =
    "MyPersonalDialogMessage,YourPersonalDialogMessage,PersonalDialogGiftMessage,PersonalDialogInitialMessage,"
    "PersonalDialogWardInitialMessage,PersonalDialogSystemText,PersonalDialogLinkMessage,PersonalDialogWeddingMessage,"
    "MyPersonalDialogMessageImage,PersonalDialogMessageTechImage,VoiceMessage,MyPersonalDialogMessageSticker,ClanInvite,"
    "MsgDate";

namespace UI {
// The date line between messages of different days.
class CrossDateData : public ChatMessageDataBase {
 public:
  explicit CrossDateData(std::string date = {}) : msgDate(std::move(date)) {}
  std::string msgDate;
  std::string type() const override { return PersonalDialogMessageDataType::CrossDate; }
};
}  // namespace UI
using UI::CrossDateData;

class ChatTranslationMessageData : public ChatMessageDataBase {
 public:
  bool isAutoTranslationOn = false;
  std::string translatedText;
  std::string lang;
  MessageTranslationStatus translationStatus = MessageTranslationStatus::Original;
};

class PersonalDialogMessageData : public ChatTranslationMessageData {
 public:
  std::string message;
  uint64_t time = 0;
};

class PersonalDialogMyMessageData : public PersonalDialogMessageData {
 public:
  std::string type() const override { return PersonalDialogMessageDataType::My; }
  bool isError = false;
  std::function<void(const std::shared_ptr<PersonalDialogMyMessageData>&)> onErrorPressed;
};

class PersonalDialogYourMessageData : public PersonalDialogMessageData {
 public:
  std::string type() const override { return PersonalDialogMessageDataType::Your; }
  bool isSelected = false;
  // A tap that may translate: the translation menu opens for it.
  std::function<void(const std::shared_ptr<PersonalDialogYourMessageData>&)> onMsgPressed;
};

class PersonalDialogGiftMessageData : public PersonalDialogMessageData {
 public:
  std::string type() const override { return PersonalDialogMessageDataType::Gift; }
  std::shared_ptr<PersonalMessageGiftPack> giftPack;
};

class PersonalDialogInitialData : public PersonalDialogMessageData {
 public:
  std::string type() const override { return PersonalDialogMessageDataType::Initial; }
};

class PersonalDialogWardInitialData : public PersonalDialogMessageData {
 public:
  std::string type() const override { return PersonalDialogMessageDataType::WardInitial; }
};

class PersonalDialogSystemTextData : public PersonalDialogMessageData {
 public:
  std::string type() const override { return PersonalDialogMessageDataType::SystemText; }
};

class PersonalDialogLinkMessageData : public ChatMessageDataBase {
 public:
  std::string type() const override { return PersonalDialogMessageDataType::Link; }
  std::string message;
  uint64_t time = 0;
  std::function<void(const std::shared_ptr<PersonalDialogLinkMessageData>&)> onMsgPressed;
  std::shared_ptr<LinkData> linkData;
  CustomDecorMessageType decorId = CustomDecorMessageType::Default;
  TextAlignmentType textAlignment = TextAlignmentType::Left;
  std::string textColor;
};

class PersonalDialogWeddingMessageData : public PersonalDialogLinkMessageData {
 public:
  std::string type() const override { return PersonalDialogMessageDataType::Wedding; }
};

class PersonalDialogImageMessageData : public ChatMessageDataBase {
 public:
  std::string type() const override { return PersonalDialogMessageDataType::Image; }
  uint64_t time = 0;
  std::shared_ptr<Attachment> attachment;
  bool isMyMessage = false;
  uint64_t userId = 0;
  std::function<void(const std::string& urlFull, uint64_t userId)> onImagePressed;
};

class PersonalDialogImageMessageTechData : public ChatMessageDataBase {
 public:
  std::string type() const override { return PersonalDialogMessageDataType::PersonalDialogMessageTechImage; }
  bool isError = false;
};


class PersonalDialogVoiceMessageData : public ChatMessageDataBase {
 public:
  std::string type() const override { return PersonalDialogMessageDataType::Voice; }
  uint64_t time = 0;
  std::shared_ptr<AttachmentVoice> attachment;
  bool isMyMessage = false;
  std::function<void(bool isMine, const std::shared_ptr<AttachmentVoice>&, VoiceMessageViewState)> onVoicePressed;
  VoiceFileState voiceFileState = VoiceFileState::AvailableForDownload;
  SendState sendState = SendState::None;
  bool isError = false;
  // The row's look, kept on the record so that a recycled row shows the state of its message.
  VoiceMessageViewState viewState = VoiceMessageViewState::Ready;
  // How far playback has come, 0 to 1; kept here for the same reason.
  float progress = 0;

  // What the services report, applied to the record (so a recycled row shows it too).
  void ApplyPlaybackState(PlaybackServiceState state) { viewState = ViewStateOfPlayback(state); }
  // None changes nothing.
  void ApplySendingState(SendState state) {
    if (state == SendState::None) return;
    sendState = state;
    isError = state == SendState::Error;
    viewState = state == SendState::Sending   ? VoiceMessageViewState::Sending
                : state == SendState::Success ? VoiceMessageViewState::Ready
                                              : VoiceMessageViewState::SendError;
  }
  void SetDownloadingState(DownloadState state) { viewState = ViewStateOfDownload(state); }
};

class MessageStickerMessageData : public ChatMessageDataBase {
 public:
  std::string type() const override { return PersonalDialogMessageDataType::Sticker; }
  bool isMyMessage = false;
  int32_t stickerId = 0;
  uint64_t time = 0;
  std::function<void(const std::shared_ptr<MessageStickerMessageData>&)> onStickerPressed;
};

class ClanInviteMessageData : public ChatMessageDataBase {
 public:
  std::string type() const override { return PersonalDialogMessageDataType::ClanInvite; }
  uint32_t messageId = 0;
  uint32_t inviteId = 0;
  // The player's present clan; none while the player is in no clan.
  std::optional<ClanShortInfo> fromClan;
  ClanShortInfo toClan;
  std::string inviteText;
  uint64_t expireTs = 0;
  InviteState state = InviteState::Active;
  std::function<void(uint32_t inviteId, const ClanShortInfo* fromClan, const ClanShortInfo& toClan)> onJoinPressed;
  std::function<void(uint32_t messageId, int32_t clanId)> onRejectPressed;
  bool isExpired(uint64_t nowUnix) const { return expireTs < nowUnix || state == InviteState::Expired; }
};

}  // namespace Vorl
