#include "net/records/ChatLineRecords.h"

namespace Vorl {

bool AttachmentVoice::IsValid() const {
  if (urlFull.empty() || voiceGuid.empty()) return false;
  for (char c : voiceGuid)
    if (c != '0' && c != '-') return true;
  return false;
}

}  // namespace Vorl
