/*
 * Fills three counter labels with the player's product amounts. Parts are bound at creation and
 * again on each showing, but the labels are written only on showing, so a change while the panel
 * is visible waits for the next one.
 */
#include "ui/lobby/components/BonusesStatHudPanel.h"

#include "core/utils/common/Extensions.h"
#include "data/player/PlayerStats.h"
#include "net/records/ProductType.h"
#include "net/records/Profile.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/UiElements.h"

namespace Vorl::UI {

void BonusesStatHudPanel::BindParts() {
  const engine::TemplateParts parts(sceneObject());
  BindDeclaredParts(parts);
}

void BonusesStatHudPanel::SetActive(bool value) { sceneObject()->SetActive(value); }

void BonusesStatHudPanel::OnShown() {
  BindParts();
  PlayerStats* player = engine::Scene::FindFirstOfType<PlayerStats>(true);
  auto show = [player](engine::Text* text, ProductType type) {
    if (!text) return;
    // With no PlayerStats in the scene, each bound label shows the short form of 0 rather than an
    // old number.
    const uint64_t amount = player ? player->profile().GetProductsAmount(type) : 0;
    text->SetText(Vorl::Utils::Extensions::ToStringShort(amount, 0));
  };
  show(_chancesCount, ProductType::Chance);
  show(_kicksCount, ProductType::Kick);
  show(_wheelsCount, ProductType::WheelOfFortune);
}

}  // namespace Vorl::UI

namespace {
[[maybe_unused]] const bool kBonusesStatHudPanelRegistered = [] {
  engine::ComponentRegistry::Register<Vorl::UI::BonusesStatHudPanel>("BonusesStatHudPanel");
  return true;
}();
}  // namespace
