#include "games/minigames/CarromBetsScrollItemView.h"

#include <string>

#include "core/utils/common/Extensions.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "ui/widgets/WidgetParts.h"

namespace Vorl::MiniGames {

using Widgets::BindPart;

void CarromBetsScrollItemView::OnCreated() { Bind(); }

// A list row's inner parts may arrive after the row woke: binding runs again until they are there.
void CarromBetsScrollItemView::Bind() {
  engine::SceneObject* root = sceneObject();
  BindPart(_usersOnlineText, root, "_usersOnlineText");
  BindPart(_prizeText, root, "_prizeText");
  BindPart(_chargeText, root, "_chargeText");
  if (_button) return;
  BindPart(_button, root, "_button");
  if (_button) {
    auto self = weak<CarromBetsScrollItemView>();
    _button->onClick.AddListener([self] {
      if (auto* v = self.get()) v->OnPressed();
    });
  }
}

void CarromBetsScrollItemView::Initialize(const std::shared_ptr<BetModel>& data,
                                          std::function<void(const std::shared_ptr<BetModel>&)> itemPressed) {
  Bind();
  _data = data;
  _onItemPressed = std::move(itemPressed);
  if (!data) return;
  if (_usersOnlineText) _usersOnlineText->SetText(std::to_string(data->usersOnline));
  if (_prizeText) _prizeText->SetText(Utils::Extensions::ToStringShort(data->prizeValue));
  if (_chargeText) _chargeText->SetText(Utils::Extensions::ToStringShort(data->chargeValue));
}

void CarromBetsScrollItemView::OnPressed() {
  if (_onItemPressed && _data) _onItemPressed(_data);
}

void CarromBetsScrollItemView::SetButtonInteractable(bool interactable) {
  if (_button) _button->SetInteractable(interactable);
}

}  // namespace Vorl::MiniGames

namespace {
[[maybe_unused]] const bool kCarromBetsScrollItemViewRegistered = [] {
  engine::ComponentRegistry::Register<Vorl::MiniGames::CarromBetsScrollItemView>("CarromBetsScrollItemView");
  return true;
}();
}  // namespace
