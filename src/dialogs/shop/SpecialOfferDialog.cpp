/*
 * Sells league points for coins in one server request. The view keeps the pushed offer, checks the
 * balance through the model and starts the model's request on the buy button; the model then tells
 * the view to fly the points or to hide. The stored offer supplies both the price that is checked
 * and the number of points that fly, so Initialize has to run before a press.
 */
#include "dialogs/shop/SpecialOfferDialog.h"

#include <algorithm>
#include <cstdint>
#include <sstream>

#include "core/utils/text/LocalizationData.h"
#include "core/utils/log/Logg.h"
#include "data/player/PlayerStats.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "net/backend/BackendConnection.h"
#include "net/records/SpyOffersStatsRecords.h"
#include "shop/payments/bank/OfferPackItemView.h"
#include "ui/framework/Gallery.h"
#include "ui/framework/Openers.h"
#include "ui/framework/dialog_keys/ShopDialogKeys.h"

namespace Vorl::FeatureDialogs {

VORL_DIALOG_RESOURCE(SpecialOfferDialog, "SpecialOfferDlg", SpecialOfferDialogView)

bool SpecialOfferDialog::BuyOffer(uint64_t cost) {
  const DialogsCollaborators* game = app();
  // With no player stats the balance counts as 0, so only an offer that costs nothing passes.
  const uint64_t money = game && game->playerStats ? game->playerStats->money().value() : 0;
  if (money >= cost) return true;
  // Money is below the cost here, so the unsigned difference cannot wrap: a cost of 300 with 120
  // in hand asks for 180. The cap keeps the value within the signed type it is cast to.
  if (UI::Openers::hasInstance())
    UI::Openers::instance()->ShowNotEnoughMoneyDialog(static_cast<int32_t>(UI::NotEnoughMoneyReason::BuyOffer),
                                                      static_cast<int64_t>(std::min<uint64_t>(cost - money, INT64_MAX)));
  return false;
}

engine::Routine SpecialOfferDialog::SpecialOfferBuy(UI::ProgressStatePtr state) {
  const DialogsCollaborators* game = app();
  Network::BackendConnection* backend = game && !game->lifetime.expired() ? game->backendConnection : nullptr;
  if (!backend) {
    state->OnFailed("no connection");
    co_return;
  }
  // Copied before the wait, because the collaborators may be gone when the answer arrives; after
  // that neither the game, the view nor the state is touched.
  std::weak_ptr<char> life = game->lifetime;
  auto answer = state->SeparateSubProgressWithResult<std::shared_ptr<Network::SpecialOfferBuyResponse>>(1);
  co_await backend->SendServerRequestAsync<Network::SpecialOfferBuy, Network::SpecialOfferBuyResponse>(answer, Network::SpecialOfferBuy{});
  if (life.expired()) co_return;
  if (!answer->isSuccess()) {
    // No answer: the dialog stays, the button comes back; the balance is the server's as it was.
    state->OnFailed(answer->error());
    co_return;
  }
  // Fetched after the wait, since the view may have gone in the meantime.
  SpecialOfferDialogView* view = _view();
  // An answer that refuses the purchase, or carries no result, hides the dialog without flying
  // points. The request itself still counts as complete, since the server did answer.
  if (!answer->result() || !answer->result()->success) {
    Logg::LogError("SpecialOfferBuy.result.success false");
    if (view) view->Hide();
    state->Complete();
    co_return;
  }
  if (view) view->CompleteBuy();
  state->Complete();
}

// ---- View

void SpecialOfferDialogView::Initialize(const Network::Events::SpecialOfferShow& specialOfferData) {
  _specialOfferData = specialOfferData;
  if (_coeffText) {
    // A stream prints 1.5 as "1.5", where std::to_string would give "1.500000".
    std::ostringstream coeff;
    coeff << specialOfferData.coeff;
    _coeffText->SetText(coeff.str());
  }
  if (_countPointsText) _countPointsText->SetText(std::to_string(specialOfferData.points));
  std::string buy = Vorl::LocalizationData::instance().GetString("special_offer_buy", "Buy for {count}");
  // 7 is the length of "{count}". With 300 coins the fallback text becomes "Buy for 300"; a
  // translation without the token is shown unchanged.
  if (const size_t at = buy.find("{count}"); at != std::string::npos) buy.replace(at, 7, std::to_string(specialOfferData.coins));
  _btnBuyText->SetText(buy);
}

void SpecialOfferDialogView::BuyOffer() {
  SpecialOfferDialog* model = _model();
  // The running request is checked before the balance, so a second press cannot open the
  // not-enough-money dialog while the first purchase is being answered.
  if (!model || IsRequestRunning(_buyButton) || !model->BuyOffer(_specialOfferData.coins)) return;
  std::weak_ptr<SpecialOfferDialog> self = std::dynamic_pointer_cast<SpecialOfferDialog>(model->shared_from_this());
  StartRequest(_buyButton, [self](UI::ProgressStatePtr state) {
    // A dialog that is already gone gives an empty routine, and no request is sent.
    auto dialog = self.lock();
    return dialog ? dialog->SpecialOfferBuy(std::move(state)) : engine::Routine{};
  });
}

void SpecialOfferDialogView::CompleteBuy() {
  ProductBasic points;
  points.id = ProductType::LeaguePoints;
  points.count = _specialOfferData.points;
  auto self = weak<SpecialOfferDialogView>();
  Payments::FlyProducts({points}, {_iconFrom}, [self] {
    if (auto* view = self.get()) view->Hide();
  });
}

VORL_GALLERY_SAMPLE(SpecialOfferDialog, "default", [] {
  Network::Events::SpecialOfferShow offer;
  offer.coins = 300;
  offer.points = 40;
  offer.coeff = 1.5f;
  return std::any(offer);
})

}  // namespace Vorl::FeatureDialogs
