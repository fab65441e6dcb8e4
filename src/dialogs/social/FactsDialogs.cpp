/*
 * Shows a profile's fact slots as a list and runs the steps that pick, answer or delete a fact. A
 * press goes from a widget or view to the dialog model, and the model calls the callback from its
 * show parameters before it hides the view. The list's close and save work on the facts service
 * instead: close resets it, save sends it and hides the list only on success. Slots and catalogue
 * items are copied from templates at each fill and tracked through weak handles, keyed by slot id
 * or fact id.
 */
#include "dialogs/social/FactsDialogs.h"

#include "engine/ui/RectTransform.h"
#include "ui/widgets/effects/FlyingPrizesAnimator.h"

#include "analytics/Statistic.h"
#include "dialogs/DialogsCollaborators.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "ui/framework/ProfileFacts.h"
#include "ui/dialogs/common/DialogSupport.h"
#include "ui/framework/Gallery.h"
#include "ui/framework/DeclaredPartsBinding.h"

namespace Vorl::FeatureDialogs {

VORL_PART_BINDING(engine::Text);

using UI::Dialogs::Loc;
using UI::Dialogs::SetShown;
using UI::Dialogs::SetText;
VORL_DIALOG_RESOURCE(UserFactsDialog, "UserFactsDlg", UserFactsDialogView)
VORL_DIALOG_RESOURCE(FactsSelectionDialog, "FactsSelectionDlg", FactsSelectionDialogView)
VORL_DIALOG_RESOURCE(FactAnswerDialog, "FactAnswerDlg", FactAnswerDialogView)
VORL_DIALOG_RESOURCE(FactDeleteDialog, "FactDeleteDlg", FactDeleteDialogView)

namespace {
// Registration runs as a side effect of initialising this constant. Nothing reads the value, hence
// the attribute.
[[maybe_unused]] const bool kFactWidgetsRegistered = [] {
  engine::ComponentRegistry::Register<FactSlot>("FactSlot");
  engine::ComponentRegistry::Register<FactItemView>("FactItemView");
  return true;
}();

const char* kPlaceList = "UserFactsDialog";

// Null when there are no collaborators or they carry no facts service, so callers must check
// before use.
UI::IProfileFacts* Facts(const DialogsCollaborators* game) { return game ? game->factsService : nullptr; }

// The fact ids differ on purpose: the selection view keeps one item per id, so a repeated id here
// would show fewer than three.
std::vector<Config::FactItem> SampleCatalogue() {
  return {{1, "My favourite dish", "Pierogi with cherries"},
          {2, "On weekends I", "Climb and sleep late"},
          {3, "My hidden talent", "<b>I can whistle</b> any song"}};
}

// Makes the template's copies under `parent`, after dropping the ones made before.
template <class TWidget>
TWidget* MakeFrom(engine::SceneObject* root, const char* templateName, engine::SceneObject* parent) {
  engine::SceneObject* tmpl = engine::Prefabs::FindTemplate(root, templateName);
  // Callers get null when the template, the parent, the copy or the widget on it is missing, and
  // they skip that entry.
  if (!tmpl || !parent) return nullptr;
  engine::SceneObject* made = engine::Instantiate(tmpl, parent);
  if (!made) return nullptr;
  // Switches the copy on explicitly, so it does not depend on the state the template is kept in.
  made->SetActive(true);
  return made->FindComponent<TWidget>();
}

template <class TMap>
void DestroyAll(TMap& shown) {
  // A widget that is already gone gives null here and is skipped; its entry still goes with the
  // clear below.
  for (auto& [key, weak] : shown)
    if (auto* widget = weak.get()) engine::SceneObject::Destroy(widget->sceneObject());
  shown.clear();
}
}  // namespace

VORL_GALLERY_SAMPLE(UserFactsDialog, "slots", [] {
  UserFactsDialogParameters p;
  p.facts = {{0, 1, "My favourite dish", "Pierogi", ""},
             {1, 4, "I'm afraid of", "<i>spiders</i> & heights", "The answer did not pass moderation"},
             {2, ProfileFactsModel::EMPTY_FACT_ID, "", "", ""}};
  // A count above zero is what adds the amount to the save button: 30 gives "Save + 30".
  p.reward = std::make_shared<ProductBasic>(ProductBasic{30, ProductType::Coins});
  return std::any(p);
})
VORL_GALLERY_SAMPLE(FactsSelectionDialog, "catalogue", [] {
  FactsSelectionDialogParameters p;
  p.facts = SampleCatalogue();
  p.reward = std::make_shared<ProductBasic>(ProductBasic{30, ProductType::Coins});
  p.skipButtonText = "Later";
  return std::any(p);
})
VORL_GALLERY_SAMPLE(FactAnswerDialog, "refused", [] {
  FactAnswerDialogParameters p;
  p.factItem = {4, "I'm afraid of", "Spiders"};
  // A non-empty text is what makes the answer dialog show its error container.
  p.errorText = "The answer did not pass moderation";
  return std::any(p);
})
VORL_GALLERY_SAMPLE(FactDeleteDialog, "default", [] { return std::any(FactDeleteDialogParameters{1, nullptr, nullptr}); })

// ---- Slot

void FactSlot::OnCreated() {
  auto* root = sceneObject();
  // The parts have to be bound before the hooks below, which read the button pointers.
  BindDeclaredParts(engine::TemplateParts(root));
  // The buttons are optional parts, so a null one is passed over. The listener holds a weak
  // handle, and a press that comes after the slot is gone does nothing.
  auto hook = [this](engine::Button* button, SlotButtonType type) {
    if (button) button->onClick.AddListener([self = weak<FactSlot>(), type] {
        if (auto* slot = self.get()) slot->Press(type);
      });
  };
  hook(_addButton, SlotButtonType::AddNewFact);
  hook(_editButton, SlotButtonType::EditFact);
  hook(_deleteButton, SlotButtonType::DeleteFact);
  hook(_replaceButton, SlotButtonType::ReplaceFact);
}

void FactSlot::Init(int32_t slotId, const UserFactModel& model, std::function<void(int32_t, SlotButtonType)> onButtonPressed) {
  _slotId = slotId;
  _onButtonPressed = std::move(onButtonPressed);
  // An empty slot leaves both texts as they were, since the whole content group is hidden below
  // and only the add button shows. A refused answer still shows its question and answer, with the
  // error mark on top.
  if (IsEmpty(model)) {
    _currentState = FactSlotState::Empty;
  } else {
    SetText(_factText, model.factText);
    SetText(_answerText, model.answerText);
    _currentState = IsModerationError(model) ? FactSlotState::ModerationError : FactSlotState::Answered;
  }
  SetShown(_contentGroup, _currentState != FactSlotState::Empty);
  SetShown(_error, _currentState == FactSlotState::ModerationError);
  SetShown(_addButton, _currentState == FactSlotState::Empty);
}

void FactSlot::Press(SlotButtonType type) {
  if (_onButtonPressed) _onButtonPressed(_slotId, type);
}

// ---- Catalogue item

void FactItemView::OnCreated() {
  auto* root = sceneObject();
  BindDeclaredParts(engine::TemplateParts(root));
  if (auto* button = root->FindComponent<engine::Button>())
    button->onClick.AddListener([self = weak<FactItemView>()] {
      if (auto* item = self.get()) item->OnItemPressed();
    });
}

void FactItemView::Init(const Config::FactItem& factItem, std::function<void(const Config::FactItem&)> onItemPressed) {
  // Keeps a copy of the whole item, so a press can hand it back without a lookup in the catalogue.
  _factItem = factItem;
  _onItemPressed = std::move(onItemPressed);
  SetText(_text, factItem.factText);
  SetText(_exampleText, factItem.exampleText);
}

void FactItemView::OnItemPressed() {
  if (_onItemPressed) _onItemPressed(_factItem);
}

// ---- List

void UserFactsDialog::OnSlotAction(int32_t slotId, SlotButtonType type) {
  // Calls a local copy, so the function stays alive even if the action replaces the member while
  // it runs. The order of arguments changes here: the view passes slot id then type, the action
  // takes type then slot id.
  auto action = _onSlotAction;
  if (action) action(type, slotId);
  if (auto* view = _view()) view->Hide();
}

void UserFactsDialog::Close() {
  Statistic::Send("click_button", "Close", kPlaceList);
  // The edits live in the service and not in the view, so hiding alone would leave them there for
  // later.
  if (UI::IProfileFacts* facts = Facts(DialogsCollaborators::Of(_links))) facts->ResetFacts();
  if (auto* view = _view()) view->Hide();
}

void UserFactsDialog::Save(engine::RectTransform* from, std::function<void()> done,
                           std::function<void(const std::string&)> failed) {
  UI::IProfileFacts* facts = Facts(DialogsCollaborators::Of(_links));
  if (!facts) {
    // Without a service the request fails at once. The caller still needs this answer, because its
    // button waits for one of the two callbacks.
    if (failed) failed("");
    return;
  }
  Statistic::Send("click_button", "Save", kPlaceList);
  // Clears the message of an earlier failed attempt before the new request starts.
  if (auto* view = _view()) view->ShowSaveError("");
  // The request helper holds the model until one of the two answers.
  facts->TrySaveFacts(
      [this, from, done] {
        // The button's request is finished first, while the view has not yet been told to hide.
        if (done) done();
        const std::shared_ptr<ProductBasic>& reward = _parameter.reward;
        auto* animator = Widgets::FlyingPrizesAnimator::hasInstance() ? Widgets::FlyingPrizesAnimator::instance() : nullptr;
        // The view is checked too because `from` is a raw pointer to the save button's transform,
        // which belongs to that view. With no reward, a zero count or no animator the dialog just
        // hides.
        if (reward && reward->count > 0 && animator && _view()) {
          animator->Animate(reward->id, from, static_cast<int64_t>(reward->count), nullptr);
          animator->Flush(nullptr, nullptr);
        }
        if (auto* view = _view()) view->Hide();
      },
      [this, failed](const std::string& error) {
        // The player sees a general localized message; the error text itself goes only to
        // `failed`.
        if (auto* view = _view())
          view->ShowSaveError(Loc(UserFactsDialogView::LOC_KEY_SAVE_ERROR, "The facts were not saved, please try again"));
        if (failed) failed(error);
      });
}

void UserFactsDialogView::ShowSaveError(const std::string& text) {
  SetText(_saveErrorText, text);
  SetShown(_saveErrorText, !text.empty());
}

std::string UserFactsDialogView::SaveText(const std::shared_ptr<ProductBasic>& reward) {
  std::string text = Loc(LOC_KEY_SAVE, "Save");
  // A missing reward or a count of 0 leaves the plain label.
  if (reward && reward->count > 0) text += " + " + std::to_string(reward->count);
  return text;
}

void UserFactsDialogView::Fill(const UserFactsDialogParameters& p) {
  _reward = p.reward;
  SetText(_saveButtonText, SaveText(p.reward));
  ShowSaveError("");
  // The map must be empty before the loop, or ids from the last fill would count as repeats. With
  // slot ids 2, 0, 2 the first two entries get widgets in that order and the third is skipped.
  DestroyAll(_factSlots);
  auto self = weak<UserFactsDialogView>();
  for (const UserFactModel& fact : p.facts) {
    // A slot id is one slot: a repeated one is shown once.
    if (_factSlots.count(fact.slotId)) continue;
    FactSlot* slot = MakeFrom<FactSlot>(sceneObject(), "_factSlotPrefab", _factsContainer);
    if (!slot) continue;
    // The server's slot id, which the list's order need not match.
    slot->Init(fact.slotId, fact, [self](int32_t slotId, SlotButtonType type) {
      auto* view = self.get();
      if (auto* model = view ? view->_model() : nullptr) model->OnSlotAction(slotId, type);
    });
    _factSlots[fact.slotId] = slot->weak<FactSlot>();
  }
}

void UserFactsDialogView::OnSaveButtonPressed() {
  // The reward's flight starts from the save button, so its transform is taken here and passed
  // along with the request.
  engine::RectTransform* from = engine::RectTransform::Of(_saveButton->sceneObject());
  StartCallbackRequest(_saveButton, [model = _model(), from](auto done, auto failed) {
    model->Save(from, std::move(done), std::move(failed));
  });
}

void UserFactsDialogView::OnCloseButtonPressed() {
  if (auto* model = _model()) model->Close();
}

// ---- Selection

void FactsSelectionDialog::OnFactSelected(const Config::FactItem& fact) {
  Statistic::Send("click_button", "Select", "FactsSelectionDialog", std::to_string(fact.factId));
  auto selected = _onFactSelected;
  const int32_t slotId = _slotId;
  // The last argument is the error text, empty because a newly chosen question has no refused
  // answer yet.
  if (selected) selected(fact, slotId, "");
  if (auto* view = _view()) view->Hide();
}

void FactsSelectionDialog::Skip() {
  Statistic::Send("click_button", "Skip", "FactsSelectionDialog");
  auto skip = _onSkipPressed;
  if (skip) skip();
  if (auto* view = _view()) view->Hide();
}

void FactsSelectionDialogView::Fill(const FactsSelectionDialogParameters& p) {
  // Guards the reads of the count below as well: the text is written only with a real reward,
  // otherwise its container is hidden.
  const bool rewarded = p.reward && p.reward->count > 0;
  if (rewarded) SetText(_rewardText, Loc(LOC_KEY_REWARD, "Reward") + " + " + std::to_string(p.reward->count));
  SetShown(_rewardContainer, rewarded);
  SetText(_skipButtonText, p.skipButtonText);
  // Clears the earlier items first, so the repeat check below sees only ids from this fill.
  DestroyAll(_factViews);
  auto self = weak<FactsSelectionDialogView>();
  for (const Config::FactItem& fact : p.facts) {
    // Items are kept by fact id: a catalogue that repeats one shows it once.
    if (_factViews.count(fact.factId)) continue;
    FactItemView* item = MakeFrom<FactItemView>(sceneObject(), "_factItemPrefab", _factsContainer);
    if (!item) continue;
    item->Init(fact, [self](const Config::FactItem& chosen) {
      auto* view = self.get();
      if (auto* model = view ? view->_model() : nullptr) model->OnFactSelected(chosen);
    });
    _factViews[fact.factId] = item->weak<FactItemView>();
  }
}

void FactsSelectionDialogView::OnSkipButtonPressed() {
  RunOnce(_skipButton, [this] {
    if (auto* model = _model()) model->Skip();
  });
}

// ---- Answer

void FactAnswerDialog::Apply(const std::string& answer) {
  Statistic::Send("click_button", "Apply", "FactAnswerDialog", std::to_string(_parameter.factItem.factId));
  auto completed = _parameter.onCompleted;
  // The callback, item and slot id are copied out first, so they stay valid even if the callback
  // causes `_parameter` to be replaced.
  const auto item = _parameter.factItem;
  const int32_t slotId = _parameter.slotId;
  if (completed) completed(item, slotId, answer);
  if (auto* view = _view()) view->Hide();
}

void FactAnswerDialog::Back() {
  Statistic::Send("click_button", "Cancel", "FactAnswerDialog", std::to_string(_parameter.factItem.factId));
  auto back = _parameter.onBackPressed;
  if (back) back();
  if (auto* view = _view()) view->Hide();
}

void FactAnswerDialogView::Fill(const FactAnswerDialogParameters& p) {
  // Has to come before the answer is set, because it empties the input. For a stored answer
  // "Spiders" the field goes to "" and then to "Spiders"; in the other order the answer would be
  // lost.
  Init(p.factItem.factText, p.factItem.exampleText, p.errorText);
  // An edited slot starts from its answer, so a send without typing keeps it.
  _inputField->SetTextWithoutNotify(p.answerText);
  _inputField->SetSubmitButton(_sendButton);
}

void FactAnswerDialogView::Init(const std::string& factText, const std::string& exampleText, const std::string& errorText) {
  SetText(_factText, factText);
  // The example is only a placeholder, so sending without typing gives an empty answer and not the
  // example.
  _inputField->SetPlaceholder(exampleText);
  _inputField->SetTextWithoutNotify("");
  SetText(_errorText, errorText);
  SetShown(_errorTextContainer, !errorText.empty());
}

void FactAnswerDialogView::OnSenButtonPressed() {
  // The text is read at the press and captured by value, so later changes to the field do not
  // alter what is applied.
  const std::string answer = _inputField->text();
  RunOnce(_sendButton, [this, answer] {
    if (auto* model = _model()) model->Apply(answer);
  });
}

void FactAnswerDialogView::OnBackButtonPressed() {
  RunOnce(_backButton, [this] {
    if (auto* model = _model()) model->Back();
  });
}

// ---- Deletion

void FactDeleteDialog::Delete() {
  Statistic::Send("click_button", "Delete", "FactDeleteDialog", std::to_string(_parameter.slotId));
  auto completed = _parameter.onCompleted;
  // Copied with the callback before the call, for the same reason as in the answer dialog.
  const int32_t slotId = _parameter.slotId;
  if (completed) completed(slotId);
  if (auto* view = _view()) view->Hide();
}

void FactDeleteDialog::Cancel() {
  Statistic::Send("click_button", "Cancel", "FactDeleteDialog", std::to_string(_parameter.slotId));
  auto back = _parameter.onBackPressed;
  // Going back passes no slot id: nothing was deleted, and the callback only has to choose what
  // comes next.
  if (back) back();
  if (auto* view = _view()) view->Hide();
}

void FactDeleteDialogView::OnDeleteButtonPressed() {
  RunOnce(_deleteButton, [this] {
    if (auto* model = _model()) model->Delete();
  });
}

void FactDeleteDialogView::OnCancelButtonPressed() {
  RunOnce(_cancelButton, [this] {
    if (auto* model = _model()) model->Cancel();
  });
}

}  // namespace Vorl::FeatureDialogs
