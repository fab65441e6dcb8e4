/*
 * Keeps the chat input bar's buttons, height and reported state in step with the keyboard, the
 * text field and the sticker panel. Three sources feed it: the keyboard height signal, the field's
 * text event and a focus check in each Update. They end in CheckButtons, which works out the whole
 * set of shown parts again and reports state and position to the owner. Height changes go through
 * MoveBar first, so that the report carries the new position. The owner's handlers are optional
 * and may be set after the parts are bound.
 */
#include "ui/widgets/AdvancedInputPanel.h"

#include "core/reactive/CoroutinesHost.h"
#include "engine/loop/Time.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "platform/SoftKeyboard.h"
#include "ui/widgets/ChatParts.h"
#include "ui/widgets/PartSwitches.h"

namespace Vorl::Chat {

using Widgets::SetShown;

void AdvancedInputPanel::OnCreated() { BindParts(); }

// Called from OnCreated, Start and Initialize, so the order of those does not matter. Until an
// input field is found each call tries again; after that the flag stops a second call from adding
// the text listener twice.
void AdvancedInputPanel::BindParts() {
  if (_partsBound) return;
  engine::TemplateParts parts(sceneObject());
  BindDeclaredParts(parts);
  if (!_input) return;
  _partsBound = true;
  // MoveBar adds to this height, so it is read once: taken again while the bar is raised, it would
  // count the keyboard twice.
  if (_movableTransform) _restY = _movableTransform->anchoredPosition().y;
  _input->onValueChanged.AddListener([this](const std::string& text) { OnValueChanged(text); });
  BindOptionalButton(parts, "_sendButton", [this] { InvokeSendMessageWithInputText(); });
  if (_sendButton) _input->SetSubmitButton(_sendButton->FindComponent<engine::Button>());
  BindOptionalButton(parts, "_keyboardButton", [this] { ShowKeyboard(); });
  // The handler is looked up at the press, not here, so buttons bound at creation still reach the
  // one Initialize sets later.
  auto stickers = [this] {
    if (_onMessageStickersPanelPressed) _onMessageStickersPanelPressed();
  };
  BindOptionalButton(parts, "_innerStickerButton", stickers);
  BindOptionalButton(parts, "_stickerButton", stickers);
}

void AdvancedInputPanel::Start() {
  BindParts();
  // The signal belongs to the platform and not to this panel, so the listener holds a weak handle
  // and does nothing once the panel is gone.
  auto self = weak<AdvancedInputPanel>();
  _keyboardToken = platform::SoftKeyboard::onKeyboardHeightChanged().AddListener([self](int height) {
    if (AdvancedInputPanel* panel = self.get()) panel->OnKeyboardHeightChanged(height);
  });
  CheckButtons();
}

void AdvancedInputPanel::OnDestroying() {
  platform::SoftKeyboard::onKeyboardHeightChanged().RemoveListener(_keyboardToken);
  // The waiting send runs in the shared host and does not end with this component by itself.
  Merovint::Utils::CoroutinesHost::StopCoroutine(_pausedSend);
}

void AdvancedInputPanel::Initialize(std::function<void(const std::string&)> onSendPressed,
                                    std::function<void()> onMessageStickersPanelPressed,
                                    std::function<void()> onShowKeyboardPressed, std::function<void(bool)> initializeExtraButtons,
                                    std::function<void(KeyboardState, float)> onUpdateInputState,
                                    std::function<void(float)> onInputSizeChanged, std::function<void(BeginEditReason)> onBeginEdit) {
  BindParts();
  _onSendPressed = std::move(onSendPressed);
  _onMessageStickersPanelPressed = std::move(onMessageStickersPanelPressed);
  _onShowKeyboardPressed = std::move(onShowKeyboardPressed);
  _initializeExtraButtons = std::move(initializeExtraButtons);
  _onUpdateInputState = std::move(onUpdateInputState);
  _onInputSizeChanged = std::move(onInputSizeChanged);
  _onBeginEdit = std::move(onBeginEdit);
  // The owner's extra-button and state handlers are called from here, before Initialize returns.
  CheckButtons();
}

// Gives just VISIBLE or HIDDEN; the two pending states are not produced here.
KeyboardState AdvancedInputPanel::keyboardState() const {
  if (_keyboardHeight > 0) return KeyboardState::VISIBLE;
  // A desktop has no soft keyboard: its own keyboard types while the field has the focus.
  return _input && _input->isFocused() ? KeyboardState::VISIBLE : KeyboardState::HIDDEN;
}

void AdvancedInputPanel::Update() {
  // The focus changes without an event of its own; the buttons follow it.
  const bool focused = _input && _input->isFocused();
  if (focused != _wasFocused) {
    _wasFocused = focused;
    // Runs on the change of focus only, so one edit is reported once. The reason is read before
    // the mark is cleared below, and one mark serves one focus.
    if (focused && _onBeginEdit) _onBeginEdit(_selectingProgrammatically ? BeginEditReason::PROGRAMMATIC : BeginEditReason::USER);
    if (focused) _selectingProgrammatically = false;
    CheckButtons();
  }
}

void AdvancedInputPanel::ShowKeyboard() {
  // A field that already has the focus brings no change for Update to see; the mark would then
  // stay and label the next tap PROGRAMMATIC.
  if (_input && !_input->isFocused()) _selectingProgrammatically = true;
  if (_input) _input->ActivateInputField();
  if (_onShowKeyboardPressed) _onShowKeyboardPressed();
}

void AdvancedInputPanel::HideKeyboard() {
  // Drops a mark whose focus has not been seen by Update yet.
  _selectingProgrammatically = false;
  if (_input) _input->DeactivateInputField();
}

void AdvancedInputPanel::InvokeSendMessageWithInputText() {
  // The text goes out as it stands, even when empty, and the field is not cleared here.
  if (_onSendPressed) _onSendPressed(text());
}

void AdvancedInputPanel::InvokeSendMessageOnceTypingPauses(float pause, float atMost) {
  Merovint::Utils::CoroutinesHost::StopCoroutine(_pausedSend);
  auto self = weak<AdvancedInputPanel>();
  // The values are passed as parameters because a coroutine keeps those in its own frame; captures
  // would die with this temporary lambda.
  _pausedSend = Merovint::Utils::CoroutinesHost::StartCoroutine([](engine::Weak<AdvancedInputPanel> self, double pause,
                                                                   double until) -> engine::Routine {
    auto typing = [&self, pause, until] {
      AdvancedInputPanel* panel = self.get();
      const double now = engine::Time::unscaledTime();
      // With a pause of 2 and a limit of 10, called at 100 after a key at 99.5, the wait ends at
      // 101.5; steady typing ends it at 110. A panel that is gone ends it too, and nothing is
      // sent.
      return panel && now < until && now - panel->_typedAt < pause;
    };
    co_await engine::WaitWhile(typing);
    if (AdvancedInputPanel* panel = self.get()) panel->InvokeSendMessageWithInputText();
  }(self, pause, engine::Time::unscaledTime() + atMost));
}

void AdvancedInputPanel::InitStartMessage(const std::string& value) {
  SetText(value);
  ShowKeyboard();
}

void AdvancedInputPanel::SetText(const std::string& value) {
  if (_input) _input->SetText(value);
}

std::string AdvancedInputPanel::text() const { return _input ? _input->text() : std::string(); }
int AdvancedInputPanel::caretPosition() const { return _input ? _input->caretPosition() : 0; }
void AdvancedInputPanel::SetCaretPosition(int position) {
  if (_input) _input->SetCaretPosition(position);
}

void AdvancedInputPanel::UpdateInputPosition(float posY, bool isShowedStickers) {
  // Set before the two calls below, since CheckButtons reads it; it also decides later whether a
  // closing keyboard may lower the bar.
  _isShowedStickers = isShowedStickers;
  MoveBar(posY);
  CheckButtons();
}

void AdvancedInputPanel::SetActive(bool active) { sceneObject()->SetActive(active); }

bool AdvancedInputPanel::isSendButtonShown() const { return _sendButton && _sendButton->isActive(); }

void AdvancedInputPanel::MoveBar(float y) {
  // Kept even when there is no transform to move, because CheckButtons reports it.
  _barPosition = y;
  if (!_movableTransform) return;
  // With a rest height of 20 and an offset of 14, y = 300 puts the bar at 334, and y = 0 puts it
  // back at 20.
  auto p = _movableTransform->anchoredPosition();
  // The bar sits `_bottomOffset` above the keyboard; at rest it keeps the template's place.
  p.y = y > 0 ? _restY + y + _bottomOffset : _restY;
  _movableTransform->SetAnchoredPosition(p);
}

void AdvancedInputPanel::OnKeyboardHeightChanged(int height) {
  _keyboardHeight = static_cast<float>(height);
  // With the sticker panel open a closing keyboard does not pull the bar down.
  if (!(_isShowedStickers && height == 0)) MoveBar(_keyboardHeight);
  CheckButtons();
}

void AdvancedInputPanel::OnValueChanged(const std::string&) {
  // Only changes in a focused field count as typing, so text set by code in an unfocused one does
  // not hold back a waiting send.
  if (_input && _input->isFocused()) _typedAt = engine::Time::unscaledTime();
  CheckButtons();
}

// An idle bar with no text shows the inner sticker, gift and personal dialogs buttons. Typing "hi"
// swaps them for the send button, the sticker button and the background.
void AdvancedInputPanel::CheckButtons() {
  const bool typing = keyboardState() == KeyboardState::VISIBLE;
  const bool empty = text().empty();
  SetShown(_sendButton, !empty);
  const bool innerSticker = !typing && empty && !_isShowedStickers;
  SetShown(_innerStickerButton, innerSticker);
  // Called on every pass, also when the value has not changed, so the owner's handler must bear
  // repeats.
  if (_initializeExtraButtons) _initializeExtraButtons(innerSticker);
  SetShown(_giftButton, !typing && !_isShowedStickers);
  SetShown(_personalDialogsButton, !typing && !_isShowedStickers);
  SetShown(_background, typing || _isShowedStickers);
  SetShown(_keyboardButton, !typing && _isShowedStickers);
  SetShown(_stickerButton, typing && !_isShowedStickers);
  if (_sendButtonBackground) _sendButtonBackground->SetAlpha(!typing && !_isShowedStickers ? 1.0f : 0.0f);
  if (_onUpdateInputState) _onUpdateInputState(keyboardState(), _barPosition);
}

// The constant exists for its initialiser, which registers the component's name during static
// initialisation.
[[maybe_unused]] const bool kAdvancedInputPanelRegistered = [] {
  engine::ComponentRegistry::Register<AdvancedInputPanel>("AdvancedInputPanel");
  return true;
}();

}  // namespace Vorl::Chat
