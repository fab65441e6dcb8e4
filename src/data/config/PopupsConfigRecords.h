#pragma once
// Messages the server wants shown: the popups module (rating prompt, closeable dialogs, trouble
// notice, pay-wall popups, dating-sim, start, round and screen popups), the pay-wall switches and
// the administrator chat line with a link.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "net/records/ProductBasic.h"
#include "net/records/RewardRecords.h"
#include "core/mapping/RecordMacros.h"
#include "core/mapping/RecordMapping.h"

namespace Vorl::Config {

enum class RateUsPopupType { Stars = 0, Emoji = 1 };
VORL_ENUM_NAMES(RateUsPopupType, Stars, Emoji)

enum class ScreenPopupTrigger { Enter = 0, Exit = 1 };
VORL_ENUM_NAMES(ScreenPopupTrigger, Enter, Exit)

struct RateUsImageInfo {
  std::string type;
  int32_t height = 0;
};
VORL_RECORD(RateUsImageInfo, VORL_FIELD(type), VORL_FIELD(height))

// The store-rating prompt.
struct RateUsConfig {
  // The dialog's own check shows the prompt only above this vorl count.
  uint64_t minVorlesCount = 0;
  bool isCloseByCross = false;
  // True: only the server's request shows the prompt.
  bool isShowBySocket = false;
  int32_t cooldown = 0;
  std::shared_ptr<RateUsImageInfo> imageInfo;
  RateUsPopupType popupType = RateUsPopupType::Stars;
};
VORL_RECORD(RateUsConfig, VORL_FIELD(minVorlesCount), VORL_FIELD(isCloseByCross), VORL_FIELD(isShowBySocket),
            VORL_FIELD(cooldown), VORL_FIELD(imageInfo), VORL_FIELD(popupType))

struct CloseDialogConfig {
  bool canClose = false;
};
VORL_RECORD(CloseDialogConfig, VORL_FIELD(canClose))

// A notice about current trouble with a button.
struct TroublesConfig {
  bool isNeedShow = false;
  bool isCloseEnabled = false;
  std::string title;
  std::string text;
  std::string buttonText;
  // The button opens it, only when it is a web address.
  std::string uri;
  std::string imageUrl;
  std::shared_ptr<ProductBasic> product;
  int32_t buttonType = 0;

  // `uri` when it may be opened: http or https; any other scheme is logged and gives none.
  std::string SafeUri() const;
};
VORL_RECORD(TroublesConfig, VORL_FIELD(isNeedShow), VORL_FIELD(isCloseEnabled), VORL_FIELD(title), VORL_FIELD(text),
            VORL_FIELD(buttonText), VORL_FIELD(uri), VORL_FIELD(imageUrl), VORL_FIELD(product), VORL_FIELD(buttonType))

// What buying off the message pay-wall is worth.
struct MessageRestrictionPopupConfig {
  uint32_t worth = 0;
  uint32_t leaguePercent = 0;
  std::vector<RewardProduct> products;
  std::shared_ptr<Basic::Prizes> leagueReward;
};
VORL_RECORD(MessageRestrictionPopupConfig, VORL_FIELD(worth), VORL_FIELD(leaguePercent), VORL_FIELD(products),
            VORL_FIELD(leagueReward))

struct RoomRestrictionPopupConfig : MessageRestrictionPopupConfig {
  uint32_t restrictionPeriod = 0;
};
VORL_RECORD_DERIVED(RoomRestrictionPopupConfig, MessageRestrictionPopupConfig, VORL_FIELD(restrictionPeriod))

struct DatingSimPopupsInfo {
  bool isImmediatelyShow = false;
  std::string popupName;
  // The completed quests after which the popup is due.
  int32_t questCompletedCount = 0;
};
VORL_RECORD(DatingSimPopupsInfo, VORL_FIELD(isImmediatelyShow), VORL_FIELD(popupName), VORL_FIELD(questCompletedCount))

struct DatingSimPopupsConfig {
  bool lockPopups = false;
  std::vector<DatingSimPopupsInfo> popupList;
};
VORL_RECORD(DatingSimPopupsConfig, VORL_FIELD(lockPopups), VORL_FIELD(popupList))

struct PopupInfoBase {
  std::string popupName;
};
VORL_RECORD(PopupInfoBase, VORL_FIELD(popupName))

// A popup after a number of rounds.
struct PopupRoundInfo : PopupInfoBase {
  int32_t roundCount = 0;
};
VORL_RECORD_DERIVED(PopupRoundInfo, PopupInfoBase, VORL_FIELD(roundCount))

// A popup on entering or leaving a screen.
struct PopupScreenInfo : PopupInfoBase {
  ScreenPopupTrigger trigger = ScreenPopupTrigger::Enter;
  std::string screenName;
  // Minutes.
  int32_t cooldown = 0;
};
VORL_RECORD_DERIVED(PopupScreenInfo, PopupInfoBase, VORL_FIELD(trigger), VORL_FIELD(screenName), VORL_FIELD(cooldown))

struct StartPopupsConfig {
  bool enabled = false;
  std::vector<PopupInfoBase> start;
  std::vector<PopupRoundInfo> round;
  std::vector<PopupScreenInfo> screen;
};
VORL_RECORD(StartPopupsConfig, VORL_FIELD(enabled), VORL_FIELD(start), VORL_FIELD(round), VORL_FIELD(screen))

// Module "popups".
struct PopupsConfig {
  std::shared_ptr<RateUsConfig> rateUs;
  // The phone and e-mail dialogs count as configured when their record is present.
  std::shared_ptr<CloseDialogConfig> phoneNumberDialog;
  std::shared_ptr<CloseDialogConfig> emailDialog;
  std::shared_ptr<TroublesConfig> trouble;
  std::shared_ptr<RoomRestrictionPopupConfig> roomRestrictionPopupConfig;
  std::shared_ptr<MessageRestrictionPopupConfig> messageRestrictionPopupConfig;
  std::shared_ptr<DatingSimPopupsConfig> datingSim;
  std::shared_ptr<StartPopupsConfig> startConfig;

  void ClearDatingSimPopups() { datingSim.reset(); }
};
VORL_RECORD(PopupsConfig, VORL_FIELD(rateUs), VORL_FIELD(phoneNumberDialog), VORL_FIELD(emailDialog), VORL_FIELD(trouble),
            VORL_FIELD_AS(roomRestrictionPopupConfig, "restriction_room"),
            VORL_FIELD_AS(messageRestrictionPopupConfig, "restriction_message"), VORL_FIELD(datingSim),
            VORL_FIELD(startConfig))

struct RoomRestriction {
  bool isEnabled = false;
  uint32_t secondsLeftToShowPopup = 0;
  uint32_t secondLeftToHideRestriction = 0;
};
VORL_RECORD(RoomRestriction, VORL_FIELD(isEnabled), VORL_FIELD(secondsLeftToShowPopup),
            VORL_FIELD(secondLeftToHideRestriction))

struct MessageRestriction {
  bool isEnabled = false;
  uint32_t secondsLeftToShowPopup = 0;
};
VORL_RECORD(MessageRestriction, VORL_FIELD(isEnabled), VORL_FIELD(secondsLeftToShowPopup))

// Module "restriction": the room and message pay-walls.
struct RestrictionConfig {
  std::shared_ptr<RoomRestriction> room;
  std::shared_ptr<MessageRestriction> message;
};
VORL_RECORD(RestrictionConfig, VORL_FIELD(room), VORL_FIELD(message))

// Module "url_admin_message": an administrator chat line with a link.
struct LinkChatMessageConfig {
  std::string text;
  // Opened only when it is a web address.
  std::string uri;
  std::shared_ptr<ProductBasic> product;
  bool isNeedShow = false;

  // `uri` when it may be opened: http or https; any other scheme is logged and gives none.
  std::string SafeUri() const;
};
VORL_RECORD(LinkChatMessageConfig, VORL_FIELD(text), VORL_FIELD(uri), VORL_FIELD(product), VORL_FIELD(isNeedShow))

}  // namespace Vorl::Config
