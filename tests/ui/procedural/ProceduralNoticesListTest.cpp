// The notices popup of the shipped definition over a published notices list: a row per notice,
// the server's words shown plain, presses that activate or dismiss, the "seen" call line once,
// a list published after the popup, rows that follow the list, and lists longer than any screen;
// and a row of toggle buttons.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/reactive/ReactiveCollection.h"
#include "engine/loop/Scene.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiControls.h"
#include "support/TestSupport.h"
#include "ui/procedural/ProceduralBuilderFixture.h"
#include "ui/procedural/PImageExWrapper.h"
#include "ui/procedural/ProceduralCollectionComponents.h"
#include "ui/procedural/ProceduralDataSourceStorage.h"
#include "ui/procedural/ProceduralEventRouter.h"
#include "ui/procedural/ProceduralUIBuilder.h"
#include "ui/procedural/ProceduralUIController.h"
#include "ui/procedural/ProceduralUIPool.h"

namespace {

using Vorl::LazyNotification;
using Vorl::ProceduralUIController;
using Vorl::Procedural::PLazyNotificationElement;
using Vorl::Procedural::PLazyNotificationList;
using Vorl::Procedural::ProceduralDataSourceStorage;
using Vorl::Procedural::ProceduralEventRouter;
using Vorl::Procedural::PVerticalDynamicContainer;

// The type doubles as the stem of the icon file, so type "Kind7" gets the icon "Kind7.png", and
// sourceId is 1 for all notices made here. Tests that need to tell rows apart must therefore vary
// the type or the header.
LazyNotification NoticeOf(const std::string& type, const std::string& header, const std::string& text = "Open it") {
  LazyNotification notice;
  notice.type = type;
  notice.sourceId = 1;
  notice.iconName = type + ".png";
  notice.localizedHeader = header;
  notice.localizedText = text;
  return notice;
}

// Listens to the three call lines a notices popup can raise and logs them in order, so a test acts
// on the popup or the list and then compares the whole log. An exact comparison also catches a
// call line raised twice or one nobody expected.
class ProceduralNoticesListTest : public vorltest::ProceduralBuilderFixture {
 protected:
  void SetUp() override {
    ProceduralBuilderFixture::SetUp();
    // The handlers outlive the loop. They copy the event pointer, which stays valid because it
    // points to a string literal, and they reach the log through this.
    for (const char* event : {"lazyNotificationsSeen", "activateLazyNotification", "dismissLazyNotification"})
      subscriptions.push_back(router.Subscribe(event, ProceduralEventRouter::SimpleHandler([this, event](const std::string& p) {
        raised.push_back(std::string(event) + (p.empty() ? "" : " " + p));
      })));
  }
  // The handlers write into raised, and members are destroyed in reverse order, so raised would go
  // before subscriptions. Dropping the subscriptions here, ahead of the base tear-down, leaves no
  // handler that could write to a log already gone.
  void TearDown() override {
    subscriptions.clear();
    ProceduralBuilderFixture::TearDown();
  }
  // Takes the route of a real call line: the lobby is built first, then the router is asked for
  // the popup, with steps after both. The result is null when there is no popup root or no object
  // named "Notices" under it, so callers assert on it before use.
  PLazyNotificationList* OpenPopup() {
    controller->BuildScreen("CarromLobby", hostRect);
    Step(3);
    router.RaiseCallLine("showPopup LazyNotifications", nullptr);
    Step(3);
    engine::SceneObject* root = controller->builder()->popupRoot();
    engine::SceneObject* object = root ? root->FindChild("Notices", true) : nullptr;
    return object ? object->FindComponent<PLazyNotificationList>() : nullptr;
  }
  // The cast gives null for an element of another class, and the tests use the result unchecked,
  // so check the element count before asking for a row.
  PLazyNotificationElement* Row(PLazyNotificationList* list, size_t i) {
    return dynamic_cast<PLazyNotificationElement*>(list->container()->elementAt(i));
  }

  std::vector<std::shared_ptr<Vorl::RX::IDisposable>> subscriptions;
  // An entry is the event name, then a space and the parameter if there is one:
  // "lazyNotificationsSeen" stands alone, while a dismissal reads "dismissLazyNotification
  // LazyNotificationProviderGifts".
  std::vector<std::string> raised;
};

TEST_F(ProceduralNoticesListTest, EachNoticeIsARowWhosePressesActivateOrDismissItAndThePopupSaysSeenOnce) {
  Vorl::RX::ReactiveCollection<LazyNotification> notices;
  notices.Add(NoticeOf("LazyNotificationProviderLeaguePrize", "<b>Your</b> prize & more"));
  notices.Add(NoticeOf("LazyNotificationProviderGifts", "Gifts", "<color=red>3</color> new"));
  storage.ProvideCollection("DLazyNotifications", &notices);

  PLazyNotificationList* list = OpenPopup();
  ASSERT_NE(list, nullptr);
  ASSERT_EQ(list->container()->elementCount(), 2u);
  EXPECT_FALSE(list->container()->noContentShown());
  // The server's words as they are: no markup read into them.
  EXPECT_EQ(Row(list, 0)->headerText(), "<b>Your</b> prize & more");
  EXPECT_EQ(Row(list, 1)->bodyText(), "<color=red>3</color> new");
  // The icon is asked from the notices' folder of the content host.
  Step(2);
  // The expected path is the folder plus the icon name NoticeOf derived from the type.
  EXPECT_EQ(Row(list, 0)->icon()->url(), "notices/LazyNotificationProviderLeaguePrize.png");
  // One entry for two rows and several steps: the line belongs to the opening, not to a row or a
  // frame.
  EXPECT_EQ(raised, std::vector<std::string>{"lazyNotificationsSeen"});

  raised.clear();
  // The same row is clicked twice with no step between, yet the log below must hold a single
  // activation. The close button of the other row still works after that.
  Vorl::Procedural::ProceduralButtonOf(Row(list, 0), "_button")->Click();
  Vorl::Procedural::ProceduralButtonOf(Row(list, 0), "_button")->Click();
  Vorl::Procedural::ProceduralButtonOf(Row(list, 1), "_closeButton")->Click();
  EXPECT_EQ(raised, (std::vector<std::string>{"activateLazyNotification LazyNotificationProviderLeaguePrize",
                                              "dismissLazyNotification LazyNotificationProviderGifts"}));

  // Rows follow the list: a notice removed before another moves the later ones up.
  notices.Add(NoticeOf("LazyNotificationProviderFriends", "Friends"));
  // Two rows plus the added one make three, so neither the activation nor the dismissal took a row
  // away by itself. Rows change when the collection does.
  ASSERT_EQ(list->container()->elementCount(), 3u);
  notices.Remove(0);
  // No step is run after the removal: the container follows the collection within the call. Gifts
  // moves from index 1 to 0 and Friends from 2 to 1.
  ASSERT_EQ(list->container()->elementCount(), 2u);
  EXPECT_EQ(Row(list, 0)->noticeType(), "LazyNotificationProviderGifts");
  EXPECT_EQ(Row(list, 1)->noticeType(), "LazyNotificationProviderFriends");
  notices.ResetData();
  EXPECT_EQ(list->container()->elementCount(), 0u);
  EXPECT_TRUE(list->container()->noContentShown());

  // Shown again, the popup says seen again, once.
  raised.clear();
  // The list pointer belongs to the first opening and is not used from here on.
  router.RaiseCallLine("hidePopup", nullptr);
  Step(30);
  router.RaiseCallLine("showPopup LazyNotifications", nullptr);
  Step(3);
  // The collection was emptied above, so the seen line does not depend on there being any rows.
  EXPECT_EQ(raised, std::vector<std::string>{"lazyNotificationsSeen"});
}

TEST_F(ProceduralNoticesListTest, AListPublishedAfterThePopupStillFillsIt) {
  PLazyNotificationList* list = OpenPopup();
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->container()->elementCount(), 0u);
  EXPECT_TRUE(list->container()->noContentShown());
  Vorl::RX::ReactiveCollection<LazyNotification> notices;
  notices.Add(NoticeOf("LazyNotificationProviderGifts", "Gifts"));
  storage.ProvideCollection("DLazyNotifications", &notices);
  // Again without a step: publishing the collection fills the waiting container before the call
  // returns.
  ASSERT_EQ(list->container()->elementCount(), 1u);
  EXPECT_EQ(Row(list, 0)->headerText(), "Gifts");
  EXPECT_FALSE(list->container()->noContentShown());
}

TEST_F(ProceduralNoticesListTest, ALongListShowsItsLimitOrTheCapAndEveryRowGoesBackAtReset) {
  Vorl::RX::ReactiveCollection<LazyNotification> notices;
  std::vector<LazyNotification> many;
  // The count has to exceed both the definition's limit of 50 and the container's own cap, or
  // neither stop would be reached.
  for (int i = 0; i < 50000; ++i) many.push_back(NoticeOf("Kind" + std::to_string(i), "Notice " + std::to_string(i)));
  notices.ResetData(many);
  storage.ProvideCollection("DLazyNotifications", &notices);
  PLazyNotificationList* list = OpenPopup();
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->container()->elementCount(), 50u) << "the definition's limit";
  // Index 49 is the last of 50 rows, so the limit keeps the start of the list in its order.
  EXPECT_EQ(Row(list, 49)->headerText(), "Notice 49");

  // A container whose record sets no limit stops at its own cap, and says so once.
  vorltest::LogCapture log;
  // A pool of its own keeps the outstanding count below free of whatever the popup took from the
  // builder's pool.
  Vorl::Procedural::ProceduralUIPool pool(1, 200, Vorl::Procedural::ProceduralComponentTemplates(), host);
  auto* container = dynamic_cast<PVerticalDynamicContainer*>(pool.Get("PVerticalDynamicContainer"));
  ASSERT_NE(container, nullptr);
  // The test does the builder's work by hand: dependencies, then create, set-up and start, and the
  // rows are counted after the last of these.
  container->SetDependencies(&router, &storage, &pool, nullptr, container->MakeRuntimeData());
  Vorl::Procedural::PSimpleDynamicContainerData data;
  data.componentType = "PVerticalDynamicContainer";
  data.collectionDataSource = "DLazyNotifications";
  auto element = std::make_unique<Vorl::Procedural::PLazyNotificationElementData>();
  element->componentType = "PLazyNotificationElement";
  data.elementData.reset(std::move(element));
  container->HandleCreate(&data, nullptr, nullptr);
  container->HandleSetup();
  container->HandleStart();
  EXPECT_EQ(container->elementCount(), static_cast<size_t>(PVerticalDynamicContainer::kElementsCap));
  // With the cap reached, a further notice adds no row. It also falls inside the log capture, so
  // the single line expected below covers this attempt as well as the start.
  notices.Add(NoticeOf("Another", "Another"));
  EXPECT_EQ(container->elementCount(), static_cast<size_t>(PVerticalDynamicContainer::kElementsCap));
  int capLines = 0;
  for (const std::string& line : log.Lines())
    if (line.find("[AProceduralDynamicContainer]") != std::string::npos) ++capLines;
  EXPECT_EQ(capLines, 1);
  const int outstanding = pool.outstandingCount();
  container->Reset();
  EXPECT_EQ(container->elementCount(), 0u);
  // The container itself is still out of the pool, so the count falls by exactly the number of its
  // rows.
  EXPECT_EQ(pool.outstandingCount(), outstanding - PVerticalDynamicContainer::kElementsCap);
  // With no bindings left, later changes of the collection no longer reach the container.
  EXPECT_EQ(container->bindingCount(), 0u);
  pool.Return(container);
}

}  // namespace

namespace {

TEST_F(ProceduralNoticesListTest, TogglesOfAContainerSwitchEachOtherOffAndOnlyOnRaisesTheirCallLine) {
  std::vector<std::string> selected;
  auto sub = router.Subscribe("select", ProceduralEventRouter::SimpleHandler([&](const std::string& p) { selected.push_back(p); }));
  Vorl::Procedural::ProceduralUIPool pool(1, 20, Vorl::Procedural::ProceduralComponentTemplates(), host);
  auto* row = dynamic_cast<Vorl::Procedural::PHorizontalToggleContainer*>(pool.Get("PHorizontalToggleContainer"));
  ASSERT_NE(row, nullptr);
  row->SetDependencies(&router, &storage, &pool, nullptr, row->MakeRuntimeData());
  Vorl::Procedural::PHorizontalToggleContainerData rowData;
  rowData.componentType = "PHorizontalToggleContainer";
  row->HandleCreate(&rowData, nullptr, nullptr);
  std::vector<Vorl::Procedural::PToggleButton*> toggles;
  std::vector<std::shared_ptr<Vorl::Procedural::ProceduralRuntimeBool>> states;
  for (const char* name : {"Friends", "Everyone"}) {
    Vorl::Procedural::PToggleButtonData data;
    data.componentType = "PToggleButton";
    data.text = name;
    data.buttonCallLine = std::string("select ") + name;
    auto state = std::make_shared<Vorl::Procedural::ProceduralRuntimeBool>();
    // The vector is still empty on the first pass, so "Friends" starts on and "Everyone" off.
    state->Value = toggles.empty();  // the first one was on at the last build
    states.push_back(state);
    toggles.push_back(dynamic_cast<Vorl::Procedural::PToggleButton*>(row->CreateComponent(&data, state)));
    ASSERT_NE(toggles.back(), nullptr);
  }
  EXPECT_TRUE(toggles[0]->toggle()->isOn());
  EXPECT_FALSE(toggles[1]->toggle()->isOn());
  EXPECT_EQ(toggles[1]->shownText(), "Everyone");
  EXPECT_TRUE(selected.empty()) << "a state restored at set-up raises nothing";

  toggles[1]->toggle()->SetIsOn(true);
  // Switching "Everyone" on also switches "Friends" off, but the log holds one entry: going off
  // raises nothing.
  EXPECT_EQ(selected, std::vector<std::string>{"Everyone"});
  EXPECT_FALSE(toggles[0]->toggle()->isOn()) << "one of a group is on";
  // The toggles write their new values back into the shared states, which is how a choice can be
  // restored at a later build.
  EXPECT_FALSE(states[0]->Value);
  EXPECT_TRUE(states[1]->Value);

  row->Reset();
  EXPECT_EQ(toggles[0]->toggle()->group(), nullptr);
  EXPECT_TRUE(states[1]->Value) << "the state outlives the reset";
  pool.Return(row);
}

}  // namespace

namespace {

TEST_F(ProceduralNoticesListTest, TheBottomBarHasAButtonPerScreenAndTheShownOnesPressDoesNothing) {
  std::vector<std::string> opened;
  auto sub = router.Subscribe("gotoScreen", ProceduralEventRouter::SimpleHandler([&](const std::string& p) { opened.push_back(p); }));
  // Set before the block is built, so the bar starts with the "Chats" button as the active one.
  storage.SetDataValue<std::string>("DActiveProcScreen", "ChatLobby");
  controller->BuildBlock("BBottomNavPanel", hostRect);
  Step(2);
  auto* bar = host->FindComponentInChildren<Vorl::Procedural::PBottomNavigationPanel>(true);
  ASSERT_NE(bar, nullptr);
  const auto& buttons = bar->buttons();
  // Asserted because indexes 0 and 2 are read below.
  ASSERT_GE(buttons.size(), 3u);
  std::vector<std::string> captions;
  for (auto* button : buttons) captions.push_back(button->captionText()->text());
  EXPECT_EQ(captions[0], "Home");
  EXPECT_EQ(captions[2], "Chats");
  buttons[2]->Press();
  EXPECT_TRUE(opened.empty()) << "the shown screen's button goes nowhere";
  buttons[0]->Press();
  EXPECT_EQ(opened, std::vector<std::string>{"CarromLobby"});

  // Another screen shown: the buttons are made again, as many, the new one active.
  const size_t count = buttons.size();
  // The bar replaces its buttons during this call, so pointers taken earlier must not be pressed.
  // The tests below ask the bar again, and the old size was copied beforehand.
  storage.SetDataValue<std::string>("DActiveProcScreen", "CarromLobby");
  ASSERT_EQ(bar->buttons().size(), count);
  Step(30);
  opened.clear();
  bar->buttons()[0]->Press();
  EXPECT_TRUE(opened.empty());
  // The roles have swapped: "Home" is now the inert button, and "Chats", inert before, leads to
  // its screen.
  bar->buttons()[2]->Press();
  EXPECT_EQ(opened, std::vector<std::string>{"ChatLobby"});
}

}  // namespace
