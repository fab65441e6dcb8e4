/*
 * Builds the medal dialogs: the progress of one medal with a page per stage, the notice of a new
 * medal, and the promo. In the progress dialog the view passes the medal to the configurator,
 * which makes the pages, ties the stage buttons to the pager and scrolls to the opening page; the
 * equip button then hands the medal's type to the caller's callback. The stage buttons and the
 * pager report to each other through the configurator, so the glow follows the page. The other two
 * dialogs lead to the medals screen and hide.
 */
#include "dialogs/progress/AchievementMedalDialogs.h"

#include <algorithm>

#include "analytics/Statistic.h"
#include "core/utils/text/LocalizationData.h"
#include "core/utils/text/TextUtils.h"
#include "data/config/GameConfig.h"
#include "engine/loop/Scene.h"
#include "engine/device/Preferences.h"
#include "engine/ui/PictureSaturation.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/Markup.h"
#include "engine/ui/UiElements.h"
#include "progress/mentors/AchievementMedalsScreen.h"
#include "ui/framework/DeclaredPartsBinding.h"
#include "ui/framework/Gallery.h"
#include "ui/framework/Openers.h"
#include "ui/widgets/RemoteRawImage.h"
#include "ui/widgets/paging/HorizontalPager.h"

namespace Vorl::FeatureDialogs {

VORL_PART_BINDING(AchievementStageProgressBar);
VORL_PART_BINDING(MedalProgressDialogContentConfigurator);
VORL_PART_BINDING(Widgets::HorizontalPager);

namespace {
std::string MedalDialogText(const std::string& key, const std::string& fallback) {
  return LocalizationData::instance().GetString(key, fallback);
}

void MedalShown(engine::SceneObject* object, bool shown) {
  // Takes a missing part without complaint, so callers can pass optional parts unchecked, and
  // leaves an object alone that is already in the wanted state.
  if (object && object->isActive() != shown) object->SetActive(shown);
}

UI::AchievementMedalProgressParameters GalleryMedalProgress(uint32_t stage, MedalVersion version) {
  auto medal = std::make_shared<Config::AchievementMedal>();
  medal->version = version;
  medal->medalType = MedalTypes::sendGifts;
  medal->currentStage = stage;
  // Stage 0 comes with an empty name, which makes the sample show the locked title and a disabled
  // equip button.
  medal->currentStageName = stage ? "Gift <b>giver</b>" : "";
  medal->currentPoints = 240;
  medal->count = 1;
  medal->stages = {{1, 50, "Gift <b>giver</b>", "Send 50 gifts"}, {2, 200, "Generous", "Send 200 gifts"},
                   {3, 1000, "Patron", "Send 1000 gifts"}};
  UI::AchievementMedalProgressParameters parameters;
  parameters.medal = medal;
  return parameters;
}

void OpenMedalsScreen(const char* place, std::any parameter) {
  Statistic::Send("achievement_medals_screen_open", "", place);
  // The parameter is passed on as it is; an empty one carries no choice of tab.
  if (UI::Openers::hasInstance()) UI::Openers::instance()->ShowScreenNamed("AchievementMedalsScreen", std::move(parameter));
}

// Runs while the program's statics are initialized and registers the widgets under their names.
// The value itself is never read; it exists so that the lambda runs.
[[maybe_unused]] const bool kMedalWidgetsRegistered = [] {
  engine::ComponentRegistry::Register<AchievementStageProgressBar>("AchievementStageProgressBar");
  engine::ComponentRegistry::Register<AchievementStageElement>("AchievementStageElement");
  engine::ComponentRegistry::Register<AchievementStageButtonView>("AchievementStageButtonView");
  engine::ComponentRegistry::Register<AchievementStageButtonsPanel>("AchievementStageButtonsPanel");
  engine::ComponentRegistry::Register<MedalProgressDialogContentConfigurator>("MedalProgressDialogContentConfigurator");
  return true;
}();
}  // namespace

VORL_DIALOG_RESOURCE(AchievementMedalProgressDialog, "AchievementMedalProgressDlg", AchievementMedalProgressDialogView)
VORL_DIALOG_ANSWERS(UI::AchievementMedalProgressDialogKey, AchievementMedalProgressDialog)
VORL_GALLERY_SAMPLE(AchievementMedalProgressDialog, "earned", [] { return std::any(GalleryMedalProgress(1, MedalVersion::achievement)); })
VORL_GALLERY_SAMPLE(AchievementMedalProgressDialog, "unearned", [] { return std::any(GalleryMedalProgress(0, MedalVersion::achievement)); })
VORL_GALLERY_SAMPLE(AchievementMedalProgressDialog, "rating", [] { return std::any(GalleryMedalProgress(2, MedalVersion::ratingLeagues)); })
VORL_DIALOG_RESOURCE(AchievementMedalReceivedDialog, "AchievementMedalReceivedDlg", AchievementMedalReceivedDialogView)
VORL_DIALOG_ANSWERS(UI::AchievementMedalReceivedDialogKey, AchievementMedalReceivedDialog)
VORL_GALLERY_SAMPLE(AchievementMedalReceivedDialog, "default", [] {
  UI::AchievementMedalReceivedParameters parameters;
  parameters.medalData.version = MedalVersion::achievement;
  parameters.medalData.medalType = MedalTypes::sendGifts;
  parameters.medalData.currentStage = 2;
  parameters.medalData.currentStageName = "Generous <b>soul</b>";
  return std::any(parameters);
})
VORL_DIALOG_RESOURCE(AchievementMedalsPromoDialog, "AchievementMedalsPromoDlg", AchievementMedalsPromoDialogView)
VORL_DIALOG_ANSWERS(UI::AchievementMedalsPromoDialogKey, AchievementMedalsPromoDialog)
VORL_GALLERY_SAMPLE(AchievementMedalsPromoDialog, "default", [] { return std::any(); })

// ---- The stage widgets

void AchievementStageProgressBar::Initialize(uint32_t current, uint32_t max) {
  // The parts are bound before the setters, which silently do nothing for a part that is not
  // there.
  BindDeclaredParts(engine::TemplateParts(sceneObject()));
  SetText(current, max);
  SetProgress(current, max);
}

void AchievementStageProgressBar::SetText(uint32_t current, uint32_t max) {
  // The count stops at the goal: 240 points show as "50/50" for a goal of 50 and as "240/1000" for
  // a goal of 1000.
  if (_progressText) _progressText->SetText(std::to_string(std::min(current, max)) + "/" + std::to_string(max));
}

void AchievementStageProgressBar::SetProgress(uint32_t current, uint32_t max) {
  // A goal of 0 is reached at once.
  const float fill = max == 0 ? 1.0f : std::clamp(static_cast<float>(current) / static_cast<float>(max), 0.0f, 1.0f);
  // 240 points of 1000 fill 0.24 of the bar; 240 of 50 would be 4.8 and is held at 1.
  if (_progressFill) _progressFill->SetFillAmount(fill);
}

void AchievementStageElement::Initialize(const Config::AchievementMedalStage& stageData, const Config::AchievementMedal& medal) {
  BindDeclaredParts(engine::TemplateParts(sceneObject()));
  // Stage names and descriptions are the server's texts: shown as they are.
  if (_achievementName) _achievementName->SetText(stageData.stageName);
  if (_achievementDescription) _achievementDescription->SetText(stageData.stageDescription);
  AchievementMedalCountView::Initialize(medal.medalType, stageData.stage, medal.count);
  // A stage above the medal's current one is not earned yet. With current stage 1, the page of
  // stage 1 keeps its colours and those of stages 2 and 3 are greyed.
  _grey = medal.currentStage < stageData.stage;
  if (_medalImage)
    if (auto* picture = _medalImage->sceneObject()->FindComponent<engine::Image>())
      engine::SetSaturation(*picture, _grey ? _grayscale : 1.0f);
  // Only the achievement version counts points towards a goal; for other versions the bar is
  // hidden and left unfilled.
  const bool bar = medal.version == MedalVersion::achievement;
  if (_progressBar) MedalShown(_progressBar->sceneObject(), bar);
  if (bar) InitializeProgressBar(medal, stageData.pointsGoal);
}

void AchievementStageElement::InitializeProgressBar(const Config::AchievementMedal& medal, uint32_t pointsGoal) {
  // The points belong to the whole medal and the goal to the stage, so each page measures the same
  // points against its own goal.
  if (_progressBar) _progressBar->Initialize(medal.currentPoints, pointsGoal);
}

void AchievementStageButtonView::Initialize(std::function<void(int)> onPressed, int index) {
  BindDeclaredParts(engine::TemplateParts(sceneObject()));
  _onPressed = std::move(onPressed);
  _index = index;
  // A template without the declared button part can carry the button on its own object instead.
  engine::Button* button = _button ? _button.get() : sceneObject()->FindComponent<engine::Button>();
  // A repeated Initialize replaces the callback and the index but adds no second listener; the one
  // listener reads both at the time of the press.
  if (button && !_listening) {
    _listening = true;
    button->onClick.AddListener([self = weak<AchievementStageButtonView>()] {
      if (auto* view = self.get()) view->OnPressed();
    });
  }
}

void AchievementStageButtonView::SetGlow(bool flag) { MedalShown(_glow, flag); }

bool AchievementStageButtonView::glowing() const { return _glow && _glow->isActive(); }

void AchievementStageButtonView::OnPressed() {
  if (_onPressed) _onPressed(_index);
}

void AchievementStageButtonsPanel::Initialize(std::function<void(int)> onPressed) {
  _onPressed = std::move(onPressed);
  // Collected anew on each call. A button's place in the list becomes its index, which is used as
  // the page number, so the buttons must stand in the order of the pages.
  _stageButtons.clear();
  sceneObject()->FindComponentsInChildren<AchievementStageButtonView>(_stageButtons, true);
  // The buttons keep this callback, so it holds the panel weakly and does nothing once the panel
  // is gone.
  auto self = weak<AchievementStageButtonsPanel>();
  for (size_t i = 0; i < _stageButtons.size(); ++i)
    _stageButtons[i]->Initialize(
        [self](int index) {
          if (auto* panel = self.get()) panel->OnPressed(index);
        },
        static_cast<int>(i));
  ResetButtons();
}

void AchievementStageButtonsPanel::SetActive(bool flag) { MedalShown(sceneObject(), flag); }

void AchievementStageButtonsPanel::OnPressed(int index) {
  // The pressed button lights up at once, before the owner is told and begins to scroll.
  SetGlowToCurrentPageButton(index);
  if (_onPressed) _onPressed(index);
}

void AchievementStageButtonsPanel::SetGlowToCurrentPageButton(int index) {
  // One pass both lights the chosen button and puts out the others; an index outside the list puts
  // out all of them.
  for (size_t i = 0; i < _stageButtons.size(); ++i) _stageButtons[i]->SetGlow(static_cast<int>(i) == index);
}

void AchievementStageButtonsPanel::ResetButtons() {
  for (AchievementStageButtonView* button : _stageButtons) button->SetGlow(false);
}

// ---- The configurator

void MedalProgressDialogContentConfigurator::OnCreated() { Bind(); }

void MedalProgressDialogContentConfigurator::Bind() {
  // Called on creation and again before each use, until the pager and the page template have both
  // been found; after that it does nothing.
  if (_bound) return;
  BindDeclaredParts(engine::TemplateParts(sceneObject()));
  _stageElementPrefab = engine::Prefabs::FindTemplate(sceneObject(), "_stageElementPrefab");
  for (engine::SceneObject* arrow : {_prevArrowButton.get(), _nextArrowButton.get()})
    if (arrow) _arrowButtons.push_back(arrow);
  // Made before its children, the component looks again at its first use.
  _bound = _pager && _stageElementPrefab;
  // An incomplete attempt drops the arrows it collected, since the next attempt adds them again
  // and would otherwise list them twice.
  if (!_bound) _arrowButtons.clear();
}

void MedalProgressDialogContentConfigurator::ConfigureContent(const Config::AchievementMedal& medal) {
  Bind();
  switch (medal.version) {
    case MedalVersion::achievement:
      ConfigureAchievementMedalsContent(medal);
      break;
    case MedalVersion::ratingLeagues:
      ConfigureRatingsLeaguesContent(medal);
      break;
    // Any other version leaves the pages and the pager as they are.
    default:
      break;
  }
}

void MedalProgressDialogContentConfigurator::ConfigureAchievementMedalsContent(const Config::AchievementMedal& medal) {
  // The order matters: the pages must exist before the pager lays them out and scrolls, and the
  // buttons panel puts out all its glows, so it has to come before the scroll that lights one.
  InitializeStages(medal);
  InitializeStageButtonsPanel();
  InitializePager(medal.currentStage);
}

void MedalProgressDialogContentConfigurator::ConfigureRatingsLeaguesContent(const Config::AchievementMedal& medal) {
  InitializeStages(medal);
  // This version has no stage buttons and no arrows, but its pages and opening position are made
  // the same way.
  if (_stageButtonsPanel) _stageButtonsPanel->SetActive(false);
  InitializePager(medal.currentStage);
  DisableArrowButtons();
}

void MedalProgressDialogContentConfigurator::InitializeStages(const Config::AchievementMedal& medal) {
  // A kept dialog shown again builds its pages anew.
  for (AchievementStageElement* old : _stages) engine::SceneObject::Destroy(old->sceneObject());
  _stages.clear();
  engine::SceneObject* content = _pager ? _pager->sceneObject() : nullptr;
  // The old pages are already gone by now, so without a pager or a template the list stays empty,
  // and ScrollTo copes with that.
  if (!content || !_stageElementPrefab) return;
  for (const Config::AchievementMedalStage& stage : medal.stages) {
    engine::SceneObject* page = engine::Instantiate(_stageElementPrefab, content);
    auto* element = page ? page->FindComponent<AchievementStageElement>() : nullptr;
    if (!element) continue;
    page->SetActive(true);
    element->Initialize(stage, medal);
    // Only pages with a stage element are listed; the size of this list sets the last page
    // ScrollTo may reach.
    _stages.push_back(element);
  }
}

void MedalProgressDialogContentConfigurator::InitializeStageButtonsPanel() {
  if (!_stageButtonsPanel) return;
  _stageButtonsPanel->SetActive(true);
  auto self = weak<MedalProgressDialogContentConfigurator>();
  _stageButtonsPanel->Initialize([self](int index) {
    if (auto* configurator = self.get()) configurator->OnStageButtonPressed(index);
  });
  // Registered once and kept, because the pager stays when the dialog is configured again and a
  // second listener would repeat the work.
  if (_pager && !_pageRegistration)
    _pageRegistration = _pager->onPageChanged.Add([self](const int& page) {
      // A page changed in the pager itself, without a stage button, moves the glow too.
      if (auto* configurator = self.get())
        if (configurator->_stageButtonsPanel) configurator->_stageButtonsPanel->SetGlowToCurrentPageButton(page);
    });
}

void MedalProgressDialogContentConfigurator::InitializePager(uint32_t currentStage) {
  if (!_pager) return;
  _pager->defaultPosition = Widgets::HorizontalPager::DefaultPosition::Unused;
  // The pages have just been replaced, so the layout is brought up to date before one of them is
  // scrolled to.
  _pager->UpdatePagesLayout();
  // Stages count from 1 and pages from 0, so the stage number used as an index opens the page
  // after the current stage. With three stages, stage 0 opens page 0, stage 1 opens page 1, the
  // page of stage 2, and stage 3 is held at page 2, the last one.
  ScrollTo(static_cast<int>(currentStage));
}

void MedalProgressDialogContentConfigurator::DisableArrowButtons() {
  for (engine::SceneObject* arrow : _arrowButtons) MedalShown(arrow, false);
}

void MedalProgressDialogContentConfigurator::ScrollTo(int index) {
  if (!_pager) return;
  // Never below 0: with no pages the upper bound would be -1, and std::clamp needs its lower bound
  // not to exceed the upper.
  const int last = std::max(0, static_cast<int>(_stages.size()) - 1);
  const int page = std::clamp(index, 0, last);
  _pager->ScrollTo(page);
  // The glow gets the clamped page, not the index asked for, so it matches the page scrolled to.
  if (_stageButtonsPanel) _stageButtonsPanel->SetGlowToCurrentPageButton(page);
}

void MedalProgressDialogContentConfigurator::OnStageButtonPressed(int index) { ScrollTo(index); }

// ---- The progress dialog

void AchievementMedalProgressDialogView::Initialize(const UI::AchievementMedalProgressParameters& parameters) {
  const Config::AchievementMedal* medal = parameters.medal.get();
  // A missing medal is allowed: the type becomes none, the title reads as locked, the pages are
  // left alone and the equip button is disabled.
  _medalType = medal ? medal->medalType : MedalTypes::none;
  if (_titleText)
    _titleText->SetText(medal && !medal->currentStageName.empty() ? medal->currentStageName
                                                                  : MedalDialogText("ostrel_achievements_medal_locked", "Not earned yet"));
  if (_contentConfigurator && medal) _contentConfigurator->ConfigureContent(*medal);
  InitializeEquipButton(parameters);
}

void AchievementMedalProgressDialogView::InitializeEquipButton(const UI::AchievementMedalProgressParameters& parameters) {
  ConfigureButtonState(parameters);
}

void AchievementMedalProgressDialogView::ConfigureButtonState(const UI::AchievementMedalProgressParameters& parameters) {
  const Config::AchievementMedal* medal = parameters.medal.get();
  // Stage 0 means that nothing of this medal is earned yet, so there is nothing to equip.
  if (!medal || medal->currentStage == 0) {
    DisableEquipButton();
    return;
  }
  // One button serves both ways; the callback is chosen together with the label below, so the two
  // have to agree.
  _onPressed = parameters.isEquipped ? parameters.onUnequipPressed : parameters.onEquipPressed;
  if (_equipText) {
    _equipText->SetText(parameters.isEquipped ? MedalDialogText("ostrel_inventory_item_unequip", "Unequip")
                                              : MedalDialogText("ostrel_inventory_item_equip", "Equip"));
    // Alpha and interactability are set back explicitly, because an earlier fill of the same view
    // may have gone through DisableEquipButton.
    _equipText->SetAlpha(1);
  }
  _equipButton->SetInteractable(true);
}

void AchievementMedalProgressDialogView::DisableEquipButton() {
  // The callback of an earlier medal is dropped along with the button, so none is left over for
  // this one.
  _onPressed = nullptr;
  if (_equipText) {
    _equipText->SetText(MedalDialogText("ostrel_inventory_item_equip", "Equip"));
    _equipText->SetAlpha(0.5f);
  }
  _equipButton->SetInteractable(false);
}

void AchievementMedalProgressDialogView::OnEquipButtonPressed() {
  if (!_equipButton->interactable()) return;
  // Taken out first: the callback acts once, and it may open this dialog again.
  auto callback = std::move(_onPressed);
  // A moved-from std::function is left in an unspecified state, so it is emptied explicitly.
  _onPressed = nullptr;
  // Copied before the hide and the callback, so the callback gets the type of the medal that was
  // pressed even if the view is filled again meanwhile.
  const MedalTypes type = _medalType;
  Hide();
  if (callback) callback(type);
}

void AchievementMedalProgressDialogView::ScrollToNextPage() {
  Widgets::HorizontalPager* pager = _contentConfigurator ? _contentConfigurator->pager() : nullptr;
  // Stops at the last page: with three pages, page 1 moves on to 2 and page 2 stays. Going through
  // the configurator also moves the glow.
  if (pager && pager->currentPage() < pager->pagesCount() - 1) _contentConfigurator->ScrollTo(pager->currentPage() + 1);
}

void AchievementMedalProgressDialogView::ScrollToPrevPage() {
  Widgets::HorizontalPager* pager = _contentConfigurator ? _contentConfigurator->pager() : nullptr;
  // Page 0 has nothing before it, so the press is ignored there.
  if (pager && pager->currentPage() > 0) _contentConfigurator->ScrollTo(pager->currentPage() - 1);
}

// ---- The new medal

void AchievementMedalReceivedDialogView::Initialize(const AchievementMedalShort& medalData) {
  // The picture's url comes from the config, so without one only the description is filled.
  if (_medal && GameConfig::hasInstance())
    _medal->Load(GameConfig::instance()->GetAchievementMedalsImageUrl(static_cast<int>(medalData.currentStage),
                                                                      static_cast<int>(medalData.medalType), MedalSize::big),
                 0.3f);
  // Set as markup rather than plain text because the stage name can carry formatting of its own,
  // as the gallery's sample does.
  if (_description)
    _description->SetMarkup(engine::Markup::Format(
        MedalDialogText("ostrel_achievements_medal_received_description", "Congratulations! A new achievement {name} is available for you!"),
        {{"{name}", medalData.currentStageName}}));
}

void AchievementMedalReceivedDialog::GoToAchievementsScreen() {
  AchievementMedalsOpenParameters parameters;
  // Rating league medals open the tab with index 1, every other version the tab with index 0.
  parameters.openTabIdx = _medalVersion == MedalVersion::ratingLeagues ? 1 : 0;
  OpenMedalsScreen("fromNewAchievementDialog", std::any(parameters));
  // The screen is asked for first and the dialog hidden after it; the view is checked because the
  // model may have none.
  if (auto* view = _view()) view->Hide();
}

void AchievementMedalReceivedDialogView::OnToAchievementsPressed() {
  if (auto* model = _model()) model->GoToAchievementsScreen();
}

// ---- The promo

engine::Routine AchievementMedalsPromoDialog::OnShowWith(UI::ProgressStatePtr state, const UI::NoParameter* given) {
  // Written before the show is awaited, so the promo counts as shown from the moment the show
  // begins, however it ends.
  engine::Preferences::SetInt(kShownKey, 1);
  co_await ADialogWith::OnShowWith(std::move(state), given);
}

void AchievementMedalsPromoDialog::GoToAchievementsScreen() {
  OpenMedalsScreen("fromPromo", {});
  if (auto* view = _view()) view->Hide();
}

void AchievementMedalsPromoDialogView::OnButtonPressed() {
  if (auto* model = _model()) model->GoToAchievementsScreen();
}

}  // namespace Vorl::FeatureDialogs
