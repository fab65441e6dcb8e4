/*
 * Runs the dating routes screen as a model and a view. OnShowing takes either a sample record,
 * drawn without a controller, or the live controller, whose events it subscribes to; those events
 * lead to Initialization, which hands the current record to the view and then checks for dialogs
 * to start by themselves and for the tutorial. The view decides which of the paid panel, quest
 * panel, partner panel, characters, tabs and dialog player stands on the scene, and sends
 * purchases and links back through the model and the controller. The tab flags, the paid panel
 * flag and the player's shown state are shared by nearly all of its checks, so the order in which
 * they are set and read matters. Callbacks that may arrive late hold weak life tokens, which are
 * replaced to silence them.
 */
#include "games/dating/DatingRoutesScreen.h"

#include <algorithm>

#include "analytics/Statistic.h"
#include "core/reactive/CoroutinesHost.h"
#include "core/utils/log/Logg.h"
#include "core/utils/ui/ExtensionsLayout.h"
#include "data/config/DatingRoutesConfigRecords.h"
#include "data/config/GameConfig.h"
#include "data/player/PlayerStats.h"
#include "core/utils/text/LocalizationData.h"
#include "engine/ui/Markup.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/TemplateValue.h"
#include "engine/ui/UiElements.h"
#include "games/dating/DatingRoutesController.h"
#include "games/dating/DatingRoutesOnboardingModel.h"
#include "games/dating/DatingRoutesOnboardingService.h"
#include "games/dating/DatingRoutesScreenCollaborators.h"
#include "dialogs/social/SocialDialogs.h"
#include "ui/framework/Gallery.h"
#include "ui/framework/LobbyControllers.h"
#include "ui/framework/Openers.h"
#include "ui/widgets/effects/FlyingItemsAnimator.h"
#include "ui/widgets/popups/PopupWithArrow.h"
#include "ui/widgets/popups/TextPopups.h"

namespace Vorl {

// The routes' records by their own names; a directive would reach the sources batched after this one.
using Config::DatingRoutesAdsContent;
using Config::DatingRoutesAnswer;
using Config::DatingRoutesConfig;
using Config::DatingRoutesDialog;
using Config::DatingRoutesDialogStatus;
using Config::DatingRoutesGirl;
using Config::DatingRoutesLine;
using Config::DatingRoutesLocation;
using Config::DatingRoutesLocationStatus;
using Config::DatingRoutesPaidContentInfo;
using Config::DatingRoutesQuest;
using Config::DatingRoutesQuestProgress;

VORL_SCREEN_RESOURCE(DatingRoutesScreen, "DatingRoutesScreen", DatingRoutesScreenView)

namespace {

// The not-enough-money reason of a quest's skip.
constexpr int32_t kDatingBuySkipQuestReason = 12;

// Null while no Openers instance exists. The callers here test the result and skip the opening, so
// a tap then has no visible effect instead of crashing.
UI::Openers* DatingScreenUi() { return UI::Openers::hasInstance() ? UI::Openers::instance() : nullptr; }

// The gallery's record: the restaurant with two characters (one name with markup) and a paid dialog.
std::shared_ptr<DatingRoutesConfig> GalleryDatingRecord() {
  auto record = std::make_shared<DatingRoutesConfig>();
  // Must equal the id of a location in the record: the view finds its location by comparing the
  // two, and with no match the title and the character names come out empty.
  record->currentLocationId = "restaurant";
  DatingRoutesLocation park;
  park.id = "restaurant";
  park.status = DatingRoutesLocationStatus::available;
  DatingRoutesGirl mira;
  mira.id = "mira";
  mira.name = "Mira";
  DatingRoutesDialog paid;
  paid.code = "mira_d2";
  paid.status = DatingRoutesDialogStatus::notPaid;
  paid.paidInfo = std::make_shared<DatingRoutesPaidContentInfo>();
  paid.paidInfo->title = "A date with her";
  paid.paidInfo->description = "Unlock the dialog";
  paid.paidInfo->buttonText = "Unlock";
  paid.paidInfo->price = std::make_shared<ProductBasic>(ProductBasic{40, ProductType::Coins});
  mira.dialogs.push_back(paid);
  mira.targetDialogCode = "mira_d2";
  DatingRoutesGirl lena;
  lena.id = "lena";
  lena.name = "<b>Lena</b>";
  // The characters are copied in here, so everything about mira has to be filled in before this
  // line; later changes to the local would not reach the record. The same holds for park at the
  // push_back below.
  park.girls = {mira, lena};
  park.currentGirl = "mira";
  record->locations.push_back(park);
  return record;
}

// The gallery's quest: Mira's dialog played, her vorl quest with a way into a room and a paid skip.
std::shared_ptr<DatingRoutesConfig> GalleryDatingQuestRecord() {
  auto record = GalleryDatingRecord();
  // A reference into the record, so the edits below change the dialog the record holds rather than
  // a copy.
  DatingRoutesDialog& dialog = record->locations.front().girls.front().dialogs.front();
  dialog.status = DatingRoutesDialogStatus::completed;
  // The view looks at paidInfo before the quest when it draws a sample. If it stayed set, the paid
  // panel would show in place of the quest panel this record is for.
  dialog.paidInfo.reset();
  dialog.quest = std::make_shared<DatingRoutesQuest>();
  dialog.quest->type = "vorl";
  dialog.quest->titleText = "{girlName} waits";
  dialog.quest->mainText = "Get 2 vorls in a room";
  dialog.quest->questProgress = std::make_shared<DatingRoutesQuestProgress>(DatingRoutesQuestProgress{1, 2});
  auto skip = std::make_shared<DatingRoutesAdsContent>();
  skip->price = std::make_shared<ProductBasic>(ProductBasic{25, ProductType::Coins});
  // The first button has no paid content and works by its link; the second carries a 25 coin price
  // and no link. Together they cover both ways a quest button can act.
  dialog.quest->questButtons = {{"To the room", nullptr, InternalLinkType::RoomScreen}, {"Skip", skip, InternalLinkType::Nothing}};
  return record;
}

}  // namespace

// The gallery tab's record: two groups with a photo of every status and a name with markup.
static std::shared_ptr<DatingRoutesConfig> GalleryDatingPhotosRecord() {
  auto record = GalleryDatingRecord();
  record->photoGallery = std::make_shared<Config::DatingRoutesPhotoGallery>();
  auto photo = [](const std::string& id, Config::DatingRoutesPhotoStatus status, bool hot = false, uint64_t price = 0) {
    Config::DatingRoutesPhoto p;
    p.photoId = id;
    p.status = status;
    p.isHot = hot;
    // A price of 0 means no paid content at all, so of the photos below just m3, at 150 coins,
    // gets a paidInfo.
    if (price) {
      p.paidInfo = std::make_shared<Config::DatingRoutesPaidContent>();
      p.paidInfo->price = std::make_shared<ProductBasic>(ProductBasic{price, ProductType::Coins});
    }
    return p;
  };
  using Status = Config::DatingRoutesPhotoStatus;
  record->photoGallery->items = {
      {"Mira", {photo("m1", Status::available), photo("m2", Status::locked, true), photo("m3", Status::notPaid, true, 150)}},
      {"<b>Lena</b>", {photo("l1", Status::blocked), photo("l2", Status::tripleOffer)}}};
  return record;
}

// The dialogs tab's record: Mira with one dialog done and her second current with a quest, Lena
// with all done, a third coming soon.
static std::shared_ptr<DatingRoutesConfig> GalleryDatingDialogsRecord() {
  // Built on the quest record, so Mira's first dialog is already completed and the two added below
  // become her second and third.
  auto record = GalleryDatingQuestRecord();
  DatingRoutesLocation& park = record->locations.front();
  DatingRoutesGirl& mira = park.girls[0];
  DatingRoutesDialog second;
  second.code = "mira_d3";
  second.status = DatingRoutesDialogStatus::available;
  second.quest = std::make_shared<DatingRoutesQuest>();
  second.quest->bannerText = "{amount} vorls to go";
  second.quest->questProgress = std::make_shared<DatingRoutesQuestProgress>(DatingRoutesQuestProgress{1, 3});
  mira.dialogs.push_back(second);
  DatingRoutesDialog third;
  third.code = "mira_d4";
  third.status = DatingRoutesDialogStatus::locked;
  mira.dialogs.push_back(third);
  // Has to match the code of the second dialog, the one carrying the quest with progress 1 of 3.
  mira.currentDialogCode = "mira_d3";
  DatingRoutesGirl& lena = park.girls[1];
  DatingRoutesDialog done;
  done.code = "lena_d1";
  done.status = DatingRoutesDialogStatus::completed;
  // The same finished dialog twice is enough here: it gives Lena two dialogs, both completed.
  lena.dialogs = {done, done};
  lena.status = Config::DatingRoutesGirlStatus::completed;
  DatingRoutesGirl nora;
  nora.id = "nora";
  nora.name = "Nora";
  nora.status = Config::DatingRoutesGirlStatus::comingSoon;
  // Added last on purpose of order: mira and lena are references into this list, and growing it
  // may move its elements and leave them dangling. They must not be used after this line.
  park.girls.push_back(nora);
  return record;
}

// The dialog player's record: Mira asks with three answers (one for coins, one for an advert; the
// middle one with markup in its text), the bar a third full.
static std::shared_ptr<DatingRoutesConfig> GalleryDatingPlayerRecord() {
  auto record = GalleryDatingRecord();
  DatingRoutesDialog& dialog = record->locations.front().girls.front().dialogs.front();
  dialog.status = DatingRoutesDialogStatus::available;
  dialog.paidInfo.reset();
  dialog.prefabId = "RemoteSprite";
  DatingRoutesLine line;
  line.code = "mira_l2";
  line.text = "Do you like it here, {user_name}?";
  line.actor = "girl";
  auto answer = [](const std::string& text, int32_t points, uint64_t price, bool ads) {
    DatingRoutesAnswer a;
    a.code = text;
    a.text = text;
    a.flirtPoints = points;
    // A free answer keeps a null paidInfo. An advert answer gets a paidInfo with isAds set and no
    // price, and a coin answer gets one with the price, so of the three below the first is free,
    // the second costs 15 and the third takes an advert.
    if (price || ads) {
      a.paidInfo = std::make_shared<DatingRoutesAdsContent>();
      a.paidInfo->isAds = ads;
      if (price) a.paidInfo->price = std::make_shared<ProductBasic>(ProductBasic{price, ProductType::Coins});
    }
    return a;
  };
  line.answers = {answer("I love it, especially now.", 10, 0, false), answer("Let me buy you a <b>drink</b>.", 20, 15, false),
                  answer("Watch the sunset with me?", 15, 0, true)};
  dialog.lines = {line};
  record->progressBar = std::make_shared<Config::DatingRoutesProgressBar>();
  record->progressBar->active = true;
  record->progressBar->pointsCount = 30;
  record->progressBar->currentPoints = 10;
  record->progressBar->rewards = {ProductBasic{50, ProductType::Coins}};
  return record;
}

// The Sample travels inside std::any. OnShowing recognizes it by its exact type and, when it is
// found, draws the record without touching the live controller.
VORL_GALLERY_SAMPLE(DatingRoutesScreen, "player", [] { return std::any(DatingRoutesScreen::Sample{GalleryDatingPlayerRecord(), DatingRoutesScreen::Sample::Tab::player}); })
VORL_GALLERY_SAMPLE(DatingRoutesScreen, "paid tutorial", [] {
  return std::any(DatingRoutesScreen::Sample{GalleryDatingPlayerRecord(), DatingRoutesScreen::Sample::Tab::paidTutorial});
})
// Another location's layout: the beach with the same characters.
VORL_GALLERY_SAMPLE(DatingRoutesScreen, "beach", [] {
  // The record is built anew for this sample, so changing its ids does not affect the other
  // samples.
  auto record = GalleryDatingRecord();
  // This id and the location's own id below have to change together, since the view looks the
  // location up by comparing them.
  record->currentLocationId = "beach";
  record->locations.front().id = "beach";
  // Without paid info the dialog brings up no buy panel, which would hide the characters standing
  // in this layout.
  for (auto& dialog : record->locations.front().girls.front().dialogs) dialog.paidInfo.reset();
  return std::any(DatingRoutesScreen::Sample{record});
})
VORL_GALLERY_SAMPLE(DatingRoutesScreen, "partner", [] { return std::any(DatingRoutesScreen::Sample{GalleryDatingQuestRecord(), DatingRoutesScreen::Sample::Tab::partner}); })
VORL_GALLERY_SAMPLE(DatingRoutesScreen, "screen tutorial", [] {
  return std::any(DatingRoutesScreen::Sample{GalleryDatingRecord(), DatingRoutesScreen::Sample::Tab::screenTutorial});
})
VORL_GALLERY_SAMPLE(DatingRoutesScreen, "default", [] { return std::any(DatingRoutesScreen::Sample{GalleryDatingRecord()}); })
VORL_GALLERY_SAMPLE(DatingRoutesScreen, "quest", [] { return std::any(DatingRoutesScreen::Sample{GalleryDatingQuestRecord()}); })
VORL_GALLERY_SAMPLE(DatingRoutesScreen, "gallery", [] { return std::any(DatingRoutesScreen::Sample{GalleryDatingPhotosRecord(), DatingRoutesScreen::Sample::Tab::gallery}); })
VORL_GALLERY_SAMPLE(DatingRoutesScreen, "dialogs", [] {
  return std::any(DatingRoutesScreen::Sample{GalleryDatingDialogsRecord(), DatingRoutesScreen::Sample::Tab::dialogs});
})

// ---- Model

DatingRoutesController* DatingRoutesScreen::datingRoutesController() const { return UI::LobbyControllers::Get().datingRoutes; }

// Null when the screen has no collaborators. The view treats a missing service like one that is
// turned off, so the partner steps are left out.
DatingRoutesOnboardingService* DatingRoutesScreen::onboardingService() const {
  const DatingRoutesScreenCollaborators* app = DatingRoutesScreenCollaborators::Of(_links);
  return app ? app->datingRoutesOnboardingService : nullptr;
}

void DatingRoutesScreen::OpenRoomScreen() {
  if (UI::Openers* ui = DatingScreenUi()) ui->OpenRoomScreen(std::any(), FROM_DATING_ROUTES, "");
}

void DatingRoutesScreen::GoToSpeakersRoomScreen() {
  const DatingRoutesScreenCollaborators* app = DatingRoutesScreenCollaborators::Of(_links);
  if (app && app->searchSpeakersRoom) app->searchSpeakersRoom(FROM_DATING_ROUTES);
}

IAdverts* DatingRoutesScreen::advertising() const {
  const DatingRoutesScreenCollaborators* app = DatingRoutesScreenCollaborators::Of(_links);
  return app ? app->advertising : nullptr;
}

// Prepares the screen before the base class shows it. A Sample parameter draws a fixed record;
// otherwise a missing or inactive controller, or one without a record, sends the player back;
// otherwise the controller's events are subscribed and the live record is drawn. All three ways
// end in the base OnShowing.
engine::Routine DatingRoutesScreen::OnShowing(UI::ProgressStatePtr state, std::any parameter) {
  _sample.reset();
  _sampleTab = Sample::Tab::date;
  // The pointer form of any_cast gives null for another type instead of throwing, so an empty
  // parameter or a plain string simply falls through to the live path.
  if (const auto* sample = std::any_cast<Sample>(&parameter)) {
    _sample = sample->record;
    _sampleTab = sample->tab;
  }
  DatingRoutesController* routes = datingRoutesController();
  if (_sample) {
    if (auto* view = _view()) {
      // Before Initialize, because Initialize shows or hides the tab panels from these flags and
      // would otherwise reopen the tab of an earlier showing.
      view->ResetTabs();
      view->Initialize(*_sample, nullptr);
      if (_sampleTab == Sample::Tab::gallery) view->ActivateGalleryTab();
      if (_sampleTab == Sample::Tab::dialogs) view->ShowSampleDialogsTab(*_sample);
      if (_sampleTab == Sample::Tab::player) view->ShowSampleDialogPlayer(*_sample);
      if (_sampleTab == Sample::Tab::paidTutorial) view->ShowSamplePaidTutorial(*_sample);
      if (_sampleTab == Sample::Tab::partner) view->ShowSamplePartnerPanel();
      if (_sampleTab == Sample::Tab::screenTutorial) view->StartDrScreenTutorial();
    }
  } else if (!routes || !routes->isActive() || !routes->config()) {
    Logg::Log("[DatingRoutesScreen] the routes are off; going back");
    GoPreviousScreen();
  } else {
    // A showing that follows another without a hiding between them would otherwise register the
    // handlers twice and redraw twice for one event.
    Unsubscribe();
    if (auto* view = _view()) view->ResetTabs();
    // The very controller subscribed to is kept, so Unsubscribe removes the tokens from it and not
    // from whatever datingRoutesController() returns by then.
    _subscribed = routes;
    _redrawScene = routes->onRedrawScene.Add([this] { OnRedrawScene(); });
    _dialogClear = routes->onDialogClear.Add([this] { OnDialogClear(); });
    _introChange = routes->onIntroSceneChange.Add([this] { OnIntroSceneChange(); });
    _redrawLine = routes->onRedrawCurrentLine.Add([this] { OnRedrawCurrentLine(); });
    Initialization(true);
    // The banner follows the offer's start while the screen shows, and an offer already running.
    if (const DatingRoutesScreenCollaborators* app = DatingRoutesScreenCollaborators::Of(_links); app && app->tripleOfferStarted) {
      // The event is held by a plain pointer, so the weak lifetime beside it is what tells
      // Unsubscribe whether the event may still be reached.
      _offerStarted = app->tripleOfferStarted;
      _offerLifetime = app->lifetime;
      _offerStartedToken = _offerStarted->Add([this] { TripleOfferControllerOnStarted(); });
    }
    ShowTripleOfferBanner();
    // Only a parameter holding exactly a std::string names the place the player came from; with
    // another type no click is recorded. It is read before the parameter is moved into the base
    // call below.
    if (const auto* from = std::any_cast<std::string>(&parameter)) {
      const DatingRoutesDialog* dialog = routes->GetCurrentDialog();
      Statistic::Send("dating_routes_screen_click", dialog ? dialog->code : std::string(), *from);
    }
  }
  co_await AScreenViewModel::OnShowing(std::move(state), std::move(parameter));
}

// Unsubscribes first, so no event can redraw the view while it is being cleared, and clears the
// view before the base class hides the screen.
engine::Routine DatingRoutesScreen::OnHiding(UI::ProgressStatePtr state) {
  Unsubscribe();
  if (DatingRoutesController* routes = datingRoutesController()) routes->SetAnimationRt({});
  if (auto* view = _view()) view->Clear();
  co_await AScreenViewModel::OnHiding(std::move(state));
}

// A hard redraw rebuilds the whole view and closes the dialog player. The soft ones below leave an
// open player alone and recheck just the paid panel.
void DatingRoutesScreen::OnRedrawScene() { Initialization(true); }
void DatingRoutesScreen::OnDialogClear() { Initialization(false); }
void DatingRoutesScreen::OnIntroSceneChange() { Initialization(false); }

void DatingRoutesScreen::OnRedrawCurrentLine() {
  // A refresh under the player redraws its line; otherwise the panels follow the new record.
  auto* view = _view();
  if (view && view->dialogsPanelShown()) view->RedrawCurrentLine();
  Initialization(false);
}

void DatingRoutesScreen::TripleOfferControllerOnStarted() { ShowTripleOfferBanner(); }

// Does nothing without a view or collaborators. Called on showing for an offer already running and
// again from the start event, so the view's side has to stand being called repeatedly.
void DatingRoutesScreen::ShowTripleOfferBanner() {
  const DatingRoutesScreenCollaborators* app = DatingRoutesScreenCollaborators::Of(_links);
  if (auto* view = _view(); view && app) view->TryInitializeTripleOfferBanner(app->tripleOffer);
}

void DatingRoutesScreen::Unsubscribe() {
  // The lifetime is tested before the pointer is used: once the owner has gone, the event may have
  // gone with it, and the pointer is then just dropped.
  if (_offerStarted && !_offerLifetime.expired()) _offerStarted->RemoveRegistration(_offerStartedToken);
  _offerStarted = nullptr;
  _offerStartedToken = 0;
  // The offer is dealt with above this return because its registration is separate from the
  // controller's. Both halves clear their pointers, so a second call finds nothing to remove.
  if (!_subscribed) return;
  _subscribed->onRedrawScene.RemoveRegistration(_redrawScene);
  _subscribed->onDialogClear.RemoveRegistration(_dialogClear);
  _subscribed->onIntroSceneChange.RemoveRegistration(_introChange);
  _subscribed->onRedrawCurrentLine.RemoveRegistration(_redrawLine);
  _subscribed = nullptr;
}

// Redraws from the controller's current record, then looks for something to start. The order
// matters: the view must show the record before a dialog is opened over it, and once a dialog has
// become current, the paid search and the tutorial check both give up by themselves.
void DatingRoutesScreen::Initialization(bool isHard) {
  DatingRoutesController* routes = datingRoutesController();
  auto* view = _view();
  if (!routes || !view) return;
  const auto record = routes->config();
  if (!record) return;
  // The dialog player keeps its place across a soft redraw.
  if (isHard || !view->dialogsPanelShown()) view->Initialize(*record, routes);
  else view->CheckPaidContentPanel();
  if (isHard) routes->CheckLocalPushNotifications();
  CheckAutoStartDialog();
  CheckAutoStartPaidDialog();
  CheckTutorial();
}

// Goes through the location's list of pairs in order and returns the first whose character has the
// named dialog in the wanted status. Nothing is found while a dialog is current or outside the
// main scene. The pointers returned lead into the location itself, so they hold only as long as
// its lists stay unchanged.
std::optional<DatingRoutesFoundDialog> DatingRoutesFindAutoStartedDialog(DatingRoutesLocation* location, const Config::DatingRoutesSceneInfo* scene,
                                                                        bool hasCurrentDialog, DatingRoutesDialogStatus status,
                                                                        DatingRoutesDialogStatus breakStatus) {
  if (hasCurrentDialog || !location || !scene || scene->id != DatingRoutesSceneInfoType::main) return std::nullopt;
  for (const Config::DatingRoutesAutoStartedDialog& pair : location->autoStartedDialogs) {
    auto girl = std::find_if(location->girls.begin(), location->girls.end(), [&](const DatingRoutesGirl& g) { return g.id == pair.girl; });
    // A pair naming a character who is not in this location is passed over, and the next pair gets
    // its turn.
    if (girl == location->girls.end()) continue;
    for (DatingRoutesDialog& dialog : girl->dialogs) {
      // Tested before the match, so a dialog in the break status blocks the ones after it for this
      // character. With dialogs completed, available, notPaid and a search for notPaid that breaks
      // on available, the search stops at the second and the third is not returned. The break
      // leaves just this character; the next pair is still tried.
      if (dialog.status == breakStatus) break;
      if (dialog.code == pair.dialog && dialog.status == status) return DatingRoutesFoundDialog{&*girl, &dialog};
    }
  }
  return std::nullopt;
}

std::optional<DatingRoutesFoundDialog> DatingRoutesScreen::TryGetFindDialogByStatus(DatingRoutesDialogStatus status,
                                                                                    DatingRoutesDialogStatus breakStatus) const {
  DatingRoutesController* routes = datingRoutesController();
  if (!routes) return std::nullopt;
  return DatingRoutesFindAutoStartedDialog(routes->GetCurrentLocation(), routes->GetCurrentIntroScene(), routes->GetCurrentDialog() != nullptr,
                                           status, breakStatus);
}

void DatingRoutesScreen::CheckAutoStartDialog() {
  auto* view = _view();
  // Breaking on notPaid keeps the character's order: an available dialog listed after one still to
  // be paid for is not started past it.
  const auto found = TryGetFindDialogByStatus(DatingRoutesDialogStatus::available, DatingRoutesDialogStatus::notPaid);
  if (view && found) view->AutoStartDialog(found->girl->id, found->dialog->code);
}

void DatingRoutesScreen::CheckAutoStartPaidDialog() {
  DatingRoutesController* routes = datingRoutesController();
  auto* view = _view();
  // The mirror of the search above: here an available dialog blocks the paid ones after it, so the
  // buy panel is not offered while she has something to play first.
  const auto found = TryGetFindDialogByStatus(DatingRoutesDialogStatus::notPaid, DatingRoutesDialogStatus::available);
  if (!routes || !view || !found) return;
  // The target has to be set before the view is called, since the view's AutoStartDialogPaidDialog
  // passes no dialog and CheckPaidContentPanel asks the controller for the target.
  routes->SetTargetDialog(*found->girl, *found->dialog);
  view->AutoStartDialogPaidDialog();
}

void DatingRoutesScreen::CheckTutorial() {
  DatingRoutesController* routes = datingRoutesController();
  auto* view = _view();
  const auto record = routes ? routes->config() : nullptr;
  if (!view || !record || !record->ds61Data || !record->ds61Data->dsScreenTutorial) return;
  // Initialization runs on every redraw, so without the tutorialInProgress test each refresh would
  // start the tutorial over and move the hole back to the tab.
  if (routes->GetCurrentDialog() || !routes->IsMainScene() || view->tutorialInProgress()) return;
  view->StartDrScreenTutorial();
}

// Reached from the view's EndTutorial, which drops its own flag first and so calls this once per
// tutorial. A record without ds61Data has nothing to mark, but the completion is still sent.
void DatingRoutesScreen::SetTutorialCompleted() {
  DatingRoutesController* routes = datingRoutesController();
  if (!routes) return;
  if (const auto record = routes->config(); record && record->ds61Data) record->ds61Data->SetTutorialComplete();
  routes->SendScreenTutorialComplete();
}

void DatingRoutesScreen::GoPreviousScreen() {
  Statistic::Send("dating_routes_screen_leave", "", FROM_DATING_ROUTES);
  if (UI::Openers* ui = DatingScreenUi()) ui->ShowPreviousScreen();
}

bool DatingRoutesScreen::TryBuyContent(const DatingRoutesPaidContentInfo& paidContent) const {
  DatingRoutesController* routes = datingRoutesController();
  // Without a controller or player stats the balance counts as 0.
  const uint64_t coins = routes && routes->playerStats() ? routes->playerStats()->money().value() : 0;
  return DatingRoutesCoinsPay(paidContent, coins);
}

void DatingRoutesScreen::TryBuyLocationOrDialog(bool isDialog) {
  DatingRoutesController* routes = datingRoutesController();
  if (!routes) return;
  if (isDialog) routes->BuyDialog();
  else routes->BuyLocation();
}

void DatingRoutesScreen::TryBuySkipQuest(const DatingRoutesAdsContent& paidContent) {
  DatingRoutesController* routes = datingRoutesController();
  // An advert skip carries no price to weigh against the coins: it is not sold here.
  if (!routes || !paidContent.price) return;
  const uint64_t coins = routes->playerStats() ? routes->playerStats()->money().value() : 0;
  // Equal is enough. The subtraction below is unsigned and stays correct because it is reached
  // only with fewer coins than the price: with a price of 25 and 10 coins the dialog is told 15
  // are missing.
  if (coins >= paidContent.price->count) {
    routes->BuySkipQuest();
    return;
  }
  if (UI::Openers* ui = DatingScreenUi())
    ui->ShowNotEnoughMoneyDialog(kDatingBuySkipQuestReason, static_cast<int64_t>(paidContent.price->count - coins));
}

// ---- View

void DatingRoutesScreenView::Initialize(const DatingRoutesConfig& record, DatingRoutesController* controller) {
  // A null controller means a sample record. It is stored first because the checks further down,
  // and callbacks that come later, read the member and not the argument.
  _controller = controller;
  const DatingRoutesLocation* location = nullptr;
  for (const auto& l : record.locations)
    if (l.id == record.currentLocationId) location = &l;
  if (_locationTitle) _locationTitle->SetText(location ? location->id : std::string());
  if (_dialogCounter) _dialogCounter->SetText(controller ? std::to_string(controller->GetAvailableDialogsCount()) : "0");
  BindDialogViews();
  // A full redraw closes the dialog player and clears it. That is why the model calls this method
  // on a soft redraw only when the player is not shown. The tab and panel checks below also refuse
  // to act while the player is open, so the closing has to come first.
  _dialogsPanelView.SetActive(false);
  _dialogsPanelView.player().Clear();
  // The live path passes the controller's own location, not the one found in the record by id; a
  // sample has just the latter.
  UpdateLocationPanel(controller ? controller->GetCurrentLocation() : location, controller);
  // The tabs and the room button wait while an intro scene plays.
  SetInteractableButtons(!controller || controller->IsMainScene());
  // The characters' names, in the layout of the location loaded.
  for (int i = 0; i < kGirlSlots; ++i) {
    // The layout has a fixed number of name slots. With two characters, slots 0 and 1 get names
    // and the rest are emptied, so no name of another location stays behind.
    const bool shown = location && static_cast<size_t>(i) < location->girls.size();
    if (_girlNames[i]) _girlNames[i]->SetText(shown ? location->girls[static_cast<size_t>(i)].name : std::string());
  }
  // Bound once per view; later redraws only hand over new data.
  if (!_galleryBound) {
    _galleryBound = true;
    _galleryPanel.Bind(_galleryContent, engine::Prefabs::FindTemplate(sceneObject(), "_galleryItemPrefab"),
                       engine::Prefabs::FindTemplate(sceneObject(), "_galleryPhotoPrefab"));
  }
  // A record without a photo gallery gives the panel an empty one, which replaces whatever an
  // earlier record had put there.
  _galleryPanel.Initialize(record.photoGallery ? *record.photoGallery : Config::DatingRoutesPhotoGallery{}, controller,
                           [this](engine::Rect rect) { ShowPhotoItemHint(rect); });
  // A refresh keeps the tab the player is on; a new showing starts on the date tab (ResetTabs).
  if (_gallery) _gallery->SetActive(_galleryTabOn);
  if (!_dialogsBound) {
    _dialogsBound = true;
    _dialogsProgressTab.Bind({{_dialogsProgressContent, engine::Prefabs::FindTemplate(sceneObject(), "_dialogsProgressItemPrefab"),
                               engine::Prefabs::FindTemplate(sceneObject(), "_dialogMarkPrefab"), _hintLocation},
                              _fakeGirlsPanel,
                              _fakeTextPanel,
                              _fakeHeroinePanel});
  }
  if (_dialogsProgress) _dialogsProgress->SetActive(_dialogsTabOn);
  // Refills the open dialogs tab from the new record. The call comes after the player has been
  // closed, because it returns early while the player shows.
  if (_dialogsTabOn && controller) OnTabDialogChange(true);
  SetupPagesPanel(record);
  if (_locationLoader) _locationLoader->SetActive(!_galleryTabOn);
  if (!controller) {
    // The gallery's record: the character's paid dialog as the screen shows it.
    const DatingRoutesDialog* paid = nullptr;
    // A sample is judged by the first dialog of the first character, so the sample records keep
    // the dialog they want to show in that place.
    if (location && !location->girls.empty() && !location->girls.front().dialogs.empty())
      paid = &location->girls.front().dialogs.front();
    if (paid && paid->paidInfo) {
      InitializePaidPanel(*paid->paidInfo, true);
    } else {
      _paidDialogPanel.SetActive(false);
      // The characters are handled separately below, so this hides the quest and partner panels
      // without them; HideInfoPanels would hide all three.
      HideQuestAndPartnerPanels();
      // The characters show unless the quest panel stands over them.
      _locationPanel.CharactersSetActive(!(paid && paid->quest));
      if (paid && paid->quest) {
        BindQuestPanel();
        // The location cannot be null here, since paid was taken from it. With no handler the
        // sample's quest buttons lead nowhere.
        _questPanel.Initialize(location->girls.front(), *paid->quest, nullptr);
      }
    }
    if (_coinsText) _coinsText->SetText("120");
    return;
  }
  ListenToCoins(controller->playerStats());
  // Kept non-interactable in the live screen; PressOnDisableLocationButton relies on this and
  // shows its hint only in that state.
  if (_location) _location->SetInteractable(false);
  CheckAutoOpenPhoto();
  CheckShowHandHint();
  // Before CheckInfoPanels, which reads the paid panel flag set here. The other way round, the
  // characters or a quest could come up and then have to give way to the buy panel.
  CheckPaidContentPanel();
  CheckInfoPanels();
  CheckCoinsPanel();
}

void DatingRoutesScreenView::CheckAutoOpenPhoto() {
  const auto record = _controller ? _controller->config() : nullptr;
  if (!record || !record->photoGallery) return;
  for (Config::DatingRoutesPhotoGalleryItem& item : record->photoGallery->items) {
    for (Config::DatingRoutesPhoto& photo : item.photos) {
      if (photo.status != Config::DatingRoutesPhotoStatus::unlocked) continue;
      // Available before the dialog opens, so the next redraw does not open it again.
      photo.SetStatus(Config::DatingRoutesPhotoStatus::available);
      if (UI::Openers* ui = DatingScreenUi())
        ui->ShowDialogImmediately<FeatureDialogs::DatingRoutesGalleryPhotoDialog>(
            std::any(FeatureDialogs::DatingRoutesGalleryPhotoDialog::ShowParameters{photo.photoId, false, false, true}));
      // One photo per call. If two are unlocked, the second keeps its status and opens on a later
      // redraw, so two dialogs do not come up at once.
      return;
    }
  }
}

void DatingRoutesScreenView::StartDrScreenTutorial() {
  _tutorialInProgress = true;
  // Kept in a member because the second step shows the same text again with the hole in another
  // place.
  _tutorialText = Vorl::LocalizationData::instance().GetString("ostrel_dating_routes_screen_tutorial_1",
                                                                "Click on “Dialogues” to flirt with girls");
  // The shade's hole is cut around the tab: it shows and takes its tap through the hole.
  SetTutorialPanel(_tutorialText, _dialogProgressToggle ? engine::RectTransform::Of(_dialogProgressToggle->sceneObject()) : nullptr);
}

void DatingRoutesScreenView::SetTutorialPanel(const std::string& hintText, engine::RectTransform* hintRect) {
  _tutorialPanelView.Bind({_tutorialHint, _hole, sceneObject()});
  _tutorialPanelView.SetTutorialPanel(hintText, hintRect);
}

engine::Routine DatingRoutesScreenView::TutorialSecondStepLater() {
  // OnTabDialogChange starts this routine before it fills the tab, so the rows are looked for only
  // after this wait.
  co_await engine::WaitSeconds(0.3f);
  // The tutorial may have ended during the wait, for instance because a dialog was opened; the
  // shade must not come back then.
  if (!_tutorialInProgress) co_return;
  // The hole takes the first character's row as it was laid out, so her whole row (and its talk
  // button) lies in it; before any row, the row's usual place.
  engine::RectTransform* target = nullptr;
  if (_dialogsProgressContent)
    for (engine::SceneObject* row : _dialogsProgressContent->children())
      if (row->isActiveInTree()) {
        target = engine::RectTransform::Of(row);
        break;
      }
  if (!target && _holeRt) target = engine::RectTransform::Of(_holeRt);
  SetTutorialPanel(_tutorialText, target);
}

// Ends the tutorial once, however often it is called. The pending second step is stopped before
// the shade is hidden, and the model is told last.
void DatingRoutesScreenView::EndTutorial() {
  if (!_tutorialInProgress) return;
  _tutorialInProgress = false;
  Merovint::Utils::CoroutinesHost::StopCoroutine(_tutorialStep);
  _tutorialPanelView.Hide();
  if (auto* model = _viewModel()) model->SetTutorialCompleted();
}

void DatingRoutesScreenView::UpdateLocationPanel(const DatingRoutesLocation* location, DatingRoutesController* controller) {
  if (!_locationBound) {
    _locationBound = true;
    // Set before Bind and before any Initialize, so that the first layout already gets its names
    // and buttons connected.
    _loader.onLayoutLoaded = [this](engine::SceneObject* layout) { OnLocationLayoutLoaded(layout); };
    _loader.Bind(_locationContainer ? _locationContainer.get() : _locationLoader.get(), DatingRoutesLocationLoader::AppLocations(),
                 {_infoTextLine, _userTextLine, _userWomanTextLine, _handHelp, nullptr}, &_locationPanel);
  }
  auto onAnimationComplete = [this](const Config::DatingRoutesAnimation& animation, bool sceneEnded) {
    OnIntroAnimationComplete(animation, sceneEnded);
  };
  // The loaded layout stays for the same location; the panel shows it anew.
  if (!_loader.Initialize(location, controller, onAnimationComplete)) _locationPanel.Initialize(location, controller, onAnimationComplete);
  // The intro takes a tap anywhere on the scene while one of its scenes shows.
  const Config::DatingRoutesSceneInfo* scene = controller ? controller->GetCurrentIntroScene() : nullptr;
  // The button covers the scene, so it has to go on the main scene, where it would take the taps
  // meant for the characters.
  if (_nextIntroButton) _nextIntroButton->sceneObject()->SetActive(scene && scene->id != DatingRoutesSceneInfoType::main);
}

void DatingRoutesScreenView::OnLocationLayoutLoaded(engine::SceneObject* layout) {
  // The last layout's buttons go with it; the new one's lead to its characters.
  _layoutLife = std::make_shared<char>(0);
  std::weak_ptr<char> life = _layoutLife;
  const engine::TemplateParts parts(layout);
  for (int i = 0; i < kGirlSlots; ++i) {
    // Slot 0 looks for "_girlName0" and "_girlButton0", slot 1 for "_girlName1" and
    // "_girlButton1". A layout may lack some of them, which is why both the name and the button
    // are tested before use.
    _girlNames[i] = parts.Find<engine::Text>("_girlName" + std::to_string(i));
    if (auto* button = parts.Find<engine::Button>("_girlButton" + std::to_string(i)))
      button->onClick.AddListener([this, life, i] {
        if (!life.expired()) OnDialogActiveSelect(i);
      });
  }
}

void DatingRoutesScreenView::TryInitializeTripleOfferBanner(const DatingRoutesTripleOfferBanner::Offer& offer) {
  if (!_bannerBound) {
    _bannerBound = true;
    _tripleOfferBanner.Bind(_tripleOfferBannerPanel);
  }
  _tripleOfferBanner.Initialize(offer, DatingRoutesStatPlaces::fromScreenBanner, nullptr);
}

// A tap on the intro either opens what the scene's quest asks for, with the quest's main text as
// the title, or moves on to the next scene. A scene with a quest is not completed here;
// CompleteChangeDialogScene does that when the change dialog reports its end.
void DatingRoutesScreenView::OnNextIntroScenePressed() {
  const Config::DatingRoutesSceneInfo* scene = _controller ? _controller->GetCurrentIntroScene() : nullptr;
  if (!scene) return;
  if (scene->quest) {
    OpenQuestLink(scene->quest->internalLink, scene->quest->mainText, DatingRoutesStatPlaces::fromIntroScene, scene->quest->type);
    return;
  }
  OnSceneIntroSelect();
}

void DatingRoutesScreenView::OnSceneIntroSelect() { SetNextIntroScene(false); }

// Asks the controller to complete the current intro scene. A tap comes with isForce false and is
// ignored while the scene has a locked animation; the end of the scene's own animations comes with
// true and passes. Without a scene an empty id is sent.
void DatingRoutesScreenView::SetNextIntroScene(bool isForce) {
  const Config::DatingRoutesSceneInfo* scene = _controller ? _controller->GetCurrentIntroScene() : nullptr;
  if (!_controller) return;
  // A locked animation holds its scene until it ends.
  if (!isForce && scene &&
      std::any_of(scene->animations.begin(), scene->animations.end(), [](const Config::DatingRoutesAnimation& a) { return a.isLocked; }))
    return;
  _controller->SendCompleteIntroScene(scene ? scene->id : std::string());
}

void DatingRoutesScreenView::OnIntroAnimationComplete(const Config::DatingRoutesAnimation& animation, bool sceneEnded) {
  TryShowStaticAds(animation);
  // Once a scene, from its own end: a scene with two animations moves on once.
  if (sceneEnded) SetNextIntroScene(true);
}

// Blocks or frees the tabs and the room button together. Intro scenes and the dialog player switch
// them off; OnDialogHide gives them back.
void DatingRoutesScreenView::SetInteractableButtons(bool value) {
  for (engine::Button* button : {_dateToggle.get(), _galleryToggle.get(), _dialogProgressToggle.get(), _roomButton.get()})
    if (button) button->SetInteractable(value);
}

void DatingRoutesScreenView::TryShowStaticAds(const Config::DatingRoutesAnimation& animation) {
  DatingRoutesTryShowStaticAds(Adverts(), animation);
}

void DatingRoutesScreenView::OnGoRoomButtonPressed() {
  if (auto* model = _viewModel()) model->OpenRoomScreen();
}

void DatingRoutesScreenView::OnGoSpeakersRoomButtonPressed() {
  if (auto* model = _viewModel()) model->GoToSpeakersRoomScreen();
}

void DatingRoutesScreenView::ListenToCoins(PlayerStats* stats) {
  // Redraws call this again with the same stats, and the registration then stays as it is.
  if (stats == _coinsSource) return;
  // Removed while the screen hides, when the player's stats are surely alive; a view destroyed
  // without hiding leaves a registration that finds its token gone and does nothing.
  if (_coinsSource) _coinsSource->money().onChanged.RemoveRegistration(_coinsListener);
  _coinsSource = stats;
  // The listener can be called after the view has gone, so it holds this token and tests it before
  // touching any member through this.
  std::weak_ptr<char> life = _coinsLife;
  _coinsListener = stats ? stats->money().onChanged.Add([this, life](const uint64_t&) {
    if (!life.expired()) CheckCoinsPanel();
  })
                         : 0;
}

DatingRoutesScreenView::~DatingRoutesScreenView() = default;

// A tap on a character opens her first available dialog. If she has none, her first unpaid dialog
// with paid info becomes the target and the buy panel opens; if she has neither, the tap does
// nothing.
void DatingRoutesScreenView::OnDialogActiveSelect(int girlSlot) {
  if (!_controller) return;
  DatingRoutesLocation* location = _controller->GetCurrentLocation();
  // The negative test stands before the cast, which would turn -1 into a huge unsigned number. A
  // slot beyond the characters of this location is ignored.
  if (!location || girlSlot < 0 || static_cast<size_t>(girlSlot) >= location->girls.size()) return;
  DatingRoutesGirl& girl = location->girls[static_cast<size_t>(girlSlot)];
  auto available = std::find_if(girl.dialogs.begin(), girl.dialogs.end(),
                                [](const DatingRoutesDialog& d) { return d.status == DatingRoutesDialogStatus::available; });
  if (available == girl.dialogs.end()) {
    auto notPaid = std::find_if(girl.dialogs.begin(), girl.dialogs.end(), [](const DatingRoutesDialog& d) {
      return d.status == DatingRoutesDialogStatus::notPaid && d.paidInfo;
    });
    if (notPaid != girl.dialogs.end()) {
      _controller->SetTargetDialog(girl, *notPaid);
      CheckPaidContentPanel();
    }
    return;
  }
  OpenDialog(girl, *available);
}

void DatingRoutesScreenView::AutoStartDialog(const std::string& girlId, const std::string& dialogCode) {
  OnDialogActiveSelect(girlId, dialogCode);
}

void DatingRoutesScreenView::AutoStartDialogPaidDialog() { CheckPaidContentPanel(); }

// Opens a dialog by the character's id and the dialog's code; an empty code takes her first
// available dialog. Unlike the choice by slot, this one does not fall back to an unpaid dialog.
void DatingRoutesScreenView::OnDialogActiveSelect(const std::string& girlId, const std::string& dialogCode) {
  if (!_controller) return;
  DatingRoutesLocation* location = _controller->GetCurrentLocation();
  if (!location) return;
  auto girl = std::find_if(location->girls.begin(), location->girls.end(), [&](const DatingRoutesGirl& g) { return g.id == girlId; });
  if (girl == location->girls.end()) return;
  auto dialog = std::find_if(girl->dialogs.begin(), girl->dialogs.end(), [&](const DatingRoutesDialog& d) {
    return d.status == DatingRoutesDialogStatus::available && (dialogCode.empty() || d.code == dialogCode);
  });
  if (dialog == girl->dialogs.end()) return;
  OpenDialog(*girl, *dialog);
}

// Turns the scene over to the dialog player. The tabs are closed first, because their handlers
// refuse to act once the player shows, and the current dialog is set before the player is
// initialized from the controller. OnDialogHide undoes the hiding and blocking done here.
void DatingRoutesScreenView::OpenDialog(DatingRoutesGirl& girl, const DatingRoutesDialog& dialog) {
  EndTutorial();
  // The date tab comes back under the player; the other tabs close.
  if (_galleryTabOn) OnTabPhotoChange(false);
  _dialogsTabOn = false;
  if (_dialogsProgress) _dialogsProgress->SetActive(false);
  _controller->SetCurrentDialog(girl, dialog);
  HideInfoPanels();
  _paidDialogPanel.SetActive(false);
  if (_locationLoader) _locationLoader->SetActive(false);
  SetInteractableButtons(false);
  BindDialogViews();
  // Before CheckShowHandHint, which hides the hint on the strength of the player being shown.
  _dialogsPanelView.SetActive(true);
  CheckShowHandHint();
  // An advert answer goes on only after the facade's verified reward.
  _dialogsPanelView.Initialize(
      _controller, Adverts(),
      [this](InternalLinkType link) {
        // The gallery is a tab of this screen: the link only switches to it, once the dialog has gone.
        if (link == InternalLinkType::DatingRoutesPhotoGallery) {
          // Only remembered for now: OnTabPhotoChange ignores a switch while the player shows, so
          // the tab is opened at the end of OnDialogHide.
          _openGalleryAfterDialog = true;
          return;
        }
        OpenQuestLink(link, "", DatingRoutesScreen::FROM_DATING_ROUTES, "");
      },
      [this] { OnDialogHide(); });
}

void DatingRoutesScreenView::BindDialogViews() {
  if (_dialogViewsBound) return;
  _dialogViewsBound = true;
  DatingRoutesDialogsPanel::Parts parts;
  parts.root = _dialogsPanel;
  // The slots are filled by position, so the order of this list decides which line kind gets which
  // layout. An entry left out would leave a null pointer in the last slot.
  engine::SceneObject* lines[DatingRoutesDialogsPanel::kLineKinds] = {_narratorLineWithAnswers, _userLineWithAnswers, _lineWithAnswers,
                                                                      _opponentLineWithAnswers};
  std::copy(std::begin(lines), std::end(lines), parts.lines);
  parts.answerPrefab = engine::Prefabs::FindTemplate(sceneObject(), "_answerPrefab");
  parts.girlPanelContainer = _girlPanelContainer;
  parts.girlsPrefabs = {
      {DatingRoutesDialogsGirlType::RemoteSprite, engine::Prefabs::FindTemplate(sceneObject(), "_girlRemoteSpritePrefab")},
      {DatingRoutesDialogsGirlType::RemoteSpriteBig, engine::Prefabs::FindTemplate(sceneObject(), "_girlRemoteSpriteBigPrefab")},
      {DatingRoutesDialogsGirlType::LocalSpriteCenter, engine::Prefabs::FindTemplate(sceneObject(), "_girlLocalSpritePrefab")}};
  parts.counter = _counterText;
  parts.progressBar = _flirtProgressBar;
  parts.flirtPointsText = _flirtPointsText;
  parts.girlEmotion = _girlEmotion;
  parts.tutorialPanel = _tutorialPanel;
  parts.graphicFlyingItemPrefab = engine::Prefabs::FindTemplate(sceneObject(), "_graphicFlyingItemPrefab");
  parts.flyingItemContent = _flyingItemContent;
  parts.productsRewardAppearPanel = _barRewardText;
  parts.coinsPanel = _coinsPanel;
  _dialogsPanelView.Bind(parts);
  _dialogsPanelView.onCoinsNeeded = [this] { CheckCoinsPanel(); };
  _dialogsPanelView.player().onNotEnoughMoney = [](uint64_t missing) {
    if (UI::Openers* ui = DatingScreenUi()) ui->ShowNotEnoughMoneyDialog(9, static_cast<int64_t>(missing));
  };
}

// A refresh under the open player. The full Initialize does not run then, so the gallery's data is
// renewed here along with the line, or the tab would open with old photos after the dialog.
void DatingRoutesScreenView::RedrawCurrentLine() {
  _dialogsPanelView.RedrawCurrentLine();
  const auto record = _controller ? _controller->config() : nullptr;
  if (record)
    _galleryPanel.Initialize(record->photoGallery ? *record->photoGallery : Config::DatingRoutesPhotoGallery{}, _controller,
                             [this](engine::Rect rect) { ShowPhotoItemHint(rect); });
}

// Gives the scene back after a dialog. The player has to be switched off before the checks below,
// because the hand hint, the unpaid dialog's panel and the info panels all hold back while it
// shows.
void DatingRoutesScreenView::OnDialogHide() {
  _dialogsPanelView.HideGirlsElements();
  _dialogsPanelView.SetActive(false);
  if (_locationLoader) _locationLoader->SetActive(true);
  SetInteractableButtons(true);
  CheckShowHandHint();
  if (_controller && _dialogCounter) _dialogCounter->SetText(std::to_string(_controller->GetAvailableDialogsCount()));
  CheckPaidContentPanel();
  CheckInfoPanels();
  CheckCoinsPanel();
  if (_controller) _controller->CheckLocalPushNotifications();
  // Last, because opening the tab reruns the panel checks for the gallery. The flag is cleared
  // first so that the next dialog does not open the gallery as well.
  if (_openGalleryAfterDialog) {
    _openGalleryAfterDialog = false;
    ActivateGalleryTab();
  }
}

void DatingRoutesScreenView::HideInfoPanels() {
  _locationPanel.CharactersSetActive(false);
  HideQuestAndPartnerPanels();
}

// Clears away the quest and partner panels without deciding what comes instead. The partner panel
// is bound here on first use; the methods that show it come through this one first, so they find
// it bound.
void DatingRoutesScreenView::HideQuestAndPartnerPanels() {
  _questPanel.Hide();
  if (!_onboardingBound) {
    _onboardingBound = true;
    _onboardingInfoPanel.Bind({_onboardingPanel, _onboardingTitle, _onboardingButtonText, _onboardingButton, _onboardingButtonHint,
                               _selectedPartnerPanel});
    _onboardingInfoPanel.choosePartnersWidget().Bind(_choosePartnersWidget, _choosePartnersContent,
                                                     engine::Prefabs::FindTemplate(sceneObject(), "_choosePartnerElementPrefab"),
                                                     _choosePartnersSpinner);
  }
  _onboardingInfoPanel.Dispose();
}

IAdverts* DatingRoutesScreenView::Adverts() const {
  auto* model = _viewModel();
  return model ? model->advertising() : nullptr;
}

DatingRoutesOnboardingService* DatingRoutesScreenView::OnboardingService() const {
  auto* model = _viewModel();
  return model ? model->onboardingService() : nullptr;
}

// Decides what stands on the scene, starting each time from hidden panels. The buy panel and the
// player win; then, without an active quest or with the gallery open, the characters show; then
// comes the way back to a chosen partner, and last the quest panel.
void DatingRoutesScreenView::CheckInfoPanels() {
  HideQuestAndPartnerPanels();
  // The buy panel and the dialog player hide the characters themselves.
  if (!_controller || _hasPaidPanel || dialogsPanelShown()) return;
  const auto record = _controller->config();
  DatingRoutesQuest* quest = _controller->GetActiveQuest();
  DatingRoutesGirl* girl = _controller->GetCurrentGirl();
  if (_galleryTabOn || !record || !record->ds61Data || !record->ds61Data->featuresEnabled || !quest || !girl) {
    // During an intro scene the characters stay as the scene has them.
    if (_controller->IsMainScene()) _locationPanel.CharactersSetActive(true);
    return;
  }
  const DatingRoutesDialog* dialog = _controller->GetCurrentDialog();
  // For the character "mira" and the dialog "mira_d2" this sends "mira_mira_d2"; with no current
  // dialog it sends "mira_". It is sent again whenever a recheck gets this far.
  Statistic::Send("dating_sim_quest_popup_show", girl->id + "_" + (dialog ? dialog->code : std::string()), "");
  // The panels stand where the characters do: none of them shows, or takes a tap, under a panel.
  _locationPanel.CharactersSetActive(false);
  // A quest with a partner chosen already: the way back to her room.
  DatingRoutesOnboardingService* onboarding = OnboardingService();
  DatingRoutesOnboardingModel* partners = onboarding && onboarding->isEnabled() ? onboarding->GetModel() : nullptr;
  // The first partner alone counts, and an entry that is null or has no profile yet is treated as
  // no choice, so the quest panel shows instead.
  if (quest->type == "tasks_with_user" && partners && !partners->selectedPartners().empty() &&
      partners->selectedPartners().front() && partners->selectedPartners().front()->profile) {
    _onboardingInfoPanel.ShowSelectedPanel(*partners->selectedPartners().front()->profile,
                                           [this](const ShortProfile& user) { GoToSelectedPartner(user); });
    return;
  }
  BindQuestPanel();
  _questPanel.Initialize(*girl, *quest, [this](InternalLinkType link, const std::shared_ptr<DatingRoutesAdsContent>& paid) {
    OnQuestInfoButtonPressed(link, paid);
  });
}

// Binds the quest panel once, for both live quests and samples. Missing texts give null panels,
// and a missing root leaves both picture lists empty.
void DatingRoutesScreenView::BindQuestPanel() {
  if (_questPanelBound) return;
  _questPanelBound = true;
  DatingRoutesQuestInfoPanel::Parts parts;
  parts.root = _questInfoPanel;
  parts.titleText = _questTitleText;
  parts.annotationText = _questAnnotationText;
  parts.mainText = _questMainText;
  parts.topPanel = _questAnnotationText ? _questAnnotationText->sceneObject() : nullptr;
  parts.bottomPanel = _questMainText ? _questMainText->sceneObject() : nullptr;
  parts.progress = {_questProgressPanel, _questProgressText, _questProgressIcon};
  parts.girlImage = _questGirlImage;
  parts.manImage = _questManImage;
  parts.buttonsContainer = _questButtonsContainer;
  parts.buttonPrefab = engine::Prefabs::FindTemplate(sceneObject(), "_questButtonPrefab");
  // The layout lists the characters' pictures and the quest types' icons as "id=sprite;…".
  std::vector<DatingRoutesGirlsInfoType> girls;
  std::vector<DatingRoutesQuestIconType> icons;
  if (_questInfoPanel) {
    if (auto listed = engine::TemplateValue(_questInfoPanel, "girlInfoTypes"))
      for (auto& [id, sprite] : DatingRoutesLayoutList(*listed)) girls.push_back({id, sprite});
    if (auto listed = engine::TemplateValue(_questInfoPanel, "questIconTypes"))
      for (auto& [type, sprite] : DatingRoutesLayoutList(*listed)) icons.push_back({type, sprite});
  }
  _questPanel.Bind(parts, std::move(girls), std::move(icons));
}

// The first case that applies takes the press: choosing a partner, a paid skip, the gallery tab,
// and last the quest's link. The later cases rely on the earlier ones returning, so the order is
// part of the behavior.
void DatingRoutesScreenView::OnQuestInfoButtonPressed(InternalLinkType internalLink,
                                                      const std::shared_ptr<DatingRoutesAdsContent>& paidContent) {
  if (!_controller) return;
  // It sends its own click statistic when it takes the press, which is why the one below is not
  // reached then.
  if (TryShowPartnersChoosing(internalLink)) return;
  const DatingRoutesQuest* quest = _controller->GetActiveQuest();
  const std::string questType = quest ? quest->type : std::string();
  if (paidContent) {
    Statistic::Send("ds_skip_quest_button_click", questType, "");
    if (auto* model = _viewModel()) model->TryBuySkipQuest(*paidContent);
    return;
  }
  if (internalLink == InternalLinkType::DatingRoutesPhotoGallery) {
    ActivateGalleryTab();
    return;
  }
  const DatingRoutesGirl* girl = _controller->GetCurrentGirl();
  const DatingRoutesDialog* dialog = _controller->GetCurrentDialog();
  // A link value without a name gives null, which must not reach the std::string argument below;
  // an empty string is sent instead.
  const char* linkName = Records::EnumName(internalLink);
  Statistic::Send("dating_sim_quest_popup_click", (girl ? girl->id : std::string()) + "_" + (dialog ? dialog->code : std::string()),
                  questType, linkName ? linkName : "");
  OpenQuestLink(internalLink, "", DatingRoutesStatPlaces::fromDSQuests, questType);
}

bool DatingRoutesScreenView::CheckIsChangeDialogs(InternalLinkType linkType) {
  return linkType == InternalLinkType::DatingSimChangeNameDialog || linkType == InternalLinkType::DatingSimChangeAgeDialog ||
         linkType == InternalLinkType::DatingSimChangePhotoDialog;
}

// Opens the link of a quest or an intro scene. The gallery is a tab of this screen, most links go
// to the openers as they are, and the three change dialogs get parameters with callbacks that
// bring the result back here.
void DatingRoutesScreenView::OpenQuestLink(InternalLinkType linkType, const std::string& text, const std::string& statPlace,
                                           const std::string& statVal) {
  if (linkType == InternalLinkType::DatingRoutesPhotoGallery) {
    ActivateGalleryTab();
    return;
  }
  UI::Openers* ui = DatingScreenUi();
  if (!ui) return;
  if (!CheckIsChangeDialogs(linkType)) {
    ui->OpenInternalLink(linkType, statPlace, statVal);
    return;
  }
  // The photo of the game's onboarding must be given: no way back, and the skip only where the
  // onboarding allows it.
  DatingRoutesOnboardingService* onboarding = OnboardingService();
  // True for the photo dialog alone and only while onboarding is on. It then sets canClose to
  // false, while the skip button is hidden only if the onboarding record asks for that too; the
  // name and age dialogs can be closed in any case.
  const bool onboardingPhoto = linkType == InternalLinkType::DatingSimChangePhotoDialog && onboarding && onboarding->isEnabled();
  const std::shared_ptr<Config::DatingRoutesOnboardingInfo> onboardingInfo = onboarding ? onboarding->config() : nullptr;
  FeatureDialogs::DatingSimChangeDialogsParameters parameters;
  parameters.isDatingRoutes = true;
  parameters.titleText = text;
  parameters.dialogContentKey = FeatureDialogs::DatingSimChangeContentDialogType::DEFAULT_CONTENT_KEY;
  parameters.canClose = !onboardingPhoto;
  parameters.isHideSkipButton = onboardingPhoto && onboardingInfo && onboardingInfo->isHideSkipButton;
  // The dialog may end after this screen has been cleared. Clear replaces the token, so the
  // callbacks below then do nothing.
  std::weak_ptr<char> life = _partnerLife;
  parameters.onSceneCompleted = [this, life](InternalLinkType type) {
    if (!life.expired()) CompleteChangeDialogScene(type);
  };
  parameters.onHideUncompleted = [this, life](InternalLinkType type) {
    if (!life.expired()) OnChangeDialogHideUncompleted(type);
  };
  ui->OpenInternalLink(linkType, statPlace, statVal, std::any(std::move(parameters)));
}

// What a finished change dialog completes depends on where it was opened: in the intro it
// completes the current scene, whatever the dialog's type; on the main scene just the onboarding
// photo counts, and it completes the client quest.
void DatingRoutesScreenView::CompleteChangeDialogScene(InternalLinkType dialogType) {
  if (!_controller) return;
  const Config::DatingRoutesSceneInfo* scene = _controller->GetCurrentIntroScene();
  if (scene && scene->id != DatingRoutesSceneInfoType::main) {
    _controller->SendCompleteIntroScene(scene->id);
    return;
  }
  DatingRoutesOnboardingService* onboarding = OnboardingService();
  if (dialogType == InternalLinkType::DatingSimChangePhotoDialog && onboarding && onboarding->isEnabled()) _controller->CompleteClientQuest();
}

// A photo dialog left unfinished during onboarding leaves the quest open, so the panels are
// checked again to show it.
void DatingRoutesScreenView::OnChangeDialogHideUncompleted(InternalLinkType dialogType) {
  DatingRoutesOnboardingService* onboarding = OnboardingService();
  if (dialogType == InternalLinkType::DatingSimChangePhotoDialog && onboarding && onboarding->isEnabled()) CheckRestrictionPanel();
}

void DatingRoutesScreenView::CheckRestrictionPanel() { CheckInfoPanels(); }

// Takes over the press for a quest of the type "tasks_with_user" when there is an onboarding
// service, and returns true so the caller stops. For other quests it returns false before changing
// or sending anything.
bool DatingRoutesScreenView::TryShowPartnersChoosing(InternalLinkType internalLink) {
  const DatingRoutesQuest* quest = _controller ? _controller->GetActiveQuest() : nullptr;
  DatingRoutesOnboardingService* onboarding = OnboardingService();
  if (!quest || quest->type != "tasks_with_user" || !onboarding) return false;
  const DatingRoutesGirl* girl = _controller->GetCurrentGirl();
  const DatingRoutesDialog* dialog = _controller->GetCurrentDialog();
  const char* linkName = Records::EnumName(internalLink);
  Statistic::Send("dating_sim_quest_popup_click", (girl ? girl->id : std::string()) + "_" + (dialog ? dialog->code : std::string()),
                  quest->type, linkName ? linkName : "");
  // Clears the scene, and binds the partner panel if needed, before the loading state is shown on
  // it.
  HideInfoPanels();
  _onboardingInfoPanel.ShowPartnersPreview();
  std::weak_ptr<char> life = _partnerLife;
  // Both ends leave the loading state: the list shows, or the panels are checked again.
  onboarding->GetPartnersForQuest(
      [this, life](const std::vector<ShortProfile>& partners) {
        if (!life.expired()) OnOnboardingPartnersLoaded(partners);
      },
      [this, life] {
        if (!life.expired()) CheckInfoPanels();
      });
  return true;
}

void DatingRoutesScreenView::OnOnboardingPartnersLoaded(const std::vector<ShortProfile>& partners) {
  _onboardingInfoPanel.ShowChoosePartnerPanel(partners, [this](const ShortProfile& user) { GoToSelectedPartner(user); });
}

void DatingRoutesScreenView::GoToSelectedPartner(const ShortProfile& user) {
  DatingRoutesOnboardingService* onboarding = OnboardingService();
  // An inactive button means a choice is already on its way, so a second press is dropped instead
  // of sending another request.
  if (!onboarding || !_onboardingInfoPanel.buttonActive()) return;
  // One choice at a time: the button takes no press until the server has answered.
  _onboardingInfoPanel.SetButtonActive(false);
  std::weak_ptr<char> life = _partnerLife;
  // A copy, because the failure callback may run after this method has returned and the caller's
  // reference is no longer valid.
  const ShortProfile partner = user;
  onboarding->SelectOnboardingPartner(
      user, "scene",
      [this, life] {
        if (!life.expired()) OnPartnerSelectionCompleted();
      },
      [this, life, partner] {
        if (!life.expired()) OnPartnerSelectionFailed(partner);
      });
}

void DatingRoutesScreenView::OnPartnerSelectionCompleted() {
  if (UI::Openers* ui = DatingScreenUi()) ui->OpenInternalLink(InternalLinkType::RoomScreen, DatingRoutesStatPlaces::fromDSQuests, "tasks_with_user");
}

// Called after the server refused the choice. The panels are checked twice: right away under the
// dialog, and again when the dialog's own callback runs.
void DatingRoutesScreenView::OnPartnerSelectionFailed(const ShortProfile& partner) {
  if (UI::Openers* ui = DatingScreenUi())
    ui->ShowDialogImmediately<FeatureDialogs::DatingRoutesOnboardingJoinPartnerFailedDialog>(
        std::any(FeatureDialogs::DatingRoutesOnboardingJoinPartnerFailedDialog::ShowParameters{
            // The dialog can outlive the view, so its callback holds a weak handle and asks for
            // the view at the moment it runs.
            partner.firstName, [self = weak<DatingRoutesScreenView>()] {
              if (auto* view = self.get()) view->CheckInfoPanels();
            }}));
  // The panels come back at once; the dialog only tells why.
  CheckInfoPanels();
}

// Decides whether something is for sale now. An unpaid location goes before an unpaid dialog, and
// the gallery tab shows neither. The flag is cleared first and set again only by
// InitializePaidPanel, so a panel that is no longer needed frees the place for CheckInfoPanels.
void DatingRoutesScreenView::CheckPaidContentPanel() {
  _hasPaidPanel = false;
  if (_controller && !_galleryTabOn) {
    DatingRoutesLocation* location = _controller->GetCurrentTargetLocation();
    // A locked location with no paid info has nothing to sell, so it is unlocked straight away.
    // The status is read again just below, after that call.
    if (location && location->status == DatingRoutesLocationStatus::locked && !location->paidInfo)
      _controller->UnlockLocation(*location);
    DatingRoutesDialog* dialog = _controller->GetTargetDialog();
    if (location && location->status == DatingRoutesLocationStatus::notPaid && location->paidInfo) {
      InitializePaidPanel(*location->paidInfo, false);
      return;
    }
    // Under the open player no buy panel is raised, as it would lie over the dialog being played.
    if (dialog && dialog->paidInfo && dialog->status == DatingRoutesDialogStatus::notPaid && !dialogsPanelShown()) {
      InitializePaidPanel(*dialog->paidInfo, true);
      return;
    }
  }
  _paidDialogPanel.SetActive(false);
}

void DatingRoutesScreenView::BindPaidDialogPanel() {
  if (_paidPanelBound) return;
  _paidPanelBound = true;
  _paidDialogPanel.Bind({_datingRoutesPaidPanel, _title, _description, _buttonText, _buttonPriceText, _coinsPanel});
  // The balance is the server's, as the last status reported it.
  _paidDialogPanel.coins = [this]() -> uint64_t {
    return _controller && _controller->playerStats() ? _controller->playerStats()->money().value() : 0;
  };
  _paidDialogPanel.onNotEnoughMoney = [](int32_t reason, int64_t missing) {
    if (UI::Openers* ui = DatingScreenUi()) ui->ShowNotEnoughMoneyDialog(reason, missing);
  };
}

// Puts the buy panel in place of the characters and the quest. The flag set here makes the later
// CheckInfoPanels leave the scene alone. The bool handed back through the callback picks the
// purchase: true buys the dialog, false the location.
void DatingRoutesScreenView::InitializePaidPanel(const DatingRoutesPaidContentInfo& info, bool isDialog) {
  HideInfoPanels();
  _hasPaidPanel = true;
  BindPaidDialogPanel();
  _paidDialogPanel.Initialize(info, isDialog, [this](bool dialog) {
    if (auto* model = _viewModel(); model && _controller) model->TryBuyLocationOrDialog(dialog);
  });
  CheckCoinsPanel();
}

void DatingRoutesScreenView::CheckCoinsPanel() {
  // Shown when some quest button costs coins too; never hidden here.
  // The balance is the server's, as the last status reported it.
  if (_coinsText && _controller && _controller->playerStats())
    _coinsText->SetText(std::to_string(_controller->playerStats()->money().value()));
  if (_coinsPanel) _coinsPanel->SetActive(true);
}

void DatingRoutesScreenView::OnBackButtonPressed() {
  if (auto* model = _viewModel()) model->GoPreviousScreen();
}

// The date tab is the gallery tab turned round: choosing it arrives as OnTabPhotoChange(false),
// and leaving it as OnTabPhotoChange(true).
void DatingRoutesScreenView::OnTabDateChange(bool selected) { OnTabPhotoChange(!selected); }

// Switches between the gallery and the scene, then works out the panels anew. The flag has to be
// set before the three checks at the end, since the paid and info panels both read it.
void DatingRoutesScreenView::OnTabPhotoChange(bool selected) {
  // The dialog player covers the tabs: nothing switches under it.
  if (dialogsPanelShown()) return;
  // The tabs are one group: the dialogs tab closes when another is chosen.
  if (_dialogsTabOn) {
    _dialogsTabOn = false;
    if (_dialogsProgress) _dialogsProgress->SetActive(false);
  }
  _galleryTabOn = selected;
  if (selected) _locationPanel.StopHintLoop();
  if (_gallery) _gallery->SetActive(selected);
  if (_locationLoader) _locationLoader->SetActive(!selected);
  if (_hintLocation && !selected) _hintLocation->Hide();
  CheckPaidContentPanel();
  CheckInfoPanels();
  CheckCoinsPanel();
}

void DatingRoutesScreenView::ActivateGalleryTab() { OnTabPhotoChange(true); }

// Changes just the flags and leaves the panels as they are; the Initialize that follows in
// OnShowing shows or hides them to match.
void DatingRoutesScreenView::ResetTabs() {
  _galleryTabOn = false;
  _dialogsTabOn = false;
}

// Draws the player from a sample record by hand, without OpenDialog, which needs a controller.
void DatingRoutesScreenView::ShowSampleDialogPlayer(const DatingRoutesConfig& record) {
  BindDialogViews();
  HideInfoPanels();
  _paidDialogPanel.SetActive(false);
  if (_locationLoader) _locationLoader->SetActive(false);
  _dialogsPanelView.ShowSample(record);
}

void DatingRoutesScreenView::ShowSamplePaidTutorial(const DatingRoutesConfig& record) {
  ShowSampleDialogPlayer(record);
  _dialogsPanelView.ShowSampleTutorial(record);
}

void DatingRoutesScreenView::ShowSamplePartnerPanel() {
  HideInfoPanels();
  std::vector<ShortProfile> candidates(3);
  // One name for each of the three candidates; the two counts have to stay equal, or the loop
  // below reads past this array. The last name carries markup to show how the panel treats it.
  const char* names[] = {"Anna", "Kate", "<b>Zoe</b>"};
  for (size_t i = 0; i < candidates.size(); ++i) {
    candidates[i].userId = 8801 + i;
    candidates[i].firstName = names[i];
  }
  _onboardingInfoPanel.ShowPartnersPreview();
  _onboardingInfoPanel.ShowChoosePartnerPanel(candidates, nullptr);
}

void DatingRoutesScreenView::ShowSampleDialogsTab(const DatingRoutesConfig& record) {
  _dialogsTabOn = true;
  if (_dialogsProgress) _dialogsProgress->SetActive(true);
  if (!record.locations.empty()) _dialogsProgressTab.Initialize(record.locations.front(), nullptr, nullptr, nullptr);
}

void DatingRoutesScreenView::SetupPagesPanel(const DatingRoutesConfig& record) {
  // A record without ds61Data keeps the tab visible; it goes only when the record asks for it.
  const bool hidden = record.ds61Data && record.ds61Data->hideDialogsTab;
  if (_dialogProgressToggle) _dialogProgressToggle->sceneObject()->SetActive(!hidden);
}

void DatingRoutesScreenView::OnTabDialogChange(bool selected) {
  if (dialogsPanelShown()) return;
  // Before _dialogsTabOn is set below: OnTabPhotoChange closes the dialogs tab when it finds that
  // flag on, and would undo the switch being made here.
  if (selected && _galleryTabOn) OnTabPhotoChange(false);
  _dialogsTabOn = selected;
  if (_dialogsProgress) _dialogsProgress->SetActive(selected);
  if (!selected || !_controller) return;
  const DatingRoutesLocation* location = _controller->GetCurrentLocation();
  if (!location) return;
  // The tutorial's second step: the hole moves to the tab's characters once the tab has opened.
  if (_tutorialInProgress) {
    // A refresh with this tab open comes through here again, so the step still waiting is stopped
    // before a new one starts, and the hole is not placed twice.
    Merovint::Utils::CoroutinesHost::StopCoroutine(_tutorialStep);
    _tutorialStep = Merovint::Utils::CoroutinesHost::StartCoroutine(TutorialSecondStepLater());
  }
  _dialogsProgressTab.Initialize(
      *location, _controller, [this](const std::string& girlId, const std::string& code) { OnDialogActiveSelect(girlId, code); },
      [this] { OnDialogProgressHide(); });
}

// Closes the dialogs tab first and then goes back to the date tab, which brings the scene back and
// rechecks the panels.
void DatingRoutesScreenView::OnDialogProgressHide() {
  OnTabDialogChange(false);
  OnTabDateChange(true);
}

// The hint beside a photo, with the text chosen by the record; without a record the second key is
// used, the same as when isForWoman is false.
void DatingRoutesScreenView::ShowPhotoItemHint(engine::Rect rect) {
  const auto record = _controller ? _controller->config() : nullptr;
  const char* key = record && record->isForWoman ? "ostrel_dating_routes_photo_hint" : "ostrel_dating_routes_paid_content_photo_hint";
  const std::string text = Vorl::LocalizationData::instance().GetString(key, "Available in the event");
  if (_hintLocation) _hintLocation->Show(rect, engine::Markup::Plain(text), true, false, nullptr);
}

void DatingRoutesScreenView::PressOnDisableLocationButton() {
  const auto record = _controller ? _controller->config() : nullptr;
  // The hint explains why the location button cannot be used, so it is kept to that case: the
  // button is there but disabled, on the main scene, with no player open. The controller needs no
  // test of its own, since a record can only have come from it.
  if (!record || record->isForWoman || !_location || _location->interactable() || !_controller->IsMainScene() || dialogsPanelShown()) return;
  const std::string text = record->isProgressAvailable
                               ? Vorl::LocalizationData::instance().GetString("ostrel_dating_routes_location_hint",
                                                                              "Complete all the tasks of Lena and Nora to open new locations")
                               : Vorl::LocalizationData::instance().GetString("ostrel_dating_routes_location_hint_coming_soon",
                                                                              "The location section will open soon!");
  if (_hintLocation)
    _hintLocation->Show(Utils::Extensions::GetScreenRect(engine::RectTransform::Of(_location->sceneObject())), engine::Markup::Plain(text), true,
                        false, nullptr);
}

// Hidden whenever the player shows, so it has to be called again after the player opens and after
// it closes.
void DatingRoutesScreenView::CheckShowHandHint() {
  if (_dialogsHandHint) _dialogsHandHint->SetActive(_controller && _controller->IsNeedShowHintOnDialogButton() && !dialogsPanelShown());
}

// Stops what runs and listens, but keeps the panels bound, so the next showing only needs
// Initialize. The coin listener is removed here while the stats it is registered with are still at
// hand.
void DatingRoutesScreenView::Clear() {
  _tripleOfferBanner.UnSubscribeEvents();
  _locationPanel.Clear();
  // Answers of partner requests still under way change nothing on a screen that has gone.
  _partnerLife = std::make_shared<char>(0);
  _onboardingInfoPanel.Dispose();
  _dialogsPanelView.Clear();
  _galleryPanel.Clear();
  if (_hintLocation) _hintLocation->Hide();
  ListenToCoins(nullptr);
}

bool DatingRoutesScreenView::dialogsPanelShown() const { return _dialogsPanelView.shown(); }
std::string DatingRoutesScreenView::coinsText() const { return _coinsText ? _coinsText->text() : std::string(); }
std::string DatingRoutesScreenView::lineText() const { return _dialogsPanelView.lineText(); }

}  // namespace Vorl
