#pragma once
// The chat input bar: a text field that works with the device's soft keyboard, the send button,
// the sticker and keyboard buttons and the row of extra buttons that shows while nobody types.
// The bar moves up with the keyboard or the sticker panel and reports each change of keyboard
// state and position to its owner.
#include <functional>
#include <string>

#include "engine/loop/Routine.h"
#include "engine/loop/Scene.h"
#include "engine/loop/Signal.h"
#include "ui/framework/DeclaredParts.h"
#include "engine/ui/RectTransform.h"

namespace engine {
class Button;
class Image;
class InputField;
class RectTransform;
}  // namespace engine

namespace Vorl::Chat {

enum class KeyboardState { HIDDEN = 0, PENDING_SHOW = 1, VISIBLE = 2, PENDING_HIDE = 3 };
// Why the field began an edit: the player tapped it, or the bar selected it itself.
enum class BeginEditReason { USER = 0, PROGRAMMATIC = 1 };

class AdvancedInputPanel : public engine::Component, public virtual ::Vorl::UI::DeclaredParts {
 public:
  float _bottomOffset = 14.0f;

  void Initialize(std::function<void(const std::string&)> onSendPressed, std::function<void()> onMessageStickersPanelPressed,
                  std::function<void()> onShowKeyboardPressed, std::function<void(bool)> initializeExtraButtons,
                  std::function<void(KeyboardState, float)> onUpdateInputState, std::function<void(float)> onInputSizeChanged,
                  std::function<void(BeginEditReason)> onBeginEdit = nullptr);
  engine::InputField* input() const { return _input; }
  // Visible while the device reports a keyboard, or on a desktop while the field has the focus.
  KeyboardState keyboardState() const;
  void ShowKeyboard();
  void HideKeyboard();
  void InvokeSendMessageWithInputText();
  // The same once the player's typing has paused for `pause` seconds, and after `atMost` seconds
  // whatever the typing: a text sent for the player at a deadline goes whole when the player is
  // just finishing it. A later call takes the place of one still waiting.
  void InvokeSendMessageOnceTypingPauses(float pause, float atMost);
  void InitStartMessage(const std::string& text);
  void UpdateInputPosition(float posY, bool isShowedStickers);
  void SetActive(bool active);
  void SetText(const std::string& text);
  std::string text() const;
  // The caret, in characters from the start.
  int caretPosition() const;
  void SetCaretPosition(int position);
  bool isSendButtonShown() const;
  float barPosition() const { return _barPosition; }
  // The sticker panel holds the bar up in the keyboard's place.
  bool isShowedStickers() const { return _isShowedStickers; }

 protected:
  void OnCreated() override;
  void Start() override;
  void Update() override;
  void OnDestroying() override;

 private:
  void BindParts();
  void OnKeyboardHeightChanged(int height);
  void OnValueChanged(const std::string& text);
  void CheckButtons();
  void MoveBar(float y);

  VORL_OPTIONAL_PART(engine::InputField, _input);
  VORL_PART_OR_OWN(engine::RectTransform, _movableTransform);
  VORL_OPTIONAL_PART(engine::SceneObject, _sendButton);
  VORL_OPTIONAL_PART(engine::Image, _sendButtonBackground);
  VORL_OPTIONAL_PART(engine::SceneObject, _innerStickerButton);
  VORL_OPTIONAL_PART(engine::SceneObject, _stickerButton);
  VORL_OPTIONAL_PART(engine::SceneObject, _keyboardButton);
  VORL_OPTIONAL_PART(engine::SceneObject, _giftButton);
  VORL_OPTIONAL_PART(engine::SceneObject, _personalDialogsButton);
  VORL_OPTIONAL_PART(engine::SceneObject, _background);
  float _keyboardHeight = 0;
  bool _isShowedStickers = false;
  bool _wasFocused = false;
  float _barPosition = 0;
  float _restY = 0;
  bool _partsBound = false;
  int _keyboardToken = 0;

  std::function<void(const std::string&)> _onSendPressed;
  std::function<void()> _onMessageStickersPanelPressed;
  std::function<void()> _onShowKeyboardPressed;
  std::function<void(bool)> _initializeExtraButtons;
  std::function<void(KeyboardState, float)> _onUpdateInputState;
  std::function<void(float)> _onInputSizeChanged;
  std::function<void(BeginEditReason)> _onBeginEdit;
  // The next focus comes from the bar's own selection, not from a tap.
  bool _selectingProgrammatically = false;
  // When the player last changed the text in the focused field (unscaled seconds).
  double _typedAt = -1e9;
  engine::RoutineHandle _pausedSend;
};

}  // namespace Vorl::Chat
