/*
 * Turns the shared picture state into one button's colour and click action. Each refresh asks the
 * controller and the moderation ban whether a picture may go, then stores in _onClick either the
 * gallery picker or an explanation, and Press runs whatever is stored. A disabled form forced by
 * the owner takes precedence over that shared state until Init or SetDisabledState lifts it.
 * Callbacks hold the button weakly, because the picker, the hints and the controller's event can
 * outlast it.
 */
#include "social/messages/ChatImageButton.h"

#include "analytics/Statistic.h"
#include "core/utils/images/PhotoUtils.h"
#include "core/utils/ui/ExtensionsLayout.h"
#include "engine/media/ContentGroups.h"
#include "engine/ui/Markup.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "net/backend/ServerRecords.h"
#include "data/player/ModerationController.h"
#include "social/messages/ChatImageController.h"
#include "ui/framework/SettingsErrorType.h"
#include "net/records/Profile.h"
#include "ui/framework/Openers.h"
#include "ui/widgets/lists/HintWithText.h"
#include "ui/widgets/popups/TextPopups.h"
#include "ui/framework/DeclaredPartsBinding.h"

namespace Vorl {

VORL_PART_BINDING(engine::Graphic);

namespace {
// The glyph goes into the sprite's source behind an "emoji:" prefix, so "vip" with a crown gives
// "emoji:👑".
SpriteRef EmojiSprite(const std::string& name, const std::string& glyph) {
  SpriteRef ref;
  ref.SetSprite(std::make_shared<engine::Sprite>(engine::Sprite{name, "emoji:" + glyph}));
  return ref;
}
}  // namespace

ChatImageButton::~ChatImageButton() { Clear(); }

void ChatImageButton::OnCreated() { Bind(); }

// Init, UpdateButton and SetDisabledState call this as well as OnCreated, so whichever comes first
// binds the parts and the rest return at once.
void ChatImageButton::Bind() {
  if (_bound) return;
  _bound = true;
  BindDeclaredParts(engine::TemplateParts(sceneObject()));
}

Widgets::PopupWithText* ChatImageButton::Hint() {
  // The hints' own components are made after this one's: they are looked up when first shown.
  if (!_hint) _hint = engine::TemplateParts(sceneObject()).Find<Widgets::PopupWithText>("_hint");
  return _hint;
}

Widgets::HintWithButtons* ChatImageButton::HintButtons() {
  if (_hintWithButtons) return _hintWithButtons;
  // A failed lookup leaves the pointer null, so the next call searches again. A layout that
  // already lists its buttons keeps them; the defaults fill only an empty list.
  _hintWithButtons = engine::TemplateParts(sceneObject()).Find<Widgets::HintWithButtons>("_hintWithButtons");
  // What opens pictures to a partner: a closer relation, the partner's VIP level or a higher league.
  if (_hintWithButtons && _hintWithButtons->_buttonSettings.empty())
    _hintWithButtons->_buttonSettings = {
        {0, "ostrel_img_btn_hint_relations", "ostrel_img_btn_hint_relations_extended", EmojiSprite("relations", "💞"),
         "Grow your relation"},
        {1, "ostrel_img_btn_hint_vip", "", EmojiSprite("vip", "👑"), "Get a VIP level"},
        {2, "ostrel_img_btn_hint_leagues", "", EmojiSprite("leagues", "🏆"), "Climb the leagues"}};
  return _hintWithButtons;
}

void ChatImageButton::SetupDependencies(Services services) {
  // Must come before the services are replaced: the registration number belongs to the old
  // controller's event.
  Clear();
  _services = std::move(services);
  Subscribe();
}

// Returns the controller only while its lifetime guard holds. Once that has expired, or was never
// set, the source is asked on each call until it gives live services with a controller.
ChatImageController* ChatImageButton::Controller() {
  if (_services.alive.expired() && _source) {
    Services found = _source();
    if (!found.alive.expired() && found.images) {
      _services = std::move(found);
      // The old number belonged to an event that is gone with its services; left in place, it
      // would make Subscribe return early.
      _stateRegistration = 0;
      Subscribe();
    }
  }
  return _services.alive.expired() ? nullptr : _services.images;
}

const ModerationController* ChatImageButton::Moderation() const {
  return _services.alive.expired() ? nullptr : _services.moderation;
}

void ChatImageButton::Subscribe() {
  // A non-zero registration means already subscribed, which keeps repeated calls from adding a
  // second listener.
  if (_stateRegistration || _services.alive.expired() || !_services.images) return;
  auto self = weak<ChatImageButton>();
  _stateRegistration = _services.images->onButtonStateUpdated.Add([self] {
    if (ChatImageButton* button = self.get()) button->UpdateButton();
  });
}

void ChatImageButton::Init(ImageSelected onImageSelected, bool canUploadImage, bool isNeedShowHint,
                           std::function<void(int)> onDisabledButtonPressed) {
  Bind();
  _onImageSelected = std::move(onImageSelected);
  _canUploadImage = canUploadImage;
  _isNeedShowHint = isNeedShowHint;
  _onDisabledButtonPressed = std::move(onDisabledButtonPressed);
  // A new set-up starts from the shared state; its owner forces the disabled form again if it wants it.
  _forcedDisabled = false;
  // Called for its side effect of fetching services from the source. It subscribes only when it
  // takes new ones, so the next line restores a registration that Clear removed.
  Controller();
  Subscribe();
  UpdateButton();
}

void ChatImageButton::Clear() {
  // The event is touched only while its owner lives. Zeroing the number afterwards lets Subscribe
  // register again.
  if (!_services.alive.expired() && _services.images) _services.images->onButtonStateUpdated.RemoveRegistration(_stateRegistration);
  _stateRegistration = 0;
}

void ChatImageButton::UpdateButton() { UpdateButton(_canUploadImage, _isNeedShowHint); }

void ChatImageButton::UpdateButton(bool canUploadImage, bool isNeedShowHint) {
  Bind();
  // Shared state changes also arrive here, so the forced form is applied again instead of being
  // recoloured by them.
  if (_forcedDisabled) {
    SetDisabledState(true, _forcedExtended);
    return;
  }
  ChatImageController* controller = Controller();
  // Read after Controller(), which may just have replaced the services this takes its pointer
  // from.
  const ModerationController* moderation = Moderation();
  const bool moderationBan = moderation && moderation->isImageBanActive();
  // With no controller the button counts as enabled, and only an active image ban turns it off.
  _enabled = (!controller || controller->GetImageButtonInteractable(canUploadImage, isNeedShowHint)) && !moderationBan;
  if (_imageIc) _imageIc->SetColor(_enabled ? _activeColor : _inactiveColor);
  auto self = weak<ChatImageButton>();
  if (_enabled) {
    _onClick = [self] {
      Statistic::Send("img_button_click", "True", "");
      Utils::PhotoUtils::GetPhoto([self](const Network::FileVorl& file, bool) {
        if (ChatImageButton* button = self.get()) button->OnImageSelected(file);
      });
    };
    return;
  }
  _onClick = [self] {
    ChatImageButton* button = self.get();
    if (!button) return;
    // The ban is read again at press time, since it may have changed after the last refresh. A ban
    // shows its own error; otherwise the controller words the reason, and an empty text shows
    // nothing.
    const ModerationController* moderation = button->Moderation();
    const bool banned = moderation && moderation->isImageBanActive();
    if (banned) {
      Statistic::Send("img_button_click", "True", "");
      if (UI::Openers::hasInstance()) UI::Openers::instance()->ShowAccordingError(static_cast<int32_t>(UI::SettingsErrorType::banImage));
      return;
    }
    ChatImageController* images = button->Controller();
    button->TryShowHint(images ? images->GetImageButtonHintText() : std::string());
  };
}

void ChatImageButton::OnImageSelected(const Network::FileVorl& file) {
  // A pick counts for the cooldown even when the owner has gone meanwhile.
  if (ChatImageController* controller = Controller()) controller->StartCooldown();
  if (_onImageSelected) _onImageSelected(file);
}

void ChatImageButton::Press() {
  // Runs a copy, because the action can lead to a refresh that replaces _onClick while it is still
  // executing.
  auto click = _onClick;
  if (click) click();
}

void ChatImageButton::TryShowHint(const std::string& text) {
  if (text.empty()) return;
  _hintText = text;
  if (Widgets::PopupWithText* hint = Hint()) {
    const engine::RectTransform* rect = engine::RectTransform::Of(sceneObject());
    auto self = weak<ChatImageButton>();
    hint->Show(rect ? Utils::Extensions::GetScreenRect(rect) : engine::Rect{}, engine::Markup::Plain(text), true, false, [self] {
      if (ChatImageButton* button = self.get()) button->_hintText.clear();
    });
  } else if (UI::Openers::hasInstance()) {
    UI::Openers::instance()->ShowToastDialog(text);
  }
}

void ChatImageButton::SetDisabledState(bool isDisabled, bool isExtended) {
  Bind();
  _onClick = nullptr;
  // Stored before UpdateButton runs below: with the flag still true, that call would come straight
  // back to force the disabled form.
  _forcedDisabled = isDisabled;
  _forcedExtended = isExtended;
  if (!isDisabled) {
    if (_imageIc) _imageIc->SetColor(_activeColor);
    UpdateButton();
    return;
  }
  _enabled = false;
  if (_imageIc) _imageIc->SetColor(_inactiveColor);
  auto self = weak<ChatImageButton>();
  _onClick = [self, isExtended] {
    if (ChatImageButton* button = self.get()) button->ShowAdvancedRelationsButtonHint(isExtended);
  };
}

void ChatImageButton::ShowAdvancedRelationsButtonHint(bool isExtended) {
  Statistic::Send("img_button_click", "False", "");
  Widgets::HintWithButtons* hint = HintButtons();
  // A press while the choices are already open is counted in the statistics but does not open them
  // again.
  if (!hint || hint->sceneObject()->isActiveInTree()) return;
  auto self = weak<ChatImageButton>();
  hint->Show(
      [self](int buttonId) {
        ChatImageButton* button = self.get();
        if (!button) return;
        // Closed before the owner's callback, so whatever the owner opens does not compete with
        // this hint.
        if (button->_hintWithButtons) button->_hintWithButtons->Hide();
        if (button->_onDisabledButtonPressed) button->_onDisabledButtonPressed(buttonId);
      },
      isExtended);
}

// Registration happens as a side effect of initialising this constant, so nothing has to call it.
[[maybe_unused]] const bool kChatImageButtonRegistered = [] {
  engine::ComponentRegistry::Register<ChatImageButton>("ChatImageButton");
  return true;
}();

}  // namespace Vorl
