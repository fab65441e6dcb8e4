#include "social/relations/HeartAnimationComponent.h"

#include "engine/ui/Prefab.h"
#include "engine/ui/UiElements.h"
#include "net/records/RelationsEventsRecords.h"

namespace Vorl {

void HeartAnimationComponent::OnCreated() { engine::TemplateParts(sceneObject()).BindOptional(_progressText, "_progressText"); }

void HeartAnimationComponent::Init(const Network::Events::RelationProgressState& state) {
  _state = state;
  sceneObject()->SetActive(true);
  Show();
}

void HeartAnimationComponent::UpdateProgress(const Network::Events::RelationProgressChanged& change, std::function<void()> onComplete) {
  if (change.toState) _state = *change.toState;
  Show();
  if (onComplete) onComplete();
}

void HeartAnimationComponent::ShowProgress(std::function<void()> onComplete) {
  Show();
  if (onComplete) onComplete();
}

std::string HeartAnimationComponent::shownText() const { return _progressText ? _progressText->text() : std::string(); }

void HeartAnimationComponent::Show() {
  if (!_progressText) engine::TemplateParts(sceneObject()).BindOptional(_progressText, "_progressText");
  if (_progressText) _progressText->SetText(std::to_string(_state.level) + " · " + std::to_string(_state.GetIntPercentage()) + "%");
}

}  // namespace Vorl

namespace {
[[maybe_unused]] const bool kHeartAnimationComponentRegistered = [] {
  engine::ComponentRegistry::Register<Vorl::HeartAnimationComponent>("HeartAnimationComponent");
  return true;
}();
}  // namespace
