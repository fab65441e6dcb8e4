/*
 * Shows an action's icon and progress on a button, and passes a press to the callback given in
 * Initialize. Binding runs at creation and again in Initialize, since parts or the button may be
 * missing the first time.
 */
#include "progress/inventory/AlbumColumnCounter.h"

#include <string>

#include "core/utils/ui/AppearController.h"
#include "data/config/GameConfig.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "ui/widgets/RemoteRawImage.h"
#include "ui/framework/DeclaredPartsBinding.h"

VORL_PART_BINDING(::RemoteRawImage);
VORL_PART_BINDING(Vorl::Utils::IAppearController);

namespace Vorl {

void AlbumColumnCounter::OnCreated() { Bind(); }

void AlbumColumnCounter::Bind() {
  // The parts of a repeated template may come after the counter's own component: looked for
  // until found.
  BindDeclaredParts(engine::TemplateParts(sceneObject()));
  // The flag is raised only when a button is found: a missing one is sought again at the next
  // call, while a found one never gets a second listener, which would report each press twice.
  if (_bound) return;
  if (auto* button = sceneObject()->FindComponent<engine::Button>()) {
    _bound = true;
    button->onClick.AddListener([this] { OnPressed(); });
  }
}

void AlbumColumnCounter::Initialize(const Albums::StickerAction& action, int current, std::function<void(AlbumColumnCounter*)> onPressed) {
  Bind();
  // Held as a copy, so action() keeps its answer when the album config is read anew.
  _action = action;
  _onPressed = std::move(onPressed);
  if (_icon && GameConfig::hasInstance())
    if (const auto& albums = GameConfig::instance()->albums) _icon->Load(albums->GetActionIconURL(action.actionId), 0.3f);
  if (_count) _count->SetText(std::to_string(current) + "/" + std::to_string(action.count));
}

void AlbumColumnCounter::OnPressed() {
  if (_onPressed) _onPressed(this);
}

bool AlbumColumnCounter::columnSelected() const { return _columnMarker && _columnMarker->visible(); }

void AlbumColumnCounter::SetColumnSelected(bool selected) {
  if (_columnMarker) _columnMarker->SetVisible(selected);
}

}  // namespace Vorl

namespace {
[[maybe_unused]] const bool kAlbumColumnCounterRegistered = [] {
  engine::ComponentRegistry::Register<Vorl::AlbumColumnCounter>("AlbumColumnCounter");
  return true;
}();
}  // namespace
