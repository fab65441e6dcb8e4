#include "games/minigames/CarromRatingScrollItemView.h"

#include <string>

#include "core/utils/common/Extensions.h"
#include "net/records/ShortProfile.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "ui/widgets/WidgetParts.h"

namespace Vorl::MiniGames {

using Widgets::BindPart;

// A list row's inner parts may arrive after the row woke: binding runs again until they are there.
void CarromRatingScrollItemView::BindParts() {
  engine::SceneObject* root = sceneObject();
  BindPart(_placeText, root, "_placeText");
  BindPart(_nameText, root, "_nameText");
  BindPart(_pointsText, root, "_pointsText");
  if (_placeBgs.empty())
    for (int i = 1; i <= 3; ++i) {
      engine::SceneObject* bg = nullptr;
      BindPart(bg, root, "_placeBg" + std::to_string(i));
      if (bg) _placeBgs.push_back(bg);
    }
}

void CarromRatingScrollItemView::OnCreated() {
  BindParts();
  if (auto* button = sceneObject()->FindComponent<engine::Button>()) {
    auto self = weak<CarromRatingScrollItemView>();
    button->onClick.AddListener([self] {
      if (auto* v = self.get()) v->OnButtonPressed();
    });
  }
}

void CarromRatingScrollItemView::Initialize(const RatingProfile& data, std::function<void(const RatingProfile&)> itemPressed) {
  BindParts();
  _data = data;
  _itemPressed = std::move(itemPressed);
  if (_placeText) _placeText->SetText(std::to_string(data.place));
  // A name is player text: it shows as typed, never as markup.
  if (_nameText) _nameText->SetText(data.profile ? data.profile->firstName : std::string());
  if (_pointsText) _pointsText->SetText(Utils::Extensions::ToStringShort(data.points));
  for (size_t i = 0; i < _placeBgs.size(); ++i)
    if (_placeBgs[i]) _placeBgs[i]->SetActive(static_cast<int>(i) == data.place - 1);
}

void CarromRatingScrollItemView::OnButtonPressed() {
  if (_itemPressed) _itemPressed(_data);
}

}  // namespace Vorl::MiniGames

namespace {
[[maybe_unused]] const bool kCarromRatingScrollItemViewRegistered = [] {
  engine::ComponentRegistry::Register<Vorl::MiniGames::CarromRatingScrollItemView>("CarromRatingScrollItemView");
  return true;
}();
}  // namespace
