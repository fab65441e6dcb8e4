#include "ui/framework/PendingScreen.h"

#include "engine/ui/Prefab.h"
#include "engine/ui/UiControls.h"
#include "ui/framework/UIManager.h"

namespace Vorl::UI {

void PendingScreenView::BindTemplateParts(const engine::TemplateParts& parts) {
  if (!_backButton) return;
  auto self = weak<PendingScreenView>();
  _backButton->onClick.AddListener([self] {
    if (auto* view = self.get()) view->OnBackPressed();
  });
}

void PendingScreenView::OnBackPressed() {
  UIManager* manager = UIManager::hasInstance() ? UIManager::instance() : nullptr;
  if (manager && manager->TryShowPreviousScreen()) return;
  // Opened without a history (a deep link at start): the lobby is the way out.
  if (manager) manager->ShowHomeScreen();
}

}  // namespace Vorl::UI
