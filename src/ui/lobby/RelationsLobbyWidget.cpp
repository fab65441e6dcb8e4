/*
 * Keeps the number of new relations on a lobby widget and turns a press into opening the relations
 * screen, passing "from_lobby".
 */
#include "ui/lobby/RelationsLobbyWidget.h"

#include "engine/ui/Prefab.h"
#include "engine/ui/UiElements.h"
#include "ui/framework/Openers.h"
#include "ui/framework/DeclaredPartsBinding.h"

VORL_PART_BINDING(engine::Text);

namespace Vorl::UI {

void RelationsLobbyWidget::Initialize() {
  ResetOnPress();
  SetHandler([] {
    if (Openers::hasInstance()) Openers::instance()->OpenRelationsScreen("from_lobby");
  });
}

void RelationsLobbyWidget::UpdateRelationsCount(int newRelationsCount) {
  _count = newRelationsCount;
  // The stored count keeps whatever was passed, but the label shows positive numbers only: 3 gives
  // "3", while 0 and -1 blank it.
  if (_counter) _counter->SetText(newRelationsCount > 0 ? std::to_string(newRelationsCount) : "");
}

}  // namespace Vorl::UI

namespace {
[[maybe_unused]] const bool kRelationsLobbyWidgetRegistered = [] {
  engine::ComponentRegistry::Register<Vorl::UI::RelationsLobbyWidget>("RelationsLobbyWidget");
  return true;
}();
}  // namespace
