/*
 * Checks the named store through which publishers and consumers of interface data meet without
 * knowing each other. A name gets one proxy, made by whichever side comes first, and values, lists
 * and functions are forwarded through it to the subscribers. The tests swap, remove and outlive
 * publishers and compare the exact sequence heard. They also pin that a name keeps the type it was
 * first used with, and that a write lands in the published source when there is one.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "support/TestSupport.h"
#include "ui/procedural/ProceduralDataSourceStorage.h"

namespace {

using Vorl::Procedural::ProceduralDataSourceStorage;
namespace RX = Vorl::RX;

TEST(ProceduralDataSourceStorageTest, ASubscriberBeforeThePublisherHearsEveryPublisherAfter) {
  ProceduralDataSourceStorage storage;
  std::vector<std::string> heard;
  // Subscribing before anything is published makes the proxy and reports its default value at
  // once, hence the empty string that starts `heard`.
  auto sub = storage.SubscribeTo<std::string>("DMoney", [&](const std::string& v) { heard.push_back(v); });
  RX::ReactiveProperty<std::string> first{std::string("1 000")};
  storage.ProvideData("DMoney", &first);
  first.SetValue("2 000");
  RX::ReactiveProperty<std::string> second{std::string("5")};
  // A second publisher replaces the first under the same name, and its current value "5" is passed
  // on immediately.
  storage.ProvideData("DMoney", &second);
  first.SetValue("stale");  // its forwarding ended when it was replaced
  second.SetValue("6");
  // Removing the publisher cuts the forwarding but keeps the last value: "gone" is not heard, and
  // the name still reads "6".
  storage.RemoveData("DMoney");
  second.SetValue("gone");
  EXPECT_EQ(heard, (std::vector<std::string>{"", "1 000", "2 000", "5", "6"}));
  EXPECT_EQ(storage.GetDataValue<std::string>("DMoney"), "6");
  EXPECT_EQ(storage.proxyCount(), 1u);
}

TEST(ProceduralDataSourceStorageTest, AListMadeBeforeItsSourceFillsWhenTheSourceComes) {
  ProceduralDataSourceStorage storage;
  // Asking for a list nobody has published yet gives a real, empty one. Consumers may hold this
  // pointer, because it stays the same when the source arrives.
  RX::ReadOnlyReactiveCollection<int>* list = storage.GetCollection<int>("DOnlineFriendsToPlay");
  ASSERT_NE(list, nullptr);
  int count = -1;
  auto counted = list->SubscribeToCountChanged([&](const int& c) { count = c; });
  {
    RX::ReactiveCollection<int> friends;
    friends.Add(31);
    storage.ProvideCollection("DOnlineFriendsToPlay", &friends);
    EXPECT_EQ(storage.GetCollection<int>("DOnlineFriendsToPlay"), list);
    EXPECT_EQ(count, 1);
    friends.Add(32);
    EXPECT_EQ(list->Data(), (std::vector<int>{31, 32}));
    EXPECT_EQ(storage.Find<RX::ReactiveCollection<int>>("DOnlineFriendsToPlay"), &friends);
    // Unlike a single value, a list is emptied when its source is removed, and the count
    // subscriber is told 0.
    storage.RemoveCollection<int>("DOnlineFriendsToPlay");
    EXPECT_EQ(count, 0);
    friends.Add(33);
    EXPECT_EQ(list->Count(), 0);
    // Publishing again copies the whole current content, including the 33 added while detached, so
    // the list holds 31, 32 and 33 when `friends` goes out of scope.
    storage.ProvideCollection("DOnlineFriendsToPlay", &friends);
  }
  // The source went first; the storage outlives it without touching it.
  EXPECT_EQ(list->Count(), 3);
}

TEST(ProceduralDataSourceStorageTest, FunctionsAreReadAtEachSubscriptionAndTypesAreKept) {
  ProceduralDataSourceStorage storage;
  bool active = false;
  storage.ProvideFunction<bool>("DIsSuperVipActive", [&] { return active; });
  std::vector<bool> heard;
  auto a = storage.SubscribeTo<bool>("DIsSuperVipActive", [&](const bool& v) { heard.push_back(v); });
  // Changing the captured variable tells nobody, because the function runs when someone
  // subscribes.
  active = true;
  EXPECT_FALSE(storage.GetDataValue<bool>("DIsSuperVipActive"));  // reading does not evaluate
  // This subscription evaluates the function again. The result goes into the shared proxy, so the
  // first subscriber hears true as well.
  auto b = storage.SubscribeTo<bool>("DIsSuperVipActive", [](const bool&) {});
  EXPECT_EQ(heard, (std::vector<bool>{false, true}));

  vorltest::LogCapture log;
  // The name was first used with bool. Asking for it as int or as a list logs an error and gives a
  // null pointer, an already disposed subscription or a default value, and leaves the bool proxy
  // as it was.
  EXPECT_EQ(storage.GetDataSourceProxy<int>("DIsSuperVipActive"), nullptr);
  EXPECT_EQ(storage.GetCollection<bool>("DIsSuperVipActive"), nullptr);
  EXPECT_TRUE(storage.SubscribeTo<int>("DIsSuperVipActive", [](const int&) {})->isDisposed());
  EXPECT_EQ(storage.GetDataValue<int>("DIsSuperVipActive"), 0);
  EXPECT_TRUE(log.Contains("[ProceduralDataSource] Types mismatch! Trying to get datasource DIsSuperVipActive",
                           engine::LogLevel::Error));
  EXPECT_TRUE(log.Contains("Trying to get collection datasource DIsSuperVipActive", engine::LogLevel::Error));
  RX::ReactiveProperty<int> wrong{4};
  // Publishing under the wrong type is refused too: the name does not take the int property, so
  // Find() has nothing to return.
  storage.ProvideData("DIsSuperVipActive", &wrong);
  EXPECT_EQ(storage.Find<RX::ReactiveProperty<int>>("DIsSuperVipActive"), nullptr);
}

TEST(ProceduralDataSourceStorageTest, WritesGoToTheWritableSourceAndListsTellTheirConsumers) {
  ProceduralDataSourceStorage storage;
  std::vector<int> heard;
  auto sub = storage.SubscribeTo<int>("DIntTest", [&](const int& v) { heard.push_back(v); });
  storage.SetDataValue("DIntTest", 3);  // nothing published: a source of its own
  storage.SetDataValue("DIntTest", 4);
  RX::ReactiveProperty<int> published{10};
  storage.ProvideData("DIntTest", &published);
  // With a publisher present the write goes through to its property, and the subscriber hears 11
  // from there.
  storage.SetDataValue("DIntTest", 11);
  EXPECT_EQ(published.value(), 11);
  // 0 is the default on subscribing, 3 and 4 come from the store's own source, 10 from the
  // publisher's arrival and 11 from the write through it.
  EXPECT_EQ(heard, (std::vector<int>{0, 3, 4, 10, 11}));
  vorltest::LogCapture log;
  storage.SetDataValue<std::string>("DIntTest", "x");
  EXPECT_TRUE(log.Contains("[ProceduralDataSource] Requested ReactiveProperty<", engine::LogLevel::Error));
  EXPECT_EQ(published.value(), 11);

  // A list's size is told only where a list is already held.
  int size = -1;
  EXPECT_TRUE(storage.SubscribeToCollectionSize("DLazyNotifications", [&](const int& n) { size = n; })->isDisposed());
  // The refused size subscription made no proxy; the one counted belongs to "DIntTest".
  EXPECT_EQ(storage.proxyCount(), 1u);
  RX::ReactiveCollection<std::string> notices;
  notices.Add("a");
  notices.Add("b");
  storage.ProvideCollection("DLazyNotifications", &notices);
  auto sized = storage.SubscribeToCollectionSize("DLazyNotifications", [&](const int& n) { size = n; });
  EXPECT_EQ(size, 2);
  // The consumer stands for a position, not for an item: it starts with "b" and then reports
  // whatever index 1 holds.
  Vorl::Procedural::CollectionElementDataSourceConsumer<std::string> second(1, notices[1]);
  std::vector<std::string> seen;
  auto follows = second.Subscribe([&](const std::string& v) { seen.push_back(v); });
  auto bound = storage.SubscribeTo<std::string>("DLazyNotifications", &second);
  notices.Add("c", 0);         // "b" moves to 2; index 1 now holds "a"
  notices.MarkChanged(1);      // "a" changed where it stands
  notices.Remove(1);           // index 1 now holds "b"
  notices.ResetData(std::vector<std::string>{"z"});
  EXPECT_EQ(size, 1);
  // The list goes a,b then c,a,b then c,b then z, so index 1 reads "b", "a", "b" and finally ""
  // when it is past the end. Marking the unchanged "a" adds no second entry.
  EXPECT_EQ(seen, (std::vector<std::string>{"b", "a", "b", ""}));
  bound->Dispose();
  // Index 1 would now be "r", but the binding is disposed, so the last value seen stays empty.
  notices.ResetData(std::vector<std::string>{"q", "r"});
  EXPECT_EQ(seen.back(), "");
}

}  // namespace
