/*
 * Fills two roulette dialogs: today's winners, fetched from the server, and the numbered rules,
 * read from the configuration or handed in. Showing the winners starts a routine that turns the
 * spinner on, waits for the answer and then draws rows, the empty stub or the failure notice; a
 * retry press goes through the same start. `_loading` holds that routine, so a new start, a hide
 * or the destructor can stop it. The rules are drawn only after the base show has finished,
 * because an empty list hides the dialog again.
 */
#include "dialogs/games/FruitRouletteTopAndRulesDialogs.h"

#include <algorithm>

#include "core/reactive/CoroutinesHost.h"
#include "core/reactive/ProgressState.h"
#include "core/utils/log/Logg.h"
#include "dialogs/DialogsCollaborators.h"
#include "engine/ui/Markup.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/UiElements.h"
#include "net/records/Profile.h"
#include "net/records/StoryEventContestRecords.h"
#include "shop/offers/FruitRouletteController.h"
#include "shop/offers/FruitRouletteItemViews.h"
#include "ui/dialogs/common/DialogSupport.h"
#include "ui/framework/Gallery.h"
#include "ui/framework/dialog_keys/ShopDialogKeys.h"

namespace Vorl::FeatureDialogs {

VORL_DIALOG_RESOURCE(FruitRouletteFaqDialog, "FruitRouletteFaqDlg", FruitRouletteFaqDialogView)
VORL_DIALOG_ANSWERS(UI::FruitRouletteFaqDialogKey, FruitRouletteFaqDialog)
VORL_DIALOG_RESOURCE(FruitRouletteDailyWinnersTopDialog, "FruitRouletteDailyWinnersTopDlg", FruitRouletteDailyWinnersTopDialogView)
VORL_DIALOG_ANSWERS(UI::FruitRouletteDailyWinnersTopDialogKey, FruitRouletteDailyWinnersTopDialog)

using Merovint::Utils::CoroutinesHost;
using UI::Dialogs::Loc;

namespace {
// Gives null when either the collaborators or their controller are absent. The winners then show
// the empty stub, and the rules end up with no list.
FruitRouletteController* RouletteOf(const UI::AppLinks* links) {
  const DialogsCollaborators* game = DialogsCollaborators::Of(links);
  return game ? game->fruitRouletteController : nullptr;
}
}  // namespace

// The larger number wins, so with a default of 10, three winners still read "Top 10" and twelve
// read "Top 12".
std::string FruitRouletteWinnersTopTitle(size_t winners, size_t topDefaultCount) {
  return engine::Markup::Format(Loc("ostrel_fruit_roulette_winners_top_title", "Top {count} winners of today"),
                                {{"{count}", std::to_string(std::max(topDefaultCount, winners))}})
      .str();
}

// ---- Today's winners

FruitRouletteDailyWinnersTopDialog::~FruitRouletteDailyWinnersTopDialog() { CoroutinesHost::StopCoroutine(_loading); }

FruitRouletteController* FruitRouletteDailyWinnersTopDialog::controller() const { return RouletteOf(_links); }

engine::Routine FruitRouletteDailyWinnersTopDialog::OnShowWith(Merovint::Utils::ProgressStatePtr state, const UI::NoParameter* given) {
  // The base show goes on at once; the top comes under the spinner.
  StartLoading();
  co_await ADialogWith::OnShowWith(std::move(state), given);
}

void FruitRouletteDailyWinnersTopDialog::StartLoading() {
  // An earlier request is stopped first, so two answers can't both fill the same table.
  CoroutinesHost::StopCoroutine(_loading);
  if (auto* view = _view()) {
    // A retry starts from the previous outcome, so old rows, the stub and the failure notice go
    // before the spinner appears.
    view->Clear();
    view->ShowFailed(false);
    view->SetLoading(true);
  }
  _loading = CoroutinesHost::StartCoroutine(LoadTop());
}

engine::Routine FruitRouletteDailyWinnersTopDialog::LoadTop() {
  FruitRouletteController* roulette = controller();
  // A weak copy of the dialog's own token, taken before the wait. It lives in the routine's frame,
  // so it can be tested afterwards without touching the dialog.
  std::weak_ptr<char> life = _life;
  if (!roulette) {
    Logg::LogError("[FruitRouletteDailyWinnersTopDialog] No roulette to ask for the top");
    if (auto* view = _view()) {
      view->SetLoading(false);
      view->Initialize({});
    }
    co_return;
  }
  // Held by shared pointer, so the answer is still there to read when the routine resumes.
  auto answer = std::make_shared<Merovint::Utils::ProgressWithResultState<std::shared_ptr<Network::FruitRouletteGetTopResponse>>>();
  co_await roulette->RequestFruitRouletteWinnersTop(answer);
  // The order matters: `isVisible()` reads the dialog, so the token must first prove that the
  // dialog still exists. A hidden dialog drops the answer.
  if (life.expired() || !isVisible()) co_return;
  auto* view = _view();
  if (!view) co_return;
  // The spinner goes off before the outcome is looked at, so failure and success both end the
  // loading state.
  view->SetLoading(false);
  // A failed top shows neither rows nor the empty stub: it says it did not come, and offers to ask
  // again.
  if (answer->isFailed()) {
    Logg::LogWarning("[FruitRouletteDailyWinnersTopDialog] The top did not come: " + answer->error());
    view->ShowFailed(true);
    co_return;
  }
  if (answer->result()) view->Initialize(answer->result()->topList);
}

void FruitRouletteDailyWinnersTopDialog::OnHide() {
  // An answer arriving after the hide has nothing to fill, so the wait ends here. `OnHideClick`
  // does the same for a hide by press.
  CoroutinesHost::StopCoroutine(_loading);
  ADialogWithStatistics::OnHide();
}

void FruitRouletteDailyWinnersTopDialog::OnHideClick() {
  CoroutinesHost::StopCoroutine(_loading);
  ADialogWithStatistics::OnHideClick();
}

void FruitRouletteDailyWinnersTopDialogView::Clear() {
  for (engine::SceneObject* child : _contentPlaceholder->children()) engine::SceneObject::Destroy(child);
  _emptyStub->SetActive(false);
}

void FruitRouletteDailyWinnersTopDialogView::SetLoading(bool value) { _spinner->SetActive(value); }

void FruitRouletteDailyWinnersTopDialogView::ShowFailed(bool failed) {
  // The template may lack this part; a failed top then leaves just the cleared table.
  if (_failedStub) _failedStub->SetActive(failed);
}

bool FruitRouletteDailyWinnersTopDialogView::failedShown() const { return _failedStub && _failedStub->isActive(); }

void FruitRouletteDailyWinnersTopDialogView::OnRetryPressed() {
  auto* model = _model();
  if (!model) return;
  // The action owns a shared reference to the dialog, so the dialog can't be destroyed between the
  // press and `StartLoading`. This needs a model that is itself owned by a shared pointer.
  auto held = std::static_pointer_cast<FruitRouletteDailyWinnersTopDialog>(model->shared_from_this());
  RunOnce(_retryButton, [held] { held->StartLoading(); });
}
bool FruitRouletteDailyWinnersTopDialogView::loading() const { return _spinner->isActive(); }
bool FruitRouletteDailyWinnersTopDialogView::emptyStubShown() const { return _emptyStub->isActive(); }
std::string FruitRouletteDailyWinnersTopDialogView::title() const { return _title->text(); }

void FruitRouletteDailyWinnersTopDialogView::Initialize(const std::vector<Config::FruitRouletteTopWinner>& winners) {
  Clear();
  // Set before the empty check, so a day without winners still has its title, with the default
  // count in it.
  _title->SetMarkup(engine::Markup(FruitRouletteWinnersTopTitle(winners.size(), topDefaultCount)));
  if (winners.empty()) {
    _emptyStub->SetActive(true);
    return;
  }
  int32_t place = 0;
  for (const Config::FruitRouletteTopWinner& winner : winners) {
    engine::SceneObject* made = engine::Prefabs::Instantiate(_winnerViewPrefab, _contentPlaceholder);
    // `place` grows only when a row component is found, so the first row made is place 1 and the
    // numbers have no gaps.
    if (auto* row = made ? made->FindComponent<FruitRouletteTopWinnerView>() : nullptr) row->Initialize(winner, ++place);
  }
}

std::vector<FruitRouletteTopWinnerView*> FruitRouletteDailyWinnersTopDialogView::rows() const {
  std::vector<FruitRouletteTopWinnerView*> out;
  for (engine::SceneObject* child : _contentPlaceholder->children())
    if (auto* row = child->FindComponent<FruitRouletteTopWinnerView>()) out.push_back(row);
  return out;
}

// ---- The rules

engine::Routine FruitRouletteFaqDialog::OnShowWith(Merovint::Utils::ProgressStatePtr state, const std::vector<std::string>* given) {
  // The roulette opens the rules without a parameter; the gallery hands in its own texts.
  const std::vector<std::string> shown = given ? *given : std::vector<std::string>();
  // This flag and the copy above are taken before the wait, because `given` is a bare pointer that
  // this routine doesn't own. A given list that is empty still counts as given, and doesn't fall
  // back to the configuration.
  const bool fromGallery = given != nullptr;
  co_await ADialogWith::OnShowWith(std::move(state), given);
  auto* view = _view();
  if (!view) co_return;
  if (fromGallery) {
    view->Initialize(&shown);
    co_return;
  }
  FruitRouletteController* roulette = RouletteOf(_links);
  // The local shared pointer keeps the configuration alive while `Initialize` reads `faqList`
  // through a plain pointer into it.
  const std::shared_ptr<Config::FruitRouletteConfig> config = roulette ? roulette->config() : nullptr;
  view->Initialize(config ? &config->faqList : nullptr);
}

void FruitRouletteFaqDialogView::Initialize(const std::vector<std::string>* faqList) {
  // Items of an earlier fill go first, otherwise a second call would append a second list numbered
  // from 1 again.
  for (engine::SceneObject* child : _content->children()) engine::SceneObject::Destroy(child);
  if (!faqList || faqList->empty()) {
    Logg::LogWarning("[FruitRouletteFaqDialog] No rules to show");
    Hide();
    return;
  }
  int32_t number = 0;
  for (const std::string& text : *faqList) {
    engine::SceneObject* made = engine::Prefabs::Instantiate(_infoItem, _content);
    if (auto* item = made ? made->FindComponent<FruitFaqInfoItem>() : nullptr) item->Initialize(text, ++number);
  }
}

// Reads the numbers back from the widgets instead of counting, so it reports what is on screen. An
// item without its number part gives ". text".
std::vector<std::string> FruitRouletteFaqDialogView::items() const {
  std::vector<std::string> out;
  for (engine::SceneObject* child : _content->children())
    if (auto* item = child->FindComponent<FruitFaqInfoItem>())
      out.push_back((item->indexText() ? item->indexText()->text() : "") + ". " + (item->text() ? item->text()->text() : ""));
  return out;
}

// The gallery has no roulette to ask: the top shows its empty table, the rules their given texts.
VORL_GALLERY_SAMPLE(FruitRouletteDailyWinnersTopDialog, "today", [] { return std::any(); })
VORL_GALLERY_SAMPLE(FruitRouletteFaqDialog, "rules", [] {
  return std::any(std::vector<std::string>{"Pick a fruit and place your coins before the wheel spins.",
                                           "When the wheel stops on your fruit, you win your bet times its multiplier.",
                                           "Each round two jackpots are drawn among the players who bet."});
})

}  // namespace Vorl::FeatureDialogs
