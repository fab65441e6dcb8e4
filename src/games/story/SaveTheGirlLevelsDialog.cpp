/*
 * Builds a cover for each configured scene and carries a press on it back to whoever opened the
 * dialog. Fill takes the controller from the model and passes it, with the callback from the show
 * parameters, to Init, which rebuilds the covers and then starts the energy bar. A press runs from
 * the cover's button through the view's OnCoverClick to the stored callback, and then the dialog
 * hides. The view holds plain pointers to covers that live on scene objects, so destroying the
 * objects and emptying the list belong together.
 */
#include "games/story/SaveTheGirlLevelsDialog.h"

#include "core/utils/log/Logg.h"
#include "net/records/SaveTheGirlRecords.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "games/story/EnergyBar.h"
#include "games/story/SaveTheGirlController.h"
#include "games/story/StoryCollaborators.h"
#include "ui/framework/AppLinks.h"
#include "ui/framework/DeclaredPartsBinding.h"

namespace Vorl {

VORL_PART_BINDING(EnergyBar);

VORL_DIALOG_RESOURCE(SaveTheGirlLevelsDialog, "SaveTheGirlLevelsDlg", SaveTheGirlLevelsDialogView)
VORL_GALLERY_SAMPLE(SaveTheGirlLevelsDialog, "levels", [] { return std::any(SaveTheGirlLevelsDialogShowParameters{}); })

// ---- StgSceneCover

void StgSceneCover::Init(const Config::StgScene& scene, std::function<void(const std::string&)> onButtonClick) {
  _onButtonClick = std::move(onButtonClick);
  _id = scene.id;
  switch (scene.state) {
    case Config::SceneStgState::Unavailable:
      _bg->SetColor(engine::Color::FromBytes(228, 227, 238, 255));
      _title->sceneObject()->SetActive(false);
      _lock->SetActive(true);
      _btn->SetInteractable(false);
      break;
    // A complete scene stays pressable like an available one; just the background colour differs.
    case Config::SceneStgState::Complete:
    case Config::SceneStgState::Available:
      _bg->SetColor(scene.state == Config::SceneStgState::Complete ? engine::Color::FromBytes(255, 131, 185, 255)
                                                                    : engine::Color::FromBytes(255, 0, 111, 255));
      _title->sceneObject()->SetActive(true);
      // The configuration's title, shown as it stands.
      _title->SetText(scene.title);
      _lock->SetActive(false);
      _btn->SetInteractable(true);
      break;
    default:
      // A state this build does not know keeps the template's look.
      break;
  }
}

bool StgSceneCover::pressable() const { return _btn && _btn->interactable(); }

void StgSceneCover::OnButtonClick() {
  if (_onButtonClick) _onButtonClick(_id);
}

// ---- SaveTheGirlLevelsDialog

SaveTheGirlController* SaveTheGirlLevelsDialog::saveTheGirlController() const {
  // Null without links or without the collaborators record; Init then logs the missing scenes and
  // shows no covers.
  const auto* record = _links ? _links->collaborators<StoryCollaborators>() : nullptr;
  return record ? record->saveTheGirlController : nullptr;
}

void SaveTheGirlLevelsDialogView::BindTemplateParts(const engine::TemplateParts& parts) {
  AnimatedAppearDialogView::BindTemplateParts(parts);
  _sceneCover = parts.GetTemplate("_sceneCover");
}

void SaveTheGirlLevelsDialogView::Fill(const SaveTheGirlLevelsDialogShowParameters& parameters) {
  const SaveTheGirlLevelsDialog* model = _model();
  Init(model ? model->saveTheGirlController() : nullptr, parameters.onCoverClick);
}

void SaveTheGirlLevelsDialogView::Init(SaveTheGirlController* stg, std::function<void(const std::string&)> onCoverClick) {
  _onCoverClick = std::move(onCoverClick);
  // The old covers go before the configuration is checked, so a failed fill leaves an empty list
  // and not the previous scenes.
  ClearCovers();
  const auto config = stg ? stg->config() : nullptr;
  if (!config || config->scenes.empty()) {
    Logg::LogError("SaveTheGirlLevelsDialogView.Init: scenes not found");
    return;
  }
  // The covers' callbacks hold the view weakly: a press that arrives after the view is gone finds
  // null and does nothing.
  auto self = weak<SaveTheGirlLevelsDialogView>();
  for (const Config::StgScene& scene : config->scenes) {
    engine::SceneObject* made = _sceneCover ? engine::Instantiate(_sceneCover, _scenesPlace) : nullptr;
    StgSceneCover* cover = made ? made->FindComponent<StgSceneCover>() : nullptr;
    if (!cover) continue;
    made->SetActive(true);
    cover->Init(scene, [self](const std::string& id) {
      if (auto* v = self.get()) v->OnCoverClick(id);
    });
    _covers.push_back(cover);
  }
  _energyBar->Init(stg);
}

// The callback is called through a local copy, so one that fills this view again, and so replaces
// `_onCoverClick`, does not destroy the function while it runs.
void SaveTheGirlLevelsDialogView::OnCoverClick(const std::string& id) {
  if (auto* model = _model()) model->SendPopupButtonClick("levels_select_level", id);
  // The story's answer may show another dialog: the callback runs before this one goes.
  if (auto onCoverClick = _onCoverClick) onCoverClick(id);
  Hide();
}

void SaveTheGirlLevelsDialogView::OnHide() {
  _energyBar->Clear();
  AnimatedAppearDialogView::OnHide();
}

void SaveTheGirlLevelsDialogView::ClearCovers() {
  // Destroyed through their scene objects first; the list is emptied right after, because its
  // pointers are no longer valid.
  for (StgSceneCover* cover : _covers) engine::SceneObject::Destroy(cover->sceneObject());
  _covers.clear();
}

}  // namespace Vorl

namespace {
// Evaluated during static initialisation for its side effect, the registration under the
// component's name; the value itself is not read.
[[maybe_unused]] const bool kStgSceneCoverRegistered = [] {
  engine::ComponentRegistry::Register<Vorl::StgSceneCover>("StgSceneCover");
  return true;
}();
}  // namespace
