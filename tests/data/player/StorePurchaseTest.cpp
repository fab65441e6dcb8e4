/*
 * Checks what IStorePurchase does with a gift when a store implements only purchases for the
 * buyer. The test calls the longest PurchasePack overload, which the store does not override, so
 * the interface's own version either passes the order on or fails the state. The coroutine is
 * stepped by the engine until it ends, and then the state and the store's record are compared.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/reactive/CoroutinesHost.h"
#include "core/reactive/ProgressState.h"
#include "data/player/IStorePurchase.h"
#include "engine/loop/Engine.h"

namespace Vorl {
namespace {

// A store that buys only for the buyer, as a feature's own store may: it records what it was
// asked to buy and ends each purchase as its store would.
class OwnPurchasesStore : public IStorePurchase {
 public:
  std::string StorePriceOf(const std::string&) const override { return "0.99 €"; }
  engine::Routine PurchasePack(Merovint::Utils::ProgressStatePtr state, std::string skuId, std::string placeFrom) override {
    bought.push_back(skuId + "@" + placeFrom);
    state->Complete();
    co_return;
  }
  // The source is added after a slash, so the record shows which of the two overloads was reached.
  engine::Routine PurchasePack(Merovint::Utils::ProgressStatePtr state, std::string skuId, std::string placeFrom,
                               std::string source) override {
    bought.push_back(skuId + "@" + placeFrom + "/" + source);
    state->Complete();
    co_return;
  }
  using IStorePurchase::PurchasePack;
  // Overriding two overloads hides the inherited ones, and the using line above makes them
  // callable again.
  std::vector<std::string> bought;
};

std::shared_ptr<Merovint::Utils::ProgressState> BuyThrough(IStorePurchase& store, uint64_t idUserTo) {
  auto state = std::make_shared<Merovint::Utils::ProgressState>();
  auto run = Merovint::Utils::CoroutinesHost::StartCoroutine(store.PurchasePack(state, "pass_gift", "vorl_pass", 0, "sale", idUserTo));
  // The routine only advances with engine frames; the bound keeps one that never ends from hanging
  // the test.
  engine::Engine::StepUntil([&] { return !run.IsRunning(); }, 60, engine::Engine::kFrameTime, 1);
  return state;
}

TEST(StorePurchaseTest, AGiftThroughAStoreThatCannotGiftFailsAndBuysNothingForTheBuyer) {
  OwnPurchasesStore store;
  const auto gift = BuyThrough(store, 4242);
  EXPECT_TRUE(gift->isFailed()) << "a gift the store cannot make is a failure the caller hears";
  EXPECT_TRUE(store.bought.empty()) << "nothing is bought for the buyer in the friend's place";

  // Recipient 0 means the buyer, so the same call now goes through.
  const auto own = BuyThrough(store, 0);
  EXPECT_TRUE(own->isSuccess());
  EXPECT_EQ(store.bought, std::vector<std::string>{"pass_gift@vorl_pass/sale"}) << "the buyer's own purchase keeps its source";
}

}  // namespace
}  // namespace Vorl
