#pragma once
// The place ranges of a top and their prizes: one place view a range, its places as a cup where
// the range's first place has one ("1" for the winner), otherwise as "4 - 10", and the range's
// prizes in the small look.

#include <memory>
#include <vector>

#include "engine/loop/Scene.h"
#include "net/records/EventContestRecords.h"
#include "ui/framework/DeclaredParts.h"
#include "ui/widgets/player/ViewDataAssets.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace Vorl {

// The cups of the first places, in the order a range's first place is looked up.
const Widgets::HelixPlaceCupsData& DefaultHelixPlaceCups();

class EventContestRewardsPlaceView : public engine::Component, public virtual UI::DeclaredParts {
 public:
  // Without cup data the caption stays as the template has it; only the prizes are filled.
  void Init(const Config::EventContestPlaceReward& rewardPlace, const Widgets::HelixPlaceCupsData* cupsData);
  void InitPlace(int32_t placeFrom, int32_t placeTo, const Widgets::HelixPlaceCupsData* cupsData);
  void InitPrizes(const std::shared_ptr<PrizesBasic>& prizes);

  engine::Text* placeText() const { return _place; }
  engine::Image* cupImage() const { return _cupImg; }
  engine::SceneObject* prizesPlace() const { return _prizesPlace; }

 protected:
  void OnCreated() override { BindDeclaredParts(engine::TemplateParts(sceneObject())); }

 private:
  VORL_OPTIONAL_PART(engine::Text, _place);
  VORL_OPTIONAL_PART(engine::Image, _cupImg);
  VORL_OPTIONAL_PART(engine::SceneObject, _prizesPlace);
};

class EventContestMultiRewardsPanel : public engine::Component, public virtual UI::DeclaredParts {
 public:
  // The ranges replace the panel's rows, in list order.
  void Init(const std::vector<Config::EventContestPlaceReward>& rewards);
  const std::vector<EventContestRewardsPlaceView*>& placeViews() const { return _views; }

 protected:
  void OnCreated() override { BindDeclaredParts(engine::TemplateParts(sceneObject())); }

 private:
  VORL_OPTIONAL_PART(engine::SceneObject, _placeholder);
  // The layout's template of a place view, copied a range.
  engine::SceneObject* _placeViewPrefab = nullptr;
  const Widgets::HelixPlaceCupsData* _cupsData = &DefaultHelixPlaceCups();
  std::vector<EventContestRewardsPlaceView*> _views;
};

}  // namespace Vorl
