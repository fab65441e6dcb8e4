#include "social/relations/UserRelationScrollItemView.h"

#include <string>

#include "data/player/ShortProfile.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "ui/widgets/WidgetParts.h"

namespace Vorl::Relations {

void UserRelationScrollItemView::OnCreated() { Bind(); }

// A list row's inner parts may arrive after the row woke: binding runs again until they are there.
void UserRelationScrollItemView::Bind() {
  engine::SceneObject* root = sceneObject();
  Widgets::BindPart(name, root, "name");
  if (messageButton) return;
  Widgets::BindPart(messageButton, root, "messageButton");
  if (messageButton) {
    auto self = weak<UserRelationScrollItemView>();
    messageButton->onClick.AddListener([self] {
      auto* v = self.get();
      if (v && v->onButtonPressed) v->onButtonPressed(v->data, ButtonType::Message);
    });
  }
}

void UserRelationScrollItemView::Initialize(const Item& item, std::function<void(const Item&, ButtonType)> pressed) {
  Bind();
  data = item;
  onButtonPressed = std::move(pressed);
  const std::shared_ptr<ShortProfile> profile = item ? item->GetProfile() : nullptr;
  // A name is player text: it shows as typed, never as markup.
  if (name) name->SetText(profile ? profile->firstName : std::string());
}

}  // namespace Vorl::Relations

namespace {
[[maybe_unused]] const bool kUserRelationScrollItemViewRegistered = [] {
  engine::ComponentRegistry::Register<Vorl::Relations::UserRelationScrollItemView>("UserRelationScrollItemView");
  return true;
}();
}  // namespace
