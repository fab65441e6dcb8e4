#include "dialogs/shop/BoostPromoDialogs.h"

#include <algorithm>

#include "analytics/Statistic.h"
#include "app/shell/LocalizationData.h"
#include "core/utils/text/DateTime.h"
#include "data/config/GameConfig.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "net/backend/BackendConnection.h"
#include "net/backend/ServerTime.h"
#include "net/records/PopupSaveRecords.h"
#include "net/records/SalesConfigRecords.h"
#include "shop/offers/OffersController.h"
#include "ui/framework/DeclaredPartsBinding.h"
#include "ui/framework/Gallery.h"
#include "ui/framework/dialog_keys/ShopDialogKeys.h"
#include "ui/widgets/TimerBase.h"

namespace Vorl::FeatureDialogs {

VORL_DIALOG_RESOURCE(X2ClanDialog, "SalesX2ClanDlg", X2ClanDialogView)
VORL_DIALOG_ANSWERS(UI::X2ClanDialogKey, X2ClanDialog)
VORL_DIALOG_RESOURCE(X2ContestDialog, "SalesX2ContestDlg", X2ContestDialogView)
VORL_DIALOG_ANSWERS(UI::X2ContestDialogKey, X2ContestDialog)
VORL_DIALOG_RESOURCE(X4PromoDialog, "X4PromoDlg", X4PromoDialogView)
VORL_PART_BINDING(Widgets::Timer);

namespace {

constexpr X2BoostTexts kX2ClanTexts{"x2promo_clan_header",      "Twice as many clan points",
                                    "x2promo_clan_ribbon",      "Action x2 for clan points",
                                    "x2promo_clan_description", "Now you get x2 clan points. But hurry, the time of the offer is limited!",
                                    "sale_X2_clans_dialog_opened"};
constexpr X2BoostTexts kX2ContestTexts{
    "x2promo_contest_header", "Twice as many contest points", "x2promo_contest_ribbon", "Action x2 for contest",
    "x2promo_contest_description",
    "Now you get x2 contest points. Use action, collect contest points and get a reward unique frames, hats and name decoration",
    "sale_X2_contest_dialog_opened"};

// A promo text with its coefficient, always 2 for the double points.
std::string X2BoostText(const char* key, const char* fallback) {
  std::string text = Shell::LocalizationData::instance().GetString(key, fallback);
  for (size_t at = text.find("{coefficient}"); at != std::string::npos; at = text.find("{coefficient}", at + 1))
    text.replace(at, 13, "2");
  return text;
}

const Config::SalesConfig* X2BoostSales() {
  return GameConfig::hasInstance() ? GameConfig::instance()->sales.get() : nullptr;
}

void X2BoostOpenBank(const DialogsCollaborators* game) {
  if (game && !game->lifetime.expired() && game->offersController) game->offersController->ShowBankDialog("");
}

}  // namespace

template <class TModel>
void X2BoostDialogView<TModel>::Initialize(int64_t timeEnd, const X2BoostTexts& texts) {
  if (_title) _title->SetText(X2BoostText(texts.titleKey, texts.title));
  if (_actTitle) _actTitle->SetText(X2BoostText(texts.ribbonKey, texts.ribbon));
  if (_description) _description->SetText(X2BoostText(texts.descriptionKey, texts.description));
  if (!_timer) return;
  const int64_t left = std::max<int64_t>(0, timeEnd - Network::ServerTime::time());
  _timer->SetEndTime(Utils::DateTime::Now().AddSeconds(static_cast<double>(left)));
  if (_timerEndToken) _timer->onTimerEnded.RemoveRegistration(_timerEndToken);
  _timerEndToken = _timer->onTimerEnded.Add([self = this->template weak<X2BoostDialogView<TModel>>()] {
    if (auto* view = self.get()) view->OnTimerEnd();
  });
}

template <class TModel>
void X2BoostDialogView<TModel>::OnHide() {
  UI::AnimatedAppearDialogView<TModel>::OnHide();
  if (_timer && _timerEndToken) _timer->onTimerEnded.RemoveRegistration(_timerEndToken);
  _timerEndToken = 0;
}

template class X2BoostDialogView<X2ClanDialog>;
template class X2BoostDialogView<X2ContestDialog>;

engine::Routine X2ClanDialog::OnShow(UI::ProgressStatePtr state, std::any parameter) {
  const Config::SalesConfig* sales = X2BoostSales();
  if (auto* view = _view()) view->Initialize(sales ? sales->clanLeagueX2FinishTime : 0, kX2ClanTexts);
  if (const auto* place = std::any_cast<std::string>(&parameter)) _customStatPlc = *place;
  Statistic::Send(kX2ClanTexts.openedStatistic);
  co_await ADialogWithStatistics::OnShow(std::move(state), std::move(parameter));
}

void X2ClanDialog::OnReceiveBtnPressed() {
  X2BoostOpenBank(app());
  if (auto* view = _view()) view->Hide();
}

engine::Routine X2ContestDialog::OnShow(UI::ProgressStatePtr state, std::any parameter) {
  const Config::SalesConfig* sales = X2BoostSales();
  if (auto* view = _view()) view->Initialize(sales ? sales->contestX2FinishTime : 0, kX2ContestTexts);
  Statistic::Send(kX2ContestTexts.openedStatistic);
  co_await ADialogWithStatistics::OnShow(std::move(state), std::move(parameter));
}

void X2ContestDialog::OnReceiveBtnPressed() {
  X2BoostOpenBank(app());
  if (auto* view = _view()) view->Hide();
}

engine::Routine X4PromoDialog::OnShow(UI::ProgressStatePtr state, std::any parameter) {
  const DialogsCollaborators* game = DialogsCollaborators::Of(_links);
  if (game && game->backendConnection) {
    Network::ShownPopupSaveRequest shown;
    shown.popup = "X4PromoDialog";
    game->backendConnection->SendServerRequestAsync<Network::ShownPopupSaveRequest, Records::RawJson>(std::move(shown), {}, {});
  }
  co_await ADialogWithStatistics::OnShow(std::move(state), std::move(parameter));
}

namespace {
// A sale with five hours left.
void X2BoostGallerySale(bool clan) {
  GameConfig* config = GameConfig::hasInstance() ? GameConfig::instance() : engine::SceneObject::Create("Boot")->MakeComponent<GameConfig>();
  if (!config->sales) config->sales = std::make_shared<Config::SalesConfig>();
  const int64_t end = Network::ServerTime::time() + 5 * 3600;
  if (clan) config->sales->UpdateClanLeagueX2FinishTime(end);
  else config->sales->UpdateContestX2FinishTime(end);
}
}  // namespace

VORL_GALLERY_SAMPLE(X2ClanDialog, "default", [] {
  X2BoostGallerySale(true);
  return std::any(std::string("gallery"));
})
VORL_GALLERY_SAMPLE(X2ContestDialog, "default", [] {
  X2BoostGallerySale(false);
  return std::any();
})
VORL_GALLERY_SAMPLE(X4PromoDialog, "default", [] { return std::any(); })

}  // namespace Vorl::FeatureDialogs
