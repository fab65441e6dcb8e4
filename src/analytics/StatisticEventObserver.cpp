/*
 * Watches a profile count and sends one kind of event when a change brings it to the maximum, and
 * separately answers experiment questions through an installed lookup. SetupDependencies must come
 * before Initialize, which subscribes to the count; Clear ends that subscription.
 */
#include "analytics/StatisticEventObserver.h"

#include "analytics/FBStatisticService.h"
#include "analytics/FbStatisticKeys.h"

namespace Vorl {
namespace {
std::function<std::optional<ExpermentHelper::Flags>(const std::string&)>& Lookup() {
  static std::function<std::optional<ExpermentHelper::Flags>(const std::string&)> lookup;
  return lookup;
}
}  // namespace

void StatisticEventObserver::SetupDependencies(std::shared_ptr<IStatisticService> service, ProfileSource profile) {
  _statisticService = std::move(service);
  _profile = std::move(profile);
}

void StatisticEventObserver::Initialize() {
  // Initialize may run repeatedly; without this the older subscription would stay and each change
  // would be handled twice.
  Clear();
  // Without a profile value nothing is subscribed, so Initialize has to run again once there is
  // one.
  if (!_profile.subscribeVorlesCountChanged || !_profile.vorlesCount || !_profile.vorlesCount()) return;
  _unsubscribe = _profile.subscribeVorlesCountChanged([this] { OnVorlesCountChanged(); });
}

void StatisticEventObserver::Clear() {
  if (_unsubscribe) _unsubscribe();
  _unsubscribe = nullptr;
}

void StatisticEventObserver::OnVorlesCountChanged() {
  const auto count = _profile.vorlesCount ? _profile.vorlesCount() : std::nullopt;
  // Equality, not a threshold: a change that finds 4 or 6 sends nothing.
  if (count && *count == maxVorlesCount && _statisticService)
    _statisticService->SendDefaultEvent(FbStatisticKeys::remarketingVorlesFinished);
}

void ExpermentHelper::SetExperimentsSource(std::function<std::optional<Flags>(const std::string&)> lookup) {
  Lookup() = std::move(lookup);
}

bool ExpermentHelper::InExperiment(const std::string& experimentType) {
  // With no lookup installed, or no flags for the type, the answer is false.
  auto flags = Lookup() ? Lookup()(experimentType) : std::nullopt;
  return flags && flags->inExperiment;
}

bool ExpermentHelper::InTargetGroup(const std::string& experimentType) {
  auto flags = Lookup() ? Lookup()(experimentType) : std::nullopt;
  return flags && flags->isTarget;
}

}  // namespace Vorl
