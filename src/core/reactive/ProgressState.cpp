/*
 * Carries progress and error texts up a chain of states, where a child holds its parent by shared
 * pointer. A change of progress reaches the parent scaled by the child's weight, while an error
 * text is appended to the parent's unless the child keeps its errors separate. SafeContinue ties a
 * routine to a state, so that an exception ending the routine becomes that state's error.
 */
#include "core/reactive/ProgressState.h"

#include <algorithm>

#include "core/utils/log/Logg.h"
#include "core/reactive/CoroutinesHost.h"

namespace Merovint::Utils {

namespace detail {
// Gives null for a state that no shared_ptr owns; the child is then made without a parent and its
// reports stop at itself.
std::shared_ptr<ProgressState> SharedOrNull(ProgressState* state) {
  auto shared = state->weak_from_this().lock();
  if (!shared)
    Vorl::Logg::LogError("[ProgressState] A child state was asked of a state not held by a shared pointer; it reports nowhere");
  return shared;
}
}  // namespace detail

namespace {
float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }
}  // namespace

ProgressState::ProgressState(std::shared_ptr<ProgressState> parentState, bool separateError, float subProgressValue)
    : _parentProgressState(std::move(parentState)), _subProgressValue(subProgressValue), _separateError(separateError) {}

// Progress already made is not passed to the new parent; only later changes are.
void ProgressState::SetParent(std::shared_ptr<ProgressState> parentState, bool separateError, float subProgressValue) {
  _parentProgressState = std::move(parentState);
  _separateError = separateError;
  _subProgressValue = subProgressValue;
}

std::shared_ptr<ProgressState> ProgressState::SubProgress(float subProgressValue) {
  return std::make_shared<ProgressState>(detail::SharedOrNull(this), false, subProgressValue);
}

std::shared_ptr<ProgressState> ProgressState::SeparateSubProgress(float subProgressValue) {
  return std::make_shared<ProgressState>(detail::SharedOrNull(this), true, subProgressValue);
}

// The raw difference climbs, times each level's weight; every level stores its own value limited
// to 0..1, so a level already at 1 still hands its whole excess to its parent.
void ProgressState::WriteProgress(float value) {
  // Taken before _progress is overwritten. With weight 0.5, a child going from 0.4 to 0.8 moves a
  // parent at 0.2 to 0.4.
  const float delta = value - _progress;
  _progress = Clamp01(value);
  if (_parentProgressState) _parentProgressState->WriteProgress(Clamp01(_parentProgressState->_progress) + delta * _subProgressValue);
}

// A negative step is ignored and a large one is cut to what is left: 0.3 added at 0.9 writes 1.
void ProgressState::IncreaseProgress(float value) {
  if (value < 0) return;
  WriteProgress(_progress + std::min(value, 1.0f - _progress));
}

void ProgressState::Complete() { WriteProgress(1.0f); }

// The parent goes down too: a child at 0.8 with weight 0.5 takes 0.4 back from it. Error text and
// code stay.
void ProgressState::ResetCurrentProgressOnly() { WriteProgress(0.0f); }

void ProgressState::SetError(const std::string& value) {
  // The parent's text grows while this state's own is replaced: "A" above and "B" here give "AB"
  // above.
  if (_parentProgressState && !_separateError) _parentProgressState->SetError(_parentProgressState->_error + value);
  _error = value;
}

void ProgressState::OnFailed(const std::string& error) { SetError(error); }

// Only the text climbs to the parent; the code stays on this state.
void ProgressState::OnFailed(const std::string& text, int32_t code) {
  SetError(text);
  _errorCode = code;
}

void ProgressState::OnCancelled() { SetError("canceled"); }

void ProgressState::OnException(const std::exception_ptr& exception) {
  SetError("Exception: " + Vorl::Logg::ExceptionText(exception));
}

engine::Routine ProgressState::SafeContinue(engine::Routine routine) {
  // The guard keeps the state alive while it runs, where the state is shared.
  std::shared_ptr<ProgressState> keep = weak_from_this().lock();
  // keep is null for a state not held by a shared pointer, so the handler calls through self; such
  // a state must outlive the routine.
  ProgressState* self = this;
  return CoroutinesHost::SafeYield(std::move(routine), [keep, self](const std::exception_ptr& e) { self->OnException(e); });
}

}  // namespace Merovint::Utils
