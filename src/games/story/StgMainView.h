#pragma once
// The story lobby: the level's title and background, the energy, and the ways from it (play,
// quests with the rewards waiting, the gallery with its new photos, levels, the energy pack
// and the exit).
#include <functional>
#include <string>

#include "engine/loop/Scene.h"
#include "ui/framework/DeclaredParts.h"

namespace engine {
class Button;
class Text;
}  // namespace engine
class RemoteRawImage;

namespace Vorl {

class EnergyBar;
class SaveTheGirlController;
namespace Config {
struct StgScene;
}

class StgMainView : public engine::Component, public virtual UI::DeclaredParts {
 public:
  struct Callbacks {
    std::function<void()> onPlayNowPressed, onQuestsPressed, onPhotoGalleryPressed, onLevelsPressed, onExitPressed;
    std::function<void()> onBuyEnergyPressed;
  };
  void Init(SaveTheGirlController* stg, const Config::StgScene* currentStgScene, Callbacks callbacks);
  void UpdateMainView(const Config::StgScene* scene);
  void SetBackground();
  void SetTitle();
  void Clear();
  void SetActive(bool value) { sceneObject()->SetActive(value); }
  // Redraws what follows the energy, the tasks and the store (back in the lobby).
  void Redraw();
  // A line for the player above the play button; empty hides it.
  void ShowError(const std::string& text);
  const std::string& errorText() const { return _error; }
  engine::Button* playButton() const { return _playButton; }
  engine::Button* buyEnergyButton() const { return _buyEnergyButton; }
  const std::string& backgroundUrl() const { return _backgroundUrl; }

  void OnChangedQuestCount();
  void OnPhotoCountChanged();

 protected:
  void OnDestroying() override { Clear(); }

 private:
  void OnPlayNowButtonPressed() { Call(_onPlayNowPressed); }
  void OnBackPressed() { Call(_onExitPressed); }
  void OnLevelsButtonPressed() { Call(_onLevelsPressed); }
  void OnQuestsButtonPressed() { Call(_onQuestsPressed); }
  void OnPhotoGalleryButtonPressed() { Call(_onPhotoGalleryPressed); }
  void OnBuyEnergyButtonPressed() { Call(_onBuyEnergyPressed); }
  static void Call(const std::function<void()>& f) {
    if (f) f();
  }
  void DrawBuyEnergyButton();

  VORL_DECLARED_OPTIONAL_PART(RemoteRawImage, _bg);
  VORL_PART(engine::Text, _title);
  VORL_DECLARED_PART(EnergyBar, _energyBar);
  VORL_BUTTON(_dailyTaskButton, OnQuestsButtonPressed());
  VORL_PART(engine::Text, _dailyTaskButtonText);
  VORL_BUTTON(_photoGalleryButton, OnPhotoGalleryButtonPressed());
  VORL_PART(engine::Text, _photoGalleryButtonText);
  VORL_BUTTON(_playButton, OnPlayNowButtonPressed());
  VORL_BUTTON(_exitButton, OnBackPressed());
  VORL_OPTIONAL_BUTTON(_levelsButton, OnLevelsButtonPressed());
  VORL_PART(engine::Text, _lobbyMessage);
  VORL_BUTTON(_buyEnergyButton, OnBuyEnergyButtonPressed());
  VORL_PART(engine::Text, _buyEnergyText);

  SaveTheGirlController* _stg = nullptr;
  std::function<void()> _onLevelsPressed, _onExitPressed, _onPlayNowPressed;
  std::function<void()> _onQuestsPressed, _onPhotoGalleryPressed, _onBuyEnergyPressed;
  std::string _currentStgScene;
  std::string _error;
  std::string _backgroundUrl;
  uint64_t _questCountSubscription = 0;
  uint64_t _photoSubscription = 0;
};

}  // namespace Vorl
