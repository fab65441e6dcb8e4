#include "room/screen/IncreaseChanceButton.h"

#include "engine/ui/Prefab.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "social/relations/RelationItemsSettings.h"
#include "ui/dialogs/common/DialogSupport.h"

namespace Vorl::Room {

// The button starts hidden in its template; its component may first be made by the first show.
void IncreaseChanceButton::OnCreated() {
  if (_bound) return;
  _bound = true;
  BindDeclaredParts(engine::TemplateParts(sceneObject()));
  _button = sceneObject()->FindComponent<engine::Button>();
  if (!_button) _button = _innerButton;
  if (_button) _button->onClick.AddListener([this] { OnButtonPressed(); });
}

bool IncreaseChanceButton::isShown() const { return sceneObject()->isActive(); }
bool IncreaseChanceButton::isInteractable() const { return isShown() && _interactable; }
std::string IncreaseChanceButton::amountText() const { return _amountCaption ? _amountCaption->text() : ""; }
bool IncreaseChanceButton::isCoinIconShown() const { return _coinIcon && _coinIcon->isActive(); }
bool IncreaseChanceButton::isFactorIconShown() const { return _increaseIcon && _increaseIcon->sceneObject()->isActive(); }
std::string IncreaseChanceButton::factorIcon() const { return _increaseIcon ? _increaseIcon->sprite() : ""; }

void IncreaseChanceButton::Show(uint64_t amount, bool isCoins, int incFactor) {
  OnCreated();
  sceneObject()->SetActive(true);
  // A pending deactivation of a fading button is cancelled.
  StopAllRoutines();
  _interactable = true;
  if (_button) _button->SetInteractable(true);
  UI::Dialogs::SetShown(_coinIcon, isCoins);
  UI::Dialogs::SetShown(_chanceIcon, !isCoins);
  if (_amountCaption) _amountCaption->SetText(std::to_string(amount));
  if (!_increaseIcon) return;
  if (incFactor < MIN_FACTOR) {
    UI::Dialogs::SetShown(_increaseIcon->sceneObject(), false);
    return;
  }
  // The factor's icon is the relation items' entry for it; without a catalogue it stays as it is.
  _itemsSettings = RelationItemsSettings::instance();
  if (!_itemsSettings) return;
  const SettingData* entry = _itemsSettings->GetItemSettingData(incFactor, Network::RelationSettingType::IncreaseChance);
  if (entry && !entry->icon.empty()) _increaseIcon->SetSprite(entry->icon);
  UI::Dialogs::SetShown(_increaseIcon->sceneObject(), entry && !entry->icon.empty());
}

void IncreaseChanceButton::Hide() {
  if (!sceneObject()->isActive()) return;
  _interactable = false;
  if (_button) _button->SetInteractable(false);
  StopAllRoutines();
  // Hidden while its panel is off, it has no fade to play: it is off at once, or it would come
  // back with the panel and take presses (a paid step) in a stage that offers none.
  if (!sceneObject()->isActiveInTree()) {
    sceneObject()->SetActive(false);
    return;
  }
  StartRoutine(DeactivateLater());
}

engine::Routine IncreaseChanceButton::DeactivateLater() {
  co_await engine::WaitSeconds(kHideDelay);
  sceneObject()->SetActive(false);
}

void IncreaseChanceButton::OnButtonPressed() {
  // Fading out it takes no press.
  if (!_interactable) return;
  _presses.StartCallback(
      _button,
      [this](std::function<void()> done, std::function<void(const std::string&)> failed) {
        const std::function<void(bool)> ended = [done, failed](bool taken) {
          if (taken) done();
          else failed("The step was not paid");
        };
        onIncreasePressed.Invoke(ended);
      },
      UI::RequestControls::Holder{nullptr, [life = lifeToken()] { return !life.expired(); }}, UI::AfterSuccess::TakesPresses);
}

}  // namespace Vorl::Room

namespace {
[[maybe_unused]] const bool kIncreaseChanceButtonRegistered = [] {
  engine::ComponentRegistry::Register<Vorl::Room::IncreaseChanceButton>("IncreaseChanceButton");
  return true;
}();
}  // namespace
