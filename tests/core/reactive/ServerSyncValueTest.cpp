#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/reactive/ReadOnlyProvider.h"
#include "core/reactive/ServerSyncValue.h"
#include "support/TestSupport.h"

using Vorl::Utils::ServerSyncValue;

namespace {

class ServerSyncValueTest : public vorltest::EngineTest {};

// One step of a scenario: wait `wait` seconds, then make a local change or report a server value.
struct Op {
  float wait;
  bool local;
  uint64_t value;
};

TEST_F(ServerSyncValueTest, ServerValuesEqualToRecentLocalChangesAreEchoes) {
  struct Case {
    const char* name;
    std::vector<Op> ops;
    std::vector<uint64_t> valueAfterEach;
    std::vector<uint64_t> callbacks;
  };
  const Case cases[] = {
      {"spend, echo, then a gift", {{0, true, 90}, {1, false, 90}, {1, false, 120}}, {90, 90, 120}, {90, 120}},
      {"two spends absorbed in turn", {{0, true, 90}, {1, true, 80}, {1, false, 90}, {1, false, 80}}, {90, 80, 80, 80}, {90, 80}},
      {"failed request reverted", {{0, true, 90}, {1, true, 100}, {1, false, 100}}, {90, 100, 100}, {90, 100}},
      {"echo after 121 s is a new value", {{0, true, 90}, {1, true, 80}, {120, false, 90}}, {90, 80, 90}, {90, 80, 90}},
      {"echo after exactly 120 s is absorbed", {{0, true, 90}, {1, true, 80}, {119, false, 90}}, {90, 80, 80}, {90, 80}},
      {"server value equal to the current one", {{0, false, 100}}, {100}, {}},
      {"local change to the current value", {{0, true, 100}, {1, false, 100}}, {100, 100}, {}},
      // A server value from before both spends replaces them; their answers then set the value
      // in turn instead of being absorbed into the stale one.
      {"stale value, then the spends' answers", {{0, true, 90}, {1, true, 80}, {1, false, 100}, {1, false, 90}, {1, false, 80}},
       {90, 80, 100, 90, 80}, {90, 80, 100, 90, 80}},
  };
  for (const auto& c : cases) {
    engine::Engine::ResetForTests();
    ServerSyncValue<uint64_t> money(100);
    std::vector<uint64_t> callbacks;
    money.onChanged += [&](const uint64_t& v) { callbacks.push_back(v); };
    std::vector<uint64_t> values;
    for (const auto& op : c.ops) {
      if (op.wait > 0) Step(1, op.wait);
      if (op.local) money.SetLocal(op.value);
      else money.SetRemote(op.value);
      values.push_back(money);
    }
    EXPECT_EQ(values, c.valueAfterEach) << c.name;
    EXPECT_EQ(callbacks, c.callbacks) << c.name;
  }
}

TEST_F(ServerSyncValueTest, StaleEntriesArePrunedOnlyWhenAServerValueArrives) {
  ServerSyncValue<float> score;
  score.SetLocal(1);
  score.SetLocal(2);
  Step(1, 200);
  EXPECT_EQ(score.valuesStory().size(), 2u);
  score.SetRemote(5);
  EXPECT_TRUE(score.valuesStory().empty());
}

// The undo of a spend of 10 from 100, after what came between: it takes exactly its own change
// back out while no server value has spoken; once one has, the server's value stands.
TEST_F(ServerSyncValueTest, AnUndoWithdrawsItsOwnChangeOnlyUntilTheServerSpeaks) {
  struct Case {
    const char* name;
    std::vector<Op> between;
    uint64_t after;
  };
  const Case cases[] = {
      {"nothing came", {}, 100},
      {"another spend stands", {{0, true, 85}}, 95},
      {"the server's balance without the spend", {{0, false, 100}}, 100},
      {"the server's balance with the spend", {{0, false, 90}}, 90},
      {"a balance that holds it and a later grant", {{0, false, 120}}, 120},
      {"an echo of the spend while another spend waits", {{0, true, 85}, {0, false, 90}}, 95},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ServerSyncValue<uint64_t> money(100);
    const uint64_t words = money.serverWords();
    money.SetLocal(90);
    for (const Op& op : c.between) op.local ? money.SetLocal(op.value) : money.SetRemote(op.value);
    money.WithdrawLocal(words, [](uint64_t v) { return v + 10; });
    EXPECT_EQ(money.value(), c.after);
  }
}

// A record and its view, and a derived record whose view is a derived view.
class ShortProfileReadOnly;
class ShortProfile : public Vorl::Utils::ReadOnlyProvider<ShortProfileReadOnly> {
 public:
  std::string name = "short";
};
class ShortProfileReadOnly : public Vorl::Utils::ReadOnlyBase<ShortProfile> {
 public:
  const std::string& name() const { return _object->name; }
  ShortProfile* object() const { return _object; }
};
class ProfileReadOnly;
class Profile : public ShortProfile {
 public:
  std::string about = "full";
  ShortProfileReadOnly* readOnly() override;
  ProfileReadOnly* fullReadOnly();
};
class ProfileReadOnly : public ShortProfileReadOnly {
 public:
  const std::string& about() const { return dynamic_cast<Profile*>(object())->about; }
};
ShortProfileReadOnly* Profile::readOnly() { return GetSpecializedReadOnly<ProfileReadOnly>(); }
ProfileReadOnly* Profile::fullReadOnly() { return GetSpecializedReadOnly<ProfileReadOnly>(); }

TEST_F(ServerSyncValueTest, ProviderHandsOutOneBoundView) {
  ShortProfile p;
  auto* view = p.readOnly();
  EXPECT_EQ(view, p.readOnly());
  EXPECT_EQ(view->object(), &p);
  EXPECT_EQ(view->name(), "short");
  ShortProfile copy = p;
  EXPECT_NE(copy.readOnly(), view);
  EXPECT_EQ(copy.readOnly()->object(), &copy);
}

TEST_F(ServerSyncValueTest, EveryGetterGivesTheMostDerivedView) {
  {
    Profile p;
    ShortProfile& asShort = p;
    ProfileReadOnly* full = p.fullReadOnly();
    ASSERT_NE(full, nullptr);
    EXPECT_EQ(asShort.readOnly(), full);
    EXPECT_EQ(full->about(), "full");
  }
  // The provider's own getter reached before the record's (as code of the base record does) makes
  // a short view; the full getter then still gives a full view, and the short one stays bound for
  // whoever holds it.
  Profile p;
  ShortProfileReadOnly* first = p.Vorl::Utils::ReadOnlyProvider<ShortProfileReadOnly>::readOnly();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(dynamic_cast<ProfileReadOnly*>(first), nullptr);
  ProfileReadOnly* full = p.fullReadOnly();
  ASSERT_NE(full, nullptr);
  EXPECT_NE(static_cast<ShortProfileReadOnly*>(full), first);
  EXPECT_EQ(p.readOnly(), full);
  EXPECT_EQ(full->about(), "full");
  EXPECT_EQ(first->object(), &p);
  EXPECT_EQ(first->name(), "short");
}

TEST_F(ServerSyncValueTest, ReadOnlyCollectionOfViews) {
  using Views = Vorl::Utils::ReadOnlyBase<ShortProfile>;
  EXPECT_FALSE(Views::GetReadOnlyCollection<ShortProfile>(nullptr).has_value());
  std::vector<std::shared_ptr<ShortProfile>> none;
  EXPECT_TRUE(Views::GetReadOnlyCollection(&none)->empty());
  std::vector<std::shared_ptr<ShortProfile>> list{std::make_shared<ShortProfile>(), std::make_shared<ShortProfile>()};
  auto views = Views::GetReadOnlyCollection(&list);
  ASSERT_EQ(views->size(), 2u);
  EXPECT_EQ((*views)[1], list[1]->readOnly());
}

}  // namespace
