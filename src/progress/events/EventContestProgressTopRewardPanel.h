#pragma once
// The progress event's top rewards beside the track: one card a reward with its prizes in the top
// look, faded once received.

#include <vector>

#include "engine/loop/Scene.h"
#include "net/records/EventContestRecords.h"
#include "ui/framework/DeclaredParts.h"

namespace engine {
class OpacityGroup;
}

namespace Vorl {

class EventContestProgressTopRewardItemView : public engine::Component, public virtual UI::DeclaredParts {
 public:
  static constexpr float ReceivedAlpha = 0.5f;
  static constexpr float DefaultAlpha = 1.0f;
  void Initialize(const Config::ProgressTopReward& reward);
  void UpdateData();
  float alpha() const;
  engine::SceneObject* itemPlaceholder() const { return _itemPlaceholder; }

 private:
  void Bind();
  VORL_OPTIONAL_PART(engine::SceneObject, _itemPlaceholder);
  engine::OpacityGroup* _canvasGroup = nullptr;
  Config::ProgressTopReward _reward;
};

class EventContestProgressTopRewardPanel : public engine::Component, public virtual UI::DeclaredParts {
 public:
  // A card a reward, in order; a second fill replaces the first.
  void Initialize(const std::vector<Config::ProgressTopReward>& rewards);
  const std::vector<EventContestProgressTopRewardItemView*>& itemViews() const { return _itemViews; }

 private:
  VORL_OPTIONAL_PART(engine::SceneObject, _content);
  engine::SceneObject* _prefab = nullptr;
  std::vector<EventContestProgressTopRewardItemView*> _itemViews;
};

}  // namespace Vorl
