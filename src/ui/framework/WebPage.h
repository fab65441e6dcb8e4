#pragma once
#include <string>
#include <vector>

#include "core/reactive/Delegate.h"
#include "core/reactive/Event.h"
#include "core/utils/common/ValidateComponent.h"

namespace Vorl::UI {

// Shows a web address over the app and tells listeners when it closed. This build has no embedded
// web view, so the page hands the address to the device's browser and closes at once: the player
// is then outside the app, and whoever waits for the page to close goes on. Only http and https
// addresses are opened; anything else is logged and refused.
class WebPage : public Vorl::Utils::ValidateComponent {
 public:
  using Listener = Vorl::Utils::Delegate<void()>;

  Vorl::Utils::Event<> onClose;

  // False when the address was refused.
  bool Show(const std::string& url);
  void Hide();
  void OnBackPressed() { Hide(); }
  // A listener already listed is not added twice; listeners hold for one showing.
  void AddOnCloseListener(Listener listener);
  void RemoveOnCloseListener(const Listener& listener);
  void RemoveAllListeners();
  bool isShown() const { return _shown; }

  // Whether an address coming from outside may be opened: http or https with a host.
  static bool IsOpenableUrl(const std::string& url);

 protected:
  void OnDisable() override { RemoveAllListeners(); }

 private:
  std::vector<Listener> _listeners;
  bool _shown = false;
};

}  // namespace Vorl::UI
