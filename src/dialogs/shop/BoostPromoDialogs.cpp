/*
 * Fills and runs the promo dialogs for boosts, taking end times and coefficients from the sales
 * config. Each OnShowWith of a sale promo reads its sale, hands the seconds left and the texts to
 * its view, sends the opened statistic and then lets the base class show the dialog. The shared
 * view template turns those seconds into a timer end and hides the dialog when the timer fires.
 * Clan and contest promos count on the device's clock and stickers on the server's, so an end time
 * must be compared with its own clock. The X4 promo has no countdown and only reports that it was
 * shown.
 */
#include "dialogs/shop/BoostPromoDialogs.h"

#include <algorithm>

#include "analytics/Statistic.h"
#include "core/utils/text/LocalizationData.h"
#include "core/utils/text/DateTime.h"
#include "core/utils/text/TextUtils.h"
#include "data/config/GameConfig.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "net/backend/BackendConnection.h"
#include "net/backend/ServerTime.h"
#include "net/records/PopupSaveRecords.h"
#include "net/records/SalesConfigRecords.h"
#include "shop/offers/OfferClocks.h"
#include "shop/offers/OffersController.h"
#include "ui/framework/DeclaredPartsBinding.h"
#include "ui/framework/Gallery.h"
#include "ui/framework/dialog_keys/ShopDialogKeys.h"
#include "ui/widgets/RemoteRawImage.h"
#include "ui/widgets/TimerBase.h"
#include "core/utils/common/Resolution.h"
#include "core/utils/log/Logg.h"
#include "engine/ui/Markup.h"
#include "ui/framework/Openers.h"
#include "ui/framework/UIManager.h"

namespace Vorl::FeatureDialogs {

// The three sale promos are also tied to a dialog key, by which they can be asked for; the X4
// promo is given none here.
VORL_DIALOG_RESOURCE(X2ClanDialog, "SalesX2ClanDlg", X2ClanDialogView)
VORL_DIALOG_ANSWERS(UI::X2ClanDialogKey, X2ClanDialog)
VORL_DIALOG_RESOURCE(X2ContestDialog, "SalesX2ContestDlg", X2ContestDialogView)
VORL_DIALOG_ANSWERS(UI::X2ContestDialogKey, X2ContestDialog)
VORL_DIALOG_RESOURCE(X2StickersDialog, "SalesX2StickersDlg", X2StickersDialogView)
VORL_DIALOG_ANSWERS(UI::X2StickersDialogKey, X2StickersDialog)
VORL_DIALOG_RESOURCE(X4PromoDialog, "X4PromoDlg", X4PromoDialogView)
VORL_PART_BINDING(RemoteRawImage);
VORL_PART_BINDING(Widgets::Timer);

namespace {

// The fields are filled by position and are all plain strings, so the order must stay key then
// fallback for title, ribbon and description, with the statistic last. A swapped pair would still
// compile.
constexpr X2BoostTexts kX2ClanTexts{"x2promo_clan_header",      "Twice as many clan points",
                                    "x2promo_clan_ribbon",      "Action x2 for clan points",
                                    "x2promo_clan_description", "Now you get x2 clan points. But hurry, the time of the offer is limited!",
                                    "sale_X2_clans_dialog_opened"};
constexpr X2BoostTexts kX2ContestTexts{
    "x2promo_contest_header", "Twice as many contest points", "x2promo_contest_ribbon", "Action x2 for contest",
    "x2promo_contest_description",
    "Now you get x2 contest points. Use action, collect contest points and get a reward unique frames, hats and name decoration",
    "sale_X2_contest_dialog_opened"};

constexpr X2BoostTexts kX2StickersTexts{
    "x2promo_stickers_header", "Twice as many stickers", "x2promo_stickers_ribbon", "Action x2 for stickers",
    "x2promo_stickers_description",
    "Now you get x2 stickers in album. Use action, collect stickers and get a reward unique frames, hats and name decoration",
    "sale_X2_stickers_dialog_opened"};

void X2BoostReplace(std::string& text, const std::string& key, const std::string& value) {
  text = Vorl::Utils::TextUtils::ReplaceAll(std::move(text), key, value);
}

// A promo text with its coefficient.
std::string X2BoostText(const char* key, const char* fallback, const std::string& coefficient) {
  // The placeholder is replaced after the lookup, so a translation may hold "{coefficient}" or
  // leave it out; a text without it comes back unchanged.
  std::string text = Vorl::LocalizationData::instance().GetString(key, fallback);
  X2BoostReplace(text, "{coefficient}", coefficient);
  return text;
}

// Null while there is no game config or it holds no sales; callers then show the promo with
// default values.
const Config::SalesConfig* X2BoostSales() {
  return GameConfig::hasInstance() ? GameConfig::instance()->sales.get() : nullptr;
}

// The double clan and contest points run on the device's clock, as their sales count them down:
// the promo's countdown is the sale's own.
int64_t X2BoostSecondsLeft(int64_t finishTime) {
  // An end time of 0 or less means no sale is known and gives 0 seconds, without asking the clock.
  return finishTime > 0 ? Offers::OfferClocks::SecondsTo(Offers::OfferClock::Device, finishTime) : 0;
}

// Does nothing once the game's lifetime has expired or when there is no offers controller; the
// lifetime is tested before the controller is touched.
void X2BoostOpenBank(const DialogsCollaborators* game) {
  if (game && !game->lifetime.expired() && game->offersController) game->offersController->ShowBankDialog("");
}

}  // namespace

// Each text part is optional and is skipped when the prefab lacks it. The timer comes last,
// because its absence ends the method early.
template <class TModel>
void X2BoostDialogView<TModel>::Initialize(int64_t secondsLeft, const X2BoostTexts& texts, const std::string& coefficient) {
  if (_title) _title->SetText(X2BoostText(texts.titleKey, texts.title, coefficient));
  if (_actTitle) _actTitle->SetText(X2BoostText(texts.ribbonKey, texts.ribbon, coefficient));
  if (_description) _description->SetText(X2BoostText(texts.descriptionKey, texts.description, coefficient));
  if (!_timer) return;
  // A sale that is already over gives a negative number, which is raised to 0 so that the
  // countdown ends now and not in the past.
  const int64_t left = std::max<int64_t>(0, secondsLeft);
  _timer->SetEndTime(Utils::DateTime::Now().AddSeconds(static_cast<double>(left)));
  // Initialize may run again on the same view, so the former registration is dropped first;
  // otherwise one timer end would call the view twice.
  if (_timerEndToken) _timer->onTimerEnded.RemoveRegistration(_timerEndToken);
  // The timer's event keeps this callback, so it holds the view weakly and does nothing if the
  // view is gone.
  _timerEndToken = _timer->onTimerEnded.Add([self = this->template weak<X2BoostDialogView<TModel>>()] {
    if (auto* view = self.get()) view->OnTimerEnd();
  });
}

// Drops the timer registration so that a hidden dialog no longer reacts to the countdown. Token 0
// means not registered, and the next Initialize then has nothing to remove.
template <class TModel>
void X2BoostDialogView<TModel>::OnHide() {
  UI::AnimatedAppearDialogView<TModel>::OnHide();
  if (_timer && _timerEndToken) _timer->onTimerEnded.RemoveRegistration(_timerEndToken);
  _timerEndToken = 0;
}

// The template's methods are defined in this source file, so each model that uses the view needs
// its instantiation here or linking fails. An explicit instantiation builds all the members, which
// is why every one of these dialogs must offer OnReceiveBtnPressed.
template class X2BoostDialogView<X2ClanDialog>;
template class X2BoostDialogView<X2ContestDialog>;
template class X2BoostDialogView<X2StickersDialog>;

// Hides the base Initialize of the same name and calls it explicitly for the shared parts. Without
// a sale timeEnd is 0, so the difference is far below zero and the base makes it 0 seconds.
void X2StickersDialogView::Initialize(int64_t timeEnd, int coefficient, const std::string& imageUrl, bool onAlbumScreen) {
  // A coefficient of 0 or less falls back to 2. The same text goes into the labels and the picture
  // address, so the two agree.
  const std::string coef = std::to_string(coefficient > 0 ? coefficient : 2);
  // The stickers sale ends on the server's clock.
  X2BoostDialogView<X2StickersDialog>::Initialize(timeEnd - Network::ServerTime::time(), kX2StickersTexts, coef);
  auto text = [](const char* key, const char* fallback) { return Vorl::LocalizationData::instance().GetString(key, fallback); };
  if (_btnText) _btnText->SetText(onAlbumScreen ? text("close", "Close") : text("move_in_album", "Go to albums"));
  // The placeholders are filled before the address is checked, so the check sees exactly the
  // address that would be loaded. With coefficient 3, "x{coef}.png" becomes "x3.png".
  _imageUrl = imageUrl;
  X2BoostReplace(_imageUrl, "{resolution}", Utils::Resolution::currentImageName());
  X2BoostReplace(_imageUrl, "{coef}", coef);
  // The server's picture only from the hosts pictures may come from.
  if (!_imageUrl.empty() && !engine::Markup::IsImageAddressAllowed(_imageUrl)) {
    // A refused address is cleared, which leaves the promo without a picture but otherwise
    // working.
    Logg::LogWarning("[X2StickersDialog] picture address refused: " + _imageUrl);
    _imageUrl.clear();
  }
  if (_image) {
    // The picture's object is switched off when there is no address, and switched on again if a
    // later fill brings one.
    _image->sceneObject()->SetActive(!_imageUrl.empty());
    if (!_imageUrl.empty()) _image->Load(_imageUrl, 0.3f);
  }
}

void X2StickersDialogView::OnAlbumsBtnPressed() {
  if (auto* model = _model()) model->GoToAlbums();
}

// The view is filled before the base routine is awaited, so its texts and countdown are set when
// the base takes over. A missing sale gives end time 0, coefficient 2 and no picture.
engine::Routine X2StickersDialog::OnShowWith(UI::ProgressStatePtr state, const UI::NoParameter* given) {
  const Config::SalesConfig* sales = X2BoostSales();
  const Config::StickersSale* sale = sales ? sales->stickers.get() : nullptr;
  if (auto* view = _view())
    view->Initialize(sale ? sale->_finishTime : 0, sale ? sale->coefficient : 2, sale ? sale->imageUrlTemplate : std::string(), OnAlbumScreen());
  Statistic::Send(kX2StickersTexts.openedStatistic);
  co_await ADialogWith::OnShowWith(std::move(state), given);
}

bool X2StickersDialog::OnAlbumScreen() const {
  // The manager from the dialog's own links comes first, and the global one serves only when the
  // links have none.
  const UI::UIManager* manager = _links && _links->uiManager ? _links->uiManager : (UI::UIManager::hasInstance() ? UI::UIManager::instance() : nullptr);
  const UI::IScreenViewModel* screen = manager ? manager->currentScreen() : nullptr;
  // With no manager or no current screen the answer is false, so the button reads "Go to albums".
  return screen && screen->name() == "AlbumScreen";
}

// The screen is asked again at the press, because it may have changed since the button's text was
// chosen. The dialog hides in either case, even when there are no openers to show the albums.
void X2StickersDialog::GoToAlbums() {
  if (!OnAlbumScreen() && UI::Openers::hasInstance())
    UI::Openers::instance()->ShowScreenNamed("AlbumScreen", std::any(std::string("from_x2_stickers_promo")));
  if (auto* view = _view()) view->Hide();
}

// The given place may be null, in which case _customStatPlc keeps its value. It is stored before
// the base routine runs.
engine::Routine X2ClanDialog::OnShowWith(UI::ProgressStatePtr state, const std::string* given) {
  const Config::SalesConfig* sales = X2BoostSales();
  if (auto* view = _view()) view->Initialize(X2BoostSecondsLeft(sales ? sales->clanLeagueX2FinishTime : 0), kX2ClanTexts);
  if (const auto* place = given) _customStatPlc = *place;
  Statistic::Send(kX2ClanTexts.openedStatistic);
  co_await ADialogWith::OnShowWith(std::move(state), given);
}

// The promo hides whether or not the bank could be opened.
void X2ClanDialog::OnReceiveBtnPressed() {
  X2BoostOpenBank(app());
  if (auto* view = _view()) view->Hide();
}

// Differs from the clan promo in its sale's end time and texts, and in taking no place for the
// statistics.
engine::Routine X2ContestDialog::OnShowWith(UI::ProgressStatePtr state, const UI::NoParameter* given) {
  const Config::SalesConfig* sales = X2BoostSales();
  if (auto* view = _view()) view->Initialize(X2BoostSecondsLeft(sales ? sales->contestX2FinishTime : 0), kX2ContestTexts);
  Statistic::Send(kX2ContestTexts.openedStatistic);
  co_await ADialogWith::OnShowWith(std::move(state), given);
}

void X2ContestDialog::OnReceiveBtnPressed() {
  X2BoostOpenBank(app());
  if (auto* view = _view()) view->Hide();
}

engine::Routine X4PromoDialog::OnShowWith(UI::ProgressStatePtr state, const UI::NoParameter* given) {
  const DialogsCollaborators* game = DialogsCollaborators::Of(_links);
  // Without a connection the report is skipped and the promo still shows. Both callbacks are
  // empty, so the server's answer changes nothing here.
  if (game && game->backendConnection) {
    Network::ShownPopupSaveRequest shown;
    shown.popup = "X4PromoDialog";
    game->backendConnection->SendServerRequestAsync<Network::ShownPopupSaveRequest, Records::RawJson>(std::move(shown), {}, {});
  }
  co_await ADialogWith::OnShowWith(std::move(state), given);
}

namespace {
// A sale with five hours left.
void X2BoostGallerySale(bool clan) {
  // The gallery may run without a game, so a config is made on a new object when none exists, and
  // its sales are created only if missing.
  GameConfig* config = GameConfig::hasInstance() ? GameConfig::instance() : engine::SceneObject::Create("Boot")->MakeComponent<GameConfig>();
  if (!config->sales) config->sales = std::make_shared<Config::SalesConfig>();
  // Uses the same device clock that X2BoostSecondsLeft subtracts, so the countdown starts at 5 *
  // 3600 = 18000 seconds.
  const int64_t end = Offers::OfferClocks::Now(Offers::OfferClock::Device) + 5 * 3600;
  if (clan) config->sales->UpdateClanLeagueX2FinishTime(end);
  else config->sales->UpdateContestX2FinishTime(end);
}
}  // namespace

VORL_GALLERY_SAMPLE(X2ClanDialog, "default", [] {
  X2BoostGallerySale(true);
  // The clan dialog's parameter is a string, so its sample passes one, while the dialogs without a
  // parameter pass an empty std::any.
  return std::any(std::string("gallery"));
})
VORL_GALLERY_SAMPLE(X2ContestDialog, "default", [] {
  X2BoostGallerySale(false);
  return std::any();
})
VORL_GALLERY_SAMPLE(X2StickersDialog, "default", [] {
  GameConfig* config = GameConfig::hasInstance() ? GameConfig::instance() : engine::SceneObject::Create("Boot")->MakeComponent<GameConfig>();
  if (!config->sales) config->sales = std::make_shared<Config::SalesConfig>();
  auto sale = std::make_shared<Config::StickersSale>();
  // Measured on the server's clock, since the stickers view subtracts that time.
  sale->_finishTime = Network::ServerTime::time() + 5 * 3600;
  // A value other than the fallback of 2 lets the sample show that the sale's own coefficient is
  // used.
  sale->coefficient = 3;
  config->sales->stickers = sale;
  return std::any();
})
VORL_GALLERY_SAMPLE(X4PromoDialog, "default", [] { return std::any(); })

}  // namespace Vorl::FeatureDialogs
