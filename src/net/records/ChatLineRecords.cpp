/*
 * Decides whether an image line or a voice part has enough data to be shown or played.
 */
#include "net/records/ChatLineRecords.h"

#include <nlohmann/json.hpp>

#include "net/records/ChatLineChecks.h"

#include "core/mapping/RecordImpl.h"

namespace Vorl {

bool IsImageLineWithoutPreview(const ChatMessageData& message) {
  // With exceptions off, malformed text gives a discarded value, which is no object, so the answer
  // is false.
  auto json = nlohmann::json::parse(message.json.text, nullptr, false);
  if (!json.is_object()) return false;
  const auto type = json.find("type");
  if (type == json.end() || !type->is_string()) return false;
  const std::string& name = type->get_ref<const std::string&>();
  if (name != "ChatImageMessage" && name != "ChatMeImageMessage") return false;
  // A missing or mistyped level on this path counts as no preview.
  if (auto a = json.find("attachment"); a != json.end() && a->is_object())
    if (auto i = a->find("image"); i != a->end() && i->is_object())
      if (auto u = i->find("urlPreview"); u != i->end() && u->is_string() && !u->get_ref<const std::string&>().empty())
        return false;
  return true;
}

bool AttachmentVoice::IsValid() const {
  if (urlFull.empty() || voiceGuid.empty()) return false;
  // One other character is enough: "0-1" passes, "0-0" fails.
  for (char c : voiceGuid)
    if (c != '0' && c != '-') return true;
  return false;
}

}  // namespace Vorl

namespace Vorl {

VORL_RECORD_IMPL(ExtraMessageData, AttachmentImage, AttachmentVoice, Attachment)

}  // namespace Vorl
