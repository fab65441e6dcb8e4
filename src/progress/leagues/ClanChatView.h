#pragma once
// The clan chat page: the history, the input and the send button, the members' lines and the
// player's own, the menus of a pressed line (translate or cancel; repeat or delete for a refused
// line of the player's own) and the one-time tutorial that points at a line to translate.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/loop/Routine.h"
#include "engine/loop/Scene.h"
#include "engine/ui/Geometry.h"
#include "net/records/LeaguesClansRecords.h"
#include "ui/widgets/ChatMessageDataBase.h"
#include "ui/widgets/ChatScrollerOSA.h"
#include "ui/framework/DeclaredParts.h"

namespace engine {
class Button;
class Image;
class InputField;
class Text;
}  // namespace engine

namespace Vorl::Widgets {
class PlayerAvatar;
class VerticalScrollerOsaAdapter;
}  // namespace Vorl::Widgets

namespace Vorl::Chat {
class TranslatorTutorial;
}

namespace Vorl {

class Profile;

// One line of the clan chat as the list shows it, with what its presses open.
class ClanChatMessageData : public Chat::ChatMessageDataBase {
 public:
  using Press = std::function<void(engine::Rect, const std::shared_ptr<ClanChatMessageData>&)>;
  explicit ClanChatMessageData(MessageBody message, bool mine) : body(std::move(message)), _mine(mine) {}
  std::string type() const override { return _mine ? "ClanChatMeMessage" : "ClanChatMessage"; }
  MessageBody body;
  // The translation menu of another member's line, and the error menu of a refused own line.
  Press onMsgPressed;
  Press onErrorPressed;

 private:
  bool _mine;
};

// Another member's line: avatar, name and the text as typed; a press on a line in another
// language asks for its translation.
class ClanChatMessageView : public Widgets::ChatMessageWidgetBase, public virtual ::Vorl::UI::DeclaredParts {
 public:
  std::string _colorMsg = "#1c1c1c";
  std::string _colorOrigin = "#D9D9D9";
  void SetupData(const std::shared_ptr<Widgets::AScrollElementData>& data) override;
  void OnMessagePressed();
  engine::Text* messageText() const { return _messageTxt; }
  engine::Text* translatedText() const { return _translatedTxt; }
  const std::shared_ptr<ClanChatMessageData>& data() const { return _data; }
  bool isSelected() const { return _data && _data->body.isSelected; }
  const std::string& lang() const { return _lang; }
  // The bubble: the translation menu opens at it and the tutorial keeps it clear.
  engine::SceneObject* background() const { return _background ? _background.get() : sceneObject(); }
  engine::Rect backRect() const;

 protected:
  void OnCreated() override;

 private:
  void Bind();
  VORL_OPTIONAL_PART(engine::Text, _messageTxt);
  VORL_OPTIONAL_PART(engine::Text, _translatedTxt);
  VORL_OPTIONAL_PART(engine::Text, _nameTxt);
  VORL_OPTIONAL_BUTTON(_messageButton, OnMessagePressed());
  VORL_NAMED_OPTIONAL_PART(engine::SceneObject, _background, "_messageButton");
  VORL_OPTIONAL_PART(engine::SceneObject, _selectedMark);
  VORL_DECLARED_OPTIONAL_PART(Widgets::PlayerAvatar, _avatar);
  std::shared_ptr<ClanChatMessageData> _data;
  std::string _lang;
};

// The player's own line, red with a mark when its send failed; the failed line opens its menu.
class ClanChatMeMessageView : public Widgets::ChatMessageWidgetBase, public virtual ::Vorl::UI::DeclaredParts {
 public:
  // The tint over the bubble: none for a delivered line (the bubble's own colour shows), red
  // for a refused one.
  engine::Color _greenColor{0, 0, 0, 0};
  engine::Color _redColor{0.91f, 0.26f, 0.33f, 0.45f};
  void SetupData(const std::shared_ptr<Widgets::AScrollElementData>& data) override;
  void OnErrorPressed();

 protected:
  void OnCreated() override;

 private:
  void Bind();
  VORL_OPTIONAL_PART(engine::Text, _messageTxt);
  VORL_OPTIONAL_PART(engine::SceneObject, _errorMark);
  // A refused line's bubble: pressed, it offers to send again or delete; coloured by its state.
  VORL_OPTIONAL_BUTTON(_backgroundButton, OnErrorPressed());
  VORL_NAMED_OPTIONAL_PART(engine::Image, _background, "_backgroundButton");
  std::shared_ptr<ClanChatMessageData> _data;
};

// The chat page: the history, the input and the send button, and the menus of a pressed line
// (translate or cancel; repeat or delete for a refused one of the player's own).
class ClanChatView : public engine::Component, public virtual ::Vorl::UI::DeclaredParts {
 public:
  using ProfileAction = std::function<void(const std::shared_ptr<ShortProfile>&)>;
  using ForeignAction = std::function<void(const std::string& text, const std::string& lang, const std::string& place)>;
  using Line = std::shared_ptr<ClanChatMessageData>;
  static constexpr float DROPDOWN_SHIFT = 10;
  static constexpr float TUTORIAL_DELTA = 160;
  static constexpr const char* STATISTIC_PLACE = "clan";
  float _scrollToLastMessageTime = 0.15f;

  void Initialize(const std::vector<MessageBody>& messages, ProfileAction onElementPressed,
                  std::function<void(const std::string&)> onMessageSendClicked, ForeignAction onForeignMsgClicked = nullptr);
  void AddNewChatMessages(const MessageBody& message);
  void MarkIncorrectMessage(const MessageBody& message);
  void AddReceiverToMessage(const Profile& profile);
  void MessageSendClicked();
  void OnForeignMsgPressed(engine::Rect rect, const Line& translatorData);
  void OnErrorPressed(engine::Rect rect, const Line& errorData);
  void OnTranslateButtonPressed();
  void SetTranslateText(const std::string& translate);
  void OnCancelButtonPressed();
  void OnRetryButtonPressed();
  void OnDeleteButtonPressed();
  // Once for good: points at a line in another language in sight and opens its menu, over a
  // dimming made under `placeholder`. It waits a moment first, so the rows in sight are bound.
  void CheckTutorial(engine::SceneObject* placeholder);
  bool isChatTutorial() const { return _isChatTutorial; }
  void EnableScrolling() { _scrollingEnable = true; }
  void DisableScrolling() { _scrollingEnable = false; }
  bool scrollingEnabled() const { return _scrollingEnable; }
  // Where the menu goes from the pressed line: below it in the lower half of the list, else
  // above it by its own height.
  engine::Vector2 GetPopupShift(engine::Rect line, float popupMenuHeight);
  const Line& currentTranslatorData() const { return _currentTranslatorData; }
  // The widget that shows `line` now, if any.
  ClanChatMessageView* WidgetOf(const Line& line) const;
  // The list's line at `index`, or none.
  Line lineAt(size_t index) const;
  // The texts of the list's lines in order (tests read them).
  std::vector<std::string> texts() const;
  engine::InputField* input() const { return _inputField; }
  bool placeholderShown() const;

 protected:
  void OnCreated() override;
  void OnDestroying() override;

 private:
  void Bind();
  engine::Routine TutorialCheck(engine::Weak<engine::SceneObject> placeholder);
  bool TryShowTutorial(engine::SceneObject* placeholder);
  void HideTutorial();
  bool _bound = false;
  VORL_OPTIONAL_PART(engine::InputField, _inputField);
  VORL_OPTIONAL_PART(engine::Button, _sendButton);
  VORL_OPTIONAL_PART(engine::SceneObject, _chatPlaceholder);
  VORL_NAMED_DECLARED_OPTIONAL_PART(Widgets::VerticalScrollerOsaAdapter, _scroller, "_chatList");
  std::unique_ptr<Widgets::ChatScrollerOSA> _list;
  void ShowMenu(const Line& line, bool errorMenu, engine::Rect rect);
  void Refresh(const Line& line);
  Line Wrap(const MessageBody& message);
  void OnElementClicked(const Widgets::ChatScrollerOSA::Data& data);
  ProfileAction _onElementClicked;
  std::function<void(const std::string&)> _onMessageSendClicked;
  ForeignAction _onForeignMsgClicked;
  Line _currentTranslatorData;
  Line _currentErrorData;
  bool _scrollingEnable = true;
  bool _lowSide = false;
  bool _isChatTutorial = false;
  engine::Weak<Chat::TranslatorTutorial> _tutorial;
  engine::RoutineHandle _tutorialCheck;
};

}  // namespace Vorl
