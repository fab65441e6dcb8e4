#pragma once

namespace Vorl::RX {

// Anything that releases what it holds when disposed: subscriptions, composites, gates and the
// disposable objects of the features. Disposing twice is harmless.
class IDisposable {
 public:
  virtual ~IDisposable() = default;
  virtual void Dispose() = 0;
};

}  // namespace Vorl::RX
