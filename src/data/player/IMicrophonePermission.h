#pragma once
// Whether the app may record from the microphone, and asking for it: the voice messages and the
// voice rooms both ask through this.

#include <functional>

namespace Vorl {

class IMicrophonePermission {
 public:
  virtual ~IMicrophonePermission() = default;
  // The checker may never call back (a request the system does not show); the provider copes.
  virtual void RequestPermission(std::function<void(bool)> callback) = 0;
  virtual bool HasUserPermission() = 0;
};

}  // namespace Vorl
