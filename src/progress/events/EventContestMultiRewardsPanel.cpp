/*
 * Turns a list of place rewards into rows by copying one template view for each range and letting
 * the view fill itself. The panel passes the range and the cup data to the view's Init, which sets
 * the caption in InitPlace and the prizes in InitPrizes. Panel and view both destroy their old
 * children before making new ones, so a repeated Init replaces the content instead of adding to
 * it.
 */
#include "progress/events/EventContestMultiRewardsPanel.h"

#include <string>

#include "engine/ui/Prefab.h"
#include "engine/ui/UiElements.h"
#include "net/records/RewardRecords.h"
#include "progress/events/PrizeFactory.h"

namespace Vorl {

const Widgets::HelixPlaceCupsData& DefaultHelixPlaceCups() {
  // Built at the first call and kept until the program ends, which lets each panel hold a bare
  // pointer to it.
  static const Widgets::HelixPlaceCupsData cups = [] {
    Widgets::HelixPlaceCupsData c;
    c._cupInfos = {{1, "emoji:🥇"}, {2, "emoji:🥈"}, {3, "emoji:🥉"}};
    return c;
  }();
  return cups;
}

namespace {
// Accepts null, so callers can pass an optional part without testing it.
void DestroyPlaceRewardChildren(engine::SceneObject* parent) {
  if (!parent) return;
  const std::vector<engine::SceneObject*> old = parent->children();
  for (engine::SceneObject* child : old) engine::SceneObject::Destroy(child);
}
}  // namespace

// ---- EventContestRewardsPlaceView

void EventContestRewardsPlaceView::Init(const Config::EventContestPlaceReward& rewardPlace, const Widgets::HelixPlaceCupsData* cupsData) {
  BindDeclaredParts(engine::TemplateParts(sceneObject()));
  InitPlace(rewardPlace.from, rewardPlace.to, cupsData);
  InitPrizes(rewardPlace.prizes);
}

void EventContestRewardsPlaceView::InitPlace(int32_t placeFrom, int32_t placeTo, const Widgets::HelixPlaceCupsData* cupsData) {
  if (!cupsData || !_place || !_cupImg) return;
  // Only the range's first place is looked up among the cups.
  const Widgets::HelixPlaceCupInfo* cup = nullptr;
  for (const Widgets::HelixPlaceCupInfo& info : cupsData->cupInfos())
    if (info.place == placeFrom) {
      cup = &info;
      break;
    }
  // Both parts are switched every time, so a view filled again never keeps the look of its
  // previous range.
  _cupImg->sceneObject()->SetActive(cup != nullptr);
  _place->sceneObject()->SetActive(cup == nullptr);
  // A range of 1 to 3 shows the cup of place 1 alone; a range of 5 to 5 has no cup and reads "5 -
  // 5".
  if (cup) _cupImg->SetSprite(cup->cup);
  else _place->SetText(std::to_string(placeFrom) + " - " + std::to_string(placeTo));
}

void EventContestRewardsPlaceView::InitPrizes(const std::shared_ptr<PrizesBasic>& prizes) {
  DestroyPlaceRewardChildren(_prizesPlace);
  if (prizes && _prizesPlace) PrizeFactory::CreatePrizeViews(*prizes, _prizesPlace, PrizePrefabType::PrizesSmallPrefabs);
}

// ---- EventContestMultiRewardsPanel

void EventContestMultiRewardsPanel::Init(const std::vector<Config::EventContestPlaceReward>& rewards) {
  engine::TemplateParts parts(sceneObject());
  BindDeclaredParts(parts);
  if (!_placeViewPrefab) _placeViewPrefab = parts.GetTemplate("_placeViewPrefab");
  DestroyPlaceRewardChildren(_placeholder);
  // The views belonged to the rows just destroyed, so their pointers are dropped before the early
  // return below can leave them behind.
  _views.clear();
  if (!_placeholder || !_placeViewPrefab) return;
  for (const Config::EventContestPlaceReward& range : rewards) {
    engine::SceneObject* made = engine::Instantiate(_placeViewPrefab, _placeholder);
    if (!made) continue;
    // The copy is switched on explicitly, since it may take over an inactive state from the
    // template.
    made->SetActive(true);
    auto* view = made->FindComponent<EventContestRewardsPlaceView>();
    if (!view) continue;
    view->Init(range, _cupsData);
    _views.push_back(view);
  }
}

}  // namespace Vorl

namespace {
[[maybe_unused]] const bool kMultiRewardsRegistered = [] {
  engine::ComponentRegistry::Register<Vorl::EventContestRewardsPlaceView>("EventContestRewardsPlaceView");
  engine::ComponentRegistry::Register<Vorl::EventContestMultiRewardsPanel>("EventContestMultiRewardsPanel");
  return true;
}();
}  // namespace
