#include "net/records/ChatLineRecords.h"
#include "core/mapping/RecordImpl.h"

namespace Vorl {

bool AttachmentVoice::IsValid() const {
  if (urlFull.empty() || voiceGuid.empty()) return false;
  for (char c : voiceGuid)
    if (c != '0' && c != '-') return true;
  return false;
}

}  // namespace Vorl

namespace Vorl {

VORL_RECORD_IMPL(ExtraMessageData, AttachmentImage, AttachmentVoice, Attachment)

}  // namespace Vorl
