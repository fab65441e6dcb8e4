#pragma once
// Chat lines, message attachments and decorations that the wire catalogue carries. The chat line
// records are read by the room chat, which declares their shape; until then they keep their JSON
// whole.

#include <memory>
#include <string>

#include "core/mapping/RecordMacros.h"
#include "core/mapping/RecordMapping.h"
#include "core/utils/ui/TextAlignmentType.h"

namespace Vorl {

// The translation state of a chat line or private message.
enum class MessageTranslationStatus { Original = 0, Translated = 1, InProgress = 2, TranslatedSilently = 3 };
VORL_ENUM_NAMES(MessageTranslationStatus, Original, Translated, InProgress, TranslatedSilently)

enum class CustomDecorMessageType {
  Default = 0,
  WeddingType1 = 1,
  WeddingType2 = 2,
  WeddingType3 = 3,
  WeddingType4 = 4,
  VipSystemType1 = 5,
  VipSystemType2 = 6,
};
VORL_ENUM_NAMES(CustomDecorMessageType, Default, WeddingType1, WeddingType2, WeddingType3, WeddingType4,
                VipSystemType1, VipSystemType2)

// The decoration of a private message.
struct ExtraMessageData {
  CustomDecorMessageType decorId = CustomDecorMessageType::Default;
  TextAlignmentType textAlignment = TextAlignmentType::Left;
  // An HTML colour.
  std::string textColor;
};
VORL_RECORD(ExtraMessageData, VORL_FIELD(decorId), VORL_FIELD(textAlignment), VORL_FIELD(textColor))

struct AttachmentImage {
  std::string urlFull;
  std::string urlPreview;
};
VORL_RECORD(AttachmentImage, VORL_FIELD(urlFull), VORL_FIELD(urlPreview))

struct AttachmentVoice {
  std::string urlFull;
  // GUID text.
  std::string voiceGuid;
  // Seconds.
  float duration = 0;

  // A playable voice part: an address and a GUID other than all zeros.
  bool IsValid() const;
};
VORL_RECORD(AttachmentVoice, VORL_FIELD(urlFull), VORL_FIELD(voiceGuid), VORL_FIELD(duration))

// The image and voice parts of a chat line or private message.
struct Attachment {
  std::shared_ptr<AttachmentImage> image;
  std::shared_ptr<AttachmentVoice> voice;
};
VORL_RECORD(Attachment, VORL_FIELD(image), VORL_FIELD(voice))

// A player's chat line (text, sticker or image).
struct ChatMessageData {
  Records::RawJson json;
};
VORL_RAW_RECORD(ChatMessageData)

// A topic line of the room chat history.
struct TopicMessageData {
  Records::RawJson json;
};
VORL_RAW_RECORD(TopicMessageData)

// One gift sent in a room, as a chat line.
struct ChatGiftMessageData {
  Records::RawJson json;
};
VORL_RAW_RECORD(ChatGiftMessageData)

// A gift line of a voice room.
struct GiftAnswerMessageData {
  Records::RawJson json;
};
VORL_RAW_RECORD(GiftAnswerMessageData)

}  // namespace Vorl
