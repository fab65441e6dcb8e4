/*
 * Fixes when a ReactiveProperty tells its subscribers about a value. Subscribing calls the handler
 * at once; after that, handlers run only when a write differs from the stored value. The new value
 * is stored before they run, which matters when a handler writes again or throws. The last two
 * tests feed a property from RunPollingCoroutine, one poll a frame.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/reactive/ReactiveProperty.h"
#include "support/TestSupport.h"

using namespace Vorl::RX;

namespace {

class ReactivePropertyTest : public vorltest::EngineTest {};

TEST_F(ReactivePropertyTest, EachSubscribeFormIsCalledAtOnceThenOnChangesOnly) {
  ReactiveProperty<int> p(5);
  std::vector<std::string> trace;
  auto v = p.Subscribe([&](const int& x) { trace.push_back("value:" + std::to_string(x)); });
  auto d = p.Subscribe([&](const int& a, const int& b) { trace.push_back("delta:" + std::to_string(a) + "," + std::to_string(b)); });
  auto e = p.Subscribe([&] { trace.push_back("empty"); });
  // The first call has no earlier value to report, so the delta form gets the current one twice.
  EXPECT_EQ(trace, (std::vector<std::string>{"value:5", "delta:5,5", "empty"}));
  trace.clear();
  p.SetValue(5);
  EXPECT_TRUE(trace.empty());
  p = 7;
  EXPECT_EQ(trace, (std::vector<std::string>{"value:7", "delta:5,7", "empty"}));
}

TEST_F(ReactivePropertyTest, EmptyHandlersYieldTheEmptySubscription) {
  ReactiveProperty<int> p;
  // The typed empty delegates choose the overload; both forms give back the same empty
  // subscription.
  EXPECT_EQ(p.Subscribe(ReactiveProperty<int>::EmptyHandler()), Subscription::Empty());
  EXPECT_EQ(p.Subscribe(ReactiveProperty<int>::DeltaEventDelegate()), Subscription::Empty());
  EXPECT_EQ(p.value(), 0);
}

TEST_F(ReactivePropertyTest, AWriteDuringTheFirstCallIsHeardOnlyByTheValueForm) {
  ReactiveProperty<int> valueForm(5);
  std::vector<int> values;
  auto s1 = valueForm.Subscribe([&](const int& x) {
    values.push_back(x);
    // This write happens inside Subscribe. The value form is already listening and hears 9; the
    // test on 5 keeps it from writing again.
    if (x == 5) valueForm.SetValue(9);
  });
  EXPECT_EQ(values, (std::vector<int>{5, 9}));

  ReactiveProperty<int> deltaForm(5);
  std::vector<std::pair<int, int>> deltas;
  auto s2 = deltaForm.Subscribe([&](const int& a, const int& b) {
    deltas.emplace_back(a, b);
    // The delta form listens only after its first call has returned, so 9 is stored without this
    // handler being told.
    if (deltas.size() == 1) deltaForm.SetValue(9);
  });
  EXPECT_EQ(deltas, (std::vector<std::pair<int, int>>{{5, 5}}));
  EXPECT_EQ(deltaForm.value(), 9);
}

TEST_F(ReactivePropertyTest, FloatEquality) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  struct Case {
    const char* name;
    float from, to;
    bool notifies;
  };
  // NaN counts as equal to NaN, unlike with ==; otherwise a property holding NaN would notify on
  // every write.
  const Case cases[] = {
      {"NaN over NaN", nan, nan, false},
      {"-0 over +0", 0.0f, -0.0f, false},
      {"number over NaN", nan, 1.0f, true},
      {"different numbers", 1.0f, 2.0f, true},
  };
  for (const auto& c : cases) {
    ReactiveProperty<float> p(c.from);
    int calls = 0;
    auto s = p.Subscribe([&](const float&) { ++calls; });
    p.SetValue(c.to);
    // One is taken off for the call made on subscribing.
    EXPECT_EQ(calls - 1, c.notifies ? 1 : 0) << c.name;
  }
}

TEST_F(ReactivePropertyTest, OptionalEquality) {
  ReactiveProperty<std::optional<uint64_t>> p;
  int calls = 0;
  auto s = p.Subscribe([&] { ++calls; });
  p.SetValue(std::nullopt);
  EXPECT_EQ(calls, 1);
  // Zero differs from no value, so this write notifies.
  p.SetValue(0u);
  EXPECT_EQ(calls, 2);
}

TEST_F(ReactivePropertyTest, ReferencesCompareByTheObjectsEquality) {
  auto first = std::make_shared<std::string>("abc");
  ReactiveProperty<std::shared_ptr<std::string>> p(first);
  std::vector<std::shared_ptr<std::string>> seen;
  auto s = p.Subscribe([&](const std::shared_ptr<std::string>& v) { seen.push_back(v); });
  auto equal = std::make_shared<std::string>("abc");
  // The strings are equal, so no handler runs, yet the new pointer is kept. Subscribers that
  // stored theirs still hold first.
  p.SetValue(equal);
  EXPECT_EQ(seen.size(), 1u);
  EXPECT_EQ(p.value(), equal);  // stored silently
  p.SetValue(nullptr);
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(seen.back(), nullptr);
}

TEST_F(ReactivePropertyTest, ANestedWriteFinishesFirstAndTheOuterChangeKeepsItsPair) {
  ReactiveProperty<int> p(1);
  std::vector<std::string> trace;
  auto v = p.Subscribe([&](const int& x) {
    trace.push_back("value:" + std::to_string(x));
    if (x == 2) p.SetValue(3);
  });
  auto d = p.Subscribe([&](const int& a, const int& b) { trace.push_back("delta:" + std::to_string(a) + "," + std::to_string(b)); });
  trace.clear();
  p.SetValue(2);
  // The inner write runs its whole round before the outer one goes on, so the last notice,
  // delta:1,2, is older than the stored 3. A handler that needs the latest value should read
  // value(), not its argument.
  EXPECT_EQ(trace, (std::vector<std::string>{"value:2", "value:3", "delta:2,3", "delta:1,2"}));
  EXPECT_EQ(p.value(), 3);
}

TEST_F(ReactivePropertyTest, AThrowingHandlerReachesTheWriterAfterTheValueIsStored) {
  ReactiveProperty<int> p(0);
  int later = 0;
  auto a = p.Subscribe([&](const int& x) {
    if (x == 1) throw std::runtime_error("handler");
  });
  auto b = p.Subscribe([&](const int&) { ++later; });
  // Handlers run inside the writer's call, so the exception ends the round before b hears of 1,
  // and the stored value is not rolled back.
  EXPECT_THROW(p.SetValue(1), std::runtime_error);
  EXPECT_EQ(p.value(), 1);
  EXPECT_EQ(later, 1);  // only its first call
}

TEST_F(ReactivePropertyTest, ReadersSubscribeThroughTheReadOnlySide) {
  ReactiveProperty<std::string> owner("a");
  // A reference and not a copy, so owner has to outlive it.
  ReadOnlyReactiveProperty<std::string>& reader = owner.ToReadOnly();
  std::vector<std::string> seen;
  auto s = reader.Subscribe([&](const std::string& v) { seen.push_back(v); });
  owner.SetValue("b");
  s->Dispose();
  owner.SetValue("c");
  EXPECT_EQ(seen, (std::vector<std::string>{"a", "b"}));
}

TEST_F(ReactivePropertyTest, PollingFeedsThePropertyOncePerFrameUntilTheSequenceEnds) {
  struct Case {
    const char* name;
    std::vector<int> sequence;
    std::vector<int> valuesByFrame;  // after the call, then after each frame
  };
  // The first poll is made inside the call, so 4 is there before a frame has passed. nullopt ends
  // the polling and leaves the last value in place, or the default 0 if there was none.
  const Case cases[] = {
      {"empty sequence", {}, {0, 0}},
      {"three values", {4, 5, 6}, {4, 5, 6, 6}},
  };
  for (const auto& c : cases) {
    size_t next = 0;
    auto sequence = c.sequence;
    // The routine keeps this lambda across frames. sequence is copied into it, but next is a
    // reference, which holds because polling reaches nullopt before next goes out of scope.
    auto property = Merovint::Utils::CoroutinesHost::RunPollingCoroutine<int>([sequence, &next]() -> std::optional<int> {
      if (next >= sequence.size()) return std::nullopt;
      return sequence[next++];
    });
    std::vector<int> seen{property->value()};
    for (size_t i = 1; i < c.valuesByFrame.size(); ++i) {
      Step(1);
      seen.push_back(property->value());
    }
    EXPECT_EQ(seen, c.valuesByFrame) << c.name;
    EXPECT_EQ(next, c.sequence.size()) << c.name;
  }
}

TEST_F(ReactivePropertyTest, PollingStopsOnceNobodyHoldsTheProperty) {
  int polled = 0;
  auto property = Merovint::Utils::CoroutinesHost::RunPollingCoroutine<int>([&]() -> std::optional<int> { return ++polled; });
  Step(2);
  property.reset();
  Step(3);
  // One poll in the call and two in the frames make 3. If the routine itself kept the property
  // alive, the count would go on to 6.
  EXPECT_EQ(polled, 3);
}

}  // namespace
