// The coin dialogs' goals, through the dialogs' manager with their real templates:
//  - the bank, preloaded as start-up leaves it, from the request to its first frame with 12 packs:
//    at most 50 ms; a refill of its 12 packs while it shows: at most 8 ms;
//  - not enough money from the request to its first frame: the first show at most 100 ms, a show
//    again (its template cached) at most 50 ms.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>

#include "data/config/GameConfig.h"
#include "dialogs/shop/BankDialog.h"
#include "dialogs/shop/NotEnoughMoneyDialog.h"
#include "engine/loop/Engine.h"
#include "engine/loop/Scene.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/Ui.h"
#include "shop/payments/bank/BankPack.h"
#include "ui/framework/UIManager.h"
#include "UiBenchSupport.h"

namespace {

using Vorl::FeatureDialogs::BankDialog;
using Vorl::FeatureDialogs::BankDialogView;
using Vorl::FeatureDialogs::NotEnoughMoneyDialog;

Vorl::UI::UIManager* MonetisationManager() {
  static Vorl::UI::UIManager* manager = nullptr;
  if (!manager || manager->isDestroyed()) {
    if (!Vorl::GameConfig::hasInstance()) engine::SceneObject::Create("GameConfig")->MakeComponent<Vorl::GameConfig>();
    manager = engine::SceneObject::Create("UIManager")->MakeComponent<Vorl::UI::UIManager>();
    engine::Engine::Frame(engine::Engine::kFrameTime);
  }
  return manager;
}

void MonetisationSettle() {
  // Past the hide animation and the 2 s of delayed destruction.
  for (int i = 0; i < 4; ++i) engine::Engine::Frame(1.0f);
  engine::Engine::ProcessEvents(0);
}

std::vector<Vorl::Payments::BankPackData> TwelvePacks() {
  std::vector<Vorl::Payments::BankPackData> packs;
  for (int i = 0; i < 12; ++i) {
    Vorl::Payments::BankPackData data;
    data.pack.sku = "coins_" + std::to_string(i);
    data.pack.count = 100 * (i + 1);
    data.pack.value = i % 6;
    data.pack.points = 10 * (i + 1);
    data.pack.stickers = {i % 5};
    data.storeMetadata.localizedPriceString = std::to_string(i) + ".99 €";
    data.storeMetadata.localizedPrice = i + 0.99;
    packs.push_back(std::move(data));
  }
  return packs;
}

BankDialog::ShowParameters TwelvePackBank() { return BankDialog::ShowParameters{"bench", TwelvePacks(), true}; }

void BM_BankShowTwelvePacks(benchmark::State& state) {
  auto* manager = MonetisationManager();
  manager->PreloadDialog<BankDialog>();
  MonetisationSettle();
  for (auto _ : state) {
    auto task = manager->ShowDialog<BankDialog>(Vorl::FeatureDialogs::BankShowParameter(TwelvePackBank()));
    engine::Engine::Frame(engine::Engine::kFrameTime);
    benchmark::DoNotOptimize(task);
    state.PauseTiming();
    auto* bank = dynamic_cast<BankDialog*>(manager->FindCachedDialog(&Vorl::UI::UiTypes::Of<BankDialog>()));
    auto* view = bank ? dynamic_cast<BankDialogView*>(bank->view()) : nullptr;
    if (!view || view->cells().size() != 12) state.SkipWithError("the bank did not show its 12 packs");
    manager->HideDialog<BankDialog>();
    MonetisationSettle();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_BankShowTwelvePacks)->Unit(benchmark::kMillisecond);

void BM_BankRefillTwelvePacks(benchmark::State& state) {
  auto* manager = MonetisationManager();
  auto task = manager->ShowDialog<BankDialog>(Vorl::FeatureDialogs::BankShowParameter(TwelvePackBank()));
  for (int i = 0; i < 5; ++i) engine::Engine::Frame(engine::Engine::kFrameTime);
  auto* bank = dynamic_cast<BankDialog*>(manager->FindCachedDialog(&Vorl::UI::UiTypes::Of<BankDialog>()));
  auto* view = bank ? dynamic_cast<BankDialogView*>(bank->view()) : nullptr;
  if (!view) {
    state.SkipWithError("the bank did not show");
    return;
  }
  const auto packs = TwelvePacks();
  for (auto _ : state) {
    view->SetProductPacks(packs);
    engine::Engine::Frame(engine::Engine::kFrameTime);
  }
  manager->HideDialog<BankDialog>();
  MonetisationSettle();
}
BENCHMARK(BM_BankRefillTwelvePacks)->Unit(benchmark::kMillisecond);

double ShowNotEnoughMoneyOnce(Vorl::UI::UIManager* manager) {
  const auto start = std::chrono::steady_clock::now();
  auto task = manager->ShowDialog<NotEnoughMoneyDialog>(NotEnoughMoneyDialog::Parameters{250, Vorl::UI::NotEnoughMoneyReason::TryKick});
  engine::Engine::Frame(engine::Engine::kFrameTime);
  const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  benchmark::DoNotOptimize(task);
  return manager->IsDialogVisible<NotEnoughMoneyDialog>() ? ms : -1;
}

// Each iteration a show to its first frame, then a hide that lets it go.
void NotEnoughMoneyShows(benchmark::State& state) {
  auto* manager = MonetisationManager();
  for (auto _ : state) {
    const double ms = ShowNotEnoughMoneyOnce(manager);
    if (ms < 0) state.SkipWithError("not enough money did not show");
    state.SetIterationTime(ms / 1000.0);
    state.PauseTiming();
    manager->HideDialog<NotEnoughMoneyDialog>();
    MonetisationSettle();
    state.ResumeTiming();
  }
}

// The very first show of the process: the template is read and compiled.
void BM_NotEnoughMoneyFirstShow(benchmark::State& state) { NotEnoughMoneyShows(state); }
BENCHMARK(BM_NotEnoughMoneyFirstShow)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_NotEnoughMoneyShowAgain(benchmark::State& state) { NotEnoughMoneyShows(state); }
BENCHMARK(BM_NotEnoughMoneyShowAgain)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  return uibench::RunUiBenchmarks(argc, argv, [](const benchgoals::Reporter& r) {
    // Main-thread processor time, as the framework's goals count it on a shared machine.
    benchgoals::Line("bank shown with 12 packs, request to first frame", r.CpuMs("BM_BankShowTwelvePacks"), "ms", true, 50);
    benchgoals::Line("bank's 12 packs filled again", r.CpuMs("BM_BankRefillTwelvePacks"), "ms", true, 8);
    benchgoals::Line("not enough money's first show, request to first frame",
                     r.CpuMs("BM_NotEnoughMoneyFirstShow/iterations:1/manual_time"), "ms", true, 100);
    benchgoals::Line("not enough money shown again", r.CpuMs("BM_NotEnoughMoneyShowAgain/manual_time"), "ms", true, 50);
  });
}
