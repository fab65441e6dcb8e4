#pragma once
#include <memory>
#include <typeinfo>

namespace Vorl {
class IStorePurchase;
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
  // The purchase facade every selling feature buys through; none where the root has no store.
  virtual IStorePurchase* storePurchase() const { return nullptr; }
  // Expires with the links: a routine that may outlive its screen checks it before it calls one.
  virtual std::weak_ptr<const void> linksLife() const = 0;

  // What a feature's screens and dialogs use of the controllers and services the composition
  // root makes: a record the feature declares next to its screen (typed pointers, each named as
  // the root names its collaborator), filled by the root from what it holds at the call. Null
  // where the root has no such record. Ask again rather than keep it: the root's wiring may
  // still be under way.
  template <class Record>
  const Record* collaborators() const {
    return static_cast<const Record*>(FindCollaborators(typeid(Record)));
  }

 protected:
  ~AppLinks() = default;
  virtual const void* FindCollaborators(const std::type_info& record) const = 0;
};

}  // namespace Vorl::UI
