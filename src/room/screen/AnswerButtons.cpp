/*
 * Shows and hides the answer buttons and turns a click into one yes or no signal. Each change of
 * visibility goes through SetVisible, which also outdates a pending ShowWithDelay.
 */
#include "room/screen/AnswerButtons.h"

#include "engine/ui/Prefab.h"
#include "engine/ui/UiControls.h"

namespace Vorl::Room {

void AnswerButtons::OnCreated() {
  engine::TemplateParts parts(sceneObject());
  BindDeclaredParts(parts);
  if (_yesButton) _yesButton->onClick.AddListener([this] { Press(true); });
  if (_noButton) _noButton->onClick.AddListener([this] { Press(false); });
  _visible = sceneObject()->isActive();
}

void AnswerButtons::SetVisible(bool visible) {
  ++_generation;
  _visible = visible;
  sceneObject()->SetActive(visible);
}

engine::Routine AnswerButtons::ShowWithDelay(float delay) {
  // A delayed show takes a number too, so a later one replaces it: if the first holds 4 and the
  // second 5, the first wakes, finds 5 and does nothing.
  const int generation = ++_generation;
  co_await engine::WaitSeconds(delay);
  if (generation == _generation) SetVisible(true);
}

void AnswerButtons::Press(bool yes) {
  // One answer per showing: the buttons go before the answer is raised.
  if (!_visible) return;
  SetVisible(false);
  if (yes) onYesPressed.Invoke("fromRoom");
  else onNoPressed.Invoke("fromRoom");
}

}  // namespace Vorl::Room

namespace {
[[maybe_unused]] const bool kAnswerButtonsRegistered = [] {
  engine::ComponentRegistry::Register<Vorl::Room::AnswerButtons>("AnswerButtons");
  return true;
}();
}  // namespace
