/*
 * Lets the player pick one emblem and hands it to the opener's action. The model passes the
 * parameters to the view's Initialize, which clears the selection and rebuilds the widgets. A
 * click on a widget reaches Select, which turns the confirm button on. When an action was given,
 * hiding the dialog after confirmation is left to that action.
 */
#include "dialogs/social/ClanEmblemChoosingDialog.h"

#include "engine/ui/Prefab.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "ui/framework/Gallery.h"

namespace Vorl::FeatureDialogs {

VORL_DIALOG_RESOURCE(ClanEmblemChoosingDialog, "ClanEmblemChoosingDlg", ClanEmblemChoosingDialogView)
VORL_GALLERY_SAMPLE(ClanEmblemChoosingDialog, "default", [] {
  return std::any(ClanEmblemChoosingData{{{"", 1}, {"", 2}, {"", 3}, {"", 4}, {"", 5}}, {}, nullptr});
})

engine::Routine ClanEmblemChoosingDialog::OnShowWith(UI::ProgressStatePtr state, const ClanEmblemChoosingData* given) {
  // The view is filled after the base show has finished. The parameters are read after this wait,
  // so the pointer must stay valid until then.
  co_await ADialogWith::OnShowWith(std::move(state), given);
  if (given)
    if (auto* view = _view()) view->Initialize(*given);
}

void ClanEmblemChoosingDialogView::BindTemplateParts(const engine::TemplateParts& parts) {
  AnimatedAppearDialogView::BindTemplateParts(parts);
  _emblemTemplate = parts.GetTemplate("_emblemTemplate");
  // Cleared first so that binding again does not list a button twice.
  _backButtons.clear();
  for (const char* name : {"_backButton", "_closeButton"})
    if (auto* button = parts.Find<engine::Button>(name)) _backButtons.push_back(button);
}

void ClanEmblemChoosingDialogView::Initialize(const ClanEmblemChoosingData& data) {
  if (_selectFrame) _selectFrame->SetActive(false);
  _button->SetInteractable(false);
  _selectedEmblem.reset();
  _onButtonPressed = data.onButtonPressed;
  for (auto* back : _backButtons) {
    // Initialize can run again on the same view; without the removal, listeners would pile up.
    back->onClick.RemoveAllListeners();
    back->onClick.AddListener(UI::WhileAlive(this, [](ClanEmblemChoosingDialogView& view) { view.Hide(); }));
  }
  // Only the free emblems are offered.
  if (_rewardedEmblemsList) _rewardedEmblemsList->SetActive(false);
  for (auto* made : _freeEmblems) engine::SceneObject::Destroy(made->sceneObject());
  _freeEmblems.clear();
  if (!_emblemTemplate) return;
  for (const EmblemData& emblem : data.FreeEmblemsForChoosing) {
    engine::SceneObject* made = engine::Instantiate(_emblemTemplate, _freeEmblemsList);
    auto* widget = made ? made->FindComponent<ClanEmblemElementWidget>() : nullptr;
    if (!widget && made) widget = made->MakeComponent<ClanEmblemElementWidget>();
    if (!widget) continue;
    made->SetActive(true);
    widget->Initialize(emblem);
    widget->onButtonClick = UI::WhileAlive(this, [](ClanEmblemChoosingDialogView& view, engine::SceneObject* object, const EmblemData& chosen) {
      view.Select(object, chosen);
    });
    _freeEmblems.push_back(widget);
  }
}

void ClanEmblemChoosingDialogView::Select(engine::SceneObject* widget, const EmblemData& data) {
  _selectedEmblem = data;
  // Compared by object, so two entries with equal data are still marked separately.
  for (auto* emblem : _freeEmblems) emblem->SetSelected(emblem->sceneObject() == widget);
  if (_selectFrame) _selectFrame->SetActive(true);
  _button->SetInteractable(true);
}

void ClanEmblemChoosingDialogView::OnConfirmPressed() {
  if (!_selectedEmblem) return;
  // Local copies keep the call sound if the action hides or refills this view.
  auto chosen = *_selectedEmblem;
  auto action = _onButtonPressed;
  if (action) action(chosen);
  else Hide();
}

}  // namespace Vorl::FeatureDialogs
