/*
 * Turns the time left until a quest's end into a day count and a matching set of colours.
 * SetEndTime converts the end time to seconds left, and Show picks the look and paints it.
 */
#include "progress/mentors/MastersDayTimer.h"

#include "core/utils/text/LocalizationData.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/UiElements.h"
#include "net/backend/ServerTime.h"
#include "ui/framework/DeclaredPartsBinding.h"

VORL_PART_BINDING(engine::Image);
VORL_PART_BINDING(engine::Text);

namespace Vorl {

MastersDayTimer::Look MastersDayTimer::LookOf(int64_t secondsLeft) {
  constexpr int64_t kDay = 86400;
  Look look;
  // Rounds up to whole days: 1 second gives 1, 86400 gives 1 and 86401 gives 2. Zero or negative
  // time gives 0, which also counts as the last day below.
  look.days = secondsLeft <= 0 ? 0 : static_cast<int>((secondsLeft + kDay - 1) / kDay);
  look.lastDay = look.days <= 1;
  return look;
}

void MastersDayTimer::OnCreated() {
  BindDeclaredParts(engine::TemplateParts(sceneObject()));
}

void MastersDayTimer::SetEndTime(uint64_t endTime, const std::function<void()>& showHint) {
  Show(Network::ServerTime::GetDurationByEndTime(endTime), showHint);
}

void MastersDayTimer::Show(int64_t secondsLeft, const std::function<void()>& showHint) {
  // Binds the parts again, so Show also works when it is called before the component's own
  // creation step.
  OnCreated();
  const Look look = LookOf(secondsLeft);
  if (_text) _text->SetText(std::to_string(look.days) + " " + LocalizationData::instance().GetString("day_short", "d"));
  const engine::Color background = look.lastDay ? _red : _pink;
  const engine::Color front = look.lastDay ? _white : _red;
  if (_bg) _bg->SetColor(background);
  if (_icon) _icon->SetColor(front);
  if (_text) _text->SetColor(front);
  // Runs on each Show during the last day, not just the first.
  if (look.lastDay && showHint) showHint();
}

std::string MastersDayTimer::text() const { return _text ? _text->text() : std::string(); }

}  // namespace Vorl

namespace {
[[maybe_unused]] const bool kMastersDayTimerRegistered = [] {
  engine::ComponentRegistry::Register<Vorl::MastersDayTimer>("MastersDayTimer");
  return true;
}();
}  // namespace
