#pragma once
// The relation heart beside a partner (profile, conversation, conversation list, the room's seats):
// the relation's level inside a heart whose fill shows how far it is to the next one. A skeletal
// animation plays when the relation appears and when it grows; at rest the heart is a picture by
// fill with the level over it.

#include <array>
#include <functional>
#include <map>
#include <string>

#include "engine/loop/Scene.h"
#include "engine/ui/Tween.h"
#include "ui/framework/DeclaredParts.h"
#include "net/records/ProfileCarriedRecords.h"

namespace engine {
class BoneFollower;
class Image;
class SkeletonAnimation;
class Text;
}  // namespace engine
namespace Vorl::Network::Events {
struct RelationProgressChanged;
}

namespace Vorl {

class HeartAnimationComponent : public engine::Component, public virtual UI::DeclaredParts {
 public:
  static constexpr int MIN_LEVEL = 1;
  static constexpr int APPEAR_ANIMATION_IDX = 0;
  static constexpr float TEXT_FADEIN_DURATION_RATIO = 0.3f;
  static constexpr float TEXT_FADEOUT_DURATION_RATIO = 0.4f;
  static constexpr float LEVEL_TEXT_FADEIN_DURATION_RATIO = 0.1f;
  static constexpr float VALUE_CHANGE_DURATION_RATIO = 1.5f;
  static constexpr const char* TEXT_BONE_NAME = "text_anchor";

  // Whether changes animate; off, the heart only ever shows its resting state.
  bool isAnimated = true;
  // The resting heart's pictures by fill, the emptiest first.
  std::array<std::string, 6> staticStateSprites{"emoji:🤍", "emoji:🩷", "emoji:💗", "emoji:💓", "emoji:💖", "emoji:❤️"};

  // Loads the skeleton's animations and shows the resting heart for `state`.
  void Init(const Network::Events::RelationProgressState& state);
  // Loads the skeleton's animations only.
  void Init();
  // The resting heart: `level` over the picture for `fill` (0..1); the animation hides.
  void UpdateStaticState(float fill, int level);
  // A new relation: the heart appears at level 1, empty; `onCompleted` runs once it rests.
  void ShowProgress(std::function<void()> onCompleted);
  // Fills from the change's old state to its new one (a level up first when the level rises);
  // `onCompleted` runs once the heart rests at the new state. A later change cuts this one short
  // and its `onCompleted` never runs.
  void UpdateProgress(const Network::Events::RelationProgressChanged& change, std::function<void()> onCompleted);

  // The picture for a fill: up to 0.01, 0.15, 0.3, 0.6, 0.8 (each inclusive), above.
  static int StaticSpriteIndex(float fill);
  // The fill animation for a relative progress: 1 up to a quarter, … 4 above three quarters.
  static int FillAnimationIndex(float progress);

  // The state the heart shows or is moving to.
  const Network::Events::RelationProgressState& state() const { return _state; }
  // The resting heart's level text.
  std::string shownText() const;
  // The animation's caption (the count while it runs).
  std::string progressCaption() const;
  int shownSpriteIndex() const { return _spriteIndex; }
  bool isResting() const { return !_sequence.IsActive(); }
  // The animations played since the heart was made, in order.
  const std::vector<std::string>& playedAnimations() const { return _played; }

 protected:
  void OnCreated() override;

 private:
  void BindParts();
  void LoadAnimations();
  void ShowStatic(const Network::Events::RelationProgressState& state);
  void PrepareAnimated();
  // The animation's name by index; empty, logged, when the skeleton has none there.
  std::string AnimationName(int index) const;
  float AnimationDuration(int index) const;
  void PlayOnce(int index);
  void SetCaption(const std::string& text);
  void SetCaptionAlpha(float alpha);
  engine::Tween FadeCaption(float alpha, float duration);
  engine::Tween CountCaption(int from, int to, float duration);
  void KillSequence();

  VORL_DECLARED_OPTIONAL_PART(engine::SkeletonAnimation, _skeletonGraphic);
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _staticStateText);
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _progressText);
  VORL_DECLARED_OPTIONAL_PART(engine::Image, _heartImg);
  engine::BoneFollower* boneFollowerGraphic = nullptr;
  std::map<int, std::string> animationsDict;
  engine::Tween _sequence;
  Network::Events::RelationProgressState _state;
  int _spriteIndex = 0;
  std::vector<std::string> _played;
};

}  // namespace Vorl
