// The request helper on a real control: a press starts one request and the control waits for its
// answer; what the control does after it depends on how the request ended and on where its view
// is, and a request whose session ends mid-way gives the control back.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/mapping/RecordMapping.h"
#include "engine/loop/Routine.h"
#include "engine/loop/Scene.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiControls.h"
#include "net/backend/BackendConnection.h"
#include "net/records/PopupRequestsRecords.h"
#include "sandbox/Sandbox.h"
#include "shop/payments/StoreTestSupport.h"
#include "support/TestSupport.h"
#include "ui/framework/RequestControls.h"

namespace vorltest::requestcontrols {
namespace {

using Vorl::UI::AfterSuccess;
using Vorl::UI::RequestControls;
using ProgressStatePtr = Merovint::Utils::ProgressStatePtr;

// A request the test answers by hand: it runs until `answered`, then fails when `refused`.
struct HandAnswer {
  bool answered = false;
  bool refused = false;
  int sent = 0;
};

engine::Routine AnsweredByHand(std::shared_ptr<HandAnswer> answer, ProgressStatePtr state) {
  ++answer->sent;
  auto isAnswered = [answer] { return answer->answered; };
  co_await engine::WaitUntil(isAnswered);
  if (answer->refused) state->OnFailed("refused");
  else state->Complete();
}

class RequestControlsTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    auto* object = engine::SceneObject::Create("Press", engine::Ui::canvas());
    object->MakeComponent<engine::RectTransform>();
    button = object->MakeComponent<engine::Button>();
    Step();
    ASSERT_TRUE(button->interactable());
  }
  RequestControls::Holder Holder() {
    return {owner, [this] { return onDisplay; }};
  }
  // Presses twice in a row, as a double tap does; answers whether each press started the request.
  std::pair<bool, bool> PressTwice(std::shared_ptr<HandAnswer> answer, AfterSuccess after) {
    auto routine = [answer](ProgressStatePtr state) { return AnsweredByHand(answer, state); };
    const bool first = controls.Start(button, routine, Holder(), after);
    Step();
    const bool second = controls.Start(button, routine, Holder(), after);
    return {first, second};
  }

  engine::Button* button = nullptr;
  RequestControls controls;
  std::shared_ptr<int> owner = std::make_shared<int>(0);
  bool onDisplay = true;
};

TEST_F(RequestControlsTest, HowARequestEndsDecidesWhetherItsControlTakesPressesAgain) {
  struct Case {
    const char* name;
    bool refused;
    AfterSuccess after;
    // What the owner sets while the answer is awaited (none: -1).
    int ownerSets;
    bool takesPresses;
  };
  const Case cases[] = {
      {"a refusal gives the control back", true, AfterSuccess::StaysOff, -1, true},
      {"a success leaves a done control off", false, AfterSuccess::StaysOff, -1, false},
      {"a repeatable purchase can be bought again", false, AfterSuccess::TakesPresses, -1, true},
      {"the owner's new state turns a done control on", false, AfterSuccess::StaysOff, 1, true},
      {"the owner's new state keeps a repeatable control off", false, AfterSuccess::TakesPresses, 0, false},
      {"the owner's word stands after a refusal too", true, AfterSuccess::StaysOff, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    button->SetInteractable(true);
    auto answer = std::make_shared<HandAnswer>();
    answer->refused = c.refused;
    const auto [first, second] = PressTwice(answer, c.after);
    EXPECT_TRUE(first);
    EXPECT_FALSE(second) << "a second press while the answer is awaited does nothing";
    EXPECT_FALSE(button->interactable());
    EXPECT_TRUE(controls.IsRunning(button));
    if (c.ownerSets >= 0) button->SetInteractable(c.ownerSets == 1);
    EXPECT_FALSE(button->interactable()) << "off until the answer, whatever the owner sets meanwhile";
    EXPECT_EQ(owner.use_count(), 2) << "the owner is held while the request runs";
    answer->answered = true;
    Step(2);
    EXPECT_FALSE(controls.IsRunning(button));
    EXPECT_EQ(button->interactable(), c.takesPresses);
    EXPECT_EQ(answer->sent, 1);
    EXPECT_EQ(owner.use_count(), 1) << "let go with the answer";
  }
}

TEST_F(RequestControlsTest, ARequestEndingWhileItsViewIsAwayLeavesTheControlOffUntilTheViewShowsAgain) {
  for (const bool refused : {false, true}) {
    SCOPED_TRACE(refused ? "refused" : "done");
    onDisplay = true;
    auto answer = std::make_shared<HandAnswer>();
    answer->refused = refused;
    PressTwice(answer, AfterSuccess::TakesPresses);
    onDisplay = false;  // the dialog hides while the answer is awaited
    answer->answered = true;
    Step(2);
    EXPECT_FALSE(controls.IsRunning(button));
    EXPECT_FALSE(button->interactable()) << "a hidden view's control takes nothing";
    onDisplay = true;
    controls.Restore();
    EXPECT_TRUE(button->interactable()) << "the next show gives it back";
  }
  // A done control that stayed off on display is given back by the next show as well.
  auto answer = std::make_shared<HandAnswer>();
  PressTwice(answer, AfterSuccess::StaysOff);
  answer->answered = true;
  Step(2);
  EXPECT_FALSE(button->interactable());
  controls.Restore();
  EXPECT_TRUE(button->interactable());
}

TEST_F(RequestControlsTest, ACallbackRequestActsOnceAndItsAnswerEndsTheWait) {
  std::function<void()> done;
  std::function<void(const std::string&)> failed;
  int sent = 0;
  auto send = [&](std::function<void()> d, std::function<void(const std::string&)> f) {
    ++sent;
    done = std::move(d);
    failed = std::move(f);
  };
  EXPECT_TRUE(controls.StartCallback(button, send, Holder(), AfterSuccess::TakesPresses));
  EXPECT_FALSE(controls.StartCallback(button, send, Holder(), AfterSuccess::TakesPresses));
  EXPECT_EQ(sent, 1);
  failed("refused");
  EXPECT_TRUE(button->interactable());
  done();  // a second answer changes nothing
  EXPECT_TRUE(button->interactable());
  EXPECT_TRUE(controls.StartCallback(button, send, Holder()));
  done();
  EXPECT_FALSE(button->interactable()) << "a done control stays off";
}

// The session ends while the answer is on its way: neither answer comes, and the control takes
// presses again (the next account may press it), for a routine and for a callback request alike.
TEST_F(RequestControlsTest, ASessionEndingWhileTheAnswerIsAwaitedGivesTheControlBack) {
  sandbox::Sandbox server;
  const std::string path = "api/restriction/deleteMessages";
  server.SetAnswer(path, sandbox::Answer::Envelope(nlohmann::json::object()));
  ASSERT_TRUE(server.Start());
  auto* backend = paytest::MakeBackend(engine::SceneObject::Create("Boot"), server.baseUrl());
  server.HoldAnswers(path);

  engine::Weak<engine::SceneObject> second = engine::SceneObject::Create("Other", engine::Ui::canvas())->weak();
  second->MakeComponent<engine::RectTransform>();
  auto* other = second->MakeComponent<engine::Button>();
  Step();
  bool continued = false;
  auto routine = [backend, &continued](ProgressStatePtr state) -> engine::Routine {
    auto response = std::make_shared<Vorl::Network::ResponseState<Vorl::Records::RawJson>>();
    co_await backend->SendServerRequestAsync<Vorl::Network::DeleteMessageRequest, Vorl::Records::RawJson>(response, {});
    continued = true;
    if (response->isFailed()) state->OnFailed(response->error());
    else state->Complete();
  };
  ASSERT_TRUE(controls.Start(button, routine, Holder()));
  int answers = 0;
  ASSERT_TRUE(controls.StartCallback(
      other,
      [backend, &answers](std::function<void()> done, std::function<void(const std::string&)> failed) {
        backend->SendServerRequestAsync<Vorl::Network::DeleteMessageRequest, Vorl::Records::RawJson>(
            {}, [&answers, done](const std::shared_ptr<Vorl::Records::RawJson>&) { ++answers, done(); },
            [&answers, failed](const std::string& error) { ++answers, failed(error); });
      },
      Holder()));
  ASSERT_TRUE(engine::Engine::StepUntil([&] { return server.HeldCount(path) == 2; }, 600));
  EXPECT_FALSE(button->interactable());
  EXPECT_FALSE(other->interactable());

  backend->EndSession();
  server.StopHolding(path);
  EXPECT_TRUE(engine::Engine::StepUntil(
      [&] { return server.PendingCount() == 0 && !controls.IsRunning(button) && !controls.IsRunning(other); }, 600));
  Step(10);
  EXPECT_FALSE(continued);
  EXPECT_EQ(answers, 0);
  EXPECT_FALSE(controls.IsRunning(button));
  EXPECT_FALSE(controls.IsRunning(other));
  EXPECT_TRUE(button->interactable()) << "the routine's control is back";
  EXPECT_TRUE(other->interactable()) << "the callback request's control is back";
  EXPECT_EQ(owner.use_count(), 1) << "the owner is let go";
}

}  // namespace
}  // namespace vorltest::requestcontrols
