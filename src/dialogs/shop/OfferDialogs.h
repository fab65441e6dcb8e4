#pragma once
// The voice rooms' points sale: a percentage more points in voice rooms while it runs, with the
// time left and the way to the voice rooms.

#include "ui/framework/AnimatedAppearDialogView.h"
#include "ui/framework/DialogContracts.h"

namespace engine {
class Text;
}
namespace Vorl {
struct DialogsCollaborators;
}
namespace Vorl::Widgets {
class TimerEx;
}

namespace Vorl::FeatureDialogs {

class SalePercentDialogView;

class SalePercentDialog : public UI::ADialogWith<UI::NoParameter, SalePercentDialogView> {
 public:
  VORL_UI_MODEL(SalePercentDialog)
  bool waitsForPlay() const override { return true; }
  static constexpr const char* kFromPlace = "fromPercentSaleDialog";

  engine::Routine OnShowWith(UI::ProgressStatePtr state, const UI::NoParameter* given) override;
  const DialogsCollaborators* app() const;
  // The sale's percent, 0 when it does not run; its end, unix seconds of the device clock.
  uint32_t percent() const;
  int64_t finishTime() const;
  void GoToSpeakersRoom();
};

class SalePercentDialogView : public UI::AnimatedAppearDialogView<SalePercentDialog> {
 public:
  void Initialize();
  void OnSpeakersRoomButtonPressed();

 private:
  VORL_OPTIONAL_PART(engine::Text, _ribbonTitle);
  VORL_OPTIONAL_PART(engine::Text, _saleDescription);
  VORL_OPTIONAL_BUTTON(_speakersRoomButton, OnSpeakersRoomButtonPressed());
  VORL_OPTIONAL_BUTTON(_closeButton, HideClick());
  VORL_DECLARED_OPTIONAL_PART(Widgets::TimerEx, _timer);
};

}  // namespace Vorl::FeatureDialogs
