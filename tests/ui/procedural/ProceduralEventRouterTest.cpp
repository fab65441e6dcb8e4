/*
 * Checks the dispatcher that turns a call line such as "gotoScreen League" into an event name and
 * a parameter and runs the handlers subscribed to that name. Subscribing returns a handle that
 * owns the handler: disposing or releasing it ends the subscription. The tests fix how lines are
 * split, in what order handlers run and what happens when handlers change the list during a
 * dispatch. They also let handles outlive the router.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "support/TestSupport.h"
#include "ui/procedural/ProceduralEventRouter.h"
#include "ui/procedural/ProceduralNames.h"

namespace {

using Vorl::Procedural::ProceduralEventRouter;
using Vorl::Procedural::ProceduralScreenName;

static_assert(ProceduralScreenName::IsProcedural("CarromLobby") && ProceduralScreenName::IsProcedural("ChatLobby"));
// Names must match whole: neither a longer nor a shorter relative of "CarromLobby" counts, and a
// null name is simply not procedural.
static_assert(!ProceduralScreenName::IsProcedural("League") && !ProceduralScreenName::IsProcedural("CarromLobbyX") &&
              !ProceduralScreenName::IsProcedural("Carrom") && !ProceduralScreenName::IsProcedural(nullptr));

TEST(ProceduralEventRouterTest, CallLinesSplitAtTheirFirstSpace) {
  struct Case {
    const char* line;
    const char* event;
    const char* parameter;
  };
  // Leading spaces are skipped, then the first space divides the line and the rest is kept as it
  // is. "startMinigame  Bottle" therefore gives " Bottle", with its second space. A tab does not
  // divide.
  const Case cases[] = {
      {"gotoScreen League", "gotoScreen", "League"},
      {"startMinigame  Bottle", "startMinigame", " Bottle"},
      {"hidePopup", "hidePopup", ""},
      {"hidePopup ", "hidePopup", ""},
      {" gotoPrevScreen", "gotoPrevScreen", ""},
      {"showPopup Lazy Notifications", "showPopup", "Lazy Notifications"},
      {"gotoScreen\tLeague", "gotoScreen\tLeague", ""},
  };
  for (const Case& c : cases) {
    ProceduralEventRouter router;
    std::vector<std::string> got;
    auto sub = router.Subscribe(c.event, [&](const std::string& p) { got.push_back(p); });
    router.RaiseCallLine(c.line, nullptr);
    // The handler runs exactly once, with an empty string when the line has no parameter.
    EXPECT_EQ(got, std::vector<std::string>{c.parameter}) << c.line;
    const auto [event, parameter] = ProceduralEventRouter::SplitCallLine(c.line);
    EXPECT_EQ(event, c.event) << c.line;
    EXPECT_EQ(parameter, c.parameter) << c.line;
  }
  ProceduralEventRouter router;
  int calls = 0;
  // An empty line raises nothing, even with a handler subscribed under the empty name.
  auto sub = router.Subscribe("", [&](const std::string&) { ++calls; });
  router.RaiseCallLine("", nullptr);
  EXPECT_EQ(calls, 0);
  router.RaiseEvent("  hidePopup ", "x");  // code's names are trimmed
  auto hide = router.Subscribe("hidePopup", [&](const std::string& p) { calls += p == "x" ? 10 : 100; });
  router.RaiseEvent("  hidePopup ", "x");
  // `calls` was still 0, since the raise before this subscription reached nobody. The 10 shows one
  // call with the parameter "x" intact.
  EXPECT_EQ(calls, 10);
}

TEST(ProceduralEventRouterTest, DispatchRunsPlainThenSourcedOverTheHandlersOfItsStart) {
  ProceduralEventRouter router;
  std::vector<std::string> order;
  const int component = 7;
  std::vector<Vorl::RX::SubscriptionPtr> subs;
  // The handlers below capture these handles by reference, so they are declared first and filled
  // in afterwards.
  Vorl::RX::SubscriptionPtr victim, late;
  // Subscribed first, yet it runs last: handlers that take the source come after the plain ones.
  subs.push_back(router.Subscribe("e", [&](const std::string& p, const void* source) {
    order.push_back("sourced " + p + (source == &component ? " from component" : ""));
  }));
  subs.push_back(router.Subscribe("e", [&](const std::string&) {
    order.push_back("first");
    victim->Dispose();  // a handler disposing another, not yet called
    // Subscribing during a dispatch does not join the running one, so "late" is heard at the next
    // raise. The check keeps the second raise from subscribing it again.
    if (!late) late = router.Subscribe("e", [&](const std::string&) { order.push_back("late"); });
  }));
  victim = router.Subscribe("e", [&](const std::string&) { order.push_back("victim"); });
  Vorl::RX::SubscriptionPtr self;
  self = router.Subscribe("e", [&](const std::string&) {
    order.push_back("self");
    // A handler may end its own subscription while it is running; the dispatch goes on with the
    // next one.
    self->Dispose();
  });
  // The exception is caught and logged by the router, so the handlers after it still run.
  subs.push_back(router.Subscribe("e", [&](const std::string&) { throw std::runtime_error("handler broke"); }));
  subs.push_back(router.Subscribe("e", [&](const std::string&) { order.push_back("after the throw"); }));
  vorltest::LogCapture log;
  router.RaiseCallLine("e go", &component);
  // "victim" is missing because it was disposed before its turn, although it was subscribed when
  // the dispatch started.
  EXPECT_EQ(order, (std::vector<std::string>{"first", "self", "after the throw", "sourced go from component"}));
  EXPECT_TRUE(log.Contains("handler broke"));
  order.clear();
  router.RaiseEvent("e", "again");
  // "self" and "victim" are gone and "late" has joined. RaiseEvent() was given no source here, so
  // the sourced entry lacks its "from component" ending.
  EXPECT_EQ(order, (std::vector<std::string>{"first", "after the throw", "late", "sourced again"}));
}

TEST(ProceduralEventRouterTest, HandlesEndTheirHandlersAndMayOutliveTheRouter) {
  auto router = std::make_unique<ProceduralEventRouter>();
  int calls = 0;
  {
    auto scoped = router->Subscribe("hidePopup", [&](const std::string&) { ++calls; });
    auto kept = router->Subscribe("hidePopup", [&](const std::string&) { ++calls; });
    EXPECT_EQ(router->HandlerCount("hidePopup"), 2u);
    kept->Dispose();
    // Disposing a second time must change nothing; the count below still finds the other handler.
    kept->Dispose();
    EXPECT_EQ(router->HandlerCount("hidePopup"), 1u);
    router->Raise("hidePopup", "");
    EXPECT_EQ(calls, 1);
  }
  // `scoped` was not disposed by hand. Leaving the block released its handle, which ended the
  // handler.
  EXPECT_EQ(router->HandlerCount(), 0u);
  router->Raise("hidePopup", "");
  EXPECT_EQ(calls, 1);

  auto outliving = router->Subscribe("x", [&](const std::string&) { ++calls; });
  // Clear() drops the handlers while their handles are still held, and the router accepts new
  // subscriptions afterwards.
  router->Clear();
  router->RaiseEvent("x", "");
  EXPECT_EQ(calls, 1);
  auto afterClear = router->Subscribe("x", [&](const std::string&) { ++calls; });
  // The router goes before both handles, one already cleared and one still active. Disposing or
  // releasing them afterwards must not reach into the destroyed router; getting past these lines
  // is the test.
  router.reset();
  outliving->Dispose();
  afterClear.reset();
  SUCCEED();
}

}  // namespace
