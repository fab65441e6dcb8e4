/*
 * Builds, fills and places the one popup menu that the chats share. A settings object from the
 * factory lists the rows in order, each with a handler and functions that are asked about the
 * pressed line at show time. Show makes the panel if needed, reuses or adds rows, disables the
 * surplus, then sizes and places the card. A press goes from the row to the instance, which runs
 * the close action, hides the panel and only then calls the row's handler. The panel lives in the
 * scene and can go with its chat, so it is held weakly and made again.
 */
#include "ui/widgets/ChatPopupMenu.h"

#include "core/utils/ui/ExtensionsLayout.h"

#include "core/utils/log/Logg.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Ui.h"
#include <algorithm>
#include "core/utils/text/LocalizationData.h"
#include "data/config/GameConfig.h"
#include "data/player/PlayerStats.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "ui/widgets/ChatMessageDataBase.h"
#include "ui/widgets/KeyedText.h"
#include "ui/framework/DeclaredParts.h"

namespace Vorl::Chat {

namespace {
using Settings = ChatPopupMenuSettings::ButtonSettings;

// Without a config the translator counts as off, and Translatable then stops before it compares
// languages.
bool TranslatorOn() { return GameConfig::hasInstance() && GameConfig::instance()->translatorEnabled; }
std::string TranslatorLang() { return GameConfig::hasInstance() ? GameConfig::instance()->translatorLang : std::string(); }
bool RepliesOn() { return GameConfig::hasInstance() && GameConfig::instance()->replyChatMessagesEnabled(); }

// A line in another language than the translator's, with its translation state.
const ChatTranslationMessageData* Translatable(const ChatLine& line) {
  // A null line, or one of a kind without translation state, fails this cast, so the rows that ask
  // here stay hidden for it.
  auto* t = dynamic_cast<const ChatTranslationMessageData*>(line.get());
  if (!t || !TranslatorOn() || t->lang == TranslatorLang()) return nullptr;
  return t;
}

// The made menu's rows container; a menu without one takes its rows itself.
struct ChatMenuParts : UI::DeclaredParts {
  VORL_OPTIONAL_PART(engine::SceneObject, _rows);
};

}  // namespace

std::vector<std::string> ChatPopupMenuSettings::VisibleRows(const ChatLine& line) const {
  std::vector<std::string> out;
  // A row without an availableProvider counts as visible. SetupFor applies the same rule, and the
  // two must agree, or a height computed from this list would differ from the panel that is shown.
  for (const auto& b : _buttons)
    if (!b.availableProvider || b.availableProvider(line)) out.push_back(b.localizeText);
  return out;
}

// Three visible rows of 40 give 3 * 40 + 12 = 132, the same sum that Show uses for the card.
// CalculateMaxMenuHeight differs: it counts hidden rows too and adds no padding.
float ChatPopupMenuSettings::ShownHeight(const ChatLine& line, float rowHeight) const {
  return rowHeight * static_cast<float>(VisibleRows(line).size()) + ChatPopupMenu::kPanelPadding;
}

// The row appears for every line. The colour is copied into the lambda, so the settings do not
// depend on the factory's lifetime. A null handler is allowed: the press then only closes the
// menu, which is how the Cancel rows work.
Settings ChatPopupMenuSettingsFactory::CreateDefaultButton(const std::string& localizeText, Handler onPressed) const {
  const engine::Color black = _blackColor;
  return {localizeText, std::move(onPressed), [](const ChatLine&) { return true; }, [black](const ChatLine&) { return black; }};
}

// Offered only while the line is still in its original state; later states belong to the
// in-progress and show-original rows. Those two also need isAutoTranslationOn, which this one does
// not ask for.
Settings ChatPopupMenuSettingsFactory::CreateTranslateButton(Handler onPressed) const {
  const engine::Color black = _blackColor;
  return {LOCALIZE_KEY_TRANSLATE, std::move(onPressed),
          [](const ChatLine& line) {
            auto* t = Translatable(line);
            return t && t->translationStatus == MessageTranslationStatus::Original;
          },
          [black](const ChatLine&) { return black; }};
}

// A notice more than an action: it has no handler, so pressing it closes the menu as Cancel does.
Settings ChatPopupMenuSettingsFactory::CreateInProgressButton() const {
  const engine::Color grayBlue = _grayBlueColor;
  return {LOCALIZE_KEY_TRANS_IN_PROGRESS, nullptr,
          [](const ChatLine& line) {
            auto* t = Translatable(line);
            return t && t->isAutoTranslationOn && t->translationStatus == MessageTranslationStatus::InProgress;
          },
          [grayBlue](const ChatLine&) { return grayBlue; }};
}

// Both translated states count, so the original can be brought back after a silent translation
// too.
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

// The cast serves only as a test of the line's kind. The config is asked at each show, so a change
// of the setting takes effect without building new settings.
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
            // An id of 0 cannot be matched to a sender, so the row is then offered for every text
            // message. Otherwise the player's own messages are left out: for id 7, a line from
            // sender 7 has no such row and one from sender 8 has it.
            const uint64_t me = SignedInUserId();
            return me == 0 || m->senderId() != me;
          },
          [pink](const ChatLine&) { return pink; }};
}

ChatPopupMenuSettings ChatPopupMenuSettingsFactory::CreateRoomSettings(std::function<void()> onClose, Handler onReplyButtonPressed,
                                                                       Handler onTranslate, Handler onShowOriginalText,
                                                                       Handler onDelete, Handler onComplain,
                                                                       std::function<bool()> isDeleteAvailable) const {
  // The delete row is written out here because its visibility comes from the caller, not from the
  // line. The caller's function is asked at each show, and an empty one hides the row.
  const engine::Color pink = _pinkColor;
  Settings remove{LOCALIZE_KEY_DELETE, std::move(onDelete),
                  [isDeleteAvailable](const ChatLine&) { return isDeleteAvailable && isDeleteAvailable(); },
                  [pink](const ChatLine&) { return pink; }};
  // The list order is the order on screen. Cancel stands last and is always available, which
  // matters to SetupFor: it drops the separator by position in this list, not by what is visible.
  return ChatPopupMenuSettings(std::move(onClose),
                               {CreateReplyButton(std::move(onReplyButtonPressed)), CreateTranslateButton(std::move(onTranslate)),
                                CreateInProgressButton(), CreateShowOrigTextButton(std::move(onShowOriginalText)), remove,
                                CreateComplainButton(std::move(onComplain)), CreateDefaultButton(LOCALIZE_KEY_CANCEL, nullptr)});
}

// Both rows are default buttons, so they appear whatever the line is, and delete is black here,
// not pink as in the room menu.
ChatPopupMenuSettings ChatPopupMenuSettingsFactory::CreateErrorSettings(std::function<void()> onClose, Handler onRetry,
                                                                        Handler onDelete) const {
  return ChatPopupMenuSettings(std::move(onClose), {CreateDefaultButton(LOCALIZE_KEY_REPEAT, std::move(onRetry)),
                                                    CreateDefaultButton(LOCALIZE_KEY_DELETE, std::move(onDelete))});
}

// Translate is a default button here, so it is offered without looking at the line's language or
// translation state.
ChatPopupMenuSettings ChatPopupMenuSettingsFactory::CreateClanSettings(std::function<void()> onClose, Handler onTranslate) const {
  return ChatPopupMenuSettings(std::move(onClose), {CreateDefaultButton(LOCALIZE_KEY_TRANSLATE, std::move(onTranslate)),
                                                    CreateDefaultButton(LOCALIZE_KEY_CANCEL, nullptr)});
}

// At most one of the three translation rows appears for a line, since each asks for a different
// translation status; Cancel is there in any case.
ChatPopupMenuSettings ChatPopupMenuSettingsFactory::CreatePersonalSettings(std::function<void()> onClose, Handler onTranslate,
                                                                           Handler onShowOriginalText) const {
  return ChatPopupMenuSettings(std::move(onClose), {CreateTranslateButton(std::move(onTranslate)), CreateInProgressButton(),
                                                    CreateShowOrigTextButton(std::move(onShowOriginalText)),
                                                    CreateDefaultButton(LOCALIZE_KEY_CANCEL, nullptr)});
}

// ---- Rows

void ChatPopupMenuRow::OnCreated() { BindParts(); }

// Runs at creation and again from each SetupFor, so a row that is set up before its OnCreated has
// run still finds its parts. Once the button and the text are both known it returns at once.
void ChatPopupMenuRow::BindParts() {
  if (_button && _text) return;
  engine::TemplateParts parts(sceneObject());
  // The listener is added only when the button is first found. Without this check a template that
  // lacks the text would gain one more listener at each setup, and one press would run the handler
  // several times.
  if (!_button) {
    _button = sceneObject()->FindComponent<engine::Button>();
    if (_button) _button->onClick.AddListener([this] { OnClick(); });
  }
  BindDeclaredParts(parts);
  // The keyed text is looked for on the label's own object, so this has to follow the binding of
  // _text.
  if (_text && !_localizeText) _localizeText = _text->sceneObject()->FindComponent<Widgets::IKeyedText>();
}

std::string ChatPopupMenuRow::DefaultText(const std::string& key) {
  using F = ChatPopupMenuSettingsFactory;
  // The comparison below is by content, since key is a std::string. A new key of the factory needs
  // an entry here, or its bare key is the fallback wording.
  static const std::pair<const char*, const char*> kDefaults[] = {
      {F::LOCALIZE_KEY_CANCEL, "Cancel"},          {F::LOCALIZE_KEY_DELETE, "Delete"},
      {F::LOCALIZE_KEY_TRANSLATE, "Translate"},    {F::LOCALIZE_KEY_TRANS_IN_PROGRESS, "Translating…"},
      {F::LOCALIZE_KEY_TRANS_SHOW_ORIG, "Show original"}, {F::LOCALIZE_KEY_REPEAT, "Retry"},
      {F::LOCALIZE_KEY_REPLY, "Reply"},             {F::LOCALIZE_KEY_COMPLAIN, "Complain"},
  };
  for (const auto& [k, text] : kDefaults)
    if (key == k) return text;
  return key;
}

// Fills the row for one button, whether it is new or was used by an earlier menu. Everything that
// depends on the line or the button is set again here, because Hide leaves the rows with their
// last contents.
bool ChatPopupMenuRow::SetupFor(const ChatLine& data, const Settings& settings, bool isLast, std::function<void(const ChatLine&)> onClick) {
  BindParts();
  // The row is disabled and not just skipped, as it may still be active from the menu shown
  // before.
  if (settings.availableProvider && !settings.availableProvider(data)) {
    Disable();
    return false;
  }
  sceneObject()->SetActive(true);
  _data = data;
  _handler = std::move(onClick);
  if (_text) {
    // A reused row first forgets the last menu's wording: the key's English text stands where
    // the table lacks the key, never another row's text or the bare key.
    _text->SetText(DefaultText(settings.localizeText));
    // A keyed text gets only the key and looks after the wording itself. Without one the table is
    // read here, and the default wording just set serves as the fallback.
    if (_localizeText) _localizeText->SetKey(settings.localizeText);
    else _text->SetText(LocalizationData::instance().GetString(settings.localizeText, _text->text()));
    if (settings.colorProvider) _text->SetColor(settings.colorProvider(data));
  }
  if (_separator) _separator->SetActive(!isLast);
  return true;
}

// Besides hiding, this lets go of the line and the handler, so an unused row does not keep a
// message or a view's captures alive.
void ChatPopupMenuRow::Disable() {
  sceneObject()->SetActive(false);
  _data = nullptr;
  _handler = nullptr;
}

void ChatPopupMenuRow::OnClick() {
  // Both are copied first because the handler may show the menu again. SetupFor would then assign
  // _handler and _data while the old function is still running.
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

ChatPopupMenuInstance::ChatPopupMenuInstance(std::string menuTemplate, std::string rowTemplate)
    : _menuTemplate(std::move(menuTemplate)), _rowTemplate(std::move(rowTemplate)) {}

ChatPopupMenuInstance::~ChatPopupMenuInstance() = default;

// Returns at once while the panel lives, whatever parent is given; moving it to another parent is
// left to Show. A new panel goes under the parent, or on the canvas when there is none, and starts
// hidden.
bool ChatPopupMenuInstance::EnsurePanel(engine::SceneObject* parent) {
  if (_root.get()) return true;
  // The panel went with the chat that held it last: a new one is made, with new rows.
  _rows.clear();
  // The animator is a raw pointer into the old panel, so it must be dropped together with it,
  // before SetVisible can use it.
  _animator = nullptr;
  _visible = false;
  engine::SceneObject* root = engine::Prefabs::Instantiate(_menuTemplate, parent ? parent : engine::Ui::canvas());
  if (!root) {
    Logg::LogError("[ChatPopupMenu] The menu panel " + _menuTemplate + " cannot be made");
    return false;
  }
  _root = root->weak();
  _animator = root->FindComponent<engine::Animator>();
  ChatMenuParts menu;
  menu.BindDeclaredParts(engine::TemplateParts(root));
  // The declared parts object ends with this call, so the container is kept as a weak reference of
  // the instance. MakeRow finds it there.
  _rowsParent = (menu._rows ? menu._rows.get() : root)->weak();
  // The listeners hold a plain pointer to this instance, so it has to outlive the panel.
  // GetMenuInstance makes it once and keeps it in a static.
  if (auto* background = root->FindComponentInChildren<engine::Button>(true))
    background->onClick.AddListener([this] { OnHideButtonClicked(); });
  if (auto* blocker = root->FindComponentInChildren<engine::DragHandle>(true))
    blocker->onBeginDrag.AddListener([this](const engine::PointerInput&) { OnHideButtonClicked(); });
  SetVisible(false);
  return true;
}

// Adds one row at the end of _rows. When the template cannot be made or has no row component the
// list stays as it was, and a half-made object is destroyed so that it does not remain in the
// panel.
ChatPopupMenuRow* ChatPopupMenuInstance::MakeRow() {
  engine::SceneObject* parent = _rowsParent.get();
  engine::SceneObject* made = parent ? engine::Prefabs::Instantiate(_rowTemplate, parent) : nullptr;
  ChatPopupMenuRow* row = made ? made->FindComponent<ChatPopupMenuRow>() : nullptr;
  if (!row) {
    Logg::LogError("[ChatPopupMenu] The menu row " + _rowTemplate + " cannot be made");
    if (made) engine::SceneObject::Destroy(made);
    return nullptr;
  }
  _rows.push_back(row->weak<ChatPopupMenuRow>());
  return row;
}

std::vector<ChatPopupMenuRow*> ChatPopupMenuInstance::rows() const {
  std::vector<ChatPopupMenuRow*> out;
  for (const auto& r : _rows)
    if (ChatPopupMenuRow* row = r.get()) out.push_back(row);
  return out;
}

// The flag is kept apart from the object's active state, because with an animator the object stays
// active while the menu is closed.
void ChatPopupMenuInstance::SetVisible(bool visible) {
  _visible = visible;
  if (_animator) _animator->SetBool(Visible, visible);
  // Without an animator the object itself shows and hides; with one, its flag does.
  else if (engine::SceneObject* root = _root.get()) root->SetActive(visible);
}

bool ChatPopupMenuInstance::isShown() const { return _root.get() && _visible; }

bool ChatPopupMenuInstance::isMouseOutsideRect() const {
  engine::SceneObject* root = _root.get();
  auto* rt = root ? engine::RectTransform::Of(root) : nullptr;
  return rt ? Utils::Extensions::MouseOutsideRect(rt) : false;
}

// Needs a real row to measure, so it may make the panel and a first row before any menu was shown.
// For the seven room buttons and rows of 40 it gives 280. Without a panel or a row it gives 0.
float ChatPopupMenuInstance::CalculateMaxMenuHeight(const ChatPopupMenuSettings& settings) {
  if (!EnsurePanel(nullptr)) return 0;
  std::vector<ChatPopupMenuRow*> made = rows();
  ChatPopupMenuRow* first = made.empty() ? MakeRow() : made.front();
  // A row made only for measuring must not stay visible with the template's contents.
  if (made.empty() && first) first->Disable();
  return first ? first->RowHeight() * static_cast<float>(settings.buttonSettings().size()) : 0;
}

void ChatPopupMenuInstance::Show(const ChatLine& message, const ChatPopupMenuSettings& settings, engine::RectTransform* parent,
                                 const std::function<engine::Vector2(float)>& localPosProvider) {
  engine::SceneObject* parentObject = parent ? parent->sceneObject() : nullptr;
  if (!EnsurePanel(parentObject)) return;
  // The settings are copied, so the caller's object may go while the menu is open; onClose is read
  // from this copy later.
  _shownSettings = settings;
  _hasShownSettings = true;
  const auto& buttons = _shownSettings.buttonSettings();
  // Rows that went with their panel are forgotten; the list is made up again below.
  std::erase_if(_rows, [](const engine::Weak<ChatPopupMenuRow>& r) { return !r.get(); });
  // Covers both cases in one pass. With 3 rows and 7 buttons it runs 7 times and makes 4 rows;
  // with 7 rows and 2 buttons it also runs 7 times and disables the last 5.
  const size_t count = std::max(_rows.size(), buttons.size());
  int shown = 0;
  float rowHeight = 0;
  for (size_t i = 0; i < count; ++i) {
    ChatPopupMenuRow* row = i < _rows.size() ? _rows[i].get() : MakeRow();
    if (!row) continue;
    if (i >= buttons.size()) {
      row->Disable();
      continue;
    }
    // The handler is copied into the row's callback, as Hide clears _shownSettings before the
    // handler runs.
    auto handler = buttons[i].handler;
    const bool visible = row->SetupFor(message, buttons[i], i + 1 == buttons.size(),
                                       [this, handler](const ChatLine& line) { OnAnyButtonClick(line, handler); });
    // The height of the first visible row stands for all of them, both in the card's size and in
    // what the position provider gets.
    if (visible && ++shown == 1) rowHeight = row->RowHeight();
  }
  engine::SceneObject* root = _root.get();
  auto* rt = engine::RectTransform::Of(root);
  // The panel may still stand under another chat, or under the holder that BringOnTop gave it.
  if (parentObject && root->parent() != parentObject) {
    if (rt) rt->SetParent(parent, false);
    else root->SetParent(parentObject);
  }
  root->SetActive(true);
  if (rt) {
    rt->SetLocalScale({1, 1, 1});
    // The card spans the rows shown now and its margins: the template's height follows its
    // rows only at the first showing.
    if (shown > 0)
      rt->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical,
                                    rowHeight * static_cast<float>(shown) + ChatPopupMenu::kPanelPadding);
    if (localPosProvider) {
      // The provider gives the panel's lower-left corner on the canvas.
      const engine::Vector2 corner = localPosProvider(rowHeight);
      const engine::Vector2 pivot = rt->pivot();
      // A position refers to the pivot, so the pivot's share of the size is added. A corner at
      // (100, 200) with pivot (0.5, 0.5) and size 300 by 132 gives (250, 266). The height must be
      // set before this, or the old one would be used.
      rt->SetPosition({corner.x + pivot.x * rt->width(), corner.y + pivot.y * rt->height(), 0});
    }
  }
  SetVisible(true);
}

void ChatPopupMenuInstance::OnAnyButtonClick(const ChatLine& message, const std::function<void(const ChatLine&)>& externalHandler) {
  // The handler may open the menu again: it runs on its own copy, after the menu closed.
  auto handler = externalHandler;
  OnHideButtonClicked();
  if (handler) handler(message);
}

void ChatPopupMenuInstance::OnHideButtonClicked() {
  // The action is copied because it may itself call Hide, which clears the stored settings. After
  // a hide there are no settings, so a second click does not run the action again.
  auto onClose = _hasShownSettings ? _shownSettings.onClose() : nullptr;
  if (onClose) onClose();
  Hide();
}

void ChatPopupMenuInstance::BringOnTop(engine::SceneObject* holder) {
  engine::SceneObject* root = _root.get();
  // A closed panel is left where it is; only an open one needs to be lifted.
  if (!root || !holder || !_visible) return;
  if (root->parent() != holder) {
    if (auto* rt = engine::RectTransform::Of(root)) rt->SetParent(holder, true);
    else root->SetParent(holder);
  }
  root->MoveToFront();
}

// The settings are dropped even when the menu is already closed, so their callbacks are not kept
// alive; only the return value depends on whether it was open.
bool ChatPopupMenuInstance::Hide() {
  if (!_root.get()) return false;
  _shownSettings = {};
  _hasShownSettings = false;
  if (!_visible) return false;
  SetVisible(false);
  return true;
}

// ---- The scene's access

std::unique_ptr<ChatPopupMenuInstance> ChatPopupMenu::_menuInstance;

// The template names are read once, when the instance is made. A later scene that names others
// does not change them.
ChatPopupMenuInstance* ChatPopupMenu::GetMenuInstance() {
  if (!_menuInstance) {
    // The templates the scene's menu names, or the standard ones where no chat is in the scene.
    ChatPopupMenu* settings = engine::Scene::FindFirstOfType<ChatPopupMenu>(true);
    _menuInstance = std::make_unique<ChatPopupMenuInstance>(settings ? settings->_menuTemplate : std::string(kMenuTemplate),
                                                            settings ? settings->_rowTemplate : std::string(kRowTemplate));
  }
  return _menuInstance.get();
}

bool ChatPopupMenu::isShown() { return _menuInstance && _menuInstance->isShown(); }

// A missing panel counts as outside here, so this is checked before isMouseOutsideRect, which
// answers false in that case.
bool ChatPopupMenu::isMouseOutsideMenu() {
  if (!_menuInstance || !_menuInstance->panel()) return true;
  return _menuInstance->isMouseOutsideRect();
}

bool ChatPopupMenu::Hide() { return _menuInstance && _menuInstance->Hide(); }

void ChatPopupMenu::Show(const ChatLine& message, const ChatPopupMenuSettings& settings, engine::RectTransform* parent,
                         const std::function<engine::Vector2(float)>& localPosProvider) {
  GetMenuInstance()->Show(message, settings, parent, localPosProvider);
}

// May create the instance and its panel, unlike isShown and Hide, which leave a menu that was
// never used unmade.
float ChatPopupMenu::CalculateMenuHeight(const ChatPopupMenuSettings& settings) {
  return GetMenuInstance()->CalculateMaxMenuHeight(settings);
}

// The initialiser runs at program start for its side effect, so both components are known by name
// before a template asks for them.
[[maybe_unused]] const bool kChatPopupMenuRegistered = [] {
  engine::ComponentRegistry::Register<ChatPopupMenu>("ChatPopupMenu");
  engine::ComponentRegistry::Register<ChatPopupMenuRow>("ChatPopupMenuRow");
  return true;
}();

}  // namespace Vorl::Chat
