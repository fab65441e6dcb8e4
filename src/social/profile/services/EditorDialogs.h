#pragma once
// How the profile editors open their dialogs: queued at once, not forced, and once (skipped while
// one of its kind is visible or already queued).

#include <any>

#include "ui/framework/Openers.h"

namespace Vorl {

template <class TDialog>
void QueueEditorDialog(std::any parameter = {}) {
  if (auto* ui = UI::Openers::hasInstance() ? UI::Openers::instance() : nullptr)
    ui->ShowDialogImmediately<TDialog>(std::move(parameter), false, false);
}

}  // namespace Vorl
