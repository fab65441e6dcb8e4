#pragma once
// The end of a scene: the win or lose artwork and comment, the won scene's photo, and one main
// button whose meaning follows the next scene and the energy (continue, continue for energy,
// tasks, or replay while no new level exists), with the energy and the way back to the story
// lobby in energy mode.
#include <functional>
#include <optional>
#include <string>

#include "engine/loop/Scene.h"
#include "engine/ui/Geometry.h"
#include "engine/ui/Tween.h"
#include "games/story/StgPhotoGallery.h"
#include "ui/framework/DeclaredParts.h"

namespace engine {
class Button;
class Image;
class OpacityGroup;
class Text;
}  // namespace engine

namespace Vorl {

class EnergyBar;
class SaveTheGirlController;

// The won scene's photo on the end of a scene: it fades in once its picture has come, and a photo
// for sale says so under it.
class StgPhotoPreview : public engine::Component, public virtual UI::DeclaredParts {
 public:
  float _fadeDuration = 0.3f;

  void Show(const Config::StgPhotoData& photo, StgPhotoClicked onPhotoClicked);
  void OnPhotoUpdated(const Config::StgPhotoData& photo);
  void OnPhotoLoaded();
  void Clear();
  void SetActive(bool value) { sceneObject()->SetActive(value); }
  const std::string& id() const { return _id; }

 private:
  void Bind();
  void DrawText(const Config::StgPhotoData& photo);

  VORL_OPTIONAL_PART(engine::OpacityGroup, _canvas);
  VORL_PART(StgPhotoView, _previewPhoto);
  VORL_PART(engine::Text, _previewText);
  engine::Tween _fadeTween;
  std::string _id;
  bool _bound = false;
};

class StgWinLoseView : public engine::Component, public virtual UI::DeclaredParts {
 public:
  void Init(SaveTheGirlController* stg, std::function<void(bool)> onContinuePlay, std::function<void(bool)> onExitToLobby,
            std::function<void(bool)> onOpenQuests, std::function<void()> onOpenLevels);
  void SetWinLose(bool isWin);
  // `nextScene`: the scene the button leads to; none while no new level exists.
  void SetAndShowButton(const std::optional<std::string>& nextScene);
  void SetupButton();
  void SetComingSoonState();
  // Shows the gallery's photo of that id, when the gallery runs and has it.
  void SetPhotoPreview(const std::string& photoId, StgPhotoClicked onPhotoClicked);
  void OnExitToLobbyButtonPressed();
  void SetEnergyPanelActive(bool enable);
  void SetActive(bool value);
  void Clear();

  engine::Button* mainButton() const { return _mainButton; }
  const std::optional<std::string>& nextScene() const { return _nextScene; }
  bool isWin() const { return _isWin; }
  // The photo previewed (empty when none).
  const std::string& previewPhotoId() const;
  // The preview's hint line (the photo's price, a locked photo's way to get it).
  void SetPreviewHint(const std::string& text);

 protected:
  void OnDestroying() override { Clear(); }

 private:
  void OnMainButtonPressed();

  VORL_PART(engine::Text, _comment);
  VORL_PART(engine::Text, _btnText);
  VORL_PART(engine::Image, _btnSprite);
  VORL_BUTTON(_mainButton, OnMainButtonPressed());
  VORL_PART(engine::OpacityGroup, _buttonCanvas);
  VORL_PART(engine::Image, _bg);
  VORL_PART(engine::Image, _bgPart);
  VORL_PART(engine::SceneObject, _winLoseData);
  VORL_DECLARED_PART(EnergyBar, _energyBar);
  VORL_DECLARED_PART(StgPhotoPreview, _photoView);
  VORL_BUTTON(_exitBtn, OnExitToLobbyButtonPressed());

  SaveTheGirlController* _stg = nullptr;
  std::function<void()> _onOpenLevels;
  std::function<void(bool)> _onContinuePlay, _onExitToLobby, _onOpenQuests;
  std::optional<std::string> _nextScene;
  bool _isWin = false;
  // The button waits for its press: set once the scene has ended, cleared by the press.
  bool _buttonReady = false;
  bool _haveEnergy = false;
  engine::Color _correctColor = engine::Color::FromBytes(255, 0, 112, 255);
  engine::Color _incorrectColor = engine::Color::FromBytes(204, 0, 255, 255);
  int _energySubscription = 0;
  uint64_t _photoSubscription = 0;
  static constexpr float kButtonFadeSeconds = 0.35f;
};

}  // namespace Vorl
