#include "core/reactive/CoroutinesHost.h"

#include <algorithm>
#include <string>
#include <vector>

#include "core/utils/log/Logg.h"
#include "engine/loop/RoutineLife.h"

namespace Merovint::Utils {

namespace {

struct DelayedEntry {
  Vorl::Utils::Action action;
  engine::RoutineHandle handle;
  uint64_t id;
};

struct HostState {
  engine::Weak<CoroutinesHostComponent> instance;
  Vorl::Utils::Event<> onUpdate;
  std::vector<DelayedEntry> _delayedInvokes;
  std::vector<Vorl::Utils::Action> _runNextFrame;
  uint64_t nextDelayedId = 1;
};

HostState& H() {
  // Never destroyed: objects kept in statics (a shared empty record) withdraw their pending calls
  // in their destructors, and at exit statics go in the reverse order of their making.
  static HostState* const s = new HostState();
  return *s;
}

std::vector<DelayedEntry>::iterator FindDelayed(const Vorl::Utils::Action& action) {
  auto& list = H()._delayedInvokes;
  return std::find_if(list.begin(), list.end(), [&](const DelayedEntry& e) { return e.action == action; });
}

void ForgetDelayed(uint64_t id) {
  std::erase_if(H()._delayedInvokes, [id](const DelayedEntry& e) { return e.id == id; });
}

// Forgets the entry when the call ends, whether the action returned or threw.
struct ForgetOnExit {
  uint64_t id;
  ~ForgetOnExit() { ForgetDelayed(id); }
};

engine::Routine DelayedRoutine(float delay, Vorl::Utils::Action action, uint64_t id) {
  co_await engine::WaitSeconds(delay);
  ForgetOnExit forget{id};
  action();
}

engine::Routine RepeatedRoutine(float interval, Vorl::Utils::Action action) {
  while (true) {
    try {
      action();
    } catch (...) {
      Vorl::Logg::LogError("Got error in repeated call: " + Vorl::Logg::ExceptionText(std::current_exception()));
    }
    co_await engine::WaitSeconds(interval);
  }
}

}  // namespace

Vorl::Utils::Event<>& CoroutinesHost::onUpdate() { return H().onUpdate; }

CoroutinesHostComponent* CoroutinesHost::instance() {
  auto& s = H();
  CoroutinesHostComponent* host = s.instance.get();
  if (host && !host->isDestroyed()) return host;
  auto* object = engine::SceneObject::Create("CoroutinesHost");
  object->keepAcrossLoads = true;
  host = object->MakeComponent<CoroutinesHostComponent>();
  host->onUpdate += &CoroutinesHost::Step;
  s.instance = host->weak<CoroutinesHostComponent>();
  return host;
}

void CoroutinesHost::Step() {
  auto& s = H();
  s.onUpdate.Invoke();
  // Actions queued while these run wait for the next frame.
  auto batch = std::move(s._runNextFrame);
  s._runNextFrame.clear();
  for (auto& action : batch) action();
}

engine::RoutineHandle CoroutinesHost::StartCoroutine(engine::Routine routine) { return instance()->StartRoutine(std::move(routine)); }

engine::RoutineHandle CoroutinesHost::SafeStartCoroutine(engine::Routine routine, ExceptionHandler onException) {
  return StartCoroutine(SafeYield(std::move(routine), std::move(onException)));
}

void CoroutinesHost::StopCoroutine(const engine::RoutineHandle& handle) {
  if (!handle.empty()) engine::Routines::Stop(handle);
}

engine::RoutineHandle CoroutinesHost::RestartCoroutine(const engine::RoutineHandle& handle, engine::Routine routine) {
  StopCoroutine(handle);
  return StartCoroutine(std::move(routine));
}

engine::Routine CoroutinesHost::SafeYield(engine::Routine routine, ExceptionHandler onException) {
  std::exception_ptr exception = co_await engine::Catch(std::move(routine));
  if (!exception) co_return;
  Vorl::Logg::LogCritical(exception);
  if (onException) onException(exception);
}

void CoroutinesHost::DelayedInvoke(float delay, Vorl::Utils::Action action) {
  if (!action) return;
  auto& s = H();
  auto it = FindDelayed(action);
  if (it != s._delayedInvokes.end()) {
    // An entry whose routine ended without forgetting it (its host was destroyed) is stale.
    if (it->handle.IsRunning() || it->handle.empty()) return;
    s._delayedInvokes.erase(it);
  }
  const uint64_t id = s.nextDelayedId++;
  s._delayedInvokes.push_back(DelayedEntry{action, {}, id});
  auto handle = StartCoroutine(DelayedRoutine(delay, action, id));
  // A zero delay still waits a frame, so the entry is there to receive its handle.
  for (auto& e : s._delayedInvokes)
    if (e.id == id) e.handle = handle;
}

void CoroutinesHost::PreventDelayedInvoke(const Vorl::Utils::Action& action) {
  auto& s = H();
  auto it = FindDelayed(action);
  if (it == s._delayedInvokes.end()) return;
  auto handle = it->handle;
  s._delayedInvokes.erase(it);
  StopCoroutine(handle);
}

bool CoroutinesHost::IsDelayedInvokePending(const Vorl::Utils::Action& action) {
  return FindDelayed(action) != H()._delayedInvokes.end();
}

void CoroutinesHost::RunNextFrame(Vorl::Utils::Action action) {
  instance();
  H()._runNextFrame.push_back(std::move(action));
}

void CoroutinesHost::EndAccountSession() {
  auto& s = H();
  // Taken out first: a stopped routine's locals may ask the host for something as they go.
  auto pending = std::move(s._delayedInvokes);
  s._delayedInvokes.clear();
  s._runNextFrame.clear();
  for (const DelayedEntry& entry : pending) StopCoroutine(entry.handle);
  // Every routine started in the account's time goes too, here or on a component, save the ones
  // started app-wide.
  const int stopped = engine::RoutineSessions::EndSession();
  Vorl::Logg::Log("[CoroutinesHost] The account's routines stopped: " + std::to_string(stopped));
}

engine::RoutineHandle CoroutinesHost::RunRepeated(float interval, Vorl::Utils::Action action) {
  return StartCoroutine(RepeatedRoutine(interval, std::move(action)));
}

}  // namespace Merovint::Utils

