// Server-pushed popups, internal links, outside links and the web view.

#include "core/utils/log/Logg.h"
#include "app/Game.h"
#include "data/player/PlayerStats.h"
#include "games/voice_rooms/SpeakersRoomController.h"
#include "core/utils/common/SystemInfoEx.h"
#include "dialogs/games/InterviewDialog.h"
#include "dialogs/games/RoomGameDialogs.h"
#include "dialogs/progress/ProgressionDialogs.h"
#include "dialogs/shop/MonetisationDialogs.h"
#include "dialogs/social/SocialDialogs.h"
#include "net/records/AlbumsOffersEventsRecords.h"
#include "net/records/ModulesInventoryEventsRecords.h"
#include "net/records/PopupsProfileEventsRecords.h"
#include "net/records/RelationsEventsRecords.h"
#include "platform/UrlOpener.h"
#include "ui/framework/FrameworkStatistics.h"
#include "ui/dialogs/common/MessageDialogs.h"
#include "ui/dialogs/common/RateUsDialogs.h"
#include "ui/framework/UIManager.h"
#include "notifications/PopupType.h"
#include "ui/facade/FacadeConfig.h"
#include "ui/facade/VorlUI.h"
#include "ui/facade/PolicyPages.h"
#include "ui/framework/WebPage.h"

namespace Vorl::UI {

using namespace Vorl::FeatureDialogs;
namespace Events = Vorl::Network::Events;

namespace {
// A server can push popups far faster than a player reads them: beyond this many of one kind on
// display or waiting in the queue, a new one is dropped, so a burst cannot pile up dialogs.
constexpr size_t kServerPopupsWaiting = 5;

// Counts dialogs on display and in the queue together, by exact type, so a dialog class derived
// from the given one does not use up its share. The type must not be null; the caller has tested
// it.
size_t VorlUIPopupsWaiting(const UIManager& manager, UiTypePtr type) {
  size_t count = 0;
  for (auto* m : manager.visibleDialogs()) count += type->IsExactTypeOf(m) ? 1 : 0;
  for (auto& q : manager.queuedDialogs()) count += type->IsExactTypeOf(q.dialog.get()) ? 1 : 0;
  return count;
}

// A direct show bypasses the facade's lists and its barred-dialog rule. Server popups of one kind
// carry different texts: several may wait, up to the cap.
void VorlUIPopupsShowDirect(UiTypePtr type, std::any parameter) {
  if (!type) return;
  auto* manager = UIManager::hasInstance() ? UIManager::instance() : engine::Scene::FindFirstOfType<UIManager>(true);
  // With five of a kind present the sixth is dropped, while with four the new one still goes
  // through. Without a manager there is nothing to count, and the request goes on to ShowDirect.
  if (manager && VorlUIPopupsWaiting(*manager, type) >= kServerPopupsWaiting) {
    Logg::LogWarning("[VorlUI] " + type->name() + " dropped: " + std::to_string(kServerPopupsWaiting) +
                     " server popups of its kind are already waiting");
    return;
  }
  VorlUI::ShowDirect(type, std::move(parameter), true);
}
// True only while the bank dialog is visible and its coins are moving. It asks for a cached
// dialog, so the question never creates a bank. A missing manager, no cached bank or another type
// all mean "not animating", which lets the gifts routine go on.
bool BankIsAnimating() {
  auto* manager = UIManager::hasInstance() ? UIManager::instance() : nullptr;
  auto* bank = manager ? dynamic_cast<BankDialog*>(manager->FindCachedDialog(&UiTypes::Of<BankDialog>())) : nullptr;
  return bank && bank->isVisible() && bank->isCoinsAnimating();
}
}  // namespace

// ---- Pushes

void VorlUI::OnBonusPopupReceived(const Events::PackBonusRewards& reward) {
  // The record is copied into the routine's std::any argument, because the routine runs on for a
  // second or more after this handler has returned and the reference may be gone.
  engine::Routines::Start(nullptr, ShowBankGiftsDialog(reward));
}

engine::Routine VorlUI::ShowBankGiftsDialog(std::any reward) {
  while (BankIsAnimating()) co_await engine::WaitForFrameEnd();
  // A further second passes after the coins have stopped, so the gifts dialog does not cover the
  // end of the animation. The wait applies even when no bank was open.
  co_await engine::WaitSeconds(1);
  VorlUIPopupsShowDirect(&UiTypes::Of<BankGiftsDialog>(), std::move(reward));
}

// Goes through the capped direct show, so a burst of these from the server stops at five of its
// kind.
void VorlUI::OnUniversalPopupReceived(const Events::PopupSimpleShow& data) { VorlUIPopupsShowDirect(&UiTypes::Of<Vorl::UI::Dialogs::UniversalDialog>(), data); }

// The limit's data is not used; the arrival alone asks for the dialog. It is shown when possible,
// so it waits its turn and does not interrupt, unlike the special offer below.
void VorlUI::OnVorlPointsLimitReceived(const Events::VorlPointsLimit&) { ShowDialogWhenPossible<VorlesLimitForLeagueDialog>(); }

void VorlUI::OnSpecialOfferShowed(const Events::SpecialOfferShow& data) { ShowDialogImmediately<SpecialOfferDialog>(data); }

void VorlUI::OnTroubleShow(const Events::TroubleShow&) {
  if (!FacadeConfig::HasTroubleNotice()) return;
  // This dialog is looked up by name and may be absent from the registry. A null type then means
  // no notice, not an error.
  if (UiTypePtr type = DialogTypeNamed("TroublesDialog")) ShowDialogImmediately(type, {}, false, false);
}

void VorlUI::OnRateUsShow(const Events::RateUsShow&) {
  if (FacadeConfig::RateUsIsEmoji()) ShowDialogImmediately<Vorl::UI::Dialogs::RateUsSexyDialog>();
  else ShowDialogImmediately<Vorl::UI::Dialogs::RateUsDialog>();
}

void VorlUI::OnInterviewShow(const Events::InterviewShow& data) {
  if (!FacadeConfig::InterviewEnabled()) return;
  // Passes the number after the last answer: a lastAnswer of 2 opens the dialog with 3. The cast
  // fixes the stored type as int32_t, which matters because reading a std::any requires the exact
  // type.
  ShowDialogImmediately<InterviewDialog>(static_cast<int32_t>(data.lastAnswer + 1));
}

// ---- Internal links

void VorlUI::OpenInternalLink(InternalLinkType linkType, std::string from, const std::string& val, std::any parameter) {
  // Filled in before the switch, so the statistics and screens that receive a source get
  // "from_internal_link" rather than an empty text.
  if (from.empty()) from = "from_internal_link";
  switch (linkType) {
    case InternalLinkType::Nothing: return;
    case InternalLinkType::RoomScreen: OpenRoomScreen({}, from, val); return;
    case InternalLinkType::MyProfileScreen:
      // A user id of 0 opens nothing. The cast selects the overload that takes a ShortProfile,
      // which copies the card, so the screen does not depend on the live profile object.
      if (_game && _game->playerStats && _game->playerStats->profile().userId != 0)
        OpenProfileScreen(static_cast<const ShortProfile&>(_game->playerStats->profile()));
      return;
    case InternalLinkType::DatingSimChangeNameDialog: ShowDialogImmediately<DatingSimChangeNameDialog>(parameter); return;
    case InternalLinkType::DatingSimChangeAgeDialog: ShowDialogImmediately<DatingSimChangeAgeDialog>(parameter); return;
    case InternalLinkType::DatingSimChangePhotoDialog: ShowDialogImmediately<DatingSimChangePhotoDialog>(parameter); return;
    case InternalLinkType::LeaguesScreen: ShowScreenNamed("LeaguesScreen", parameter); return;
    case InternalLinkType::VorlPassGiftDialog: ShowVorlPassDialog(parameter); return;
    case InternalLinkType::DatingRoutesPhotoGallery: ShowScreenNamedWithProgress("DatingRoutesScreen", {}); return;
    case InternalLinkType::VipSystemScreen: ShowScreenNamedWithProgress("VipSystemScreen", parameter); return;
    case InternalLinkType::SpeakersRoomScreen:
      if (_game && _game->speakersRoomController) _game->speakersRoomController->SearchSpeakersRoom(from);
      return;
    case InternalLinkType::WeddingScreen:
      // One link, two screens: a player whose relationship has a love house goes there, and
      // anybody else goes to the wedding screen. Only the wedding screen receives the link's
      // parameter.
      if (OwnProfileHasLoveHouse()) {
        FrameworkStatistics::Send("love_house_screen_open", "me", from);
        ShowScreenNamed("LoveHouseScreen", {});
      } else {
        ShowScreenNamed("WeddingScreen", parameter);
      }
      return;
    case InternalLinkType::ProfileScreen: {
      // The id is drawn from the parameter so that the overload called below can check it against
      // the black list.
      const std::optional<uint64_t> user = ProfileScreen::UserIdOf(parameter);
      // Without show parameters there is nobody to check against the black list.
      if (!user) {
        Logg::LogWarning("[VorlUI] A profile link came without profile show parameters");
        return;
      }
      OpenProfileScreen(parameter, *user);
      return;
    }
    case InternalLinkType::MentorStatsScreen: OpenMentorStatsScreen(); return;
    case InternalLinkType::VorlPassScreen: OpenVorlPassScreen(from); return;
    case InternalLinkType::MutualVorlHowToGet:
      // The effect must be stored as exactly int32_t. Any other integer type fails the cast, and
      // the link then does nothing and logs nothing.
      if (auto* effect = std::any_cast<int32_t>(&parameter)) OpenHowToGetMutualVorlAnimatedDialog(*effect, from);
      return;
  }
  // Links come from server content: a value this build does not know must not stop the caller.
  Logg::LogWarning("[VorlUI] Unknown internal link type " + std::to_string(static_cast<int32_t>(linkType)) + " ignored");
}

// ---- Web view and outside links

bool VorlUI::OpenUrl(const std::string& url) {
  if (!WebPage::IsOpenableUrl(url)) {
    Logg::LogWarning("[VorlUI] Refused to open an address that is not http or https");
    return false;
  }
  return platform::UrlOpener::Open(url);
}

void VorlUI::ShowWebView(const std::string& url) {
  // On other systems the call ends here and does not fall back to OpenUrl. The fallback is for a
  // permitted system that has no web page object.
  if (!Vorl::Utils::SystemInfoEx::isAllowedOperatingSystem()) return;
  if (auto* page = webPage()) page->Show(url);
  else OpenUrl(url);
}

void VorlUI::ShowWebViewWithCallback(const std::string& url, Vorl::Utils::Delegate<void()> callback) {
  // The listener is added before the page is shown, so even a page that closes at once reports it.
  // Without a page object nothing could report a close, so the callback is not kept.
  if (auto* page = webPage(); page && callback) page->AddOnCloseListener(std::move(callback));
  ShowWebView(url);
}

void VorlUI::HideWebView() {
  if (!Vorl::Utils::SystemInfoEx::isAllowedOperatingSystem()) return;
  // Closing goes through the page's own back handling, the same call the back key makes for a page
  // that is shown.
  if (auto* page = webPage()) page->OnBackPressed();
}

// The pages come from the deployment's settings.
void VorlUI::OpenTermsAndConditions() { OpenUrl(PolicyPages::TermsUrl()); }
void VorlUI::OpenConfidentialityPolicy() { OpenUrl(PolicyPages::PrivacyUrl()); }
void VorlUI::OpenChildPolicy() { OpenUrl(PolicyPages::ChildPolicyUrl()); }

// Builds the table from popup name to action. The actions hold no facade pointer: each looks up
// the instance when it is called, so a table kept longer than the facade does nothing instead of
// calling into a destroyed object.
std::map<std::string, std::function<void()>> VorlUI::PopupActions() {
  // Static, so the nested lambdas below can use it without capturing it. An ordinary local would
  // be gone by the time an action runs.
  static auto standing = [] { return VorlUI::hasInstance() ? VorlUI::instance() : nullptr; };
  // Wraps a member function without arguments. Only the member pointer is captured, and it is
  // bound to an instance at the moment of the call.
  auto on = [](void (UI::VorlUI::*show)()) {
    return [show] {
      if (auto* ui = standing()) (ui->*show)();
    };
  };
  // The same for functions that take a place. The text is captured by value, since the action is
  // called after this function has returned.
  auto withPlace = [](void (UI::VorlUI::*show)(const std::string&), std::string plc) {
    return [show, plc] {
      if (auto* ui = standing()) (ui->*show)(plc);
    };
  };
  using V = UI::VorlUI;
  // Lookups are exact and case-sensitive, and of two rows with equal keys the map keeps the first
  // without a word. Some keys are PopupType constants, so compare a new literal with their values
  // before adding it.
  return {
      {"TroublesDialog", on(&V::CheckTroublesDialog)},
      {"LandingPageReceiveItemsDialog", on(&V::CheckLandingPageItemsDialogFromStartup)},
      {"FreeNoviceCoinsDialog", on(&V::TryCheckFreeNoviceCoinsDialogForce)},
      {PopupType::vipDailyRewardDialog, on(&V::CheckSuperVipRewardDialog)},
      {"VipTrialDialog", withPlace(&V::CheckVipTrialDialog, "fromPopupModule")},
      {"VipPromoDialog", withPlace(&V::CheckVipPromoDialog, "fromPopupModule")},
      {"VorlPassEndIsNearClientSwitched", on(&V::CheckVorlPassEndIsNearDialogs)},
      {"EventContestStartedDialog", on(&V::CheckEventContestStartedDialog)},
      {"VorlPassFullScreenPromoDialog", on(&V::CheckFullscreenPromoDialog)},
      {"ValueOffersDialog", on(&V::TryShowActiveOfferDialog)},
      {"SalesX2Dialog", on(&V::TryCheckSalesX2Dialogs)},
      {"TasksListClientSwitched", on(&V::CheckTasksDialog)},
      {"NewLeagueLevelsUnlockedDialog", on(&V::CheckNewLeagueLevelsUnlockedDialog)},
      {"WeddingAvailableDialog", on(&V::CheckWeddingAvailableDialog)},
      {"FlirtationAvailableDialog", on(&V::CheckFlirtationAvailableDialog)},
      {PopupType::phoneNumberDialog, on(&V::CheckShowPhoneNumberDialog)},
      {PopupType::emailDialog, on(&V::CheckShowEmailDialog)},
      {"PasswordConfirmationDialog", on(&V::ShowPasswordConfirmationDialog)},
      {PopupType::accountLossWarningDialog, on(&V::ShowAccountLossWarningDialog)},
      {PopupType::bottleRoomIntroDialog, on(&V::ShowBottleRoomIntroDialog)},
      {PopupType::winStreakPreviousTourDialog, on(&V::ShowWinStreakPreviousTourDialog)},
      {"WinStreakStartDialog",
       [] {
         // The place is checked when the action runs, not when the table is built: outside the
         // room screen the request is dropped, not postponed.
         if (UI::UIManager::hasInstance() && UI::UIManager::currentPlc() == "RoomScreen")
           if (auto* ui = standing()) ui->ShowWinStreakStartDialog();
       }},
      {"X4PromoDialog", on(&V::ShowX4PromoDialog)},
      {"VipSystemSaleDialog", on(&V::ShowVipSystemSaleDialog)},
  };
}

}  // namespace Vorl::UI
