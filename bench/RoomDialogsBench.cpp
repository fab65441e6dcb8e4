// The room dialogs' goals, through the dialogs' manager with their real templates:
//  - the roulette's bet history filled with 200 records (a row made from its template for each
//    record in sight) and its first frame: at most 16 ms, against the same dialog filled with none
//    (BM_BetHistory200Fill against BM_BetHistoryEmptyFill);
//  - one live record put on top of those 200 and its frame: at most 1 ms (BM_BetHistoryLiveRecord);
//  - the truth-or-dare competition's table of 100 pairs from the request to its first frame: at
//    most 10 ms, against the same table of 2 pairs (BM_Competition100Pairs against
//    BM_Competition2Pairs).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "data/config/GameConfig.h"
#include "data/player/IToDCompetitionBoard.h"
#include "dialogs/games/FruitRouletteBetHistoryDialog.h"
#include "dialogs/games/ToDCompetitionDialogs.h"
#include "engine/loop/Engine.h"
#include "engine/loop/Scene.h"
#include "net/records/FruitRouletteRecords.h"
#include "net/records/ShortProfile.h"
#include "net/records/TruthOrDareRecords.h"
#include "ui/framework/UIManager.h"
#include "BenchGoals.h"
#include "UiBenchSupport.h"

namespace {

using Vorl::FeatureDialogs::FruitRouletteBetHistoryDialog;
using Vorl::FeatureDialogs::FruitRouletteBetHistoryDialogView;
using Vorl::UI::Dialogs::ToDCompetitionDialogParameters;
using Vorl::UI::Dialogs::ToDCompetitionLeaderboardDialog;
using Vorl::UI::Dialogs::ToDCompetitionLeaderboardDialogView;

std::vector<Vorl::Config::FruitRouletteLastBetInfo> Bets(int count) {
  std::vector<Vorl::Config::FruitRouletteLastBetInfo> bets;
  for (int i = 0; i < count; ++i)
    bets.emplace_back(10'000 - i, i % 8 + 1, 1'700'000'000ULL - 60ULL * i,
                      std::vector<Vorl::Config::FruitRouletteBet>{{100ULL * (i % 5 + 1), i % 8 + 1}, {50, (i + 3) % 8 + 1}});
  return bets;
}

// The history shown (without a controller it lists nothing), a frame to settle its appearance.
FruitRouletteBetHistoryDialogView* ShowHistory(Vorl::UI::UIManager* manager) {
  manager->ShowDialog<FruitRouletteBetHistoryDialog>(std::any());
  for (int i = 0; i < 5; ++i) engine::Engine::Frame(engine::Engine::kFrameTime);
  auto* dialog = dynamic_cast<FruitRouletteBetHistoryDialog*>(manager->FindCachedDialog(&Vorl::UI::UiTypes::Of<FruitRouletteBetHistoryDialog>()));
  return dialog ? dynamic_cast<FruitRouletteBetHistoryDialogView*>(dialog->view()) : nullptr;
}

void HistoryFill(benchmark::State& state, int count) {
  auto* manager = uibench::DialogManager(true);
  auto* view = ShowHistory(manager);
  if (!view) {
    state.SkipWithError("the bet history did not show");
    return;
  }
  const auto bets = Bets(count);
  bool listed = true;
  size_t inSight = 0;
  for (auto _ : state) {
    view->Initialize(&bets);
    engine::Engine::Frame(engine::Engine::kFrameTime);
    state.PauseTiming();
    inSight = view->records().size();
    listed = listed && view->recordCount() == count && (count == 0) == (inSight == 0);
    view->Clear();
    engine::Engine::Frame(engine::Engine::kFrameTime);
    state.ResumeTiming();
  }
  if (!listed) state.SkipWithError("the list does not hold the records, or shows none of them");
  state.counters["rows"] = static_cast<double>(inSight);
  manager->HideDialog<FruitRouletteBetHistoryDialog>();
  uibench::SettleDialogs(4);
}

void BM_BetHistory200Fill(benchmark::State& state) { HistoryFill(state, 200); }
BENCHMARK(BM_BetHistory200Fill)->Unit(benchmark::kMillisecond);
void BM_BetHistoryEmptyFill(benchmark::State& state) { HistoryFill(state, 0); }
BENCHMARK(BM_BetHistoryEmptyFill)->Unit(benchmark::kMillisecond);

void BM_BetHistoryLiveRecord(benchmark::State& state) {
  auto* manager = uibench::DialogManager(true);
  auto* view = ShowHistory(manager);
  if (!view) {
    state.SkipWithError("the bet history did not show");
    return;
  }
  const auto bets = Bets(200);
  const auto live = Bets(1).front();
  view->Initialize(&bets);
  engine::Engine::Frame(engine::Engine::kFrameTime);
  int added = 0;
  for (auto _ : state) {
    view->OnNewBetAdded(live);
    engine::Engine::Frame(engine::Engine::kFrameTime);
    if (++added == 200) {
      // Back to 200 rows now and then, so the list stays the size the goal names.
      state.PauseTiming();
      view->Initialize(&bets);
      engine::Engine::Frame(engine::Engine::kFrameTime);
      added = 0;
      state.ResumeTiming();
    }
  }
  if (view->recordCount() != 200 + added || view->records().empty()) state.SkipWithError("the live records are not listed in sight");
  manager->HideDialog<FruitRouletteBetHistoryDialog>();
  uibench::SettleDialogs(4);
}
BENCHMARK(BM_BetHistoryLiveRecord)->Unit(benchmark::kMillisecond);

std::shared_ptr<Vorl::Config::ToDCompetitionLeader> Leader(uint64_t id, int points, int place) {
  auto leader = std::make_shared<Vorl::Config::ToDCompetitionLeader>();
  leader->user = std::make_shared<Vorl::ShortProfile>();
  leader->user->userId = id;
  leader->user->firstName = "Player " + std::to_string(id);
  leader->points = points;
  leader->place = place;
  leader->rankId = place % 3;
  return leader;
}

std::shared_ptr<Vorl::ToDCompetitionState> Competition(int pairs) {
  auto competition = std::make_shared<Vorl::ToDCompetitionState>();
  competition->competitionId = "bench";
  competition->isActive = true;
  competition->currentRound = 3;
  competition->totalRounds = 5;
  for (int i = 0; i < pairs; ++i)
    competition->leaderboard.push_back(std::make_shared<Vorl::Config::ToDCompetitionLeaderPair>(
        Leader(2 * i + 1, 1000 - i, i + 1), Leader(2 * i + 2, 999 - i, i + 1), 0));
  return competition;
}

void CompetitionShows(benchmark::State& state, int pairs) {
  auto* manager = uibench::DialogManager(true);
  const auto competition = Competition(pairs);
  for (auto _ : state) {
    manager->ShowDialog<ToDCompetitionLeaderboardDialog>(std::any(ToDCompetitionDialogParameters{competition, "bench", nullptr}));
    engine::Engine::Frame(engine::Engine::kFrameTime);
    state.PauseTiming();
    auto* dialog =
        dynamic_cast<ToDCompetitionLeaderboardDialog*>(manager->FindCachedDialog(&Vorl::UI::UiTypes::Of<ToDCompetitionLeaderboardDialog>()));
    auto* view = dialog ? dynamic_cast<ToDCompetitionLeaderboardDialogView*>(dialog->view()) : nullptr;
    if (!view) state.SkipWithError("the competition's table did not show");
    else state.counters["rows"] = view->rowsShown();
    manager->HideDialog<ToDCompetitionLeaderboardDialog>();
    uibench::SettleDialogs(4);
    state.ResumeTiming();
  }
}

void BM_Competition100Pairs(benchmark::State& state) { CompetitionShows(state, 100); }
BENCHMARK(BM_Competition100Pairs)->Unit(benchmark::kMillisecond);
void BM_Competition2Pairs(benchmark::State& state) { CompetitionShows(state, 2); }
BENCHMARK(BM_Competition2Pairs)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  return uibench::RunUiBenchmarks(argc, argv, [](const benchgoals::Reporter& r) {
    benchgoals::Line("the bet history filled with 200 records, to its frame", r.CpuMs("BM_BetHistory200Fill"), "ms", true, 16,
                     {"filled with none", r.CpuMs("BM_BetHistoryEmptyFill")},
                     std::to_string(static_cast<int>(r.Counter("BM_BetHistory200Fill", "rows"))) + " rows in sight");
    benchgoals::Line("a live record on top of 200, to its frame", r.CpuMs("BM_BetHistoryLiveRecord"), "ms", true, 1);
    benchgoals::Line("the competition's table of 100 pairs, request to first frame", r.CpuMs("BM_Competition100Pairs"), "ms", true, 10,
                     {"2 pairs", r.CpuMs("BM_Competition2Pairs")},
                     std::to_string(static_cast<int>(r.Counter("BM_Competition100Pairs", "rows"))) + " rows shown");
  });
}
