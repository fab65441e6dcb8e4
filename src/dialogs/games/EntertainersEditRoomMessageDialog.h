#pragma once
// The short message a room's entertainer shows to the room (its label), or a speakers room's
// owner to the listeners: one field of up to 250 characters with its count, and a send button.

#include <any>
#include <string>

#include "ui/framework/AnimatedAppearDialogView.h"
#include "ui/framework/Framework.h"
#include "ui/framework/dialog_keys/GamesDialogKeys.h"

namespace engine {
class InputField;
class Text;
}  // namespace engine

namespace Vorl::FeatureDialogs {

using EditRoomMessageDialogType = UI::EditRoomMessageDialogType;
using EntertainersEditRoomMessageDialogParameters = UI::EntertainersEditRoomMessageDialogParameters;

class EntertainersEditRoomMessageDialogView;

class EntertainersEditRoomMessageDialog
    : public UI::ADialogWith<EntertainersEditRoomMessageDialogParameters, EntertainersEditRoomMessageDialogView> {
 public:
  VORL_UI_MODEL(EntertainersEditRoomMessageDialog)
  // Sends the text without waiting for the answer; a refusal comes later as a toast.
  void SendMessage(const std::string& text);
  EditRoomMessageDialogType type() const { return _parameter.type; }

 protected:
  void OnParameter(const EntertainersEditRoomMessageDialogParameters& parameters) override {
    _customStatRef = parameters.type == EditRoomMessageDialogType::SpeakersRoom ? "SpeakersRoom" : "EntertainersRoom";
  }
};

class EntertainersEditRoomMessageDialogView : public UI::AnimatedAppearDialogView<EntertainersEditRoomMessageDialog> {
 public:
  static constexpr int CharacterLimit = 250;
  void Fill(const EntertainersEditRoomMessageDialogParameters& parameters) { Initialize(parameters.lastMessage); }
  void Initialize(const std::string& lastMessage);
  void OnSendPressed();

 private:
  void RefreshCounter();
  VORL_PART(engine::Text, _countText);
  VORL_PART(engine::InputField, _input);
  VORL_BUTTON(_sendButton, OnSendPressed());
  VORL_OPTIONAL_BUTTON(_closeButton, HideClick());
  bool _listening = false;
};

}  // namespace Vorl::FeatureDialogs
