/*
 * Shuffles the VIP benefits and spreads them over one or two self-scrolling bands. Init may run
 * before the bands exist, so it binds the parts again when the top one is missing, and hides the
 * panel if that does not help. Each band gets its items before it is told to move, and two bands
 * run in opposite directions.
 */
#include "shop/payments/LoopBenefitsPanel.h"

#include <algorithm>
#include <chrono>
#include <limits>
#include <random>
#include <utility>

#include "engine/ui/Prefab.h"
#include "shop/payments/LoopBenefitsOsaListAdapter.h"
#include "ui/framework/DeclaredPartsBinding.h"

VORL_PART_BINDING(Vorl::Widgets::LoopBenefitsOsaListAdapter);

namespace Vorl {

namespace {
// The items followed by the same items again.
std::vector<LoopBenefitData> Doubled(std::vector<LoopBenefitData> items) {
  // The old length bounds the loop, because each push_back makes the vector longer.
  const size_t n = items.size();
  for (size_t i = 0; i < n; ++i) items.push_back(items[i]);
  return items;
}
}  // namespace

void LoopBenefitsPanel::OnCreated() {
  BindDeclaredParts(engine::TemplateParts(sceneObject()));
  if (!_bottomOsa) _bottomOsa = _bottomOsaPart;
}

void LoopBenefitsPanel::SetActive(bool isActive) { sceneObject()->SetActive(isActive); }

void LoopBenefitsPanel::Init(const std::vector<LoopBenefitData>& data) {
  // The bands may be made after the panel woke.
  if (!_topOsa) OnCreated();
  if (data.empty() || !_topOsa) {
    SetActive(false);
    return;
  }
  _topOsa->Initialization(nullptr);
  if (_bottomOsa) _bottomOsa->Initialization(nullptr);
  // One fresh random key per benefit from a source seeded by the time of this call.
  std::mt19937 random(static_cast<unsigned>(std::chrono::steady_clock::now().time_since_epoch().count()));
  std::uniform_int_distribution<int> key(0, std::numeric_limits<int>::max());
  std::vector<std::pair<int, LoopBenefitData>> keyed;
  for (const LoopBenefitData& item : data) keyed.emplace_back(key(random), item);
  // Only the keys are compared, so two benefits with equal keys keep their incoming order.
  std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<LoopBenefitData> shuffled;
  for (auto& [k, item] : keyed) shuffled.push_back(std::move(item));

  if (!_bottomOsa) {
    _topOsa->SetData(shuffled);
    _topOsa->LoopStart(kVelocity, true);
    return;
  }
  // The top band takes the odd one: 5 benefits split into 3 and 2, which Doubled turns into 6 and
  // 4 entries.
  const size_t top = (shuffled.size() + 1) / 2;
  _topOsa->SetData(Doubled({shuffled.begin(), shuffled.begin() + static_cast<long>(top)}));
  _bottomOsa->SetData(Doubled({shuffled.begin() + static_cast<long>(top), shuffled.end()}));
  _topOsa->LoopStart(kVelocity, true);
  _bottomOsa->LoopStart(kVelocity, false);
}

}  // namespace Vorl

namespace {
[[maybe_unused]] const bool kLoopBenefitsPanelRegistered = [] {
  engine::ComponentRegistry::Register<Vorl::LoopBenefitsPanel>("LoopBenefitsPanel");
  return true;
}();
}  // namespace
