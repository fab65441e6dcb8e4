/*
 * Pairs the template's toggles with the configured amounts by index and reports presses as
 * amounts. Bind collects the buttons, Initialize gives them amounts and restores the mark from the
 * saved preference, and a press goes through OnTogglePressed to Select and then to
 * onSelectorPressed. An amount of 0 means a toggle without a configured amount, which marking,
 * presses and the amounts list all skip.
 */
#include "room/extras/MultipleSelectorGiftsPanel.h"

#include "core/utils/log/Logg.h"
#include "data/config/GameConfig.h"
#include "net/records/GiftCatalogueRecords.h"
#include "engine/device/Preferences.h"
#include "data/config/ModulesConfig.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"

namespace Vorl {

namespace {
[[maybe_unused]] const bool kMultipleSelectorGiftsPanelRegistered = [] {
  engine::ComponentRegistry::Register<MultipleSelectorGiftsPanel>("MultipleSelectorGiftsPanel");
  return true;
}();

constexpr const char* kMultipleSelectorGiftsPanelBaseMultiplierKey = "giftShopBaseMultiplier";
}  // namespace

void MultipleSelectorGiftsPanel::Bind() {
  if (_bound) return;
  _bound = true;
  engine::TemplateParts parts(sceneObject());
  // The names must be numbered without a gap, since the first missing button ends the search.
  for (int i = 0;; ++i) {
    auto* button = parts.Find<engine::Button>("_selector" + std::to_string(i));
    if (!button) break;
    _toggles.push_back({button, 0, parts.Find<engine::Text>("_selectorText" + std::to_string(i))});
    // The listener holds a weak handle and an index, so a press does nothing once the panel is
    // gone and does not depend on where the vector keeps its elements.
    button->onClick.AddListener([self = weak<MultipleSelectorGiftsPanel>(), i] {
      if (auto* panel = self.get()) panel->OnTogglePressed(i);
    });
  }
}

void MultipleSelectorGiftsPanel::Initialize() {
  Bind();
  if (_isInitialized) return;
  auto module = GameConfig::ModuleConfig<Config::GiftShopConfig>();
  // The flag is still false here, so a call made before the module arrives can be repeated later.
  if (!module || module->giftsCount.empty()) return;
  _isInitialized = true;
  const std::vector<uint32_t>& counts = module->giftsCount;
  for (size_t i = 0; i < _toggles.size(); ++i) _toggles[i].toggle->sceneObject()->SetActive(i < counts.size());
  for (size_t i = 0; i < counts.size(); ++i) {
    if (i >= _toggles.size()) {
      Logg::LogWarning("[MultipleSelectorGiftsPanel] giftShopConfig?.giftsCount so much");
      break;
    }
    _toggles[i].giftsAmount = static_cast<int>(counts[i]);
    if (_toggles[i].label) _toggles[i].label->SetText("×" + std::to_string(counts[i]));
  }
  Select(engine::Preferences::GetInt(kMultipleSelectorGiftsPanelBaseMultiplierKey, 1));
}

void MultipleSelectorGiftsPanel::Start() {
  const int saved = engine::Preferences::GetInt(kMultipleSelectorGiftsPanelBaseMultiplierKey, 1);
  // Before Initialize has set the amounts they are all 0, and this call changes nothing.
  if (saved != 1) Select(saved);
}

void MultipleSelectorGiftsPanel::Select(int amount) {
  // The chosen toggle is the one that cannot be pressed again.
  for (const ToggleSelect& t : _toggles)
    if (t.giftsAmount > 0) t.toggle->SetInteractable(t.giftsAmount != amount);
}

void MultipleSelectorGiftsPanel::OnTogglePressed(int index) {
  if (index < 0 || static_cast<size_t>(index) >= _toggles.size()) return;
  const ToggleSelect& t = _toggles[size_t(index)];
  // The marked toggle is not interactable, so pressing the current amount again raises no event.
  if (t.giftsAmount <= 0 || !t.toggle->interactable()) return;
  Select(t.giftsAmount);
  onSelectorPressed.Invoke(t.giftsAmount);
}

std::vector<int> MultipleSelectorGiftsPanel::amounts() const {
  std::vector<int> out;
  for (const ToggleSelect& t : _toggles)
    if (t.giftsAmount > 0) out.push_back(t.giftsAmount);
  return out;
}

}  // namespace Vorl
