/*
 * Runs coroutines step by step from the frame loop. Start wraps a routine in a root, which records
 * the innermost suspended coroutine and what it waits for; the awaiters fill in that record, and
 * the two Resume phases check it and run the next step. Finished roots stay in the shared list
 * until no pass is using it. Nothing here locks, so all calls belong on one thread.
 */
#include "engine/Routine.h"

#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/Time.h"

namespace engine {

// State of one started routine with everything it awaits in turn. `top` is the outermost frame,
// which the root owns; `leaf` is the coroutine to resume next. `until`, `serial`, `predicate` and
// `object` count only under the matching `kind`.
struct RoutineRoot {
  Routine::Handle top;
  std::coroutine_handle<> leaf;
  const Component* owner = nullptr;
  WaitKind kind = WaitKind::None;
  int64_t frame = 0;
  uint64_t serial = 0;
  double until = 0;
  std::function<bool()> predicate;
  bool invert = false;
  const CustomYieldInstruction* object = nullptr;
  std::vector<std::weak_ptr<RoutineRoot>> waiters;
  // Lets an awaiter that has only the raw root pointer leave a weak reference in another root's
  // `waiters`.
  std::weak_ptr<RoutineRoot> self;
  // True while the coroutine is executing; its frame must not be destroyed until it gives control
  // back.
  bool running = false;
  bool finished = false;
};

namespace {

struct Scheduler {
  std::vector<std::shared_ptr<RoutineRoot>> roots;
  uint64_t endOfFrameSerial = 1;
  // Above 0 while a phase, start or stop is at work. Compact then removes nothing, so indexes and
  // raw root pointers stay valid.
  int phaseDepth = 0;
  bool needsCompaction = false;
};

Scheduler& S() {
  static Scheduler s;
  return s;
}

std::string ExceptionText(const std::exception_ptr& e) {
  try {
    std::rethrow_exception(e);
  } catch (const std::exception& ex) {
    return ex.what();
  } catch (...) {
    return "unknown exception";
  }
}

void Finish(RoutineRoot* r);

void DestroyFrame(RoutineRoot* r) {
  if (!r->top) return;
  // The handle is cleared before the destruction, so code run by destructors in the frame finds no
  // frame to destroy a second time.
  auto top = std::exchange(r->top, {});
  top.destroy();
}

// Runs one step of a root: resumes its innermost waiting routine.
void RunStep(RoutineRoot* r) {
  if (r->finished || !r->leaf) return;
  // The old wait is cleared before resuming, because the coroutine records its next wait during
  // the resume.
  r->kind = WaitKind::None;
  r->predicate = nullptr;
  auto leaf = r->leaf;
  r->running = true;
  leaf.resume();
  r->running = false;
  if (r->finished) {  // stopped while it ran
    DestroyFrame(r);
    return;
  }
  // An exception that reaches the top is logged and ends the routine like a normal return, so its
  // waiters still go on.
  if (r->top && r->top.done()) {
    if (auto ex = r->top.promise().exception) {
      Log::Write(LogLevel::Error, "Exception in routine: " + ExceptionText(ex));
    }
    Finish(r);
  }
}

// Marks the root first, so a nested call returns at once. A routine that stops itself is only
// marked here, and RunStep destroys its frame once it has suspended. Waiters resume immediately,
// inside this call, whether the routine completed or was stopped.
void Finish(RoutineRoot* r) {
  if (r->finished) return;
  r->finished = true;
  S().needsCompaction = true;
  if (!r->running) DestroyFrame(r);
  auto waiters = std::move(r->waiters);
  for (auto& w : waiters) {
    if (auto wr = w.lock(); wr && !wr->finished && wr->kind == WaitKind::Handle) RunStep(wr.get());
  }
}

void Compact() {
  auto& s = S();
  if (s.phaseDepth == 0 && s.needsCompaction) {
    std::erase_if(s.roots, [](const std::shared_ptr<RoutineRoot>& r) { return r->finished; });
    s.needsCompaction = false;
  }
}

RoutineRoot* RootOf(Routine::Handle h) {
  // Start sets the root on the top routine, and each awaited child takes it over from its waiter.
  RoutineRoot* r = h.promise().root;
  if (!r) Log::Write(LogLevel::Error, "A routine waited without being started on a component; it will not resume");
  return r;
}

void Suspend(Routine::Handle h, WaitKind kind) {
  if (auto* r = RootOf(h)) {
    r->leaf = h;
    r->kind = kind;
    r->frame = Time::frameCount();
  }
}

}  // namespace

Routine& Routine::operator=(Routine&& other) noexcept {
  if (this != &other) {
    if (_h) _h.destroy();
    _h = std::exchange(other._h, {});
  }
  return *this;
}

Routine::~Routine() {
  if (_h) _h.destroy();
}

std::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Handle h) noexcept {
  // A finished child hands control straight back to the routine that awaited it. The top one has
  // no continuation; the no-op handle lets `resume()` return to RunStep.
  if (auto c = h.promise().continuation) return c;
  return std::noop_coroutine();
}

// The child starts at once, without waiting a frame, and becomes the leaf. No phase acts on
// WaitKind::Routine; the child's own first wait replaces it.
std::coroutine_handle<> Routine::Awaiter::await_suspend(Handle waiter) noexcept {
  auto& p = child.promise();
  p.continuation = waiter;
  p.root = waiter.promise().root;
  if (p.root) {
    p.root->kind = WaitKind::Routine;
    p.root->leaf = child;
  }
  return child;
}

// Outside catch mode a child's exception is logged and the waiting routine simply continues. In
// catch mode it is returned for the caller to handle.
std::exception_ptr Routine::Awaiter::await_resume() {
  if (!child) return nullptr;
  auto ex = std::exchange(child.promise().exception, nullptr);
  if (ex && !catchMode) {
    Log::Write(LogLevel::Error, "Exception in routine: " + ExceptionText(ex));
    return nullptr;
  }
  return ex;
}

bool RoutineHandle::IsRunning() const {
  auto r = _root.lock();
  return r && !r->finished;
}

bool RoutineHandle::Awaiter::await_ready() const noexcept {
  auto r = target.lock();
  return !r || r->finished;
}

void RoutineHandle::Awaiter::await_suspend(Routine::Handle waiter) noexcept {
  Suspend(waiter, WaitKind::Handle);
  auto* self = waiter.promise().root;
  auto r = target.lock();
  if (!r || !self) return;
  r->waiters.push_back(self->self);
}

void NextFrame::await_suspend(Routine::Handle h) const noexcept { Suspend(h, WaitKind::NextFrame); }

void WaitForSeconds::await_suspend(Routine::Handle h) const noexcept {
  Suspend(h, WaitKind::GameSeconds);
  // Set at time 10.0 with 0.5 seconds, the wait ends in the first later frame whose time is at
  // least 10.5. A wait of 0 still lasts until the next frame.
  if (auto* r = h.promise().root) r->until = Time::time() + seconds;
}

void WaitForSecondsRealtime::await_suspend(Routine::Handle h) const noexcept {
  Suspend(h, WaitKind::RealSeconds);
  if (auto* r = h.promise().root) r->until = Time::realtimeSinceStartup() + seconds;
}

void WaitForEndOfFrame::await_suspend(Routine::Handle h) const noexcept {
  Suspend(h, WaitKind::EndOfFrame);
  if (auto* r = h.promise().root) r->serial = S().endOfFrameSerial;
}

void WaitUntil::await_suspend(Routine::Handle h) noexcept {
  Suspend(h, WaitKind::Predicate);
  if (auto* r = h.promise().root) {
    r->predicate = std::move(predicate);
    r->invert = false;
  }
}

void WaitWhile::await_suspend(Routine::Handle h) noexcept {
  Suspend(h, WaitKind::Predicate);
  if (auto* r = h.promise().root) {
    r->predicate = std::move(predicate);
    r->invert = true;
  }
}

void WaitFor::await_suspend(Routine::Handle h) const noexcept {
  Suspend(h, WaitKind::Object);
  if (auto* r = h.promise().root) r->object = object;
}

// The first step runs inside this call, up to the first wait, so a routine that never waits is
// finished before the handle returns. An invalid or already finished routine gives a handle that
// is not running.
RoutineHandle Routines::Start(Component* owner, Routine routine) {
  if (!routine.valid() || routine.done()) return RoutineHandle(std::weak_ptr<RoutineRoot>{});
  auto root = std::make_shared<RoutineRoot>();
  root->top = routine.release();
  root->leaf = root->top;
  root->owner = owner;
  root->self = root;
  root->top.promise().root = root.get();
  auto& s = S();
  s.roots.push_back(root);
  RoutineHandle handle(root);
  s.phaseDepth++;
  RunStep(root.get());
  s.phaseDepth--;
  Compact();
  return handle;
}

void Routines::Stop(const RoutineHandle& handle) {
  auto r = handle.root().lock();
  if (!r || r->finished) return;
  S().phaseDepth++;
  Finish(r.get());
  S().phaseDepth--;
  Compact();
}

void Routines::StopAllOf(const Component* owner) {
  if (!owner) return;
  auto& s = S();
  s.phaseDepth++;
  // The size is read on every turn, so roots added by waiters that resume meanwhile are checked
  // too.
  for (size_t i = 0; i < s.roots.size(); ++i) {
    auto* r = s.roots[i].get();
    if (r->owner == owner && !r->finished) Finish(r);
  }
  s.phaseDepth--;
  Compact();
}

int Routines::RunningCount() {
  int n = 0;
  for (auto& r : S().roots) n += r->finished ? 0 : 1;
  return n;
}

void Routines::ResumeUpdatePhase() {
  auto& s = S();
  s.phaseDepth++;
  const int64_t frame = Time::frameCount();
  // Fixed before the loop: routines started during the pass had their first step in Start and are
  // not visited until a later pass.
  const size_t n = s.roots.size();
  for (size_t i = 0; i < n; ++i) {
    RoutineRoot* r = s.roots[i].get();
    if (r->finished) continue;
    bool go = false;
    switch (r->kind) {
      case WaitKind::NextFrame: go = frame > r->frame; break;
      case WaitKind::GameSeconds: go = frame > r->frame && Time::time() >= r->until; break;
      case WaitKind::RealSeconds: go = frame > r->frame && Time::realtimeSinceStartup() >= r->until; break;
      case WaitKind::Predicate:
      case WaitKind::Object:
        // Checked first, so the condition is not evaluated in the frame in which the wait began.
        if (frame <= r->frame) break;
        try {
          // `invert` serves both waits: WaitUntil (false) goes on when the predicate gives true,
          // WaitWhile (true) when it gives false.
          go = r->kind == WaitKind::Object ? !r->object->keepWaiting() : (r->predicate() != r->invert);
        } catch (const std::exception& e) {
          Log::Write(LogLevel::Error, std::string("Exception in routine wait: ") + e.what());
          Finish(r);
        }
        break;
      default: break;
    }
    if (go) RunStep(r);
  }
  s.phaseDepth--;
  Compact();
}

void Routines::ResumeEndOfFramePhase() {
  auto& s = S();
  // The counter moves on before any routine runs. If this pass takes 5, a routine that waits again
  // during it stores 6 and is left for the next pass instead of running twice.
  const uint64_t serial = s.endOfFrameSerial++;
  s.phaseDepth++;
  const size_t n = s.roots.size();
  for (size_t i = 0; i < n; ++i) {
    RoutineRoot* r = s.roots[i].get();
    if (!r->finished && r->kind == WaitKind::EndOfFrame && r->serial <= serial) RunStep(r);
  }
  s.phaseDepth--;
  Compact();
}

void Routines::StopAll() {
  auto& s = S();
  s.phaseDepth++;
  for (size_t i = 0; i < s.roots.size(); ++i) Finish(s.roots[i].get());
  s.phaseDepth--;
  Compact();
}

}  // namespace engine
