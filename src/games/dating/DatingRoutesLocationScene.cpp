/*
 * Binds a location's characters to its layout, draws the current intro scene and, on the main
 * scene, runs the idle hints. DatingRoutesLocationPanel::Initialize is the way in: it fills the
 * places, then calls CheckIntro and CheckHints, so Bind or BindLayout has to come first. A change
 * of scene id clears the last scene and starts one routine per animation, and each routine reports
 * its end through the stored callback. Routines hold a weak reference to _life and test it after
 * each wait, so replacing _life in Clear ends any routine that still resumes.
 */
#include "games/dating/DatingRoutesLocationScene.h"

#include <algorithm>

#include "core/reactive/CoroutinesHost.h"
#include "core/utils/log/Logg.h"
#include "core/utils/text/LocalizationData.h"
#include "data/config/DatingRoutesConfigRecords.h"
#include "data/player/PlayerStats.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Prefab.h"
#include "games/dating/DatingRoutesController.h"
#include "games/dating/DatingRoutesDialogPlayer.h"
#include "net/records/Profile.h"

namespace Vorl {

using Config::DatingRoutesAnimation;
using Config::DatingRoutesSceneInfo;
using Merovint::Utils::CoroutinesHost;

namespace {
// The animator parameter of an animated part while its animation plays.
constexpr const char* kDatingIsAnimParameter = "IsAnim";
}  // namespace

// ---- A character

void DatingRoutesCharacter::Bind(engine::SceneObject* figure, engine::SceneObject* line, std::string actorType) {
  _figure = figure;
  _lineWithName.Bind(line);
  _actorType = std::move(actorType);
}

void DatingRoutesCharacter::Initialize(const engine::Markup& text, const std::string& actorName,
                                       const std::vector<Config::DatingRoutesAnswer>& answers) {
  // An intro scene's answers are only shown.
  _lineWithName.Initialize(text, actorName, answers, nullptr, nullptr);
}

// Draws through the same line object as the intro speech, with an empty answer list, so a hint
// takes the place of whatever that character's line held.
void DatingRoutesCharacter::ShowHint(const engine::Markup& text, const std::string& actorName) {
  _lineWithName.Initialize(text, actorName, {}, nullptr, nullptr);
}

void DatingRoutesCharacter::HideTextLine() {
  _lineWithName.RemoveAllAnswers();
  _lineWithName.SetActive(false);
}

void DatingRoutesCharacter::SetActive(bool value) {
  // Kept apart from the figure, so active() answers for a character bound without one too. The
  // text line is not touched here.
  _active = value;
  DatingRoutesPartActive(_figure, value);
}

// ---- The hand

void DatingRoutesHandAnimView::UpdateState(const DatingRoutesSceneInfo* scene) {
  // A scene with animations ends by itself and gets no hand. An intro scene with an empty
  // animation list gives true, while the main scene and a null scene give false.
  _visible = scene && scene->animations.empty() && scene->id != DatingRoutesSceneInfoType::main;
  DatingRoutesPartActive(_handHelp, _visible);
}

// ---- The idle hints

DatingRoutesLocationHintController::DatingRoutesLocationHintController()
    : _hintsTexts{{"ostrel_dating_routes_girls_auto_hint_1", "See my photos in the album"},
                  {"ostrel_dating_routes_girls_auto_hint_2", "Do not forget to complete the task to get my photo"},
                  {"ostrel_dating_routes_girls_auto_hint_3", "Talk to another girl, she longs for your attention"}} {}

// Stops the routine directly instead of calling StopHintLoop, which would walk _characters. Those
// pointers are not owned here, and the panel's _places are declared after this controller, so they
// are destroyed before it.
DatingRoutesLocationHintController::~DatingRoutesLocationHintController() { CoroutinesHost::StopCoroutine(_hintRoutine); }

void DatingRoutesLocationHintController::Initialize(const Config::DatingRoutesLocation* location, DatingRoutesController* controller,
                                                    std::vector<DatingRoutesCharacter*> characters) {
  _locationId = location ? location->id : std::string();
  _datingRoutesController = controller;
  _characters = std::move(characters);
  // The fields above are set even when this returns, so a null location leaves an empty
  // _locationId and GetCharacterName then finds no match for a location with an id.
  if (!location || _characters.empty()) return;
  std::shuffle(_hintsTexts.begin(), _hintsTexts.end(), _random);
  // A missing controller counts as no quest, so the hints run then too.
  if (!controller || !controller->GetActiveQuest()) StartHintLoop();
}

void DatingRoutesLocationHintController::StartHintLoop() {
  // Keeps it to one hint routine at a time, and hides the characters' lines before the first wait
  // begins.
  StopHintLoop();
  _hintRoutine = CoroutinesHost::StartCoroutine(HintLoop(_life));
}

void DatingRoutesLocationHintController::StopHintLoop() {
  CoroutinesHost::StopCoroutine(_hintRoutine);
  _hintRoutine = {};
  // Hides the line of each character, whoever is speaking, so text that InitIntroText put on a
  // character goes as well. Callers that draw such text must do it after this call.
  for (DatingRoutesCharacter* character : _characters) character->HideTextLine();
}

std::string DatingRoutesLocationHintController::GetCharacterName(const std::string& actorType) const {
  const Config::DatingRoutesLocation* location = _datingRoutesController ? _datingRoutesController->GetCurrentLocation() : nullptr;
  // The name comes from the controller's current location, which may have moved on since
  // Initialize. A different id gives an empty name rather than one from another location.
  if (!location || location->id != _locationId) return {};
  for (const auto& girl : location->girls)
    if (girl.id == actorType) return girl.name;
  return {};
}

// Waits before and after each hint, then ends without repeating. With three hints and a delay of 5
// s they appear at 5, 15 and 25 s, and the last is hidden at 30 s. The weak pointer lives in the
// routine's own frame, so it can be tested even when the controller is gone.
engine::Routine DatingRoutesLocationHintController::HintLoop(std::weak_ptr<char> life) {
  // A copy, so a later shuffle of _hintsTexts cannot change the list while this loop walks it.
  const std::vector<HintsLocales> hints = _hintsTexts;
  for (const HintsLocales& hint : hints) {
    co_await engine::WaitSeconds(hintDelayTime);
    if (life.expired() || _characters.empty()) co_return;
    // Both bounds of the distribution are inclusive, hence size() - 1: three characters give 0 to
    // 2. An empty list would wrap that bound around, which the check above prevents. The same
    // character may be drawn twice running.
    DatingRoutesCharacter* speaker = _characters[std::uniform_int_distribution<size_t>(0, _characters.size() - 1)(_random)];
    speaker->ShowHint(engine::Markup::Plain(LocalizationData::instance().GetString(hint.key, hint.defaultValue)),
                      GetCharacterName(speaker->actorType()));
    co_await engine::WaitSeconds(hintDelayTime);
    // Tested again because the controller, and the speaker with it, may have gone during the wait.
    if (life.expired()) co_return;
    speaker->HideTextLine();
  }
}

// ---- The panel

// The characters are the screen view's, which may have destroyed them already: only the routines
// stop here (the hint controller stops its own), and no line or part is touched.
DatingRoutesLocationPanel::~DatingRoutesLocationPanel() {
  for (const auto& handle : _animations) CoroutinesHost::StopCoroutine(handle);
}

// The setters write the same fields again and bind the views to them; root has no setter and is
// read from _parts by CollectAnimationComponents. _hasLayout is not set here, so without a layout
// Initialize keeps the characters given through SetCharacters.
void DatingRoutesLocationPanel::Bind(const Parts& parts) {
  _parts = parts;
  SetInfoTextLine(parts.infoTextLine);
  SetUserTextLine(parts.userTextLine);
  SetUserWomanTextLine(parts.userWomanTextLine);
  SetDatingRoutesHandAnimView(parts.handAnim);
  CollectAnimationComponents();
}

void DatingRoutesLocationPanel::SetInfoTextLine(engine::SceneObject* infoTextLine) {
  _parts.infoTextLine = infoTextLine;
  _infoTextLine.Bind(infoTextLine);
}

void DatingRoutesLocationPanel::SetUserTextLine(engine::SceneObject* userTextLine) {
  _parts.userTextLine = userTextLine;
  _userTextLine.Bind(userTextLine);
}

void DatingRoutesLocationPanel::SetUserWomanTextLine(engine::SceneObject* userTextLine) {
  _parts.userWomanTextLine = userTextLine;
  _userWomanTextLine.Bind(userTextLine);
}

void DatingRoutesLocationPanel::SetDatingRoutesHandAnimView(engine::SceneObject* handAnimView) {
  _parts.handAnim = handAnimView;
  _handAnim.Bind(handAnimView);
}

void DatingRoutesLocationPanel::CollectAnimationComponents() {
  // Emptied before the root check, so a null root leaves no parts of the last layout in the list.
  _animationComponents.clear();
  if (!_parts.root) return;
  const engine::TemplateParts parts(_parts.root);
  // A new animation type has to be added to this list as well as to the enum, or its part is not
  // found. The parts are held weakly, so one destroyed with its layout reads as null.
  for (DatingRoutesAnimationType type : {DatingRoutesAnimationType::BottleSpin, DatingRoutesAnimationType::MiraBowVorl})
    if (engine::SceneObject* part = parts.FindObject(std::string("_anim_") + DatingRoutesAnimationTypeName(type)))
      _animationComponents.push_back({type, part->weak()});
}

// Compares by name, and an unknown type gives null. The pointer is into _animationComponents and
// is good until the next CollectAnimationComponents, so it must not be kept across a wait.
const DatingRoutesAnimationComponent* DatingRoutesLocationPanel::FindAnimationComponent(const std::string& type) const {
  for (const DatingRoutesAnimationComponent& component : _animationComponents)
    if (type == DatingRoutesAnimationTypeName(component.type)) return &component;
  return nullptr;
}

// Leaves _sceneId as it is: drawing the same scene after a bare Clear does not start its
// animations again. BindLayout empties the id for that purpose.
void DatingRoutesLocationPanel::Clear() {
  for (const auto& handle : _animations) CoroutinesHost::StopCoroutine(handle);
  _animations.clear();
  // Stopped routines do not reach their own decrement, so the count is reset here.
  _running = 0;
  // A scene left mid-animation leaves none of its pictures behind.
  for (const auto& part : _shownParts)
    if (engine::SceneObject* object = part.get()) object->SetActive(false);
  _shownParts.clear();
  // The old token has no other owner, so the weak pointers of earlier routines expire and a
  // routine that still resumes returns before it touches the count or the callback.
  _life = std::make_shared<char>(0);
  _locationHintController.StopHintLoop();
}

void DatingRoutesLocationPanel::BindLayout(engine::SceneObject* layout) {
  // The last layout's scene is over: its routines stop and the new layout starts its scene afresh.
  Clear();
  // With no id kept, the next scene that has one counts as new, even if it is the scene shown on
  // the last layout.
  _sceneId.clear();
  _shownParts.clear();
  _parts.root = layout;
  _hasLayout = layout != nullptr;
  CollectAnimationComponents();
  const engine::TemplateParts parts(layout);
  // Looks up "_girl0" to "_girl2" and "_girlLine0" to "_girlLine2" once per layout. Which
  // character stands where is decided later, in Initialize.
  for (int i = 0; i < kPlaces; ++i) {
    _placeFigures[i] = layout ? parts.FindObject("_girl" + std::to_string(i)) : nullptr;
    _placeLines[i] = layout ? parts.FindObject("_girlLine" + std::to_string(i)) : nullptr;
  }
}

void DatingRoutesLocationPanel::Initialize(const Config::DatingRoutesLocation* location, DatingRoutesController* controller,
                                           AnimationComplete onAnimationComplete) {
  // Stored before the checks below, since InitIntroScene reads the controller and its routines
  // call back through _onAnimationComplete.
  _datingRoutesController = controller;
  _onAnimationComplete = std::move(onAnimationComplete);
  _locationId = location ? location->id : std::string();
  if (_hasLayout) {
    // The places stand for the location's characters in order; a place without one stays empty.
    _characters.clear();
    for (int i = 0; i < kPlaces; ++i) {
      const size_t index = static_cast<size_t>(i);
      // With two characters, places 0 and 1 are filled and place 2 is bound to an empty actor type
      // and switched off. Characters beyond the third get no place.
      const bool has = location && index < location->girls.size();
      _places[i].Bind(_placeFigures[i], _placeLines[i], has ? location->girls[index].id : std::string());
      if (has) _characters.push_back(&_places[i]);
      else _places[i].SetActive(false);
    }
  }
  if (!location) return;
  // The intro goes first: on a new scene id it calls Clear, which would stop a hint loop started
  // before it.
  CheckIntro(*location);
  CheckHints(*location);
}

void DatingRoutesLocationPanel::CheckIntro(const Config::DatingRoutesLocation& location) {
  if (!location.intro.empty()) InitIntroScene();
}

void DatingRoutesLocationPanel::CheckHints(const Config::DatingRoutesLocation& location) {
  if (_datingRoutesController && _datingRoutesController->IsMainScene())
    _locationHintController.Initialize(&location, _datingRoutesController, _characters);
}

void DatingRoutesLocationPanel::HideAllTextLines() {
  _infoTextLine.SetActive(false);
  _userTextLine.SetActive(false);
  _userWomanTextLine.SetActive(false);
  for (DatingRoutesCharacter* character : _characters) character->HideTextLine();
}

void DatingRoutesLocationPanel::CharactersSetActive(bool value) {
  // Places without a character are not in this list, so showing the characters does not bring an
  // empty place back.
  for (DatingRoutesCharacter* character : _characters) character->SetActive(value);
}

void DatingRoutesLocationPanel::StopHintLoop() { _locationHintController.StopHintLoop(); }

void DatingRoutesLocationPanel::InitIntroScene() {
  // Comes before the scene is looked up, so a location with no current scene is left without text,
  // and a new speaker does not appear beside the last one.
  HideAllTextLines();
  const DatingRoutesSceneInfo* scene = _datingRoutesController ? _datingRoutesController->GetCurrentIntroScene() : nullptr;
  const std::string sceneId = scene ? scene->id : std::string();
  // The same scene drawn again keeps its animations; another scene stops the last one's.
  if (sceneId != _sceneId) {
    // Must run before InitIntroText, because stopping the hints hides the characters' lines.
    Clear();
    _sceneId = sceneId;
    // Each new scene may report its end once; AnimationCoroutine sets the flag again.
    _sceneReported = false;
    if (scene) InitIntroAnimation(*scene);
  }
  if (!scene) return;
  CharactersSetActive(!scene->isHideCharacters);
  InitIntroText(*scene);
  _handAnim.UpdateState(scene);
}

std::string DatingRoutesLocationPanel::GetUserName() const {
  PlayerStats* stats = _datingRoutesController ? _datingRoutesController->playerStats() : nullptr;
  return stats ? stats->profile().firstName : std::string();
}

void DatingRoutesLocationPanel::InitIntroText(const DatingRoutesSceneInfo& scene) {
  const engine::Markup text = DatingRoutesTextWithName(scene.text, GetUserName());
  if (scene.actor == DatingRoutesActorsType::me) {
    _userTextLine.Initialize(text, GetUserName());
  } else if (scene.actor == DatingRoutesActorsType::meWoman) {
    _userWomanTextLine.Initialize(text, GetUserName());
  } else if (scene.actor == DatingRoutesActorsType::narrator) {
    _infoTextLine.Initialize(text, scene.actorName);
  } else if (scene.actor != "none") {
    // The first character whose actorType equals the scene's actor speaks. If none matches, the
    // lines stay hidden as HideAllTextLines left them.
    for (DatingRoutesCharacter* character : _characters)
      if (character->actorType() == scene.actor) {
        character->Initialize(text, scene.actorName, scene.answers);
        break;
      }
  }
}

void DatingRoutesLocationPanel::InitIntroAnimation(const DatingRoutesSceneInfo& scene) {
  // The scene ends at its locked animation's end, or at its last when none is locked.
  const auto locked = std::find_if(scene.animations.begin(), scene.animations.end(), [](const DatingRoutesAnimation& a) { return a.isLocked; });
  size_t last = 0;
  float lastEnd = -1;
  for (size_t i = 0; i < scene.animations.size(); ++i) {
    const float end = std::max(scene.animations[i].delay, 0.f) + std::max(scene.animations[i].duration, 0.f);
    // On a tie the later entry wins: delay 0 with duration 3 and delay 1 with duration 2 both end
    // at 3, so the second one ends the scene. Starting lastEnd at -1 lets an animation of zero
    // length be picked.
    if (end >= lastEnd) {
      lastEnd = end;
      last = i;
    }
  }
  for (size_t i = 0; i < scene.animations.size(); ++i) {
    // A locked animation wins over a longer one. If it ends at 2 s and another at 5 s, the scene
    // is reported at 2 s and the other calls back later with false, provided the scene is still
    // shown.
    const bool endsScene = locked != scene.animations.end() ? static_cast<size_t>(locked - scene.animations.begin()) == i : i == last;
    ++_running;
    // The routine takes the animation by value, so its waits do not depend on the scene record
    // staying in place.
    _animations.push_back(CoroutinesHost::StartCoroutine(AnimationCoroutine(_life, scene.animations[i], endsScene)));
  }
}

engine::Routine DatingRoutesLocationPanel::AnimationCoroutine(std::weak_ptr<char> life, DatingRoutesAnimation animation, bool endsScene) {
  if (animation.delay > 0) co_await engine::WaitSeconds(animation.delay);
  if (life.expired()) co_return;
  // Looked up after the delay, so the part is taken from the layout bound at that moment.
  const DatingRoutesAnimationComponent* component = FindAnimationComponent(animation.type);
  engine::SceneObject* part = component ? component->animator.get() : nullptr;
  // A type the layout has no part for still takes its time: a locked scene is never stuck on it.
  if (!part) Logg::Log("[DatingRoutesLocationPanel] no animated part for " + animation.type);
  DatingRoutesPartActive(part, true);
  engine::Animator* animator = part ? part->FindComponent<engine::Animator>() : nullptr;
  if (animator) animator->SetBool(kDatingIsAnimParameter, true);
  // Remembered so that Clear can hide the part if the scene is left before the duration is over.
  if (part) _shownParts.push_back(part->weak());
  co_await engine::WaitSeconds(std::max(animation.duration, 0.f));
  if (life.expired()) co_return;
  // The part may have gone with its layout meanwhile.
  component = part ? FindAnimationComponent(animation.type) : nullptr;
  part = component ? component->animator.get() : nullptr;
  animator = part ? part->FindComponent<engine::Animator>() : nullptr;
  if (animator) animator->SetBool(kDatingIsAnimParameter, false);
  DatingRoutesPartActive(part, false);
  // Reached only while the token is valid. After a Clear the count is already zero and must not be
  // lowered again.
  --_running;
  const bool sceneEnded = endsScene && !_sceneReported;
  // Set before the callback, which may draw another scene and reset the flag; setting it
  // afterwards would mark that new scene as already reported.
  if (sceneEnded) _sceneReported = true;
  // Kept last because the callback may clear or replace the scene, and nothing of the panel is
  // used after it.
  if (_onAnimationComplete) _onAnimationComplete(animation, sceneEnded);
}

}  // namespace Vorl
