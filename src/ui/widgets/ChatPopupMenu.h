#pragma once
// The long-press menu of chat lines, shared by every chat: a settings object lists the rows in
// order and each row decides for the pressed line whether it appears and in which colour. The
// menu only shows rows and calls handlers; what an action does is the calling view's business.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/loop/Scene.h"
#include "engine/ui/Geometry.h"
#include "ui/framework/DeclaredParts.h"

namespace engine {
class Animator;
class Button;
class RectTransform;
class Text;
}  // namespace engine

namespace Vorl::Widgets {
class IKeyedText;
}

namespace Vorl::Chat {

class ChatMessageDataBase;
using ChatLine = std::shared_ptr<ChatMessageDataBase>;

class ChatPopupMenuSettings {
 public:
  struct ButtonSettings {
    std::string localizeText;
    std::function<void(const ChatLine&)> handler;
    std::function<bool(const ChatLine&)> availableProvider;
    std::function<engine::Color(const ChatLine&)> colorProvider;
  };

  ChatPopupMenuSettings() = default;
  ChatPopupMenuSettings(std::function<void()> onClose, std::vector<ButtonSettings> buttons)
      : _onClose(std::move(onClose)), _buttons(std::move(buttons)) {}

  const std::vector<ButtonSettings>& buttonSettings() const { return _buttons; }
  const std::function<void()>& onClose() const { return _onClose; }
  // The rows that appear for `line`, in order (their keys).
  std::vector<std::string> VisibleRows(const ChatLine& line) const;
  // The height of the menu for `line` with rows of `rowHeight`: its visible rows and the panel's
  // margins, for a caller that places the menu above the line.
  float ShownHeight(const ChatLine& line, float rowHeight) const;

 private:
  std::function<void()> _onClose;
  std::vector<ButtonSettings> _buttons;
};

struct ChatPopupMenuButtonStatTypes {
  static constexpr const char* RETRY = "retry";
  static constexpr const char* TRANSLATE = "translate";
  static constexpr const char* SHOW_ORIGINAL = "show_original";
};

class ChatPopupMenuSettingsFactory {
 public:
  using Handler = std::function<void(const ChatLine&)>;
  static constexpr const char* LOCALIZE_KEY_CANCEL = "ostrel_cancel";
  static constexpr const char* LOCALIZE_KEY_DELETE = "ostrel_delete";
  static constexpr const char* LOCALIZE_KEY_TRANSLATE = "ostrel_show_translate";
  static constexpr const char* LOCALIZE_KEY_TRANS_IN_PROGRESS = "ostrel_translation_in_progress";
  static constexpr const char* LOCALIZE_KEY_TRANS_SHOW_ORIG = "ostrel_translation_show_orig";
  static constexpr const char* LOCALIZE_KEY_REPEAT = "ostrel_repeat";
  static constexpr const char* LOCALIZE_KEY_REPLY = "reply";
  static constexpr const char* LOCALIZE_KEY_COMPLAIN = "complain";

  engine::Color _blackColor{0, 0, 0, 1};
  engine::Color _pinkColor{0.94f, 0.13f, 0.35f, 1};
  engine::Color _grayBlueColor{0.32f, 0.47f, 0.57f, 1};

  ChatPopupMenuSettings CreateRoomSettings(std::function<void()> onClose, Handler onReplyButtonPressed, Handler onTranslate,
                                           Handler onShowOriginalText, Handler onDelete, Handler onComplain,
                                           std::function<bool()> isDeleteAvailable) const;
  ChatPopupMenuSettings CreateErrorSettings(std::function<void()> onClose, Handler onRetry, Handler onDelete) const;
  ChatPopupMenuSettings CreateClanSettings(std::function<void()> onClose, Handler onTranslate) const;
  ChatPopupMenuSettings CreatePersonalSettings(std::function<void()> onClose, Handler onTranslate,
                                               Handler onShowOriginalText) const;

  ChatPopupMenuSettings::ButtonSettings CreateDefaultButton(const std::string& localizeText, Handler onPressed) const;
  ChatPopupMenuSettings::ButtonSettings CreateTranslateButton(Handler onPressed) const;
  ChatPopupMenuSettings::ButtonSettings CreateInProgressButton() const;
  ChatPopupMenuSettings::ButtonSettings CreateShowOrigTextButton(Handler onPressed) const;
  ChatPopupMenuSettings::ButtonSettings CreateReplyButton(Handler onPressed) const;
  ChatPopupMenuSettings::ButtonSettings CreateComplainButton(Handler onPressed) const;
};

// One row of the menu panel.
class ChatPopupMenuRow : public engine::Component, public virtual ::Vorl::UI::DeclaredParts {
 public:
  // False when the row is hidden for this line.
  bool SetupFor(const ChatLine& data, const ChatPopupMenuSettings::ButtonSettings& settings, bool isLast,
                std::function<void(const ChatLine&)> onClick);
  void Disable();
  void OnClick();
  float RowHeight() const;
  std::string shownText() const;

 protected:
  void OnCreated() override;

 private:
  void BindParts();
  // The English wording of a row's key, shown where the localisation table lacks the key.
  static std::string DefaultText(const std::string& key);
  engine::Button* _button = nullptr;
  VORL_OPTIONAL_PART(engine::Text, _text);
  Widgets::IKeyedText* _localizeText = nullptr;
  VORL_OPTIONAL_PART(engine::SceneObject, _separator);
  ChatLine _data;
  std::function<void(const ChatLine&)> _handler;
};

// The one menu panel of the app, made from its two templates on first use and reused by every
// chat: rows are added when a menu has more buttons than rows, and surplus rows are hidden. The
// panel moves under the pressed line's parent at each show.
class ChatPopupMenuInstance {
 public:
  // The animator flag that shows the panel while true.
  static constexpr const char* Visible = "visible";

  ChatPopupMenuInstance(std::string menuTemplate, std::string rowTemplate);
  ~ChatPopupMenuInstance();

  // Shows the rows of `settings` for `message` under `parent`; `localPosProvider` gets one row's
  // height and gives the panel's lower-left corner on the canvas.
  void Show(const ChatLine& message, const ChatPopupMenuSettings& settings, engine::RectTransform* parent,
            const std::function<engine::Vector2(float rowHeight)>& localPosProvider);
  // True when an open menu was closed; runs no close action.
  bool Hide();
  // Moves an open panel, where it stands, to the top of `holder` (over a tutorial's dimming made
  // there); the next show takes it back under its chat.
  void BringOnTop(engine::SceneObject* holder);
  // The first row's height times the number of buttons, hidden ones included.
  float CalculateMaxMenuHeight(const ChatPopupMenuSettings& settings);
  bool isShown() const;
  // False once the panel is gone; else whether the pointer is off the panel.
  bool isMouseOutsideRect() const;
  // Closing by the background, a drag or a row: the close action, then the hide.
  void OnHideButtonClicked();
  void OnAnyButtonClick(const ChatLine& message, const std::function<void(const ChatLine&)>& externalHandler);

  // The panel made from the menu template, or none before the first use or once it is gone.
  engine::SceneObject* panel() const { return _root.get(); }
  // The rows made so far, in order.
  std::vector<ChatPopupMenuRow*> rows() const;
  const ChatPopupMenuSettings* shownSettings() const { return _hasShownSettings ? &_shownSettings : nullptr; }

 private:
  bool EnsurePanel(engine::SceneObject* parent);
  ChatPopupMenuRow* MakeRow();
  void SetVisible(bool visible);

  std::string _menuTemplate;
  std::string _rowTemplate;
  engine::Weak<engine::SceneObject> _root;
  engine::Weak<engine::SceneObject> _rowsParent;
  engine::Animator* _animator = nullptr;
  std::vector<engine::Weak<ChatPopupMenuRow>> _rows;
  ChatPopupMenuSettings _shownSettings;
  bool _hasShownSettings = false;
  bool _visible = false;
};

// The scene's access to the menu: it names the two templates and hands out the one instance.
class ChatPopupMenu : public engine::Component {
 public:
  static constexpr const char* kMenuTemplate = "Widgets/hdpi/ChatPopupMenuPanel";
  static constexpr const char* kRowTemplate = "Widgets/hdpi/ChatPopupMenuRow";
  // The panel's margin above and below its rows.
  static constexpr float kPanelPadding = 12.0f;

  std::string _menuTemplate = kMenuTemplate;
  std::string _rowTemplate = kRowTemplate;

  static ChatPopupMenuInstance* GetMenuInstance();
  static bool isShown();
  // True without a menu; false once the panel is gone; else whether the pointer is off the panel.
  static bool isMouseOutsideMenu();
  static bool Hide();
  static void Show(const ChatLine& message, const ChatPopupMenuSettings& settings, engine::RectTransform* parent,
                   const std::function<engine::Vector2(float rowHeight)>& localPosProvider);
  static float CalculateMenuHeight(const ChatPopupMenuSettings& settings);

 private:
  static std::unique_ptr<ChatPopupMenuInstance> _menuInstance;
};

}  // namespace Vorl::Chat
