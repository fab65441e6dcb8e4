/*
 * Passes each call on to every live, enabled member and keeps no fade state of its own.
 */
#include "core/utils/ui/FadeGroup.h"

#include <algorithm>

#include "core/utils/ui/FadeComponent.h"

namespace Vorl::Utils::UI {

void FadeGroup::Fade() {
  for (IFadeComponent* f : fades)
    if (f && f->isEnabledInTree()) overrideFadeDuration ? f->Fade(_duration) : f->Fade();
}

void FadeGroup::Show() {
  for (IFadeComponent* f : fades)
    if (f && f->isEnabledInTree()) overrideFadeDuration ? f->Show(_duration) : f->Show();
}

void FadeGroup::FadeImmidiately() {
  for (IFadeComponent* f : fades)
    if (f && f->isEnabledInTree()) f->FadeImmidiately();
}

// False for an empty list; unlike the calls above, it also counts members that are disabled in the
// tree.
bool FadeGroup::inProgress() const {
  return std::any_of(fades.begin(), fades.end(), [](const IFadeComponent* f) { return f && f->inProgress(); });
}

// Drops every entry for the pointer; one not in the list changes nothing.
void FadeGroup::RemoveFade(IFadeComponent* fade) { std::erase(fades, fade); }

engine::Routine FadeGroup::test() {
  while (true) {
    Fade();
    co_await engine::WaitSeconds(3);
    Show();
    co_await engine::WaitSeconds(3);
  }
}

void FadeGroup::OnHidden() { StopAllRoutines(); }

}  // namespace Vorl::Utils::UI
