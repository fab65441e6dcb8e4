#pragma once
// The helix game's scene "HelixIngame": it runs one try (the model decides everything) and draws
// it every frame: the tower, ball, items and effects in the 3D view (on the hardware scene graph
// only), the playing panel's bar, count and exit confirmation, and the try's sounds on two audio
// sources. While it stands it alone takes the back key, which opens the exit confirmation.
// Its end: 0.9 s after the ball died or finished the score is handed to the app (the scene is
// unloaded there); "Yes" in the confirmation leaves without a result.
#include <array>
#include <memory>
#include <vector>

#include "engine/loop/Scene.h"
#include "progress/events/helix/HelixTry.h"
#include "ui/framework/DeclaredParts.h"

namespace engine {
class AudioSource;
class Button;
class Image;
class RectTransform;
class Scene3D;
class Text;
class UiGradient;
}  // namespace engine

namespace Vorl::HelixGame {

class HelixIngameScene : public engine::Component, public virtual UI::DeclaredParts {
 public:
  // Registers the component under its prefab name (once).
  static void EnsureRegistered();
  static constexpr const char* kPrefabName = "HelixIngameScene";

  IngameManager* manager() const { return _manager.get(); }
  // The tower's 3D view (none when the prefab lacks it).
  engine::Scene3D* world() const { return _world; }
  // The frame's drawing (the benchmark measures it apart from the model's step).
  void Draw();

 protected:
  void OnCreated() override;
  void Start() override;
  void Update() override;
  void OnDestroying() override;

 private:
  void TakeBackKey();
  void Leave();
  std::unique_ptr<IngameManager> _manager;
  // The 3D world is made on the "_world" object at creation.
  VORL_NAMED_OPTIONAL_PART(engine::SceneObject, _worldObject, "_world");
  engine::Scene3D* _world = nullptr;
  VORL_DECLARED_OPTIONAL_PART(engine::UiGradient, _background);
  VORL_DECLARED_OPTIONAL_PART(engine::RectTransform, _topBar);
  VORL_DECLARED_OPTIONAL_PART(engine::RectTransform, _levelProgressImg);
  VORL_DECLARED_OPTIONAL_PART(engine::RectTransform, _levelProgressTrack);
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _counter);
  VORL_OPTIONAL_PART(engine::Button, _exitBtn);
  VORL_OPTIONAL_PART(engine::SceneObject, _exitPanel);
  VORL_OPTIONAL_PART(engine::Button, _yesBtn);
  VORL_OPTIONAL_PART(engine::Button, _noBtn);
  // The sound manager's two sources on the scene's object: effects, played one-shot, and music.
  struct {
    engine::AudioSource* soundSource = nullptr;
    engine::AudioSource* musicSource = nullptr;
  } _sources;
  bool _musicStarted = false;
  bool _musicPaused = false;
  // The ball's last places, for its trail.
  static constexpr int kTrailLength = 7;
  std::array<engine::Vector3, kTrailLength> _trail{};
  int _trailNext = 0, _trailCount = 0;
  std::array<std::vector<int>, 3> _effectPlays;  // by kind: each effect's plays already burst
  bool _left = false;
  std::shared_ptr<char> _life = std::make_shared<char>();
};

}  // namespace Vorl::HelixGame
