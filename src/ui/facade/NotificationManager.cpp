/*
 * Turns settings, club, moderation and ban error codes into localised texts and sends them to the
 * player. MessageOf builds the text, filling in limits from FacadeConfig and ban times from the
 * game's moderation controller. ShowErrorNotification passes the text to CreateNotification, which
 * raises a toast, while ShowAccordingError first diverts the two codes without a text to the
 * footer. Either output may be null, and its messages are then dropped.
 */
#include "ui/facade/NotificationManager.h"

#include "core/utils/text/TextUtils.h"
#include "ui/framework/FooterInfoMessage.h"
#include "notifications/InGameNotificationController.h"
#include "core/utils/text/LocalizationData.h"
#include "ui/facade/FacadeConfig.h"
#include "app/Game.h"
#include "data/player/ModerationController.h"
#include "ui/facade/VorlUI.h"
#include "ui/facade/VorlUILinks.h"

namespace Vorl::UI {

namespace {
// Each key travels with its English text. Placeholders such as {value} have to appear in the
// translations exactly as written here, because they are replaced only after the lookup.
std::string NotificationManagerText(const char* key, const char* fallback) { return LocalizationData::instance().GetString(key, fallback); }
// The time left of the ban a notice refuses for; empty without the moderation controller.
std::string BanTime(BanType kind) {
  // The facade, its game and the controller are tested in turn, since a text may be requested
  // while any of them is absent. The ban notice is still built then, with nothing after
  // "Remaining:".
  Vorl::Game* game = VorlUI::hasInstance() ? VorlUI::instance()->game() : nullptr;
  return game && game->moderationController ? game->moderationController->GetBanTimeText(kind) : std::string();
}
}  // namespace

// The switch has no default, so a compiler can warn about a new code without a case. Such a code
// would fall through to the empty text at the end.
std::string NotificationManager::MessageOf(SettingsErrorType type) {
  switch (type) {
    case SettingsErrorType::nameLength:
      return Vorl::Utils::TextUtils::ReplaceAll(NotificationManagerText("ostrel_settings_incorrect_name_length", "The name can not be longer than {value} characters"),
                     "{value}", std::to_string(FacadeConfig::MaxNameLength()));
    case SettingsErrorType::nameOther: return NotificationManagerText("settings_incorrect_name", "Incorrectly entered name!");
    case SettingsErrorType::cantOlder: {
      // The highest age open to a minor is one below the adult age. With a minimum of 14 and an
      // adult age of 18 the range is 14 to 17; with a minimum of 18 it would be 18 to 17, so the
      // locked text is used.
      const int32_t least = FacadeConfig::MinAge(), most = FacadeConfig::AdultAge() - 1;
      // With a minimum above the last minor age no age is open to a minor: a range from the one
      // to the other would read as nonsense ("less than 18 or more than 16").
      if (least > most) return NotificationManagerText("ostrel_settings_age_locked", "You can not change your age");
      return Vorl::Utils::TextUtils::ReplaceAll(Vorl::Utils::TextUtils::ReplaceAll(NotificationManagerText("ostrel_settings_incorrect_age_extended",
                                  "You can not set an age less than {min} or more than {max} years"),
                             "{min}", std::to_string(least)),
                     "{max}", std::to_string(most));
    }
    // Shares its key with cantBaby; only the number differs, the adult age here and the minimum
    // age there.
    case SettingsErrorType::cantYounger:
      return Vorl::Utils::TextUtils::ReplaceAll(NotificationManagerText("ostrel_settings_incorrect_age", "You can not set an age less than {value} years"), "{value}",
                     std::to_string(FacadeConfig::AdultAge()));
    case SettingsErrorType::cantBaby:
      return Vorl::Utils::TextUtils::ReplaceAll(NotificationManagerText("ostrel_settings_incorrect_age", "You can not set an age less than {value} years"), "{value}",
                     std::to_string(FacadeConfig::MinAge()));
    case SettingsErrorType::photoReject: return NotificationManagerText("ostrel_photo_incorrect", "Invalid photo, try again");
    case SettingsErrorType::photoLimit:
      return NotificationManagerText("ostrel_photo_limit", "You have reached all available photo upload attempts");
    case SettingsErrorType::other: return NotificationManagerText("ostrel_settings_incorrect_other", "Saving profile error, please try later");
    case SettingsErrorType::clanNameDublicate: return NotificationManagerText("clan_create_error_dublicate", "This name is already taken");
    case SettingsErrorType::alreadyInClan: return NotificationManagerText("clan_create_error_already_in_clan", "You are already in the club");
    case SettingsErrorType::clanCreateOther:
      return NotificationManagerText("clan_create_error_failed", "An error occurred, please try again later");
    // The remaining time is read once, when the text is built, so a toast on display does not
    // count down.
    case SettingsErrorType::banImage:
      return Vorl::Utils::TextUtils::ReplaceAll(NotificationManagerText("ostrel_ban_error_image",
                          "Changing photos and sending images is temporarily blocked for violating the rules of the "
                          "application. Remaining: {time}"),
                     "{time}", BanTime(BanType::image));
    case SettingsErrorType::banMessage:
      return Vorl::Utils::TextUtils::ReplaceAll(NotificationManagerText("ostrel_ban_error_message",
                          "Sending messages is temporarily blocked for violating the rules of the application. "
                          "Remaining: {time}"),
                     "{time}", BanTime(BanType::message));
    case SettingsErrorType::banName:
      return Vorl::Utils::TextUtils::ReplaceAll(NotificationManagerText("ostrel_ban_error_name",
                          "Name change is temporarily blocked for violating application rules. Remaining: {time}"),
                     "{time}", BanTime(BanType::name));
    case SettingsErrorType::moderationTitle: return NotificationManagerText("ostrel_moderation_error_title", "Invalid name.");
    case SettingsErrorType::moderationDescription: return NotificationManagerText("ostrel_moderation_error_description", "Invalid description.");
    case SettingsErrorType::moderationName: return NotificationManagerText("ostrel_moderation_error_name", "Invalid name.");
    case SettingsErrorType::weddingImpossible:
      return NotificationManagerText("ostrel_wedding_notification_error", "This user cannot be offered");
    case SettingsErrorType::none:
    case SettingsErrorType::photoSuccess: break;
  }
  return "";
}

// These two codes have no text in MessageOf, so they go to the footer as a plain number and return
// before a toast is made.
void NotificationManager::ShowAccordingError(SettingsErrorType type) {
  if (type == SettingsErrorType::none || type == SettingsErrorType::photoSuccess) {
    if (_footer) _footer->ShowAccordingMessage(static_cast<int>(type));
    return;
  }
  ShowErrorNotification(type);
}

// Does not filter: none or photoSuccess would reach CreateNotification with an empty text, so such
// codes belong in ShowAccordingError.
void NotificationManager::ShowErrorNotification(SettingsErrorType type) { CreateNotification(MessageOf(type)); }

// The error is a key suffix, not a text to show: "size" looks up "ostrel_validate_error_size". All
// suffixes share one default text.
void NotificationManager::ShowErrorNotification(const std::string& error) {
  CreateNotification(LocalizationData::instance().GetString("ostrel_validate_error_" + error, "Invalid image to send"));
}

void NotificationManager::CreateNotification(const std::string& messageText) {
  if (_notificator) _notificator->CreateModerationErrorToast(messageText);
}

}  // namespace Vorl::UI
