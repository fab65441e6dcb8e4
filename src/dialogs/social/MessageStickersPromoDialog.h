#pragma once
// The message stickers' announcement, shown once when the server lists it among the popups to
// show; its showing tells the server, which then stops listing it.

#include "ui/framework/AnimatedAppearDialogView.h"
#include "ui/framework/Framework.h"

namespace Vorl::FeatureDialogs {

class MessageStickersPromoDialogView;
class MessageStickersPromoDialog : public UI::ADialogWith<UI::NoParameter, MessageStickersPromoDialogView> {
 public:
  VORL_UI_MODEL(MessageStickersPromoDialog)
  static constexpr const char* kPopupType = "message_stickers_promo";
  engine::Routine OnShowWith(Merovint::Utils::ProgressStatePtr state, const UI::NoParameter* given) override;
};

class MessageStickersPromoDialogView : public UI::AnimatedAppearDialogView<MessageStickersPromoDialog> {
 private:
  VORL_OPTIONAL_BUTTON(_closeButton, HideClick());
  VORL_OPTIONAL_BUTTON(_okButton, HideClick());
};

}  // namespace Vorl::FeatureDialogs
