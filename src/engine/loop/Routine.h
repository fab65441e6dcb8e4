#pragma once
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <type_traits>
#include <memory>
#include <utility>

namespace engine {

class Component;
struct RoutineRoot;

// A wait object: the routine that awaits it goes on once keepWaiting() reads false.
// It is tested when handed over and then once per frame.
class WaitCondition {
 public:
  virtual ~WaitCondition() = default;
  virtual bool keepWaiting() const = 0;
};

// A resumable routine. Calling a routine function makes a routine that has not started;
// it starts when it is started on a component (StartRoutine) or awaited by another routine.
//
//   engine::Routine Blink() {
//     co_await engine::NextFrame();
//     co_await engine::WaitSeconds(0.5f);
//     co_await OtherRoutine();          // starts at once; goes on in the step it ends
//   }
class Routine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  struct FinalAwaiter {
    bool await_ready() const noexcept { return false; }
    std::coroutine_handle<> await_suspend(Handle h) noexcept;
    void await_resume() const noexcept {}
  };

  struct promise_type {
    std::coroutine_handle<> continuation;
    RoutineRoot* root = nullptr;
    std::exception_ptr exception;
    bool* caughtFlag = nullptr;  // set when the waiter takes the exception itself

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() const noexcept { return {}; }
    FinalAwaiter final_suspend() const noexcept { return {}; }
    void return_void() const noexcept {}
    void unhandled_exception() noexcept { exception = std::current_exception(); }
  };

  Routine() = default;
  Routine(Routine&& other) noexcept : _h(std::exchange(other._h, {})) {}
  Routine& operator=(Routine&& other) noexcept;
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine();

  bool valid() const { return static_cast<bool>(_h); }
  bool done() const { return !_h || _h.done(); }
  Handle handle() const { return _h; }
  Handle release() { return std::exchange(_h, {}); }

  // Awaiting a routine runs it inside the awaiting one. An exception that ends it is logged
  // and the waiter goes on; use engine::Catch to receive the exception instead.
  struct Awaiter {
    Handle child;
    bool catchMode = false;
    bool await_ready() const noexcept { return !child || child.done(); }
    std::coroutine_handle<> await_suspend(Handle waiter) noexcept;
    std::exception_ptr await_resume();
  };
  Awaiter operator co_await() & noexcept { return Awaiter{_h, false}; }
  Awaiter operator co_await() && noexcept { return Awaiter{_h, false}; }

 private:
  explicit Routine(Handle h) : _h(h) {}
  Handle _h;
};

// Awaits a routine and returns the exception that ended it (null when it ended normally).
struct CatchAwaiter {
  Routine routine;
  Routine::Awaiter inner;
  explicit CatchAwaiter(Routine r) : routine(std::move(r)), inner{routine.handle(), true} {}
  bool await_ready() const noexcept { return inner.await_ready(); }
  std::coroutine_handle<> await_suspend(Routine::Handle waiter) noexcept { return inner.await_suspend(waiter); }
  std::exception_ptr await_resume() { return inner.await_resume(); }
};
inline CatchAwaiter Catch(Routine r) { return CatchAwaiter(std::move(r)); }

// The handle of a started routine. Empty handles are allowed everywhere and ignored.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::weak_ptr<RoutineRoot> root) : _root(std::move(root)), _set(true) {}
  // True for a handle given by Start, whether or not its routine still runs.
  bool empty() const { return !_set; }
  bool IsRunning() const;
  bool operator==(const RoutineHandle& o) const {
    return _set == o._set && !_root.owner_before(o._root) && !o._root.owner_before(_root);
  }
  const std::weak_ptr<RoutineRoot>& root() const { return _root; }

  // Awaiting a handle waits until that routine has ended (at once if it already has).
  struct Awaiter {
    std::weak_ptr<RoutineRoot> target;
    bool await_ready() const noexcept;
    void await_suspend(Routine::Handle waiter) noexcept;
    void await_resume() const noexcept {}
  };
  Awaiter operator co_await() const noexcept { return Awaiter{_root}; }

 private:
  std::weak_ptr<RoutineRoot> _root;
  bool _set = false;
};

enum class WaitKind : uint8_t { None, NextFrame, GameSeconds, RealSeconds, EndOfFrame, Predicate, Object, Routine, Handle };

// Waits. Each is a plain awaitable for co_await inside a Routine.
struct NextFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const noexcept;
  void await_resume() const noexcept {}
};

struct WaitSeconds {  // game time (scaled)
  double seconds;
  explicit WaitSeconds(double s) : seconds(s) {}
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const noexcept;
  void await_resume() const noexcept {}
};

struct WaitRealSeconds {
  double seconds;
  explicit WaitRealSeconds(double s) : seconds(s) {}
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const noexcept;
  void await_resume() const noexcept {}
};

struct WaitForFrameEnd {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const noexcept;
  void await_resume() const noexcept {}
};

// The predicate of WaitUntil and WaitWhile is taken only as a named object:
//   auto opened = [done] { return *done; };
//   co_await WaitUntil(opened);
// g++ 12 destroys a lambda written inside a co_await operand twice (a bitwise copy it keeps in the
// routine's frame is destroyed too), so its captures are released once too often: a captured
// shared pointer frees what others still hold.
struct WaitUntil {
  std::function<bool()> predicate;
  template <class F>
  explicit WaitUntil(F&& p) : predicate(p) {
    static_assert(std::is_lvalue_reference_v<F>, "WaitUntil: name the predicate before co_await (see above)");
  }
  bool await_ready() const { return predicate(); }
  void await_suspend(Routine::Handle h) noexcept;
  void await_resume() const noexcept {}
};

struct WaitWhile {
  std::function<bool()> predicate;
  template <class F>
  explicit WaitWhile(F&& p) : predicate(p) {
    static_assert(std::is_lvalue_reference_v<F>, "WaitWhile: name the predicate before co_await (see WaitUntil)");
  }
  bool await_ready() const { return !predicate(); }
  void await_suspend(Routine::Handle h) noexcept;
  void await_resume() const noexcept {}
};

// Ends the routine that awaits it there and then, together with every routine it runs inside:
// nothing after the await runs in any of them, and their locals are destroyed as the frames go.
// For work whose outcome nobody may see any more.
struct EndRoutine {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const noexcept;
  void await_resume() const noexcept {}
};

// Waits on an object that must outlive the wait.
struct WaitFor {
  const WaitCondition* object;
  explicit WaitFor(const WaitCondition& o) : object(&o) {}
  bool await_ready() const { return !object->keepWaiting(); }
  void await_suspend(Routine::Handle h) const noexcept;
  void await_resume() const noexcept {}
};

// The routine scheduler: runs every started routine on the main thread.
class Routines {
 public:
  // Starts a routine owned by `owner` (may be null: it then lives until it ends or is stopped).
  // The routine runs at once up to its first wait.
  static RoutineHandle Start(Component* owner, Routine routine);
  static void Stop(const RoutineHandle& handle);
  static void StopAllOf(const Component* owner);
  static int RunningCount();

  // Frame phases, called by the frame loop.
  static void ResumeUpdatePhase();
  static void ResumeEndOfFramePhase();
  // Stops every routine (tests and shutdown).
  static void StopAll();
};

}  // namespace engine
