/*
 * Checks that pools create objects lazily, cap their idle ones and clean writers, and that
 * preferences read through to the stored values.
 */
#include <gtest/gtest.h>

#include "engine/device/Preferences.h"
#include "games/session/PlayerPreference.h"
#include "games/session/Pools.h"
#include "support/TestSupport.h"

namespace {

using namespace Vorl::Session;

// Counts what the pool makes and destroys.
class CountingPool final : public BasePool<int*> {
 public:
  CountingPool(int min, int max) : BasePool(min, max) {}
  // Clear has to run here: once the base destructor runs, a virtual call no longer reaches this
  // class's Destroy.
  ~CountingPool() override { Clear(); }
  int made = 0, destroyed = 0, enabled = 0;

 protected:
  int* Create() override {
    ++made;
    return new int(0);
  }
  void Destroy(int* item) override {
    ++destroyed;
    delete item;
  }
  void Enable(int*) override { ++enabled; }
  void Disable(int*) override {}
};

TEST(SessionPools, FillOnFirstUseAndKeepAtMostTheMaximumIdle) {
  // Without a Get the pool never fills, so clearing it makes and destroys nothing.
  CountingPool unused(10, 100);
  unused.Clear();
  EXPECT_EQ(unused.made, 0);
  CountingPool pool(10, 100);
  int* first = pool.Get();
  EXPECT_EQ(pool.made, 10);
  EXPECT_EQ(pool.IdleCount(), 9);
  // Ten activations while filling and one more for the object handed out.
  EXPECT_EQ(pool.enabled, 11) << "each made object went through one activation before use";
  pool.Return(first);
  pool.Return(first);
  EXPECT_EQ(pool.IdleCount(), 10) << "a returned idle object is kept once";
  // With room for one idle object, a is kept and b is destroyed on its return.
  CountingPool small(1, 1);
  int* a = small.Get();
  int* b = small.Get();
  small.Return(a);
  small.Return(b);
  EXPECT_EQ(small.destroyed, 1);
  NetWriterPool writers(1, 2);
  ByteWriter* w = writers.Get();
  w->PutInt(7);
  writers.Return(w);
  // The single writer was returned above, so this Get hands out the same one, without the int it
  // held.
  EXPECT_EQ(writers.Get()->Length(), 0u) << "a writer comes back empty";
}

class SessionPreferences : public vorltest::EngineTest {};

TEST_F(SessionPreferences, ValuesReadTheStoreAndBoolsAreIntegers) {
  engine::Preferences::DeleteAll();
  PlayerPreference<bool> flag("Test#Flag", false);
  PlayerPreference<int> port("Test#Port", 6345);
  PlayerPreference<std::string> ip("Test#Ip", "127.0.0.1");
  EXPECT_EQ(port.Value(), 6345);
  EXPECT_FALSE(engine::Preferences::HasKey("Test#Port")) << "reading the default writes nothing";
  // A value other than 0 or 1 still has to read as true.
  engine::Preferences::SetInt("Test#Flag", 2);
  EXPECT_TRUE(flag.Value());
  flag.SetValue(false);
  // The fallback of -1 tells a stored 0 from a missing key.
  EXPECT_EQ(engine::Preferences::GetInt("Test#Flag", -1), 0);
  ip.SetValue("10.0.0.5");
  // Reading the file again proves that the value did not survive in memory only.
  engine::Preferences::Reload();
  EXPECT_EQ(ip.Value(), "10.0.0.5") << "a write reaches the file at once";
}

}  // namespace
