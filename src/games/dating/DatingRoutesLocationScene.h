#pragma once
// The date tab's location scene: the current intro scene (a speaker's line, the characters shown
// or hidden, its animations, a pointing hand inviting a tap) and, on the main scene, the
// characters' idle hints in turn. The panel owns every routine it starts and stops them when it
// shows another scene or goes; a scene reports its end once, at its locked animation's end or,
// without one, at its last.

#include <cstdint>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "engine/loop/Routine.h"
#include "engine/loop/Scene.h"
#include "games/dating/DatingRoutesDialogViews.h"

namespace engine {
class SceneObject;
}

namespace Vorl {

class DatingRoutesController;
namespace Config {
struct DatingRoutesAnimation;
struct DatingRoutesLocation;
struct DatingRoutesSceneInfo;
}  // namespace Config

// The animated parts a location plays; a scene animation's type names one of them.
enum class DatingRoutesAnimationType { BottleSpin = 0, MiraBowVorl = 1 };
const char* DatingRoutesAnimationTypeName(DatingRoutesAnimationType type);

// An animated part of a location's layout ("_anim_" and its type's name): shown and told to
// play ("IsAnim") while its animation runs.
struct DatingRoutesAnimationComponent {
  DatingRoutesAnimationType type = DatingRoutesAnimationType::BottleSpin;
  engine::Weak<engine::SceneObject> animator;
};

// A character of the scene: the figure, and its line for the intro and the idle hints.
class DatingRoutesCharacter {
 public:
  void Bind(engine::SceneObject* figure, engine::SceneObject* line, std::string actorType);
  void Initialize(const engine::Markup& text, const std::string& actorName, const std::vector<Config::DatingRoutesAnswer>& answers);
  void ShowHint(const engine::Markup& text, const std::string& actorName);
  void HideTextLine();
  void SetActive(bool value);
  const std::string& actorType() const { return _actorType; }
  bool active() const { return _active; }
  DatingRoutesLineWithAnswers& line() { return _lineWithName; }

 private:
  engine::SceneObject* _figure = nullptr;
  DatingRoutesLineWithAnswers _lineWithName;
  std::string _actorType;
  bool _active = false;
};

// The pointing hand: shown on an intro scene without animations, never on the main one.
class DatingRoutesHandAnimView {
 public:
  void Bind(engine::SceneObject* hand) { _handHelp = hand; }
  void UpdateState(const Config::DatingRoutesSceneInfo* scene);
  bool visible() const { return _visible; }

 private:
  engine::SceneObject* _handHelp = nullptr;
  bool _visible = false;
};

// The idle hints of the main scene: each of the three once, in a shuffled order, on a character
// picked at random, 5 s apart and 5 s long; none while a quest runs.
class DatingRoutesLocationHintController {
 public:
  static constexpr float hintDelayTime = 5.f;
  struct HintsLocales {
    std::string key;
    std::string defaultValue;
  };
  DatingRoutesLocationHintController();
  ~DatingRoutesLocationHintController();
  // The random source of the order and of the speakers (a test gives a seeded one).
  void SetRandom(std::mt19937 random) { _random = random; }
  void Initialize(const Config::DatingRoutesLocation* location, DatingRoutesController* controller,
                  std::vector<DatingRoutesCharacter*> characters);
  void StartHintLoop();
  void StopHintLoop();
  std::string GetCharacterName(const std::string& actorType) const;
  const std::vector<HintsLocales>& hints() const { return _hintsTexts; }
  bool running() const { return _hintRoutine.IsRunning(); }

 private:
  engine::Routine HintLoop(std::weak_ptr<char> life);
  std::vector<DatingRoutesCharacter*> _characters;
  std::string _locationId;
  DatingRoutesController* _datingRoutesController = nullptr;
  std::vector<HintsLocales> _hintsTexts;
  std::mt19937 _random{std::random_device{}()};
  engine::RoutineHandle _hintRoutine;
  std::shared_ptr<char> _life = std::make_shared<char>(0);
};

class DatingRoutesLocationPanel {
 public:
  // The end of a scene's animation: `sceneEnded` once a scene, at its locked or last animation.
  using AnimationComplete = std::function<void(const Config::DatingRoutesAnimation& animation, bool sceneEnded)>;
  struct Parts {
    engine::SceneObject* infoTextLine = nullptr;
    engine::SceneObject* userTextLine = nullptr;
    engine::SceneObject* userWomanTextLine = nullptr;
    engine::SceneObject* handAnim = nullptr;
    // The animated parts by animation type ("_anim_" and the type); their picture plays while shown.
    engine::SceneObject* root = nullptr;
  };
  ~DatingRoutesLocationPanel();
  void Bind(const Parts& parts);
  // The components every location shares, handed over by the loader.
  void SetInfoTextLine(engine::SceneObject* infoTextLine);
  void SetUserTextLine(engine::SceneObject* userTextLine);
  void SetUserWomanTextLine(engine::SceneObject* userTextLine);
  void SetDatingRoutesHandAnimView(engine::SceneObject* handAnimView);
  void SetCharacters(std::vector<DatingRoutesCharacter*> characters) { _characters = std::move(characters); }
  // A location's layout: its character places ("_girl" and "_girlLine" with the place's number)
  // stand, in order, for the characters of the location shown, and its animated parts play.
  static constexpr int kPlaces = 3;
  void BindLayout(engine::SceneObject* layout);
  DatingRoutesCharacter& place(int index) { return _places[index]; }
  const std::vector<DatingRoutesCharacter*>& characters() const { return _characters; }
  void Initialize(const Config::DatingRoutesLocation* location, DatingRoutesController* controller, AnimationComplete onAnimationComplete);
  void CharactersSetActive(bool value);
  void StopHintLoop();
  void HideAllTextLines();
  // Stops the scene's animations and hints: a scene left or a screen gone reports nothing more.
  void Clear();

  DatingRoutesLocationHintController& hintController() { return _locationHintController; }
  DatingRoutesHandAnimView& hand() { return _handAnim; }
  DatingRoutesLineWithName& infoLine() { return _infoTextLine; }
  DatingRoutesLineWithName& userLine() { return _userTextLine; }
  const std::string& shownSceneId() const { return _sceneId; }
  int runningAnimations() const { return _running; }

 private:
  // The current intro scene, while the location has intro scenes.
  void CheckIntro(const Config::DatingRoutesLocation& location);
  // The idle hints, on the main scene.
  void CheckHints(const Config::DatingRoutesLocation& location);
  // The layout's animated parts by type; a part of a type this app does not know is left out.
  void CollectAnimationComponents();
  const DatingRoutesAnimationComponent* FindAnimationComponent(const std::string& type) const;
  void InitIntroScene();
  void InitIntroText(const Config::DatingRoutesSceneInfo& scene);
  void InitIntroAnimation(const Config::DatingRoutesSceneInfo& scene);
  engine::Routine AnimationCoroutine(std::weak_ptr<char> life, Config::DatingRoutesAnimation animation, bool endsScene);
  std::string GetUserName() const;
  Parts _parts;
  std::vector<DatingRoutesAnimationComponent> _animationComponents;
  DatingRoutesLineWithName _infoTextLine, _userTextLine, _userWomanTextLine;
  DatingRoutesHandAnimView _handAnim;
  DatingRoutesLocationHintController _locationHintController;
  std::vector<DatingRoutesCharacter*> _characters;
  DatingRoutesCharacter _places[kPlaces];
  engine::SceneObject* _placeFigures[kPlaces] = {};
  engine::SceneObject* _placeLines[kPlaces] = {};
  bool _hasLayout = false;
  DatingRoutesController* _datingRoutesController = nullptr;
  AnimationComplete _onAnimationComplete;
  std::string _locationId, _sceneId;
  std::vector<engine::RoutineHandle> _animations;
  std::vector<engine::Weak<engine::SceneObject>> _shownParts;
  int _running = 0;
  bool _sceneReported = false;
  std::shared_ptr<char> _life = std::make_shared<char>(0);
};

}  // namespace Vorl
