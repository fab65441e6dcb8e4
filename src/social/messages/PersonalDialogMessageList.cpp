#include "social/messages/PersonalDialogMessageList.h"

#include <algorithm>
#include <cctype>

#include "core/utils/log/Logg.h"
#include "app/shell/LocalizationData.h"
#include "core/utils/text/ExtensionsDates.h"
#include "social/messages/MessagesController.h"
#include "ui/widgets/ChatScrollerOSA.h"
#include "ui/widgets/lists/VerticalScrollerOsaAdapter.h"

namespace Vorl {

namespace {
// An element that shows a message's text at its time.
template <class T>
std::shared_ptr<T> PersonalDialogTextElement(const Message& m) {
  auto element = std::make_shared<T>();
  element->message = m.msg;
  element->time = m.time;
  return element;
}
bool IsBlankType(const std::string& text) {
  return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c); });
}
}  // namespace

PersonalDialogMessageList::PersonalDialogMessageList(Widgets::VerticalScrollerOsaAdapter* scroller,
                                                     PersonalDialogListHandlers handlers)
    : _scroller(scroller),
      _chatScroller(scroller ? std::make_unique<Widgets::ChatScrollerOSA>(scroller) : nullptr),
      _handlers(std::move(handlers)) {}

PersonalDialogMessageList::~PersonalDialogMessageList() = default;

void PersonalDialogMessageList::SetConversation(uint64_t partnerId, bool isWard) {
  _partnerId = partnerId;
  _isWard = isWard;
  Clear();
}

void PersonalDialogMessageList::Clear() {
  // Separators belong to one conversation's list: a list started afresh starts them afresh.
  _crossDate.clear();
  if (_chatScroller) _chatScroller->Clear();
}

int PersonalDialogMessageList::messagesCount() const { return _scroller ? _scroller->count() : 0; }

const std::vector<std::shared_ptr<Widgets::AScrollElementData>>& PersonalDialogMessageList::elements() const {
  static const std::vector<std::shared_ptr<Widgets::AScrollElementData>> none;
  return _scroller ? _scroller->data() : none;
}

std::string PersonalDialogMessageList::DayText(uint64_t unixSeconds) {
  return Utils::Extensions::ConvertDateToFormat(unixSeconds, Utils::Extensions::DateFormats::dayMonth);
}

bool PersonalDialogMessageList::HasType(const std::vector<Message>& messages, const std::string& type) const {
  return std::any_of(messages.begin(), messages.end(), [&](const Message& m) { return m.type == type; });
}

std::vector<Message> PersonalDialogMessageList::PrependInitialMessage(const std::vector<Message>& messages,
                                                                      const std::string& type) {
  std::vector<Message> out;
  out.reserve(messages.size() + 1);
  out.push_back(MessageHelper::CreateMessageByType(type, "", true, 0));
  // The greeting sits at the top of the conversation: it takes the day of its first message.
  if (!messages.empty()) out.front().time = messages.front().time;
  out.insert(out.end(), messages.begin(), messages.end());
  return out;
}

std::vector<PersonalDialogMessageList::Element> PersonalDialogMessageList::ConvertMessagesWithDate(
    const std::vector<Message>& messages) {
  std::vector<Element> out;
  out.reserve(messages.size() * 2);
  for (const Message& m : messages) {
    const std::string day = DayText(m.time);
    if (day != _crossDate && m.type != MessageType::WardInitialMessage) {
      _crossDate = day;
      out.push_back(std::make_shared<CrossDateData>(day));
    }
    if (Element e = ConvertAnyMessage(m)) out.push_back(std::move(e));
  }
  return out;
}

PersonalDialogMessageList::Element PersonalDialogMessageList::ConvertAnyMessage(const Message& m) {
  if (!IsBlankType(m.type)) return _messageDataFactory.GetMessageDataByType(m, _handlers.onClanInviteAccepted, _handlers.onClanInviteRejected);
  if (m.linkData || m.context) return ConvertLinkMessage(m);
  if (m.stickerId >= 1) return ConvertMessageSticker(m);
  if (m.attachment && m.attachment->image && !m.attachment->image->urlPreview.empty()) return ConvertMessageImage(m);
  if (m.attachment && m.attachment->voice && m.attachment->voice->IsValid()) return ConvertMessageVoice(m);
  return ConvertMessage(m);
}

PersonalDialogMessageList::Element PersonalDialogMessageList::ConvertLinkMessage(const Message& m) {
  const bool wedding = m.context && static_cast<int>(m.context->decorId) >= 1 && static_cast<int>(m.context->decorId) <= 4;
  auto link = wedding ? std::make_shared<PersonalDialogWeddingMessageData>() : std::make_shared<PersonalDialogLinkMessageData>();
  link->message = m.msg;
  link->time = m.time;
  link->linkData = m.linkData;
  link->decorId = m.context ? m.context->decorId : CustomDecorMessageType::Default;
  link->textAlignment = m.context ? m.context->textAlignment : TextAlignmentType::Left;
  link->textColor = m.context && !m.context->textColor.empty() ? m.context->textColor : "#EF2058";
  link->onMsgPressed = wedding ? _handlers.onWeddingPressed : _handlers.onLinkPressed;
  return link;
}

PersonalDialogMessageList::Element PersonalDialogMessageList::ConvertMessageSticker(const Message& m) {
  auto sticker = std::make_shared<MessageStickerMessageData>();
  sticker->isMyMessage = !m.direction;
  sticker->stickerId = m.stickerId;
  sticker->time = m.time;
  sticker->onStickerPressed = _handlers.onStickerPressed;
  return sticker;
}

PersonalDialogMessageList::Element PersonalDialogMessageList::ConvertMessageImage(const Message& m) {
  auto image = std::make_shared<PersonalDialogImageMessageData>();
  image->isMyMessage = !m.direction;
  image->attachment = m.attachment;
  image->time = m.time;
  // The picture's author: the player for an own picture, the partner otherwise.
  image->userId = image->isMyMessage ? (_handlers.ownUserId ? _handlers.ownUserId() : 0) : _partnerId;
  image->onImagePressed = _handlers.onImagePressed;
  return image;
}

PersonalDialogMessageList::Element PersonalDialogMessageList::ConvertMessageVoice(const Message& m) {
  auto voice = std::make_shared<PersonalDialogVoiceMessageData>();
  voice->isMyMessage = !m.direction;
  voice->attachment = m.attachment->voice;
  voice->time = m.time;
  voice->voiceFileState = _handlers.voiceFileState ? _handlers.voiceFileState(m.attachment->voice->voiceGuid, m.time)
                                                   : VoiceFileState::AvailableForDownload;
  voice->viewState = GetViewStateByFileState(voice->voiceFileState);
  voice->onVoicePressed = _handlers.onVoicePressed;
  return voice;
}

PersonalDialogMessageList::Element PersonalDialogMessageList::ConvertMessage(const Message& m) {
  if (!m.direction) return PersonalDialogTextElement<PersonalDialogMyMessageData>(m);
  auto yours = PersonalDialogTextElement<PersonalDialogYourMessageData>(m);
  yours->lang = m.lang;
  yours->translationStatus = m.translationStatus;
  yours->translatedText = m.translatedText;
  yours->isAutoTranslationOn = _handlers.isAutoTranslationOn && _handlers.isAutoTranslationOn();
  yours->onMsgPressed = _handlers.onForeignMsgPressed;
  return yours;
}

PersonalDialogMessageDataFactory::Element PersonalDialogMessageDataFactory::GetMessageDataByType(const Message& m,
                                                                                                 const OnAccept& onAccept,
                                                                                                 const OnReject& onReject) const {
  if (m.type == MessageType::personalDialogGiftMessage) {
    auto gift = std::make_shared<PersonalDialogGiftMessageData>();
    gift->giftPack = m.giftPack;
    gift->time = m.time;
    return gift;
  }
  if (m.type == MessageType::WardInitialMessage) return PersonalDialogTextElement<PersonalDialogWardInitialData>(m);
  if (m.type == MessageType::InitialMessage) return PersonalDialogTextElement<PersonalDialogInitialData>(m);
  if (m.type == MessageType::ClanInvite) {
    if (!m.clanInvite) {
      Logg::LogError("[PersonalDialogMessageDataFactory] Can't create clan invite message: invite data is null!");
      return nullptr;
    }
    auto invite = std::make_shared<ClanInviteMessageData>();
    invite->messageId = m.clanInvite->inviteId;
    invite->inviteId = m.clanInvite->inviteId;
    // A card of clan id 0 is no clan: the player is asked to change clans only from a real one.
    if (m.clanInvite->fromClan && m.clanInvite->fromClan->clanId != 0) invite->fromClan = ClanShortInfo::From(*m.clanInvite->fromClan);
    if (m.clanInvite->toClan) invite->toClan = ClanShortInfo::From(*m.clanInvite->toClan);
    invite->inviteText = m.msg;
    invite->expireTs = m.clanInvite->expireTs;
    invite->state = m.clanInvite->state;
    invite->onJoinPressed = onAccept;
    invite->onRejectPressed = onReject;
    return invite;
  }
  return PersonalDialogTextElement<PersonalDialogSystemTextData>(m);
}

bool PersonalDialogMessageList::InitCachedMessages(const std::vector<Message>& cached, bool isShowComfortableMessage) {
  std::vector<Message> messages = cached;
  // The ward greeting comes first, above the initial one, when both are shown.
  if (isShowComfortableMessage && !HasType(messages, MessageType::InitialMessage))
    messages = PrependInitialMessage(messages, MessageType::InitialMessage);
  if (messages.empty()) return false;
  if (_isWard && !HasType(messages, MessageType::WardInitialMessage))
    messages = PrependWardMessage(messages);
  _crossDate.clear();
  auto converted = ConvertMessagesWithDate(messages);
  if (converted.empty() || !_chatScroller) return false;
  _chatScroller->SetData(converted);
  _chatScroller->ScrollToBottom(0);
  return true;
}

PersonalDialogMessageList::Element PersonalDialogMessageList::AddNewMessages(const std::vector<Message>& given,
                                                                             bool isCheckPrepend) {
  if (given.empty() || !_chatScroller) return nullptr;
  const Message& first = given.front();
  if (first.attachment && first.attachment->image && !first.attachment->image->urlPreview.empty()) CheckImageTechDataToRemove();
  std::vector<Message> messages = given;
  if (isCheckPrepend && _isWard && !HasType(messages, MessageType::WardInitialMessage))
    messages = PrependWardMessage(messages);
  auto converted = ConvertMessagesWithDate(messages);
  if (converted.empty()) return nullptr;
  _chatScroller->AddMessagesAtBottom(converted);
  _chatScroller->ScrollToBottom(0.15f);
  return converted.back();
}

void PersonalDialogMessageList::AddUploadedMessages(const std::vector<Message>& messages) {
  if (messages.empty() || !_chatScroller) return;
  // An older page has separators of its own days; the one at the top of what is shown goes when
  // the page ends on that same day, so a day is never separated twice.
  std::string bottomDay = _crossDate;
  _crossDate.clear();
  auto converted = ConvertMessagesWithDate(messages);
  const std::string pageLastDay = _crossDate;
  _crossDate = bottomDay;
  if (converted.empty()) return;
  if (auto top = std::dynamic_pointer_cast<CrossDateData>(_chatScroller->GetMessage(0)); top && top->msgDate == pageLastDay)
    _scroller->RemoveElement(0);
  _chatScroller->AddMessagesAtTop(converted);
}

void PersonalDialogMessageList::CheckImageTechDataToRemove() {
  if (_chatScroller) _chatScroller->DeleteAllMessagesOfType(PersonalDialogMessageDataType::PersonalDialogMessageTechImage);
}

void PersonalDialogMessageList::ShowSendImageTechMessage(bool error) {
  CheckImageTechDataToRemove();
  auto tech = std::make_shared<PersonalDialogImageMessageTechData>();
  tech->isError = error;
  AddElementAtBottom(tech);
}

void PersonalDialogMessageList::AddElementAtBottom(const Element& element) {
  if (!_chatScroller || !element) return;
  _chatScroller->AddMessageAtBottom(element);
  _chatScroller->ScrollToBottom(0.15f);
}

void PersonalDialogMessageList::DeleteElement(const Element& element) {
  if (_chatScroller && element) _chatScroller->DeleteMessage(element);
}

void PersonalDialogMessageList::UpdateElement(const Element& element) {
  if (_chatScroller && element) _chatScroller->UpdateElement(element);
}

void PersonalDialogMessageList::MarkIncorrectMessage(const Element& element, bool isImage) {
  if (isImage) {
    ShowSendImageTechMessage(true);
    return;
  }
  if (!element || !_chatScroller) return;
  if (auto voice = std::dynamic_pointer_cast<PersonalDialogVoiceMessageData>(element); voice && voice->isMyMessage) {
    voice->isError = true;
    voice->viewState = VoiceMessageViewState::SendError;
  } else if (auto mine = std::dynamic_pointer_cast<PersonalDialogMyMessageData>(element)) {
    mine->isError = true;
    mine->onErrorPressed = _handlers.onErrorPressed;
  } else {
    return;
  }
  _chatScroller->UpdateElement(element);
}

void PersonalDialogMessageList::UpdateVoiceState(const std::string& voiceGuid,
                                                 const std::function<void(PersonalDialogVoiceMessageData&)>& change) {
  if (!_chatScroller) return;
  for (const auto& d : _chatScroller->data()) {
    auto voice = std::dynamic_pointer_cast<PersonalDialogVoiceMessageData>(d);
    if (!voice || !voice->attachment || voice->attachment->voiceGuid != voiceGuid) continue;
    change(*voice);
    _chatScroller->UpdateElement(voice);
  }
}

void PersonalDialogMessageList::ScrollToBottom(float seconds) {
  if (_chatScroller) _chatScroller->ScrollToBottom(seconds);
}

}  // namespace Vorl
