/*
 * Keeps the wanted sound and microphone states of the voice panel and passes each change on
 * through its two events. The switches only mirror these flags: a tap flips the flag, writes it
 * back to the switch and then tells the listeners. The connection callbacks only change which
 * spinners and lights are shown.
 */
#include "room/screen/VoicePanelView.h"

#include "engine/ui/Prefab.h"
#include "engine/ui/UiControls.h"
#include "ui/dialogs/common/DialogSupport.h"

namespace Vorl::Room {

void VoicePanelView::OnCreated() {
  engine::TemplateParts parts(sceneObject());
  BindDeclaredParts(parts);
  auto self = weak<VoicePanelView>();
  // A switch shows the panel's own state; a tap only asks for the flip.
  if (_soundButton)
    _soundButton->onValueChanged.AddListener([self](bool) {
      if (auto* panel = self.get()) panel->OnPressedSound();
    });
  if (_micButton)
    _micButton->onValueChanged.AddListener([self](bool) {
      if (auto* panel = self.get()) panel->OnPressedMic();
    });
}

// The flags are kept between calls, so showing the panel again restores the last choices. Setting
// the switches without notifying matters: a notification would count as a tap and flip the flag.
void VoicePanelView::Initialize(bool micShow) {
  SetActive(true);
  if (_soundButton) _soundButton->SetIsOnWithoutNotify(_isSoundEnabled);
  _micShow = micShow;
  UI::Dialogs::SetShown(_micSwitch, micShow);
  UI::Dialogs::SetShown(_micButton, micShow);
  if (micShow && _micButton) _micButton->SetIsOnWithoutNotify(_isMicEnabled);
}

void VoicePanelView::OnPressedSound() {
  _isSoundEnabled = !_isSoundEnabled;
  if (_soundButton) _soundButton->SetIsOnWithoutNotify(_isSoundEnabled);
  onSoundSettingChanged.Invoke(_isSoundEnabled);
}

void VoicePanelView::OnPressedMic() {
  _isMicEnabled = !_isMicEnabled;
  if (_micButton) _micButton->SetIsOnWithoutNotify(_isMicEnabled);
  onMicSettingChanged.Invoke(_isMicEnabled);
}

void VoicePanelView::ShowConnection(bool connecting) {
  UI::Dialogs::SetShown(_connectionSpinner, connecting);
  // The microphone's spinner and light also need _micShow, so connecting cannot bring up marks for
  // a hidden microphone.
  UI::Dialogs::SetShown(_connectionSpinnerMic, connecting && _micShow);
  UI::Dialogs::SetShown(_soundIndicator, !connecting);
  UI::Dialogs::SetShown(_micIndicator, !connecting && _micShow);
}

void VoicePanelView::OnConnection() { ShowConnection(true); }
void VoicePanelView::OnConnected() { ShowConnection(false); }
void VoicePanelView::OnDisconnected() { ShowConnection(false); }

// Read from the spinner itself, so a panel without that part reports false even while connecting.
bool VoicePanelView::isConnecting() const { return _connectionSpinner && _connectionSpinner->isActive(); }

}  // namespace Vorl::Room

namespace {
[[maybe_unused]] const bool kVoicePanelViewRegistered = [] {
  engine::ComponentRegistry::Register<Vorl::Room::VoicePanelView>("VoicePanelView");
  return true;
}();
}  // namespace
