#include "app/startup/IdfaConfirmationController.h"

#include "core/utils/text/DateTime.h"
#include "engine/device/Preferences.h"

namespace Vorl {
namespace {

constexpr const char* kIdfaLoginDateKey = "idfaLoginDate";

int TodayDayOfYear() {
  const auto now = Utils::DateTime::Now();
  const auto newYear = Utils::DateTime::FromCivil(now.year(), 1, 1, 0, 0, 0, now.kind);
  constexpr int64_t ticksPerDay = 86'400 * Utils::DateTime::kTicksPerSecond;
  return static_cast<int>((now.Date().ticks - newYear.ticks) / ticksPerDay) + 1;
}

}  // namespace

engine::Routine IdfaConfirmationController::Initialize(Merovint::Utils::ProgressStatePtr state) {
  // Nothing to ask in this build. The step completes its state so a chain that waits for it
  // goes on (leaving it open would hold the loading screen's progress short of its end).
  if (state) state->Complete();
  co_return;
}

void IdfaConfirmationController::CheckIdfaConfirmationDialog() {
  const int today = TodayDayOfYear();
  if (engine::Preferences::GetInt(kIdfaLoginDateKey, 0) == today) {
    _waitCallback->Continue();
    return;
  }
  engine::Preferences::SetInt(kIdfaLoginDateKey, today);
}

}  // namespace Vorl
