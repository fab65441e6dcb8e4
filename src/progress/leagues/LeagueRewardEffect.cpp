/*
 * Fills a reward icon with an effect's picture and rarity frame, and opens a preview of that
 * effect on a press. Initialize stores the effect, and OnPressed later copies it into the
 * preview's parameters. Initialize and imageRect run the binding again before they touch the
 * parts, so neither depends on what creation had already found.
 */
#include "progress/leagues/LeagueRewardEffect.h"
#include "ui/framework/dialog_keys/ShopDialogKeys.h"

#include <memory>

#include "data/config/GameConfig.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "ui/framework/Openers.h"
#include "ui/widgets/RemoteRawImage.h"
#include "ui/widgets/player/FrameRarityData.h"
#include "ui/framework/DeclaredPartsBinding.h"

namespace Vorl {

VORL_PART_BINDING(RemoteRawImage);

void LeagueRewardEffect::Bind() {
  const engine::TemplateParts parts(sceneObject());
  BindDeclaredParts(parts);
  // Parts are bound anew on each call, but a button found earlier ends the call here, so it gets a
  // single click listener.
  if (_button) return;
  _button = sceneObject()->FindComponent<engine::Button>();
  if (_button)
    _button->onClick.AddListener([self = weak<LeagueRewardEffect>()] {
      if (auto* view = self.get()) view->OnPressed();
    });
}

void LeagueRewardEffect::Initialize(const EffectItem& effect) {
  Bind();
  _effect = effect;
  const GameConfig* config = GameConfig::hasInstance() ? GameConfig::instance() : nullptr;
  if (config && config->effects && _icon) _icon->Load(config->effects->GetEffectImgUrl(_effect), 0.3f);
  const Widgets::FrameRarityData* table = Widgets::FrameRarityData::instance();
  // Without a table, or without an entry for this rarity, the frame is hidden and its sprite stays
  // as it was.
  const Widgets::RarityInfo* rarity = table ? table->Find(_effect.rarity) : nullptr;
  if (!_rarityBorder) return;
  // Rarity 0 is no rarity, whatever the table holds for it.
  _rarityBorder->sceneObject()->SetActive(rarity && _effect.rarity != 0);
  if (rarity) _rarityBorder->SetSprite(rarity->frame);
}

void LeagueRewardEffect::OnPressed() {
  UI::PreviewEffectParameters parameters;
  // The preview gets its own copy, so a later Initialize of this icon cannot change what it shows.
  parameters.effectItem = std::make_shared<const EffectItem>(_effect);
  // Straight to the screen manager, once however often it is pressed while it opens.
  UI::Openers::ShowDirect(&UI::UiTypes::Of<UI::PreviewEffectDialogKey>(), std::any(parameters));
}

engine::RectTransform* LeagueRewardEffect::imageRect() {
  Bind();
  // The picture's rectangle is preferred, with the icon's own as fallback; the first choice is
  // kept for later calls.
  if (!_imageRect) _imageRect = engine::RectTransform::Of(_icon ? _icon->sceneObject() : sceneObject());
  return _imageRect;
}

bool LeagueRewardEffect::rarityBorderShown() const { return _rarityBorder && _rarityBorder->sceneObject()->isActive(); }

}  // namespace Vorl

namespace {
[[maybe_unused]] const bool kLeagueRewardEffectRegistered = [] {
  engine::ComponentRegistry::Register<Vorl::LeagueRewardEffect>("LeagueRewardEffect");
  return true;
}();
}  // namespace
