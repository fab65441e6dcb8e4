#include "social/relations/RelationshipProfileWidgets.h"

#include <string>

#include "engine/ui/Prefab.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "social/relations/RelationshipController.h"
#include "social/relations/WeddingRingViews.h"
#include "ui/widgets/WidgetParts.h"
#include "ui/widgets/player/PlayerAvatar.h"

namespace Vorl {

using Widgets::BindPart;

namespace {
// The widget's own button, else one named below it.
engine::Button* RelationshipProfileWidgetButton(engine::SceneObject* root, const char* name) {
  if (!root) return nullptr;
  if (auto* own = root->FindComponent<engine::Button>()) return own;
  engine::Button* found = nullptr;
  BindPart(found, root, name);
  return found;
}
}  // namespace

// ---- Defenders

void DefendersCounterWidget::OnCreated() { Bind(); }

void DefendersCounterWidget::Bind() {
  BindPart(_countText, sceneObject(), "_countText");
  if (_bound) return;
  _bound = true;
  _button = RelationshipProfileWidgetButton(sceneObject(), "_button");
  if (_button)
    _button->onClick.AddListener([self = weak<DefendersCounterWidget>()] {
      auto* w = self.get();
      if (w && w->_count >= 1 && w->_buttonPressed) w->_buttonPressed();
    });
}

void DefendersCounterWidget::Initialize(int32_t count, std::function<void()> buttonPressed) {
  Bind();
  _count = count;
  _buttonPressed = std::move(buttonPressed);
  if (_countText) _countText->SetText(std::to_string(count));
}

// ---- Proposal

void WeddingProposalWidget::OnCreated() { Bind(); }

void WeddingProposalWidget::Bind() {
  if (_bound) return;
  _bound = true;
  _makeProposalButton = RelationshipProfileWidgetButton(sceneObject(), "_makeProposalButton");
  if (_makeProposalButton)
    _makeProposalButton->onClick.AddListener([self = weak<WeddingProposalWidget>()] {
      auto* w = self.get();
      if (w && w->_onProposalButtonPressed) w->_onProposalButtonPressed();
    });
}

void WeddingProposalWidget::Initialize(std::function<void()> onProposalButtonPressed) {
  Bind();
  _onProposalButtonPressed = std::move(onProposalButtonPressed);
}

// ---- Love house

void LoveHouseProfileWidget::OnCreated() { Bind(); }

void LoveHouseProfileWidget::Bind() {
  // The avatar's and the ring's components may come after this one's creation: looked up until found.
  BindPart(_partnerAvatar, sceneObject(), "_partnerAvatar");
  BindPart(_ringView, sceneObject(), "_ringView");
  BindPart(_pointsText, sceneObject(), "_pointsText");
  if (_bound) return;
  _bound = true;
  _button = RelationshipProfileWidgetButton(sceneObject(), "_button");
  if (_button)
    _button->onClick.AddListener([self = weak<LoveHouseProfileWidget>()] {
      auto* w = self.get();
      if (w && w->_onPressed) w->_onPressed();
    });
}

void LoveHouseProfileWidget::Initialize(uint64_t userId, const Config::LoveHouseConfig& house, std::function<void()> onPressed) {
  Bind();
  _onPressed = std::move(onPressed);
  // The partner is the first one who is not the profile's owner.
  const ShortProfile* partner = nullptr;
  for (const auto& p : house.partners)
    if (p.userId != userId) {
      partner = &p;
      break;
    }
  if (_partnerAvatar && partner) _partnerAvatar->LoadAvatar(partner->photo, false);
  if (_ringView) _ringView->Init(house.publicRing, WeddingRingTier::Static);
  if (_pointsText) _pointsText->SetText(WeddingShortPoints(house.lovePoints));
}

}  // namespace Vorl

namespace {
[[maybe_unused]] const bool kRelationshipProfileWidgetsRegistered = [] {
  engine::ComponentRegistry::Register<Vorl::DefendersCounterWidget>("DefendersCounterWidget");
  engine::ComponentRegistry::Register<Vorl::WeddingProposalWidget>("WeddingProposalWidget");
  engine::ComponentRegistry::Register<Vorl::LoveHouseProfileWidget>("LoveHouseProfileWidget");
  return true;
}();
}  // namespace
