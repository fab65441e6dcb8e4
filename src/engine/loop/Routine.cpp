#include "engine/loop/Routine.h"

#include "engine/loop/RoutineLife.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/device/Log.h"
#include "engine/loop/Time.h"

namespace engine {

struct RoutineRoot {
  // Read or written on every step: kept together at the front.
  std::coroutine_handle<> leaf;
  Routine::Handle top;
  int64_t frame = 0;
  WaitKind kind = WaitKind::None;
  bool running = false;
  bool finished = false;
  bool invert = false;
  RoutineLife life = RoutineLife::Session;
  // Read only by the waits that use them.
  double until = 0;
  uint64_t serial = 0;
  const WaitCondition* object = nullptr;
  const Component* owner = nullptr;
  uint64_t order = 0;  // start order, which end-of-frame routines resume in
  std::function<bool()> predicate;
  std::vector<std::weak_ptr<RoutineRoot>> waiters;
  std::weak_ptr<RoutineRoot> self;
};

namespace {

struct Scheduler {
  std::vector<std::shared_ptr<RoutineRoot>> roots;
  // The routines that waited for the end of the frame, so that phase does not visit every root.
  std::vector<std::weak_ptr<RoutineRoot>> endOfFrameWaiters;
  uint64_t nextOrder = 1;
  uint64_t endOfFrameSerial = 1;
  int phaseDepth = 0;
  bool needsCompaction = false;
};

// Never destroyed: a component freed at process exit (the scene's leftovers, or one a static
// holds) still stops its routines here, whatever order the statics go in.
Scheduler& Sched() {
  static Scheduler& s = *new Scheduler;
  return s;
}

// The frame count as of the entry into the scheduler, so a suspending routine need not ask the
// clock; every routine step starts from one of the scheduler's entry points, which refresh it.
int64_t g_frame = 0;
void RefreshFrame() { g_frame = Time::frameCount(); }

// Set by an app-wide start (RoutineSessions::AppWideStart) for the next routine started.
bool g_nextStartAppWide = false;

std::string ExceptionText(const std::exception_ptr& e) {
  try {
    std::rethrow_exception(e);
  } catch (const std::exception& ex) {
    return ex.what();
  } catch (...) {
    return "unknown exception";
  }
}

void FinishRoutine(RoutineRoot* r);

void DestroyFrame(RoutineRoot* r) {
  if (!r->top) return;
  auto top = std::exchange(r->top, {});
  top.destroy();
}

// What follows a step that ended the routine or was stopped meanwhile: rare, so kept out of the
// step itself.
[[gnu::noinline]] void AfterLastStep(RoutineRoot* r) {
  if (r->finished) {  // stopped while it ran
    DestroyFrame(r);
    return;
  }
  if (auto ex = r->top.promise().exception) {
    Log::Write(LogLevel::Error, "Exception in routine: " + ExceptionText(ex));
  }
  FinishRoutine(r);
}

// Runs one step of a root: resumes its innermost waiting routine.
[[gnu::always_inline]] inline void RunStep(RoutineRoot* r) {
  if (r->finished || !r->leaf) return;
  if (r->kind == WaitKind::Predicate) r->predicate = nullptr;
  r->kind = WaitKind::None;
  r->running = true;
  r->leaf.resume();
  r->running = false;
  if (r->finished || r->top.done()) [[unlikely]] AfterLastStep(r);
}

void FinishRoutine(RoutineRoot* r) {
  if (r->finished) return;
  r->finished = true;
  Sched().needsCompaction = true;
  if (!r->running) DestroyFrame(r);
  auto waiters = std::move(r->waiters);
  for (auto& w : waiters) {
    if (auto wr = w.lock(); wr && !wr->finished && wr->kind == WaitKind::Handle) RunStep(wr.get());
  }
}

void Compact() {
  auto& s = Sched();
  if (s.phaseDepth == 0 && s.needsCompaction) {
    std::erase_if(s.roots, [](const std::shared_ptr<RoutineRoot>& r) { return r->finished; });
    s.needsCompaction = false;
  }
}

RoutineRoot* RootOf(Routine::Handle h) {
  RoutineRoot* r = h.promise().root;
  if (!r) Log::Write(LogLevel::Error, "A routine waited without being started on a component; it will not resume");
  return r;
}

void Suspend(Routine::Handle h, WaitKind kind) {
  if (auto* r = RootOf(h)) {
    r->leaf = h;
    r->kind = kind;
    r->frame = g_frame;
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
  if (auto c = h.promise().continuation) return c;
  return std::noop_coroutine();
}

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

void WaitSeconds::await_suspend(Routine::Handle h) const noexcept {
  Suspend(h, WaitKind::GameSeconds);
  if (auto* r = h.promise().root) r->until = Time::time() + seconds;
}

void WaitRealSeconds::await_suspend(Routine::Handle h) const noexcept {
  Suspend(h, WaitKind::RealSeconds);
  if (auto* r = h.promise().root) r->until = Time::realtimeSinceStartup() + seconds;
}

void WaitForFrameEnd::await_suspend(Routine::Handle h) const noexcept {
  Suspend(h, WaitKind::EndOfFrame);
  if (auto* r = h.promise().root) {
    r->serial = Sched().endOfFrameSerial;
    Sched().endOfFrameWaiters.push_back(r->self);
  }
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

void EndRoutine::await_suspend(Routine::Handle h) const noexcept {
  RoutineRoot* r = h.promise().root;
  if (!r) {
    // Awaited outside any started routine: it simply never resumes.
    Log::Write(LogLevel::Error, "A routine ended itself without being started on a component");
    return;
  }
  // While its step runs, the root's frames go as the step returns; otherwise at once, which is
  // sound now that this routine is suspended.
  Suspend(h, WaitKind::None);
  RefreshFrame();
  Sched().phaseDepth++;
  FinishRoutine(r);
  Sched().phaseDepth--;
  Compact();
}

RoutineHandle Routines::Start(Component* owner, Routine routine) {
  // An app-wide start asked for is taken by this routine alone, before its first step starts others.
  const bool appWide = std::exchange(g_nextStartAppWide, false);
  if (!routine.valid() || routine.done()) return RoutineHandle(std::weak_ptr<RoutineRoot>{});
  auto root = std::make_shared<RoutineRoot>();
  root->life = appWide ? RoutineLife::AppWide : RoutineLife::Session;
  root->top = routine.release();
  root->leaf = root->top;
  root->owner = owner;
  root->self = root;
  root->top.promise().root = root.get();
  root->order = Sched().nextOrder++;
  auto& s = Sched();
  RefreshFrame();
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
  RefreshFrame();
  Sched().phaseDepth++;
  FinishRoutine(r.get());
  Sched().phaseDepth--;
  Compact();
}

void Routines::StopAllOf(const Component* owner) {
  if (!owner) return;
  RefreshFrame();
  auto& s = Sched();
  s.phaseDepth++;
  for (size_t i = 0; i < s.roots.size(); ++i) {
    auto* r = s.roots[i].get();
    if (r->owner == owner && !r->finished) FinishRoutine(r);
  }
  s.phaseDepth--;
  Compact();
}

RoutineSessions::AppWideStart::AppWideStart() { g_nextStartAppWide = true; }
// A start call that started nothing leaves no app-wide start behind for an unrelated routine.
RoutineSessions::AppWideStart::~AppWideStart() { g_nextStartAppWide = false; }

int RoutineSessions::EndSession() {
  RefreshFrame();
  auto& s = Sched();
  s.phaseDepth++;
  int stopped = 0;
  // By index: a stopped routine's locals may start routines as they go, and those are the
  // ending session's too.
  for (size_t i = 0; i < s.roots.size(); ++i) {
    RoutineRoot* r = s.roots[i].get();
    if (r->finished || r->life != RoutineLife::Session) continue;
    if (r->running)
      Log::Write(LogLevel::Error, "The routine that ended the session was started for it and stops at its next wait; "
                                  "start it app-wide if it must go on");
    FinishRoutine(r);
    ++stopped;
  }
  s.phaseDepth--;
  Compact();
  return stopped;
}

RoutineLife RoutineSessions::LifeOf(const RoutineHandle& handle) {
  auto r = handle.root().lock();
  return r && !r->finished ? r->life : RoutineLife::Session;
}

int Routines::RunningCount() {
  int n = 0;
  for (auto& r : Sched().roots) n += r->finished ? 0 : 1;
  return n;
}

void Routines::ResumeUpdatePhase() {
  auto& s = Sched();
  s.phaseDepth++;
  RefreshFrame();
  const int64_t frame = g_frame;
  const size_t n = s.roots.size();
  // A frame step is bound by memory, not work: fetch the roots and routine frames a few steps ahead.
  constexpr size_t kAhead = 8;
  for (size_t i = 0; i < n && i < kAhead; ++i) __builtin_prefetch(s.roots[i].get());
  for (size_t i = 0; i < n; ++i) {
    if (i + kAhead < n) __builtin_prefetch(s.roots[i + kAhead].get());
    if (i + kAhead / 2 < n) {
      const RoutineRoot* ahead = s.roots[i + kAhead / 2].get();
      if (ahead->leaf) __builtin_prefetch(ahead->leaf.address());
    }
    RoutineRoot* r = s.roots[i].get();
    if (r->finished) continue;
    bool go = false;
    switch (r->kind) {
      case WaitKind::NextFrame: go = frame > r->frame; break;
      case WaitKind::GameSeconds: go = frame > r->frame && Time::time() >= r->until; break;
      case WaitKind::RealSeconds: go = frame > r->frame && Time::realtimeSinceStartup() >= r->until; break;
      case WaitKind::Predicate:
      case WaitKind::Object:
        if (frame <= r->frame) break;
        try {
          go = r->kind == WaitKind::Object ? !r->object->keepWaiting() : (r->predicate() != r->invert);
        } catch (const std::exception& e) {
          Log::Write(LogLevel::Error, std::string("Exception in routine wait: ") + e.what());
          FinishRoutine(r);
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
  auto& s = Sched();
  const uint64_t serial = s.endOfFrameSerial++;
  if (s.endOfFrameWaiters.empty()) return;
  RefreshFrame();
  // Routines that wait for the end of the frame during this phase are listed anew for the next one.
  std::vector<std::shared_ptr<RoutineRoot>> batch;
  batch.reserve(s.endOfFrameWaiters.size());
  for (auto& w : std::exchange(s.endOfFrameWaiters, {}))
    if (auto r = w.lock(); r && !r->finished && r->kind == WaitKind::EndOfFrame) batch.push_back(std::move(r));
  std::sort(batch.begin(), batch.end(), [](const auto& a, const auto& b) { return a->order < b->order; });
  s.phaseDepth++;
  for (auto& r : batch) {
    if (r->finished || r->kind != WaitKind::EndOfFrame) continue;
    if (r->serial <= serial) RunStep(r.get());
  }
  s.phaseDepth--;
  Compact();
}

void Routines::StopAll() {
  RefreshFrame();
  auto& s = Sched();
  s.phaseDepth++;
  for (size_t i = 0; i < s.roots.size(); ++i) FinishRoutine(s.roots[i].get());
  s.phaseDepth--;
  Compact();
}

}  // namespace engine
