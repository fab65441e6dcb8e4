/*
 * Builds the pop-up menu of actions for a chat line and runs the action the player presses. The
 * factory puts settings together, an entry for each button with its text key, handler,
 * availability test and colour. Show hands them to the menu of the chat on display, which fills
 * its rows from them in order and places the panel. A press closes the menu first and then runs
 * the entry's handler on the line the row was set up with. Several menus can exist at once, so the
 * static calls go through instance(), which checks the remembered one in gMenu before using it.
 */
#include "room/chat/ChatPopupMenu.h"

#include "core/utils/ui/ExtensionsLayout.h"

#include "core/utils/text/LocalizationData.h"
#include "data/config/GameConfig.h"
#include "data/player/PlayerStats.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "room/chat/ChatMessageDataBase.h"

namespace Vorl::Chat {

namespace {
using Settings = ChatPopupMenuSettings::ButtonSettings;

bool TranslatorOn() { return GameConfig::hasInstance() && GameConfig::instance()->translatorEnabled; }
std::string TranslatorLang() { return GameConfig::hasInstance() ? GameConfig::instance()->translatorLang : std::string(); }
bool RepliesOn() { return GameConfig::hasInstance() && GameConfig::instance()->replyChatMessagesEnabled(); }

// A line in another language than the translator's, with its translation state.
const ChatTranslationMessageData* Translatable(const ChatLine& line) {
  // The cast gives null for a line of another type and for a null line, so the button tests can
  // pass their line in unchecked. With the translator set to "en", a line in "en" gives null and a
  // line in "de" gives its data.
  auto* t = dynamic_cast<const ChatTranslationMessageData*>(line.get());
  if (!t || !TranslatorOn() || t->lang == TranslatorLang()) return nullptr;
  return t;
}
}  // namespace

// An entry without a provider counts as visible, the same rule SetupFor applies to a row.
std::vector<std::string> ChatPopupMenuSettings::VisibleRows(const ChatLine& line) const {
  std::vector<std::string> out;
  for (const auto& b : _buttons)
    if (!b.availableProvider || b.availableProvider(line)) out.push_back(b.localizeText);
  return out;
}

Settings ChatPopupMenuSettingsFactory::CreateDefaultButton(const std::string& localizeText, Handler onPressed) const {
  // The lambda holds the colour itself and not the factory, so the settings stay usable after the
  // factory is gone.
  const engine::Color black = _blackColor;
  return {localizeText, std::move(onPressed), [](const ChatLine&) { return true; }, [black](const ChatLine&) { return black; }};
}

// The translate, in-progress and show-original tests accept different values of the one status, so
// a line gets at most one of these buttons. This one does not ask for isAutoTranslationOn; the
// other two do.
Settings ChatPopupMenuSettingsFactory::CreateTranslateButton(Handler onPressed) const {
  const engine::Color black = _blackColor;
  return {LOCALIZE_KEY_TRANSLATE, std::move(onPressed),
          [](const ChatLine& line) {
            auto* t = Translatable(line);
            return t && t->translationStatus == MessageTranslationStatus::Original;
          },
          [black](const ChatLine&) { return black; }};
}

Settings ChatPopupMenuSettingsFactory::CreateInProgressButton() const {
  const engine::Color grayBlue = _grayBlueColor;
  // With a null handler the row only tells the state: a press still closes the menu and then has
  // nothing to run.
  return {LOCALIZE_KEY_TRANS_IN_PROGRESS, nullptr,
          [](const ChatLine& line) {
            auto* t = Translatable(line);
            return t && t->isAutoTranslationOn && t->translationStatus == MessageTranslationStatus::InProgress;
          },
          [grayBlue](const ChatLine&) { return grayBlue; }};
}

Settings ChatPopupMenuSettingsFactory::CreateShowOrigTextButton(Handler onPressed) const {
  const engine::Color black = _blackColor;
  return {LOCALIZE_KEY_TRANS_SHOW_ORIG, std::move(onPressed),
          [](const ChatLine& line) {
            auto* t = Translatable(line);
            return t && t->isAutoTranslationOn &&
                   (t->translationStatus == MessageTranslationStatus::Translated ||
                    t->translationStatus == MessageTranslationStatus::TranslatedSilently);
          },
          [black](const ChatLine&) { return black; }};
}

Settings ChatPopupMenuSettingsFactory::CreateReplyButton(Handler onPressed) const {
  const engine::Color black = _blackColor;
  return {LOCALIZE_KEY_REPLY, std::move(onPressed),
          [](const ChatLine& line) { return RepliesOn() && dynamic_cast<const ChatReplyMessageDataBase*>(line.get()); },
          [black](const ChatLine&) { return black; }};
}

Settings ChatPopupMenuSettingsFactory::CreateComplainButton(Handler onPressed) const {
  const engine::Color pink = _pinkColor;
  return {LOCALIZE_KEY_COMPLAIN, std::move(onPressed),
          [](const ChatLine& line) {
            auto* m = dynamic_cast<const ChatMessageData*>(line.get());
            if (!m) return false;
            const uint64_t me = SignedInUserId();
            // With id 0 there is no own line to exclude and the button shows. With id 7 it shows
            // for a line sent by 9 but not for one sent by 7.
            return me == 0 || m->senderId() != me;
          },
          [pink](const ChatLine&) { return pink; }};
}

ChatPopupMenuSettings ChatPopupMenuSettingsFactory::CreateRoomSettings(std::function<void()> onClose, Handler onReplyButtonPressed,
                                                                       Handler onTranslate, Handler onShowOriginalText,
                                                                       Handler onDelete, Handler onComplain,
                                                                       std::function<bool()> isDeleteAvailable) const {
  const engine::Color pink = _pinkColor;
  // The function is asked each time a line is tested, not once here, so a right to delete that
  // changes later is respected. An empty function hides the button.
  Settings remove{LOCALIZE_KEY_DELETE, std::move(onDelete),
                  [isDeleteAvailable](const ChatLine&) { return isDeleteAvailable && isDeleteAvailable(); },
                  [pink](const ChatLine&) { return pink; }};
  // Entry i goes to row i, so this is the order on the panel. Cancel has no condition and stands
  // last, which keeps a visible row at the place where SetupFor leaves out the separator.
  return ChatPopupMenuSettings(std::move(onClose),
                               {CreateReplyButton(std::move(onReplyButtonPressed)), CreateTranslateButton(std::move(onTranslate)),
                                CreateInProgressButton(), CreateShowOrigTextButton(std::move(onShowOriginalText)), remove,
                                CreateComplainButton(std::move(onComplain)), CreateDefaultButton(LOCALIZE_KEY_CANCEL, nullptr)});
}

ChatPopupMenuSettings ChatPopupMenuSettingsFactory::CreateErrorSettings(std::function<void()> onClose, Handler onRetry,
                                                                        Handler onDelete) const {
  return ChatPopupMenuSettings(std::move(onClose), {CreateDefaultButton(LOCALIZE_KEY_REPEAT, std::move(onRetry)),
                                                    CreateDefaultButton(LOCALIZE_KEY_DELETE, std::move(onDelete))});
}

ChatPopupMenuSettings ChatPopupMenuSettingsFactory::CreateClanSettings(std::function<void()> onClose, Handler onTranslate) const {
  // The plain button shows whatever the line's language or translation state;
  // CreateTranslateButton would hide it for a line that is not Original.
  return ChatPopupMenuSettings(std::move(onClose), {CreateDefaultButton(LOCALIZE_KEY_TRANSLATE, std::move(onTranslate)),
                                                    CreateDefaultButton(LOCALIZE_KEY_CANCEL, nullptr)});
}

ChatPopupMenuSettings ChatPopupMenuSettingsFactory::CreatePersonalSettings(std::function<void()> onClose, Handler onTranslate,
                                                                           Handler onShowOriginalText) const {
  return ChatPopupMenuSettings(std::move(onClose), {CreateTranslateButton(std::move(onTranslate)), CreateInProgressButton(),
                                                    CreateShowOrigTextButton(std::move(onShowOriginalText)),
                                                    CreateDefaultButton(LOCALIZE_KEY_CANCEL, nullptr)});
}

// ---- Rows

void ChatPopupMenuRow::OnCreated() { BindParts(); }

void ChatPopupMenuRow::BindParts() {
  // Both OnCreated and SetupFor come here, so binding must be repeatable: the listener is added
  // only when the button is first found, or one press would run OnClick twice.
  if (_button && _text) return;
  engine::TemplateParts parts(sceneObject());
  if (!_button) {
    _button = sceneObject()->FindComponent<engine::Button>();
    if (_button) _button->onClick.AddListener([this] { OnClick(); });
  }
  parts.BindOptional(_text, "_text");
  parts.BindOptional(_separator, "_separator");
}

bool ChatPopupMenuRow::SetupFor(const ChatLine& data, const Settings& settings, bool isLast, std::function<void(const ChatLine&)> onClick) {
  BindParts();
  // A refused row reports false, so DoShow leaves it out of the count that sets the panel's
  // height.
  if (settings.availableProvider && !settings.availableProvider(data)) {
    Disable();
    return false;
  }
  sceneObject()->SetActive(true);
  _data = data;
  _handler = std::move(onClick);
  if (_text) {
    // The key's text from the table; the row's own wording stays when the table lacks it.
    _text->SetText(LocalizationData::instance().GetString(settings.localizeText, _text->text().empty() ? settings.localizeText : _text->text()));
    if (settings.colorProvider) _text->SetColor(settings.colorProvider(data));
  }
  if (_separator) _separator->SetActive(!isLast);
  return true;
}

void ChatPopupMenuRow::Disable() {
  sceneObject()->SetActive(false);
  _data = nullptr;
  _handler = nullptr;
}

void ChatPopupMenuRow::OnClick() {
  // The copies keep the handler and the line alive during the call: closing the menu runs the
  // close callback, and if that opens the menu again, the row's own fields are overwritten or
  // cleared.
  auto handler = _handler;
  auto data = _data;
  if (handler) handler(data);
}

float ChatPopupMenuRow::RowHeight() const {
  auto* rt = engine::RectTransform::Of(sceneObject());
  return rt ? rt->height() : 0;
}

std::string ChatPopupMenuRow::shownText() const { return _text ? _text->text() : std::string(); }

// ---- The panel

namespace {
engine::Weak<ChatPopupMenu> gMenu;
}

void ChatPopupMenu::OnCreated() {
  gMenu = weak<ChatPopupMenu>();
  BindParts();
  sceneObject()->SetActive(false);
}

void ChatPopupMenu::BindParts() {
  // Bound rows mark the work as done, which keeps the background from getting a second listener.
  if (!_rows.empty()) return;
  _panel = engine::RectTransform::Of(sceneObject());
  engine::TemplateParts parts(sceneObject());
  // Rows are numbered from 0 without gaps: with _row0, _row1 and _row3 the loop stops at the
  // missing _row2 and binds two.
  for (int i = 0;; ++i) {
    ChatPopupMenuRow* row = nullptr;
    parts.BindOptional(row, "_row" + std::to_string(i));
    if (!row) break;
    _rows.push_back(row);
  }
  engine::Button* background = nullptr;
  parts.BindOptional(background, "_background");
  if (background) background->onClick.AddListener([this] { OnHideButtonClicked(); });
}

namespace {
// A hidden menu is an inactive object: whether its chat shows is told by its parent.
bool OnDisplay(const ChatPopupMenu* menu) {
  const engine::SceneObject* parent = menu->sceneObject()->parent();
  return !parent || parent->isActiveInTree();
}

ChatPopupMenu* FindOnDisplay(engine::SceneObject* object) {
  // The menu is looked for before the activity test, because a hidden menu's own object is
  // inactive and would be passed over. After that an inactive object ends its branch, as nothing
  // under it is on display.
  if (auto* menu = object->FindComponent<ChatPopupMenu>(); menu && OnDisplay(menu)) return menu;
  if (!object->isActive()) return nullptr;
  for (engine::SceneObject* child : object->children())
    if (auto* menu = FindOnDisplay(child)) return menu;
  return nullptr;
}
}  // namespace

// Tries the remembered menu if its chat shows, then searches the scene for one whose chat does,
// then settles for the remembered menu of a hidden chat, and last takes the first one the scene
// finds. The result can be null, so callers test it.
ChatPopupMenu* ChatPopupMenu::instance() {
  ChatPopupMenu* menu = gMenu.get();
  if (menu && OnDisplay(menu)) return menu;
  // Several chats may each hold a menu (a cached screen's among them): the one of the chat on
  // display is the one to show.
  for (engine::SceneObject* root : engine::Scene::roots())
    if (auto* shown = FindOnDisplay(root)) {
      gMenu = shown->weak<ChatPopupMenu>();
      return shown;
    }
  if (menu) return menu;
  if (auto* found = engine::Scene::FindFirstOfType<ChatPopupMenu>(true)) gMenu = found->weak<ChatPopupMenu>();
  return gMenu.get();
}

bool ChatPopupMenu::isShown() {
  ChatPopupMenu* menu = instance();
  return menu && menu->_shown;
}

bool ChatPopupMenu::isMouseOutsideMenu() {
  ChatPopupMenu* menu = instance();
  if (!menu) return true;
  // A menu without a panel rectangle cannot be measured, and the pointer then counts as inside;
  // without a menu it counts as outside.
  if (!menu->_panel) return false;
  return Utils::Extensions::MouseOutsideRect(menu->_panel);
}

// Closes without running the settings' onClose, unlike a press on a row or the background. Returns
// true only if the menu was shown.
bool ChatPopupMenu::Hide() {
  ChatPopupMenu* menu = instance();
  return menu && menu->DoHide();
}

void ChatPopupMenu::Show(const ChatLine& message, const ChatPopupMenuSettings& settings,
                         const std::function<engine::Vector2(float)>& localPosProvider) {
  if (ChatPopupMenu* menu = instance()) menu->DoShow(message, settings, localPosProvider);
}

float ChatPopupMenu::CalculateMenuHeight(const ChatPopupMenuSettings& settings) {
  ChatPopupMenu* menu = instance();
  if (!menu) return 0;
  menu->BindParts();
  if (menu->_rows.empty()) return 0;
  return menu->_rows.front()->RowHeight() * static_cast<float>(settings.buttonSettings().size());
}

void ChatPopupMenu::DoShow(const ChatLine& message, const ChatPopupMenuSettings& settings,
                           const std::function<engine::Vector2(float)>& localPosProvider) {
  BindParts();
  _shownSettings = settings;
  const auto& buttons = _shownSettings.buttonSettings();
  int shown = 0;
  float rowHeight = 0;
  for (size_t i = 0; i < _rows.size(); ++i) {
    // Rows used by an earlier, longer menu must be cleared: with 7 rows and 2 entries, rows 2 to 6
    // are disabled.
    if (i >= buttons.size()) {
      _rows[i]->Disable();
      continue;
    }
    // The press needs its own copy, because closing the menu empties _shownSettings before the
    // handler runs.
    auto handler = buttons[i].handler;
    const bool visible = _rows[i]->SetupFor(message, buttons[i], i + 1 == buttons.size(), [this, handler](const ChatLine& line) {
      OnHideButtonClicked();
      if (handler) handler(line);
    });
    // The first visible row's height stands for all of them in the panel's height.
    if (visible && ++shown == 1) rowHeight = _rows[i]->RowHeight();
  }
  _shown = true;
  sceneObject()->SetActive(true);
  if (_panel && localPosProvider) {
    // The provider gives the panel's lower-left corner on the canvas for the panel's height.
    const float height = rowHeight * static_cast<float>(shown) + kPanelPadding;
    const engine::Vector2 corner = localPosProvider(height);
    const engine::Vector2 pivot = _panel->pivot();
    // SetPosition gets the pivot's place, so the corner is shifted by the pivot's share of the
    // size: corner (10, 20), pivot (0.5, 1), width 200 and height 300 give (110, 320).
    _panel->SetPosition({corner.x + pivot.x * _panel->width(), corner.y + pivot.y * height, 0});
  }
}

void ChatPopupMenu::OnHideButtonClicked() {
  // The callback is copied out and runs while the menu still counts as shown. If it calls Hide
  // itself, the DoHide below finds _shown false and changes nothing.
  auto onClose = _shownSettings.onClose();
  if (onClose) onClose();
  DoHide();
}

bool ChatPopupMenu::DoHide() {
  if (!_shown) return false;
  _shown = false;
  _shownSettings = {};
  sceneObject()->SetActive(false);
  return true;
}

// Initialising this constant does the registering, so no other code has to call it.
[[maybe_unused]] const bool kChatPopupMenuRegistered = [] {
  engine::ComponentRegistry::Register<ChatPopupMenu>("ChatPopupMenu");
  engine::ComponentRegistry::Register<ChatPopupMenuRow>("ChatPopupMenuRow");
  return true;
}();

}  // namespace Vorl::Chat
