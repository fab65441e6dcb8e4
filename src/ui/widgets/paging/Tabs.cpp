/*
 * Keeps a row of tab headers in step with a selected index and, separately, pairs toggles with
 * containers. In TabChanger a press restyles the headers and then raises onTabChanged, while
 * SetCurrentPage only restyles, so a pager reporting its page sets off no tab event. The headers
 * share one active and one inactive parameter object, and each casts it to the kind it
 * understands. TabView instead reads its state from the toggles and reacts to their value changes.
 */
#include "ui/widgets/paging/Tabs.h"

#include "engine/ui/Animator.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"

namespace Vorl::Widgets {

void TabChangerElementBase::OnCreated() { BindDeclaredParts(engine::TemplateParts(sceneObject())); }

void TabColors::SetOn(const TabParams* p) {
  // The cast gives null both for a different kind and for a null pointer, as when the changer has
  // no style set; the header then keeps its colours.
  if (auto* c = dynamic_cast<const TabParamsColors*>(p); c && _text) _text->SetColor(c->textColor);
}

void TabPairColors::SetOn(const TabParams* p) {
  auto* c = dynamic_cast<const TabParamsPairColors*>(p);
  if (!c) return;
  if (_bg) _bg->SetColor(c->bgColor);
  if (_text) _text->SetColor(c->textColor);
}

void TabTrioColors::SetOn(const TabParams* p) {
  auto* c = dynamic_cast<const TabParamsTrioColors*>(p);
  if (!c) return;
  if (_bg) _bg->SetColor(c->bgColor);
  if (_text1) _text1->SetColor(c->text1Color);
  if (_text2) _text2->SetColor(c->text2Color);
}

void TabCustomSpritesWithText::SetOn(const TabParams* p) {
  auto* c = dynamic_cast<const TabParamsSpriteState*>(p);
  if (!c) return;
  // The sprite follows the state stored in the parameters, not the header's index, so the
  // changer's active parameters must carry TabParamState::active; the default is inactive.
  if (_bg) _bg->SetSprite(c->tabState == TabParamState::active ? _active : _inactive);
  if (_text) _text->SetColor(c->textColor);
}

void TabChanger::OnCreated() { BindTabs(); }

void TabChanger::Start() { CollectTabs(); }

void TabChanger::CollectTabs() {
  // A prefab makes the headers' components after the row's own: found at the first start or the
  // first tab set by code, whichever comes first.
  if (_tabs.empty()) {
    // Only an empty list is filled, so headers set by code are never replaced.
    sceneObject()->FindComponentsInChildren(_tabs, true);
    BindTabs();
  }
}

void TabChanger::BindTabs() {
  auto self = weak<TabChanger>();
  for (size_t i = 0; i < _tabs.size(); ++i) {
    if (!_tabs[i] || !_tabs[i]->_btn) continue;
    // Clearing first lets BindTabs run repeatedly without a press firing twice, but it also drops
    // listeners that other code put on the button.
    _tabs[i]->_btn->onClick.RemoveAllListeners();
    // The position is copied into the listener, so after _tabs is reordered BindTabs has to run
    // again.
    const int index = static_cast<int>(i);
    _tabs[i]->_btn->onClick.AddListener([self, index] {
      if (auto* t = self.get()) t->Pressed(index);
    });
  }
}

void TabChanger::Restyle(int index) {
  CollectTabs();
  for (size_t j = 0; j < _tabs.size(); ++j)
    if (_tabs[j]) _tabs[j]->SetOn(static_cast<int>(j) == index ? _activeParams.get() : _inactiveParams.get());
}

void TabChanger::Pressed(int index) {
  // Styled before the event, so listeners find the row already updated. Pressing the active tab
  // raises the event again.
  Restyle(index);
  onTabChanged.Invoke(index);
}

void TabChanger::ManualTabSet(int tabIdx) {
  CollectTabs();
  if (tabIdx > static_cast<int>(_tabs.size())) return;
  Pressed(tabIdx);
}

void TabChanger::SetCurrentPage(int pageIdx) { Restyle(pageIdx); }

void StylePinkPillTabs(TabChanger* tabs, engine::Color inactiveBg, engine::Color inactiveText) {
  if (!tabs || tabs->_activeParams) return;
  auto active = std::make_shared<TabParamsPairColors>();
  active->bgColor = engine::Color::FromBytes(255, 61, 119);
  active->textColor = engine::Color::white();
  auto inactive = std::make_shared<TabParamsPairColors>();
  inactive->bgColor = inactiveBg;
  inactive->textColor = inactiveText;
  // Nothing is repainted here; the colours appear at the next press or page change.
  tabs->_activeParams = active;
  tabs->_inactiveParams = inactive;
}

void TabView::Start() {
  auto self = weak<TabView>();
  for (size_t i = 0; i < _toggles.size(); ++i) {
    if (!_toggles[i]) continue;
    const int index = static_cast<int>(i);
    // Brings the container in line with the toggle's initial state. A toggle already on raises
    // onTabChanged here, so whoever needs that first event must subscribe before Start.
    Apply(index);
    _tokens.push_back(_toggles[i]->onValueChanged.AddListener([self, index](bool) {
      if (auto* v = self.get()) v->Apply(index);
    }));
  }
}

void TabView::OnDestroying() {
  for (size_t i = 0; i < _toggles.size() && i < _tokens.size(); ++i)
    if (_toggles[i]) _toggles[i]->onValueChanged.RemoveListener(_tokens[i]);
}

void TabView::Apply(int i) {
  engine::Toggle* toggle = _toggles[static_cast<size_t>(i)];
  const bool on = toggle->isOn();
  if (auto* animator = toggle->sceneObject()->FindComponent<engine::Animator>()) animator->SetBool("Hide", !on);
  if (static_cast<size_t>(i) < _containers.size() && _containers[static_cast<size_t>(i)])
    _containers[static_cast<size_t>(i)]->SetActive(on);
  // When toggle 0 goes off and toggle 2 comes on, Apply runs for both but only 2 is reported.
  if (on) onTabChanged.Invoke(i);
}

void TabView::SelectTab(int tab) {
  if (tab < 0 || tab >= static_cast<int>(_toggles.size()) || !_toggles[static_cast<size_t>(tab)]) return;
  // The container and the event follow through the toggle's listener, not from this method.
  _toggles[static_cast<size_t>(tab)]->SetIsOn(true);
}

engine::Button* AnimatedTabButton::button() const { return sceneObject()->FindComponent<engine::Button>(); }
engine::Animator* AnimatedTabButton::animator() const { return sceneObject()->FindComponent<engine::Animator>(); }
std::string AnimatedTabButton::caption() const { return _caption ? _caption->text() : std::string(); }
void AnimatedTabButton::SetCaption(const std::string& text) {
  if (_caption) _caption->SetText(text);
}

}  // namespace Vorl::Widgets

namespace {
[[maybe_unused]] const bool kTabsRegistered = [] {
  using namespace Vorl::Widgets;
  engine::ComponentRegistry::Register<TabChanger>("TabChanger");
  engine::ComponentRegistry::Register<TabPairColors>("TabPairColors");
  engine::ComponentRegistry::Register<TabView>("TabView");
  engine::ComponentRegistry::Register<AnimatedTabButton>("AnimatedTabButton");
  return true;
}();
}  // namespace
