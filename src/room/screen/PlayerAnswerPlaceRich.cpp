/*
 * Shows a yes answer with the arrow and animation of the choice effect the seated player has
 * active. The answer handler finds the effect id in the profile, the arrow table turns it into a
 * sprite, and a full effect is then instantiated by address in a routine. The base class handles
 * the answer after the arrow has been chosen. The running effect is held weakly and destroyed when
 * its view reports the end.
 */
#include "room/screen/PlayerAnswerPlaceRich.h"

#include "core/utils/log/Logg.h"
#include "app/shell/VorlAddressableResourcesProvider.h"
#include "core/reactive/CoroutinesHost.h"
#include "net/records/Profile.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TemplateValue.h"
#include "engine/ui/UiElements.h"
#include "room/screen/PlayerSlot.h"
#include "shop/offers/RichEffectView.h"

namespace Vorl::Room {

const ArrowForRichEffect* RichEffectPlayerSelectionArrows::Find(int id) const {
  for (const auto& arrow : arrows)
    if (arrow.id == id) return &arrow;
  return nullptr;
}

// "default=plain;5=fire!;7=ice" gives the default arrow "plain", id 5 with "fire" that changes the
// arrow only, and id 7 with "ice" that also plays an animation. With a repeated id, Find returns
// the earlier entry.
RichEffectPlayerSelectionArrows RichEffectPlayerSelectionArrows::Parse(const std::string& text) {
  RichEffectPlayerSelectionArrows config;
  for (size_t at = 0; at < text.size();) {
    const size_t end = std::min(text.find(';', at), text.size());
    const std::string entry = text.substr(at, end - at);
    at = end + 1;
    const size_t eq = entry.find('=');
    if (eq == std::string::npos || eq == 0) continue;
    const std::string key = entry.substr(0, eq);
    std::string sprite = entry.substr(eq + 1);
    if (key == "default") {
      config.defaultArrow = sprite;
      continue;
    }
    // The emptiness test comes first because back() on an empty string is undefined, and "5=" does
    // produce one.
    const bool onlyArrow = !sprite.empty() && sprite.back() == '!';
    if (onlyArrow) sprite.pop_back();
    try {
      config.arrows.push_back({std::stoi(key), sprite, onlyArrow});
    } catch (const std::exception&) {
      // An entry whose id is not a number is left out.
    }
  }
  return config;
}

void PlayerAnswerPlaceRich::OnCreated() {
  PlayerAnswerPlace::OnCreated();
  engine::TemplateParts parts(sceneObject());
  BindDeclaredParts(parts);
  if (auto table = engine::TemplateValue(sceneObject(), "arrowsConfig")) _arrowsConfig = RichEffectPlayerSelectionArrows::Parse(*table);
  if (auto flip = engine::TemplateValue(sceneObject(), "needFlip")) _needFlip = *flip == "true";
}

std::string PlayerAnswerPlaceRich::yesArrowSprite() const { return _shownArrow; }

void PlayerAnswerPlaceRich::PlayerAnswered(PlayerAnswer answer) {
  if (answer == PlayerAnswer::Yes) {
    int effectId = 0;
    if (PlayerSlot* seat = playerSlot())
      if (const ProfileReadOnly* profile = seat->player().profile())
        for (const ActiveEffectReadOnly* effect : profile->activeEffects())
          if (effect && effect->effectType() == EffectType::PlayerChoose) {
            // The first active choice effect wins. A seat without a player, profile or such effect
            // keeps id 0, which selects the default arrow.
            effectId = effect->effectId();
            break;
          }
    PlayChoiceEffect(effectId);
  }
  PlayerAnswerPlace::PlayerAnswered(answer);
}

void PlayerAnswerPlaceRich::ShowPreviewRichEffect(int effectId) {
  PlayChoiceEffect(effectId);
  // The base version is called by name, since the override would read the seat's own effect and
  // replace the previewed one.
  PlayerAnswerPlace::PlayerAnswered(PlayerAnswer::Yes);
}

void PlayerAnswerPlaceRich::PlayChoiceEffect(int effectId) {
  if (effectId == 0) {
    _shownArrow = _arrowsConfig.defaultArrow;
    // With no default in the table the image keeps the sprite it already has.
    if (_yesArrowSprite && !_shownArrow.empty()) _yesArrowSprite->SetSprite(_shownArrow);
    return;
  }
  PlayFullAnimation(effectId);
}

void PlayerAnswerPlaceRich::PlayFullAnimation(int effectId) {
  const ArrowForRichEffect* entry = _arrowsConfig.Find(effectId);
  // For an id missing from the table both the arrow and the remembered sprite stay as they were,
  // and nothing is instantiated.
  if (!entry) {
    Logg::LogError("Arrows id=" + std::to_string(effectId) + " not found in _arrowsConfig!");
    return;
  }
  _shownArrow = entry->arrowSprite;
  if (_yesArrowSprite) _yesArrowSprite->SetSprite(_shownArrow);
  if (entry->isOnlyArrowChange) return;
  StartRoutine(CreateEffect(kAddressPrefix + std::to_string(effectId)));
}

// The address is taken by value so that the routine owns it across the wait, when the caller's
// string is already gone.
engine::Routine PlayerAnswerPlaceRich::CreateEffect(std::string address) {
  auto* resources = VorlAddressableResourcesProvider::instance();
  if (!resources) co_return;
  auto state = std::make_shared<Merovint::Utils::ProgressWithResultState<RichEffectView*>>();
  auto self = weak<PlayerAnswerPlaceRich>();
  co_await resources->InstantiateEffect<RichEffectView>(state, address);
  RichEffectView* view = state->result();
  if (!self) {
    // The place vanished during loading, so nobody else would remove the new view.
    if (view) engine::SceneObject::Destroy(view->sceneObject());
    co_return;
  }
  if (state->isFailed() || !view) {
    Logg::LogError("Creating RichEffectView from address " + address + " is failed with error: " + state->error());
    co_return;
  }
  if (_richPlaceholder) view->sceneObject()->SetParent(_richPlaceholder->sceneObject());
  // The handle is stored before Init, because OnEffectEnded finds the view to destroy through it.
  _currentEffect = view->weak<RichEffectView>();
  view->Init([self] {
    if (auto* place = self.get()) place->OnEffectEnded();
  }, false, _needFlip);
}

void PlayerAnswerPlaceRich::OnEffectEnded() {
  if (RichEffectView* view = _currentEffect.get()) engine::SceneObject::Destroy(view->sceneObject());
  _currentEffect = {};
}

}  // namespace Vorl::Room

namespace {
[[maybe_unused]] const bool kPlayerAnswerPlaceRichRegistered = [] {
  engine::ComponentRegistry::Register<Vorl::Room::PlayerAnswerPlaceRich>("PlayerAnswerPlaceRich");
  return true;
}();
}  // namespace
