/*
 * Holds subscriptions and disposes them together, on request, on destruction or when another
 * composite is moved in. Add and Remove first pass CheckChangeable, so the set stays fixed while
 * Dispose runs and after it has succeeded. The shared Empty instance skips all of this and is
 * never spent.
 */
#include "core/reactive/CompositeDisposable.h"

#include <algorithm>
#include <exception>
#include <stdexcept>

#include "core/utils/log/Logg.h"

namespace Vorl::RX {

CompositeDisposable::~CompositeDisposable() {
  try {
    Dispose();
  } catch (...) {
    // Dispose passes on a member's exception, and one that left a destructor would end the
    // process.
    Logg::LogCritical(std::current_exception());
  }
}

CompositeDisposable::CompositeDisposable(CompositeDisposable&& other) noexcept
    : _set(std::move(other._set)), _spent(other._spent) {
  other._set.clear();
}

CompositeDisposable& CompositeDisposable::operator=(CompositeDisposable&& other) {
  if (this == &other) return *this;
  Dispose();
  _set = std::move(other._set);
  other._set.clear();
  // The flag comes along with the set, so a spent composite can be used again once a fresh one is
  // assigned to it.
  _spent = other._spent;
  return *this;
}

void CompositeDisposable::CheckChangeable() const {
  if (_spent) throw std::logic_error("CompositeDisposable is already disposed");
  if (_disposing) throw std::logic_error("CompositeDisposable changed while it disposes");
}

void CompositeDisposable::Add(std::shared_ptr<IDisposable> d) {
  if (_isEmptyInstance || !d) return;
  CheckChangeable();
  if (std::find(_set.begin(), _set.end(), d) == _set.end()) _set.push_back(std::move(d));
}

void CompositeDisposable::Remove(const std::shared_ptr<IDisposable>& d) {
  if (_isEmptyInstance) return;
  CheckChangeable();
  auto it = std::find(_set.begin(), _set.end(), d);
  if (it != _set.end()) _set.erase(it);
}

void CompositeDisposable::AddTo(CompositeDisposable& target) {
  auto self = weak_from_this().lock();
  if (!self) {
    Logg::LogError("[CompositeDisposable] AddTo needs a composite held by a shared pointer");
    return;
  }
  target.Add(self);
}

void CompositeDisposable::Dispose() {
  if (_spent || _isEmptyInstance) return;
  _disposing = true;
  try {
    // Members may drop the last other reference to this composite's owner: hold them meanwhile.
    const auto members = _set;
    // If the second of three members throws, the third is not reached and a later Dispose calls
    // the first again, so a member's Dispose has to bear repeating.
    for (const auto& d : members) d->Dispose();
  } catch (...) {
    _disposing = false;
    throw;
  }
  _disposing = false;
  _set.clear();
  _spent = true;
}

const std::shared_ptr<CompositeDisposable>& CompositeDisposable::Empty() {
  static const std::shared_ptr<CompositeDisposable> empty = [] {
    auto c = std::make_shared<CompositeDisposable>();
    c->_isEmptyInstance = true;
    return c;
  }();
  return empty;
}

}  // namespace Vorl::RX
