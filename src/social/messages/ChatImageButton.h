#pragma once
// The picture button of every chat (the room chat, a conversation, the room's messenger): it
// colours itself by whether a picture may go now, opens the gallery picker, starts the cooldown
// after a pick and, while it may not, tells why in its hint.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "core/reactive/Event.h"
#include "engine/loop/Scene.h"
#include "engine/ui/Geometry.h"
#include "ui/framework/DeclaredParts.h"

namespace engine {
class Button;
class Graphic;
}  // namespace engine

namespace Vorl {

class ChatImageController;
class ModerationController;
namespace Network {
struct FileVorl;
}
namespace Widgets {
class PopupWithText;
class HintWithButtons;
}  // namespace Widgets

class ChatImageButton : public engine::Component, public virtual UI::DeclaredParts {
 public:
  using ImageSelected = std::function<void(const Network::FileVorl&)>;
  // Template parts: "_imageBtn" (the root's Button when missing), "_imageIc", "_hint" and
  // "_hintWithButtons" (both optional).
  engine::Color _activeColor{0.32f, 0.47f, 0.57f, 1};
  engine::Color _inactiveColor{0.77f, 0.77f, 0.77f, 1};

  ~ChatImageButton() override;
  // The state every button follows; `alive` guards the two services' lifetime (the game's).
  struct Services {
    ChatImageController* images = nullptr;
    const ModerationController* moderation = nullptr;
    std::weak_ptr<void> alive;
  };
  void SetupDependencies(Services services);
  // For an owner that gets its game later than its button shows: asked until it answers.
  void SetServicesSource(std::function<Services()> source) { _source = std::move(source); }
  void Init(ImageSelected onImageSelected, bool canUploadImage, bool isNeedShowHint,
            std::function<void(int)> onDisabledButtonPressed);
  void UpdateButton();
  // Forces the disabled look whose press explains the relation the partner still lacks.
  void SetDisabledState(bool isDisabled, bool isExtended);
  void Clear();

  bool isEnabledLook() const { return _enabled; }
  // The hint's text while it shows; empty otherwise.
  const std::string& hintText() const { return _hintText; }
  void Press();
  // The disabled form's choices; null when the layout has none.
  Widgets::HintWithButtons* hintWithButtons() { return HintButtons(); }

 protected:
  void OnCreated() override;
  void OnDestroying() override { Clear(); }

 private:
  void Bind();
  Widgets::PopupWithText* Hint();
  Widgets::HintWithButtons* HintButtons();
  void UpdateButton(bool canUploadImage, bool isNeedShowHint);
  void TryShowHint(const std::string& text);
  void ShowAdvancedRelationsButtonHint(bool isExtended);
  void OnImageSelected(const Network::FileVorl& file);
  ChatImageController* Controller();

  bool _bound = false;
  VORL_BUTTON_OR_OWN(_imageBtn, Press());
  VORL_DECLARED_OPTIONAL_PART(engine::Graphic, _imageIc);
  Widgets::PopupWithText* _hint = nullptr;
  Widgets::HintWithButtons* _hintWithButtons = nullptr;
  const ModerationController* Moderation() const;
  void Subscribe();
  Services _services;
  std::function<Services()> _source;
  uint64_t _stateRegistration = 0;
  ImageSelected _onImageSelected;
  std::function<void(int)> _onDisabledButtonPressed;
  std::function<void()> _onClick;
  // The disabled form set by its owner outlasts the refreshes of the shared picture state.
  bool _forcedDisabled = false;
  bool _forcedExtended = false;
  bool _canUploadImage = false;
  bool _isNeedShowHint = false;
  bool _enabled = false;
  std::string _hintText;
};

}  // namespace Vorl
