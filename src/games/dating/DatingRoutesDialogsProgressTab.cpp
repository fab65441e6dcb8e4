/*
 * Fills a list of characters from a location record and keeps the state drawn for each of them.
 * The tab passes the location to the panel, which hides its old items, takes one pooled item per
 * character and lets that item rebuild its marks, bar, texts and button. Values such as the
 * progress, the tint or the button's state are worked out into fields as well as drawn, so they
 * hold even when a scene part is absent. Taps travel the other way, from a button through the
 * stored callback with the character's id. Delayed routines and button listeners hold a weak token
 * of their object and do nothing once it has expired.
 */
#include "games/dating/DatingRoutesDialogsProgressTab.h"

#include <algorithm>

#include "core/reactive/CoroutinesHost.h"
#include "core/utils/text/LocalizationData.h"
#include "core/utils/ui/ExtensionsLayout.h"
#include "data/config/DatingRoutesConfigRecords.h"
#include "data/config/GameConfig.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Markup.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "games/dating/DatingRoutesController.h"
#include "games/dating/DatingRoutesRoomButton.h"
#include "ui/framework/DeclaredPartsBinding.h"
#include "ui/widgets/RemoteRawImage.h"
#include "ui/widgets/paging/PageIndexViews.h"
#include "ui/widgets/popups/TextPopups.h"

namespace Vorl {
VORL_PART_BINDING(engine::Animator);
VORL_PART_BINDING(engine::Button);
VORL_PART_BINDING(engine::Text);
VORL_PART_BINDING(RemoteRawImage);
VORL_PART_BINDING(DatingRoutesQuestProgressPanel);
VORL_PART_BINDING(Widgets::CanvasGroupAppearController);

using Config::DatingRoutesDialog;
using Config::DatingRoutesDialogStatus;
using Config::DatingRoutesGirl;
using Config::DatingRoutesGirlStatus;

namespace {

std::string DialogsTabText(const char* key, const char* fallback) { return Vorl::LocalizationData::instance().GetString(key, fallback); }

}  // namespace

// ---- One dialog mark

DatingRoutesDialogItem::DatingRoutesDialogItem(engine::SceneObject* object) : _object(object) {
  // Without an object the parts stay unbound, and the other methods then only update the fields.
  if (!object) return;
  BindDeclaredParts(engine::TemplateParts(object));
  // A short fade: the amount is there by the time the tab has settled.
  if (_hintAppearController) _hintAppearController->appearTime = 0.3f;
}

// The waiting routine would resume into this mark, so it is stopped here; its weak token is the
// second guard.
DatingRoutesDialogItem::~DatingRoutesDialogItem() { Merovint::Utils::CoroutinesHost::StopCoroutine(_hintShow); }

// The current flag is stored first because both InitializeQuest and the colour choice read it.
void DatingRoutesDialogItem::Initialize(const DatingRoutesDialog& dialog, bool isCurrentDialog) {
  _isCurrentDialog = isCurrentDialog;
  DatingRoutesPartActive(_currentMark, isCurrentDialog);
  InitializeQuest(dialog);
  InitializeDialog(dialog);
  // Activation comes before the fade is considered, since the check below asks whether the object
  // is active in the tree.
  DatingRoutesPartActive(_object, true);
  Merovint::Utils::CoroutinesHost::StopCoroutine(_hintShow);
  _hintShow = {};
  // The fade runs only for a mark that is really on screen. Under a hidden parent the amount's
  // alpha is left alone, as no routine would bring it back.
  if (_questShown && _hintAppearController && _object && _object->isActiveInTree()) {
    _hintAppearController->SetAlphaValue(0);
    _hintShow = Merovint::Utils::CoroutinesHost::StartCoroutine(HintShowRoutine(_life));
  }
}

// The token is taken by value so that it lives in the coroutine itself. After the wait it is
// tested before any member is read, because the mark may have been destroyed meanwhile.
engine::Routine DatingRoutesDialogItem::HintShowRoutine(std::weak_ptr<char> life) {
  co_await engine::WaitSeconds(0.3f);
  if (!life.expired() && _hintAppearController) _hintAppearController->SetVisible(true);
}

// The text is worked out for any dialog whose quest has progress, but the panel shows only on the
// current one. With max 10 and current 4 the remaining amount is 6. Without progress the text
// keeps its earlier value, which is empty on the new marks that InitDialogs makes.
void DatingRoutesDialogItem::InitializeQuest(const DatingRoutesDialog& dialog) {
  _questShown = _isCurrentDialog && dialog.quest;
  const auto& quest = dialog.quest;
  if (quest && quest->questProgress)
    _hintText = DatingRoutesQuestProgressPanel::FormatRemaining(quest->bannerText, quest->questProgress->max - quest->questProgress->current);
  if (_hintProgress) {
    // This runs for a dialog without a quest too, and the panel then receives a null pointer.
    _hintProgress->Initialize(quest.get());
    _hintProgress->SetActive(_questShown);
  }
  if (_questProgressText && !_hintText.empty()) _questProgressText->SetMarkup(engine::Markup(_hintText));
}

void DatingRoutesDialogItem::InitializeDialog(const DatingRoutesDialog& dialog) {
  _icon = dialog.quest ? Icon::photo : Icon::quest;
  DatingRoutesPartActive(_photoImage, _icon == Icon::photo);
  DatingRoutesPartActive(_questImage, _icon == Icon::quest);
  SetImageColorByStatus(_icon == Icon::photo ? _photoImage : _questImage, dialog.status);
}

// Being current outranks the status: a current dialog gets the active colour whatever its status,
// and the completed colour is used only for one that is not current. Only the icon on show is
// coloured, and only if it has a text component.
void DatingRoutesDialogItem::SetImageColorByStatus(engine::SceneObject* imageEx, DatingRoutesDialogStatus status) {
  _tint = _isCurrentDialog ? Tint::active : status == DatingRoutesDialogStatus::completed ? Tint::completed : Tint::normal;
  const engine::Color& color = _tint == Tint::active ? _activeColor : _tint == Tint::completed ? _completedColor : _defaultColor;
  if (auto* text = imageEx ? imageEx->FindComponent<engine::Text>() : nullptr) text->SetColor(color);
}

// ---- One character

DatingRoutesDialogsProgressItem::DatingRoutesDialogsProgressItem(engine::SceneObject* object, engine::SceneObject* markTemplate,
                                                                 Widgets::PopupWithText* hint)
    : _object(object), _dialogItemPrefab(markTemplate), _hint(hint) {
  if (!object) return;
  BindDeclaredParts(engine::TemplateParts(object));
  // The listeners capture the weak token beside the raw pointer, so a click that arrives after the
  // item is gone touches nothing.
  std::weak_ptr<char> life = _life;
  if (_button) _buttonToken = _button->onClick.AddListener([this, life] {
    if (!life.expired()) OnActiveDialogButtonPressed();
  });
  if (_disabledButton) _disabledToken = _disabledButton->onClick.AddListener([this, life] {
    if (!life.expired()) OnClickOnDisableButton();
  });
}

DatingRoutesDialogsProgressItem::~DatingRoutesDialogsProgressItem() { Merovint::Utils::CoroutinesHost::StopCoroutine(_buttonShow); }

// Hiding also cancels the pending button animation, so an item put back into the pool does not
// fire it later for another character.
void DatingRoutesDialogsProgressItem::SetActive(bool value) {
  _shown = value;
  DatingRoutesPartActive(_object, value);
  if (!value) {
    Merovint::Utils::CoroutinesHost::StopCoroutine(_buttonShow);
    _buttonShow = {};
  }
}

// An earlier wait is cancelled first, so at most one is pending. The item must already be shown
// and know whether it is the current character's, or nothing starts.
void DatingRoutesDialogsProgressItem::StartButtonShow() {
  Merovint::Utils::CoroutinesHost::StopCoroutine(_buttonShow);
  _buttonShow = {};
  if (_shown && _isCurrentGirl && _buttonAnimator) _buttonShow = Merovint::Utils::CoroutinesHost::StartCoroutine(ButtonShowRoutine(_life));
}

engine::Routine DatingRoutesDialogsProgressItem::ButtonShowRoutine(std::weak_ptr<char> life) {
  co_await engine::WaitSeconds(0.5f);
  // The conditions are tested again because the item may have been hidden or refilled during the
  // half second.
  if (!life.expired() && _shown && _isCurrentGirl && _buttonAnimator) _buttonAnimator->SetTrigger("IsAnim");
}

void DatingRoutesDialogsProgressItem::Initialize(const DatingRoutesGirl& girl, ActiveClick onDialogActiveClick,
                                                 DatingRoutesController* controller) {
  _girlId = girl.id;
  _name = girl.name;
  _onDialogActiveClick = std::move(onDialogActiveClick);
  // A pooled item still carries the flag of the character it showed before, so it is cleared ahead
  // of the early return below.
  _isCurrentGirl = false;
  if (_nameText) _nameText->SetText(girl.name);
  _avatarUrl = DatingRoutesController::ContentAddress(
      GameConfig::hasInstance() ? GameConfig::instance()->GetDatingRoutesGirlAvatarImageUrl(girl.id) : std::string(),
      "DatingRoutesDialogsProgressItem");
  if (_girlImage) _girlImage->Load(_avatarUrl, 0.3f);
  _comingSoon = girl.status == DatingRoutesGirlStatus::comingSoon;
  DatingRoutesPartActive(_comingSoonStubPanel, _comingSoon);
  // A character still to come needs neither the controller nor her dialogs. The button's text and
  // interactable flag may be left from an earlier filling, but the stub hides both buttons.
  if (_comingSoon) {
    InitComingSoonStub();
    return;
  }
  _buttonTextValue = DialogsTabText("ostrel_dating_routes_dialogs_progress_talk", "talk");
  InitDialogs(girl);
  const DatingRoutesDialog* current = controller ? controller->GetCurrentDialog() : nullptr;
  const DatingRoutesGirl* currentGirl = controller ? controller->GetCurrentGirl() : nullptr;
  // There are three cases. With no dialog in progress the button offers a talk; if this character
  // has the one in progress it offers to complete it; if another has it, the button is disabled
  // and its taps bring up the hint.
  _interactable = true;
  if (current) {
    if (currentGirl && currentGirl->id == girl.id) {
      _isCurrentGirl = true;
      _buttonTextValue = DialogsTabText("ostrel_dating_routes_dialogs_progress_fulfill", "complete");
    } else {
      _interactable = false;
    }
  }
  _allComplete = girl.status == DatingRoutesGirlStatus::completed;
  _buttonShown = true;
  // With no available dialog the button is hidden and the completion text shown, whatever the
  // character's own status. A character without dialogs ends here too, as any_of over an empty
  // list is false.
  const bool anyAvailable = std::any_of(girl.dialogs.begin(), girl.dialogs.end(),
                                        [](const DatingRoutesDialog& d) { return d.status == DatingRoutesDialogStatus::available; });
  if (!anyAvailable) {
    _buttonShown = false;
    _allComplete = true;
  }
  DatingRoutesPartActive(_allCompleteText, _allComplete);
  DrawButton();
  SetProgress(girl);
  // This comes last because it depends on _isCurrentGirl, settled above.
  StartButtonShow();
}

void DatingRoutesDialogsProgressItem::InitComingSoonStub() {
  _progress = 0;
  if (_progressFill)
    if (auto* fill = _progressFill->FindComponent<engine::Image>()) fill->SetFillAmount(0);
  // The marks go before their objects, so that their destructors stop any waiting fade first. All
  // children of the parent are then destroyed, so nothing but marks may be kept under it.
  _marks.clear();
  if (_content)
    for (engine::SceneObject* child : _content->children()) engine::SceneObject::Destroy(child);
  _buttonShown = false;
  _allComplete = false;
  DatingRoutesPartActive(_allCompleteText, false);
  DrawButton();
}

// Only draws what the fields say; callers set the text, the shown flag and the interactable flag
// beforehand.
void DatingRoutesDialogsProgressItem::DrawButton() {
  if (_buttonText) _buttonText->SetText(_buttonTextValue);
  if (_button) {
    _button->sceneObject()->SetActive(_buttonShown);
    _button->SetInteractable(_interactable);
  }
  // The catcher over a disabled button answers its taps with the hint.
  if (_disabledButton) _disabledButton->sceneObject()->SetActive(_buttonShown && !_interactable);
}

void DatingRoutesDialogsProgressItem::InitDialogs(const DatingRoutesGirl& girl) {
  _marks.clear();
  if (_content)
    for (engine::SceneObject* child : _content->children()) engine::SceneObject::Destroy(child);
  for (const DatingRoutesDialog& dialog : girl.dialogs) {
    std::unique_ptr<DatingRoutesDialogItem> mark = GetDialogItem();
    // A completed dialog is not marked as current even if the character's current code still names
    // it.
    mark->Initialize(dialog, dialog.code == girl.currentDialogCode && dialog.status != DatingRoutesDialogStatus::completed);
    _marks.push_back(std::move(mark));
  }
}

std::unique_ptr<DatingRoutesDialogItem> DatingRoutesDialogsProgressItem::GetDialogItem() {
  engine::SceneObject* made = _dialogItemPrefab && _content ? engine::Instantiate(_dialogItemPrefab, _content) : nullptr;
  // The mark is made even without an object, so marks() keeps one entry per dialog, in the same
  // order.
  return std::make_unique<DatingRoutesDialogItem>(made);
}

void DatingRoutesDialogsProgressItem::SetProgress(const DatingRoutesGirl& girl) {
  const size_t n = girl.dialogs.size();
  // Completed dialogs and the current one are counted, a dialog that is both only once. Of four
  // dialogs with one completed and the second current, d is 2 and the bar shows (2 - 0.5) / 4 =
  // 0.375. With d at 0 the negative result is raised to 0, and with d equal to n the bar is full.
  const size_t d = static_cast<size_t>(std::count_if(girl.dialogs.begin(), girl.dialogs.end(), [&](const DatingRoutesDialog& dialog) {
    return dialog.status == DatingRoutesDialogStatus::completed || dialog.code == girl.currentDialogCode;
  }));
  // The dialog in progress counts as half; a character without dialogs shows an empty bar.
  _progress = n == 0 ? 0.f : d == n ? 1.f : std::max(0.f, (static_cast<float>(d) - 0.5f) / static_cast<float>(n));
  if (_progressFill)
    if (auto* fill = _progressFill->FindComponent<engine::Image>()) fill->SetFillAmount(_progress);
}

void DatingRoutesDialogsProgressItem::OnActiveDialogButtonPressed() {
  // The method is public and may be called without the button, so it checks the state itself.
  if (!_shown || !_buttonShown || !_interactable) return;
  if (_onDialogActiveClick) _onDialogActiveClick(_girlId, "");
}

void DatingRoutesDialogsProgressItem::OnClickOnDisableButton() {
  if (!_shown || _interactable || !_hint) return;
  // The hint is placed at the main button, not at the catcher that took the tap; without a button
  // it gets an empty rectangle.
  const engine::RectTransform* rt = _button ? engine::RectTransform::Of(_button->sceneObject()) : nullptr;
  _hint->Show(rt ? Utils::Extensions::GetScreenRect(rt) : engine::Rect{},
              engine::Markup::Plain(DialogsTabText("ostrel_dating_routes_dialogs_progress_hint", "To start, complete the current task.")),
              true, false, nullptr);
}

// ---- The list

void DatingRoutesDialogsProgressPanel::Bind(const Parts& parts) {
  _content = parts.content;
  _progressItemPrefab = parts.progressItemPrefab;
  _markTemplate = parts.markTemplate;
  _hint = parts.hint;
}

void DatingRoutesDialogsProgressPanel::Initialize(const Config::DatingRoutesLocation& location,
                                                  DatingRoutesDialogsProgressItem::ActiveClick onDialogActiveClick,
                                                  DatingRoutesController* datingRoutesController) {
  RemoveAllAnswers();
  for (const DatingRoutesGirl& girl : location.girls) {
    DatingRoutesDialogsProgressItem& item = GetProgressItem();
    // Showing comes before filling, because StartButtonShow skips an item that is not shown.
    item.SetActive(true);
    item.Initialize(girl, onDialogActiveClick, datingRoutesController);
  }
}

void DatingRoutesDialogsProgressPanel::RemoveAllAnswers() {
  // Hiding each item also stops its delayed animation. The list holds plain pointers to the pool's
  // items, so it is emptied along with them.
  _itemsPool.ReturnAll([](DatingRoutesDialogsProgressItem& item) { item.SetActive(false); });
  _itemsList.clear();
}

DatingRoutesDialogsProgressItem& DatingRoutesDialogsProgressPanel::GetProgressItem() {
  // The mark template and the hint are read when an item is made, so Bind must come before the
  // first filling; items already made keep the ones they were given.
  DatingRoutesDialogsProgressItem& item = _itemsPool.Take(_progressItemPrefab, _content, [this](engine::SceneObject* made) {
    return std::make_unique<DatingRoutesDialogsProgressItem>(made, _markTemplate, _hint);
  });
  _itemsList.push_back(&item);
  return item;
}

// ---- The tab

void DatingRoutesDialogsProgressTab::Bind(const Parts& parts) {
  _parts = parts;
  _progressPanel.Bind(parts.list);
}

void DatingRoutesDialogsProgressTab::Initialize(const Config::DatingRoutesLocation& location, DatingRoutesController* controller,
                                                DatingRoutesDialogsProgressItem::ActiveClick onDialogActiveClick,
                                                std::function<void()> onDialogProgressHide) {
  _onDialogProgressHide = std::move(onDialogProgressHide);
  _progressPanel.Initialize(location, std::move(onDialogActiveClick), controller);
  _heroine = controller && controller->IsShowComingSoonGirl();
  // The other two placeholders are only hidden here, never shown; without the heroine they stay as
  // they are.
  if (_heroine) {
    DatingRoutesPartActive(_parts.fakeGirlsPanel, false);
    DatingRoutesPartActive(_parts.fakeTextPanel, false);
  }
  DatingRoutesPartActive(_parts.fakeHeroinePanel, _heroine);
}

void DatingRoutesDialogsProgressTab::OnClosePressed() {
  if (_onDialogProgressHide) _onDialogProgressHide();
}

// Searches only the items now in the list and gives null for an id that has none. The pointer is
// good until the next filling, when the item may stand for another character.
DatingRoutesDialogsProgressItem* DatingRoutesDialogsProgressTab::FindItem(const std::string& girlId) const {
  for (DatingRoutesDialogsProgressItem* item : _progressPanel.items())
    if (item->girlId() == girlId) return item;
  return nullptr;
}

}  // namespace Vorl
