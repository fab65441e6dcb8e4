/*
 * Invokes the mapping implementation for the popup and restriction records, and filters the links
 * two of them carry through one shared check.
 */
#include "data/config/PopupsConfigRecords.h"

#include "core/utils/log/Logg.h"
#include "core/mapping/RecordImpl.h"
#include "data/config/TemplateText.h"

namespace Vorl::Config {

VORL_RECORD_IMPL(RateUsImageInfo, RateUsConfig, CloseDialogConfig, TroublesConfig, MessageRestrictionPopupConfig,
                 RoomRestrictionPopupConfig, DatingSimPopupsInfo, DatingSimPopupsConfig, PopupInfoBase, PopupRoundInfo,
                 PopupScreenInfo, StartPopupsConfig, PopupsConfig, RoomRestriction, MessageRestriction,
                 RestrictionConfig, LinkChatMessageConfig)

namespace {

// An empty link passes without a log entry, since it only means there is none. A refused one also
// comes back empty, so callers test just for emptiness; `owner` serves as the log tag.
std::string Checked(const std::string& uri, const char* owner) {
  if (uri.empty() || IsWebUrl(uri)) return uri;
  Logg::LogError(std::string("[") + owner + "] Ignored a link that is not a web address");
  return {};
}

}  // namespace

std::string TroublesConfig::SafeUri() const { return Checked(uri, "TroublesConfig"); }

std::string LinkChatMessageConfig::SafeUri() const { return Checked(uri, "LinkChatMessageConfig"); }

}  // namespace Vorl::Config
