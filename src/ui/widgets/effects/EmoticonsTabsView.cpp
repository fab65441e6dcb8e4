/*
 * Shows which page is selected by running two tweens in turn: the old mark shrinks first, and its
 * completion starts the new one widening. The view keeps the pending change in _selection, and
 * currentSelectedIndex moves on only when the second tween ends or a newer selection cuts it
 * short. Initialize has to run first, since it builds the marks that the selection calls look up
 * by index. The save button is independent of the marks and swaps two picture objects along with
 * its enabled state.
 */
#include "ui/widgets/effects/EmoticonsTabsView.h"

#include <memory>

#include "engine/ui/Prefab.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Tween.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"

namespace Vorl::Widgets {

namespace {
[[maybe_unused]] const bool kEmoticonTabsRegistered = [] {
  engine::ComponentRegistry::Register<EmoticonTabView>("EmoticonTabView");
  engine::ComponentRegistry::Register<EmoticonsTabsView>("EmoticonsTabsView");
  engine::ComponentRegistry::Register<EmoticonSaveButton>("EmoticonSaveButton");
  return true;
}();
}  // namespace

// ---- One mark

engine::RectTransform* EmoticonTabView::Rect() const { return engine::RectTransform::Of(sceneObject()); }
engine::Graphic* EmoticonTabView::Image() const { return sceneObject()->FindComponent<engine::Graphic>(); }

engine::Vector2 EmoticonTabView::size() const { return Rect() ? Rect()->sizeDelta() : engine::Vector2{}; }
engine::Color EmoticonTabView::color() const { return Image() ? Image()->color() : engine::Color{}; }

void EmoticonTabView::Initialize() {
  // JumpTo and AnimateSelected return to this size and keep its height, so it has to be recorded
  // before either runs.
  if (auto* rect = Rect()) _defaultSize = rect->sizeDelta();
  if (auto* image = Image()) image->SetColor(unselectedColor);
}

void EmoticonTabView::ResetState() { JumpTo(false); }

void EmoticonTabView::JumpTo(bool selected) {
  engine::Tweens::Kill(this, false);
  if (auto* rect = Rect()) rect->SetSizeDelta(selected ? engine::Vector2{tabSelectedWidth, _defaultSize.y} : _defaultSize);
  if (auto* image = Image()) image->SetColor(selected ? selectedColor : unselectedColor);
}

void EmoticonTabView::AnimateSelected(bool selected, std::function<void()> onComplete) {
  // Stops the previous tweens without their completion, so a superseded step cannot start the next
  // one.
  engine::Tweens::Kill(this, false);
  if (auto* image = Image()) engine::Tweens::ColorTo(image, selected ? selectedColor : unselectedColor, animDuration).SetLink(this);
  auto* rect = Rect();
  if (!rect) {
    // With no rectangle there is no size tween to carry the completion, so it runs at once and the
    // chain goes on.
    if (onComplete) onComplete();
    return;
  }
  engine::Tweens::Size(rect, selected ? engine::Vector2{tabSelectedWidth, _defaultSize.y} : _defaultSize, animDuration)
      .SetLink(this)
      .OnComplete(std::move(onComplete));
}

// ---- The marks

EmoticonTabView* EmoticonsTabsView::TabAt(int index) const {
  return index >= 0 && index < static_cast<int>(_tabs.size()) ? _tabs[static_cast<size_t>(index)] : nullptr;
}

// Tween callbacks hold a weak copy of _life and return once it has expired, before they touch this
// view.
void EmoticonsTabsView::OnDestroying() { _life.reset(); }

void EmoticonsTabsView::Reset() {
  // Stopped without completing: the marks go away with it.
  _selection = {};
  for (EmoticonTabView* tab : _tabs) {
    engine::Tweens::Kill(tab, false);
    engine::SceneObject::Destroy(tab->sceneObject());
  }
  _tabs.clear();
  _currentSelectedIndex = 0;
}

void EmoticonsTabsView::Initialize(int tabSize, int currentSelected) {
  Reset();
  BindDeclaredParts(engine::TemplateParts(sceneObject()));
  engine::SceneObject* container = _container;
  engine::SceneObject* tabTemplate = engine::Prefabs::FindTemplate(sceneObject(), "_tabTemplate");
  if (!container || !tabTemplate) return;
  // A tabSize of 0 still gives one mark.
  for (int i = 0; i < std::max(tabSize, 1); ++i) {
    engine::SceneObject* made = engine::Instantiate(tabTemplate, container);
    // The mark may sit in a slot of its widest size, so that its widening moves no other mark.
    auto* tab = made ? made->FindComponentInChildren<EmoticonTabView>(true) : nullptr;
    if (!tab) continue;
    made->SetActive(true);
    tab->Initialize();
    _tabs.push_back(tab);
  }
  SelectTab(currentSelected);
}

void EmoticonsTabsView::OnElementScrolled(int index) {
  // An index without a mark is dropped here, before SelectTab could cut a running change short.
  if (TabAt(index)) SelectTab(index);
}

// Brings an interrupted change to its end state. If 0 to 2 is running when 1 is asked for, mark 0
// jumps to narrow, mark 2 to wide and the index to 2, so the next change starts from 2.
void EmoticonsTabsView::CompleteRunning() {
  if (!_selection.running) return;
  if (EmoticonTabView* from = TabAt(_selection.from); from && _selection.from != _selection.to) from->JumpTo(false);
  if (EmoticonTabView* to = TabAt(_selection.to)) to->JumpTo(true);
  _currentSelectedIndex = _selection.to;
  _selection = {};
}

void EmoticonsTabsView::SelectTab(int index) {
  CompleteRunning();
  EmoticonTabView* to = TabAt(index);
  if (!to) return;
  _selection = {_currentSelectedIndex, index, true};
  std::weak_ptr<char> life = _life;
  auto select = [this, life, to, index] {
    if (life.expired()) return;
    to->AnimateSelected(true, [this, life, index] {
      // Only the change still recorded may finish.
      if (life.expired() || !_selection.running || _selection.to != index) return;
      _currentSelectedIndex = index;
      _selection = {};
    });
  };
  EmoticonTabView* from = TabAt(_currentSelectedIndex);
  // Selecting the current mark skips the shrinking. Otherwise, at 0.2 s a tween, the index changes
  // after about 0.4 s.
  if (from && from != to) from->AnimateSelected(false, select);
  else select();
}

// ---- Save button

void EmoticonSaveButton::OnCreated() {
  BindDeclaredParts(engine::TemplateParts(sceneObject()));
  _button = sceneObject()->FindComponent<engine::Button>();
}

engine::Button* EmoticonSaveButton::button() const { return _button; }
bool EmoticonSaveButton::isInteractable() const { return _button && _button->interactable(); }

void EmoticonSaveButton::SetInteractable(bool isInteractable) {
  if (_button) _button->SetInteractable(isInteractable);
  if (_activeImage) _activeImage->SetActive(isInteractable);
  if (_inactiveImage) _inactiveImage->SetActive(!isInteractable);
}

}  // namespace Vorl::Widgets
