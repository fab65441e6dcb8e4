#include <gtest/gtest.h>

#include "engine/loop/Scene.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiElements.h"
#include "engine/ui/UiLayout.h"
#include "support/TestSupport.h"
#include "ui/widgets/ChatScrollerOSA.h"
#include "ui/widgets/lists/OsaListAdapters.h"
#include "ui/widgets/lists/VerticalScrollerOsaAdapter.h"

namespace {

using namespace Vorl::Widgets;
using Vorl::Chat::ChatMessageData;

class TestItemView : public engine::Component, public IItemView<int> {
 public:
  void Initialize(const int& data, std::function<void(const int&)> itemPressed) override {
    value = data;
    pressed = std::move(itemPressed);
  }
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

class TestSimpleAdapter : public SimpleBaseOsaListAdapter<int> {};
class TestGridAdapter : public SimpleOsaGridAdapter<int> {};
class TestLoopedAdapter : public SimpleOsaLoopedAdapter<int> {
 public:
  int selectedViewHolderIndex() const override { return 1; }
};

class TestChatLineWidget : public ChatMessageWidgetBase {
 public:
  void SetupData(const std::shared_ptr<AScrollElementData>& data) override { shown = data; }
  std::shared_ptr<AScrollElementData> shown;
};
class TestTopicWidget : public TestChatLineWidget {};

[[maybe_unused]] const bool kRegistered = [] {
  engine::ComponentRegistry::Register<TestItemView>("TestItemView");
  engine::ComponentRegistry::Register<TestGetterItemView>("TestGetterItemView");
  engine::ComponentRegistry::Register<TestSimpleAdapter>("TestSimpleAdapter");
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

std::shared_ptr<ChatMessageData> Line(const std::string& id, uint64_t user = 0, const std::string& text = "") {
  auto line = std::make_shared<ChatMessageData>();
  line->id = id;
  line->text = text;
  line->user = std::make_shared<Vorl::Profile>();
  line->user->userId = user;
  return line;
}

std::vector<VerticalScrollerOsaAdapter::Data> Lines(int from, int n) {
  std::vector<VerticalScrollerOsaAdapter::Data> out;
  for (int i = from; i < from + n; ++i) out.push_back(Line("m" + std::to_string(i)));
  return out;
}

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
  }
  template <class T>
  T* Part(const std::string& name) {
    return root->FindChild(name)->FindComponent<T>();
  }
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
};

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
  simple->Initialization(nullptr);
  EXPECT_TRUE(simple->isEmpty());
  EXPECT_EQ(simple->list()->itemCount(), 0);
  simple->InsertItemsAtEnd(Range(0, 100));
  simple->ClearData();
  EXPECT_EQ(simple->list()->itemCount(), 0);

  ASSERT_NE(grid, nullptr);
  grid->Initialization(nullptr);
  grid->SetData(Range(0, 8));
  grid->SetDataInWidget(5, 55);
  grid->SetDataInWidget(-1, 1);
  Step(1);
  ASSERT_NE(Row<TestItemView>(grid->list(), 5), nullptr);
  EXPECT_EQ(Row<TestItemView>(grid->list(), 5)->value, 55);
}

TEST_F(ListAdaptersTest, LoopedPickerSelectsTheRowAtTheSelectionPosition) {
  ASSERT_NE(looped, nullptr);
  std::vector<int> seen;
  auto subscription = looped->selectedValue.Subscribe([&](const int& v) { seen.push_back(v); });
  looped->Initialization(nullptr);
  looped->ResetDataTo({1, 2, 3});
  Step(1);
  EXPECT_EQ(looped->selectedValue.value(), 2) << "the second row in sight";
  Step(3);
  EXPECT_EQ(seen.size(), 2u) << "no change while the same row stays there";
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
  chat->AddDataToBottom(Lines(40, 2));
  chat->AddDataToTop(Lines(100, 1));
  EXPECT_EQ(chat->count(), 40) << "kept aside while hidden";
  root->SetActive(true);
  ASSERT_EQ(chat->count(), 43);
  EXPECT_EQ(Ids(*chat).front(), "m100");
  EXPECT_EQ(Ids(*chat).back(), "m41");
  EXPECT_NE(chat->list()->ViewForIndex(0), nullptr) << "p = 1 restores the first element";

  chat->ScrollToEnd();
  root->SetActive(false);
  root->SetActive(true);
  EXPECT_NE(chat->list()->ViewForIndex(chat->count() - 1), nullptr) << "p = 0 restores the last element";
  EXPECT_LT(chat->normalizedPosition(), 0.01);
}

TEST_F(ListAdaptersTest, BottomLockAndIndexInsertsKeepTheLastElementLast) {
  chat->SetData(Lines(0, 5));
  chat->SetBottomElementLocked(true);
  chat->AddDataToBottom(Lines(10, 3));
  EXPECT_EQ(Ids(*chat), (std::vector<std::string>{"m0", "m1", "m2", "m3", "m10", "m11", "m12", "m4"}));
  chat->AddDataToBottom(Line("one"));
  EXPECT_EQ(Ids(*chat)[7], "one");
  EXPECT_EQ(Ids(*chat)[8], "m4");
  chat->SetBottomElementLocked(false);
  struct Case {
    int index;
    int landed;
  };
  for (const Case c : {Case{-3, 0}, Case{2, 2}, Case{500, 8}}) {
    chat->InsertDataAtIndex(c.index, Line("x"));
    EXPECT_EQ(Ids(*chat)[static_cast<size_t>(c.landed)], "x") << c.index;
    chat->RemoveElement(c.landed);
  }
  chat->RemoveElement(-1);
  chat->RemoveElement(99);
  EXPECT_EQ(chat->count(), 9);
  chat->Clear();
  chat->InsertDataAtIndex(4, Line("first"));
  EXPECT_EQ(Ids(*chat), std::vector<std::string>{"first"}) << "an empty list takes it as its first";
}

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
  scrolled = 0;
  chat->list()->ScrollBy(0.5f);  // still above 0.99
  Step(1);
  chat->list()->ScrollBy(0.5f);
  Step(1);
  EXPECT_EQ(top, 1);
  EXPECT_EQ(scrolled, 0) << "nothing is raised inside the top zone once it fired";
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
  chat->SetNormalizedPosition(0);
  Step(1);
  EXPECT_TRUE(chat->IsBottomReached());
  EXPECT_EQ(bottom, 1);
  chat->ScrollToTop();
  Step(1);
  EXPECT_EQ(top, 2) << "re-armed by leaving the zone";
}

TEST_F(ListAdaptersTest, ChatScrollerFindsDeletesAndScrolls) {
  ChatScrollerOSA scroller(chat);
  auto topic = std::make_shared<Vorl::Chat::TopicMessageData>();
  topic->id = "t";
  std::vector<std::shared_ptr<Vorl::Chat::ChatMessageDataBase>> lines = {Line("a", 7, "hi"), Line("b", 8, "yo"), Line("c", 7, "hi"),
                                                                        topic, Line("d", 9, "ok"), Line("", 9, "no id")};
  scroller.SetData(lines);
  EXPECT_EQ(scroller.messagesCount(), 6);
  EXPECT_EQ(scroller.GetLastMessageId(), "d") << "a trailing line without an id is skipped";
  EXPECT_NE(scroller.FindWidget<TestTopicWidget>(), nullptr);
  EXPECT_EQ(chat->FindVisibleWidget<TestChatLineWidget>(3), chat->visibleWidgets()[4]) << "the exact type, not a base";
  ChatMessageWidgetBase* lowest = scroller.GetVisibleWidget(-1);
  ASSERT_NE(lowest, nullptr);
  EXPECT_EQ(static_cast<TestChatLineWidget*>(lowest)->shown, lines[5]);
  EXPECT_EQ(scroller.GetVisibleWidget(-7), nullptr);

  scroller.DeleteFirstMatchedMessageByType("ChatTopicMessage");
  EXPECT_EQ(Ids(*chat), (std::vector<std::string>{"a", "b", "c", "d", ""}));
  scroller.DeleteMessage(7, "hi");
  EXPECT_EQ(Ids(*chat), (std::vector<std::string>{"b", "c", "d", ""})) << "only the first of two equal lines";
  scroller.DeleteMessage(7, "absent");
  scroller.DeleteAllMessageFromUser(9);
  EXPECT_EQ(Ids(*chat), (std::vector<std::string>{"b", "c"}));
  auto replacement = Line("b", 8, "edited");
  scroller.UpdateElementById(replacement);
  EXPECT_EQ(scroller.GetMessage(0), replacement);
  EXPECT_EQ(scroller.GetMessage(5), nullptr);
  EXPECT_EQ(scroller.FindMessage<ChatMessageData>([](const ChatMessageData& m) { return m.text == "hi"; })->id, "c");

  vorltest::LogCapture logs;
  scroller.ScrollToElementId("");
  EXPECT_TRUE(logs.Contains("ScrollToElementId: id is empty!"));

  scroller.SetData(Lines(0, 30));
  scroller.SetLastBottomMessageLocked(true);
  scroller.ScrollToElement(std::static_pointer_cast<Vorl::Chat::ChatMessageDataBase>(chat->data()[0]));
  const double before = chat->normalizedPosition();
  scroller.AddMessageAtBottom(Line("new"));
  EXPECT_EQ(Ids(*chat)[29], "new");
  EXPECT_DOUBLE_EQ(chat->normalizedPosition(), before) << "one locked line does not scroll";
  scroller.AddMessagesAtBottom(std::vector<std::shared_ptr<ChatMessageData>>{Line("two")});
  EXPECT_LT(chat->normalizedPosition(), 0.01) << "a locked list scrolls its last line into sight";
  scroller.ScrollToBottom(0.5f);
  Step(40);
  EXPECT_TRUE(scroller.IsBottomReached());
}

TEST_F(ListAdaptersTest, EmptyPanelKeepsTheListAndShowsItsStub) {
  auto* panelObject = engine::SceneObject::Create("Panel", root);
  panelObject->SetActive(false);
  auto* panel = panelObject->MakeComponent<OsaListWithSearchPanel<TestSimpleAdapter, int>>();
  panel->_osaList = simple;
  panel->_emptyStubPanel = engine::SceneObject::Create("Empty", panelObject);
  panel->_searchStubPanel = engine::SceneObject::Create("Search", panelObject);
  panelObject->SetActive(true);
  panel->Initialization(nullptr);
  panel->InsertItemsAtEnd({1, 2});
  const std::vector<int> none;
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

class DragParent : public engine::Component, public engine::IDragStartReceiver, public engine::IScrollHandler {
 public:
  void OnBeginDrag(engine::PointerInput&) override { ++begins; }
  void OnScroll(engine::PointerInput&) override { ++scrolls; }
  int begins = 0, scrolls = 0;
};

class ReplyScroller : public TransparentDragBase {
 protected:
  bool OnScrollImpl(engine::PointerInput&) override { return true; }
};

TEST_F(ListAdaptersTest, DragsGoToTheNearestAncestorThatTakesThem) {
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
  hint->Show(3, [&] { ++pressed; }, nullptr);
  EXPECT_TRUE(object->isActive());
  Step(31);  // 0.5 s and a frame
  EXPECT_FLOAT_EQ(hint->_canvasGroup->alpha(), 1);
  EXPECT_TRUE(hint->_canvasGroup->interactable());
  Step(170);  // just before the 3 s wait ends
  EXPECT_FLOAT_EQ(hint->_canvasGroup->alpha(), 1);
  Step(15);
  EXPECT_LT(hint->_canvasGroup->alpha(), 1);
  EXPECT_TRUE(object->isActive());
  Step(30);
  EXPECT_FALSE(object->isActive());

  hint->Show(3, [&] { ++pressed; }, nullptr);
  Step(40);
  hint->OnButtonPressed();
  EXPECT_EQ(pressed, 1);
  Step(40);
  EXPECT_FALSE(object->isActive()) << "a button closes it at once";
}

}  // namespace
