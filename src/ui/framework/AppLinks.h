#pragma once
#include <memory>

namespace Vorl {
class PlayerStats;
}
namespace Vorl::Network {
class BackendConnection;
}

namespace Vorl::UI {

class IStartupConnection;
class IProviderSignIn;
class UIManager;

// What the composition root hands every screen and dialog, typed: the services below the
// features it holds, and interfaces of what sits above the features. Its record (`Game`) is the
// links and fills them; the screen manager hands them to every screen and dialog it makes
// (`_links`), so a screen that needs nothing else of the record does not include it. An empty
// link (or no links, in a test that makes a model by hand) makes the caller do nothing there.
class AppLinks {
 public:
  PlayerStats* playerStats = nullptr;
  Network::BackendConnection* backendConnection = nullptr;
  UIManager* uiManager = nullptr;

  virtual IStartupConnection* startup() const = 0;
  virtual IProviderSignIn* providerSignIn() const = 0;
  // Expires with the links: a routine that may outlive its screen checks it before it calls one.
  virtual std::weak_ptr<const void> linksLife() const = 0;

 protected:
  ~AppLinks() = default;
};

}  // namespace Vorl::UI
