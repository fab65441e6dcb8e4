#pragma once
#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

#include "core/reactive/Event.h"
#include "core/reactive/ReactiveEquality.h"
#include "engine/loop/Time.h"

namespace Vorl::Utils {

// An optimistic value: local changes apply at once and are remembered for `keepStoryTime` seconds
// of game time; a server value equal to a remembered change is that change's echo and is absorbed
// once, any other server value replaces the current one (and the remembered changes with it: they
// are no longer in the value, so a later server value equal to one of them is news, not an echo).
// `onChanged` hears every change of the value, local or from the server.
template <class T>
class ServerSyncValue {
 public:
  struct LocalValue {
    T value;
    double time;
  };

  float keepStoryTime = 120;
  Event<T> onChanged;

  ServerSyncValue() : _value{} {}
  explicit ServerSyncValue(T value) : _value(std::move(value)) {}

  const T& value() const { return _value; }
  void SetValue(const T& v) { SetLocal(v); }
  const T& local() const { return _value; }
  void SetLocal(const T& v) {
    if (Vorl::RX::ReactiveEquals(v, _value)) return;
    _value = v;
    _valuesStory.push_back(LocalValue{v, engine::Time::time()});
    onChanged.Invoke(_value);
  }
  const T& remote() const { return _value; }
  void SetRemote(const T& v) {
    const double now = engine::Time::time();
    auto match = std::find_if(_valuesStory.begin(), _valuesStory.end(),
                              [&](const LocalValue& e) { return Vorl::RX::ReactiveEquals(e.value, v); });
    if (match != _valuesStory.end() && now - match->time <= keepStoryTime) {
      _valuesStory.erase(match);
      if (Vorl::RX::ReactiveEquals(_value, v)) ++_serverWords;
    } else {
      _valuesStory.clear();
      ++_serverWords;
      const bool changed = !Vorl::RX::ReactiveEquals(_value, v);
      _value = v;
      if (changed) {
        onChanged.Invoke(_value);
        return;
      }
    }
    Prune(now);
  }
  // How many times a server value has set the value or confirmed it as it shows. A local change
  // made at one count is still in the value while the count stands; once it moves, the server's
  // value holds (or has confirmed) whatever became of the change.
  uint64_t serverWords() const { return _serverWords; }

  // The undo of a local change made at `words`: while no server value has spoken since, it takes
  // exactly that change back out of the value as it stands (other changes made since stay);
  // afterwards the server's value stands and the undo does nothing.
  template <class Restore>
  bool WithdrawLocal(uint64_t words, Restore restore) {
    if (words != _serverWords) return false;
    SetLocal(restore(_value));
    return true;
  }
  operator const T&() const { return _value; }  // NOLINT(google-explicit-constructor)

  const std::vector<LocalValue>& valuesStory() const { return _valuesStory; }

 private:
  void Prune(double now) {
    std::erase_if(_valuesStory, [&](const LocalValue& e) { return now - e.time > keepStoryTime; });
  }

  std::vector<LocalValue> _valuesStory;
  T _value;

 protected:
  uint64_t _serverWords = 0;
};

}  // namespace Vorl::Utils
