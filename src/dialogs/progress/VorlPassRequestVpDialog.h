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

// The parameter is the asked player's user id; 0 without one.
class VorlPassRequestVpDialog : public UI::ADialogWith<uint64_t, VorlPassRequestVpDialogView> {
 public:
  VORL_UI_MODEL(VorlPassRequestVpDialog)
  // Sends the request with the text as typed (possibly empty) to the asked player.
  void SendRequestVpRequest(const std::string& text);
  uint64_t gifterId() const { return _gifterId; }

 protected:
  void OnParameter(const uint64_t& id) override { _gifterId = id; }
  void OnShownWithoutParameter() override { _gifterId = 0; }

 private:
  // The asked player's user id; 0 when opened without one.
  uint64_t _gifterId = 0;
};

class VorlPassRequestVpDialogView : public UI::AnimatedAppearDialogView<VorlPassRequestVpDialog> {
 public:
  void Fill(uint64_t) {}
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
