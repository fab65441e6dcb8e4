/*
 * Shows the daily bonus as a row of day cards and fetches today's gift from the server. A show
 * reads the options, has the view build its cards and only then runs the base show. Taking the
 * gift goes from the view to the model, which puts the coins panel on manual change, sends the
 * request and, on success, calls back into the view to animate today's card, ask for an ad and
 * hide. The balance itself arrives with the server's answer. In the extended interface the cards
 * carry the controls in place of the dialog's own button.
 */
#include "dialogs/progress/FreeNoviceCoinsDialog.h"
#include "ui/framework/dialog_keys/ShopDialogKeys.h"

#include "core/utils/log/Logg.h"
#include "dialogs/DialogsCollaborators.h"
#include "data/config/GameConfig.h"
#include "net/records/VipRecords.h"
#include "engine/device/Preferences.h"
#include "engine/loop/Scene.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/UiElements.h"
#include "net/backend/BackendConnection.h"
#include "net/records/StoryEventContestRecords.h"
#include "shop/offers/AdPointType.h"
#include "shop/offers/Advertising.h"
#include "shop/payments/CoinsPanel.h"
#include "shop/payments/DailyRewardViews.h"
#include "ui/dialogs/common/DialogSupport.h"
#include "ui/framework/Openers.h"
#include "ui/framework/DeclaredPartsBinding.h"
#include "ui/framework/Gallery.h"
#include "ui/widgets/InputLayoutComponents.h"

namespace Vorl::FeatureDialogs {

namespace {

constexpr const char* kShownFirstTimeKey = "freeNoviceCoinsDialogShownFirstTime";

// Null until the openers exist, so callers check the result before using a collaborator.
const DialogsCollaborators* TheGame() { return UI::Openers::hasInstance() ? DialogsCollaborators::Of(UI::Openers::instance()->links()) : nullptr; }

// The bonus's configuration while the options switch it on and carry its days; none otherwise.
std::shared_ptr<Config::FreeNoviceBonusConfig> EnabledBonus() {
  GameConfig* config = GameConfig::hasInstance() ? GameConfig::instance() : nullptr;
  // The offers data is checked here too, so a caller with a non-null result may dereference it
  // without another test.
  if (!config || !config->freeNoviceBonusEnabled || !config->freeNoviceBonusConfig ||
      !config->freeNoviceBonusConfig->freeNoviceBonusOffersData)
    return nullptr;
  return config->freeNoviceBonusConfig;
}

// Written when the player closes the dialog or takes the gift, not at the moment of showing.
void Remember() { engine::Preferences::SetInt(kShownFirstTimeKey, 1); }

Config::FreeNoviceBonusItemData Item(ProductType type, int32_t quantity, int32_t duration = 0) {
  Config::FreeNoviceBonusItemData item;
  item.productType = type;
  item.quantity = quantity;
  item.duration = duration;
  return item;
}

}  // namespace

VORL_DIALOG_RESOURCE(FreeNoviceCoinsDialog, "FreeNoviceCoinsDlg", FreeNoviceCoinsDialogView)
VORL_DIALOG_ANSWERS(UI::FreeNoviceCoinsDialogKey, FreeNoviceCoinsDialog)
VORL_PART_BINDING(UI::VerticalGridLayout);
// The gallery opens it with its own sample bonus in the options (a week, today the third day).
VORL_GALLERY_SAMPLE(FreeNoviceCoinsDialog, "week", [] {
  // The gallery can run without the game's start-up, in which case a configuration object is made
  // for the sample to fill.
  GameConfig* config = GameConfig::hasInstance() ? GameConfig::instance()
                                                 : engine::SceneObject::Create("Boot")->MakeComponent<GameConfig>();
  {
    auto data = std::make_shared<Config::FreeNoviceBonusOffersData>();
    // Days count from zero, so 2 is the third card.
    data->currentDay = 2;
    data->descriptionKey = "free_novice_description";
    // Days 0 to 5 give 50 coins more each time: 50 on day 0, 150 on day 2, 300 on day 5. Day 6
    // uses the other card kind and holds two items, 500 coins and 3 chances.
    for (int day = 0; day < 7; ++day)
      data->freeNoviceBonuses.push_back({day == 6 ? "DayCardTwo" : "DayCard", day,
                                         day == 6 ? std::vector{Item(ProductType::Coins, 500), Item(ProductType::Chance, 3)}
                                                  : std::vector{Item(ProductType::Coins, 50 * (day + 1))}});
    auto bonus = std::make_shared<Config::FreeNoviceBonusConfig>();
    bonus->needToShow = true;
    bonus->freeNoviceBonusOffersData = data;
    config->freeNoviceBonusEnabled = true;
    config->freeNoviceBonusConfig = bonus;
  }
  return std::any();
})

// ---- Model

engine::Routine FreeNoviceCoinsDialog::OnShowWith(UI::ProgressStatePtr state, const UI::NoParameter* given) {
  _customStatVal.clear();
  auto bonus = EnabledBonus();
  FreeNoviceCoinsDialogView* view = _view();
  if (!bonus || !view) {
    // The openers check the same conditions first; a dialog with nothing to show goes away
    // instead of waiting on screen for ever.
    Logg::LogWarning("[FreeNoviceCoinsDialog] The free novice bonus is off or has no days: nothing to show");
    if (view) view->Hide();
    // This path never reaches the base show, which otherwise receives the state, so the state is
    // completed here for whoever waits on it.
    if (state) state->Complete();
    co_return;
  }
  view->Initialize(*bonus->freeNoviceBonusOffersData);
  // Cleared only once there is something to show; the early return above leaves the flag as it
  // was.
  bonus->SetNeedToShow(false);
  co_await ADialogWith::OnShowWith(std::move(state), given);
}

void FreeNoviceCoinsDialog::OnHide() {
  if (CoinsPanel* panel = CoinsPanel::currentVisible()) panel->PullBack();
  ADialogWithStatistics::OnHide();
}

VipSystemController* FreeNoviceCoinsDialog::vipSystemController() const {
  const DialogsCollaborators* game = TheGame();
  return game ? game->vipSystemController : nullptr;
}

void FreeNoviceCoinsDialog::OnClickClose() {
  Remember();
  // Closing by the dialog's own button also notifies the server, without handling an answer. The
  // extended card's close goes through OnClose, which only stores the mark.
  UI::Dialogs::SendWithoutCallbacks<Network::GetFreeNoviceAdsTrigger>({});
}

void FreeNoviceCoinsDialog::OnClose() { Remember(); }

void FreeNoviceCoinsDialog::GetFreeCoins() {
  Remember();
  // The panel must be told before the request starts, because the answer brings the new balance. A
  // failed request takes this back with CancelManualChanging.
  if (CoinsPanel* panel = CoinsPanel::currentVisible()) panel->WillManuallyChangeValue();
}

engine::Routine FreeNoviceCoinsDialog::RequestServerForCoins(UI::ProgressStatePtr state) {
  Network::BackendConnection* backend = UI::Dialogs::Backend();
  bool success = false;
  if (backend) {
    auto answer = state->SeparateSubProgressWithResult<std::shared_ptr<Network::GetFreeNoviceBonusResponse>>(1);
    co_await backend->SendServerRequestAsync<Network::GetFreeNoviceBonusRequest, Network::GetFreeNoviceBonusResponse>(
        answer, Network::GetFreeNoviceBonusRequest{});
    // Three things must hold: the request went through, it carried a result, and that result
    // reports success. With no backend the flag stays false and the failure branch runs.
    success = answer->isSuccess() && answer->result() && answer->result()->success;
  }
  // The balance comes with the answer's user status; nothing is added here.
  FreeNoviceCoinsDialogView* view = _view();
  if (success && view) {
    view->ShowAnim();
  } else {
    Logg::LogWarning("[FreeNoviceCoinsDialog] The free gift was not granted");
    // No card will fly, so the manual change announced in GetFreeCoins is called off before the
    // dialog hides.
    if (CoinsPanel* panel = CoinsPanel::currentVisible()) panel->CancelManualChanging();
    if (view) view->Hide();
  }
  // Reached from both branches, so the request started by the view ends whatever the answer was.
  state->Complete();
}

void FreeNoviceCoinsDialog::TryShowStaticAd() {
  const DialogsCollaborators* game = TheGame();
  if (game && game->advertising) game->advertising->ShowInterstitial(AdPointType::interstitialFreeDailyCoins);
}

// ---- View

bool FreeNoviceCoinsDialogView::IsExtendedUi() {
  auto vip = GameConfig::ModuleConfig<Config::VipSystemConfig>();
  // Without a VIP configuration the plain interface is used.
  return vip && vip->isExtendedUi;
}

void FreeNoviceCoinsDialogView::Initialize(const Config::FreeNoviceBonusOffersData& offersData) {
  // An earlier show may have left the button hidden, so it is restored first; InitializeView then
  // hides it again for the extended interface.
  _pickUpButton->SetInteractable(true);
  UI::Dialogs::SetShown(_pickUpButton.get(), true);
  _freeNoviceBonusOffersData = offersData;
  InitializeView();
}

void FreeNoviceCoinsDialogView::InitializeView() {
  const auto& data = _freeNoviceBonusOffersData;
  _titleText->SetText(UI::Dialogs::Loc(data.titleKey, "Free coins every day!"));
  _descText->SetText(UI::Dialogs::Loc(data.descriptionKey, "Come back tomorrow and get even more!"));
  // An empty key hides the description instead of leaving the default text on screen.
  UI::Dialogs::SetShown(_descText.get(), !data.descriptionKey.empty());
  // Must follow the line above, which could otherwise show the description again.
  if (IsExtendedUi()) {
    UI::Dialogs::SetShown(_pickUpButton.get(), false);
    UI::Dialogs::SetShown(_descText.get(), false);
    UI::Dialogs::SetShown(_spacer.get(), false);
  }
  // A second show builds the cards again from the options of that show.
  for (ADailyRewardView* card : _dailyRewardViews)
    if (card) engine::SceneObject::Destroy(card->sceneObject());
  _dailyRewardViews.clear();
  std::vector<engine::SceneObject*> objects;
  for (size_t i = 0; i < data.freeNoviceBonuses.size(); ++i) {
    ADailyRewardView* card = CreateItem(i);
    // A card that could not be made is still stored as null, to keep positions equal to day
    // indexes for ShowAnim. If one of seven fails, this list has seven entries and the grid gets
    // six objects.
    _dailyRewardViews.push_back(card);
    if (card) objects.push_back(card->sceneObject());
  }
  _verticalGrid->Initialize(objects);
}

ADailyRewardView* FreeNoviceCoinsDialogView::CreateItem(size_t index) {
  const auto& entry = _freeNoviceBonusOffersData.freeNoviceBonuses[index];
  const int currentDay = _freeNoviceBonusOffersData.currentDay;
  // Made outside the grid's rows, which then take them in as their own children.
  engine::SceneObject* parent = sceneObject();
  // Plain cards get no callbacks, since the dialog's own button takes the gift.
  if (!IsExtendedUi()) return DailyRewardViewFactory::Create(entry, currentDay, "", nullptr, nullptr, nullptr, parent);
  FreeNoviceCoinsDialog* model = _model();
  return DailyRewardViewFactory::Create(entry, currentDay, "VipSystem", model ? model->vipSystemController() : nullptr,
                                        UI::WhileAlive(this, [](FreeNoviceCoinsDialogView& self) { self.StartPickUp(); }),
                                        UI::WhileAlive(this, [](FreeNoviceCoinsDialogView& self) {
                                          if (auto* m = self._model()) m->OnClose();
                                          self.HideClick();
                                        }),
                                        parent);
}

void FreeNoviceCoinsDialogView::OnPickUpButtonPressed() { StartPickUp(); }

void FreeNoviceCoinsDialogView::StartPickUp() {
  // One request for the gift however often either control asks while it runs.
  if (IsRequestRunning(_pickUpButton)) return;
  // The button identifies the request even when it is hidden and a card's callback started it, so
  // both controls share one guard.
  StartRequest(_pickUpButton, [model = _model()](UI::ProgressStatePtr state) {
    model->GetFreeCoins();
    return model->RequestServerForCoins(std::move(state));
  });
}

void FreeNoviceCoinsDialogView::ShowAnim() {
  const int today = _freeNoviceBonusOffersData.currentDay;
  // The current day indexes the card list directly: 2 picks the third card, while -1, or 7 with
  // seven cards, finds none.
  ADailyRewardView* card = today >= 0 && static_cast<size_t>(today) < _dailyRewardViews.size()
                               ? _dailyRewardViews[static_cast<size_t>(today)]
                               : nullptr;
  if (!card) {
    // No card for today: nothing flies, the dialog still ends as after a flight.
    HideAndShow();
    return;
  }
  // The dialog ends only when the card reports its animation done, and the callback does nothing
  // if the view is gone by then.
  card->Animate(UI::WhileAlive(this, [](FreeNoviceCoinsDialogView& self) { self.HideAndShow(); }));
}

void FreeNoviceCoinsDialogView::HideAndShow() {
  if (auto* model = _model()) model->TryShowStaticAd();
  Hide();
}

void FreeNoviceCoinsDialogView::OnClosePressed() {
  // Guarded so that repeated presses do not send the server notice again.
  RunOnce(_closeButton, [this] {
    if (auto* model = _model()) model->OnClickClose();
    HideClick();
  });
}

}  // namespace Vorl::FeatureDialogs
