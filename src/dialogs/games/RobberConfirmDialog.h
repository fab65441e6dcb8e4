#pragma once
// Asks before a robber goes to another player: the points the player gains and the other loses,
// the price (one robber product when the player owns one, else coins), and "do not ask again".

#include <cstdint>
#include <functional>
#include <string>

#include "ui/framework/Framework.h"

namespace engine {
class SceneObject;
class Text;
class Toggle;
}  // namespace engine

namespace Vorl::FeatureDialogs {

struct RobberConfirmDialogParameters {
  uint64_t userId = 0;
  // The confirmed send, with the target's user id.
  std::function<void(uint64_t)> onSendAction;
};

class RobberConfirmDialogView;
class RobberConfirmDialog : public UI::ADialogWith<RobberConfirmDialogParameters, RobberConfirmDialogView> {
 public:
  VORL_UI_MODEL(RobberConfirmDialog)
  using Parameters = RobberConfirmDialogParameters;
  static constexpr const char* kDontShowKey = "robberConfirmDontShow";

  // False once the player chose not to be asked again.
  static bool CanShow();
  // Asks first unless the player chose not to be asked; `send` then gets the user id, from the
  // dialog or at once. The statistic names where the robber was started.
  static void AskAndSend(uint64_t userId, const std::string& place, std::function<void(uint64_t)> send);
  void OnSendRobber(bool dontAskAgain);

 protected:
  void OnParameter(const RobberConfirmDialogParameters& parameters) override {
    _onSendAction = parameters.onSendAction;
    _userId = parameters.userId;
  }

 private:
  std::function<void(uint64_t)> _onSendAction;
  uint64_t _userId = 0;
};

class RobberConfirmDialogView : public UI::AnimatedAppearDialogView<RobberConfirmDialog> {
 public:
  void Fill(const RobberConfirmDialogParameters& parameters);
  void OnSendClick();
  void OnCloseClick();

 private:
  VORL_PART(engine::Text, _addPointText);
  VORL_PART(engine::Text, _losePointText);
  VORL_PART(engine::Text, _costPointsText);
  VORL_PART(engine::SceneObject, _robberIcon);
  VORL_PART(engine::SceneObject, _coinIcon);
  VORL_PART(engine::Toggle, _doNotAskToggle);
  VORL_BUTTON(_sendButton, OnSendClick());
  VORL_BUTTON(_closeButton, OnCloseClick());
};

}  // namespace Vorl::FeatureDialogs
