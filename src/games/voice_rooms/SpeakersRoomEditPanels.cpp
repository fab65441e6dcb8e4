/*
 * Drives the form for creating a speakers room, the owner's form for editing one, and the hashtag
 * line of a room. A panel clears itself, wires its inputs, buttons and hashtag group, then keeps
 * the confirm button locked until an icon is loaded and both texts have content. Confirming
 * gathers the texts, icon url and selected tag ids into one data object for the callback given at
 * initialisation. The free functions above the views pick and upload an icon and turn server
 * answers into notices, and an icon answer comes back to the panel through LoadIcon or
 * StopIconWait.
 */
#include "games/voice_rooms/SpeakersRoomEditPanels.h"

#include <algorithm>

#include "games/voice_rooms/VoiceRoomsScreens.h"
#include "analytics/Statistic.h"
#include "core/utils/images/PhotoUtils.h"
#include "core/utils/log/Logg.h"
#include "data/config/GameConfigAccess.h"
#include "engine/ui/Markup.h"
#include "ui/widgets/RichText.h"
#include "engine/ui/Geometry.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "games/voice_rooms/SpeakersRoomController.h"
#include "net/records/SpeakersRoomsRecords.h"
#include "net/records/VoiceRoomRecords.h"
#include "ui/framework/Openers.h"
#include "ui/framework/SettingsErrorType.h"
#include "ui/widgets/RemoteRawImage.h"
#include "ui/widgets/WidgetParts.h"
#include "ui/framework/DeclaredPartsBinding.h"

VORL_PART_BINDING(::RemoteRawImage);
VORL_PART_BINDING(Vorl::HashTagsGroupView);
VORL_PART_BINDING(Vorl::SpeakersRoomCreationInputFieldView);

namespace Vorl {

namespace {
// The text's length as the counter shows it: in characters, as the input counts its limit, so
// an emoji counts one and a full field never reads past its limit.
int SpeakersInputCharacterCount(const std::string& text) {
  // Counts the bytes that start a UTF-8 character and skips continuation bytes, whose top bits are
  // 10. For "aé" the bytes are 61 C3 A9; A9 is skipped, so the result is 2, not 3.
  return static_cast<int>(std::count_if(text.begin(), text.end(), [](unsigned char c) { return (c & 0xC0) != 0x80; }));
}

// True as soon as one byte is not a space, tab or line break, so "  \n" has no content and " a "
// has. An empty text gives false.
bool SpeakersInputHasContent(const std::string& text) {
  return std::any_of(text.begin(), text.end(), [](unsigned char c) { return c != ' ' && c != '\t' && c != '\n' && c != '\r'; });
}

const char* const kCreateSpeakersRoomPlace = "CreateSpeakersRoomView";

// Without an Openers instance the notice is dropped silently, so callers must not rely on it
// having been seen.
void ShowSpeakersRoomSettingsError(UI::SettingsErrorType type) {
  if (UI::Openers::hasInstance()) UI::Openers::instance()->ShowAccordingError(static_cast<int32_t>(type));
}
}  // namespace

// Without a controller the failure callback runs at once and the picker is not opened.
void PickAndUploadSpeakersRoomIcon(SpeakersRoomController* controller,
                                   std::function<void(const Network::SpeakersRoomAddIconResponse&)> onComplete,
                                   std::function<void()> onFailed) {
  if (!controller) {
    if (onFailed) onFailed();
    return;
  }
  // The upload starts from inside the picker's callback. The controller is held there as a plain
  // pointer, so it has to outlive the picking.
  Utils::PhotoUtils::GetPhoto([controller, onComplete = std::move(onComplete), onFailed](const Network::FileVorl& file, bool) {
    // AddIcon's error text is dropped here; the caller learns only that the upload failed.
    controller->AddIcon(file, onComplete, [onFailed](const std::string&) {
      if (onFailed) onFailed();
    });
  });
}

// Returns true only for an empty error code. The panel may be null: the notice is still shown and
// just the panel update is left out.
bool ShowSpeakersRoomIconAnswer(BaseSpeakersRoomEditPanel* panel, const Network::SpeakersRoomAddIconResponse& answer) {
  using Kind = UI::SettingsErrorType;
  if (answer.errorCode.empty()) {
    ShowSpeakersRoomSettingsError(Kind::photoSuccess);
    if (panel) panel->LoadIcon(answer.url);
    return true;
  }
  // On success LoadIcon hides the spinner; on a refusal nothing else would, so the wait is ended
  // here.
  if (panel) panel->StopIconWait();
  // "rejected" and "limit" have their own notices; a code such as "timeout" falls through to the
  // general one.
  ShowSpeakersRoomSettingsError(answer.errorCode == "rejected" ? Kind::photoReject
                                : answer.errorCode == "limit"  ? Kind::photoLimit
                                                               : Kind::other);
  return false;
}

// Accepts an answer only when it has no error and carries a room, so a caller may read
// `answer.room` after true. The error is tested first, because it explains a missing room better
// than the null check does.
bool SpeakersRoomEditAnswerAccepted(const Network::SpeakersRoomEditResponse& answer, bool creating) {
  if (!answer.error.empty()) {
    Logg::LogError((creating ? "Error creating room: " : "Error editing room: ") + answer.error);
    // Only the two moderation errors get a notice here; other errors are logged and reported
    // through the false result.
    if (answer.error == "moderation_name_error") ShowSpeakersRoomSettingsError(UI::SettingsErrorType::moderationTitle);
    else if (answer.error == "moderation_description_error")
      ShowSpeakersRoomSettingsError(UI::SettingsErrorType::moderationDescription);
    return false;
  }
  if (!answer.room) {
    Logg::LogError(creating ? "Error creating room: data.room == null" : "Error editing room: data.room == null");
    return false;
  }
  return true;
}

// ---- HashTagView

void HashTagView::Bind() {
  auto* root = sceneObject();
  if (!_toggle) _toggle = root->FindComponent<engine::Toggle>();
  BindDeclaredParts(engine::TemplateParts(root));
}

void HashTagView::Initialize(const Config::HashTag* data, bool isToggleDisabled) {
  if (!data) return;
  Bind();
  _data = *data;
  // The configured colours are written without the leading "#", so "ff8800" is parsed as
  // "#ff8800".
  auto active = engine::Color::ParseHtml("#" + _data.colorActive);
  auto inactive = engine::Color::ParseHtml("#" + _data.colorInactive);
  // Both colours must parse before either is applied. One bad value leaves the template's colours
  // on both images, rather than a tag with one colour from each source.
  if (active && inactive) {
    if (_activeStateImage) _activeStateImage->SetColor(*active);
    if (_inactiveStateImage) _inactiveStateImage->SetColor(*inactive);
  }
  // A hashtag's title is the options' own text: its tags style, never shown as letters.
  if (_hashTagText) _hashTagText->SetMarkup(Widgets::RichText::GameText(_data.title));
  if (!_toggle) return;
  _toggle->SetInteractable(!isToggleDisabled);
  _toggle->onValueChanged.AddListener([self = weak<HashTagView>()](bool on) {
    if (auto* v = self.get()) v->OnValueChanged(on);
  });
}

// The id is sent when the tag goes on and when it goes off. The event does not carry the new
// state, so a receiver that needs it has to ask isOn.
void HashTagView::OnValueChanged(bool) {
  if (_sendIdEvent) _sendIdEvent(_data.id);
}

void HashTagView::SetInteractable(bool interactable) {
  if (_toggle) _toggle->SetInteractable(interactable);
}

// Removes every listener of the toggle, including those added by the group and by
// SubscribeOnValueChanged, not just the one from Initialize.
void HashTagView::DisposeEvents() {
  if (_toggle) _toggle->onValueChanged.RemoveAllListeners();
}

bool HashTagView::isOn() const { return _toggle && _toggle->isOn(); }

void HashTagView::SetIsOn(bool on) {
  if (_toggle) _toggle->SetIsOn(on);
}

// A hidden tag loses its selection, so it does not count towards the limit or get collected while
// out of sight.
void HashTagView::OnHidden() {
  if (_toggle && _toggle->isOn()) _toggle->SetIsOn(false);
}

// ---- HashTagsGroupView

void HashTagsGroupView::Initialize(const std::vector<Config::HashTag>& hashtags) {
  if (!_isInitialized) InitializeGroup(hashtags);
}

void HashTagsGroupView::InitializeGroup(const std::vector<Config::HashTag>& hashTags) {
  BindDeclaredParts(engine::TemplateParts(sceneObject()));
  engine::SceneObject* tagTemplate = engine::Prefabs::FindTemplate(sceneObject(), "_hashTagTemplate");
  // Without a container of its own, the group places the tags directly under itself.
  engine::SceneObject* container = _hashTagsGroupContainer ? _hashTagsGroupContainer : sceneObject();
  if (tagTemplate) {
    for (const auto& tag : hashTags) {
      engine::SceneObject* made = engine::Instantiate(tagTemplate, container);
      auto* view = made ? made->FindComponent<HashTagView>() : nullptr;
      if (!view) continue;
      made->SetName("_hashTag" + std::to_string(tag.id));
      made->SetActive(true);
      view->Initialize(&tag, false);
      // Besides its own listener, each toggle reports to the group, which then applies the
      // selection limit to all the tags.
      if (auto* toggle = view->toggle())
        toggle->onValueChanged.AddListener([self = weak<HashTagsGroupView>()](bool on) {
          if (auto* g = self.get()) g->OnTagPressed(on);
        });
      _hashTagsInGroupList.push_back(view);
    }
  }
  _isInitialized = true;
}

// Only turns tags on: ids that match no tag are ignored, and tags already on stay on. To replace a
// selection, call DeactivateAllHashTags first. The selection limit is not checked here.
void HashTagsGroupView::ActivateSelectedHashtags(const std::vector<int32_t>& hashTags) {
  for (int32_t id : hashTags)
    for (auto* view : _hashTagsInGroupList)
      if (view->id() == id) view->SetIsOn(true);
}

void HashTagsGroupView::DeactivateAllHashTags() {
  for (auto* view : _hashTagsInGroupList) view->SetIsOn(false);
}

int HashTagsGroupView::GetActiveHashtagsCount() const {
  return static_cast<int>(std::count_if(_hashTagsInGroupList.begin(), _hashTagsInGroupList.end(),
                                        [](const HashTagView* v) { return v->isOn(); }));
}

void HashTagsGroupView::SetHashTagsInteractable(bool isActive) {
  for (auto* view : _hashTagsInGroupList) view->SetInteractable(isActive);
}

void HashTagsGroupView::SetActiveHashTagsInteractable() {
  for (auto* view : _hashTagsInGroupList)
    if (view->isOn()) view->SetInteractable(true);
}

void HashTagsGroupView::SetInactiveHashTagsInteractable(bool isActive) {
  for (auto* view : _hashTagsInGroupList)
    if (!view->isOn()) view->SetInteractable(isActive);
}

// Adds one more listener to each toggle, beside the existing ones. It needs the tags to exist, so
// call it after Initialize.
void HashTagsGroupView::SubscribeOnValueChanged(std::function<void(bool)> onTagPressed) {
  if (_hashTagsInGroupList.empty() || !onTagPressed) return;
  for (auto* view : _hashTagsInGroupList)
    if (auto* toggle = view->toggle()) toggle->onValueChanged.AddListener(onTagPressed);
}

// Unlike the bool overload, this replaces the tag's single id callback. Passing an empty function
// switches the reporting off, since OnValueChanged tests it.
void HashTagsGroupView::SubscribeOnValueChanged(std::function<void(int32_t)> onTagPressed) {
  if (_hashTagsInGroupList.empty()) return;
  for (auto* view : _hashTagsInGroupList) view->_sendIdEvent = onTagPressed;
}

void HashTagsGroupView::DisposeEvents() {
  for (auto* view : _hashTagsInGroupList) view->DisposeEvents();
}

// Keeps the selection within the limit by locking tags that are off. With a limit of 3 and two
// tags on, 2 < 3 leaves the others open; the third press makes 3 < 3 false and locks them. Tags
// that are on stay pressable, so one can be released to open the rest again.
void HashTagsGroupView::OnTagPressed(bool) {
  // A limit of zero or less means no limit, and the tags are left as they are.
  if (_selectionLimit <= 0) return;
  SetActiveHashTagsInteractable();
  SetInactiveHashTagsInteractable(GetActiveHashtagsCount() < _selectionLimit);
}

void HashTagsGroupView::Clear() {
  if (_hashTagsInGroupList.empty()) return;
  // Listeners go before the objects are destroyed, and the list is emptied afterwards because it
  // holds plain pointers to the destroyed views.
  DisposeEvents();
  for (auto* view : _hashTagsInGroupList) engine::SceneObject::Destroy(view->sceneObject());
  _hashTagsInGroupList.clear();
  // Lets the next Initialize build the group again, possibly from another list.
  _isInitialized = false;
}

// ---- SpeakersRoomCreationInputFieldView

void SpeakersRoomCreationInputFieldView::Bind() {
  BindDeclaredParts(engine::TemplateParts(sceneObject()));
}

// The given callback runs when editing ends, while the counter follows each change of the value.
// The counter is also set once at the start, as no change event has come yet.
void SpeakersRoomCreationInputFieldView::Initialize(std::function<void(const std::string&)> onEndEditEvent) {
  Bind();
  if (!_inputField) return;
  UpdateCountValue(_inputField->text());
  // A second initialisation replaces the listeners of the first.
  _inputField->onEndEdit.RemoveListener(_endEditListener);
  _inputField->onValueChanged.RemoveListener(_valueListener);
  _endEditListener = _inputField->onEndEdit.AddListener(std::move(onEndEditEvent));
  _valueListener = _inputField->onValueChanged.AddListener([self = weak<SpeakersRoomCreationInputFieldView>()](const std::string& v) {
    if (auto* field = self.get()) field->UpdateCountValue(v);
  });
}

// Binds by itself because the panels call it before Initialize. It does not redraw the counter,
// which picks up the new limit at its next update.
void SpeakersRoomCreationInputFieldView::SetCharacterLimit(int limit) {
  Bind();
  if (_inputField) _inputField->SetCharacterLimit(limit);
}

bool SpeakersRoomCreationInputFieldView::IsValidate() const { return SpeakersInputHasContent(text()); }

// Shows used and allowed characters: "aé" with a limit of 20 reads "2/20". Without an input field
// the limit reads 0.
void SpeakersRoomCreationInputFieldView::UpdateCountValue(const std::string& value) {
  if (!_charLimit) return;
  const int limit = _inputField ? _inputField->characterLimit() : 0;
  _charLimit->SetText(std::to_string(SpeakersInputCharacterCount(value)) + "/" + std::to_string(limit));
}

void SpeakersRoomCreationInputFieldView::Clear() {
  Bind();
  if (!_inputField) return;
  _inputField->SetText("");
  // A cleared field no longer reports anything until Initialize is called again, so the counter
  // has to be reset by hand below.
  _inputField->onEndEdit.RemoveListener(_endEditListener);
  _inputField->onValueChanged.RemoveListener(_valueListener);
  _endEditListener = 0;
  _valueListener = 0;
  UpdateCountValue("");
}

std::string SpeakersRoomCreationInputFieldView::text() const { return _inputField ? _inputField->text() : std::string(); }

void SpeakersRoomCreationInputFieldView::SetText(const std::string& text) {
  Bind();
  if (!_inputField) return;
  _inputField->SetText(text);
  // Counts what the field now holds, not the argument, so the counter stays right if the field
  // shortened the text to its limit.
  UpdateCountValue(_inputField->text());
}

bool SpeakersRoomCreationInputFieldView::Interactable() const { return _inputField && _inputField->interactable(); }

void SpeakersRoomCreationInputFieldView::SetInteractable(bool interactable) {
  if (_inputField) _inputField->SetInteractable(interactable);
}

// ---- BaseSpeakersRoomEditPanel

void BaseSpeakersRoomEditPanel::Bind() {
  auto* root = sceneObject();
  BindDeclaredParts(engine::TemplateParts(root));
}

void BaseSpeakersRoomEditPanel::Initialize(ConfirmCallback onConfirmPressed, std::function<void()> onChooseIconPressed,
                                           const std::vector<Config::HashTag>& hashTags) {
  Bind();
  // Must come before the inputs are initialised: clearing an input removes its listeners, and
  // would take away those added below.
  Clear();
  _onConfirmPressed = std::move(onConfirmPressed);
  _onChooseIconPressed = std::move(onChooseIconPressed);
  if (_hashTags) {
    _hashTags->SetSelectionLimit(kHashTagSelectionLimit);
    _hashTags->Initialize(hashTags);
  }
  // Passed to both inputs as their end-of-edit callback, so the confirm button is judged again
  // when the player leaves a field, not at each key.
  auto recheck = [self = weak<BaseSpeakersRoomEditPanel>()](const std::string& text) {
    if (auto* p = self.get()) p->CheckRoomEditingPossibility(text);
  };
  if (_nameInput) {
    // The limit is set before Initialize, whose first counter update reads it.
    _nameInput->SetCharacterLimit(kNameCharacterLimit);
    _nameInput->Initialize(recheck);
  }
  if (_descriptionInput) {
    _descriptionInput->SetCharacterLimit(kDescriptionCharacterLimit);
    _descriptionInput->Initialize(recheck);
  }
  if (_confirmButton) {
    // The form was just cleared and has no icon or texts, so it starts locked;
    // CheckRoomEditingPossibility opens it.
    _confirmButton->SetInteractable(false);
    // Initialize may run again on the same panel. Dropping the old listeners keeps one press from
    // confirming twice.
    _confirmButton->onClick.RemoveAllListeners();
    _confirmButton->onClick.AddListener([self = weak<BaseSpeakersRoomEditPanel>()] {
      if (auto* p = self.get()) p->OnConfirmButtonPressed();
    });
  }
  if (_chooseIconButton) {
    _chooseIconButton->onClick.RemoveAllListeners();
    _chooseIconButton->onClick.AddListener([self = weak<BaseSpeakersRoomEditPanel>()] {
      if (auto* p = self.get()) p->OnChooseIconPressed();
    });
  }
  if (_cancelButton) {
    _cancelButton->onClick.RemoveAllListeners();
    _cancelButton->onClick.AddListener([self = weak<BaseSpeakersRoomEditPanel>()] {
      if (auto* p = self.get()) p->OnCancelButtonPressed();
    });
  }
}

// Takes an icon's url and completes the icon part of the form. The icon counts as loaded even when
// the picture may not be shown: the url is kept and iconUrl can still return it.
void BaseSpeakersRoomEditPanel::LoadIcon(const std::string& url) {
  Bind();
  _loadedIconUrl = url;
  if (_icon && VoiceRoomsPictureAllowed("BaseSpeakersRoomEditPanel", url)) _icon->Load(url, 0.3f);
  if (_iconStub) _iconStub->SetActive(false);
  if (_spinner) _spinner->SetActive(false);
  _isIconLoaded = true;
  // The icon may be the last missing piece, with both texts already written, so the confirm button
  // is judged again here.
  CheckRoomEditingPossibility({});
}

void BaseSpeakersRoomEditPanel::StopIconWait() {
  if (_spinner) _spinner->SetActive(false);
}

// The spinner stays on until LoadIcon, StopIconWait or Clear hides it.
void BaseSpeakersRoomEditPanel::OnChooseIconPressed() {
  if (_onChooseIconPressed) _onChooseIconPressed();
  if (_spinner) _spinner->SetActive(true);
}

void BaseSpeakersRoomEditPanel::OnCancelButtonPressed() { SetActive(false); }

void BaseSpeakersRoomEditPanel::CheckRoomEditingPossibility(const std::string&) {
  if (!_confirmButton) return;
  // A missing input part counts as invalid. With an icon, the name "Jazz" and a description of two
  // spaces the button stays locked. Hashtags are not required.
  const bool valid = _isIconLoaded && _nameInput && _nameInput->IsValidate() && _descriptionInput && _descriptionInput->IsValidate();
  _confirmButton->SetInteractable(valid);
}

// Resets the icon and the texts but keeps the callbacks. Hashtags are not touched here: the create
// panel drops them in its own Clear, while the owner panel resets the selection when it is
// initialised.
void BaseSpeakersRoomEditPanel::Clear() {
  Bind();
  if (_icon) _icon->Reset();
  _loadedIconUrl.clear();
  if (_nameInput) _nameInput->Clear();
  if (_descriptionInput) _descriptionInput->Clear();
  if (_iconStub) _iconStub->SetActive(true);
  if (_spinner) _spinner->SetActive(false);
  _isIconLoaded = false;
}

// The ids come in the order of the group's list, not in the order the player pressed them.
std::vector<int32_t> BaseSpeakersRoomEditPanel::CollectSelectedHashtagIds() const {
  std::vector<int32_t> ids;
  if (!_hashTags) return ids;
  for (const auto* view : _hashTags->hashTagsInGroupList())
    if (view->isOn()) ids.push_back(view->id());
  return ids;
}

void BaseSpeakersRoomEditPanel::SetActive(bool value) { sceneObject()->SetActive(value); }

// The url of the picture widget comes first; the remembered one serves when there is no widget or
// it has no url.
std::string BaseSpeakersRoomEditPanel::iconUrl() const {
  if (_icon && !_icon->url().empty()) return _icon->url();
  return _loadedIconUrl;
}

// ---- CreateSpeakersRoomView

void CreateSpeakersRoomView::Initialize(ConfirmCallback onConfirmPressed, std::function<void()> onChooseIconPressed,
                                        const std::vector<Config::HashTag>& hashTags, std::function<void()> onHide) {
  BaseSpeakersRoomEditPanel::Initialize(std::move(onConfirmPressed), std::move(onChooseIconPressed), hashTags);
  _onHide = std::move(onHide);
  BindDeclaredParts(engine::TemplateParts(sceneObject()));
  if (!_buttonCost) return;
  auto config = Config::Current::speakersRoomConfig();
  // A missing configuration is treated like a cost of 0, and both hide the price. A cost of 250
  // shows the coin mark followed by 250.
  const int32_t cost = config ? config->roomCreateCost : 0;
  _buttonCost->sceneObject()->SetActive(cost != 0);
  if (cost != 0) _buttonCost->SetMarkup(engine::Markup(":coins:") + engine::Markup::Plain(std::to_string(cost)));
}

void CreateSpeakersRoomView::OnChooseIconPressed() {
  Statistic::Send("speakers_room_button_click", chooseIconButtonClicked, kCreateSpeakersRoomPlace);
  BaseSpeakersRoomEditPanel::OnChooseIconPressed();
}

void CreateSpeakersRoomView::OnConfirmButtonPressed() {
  Statistic::Send("speakers_room_button_click", confirmButtonClicked, kCreateSpeakersRoomPlace);
  if (!_onConfirmPressed) return;
  // The last argument is the room id; 0 asks for a new room rather than an edit.
  _onConfirmPressed(CreateEditSpeakersRoomData(_nameInput ? _nameInput->text() : std::string(),
                                               _descriptionInput ? _descriptionInput->text() : std::string(), iconUrl(),
                                               CollectSelectedHashtagIds(), 0));
}

// Shared by cancel and back, which differ only in the reference they send. The hide callback runs
// while the panel is still active.
void CreateSpeakersRoomView::HideWithStatistic(const char* reference) {
  Statistic::Send("speakers_room_screen_open", _currentTabName(), kCreateSpeakersRoomPlace, reference);
  if (_onHide) _onHide();
  SetActive(false);
}

void CreateSpeakersRoomView::OnCancelButtonPressed() { HideWithStatistic(cancelButtonClicked); }

void CreateSpeakersRoomView::OnBackButtonPressed() { HideWithStatistic(backButtomPressed); }

// The room list shows one page: the panel speaks of all rooms.
std::string CreateSpeakersRoomView::_currentTabName() const { return "all_rooms"; }

const std::string& CreateSpeakersRoomView::buttonCostText() const {
  // The function returns a reference, so the empty answer needs an object that outlives the call.
  static const std::string kNone;
  return _buttonCost ? _buttonCost->text() : kNone;
}

void CreateSpeakersRoomView::Clear() {
  BaseSpeakersRoomEditPanel::Clear();
  // Removing the tags also lets the next Initialize build them from the list it is given.
  if (_hashTags) _hashTags->Clear();
}

// ---- OwnerBlockView

void OwnerBlockView::Initialize(const Config::SpeakersRoom& room, ConfirmCallback onConfirmPressed,
                                std::function<void()> onChooseIconPressed, const std::vector<Config::HashTag>& hashTags) {
  // Must run first: it empties the inputs and builds the tags that the room's values are then
  // written into.
  BaseSpeakersRoomEditPanel::Initialize(std::move(onConfirmPressed), std::move(onChooseIconPressed), hashTags);
  _roomId = room.roomId;
  if (_nameInput) _nameInput->SetText(room.title);
  if (_descriptionInput) _descriptionInput->SetText(room.description);
  if (_hashTags) {
    // The group keeps its tags between initialisations, so a selection left from an earlier room
    // is taken off before this room's tags are set.
    _hashTags->DeactivateAllHashTags();
    if (!room.hashTags.empty()) _hashTags->ActivateSelectedHashtags(room.hashTags);
    // The callback type is spelled out because the lambda would also convert to the overload
    // taking an int32_t, and the call would be ambiguous.
    _hashTags->SubscribeOnValueChanged(std::function<void(bool)>([self = weak<OwnerBlockView>()](bool on) {
      if (auto* v = self.get()) v->OnTagPressed(on);
    }));
  }
  // The room's icon stands from the start.
  LoadIcon(room.iconUrl);
  BindDeclaredParts(engine::TemplateParts(sceneObject()));
  if (_editButton) {
    _editButton->SetInteractable(true);
    _editButton->onClick.RemoveAllListeners();
    _editButton->onClick.AddListener([self = weak<OwnerBlockView>()] {
      if (auto* v = self.get()) v->OnEditButtonPressed();
    });
  }
  // Comes after LoadIcon, whose check may unlock the confirm button for the filled-in values; this
  // locks it again until the owner presses edit.
  SetEditMode(false);
  SetActive(true);
}

// Switches the whole form between reading and editing. On entering, the confirm button is judged
// at once, so valid values can be confirmed without a change; on leaving, it is locked whatever
// the values are.
void OwnerBlockView::SetEditMode(bool active) {
  _editMode = active;
  if (_nameInput) _nameInput->SetInteractable(active);
  if (_descriptionInput) _descriptionInput->SetInteractable(active);
  if (_chooseIconButton) _chooseIconButton->SetInteractable(active);
  if (active) SetHashtagsInsteadOfLimit();
  else if (_hashTags) _hashTags->SetHashTagsInteractable(false);
  if (!active && _confirmButton) _confirmButton->SetInteractable(false);
  if (active) CheckRoomEditingPossibility({});
}

void OwnerBlockView::OnEditButtonPressed() {
  SetEditMode(true);
  // SetEditMode does not turn this button back on; Initialize and Clear do.
  if (_editButton) _editButton->SetInteractable(false);
}

// Leaving edit mode locked the tags, so entering has to reopen them without breaking the limit.
// With a limit of 3 and two on, all of them open; with three on, only those three do, so that one
// can be released.
void OwnerBlockView::SetHashtagsInsteadOfLimit() {
  if (!_hashTags) return;
  const int limit = _hashTags->SelectionLimit();
  if (limit <= 0 || _hashTags->GetActiveHashtagsCount() < limit) {
    _hashTags->SetHashTagsInteractable(true);
    return;
  }
  _hashTags->SetActiveHashTagsInteractable();
  _hashTags->SetInactiveHashTagsInteractable(false);
}

void OwnerBlockView::OnTagPressed(bool) {
  // Outside edit mode a tag change must not unlock the confirm button.
  if (_editMode) CheckRoomEditingPossibility({});
}

void OwnerBlockView::OnConfirmButtonPressed() {
  if (_onConfirmPressed)
    _onConfirmPressed(CreateEditSpeakersRoomData(_nameInput ? _nameInput->text() : std::string(),
                                                 _descriptionInput ? _descriptionInput->text() : std::string(), iconUrl(),
                                                 CollectSelectedHashtagIds(), _roomId));
  // The values stay until the server took them: a refused name is corrected, not typed again.
}

void OwnerBlockView::Clear() {
  BaseSpeakersRoomEditPanel::Clear();
  // Only the flag is reset, not the inputs' locks; Initialize sets those through SetEditMode.
  _editMode = false;
  if (_editButton) _editButton->SetInteractable(true);
  if (_confirmButton) _confirmButton->SetInteractable(false);
}

// ---- A room's hashtag line

void HashTagLineItemView::Initialize(const Config::HashTag& data) {
  BindDeclaredParts(engine::TemplateParts(sceneObject()));
  // A colour that does not parse leaves the template's colour, and the title is set all the same.
  if (auto color = engine::Color::ParseHtml("#" + data.colorActive); color && _stateImage) _stateImage->SetColor(*color);
  if (_hashTagText) _hashTagText->SetMarkup(Widgets::RichText::GameText(data.title));
}

void HashTagLineElement::AddHashTags(const Config::SpeakersRoomShort& data) {
  engine::SceneObject* itemTemplate = engine::Prefabs::FindTemplate(sceneObject(), "_itemTemplate");
  // Works on a copy of the child list, since destroying children may change the original. The
  // template is itself a child and must survive to be copied below.
  for (auto* child : std::vector<engine::SceneObject*>(sceneObject()->children()))
    if (child != itemTemplate) engine::SceneObject::Destroy(child);
  _items = 0;
  auto config = Config::Current::speakersRoomConfig();
  // The old items are already gone here, so without a template or configuration the line is left
  // empty rather than showing another room's tags.
  if (!itemTemplate || !config) return;
  for (int32_t id : data.hashTags) {
    auto tag = std::find_if(config->hashTags.begin(), config->hashTags.end(), [id](const Config::HashTag& t) { return t.id == id; });
    // A room may carry an id the configuration does not list. With ids 4 and 9 and only 4
    // configured, one item is made and `_items` ends at 1.
    if (tag == config->hashTags.end()) continue;
    engine::SceneObject* made = engine::Instantiate(itemTemplate, sceneObject());
    auto* item = made ? made->FindComponent<HashTagLineItemView>() : nullptr;
    if (!item) continue;
    made->SetName("_hashTagItem" + std::to_string(id));
    made->SetActive(true);
    item->Initialize(*tag);
    ++_items;
  }
}

}  // namespace Vorl

namespace {
// The lambda runs once during static initialisation and makes the components known by name. The
// constant exists only to trigger it and is never read, hence the attribute. The shared base panel
// is not registered, only the two panels built on it.
[[maybe_unused]] const bool kSpeakersEditPanelsRegistered = [] {
  engine::ComponentRegistry::Register<Vorl::HashTagView>("HashTagView");
  engine::ComponentRegistry::Register<Vorl::HashTagsGroupView>("HashTagsGroupView");
  engine::ComponentRegistry::Register<Vorl::SpeakersRoomCreationInputFieldView>("SpeakersRoomCreationInputFieldView");
  engine::ComponentRegistry::Register<Vorl::CreateSpeakersRoomView>("CreateSpeakersRoomView");
  engine::ComponentRegistry::Register<Vorl::OwnerBlockView>("OwnerBlockView");
  engine::ComponentRegistry::Register<Vorl::HashTagLineItemView>("HashTagLineItemView");
  engine::ComponentRegistry::Register<Vorl::HashTagLineElement>("HashTagLineElement");
  return true;
}();
}  // namespace
