/*
 * Fixes the event contract of ReactiveCollection: which event a change raises, with what arguments
 * and in what order. A change first updates the data, then runs the element handlers, then
 * publishes the count if it differs from the last published one. Recorder turns that stream into
 * text so that whole sequences can be compared. Later tests cover handlers that change the
 * collection while notified, mirroring with DuplicateTo, and a sorted text form for comparing
 * contents.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/reactive/ReactiveCollection.h"
#include "support/TestSupport.h"

using namespace Vorl::RX;

namespace {

using Strings = std::vector<std::string>;

// Records every event of a collection as text, count changes included.
struct Recorder {
  Strings events;
  CompositeDisposable subs;
  // The handlers capture this, so a Recorder must not be copied or moved while they are attached.
  explicit Recorder(ReadOnlyReactiveCollection<std::string>& c) {
    c.SubscribeToAdded([this](const std::string& e, const int& i) { events.push_back("added " + e + " " + std::to_string(i)); })->AddTo(subs);
    // The third argument is the element that has moved into the freed index: removing b from a, b,
    // c gives "removed b 1 c". With nothing behind the removed element a dash is written.
    c.SubscribeToRemoved([this](const std::string& e, const int& i, const std::string& now) {
       events.push_back("removed " + e + " " + std::to_string(i) + " " + (now.empty() ? "-" : now));
     })->AddTo(subs);
    c.SubscribeToElementChanged([this](const std::string& e, const int& i) { events.push_back("changed " + e + " " + std::to_string(i)); })
        ->AddTo(subs);
    c.SubscribeToReset([this](const std::vector<std::string>& d) { events.push_back("reset " + std::to_string(d.size())); })->AddTo(subs);
    c.SubscribeToCountChanged([this](const int& n) { events.push_back("count " + std::to_string(n)); })->AddTo(subs);
    // Subscribing to the count calls the handler at once; this drops that entry.
    events.clear();
  }
};

class ReactiveCollectionTest : public vorltest::EngineTest {};

TEST_F(ReactiveCollectionTest, ChangesRaiseTheirEventThenTheCount) {
  struct Case {
    const char* name;
    Strings start;
    std::function<void(ReactiveCollection<std::string>&)> change;
    Strings after;
    Strings events;
  };
  // Add takes -1 or an index past the end as "append", while Remove ignores a bad index, or a
  // value not found at the given index, and raises nothing. RemoveAll works from the highest index
  // down, so removals do not shift the ones still to come: a, b, a reports 2, then 0. A reset to a
  // list of the same size raises no count event.
  const Case cases[] = {
      {"append", {"a", "b"}, [](auto& c) { c.Add("x", -1); }, {"a", "b", "x"}, {"added x 2", "count 3"}},
      {"index past the end appends", {"a", "b"}, [](auto& c) { c.Add("x", 5); }, {"a", "b", "x"}, {"added x 2", "count 3"}},
      {"insert at 0", {"a", "b"}, [](auto& c) { c.Add("x", 0); }, {"x", "a", "b"}, {"added x 0", "count 3"}},
      {"remove middle", {"a", "b", "c"}, [](auto& c) { c.Remove(1); }, {"a", "c"}, {"removed b 1 c", "count 2"}},
      {"remove last", {"a", "b", "c"}, [](auto& c) { c.Remove(2); }, {"a", "b"}, {"removed c 2 -", "count 2"}},
      {"remove out of range", {"a", "b", "c"}, [](auto& c) { c.Remove(3); c.Remove(-1); }, {"a", "b", "c"}, {}},
      {"remove value at wrong index", {"a", "b"}, [](auto& c) { c.Remove(std::string("b"), 0); }, {"a", "b"}, {}},
      {"remove value at its index", {"a", "b"}, [](auto& c) { c.Remove(std::string("b"), 1); }, {"a"}, {"removed b 1 -", "count 1"}},
      {"remove by value", {"a", "b"}, [](auto& c) { c.Remove(std::string("a")); }, {"b"}, {"removed a 0 b", "count 1"}},
      {"remove all, highest first", {"a", "b", "a"}, [](auto& c) { c.RemoveAll([](const std::string& e) { return e == "a"; }); },
       {"b"}, {"removed a 2 -", "count 2", "removed a 0 b", "count 1"}},
      {"mark unknown element", {"a"}, [](auto& c) { c.MarkChanged(std::string("zz")); }, {"a"}, {}},
      {"mark on empty", {}, [](auto& c) { c.MarkChanged(std::string("y"), 0); }, {}, {}},
      {"replace", {"a", "b"}, [](auto& c) { c.MarkChanged(std::string("y"), 1); }, {"a", "y"}, {"changed y 1"}},
      {"mark by index", {"a", "b"}, [](auto& c) { c.MarkChanged(0); }, {"a", "b"}, {"changed a 0"}},
      {"reset to none", {"a", "b"}, [](auto& c) { c.ResetData(); }, {}, {"reset 0", "count 0"}},
      {"reset to a list of the same size", {"a"}, [](auto& c) { c.ResetData(Strings{"q"}); }, {"q"}, {"reset 1"}},
  };
  for (const auto& c : cases) {
    ReactiveCollection<std::string> col;
    // Filled before the Recorder is attached, so the setup leaves no events.
    col.AddRange(c.start);
    Recorder r(col);
    c.change(col);
    EXPECT_EQ(col.Data(), c.after) << c.name;
    EXPECT_EQ(r.events, c.events) << c.name;
  }
}

TEST_F(ReactiveCollectionTest, ElementHandlersSeeTheNewContentWhileTheCountLags) {
  ReactiveCollection<std::string> col;
  int countSeen = -1, publishedCount = -1;
  CompositeDisposable subs;
  col.SubscribeToAdded([&](const std::string&, const int&) { countSeen = col.Count(); })->AddTo(subs);
  int published = 0;
  col.SubscribeToCountChanged([&](const int& n) { published = n; })->AddTo(subs);
  // Subscribed after the count handler, yet run before it: the order goes by kind of event first.
  // It sees the published 0 while Count() already gives 1.
  col.SubscribeToAdded([&](const std::string&, const int&) { publishedCount = published; })->AddTo(subs);
  col.Add("a");
  EXPECT_EQ(countSeen, 1);
  EXPECT_EQ(publishedCount, 0);
  EXPECT_EQ(published, 1);
}

TEST_F(ReactiveCollectionTest, SilentAddUpdatesCountButNotThePublishedCount) {
  ReactiveCollection<std::string> col;
  Recorder r(col);
  col.AddRangeSilently({"a", "b", "c"});
  EXPECT_EQ(col.Count(), 3);
  EXPECT_TRUE(r.events.empty());
  // The published count jumps from 0 to 4 here; after a silent add, count subscribers stay out of
  // date until an ordinary change.
  col.Add("d");
  EXPECT_EQ(r.events, (Strings{"added d 3", "count 4"}));
}

TEST_F(ReactiveCollectionTest, CountSubscriptionIsCalledAtOnce) {
  ReactiveCollection<std::string> col;
  col.Add("a");
  col.Add("b");
  int seen = -1;
  auto s = col.SubscribeToCountChanged([&](const int& n) { seen = n; });
  // Nothing changes after subscribing, so the 2 can only come from the call made at once.
  EXPECT_EQ(seen, 2);
}

TEST_F(ReactiveCollectionTest, IndexerThrowsOutOfRange) {
  ReactiveCollection<std::string> col;
  col.Add("a");
  EXPECT_EQ(col[0], "a");
  // Index 1 equals the count and is the first invalid one. The indexer throws where Add and Remove
  // are lenient.
  EXPECT_THROW(col[1], std::out_of_range);
  EXPECT_THROW(col[-1], std::out_of_range);
}

TEST_F(ReactiveCollectionTest, HandlersMayChangeTheCollectionWhileNotified) {
  ReactiveCollection<std::string> col;
  Strings added;
  auto s = col.SubscribeToAdded([&](const std::string& e, const int&) {
    added.push_back(e);
    // Ends the recursion, since the nested names start with "n".
    if (e == "a")
      for (int i = 0; i < 100; ++i) col.Add("n" + std::to_string(i));  // reallocates the list
  });
  auto s2 = col.SubscribeToAdded([&](const std::string& e, const int&) { added.push_back("2:" + e); });
  col.Add("a");
  EXPECT_EQ(col.Count(), 101);
  // The nested adds reach both handlers in full before the second one hears of "a", so an outer
  // event can arrive after newer ones. Its element must not refer into the list's old storage.
  EXPECT_EQ(added.back(), "2:a");  // the outer event still carries its own element
}

TEST_F(ReactiveCollectionTest, DuplicateToMirrorsUntilDisposed) {
  ReactiveCollection<std::string> source;
  source.AddRange({"a", "b"});
  auto consumer = std::make_shared<ReactiveCollection<std::string>>();
  consumer->Add("old");
  Recorder r(*consumer);
  auto mirror = source.DuplicateTo(consumer);
  EXPECT_EQ(consumer->Data(), (Strings{"a", "b"}));
  // The first copy comes as a single reset that replaces "old"; the count then goes from 1 to 2.
  EXPECT_EQ(r.events, (Strings{"reset 2", "count 2"}));
  // The source goes from a, b to a, c, b, then c, b, then c, z, and the consumer has to follow at
  // the same indices.
  source.Add("c", 1);
  source.Remove(0);
  source.MarkChanged(std::string("z"), 1);
  EXPECT_EQ(consumer->Data(), source.Data());
  source.ResetData(Strings{"q"});
  EXPECT_EQ(consumer->Data(), (Strings{"q"}));
  // The mirror is fed by events and a silent add raises none, so the two lists now differ.
  source.AddRangeSilently({"silent"});
  EXPECT_EQ(consumer->Count(), 1);
  mirror->Dispose();
  source.Add("after");
  EXPECT_EQ(consumer->Data(), (Strings{"q"}));

  auto mirror2 = source.DuplicateTo(consumer);
  // Drops the test's only shared reference; the mirror must not keep the consumer alive.
  consumer.reset();
  source.Add("consumer gone");  // dropped, not run on freed memory
}

TEST_F(ReactiveCollectionTest, SortedStringIgnoresOrder) {
  ReactiveCollection<std::string> ba, ab, empty;
  ba.AddRange({"b", "a"});
  ab.AddRange({"a", "b"});
  EXPECT_EQ(ba.ToSortedString(), "a\nb\n");
  EXPECT_EQ(ba.ToSortedString(), ab.ToSortedString());
  EXPECT_EQ(empty.ToSortedString(), "");
}

// A collection of references, as the lobby's notices are, may hold a reference to nothing.
struct Notice {
  std::string id;
  // Sorting compares the objects through this operator, so the text depends on ids and not on
  // addresses, which differ between the two lists below.
  bool operator<(const Notice& other) const { return id < other.id; }
  std::string ToString() const { return id; }
};

TEST_F(ReactiveCollectionTest, SortedStringOfReferencesPutsNullsFirst) {
  ReactiveCollection<std::shared_ptr<Notice>> notices, reordered;
  notices.AddRange({std::make_shared<Notice>(Notice{"b"}), nullptr, std::make_shared<Notice>(Notice{"a"}), nullptr});
  reordered.AddRange({nullptr, std::make_shared<Notice>(Notice{"a"}), nullptr, std::make_shared<Notice>(Notice{"b"})});
  // Each null gives an empty line, so the number of nulls still counts in a comparison.
  EXPECT_EQ(notices.ToSortedString(), "\n\na\nb\n");
  EXPECT_EQ(notices.ToSortedString(), reordered.ToSortedString());
}

}  // namespace
