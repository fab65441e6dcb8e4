#include "dialogs/games/FruitRouletteBetHistoryDialog.h"

#include "core/reactive/CoroutinesHost.h"
#include "core/reactive/ProgressState.h"
#include "core/utils/log/Logg.h"
#include "core/utils/text/LocalizationData.h"
#include "dialogs/DialogsCollaborators.h"
#include "engine/ui/Prefab.h"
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

engine::Routine FruitRouletteBetHistoryDialog::OnShow(Merovint::Utils::ProgressStatePtr state, std::any parameter) {
  Unsubscribe();
  CoroutinesHost::StopCoroutine(_loading);
  if (auto* view = _view()) {
    view->Clear();
    view->SetLoading(true);
  }
  // The base show goes on at once; the list comes under the spinner.
  _loading = CoroutinesHost::StartCoroutine(LoadLastBets());
  co_await ADialogWithStatistics::OnShow(std::move(state), std::move(parameter));
}

engine::Routine FruitRouletteBetHistoryDialog::LoadLastBets() {
  FruitRouletteController* roulette = controller();
  std::weak_ptr<char> life = _life;
  if (!roulette) {
    Logg::LogError("[FruitRouletteBetHistoryDialog] No roulette to ask for the bets");
    if (auto* view = _view()) {
      view->SetLoading(false);
      view->Initialize(nullptr);
    }
    co_return;
  }
  auto answer = std::make_shared<Merovint::Utils::ProgressWithResultState<std::shared_ptr<Network::FruitRouletteGetLastBetsResponse>>>();
  co_await roulette->RequestLastBets(answer);
  if (life.expired() || !isVisible()) co_return;
  auto* view = _view();
  if (view) view->SetLoading(false);
  // A failed list leaves neither records nor the stub; the backend client reports it.
  if (answer->isFailed()) {
    Logg::LogWarning("[FruitRouletteBetHistoryDialog] The bets did not come: " + answer->error());
    co_return;
  }
  if (view) view->Initialize(answer->result() ? &answer->result()->lastBetList : nullptr);
  _followed = roulette;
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

// ---- view

void FruitRouletteBetHistoryDialogView::Clear() {
  for (engine::SceneObject* child : _contentPlaceholder->children()) engine::SceneObject::Destroy(child);
  _emptyStub->SetActive(false);
}

void FruitRouletteBetHistoryDialogView::SetLoading(bool value) { _spinner->SetActive(value); }

bool FruitRouletteBetHistoryDialogView::loading() const { return _spinner->isActive(); }

bool FruitRouletteBetHistoryDialogView::emptyStubShown() const { return _emptyStub->isActive(); }

FruitRouletteBetRecordView* FruitRouletteBetHistoryDialogView::MakeRecord(const Config::FruitRouletteLastBetInfo& bet) {
  engine::SceneObject* made = engine::Prefabs::Instantiate(kBetRecordTemplate, _contentPlaceholder);
  auto* record = made ? made->FindComponent<FruitRouletteBetRecordView>() : nullptr;
  if (!record) return nullptr;
  FruitRouletteBetHistoryDialog* model = _model();
  FruitRouletteController* roulette = model ? model->controller() : nullptr;
  record->Initialize(
      [roulette](int32_t fruitId) {
        return roulette ? roulette->GetFruitTitleById(fruitId)
                        : LocalizationData::instance().GetString("ostrel_fruit_roulette_fruit_title_" + std::to_string(fruitId), "Cherry");
      },
      bet);
  return record;
}

void FruitRouletteBetHistoryDialogView::Initialize(const std::vector<Config::FruitRouletteLastBetInfo>* betInfos) {
  Clear();
  if (!betInfos || betInfos->empty()) {
    _emptyStub->SetActive(true);
    return;
  }
  for (const Config::FruitRouletteLastBetInfo& bet : *betInfos) MakeRecord(bet);
}

void FruitRouletteBetHistoryDialogView::OnNewBetAdded(const Config::FruitRouletteLastBetInfo& bet) {
  if (FruitRouletteBetRecordView* record = MakeRecord(bet)) record->sceneObject()->SetSiblingIndex(0);
  _emptyStub->SetActive(false);
}

std::vector<FruitRouletteBetRecordView*> FruitRouletteBetHistoryDialogView::records() const {
  std::vector<FruitRouletteBetRecordView*> out;
  for (engine::SceneObject* child : _contentPlaceholder->children())
    if (auto* record = child->FindComponent<FruitRouletteBetRecordView>()) out.push_back(record);
  return out;
}

// No bets yet (the gallery has no roulette to ask).
VORL_GALLERY_SAMPLE(FruitRouletteBetHistoryDialog, "three rounds", [] { return std::any(); })

}  // namespace Vorl::FeatureDialogs
