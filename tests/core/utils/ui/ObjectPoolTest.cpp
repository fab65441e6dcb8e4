/*
 * Checks object pooling: a template is copied into numbered instances, which are taken, returned
 * and handed out again by one pool per template. The static calls find the pool through a shared
 * manager, and the tests fetch the same pool to read its counts. A counting component on the
 * templates shows when instances are torn down and reset. Destruction finishes during a frame, so
 * tests call Step before they look for destroyed objects. Delays are covered by running a number
 * of frames of fixed length.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include "core/utils/ui/DestroyAfterDelay.h"
#include "core/utils/ui/ObjectPool.h"
#include "core/utils/ui/ObjectPoolManager.h"
#include "core/utils/ui/PoolableObject.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/RectTransform.h"
#include "engine/loop/Scene.h"
#include "engine/loop/SceneLoader.h"
#include "engine/ui/UiElements.h"
#include "engine/ui/Ui.h"
#include "support/TestSupport.h"

namespace {

using engine::SceneObject;
using engine::RectTransform;
using Vorl::Utils::Pooling::IStateReset;
using Vorl::Utils::Pooling::ITearDown;
using Vorl::Utils::Pooling::ObjectPool;
using Vorl::Utils::Pooling::ObjectPoolManager;
using Vorl::Utils::Pooling::PoolableObject;

// Counts its resets and teardowns; copied with its pooled object.
class Counter : public engine::Component, public IStateReset, public ITearDown {
 public:
  int resets = 0;
  int teardowns = 0;
  std::function<void()> onTearDown;
  void ResetState() override { ++resets; }
  void TearDown() override {
    ++teardowns;
    if (onTearDown) onTearDown();
  }
  // Returns a new Counter instead of a copy of this one, so an instance starts with zero counts
  // and no callback, whatever its template holds.
  std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<Counter>(); }
};

class ObjectPoolTest : public vorltest::EngineTest {
 protected:
  // The template is inactive, yet its instances become active when taken. Its name matters, as
  // instances are called by it plus a number.
  SceneObject* MakeTemplate(const char* name = "Cell") {
    SceneObject* t = SceneObject::Create(name, engine::Ui::canvas());
    t->MakeComponent<RectTransform>()->SetSize({80, 40});
    t->MakeComponent<Counter>();
    t->SetActive(false);
    return t;
  }
  SceneObject* Parent() {
    SceneObject* p = SceneObject::Create("Parent", engine::Ui::canvas());
    p->MakeComponent<RectTransform>()->SetSize({400, 400});
    return p;
  }
  // Asking for a pool makes it if the template has none yet, so a test can use this before the
  // first take.
  std::shared_ptr<ObjectPool> PoolOf(SceneObject* t) { return ObjectPoolManager::Get()->GetPool(t); }
};

TEST_F(ObjectPoolTest, FirstTakeMakesInstanceZeroAndReturnAndTakeGiveItBackReset) {
  SceneObject* tmpl = MakeTemplate();
  SceneObject* parent = Parent();
  SceneObject* first = ObjectPool::Take(tmpl, parent);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->name(), "Cell 0");
  EXPECT_TRUE(first->isActive());
  EXPECT_EQ(first->parent(), parent);
  // No reset on the first take: a new instance has no earlier use to clear.
  EXPECT_EQ(first->FindComponent<Counter>()->resets, 0);
  auto pool = PoolOf(tmpl);
  EXPECT_EQ(pool->NumTotal(), 1);
  EXPECT_EQ(pool->NumAvailable(), 0);

  auto* rt = RectTransform::Of(first);
  // Noted before the changes below, as the place a later take has to restore.
  const engine::Vector3 madeAt = rt->localPosition();
  rt->SetLocalPosition({33, 44, 0});
  rt->SetLocalScale({2, 2, 1});
  rt->SetLocalEulerZ(30);
  // A return detaches and deactivates the instance and tears it down once. It stays alive, so the
  // pointer may still be used.
  ObjectPool::ReturnOrDestroy(first);
  EXPECT_FALSE(first->isActive());
  EXPECT_EQ(first->parent(), nullptr);
  EXPECT_EQ(pool->NumAvailable(), 1);
  EXPECT_EQ(first->FindComponent<Counter>()->teardowns, 1);

  // The same object comes back, reset once, with the position, scale and rotation set above
  // undone.
  SceneObject* again = ObjectPool::Take(tmpl, parent);
  EXPECT_EQ(again, first);
  EXPECT_EQ(again->FindComponent<Counter>()->resets, 1);
  EXPECT_NEAR(rt->localPosition().x, madeAt.x, 0.01f);
  EXPECT_NEAR(rt->localPosition().y, madeAt.y, 0.01f);
  EXPECT_FLOAT_EQ(rt->localScale().x, 1.0f);
  EXPECT_NEAR(rt->localEulerZ(), 0.0f, 0.01f);

  // Placed with a position, it keeps the scale of its previous use.
  rt->SetLocalScale({3, 3, 1});
  ObjectPool::ReturnOrDestroy(again);
  // This form sets the world position itself and leaves the scale alone, so the 3 set before the
  // return is still there.
  SceneObject* placed = ObjectPool::Take(tmpl, {100, 200, 0}, engine::Quaternion{}, parent);
  EXPECT_EQ(placed, first);
  EXPECT_FLOAT_EQ(rt->localScale().x, 3.0f);
  EXPECT_NEAR(rt->position().x, 100, 0.01f);
  EXPECT_NEAR(rt->position().y, 200, 0.01f);
}

TEST_F(ObjectPoolTest, ReturningTwiceLogsOnceAndChangesNothing) {
  SceneObject* tmpl = MakeTemplate();
  SceneObject* obj = ObjectPool::Take(tmpl, Parent());
  // Capture starts before the first return, so a single error line shows that the first was silent
  // and the second was the one refused.
  vorltest::LogCapture log;
  ObjectPool::ReturnOrDestroy(obj);
  ObjectPool::ReturnOrDestroy(obj);
  EXPECT_EQ(PoolOf(tmpl)->NumAvailable(), 1);
  const auto errors = log.Lines(engine::LogLevel::Error);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("[ObjectPool] Attempt to return object Cell 0 to pool that is already in the pool."),
            std::string::npos);
}

TEST_F(ObjectPoolTest, DestroyedInstancesLeaveTheCountsAndAreSkipped) {
  SceneObject* tmpl = MakeTemplate();
  SceneObject* parent = Parent();
  SceneObject* a = ObjectPool::Take(tmpl, parent);
  SceneObject* b = ObjectPool::Take(tmpl, parent);
  auto pool = PoolOf(tmpl);
  EXPECT_EQ(pool->NumTotal(), 2);
  // Destroyed while in use, the instance drops out of the total, from 2 to 1, once the frame has
  // run.
  SceneObject::Destroy(a);  // taken
  Step();
  EXPECT_EQ(pool->NumTotal(), 1);
  ObjectPool::ReturnOrDestroy(b);
  SceneObject::Destroy(b);  // available: a dead entry stays until a take skips it
  Step();
  EXPECT_EQ(pool->NumAvailable(), 1);
  SceneObject* c = ObjectPool::Take(tmpl, parent);
  // The take skips the dead entry for b and makes a new instance. Numbers 0 and 1 were used, and
  // numbering goes on instead of filling gaps.
  EXPECT_EQ(c->name(), "Cell 2");
  EXPECT_EQ(pool->NumAvailable(), 0);
}

TEST_F(ObjectPoolTest, GrowShrinkAndClear) {
  SceneObject* tmpl = MakeTemplate();
  auto pool = PoolOf(tmpl);
  // Makes instances 0 to 2 ahead of use; the take below gets the first made.
  pool->GrowPool(3);
  SceneObject* taken = pool->TakeFromPool(Parent());
  EXPECT_EQ(taken->name(), "Cell 0");
  EXPECT_EQ(pool->NumAvailable(), 2);
  // The target counts taken instances too: one taken and two available make 3, so two are added,
  // Cell 3 and Cell 4.
  pool->GrowPoolTo(5);
  EXPECT_EQ(pool->NumTotal(), 5);
  EXPECT_NE(engine::Scene::Find("Cell 4"), nullptr);
  EXPECT_EQ(engine::Scene::Find("Cell 5"), nullptr);
  // Asking for more than the 4 available removes those and stops. The taken Cell 0 isn't touched,
  // as the search after the frame shows.
  pool->ShrinkPool(10);
  EXPECT_EQ(pool->NumAvailable(), 0);
  Step();
  EXPECT_EQ(engine::Scene::Find("Cell 1"), nullptr);
  EXPECT_NE(engine::Scene::Find("Cell 0"), nullptr);
}

TEST_F(ObjectPoolTest, NonPooledObjectsAreDestroyedAndNestedPooledOnesGoBackParentFirst) {
  SceneObject* plain = SceneObject::Create("Plain", Parent());
  // An object that no pool made is detached at once and destroyed; by name it is gone after the
  // frame.
  ObjectPool::ReturnOrDestroy(plain);
  EXPECT_EQ(plain->parent(), nullptr);
  Step();
  EXPECT_EQ(engine::Scene::Find("Plain"), nullptr);

  SceneObject* rowTmpl = MakeTemplate("Row");
  SceneObject* iconTmpl = MakeTemplate("Icon");
  SceneObject* row = ObjectPool::Take(rowTmpl, Parent());
  // The icons are pooled from their own template but placed inside the row, so returning the row
  // has to deal with them too.
  SceneObject* i1 = ObjectPool::Take(iconTmpl, row);
  SceneObject* i2 = ObjectPool::Take(iconTmpl, row);
  std::vector<std::string> order;
  // The object is captured by value, since the loop variable changes; the list is captured by
  // reference so that the three callbacks share it.
  for (SceneObject* o : {row, i1, i2})
    o->FindComponent<Counter>()->onTearDown = [&order, o] { order.push_back(o->name()); };
  ObjectPool::ReturnOrDestroy(row);
  // The row is torn down before the icons inside it, so its teardown runs ahead of theirs. Each
  // then goes to the pool of its own template, detached from the row.
  EXPECT_EQ(order, (std::vector<std::string>{"Row 0", "Icon 0", "Icon 1"}));
  EXPECT_EQ(PoolOf(rowTmpl)->NumAvailable(), 1);
  EXPECT_EQ(PoolOf(iconTmpl)->NumAvailable(), 2);
  EXPECT_EQ(i1->parent(), nullptr);
}

TEST_F(ObjectPoolTest, TakeByComponentAndMissingArguments) {
  SceneObject* tmpl = MakeTemplate();
  // Taking by component copies the whole object and returns the matching component of the copy,
  // not that of the template.
  Counter* copy = ObjectPool::Take(tmpl->FindComponent<Counter>(), Parent());
  ASSERT_NE(copy, nullptr);
  EXPECT_NE(copy->sceneObject(), tmpl);
  // Written out instead of EXPECT_THROW in order to read the message, which has to name the
  // component type, the one clue when the argument is null.
  try {
    ObjectPool::Take(static_cast<Counter*>(nullptr), nullptr);
    FAIL();
  } catch (const std::invalid_argument& e) {
    EXPECT_NE(std::string(e.what()).find("Counter"), std::string::npos);
  }
  EXPECT_THROW(ObjectPoolManager::Get()->GetPool(nullptr), std::invalid_argument);
}

TEST_F(ObjectPoolTest, PrefabTemplatesArePooledAsNewInstancesOfTheirPrefab) {
  // The template here is part of an instantiated dialog, not an object built in code. The checks
  // show that its copy is active inside the grid and carries the prefab's components.
  SceneObject* dialog = engine::Prefabs::Instantiate("Dialogs/hdpi/SampleRewardDlg", engine::Ui::canvas());
  SceneObject* tmpl = engine::TemplateParts(dialog).GetTemplate("_cellPrefab");
  SceneObject* grid = engine::TemplateParts(dialog).GetObject("_rewardsGrid");
  SceneObject* cell = ObjectPool::Take(tmpl, grid);
  EXPECT_EQ(cell->name(), "_cellPrefab 0");
  EXPECT_TRUE(cell->isActiveInTree());
  EXPECT_NE(cell->FindComponent<engine::OpacityGroup>(), nullptr);
}

TEST_F(ObjectPoolTest, SceneUnloadForgetsEmptiedPoolsSoNumberingStartsAgain) {
  SceneObject* tmpl = MakeTemplate();
  SceneObject* taken = ObjectPool::Take(tmpl, Parent());
  SceneObject::Destroy(taken);
  Step();
  // Called directly, without unloading a scene. The pool's one instance is gone by now, so the
  // manager drops the pool; had it been kept, the next take would be named Cell 1.
  ObjectPoolManager::Get()->HandleSceneUnloaded("Scenes/hdpi/Room");
  EXPECT_TRUE(ObjectPoolManager::Get()->PoolsByTemplate().empty());
  EXPECT_EQ(ObjectPool::Take(tmpl, Parent())->name(), "Cell 0");
}

TEST_F(ObjectPoolTest, ATemplateMadeWhereADestroyedOneWasGetsAPoolOfItsOwn) {
  SceneObject* old = MakeTemplate();
  ObjectPool::Take(old, Parent());
  // Holding the old pool keeps it alive, so the new pool can't be made at its address and the
  // comparison below means something.
  const std::shared_ptr<ObjectPool> oldPool = PoolOf(old);
  // Kept just for comparing addresses and never read through, as the object there is about to be
  // destroyed.
  const auto* oldAddress = reinterpret_cast<std::uintptr_t*>(old);
  SceneObject::Destroy(old);
  Step();
  // The allocator hands a freed place to the next object of its size, most of the time.
  SceneObject* same = nullptr;
  // Templates that land elsewhere are left alive, so each further try gets another place. If none
  // of the 64 matches, the test is skipped, because reuse of memory is up to the allocator.
  for (int i = 0; i < 64 && !same; ++i) {
    SceneObject* t = MakeTemplate("Other");
    if (reinterpret_cast<std::uintptr_t*>(t) == oldAddress) same = t;
  }
  if (!same) GTEST_SKIP() << "no object was made where the destroyed template was";
  // A lookup by address alone would find the destroyed template's pool here. The new template has
  // to get its own, with its own numbering from 0.
  const std::shared_ptr<ObjectPool> pool = PoolOf(same);
  EXPECT_NE(pool, oldPool);
  EXPECT_EQ(pool->Template(), same);
  EXPECT_EQ(ObjectPool::Take(same, Parent())->name(), "Other 0");
}

TEST_F(ObjectPoolTest, DelayedReturnsAndDestroyAfterDelay) {
  SceneObject* tmpl = MakeTemplate();
  SceneObject* obj = ObjectPool::Take(tmpl, Parent());
  vorltest::LogCapture log;
  ObjectPool::ReturnOrDestroy(obj, 0.5f);
  // Refused, as the first delay is still running: the object stays for the 0.5 s asked for first.
  ObjectPool::ReturnOrDestroy(obj, 0.1f);
  EXPECT_TRUE(log.Contains("[ObjectPool] Attempt to call ReturnOrDestroy with delay on Cell 0 who is already waiting "
                           "for delayed ReturnOrDestroy.",
                           engine::LogLevel::Error));
  // 20 frames of 0.02 s are 0.4 s, past the refused 0.1 s but short of 0.5 s. Six more make 0.52
  // s, and the object has been returned.
  Step(20, 0.02f);
  EXPECT_TRUE(obj->isActive());
  Step(6, 0.02f);
  EXPECT_FALSE(obj->isActive());
  ObjectPool::ReturnOrDestroy(ObjectPool::Take(tmpl, Parent()), 0.1f);  // waiting again is allowed

  SceneObject* fxTmpl = MakeTemplate("Sparkle");
  fxTmpl->MakeComponent<Vorl::Utils::DestroyAfterDelay>();
  SceneObject* fx = ObjectPool::Take(fxTmpl, Parent());
  auto pool = PoolOf(fxTmpl);
  // 0.9 s, just short of the component's delay; the next six frames reach 1.02 s. The instance
  // then goes back to its pool instead of being destroyed, so the same object can be taken again.
  Step(45, 0.02f);
  EXPECT_TRUE(fx->isActive());
  Step(6, 0.02f);  // 1 s after its activation
  EXPECT_FALSE(fx->isActive());
  EXPECT_EQ(pool->NumAvailable(), 1);
  EXPECT_EQ(ObjectPool::Take(fxTmpl, Parent()), fx);  // its timer starts again
  // Another 0.9 s from the second take. A timer that had kept its old value would have switched
  // the object off by now.
  Step(45, 0.02f);
  EXPECT_TRUE(fx->isActive());
  Step(6, 0.02f);
  EXPECT_FALSE(fx->isActive());
}

}  // namespace
