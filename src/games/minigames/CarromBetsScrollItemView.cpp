/*
 * Fills one stake card of the carousel from its BetModel and hands that model back when the card
 * is pressed. Initialize may run again on the same card: it binds, swaps the stored model and
 * callback, then rewrites the parts that exist. The logo is a component of its own, with a remote
 * picture and a tinted background.
 */
#include "games/minigames/CarromBetsScrollItemView.h"

#include <string>

#include "core/utils/common/Extensions.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "ui/widgets/RemoteRawImage.h"
#include "ui/widgets/WidgetParts.h"
#include "ui/framework/DeclaredPartsBinding.h"

namespace Vorl::MiniGames {
VORL_PART_BINDING(engine::Text);
VORL_PART_BINDING(engine::Image);


namespace {
// A stake's colour from the server, when it parses as an html colour.
void TintCarromBetBackground(engine::Image* background, const std::string& htmlColor) {
  if (const auto color = engine::Color::ParseHtml(htmlColor); color && background) background->SetColor(*color);
}
}  // namespace

void RemoteImageWithColoredBg::OnCreated() { Bind(); }

void RemoteImageWithColoredBg::Bind() {
  engine::SceneObject* root = sceneObject();
  if (!_remoteImage) _remoteImage = root->FindComponentInChildren<::RemoteRawImage>(true);
  BindDeclaredParts(engine::TemplateParts(root));
}

void RemoteImageWithColoredBg::Init(const std::string& impPath, const std::string& bgColor) {
  Bind();
  if (_remoteImage) _remoteImage->Load(impPath, 0.3f, {}, {}, 1.0f);
  TintCarromBetBackground(_bgImage, bgColor);
}

void CarromBetsScrollItemView::OnCreated() { Bind(); }

// A list row's inner parts may arrive after the row woke: binding runs again until they are there.
void CarromBetsScrollItemView::Bind() {
  engine::SceneObject* root = sceneObject();
  // The button is declared: its press is listened to once, however often the row is bound.
  BindDeclaredParts(engine::TemplateParts(root));
  if (!_betLogo) _betLogo = root->FindComponentInChildren<RemoteImageWithColoredBg>(true);
}

void CarromBetsScrollItemView::Initialize(const std::shared_ptr<BetModel>& data,
                                          std::function<void(const std::shared_ptr<BetModel>&)> itemPressed) {
  Bind();
  // Stored before the null check, so that a card given no data also forgets its former stake and a
  // press on it does nothing.
  _data = data;
  _onItemPressed = std::move(itemPressed);
  if (!data) return;
  if (_betLogo) _betLogo->Init(data->betUrlBig, data->bgShineColor);
  TintCarromBetBackground(_background, data->bgColor);
  if (_usersOnlineText) _usersOnlineText->SetText(std::to_string(data->usersOnline));
  if (_prizeText) _prizeText->SetText(Utils::Extensions::ToStringShort(data->prizeValue));
  if (_chargeText) _chargeText->SetText(Utils::Extensions::ToStringShort(data->chargeValue));
}

void CarromBetsScrollItemView::OnPressed() {
  if (_onItemPressed && _data) _onItemPressed(_data);
}

// The carousel calls this on its visible rows: off as a move starts, on again when it ends.
void CarromBetsScrollItemView::SetButtonInteractable(bool interactable) {
  if (_button) _button->SetInteractable(interactable);
}

}  // namespace Vorl::MiniGames

namespace {
// The constant exists for its initializer, which registers both components by name during static
// initialization.
[[maybe_unused]] const bool kCarromBetsScrollItemViewRegistered = [] {
  engine::ComponentRegistry::Register<Vorl::MiniGames::CarromBetsScrollItemView>("CarromBetsScrollItemView");
  engine::ComponentRegistry::Register<Vorl::MiniGames::RemoteImageWithColoredBg>("RemoteImageWithColoredBg");
  return true;
}();
}  // namespace
