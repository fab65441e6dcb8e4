#pragma once
// The voice game's bottom bar (home, game centre, messages, profile) with the unread counter and
// the profile dot, the dot's sources, and the game centre panel the bar switches to.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/reactive/Event.h"
#include "engine/loop/Scene.h"
#include "ui/framework/DeclaredParts.h"

namespace engine {
class Button;
class SceneObject;
class Toggle;
}  // namespace engine

namespace Vorl {

namespace Widgets {
class Counter;
}
struct VoiceRoomsCollaborators;

enum class VoiceGameFooterPanelTab { Home = 0, GameCenter = 1, Dialogs = 2, Profile = 3 };

// "Home", "GameCenter", "Dialogs" or "Profile"; empty for another value.
std::string VoiceGameFooterTabName(VoiceGameFooterPanelTab tab);

class IVoiceGameNotify {
 public:
  virtual ~IVoiceGameNotify() = default;
  // Whether this source wants the profile dot.
  virtual bool CheckActive() const = 0;
};

class IVoiceGameNotifySubject;

class IVoiceGameNotifyObserver {
 public:
  virtual ~IVoiceGameNotifyObserver() = default;
  virtual void UpdateNotify(IVoiceGameNotifySubject* subject) = 0;
};

class IVoiceGameNotifySubject {
 public:
  virtual ~IVoiceGameNotifySubject() = default;
  virtual void Attach(IVoiceGameNotifyObserver* observer) = 0;
  virtual void Detach(IVoiceGameNotifyObserver* observer) = 0;
  virtual void Notify() = 0;
};

// A season-pass reward waits, or a premium pass sale runs.
class VorlPassVoiceGameNotify : public IVoiceGameNotify {
 public:
  explicit VorlPassVoiceGameNotify(std::function<bool()> isActiveSale) : _isActiveSale(std::move(isActiveSale)) {}
  bool CheckActive() const override;

 private:
  std::function<bool()> _isActiveSale;
};

// The albums changed since the player last looked (their control sum differs from the stored
// one) and albums are on.
class AlbumVoiceGameNotify : public IVoiceGameNotify {
 public:
  explicit AlbumVoiceGameNotify(std::function<bool()> isEnabled) : _isEnabled(std::move(isEnabled)) {}
  bool CheckActive() const override;

 private:
  std::function<bool()> _isEnabled;
};

// Someone visited the player's profile.
class GuestVoiceGameNotify : public IVoiceGameNotify {
 public:
  bool CheckActive() const override;
};

// Asks its sources once per check whether the profile dot shows, and tells its observers.
class VoiceGameNotifyController : public IVoiceGameNotifySubject {
 public:
  // The pass, albums and guest sources, in that order; the feature switches come from `links`.
  explicit VoiceGameNotifyController(const VoiceRoomsCollaborators* links);
  // The given sources (the tests).
  explicit VoiceGameNotifyController(std::vector<std::unique_ptr<IVoiceGameNotify>> notifies) : _voiceGameNotifies(std::move(notifies)) {}

  void Attach(IVoiceGameNotifyObserver* observer) override;
  void Detach(IVoiceGameNotifyObserver* observer) override;
  void Notify() override;
  // Any source active (asked in order until the first that is), then the observers are told.
  void CheckActive();
  bool isActive() const { return _isActive; }
  void SetIsActive(bool value);

 private:
  std::vector<IVoiceGameNotifyObserver*> _observers;
  std::vector<std::unique_ptr<IVoiceGameNotify>> _voiceGameNotifies;
  bool _isActive = false;
};

// The bottom bar: four toggles of one group ("_homeToggle", "_gameCenterToggle", "_dialogsToggle",
// "_profileToggle"), the profile dot "_profileNotifyIcon" and the unread counter
// "_unreadMessageCounter".
class VoiceGameFooterPanel : public engine::Component, public IVoiceGameNotifyObserver, public virtual ::Vorl::UI::DeclaredParts {
 public:
  // A fresh dot controller (the sources asked once) and the unread count of the player.
  void Setup(const VoiceRoomsCollaborators* links);
  // The same with the given controller (the tests).
  void Setup(std::unique_ptr<VoiceGameNotifyController> controller);
  void UpdateMessageButton(int unreadMessagesCount);
  void Clear();
  void UpdateNotify(IVoiceGameNotifySubject* subject) override;
  // Switches the tab's toggle on, then raises onTabSelected.
  void SetActiveTab(VoiceGameFooterPanelTab tab);
  // Raises onTabSelected leaving the toggles as they are.
  void SetCurrentTab(VoiceGameFooterPanelTab tab);
  // A toggle that turns on makes its tab the current one; one turning off does nothing.
  void OnToggleHomeChange(bool selected) { OnToggleChange(VoiceGameFooterPanelTab::Home, selected); }
  void OnToggleGameCenterChange(bool selected) { OnToggleChange(VoiceGameFooterPanelTab::GameCenter, selected); }
  void OnToggleDialogsChange(bool selected) { OnToggleChange(VoiceGameFooterPanelTab::Dialogs, selected); }
  void OnToggleProfileChange(bool selected) { OnToggleChange(VoiceGameFooterPanelTab::Profile, selected); }
  void OnToggleChange(VoiceGameFooterPanelTab tab, bool selected);
  VoiceGameFooterPanelTab currentTab() const { return _currentTab; }
  bool isProfileDotShown() const;
  int unreadCount() const { return _unreadCount; }

  Utils::Event<VoiceGameFooterPanelTab> onTabSelected;

 protected:
  void OnCreated() override;
  void OnDestroying() override { Clear(); }

 private:
  void BindParts();
  engine::Toggle* ToggleOf(VoiceGameFooterPanelTab tab) const;
  VORL_OPTIONAL_PART(engine::Toggle, _homeToggle);
  VORL_OPTIONAL_PART(engine::Toggle, _gameCenterToggle);
  VORL_OPTIONAL_PART(engine::Toggle, _dialogsToggle);
  VORL_OPTIONAL_PART(engine::Toggle, _profileToggle);
  VORL_OPTIONAL_PART(engine::SceneObject, _profileNotifyIcon);
  VORL_DECLARED_OPTIONAL_PART(Widgets::Counter, _unreadMessageCounter);
  VoiceGameFooterPanelTab _currentTab = VoiceGameFooterPanelTab::Home;
  std::unique_ptr<VoiceGameNotifyController> _notifyController;
  int _unreadCount = 0;
  bool _listening[4] = {};
};

// One game of the game centre: "_playButton" for a game that plays, "_comingSoon" for one that
// does not yet; the root's button calls the action of an active one.
class VoiceGameGameCenterButton : public engine::Component, public virtual ::Vorl::UI::DeclaredParts {
 public:
  void Initialize(std::function<void()> onPressed, bool isActive);
  void OnButtonPressed();
  bool isActive() const { return _isActive; }

 private:
  void BindParts();
  VORL_OPTIONAL_PART(engine::SceneObject, _playButton);
  VORL_OPTIONAL_PART(engine::SceneObject, _comingSoon);
  engine::Button* _button = nullptr;
  std::function<void()> _onPressed;
  bool _isActive = false;
};

// The room games: the bottle game plays; carrom and ludo are coming.
class VoiceGameGameCenterPanel : public engine::Component, public virtual ::Vorl::UI::DeclaredParts {
 public:
  struct InitParameters {
    std::function<void()> onBottlePressed;
  };
  void Initialize(InitParameters initParameters);
  void SetActive(bool value);
  VoiceGameGameCenterButton* bottleButton() const { return _bottleButton; }
  VoiceGameGameCenterButton* carromButton() const { return _carromButton; }
  VoiceGameGameCenterButton* ludoButton() const { return _ludoButton; }

 private:
  VORL_DECLARED_OPTIONAL_PART(VoiceGameGameCenterButton, _bottleButton);
  VORL_DECLARED_OPTIONAL_PART(VoiceGameGameCenterButton, _carromButton);
  VORL_DECLARED_OPTIONAL_PART(VoiceGameGameCenterButton, _ludoButton);
};

}  // namespace Vorl
