/*
 * Shows what a paid location or dialog offers and turns a tap on the buy button into either the
 * stored action or a call for more coins. Initialize keeps a copy of the content and the action,
 * OnBuyPressed hands that copy to TryBuy, and TryBuy weighs the price against what the `coins`
 * callback returns at that moment. No coins are deducted here.
 */
#include "games/dating/DatingRoutesPaidDialogPanel.h"

#include <string>

#include "engine/ui/Markup.h"
#include "engine/ui/UiElements.h"

namespace Vorl {

bool DatingRoutesCoinsPay(const Config::DatingRoutesPaidContent& content, uint64_t coins) {
  return !content.price || coins >= content.price->count;
}

void DatingRoutesPaidDialogPanel::Initialize(const Config::DatingRoutesPaidContentInfo& paidContentInfo, bool isDialog,
                                             BuyAction buyAction) {
  _paidContentInfo = paidContentInfo;
  _isDialog = isDialog;
  _buyAction = std::move(buyAction);
  SetActive(true);
  if (_parts.title) _parts.title->SetText(paidContentInfo.title);
  if (_parts.description) _parts.description->SetText(paidContentInfo.description);
  if (_parts.buttonText) _parts.buttonText->SetText(paidContentInfo.buttonText);
  if (_parts.buttonPriceText) {
    if (paidContentInfo.price)
      _parts.buttonPriceText->SetMarkup(
          engine::Markup::Format("{count} :coins:", {{"{count}", std::to_string(paidContentInfo.price->count)}}));
    else
      _parts.buttonPriceText->SetText({});
  }
}

void DatingRoutesPaidDialogPanel::SetActive(bool value) {
  _shown = value;
  if (_parts.root) _parts.root->SetActive(value);
  // The coins beside the panel are the screen's too, which keeps them shown: only a show touches them.
  if (value && _parts.coinsPanel) _parts.coinsPanel->SetActive(true);
}

bool DatingRoutesPaidDialogPanel::TryBuy(const Config::DatingRoutesPaidContentInfo& paidContentInfo) {
  // Without a `coins` callback the player counts as having 0, so only content that has no price or
  // costs 0 goes through.
  const uint64_t have = coins ? coins() : 0;
  if (!DatingRoutesCoinsPay(paidContentInfo, have)) {
    // Reached only with a price above `have`, so the dereference holds and the difference is
    // positive: a price of 50 with 30 coins reports 20.
    if (onNotEnoughMoney) onNotEnoughMoney(kBuyDialogReason, static_cast<int64_t>(paidContentInfo.price->count - have));
    return false;
  }
  if (_buyAction) _buyAction(_isDialog);
  return true;
}

void DatingRoutesPaidDialogPanel::OnBuyPressed() {
  if (!_shown || !_paidContentInfo) return;
  TryBuy(*_paidContentInfo);
}

}  // namespace Vorl
