// The coin dialogs' goals, through the dialogs' manager with their real templates:
//  - the bank, preloaded as start-up leaves it, from the request to its first frame with 12 packs:
//    at most 50 ms; a refill of its 12 packs while it shows: at most 8 ms;
//  - not enough money from the request to its first frame: the first show at most 100 ms, a show
//    again (its template cached) at most 50 ms; the same over every other shop dialog, each shown
//    with its gallery sample: the longest first show and the longest show again;
//  - a coin flight of 20 pieces on the app's reward stage: no frame over 16.7 ms from the first
//    piece's launch to the last one's landing.
#include <benchmark/benchmark.h>

#include <time.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <string>
#include <vector>

#include "data/config/GameConfig.h"
#include "dialogs/shop/BankDialog.h"
#include "dialogs/shop/NotEnoughMoneyDialog.h"
#include "engine/loop/Engine.h"
#include "engine/loop/Scene.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/Ui.h"
#include "engine/ui/RectTransform.h"
#include "net/records/ProductType.h"
#include "shop/payments/bank/BankPack.h"
#include "ui/framework/Gallery.h"
#include "ui/framework/UIManager.h"
#include "ui/widgets/effects/FlyingItemsAnimator.h"
#include "ui/widgets/effects/FlyingItemsTarget.h"
#include "ui/widgets/effects/FlyingPrizesAnimator.h"
#include "FlightsBenchSupport.h"
#include "UiBenchSupport.h"

namespace {

using Vorl::FeatureDialogs::BankDialog;
using Vorl::FeatureDialogs::BankDialogView;
using Vorl::FeatureDialogs::NotEnoughMoneyDialog;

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
  auto* manager = uibench::DialogManager(true);
  manager->PreloadDialog<BankDialog>();
  uibench::SettleDialogs(4);
  for (auto _ : state) {
    auto task = manager->ShowDialog<BankDialog>(Vorl::FeatureDialogs::BankShowParameter(TwelvePackBank()));
    engine::Engine::Frame(engine::Engine::kFrameTime);
    benchmark::DoNotOptimize(task);
    state.PauseTiming();
    auto* bank = dynamic_cast<BankDialog*>(manager->FindCachedDialog(&Vorl::UI::UiTypes::Of<BankDialog>()));
    auto* view = bank ? dynamic_cast<BankDialogView*>(bank->view()) : nullptr;
    if (!view || view->cells().size() != 12) state.SkipWithError("the bank did not show its 12 packs");
    manager->HideDialog<BankDialog>();
    uibench::SettleDialogs(4);
    state.ResumeTiming();
  }
}
BENCHMARK(BM_BankShowTwelvePacks)->Unit(benchmark::kMillisecond);

void BM_BankRefillTwelvePacks(benchmark::State& state) {
  auto* manager = uibench::DialogManager(true);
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
  uibench::SettleDialogs(4);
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
  auto* manager = uibench::DialogManager(true);
  for (auto _ : state) {
    const double ms = ShowNotEnoughMoneyOnce(manager);
    if (ms < 0) state.SkipWithError("not enough money did not show");
    state.SetIterationTime(ms / 1000.0);
    state.PauseTiming();
    manager->HideDialog<NotEnoughMoneyDialog>();
    uibench::SettleDialogs(4);
    state.ResumeTiming();
  }
}

// The very first show of the process: the template is read and compiled.
void BM_NotEnoughMoneyFirstShow(benchmark::State& state) { NotEnoughMoneyShows(state); }
BENCHMARK(BM_NotEnoughMoneyFirstShow)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_NotEnoughMoneyShowAgain(benchmark::State& state) { NotEnoughMoneyShows(state); }
BENCHMARK(BM_NotEnoughMoneyShowAgain)->UseManualTime()->Unit(benchmark::kMillisecond);

// The main thread's processor time, as the goals count it on a shared machine.
double MonetisationThreadMs() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

// The shop's other dialogs that show from their own gallery sample, with no game behind them (the
// bank and not enough money have their own figures above; the offers' dialogs need their
// controllers' records and are left out).
constexpr const char* kShopDialogs[] = {
    "X2ClanDialog", "X2ContestDialog", "X2StickersDialog", "X4PromoDialog", "LootBoxPreviewDialog", "MagicBoxesDialog",
    "IapsNotInitializedDialog", "PayWallMesageRestrictionDialog", "PayWallRoomRestrictionDialog", "RemarketingBoxDialog",
    "RetroStoreReceiveRewardDialog", "PreviewRichEffectDialog", "PreviewEffectDialog", "PreviewMutualVorlAnimatedDialog",
    "CoinsBonusSalePromoDialog", "SaleDialog", "SpecialOfferDialog",
    "TripleOfferDialog", "VipPromoDialog", "VipCongratsDialog", "VipDailyRewardDialog", "VipVorlDialog",
    "VipSystemLevelIncreasedDialog", "VipSystemSaleDialog", "VipSalePointGuestDialog", "VipSalePointGiftDialog",
    "VipSubscriptionFeatureWallDialog", "VipSubscriptionFeatureWithSlideDialog", "VipSubscriptionPaidDialog", "VipTrialDialog"};

// One show from the request to its first frame, main-thread milliseconds; below 0 when the
// dialog was not up after that frame (it closed itself for want of data).
double ShowShopDialogOnce(Vorl::UI::UIManager* manager, const Vorl::UI::GallerySample& sample) {
  const std::any parameter = sample.parameter ? sample.parameter() : std::any();
  const double start = MonetisationThreadMs();
  auto task = manager->ShowDialog(sample.type, parameter);
  engine::Engine::Frame(engine::Engine::kFrameTime);
  const double ms = MonetisationThreadMs() - start;
  benchmark::DoNotOptimize(task);
  bool shown = false;
  for (auto* dialog : manager->visibleDialogs()) shown = shown || sample.type->IsExactTypeOf(dialog);
  return shown ? ms : -1;
}

void HideShopDialogs(Vorl::UI::UIManager* manager) {
  for (auto* dialog : manager->visibleDialogs())
    if (dialog->view()) dialog->view()->Hide();
  uibench::SettleDialogs(4);
}

// One run over the shop's dialogs: each one's first show of the process, then a show again.
void BM_ShopDialogsFirstAndAgain(benchmark::State& state) {
  auto* manager = uibench::DialogManager(true);
  HideShopDialogs(manager);
  double longestFirst = 0, longestAgain = 0;
  int measured = 0, closedThemselves = 0;
  std::string slowestFirst, slowestAgain;
  for (auto _ : state) {
    for (const char* name : kShopDialogs) {
      const Vorl::UI::GallerySample* sample = nullptr;
      for (const auto& candidate : Vorl::UI::Gallery::samples())
        if (!sample && candidate.type && candidate.type->name() == name) sample = &candidate;
      if (!sample) {
        state.SkipWithError((std::string("no sample of ") + name).c_str());
        return;
      }
      const double first = ShowShopDialogOnce(manager, *sample);
      HideShopDialogs(manager);
      const double again = ShowShopDialogOnce(manager, *sample);
      HideShopDialogs(manager);
      if (first < 0 || again < 0) {
        ++closedThemselves;
        continue;
      }
      ++measured;
      if (first > longestFirst) longestFirst = first, slowestFirst = name;
      if (again > longestAgain) longestAgain = again, slowestAgain = name;
    }
  }
  state.counters["longest_first_ms"] = longestFirst;
  state.counters["longest_again_ms"] = longestAgain;
  state.counters["dialogs"] = measured;
  state.counters["closed_themselves"] = closedThemselves;
  state.SetLabel("first: " + slowestFirst + ", again: " + slowestAgain);
}
BENCHMARK(BM_ShopDialogsFirstAndAgain)->Iterations(1)->Unit(benchmark::kMillisecond);

// 20 coin pieces from the middle of the screen to the coin counter on the app's reward stage,
// every frame timed from the first launch to the last landing.
void BM_CoinFlightTwentyPieces(benchmark::State& state) {
  auto* stage = engine::Prefabs::Instantiate("Widgets/hdpi/FlyingPrizes", engine::Ui::canvas());
  auto* mover = stage ? stage->FindComponent<Vorl::Widgets::FlyingItemsAnimator>() : nullptr;
  auto* prizes = stage ? stage->FindComponent<Vorl::Widgets::FlyingPrizesAnimator>() : nullptr;
  if (!mover || !prizes) {
    state.SkipWithError("the reward stage has no animators");
    return;
  }
  if (mover->animationTypesParameters.empty()) mover->animationTypesParameters = {flightsbench::Gift()};
  engine::Engine::Frame(engine::Engine::kFrameTime);
  for (auto& config : prizes->_productsConfigs) config.smallPartSize = config.middlePartSize = config.largePartSize = 10;
  auto* counterObject = engine::SceneObject::Create("CoinsCounter", engine::Ui::canvas());
  auto* counterRect = counterObject->MakeComponent<engine::RectTransform>();
  counterRect->SetSize({48, 48});
  counterRect->SetPosition({480, 40, 0});
  counterObject->SetActive(false);
  counterObject->MakeComponent<Vorl::Widgets::FlyingItemsTarget>()->SetItemsType("coins");
  counterObject->SetActive(true);
  auto* beginObject = engine::SceneObject::Create("BoughtPack", engine::Ui::canvas());
  auto* begin = beginObject->MakeComponent<engine::RectTransform>();
  begin->SetSize({96, 96});
  begin->SetPosition({270, 500, 0});
  double longest = 0;
  int frames = 0, mostInTheAir = 0;
  for (auto _ : state) {
    bool landed = false;
    prizes->Animate(Vorl::ProductType::Coins, begin, 200, nullptr);
    prizes->Flush(nullptr, [&] { landed = true; });
    for (int frame = 0; frame < 600 && !landed; ++frame) {
      const double start = MonetisationThreadMs();
      engine::Engine::Frame(engine::Engine::kFrameTime);
      longest = std::max(longest, MonetisationThreadMs() - start);
      mostInTheAir = std::max(mostInTheAir, mover->flyingCount());
      ++frames;
    }
    if (!landed) state.SkipWithError("the coins did not land");
  }
  state.counters["longest_frame_ms"] = longest;
  state.counters["frames"] = frames;
  state.counters["most_in_the_air"] = mostInTheAir;
  engine::SceneObject::Destroy(stage);
  engine::SceneObject::Destroy(counterObject);
  engine::SceneObject::Destroy(beginObject);
  uibench::SettleDialogs(4);
}
BENCHMARK(BM_CoinFlightTwentyPieces)->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  return uibench::RunUiBenchmarks(argc, argv, [](const benchgoals::Reporter& r) {
    // Main-thread processor time, as the framework's goals count it on a shared machine.
    benchgoals::Line("bank shown with 12 packs, request to first frame", r.CpuMs("BM_BankShowTwelvePacks"), "ms", true, 50);
    benchgoals::Line("bank's 12 packs filled again", r.CpuMs("BM_BankRefillTwelvePacks"), "ms", true, 8);
    benchgoals::Line("not enough money's first show, request to first frame",
                     r.CpuMs("BM_NotEnoughMoneyFirstShow/iterations:1/manual_time"), "ms", true, 100);
    benchgoals::Line("not enough money shown again", r.CpuMs("BM_NotEnoughMoneyShowAgain/manual_time"), "ms", true, 50);
    const std::string shop = "BM_ShopDialogsFirstAndAgain/iterations:1";
    benchgoals::Line("the shop dialogs' longest first show, request to first frame", r.Counter(shop, "longest_first_ms"), "ms", true,
                     100, {}, std::to_string(static_cast<int>(r.Counter(shop, "dialogs"))) + " dialogs");
    benchgoals::Line("the shop dialogs' longest show again", r.Counter(shop, "longest_again_ms"), "ms", true, 50);
    benchgoals::Line("longest frame of a 20-piece coin flight",
                     r.Counter("BM_CoinFlightTwentyPieces/iterations:3", "longest_frame_ms"), "ms", true, 16.7);
  });
}
