#pragma once
#include <memory>
#include <vector>

#include "core/reactive/CompositeDisposable.h"
#include "core/reactive/IDisposable.h"
#include "core/reactive/Subject.h"

namespace Vorl::RX {

// A gate that fires once when every member subject has fired since the last Reset. A member that
// fires more than once counts once; firings after the gate fired are forgotten. Its handlers
// capture this gate, so it is neither copied nor moved; destroying it ends its subscriptions.
class WhenAll : public IDisposable {
 public:
  WhenAll();
  explicit WhenAll(const std::vector<const Subject<>*>& subjects);
  ~WhenAll() override;
  WhenAll(const WhenAll&) = delete;
  WhenAll& operator=(const WhenAll&) = delete;

  // A subject already a member is not added again. Throws std::logic_error after Dispose.
  void Add(const Subject<>& subject);
  // The action is not called at subscription, even when the gate has fired in this cycle.
  [[nodiscard]] SubscriptionPtr Subscribe(Subject<>::Handler action) const;
  // Begins a new cycle: every member must fire again.
  void Reset();
  // Reset, then forgets every member and ends the subscriptions to them.
  void Clear();
  // Ends the subscriptions to the members; they stay listed but no longer count.
  void Dispose() override;

  size_t memberCount() const { return _subjects.size(); }

 private:
  void Join(const Subject<>& subject);
  void GrowFlags();
  void OnMemberFired(size_t index);

  std::vector<const void*> _subjects;
  std::vector<bool> _raised;
  Subject<> _whenAllSubject;
  bool _whenAllRaised = false;
  std::shared_ptr<CompositeDisposable> _disposable;
};

}  // namespace Vorl::RX
