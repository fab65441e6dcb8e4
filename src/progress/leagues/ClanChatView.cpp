/*
 * Runs a chat page: messages are wrapped in shared line objects, a list shows them through row
 * widgets, and a press on a row goes back to the page through callbacks stored on its line.
 * Selection, translation and error state live in the line's body, so a change is written there
 * first and the row is then refreshed. The page remembers one line for translation and one refused
 * line, and sets the right one before opening a menu, because the menu's buttons act on them.
 * Sending, translating and opening a profile are left to the callbacks given to Initialize.
 */
#include "progress/leagues/ClanChatView.h"

#include "analytics/Statistic.h"
#include "app/shell/PlayerPrefsKeys.h"
#include "engine/device/Preferences.h"
#include "core/utils/ui/ExtensionsLayout.h"
#include "data/config/GameConfig.h"
#include "data/player/PlayerStats.h"
#include "net/records/Profile.h"
#include "data/player/SocialStores.h"
#include "engine/ui/Markup.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "progress/leagues/LeaguesCommon.h"
#include "ui/widgets/ChatPopupMenu.h"
#include "ui/widgets/TranslatorTutorial.h"
#include "ui/widgets/lists/VerticalScrollerOsaAdapter.h"
#include "ui/widgets/player/PlayerAvatar.h"
#include "ui/framework/DeclaredPartsBinding.h"

namespace Vorl {

VORL_PART_BINDING(Widgets::PlayerAvatar);
VORL_PART_BINDING(Vorl::Widgets::VerticalScrollerOsaAdapter);

using LeaguesCommon::OwnUserId;
using LeaguesCommon::Shown;
using LeaguesCommon::TheConfig;

namespace {
// Long enough for the rows in sight to be bound and laid out.
constexpr float kTutorialDelay = 0.7f;
}  // namespace

// ---- Chat lines

void ClanChatMessageView::OnCreated() { Bind(); }

void ClanChatMessageView::Bind() {
  // Parts whose components are made after the row's own are looked for again until found.
  if (_messageButton && _translatedTxt) return;
  BindDeclaredParts(engine::TemplateParts(sceneObject()));
}

void ClanChatMessageView::SetupData(const std::shared_ptr<Widgets::AScrollElementData>& data) {
  // Data of another type is ignored, and the row then keeps what it showed before.
  auto line = std::dynamic_pointer_cast<ClanChatMessageData>(data);
  if (!line) return;
  Bind();
  // The row shares the line with the list instead of copying it, so a selection made by a press is
  // seen by the page as well.
  _data = line;
  const MessageBody& body = line->body;
  _lang = body.lang;
  Shown(_selectedMark, body.isSelected);
  // An open line can't be pressed again; the button comes back when the row is redrawn with
  // isSelected cleared.
  if (_messageButton) _messageButton->SetInteractable(!body.isSelected);
  // Player text goes in as a value: it styles nothing and is no pattern.
  const bool translated = body.translationStatus == MessageTranslationStatus::Translated;
  // Once a translation is there, the original takes _colorOrigin and the translation takes over
  // _colorMsg.
  if (_messageTxt)
    _messageTxt->SetMarkup(engine::Markup::Format("<color=" + (translated ? _colorOrigin : _colorMsg) + ">{text}</color>",
                                                  {{"{text}", body.text}}));
  if (_translatedTxt) {
    Shown(_translatedTxt->sceneObject(), translated);
    if (translated)
      _translatedTxt->SetMarkup(engine::Markup::Format("<color=" + _colorMsg + ">{text}</color>", {{"{text}", body.translatedText}}));
  }
  if (_nameTxt) _nameTxt->SetText(body.user ? body.user->firstName : std::string());
  if (_avatar) {
    PlayerStats* stats = PlayerStats::Current();
    // For a blocked player only the photo is withheld; the name and the text are still set.
    const bool blocked = stats && body.user && stats->blackList().IsPlayerInBlackList(body.user->userId);
    if (body.user && !blocked) _avatar->LoadAvatar(body.user->photo, false);
    else _avatar->Reset();
  }
}

void ClanChatMessageView::OnMessagePressed() {
  if (!_data) return;
  const GameConfig* config = TheConfig();
  MessageBody& body = _data->body;
  // Only a line in another language, not yet translated or asked about, offers a translation.
  if (!config || !config->translatorEnabled || body.lang == config->translatorLang || body.isSelected ||
      body.translationStatus == MessageTranslationStatus::Translated)
    return;
  // Marked before SetupData, which reads the flag to show the mark and switch the button off.
  // OnCancelButtonPressed or a press on another line clears it again.
  body.isSelected = true;
  SetupData(_data);
  if (_data->onMsgPressed) _data->onMsgPressed(backRect(), _data);
}

engine::Rect ClanChatMessageView::backRect() const {
  auto* rect = engine::RectTransform::Of(background());
  return rect ? Utils::Extensions::GetScreenRect(rect) : engine::Rect{};
}

void ClanChatMeMessageView::OnCreated() { Bind(); }

void ClanChatMeMessageView::Bind() { BindDeclaredParts(engine::TemplateParts(sceneObject())); }

void ClanChatMeMessageView::SetupData(const std::shared_ptr<Widgets::AScrollElementData>& data) {
  auto line = std::dynamic_pointer_cast<ClanChatMessageData>(data);
  if (!line) return;
  Bind();
  _data = line;
  if (_messageTxt) _messageTxt->SetText(line->body.text);
  // The text is set for either kind of line, but the error look below belongs to the player's own
  // lines only.
  if (line->type() != "ClanChatMeMessage") return;
  const bool error = line->body.isError;
  Shown(_errorMark, error);
  if (_background) _background->SetColor(error ? _redColor : _greenColor);
  // A delivered line doesn't react to presses; only a refused one opens a menu.
  if (_backgroundButton) _backgroundButton->SetInteractable(error);
}

void ClanChatMeMessageView::OnErrorPressed() {
  // The handler is attached by MarkIncorrectMessage, so a line that never went through it has
  // none.
  if (!_data || !_data->body.isError || !_data->onErrorPressed) return;
  auto* rect = _backgroundButton ? engine::RectTransform::Of(_backgroundButton->sceneObject()) : rectTransform();
  _data->onErrorPressed(rect ? Utils::Extensions::GetScreenRect(rect) : engine::Rect{}, _data);
}

// ---- Chat page

void ClanChatView::OnCreated() { Bind(); }

void ClanChatView::Bind() {
  // Parts made after this component (the list's own object) are looked for again until found.
  if (_bound && _scroller) return;
  // Taken before _bound is set. Bind runs again while the list is missing, and those later passes
  // must not add a second send listener, or one click would call MessageSendClicked twice.
  const bool first = !_bound;
  _bound = true;
  engine::TemplateParts parts(sceneObject());
  BindDeclaredParts(parts);
  if (_scroller && !_list) {
    // The list can only be built around a found scroller, so this may happen on a later pass than
    // the button's listener. The handler holds the view weakly and does nothing once the view is
    // gone.
    _list = std::make_unique<Widgets::ChatScrollerOSA>(_scroller);
    _list->onElementClicked().Add([self = weak<ClanChatView>()](const Widgets::ChatScrollerOSA::Data& element) {
      if (auto* view = self.get()) view->OnElementClicked(element);
    });
  }
  if (_sendButton && first)
    _sendButton->onClick.AddListener([self = weak<ClanChatView>()] {
      if (auto* view = self.get()) view->MessageSendClicked();
    });
}

void ClanChatView::OnElementClicked(const Widgets::ChatScrollerOSA::Data& element) {
  auto line = std::dynamic_pointer_cast<ClanChatMessageData>(element);
  if (line && _onElementClicked) _onElementClicked(line->body.user);
}

ClanChatView::Line ClanChatView::Wrap(const MessageBody& message) {
  // Ownership is decided once, here, and fixes the line's type for good. A message without a user
  // counts as someone else's.
  auto line = std::make_shared<ClanChatMessageData>(message, message.user && message.user->userId == OwnUserId());
  // Set on own lines too, though only ClanChatMessageView calls it.
  line->onMsgPressed = [self = weak<ClanChatView>()](engine::Rect rect, const Line& pressed) {
    if (auto* view = self.get()) view->OnForeignMsgPressed(rect, pressed);
  };
  return line;
}

void ClanChatView::Initialize(const std::vector<MessageBody>& messages, ProfileAction onElementPressed,
                              std::function<void(const std::string&)> onMessageSendClicked, ForeignAction onForeignMsgClicked) {
  Bind();
  _onElementClicked = std::move(onElementPressed);
  _onMessageSendClicked = std::move(onMessageSendClicked);
  _onForeignMsgClicked = std::move(onForeignMsgClicked);
  // A refill drops the lines a running tutorial and the menus pointed at.
  HideTutorial();
  _currentTranslatorData = nullptr;
  _currentErrorData = nullptr;
  if (_inputField) {
    _inputField->SetText("");
    // Ending the edit with text in it (done, or leaving the field) sends it as the button does.
    _inputField->onEndEdit.RemoveAllListeners();
    // Initialize can run many times, so the old listeners are removed first; otherwise each refill
    // would add another send. When the button has already sent the text, the field is empty and
    // this call returns early.
    _inputField->onEndEdit.AddListener([self = weak<ClanChatView>()](const std::string&) {
      if (auto* view = self.get()) view->MessageSendClicked();
    });
  }
  sceneObject()->SetActive(true);
  // Without a list the callbacks and the input are still set up, but the messages given here are
  // not kept.
  if (!_list) return;
  _list->Clear();
  Shown(_chatPlaceholder, messages.empty());
  std::vector<std::shared_ptr<ClanChatMessageData>> lines;
  for (const auto& message : messages) lines.push_back(Wrap(message));
  _list->SetData(lines);
  _list->ScrollToBottom(0);
}

void ClanChatView::AddNewChatMessages(const MessageBody& message) {
  Bind();
  if (!_list) return;
  Shown(_chatPlaceholder, false);
  _list->AddMessageAtBottom(Wrap(message));
  // While a menu is open the list stays where the player is looking.
  if (_scrollingEnable && sceneObject()->isActiveInTree()) _list->ScrollToBottom(_scrollToLastMessageTime);
}

void ClanChatView::MarkIncorrectMessage(const MessageBody& message) {
  // The player's own line enters the list only once accepted: a refused one is normally not
  // there. Should it be, it turns red and offers to repeat or delete it.
  if (!_list) return;
  // A line carries no id here, so the match is by text and time together, among own lines only,
  // and stops at the first hit.
  for (const auto& element : _list->data()) {
    auto line = std::dynamic_pointer_cast<ClanChatMessageData>(element);
    if (!line || line->type() != "ClanChatMeMessage" || line->body.text != message.text || line->body.time != message.time) continue;
    // The flag and the handler must both be in place before Refresh: the row reads the flag to
    // turn red and accept presses, and the press needs the handler.
    line->body.isError = true;
    line->onErrorPressed = [self = weak<ClanChatView>()](engine::Rect rect, const Line& pressed) {
      if (auto* view = self.get()) view->OnErrorPressed(rect, pressed);
    };
    Refresh(line);
    return;
  }
}

void ClanChatView::Refresh(const Line& line) {
  if (_list && line) _list->UpdateElement(line);
}

ClanChatView::Line ClanChatView::lineAt(size_t index) const {
  // Gives null past the end, without a list, and for an element that isn't a clan chat line.
  if (!_list || index >= _list->data().size()) return nullptr;
  return std::dynamic_pointer_cast<ClanChatMessageData>(_list->data()[index]);
}

// Compares the shared line itself, not its text, so two equal messages are told apart. A line
// scrolled out of sight has no widget and gives null.
ClanChatMessageView* ClanChatView::WidgetOf(const Line& line) const {
  if (!_scroller || !line) return nullptr;
  for (auto* widget : _scroller->visibleWidgets())
    if (auto* view = dynamic_cast<ClanChatMessageView*>(widget); view && view->data() == line) return view;
  return nullptr;
}

engine::Vector2 ClanChatView::GetPopupShift(engine::Rect line, float popupMenuHeight) {
  float middle = line.y;
  // Without a scroller the middle stays at line.y, so a line of positive height never counts as
  // low.
  if (auto* viewport = _scroller ? engine::RectTransform::Of(_scroller->sceneObject()) : nullptr) {
    const engine::Rect area = Utils::Extensions::GetScreenRect(viewport);
    middle = area.y + area.height / 2;
  }
  // Besides returning the shift, this stores the side for ShowMenu and the tutorial. With a list
  // at y 100 and height 400 the middle is 300: a line at y 120, height 40, has its centre at 140
  // and gets a shift of 10. A line at y 400 with a menu 90 high gets -40 - 90 - 10 = -140.
  _lowSide = line.y + line.height / 2 < middle;
  return _lowSide ? engine::Vector2{0, DROPDOWN_SHIFT} : engine::Vector2{0, -line.height - popupMenuHeight - DROPDOWN_SHIFT};
}

// The line and its current-line member must match, since the button handlers ignore the line
// passed to them and use the remembered one.
void ClanChatView::ShowMenu(const Line& line, bool errorMenu, engine::Rect rect) {
  Chat::ChatPopupMenuSettingsFactory factory;
  auto self = weak<ClanChatView>();
  auto onClose = [self] {
    if (auto* view = self.get()) view->OnCancelButtonPressed();
  };
  const Chat::ChatPopupMenuSettings settings =
      errorMenu ? factory.CreateErrorSettings(
                      onClose,
                      [self](const Chat::ChatLine&) {
                        if (auto* view = self.get()) view->OnRetryButtonPressed();
                      },
                      [self](const Chat::ChatLine&) {
                        if (auto* view = self.get()) view->OnDeleteButtonPressed();
                      })
                : factory.CreateClanSettings(onClose, [self](const Chat::ChatLine&) {
                    if (auto* view = self.get()) view->OnTranslateButtonPressed();
                  });
  // The one menu of every chat comes over this chat, as tall as the rows that show for the line.
  const Chat::ChatLine pressed = line;
  Chat::ChatPopupMenu::Show(pressed, settings, engine::RectTransform::Of(sceneObject()), [this, rect, pressed, settings](float rowHeight) {
    // Must come before the return, which reads the _lowSide set by this call. A low line at y 120,
    // height 40, puts the menu at 120 + 40 + 10 = 170; a high one at y 400 with a shift of -140
    // puts it at 260.
    const engine::Vector2 shift = GetPopupShift(rect, settings.ShownHeight(pressed, rowHeight));
    return engine::Vector2{rect.x + 20, rect.y + (_lowSide ? rect.height : 0) + shift.y};
  });
  // Keeps AddNewChatMessages from scrolling until OnCancelButtonPressed or EnableScrolling turns
  // it back on.
  _scrollingEnable = false;
}

void ClanChatView::OnForeignMsgPressed(engine::Rect rect, const Line& translatorData) {
  // Only one line may look open, so the previous one is deselected and redrawn first. Pressing the
  // same line again skips this, which keeps its mark.
  if (_currentTranslatorData && _currentTranslatorData != translatorData && _currentTranslatorData->body.isSelected) {
    _currentTranslatorData->body.isSelected = false;
    Refresh(_currentTranslatorData);
  }
  _currentTranslatorData = translatorData;
  ShowMenu(translatorData, false, rect);
  if (translatorData && !_isChatTutorial)
    Statistic::Send("translator_open", translatorData->body.lang, STATISTIC_PLACE, TheConfig() ? TheConfig()->translatorLang : "");
}

void ClanChatView::OnErrorPressed(engine::Rect rect, const Line& errorData) {
  _currentErrorData = errorData;
  ShowMenu(errorData, true, rect);
}

void ClanChatView::OnTranslateButtonPressed() {
  Statistic::Send("chat_popup_menu_button_click", Chat::ChatPopupMenuButtonStatTypes::TRANSLATE, STATISTIC_PLACE);
  // The line stays in _currentTranslatorData after the request, because SetTranslateText needs it
  // to place the answer.
  if (_currentTranslatorData && _onForeignMsgClicked)
    _onForeignMsgClicked(_currentTranslatorData->body.text, _currentTranslatorData->body.lang, STATISTIC_PLACE);
  HideTutorial();
}

void ClanChatView::SetTranslateText(const std::string& translate) {
  // A refill through Initialize clears the remembered line, and a translation that comes after it
  // is dropped here.
  if (!_currentTranslatorData) return;
  // Both fields are written before Refresh, since the row shows the translated text only when the
  // status says so.
  _currentTranslatorData->body.translationStatus = MessageTranslationStatus::Translated;
  _currentTranslatorData->body.translatedText = translate;
  Refresh(_currentTranslatorData);
  if (_list) _list->ScrollToElement(_currentTranslatorData);
}

void ClanChatView::OnCancelButtonPressed() {
  _scrollingEnable = true;
  // The line is deselected but not forgotten, so a translation that arrives after the menu has
  // closed still finds its place.
  if (_currentTranslatorData) {
    _currentTranslatorData->body.isSelected = false;
    Refresh(_currentTranslatorData);
  }
  HideTutorial();
}

void ClanChatView::CheckTutorial(engine::SceneObject* placeholder) {
  if (_isChatTutorial || !placeholder) return;
  // A second call within the delay replaces the waiting check instead of starting another, so the
  // delay counts from the last call.
  StopRoutine(_tutorialCheck);
  _tutorialCheck = StartRoutine(TutorialCheck(placeholder->weak()));
}

engine::Routine ClanChatView::TutorialCheck(engine::Weak<engine::SceneObject> placeholder) {
  co_await engine::WaitSeconds{kTutorialDelay};
  // The routine is past its wait, so the handle is cleared and a later StopRoutine has nothing old
  // to stop.
  _tutorialCheck = {};
  // The placeholder may have been destroyed during the wait, hence the weak reference and the new
  // test.
  if (engine::SceneObject* under = placeholder.get(); under && !_isChatTutorial) TryShowTutorial(under);
}

// Each false return happens before the preference is written, so a later check can try again.
bool ClanChatView::TryShowTutorial(engine::SceneObject* placeholder) {
  const GameConfig* config = TheConfig();
  if (!config || !config->translatorEnabled || !_list) return false;
  if (engine::Preferences::GetInt(PlayerPrefsKeys::chatTutorialClansShown) == 1) return false;
  const std::string& to = config->translatorLang;
  auto* first = _list->GetVisibleWidget(0);
  // A member's line in another language, not already open, and whole in sight (the top row is
  // often cut unless it is the first line of all). None: the tutorial stays due.
  ClanChatMessageView* found = _list->FindWidget<ClanChatMessageView>([&](const ClanChatMessageView& v) {
    // The first visible row passes only with index 0: when the list is scrolled so that row 4 is
    // on top, row 4 is skipped and row 5 may be chosen.
    return v.data() && v.data()->type() == "ClanChatMessage" && v.lang() != to && !v.isSelected() &&
           (&v != first || v.index == 0);
  });
  if (!found) return false;
  engine::SceneObject* templ = engine::TemplateParts(sceneObject()).GetTemplate("_translatorTutorial");
  engine::SceneObject* made = templ ? engine::Instantiate(templ, placeholder) : nullptr;
  auto* tutorial = made ? made->FindComponent<Chat::TranslatorTutorial>() : nullptr;
  if (!tutorial) return false;
  // A copy is needed, not a reference: data() refers to the row's own member, which SetupData
  // assigns.
  const Line line = found->data();
  line->body.isSelected = true;
  found->SetupData(line);
  // Goes through the normal press path, so the line becomes _currentTranslatorData and the menu's
  // Translate and Cancel buttons work on it.
  OnForeignMsgPressed(found->backRect(), line);
  _isChatTutorial = true;
  engine::RectTransform* viewport = _scroller ? engine::RectTransform::Of(_scroller->sceneObject()) : nullptr;
  // Remembered before the list is moved: from y 20 it may go to 180 by TUTORIAL_DELTA, and the
  // closing callback puts it back to 20.
  const engine::Vector2 kept = viewport ? viewport->anchoredPosition() : engine::Vector2{};
  auto self = weak<ClanChatView>();
  tutorial->Show(found->background(), [self, kept] {
    ClanChatView* view = self.get();
    if (!view) return;
    view->_isChatTutorial = false;
    // The scroller is looked up afresh rather than captured, as it may be gone by the time the
    // tutorial closes.
    if (auto* area = view->_scroller ? engine::RectTransform::Of(view->_scroller->sceneObject()) : nullptr)
      area->SetAnchoredPosition(kept);
  });
  _tutorial = tutorial->weak<Chat::TranslatorTutorial>();
  // A line in the lower half has its menu below it: the list moves up to make room.
  if (_lowSide && viewport) viewport->SetAnchoredPosition({kept.x, kept.y + TUTORIAL_DELTA});
  // The menu it points at stays above the dimming.
  Chat::ChatPopupMenu::GetMenuInstance()->BringOnTop(placeholder);
  // Written only once the tutorial is really on screen, so a missing line or template doesn't use
  // up its single showing.
  engine::Preferences::SetInt(PlayerPrefsKeys::chatTutorialClansShown, 1);
  Statistic::Send("translator_tutorial_open", line->body.lang, STATISTIC_PLACE, to);
  return true;
}

void ClanChatView::HideTutorial() {
  // The reference is weak, so with no tutorial or one already destroyed nothing is hidden, and
  // callers needn't check.
  if (Chat::TranslatorTutorial* tutorial = _tutorial.get()) tutorial->Hide();
  _tutorial = {};
}

void ClanChatView::OnDestroying() {
  // A check still waiting must not go on to open a tutorial for a view that is being destroyed.
  StopRoutine(_tutorialCheck);
  HideTutorial();
}

void ClanChatView::OnRetryButtonPressed() {
  Statistic::Send("chat_popup_menu_button_click", Chat::ChatPopupMenuButtonStatTypes::RETRY, STATISTIC_PLACE);
  // Moving empties the member, so a second press finds null and doesn't send again. The local
  // pointer keeps the line alive after the list has dropped it, and its text is still needed for
  // the send.
  Line failed = std::move(_currentErrorData);
  if (!failed || !_list) return;
  _list->DeleteMessage(failed);
  if (_onMessageSendClicked) _onMessageSendClicked(failed->body.text);
}

void ClanChatView::OnDeleteButtonPressed() {
  Line failed = std::move(_currentErrorData);
  if (!_list) return;
  if (failed) _list->DeleteMessage(failed);
  // Deleting the last line brings the empty-chat placeholder back.
  Shown(_chatPlaceholder, _list->messagesCount() == 0);
}

void ClanChatView::AddReceiverToMessage(const Profile& profile) {
  Bind();
  PlayerStats* stats = PlayerStats::Current();
  // A player on the black list can't be addressed this way.
  if (!_inputField || (stats && stats->blackList().IsPlayerInBlackList(profile.userId))) return;
  // For "Ann" aged 25 the prefix is "Ann, 25, "; with an age below 1 it is "Ann, ".
  const std::string prefix = (profile.age >= 1 ? profile.firstName + ", " + std::to_string(profile.age) : profile.firstName) + ", ";
  // The search covers the whole input, so pressing the same player twice adds the prefix once;
  // text already typed is kept behind it.
  if (_inputField->text().find(prefix) == std::string::npos) _inputField->SetText(prefix + _inputField->text());
}

void ClanChatView::MessageSendClicked() {
  if (!_inputField) return;
  std::string text = _inputField->text();
  const size_t first = text.find_first_not_of(' ');
  // Empty input or spaces alone send nothing, and the field is left as it is.
  if (first == std::string::npos) return;
  // Only spaces are trimmed, at both ends: in "  hi " the first kept index is 2 and the last is 3,
  // so 3 - 2 + 1 = 2 characters remain.
  text = text.substr(first, text.find_last_not_of(' ') - first + 1);
  if (_onMessageSendClicked) _onMessageSendClicked(text);
  // Emptying the field also stops the end-edit listener from sending the same text a second time.
  _inputField->SetText("");
}

std::vector<std::string> ClanChatView::texts() const {
  std::vector<std::string> out;
  if (!_list) return out;
  // Elements of another type are skipped, so positions here match lineAt only while the list holds
  // nothing but clan chat lines.
  for (const auto& element : _list->data())
    if (auto line = std::dynamic_pointer_cast<ClanChatMessageData>(element)) out.push_back(line->body.text);
  return out;
}

bool ClanChatView::placeholderShown() const { return _chatPlaceholder && _chatPlaceholder->isActive(); }

}  // namespace Vorl

namespace {
// The constant exists for its initialiser, which registers the three components by name during
// static initialisation, without any explicit call.
[[maybe_unused]] const bool kClanChatViewRegistered = [] {
  engine::ComponentRegistry::Register<Vorl::ClanChatView>("ClanChatView");
  engine::ComponentRegistry::Register<Vorl::ClanChatMessageView>("ClanChatMessageView");
  engine::ComponentRegistry::Register<Vorl::ClanChatMeMessageView>("ClanChatMeMessageView");
  return true;
}();
}  // namespace
