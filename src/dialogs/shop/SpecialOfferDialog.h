#pragma once
// The special offer the server pushes: spend a number of coins for a number of league points. The
// balance is checked first (short of coins, not enough money opens instead); the server spends the
// coins and its status brings the new balance, nothing is taken here; the points fly once it
// granted them. Its request is sent once per press and never again by itself.

#include <any>
#include <string>

#include "dialogs/DialogsCollaborators.h"
#include "net/records/AlbumsOffersEventsRecords.h"
#include "ui/framework/AnimatedAppearDialogView.h"
#include "ui/framework/Framework.h"

namespace engine {
class RectTransform;
}

namespace Vorl::FeatureDialogs {

class SpecialOfferDialogView;

class SpecialOfferDialog
    : public UI::ADialogWith<Network::Events::SpecialOfferShow, SpecialOfferDialogView, UI::ADialog<SpecialOfferDialogView>> {
 public:
  VORL_UI_MODEL(SpecialOfferDialog)
  const DialogsCollaborators* app() const { return DialogsCollaborators::Of(_links); }
  // False, with not enough money opened, when the balance the server last told is short of `cost`.
  bool BuyOffer(uint64_t cost);
  engine::Routine SpecialOfferBuy(UI::ProgressStatePtr state);
};

class SpecialOfferDialogView : public UI::AnimatedAppearDialogView<SpecialOfferDialog> {
 public:
  void Fill(const Network::Events::SpecialOfferShow& specialOfferData) { Initialize(specialOfferData); }
  void Initialize(const Network::Events::SpecialOfferShow& specialOfferData);
  void BuyOffer();
  // The granted points fly from the offer's icon, then the dialog goes.
  void CompleteBuy();
  engine::Button* buyButton() const { return _buyButton; }
  engine::Text* buyText() const { return _btnBuyText; }
  engine::Text* coeffText() const { return _coeffText; }
  engine::Text* pointsText() const { return _countPointsText; }

 private:
  VORL_BUTTON(_buyButton, BuyOffer());
  VORL_OPTIONAL_BUTTON(_closeButton, HideClick());
  VORL_PART(engine::Text, _btnBuyText);
  VORL_OPTIONAL_PART(engine::Text, _coeffText);
  VORL_OPTIONAL_PART(engine::Text, _countPointsText);
  VORL_OPTIONAL_PART(engine::RectTransform, _iconFrom);
  Network::Events::SpecialOfferShow _specialOfferData;
};

}  // namespace Vorl::FeatureDialogs
