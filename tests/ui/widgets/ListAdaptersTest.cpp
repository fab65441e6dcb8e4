/*
 * Runs the recycled lists and the widgets around them on a prefab, with small test rows that
 * record what they were bound to. Data goes into an adapter, the list beneath it creates or reuses
 * rows while frames are stepped, and the tests read those rows back by item index. An item outside
 * the view has no row, so many checks use a null row as proof that something is out of sight. The
 * chat tests look at the same scroller through two interfaces, and the last tests cover the empty
 * panel, drag forwarding and the timed hint.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "engine/loop/Scene.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiElements.h"
#include "engine/ui/UiLayout.h"
#include "support/TestSupport.h"
#include "ui/widgets/ChatScrollerOSA.h"
#include "ui/widgets/lists/ListAdapters.h"
#include "ui/widgets/lists/VerticalScrollerOsaAdapter.h"

namespace {

using namespace Vorl::Widgets;
using Vorl::Chat::ChatMessageData;

// A value of -1 means the row was not bound yet. The row keeps its press callback, so a test can
// press it and see which item is reported.
class TestItemView : public engine::Component, public IItemView<int> {
 public:
  void Initialize(const int& data, std::function<void(const int&)> itemPressed) override {
    value = data;
    pressed = std::move(itemPressed);
  }
  // The callback may be empty, since several tests initialise their list with nullptr.
  void Press() {
    if (pressed) pressed(value);
  }
  int value = -1;
  std::function<void(const int&)> pressed;
};

class TestGetterItemView : public engine::Component, public IItemViewWithGetter<int> {
 public:
  void Initialize(const int& data, std::function<void(const int&)>) override { value = data; }
  int GetData() const override { return value; }
  int value = -1;
};

// A row of `value % 4 + 1` lines, so the rows are as tall as their content makes them.
class TestLinesItemView : public engine::Component, public IItemView<int> {
 public:
  // The value is stored before the label is looked up, so a row without a label still reports its
  // item.
  void Initialize(const int& data, std::function<void(const int&)>) override {
    value = data;
    std::string text = std::to_string(data);
    // The double remainder keeps the count between 0 and 3 for negative numbers as well: -1 gives
    // 3 extra lines, where a plain remainder would give -1 and none. Item 3 gets four lines and
    // item 4 just one.
    for (int i = 0; i < ((data % 4) + 4) % 4; ++i) text += "\nmore";
    if (engine::SceneObject* label = sceneObject()->FindChild("_label")) label->FindComponent<engine::Text>()->SetText(text);
  }
  int value = -1;
};

// The adapters are templates, while the registry needs a class for each name. Two classes over the
// same base let the prefab tell the plain list from the one with rows of varying height.
class TestSimpleAdapter : public SimpleBaseOsaListAdapter<int> {};
class TestLinesAdapter : public SimpleBaseOsaListAdapter<int> {};
class TestGridAdapter : public SimpleOsaGridAdapter<int> {};
class TestLoopedAdapter : public SimpleOsaLoopedAdapter<int> {
 public:
  // Counted from zero, so the picker selects the second row in sight.
  int selectedViewHolderIndex() const override { return 1; }
};

// Keeps the very pointer it was given, so a test can check which element a widget shows and not
// merely one that looks equal.
class TestChatLineWidget : public ChatMessageWidgetBase {
 public:
  void SetupData(const std::shared_ptr<AScrollElementData>& data) override { shown = data; }
  std::shared_ptr<AScrollElementData> shown;
};
// Adds nothing but a type of its own. Being derived from the line widget, it shows whether a
// search by type also accepts subclasses.
class TestTopicWidget : public TestChatLineWidget {};

// The initialiser runs while the program's static objects are set up, before a test creates the
// prefab that refers to these names. The value itself is not read, hence the attribute.
[[maybe_unused]] const bool kRegistered = [] {
  engine::ComponentRegistry::Register<TestItemView>("TestItemView");
  engine::ComponentRegistry::Register<TestGetterItemView>("TestGetterItemView");
  engine::ComponentRegistry::Register<TestSimpleAdapter>("TestSimpleAdapter");
  engine::ComponentRegistry::Register<TestLinesItemView>("TestLinesItemView");
  engine::ComponentRegistry::Register<TestLinesAdapter>("TestLinesAdapter");
  engine::ComponentRegistry::Register<TestGridAdapter>("TestGridAdapter");
  engine::ComponentRegistry::Register<TestLoopedAdapter>("TestLoopedAdapter");
  engine::ComponentRegistry::Register<TestChatLineWidget>("TestChatLineWidget");
  engine::ComponentRegistry::Register<TestTopicWidget>("TestTopicWidget");
  return true;
}();

std::vector<int> Range(int from, int n) {
  std::vector<int> out;
  for (int i = 0; i < n; ++i) out.push_back(from + i);
  return out;
}

// Every line gets a profile object of its own, even for user 0. Two lines of user 7 therefore
// share an id but not a pointer, and matching by user has to compare ids.
std::shared_ptr<ChatMessageData> Line(const std::string& id, uint64_t user = 0, const std::string& text = "") {
  auto line = std::make_shared<ChatMessageData>();
  line->id = id;
  line->text = text;
  line->user = std::make_shared<Vorl::Profile>();
  line->user->userId = user;
  return line;
}

// The second argument is a count, not an end: Lines(40, 2) gives "m40" and "m41".
std::vector<VerticalScrollerOsaAdapter::Data> Lines(int from, int n) {
  std::vector<VerticalScrollerOsaAdapter::Data> out;
  for (int i = from; i < from + n; ++i) out.push_back(Line("m" + std::to_string(i)));
  return out;
}

// The cast is unchecked and holds because the tests put only chat messages into the scroller.
std::vector<std::string> Ids(const VerticalScrollerOsaAdapter& scroller) {
  std::vector<std::string> out;
  for (const auto& d : scroller.data()) out.push_back(std::static_pointer_cast<Vorl::Chat::ChatMessageDataBase>(d)->id);
  return out;
}

class ListAdaptersTest : public vorltest::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    root = engine::Prefabs::Instantiate("Widgets/hdpi/ListAdaptersTest", engine::Ui::canvas());
    simple = Part<TestSimpleAdapter>("_simple");
    grid = Part<TestGridAdapter>("_grid");
    looped = Part<TestLoopedAdapter>("_looped");
    chat = Part<VerticalScrollerOsaAdapter>("_chat");
    varying = Part<TestLinesAdapter>("_varying");
  }
  // The object must exist in the prefab, as its pointer is used unchecked; a missing component
  // comes back as null.
  template <class T>
  T* Part(const std::string& name) {
    return root->FindChild(name)->FindComponent<T>();
  }
  // Null means that the item has no row at the moment, which is normal for one outside the view.
  template <class T>
  static T* Row(engine::VirtualList* list, int index) {
    engine::SceneObject* row = list->ViewForIndex(index);
    return row ? row->FindComponent<T>() : nullptr;
  }
  engine::SceneObject* root = nullptr;
  TestSimpleAdapter* simple = nullptr;
  TestGridAdapter* grid = nullptr;
  TestLoopedAdapter* looped = nullptr;
  VerticalScrollerOsaAdapter* chat = nullptr;
  TestLinesAdapter* varying = nullptr;
};

// A row's edges on the canvas (y up).
struct Edges {
  float top = 0, bottom = 0;
};
// Corner 1 is taken as a top corner and corner 0 as a bottom one. With y pointing up, top minus
// bottom is the height.
Edges EdgesOf(const engine::SceneObject* object) {
  const auto corners = engine::RectTransform::Of(object)->worldCorners();
  return {corners[1].y, corners[0].y};
}

// -100 is neither an item of these lists nor the -1 of an unbound row, so a missing row fails the
// comparison instead of crashing the test.
int ValueOf(engine::SceneObject* row) { return row ? row->FindComponent<TestLinesItemView>()->value : -100; }

TEST_F(ListAdaptersTest, SingleTemplateListsBindAppendAndPassPresses) {
  ASSERT_NE(simple, nullptr);
  std::vector<int> presses;
  simple->Initialization([&](const int& v) { presses.push_back(v); });
  EXPECT_TRUE(simple->isEmpty());
  simple->SetData({10, 11, 12});
  simple->SetData({13, 14});
  EXPECT_EQ(simple->GetData(), (std::vector<int>{10, 11, 12, 13, 14})) << "SetData appends";
  Step(1);
  auto* row = Row<TestItemView>(simple->list(), 3);
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(row->value, 13);
  row->Press();
  EXPECT_EQ(presses, std::vector<int>{13});
  // Initialising again empties the list as well as replacing the callback.
  simple->Initialization(nullptr);
  EXPECT_TRUE(simple->isEmpty());
  EXPECT_EQ(simple->list()->itemCount(), 0);
  // No frame runs between filling and clearing, so the count must drop to 0 without waiting for
  // rows to be built.
  simple->InsertItemsAtEnd(Range(0, 100));
  simple->ClearData();
  EXPECT_EQ(simple->list()->itemCount(), 0);

  ASSERT_NE(grid, nullptr);
  grid->Initialization(nullptr);
  grid->SetData(Range(0, 8));
  // The item is replaced before the first frame, and the row built afterwards must show 55. The
  // index -1 that follows must be ignored without disturbing the other items.
  grid->SetDataInWidget(5, 55);
  grid->SetDataInWidget(-1, 1);
  Step(1);
  ASSERT_NE(Row<TestItemView>(grid->list(), 5), nullptr);
  EXPECT_EQ(Row<TestItemView>(grid->list(), 5)->value, 55);
}

// 200 items of one to four lines: rows exist for the view only, each as tall as its lines, the
// rows scrolled out come back for the items further on, and the last row ends at the view's end.
TEST_F(ListAdaptersTest, RowsExistForTheViewOnlyAreReusedAndTakeTheirContentsHeight) {
  ASSERT_NE(varying, nullptr);
  engine::VirtualList* list = varying->list();
  varying->Initialization(nullptr);
  varying->ResetItems(Range(0, 200));
  Step(1);
  // The number of rows made for the first view is the yardstick for the reuse check at the end.
  const int inSight = list->createdItemViews();
  EXPECT_GE(inSight, 3);
  // With the spacing of 4, even the shortest rows fit only about nine times into 300 units (300 /
  // 33), and the tallest a little over three times (300 / 90).
  EXPECT_LE(inSight, 12) << "a view of 300 units holds rows of 29 to 86";
  const Edges view = EdgesOf(list->sceneObject());
  EXPECT_NEAR(EdgesOf(list->ViewForIndex(0)).top, view.top, 0.5f);

  std::set<engine::SceneObject*> rows;
  std::map<int, float> heightByLines;
  // The frame limit only stops a list that never reaches its end. At about 60 units per row on
  // average, 200 rows need some 330 steps of 37.
  for (int frame = 0; !list->atEnd() && frame < 3000; ++frame) {
    list->ScrollBy(37);
    Step(1);
    const std::vector<int> visible = list->VisibleIndices();
    ASSERT_FALSE(visible.empty());
    for (size_t k = 0; k < visible.size(); ++k) {
      engine::SceneObject* row = list->ViewForIndex(visible[k]);
      ASSERT_EQ(ValueOf(row), visible[k]) << "a row shows the item of its index";
      // Rows are collected by pointer, so one bound again for another item counts once.
      rows.insert(row);
      const Edges edges = EdgesOf(row);
      const float label = engine::RectTransform::Of(row->FindChild("_label"))->height();
      // The 10 is the padding around the label. It is compared with the label's real height, so
      // the check does not depend on font metrics.
      ASSERT_NEAR(edges.top - edges.bottom, label + 10, 0.5f) << "as tall as its text";
      // Filed by number of lines: item 199 has 199 % 4 + 1 = 4. All four heights must have turned
      // up by the end, or the comparison below would mean little.
      heightByLines[visible[k] % 4 + 1] = edges.top - edges.bottom;
      if (k > 0) { ASSERT_NEAR(EdgesOf(list->ViewForIndex(visible[k - 1])).bottom - 4, edges.top, 0.5f) << "a spacing apart, no overlap"; }
    }
  }
  ASSERT_TRUE(list->atEnd());
  EXPECT_EQ(list->VisibleIndices().back(), 199);
  // Heights of rows not yet seen can only be estimated, so reaching the true bottom edge shows
  // that the measured ones took their place.
  EXPECT_NEAR(EdgesOf(list->ViewForIndex(199)).bottom, view.bottom, 0.5f);
  ASSERT_EQ(heightByLines.size(), 4u);
  EXPECT_GT(heightByLines[4], 2 * heightByLines[1]);
  EXPECT_LE(static_cast<int>(rows.size()), 3 * inSight) << "rows scrolled out are bound again further on, not made anew";

  // Back at the start, then straight to the end: the end is the last row's, whatever the rows
  // between were estimated at.
  varying->ScrollToStart();
  Step(1);
  EXPECT_EQ(ValueOf(list->ViewForIndex(0)), 0);
  varying->ScrollToEnd();
  Step(1);
  EXPECT_TRUE(list->atEnd());
  EXPECT_EQ(ValueOf(list->ViewForIndex(199)), 199);
  EXPECT_NEAR(EdgesOf(list->ViewForIndex(199)).bottom, view.bottom, 0.5f);
}

// A row put on top of a list showing its start shows there, the rows below it moved down by its
// height; on a list scrolled further the rows in sight stay exactly where they were, still the
// same rows, and the new one waits out of sight.
TEST_F(ListAdaptersTest, ARowOnTopShowsAtTheStartOrLeavesTheRowsInSightWhereTheyStand) {
  ASSERT_NE(varying, nullptr);
  engine::VirtualList* list = varying->list();
  const Edges view = EdgesOf(list->sceneObject());
  struct Case {
    const char* name;
    int scrolledTo;  // the item at the middle of the view, or -1 for the list's start
  } cases[] = {{"at the start", -1}, {"scrolled on", 60}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The same list serves both cases, so the items and the row on top from the first case have to
    // go before the second.
    varying->Initialization(nullptr);
    varying->ResetItems(Range(0, 120));
    Step(1);
    if (c.scrolledTo >= 0) list->ScrollToIndex(c.scrolledTo, 0.5f, 0);
    Step(1);
    // Filed by value because the insert shifts every index by one while the values stay with their
    // items.
    std::map<int, std::pair<engine::SceneObject*, Edges>> before;  // by value
    for (int index : list->VisibleIndices()) {
      engine::SceneObject* row = list->ViewForIndex(index);
      before[ValueOf(row)] = {row, EdgesOf(row)};
    }
    ASSERT_FALSE(before.empty());
    // The value 3 is also in the list already, further down, so the new row is recognised by index
    // 0 together with its value.
    varying->InsertAtStart({3});  // four lines
    Step(1);
    EXPECT_EQ(varying->GetData().front(), 3);
    EXPECT_EQ(varying->count(), 121);
    if (c.scrolledTo < 0) {
      EXPECT_TRUE(list->atBeginning());
      engine::SceneObject* top = list->ViewForIndex(0);
      ASSERT_EQ(ValueOf(top), 3);
      EXPECT_NEAR(EdgesOf(top).top, view.top, 0.5f);
      // The rows below move by the height of the new row plus the spacing of 4, for example 86 + 4
      // = 90.
      const float shift = EdgesOf(top).top - EdgesOf(top).bottom + 4;
      engine::SceneObject* former = list->ViewForIndex(1);
      ASSERT_EQ(ValueOf(former), 0);
      EXPECT_EQ(former, before[0].first) << "the row that showed the first item is that item's still";
      EXPECT_NEAR(EdgesOf(former).top, before[0].second.top - shift, 0.5f);
      // What follows applies only to the scrolled case, where the new row must not be visible.
      continue;
    }
    EXPECT_EQ(list->ViewForIndex(0), nullptr) << "the new row is out of sight";
    for (const auto& [value, was] : before) {
      SCOPED_TRACE(value);
      // Before the insert, index and value were equal, so item 60 is now at index 61.
      engine::SceneObject* row = list->ViewForIndex(value + 1);
      EXPECT_EQ(row, was.first) << "the same row, not made again";
      EXPECT_EQ(ValueOf(row), value);
      EXPECT_NEAR(EdgesOf(row).top, was.second.top, 0.5f) << "where it stood";
    }
    // Scrolled up to it, it shows with its own height.
    varying->ScrollToStart();
    Step(1);
    ASSERT_EQ(ValueOf(list->ViewForIndex(0)), 3);
    // Only now is the new row measured. If it kept an estimated height, it would overlap the next
    // row or leave a gap above it.
    EXPECT_NEAR(EdgesOf(list->ViewForIndex(0)).bottom - 4, EdgesOf(list->ViewForIndex(1)).top, 0.5f);
  }
}

TEST_F(ListAdaptersTest, LoopedPickerSelectsTheRowAtTheSelectionPosition) {
  ASSERT_NE(looped, nullptr);
  std::vector<int> seen;
  // The subscription is kept in a variable for the whole test, so that it lasts as long as the
  // values are being collected.
  auto subscription = looped->selectedValue.Subscribe([&](const int& v) { seen.push_back(v); });
  looped->Initialization(nullptr);
  looped->ResetDataTo({1, 2, 3});
  Step(1);
  EXPECT_EQ(looped->selectedValue.value(), 2) << "the second row in sight";
  // Three idle frames must not deliver the same selection again, even though the row at the
  // position is still there each time.
  Step(3);
  EXPECT_EQ(seen.size(), 2u) << "no change while the same row stays there";
  // A scroll of 50 brings the next row to the selection position. From 2 it goes to 3 and then
  // round to 1.
  looped->list()->ScrollBy(50);
  Step(1);
  EXPECT_EQ(looped->selectedValue.value(), 3);
  looped->list()->ScrollBy(50);
  Step(1);
  EXPECT_EQ(looped->selectedValue.value(), 1) << "past the last item the first comes again";
}

TEST_F(ListAdaptersTest, HiddenScrollerRestoresItsPlaceByTheRoundedShare) {
  ASSERT_NE(chat, nullptr);
  chat->SetData(Lines(0, 40));
  chat->ScrollToTop();
  EXPECT_DOUBLE_EQ(chat->normalizedPosition(), 1.0);
  root->SetActive(false);
  // Additions to a hidden list wait at both ends. Showing it again applies them: 40 + 2 + 1 = 43,
  // with "m100" in front and "m41" last.
  chat->AddDataToBottom(Lines(40, 2));
  chat->AddDataToTop(Lines(100, 1));
  EXPECT_EQ(chat->count(), 40) << "kept aside while hidden";
  root->SetActive(true);
  ASSERT_EQ(chat->count(), 43);
  EXPECT_EQ(Ids(*chat).front(), "m100");
  EXPECT_EQ(Ids(*chat).back(), "m41");
  // The place is remembered as a share of the scroll range, not as an element. The view stood at
  // "m0" and now stands at "m100", because 1 means the top whatever is there.
  EXPECT_NE(chat->list()->ViewForIndex(0), nullptr) << "p = 1 restores the first element";

  chat->ScrollToEnd();
  // Nothing is added this time, so hiding and showing alone must keep the list at its bottom.
  root->SetActive(false);
  root->SetActive(true);
  EXPECT_NE(chat->list()->ViewForIndex(chat->count() - 1), nullptr) << "p = 0 restores the last element";
  EXPECT_LT(chat->normalizedPosition(), 0.01);
}

TEST_F(ListAdaptersTest, BottomLockAndIndexInsertsKeepTheLastElementLast) {
  chat->SetData(Lines(0, 5));
  chat->SetBottomElementLocked(true);
  // With the lock on, the new lines go in just above "m4" and keep their own order.
  chat->AddDataToBottom(Lines(10, 3));
  EXPECT_EQ(Ids(*chat), (std::vector<std::string>{"m0", "m1", "m2", "m3", "m10", "m11", "m12", "m4"}));
  // The overload for a single line has to respect the lock in the same way, putting "one" at index
  // 7 and "m4" at 8.
  chat->AddDataToBottom(Line("one"));
  EXPECT_EQ(Ids(*chat)[7], "one");
  EXPECT_EQ(Ids(*chat)[8], "m4");
  chat->SetBottomElementLocked(false);
  struct Case {
    int index;
    int landed;
  };
  // The list has nine elements here. An index that is too large is cut to 8, the last one, not to
  // 9, so the insert lands before "m4" and pushes it to index 9. A negative index is cut to 0.
  for (const Case c : {Case{-3, 0}, Case{2, 2}, Case{500, 8}}) {
    chat->InsertDataAtIndex(c.index, Line("x"));
    EXPECT_EQ(Ids(*chat)[static_cast<size_t>(c.landed)], "x") << c.index;
    // Removing the inserted line brings the list back to nine, so the next case starts from the
    // same state.
    chat->RemoveElement(c.landed);
  }
  // Indices outside the list are ignored, which the count of nine confirms.
  chat->RemoveElement(-1);
  chat->RemoveElement(99);
  EXPECT_EQ(chat->count(), 9);
  chat->Clear();
  chat->InsertDataAtIndex(4, Line("first"));
  EXPECT_EQ(Ids(*chat), std::vector<std::string>{"first"}) << "an empty list takes it as its first";
}

// Position 1 is the top and 0 the bottom. Each move is followed by a frame before the counters are
// read. An edge event fires on entering its zone and can fire again only after the position has
// left it.
TEST_F(ListAdaptersTest, EdgeEventsFireOnceAndTheTopZoneIsQuiet) {
  int top = 0, bottom = 0, lastPage = 0, scrolled = 0;
  chat->onTopReached.Add([&] { ++top; });
  chat->onBottomReached.Add([&] { ++bottom; });
  chat->onLastPageReached.Add([&] { ++lastPage; });
  chat->onScrollingNormalized.Add([&](float) { ++scrolled; });
  chat->SetData(Lines(0, 60));
  chat->ScrollToTop();
  Step(1);
  EXPECT_EQ(top, 1);
  // The jump to the top may itself have raised scroll events, so counting starts afresh for the
  // small moves inside the zone.
  scrolled = 0;
  chat->list()->ScrollBy(0.5f);  // still above 0.99
  Step(1);
  chat->list()->ScrollBy(0.5f);
  Step(1);
  EXPECT_EQ(top, 1);
  EXPECT_EQ(scrolled, 0) << "nothing is raised inside the top zone once it fired";
  // Halfway down is outside the top zone, so scroll events return and the top event is armed again
  // for the last check.
  chat->SetNormalizedPosition(0.5);
  Step(1);
  EXPECT_EQ(scrolled, 1);
  EXPECT_EQ(lastPage, 0);
  chat->SetNormalizedPosition(0.02);
  Step(1);
  EXPECT_EQ(lastPage, 1);
  EXPECT_FALSE(chat->IsBottomReached());
  chat->SetNormalizedPosition(0.008);
  Step(1);
  EXPECT_EQ(bottom, 1) << "below 0.01 is the bottom event";
  EXPECT_FALSE(chat->IsBottomReached()) << "but the bottom test wants 0.005";
  // The position stays inside the bottom zone, going from 0.008 to 0, so the event must not fire a
  // second time.
  chat->SetNormalizedPosition(0);
  Step(1);
  EXPECT_TRUE(chat->IsBottomReached());
  EXPECT_EQ(bottom, 1);
  chat->ScrollToTop();
  Step(1);
  EXPECT_EQ(top, 2) << "re-armed by leaving the zone";
}

TEST_F(ListAdaptersTest, ChatScrollerFindsDeletesAndScrolls) {
  // The scroller works on the list it is given, so its changes can be read back through `chat`
  // directly.
  ChatScrollerOSA scroller(chat);
  auto topic = std::make_shared<Vorl::Chat::TopicMessageData>();
  topic->id = "t";
  // Lines "a" and "c" share user and text, which shows whether a delete stops at the first match.
  // The last two share user 9, and one of them has no id.
  std::vector<std::shared_ptr<Vorl::Chat::ChatMessageDataBase>> lines = {Line("a", 7, "hi"), Line("b", 8, "yo"), Line("c", 7, "hi"),
                                                                        topic, Line("d", 9, "ok"), Line("", 9, "no id")};
  scroller.SetData(lines);
  EXPECT_EQ(scroller.messagesCount(), 6);
  EXPECT_EQ(scroller.GetLastMessageId(), "d") << "a trailing line without an id is skipped";
  EXPECT_NE(scroller.FindWidget<TestTopicWidget>(), nullptr);
  // Index 3 counts matches, not rows. The line widgets are a, b, c and d, and d is the fifth
  // visible widget because the topic sits before it. If subclasses counted, the topic at position
  // 3 would be found instead.
  EXPECT_EQ(chat->FindVisibleWidget<TestChatLineWidget>(3), chat->visibleWidgets()[4]) << "the exact type, not a base";
  // Negative indices count from the bottom, so -1 is the lowest of the six widgets and -7 is one
  // too many.
  ChatMessageWidgetBase* lowest = scroller.GetVisibleWidget(-1);
  ASSERT_NE(lowest, nullptr);
  EXPECT_EQ(static_cast<TestChatLineWidget*>(lowest)->shown, lines[5]);
  EXPECT_EQ(scroller.GetVisibleWidget(-7), nullptr);

  scroller.DeleteFirstMatchedMessageByType("ChatTopicMessage");
  EXPECT_EQ(Ids(*chat), (std::vector<std::string>{"a", "b", "c", "d", ""}));
  scroller.DeleteMessage(7, "hi");
  EXPECT_EQ(Ids(*chat), (std::vector<std::string>{"b", "c", "d", ""})) << "only the first of two equal lines";
  // A message without a match removes nothing. The next call takes away both lines of user 9,
  // including the one without an id.
  scroller.DeleteMessage(7, "absent");
  scroller.DeleteAllMessageFromUser(9);
  EXPECT_EQ(Ids(*chat), (std::vector<std::string>{"b", "c"}));
  auto replacement = Line("b", 8, "edited");
  // The line is found by its id, and the new object takes its place in the list; the old one is
  // not edited.
  scroller.UpdateElementById(replacement);
  EXPECT_EQ(scroller.GetMessage(0), replacement);
  EXPECT_EQ(scroller.GetMessage(5), nullptr);
  EXPECT_EQ(scroller.FindMessage<ChatMessageData>([](const ChatMessageData& m) { return m.text == "hi"; })->id, "c");

  vorltest::LogCapture logs;
  scroller.ScrollToElementId("");
  EXPECT_TRUE(logs.Contains("ScrollToElementId: id is empty!"));

  scroller.SetData(Lines(0, 30));
  scroller.SetLastBottomMessageLocked(true);
  // Starting at the top makes a jump to the bottom plain to see in the normalised position.
  scroller.ScrollToElement(std::static_pointer_cast<Vorl::Chat::ChatMessageDataBase>(chat->data()[0]));
  const double before = chat->normalizedPosition();
  scroller.AddMessageAtBottom(Line("new"));
  // 31 lines are in the list now; the locked "m29" has moved to index 30.
  EXPECT_EQ(Ids(*chat)[29], "new");
  EXPECT_DOUBLE_EQ(chat->normalizedPosition(), before) << "one locked line does not scroll";
  scroller.AddMessagesAtBottom(std::vector<std::shared_ptr<ChatMessageData>>{Line("two")});
  EXPECT_LT(chat->normalizedPosition(), 0.01) << "a locked list scrolls its last line into sight";
  scroller.ScrollToBottom(0.5f);
  // The scroll takes 0.5 s, about 30 frames; 40 leave it time to arrive.
  Step(40);
  EXPECT_TRUE(scroller.IsBottomReached());
}

TEST_F(ListAdaptersTest, EmptyPanelKeepsTheListAndShowsItsStub) {
  auto* panelObject = engine::SceneObject::Create("Panel", root);
  // The panel is kept inactive while its fields are filled in, so they are already set when it is
  // activated.
  panelObject->SetActive(false);
  auto* panel = panelObject->MakeComponent<OsaListWithSearchPanel<TestSimpleAdapter, int>>();
  panel->_osaList = simple;
  panel->_emptyStubPanel = engine::SceneObject::Create("Empty", panelObject);
  panel->_searchStubPanel = engine::SceneObject::Create("Search", panelObject);
  panelObject->SetActive(true);
  panel->Initialization(nullptr);
  panel->InsertItemsAtEnd({1, 2});
  const std::vector<int> none;
  // The stub follows the data last passed in, not what the list holds: it shows here although two
  // items are still there. A null pointer brings it up in the same way.
  panel->SetData(&none);
  EXPECT_EQ(simple->count(), 2) << "an empty array sets nothing";
  EXPECT_TRUE(panel->_emptyStubPanel->isActive());
  const std::vector<int> more{3};
  panel->SetData(&more);
  EXPECT_EQ(simple->count(), 3);
  EXPECT_FALSE(panel->_emptyStubPanel->isActive());
  panel->SetData(nullptr);
  EXPECT_TRUE(panel->_emptyStubPanel->isActive());
  panel->SetSearchStubActive(false);
  EXPECT_FALSE(panel->_searchStubPanel->isActive());
}

// Takes the start of a drag and scrolling but not the end of a drag, which leaves the end event
// without a receiver in the test below.
class DragParent : public engine::Component, public engine::IDragStartReceiver, public engine::IScrollHandler {
 public:
  void OnBeginDrag(engine::PointerInput&) override { ++begins; }
  void OnScroll(engine::PointerInput&) override { ++scrolls; }
  int begins = 0, scrolls = 0;
};

// Returning true reports the scroll as handled, which keeps it from being passed to an ancestor.
class ReplyScroller : public TransparentDragBase {
 protected:
  bool OnScrollImpl(engine::PointerInput&) override { return true; }
};

TEST_F(ListAdaptersTest, DragsGoToTheNearestAncestorThatTakesThem) {
  // From the top down: far with one handler, near with two, middle with none, then the child. The
  // search has to step over middle and stop at near.
  auto* far = engine::SceneObject::Create("far");
  auto* farHandler = far->MakeComponent<DragParent>();
  auto* near = engine::SceneObject::Create("near", far);
  auto* a = near->MakeComponent<DragParent>();
  auto* b = near->MakeComponent<DragParent>();
  auto* middle = engine::SceneObject::Create("middle", near);
  auto* child = engine::SceneObject::Create("child", middle)->MakeComponent<ReplyScroller>();
  engine::PointerInput e;
  child->OnBeginDrag(e);
  child->OnScroll(e);
  child->OnEndDrag(e);  // nobody above takes it: dropped
  EXPECT_EQ(a->begins, 1);
  EXPECT_EQ(b->begins, 1) << "every handler of that ancestor";
  EXPECT_EQ(farHandler->begins, 0) << "and no further up";
  EXPECT_EQ(a->scrolls, 0) << "taken by the subclass";

  // The blocker has no parent here; it only has to raise its own event when a drag begins.
  auto* blocker = engine::SceneObject::Create("blocker")->MakeComponent<DragBlocker>();
  int starts = 0;
  blocker->onDragStart.Add([&] { ++starts; });
  blocker->OnBeginDrag(e);
  EXPECT_EQ(starts, 1);
}

TEST_F(ListAdaptersTest, SeatHintFadesInWaitsAndFadesOut) {
  auto* object = engine::SceneObject::Create("Hint", root);
  object->MakeComponent<engine::RectTransform>();
  object->SetActive(false);
  auto* hint = object->MakeComponent<RoomMessageHint>();
  int pressed = 0;
  // The timeline is 0.5 s of fading in, 3 s of waiting and 0.5 s of fading out, so at 60 frames a
  // second it should end near frame 240.
  hint->Show(3, [&] { ++pressed; }, nullptr);
  EXPECT_TRUE(object->isActive());
  Step(31);  // 0.5 s and a frame
  EXPECT_FLOAT_EQ(hint->_canvasGroup->alpha(), 1);
  EXPECT_TRUE(hint->_canvasGroup->interactable());
  Step(170);  // just before the 3 s wait ends
  EXPECT_FLOAT_EQ(hint->_canvasGroup->alpha(), 1);
  // This reaches frame 216, about 3.6 s and shortly into the fade out; the 30 frames after it go
  // past 4 s.
  Step(15);
  EXPECT_LT(hint->_canvasGroup->alpha(), 1);
  EXPECT_TRUE(object->isActive());
  Step(30);
  EXPECT_FALSE(object->isActive());

  hint->Show(3, [&] { ++pressed; }, nullptr);
  // After 40 frames the hint is fully shown and most of its wait is still ahead, so only the press
  // can explain why it is gone 40 frames later.
  Step(40);
  hint->OnButtonPressed();
  // Both showings add to this counter, so 1 also proves that the first hint ran out without
  // calling the press callback.
  EXPECT_EQ(pressed, 1);
  Step(40);
  EXPECT_FALSE(object->isActive()) << "a button closes it at once";
}

}  // namespace
