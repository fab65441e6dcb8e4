#include "progress/mentors/WardScrollItemView.h"

#include <string>

#include "net/records/ShortProfile.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "ui/widgets/WidgetParts.h"

namespace Vorl {

void WardScrollItemView::OnCreated() { Bind(); }

// A list row's inner parts may arrive after the row woke: binding runs again until they are there.
void WardScrollItemView::Bind() {
  engine::SceneObject* root = sceneObject();
  Widgets::BindPart(_nameText, root, "_nameText");
  if (_chatButton) return;
  Widgets::BindPart(_chatButton, root, "_chatButton");
  if (_chatButton) {
    auto self = weak<WardScrollItemView>();
    _chatButton->onClick.AddListener([self] {
      auto* v = self.get();
      if (v && v->_onButtonPressed) v->_onButtonPressed(v->_ward, WardItemButtonType::Chat);
    });
  }
}

void WardScrollItemView::Initialize(const Item& ward, std::function<void(const Item&, WardItemButtonType)> onButtonPressed) {
  Bind();
  _ward = ward;
  _onButtonPressed = std::move(onButtonPressed);
  // A name is player text: it shows as typed, never as markup.
  if (_nameText)
    _nameText->SetText(ward && ward->profile ? ward->profile->firstName : std::string());
}

}  // namespace Vorl

namespace {
[[maybe_unused]] const bool kWardScrollItemViewRegistered = [] {
  engine::ComponentRegistry::Register<Vorl::WardScrollItemView>("WardScrollItemView");
  return true;
}();
}  // namespace
