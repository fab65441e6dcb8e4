/*
 * Fills a panel with reward cards and fades those already received. The panel's Initialize
 * replaces all its cards, and each new card binds its parts, stores its reward, builds the prize
 * views and then sets its opacity from the stored reward.
 */
#include "progress/events/EventContestProgressTopRewardPanel.h"

#include "engine/ui/Prefab.h"
#include "engine/ui/UiElements.h"
#include "net/records/RewardRecords.h"
#include "progress/events/PrizeFactory.h"

namespace Vorl {

void EventContestProgressTopRewardItemView::Bind() {
  BindDeclaredParts(engine::TemplateParts(sceneObject()));
  if (!_canvasGroup) _canvasGroup = sceneObject()->FindComponent<engine::OpacityGroup>();
  // A card without an opacity group gets one, so the fade does not depend on how the template was
  // set up.
  if (!_canvasGroup) _canvasGroup = sceneObject()->MakeComponent<engine::OpacityGroup>();
}

void EventContestProgressTopRewardItemView::Initialize(const Config::ProgressTopReward& reward) {
  Bind();
  _reward = reward;
  if (_itemPlaceholder) {
    // The list of children is copied first, so the loop does not walk the placeholder's own list
    // while its members are being destroyed.
    const std::vector<engine::SceneObject*> old = _itemPlaceholder->children();
    for (engine::SceneObject* view : old) engine::SceneObject::Destroy(view);
    if (reward.prizes) PrizeFactory::CreatePrizeViews(*reward.prizes, _itemPlaceholder, PrizePrefabType::PrizesTopPrefabs);
  }
  // Runs last because it reads _reward, stored above.
  UpdateData();
}

void EventContestProgressTopRewardItemView::UpdateData() {
  Bind();
  if (_canvasGroup) _canvasGroup->SetAlpha(_reward.isReceived ? ReceivedAlpha : DefaultAlpha);
}

// Before the card is bound there is no group, and the full opacity is reported.
float EventContestProgressTopRewardItemView::alpha() const { return _canvasGroup ? _canvasGroup->alpha() : DefaultAlpha; }

void EventContestProgressTopRewardPanel::Initialize(const std::vector<Config::ProgressTopReward>& rewards) {
  if (!_content) BindDeclaredParts(engine::TemplateParts(sceneObject()));
  if (!_prefab) _prefab = engine::TemplateParts(sceneObject()).GetTemplate("_prefab");
  // Old cards go before the check for content and template, so a panel missing either ends up
  // empty rather than showing stale cards.
  for (EventContestProgressTopRewardItemView* view : _itemViews) engine::SceneObject::Destroy(view->sceneObject());
  _itemViews.clear();
  if (!_content || !_prefab) return;
  for (const Config::ProgressTopReward& reward : rewards) {
    engine::SceneObject* made = engine::Instantiate(_prefab, _content);
    auto* view = made ? made->FindComponent<EventContestProgressTopRewardItemView>() : nullptr;
    // An instance without the card component is skipped, so itemViews can be shorter than the list
    // of rewards.
    if (!view) continue;
    made->SetActive(true);
    view->Initialize(reward);
    _itemViews.push_back(view);
  }
}

}  // namespace Vorl

namespace {
// Runs during static initialization to register both components by name.
[[maybe_unused]] const bool kProgressTopRewardsRegistered = [] {
  engine::ComponentRegistry::Register<Vorl::EventContestProgressTopRewardItemView>("EventContestProgressTopRewardItemView");
  engine::ComponentRegistry::Register<Vorl::EventContestProgressTopRewardPanel>("EventContestProgressTopRewardPanel");
  return true;
}();
}  // namespace
