// The message and confirmation dialogs of the catalogue: fixed texts, colours and statistic keys.

#include "core/utils/common/Extensions.h"
#include "core/utils/text/LocalizationData.h"
#include "core/utils/text/TextUtils.h"
#include "ui/dialogs/common/MessageDialogs.h"
#include "ui/dialogs/common/MiniGameLeaveMatchWarning.h"
#include "ui/framework/UIManager.h"
#include "app/Game.h"
#include "app/shell/PushNotifications.h"
#include "ui/facade/FacadeConfig.h"
#include "ui/facade/VorlUI.h"
#include "ui/widgets/RichText.h"
#include "data/player/ProductTexts.h"

namespace Vorl::UI {

using namespace Vorl::UI::Dialogs;

namespace {
// The second argument is the text handed over as the fallback for the key. Several keys serve more
// than one dialog: ostrel_speakers_room_kick_confirmation_title heads the kick, divorce and
// propose-decline dialogs, so a new translation for one changes all three.
std::string T(const char* key, const char* fallback) { return LocalizationData::instance().GetString(key, fallback); }
template <class T, class P>
void Direct(P parameter) {
  // Inside this template T is the dialog type and hides the text function of the same name, so
  // texts must be looked up by the caller. Nothing in this helper ties the dialog to its data, so
  // each call has to pair them, as MessageDialog with MessageDialogData.
  VorlUI::ShowDirect(&UiTypes::Of<T>(), std::move(parameter));
}
void Message(const std::string& title, const std::string& description, const std::string& button,
             std::function<void()> onPressed = nullptr, bool sameForHide = false) {
  // The values are passed by position, so their order must follow that of MessageDialogData.
  // Messages that give no action leave onPressed empty.
  Direct<MessageDialog>(MessageDialogData{title, description, button, std::move(onPressed), sameForHide});
}
// Fills in only the two texts and the two actions. Button texts, colours, the hide flags and the
// statistic key keep their defaults until the caller sets them, which has to happen before the
// data is moved into Direct.
MessageConfirmationDialogData Confirmation(std::string title, std::string description, std::function<void()> yes,
                                           std::function<void()> no) {
  MessageConfirmationDialogData d;
  d.title = std::move(title);
  d.description = std::move(description);
  d.onButtonYesPressed = std::move(yes);
  d.onButtonNoPressed = std::move(no);
  return d;
}
const engine::Color kRed = engine::Color::FromBytes(245, 52, 98, 255);
const engine::Color kGreen = engine::Color::FromBytes(140, 225, 30, 255);

// The mini games' own leave warning, with the facade's statistic.
MessageConfirmationDialogData LeaveMatch(const std::string& backSprite, std::function<void()> yes, std::function<void()> no,
                                         const std::string& statKey) {
  MessageConfirmationDialogData d = Dialogs::CarromLeaveMatchWarning(backSprite, std::move(yes), std::move(no));
  // Set after the warning is built, so the facade's key replaces whatever key the builder may have
  // left there.
  d.onShownStatisticKey = statKey;
  return d;
}
}  // namespace

// ---- Messages

void VorlUI::ShowMsgDialogInsufficientMoneyWithoutBank(int64_t amount) {
  // The number appears only where the localized text has the {amount} placeholder, so translations
  // must keep it. With 150 the fallback becomes "You are short of 150 Coins", followed by an empty
  // line and the note about the store.
  const std::string shortOf = Vorl::Utils::TextUtils::ReplaceAll(T("not_enought_money", "You are short of {amount} Coins"), "{amount}", std::to_string(amount));
  const std::string noStore = T("iap_not_initialized_description", "Sorry, but we can't show the coins store now, try later");
  Message(T("moneybuying", "Buy coins"), shortOf + "\n\n" + noStore, T("ok", "Ok"));
}

void VorlUI::ShowPushPetitionDialog() {
  Message(T("push_title", "Enable notifications?"),
          T("push_petition",
            "Unfortunately, the current settings do not allow the application to send you notifications. Please enable "
            "this feature in your device's settings."),
          T("ok", "Ok"));
  // The petition rests a while, and push messaging starts again without the player's access.
  if (_game && _game->pushNotifications) {
    // These calls do not wait for the player to press Ok: the message carries no action, and they
    // run as soon as the dialog has been requested. Without a game or its push notifications, the
    // message is still requested and this step is skipped.
    _game->pushNotifications->iOSPopupsCooldownStart();
    _game->pushNotifications->InitializePush(false);
  }
}

void VorlUI::ShowGalleryPetitionDialog() {
  Message(T("ostrel_need_gallery_permission_title", "Need permission"),
          T("ostrel_need_gallery_permission", "We need permission to access the gallery, turn it on manually in the phone settings"),
          T("ok", "Ok"));
}

void VorlUI::ShowYouBannedDialog() {
  Message(T("error", "Error"), T("banned_title", "You have been banned"), T("exit_game", "Exit"),
          [weak = weak<VorlUI>()] {
            // The callback holds the facade weakly, as the dialog may outlive it; if the facade is
            // gone, the press does nothing. This is the one message here with an action of its
            // own, and the one that passes true for sameForHide.
            if (auto* self = weak.get()) self->QuitApp();
          },
          true);
}

void VorlUI::ShowClanCooldownErrorDialog() {
  Message(T("error", "Error"),
          T("clan_create_error_cooldown", "You cannot join a club or create a new one for two days after leaving the previous one!"),
          T("ok", "OK"));
}

void VorlUI::ShowJoinFriendQueueDialog() {
  Message(T("join_to_friend_queue_start", "You are in the queue"),
          T("join_to_friend_queue_start_description",
            "All the seats at the table are occupied. As soon as the space becomes available, we will immediately switch you on."),
          T("close", "Close"));
}

void VorlUI::ShowVipVorlLimitReachedDialog() {
  Message(T("vip_vorl_limit_title", "Limit the bonus of vorles for VIP"),
          T("vip_vorl_limit_description",
            "You have reached the established limit for doubling points for vorles for VIP. The restriction will be lifted at midnight."),
          T("close", "Close"));
}

void VorlUI::ShowMergeDeniedDialog() {
  Message(T("ostrel_autoreg_authorization", "Authorization"),
          T("ostrel_autoreg_conflict_message",
            "You already have an account associated with this social network. Select another social network to register. "
            "If you no longer need this account, contact our technical support to delete your account."),
          T("close", "Close"));
}

void VorlUI::OpenHowToGetEffectsDialog() {
  Message(T("ostrel_effects_howtoget_title", "How to get?"),
          T("ostrel_effects_howtoget_common", "To get Effects compete and win in leagues"), T("ok", "ok"));
}

void VorlUI::OpenHowToGetRichEffectsDialog() {
  // Only the key differs between the two cases; the fallback text is the same, so the difference
  // shows only where translations are present. With no configuration VipSystemEnabled is false,
  // and the plain key is used.
  const char* key = FacadeConfig::VipSystemEnabled() ? "ostrel_rich_effect_how_to_get_alt" : "ostrel_rich_effect_how_to_get";
  Message(T("ostrel_effects_howtoget_title", "How to get?"), T(key, "Participate in festive events to get the effect"),
          T("ok", "ok"));
}

void VorlUI::OpenMiniGamesComingSoonDialog() {
  Message(T("ostrel_mini_games_coming_soon_dlg_title", "Dear Player!"),
          T("ostrel_mini_games_coming_soon_dlg_description", "This game is still in development. Keep for updates."),
          T("ok", "ok"));
}

// ---- Confirmations

void VorlUI::ShowTaskConfirmationPopup(std::function<void()> yesAction) {
  // Passes no action for the No button, so a refusal calls nothing of the caller's. The button
  // texts also stay at the dialog's defaults.
  Direct<MessageConfirmationDialog>(Confirmation(T("ostrel_task_deletion_title", "Attention!"),
                                                 T("ostrel_task_deletion_description", "Do you really want to permanently delete the task?"),
                                                 std::move(yesAction), nullptr));
}

void VorlUI::ShowVipTrialOffer(std::function<void()> yesAction, std::function<void()> noAction, const std::string& statKey,
                               const std::string& declineTitle, const std::string& declineDescription) {
  // Title and description are chosen independently, and an empty string means "use the standard
  // text". A caller that gives a title but an empty description gets its own title above the
  // standard VIP description.
  auto d = Confirmation(!declineTitle.empty() ? declineTitle : T("ostrel_super_vip_reject_title", "Ready to lose free VIP status?"),
                        !declineDescription.empty()
                            ? declineDescription
                            : T("ostrel_super_vip_reject_description",
                                "With VIP status you can receive additional :heart: and watch all your guests"),
                        std::move(yesAction), std::move(noAction));
  // The offer's own words, with the league points' heart drawn.
  d.descriptionMarkup = Widgets::RichText::GameText(d.description);
  d.buttonTextYes = T("ostrel_super_vip_try_free_button", "Try for free");
  d.buttonTextNo = T("ostrel_super_vip_refuse", "Refuse");
  d.hideAnyway = true;
  // The key comes from the caller, so the same offer shown from different places can be counted
  // apart.
  d.onShownStatisticKey = statKey;
  Direct<MessageConfirmationDialog>(std::move(d));
}

void VorlUI::ShowPetsWarning(std::function<void()> yesAction, std::function<void()> noAction, const std::string& statKey) {
  // Shares its title key with the task deletion popup, so a change to that translation shows in
  // both dialogs.
  auto d = Confirmation(T("ostrel_task_deletion_title", "Attention!"),
                        T("ostrel_pet_screen_warning", "All accumulated rewards will disappear."), std::move(yesAction),
                        std::move(noAction));
  d.buttonTextYes = T("ostrel_pet_screen_warning_ok", "Ok");
  d.buttonTextNo = T("ostrel_pet_screen_warning_cancel", "No");
  d.hideAnyway = true;
  d.onShownStatisticKey = statKey;
  Direct<MessageConfirmationDialog>(std::move(d));
}

void VorlUI::ShowSubscriptionDeleteWarning(const std::string& userName, std::function<void()> yesAction,
                                           std::function<void()> noAction, const std::string&) {
  // The name replaces {user} in the localized text: for "Alex" the fallback reads "Are you sure
  // want to unsubscribe Alex?". A translation without the placeholder would not show the name.
  auto d = Confirmation(T("ostrel_unsubscribe", "Unsubscribe"),
                        Vorl::Utils::TextUtils::ReplaceAll(T("ostrel_unsubscribe_warning_description", "Are you sure want to unsubscribe {user}?"),
                                "{user}", userName),
                        std::move(yesAction), std::move(noAction));
  d.buttonTextYes = T("ostrel_delete", "Delete");
  d.buttonTextNo = T("ostrel_cancel", "Cancel");
  // Yes is the button that removes something here, so it gets red and the harmless Cancel gets
  // green. The other dialogs built in this file leave both colours as they come.
  d.colorYesButton = kRed;
  d.colorNoButton = kGreen;
  d.hideAnyway = true;
  d.onShownStatisticKey = "unsubscribe_warning_shown";
  Direct<MessageConfirmationDialog>(std::move(d));
}

void VorlUI::ShowMiniGameLeaveMatchWarning(const std::string& backSprite, std::function<void()> yesAction,
                                           std::function<void()> noAction, const std::string& statKey) {
  Direct<MessageConfirmationDialog>(LeaveMatch(backSprite, std::move(yesAction), std::move(noAction), statKey));
}

void VorlUI::ShowMiniGameLeaveMatchWarningWithReward(const std::string& backSprite, const std::string& rewardSprite,
                                                     const std::string& extText, std::function<void()> yesAction,
                                                     std::function<void()> noAction, const std::string& statKey) {
  // The extended data wraps the same warning that ShowMiniGameLeaveMatchWarning shows and adds the
  // reward picture and extra text. A change in LeaveMatch therefore affects both variants.
  Direct<MessageConfirmationDialogExtended>(MessageConfirmationDialogExtendedData{
      LeaveMatch(backSprite, std::move(yesAction), std::move(noAction), statKey), rewardSprite, extText});
}

void VorlUI::ShowValueOfferConfirmationDialog(std::function<void()> yesAction, std::function<void()> noAction) {
  auto d = Confirmation(T("ostrel_value_offer_confirmed_dialog_title", "Are you ready to lose the best deal?"),
                        T("ostrel_value_offer_confirmed_dialog_description",
                          "If you refuse now, then there will be no such advantageous offer!"),
                        std::move(yesAction), std::move(noAction));
  d.buttonTextYes = T("buy", "buy");
  d.buttonTextNo = T("ostrel_super_vip_refuse", "Refuse");
  d.hideAnyway = true;
  // Among the dialogs built here, this flag is set only for the value offer, the divorce and the
  // fruit roulette bet.
  d.blockHideFromBackClick = true;
  Direct<MessageConfirmationDialog>(std::move(d));
}

void VorlUI::ShowProposeDeclineConfirmationDialog(std::function<void()> yesAction, std::function<void()> noAction,
                                                  const std::string& statKey, const std::string& description) {
  // The title is fixed, but the description comes from the caller and is used as given: an empty
  // one stays empty, with no standard text put in its place as in ShowVipTrialOffer.
  auto d = Confirmation(T("ostrel_speakers_room_kick_confirmation_title", "Are you sure?"), description, std::move(yesAction),
                        std::move(noAction));
  d.hideAnyway = true;
  d.onShownStatisticKey = statKey;
  Direct<MessageConfirmationDialog>(std::move(d));
}

void VorlUI::ShowKickConfirmationDialog(std::function<void()> yesAction, std::function<void()> noAction) {
  auto d = Confirmation(T("ostrel_speakers_room_kick_confirmation_title", "Are you sure?"),
                        T("ostrel_speakers_room_kick_confirmation_text", "The user will no longer be able to get into your room."),
                        std::move(yesAction), std::move(noAction));
  // The button texts are set outright rather than left to the dialog's defaults, and no statistic
  // key is set for this dialog.
  d.buttonTextYes = T("yes", "Yes");
  d.buttonTextNo = T("no", "No");
  d.hideAnyway = true;
  Direct<MessageConfirmationDialog>(std::move(d));
}

void VorlUI::ShowDivorceConfirmationDialog(std::function<void()> yesAction, std::function<void()> noAction) {
  // Borrows only the kick dialog's title; the description and both buttons have their own keys.
  auto d = Confirmation(T("ostrel_speakers_room_kick_confirmation_title", "Are you sure?"),
                        T("ostrel_divorce_confrimation_dlg_description",
                          "In a divorce, you will lose the ring that was used to propose. The time spent together will be "
                          "reset. Are you sure you want a divorce?"),
                        std::move(yesAction), std::move(noAction));
  d.buttonTextYes = T("ostrel_divorce", "Divorce");
  d.buttonTextNo = T("ostrel_cancel", "Cancel");
  d.hideAnyway = true;
  d.blockHideFromBackClick = true;
  Direct<MessageConfirmationDialog>(std::move(d));
}

void VorlUI::ShowFruitRouletteConfirmationBetDialog(bool value, const std::string& fruitTitle, int64_t betValue,
                                                    std::function<void(bool)> yesAction) {
  // Uses the toggle variant of the data, so it is filled by hand: Confirmation builds the other
  // type, and the Yes action here takes a bool. No action is set for a refusal, so the caller is
  // told only of a Yes.
  MessageConfirmationToggleDialogData d;
  // The coin picture drawn, the bet and the fruit's name as they stand.
  d.titleMarkup = Widgets::RichText::GameText(
      T("ostrel_fruit_roulette_confirmation_bet_title", "Are you sure you want to spend {amount} golds on {fruit}?"),
      {{"{amount}", engine::Markup(Vorl::Utils::Extensions::ProductToTextWithImages(ProductType::Coins)) +
                        engine::Markup::Plain(std::to_string(betValue))},
       {"{fruit}", fruitTitle}});
  // The caller's value sets the toggle's starting position. In the title above, a bet of 250 puts
  // the coin picture and then "250" where {amount} stands, so the translation must keep both
  // placeholders.
  d.toggleValue = value;
  d.blockHideFromBackClick = true;
  d.onButtonYesPressed = std::move(yesAction);
  d.onShownStatisticKey = "fruit_roulette";
  Direct<MessageConfirmationToggleDialog>(std::move(d));
}

}  // namespace Vorl::UI
