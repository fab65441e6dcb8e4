/*
 * Shows truth-or-dare matches as pages of a pager and lets the player write a first message to
 * each one. The view keeps the matches and one draft per page, while the model holds the caller's
 * callbacks, sends statistics and passes messages on. Every page change goes through UpdateView,
 * which has to save the old page's draft before the current page moves. The main button, the
 * ready-made texts and the stickers meet in SendMessageDirectly; its routine waits for the model,
 * gives the controls back and, on success, has the written match removed. Without direct messages
 * in the config, the main button opens the messenger instead.
 */
#include "dialogs/games/MatchDialog.h"

#include <algorithm>

#include "core/utils/log/Logg.h"
#include "core/utils/text/LocalizationData.h"
#include "core/utils/text/TextUtils.h"
#include "data/config/GameConfig.h"
#include "data/player/PlayerStats.h"
#include "dialogs/DialogsCollaborators.h"
#include "engine/loop/Time.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/Tween.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "net/records/MessengerConfigRecords.h"
#include "net/records/Profile.h"
#include "net/records/ShortProfile.h"
#include "net/records/TruthOrDareRecords.h"
#include "ui/dialogs/common/DialogSupport.h"
#include "ui/framework/DeclaredPartsBinding.h"
#include "ui/framework/Gallery.h"
#include "ui/framework/Openers.h"
#include "ui/framework/PersonalDialogShowParameter.h"
#include "ui/framework/PrivateMessageSending.h"
#include "ui/widgets/effects/StickerPicture.h"
#include "ui/widgets/paging/HorizontalPager.h"
#include "ui/widgets/player/PlayerAvatar.h"

namespace Vorl::FeatureDialogs {

VORL_PART_BINDING(Widgets::PlayerAvatar);
VORL_PART_BINDING(Widgets::HorizontalPager);

namespace {

// A missing match gives an empty name, so the page and the description can be filled without a
// check of their own.
std::string MatchDialogName(const std::shared_ptr<Profile>& match) { return match ? match->firstName : std::string(); }

// Null when either the module's config or its matching section is missing, so each caller tests
// the result and falls back to the default content without direct messages.
std::shared_ptr<Config::ToDMatching> MatchDialogMatchingConfig() {
  auto tod = GameConfig::ModuleConfig<Config::ToDConfig>();
  return tod ? tod->matching : nullptr;
}

// Sends through the request helper and, as it ends with the dialog still there, tells the view:
// stored, the match leaves; refused, the server's word in a toast and the draft kept.
engine::Routine MatchDialogSendAndReport(std::shared_ptr<MatchDialog> dialog, engine::Weak<MatchDialogView> self,
                                         UI::ProgressStatePtr state, std::shared_ptr<Profile> match, std::string text, int32_t stickerId) {
  // The wait can outlast the view, so the view is held weakly, while the shared pointer keeps the
  // model alive. The match must not be null here: its id is read after the wait whatever the
  // outcome, and SendMessageDirectly checks it before starting.
  co_await dialog->SendMessageDirectlyRoutine(state, match, std::move(text), stickerId);
  // Runs for success and refusal alike, before the two part, so a refused message leaves the
  // player able to try again.
  if (MatchDialogView* view = self.get()) view->OnSendEnded();
  if (state->isSuccess()) {
    dialog->MatchWritten(match->userId);
    // The view is looked up again because MatchWritten runs a toast and the caller's callback, and
    // either may have taken the dialog down.
    MatchDialogView* view = self.get();
    if (view && dialog->isVisible()) view->OnSuccessSendMessage(match->userId);
    co_return;
  }
  Logg::LogError("[MatchDialog] The first message to " + std::to_string(match->userId) + " was refused: " + state->error());
  if (UI::Openers::hasInstance())
    UI::Openers::instance()->ShowToastDialog(state->error().empty() ? std::string(MatchDialog::kNotSentText) : state->error());
}

MatchDialogParameters MatchDialogGallerySample() {
  MatchDialogParameters parameters;
  for (const char* name : {"Mila", "Ada", "Tom"}) {
    auto profile = std::make_shared<Profile>();
    // The id is taken before the profile is added, so the three samples get 11, 12 and 13. The
    // start index 1 then opens on the second of them.
    profile->userId = parameters.profiles.size() + 11;
    profile->firstName = name;
    parameters.profiles.push_back(profile);
  }
  parameters.firstMatchToShowIdx = 1;
  parameters.isAutomatic = true;
  return parameters;
}

}  // namespace

VORL_DIALOG_RESOURCE(MatchDialog, "MatchDialog", MatchDialogView)
VORL_GALLERY_SAMPLE(MatchDialog, "default", [] { return std::any(MatchDialogGallerySample()); })

// ---- A match's page

void MatchElement::OnCreated() { BindDeclaredParts(engine::TemplateParts(sceneObject())); }

void MatchElement::Init(const std::shared_ptr<Profile>& match) {
  // Binds the parts here as well, so that filling the page does not depend on OnCreated having run
  // earlier.
  OnCreated();
  if (_avatar) {
    if (match) _avatar->LoadAvatar(match->photo, false);
    else _avatar->Reset();
  }
  if (_name) _name->SetText(MatchDialogName(match));
}

std::string MatchElement::name() const { return _name ? _name->text() : ""; }

// ---- The model

const char* MatchDialogContentKey(MatchDialogContentKind kind) {
  // The names end up in the statistics value built by OnParameter, so changing one changes what is
  // reported. A value outside the enum also falls through to "Default".
  switch (kind) {
    case MatchDialogContentKind::StickerAndText: return "StickerAndText";
    case MatchDialogContentKind::StickerAndInput: return "StickerAndInput";
    case MatchDialogContentKind::Default: break;
  }
  return "Default";
}

// Worked out from the config at each call and not stored. SetupView and OnParameter both ask here,
// which keeps the layout shown and the content named in the statistics under one rule.
MatchDialogContentKind MatchDialog::contentKind() const {
  auto matching = MatchDialogMatchingConfig();
  if (!matching) return MatchDialogContentKind::Default;
  switch (matching->dialogType) {
    case Config::MatchDialogType::StickerAndText: return MatchDialogContentKind::StickerAndText;
    case Config::MatchDialogType::StickerAndInput: return MatchDialogContentKind::StickerAndInput;
    default: return MatchDialogContentKind::Default;
  }
}

void MatchDialog::OnParameter(const MatchDialogParameters& parameters) {
  _customStatPlc = parameters.isAutomatic ? "MatchDialogAuto" : "";
  // The reference names a match only when there is exactly one: a single profile with id 11 gives
  // "11", while two profiles, or a single null one, give an empty string.
  _customStatRef = parameters.profiles.size() == 1 && parameters.profiles.front() ? std::to_string(parameters.profiles.front()->userId) : "";
  // The statistics name the content shown.
  _customStatVal = std::string("MatchDialog_") + MatchDialogContentKey(contentKind());
  _onClearFirstMatches = parameters.onClearFirstMatches;
  _onMatchWritten = parameters.onMatchWritten;
}

// Reports the outcome only through the state: each early exit marks it failed before returning, so
// the waiting routine can tell a message that never left from one that was stored.
engine::Routine MatchDialog::SendMessageDirectlyRoutine(UI::ProgressStatePtr state, std::shared_ptr<Profile> match, std::string text,
                                                 int32_t stickerId) {
  if (!match) {
    state->OnFailed(kNotSentText);
    co_return;
  }
  // Counted before the sender is looked up, so the statistics record the press and not the
  // delivery. A sticker id of 0 means a text message.
  SendPopupButtonClick(stickerId != 0 ? "send_sticker" : "send", std::to_string(match->userId));
  const DialogsCollaborators* game = DialogsCollaborators::Of(_links);
  UI::IPrivateMessageSending* sender = game ? game->privateMessages : nullptr;
  if (!sender) {
    Logg::LogError("[MatchDialog] No messages to send the first message through");
    state->OnFailed(kNotSentText);
    co_return;
  }
  // Only this token is looked at after the wait, never the collaborators themselves, which may be
  // gone by then. If they are, even a success is turned into a failure, and so MatchWritten is not
  // run for it.
  std::weak_ptr<char> life = game->lifetime;
  co_await sender->SendDirectMessage(state, std::make_shared<ShortProfile>(*match), std::move(text), stickerId,
                                     static_cast<int32_t>(Config::MessengerSource::RoomPanelCollapsed));
  if (life.expired() && state->isSuccess()) state->OnFailed(kNotSentText);
}

// Runs once a message is stored, even when the view has already gone: the toast and the caller's
// callback belong to the message, not to the page.
void MatchDialog::MatchWritten(uint64_t userId) {
  if (UI::Openers::hasInstance())
    UI::Openers::instance()->ShowToastDialog(LocalizationData::instance().GetString(kMessageSentKey, kMessageSentText));
  if (_onMatchWritten) _onMatchWritten(userId);
}

// Opens the personal chat with the match and only then hides this dialog. A null match does
// nothing and leaves the dialog open.
void MatchDialog::GoToMessenger(const std::shared_ptr<Profile>& match) {
  if (!match) return;
  SendPopupButtonClick("write", std::to_string(match->userId));
  if (UI::Openers::hasInstance())
    UI::Openers::instance()->ShowScreenNamedWithProgress(
        "PersonalDialogScreen", std::any(PersonalDialogShowParameter(PersonalDialogScreenParams{std::make_shared<ShortProfile>(*match), false, ""})));
  if (auto* view = _view()) view->Hide();
}

void MatchDialog::SendSlideStat(uint64_t userId) { SendPopupButtonClick("slide", std::to_string(userId)); }

void MatchDialog::ClearFirstMatches() {
  if (_onClearFirstMatches) _onClearFirstMatches();
}

// ---- The view

MatchDialogView::~MatchDialogView() = default;

// Each page is switched off before it is destroyed, so it stops showing however late the
// destruction takes effect. The list is emptied at the end so that no pointer to a destroyed page
// stays behind.
void MatchDialogView::ClearElements() {
  for (engine::SceneObject* element : _elements) {
    element->SetActive(false);
    engine::SceneObject::Destroy(element);
  }
  _elements.clear();
}

void MatchDialogView::Fill(const MatchDialogParameters& parameters) {
  ClearElements();
  _matches = parameters.profiles;
  // Null profiles are dropped before anything is sized or counted. Later code reads the id of each
  // entry without a check, and the drafts and page numbers follow this shortened list.
  _matches.erase(std::remove(_matches.begin(), _matches.end(), nullptr), _matches.end());
  _drafts.assign(_matches.size(), std::string());
  // No page is current while the dialog is being refilled. SaveDraft ignores -1, so text left from
  // the previous show cannot land in a new match's draft.
  _currentPage = -1;
  _currentMatch.reset();
  SetupView(parameters.title);
  engine::SceneObject* elementTemplate = engine::Prefabs::FindTemplate(sceneObject(), "_elementPrefab");
  for (const auto& match : _matches) {
    // The pages are the pager's own children (its moving content).
    engine::SceneObject* element = elementTemplate ? engine::Instantiate(elementTemplate, _container ? _container.get() : _pager->sceneObject()) : nullptr;
    if (!element) continue;
    element->SetActive(true);
    if (auto* view = element->FindComponent<MatchElement>()) view->Init(match);
    _elements.push_back(element);
  }
  // Fill can run more than once on the same view, so the flag here and the page registration below
  // keep the listeners from piling up. They hold the view weakly and do nothing once it is gone.
  if (_input && !_inputListening) {
    _inputListening = true;
    // The text typed belongs to the match on the page.
    _input->onEndEdit.AddListener([self = weak<MatchDialogView>()](const std::string&) {
      if (auto* view = self.get()) view->SaveDraft();
    });
    _input->onValueChanged.AddListener([self = weak<MatchDialogView>()](const std::string& text) {
      if (auto* view = self.get()) view->OnInputValueChanged(text);
    });
  }
  // Cleared without notifying, since a notification would reach OnInputValueChanged and could
  // start a colour change. The button's colour is set directly below instead.
  if (_input) _input->SetTextWithoutNotify("");
  if (_sendButtonGraphic) {
    // The running tween is stopped first, otherwise it would go on painting over the default
    // colour.
    _colorTween.Kill();
    _sendButtonGraphic->SetColor(_defaultButtonColor);
  }
  _sendButtonLit = false;
  // The page shown first is this dialog's, not the pager's default.
  _pager->defaultPosition = Widgets::HorizontalPager::DefaultPosition::Unused;
  _pager->UpdatePagesLayout();
  if (!_pageRegistration)
    _pageRegistration = _pager->onPageChanged.Add([self = weak<MatchDialogView>()](const int& page) {
      if (auto* view = self.get()) view->UpdateView(page);
    });
  // The pages are laid out first; the pager then clamps the index to its pages.
  UpdateView(std::clamp(parameters.firstMatchToShowIdx, 0, std::max(0, static_cast<int>(_matches.size()) - 1)));
  // Keeps the wanted page for a scroll from Update about 0.1 seconds later; -1 means that none is
  // waiting. The texts already show the right match, and only the pager's position follows later.
  _firstMatchToShowIdx = std::max(0, parameters.firstMatchToShowIdx);
  _scrollAt = engine::Time::time() + 0.1;
}

void MatchDialogView::Update() {
  AnimatedAppearDialogView::Update();
  if (_firstMatchToShowIdx < 0 || engine::Time::time() < _scrollAt) return;
  // Clamped again because the list may have become shorter since Fill. With 3 matches an index of
  // 5 gives 2; with none, the inner max turns the upper bound of -1 into 0, as clamp needs a bound
  // not below the lower one.
  const int page = std::clamp(_firstMatchToShowIdx, 0, std::max(0, static_cast<int>(_matches.size()) - 1));
  // Reset before the scroll, so it happens once per Fill and not on every frame.
  _firstMatchToShowIdx = -1;
  _pager->UpdatePagesLayout();
  _pager->ScrollTo(page);
}

void MatchDialogView::SetupView(const std::string& title) {
  const LocalizationData& texts = LocalizationData::instance();
  auto matching = MatchDialogMatchingConfig();
  _directMessage = matching && matching->directMatchMessage;
  // A first setting from the config alone. The sticker content below may override it, and only
  // when there are sticker ids and views to show them; otherwise the panel stays as set here.
  if (_inputPanel) _inputPanel->SetActive(_directMessage);
  if (_sendButtonGraphic) _sendButtonGraphic->sceneObject()->SetActive(_directMessage);
  if (_input) _input->SetSubmitButton(_directMessage ? _mainButton.get() : nullptr);
  const MatchDialogContentKind kind = _model() ? _model()->contentKind() : MatchDialogContentKind::Default;
  InitStickers(matching && kind != MatchDialogContentKind::Default ? matching->stickers : std::vector<int32_t>());
  if (matching && kind != MatchDialogContentKind::Default && !matching->stickers.empty() && !_messageStickerViews.empty() && _inputPanel)
    _inputPanel->SetActive(kind == MatchDialogContentKind::StickerAndInput);
  // Emptied for every kind, so that buttons from an earlier show neither keep the panel open nor
  // count among the send controls.
  _textMessagesViews.clear();
  if (kind == MatchDialogContentKind::StickerAndText) InitMessagesButtons();
  if (_textMessagesPanel) _textMessagesPanel->SetActive(!_textMessagesViews.empty());
  _buttonText->SetText(_directMessage ? texts.GetString("send", "Send") : texts.GetString("ostrel_write_message_short", "Write"));
  std::string shown = title;
  if (shown.empty()) {
    // Asked by number of matches first, then by the player's own gender. A missing own profile
    // takes the same title as any gender other than female.
    if (_matches.size() < 2) {
      const Profile* own = PlayerStats::OwnProfile();
      shown = own && own->gender == Gender::Female ? texts.GetString("ostrel_tod_match_title_female", "He liked your answer")
                                                   : texts.GetString("ostrel_tod_match_title_male", "She liked your answer");
    } else {
      shown = texts.GetString("ostrel_tod_match_title_multi", "They liked your answer");
    }
  }
  _titleText->SetText(shown);
}

// Pairs the template's sticker views with the ids by position, and the shorter list decides. With
// 3 views and 2 ids the third view is hidden; with 2 views and 3 ids the third id is not offered.
void MatchDialogView::InitStickers(const std::vector<int32_t>& stickers) {
  _messageStickerViews.clear();
  std::vector<Widgets::StickerPicture*> views;
  if (_stickersPanel) _stickersPanel->FindComponentsInChildren(views, true);
  for (size_t i = 0; i < views.size(); ++i) {
    Widgets::StickerPicture* view = views[i];
    const bool shown = i < stickers.size();
    view->sceneObject()->SetActive(shown);
    if (!shown) continue;
    engine::Button* button = view->sceneObject()->FindComponent<engine::Button>();
    view->Initialize(nullptr, stickers[i], [self = weak<MatchDialogView>(), button](int32_t stickerId) {
      if (auto* dialogView = self.get()) dialogView->SendSticker(button, stickerId);
    }, true);
    _messageStickerViews.emplace_back(button, stickers[i]);
  }
  if (_stickersPanel) _stickersPanel->SetActive(!_messageStickerViews.empty());
}

void MatchDialogView::InitMessagesButtons() {
  std::vector<engine::Button*> buttons;
  if (_textMessagesPanel) _textMessagesPanel->FindComponentsInChildren(buttons, true);
  for (engine::Button* button : buttons) {
    engine::Text* label = button->sceneObject()->FindComponentInChildren<engine::Text>(true);
    if (!label) continue;
    _textMessagesViews.push_back(button);
    // The set outlives the list of views, which SetupView empties each time, so a button gets its
    // listener once even when the dialog is filled again. The label is read at the press, so the
    // text sent is the one on the button at that moment.
    if (_textMessagesListened.insert(button).second)
      button->onClick.AddListener([self = weak<MatchDialogView>(), button, label = label->weak<engine::Text>()] {
        auto* view = self.get();
        auto* text = label.get();
        if (view && text) view->SendTextMessage(button, text->text());
      });
  }
}

void MatchDialogView::SaveDraft() {
  // The bounds check covers the times with no current page, when the typed text belongs to nobody.
  if (_input && _currentPage >= 0 && _currentPage < static_cast<int>(_drafts.size())) _drafts[static_cast<size_t>(_currentPage)] = _input->text();
}

void MatchDialogView::OnInputValueChanged(const std::string& text) {
  // Saved ahead of the early return, so the draft follows each change even when the button's
  // colour stays as it is.
  SaveDraft();
  // Each key typed keeps the colour on its way: only a change between empty and not starts it anew.
  if (!_sendButtonGraphic || _sendButtonLit == !text.empty()) return;
  _sendButtonLit = !text.empty();
  _colorTween.Kill();
  _colorTween = engine::Tweens::ColorTo(_sendButtonGraphic, _sendButtonLit ? _activeButtonColor : _defaultButtonColor, 0.2f);
}

// Reached from the pager's page changes, from Fill and after a match is removed, so the same page
// may be reported twice. The texts are then written again, but the draft, the input and the
// statistics are left alone.
void MatchDialogView::UpdateView(int page) {
  if (page < 0 || page >= static_cast<int>(_matches.size())) return;
  const bool moved = page != _currentPage;
  // The input still holds the old page's text and _currentPage still names that page. Saved any
  // later, the text would go to the wrong match.
  if (moved) SaveDraft();
  _currentPage = page;
  _currentMatch = _matches[static_cast<size_t>(page)];
  // Set after _currentPage has moved, because the input's change listener saves the draft under
  // the current page.
  if (_input && moved) _input->SetText(_drafts[static_cast<size_t>(page)]);
  const LocalizationData& texts = LocalizationData::instance();
  // Pages count from 0 and the text from 1: page 0 of 3 gives "1 from 3" with the fallback text.
  std::string count = texts.GetString("ostrel_tod_match_count", "{amount1} from {amount2}");
  count = Vorl::Utils::TextUtils::ReplaceAll(Vorl::Utils::TextUtils::ReplaceAll(count, "{amount1}", std::to_string(page + 1)), "{amount2}", std::to_string(_matches.size()));
  _countText->SetText(count);
  const std::string description = texts.GetString("ostrel_tod_match_comment", "Write {name} to get to know each other better and start chatting");
  _descriptionText->SetText(Vorl::Utils::TextUtils::ReplaceAll(description, "{name}", MatchDialogName(_currentMatch)));
  const bool several = _matches.size() >= 2;
  UI::Dialogs::SetShown(_countText, several);
  // Sent for each page newly shown among several matches, including the one the dialog opens on.
  if (several && moved)
    if (auto* dialog = _model()) dialog->SendSlideStat(_currentMatch->userId);
}

void MatchDialogView::OnButtonPressed() {
  auto* dialog = _model();
  if (!dialog) return;
  if (!_directMessage) {
    dialog->GoToMessenger(_currentMatch);
    return;
  }
  // An empty text is never sent: the input takes the typing instead.
  if (!_input || _input->text().empty()) {
    if (_input) _input->ActivateInputField();
    return;
  }
  SendMessageDirectly(_mainButton, _input->text(), 0);
}

void MatchDialogView::SendTextMessage(engine::Button* button, const std::string& text) {
  if (!text.empty()) SendMessageDirectly(button, text, 0);
}

void MatchDialogView::SendSticker(engine::Button* button, int32_t stickerId) {
  if (stickerId != 0) SendMessageDirectly(button, "", stickerId);
}

// Gathers every button that can send, so that locking and unlocking cover the same kinds of
// control. Missing buttons are left out, and callers can use the entries without a check.
std::vector<engine::Button*> MatchDialogView::SendControls() const {
  std::vector<engine::Button*> controls;
  if (_mainButton) controls.push_back(_mainButton);
  for (const auto& entry : _messageStickerViews)
    if (entry.first) controls.push_back(entry.first);
  for (engine::Button* button : _textMessagesViews)
    if (button) controls.push_back(button);
  return controls;
}

void MatchDialogView::SendMessageDirectly(engine::Button* control, std::string text, int32_t stickerId) {
  auto* dialog = _model();
  if (!dialog || !_currentMatch) return;
  // One first message at a time: while one is on its way every other way to send is off, so a
  // sticker or a ready-made text pressed meanwhile does not write to the same match again.
  const std::vector<engine::Button*> controls = SendControls();
  for (engine::Button* other : controls)
    if (IsRequestRunning(other)) return;
  // The routine gets its own share of the model, which must already be owned by a shared pointer
  // for this to work. The match is captured too, so turning the page during the send does not
  // change who receives the message.
  auto held = std::static_pointer_cast<MatchDialog>(dialog->shared_from_this());
  // The control takes presses again after a send: the next match may be written to.
  const bool started = StartRequest(control, [held, self = weak<MatchDialogView>(), match = _currentMatch, text = std::move(text), stickerId](UI::ProgressStatePtr state) {
    return MatchDialogSendAndReport(held, self, std::move(state), match, text, stickerId);
  }, UI::AfterSuccess::TakesPresses);
  // The others are switched off only once a request has really started. Without one, OnSendEnded
  // would not come to switch them on again.
  if (!started) return;
  for (engine::Button* other : controls)
    if (other != control) other->SetInteractable(false);
}

void MatchDialogView::OnSendEnded() {
  // The pressed control is the request helper's to give back; the others come back here.
  for (engine::Button* other : SendControls())
    if (!IsRequestRunning(other)) other->SetInteractable(true);
}

void MatchDialogView::OnSuccessSendMessage(uint64_t userId) {
  // Looked up by id and not by the current page, since the player may have turned the page while
  // the message was on its way. An id no longer in the list changes nothing.
  auto it = std::find_if(_matches.begin(), _matches.end(), [userId](const std::shared_ptr<Profile>& m) { return m->userId == userId; });
  if (it == _matches.end()) return;
  if (_matches.size() == 1) {
    Hide();
    return;
  }
  const size_t at = static_cast<size_t>(it - _matches.begin());
  _matches.erase(it);
  // Drafts go by page number, so the same index has to leave them as well; otherwise each later
  // match would show the text typed for the one before it.
  _drafts.erase(_drafts.begin() + static_cast<std::ptrdiff_t>(at));
  engine::SceneObject* element = _elements[at];
  _elements.erase(_elements.begin() + static_cast<std::ptrdiff_t>(at));
  element->SetActive(false);
  engine::SceneObject::Destroy(element);
  _pager->UpdatePagesLayout();
  // The match that followed shows, or the first after the last.
  const int next = at < _matches.size() ? static_cast<int>(at) : 0;
  // Makes UpdateView treat the page as new even when its number is unchanged, so the input takes
  // that match's draft. It also keeps the text just sent, still in the input, from being saved for
  // the next match.
  _currentPage = -1;
  _pager->ScrollTo(next);
  UpdateView(next);
}

void MatchDialogView::OnClosePressed() {
  // The caller's clearing is tied to this button: hiding after the last match is written, or on
  // the way to the messenger, does not call it.
  if (auto* dialog = _model()) dialog->ClearFirstMatches();
  HideClick();
}

void MatchDialogView::OnHide() {
  // Drops a scroll still waiting, so Update does not move the pager of a dialog already hidden.
  _firstMatchToShowIdx = -1;
  AnimatedAppearDialogView::OnHide();
}

std::string MatchDialogView::titleText() const { return _titleText->text(); }
std::string MatchDialogView::countText() const { return _countText->text(); }
bool MatchDialogView::isCountShown() const { return _countText->sceneObject()->isActive(); }
std::string MatchDialogView::descriptionText() const { return _descriptionText->text(); }
std::string MatchDialogView::buttonText() const { return _buttonText->text(); }
bool MatchDialogView::isInputShown() const { return _inputPanel && _inputPanel->isActiveInTree(); }

// Filters the current views at each call and returns a copy, so a result kept across another
// InitStickers no longer matches what is on screen.
std::vector<std::pair<engine::Button*, int32_t>> MatchDialogView::stickersShown() const {
  std::vector<std::pair<engine::Button*, int32_t>> shown;
  for (const auto& entry : _messageStickerViews)
    if (entry.first && entry.first->sceneObject()->isActiveInTree()) shown.push_back(entry);
  return shown;
}

std::vector<engine::Button*> MatchDialogView::textButtonsShown() const {
  std::vector<engine::Button*> shown;
  for (engine::Button* button : _textMessagesViews)
    if (button->sceneObject()->isActiveInTree()) shown.push_back(button);
  return shown;
}

// The constant exists for its initializer, which registers the page component during static
// initialization. Fill finds the component on each instantiated page and skips Init when it is
// absent.
[[maybe_unused]] const bool kMatchElementRegistered = [] {
  engine::ComponentRegistry::Register<MatchElement>("MatchElement");
  return true;
}();

}  // namespace Vorl::FeatureDialogs
