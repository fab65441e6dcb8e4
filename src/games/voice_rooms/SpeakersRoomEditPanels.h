#pragma once
// The panels that make and change a speakers room: the creation panel of the room list and the
// owner's block in the room share one edit panel (name, description, icon, hashtags); the
// hashtag group the player picks from; the text inputs with their counters.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/loop/Scene.h"
#include "games/voice_rooms/CreateEditSpeakersRoomData.h"
#include "net/records/VoiceRoomRecords.h"
#include "ui/framework/RequestControls.h"
#include "ui/framework/DeclaredParts.h"

namespace engine {
class UiControl;
class Button;
class Image;
class InputField;
class SceneObject;
class Text;
class Toggle;
}  // namespace engine

class RemoteRawImage;

namespace Vorl {

namespace Network {
struct SpeakersRoomAddIconResponse;
struct SpeakersRoomEditResponse;
}  // namespace Network

class SpeakersRoomController;
class BaseSpeakersRoomEditPanel;

// Lets the player pick a picture and uploads it as a room icon; `onComplete` gets the server's
// answer, `onFailed` a failed pick-up or upload (a cancelled pick calls neither).
void PickAndUploadSpeakersRoomIcon(SpeakersRoomController* controller,
                                   std::function<void(const Network::SpeakersRoomAddIconResponse&)> onComplete,
                                   std::function<void()> onFailed);
// An icon upload's answer on `panel`: the icon loads, or the reason shows and the spinner goes.
// True when the icon was taken.
bool ShowSpeakersRoomIconAnswer(BaseSpeakersRoomEditPanel* panel, const Network::SpeakersRoomAddIconResponse& answer);
// A create or edit answer: true with a room; otherwise logged ("Error creating room: ..." or
// "Error editing room: ...") and a moderation refusal shown.
bool SpeakersRoomEditAnswerAccepted(const Network::SpeakersRoomEditResponse& answer, bool creating);

// A panel's confirm sends once: `confirm` takes no press from then until the screen's `send`
// (create or edit) has answered; the screen's model is held meanwhile.
template <class Screen, class View>
void StartSpeakersRoomEditRequest(UI::RequestControls& requests, engine::UiControl* confirm, Screen& model, View& view,
                                  void (Screen::*send)(const CreateEditSpeakersRoomData&, std::function<void()>,
                                                       std::function<void(const std::string&)>),
                                  const CreateEditSpeakersRoomData& data) {
  auto owner = model.weak_from_this();
  requests.StartCallback(
      confirm,
      [owner, send, data](std::function<void()> done, std::function<void(const std::string&)> failed) {
        auto screen = std::static_pointer_cast<Screen>(owner.lock());
        if (!screen) {
          failed("gone");
          return;
        }
        ((*screen).*send)(data, std::move(done), std::move(failed));
      },
      {model.shared_from_this(), [self = view.template weak<View>()] { return self.get() != nullptr; }}, UI::AfterSuccess::TakesPresses);
}

// One hashtag the player switches on or off. Template parts: the root's Toggle,
// "_activeStateImage", "_inactiveStateImage", "_hashTagText".
class HashTagView : public engine::Component, public virtual ::Vorl::UI::DeclaredParts {
 public:
  // Nothing for an absent hashtag. Colours that do not read keep the template's.
  void Initialize(const Config::HashTag* data, bool isToggleDisabled);
  void OnValueChanged(bool isOn);
  void SetInteractable(bool interactable);
  void DisposeEvents();
  bool isOn() const;
  void SetIsOn(bool on);
  int32_t id() const { return _data.id; }
  engine::Toggle* toggle() const { return _toggle; }
  std::function<void(int32_t)> _sendIdEvent;

 protected:
  // A tag whose panel hides is switched off.
  void OnHidden() override;

 private:
  void Bind();
  VORL_DECLARED_OPTIONAL_PART(engine::Image, _activeStateImage);
  VORL_DECLARED_OPTIONAL_PART(engine::Image, _inactiveStateImage);
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _hashTagText);
  engine::Toggle* _toggle = nullptr;
  Config::HashTag _data;
};

// The hashtags to choose from, made from the "_hashTagTemplate" template part in
// "_hashTagsGroupContainer" (the group itself without one).
class HashTagsGroupView : public engine::Component, public virtual ::Vorl::UI::DeclaredParts {
 public:
  void Initialize(const std::vector<Config::HashTag>& hashtags);
  void InitializeGroup(const std::vector<Config::HashTag>& hashTags);
  void ActivateSelectedHashtags(const std::vector<int32_t>& hashTags);
  void DeactivateAllHashTags();
  int GetActiveHashtagsCount() const;
  void SetHashTagsInteractable(bool isActive);
  void SetActiveHashTagsInteractable();
  void SetInactiveHashTagsInteractable(bool isActive);
  // Every tag's toggle change reaches `onTagPressed` (with the new state, or with the tag's id).
  void SubscribeOnValueChanged(std::function<void(bool)> onTagPressed);
  void SubscribeOnValueChanged(std::function<void(int32_t)> onTagPressed);
  void DisposeEvents();
  // With a positive selection limit, the tags that are off take presses only while fewer than the
  // limit are on; the tags that are on always do, so a full selection can be reduced.
  void OnTagPressed(bool isOn);
  void Clear();
  int SelectionLimit() const { return _selectionLimit; }
  void SetSelectionLimit(int limit) { _selectionLimit = limit; }
  const std::vector<HashTagView*>& hashTagsInGroupList() const { return _hashTagsInGroupList; }
  bool isInitialized() const { return _isInitialized; }

 private:
  VORL_OPTIONAL_PART(engine::SceneObject, _hashTagsGroupContainer);
  int _selectionLimit = -1;
  bool _isInitialized = false;
  std::vector<HashTagView*> _hashTagsInGroupList;
};

// A text input with its "length/limit" counter. Template parts: "_inputField", "_charLimit".
class SpeakersRoomCreationInputFieldView : public engine::Component, public virtual ::Vorl::UI::DeclaredParts {
 public:
  void Initialize(std::function<void(const std::string&)> onEndEditEvent);
  // The text holds something other than white space.
  bool IsValidate() const;
  void UpdateCountValue(const std::string& value);
  void SetCharacterLimit(int limit);
  void Clear();
  std::string text() const;
  void SetText(const std::string& text);
  bool Interactable() const;
  void SetInteractable(bool interactable);

 private:
  void Bind();
  VORL_OPTIONAL_PART(engine::InputField, _inputField);
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _charLimit);
  int _endEditListener = 0;
  int _valueListener = 0;
};

// The edit panel both the creation panel and the owner's block stand on. Template parts:
// "_confirmButton", "_cancelButton", "_chooseIconButton", "_icon" (RemoteRawImage), "_iconStub",
// "_spinner", "_hashTags", "_nameInput", "_descriptionInput".
class BaseSpeakersRoomEditPanel : public engine::Component, public virtual ::Vorl::UI::DeclaredParts {
 public:
  using ConfirmCallback = std::function<void(const CreateEditSpeakersRoomData&)>;
  // The hashtags a room may carry at most, and the inputs' lengths in characters.
  static constexpr int kHashTagSelectionLimit = 3;
  static constexpr int kNameCharacterLimit = 40;
  static constexpr int kDescriptionCharacterLimit = 120;

  virtual void Initialize(ConfirmCallback onConfirmPressed, std::function<void()> onChooseIconPressed,
                          const std::vector<Config::HashTag>& hashTags);
  virtual void LoadIcon(const std::string& url);
  virtual void OnConfirmButtonPressed() = 0;
  virtual void OnChooseIconPressed();
  virtual void OnCancelButtonPressed();
  virtual void CheckRoomEditingPossibility(const std::string& text);
  virtual void Clear();
  // The spinner goes without an icon (the upload failed); the stub stays.
  void StopIconWait();
  std::vector<int32_t> CollectSelectedHashtagIds() const;
  void SetActive(bool value);
  bool isIconLoaded() const { return _isIconLoaded; }
  engine::Button* confirmButton() const { return _confirmButton; }
  HashTagsGroupView* hashTags() const { return _hashTags; }
  SpeakersRoomCreationInputFieldView* nameInput() const { return _nameInput; }
  SpeakersRoomCreationInputFieldView* descriptionInput() const { return _descriptionInput; }
  std::string iconUrl() const;

 protected:
  void Bind();
  VORL_OPTIONAL_PART(engine::Button, _confirmButton);
  VORL_OPTIONAL_PART(engine::Button, _cancelButton);
  VORL_OPTIONAL_PART(engine::Button, _chooseIconButton);
  VORL_DECLARED_OPTIONAL_PART(::RemoteRawImage, _icon);
  VORL_OPTIONAL_PART(engine::SceneObject, _iconStub);
  VORL_OPTIONAL_PART(engine::SceneObject, _spinner);
  VORL_DECLARED_OPTIONAL_PART(HashTagsGroupView, _hashTags);
  VORL_DECLARED_OPTIONAL_PART(SpeakersRoomCreationInputFieldView, _nameInput);
  VORL_DECLARED_OPTIONAL_PART(SpeakersRoomCreationInputFieldView, _descriptionInput);
  bool _isIconLoaded = false;
  std::function<void()> _onChooseIconPressed;
  ConfirmCallback _onConfirmPressed;
  std::string _loadedIconUrl;
};

// The creation panel of the room list, with the price of a room ("_buttonCost").
class CreateSpeakersRoomView : public BaseSpeakersRoomEditPanel {
 public:
  static constexpr const char* chooseIconButtonClicked = "choose_icon_button_clicked";
  static constexpr const char* confirmButtonClicked = "confirm_button_clicked";
  static constexpr const char* cancelButtonClicked = "cancel_button_clicked";
  static constexpr const char* backButtomPressed = "back_button_clicked";

  using BaseSpeakersRoomEditPanel::Initialize;
  void Initialize(ConfirmCallback onConfirmPressed, std::function<void()> onChooseIconPressed,
                  const std::vector<Config::HashTag>& hashTags, std::function<void()> onHide);
  void OnConfirmButtonPressed() override;
  void OnChooseIconPressed() override;
  void OnCancelButtonPressed() override;
  void OnBackButtonPressed();
  void Clear() override;
  std::string _currentTabName() const;
  const std::string& buttonCostText() const;

 private:
  void HideWithStatistic(const char* reference);
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _buttonCost);
  std::function<void()> _onHide;
};

// The owner's block of the room's settings: the same panel on the room's values, read-only until
// its edit button ("_editButton") is pressed; its confirm hands on the room's id, and the values
// stay until the owner clears the block (the edit was taken).
class OwnerBlockView : public BaseSpeakersRoomEditPanel {
 public:
  using BaseSpeakersRoomEditPanel::Initialize;
  void Initialize(const Config::SpeakersRoom& room, ConfirmCallback onConfirmPressed,
                  std::function<void()> onChooseIconPressed, const std::vector<Config::HashTag>& hashTags);
  void SetEditMode(bool active);
  void OnEditButtonPressed();
  void OnConfirmButtonPressed() override;
  void Clear() override;
  // Below the selection limit every hashtag takes presses; at it only the selected ones do.
  void SetHashtagsInsteadOfLimit();
  void OnTagPressed(bool isOn);
  bool isEditMode() const { return _editMode; }

 private:
  VORL_OPTIONAL_PART(engine::Button, _editButton);
  int32_t _roomId = 0;
  bool _editMode = false;
};

// One hashtag of a room's line: "_stateImage" takes its colour, "_hashTagText" its title.
class HashTagLineItemView : public engine::Component, public virtual ::Vorl::UI::DeclaredParts {
 public:
  void Initialize(const Config::HashTag& data);

 private:
  VORL_DECLARED_OPTIONAL_PART(engine::Image, _stateImage);
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _hashTagText);
};

// A room's hashtags in a row, made from the "_itemTemplate" template part.
class HashTagLineElement : public engine::Component {
 public:
  // The room's hashtags in its order; ids the configuration does not know are skipped.
  void AddHashTags(const Config::SpeakersRoomShort& data);
  int itemCount() const { return _items; }

 private:
  int _items = 0;
};

}  // namespace Vorl
