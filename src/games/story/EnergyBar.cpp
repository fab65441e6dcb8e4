/*
 * Draws the story's energy count and its countdown, from the configuration record and the energy
 * service. Init subscribes SetupPanel to the service's updates, and SetupPanel redraws everything;
 * between updates, Update refreshes just the timer text. _shownSeconds links the two: -1 means no
 * countdown is running.
 */
#include "games/story/EnergyBar.h"

#include <string>

#include "app/shell/LocalizationData.h"
#include "net/records/SaveTheGirlRecords.h"
#include "engine/loop/Time.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/UiElements.h"
#include "games/story/SaveTheGirlController.h"
#include "games/story/StoryEnergyBars.h"

namespace Vorl {

namespace {
std::string TwoDigits(int64_t value) { return (value < 10 ? "0" : "") + std::to_string(value); }

// "m:ss", or "h:mm:ss" from an hour on.
std::string Countdown(int64_t seconds) {
  // 3725 seconds give 1, 2 and 5, shown as "1:02:05"; 65 seconds give "1:05".
  const int64_t h = seconds / 3600, m = seconds / 60 % 60, s = seconds % 60;
  if (h > 0) return std::to_string(h) + ":" + TwoDigits(m) + ":" + TwoDigits(s);
  return std::to_string(m) + ":" + TwoDigits(s);
}
}  // namespace

void EnergyBar::OnCreated() { BindDeclaredParts(engine::TemplateParts(sceneObject())); }

void EnergyBar::Init(SaveTheGirlController* stg) {
  // Unsubscribes from the previous controller first, so a repeated Init leaves no second listener
  // behind.
  Clear();
  _stg = stg;
  if (EnergyService* energy = _stg ? _stg->energy() : nullptr)
    _subscription = energy->onEnergyUpdated.AddListener([this] { SetupPanel(); });
  SetupPanel();
}

// Needs the controller still alive, since the listener is removed through it. Calling it again
// does nothing.
void EnergyBar::Clear() {
  if (EnergyService* energy = _stg ? _stg->energy() : nullptr; energy && _subscription) energy->onEnergyUpdated.RemoveListener(_subscription);
  _subscription = 0;
  _stg = nullptr;
}

void EnergyBar::SetupPanel() {
  const auto config = _stg ? _stg->config() : nullptr;
  const auto energy = config ? config->energy : nullptr;
  const int32_t current = energy ? energy->currentEnergy : 0;
  if (_counter) _counter->SetText(std::to_string(current));
  // At or above the maximum no point is due, so the timer is hidden.
  const bool counting = energy && current < energy->maxEnergy && _stg->energy();
  _shownSeconds = counting ? _stg->energy()->leftSecToTick() : -1;
  if (_timer) {
    _timer->sceneObject()->SetActive(counting);
    if (counting) _timer->SetText(Countdown(_shownSeconds));
  }
  const bool none = current < 1;
  if (_hint) _hint->SetActive(none);
  if (_hintText && none) _hintText->SetText(Shell::LocalizationData::instance().GetString("stg_no_energy", "No energy!"));
  _sinceDraw = 0;
}

void EnergyBar::Update() {
  // The countdown moves once a second; the points change only with the service's updates.
  if (_shownSeconds < 0 || !_stg || !_stg->energy()) return;
  _sinceDraw += static_cast<float>(engine::Time::deltaTime());
  if (_sinceDraw < 1.0f) return;
  // The remainder is dropped without drift, because the seconds shown are read from the service,
  // not counted here.
  _sinceDraw = 0;
  const int64_t left = _stg->energy()->leftSecToTick();
  if (left == _shownSeconds) return;
  _shownSeconds = left;
  if (_timer) _timer->SetText(Countdown(left));
}

void StoryEnergyBars::Init(engine::SceneObject* bar) {
  if (EnergyBar* panel = bar ? bar->FindComponent<EnergyBar>() : nullptr) panel->Init(_controller);
}

void StoryEnergyBars::Clear(engine::SceneObject* bar) {
  if (EnergyBar* panel = bar ? bar->FindComponent<EnergyBar>() : nullptr) panel->Clear();
}

}  // namespace Vorl

namespace {
// Registers the component by name during static initialisation; the constant exists only to run
// the lambda.
[[maybe_unused]] const bool kEnergyBarRegistered = [] {
  engine::ComponentRegistry::Register<Vorl::EnergyBar>("EnergyBar");
  return true;
}();
}  // namespace
