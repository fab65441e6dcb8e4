/*
 * Shows a season-pass bonus as a ladder of checkpoints with a countdown, and leads on to the pass
 * screen or the pets shop. On showing, the model hands the season's end to the view, which starts
 * the timer and passes the pets controller down through the panel to the ladder. The ladder takes
 * its checkpoints from the pets configuration and the reached percent from
 * PetVorlPassBonusService, and relights itself on each point update. Parts must be bound before
 * anything is initialized, and hiding drops both the timer and the controller registrations.
 */
#include "dialogs/games/PetsVPBonusDialog.h"

#include "core/utils/text/DateUtils.h"
#include "core/utils/text/LocalizationData.h"
#include "core/utils/ui/ExtensionsLayout.h"
#include "data/config/GameConfig.h"
#include "data/config/GameConfigAccess.h"
#include "data/config/ModulesConfig.h"
#include "dialogs/games/PetsCollectionDialogs.h"
#include "engine/device/Preferences.h"
#include "engine/ui/Markup.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "net/backend/ServerTime.h"
#include "net/records/SeasonPassRecords.h"
#include "progress/pets/PetsController.h"
#include "progress/pets/PetsSpriteChanger.h"
#include "ui/framework/DeclaredPartsBinding.h"
#include "ui/framework/Gallery.h"
#include "ui/framework/dialog_keys/ProgressDialogKeys.h"
#include "ui/widgets/TimerBase.h"
#include "ui/widgets/popups/TextPopups.h"

VORL_PART_BINDING(engine::Text);
VORL_PART_BINDING(Vorl::PetsSpriteChanger);
VORL_PART_BINDING(Vorl::Widgets::TimerEx);
VORL_PART_BINDING(Vorl::Widgets::PopupWithText);

namespace Vorl::FeatureDialogs {

VORL_DIALOG_RESOURCE(PetsVPBonusDialog, "PetsVPBonusDlg", PetsVPBonusDialogView)
VORL_DIALOG_ANSWERS(UI::PetsVPBonusDialogKey, PetsVPBonusDialog)

namespace {

void VPBonusColour(engine::Graphic* graphic, const engine::Color& color) {
  if (graphic) graphic->SetColor(color);
}

void VPBonusShown(engine::Graphic* graphic, bool shown) {
  if (graphic) graphic->sceneObject()->SetActive(shown);
}

}  // namespace

// ---- A checkpoint

void PetsVPBonusCheckpointBlockView::Bind(const engine::TemplateParts& parts, const std::string& prefix) {
  // Parts are looked up by prefix plus suffix. The square decides whether the block counts as
  // bound; the other parts are checked for null wherever they are used.
  _points = parts.Find<engine::Text>(prefix + "Points");
  _percent = parts.Find<engine::Text>(prefix + "Percent");
  _rectImage = parts.Find<engine::Graphic>(prefix + "Rect");
  _leftLineImage = parts.Find<engine::Graphic>(prefix + "LeftLine");
  _rightLineImage = parts.Find<engine::Graphic>(prefix + "RightLine");
}

// Writes the texts and the line layout only. Colours stay as they were until SetActive, which the
// ladder calls from UpdateProgress. A percent of 5 gives ":vorlPassPoints:5%".
void PetsVPBonusCheckpointBlockView::Initialize(const Config::PetsRatingCheckpoint& checkpoint, VPBonusCheckpointBlockType type) {
  _initialized = true;
  InitBlockType(type);
  if (_points) _points->SetText(std::to_string(checkpoint.points));
  if (_percent) _percent->SetMarkup(engine::Markup::Format(":vorlPassPoints:{percent}%", {{"{percent}", std::to_string(checkpoint.percent)}}));
}

void PetsVPBonusCheckpointBlockView::InitBlockType(VPBonusCheckpointBlockType type) {
  _type = type;
  // A line shows only towards a neighbour: the first block has none on its left, the last none on
  // its right, and a common block keeps both.
  VPBonusShown(_leftLineImage, type != VPBonusCheckpointBlockType::first);
  VPBonusShown(_rightLineImage, type != VPBonusCheckpointBlockType::last);
}

// The points text keeps its colour in both states; only the percent, the square and the lines
// change.
void PetsVPBonusCheckpointBlockView::Activate() {
  _isActive = true;
  if (_percent) _percent->SetColor(_textActiveColor);
  for (engine::Graphic* image : {_rectImage, _leftLineImage, _rightLineImage}) VPBonusColour(image, _imageActiveColor);
}

void PetsVPBonusCheckpointBlockView::Deactivate() {
  _isActive = false;
  // The percent has its own dimmed colour, at alpha 0.5, so it stays more legible than the square
  // and lines at 0.314.
  if (_percent) _percent->SetColor(_percentInactiveColor);
  for (engine::Graphic* image : {_rectImage, _leftLineImage, _rightLineImage}) VPBonusColour(image, _inactiveColor);
}

// ---- The ladder

PetsVPBonusProgressBarView::~PetsVPBonusProgressBarView() { Disable(); }

void PetsVPBonusProgressBarView::Bind(const engine::TemplateParts& parts) {
  // Cleared first, so that binding again does not append a second set of blocks.
  _checkpointBlocks.clear();
  for (int i = 0; i < kMaxBlocks; ++i) {
    PetsVPBonusCheckpointBlockView block;
    block.Bind(parts, "_checkpointBlock" + std::to_string(i));
    // Blocks must be numbered without gaps: with 0, 1, 2 and 4 in the template, the ladder holds
    // three.
    if (!block.bound()) break;
    _checkpointBlocks.push_back(block);
  }
}

void PetsVPBonusProgressBarView::Initialize(PetsController* petsController) {
  // Drops an earlier registration first, so repeated calls leave one callback at most.
  Disable();
  const auto pets = Config::Current::petsConfig();
  const std::vector<Config::PetsRatingCheckpoint> none;
  const auto& checkpoints = pets && pets->petsRatingInfo ? pets->petsRatingInfo->vorlPassCheckpoints : none;
  // The shorter list sets the length: 3 checkpoints on 8 blocks fill 3, 10 checkpoints fill 8, and
  // no configuration fills 0. Three filled blocks become first, common and last.
  _filled = std::min(checkpoints.size(), _checkpointBlocks.size());
  for (size_t i = 0; i < _filled; ++i) {
    VPBonusCheckpointBlockType type = VPBonusCheckpointBlockType::common;
    if (i == 0) type = VPBonusCheckpointBlockType::first;
    else if (i == _filled - 1) type = VPBonusCheckpointBlockType::last;
    _checkpointBlocks[i].Initialize(checkpoints[i], type);
  }
  _petsController = petsController;
  if (petsController) {
    // The weak token lets Disable tell whether the controller still exists before it touches the
    // raw pointer. The callback captures a bare this, so the registration must not outlive the
    // bar; the destructor sees to that.
    _petsLife = petsController->lifeToken();
    _subscription = petsController->onPetsRatingVorlPassPointsUpdated.Add([this] { UpdateProgress(); });
  }
  // Lights the blocks at once; the callback covers only later changes.
  UpdateProgress();
}

void PetsVPBonusProgressBarView::UpdateProgress() {
  // The figures stand on the pets configuration, which the server's pushes keep current.
  const int32_t current = PetVorlPassBonusService().GetCurrentPercent();
  const auto pets = Config::Current::petsConfig();
  if (!pets || !pets->petsRatingInfo) return;
  const auto& checkpoints = pets->petsRatingInfo->vorlPassCheckpoints;
  // Both bounds are needed, as the configuration is read afresh and may now hold fewer checkpoints
  // than when the blocks were filled. The comparison is by percent, not points: at a current 5,
  // steps of 5, 10 and 15 light only the first.
  for (size_t i = 0; i < _filled && i < checkpoints.size(); ++i) _checkpointBlocks[i].SetActive(current >= checkpoints[i].percent);
}

void PetsVPBonusProgressBarView::Disable() {
  if (_petsController && !_petsLife.expired() && _subscription)
    _petsController->onPetsRatingVorlPassPointsUpdated.RemoveRegistration(_subscription);
  // Zeroing both makes another call harmless, which matters because Initialize, the hiding of the
  // dialog and the destructor all come through here.
  _subscription = 0;
  _petsController = nullptr;
}

void PetsVPBonusProgressPanelView::Bind(const engine::TemplateParts& parts) {
  BindDeclaredParts(parts);
  _progressBar.Bind(parts);
}

void PetsVPBonusProgressPanelView::Initialize(PetsController* petsController) {
  _progressBar.Initialize(petsController);
  UpdateDescription(petsController);
}

void PetsVPBonusProgressPanelView::UpdateDescription(PetsController* petsController) {
  if (!_progressDescription) return;
  (void)petsController;
  const PetVorlPassBonusService bonus;
  const uint64_t remaining = bonus.GetRemainingPointsForNextLevel();
  const int32_t next = bonus.GetNextPercent();
  const std::string text = LocalizationData::instance().GetString(
      "ostrel_pet_vp_bonus_progress_description_1",
      "Dial {pointsAmount} more :petsRating: to increase your bonus :vorlPassPoints: by {percentAmount}%");
  // The figures go in after localization, so a translation may place the two placeholders where it
  // likes. With 1 remaining and a next percent of 10, the default text asks for 1 more and names
  // 10%.
  _progressDescription->SetMarkup(
      engine::Markup::Format(text, {{"{pointsAmount}", std::to_string(remaining)}, {"{percentAmount}", std::to_string(next)}}));
}

// ---- The dialog

PetsController* PetsVPBonusDialog::petsController() const { return PetsControllerOf(_links); }

// A missing pass configuration and a missing season both give 0, which the view's Initialize takes
// as the sign to hide.
uint64_t PetsVPBonusDialog::SeasonEndTime() {
  const auto pass = GameConfig::ModuleConfig<Config::VorlPassConfig>();
  return pass && pass->seasonInfo ? pass->seasonInfo->endTime : 0;
}

engine::Routine PetsVPBonusDialog::OnShowWith(Merovint::Utils::ProgressStatePtr state, const UI::NoParameter* given) {
  if (auto* view = _view()) view->Initialize(SeasonEndTime());
  // Set to 0 on each showing, whether or not there is a season.
  engine::Preferences::SetInt("petVPBonusReceivedFirstTime", 0);
  co_await ADialogWith::OnShowWith(std::move(state), given);
}

void PetsVPBonusDialog::GoToVorlPassScreen() {
  SendPopupButtonClick("VorlPass");
  OpenPetsScreenNamed("VorlPassScreen");
}

void PetsVPBonusDialog::GoToShop() {
  SendPopupButtonClick("LevelUp");
  OpenPetOffers();
}

// The panel keeps its own parts apart from the view's, so it is given the same template after the
// base has bound.
void PetsVPBonusDialogView::BindTemplateParts(const engine::TemplateParts& parts) {
  AnimatedAppearDialogView::BindTemplateParts(parts);
  _progressPanel.Bind(parts);
}

void PetsVPBonusDialogView::RemoveTimerEnd() {
  if (_timer && _timerEnded) _timer->onTimerEnded.RemoveRegistration(_timerEnded);
  // 0 stands for no registration, so calling this twice, or with no timer, does nothing more.
  _timerEnded = 0;
}

void PetsVPBonusDialogView::Initialize(uint64_t endTime) {
  RemoveTimerEnd();
  if (endTime == 0) {
    // No season to count down to: nothing to tell.
    Hide();
    return;
  }
  if (_timer) {
    // The view is held weakly: a countdown that ends after the view is gone finds nothing to hide.
    // The callback is added before the end time is set, so an end reported during that call would
    // still be heard.
    _timerEnded = _timer->onTimerEnded.Add([self = weak<PetsVPBonusDialogView>()] {
      if (auto* view = self.get()) view->Hide();
    });
    _timer->SetEndTime(PetsCountdownEnd(static_cast<int64_t>(endTime)));
  }
  if (_petsImageSpriteChanger) _petsImageSpriteChanger->UpdateSprite();
  PetsVPBonusDialog* model = _model();
  // Without a model the controller is null; the ladder is then drawn once and gets no later
  // updates.
  _progressPanel.Initialize(model ? model->petsController() : nullptr);
  const std::string text = LocalizationData::instance().GetString("ostrel_pet_vp_bonus_description_1", "Rise your collector rating :petsRating:");
  // The hint icon's token is appended in code, so translations need not carry it.
  _bonusDescription->SetMarkup(engine::Markup::Format(text + " :hint:", {}));
}

void PetsVPBonusDialogView::OnHide() {
  RemoveTimerEnd();
  _progressPanel.Disable();
  AnimatedAppearDialogView::OnHide();
}

void PetsVPBonusDialogView::OnVorlPassButtonPressed() {
  RunOnce(_vorlPassButton, [this] {
    // Navigation comes before hiding, and the dialog hides even when there is no model.
    if (auto* model = _model()) model->GoToVorlPassScreen();
    Hide();
  });
}

void PetsVPBonusDialogView::OnShopButtonPressed() {
  RunOnce(_shopButton, [this] {
    if (auto* model = _model()) model->GoToShop();
    Hide();
  });
}

void PetsVPBonusDialogView::ShowHint() {
  if (!_hint) return;
  // The popup is placed by the screen rectangle of the description's container or, where the
  // template has none, of the description text itself.
  engine::SceneObject* anchor = _descrptionWithHintRect ? static_cast<engine::SceneObject*>(_descrptionWithHintRect) : _bonusDescription->sceneObject();
  // The popup's own text is read and handed back to it, so the wording lives in the template; with
  // no description part the text is empty.
  const std::string text = _hint->_description ? _hint->_description->text() : std::string();
  _hint->Show(Utils::Extensions::GetScreenRect(engine::RectTransform::Of(anchor)), engine::Markup::Plain(text), true, false, nullptr);
}

// Ten days left of the season; 299 rating points: the first of three checkpoints reached.
VORL_GALLERY_SAMPLE(PetsVPBonusDialog, "first checkpoint", [] {
  auto& registry = Config::ModulesConfig::instance();
  registry.Setup();
  // The end is counted from the server's clock, 864000 seconds ahead, so the sample does not
  // expire; an end of 0 would hide the dialog.
  const std::string season = R"({"seasonInfo":{"name":"Season 12","endTime":)" + std::to_string(Network::ServerTime::time() + 10 * 86400) +
                             R"(,"seasonId":12,"levelId":3}})";
  const std::string pets = R"({"type":2,"tutorialStep":3,"petsRatingInfo":{"checkpointVorlPassPoints":299,"vorlPassCheckpoints":[
      {"points":100,"percent":5},{"points":300,"percent":10},{"points":600,"percent":15}]}})";
  // Both modules are needed: the pass gives the countdown, the pets give the ladder. The empty
  // result fits a dialog that takes no parameter.
  registry.UpdateModules({{"vorl_pass", true, {season}}, {"pets", true, {pets}}});
  return std::any();
})

}  // namespace Vorl::FeatureDialogs
