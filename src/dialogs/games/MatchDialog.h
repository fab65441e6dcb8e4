#pragma once
// The players who liked the player, one page each: who it is, and a way to write to them. Truth or
// dare's matching opens it with the players who liked the player's answer; the relations open it
// with one partner and the title of the partner's last action. As the truth-or-dare options say,
// the first message is written in the dialog itself (a typed text, a sticker or a ready-made text)
// or in the conversation it opens.
#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "ui/framework/AnimatedAppearDialogView.h"
#include "ui/framework/Framework.h"

namespace engine {
class Graphic;
class InputField;
class Text;
}

namespace Vorl {
class Profile;
namespace Widgets {
class HorizontalPager;
class PlayerAvatar;
}  // namespace Widgets
}  // namespace Vorl

namespace Vorl::FeatureDialogs {

struct MatchDialogParameters {
  std::vector<std::shared_ptr<Profile>> profiles;
  std::string title;
  int firstMatchToShowIdx = 0;
  bool isAutomatic = false;
  // The opener's list of first matches is done with (the close button).
  std::function<void()> onClearFirstMatches;
  // A first message reached that match: the opener's list loses it as the dialog's does.
  std::function<void(uint64_t)> onMatchWritten;
};

// One match's page: the photo and the name.
class MatchElement : public engine::Component, public virtual ::Vorl::UI::DeclaredParts {
 public:
  VORL_DECLARED_OPTIONAL_PART(Widgets::PlayerAvatar, _avatar);
  VORL_OPTIONAL_PART(engine::Text, _name);
  void Init(const std::shared_ptr<Profile>& match);
  std::string name() const;

 protected:
  void OnCreated() override;
};

// What the dialog offers for a first message, from the truth-or-dare options ("Default" without
// them); it names the content in the statistics.
enum class MatchDialogContentKind { Default = 0, StickerAndText = 1, StickerAndInput = 2 };
const char* MatchDialogContentKey(MatchDialogContentKind kind);

class MatchDialogView;
class MatchDialog : public ::Vorl::UI::ADialogWith<MatchDialogParameters, MatchDialogView> {
 public:
  VORL_UI_MODEL(MatchDialog)
  using ShowParameters = MatchDialogParameters;
  static constexpr const char* kMessageSentKey = "ostrel_message_send";
  static constexpr const char* kMessageSentText = "Message sent";
  static constexpr const char* kNotSentText = "The message was not sent";
  // The back key leaves it open: only its own close button closes it.
  bool canClose() const override { return false; }
  MatchDialogContentKind contentKind() const;
  // Opens the conversation with the match, then closes.
  void GoToMessenger(const std::shared_ptr<Profile>& match);
  // Sends the first message to the match ("send", or "send_sticker" with a sticker); the state
  // fails with the server's refusal.
  engine::Routine SendMessageDirectlyRoutine(Merovint::Utils::ProgressStatePtr state, std::shared_ptr<Profile> match, std::string text,
                                      int32_t stickerId);
  void SendSlideStat(uint64_t userId);
  void ClearFirstMatches();
  // The server stored a first message to that match: "Message sent", and the opener's list loses it.
  void MatchWritten(uint64_t userId);

 protected:
  void OnParameter(const MatchDialogParameters& parameters) override;

 private:
  std::function<void()> _onClearFirstMatches;
  std::function<void(uint64_t)> _onMatchWritten;
};

class MatchDialogView : public ::Vorl::UI::KeyboardMoveDialogView<MatchDialog> {
 public:
  ~MatchDialogView() override;
  void Fill(const MatchDialogParameters& parameters);
  void UpdateView(int page);
  void OnButtonPressed();
  void OnClosePressed();
  // A ready-made text's button sends its own label; a sticker's button its sticker.
  void SendTextMessage(engine::Button* button, const std::string& text);
  void SendSticker(engine::Button* button, int32_t stickerId);
  void OnInputValueChanged(const std::string& text);
  // The server stored the message: the match leaves the dialog, which closes after the last.
  void OnSuccessSendMessage(uint64_t userId);
  // A send's answer came: the send controls it held off take presses again.
  void OnSendEnded();

  int currentPage() const { return _currentPage; }
  std::string titleText() const;
  std::string countText() const;
  bool isCountShown() const;
  std::string descriptionText() const;
  std::string buttonText() const;
  int elementsShown() const { return static_cast<int>(_elements.size()); }
  Widgets::HorizontalPager* pager() const { return _pager; }
  bool isDirectMessage() const { return _directMessage; }
  bool isInputShown() const;
  engine::InputField* input() const { return _input; }
  engine::Button* mainButton() const { return _mainButton; }
  // The sticker buttons on display with their stickers, and the ready-made texts' buttons.
  std::vector<std::pair<engine::Button*, int32_t>> stickersShown() const;
  std::vector<engine::Button*> textButtonsShown() const;
  const std::vector<std::shared_ptr<Profile>>& matches() const { return _matches; }

 protected:
  void OnHide() override;
  // The page asked for is scrolled to a moment after the show, once the dialog has its size.
  void Update() override;

 private:
  void SetupView(const std::string& title);
  void InitStickers(const std::vector<int32_t>& stickers);
  void InitMessagesButtons();
  void ClearElements();
  // The message goes to the match on the page from the control pressed, through the request helper.
  void SendMessageDirectly(engine::Button* control, std::string text, int32_t stickerId);
  // Every control that sends a first message: the main button, the stickers, the ready-made texts.
  std::vector<engine::Button*> SendControls() const;
  void SaveDraft();
  VORL_DECLARED_PART(Widgets::HorizontalPager, _pager);
  // The pages' parent; the pager itself without one.
  VORL_OPTIONAL_PART(engine::SceneObject, _container);
  VORL_PART(engine::Text, _titleText);
  VORL_PART(engine::Text, _countText);
  VORL_PART(engine::Text, _buttonText);
  VORL_PART(engine::Text, _descriptionText);
  VORL_BUTTON(_mainButton, OnButtonPressed());
  VORL_BUTTON(_closeButton, OnClosePressed());
  VORL_OPTIONAL_PART(engine::InputField, _input);
  VORL_OPTIONAL_PART(engine::SceneObject, _inputPanel);
  VORL_OPTIONAL_PART(engine::Graphic, _sendButtonGraphic);
  // The sticker buttons' and the ready-made texts' rows.
  VORL_OPTIONAL_PART(engine::SceneObject, _stickersPanel);
  VORL_OPTIONAL_PART(engine::SceneObject, _textMessagesPanel);
  std::vector<std::shared_ptr<Profile>> _matches;
  std::vector<std::string> _drafts;
  std::vector<engine::SceneObject*> _elements;
  std::vector<std::pair<engine::Button*, int32_t>> _messageStickerViews;
  std::vector<engine::Button*> _textMessagesViews;
  std::set<engine::Button*> _textMessagesListened;
  bool _directMessage = false;
  bool _inputListening = false;
  engine::Tween _colorTween;
  bool _sendButtonLit = false;
  // The send button's colour with an empty field and with a text.
  engine::Color _defaultButtonColor{0.86f, 0.86f, 0.86f, 1};
  engine::Color _activeButtonColor{0.98f, 0.28f, 0.43f, 1};
  std::shared_ptr<Profile> _currentMatch;
  int _currentPage = -1;
  uint64_t _pageRegistration = 0;
  int _firstMatchToShowIdx = -1;
  double _scrollAt = 0;
};

}  // namespace Vorl::FeatureDialogs
