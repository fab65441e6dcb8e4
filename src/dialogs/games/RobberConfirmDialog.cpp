/*
 * Puts a confirmation between the tap that starts a robber and the callback that sends it.
 * AskAndSend either opens the dialog with the callback in its parameters or runs the callback
 * itself when the opt-out is stored or there is no opener. The view shows points and price from
 * the game config and the player's own profile. Its send button passes the toggle's state to the
 * model, which stores the opt-out if asked and then runs the callback with the kept user id.
 */
#include "dialogs/games/RobberConfirmDialog.h"

#include "analytics/LogKeys.h"
#include "analytics/Statistic.h"
#include "data/config/GameConfig.h"
#include "data/config/OffersConfigRecords.h"
#include "data/player/PlayerStats.h"
#include "net/records/Profile.h"
#include "engine/device/Preferences.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "ui/framework/Openers.h"

namespace Vorl::FeatureDialogs {

VORL_DIALOG_RESOURCE(RobberConfirmDialog, "RobberConfirmDlg", RobberConfirmDialogView)
VORL_GALLERY_SAMPLE(RobberConfirmDialog, "default", [] { return std::any(RobberConfirmDialogParameters{9001, nullptr}); })

bool RobberConfirmDialog::CanShow() { return engine::Preferences::GetInt(kDontShowKey, 0) != 1; }

void RobberConfirmDialog::AskAndSend(uint64_t userId, const std::string& place, std::function<void(uint64_t)> send) {
  UI::Openers* ui = UI::Openers::hasInstance() ? UI::Openers::instance() : nullptr;
  if (ui && CanShow()) {
    Statistic::Send("robber_click", "open_dialog", place);
    Parameters parameters;
    parameters.userId = userId;
    // The callback is moved away here, so this branch has to return before the direct send below
    // uses it.
    parameters.onSendAction = std::move(send);
    ui->ShowDialogImmediately<RobberConfirmDialog>(parameters);
    return;
  }
  Statistic::Send("robber_click", "send", place);
  if (send) send(userId);
}

void RobberConfirmDialog::OnSendRobber(bool dontAskAgain) {
  if (dontAskAgain) {
    Statistic::Send(LogKeys::robberDontAskClick);
    engine::Preferences::SetInt(kDontShowKey, 1);
    engine::Preferences::Save();
  }
  Statistic::Send(LogKeys::robberSendClick);
  if (_onSendAction) _onSendAction(_userId);
}

void RobberConfirmDialogView::Fill(const RobberConfirmDialogParameters&) {
  GameConfig* config = GameConfig::hasInstance() ? GameConfig::instance() : nullptr;
  auto robber = config ? config->robberConfig() : nullptr;
  _addPointText->SetText(std::to_string(robber ? robber->addPoints : 0));
  _losePointText->SetText(std::to_string(robber ? robber->stolenPoints : 0));
  // Stays 0 without a profile or a robber product, which selects the coin price: with 3 owned the
  // cost reads 1 beside the robber icon, with none and a price of 50 it reads 50 beside the coin.
  uint64_t owned = 0;
  if (const Profile* own = PlayerStats::OwnProfile())
    for (const Products& p : own->products)
      if (p.type == ProductType::Robber) owned = p.count;
  // An owned robber is spent before coins.
  _costPointsText->SetText(owned > 0 ? "1" : std::to_string(robber ? robber->robberPrice : 0));
  _robberIcon->SetActive(owned > 0);
  _coinIcon->SetActive(owned == 0);
  _doNotAskToggle->SetIsOnWithoutNotify(false);
}

void RobberConfirmDialogView::OnSendClick() {
  // A double tap sends one robber.
  RunOnce(_sendButton, [this] {
    const bool dontAsk = _doNotAskToggle->isOn();
    if (RobberConfirmDialog* model = _model()) model->OnSendRobber(dontAsk);
    Hide();
  });
}

void RobberConfirmDialogView::OnCloseClick() {
  Statistic::Send(LogKeys::closeRobberConfirmDialog);
  HideClick();
}

}  // namespace Vorl::FeatureDialogs
