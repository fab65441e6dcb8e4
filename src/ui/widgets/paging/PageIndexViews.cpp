/*
 * Shows which page is current as a row of dots, a pair of arrows or a set of tab headers. The page
 * count has to arrive before the current page, because the dots are created from it and the right
 * arrow compares the index with it. Headers are counted afresh on each call, and those inactive in
 * the tree are passed over, so a hidden tab shifts the numbering of the ones after it. A dot press
 * leaves through onTogglePressed and does not itself move the lit dot.
 */
#include "ui/widgets/paging/PageIndexViews.h"

#include "engine/ui/Animator.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "engine/ui/UiLayout.h"

namespace Vorl::Widgets {

void PagerToggle::OnCreated() {
  _sourceImage = sceneObject()->FindComponent<engine::Image>();
  // An empty name leaves the image's own picture in place, which PagerToggleColor depends on: it
  // clears both names and only tints.
  if (_sourceImage && !_offSprite.empty()) _sourceImage->SetSprite(_offSprite);
}

void PagerToggle::SetOn(bool on) {
  _on = on;
  if (_sourceImage) _sourceImage->SetSprite(on ? _onSprite : _offSprite);
}

void PagerToggleColor::SetOn(bool on) {
  _on = on;
  if (_sourceImage) _sourceImage->SetColor(on ? _onColor : _offColor);
}

void PagerTogglePanel::OnCreated() {
  if (!_pagerToggleTemplate) _pagerToggleTemplate = engine::Prefabs::FindTemplate(sceneObject(), "_pagerToggleTemplate");
}

void PagerTogglePanel::SetPagesCount(int count) {
  if (count <= 1) return;
  // Creates just the shortfall: with 3 dots and a count of 5 it runs twice, and the older dots
  // keep their listeners. Without a template it ends at once instead of looping forever.
  while (static_cast<int>(_toggles.size()) < count && _pagerToggleTemplate) {
    engine::SceneObject* made = engine::Instantiate(_pagerToggleTemplate, sceneObject());
    if (auto* rt = engine::RectTransform::Of(made)) rt->SetParent(sceneObject(), false);
    made->SetActive(true);
    auto* toggle = made->FindComponent<PagerToggle>();
    if (!toggle) toggle = made->MakeComponent<PagerToggle>();
    _toggles.push_back(toggle);
    auto* button = made->FindComponent<engine::Button>();
    if (!button) button = made->MakeComponent<engine::Button>();
    auto self = weak<PagerTogglePanel>();
    auto dot = toggle->weak<PagerToggle>();
    button->onClick.AddListener([self, dot] {
      PagerTogglePanel* panel = self.get();
      if (!panel || !dot) return;
      // The index is looked up at press time, so it is the dot's present place in the row.
      for (size_t i = 0; i < panel->_toggles.size(); ++i)
        if (panel->_toggles[i] == dot.get()) panel->onTogglePressed.Invoke(static_cast<int>(i));
    });
  }
  if (static_cast<int>(_toggles.size()) > count) {
    while (static_cast<int>(_toggles.size()) > count) {
      engine::SceneObject::Destroy(_toggles.back()->sceneObject());
      _toggles.pop_back();
    }
    // The lit dot may have been among those removed, so the row falls back to page 0.
    SetCurrentPage(0);
  }
  if (!_toggles.empty()) _toggles.front()->SetOn(true);
  if (auto* layout = sceneObject()->FindComponent<engine::LayoutGroup>()) layout->ForceRebuild();
}

void PagerTogglePanel::SetCurrentPage(int index) {
  if (index < 0 || index > static_cast<int>(_toggles.size())) return;
  for (size_t i = 0; i < _toggles.size(); ++i) _toggles[i]->SetOn(static_cast<int>(i) == index);
}

void ArrowButtonsIndexView::Apply(int index) {
  if (_leftArrowBtn) _leftArrowBtn->SetInteractable(index != 0);
  // With 4 pages, index 3 fails 3 < 3 and the right arrow stops; index 0 stops the left one.
  if (_rightArrowBtn) _rightArrowBtn->SetInteractable(index < _pagesCount - 1);
}

void ArrowButtonsIndexView::SetCurrentPage(int index) {
  Apply(index);
  _lastSavedPageIndex = index;
}

void ArrowButtonsIndexView::OnShown() {
  // Buttons get their state again on showing; before any SetCurrentPage the saved index is 0, the
  // first page.
  if (_lastSavedPageIndex != -1) Apply(_lastSavedPageIndex);
}

void SetActiveAmongActive(const std::vector<engine::Animator*>& animators, int index, const std::string& parameter) {
  // k advances only past active headers: with A, a hidden B and C, index 1 picks C. An index
  // beyond the active ones sets the parameter to false on all of them.
  int k = 0;
  for (engine::Animator* a : animators) {
    if (!a || !a->sceneObject()->isActiveInTree()) continue;
    a->SetBool(parameter, k == index);
    ++k;
  }
}

void AnimatorPageIndexView::SetCurrentPage(int index) {
  // Switched off, the headers keep what they show.
  if (enabled()) SetActiveAmongActive(animatorTabs, index, "active");
}

void AnimatorCustomPageIndexView::SetAnimatorType(int type) {
  // Only the list is swapped here; its animators are first driven by the next SetCurrentPage.
  _currentAnimatorTabs = type == 0 ? &animatorTabsStandart : &animatorTabsSuperleague;
}

void AnimatorCustomPageIndexView::SetCurrentPage(int index) { SetActiveAmongActive(*_currentAnimatorTabs, index, "active"); }

void AppearControllerPageIndexView::SetCurrentPage(int index) {
  int k = 0;
  for (auto* tab : tabs) {
    if (!tab || !tab->sceneObject()->isActiveInTree()) continue;
    tab->SetVisible(k == index);
    ++k;
  }
}

engine::OpacityGroup* CanvasGroupAppearController::Group() {
  // Found or made on first use and then cached, so even reading the alpha can add the component.
  if (!_canvasGroupRef) _canvasGroupRef = sceneObject()->FindComponent<engine::OpacityGroup>();
  if (!_canvasGroupRef) _canvasGroupRef = sceneObject()->MakeComponent<engine::OpacityGroup>();
  return _canvasGroupRef;
}

void CanvasGroupAppearController::SetAlpha(float a) { Group()->SetAlpha(a); }
float CanvasGroupAppearController::GetAlpha() { return Group()->alpha(); }

}  // namespace Vorl::Widgets

namespace {
[[maybe_unused]] const bool kPageIndexViewsRegistered = [] {
  using namespace Vorl::Widgets;
  engine::ComponentRegistry::Register<PagerToggle>("PagerToggle");
  engine::ComponentRegistry::Register<PagerToggleColor>("PagerToggleColor");
  engine::ComponentRegistry::Register<PagerTogglePanel>("PagerTogglePanel");
  engine::ComponentRegistry::Register<ArrowButtonsIndexView>("ArrowButtonsIndexView");
  engine::ComponentRegistry::Register<AnimatorPageIndexView>("AnimatorPageIndexView");
  engine::ComponentRegistry::Register<CanvasGroupAppearController>("CanvasGroupAppearController");
  return true;
}();
}  // namespace
