#pragma once
// One conversation's message list over a chat scroller: turns messages into list elements (date
// separators, greeting lines, the special kinds), adds newer messages at the bottom and older
// pages at the top, and keeps the upload notice and the failed marks. The conversation screen
// and the in-room messenger each own one.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "net/records/MessagesRecords.h"
#include "social/messages/PersonalDialogMessageData.h"

namespace Vorl::Widgets {
class ChatScrollerOSA;
class VerticalScrollerOsaAdapter;
}  // namespace Vorl::Widgets

namespace Vorl {

// What the owner does with taps on the list's elements and how it answers questions about them.
struct PersonalDialogListHandlers {
  std::function<void(const std::shared_ptr<PersonalDialogMyMessageData>&)> onErrorPressed;
  std::function<void(const std::shared_ptr<PersonalDialogLinkMessageData>&)> onLinkPressed;
  std::function<void(const std::shared_ptr<PersonalDialogLinkMessageData>&)> onWeddingPressed;
  std::function<void(const std::string& url, uint64_t userId)> onImagePressed;
  std::function<void(bool isMine, const std::shared_ptr<AttachmentVoice>&, VoiceMessageViewState)> onVoicePressed;
  std::function<void(const std::shared_ptr<MessageStickerMessageData>&)> onStickerPressed;
  std::function<void(uint32_t inviteId, const ClanShortInfo*, const ClanShortInfo&)> onClanInviteAccepted;
  std::function<void(uint32_t messageId, int32_t clanId)> onClanInviteRejected;
  std::function<VoiceFileState(const std::string& voiceGuid, uint64_t messageTs)> voiceFileState;
  std::function<bool()> isAutoTranslationOn;
  std::function<void(const std::shared_ptr<PersonalDialogYourMessageData>&)> onForeignMsgPressed;
  // The signed-in player's id (the author of own pictures).
  std::function<uint64_t()> ownUserId;
};

// Builds the elements of the special messages (those with a type of their own).
class PersonalDialogMessageDataFactory {
 public:
  using Element = std::shared_ptr<ChatMessageDataBase>;
  using OnAccept = std::function<void(uint32_t inviteId, const ClanShortInfo*, const ClanShortInfo&)>;
  using OnReject = std::function<void(uint32_t messageId, int32_t clanId)>;
  // None for a clan invitation without its invitation.
  Element GetMessageDataByType(const Message& message, const OnAccept& onAccept, const OnReject& onReject) const;
};

class PersonalDialogMessageList {
 public:
  using Element = std::shared_ptr<ChatMessageDataBase>;

  PersonalDialogMessageList(Widgets::VerticalScrollerOsaAdapter* scroller, PersonalDialogListHandlers handlers);
  ~PersonalDialogMessageList();

  // The conversation the list shows next: the list is emptied and its date separators start over.
  void SetConversation(uint64_t partnerId, bool isWard);
  void Clear();
  int messagesCount() const;
  const std::vector<std::shared_ptr<Widgets::AScrollElementData>>& elements() const;
  Widgets::VerticalScrollerOsaAdapter* scroller() const { return _scroller; }

  // Shows a just-opened conversation's cache; false when there is nothing to show.
  bool InitCachedMessages(const std::vector<Message>& messages, bool isShowComfortableMessage);
  // Newer messages at the bottom; the element of the last one (for a later failed mark).
  Element AddNewMessages(const std::vector<Message>& messages, bool isCheckPrepend);
  // An older page at the top.
  void AddUploadedMessages(const std::vector<Message>& messages);
  void ShowSendImageTechMessage(bool error);
  void CheckImageTechDataToRemove();
  void MarkIncorrectMessage(const Element& element, bool isImage);
  void AddElementAtBottom(const Element& element);
  void DeleteElement(const Element& element);
  // Redraws an element whose record changed, in sight or not.
  void UpdateElement(const Element& element);
  // Updates the row of a voice message and its record, in sight or not.
  void UpdateVoiceState(const std::string& voiceGuid, const std::function<void(PersonalDialogVoiceMessageData&)>& change);
  void ScrollToBottom(float seconds);

  // The day text of a message's date separator ("December, 30").
  static std::string DayText(uint64_t unixSeconds);
  std::vector<Element> ConvertMessagesWithDate(const std::vector<Message>& messages);
  static std::vector<Message> PrependInitialMessage(const std::vector<Message>& messages, const std::string& type);
  static std::vector<Message> PrependWardMessage(const std::vector<Message>& messages) {
    return PrependInitialMessage(messages, "PersonalDialogWardInitialMessage");
  }
  // One message's element by the first rule that fits: a type of its own, a link, a sticker, a
  // picture, a voice, else its text.
  Element ConvertAnyMessage(const Message& message);
  Element ConvertMessage(const Message& message);
  Element ConvertLinkMessage(const Message& message);
  Element ConvertMessageSticker(const Message& message);
  Element ConvertMessageImage(const Message& message);
  Element ConvertMessageVoice(const Message& message);

  Widgets::ChatScrollerOSA* chatScroller() const { return _chatScroller.get(); }

 private:
  bool HasType(const std::vector<Message>& messages, const std::string& type) const;

  Widgets::VerticalScrollerOsaAdapter* _scroller;
  std::unique_ptr<Widgets::ChatScrollerOSA> _chatScroller;
  PersonalDialogListHandlers _handlers;
  PersonalDialogMessageDataFactory _messageDataFactory;
  uint64_t _partnerId = 0;
  bool _isWard = false;
  // The day of the last separator put in at the bottom of this conversation.
  std::string _crossDate;
};

}  // namespace Vorl
