/*
 * Runs the season's paged promo and sends the player on to the pass screen. The dialog sets its
 * statistics place, shows itself and then reports to the server that the popup was shown. The
 * content reads the pass configuration to fill pictures, the coin text and one of two forms of the
 * fourth page, then decides whether the close button is offered. The page number, season and
 * first-time mark it keeps go into the statistics sent later. The reward button and the close
 * button both ask the dialog to open the pass screen before they hide it.
 */
#include "dialogs/progress/VorlPassPromoMultipageDialog.h"

#include "analytics/Statistic.h"
#include "core/utils/text/TextUtils.h"
#include "core/utils/ui/ExtensionsLayout.h"
#include "data/config/GameConfig.h"
#include "data/config/ModulesConfig.h"
#include "dialogs/DialogsCollaborators.h"
#include "dialogs/shop/ContentVariations.h"
#include "app/shell/PlayerPrefsKeys.h"
#include "engine/device/Preferences.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "net/records/PopupSaveRecords.h"
#include "net/records/SeasonPassRecords.h"
#include "progress/pass/VorlPassController.h"
#include "progress/pass/VorlPassPanels.h"
#include "ui/dialogs/common/DialogSupport.h"
#include "ui/framework/DeclaredPartsBinding.h"
#include "ui/framework/Gallery.h"
#include "ui/framework/Openers.h"
#include "ui/framework/dialog_keys/ProgressDialogKeys.h"
#include "ui/widgets/RemoteRawImage.h"
#include "ui/widgets/paging/HorizontalPager.h"
#include "ui/widgets/popups/VorlPassPopupInfo.h"

namespace Vorl::FeatureDialogs {

VORL_PART_BINDING(Widgets::HorizontalPager);
VORL_PART_BINDING(::RemoteRawImage);
VORL_PART_BINDING(VorlPassAdvantagePanelControl);
VORL_PART_BINDING(VorlPassAdvantagePanel);
VORL_PART_BINDING(Widgets::VorlPassPopupInfo);

VORL_DIALOG_RESOURCE(VorlPassPromoMultipageDialog, "VorlPassPromoMultipageDlg", VorlPassPromoMultipageDialogView)
VORL_DIALOG_ANSWERS(UI::VorlPassPromoMultipageDialogKey, VorlPassPromoMultipageDialog)
// A season with its slides and the graphics experiment's coins.
VORL_GALLERY_SAMPLE(VorlPassPromoMultipageDialog, "default", [] {
  // The dialog takes no parameter, so the sample puts its data into the shared module registry
  // instead and returns an empty value. The 9000 coins are the amount the second page's text is to
  // show.
  auto& registry = Config::ModulesConfig::instance();
  registry.Setup();
  const std::string pass = R"({"seasonInfo":{"name":"Season 12","seasonId":12,"levelId":3},
      "experimentInfo":{"variousGraphics":{"coins":9000}},"finishInfo":{"popupsPeriods":[]}})";
  registry.UpdateModules({{"vorl_pass", true, {pass}}});
  return std::any();
})

namespace {

// Runs for its side effect while the program's statics are set up: the content type becomes known
// under its name. The flag itself is not read, hence the attribute.
[[maybe_unused]] const bool kPromoContentRegistered = [] {
  engine::ComponentRegistry::Register<VorlPassPromoMultipageDialogContent>("VorlPassPromoMultipageDialogContent");
  return true;
}();

// May be null. The shared pointer returned has to be held for as long as raw pointers into the
// record are used.
std::shared_ptr<Config::VorlPassConfig> PromoPassRecord() { return GameConfig::ModuleConfig<Config::VorlPassConfig>(); }

}  // namespace

engine::Routine VorlPassPromoMultipageDialog::OnShowWith(UI::ProgressStatePtr state, const UI::NoParameter* given) {
  const DialogsCollaborators* app = DialogsCollaborators::Of(_links);
  const VorlPassController* controller = app ? app->vorlPassController : nullptr;
  // No collaborators or no controller counts as not being in the experiment.
  const bool iteration51 = controller && controller->GetDialogTypeByExperiment() == Config::VorlPassDialogsType::itertion51;
  _customStatPlc = iteration51 ? "VorlPassPromoMultipageDialog51TargetPromo" : "";
  co_await ADialogWith::OnShowWith(std::move(state), given);
  // Sent only after the awaited show has returned, so a show that ends in an exception is not
  // reported as shown.
  Network::ShownPopupSaveRequest request;
  request.popup = kPopupName;
  UI::Dialogs::SendWithoutCallbacks<Network::ShownPopupSaveRequest>(std::move(request));
}

void VorlPassPromoMultipageDialog::GoToVorlPass(const std::string& placeFrom) {
  // Without the openers nothing is opened, and the callers still go on to hide the dialog.
  if (UI::Openers::hasInstance()) UI::Openers::instance()->OpenVorlPassScreen(placeFrom);
}

void VorlPassPromoMultipageDialogView::BindTemplateParts(const engine::TemplateParts& parts) {
  AnimatedAppearMultiDialogViewWithContent::BindTemplateParts(parts);
  variations = ContentVariationsOf(sceneObject(), {"default"});
}

void VorlPassPromoMultipageDialogContent::OnCreated() { Bind(); }
// Runs on creation and again at the start of each Initialize, so it has to stay harmless when
// repeated.
void VorlPassPromoMultipageDialogContent::Bind() { BindDeclaredParts(engine::TemplateParts(sceneObject())); }
void VorlPassPromoMultipageDialogContent::OnHidden() { StopListening(); }
void VorlPassPromoMultipageDialogContent::OnDestroying() { StopListening(); }

void VorlPassPromoMultipageDialogContent::StopListening() {
  // An id of 0 means no registration. Clearing it below makes repeated calls harmless, which is
  // needed because hiding, destruction and Initialize all come through here.
  if (_pageListener && _pager) _pager->onPageChanged.RemoveRegistration(_pageListener);
  _pageListener = 0;
}

bool VorlPassPromoMultipageDialogContent::closeButtonShown() const { return _closeButton && _closeButton->sceneObject()->isActive(); }

void VorlPassPromoMultipageDialogContent::Initialize(const UI::ADialogContentParams*) {
  Bind();
  // 0 stands for no page scrolled to yet; OnPageScroll stores numbers from 1.
  _currentPage = 0;
  if (_pager) {
    // The first page is where the promo opens, not a page the player scrolled to.
    _pager->defaultPosition = Widgets::HorizontalPager::DefaultPosition::Unused;
    // Drops the listener of an earlier Initialize first; otherwise one swipe would be counted
    // twice.
    StopListening();
    // The pager's event holds the content weakly, so a page change that comes after the content is
    // gone does nothing.
    _pageListener = _pager->onPageChanged.Add([self = weak<VorlPassPromoMultipageDialogContent>()](const int& page) {
      if (auto* content = self.get()) content->OnPageScroll(page);
    });
  }
  // This local keeps the whole record alive. The season, image and experiment pointers below lead
  // into it and must not outlive it.
  const auto record = PromoPassRecord();
  const Config::VorlPassSeasonInfo* season = record && record->seasonInfo ? record->seasonInfo.get() : nullptr;
  if (season && season->interfaceImage) {
    const auto& images = *season->interfaceImage;
    // Pairs each picture with its configured file name. The fourth page has two, the slide and a
    // smaller one fed from promoPopupMedium. A missing widget or an empty name skips just that
    // picture.
    const std::pair<::RemoteRawImage*, const std::string*> pictures[] = {
        {_page1Picture, &images.promoSlide1},      {_page2Picture, &images.promoSlide2}, {_page3Picture, &images.promoSlide3},
        {_page4Picture, &images.promoSlide4},      {_page4PictureMini, &images.promoPopupMedium},
    };
    for (const auto& [picture, name] : pictures)
      if (picture && !name->empty()) picture->Load(SeasonPictureUrl(*season, *name), 0.3f);
  }
  const Config::VorlPassExperimentsInfo* experiments = record && record->experimentInfo ? record->experimentInfo.get() : nullptr;
  // The default applies only when the graphics experiment is absent. If it is present, its number
  // is taken as it is, even 0. With 9000 the default text reads "Get the opportunity to collect
  // 9000 coins".
  const int coins = experiments && experiments->variousGraphics ? experiments->variousGraphics->coins : kDefaultCoins;
  if (_descriptionP2Text)
    _descriptionP2Text->SetText(Utils::TextUtils::ReplaceAll(
        UI::Dialogs::Loc("ostrel_vorlpass_exp_graphics_collect_coins", "Get the opportunity to collect {amount} coins"), "{amount}",
        std::to_string(coins)));
  // Both forms of the fourth page are set up regardless of the experiment; which one is seen is
  // decided just below.
  if (_advantagePanelP4Control) _advantagePanelP4Control->Setup();
  if (_advantagePanelP4)
    _advantagePanelP4->Setup([self = weak<VorlPassPromoMultipageDialogContent>()](engine::RectTransform* rect, int levels) {
      if (auto* content = self.get()) content->InfoPressed(rect, levels);
    });
  // Needs every link of the chain: the record, its experiments, iteration51 and the flag in it. If
  // one is missing, the ordinary form is used.
  const bool improved = experiments && experiments->iteration51 && experiments->iteration51->promoImprove;
  // The two forms exclude each other: improved shows the panel alone, otherwise the control and
  // its description appear together. A new part of either form needs its own line here.
  UI::Dialogs::SetShown(_advantagePanelP4 ? _advantagePanelP4->sceneObject() : nullptr, improved);
  UI::Dialogs::SetShown(_advantagePanelP4Control ? _advantagePanelP4Control->sceneObject() : nullptr, !improved);
  UI::Dialogs::SetShown(_descriptionP4Text ? _descriptionP4Text->sceneObject() : nullptr, !improved);
  SetupCloseButton();
}

void VorlPassPromoMultipageDialogContent::SetupCloseButton() {
  // The key's presence is what counts, not its value. It has to be read before it is written
  // further down, or no opening would ever be the first.
  const bool first = !engine::Preferences::HasKey(PlayerPrefsKeys::vorlPassPromoMultipageDialogShownFirstTime);
  _statValFirst = first ? "first" : "not_first";
  const auto record = PromoPassRecord();
  // Kept as text for the later statistics, with "0" when there is no season to name.
  _seasonId = record && record->seasonInfo ? std::to_string(record->seasonInfo->seasonId) : std::string("0");
  Statistic::Send("vp_promo_popup_shown", _statValFirst, "1", _seasonId);
  // Written as soon as the promo is set up, not when it is finished, so the next opening offers
  // the close button even if this one was cut short.
  if (first) engine::Preferences::SetInt(PlayerPrefsKeys::vorlPassPromoMultipageDialogShownFirstTime, 1);
  // The first promo is seen to its end: it closes only through the way to the pass.
  UI::Dialogs::SetShown(_closeButton ? _closeButton->sceneObject() : nullptr, !first);
}

void VorlPassPromoMultipageDialogContent::OnPageScroll(int page) {
  // The pager counts from 0 and the statistics from 1: page 2 is stored and sent as 3.
  _currentPage = page + 1;
  Statistic::Send("vp_promo_popup_swiped", _statValFirst, std::to_string(_currentPage), _seasonId);
}

void VorlPassPromoMultipageDialogContent::OnGetRewardButtonPressed() {
  // The page is sent as a fixed "4" here, not taken from _currentPage as in the close handler.
  Statistic::Send("vp_promo_popup_clicked", "get_prize", "4", _seasonId);
  if (auto* dialog = model()) dialog->GoToVorlPass("from_promo_popup_get_prize");
  Hide();
}

void VorlPassPromoMultipageDialogContent::OnCloseButtonPressed() {
  // Sends the last page scrolled to, or 0 if the player closed without scrolling.
  Statistic::Send("vp_promo_popup_clicked", "closed", std::to_string(_currentPage), _seasonId);
  // Closing leads to the pass screen as well.
  if (auto* dialog = model()) dialog->GoToVorlPass("from_promo_popup_close");
  HideClick();
}

void VorlPassPromoMultipageDialogContent::InfoPressed(engine::RectTransform* infoTransform, int levelsCount) {
  const auto record = PromoPassRecord();
  // The record is read again at the press, so the popup shows the configuration of that moment.
  // Without promoInfo there is nothing to explain and the popup stays hidden.
  if (!_popupInfo || !record || !record->promoInfo) return;
  _popupInfo->sceneObject()->SetActive(true);
  // The popup is given the pressed element's screen rectangle to refer to; a null transform
  // becomes an empty rectangle instead of being followed.
  _popupInfo->Show(infoTransform ? Utils::Extensions::GetScreenRect(infoTransform) : engine::Rect{}, *record->promoInfo, levelsCount, true,
                   nullptr);
}

}  // namespace Vorl::FeatureDialogs
