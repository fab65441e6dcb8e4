/*
 * Decides which feature buttons of a limited column are visible. The configured list comes from
 * code or, if that is empty, from the prefab's children; a second list holds copies of the buttons
 * now shown, in the order they appeared. Activation appends while there is room and otherwise
 * tries a swap by priority, so visibility and the second list have to change together.
 */
#include "ui/widgets/effects/RoomButtonPanel.h"

#include <algorithm>

#include "engine/ui/Prefab.h"
#include "engine/ui/TemplateValue.h"
#include "engine/ui/UiElements.h"
#include "ui/widgets/WidgetParts.h"
#include "ui/framework/DeclaredPartsBinding.h"

VORL_PART_BINDING(engine::Image);

namespace Vorl::Widgets {

void RoomButtonPanel::OnCreated() {
  BindDeclaredParts(engine::TemplateParts(sceneObject()));
  // A prefab lists its buttons as children that give their type and priority.
  if (_roomButtons.empty()) {
    // Walks the tree with a stack instead of recursion. A child with both values is a button and
    // its own children are not searched; any other child is searched further down.
    std::vector<engine::SceneObject*> pending{sceneObject()};
    while (!pending.empty()) {
      engine::SceneObject* o = pending.back();
      pending.pop_back();
      for (engine::SceneObject* child : o->children()) {
        const auto type = engine::TemplateValue(child, "buttonType");
        const auto priority = engine::TemplateValue(child, "priority");
        if (type && priority) {
          // The number parsers throw on text that is no number or is out of range. Such a child is
          // left out and the walk goes on.
          try {
            _roomButtons.push_back({static_cast<ButtonTypes>(std::stoi(*type)), child, static_cast<uint32_t>(std::stoul(*priority))});
          } catch (const std::exception&) {
          }
          continue;
        }
        pending.push_back(child);
      }
    }
  }
  // Every button has to start hidden, since ActivateButton ignores an object that is already
  // active.
  HideAll();
}

void RoomButtonPanel::HideAll() {
  for (const RoomButton& b : _roomButtons)
    if (b.buttonObj) b.buttonObj->SetActive(false);
  _activatedButtons.clear();
}

const RoomButton* RoomButtonPanel::Configured(ButtonTypes type) const {
  for (const RoomButton& b : _roomButtons)
    if (b.type == type) return &b;
  return nullptr;
}

void RoomButtonPanel::ActivateButton(ButtonTypes type) {
  // This check comes before the size check, so asking again for a shown button never swaps another
  // one out.
  for (const RoomButton& b : _activatedButtons)
    if (b.type == type) return;
  if (_activatedButtons.size() >= _maxButtonsCount) {
    TrySwapButtons(type);
    return;
  }
  const RoomButton* button = Configured(type);
  // An object shown by other means is not listed.
  if (!button || !button->buttonObj || button->buttonObj->isActive()) return;
  button->buttonObj->SetActive(true);
  // Appending keeps the list ordered by time of showing, which the tie rule in TrySwapButtons
  // relies on.
  _activatedButtons.push_back(*button);
}

void RoomButtonPanel::TrySwapButtons(ButtonTypes type) {
  // The weakest is the lowest priority; of equal ones, the one shown longest.
  auto weakest = std::min_element(_activatedButtons.begin(), _activatedButtons.end(),
                                  [](const RoomButton& a, const RoomButton& b) { return a.priority < b.priority; });
  const RoomButton* candidate = Configured(type);
  // With 3, 5 and 5 shown in a full column, a candidate of 4 replaces the 3, while a candidate of
  // 3 changes nothing. The end check covers a maximum of 0, where the list is empty.
  if (weakest == _activatedButtons.end() || !candidate || weakest->priority >= candidate->priority) return;
  if (weakest->buttonObj) weakest->buttonObj->SetActive(false);
  _activatedButtons.erase(weakest);
  if (candidate->buttonObj) candidate->buttonObj->SetActive(true);
  _activatedButtons.push_back(*candidate);
}

void RoomButtonPanel::DeactivateButton(ButtonTypes type) {
  for (auto it = _activatedButtons.begin(); it != _activatedButtons.end(); ++it)
    if (it->type == type) {
      if (it->buttonObj) it->buttonObj->SetActive(false);
      // Erasing invalidates the iterator, so the loop has to end here. The freed place stays empty
      // until the next ActivateButton.
      _activatedButtons.erase(it);
      return;
    }
}

void RoomButtonPanel::SetupVipButtonType() {
  if (_vipIcon) _vipIcon->SetSprite(_vipIconData.GetIcon());
}

}  // namespace Vorl::Widgets

namespace {
[[maybe_unused]] const bool kRoomButtonPanelRegistered = [] {
  engine::ComponentRegistry::Register<Vorl::Widgets::RoomButtonPanel>("RoomButtonPanel");
  return true;
}();
}  // namespace
