/*
 * Loads the player's last bets into a virtualised list and then keeps that list live. StartLoading
 * resets the view and starts one coroutine, which asks the controller, fills the view and only
 * then subscribes to new bets. The view shows the outcome as records, an empty stub or a failure
 * stub with a retry button, and retrying goes through StartLoading again. Hiding or destroying the
 * dialog stops the coroutine, which runs on a shared host and not on the dialog.
 */
#include "dialogs/games/FruitRouletteBetHistoryDialog.h"

#include "core/reactive/CoroutinesHost.h"
#include "core/reactive/ProgressState.h"
#include "core/utils/log/Logg.h"
#include "core/utils/text/LocalizationData.h"
#include "dialogs/DialogsCollaborators.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/UiLayout.h"
#include "net/records/StoryEventContestRecords.h"
#include "shop/offers/FruitRouletteController.h"
#include "shop/offers/FruitRouletteItemViews.h"
#include "ui/framework/Gallery.h"
#include "ui/framework/dialog_keys/ShopDialogKeys.h"

namespace Vorl::FeatureDialogs {

VORL_DIALOG_RESOURCE(FruitRouletteBetHistoryDialog, "FruitRouletteBetHistoryDlg", FruitRouletteBetHistoryDialogView)
VORL_DIALOG_ANSWERS(UI::FruitRouletteBetHistoryDialogKey, FruitRouletteBetHistoryDialog)

using Merovint::Utils::CoroutinesHost;

FruitRouletteBetHistoryDialog::~FruitRouletteBetHistoryDialog() { CoroutinesHost::StopCoroutine(_loading); }

FruitRouletteController* FruitRouletteBetHistoryDialog::controller() const {
  const DialogsCollaborators* game = DialogsCollaborators::Of(_links);
  return game ? game->fruitRouletteController : nullptr;
}

engine::Routine FruitRouletteBetHistoryDialog::OnShowWith(Merovint::Utils::ProgressStatePtr state, const UI::NoParameter* given) {
  // The base show goes on at once; the list comes under the spinner.
  StartLoading();
  co_await ADialogWith::OnShowWith(std::move(state), given);
}

void FruitRouletteBetHistoryDialog::StartLoading() {
  // The old subscription and the old request both end before the view is cleared. Otherwise a live
  // bet could land in a list about to be replaced, or two answers could each fill it and
  // subscribe.
  Unsubscribe();
  CoroutinesHost::StopCoroutine(_loading);
  if (auto* view = _view()) {
    view->Clear();
    view->ShowFailed(false);
    view->SetLoading(true);
  }
  _loading = CoroutinesHost::StartCoroutine(LoadLastBets());
}

engine::Routine FruitRouletteBetHistoryDialog::LoadLastBets() {
  FruitRouletteController* roulette = controller();
  // Taken before the wait, since the dialog may be destroyed while the request runs.
  std::weak_ptr<char> life = _life;
  if (!roulette) {
    Logg::LogError("[FruitRouletteBetHistoryDialog] No roulette to ask for the bets");
    if (auto* view = _view()) {
      view->SetLoading(false);
      // A null list leads to the empty stub, so a missing controller looks like a history without
      // bets and not like a failed request.
      view->Initialize(nullptr);
    }
    co_return;
  }
  auto answer = std::make_shared<Merovint::Utils::ProgressWithResultState<std::shared_ptr<Network::FruitRouletteGetLastBetsResponse>>>();
  co_await roulette->RequestLastBets(answer);
  // The token is tested first: isVisible reads the dialog itself, which is gone when the token has
  // expired.
  if (life.expired() || !isVisible()) co_return;
  auto* view = _view();
  if (view) view->SetLoading(false);
  // A failed list shows neither records nor the empty stub: it says it did not come, and offers
  // to ask again.
  if (answer->isFailed()) {
    Logg::LogWarning("[FruitRouletteBetHistoryDialog] The bets did not come: " + answer->error());
    if (view) view->ShowFailed(true);
    co_return;
  }
  // The view gets a pointer into the answer, which this coroutine holds during the call; the view
  // must not keep it. A successful answer without a result counts as an empty list.
  if (view) view->Initialize(answer->result() ? &answer->result()->lastBetList : nullptr);
  _followed = roulette;
  // The handler holds the dialog weakly, so the subscription does not keep it alive.
  _betAdded = roulette->onBetInfoAdded.Add([self = weak_from_this()](const Config::FruitRouletteLastBetInfo& bet) {
    if (auto dialog = std::dynamic_pointer_cast<FruitRouletteBetHistoryDialog>(self.lock())) dialog->OnNewBetAdded(bet);
  });
}

void FruitRouletteBetHistoryDialog::OnNewBetAdded(const Config::FruitRouletteLastBetInfo& bet) {
  auto* view = _view();
  if (!view) return;
  view->OnNewBetAdded(bet);
  Logg::Log("[FruitRouletteBetHistoryDialog] Round " + std::to_string(bet.round) + " comes on top of the list");
}

// May be called repeatedly: a registration of 0 means none, which is also what listening() tests.
// Both fields are reset together so that a later call removes nothing twice.
void FruitRouletteBetHistoryDialog::Unsubscribe() {
  if (_followed && _betAdded) _followed->onBetInfoAdded.RemoveRegistration(_betAdded);
  _followed = nullptr;
  _betAdded = 0;
}

void FruitRouletteBetHistoryDialog::OnHide() {
  Unsubscribe();
  CoroutinesHost::StopCoroutine(_loading);
  ADialogWithStatistics::OnHide();
}

void FruitRouletteBetHistoryDialog::OnHideClick() {
  Unsubscribe();
  CoroutinesHost::StopCoroutine(_loading);
  ADialogWithStatistics::OnHideClick();
}

// ---- the list

void FruitRouletteBetRecordHolder::CollectViews() {
  record = root ? root->FindComponentInChildren<FruitRouletteBetRecordView>(true) : nullptr;
}

void FruitRouletteBetHistoryList::BindRow(engine::SceneObject* row, int index) {
  // Rows are reused, so the holder is looked up for the row and its record filled afresh with the
  // data at this index. A row without a record view stays unfilled.
  FruitRouletteBetRecordHolder* holder = HolderFor(row, index);
  if (holder->record) holder->record->Initialize(_title, _data[static_cast<size_t>(index)]);
}

std::vector<FruitRouletteBetRecordView*> FruitRouletteBetHistoryList::recordsInSight() const {
  std::vector<FruitRouletteBetRecordView*> out;
  if (!_list) return out;
  // An index in sight may have no row or no record view; such an index is skipped, so the result
  // can be shorter than the list of visible indices.
  for (int index : _list->VisibleIndices())
    if (engine::SceneObject* row = _list->ViewForIndex(index))
      if (auto* record = row->FindComponentInChildren<FruitRouletteBetRecordView>(true)) out.push_back(record);
  return out;
}

// ---- view

void FruitRouletteBetHistoryDialogView::Clear() {
  // Resets the records and the empty stub only; the spinner and the failure stub are set
  // separately by StartLoading.
  _contentPlaceholder->ClearData();
  _emptyStub->SetActive(false);
}

void FruitRouletteBetHistoryDialogView::SetLoading(bool value) { _spinner->SetActive(value); }

void FruitRouletteBetHistoryDialogView::ShowFailed(bool failed) {
  if (_failedStub) _failedStub->SetActive(failed);
}

bool FruitRouletteBetHistoryDialogView::failedShown() const { return _failedStub && _failedStub->isActive(); }

void FruitRouletteBetHistoryDialogView::OnRetryPressed() {
  auto* model = _model();
  if (!model) return;
  // The action owns the model through this pointer, so the model lives as long as the action is
  // kept.
  auto held = std::static_pointer_cast<FruitRouletteBetHistoryDialog>(model->shared_from_this());
  RunOnce(_retryButton, [held] { held->StartLoading(); });
}

bool FruitRouletteBetHistoryDialogView::loading() const { return _spinner->isActive(); }

bool FruitRouletteBetHistoryDialogView::emptyStubShown() const { return _emptyStub->isActive(); }

void FruitRouletteBetHistoryDialogView::ListTitles() {
  // The lookup stays with the list after this call, so it holds the view weakly and finds the
  // controller anew for each title. Without a controller the title comes from a localisation key
  // ending in the id: fruit 3 asks for ostrel_fruit_roulette_fruit_title_3.
  auto self = weak<FruitRouletteBetHistoryDialogView>();
  _contentPlaceholder->SetFruitTitle([self](int32_t fruitId) {
    FruitRouletteBetHistoryDialogView* view = self.get();
    FruitRouletteBetHistoryDialog* model = view ? view->_model() : nullptr;
    FruitRouletteController* roulette = model ? model->controller() : nullptr;
    return roulette ? roulette->GetFruitTitleById(fruitId)
                    : LocalizationData::instance().GetString("ostrel_fruit_roulette_fruit_title_" + std::to_string(fruitId), "Cherry");
  });
}

void FruitRouletteBetHistoryDialogView::Initialize(const std::vector<Config::FruitRouletteLastBetInfo>* betInfos) {
  Clear();
  if (!betInfos || betInfos->empty()) {
    _emptyStub->SetActive(true);
    return;
  }
  // Must come before the items, because BindRow passes the stored title lookup to each record it
  // fills.
  ListTitles();
  _contentPlaceholder->ResetItems(*betInfos);
}

void FruitRouletteBetHistoryDialogView::OnNewBetAdded(const Config::FruitRouletteLastBetInfo& bet) {
  // Needed here too: when the history was empty, Initialize returned before setting the lookup,
  // and this bet may be the first record.
  ListTitles();
  _contentPlaceholder->InsertAtStart({bet});
  _emptyStub->SetActive(false);
}

std::vector<FruitRouletteBetRecordView*> FruitRouletteBetHistoryDialogView::records() const {
  return _contentPlaceholder->recordsInSight();
}

int FruitRouletteBetHistoryDialogView::recordCount() const { return _contentPlaceholder->count(); }

// No bets yet (the gallery has no roulette to ask).
VORL_GALLERY_SAMPLE(FruitRouletteBetHistoryDialog, "three rounds", [] { return std::any(); })

}  // namespace Vorl::FeatureDialogs

namespace {
// Registers the list by name during static initialisation, so that templates can refer to it; the
// returned true only gives the constant a value.
[[maybe_unused]] const bool kFruitRouletteBetHistoryListRegistered = [] {
  engine::ComponentRegistry::Register<Vorl::FeatureDialogs::FruitRouletteBetHistoryList>("FruitRouletteBetHistoryList");
  return true;
}();
}  // namespace
