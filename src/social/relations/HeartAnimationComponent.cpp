/*
 * Drives the relation heart between a resting picture and skeletal animations, with at most one
 * tween sequence running at a time. Init, ShowProgress and UpdateProgress bind the parts, kill any
 * running sequence and store the new state. They then either show the resting heart at once or
 * build a sequence that ends by showing it. Animations are addressed by their position in the
 * skeleton's list, so LoadAnimations must fill animationsDict before durations or names are looked
 * up. The heart parts are optional: code that touches one checks it first, and timing still works
 * without the caption.
 */
#include "social/relations/HeartAnimationComponent.h"

#include <cmath>

#include "core/utils/log/Logg.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/SkeletonAnimation.h"
#include "engine/ui/TemplateValue.h"
#include "engine/ui/UiElements.h"
#include "net/records/RelationsEventsRecords.h"
#include "ui/framework/DeclaredPartsBinding.h"

namespace Vorl {

VORL_PART_BINDING(engine::SkeletonAnimation);

namespace {
const char* const kHeartLogName = "HeartAnimationComponent";
}  // namespace

void HeartAnimationComponent::OnCreated() { BindParts(); }

// Runs at creation and again from LoadAnimations, UpdateStaticState, ShowProgress and
// UpdateProgress, so it has to stand repeated calls.
void HeartAnimationComponent::BindParts() {
  BindDeclaredParts(engine::TemplateParts(sceneObject()));
}

void HeartAnimationComponent::Init() { LoadAnimations(); }

void HeartAnimationComponent::Init(const Network::Events::RelationProgressState& state) {
  sceneObject()->SetActive(true);
  LoadAnimations();
  // Killed before the resting heart is shown, or the old sequence's later callbacks would swap the
  // picture back to the animation.
  KillSequence();
  _state = state;
  ShowStatic(state);
}

void HeartAnimationComponent::LoadAnimations() {
  BindParts();
  if (!_skeletonGraphic) {
    Logg::LogWarning("[HeartAnimationComponent] Skeleton graphic is not set.");
    return;
  }
  // A skeleton still hidden in its prefab has not read its data yet.
  if (!_skeletonGraphic->skeletonDataAsset())
    if (const auto path = engine::TemplateValue(_skeletonGraphic->sceneObject(), "skeletonData"); path && !path->empty())
      _skeletonGraphic->SetSkeletonData(engine::LoadShippedSkeleton(*path));
  _skeletonGraphic->Initialize();
  const auto& data = _skeletonGraphic->skeletonDataAsset();
  // The check comes before the clear below, so a skeleton without animations leaves the earlier
  // names in place.
  if (!data || data->animations.empty()) {
    Logg::LogWarning("[HeartAnimationComponent] Unable to init skeleton graphic. No animations found.");
    return;
  }
  animationsDict.clear();
  // The key is the position in the skeleton's list. Reordering the animations in the asset
  // therefore changes which one plays: 0 is the appearance, 1 to 4 are the fills and the last one
  // is the level up.
  for (size_t i = 0; i < data->animations.size(); ++i) animationsDict[static_cast<int>(i)] = data->animations[i].name;
  _skeletonGraphic->UpdatePose();
}

// Upper bounds are inclusive: 0.3 gives 2 and 0.31 gives 3. Results stay within 0 to 5, which
// matches the six entries of staticStateSprites that UpdateStaticState indexes unchecked.
int HeartAnimationComponent::StaticSpriteIndex(float fill) {
  if (!(fill > 0.01f)) return 0;  // NaN too
  if (fill <= 0.15f) return 1;
  if (fill <= 0.3f) return 2;
  if (fill <= 0.6f) return 3;
  if (fill <= 0.8f) return 4;
  return 5;
}

int HeartAnimationComponent::FillAnimationIndex(float progress) {
  // Negated so that NaN falls into the first quarter instead of reaching 4.
  if (!(progress > 0.25f)) return 1;
  if (progress <= 0.5f) return 2;
  if (progress <= 0.75f) return 3;
  return 4;
}

void HeartAnimationComponent::UpdateStaticState(float fill, int level) {
  BindParts();
  if (_staticStateText) _staticStateText->SetText(std::to_string(level));
  _spriteIndex = StaticSpriteIndex(fill);
  if (_heartImg) {
    _heartImg->SetSprite(staticStateSprites[_spriteIndex]);
    _heartImg->sceneObject()->SetActive(true);
  }
  if (_staticStateText) _staticStateText->sceneObject()->SetActive(true);
  if (_progressText) _progressText->sceneObject()->SetActive(false);
  if (_skeletonGraphic) _skeletonGraphic->sceneObject()->SetActive(false);
}

void HeartAnimationComponent::ShowStatic(const Network::Events::RelationProgressState& state) {
  UpdateStaticState(state.GetRelativeProgress(), state.level);
}

std::string HeartAnimationComponent::shownText() const { return _staticStateText ? _staticStateText->text() : std::string(); }
std::string HeartAnimationComponent::progressCaption() const { return _progressText ? _progressText->text() : std::string(); }

std::string HeartAnimationComponent::AnimationName(int index) const {
  const auto it = animationsDict.find(index);
  if (it != animationsDict.end()) return it->second;
  Logg::LogError(std::string("[") + kHeartLogName + "] Unable to get animation name for index: " + std::to_string(index) + ".");
  return {};
}

// Zero for an unknown index or a missing skeleton, without logging. The sequence steps built from
// it then take no time, and the sequence can still reach its completion callback.
float HeartAnimationComponent::AnimationDuration(int index) const {
  const auto it = animationsDict.find(index);
  return it != animationsDict.end() && _skeletonGraphic ? _skeletonGraphic->GetAnimationDuration(it->second) : 0.0f;
}

void HeartAnimationComponent::PlayOnce(int index) {
  // An unknown index is logged by AnimationName and yields an empty name, so nothing plays and
  // _played stays unchanged.
  const std::string name = AnimationName(index);
  if (name.empty() || !_skeletonGraphic) return;
  _skeletonGraphic->SetAnimation(0, name, false);
  _played.push_back(name);
}

void HeartAnimationComponent::SetCaption(const std::string& text) {
  if (_progressText) _progressText->SetText(text);
}

void HeartAnimationComponent::SetCaptionAlpha(float alpha) {
  if (_progressText) _progressText->SetAlpha(alpha);
}

engine::Tween HeartAnimationComponent::FadeCaption(float alpha, float duration) {
  if (_progressText) return engine::Tweens::Fade(_progressText, alpha, duration);
  // Without a caption an idle tween of the same length takes its place, so the later appended
  // steps keep their times.
  return engine::Tweens::Value(0, 1, duration, [](float) {});
}

engine::Tween HeartAnimationComponent::CountCaption(int from, int to, float duration) {
  auto caption = engine::Tweens::Value(static_cast<float>(from), static_cast<float>(to), duration, [this](float v) {
    // Rounded to the nearest whole percent, as a plain cast would cut 99.9 down to 99.
    SetCaption(std::to_string(static_cast<int>(std::lround(v))) + "%");
  });
  // The callback holds a raw pointer to this component, so the tween is tied to the component's
  // life.
  caption.SetLink(this);
  return caption;
}

void HeartAnimationComponent::KillSequence() {
  _sequence.Kill();
  // Replaced by an empty tween so that isResting no longer looks at the killed one.
  _sequence = engine::Tween();
}

void HeartAnimationComponent::PrepareAnimated() {
  if (_heartImg) _heartImg->sceneObject()->SetActive(false);
  if (_staticStateText) _staticStateText->sceneObject()->SetActive(false);
  if (_skeletonGraphic) _skeletonGraphic->sceneObject()->SetActive(true);
  if (_progressText) _progressText->sceneObject()->SetActive(true);
}

void HeartAnimationComponent::ShowProgress(std::function<void()> onCompleted) {
  sceneObject()->SetActive(true);
  BindParts();
  _state = Network::Events::RelationProgressState::GetInitialState();
  // Without animation the callback runs before this method returns, so callers must be ready for
  // an immediate call.
  if (!isAnimated) {
    KillSequence();
    UpdateStaticState(0, MIN_LEVEL);
    if (onCompleted) onCompleted();
    return;
  }
  if (animationsDict.empty()) LoadAnimations();
  KillSequence();
  // With an appearance of 2 s the caption starts fading in at 0.6 s and takes 1.4 s, so it is
  // fully visible just as the animation ends.
  const float appear = AnimationDuration(APPEAR_ANIMATION_IDX);
  engine::Sequence sequence;
  sequence.SetLink(this);
  sequence.InsertCallback(0, [this] {
    PrepareAnimated();
    if (_skeletonGraphic) _skeletonGraphic->ClearTracks();
    SetCaption(std::to_string(MIN_LEVEL));
    SetCaptionAlpha(0);
    PlayOnce(APPEAR_ANIMATION_IDX);
  });
  sequence.Insert(appear * TEXT_FADEIN_DURATION_RATIO, FadeCaption(1, appear * (1 - TEXT_FADEIN_DURATION_RATIO)));
  sequence.OnComplete([this, onCompleted = std::move(onCompleted)] {
    UpdateStaticState(0, MIN_LEVEL);
    if (onCompleted) onCompleted();
  });
  _sequence = sequence;
}

void HeartAnimationComponent::UpdateProgress(const Network::Events::RelationProgressChanged& change, std::function<void()> onCompleted) {
  BindParts();
  // A missing side of the change falls back to the stored state, so this must be read before
  // _state is overwritten below.
  const Network::Events::RelationProgressState from = change.fromState ? *change.fromState : _state;
  const Network::Events::RelationProgressState to = change.toState ? *change.toState : _state;
  _state = to;
  if (!isAnimated) {
    KillSequence();
    ShowStatic(to);
    if (onCompleted) onCompleted();
    return;
  }
  if (animationsDict.empty()) LoadAnimations();
  KillSequence();
  ShowStatic(from);
  engine::Sequence sequence;
  sequence.SetLink(this);
  sequence.InsertCallback(0, [this, level = from.level] {
    if (_skeletonGraphic) _skeletonGraphic->sceneObject()->SetActive(true);
    if (_progressText && _skeletonGraphic) {
      // The follower is made once and reused. Later changes only point it at the bone again, so
      // the caption keeps moving with the skeleton.
      if (!boneFollowerGraphic) boneFollowerGraphic = _progressText->sceneObject()->MakeComponent<engine::BoneFollower>();
      boneFollowerGraphic->SetBone(_skeletonGraphic, TEXT_BONE_NAME);
    }
    PrepareAnimated();
    SetCaption(std::to_string(level));
  });

  const bool levelUp = to.level > from.level;
  float levelUpLength = 0;
  if (levelUp) {
    // The map is ordered, so its last key is the skeleton's last animation. With no animations, -1
    // gives a zero duration and PlayOnce logs the missing name.
    const int levelUpIndex = animationsDict.empty() ? -1 : animationsDict.rbegin()->first;
    levelUpLength = AnimationDuration(levelUpIndex);
    const float l = levelUpLength;
    sequence.AppendCallback([this, levelUpIndex] {
      SetCaptionAlpha(0);
      PlayOnce(levelUpIndex);
    });
    // For a level up of 2 s the caption fades in from 0.6 to 1.2 s while the count runs from 0.6
    // to 1.5 s up to 100%. The appended steps follow the count: fade out until 1.74 s, switch to
    // the new level, fade in until 1.8 s.
    sequence.Insert(l * 0.3f, FadeCaption(1, l * 0.3f));
    sequence.Insert(l * 0.3f, CountCaption(from.GetIntPercentage(), 100, l * 0.45f));
    sequence.Append(FadeCaption(0, l * 0.12f));
    sequence.AppendCallback([this, level = to.level] { SetCaption(std::to_string(level)); });
    sequence.Append(FadeCaption(1, l * 0.03f));
  }

  // Chosen by where the relation ends up, not by how far it moved: a step from 0.7 to 0.8 plays
  // animation 4.
  const int fillIndex = FillAnimationIndex(to.GetRelativeProgress());
  const float d = AnimationDuration(fillIndex) * TEXT_FADEIN_DURATION_RATIO;
  // After a level up the percentage belongs to the new level, so the count starts again from zero.
  const int countFrom = levelUp ? 0 : from.GetIntPercentage();
  const float countStart = d + (levelUp ? levelUpLength : 0.0f);
  sequence.AppendCallback([this, fillIndex] {
    SetCaptionAlpha(0);
    PlayOnce(fillIndex);
  });
  // Without a level up and with a fill of 2 s, d is 0.6. The fade in runs from 0.6 to 1.2 s, the
  // count from 0.6 to 1.5 s, the fade out until 1.74 s and the level returns by 1.8 s.
  sequence.Insert(countStart, FadeCaption(1, d));
  sequence.Insert(countStart, CountCaption(countFrom, to.GetIntPercentage(), d * VALUE_CHANGE_DURATION_RATIO));
  sequence.Append(FadeCaption(0, d * TEXT_FADEOUT_DURATION_RATIO));
  sequence.AppendCallback([this, level = to.level] { SetCaption(std::to_string(level)); });
  sequence.Append(FadeCaption(1, d * LEVEL_TEXT_FADEIN_DURATION_RATIO));
  sequence.OnComplete([this, to, onCompleted = std::move(onCompleted)] {
    ShowStatic(to);
    SetCaptionAlpha(1);
    if (onCompleted) onCompleted();
  });
  _sequence = sequence;
}

}  // namespace Vorl

namespace {
// Set during static initialisation; the value itself is unused and only the registration under
// this name matters.
[[maybe_unused]] const bool kHeartAnimationComponentRegistered = [] {
  engine::ComponentRegistry::Register<Vorl::HeartAnimationComponent>("HeartAnimationComponent");
  return true;
}();
}  // namespace
