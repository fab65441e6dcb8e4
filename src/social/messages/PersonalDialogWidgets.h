#pragma once
// The row widgets of a conversation's message list, one per element kind. Every text a partner
// or the server wrote is shown plain.

#include <functional>
#include <memory>

#include "social/messages/PersonalDialogMessageData.h"
#include "social/messages/VoiceMessageColorSettings.h"
#include "ui/widgets/ChatScrollerOSA.h"
#include "ui/framework/DeclaredParts.h"

namespace engine {
class Button;
class Graphic;
class Image;
class LayoutGroup;
class Text;
}  // namespace engine

class RemoteRawImage;

namespace Vorl::Chat {
class MessageTranslationContainer;
}
namespace Vorl::Widgets {
class NameWithAdditionInfo;
class PlayerAvatar;
}  // namespace Vorl::Widgets

namespace Vorl {

class GiftPackItemView;

// The shared parts of a message row: a text, its date and a tap.
class PersonalDialogRowWidget : public Widgets::ChatMessageWidgetBase, public virtual UI::DeclaredParts {
 public:
  engine::Text* messageText() const { return _messageTxt; }
  // The element the row shows.
  const std::shared_ptr<Widgets::AScrollElementData>& data() const { return _data; }

 protected:
  void OnCreated() override;
  void SetTexts(const std::string& text, uint64_t time);
  void BindTapButton();
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _messageTxt);
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _dateTxt);
  std::shared_ptr<Widgets::AScrollElementData> _data;
  virtual void OnTap() {}
  VORL_OPTIONAL_BUTTON(_msgButton, OnTap());

  // A row whose one content block stands on its author's side: `content` takes the placement of
  // `_myPlaceholder` for the player's own message and of `_yourPlaceholder` for the partner's.
  // The placeholders stand where they should only once the row has its width, so the block is
  // placed again whenever that width changes; `ResetPlacement` makes a rebound row place anew.
  void PlaceOnAuthorsSide(bool isMyMessage, engine::SceneObject* content);
  void ResetPlacement() { _placedWidth = -1; }
  VORL_OPTIONAL_PART(engine::SceneObject, _myPlaceholder);
  VORL_OPTIONAL_PART(engine::SceneObject, _yourPlaceholder);

 private:
  float _placedWidth = -1;
};

class PersonalDialogMyMessageWidget : public PersonalDialogRowWidget {
 public:
  void SetupData(const std::shared_ptr<Widgets::AScrollElementData>& data) override;
  bool showsError() const;
  // The bubble's picture now: `_errorBg` for a message that was not sent, else `_myBg`.
  std::string backSprite() const;

 protected:
  void OnCreated() override;
  void OnTap() override;

 private:
  VORL_OPTIONAL_PART(engine::SceneObject, _errorIc);
  VORL_DECLARED_OPTIONAL_PART(engine::Image, _back);
  // Pictures of the bubble (a picture or an HTML colour), from the template.
  std::string _myBg;
  std::string _errorBg;
  std::string _shownBack;
};

class PersonalDialogYourMessageWidget : public PersonalDialogRowWidget {
 public:
  void SetupData(const std::shared_ptr<Widgets::AScrollElementData>& data) override;
  // The bubble's picture and tap follow the selection, which the element keeps.
  void SetSelected(bool selected);
  bool isSelected() const;
  const std::string& lang() const { return _lang; }
  engine::Text* translatedText() const { return _translatedText; }
  bool translationContainerShown() const;
  std::string backSprite() const { return _shownBack; }

 protected:
  void OnCreated() override;
  void OnTap() override;

 private:
  void BindTranslationParts();
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _translatedText);
  VORL_DECLARED_OPTIONAL_PART(engine::Image, _back);
  VORL_DECLARED_OPTIONAL_PART(Chat::MessageTranslationContainer, _translationContainer);
  // The text's colour, and the colour of the partner's own words above their translation.
  std::string _colorMsg = "#1c1c1c";
  std::string _colorOrigin = "#D9D9D9";
  std::string _unSelectBg;
  std::string _selectBg;
  std::string _shownBack;
  std::string _lang;
  bool _isSelected = false;
};

// A gift that came with the conversation: the giver's avatar and name line, the gift and its count.
class PersonalDialogGiftMessageView : public PersonalDialogRowWidget {
 public:
  void SetupData(const std::shared_ptr<Widgets::AScrollElementData>& data) override;
  GiftPackItemView* giftPackItemView() const { return _giftPackItemView; }
  Widgets::NameWithAdditionInfo* nameWithAdditionInfo() const { return _nameWithAdditionInfo; }

 protected:
  void OnCreated() override;

 private:
  void BindGiftParts();
  VORL_DECLARED_OPTIONAL_PART(Widgets::PlayerAvatar, _avatar);
  VORL_DECLARED_OPTIONAL_PART(Widgets::NameWithAdditionInfo, _nameWithAdditionInfo);
  VORL_DECLARED_OPTIONAL_PART(GiftPackItemView, _giftPackItemView);
};

class PersonalDialogInitialMessageView : public PersonalDialogRowWidget {
 public:
  void SetupData(const std::shared_ptr<Widgets::AScrollElementData>&) override {}
};

class PersonalDialogWardInitialMessageView : public PersonalDialogInitialMessageView {};

class PersonalDialogSystemTextView : public PersonalDialogRowWidget {
 public:
  void SetupData(const std::shared_ptr<Widgets::AScrollElementData>& data) override;
};

// A link line's bubble by its decoration.
struct PersonalMessageBackgroundInfo {
  CustomDecorMessageType decorId = CustomDecorMessageType::Default;
  // A picture, or an HTML colour ("#rrggbb").
  std::string backgroundSprite;
};
// A wedding line's picture by its decoration.
struct WeddingMessageStateParams {
  CustomDecorMessageType decorId = CustomDecorMessageType::Default;
  std::string bgIcon;
};
// The template's table "decorId=picture;..." (a picture may be "emoji:..." or "#rrggbb").
std::vector<std::pair<CustomDecorMessageType, std::string>> ParseDecorTable(const std::string& table);

class PersonalDialogLinkMessageWidget : public PersonalDialogRowWidget {
 public:
  void SetupData(const std::shared_ptr<Widgets::AScrollElementData>& data) override;
  engine::Image* back() const { return _back; }

 protected:
  void OnCreated() override;
  void OnTap() override;
  void BindLinkParts();
  void SetButton(const PersonalDialogLinkMessageData& link);

  VORL_DECLARED_OPTIONAL_PART(engine::Text, _buttonText);
  VORL_DECLARED_OPTIONAL_PART(engine::Image, _back);
  std::vector<PersonalMessageBackgroundInfo> _backgrounds;
};

class PersonalDialogWeddingMessageWidget : public PersonalDialogLinkMessageWidget {
 public:
  void SetupData(const std::shared_ptr<Widgets::AScrollElementData>& data) override;
  engine::Image* bg() const { return _bg; }

 protected:
  void OnCreated() override;

 private:
  VORL_DECLARED_OPTIONAL_PART(engine::Image, _bg);
  std::vector<WeddingMessageStateParams> _weddingBackgrounds;
};

// A picture: placed as the own or the partner's placeholder is, its preview fading in.
class PersonalDialogImageMessageWidget : public PersonalDialogRowWidget {
 public:
  void SetupData(const std::shared_ptr<Widgets::AScrollElementData>& data) override;
  ::RemoteRawImage* imagePreview() const { return _imagePreview; }
  engine::SceneObject* image() const { return _image; }

 protected:
  void OnCreated() override;
  void Update() override;
  void OnTap() override;

 private:
  void BindImageParts();
  VORL_DECLARED_OPTIONAL_PART(::RemoteRawImage, _imagePreview);
  VORL_OPTIONAL_PART(engine::SceneObject, _image);
};

// Puts `target` where `placeholder` is: anchored position, pivot, anchors and offsets.
void CopyPlacement(engine::SceneObject* placeholder, engine::SceneObject* target);

class PersonalDialogImageTechWidget : public Widgets::ChatMessageWidgetBase, public virtual UI::DeclaredParts {
 public:
  void SetupData(const std::shared_ptr<Widgets::AScrollElementData>& data) override;

 protected:
  void OnCreated() override;

 private:
  VORL_OPTIONAL_PART(engine::SceneObject, _uploadText);
  VORL_OPTIONAL_PART(engine::SceneObject, _errorText);
};

// A voice bubble: one content block on its author's side, coloured by its kind; the play
// button's picture follows the state, the progress bar runs while it plays, and errors show in
// their own colours.
class VoiceMessageView : public PersonalDialogRowWidget {
 public:
  void SetupData(const std::shared_ptr<Widgets::AScrollElementData>& data) override;
  std::string GetVoiceRecordId() const;
  VoiceMessageViewState currentState() const;
  engine::Text* stateIcon() const { return _stateIcon; }
  bool loadingShown() const;
  engine::SceneObject* rectTransformContent() const { return _rectTransformContent; }
  // What the services report, applied to the bound message (the row's record keeps it).
  void ApplyPlaybackState(PlaybackServiceState state);
  void ApplySendingState(SendState state);
  void SetDownloadingState(DownloadState state);
  void UpdateViewState(VoiceMessageViewState state);
  bool buttonInteractable() const { return !_pressed && IsInteractableState(currentState()); }

 protected:
  void Update() override;
  void OnTap() override;

 private:
  void UpdateViewComponentsByState(const PersonalDialogVoiceMessageData& voice);
  void OnProgressAnimationFinished(PersonalDialogVoiceMessageData& voice);
  void BindVoiceParts();
  VoiceMessageColorSettings _colorSettings;
  // The message the bubble shows: its voice, its side and the colours of that side.
  std::shared_ptr<AttachmentVoice> _attachmentVoice;
  bool _isMyMessage = false;
  VoiceMessageColorType _colorType = VoiceMessageColorType::Income;
  // A tap waits for the state it asked for: a second tap before it does nothing.
  bool _pressed = false;
  VoiceMessageViewState _shownState = VoiceMessageViewState::Ready;
  VORL_OPTIONAL_PART(engine::SceneObject, _rectTransformContent);
  VORL_DECLARED_OPTIONAL_PART(engine::Graphic, _bgStroke);
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _stateIcon);
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _durationText);
  VORL_DECLARED_OPTIONAL_PART(engine::Graphic, _bgImage);
  VORL_OPTIONAL_PART(engine::SceneObject, _errorIcon);
  VORL_OPTIONAL_PART(engine::SceneObject, _animatedSlider);
  VORL_OPTIONAL_PART(engine::SceneObject, _sliderFill);
  VORL_OPTIONAL_PART(engine::SceneObject, _downloadingPanel);
  // Turns in place of the play button while the voice downloads or sends.
  VORL_OPTIONAL_PART(engine::SceneObject, _loadingAnimation);
};

// A sticker sent in a conversation: its picture and time, on the right for the player's own
// messages and on the left for the partner's.
class MessageStickerMessageWidget : public PersonalDialogRowWidget {
 public:
  void SetupData(const std::shared_ptr<Widgets::AScrollElementData>& data) override;
  void OnStickerPressed();
  // Hides the bubble and lets its picture go.
  void Clear();
  RemoteRawImage* categoryImage() const { return _categoryImage; }
  engine::LayoutGroup* layoutGroup() const { return _layoutGroup; }

 protected:
  void OnCreated() override;
  void OnTap() override { OnStickerPressed(); }

 private:
  void BindParts();
  VORL_DECLARED_OPTIONAL_PART(RemoteRawImage, _categoryImage);
  VORL_DECLARED_OPTIONAL_PART(engine::LayoutGroup, _layoutGroup);
  std::function<void(const std::shared_ptr<MessageStickerMessageData>&)> _onStickerPressed;
};

class ClanInviteMessageView : public PersonalDialogRowWidget {
 public:
  static constexpr const char* LOC_KEY_EXPIRED = "ostrel_clan_invite_expired";
  static constexpr const char* LOC_KEY_REJECTED = "ostrel_clan_invite_rejected";
  void SetupData(const std::shared_ptr<Widgets::AScrollElementData>& data) override;
  // The clan's league: its cup and name, hidden without the clan leagues' configuration.
  void InitLeagueData(uint32_t clanLeagueId);
  void InitButtons(bool isExpired, InviteState inviteState);
  void OnAcceptInvitePressed();
  void OnRejectInvitePressed();
  std::string leagueName() const;
  bool leagueShown() const;
  bool emblemShown() const;
  std::string clanName() const;
  // The closed state's text ("Expired", "Rejected"), empty while the invitation is open.
  std::string closedText() const;
  bool buttonsShown() const;

 protected:
  void OnCreated() override;

 private:
  void BindInviteParts();
  VORL_DECLARED_OPTIONAL_PART(RemoteRawImage, _clanImg);
  VORL_DECLARED_OPTIONAL_PART(RemoteRawImage, _leagueImg);
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _inviteText);
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _leagueName);
  std::shared_ptr<ClanInviteMessageData> _clanInviteMessageData;
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _clanName);
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _membersAmount);
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _expireText);
  VORL_OPTIONAL_PART(engine::SceneObject, _expiredPanel);
  VORL_OPTIONAL_BUTTON(_acceptButton, OnAcceptInvitePressed());
  VORL_OPTIONAL_BUTTON(_rejectButton, OnRejectInvitePressed());
};

}  // namespace Vorl
