#include "core/reactive/WhenAll.h"

#include <algorithm>
#include <stdexcept>

namespace Vorl::RX {

WhenAll::WhenAll() : _raised(4, false), _disposable(std::make_shared<CompositeDisposable>()) {}

WhenAll::WhenAll(const std::vector<const Subject<>*>& subjects) : WhenAll() {
  for (const auto* s : subjects)
    if (s) Join(*s);
  GrowFlags();
}

WhenAll::~WhenAll() {
  if (_disposable) _disposable->Dispose();
}

void WhenAll::Join(const Subject<>& subject) {
  // A member's identity is the address of its handler list, which the gate's subscription keeps
  // from being reused only while that subscription lives: once disposed, an old member's address
  // may belong to a new subject, so nothing is compared then.
  if (!_disposable) throw std::logic_error("WhenAll is already disposed");
  if (std::find(_subjects.begin(), _subjects.end(), subject.identity()) != _subjects.end()) return;
  const size_t index = _subjects.size();
  _subjects.push_back(subject.identity());
  _disposable->Add(subject.Subscribe([this, index] { OnMemberFired(index); }));
}

void WhenAll::GrowFlags() {
  size_t length = _raised.size();
  while (length < _subjects.size()) length *= 2;
  _raised.resize(length, false);
}

void WhenAll::Add(const Subject<>& subject) {
  Join(subject);
  GrowFlags();
}

SubscriptionPtr WhenAll::Subscribe(Subject<>::Handler action) const { return _whenAllSubject.Subscribe(std::move(action)); }

void WhenAll::Reset() {
  std::fill(_raised.begin(), _raised.end(), false);
  _whenAllRaised = false;
}

void WhenAll::Clear() {
  Reset();
  if (_disposable) _disposable->Dispose();
  _disposable = std::make_shared<CompositeDisposable>();
  _subjects.clear();
}

void WhenAll::Dispose() {
  if (!_disposable) return;
  auto d = std::move(_disposable);
  _disposable.reset();
  d->Dispose();
}

void WhenAll::OnMemberFired(size_t index) {
  if (_whenAllRaised) return;
  _raised[index] = true;
  for (size_t i = 0; i < _subjects.size(); ++i)
    if (!_raised[i]) return;
  // Marked only after the handlers return, so a handler that makes a member fire again makes
  // the gate fire again, nested.
  _whenAllSubject.OnNext();
  _whenAllRaised = true;
}

}  // namespace Vorl::RX
