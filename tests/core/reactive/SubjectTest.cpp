/*
 * Checks the contracts of the reactive layer: delegates that compare by function and target,
 * subjects and events that call registered handlers, subscriptions that end a registration when
 * disposed or released, composites that dispose several of them together, and a gate that fires
 * once its members have published. The handlers record into counters or trace vectors, and each
 * test reads order and count from these after publishing. The returned subscription pointers are
 * kept in locals because releasing one removes its handler.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/reactive/CompositeDisposable.h"
#include "core/reactive/DelegateExtentions.h"
#include "core/reactive/Event.h"
#include "core/reactive/Subject.h"
#include "core/reactive/Subscription.h"
#include "core/reactive/WhenAll.h"
#include "support/TestSupport.h"

using namespace Vorl::RX;
using Vorl::Utils::Action;
using Vorl::Utils::Delegate;
using Vorl::Utils::Event;

namespace {

class SubjectTest : public vorltest::EngineTest {};

void FreeHandler() {}
struct Target {
  int calls = 0;
  void Handle() { ++calls; }
  void Other() {}
};

TEST_F(SubjectTest, DelegatesCompareByFunctionAndTarget) {
  Target a, b;
  struct Case {
    const char* name;
    Action x, y;
    bool equal;
  };
  // Copies of one Action compare equal, while two lambdas written alike at separate places do not.
  Action lambda = [] {};
  const Case cases[] = {
      {"same free function", &FreeHandler, &FreeHandler, true},
      {"same member of same object", Action(&a, &Target::Handle), Action(&a, &Target::Handle), true},
      {"same member, other object", Action(&a, &Target::Handle), Action(&b, &Target::Handle), false},
      {"other member, same object", Action(&a, &Target::Handle), Action(&a, &Target::Other), false},
      {"a lambda and its copy", lambda, lambda, true},
      {"two lambdas alike", Action([] {}), Action([] {}), false},
      {"two empty", Action(), Action(nullptr), true},
      {"free and member", &FreeHandler, Action(&a, &Target::Handle), false},
  };
  for (const auto& c : cases) EXPECT_EQ(c.x == c.y, c.equal) << c.name;
}

TEST_F(SubjectTest, EventRemovesOneRegistrationOfAnEqualHandler) {
  Target t;
  Event<> e;
  e += Action(&t, &Target::Handle);
  e += Action(&t, &Target::Handle);
  e += Action();  // ignored
  e();
  EXPECT_EQ(t.calls, 2);
  // Both equal registrations were kept, so the first call gave 2. This takes out one of them, and
  // the next call adds 1 for a total of 3.
  e -= Action(&t, &Target::Handle);
  e -= Action(&FreeHandler);  // unknown: nothing
  e();
  EXPECT_EQ(t.calls, 3);
  EXPECT_EQ(e.size(), 1u);
}

TEST_F(SubjectTest, HandlerOfADestroyedComponentOrReleasedObjectIsDropped) {
  struct Owner : engine::Component {
    int calls = 0;
    void Handle() { ++calls; }
  };
  auto* owner = engine::SceneObject::Create("owner")->MakeComponent<Owner>();
  auto shared = std::make_shared<Target>();
  int guardedCalls = 0;
  // The guarded lambda runs only while this object lives. Its reset leaves the weak pointer
  // expired, so guardedCalls stays at 1.
  auto life = std::make_shared<int>(0);
  Event<> e;
  e += Action(owner, &Owner::Handle);
  e += Action(shared, &Target::Handle);
  e += Action::Guarded(std::weak_ptr<void>(life), [&] { ++guardedCalls; });
  e();
  // The count is read before the owner is destroyed, as the component must not be touched after
  // that. At the end only the local guardedCalls is checked.
  EXPECT_EQ(owner->calls, 1);
  engine::SceneObject::Destroy(owner->sceneObject());
  Step(1);
  shared.reset();
  life.reset();
  e();  // nothing runs on freed memory
  EXPECT_EQ(guardedCalls, 1);
}

TEST_F(SubjectTest, MemberFunctionsSubscribeByTheirSignature) {
  struct Listener {
    std::vector<std::string> trace;
    void OnAny() { trace.push_back("any"); }
    void OnValue(int v) { trace.push_back(std::to_string(v)); }
  };
  auto listener = std::make_shared<Listener>();
  Subject<int> s;
  auto a = s.Subscribe({listener.get(), &Listener::OnAny});
  auto b = s.Subscribe({listener, &Listener::OnValue});
  s.OnNext(4);
  EXPECT_EQ(listener->trace, (std::vector<std::string>{"any", "4"}));
  // This handler was bound through a raw pointer, which cannot tell when its object dies, so it
  // has to be disposed before the listener is released.
  a->Dispose();
  listener.reset();  // the shared-bound handler is dropped with its object
  s.OnNext(5);
}

TEST_F(SubjectTest, PublicationUsesTheHandlersRegisteredWhenItBegan) {
  Subject<> s;
  std::vector<std::string> trace;
  SubscriptionPtr second, added;
  // The handler reads second by reference, and second is still null here. Nothing may be published
  // before it is assigned below.
  auto first = s.Subscribe([&] {
    trace.push_back("first");
    if (!added) added = s.Subscribe([&] { trace.push_back("added"); });
    // Second still runs in the publication that disposes it, and the handler added above does not
    // run until the next one. In that next run this line disposes an already disposed
    // subscription, which must do nothing.
    second->Dispose();
  });
  second = s.Subscribe([&] { trace.push_back("second"); });
  s.OnNext();
  EXPECT_EQ(trace, (std::vector<std::string>{"first", "second"}));
  trace.clear();
  s.OnNext();
  EXPECT_EQ(trace, (std::vector<std::string>{"first", "added"}));
}

TEST_F(SubjectTest, TypedHandlerSubscribedByAParameterlessOneRunsInTheSameCall) {
  Subject<int> s;
  std::vector<int> seen;
  SubscriptionPtr typed;
  // A typed handler added here is still in time for the value being published, so seen gets 5. A
  // parameterless handler added by another parameterless one, as in the test before, has to wait
  // for the next publication.
  auto empty = s.Subscribe([&] {
    if (!typed) typed = s.Subscribe([&](const int& v) { seen.push_back(v); });
  });
  s.OnNext(5);
  EXPECT_EQ(seen, std::vector<int>{5});
}

TEST_F(SubjectTest, SameCallableTwiceRunsTwiceAndDisposingOneLeavesOne) {
  Subject<std::string, int, double> s;
  int calls = 0;
  std::function<void(const std::string&, const int&, const double&)> h = [&](const std::string&, const int&, const double&) { ++calls; };
  auto a = s.Subscribe(h);
  auto b = s.Subscribe(h);
  s.OnNext("x", 1, 2.0);
  EXPECT_EQ(calls, 2);
  a->Dispose();
  // The repeated disposal must not reach the registration of b, although it was made from the same
  // callable. With b still there the count goes from 2 to 3.
  a->Dispose();
  s.OnNext("x", 1, 2.0);
  EXPECT_EQ(calls, 3);
}

TEST_F(SubjectTest, AThrowingHandlerStopsThePublicationAndReachesThePublisher) {
  Subject<int> s;
  std::vector<int> trace;
  auto a = s.Subscribe([&](const int&) { trace.push_back(1); });
  // The exception leaves OnNext itself, so the handler registered after this one is not reached
  // and 3 never enters the trace.
  auto b = s.Subscribe([&](const int&) { throw std::runtime_error("handler"); });
  auto c = s.Subscribe([&](const int&) { trace.push_back(3); });
  EXPECT_THROW(s.OnNext(0), std::runtime_error);
  EXPECT_EQ(trace, std::vector<int>{1});
}

TEST_F(SubjectTest, SubscriptionsEndWithTheirHolderAndOutliveTheirSubjectHarmlessly) {
  int calls = 0;
  auto subject = std::make_unique<Subject<>>();
  {
    // The closing brace releases the last pointer to this subscription, which unsubscribes it, so
    // the next OnNext leaves the count at 1.
    auto sub = subject->Subscribe([&] { ++calls; });
    subject->OnNext();
  }
  subject->OnNext();
  EXPECT_EQ(calls, 1);
  auto late = subject->Subscribe([&] { ++calls; });
  auto view = subject->ToReadOnly();
  subject.reset();
  // The subscription outlives its subject, so its disposal cannot count on the subject still being
  // there.
  late->Dispose();
  auto viaView = view.Subscribe([&] { ++calls; });  // still a valid (orphaned) list
  EXPECT_EQ(calls, 1);
}

TEST_F(SubjectTest, AHandlerMayDestroyTheSubjectItListensTo) {
  auto subject = std::make_unique<Subject<int>>();
  std::vector<int> seen;
  auto a = subject->Subscribe([&](const int& v) {
    seen.push_back(v);
    // OnNext of this subject is still running when it is destroyed here. The handlers being called
    // must outlive it, since the second one has yet to run and gives 1 + 1 = 2.
    subject.reset();
  });
  auto b = subject->Subscribe([&](const int& v) { seen.push_back(v + 1); });
  subject->OnNext(1);
  EXPECT_EQ(seen, (std::vector<int>{1, 2}));
}

TEST_F(SubjectTest, SubscriptionRunsBothActionsOnlyWhenBothAreGiven) {
  struct Case {
    const char* name;
    bool withSubscribe, withUnsubscribe;
    int subscribes, unsubscribes;
  };
  for (const Case c : {Case{"both", true, true, 1, 1}, Case{"subscribe only", true, false, 0, 0},
                       Case{"unsubscribe only", false, true, 0, 0}}) {
    int subscribes = 0, unsubscribes = 0;
    std::function<void()> sub = c.withSubscribe ? std::function<void()>([&] { ++subscribes; }) : nullptr;
    std::function<void()> unsub = c.withUnsubscribe ? std::function<void()>([&] { ++unsubscribes; }) : nullptr;
    // If either action is missing, neither runs. With both given, the two disposals below still
    // unsubscribe only once.
    auto s = std::make_shared<Subscription>(sub, unsub);
    s->Dispose();
    s->Dispose();
    EXPECT_EQ(subscribes, c.subscribes) << c.name;
    EXPECT_EQ(unsubscribes, c.unsubscribes) << c.name;
  }
  int cleanups = 0;
  auto cleanup = std::make_shared<Subscription>([&] { ++cleanups; });
  EXPECT_EQ(cleanups, 0);
  // A single action is the cleanup. Creating the subscription does not run it, and releasing the
  // last pointer does, without an explicit Dispose.
  cleanup.reset();
  EXPECT_EQ(cleanups, 1);
}

TEST_F(SubjectTest, CompositeHoldsEachMemberOnceAndIsSpentAfterDispose) {
  int disposed = 0;
  auto sub = std::make_shared<Subscription>([&] { ++disposed; });
  auto inner = std::make_shared<CompositeDisposable>();
  inner->Add(std::make_shared<Subscription>([&] { ++disposed; }));
  CompositeDisposable d;
  // The second AddTo of the same subscription is ignored, so the size is 2: sub and inner.
  // Disposal also counts 2, one from sub and one from the subscription held by inner.
  sub->AddTo(d);
  sub->AddTo(d);
  inner->AddTo(d);
  EXPECT_EQ(d.size(), 2u);
  d.Dispose();
  EXPECT_EQ(disposed, 2);
  d.Dispose();
  EXPECT_THROW(d.Add(std::make_shared<Subscription>([] {})), std::logic_error);
  d = CompositeDisposable();  // owners that subscribe again make a new one
  d.Add(std::make_shared<Subscription>([&] { ++disposed; }));
  // Empty() must give a composite that holds nothing and is still usable, even after an earlier
  // caller has added to it and disposed it.
  CompositeDisposable::Empty()->Add(std::make_shared<Subscription>([] {}));
  CompositeDisposable::Empty()->Dispose();
  EXPECT_EQ(CompositeDisposable::Empty()->size(), 0u);
  EXPECT_FALSE(CompositeDisposable::Empty()->isDisposed());
}

TEST_F(SubjectTest, CompositeWhoseMemberThrowsStaysWholeForALaterDispose) {
  int good = 0;
  bool fail = true;
  CompositeDisposable d;
  d.Add(std::make_shared<Subscription>([&] {
    if (fail) throw std::runtime_error("dispose failed");
  }));
  d.Add(std::make_shared<Subscription>([&] { ++good; }));
  EXPECT_THROW(d.Dispose(), std::runtime_error);
  EXPECT_FALSE(d.isDisposed());
  // The failed disposal keeps both members, so a later one can reach the member that threw. Over
  // the two attempts the other member still runs its action once.
  EXPECT_EQ(d.size(), 2u);
  fail = false;
  d.Dispose();
  EXPECT_TRUE(d.isDisposed());
  EXPECT_EQ(good, 1);
}

TEST_F(SubjectTest, WhenAllFiresOncePerCycle) {
  Subject<> a, b;
  WhenAll gate({&a, &b});
  int fired = 0;
  auto sub = gate.Subscribe([&] { ++fired; });
  a.OnNext();
  // A repeated signal from a does not stand in for the missing one from b.
  a.OnNext();
  EXPECT_EQ(fired, 0);
  b.OnNext();
  EXPECT_EQ(fired, 1);
  b.OnNext();
  EXPECT_EQ(fired, 1);
  // Reset also forgets signals that came after the firing: b has published since then, yet a alone
  // does not fire the gate and b must publish again.
  gate.Reset();
  a.OnNext();
  EXPECT_EQ(fired, 1);
  b.OnNext();
  EXPECT_EQ(fired, 2);
}

TEST_F(SubjectTest, WhenAllTellsNewSubjectsFromADestroyedMember) {
  WhenAll gate;
  auto gone = std::make_unique<Subject<>>();
  gate.Add(*gone);
  gate.Dispose();
  // The old address is kept only to be compared for the failure message. It must not be
  // dereferenced once the subject is gone.
  const void* address = gone->identity();
  gone.reset();
  // The allocator hands a freed place to the next object of its size, most of the time: none of
  // the new subjects may pass for the member it replaced, each is refused by the disposed gate.
  std::vector<std::unique_ptr<Subject<>>> made;
  for (int i = 0; i < 64; ++i) {
    // The earlier subjects stay alive in the vector, so each new one gets a place of its own and
    // one of them can land on the freed address.
    made.push_back(std::make_unique<Subject<>>());
    const bool sameAddress = made.back()->identity() == address;
    EXPECT_THROW(gate.Add(*made.back()), std::logic_error) << "subject " << i << (sameAddress ? " at the old address" : "");
  }
}

TEST_F(SubjectTest, WhenAllMembership) {
  Subject<> a, b, c;
  // A subject given twice is one member, so a, a and b count as 2.
  WhenAll repeated({&a, &a, &b});
  EXPECT_EQ(repeated.memberCount(), 2u);
  // A gate without members does not count as complete and never fires here.
  WhenAll none;
  int noneFired = 0;
  auto s1 = none.Subscribe([&] { ++noneFired; });
  a.OnNext();
  EXPECT_EQ(noneFired, 0);

  WhenAll gate;
  int fired = 0;
  auto s2 = gate.Subscribe([&] { ++fired; });
  for (auto* s : {&a, &b, &c}) gate.Add(*s);
  Subject<> silent, d;
  gate.Add(silent);  // more members than the initial four flags
  gate.Add(d);
  a.OnNext();
  b.OnNext();
  c.OnNext();
  EXPECT_EQ(fired, 0);
  d.OnNext();
  EXPECT_EQ(fired, 0);  // the silent member never fired

  // Clear drops the members but keeps the gate's own subscribers: s2 still counts when a, now the
  // sole member, publishes.
  gate.Clear();
  gate.Add(a);
  a.OnNext();
  EXPECT_EQ(fired, 1);
  gate.Dispose();
  // Reset does not bring a disposed gate back to life: a's signal no longer fires it, and Add
  // still throws.
  gate.Reset();
  a.OnNext();
  EXPECT_EQ(fired, 1);
  EXPECT_THROW(gate.Add(b), std::logic_error);
}

TEST_F(SubjectTest, AGateHandlerThatRefiresAMemberFiresTheGateAgainNested) {
  Subject<> a;
  WhenAll gate({&a});
  int fired = 0;
  auto sub = gate.Subscribe([&] {
    // This publishes a from inside the gate's own callback. As a is the only member, the gate
    // fires again at once, without a Reset. The count is 2 in the inner call, so the nesting ends
    // there.
    if (++fired == 1) a.OnNext();
  });
  a.OnNext();
  EXPECT_EQ(fired, 2);
}

TEST_F(SubjectTest, DispatchCallsOnlyWhenSet) {
  int calls = 0;
  std::function<void(int, int)> empty;
  std::function<void(int, int)> set = [&](int a, int b) { calls += a + b; };
  Vorl::Utils::DelegateExtentions::Dispatch(empty, 1, 2);
  Vorl::Utils::DelegateExtentions::Dispatch(set, 1, 2);
  // Empty targets of either kind are skipped, so only the set function adds 1 + 2 = 3.
  Vorl::Utils::DelegateExtentions::Dispatch(Action());
  EXPECT_EQ(calls, 3);
}

}  // namespace
