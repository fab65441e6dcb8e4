#include "progress/leagues/PlayerInviteScrollItemView.h"

#include "net/records/ShortProfile.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "ui/widgets/WidgetParts.h"
#include "ui/framework/DeclaredPartsBinding.h"

VORL_PART_BINDING(engine::Text);

namespace Vorl {

using Widgets::BindPart;

void PlayerInviteScrollItemView::OnCreated() { Bind(); }

// A list row's inner parts may arrive after the row woke: binding runs again until they are there.
void PlayerInviteScrollItemView::Bind() {
  engine::SceneObject* root = sceneObject();
  BindDeclaredParts(engine::TemplateParts(root));
}

void PlayerInviteScrollItemView::Initialize(const InvitePlayerProfile& data,
                                            std::function<void(const InvitePlayerProfile&)> itemPressed) {
  Bind();
  _data = data;
  _itemPressed = std::move(itemPressed);
  // A name is player text: it shows as typed, never as markup.
  if (_name) _name->SetText(data.profile ? data.profile->firstName : std::string());
  SetButtonState(data.isInvited);
}

void PlayerInviteScrollItemView::SetButtonState(bool isInvited) {
  if (_inviteButton) _inviteButton->sceneObject()->SetActive(!isInvited);
  if (_invitedMark) _invitedMark->SetActive(isInvited);
}

void PlayerInviteScrollItemView::OnButtonPressed() {
  if (_itemPressed) _itemPressed(_data);
}

}  // namespace Vorl

namespace {
[[maybe_unused]] const bool kPlayerInviteScrollItemViewRegistered = [] {
  engine::ComponentRegistry::Register<Vorl::PlayerInviteScrollItemView>("PlayerInviteScrollItemView");
  return true;
}();
}  // namespace
