#pragma once
#include <exception>
#include <functional>
#include <memory>
#include <optional>

#include "core/reactive/Delegate.h"
#include "core/reactive/Event.h"
#include "engine/loop/Routine.h"
#include "engine/loop/Scene.h"

namespace Vorl::RX {
template <class T>
class ReactiveProperty;
}

namespace Merovint::Utils {

using ExceptionHandler = std::function<void(const std::exception_ptr&)>;

// The persistent scene component that every routine of the host runs on.
class CoroutinesHostComponent : public engine::Component {
 public:
  Vorl::Utils::Event<> onUpdate;

 protected:
  void Update() override { onUpdate.Invoke(); }
};

// The one place where the app's routines run: tasks, groups, delayed, repeated and next-frame
// calls. Its component lives on the object "CoroutinesHost", made on first use and kept across
// scene loads, so work started on one screen survives the change to another. Main thread only.
class CoroutinesHost {
 public:
  // Per-frame handlers, called before the next-frame actions.
  static Vorl::Utils::Event<>& onUpdate();

  static engine::RoutineHandle StartCoroutine(engine::Routine routine);
  static engine::RoutineHandle SafeStartCoroutine(engine::Routine routine, ExceptionHandler onException);
  static void StopCoroutine(const engine::RoutineHandle& handle);
  static engine::RoutineHandle RestartCoroutine(const engine::RoutineHandle& handle, engine::Routine routine);

  // Steps `routine` and catches the exception that ends it: logged, then handed to onException
  // (which may be empty); the waiting routine goes on. A routine that `routine` waits for is not
  // guarded by this one.
  static engine::Routine SafeYield(engine::Routine routine, ExceptionHandler onException);

  // Calls `action` once after `delay` seconds of game time. An action already pending keeps its
  // first delay. The entry is forgotten when the call ends, also when the action throws.
  static void DelayedInvoke(float delay, Vorl::Utils::Action action);
  static void PreventDelayedInvoke(const Vorl::Utils::Action& action);
  static bool IsDelayedInvokePending(const Vorl::Utils::Action& action);

  // Runs `action` once in the host's next per-frame step, after the onUpdate handlers.
  static void RunNextFrame(Vorl::Utils::Action action);

  // Ends the signed-in account's share of the host: every delayed and next-frame call still
  // pending was asked for in that account's time and is dropped, so none runs in the next
  // account's. Called where an account's session ends; calls asked for afterwards run as usual.
  static void EndAccountSession();

  // Calls `action` now and then every `interval` seconds of game time until the returned handle is
  // stopped. An exception from one call is logged and the calls go on.
  static engine::RoutineHandle RunRepeated(float interval, Vorl::Utils::Action action);

  // A property fed once per frame from `valueProvider` (empty optional: the sequence has ended);
  // defined with the reactive properties. The routine also ends once nobody holds the property.
  template <class T>
  static std::shared_ptr<Vorl::RX::ReactiveProperty<T>> RunPollingCoroutine(std::function<std::optional<T>()> valueProvider);

  // The host component, made when missing (or destroyed).
  static CoroutinesHostComponent* instance();

 private:
  static void Step();
};

}  // namespace Merovint::Utils
