#pragma once
// The lobby's play buttons: the bottle room, the voice rooms and truth-or-dare. Which buttons show
// and what each opens follow the edition's modules: the truth-or-dare and voice-communication
// records may be absent, and then their buttons keep the plain bottle-room form.

#include <functional>
#include <string>

#include "core/utils/common/ValidateComponent.h"
#include "ui/framework/DeclaredParts.h"
#include "net/records/RoomStateRecords.h"

namespace engine {
class Button;
class SceneObject;
class RectTransform;
class Text;
}  // namespace engine

namespace Vorl::UI {

class LobbyPlayButtonsPanel : public Vorl::Utils::ValidateComponent, public virtual DeclaredParts {
 public:
  using GoToRoom = std::function<void(bool isVoiceRoom, RoomPlayTypeEnum roomPlayType)>;
  void Init(GoToRoom goToRoomHandle, std::function<void()> goToSpeakersRoom);
  engine::SceneObject* toDButtonHintPoint() const { return _toDButtonHintPoint; }

  engine::Button* vorlRoomButton() const { return _vorlRoomButton; }
  engine::Button* speakersRoomButton() const { return _speakersRoomButton; }
  engine::Button* toDButton() const { return _toDButton; }
  // What each caption shows (the texts may be left out of a layout).
  const std::string& vorlRoomCaption() const { return _vorlRoomCaption; }
  const std::string& speakersRoomCaption() const { return _speakersRoomCaption; }

 protected:
  void OnCreated() override;

 private:
  void BindParts();
  void SetCaption(engine::Text* text, std::string& kept, const std::string& caption);
  void SetAction(engine::Button* button, int& token, std::function<void()> action);

  VORL_OPTIONAL_PART(engine::Button, _vorlRoomButton);
  VORL_OPTIONAL_PART(engine::Button, _speakersRoomButton);
  VORL_OPTIONAL_PART(engine::Button, _toDButton);
  VORL_OPTIONAL_PART(engine::SceneObject, _toDButtonHintPoint);
  // The mini games, while their module is on.
  VORL_OPTIONAL_PART(engine::Button, _miniGamesButton);
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _vorlRoomButtonText);
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _speakersRoomButtonText);
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _toDButtonText);
  int _vorlToken = 0, _speakersToken = 0, _todToken = 0, _miniGamesToken = 0;
  std::string _vorlRoomCaption, _speakersRoomCaption;
  bool _bound = false;
};

// The mini-games lobby's bottle-or-spy choice.
class LobbyGameSelector : public engine::Component {
 public:
  void Init(std::function<void(const std::string&)> onGamePressed) { _onGamePressed = std::move(onGamePressed); }
  void OnVorlButtonPressed() {
    if (_onGamePressed) _onGamePressed("bottle");
  }
  void OnSpyButtonPressed() {
    if (_onGamePressed) _onGamePressed("spyfall");
  }
  engine::SceneObject* GetTutorialButton() const { return _spyButton; }
  engine::RectTransform* GetTutorialButtonTransform() const;
  // The hint type the mini-games lobby shows at the spy button, from below.
  static constexpr const char* kTutorialHintType = "SpyHint";
  engine::SceneObject* _spyButton = nullptr;

 private:
  std::function<void(const std::string&)> _onGamePressed;
};

}  // namespace Vorl::UI
