/*
 * Runs three dialogs around a server-written profile text, each split into a model that talks to
 * the about-me service and a view that draws and passes presses on. In the proposals dialog a
 * request blocks input, and the answer comes back separately through the service's observable
 * list, which adds a row and unblocks. Attempt counts arrive the same way and decide between a
 * regenerate caption and a countdown. The models look the service up at each use and skip its
 * calls when there is none. Subscriptions last for one showing and are dropped on hide.
 */
#include "dialogs/social/AboutWizardDialogs.h"

#include "core/utils/log/Logg.h"
#include "analytics/Statistic.h"
#include "dialogs/DialogsCollaborators.h"
#include "core/utils/text/DateTime.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "engine/ui/UiLayout.h"
#include "net/records/PreloginProfileRecords.h"
#include "ui/framework/AboutFlow.h"
#include "ui/dialogs/common/DialogSupport.h"
#include "ui/framework/Gallery.h"
#include "ui/widgets/TimerBase.h"
#include "ui/widgets/WidgetParts.h"
#include "ui/framework/DeclaredPartsBinding.h"

namespace Vorl::FeatureDialogs {

VORL_PART_BINDING(engine::LayoutElement);
VORL_PART_BINDING(engine::Text);

using UI::Dialogs::Loc;
using UI::Dialogs::ReplaceAll;
using UI::Dialogs::SetShown;
using UI::Dialogs::SetText;
using Widgets::BindPart;

VORL_DIALOG_RESOURCE(AboutAIHelpDialog, "AboutAIHelpDlg", AboutAIHelpDialogView)
VORL_DIALOG_RESOURCE(AboutGenerationDialog, "AboutGenerationDlg", AboutGenerationDialogView)
VORL_DIALOG_RESOURCE(AboutUpdateProfileDialog, "AboutUpdateProfileDlg", AboutUpdateProfileDialogView)

VORL_GALLERY_SAMPLE(AboutAIHelpDialog, "default", [] { return std::any(); })
VORL_GALLERY_SAMPLE(AboutGenerationDialog, "attempts left", [] {
  // Without the about-me service the picture sends nothing: the list stays empty.
  return std::any(AboutGenerationDialogParameters{std::make_shared<const GenerationInfo>(GenerationInfo{2, 3, 0})});
})
VORL_GALLERY_SAMPLE(AboutUpdateProfileDialog, "male", [] {
  return std::any(AboutUpdateProfileDialogParameters{std::make_shared<ProductBasic>(ProductBasic{50, ProductType::Coins}), Gender::Male});
})

namespace {
// The constant is never read; it exists so that its initialiser runs at start-up and registers the
// row component under its name. Without it nothing in this code would register that type.
[[maybe_unused]] const bool kAboutResultElementRegistered = [] {
  engine::ComponentRegistry::Register<AboutResultElement>("AboutResultElement");
  return true;
}();

// Gives null both for missing collaborators and for a missing service, so callers need a single
// check.
UI::IAboutFlow* AboutOf(const DialogsCollaborators* game) { return game ? game->aboutService : nullptr; }

// UTF-16 units of a UTF-8 text: a four-byte sequence is a surrogate pair.
size_t Utf16Length(const std::string& text) {
  size_t units = 0;
  for (unsigned char c : text) {
    // Continuation bytes have the form 10xxxxxx and add nothing, so a character is counted once,
    // at its lead byte. For example C3 A9 counts as 1 and F0 9F 98 80 counts as 2.
    if ((c & 0xC0) == 0x80) continue;
    units += c >= 0xF0 ? 2 : 1;
  }
  return units;
}

std::string CodeName(AboutGenerateErrorCodes code) {
  switch (code) {
    case AboutGenerateErrorCodes::None: return "None";
    case AboutGenerateErrorCodes::TextTooSmall: return "TextTooSmall";
    case AboutGenerateErrorCodes::TextTooBig: return "TextTooBig";
    case AboutGenerateErrorCodes::NotEnoughAttempt: return "NotEnoughAttempt";
    case AboutGenerateErrorCodes::InvalidModeration: return "InvalidModeration";
  }
  // Reached by a value outside the named ones, which a cast from a number can produce; the log
  // then shows the bare number instead of losing the code.
  return std::to_string(static_cast<int32_t>(code));
}
}  // namespace

// ---- Invitation

void AboutAIHelpDialog::Begin() {
  // The service is looked up before the hide, so opening the height question afterwards no longer
  // reads this dialog's links.
  UI::IAboutFlow* service = AboutOf(DialogsCollaborators::Of(_links));
  if (auto* view = _view()) view->Hide();
  if (service) service->ShowDialogByField(AboutModelFieldType::Height);
}

void AboutAIHelpDialog::Cancel() {
  UI::IAboutFlow* service = AboutOf(DialogsCollaborators::Of(_links));
  // Leaves through HideClick, where Begin uses Hide: this is the player backing out. The sequence
  // is then run with no reward.
  if (auto* view = _view()) view->HideClick();
  if (service) service->TryRunDialogSequence("AboutAIHelpDialog", nullptr, false, {});
}

void AboutAIHelpDialogView::OnBeginPressed() {
  RunOnce(_beginButton, [this] {
    if (auto* model = _model()) model->Begin();
  });
}

void AboutAIHelpDialogView::OnCancelPressed() {
  RunOnce(_cancelButton, [this] {
    if (auto* model = _model()) model->Cancel();
  });
}

// ---- Proposal element

void AboutResultElement::OnCreated() {
  // The parts are null until they are bound here, so binding has to come first. The height read
  // next is the collapsed height that SetState later restores; reading it after an expansion would
  // lose it.
  auto* root = sceneObject();
  BindDeclaredParts(engine::TemplateParts(root));
  if (_layoutElement) _initialHeight = _layoutElement->preferredHeight();
  // The expand button is a part of its own (shown and hidden): its press is listened to here.
  if (engine::Button* expand = _expandButton ? _expandButton->FindComponent<engine::Button>() : nullptr)
    expand->onClick.AddListener([self = weak<AboutResultElement>()] {
      // The listener holds the row weakly, so a press that arrives after the row was destroyed by
      // a list reset does nothing.
      if (auto* e = self.get()) e->OnExpandButtonPressed();
    });
}

// The comparison is strict: a text of exactly 270 units fits the collapsed block and gets no
// expand button, one of 271 does.
bool AboutResultElement::NeedsExpand(const std::string& text) { return Utf16Length(text) > DEFAULT_TEXT_LENGTH; }

bool AboutResultElement::expandShown() const { return _expandButton && _expandButton->isActive(); }

void AboutResultElement::Init(int32_t id, const std::string& text, std::function<void(int32_t, const std::string&)> onItemPressed,
                              std::function<void()> onHeightChanged) {
  // The callbacks are stored before the row can be pressed. The caption starts as "Expand" to
  // match the untouched state None, which the row shows at its initial height.
  _id = id;
  _onItemPressed = std::move(onItemPressed);
  _onHeightChanged = std::move(onHeightChanged);
  SetText(_text, text);
  SetShown(_expandButton, NeedsExpand(text));
  SetText(_expandButtonText, Loc(LOC_KEY_EXPAND_BTN, "Expand"));
}

void AboutResultElement::SetState(ElementState state) {
  // Setting the same state again returns early, so the height callback runs only on a real change.
  if (state == _currentState) return;
  _currentState = state;
  const bool expanded = state == ElementState::Expanded;
  // Expanded passes -1 in place of a fixed height; collapsing puts back the height remembered in
  // OnCreated.
  if (_layoutElement) _layoutElement->SetPreferredHeight(expanded ? -1.0f : _initialHeight);
  SetText(_expandButtonText, expanded ? Loc(LOC_KEY_COLLAPSE_BTN, "Collapse") : Loc(LOC_KEY_EXPAND_BTN, "Expand"));
  if (_onHeightChanged) _onHeightChanged();
}

void AboutResultElement::OnExpandButtonPressed() {
  // None is treated like Collapsed, so the first press on a fresh row expands it, the second
  // collapses it, and None does not come back.
  SetState(_currentState == ElementState::Expanded ? ElementState::Collapsed : ElementState::Expanded);
}

void AboutResultElement::OnApplyButtonPressed() {
  // Hands over the text as the label holds it, since the row keeps no copy of its own. Without a
  // label the callback gets an empty string.
  if (_onItemPressed) _onItemPressed(_id, _text ? _text->text() : std::string());
}

// ---- Proposals

UI::IAboutFlow* AboutGenerationDialog::Service() const { return AboutOf(DialogsCollaborators::Of(_links)); }

void AboutGenerationDialog::OnParameter(const AboutGenerationDialogParameters& parameters) {
  // A new parameter replaces the old subscriptions. If the earlier ones stayed alive, one pushed
  // proposal would add two rows.
  if (_compositeDisposable) _compositeDisposable->Dispose();
  _compositeDisposable = std::make_shared<RX::CompositeDisposable>();
  if (auto* v = _view()) {
    // Input is unblocked first, so a block left by an earlier request does not carry over into
    // this showing.
    v->SetState(false);
    if (parameters.generationInfo) v->SetGenerationInfo(*parameters.generationInfo);
  }
  UI::IAboutFlow* service = Service();
  if (!service) return;
  auto self = std::weak_ptr<IDialogViewModel>(weak_from_this());
  auto view = [self]() -> AboutGenerationDialogView* {
    // The model is locked again at each event, and a null pointer passes through the cast
    // unchanged. Events that come after the dialog is gone therefore find no view and are dropped.
    auto model = std::static_pointer_cast<AboutGenerationDialog>(self.lock());
    return model ? model->_view() : nullptr;
  };
  // Proposals generated before this showing stay out of its list.
  _compositeDisposable->Add(service->GeneratedTexts().SubscribeToAdded([view](const std::string& text, const int&) {
    if (auto* v = view()) v->AddResult(text);
  }));
  _compositeDisposable->Add(service->GeneratedTexts().SubscribeToReset([view, service](const auto&) {
    // A reset rebuilds the rows from the service's whole current list, unlike the subscription
    // above, which appends one text.
    std::vector<std::string> texts(service->GeneratedTexts().begin(), service->GeneratedTexts().end());
    if (auto* v = view()) v->ResetResults(texts);
  }));
  _compositeDisposable->Add(service->GenerationAttempts().Subscribe([view](const std::shared_ptr<const GenerationInfo>& info) {
    if (auto* v = view(); v && info) v->SetGenerationInfo(*info);
  }));
  // The first request goes out on opening, without a press, and only after the subscriptions
  // stand, so its proposal cannot be missed. With 0 attempts nothing is sent and the view shows
  // the countdown.
  if (parameters.generationInfo && parameters.generationInfo->attemptsCount > 0) Generate();
}

void AboutGenerationDialog::OnHide() {
  if (_compositeDisposable) _compositeDisposable->Dispose();
  _compositeDisposable.reset();
  ADialogWith::OnHide();
}

void AboutGenerationDialog::Generate() {
  // Counted for the automatic first request too, because OnParameter calls this same method.
  // Attempts are not checked here: both callers do that beforehand.
  Statistic::Send("click_button", "Regenerate", "AboutGenerationDialog");
  UI::IAboutFlow* service = Service();
  if (!service) return;
  // Blocks before the request is sent. The block ends in AddResult or ResetResults when the list
  // changes, or in the failure callback below.
  if (auto* view = _view()) view->SetState(true);
  auto self = std::weak_ptr<IDialogViewModel>(weak_from_this());
  // The proposal itself comes by push; only a failure unblocks here.
  service->TryGenerateAboutText(nullptr, [self](AboutGenerateErrorCodes code, const std::string& error) {
    Logg::LogError("[AboutGenerationDialog] Generation request failed with error code: " + CodeName(code) + ", message: " + error);
    auto model = std::static_pointer_cast<AboutGenerationDialog>(self.lock());
    if (auto* view = model ? model->_view() : nullptr) view->SetState(false);
  });
}

void AboutGenerationDialog::TimerEnded() {
  // Grants nothing itself: the view's count changes only when SetGenerationInfo is given new
  // numbers.
  if (UI::IAboutFlow* service = Service()) service->OnTimerEnded();
}

void AboutGenerationDialog::Back() {
  UI::IAboutFlow* service = Service();
  if (auto* view = _view()) view->Hide();
  if (service) service->ShowDialogByField(AboutModelFieldType::Tone);
}

void AboutGenerationDialog::Apply(const std::string& text) {
  Statistic::Send("click_button", "GoToEdit", "AboutGenerationDialog");
  UI::IAboutFlow* service = Service();
  // The chosen text goes to the service before this dialog hides. The text comes from the pressed
  // row, so it is handed on while that row is still in place.
  if (service) service->ApplyGeneratedText(text, "AboutGenerationDialog");
  if (auto* view = _view()) view->Hide();
}

void AboutGenerationDialogView::OnHide() {
  if (_timer && _timerHooked) {
    // The listeners and the flag are cleared together. With the flag left set, the next showing
    // would not hook the timer and its end would go unnoticed.
    _timer->onTimerEnded.Clear();
    _timerHooked = false;
  }
  AnimatedAppearDialogView::OnHide();
}

void AboutGenerationDialogView::AddResult(const std::string& text) {
  engine::SceneObject* tmpl = engine::Prefabs::FindTemplate(sceneObject(), "_resultElementPrefab");
  // Without a template or a scroll container no row is made and no id is used up, but the method
  // still reaches SetState(false), so the dialog does not stay blocked.
  engine::SceneObject* made = tmpl && _scrollContent ? engine::Instantiate(tmpl, _scrollContent) : nullptr;
  auto* element = made ? made->FindComponent<AboutResultElement>() : nullptr;
  if (element) {
    made->SetActive(true);
    const int32_t id = _viewIndex++;
    auto self = weak<AboutGenerationDialogView>();
    element->Init(id, text, [self](int32_t, const std::string& chosen) {
      auto* view = self.get();
      if (auto* model = view ? view->_model() : nullptr) model->Apply(chosen);
    }, nullptr);
    // Held weakly because the scene owns the row; an entry whose row is gone reads as null and
    // ResetResults skips it.
    _resultViews[id] = element->weak<AboutResultElement>();
  }
  SetState(false);
}

void AboutGenerationDialogView::ResetResults(const std::vector<std::string>& texts) {
  for (auto& [id, weak] : _resultViews)
    if (auto* element = weak.get()) engine::SceneObject::Destroy(element->sceneObject());
  _resultViews.clear();
  // Ids restart with the emptied map, so three texts after a reset get 0, 1 and 2 whatever was
  // listed before.
  _viewIndex = 0;
  for (const std::string& text : texts) AddResult(text);
  SetState(false);
}

void AboutGenerationDialogView::SetGenerationInfo(const GenerationInfo& info) {
  _lastAttemptsAmount = info.attemptsCount;
  _lastMaxAttempts = info.maxAttempts;
  _lastNextGenerationTs = info.generateTs;
  UpdateGenerateButton();
}

void AboutGenerationDialogView::SetState(bool isBlockInput) {
  _isBlockInput = isBlockInput;
  // Panel and buttons change together here, so the sending panel is visible exactly while the
  // block flag is set.
  SetShown(_sendingPanel, isBlockInput);
  UpdateGenerateButton();
}

void AboutGenerationDialogView::UpdateGenerateButton() {
  const bool attemptsLeft = _lastAttemptsAmount >= 1;
  if (attemptsLeft) {
    std::string caption = Loc(LOC_KEY_GENERATE_BTN, "Regenerate {amount}/{total}");
    // The stored amount is what is left, while the caption shows what is used: 2 left of 3 gives
    // "Regenerate 1/3".
    caption = ReplaceAll(caption, "{amount}", std::to_string(_lastMaxAttempts - _lastAttemptsAmount));
    SetText(_generateButtonText, ReplaceAll(caption, "{total}", std::to_string(_lastMaxAttempts)));
  } else {
    SetText(_generateButtonText, Loc(LOC_KEY_GENERATE_TIMER, "Generate in "));
    const Utils::DateTime end =
        Utils::DateTime::FromUnixSeconds(static_cast<int64_t>(_lastNextGenerationTs)).ToLocalTime();
    if (_timer) {
      // A time already past gets no countdown. A timestamp of 0, for instance, is the start of
      // 1970, so the timer is hidden.
      if (end >= Widgets::TimerBase::Now()) {
        // This method runs on every state or attempt change, so the flag keeps the timer at one
        // listener per showing; otherwise one end would be reported several times.
        if (!_timerHooked) {
          _timer->onTimerEnded += [self = weak<AboutGenerationDialogView>()] {
            if (auto* view = self.get()) view->OnTimerEnded();
          };
          _timerHooked = true;
        }
        _timer->SetEndTime(end);
      } else {
        _timer->Show(false);
      }
    }
  }
  // Regenerating needs both an attempt and free input; going back needs only free input, so a
  // player without attempts can still leave.
  _generateButton->SetInteractable(!_isBlockInput && attemptsLeft);
  _backButton->SetInteractable(!_isBlockInput);
}

void AboutGenerationDialogView::OnTimerEnded() {
  Logg::Log("[AboutGenerationDialogView] Generation timer ended!");
  if (auto* model = _model()) model->TimerEnded();
}

void AboutGenerationDialogView::OnGenerateButtonPressed() {
  // Repeats the button's own condition, so a press that gets through before the button is
  // refreshed sends no second request. RunOnce is not used because this button may be pressed
  // again in the same showing.
  if (_isBlockInput || _lastAttemptsAmount < 1) return;
  if (auto* model = _model()) model->Generate();
}

void AboutGenerationDialogView::OnBackButtonPressed() {
  if (_isBlockInput) return;
  RunOnce(_backButton, [this] {
    if (auto* model = _model()) model->Back();
  });
}

// ---- Nudge

void AboutUpdateProfileDialog::Fill() {
  Statistic::Send("click_button", "Fill", "AboutUpdateProfileDialog");
  UI::IAboutFlow* service = AboutOf(DialogsCollaborators::Of(_links));
  // The reward goes along into the sequence, so the editor that follows can still offer what this
  // dialog promised.
  if (service) service->TryRunDialogSequence("AboutUpdateProfileDialog", _parameter.reward, false, {});
  if (auto* view = _view()) view->Hide();
}

void AboutUpdateProfileDialogView::Fill(const AboutUpdateProfileDialogParameters& p) {
  // A missing reward and one with a count of 0 look the same: the container is hidden. A count of
  // 50 reads "Reward + 50".
  const bool rewarded = p.reward && p.reward->count > 0;
  SetShown(_rewardContainer, rewarded);
  if (rewarded) SetText(_rewardText, Loc(LOC_KEY_REWARD, "Reward") + " + " + std::to_string(p.reward->count));
  // Any gender other than Male gets the woman's picture and the female text, so exactly one
  // picture is shown.
  const bool male = p.gender == Gender::Male;
  SetShown(_manImg, male);
  SetShown(_womanImg, !male);
  SetText(_descText, Loc(male ? LOC_DESC_MALE : LOC_DESC_FEMALE, "Update your profile to get a reward!"));
}

void AboutUpdateProfileDialogView::OnFillButtonPressed() {
  RunOnce(_fillButton, [this] {
    if (auto* model = _model()) model->Fill();
  });
}

}  // namespace Vorl::FeatureDialogs
