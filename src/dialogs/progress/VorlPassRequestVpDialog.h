#pragma once
// A player asks another player at the table to give them the season pass: the season's picture,
// an optional line of text and the ask button. The request goes without waiting for its answer.

#include <any>
#include <cstdint>
#include <string>

#include "ui/framework/AnimatedAppearDialogView.h"
#include "ui/framework/Framework.h"
#include "ui/widgets/RemoteRawImage.h"

namespace engine {
class InputField;
}


namespace Vorl::FeatureDialogs {

class VorlPassRequestVpDialogView;

class VorlPassRequestVpDialog : public UI::ADialogWithStatistics<VorlPassRequestVpDialogView> {
 public:
  VORL_UI_MODEL(VorlPassRequestVpDialog)
  // Takes the asked player's user id (a uint64_t); 0 without one.
  engine::Routine OnShow(UI::ProgressStatePtr state, std::any parameter) override;
  // Sends the request with the text as typed (possibly empty) to the asked player.
  void SendRequestVpRequest(const std::string& text);
  uint64_t gifterId() const { return _gifterId; }

 private:
  uint64_t _gifterId = 0;
};

class VorlPassRequestVpDialogView : public UI::AnimatedAppearDialogView<VorlPassRequestVpDialog> {
 public:
  void OnShow() override;
  void OnAskButtonPressed();
  // The season picture's address; empty when the pass has no season.
  const std::string& seasonImageUrl() const { return _seasonImageUrl; }

 private:
  VORL_OPTIONAL_PART(RemoteRawImage, _seasonImage);
  VORL_PART(engine::InputField, _input);
  VORL_BUTTON(_askButton, OnAskButtonPressed());
  VORL_OPTIONAL_BUTTON(_closeButton, HideClick());
  std::string _seasonImageUrl;
};

}  // namespace Vorl::FeatureDialogs
