#pragma once
// What the followers screen's tests read of the shown screen: its view, its model and a list's
// row count (-1 without the screen).

#include "social/relations/UserSubscriptionsScreen.h"
#include "ui/framework/UIManager.h"
#include "ui/widgets/lists/VerticalScrollerOsaAdapter.h"

namespace startup_test {

inline Vorl::UserSubscriptionsScreenView* ShownSubscriptionsView(const Vorl::UI::UIManager* ui) {
  auto* screen = ui ? ui->currentScreen() : nullptr;
  return screen ? dynamic_cast<Vorl::UserSubscriptionsScreenView*>(screen->view()) : nullptr;
}

inline Vorl::UserSubscriptionsScreen* ShownSubscriptionsModel(const Vorl::UI::UIManager* ui) {
  auto* screen = ui ? ui->currentScreen() : nullptr;
  return screen ? dynamic_cast<Vorl::UserSubscriptionsScreen*>(screen) : nullptr;
}

inline int ShownSubscriptionRows(const Vorl::UI::UIManager* ui, Vorl::SubscriptionPageType type) {
  auto* view = ShownSubscriptionsView(ui);
  return view && view->list(type) ? view->list(type)->count() : -1;
}

}  // namespace startup_test
