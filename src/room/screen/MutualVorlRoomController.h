#pragma once
// The full-table skeletal animation of a mutual vorl: when both players of a round say yes and
// the round names an animation (one the pair owns), the table plays it once over the seats. The
// animation data come by id from a table the room screen's prefab lists; a small promotional hint
// may slide in after one has played. The move-to-centre animations are looked up by id the same way.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/loop/Scene.h"
#include "engine/ui/SkeletonDataAsset.h"
#include "engine/ui/Tween.h"
#include "ui/framework/DeclaredParts.h"

namespace engine {
class RectTransform;
class SkeletonAnimation;
}  // namespace engine

namespace Vorl {
class RoomState;
}

namespace Vorl::FeatureDialogs {
class SimpleSpinePlayer;
}

namespace Vorl::Room {

class RoomScreenView;

struct MutualVorlAnimationDataInfo {
  int id = 0;
  std::shared_ptr<const engine::SkeletonDataAsset> skeletonDataAsset;
};

// Animations by id, as a prefab writes them: "id=name:animation seconds;...", for example
// "3=kiss:2.5;4=hug:3".
class MutualVorlAnimationData {
 public:
  std::vector<MutualVorlAnimationDataInfo> _dataInfos;
  // The first entry with the id, none when there is no such entry.
  const MutualVorlAnimationDataInfo* GetDataInfo(int id) const;
  static MutualVorlAnimationData Parse(const std::string& text);
};

class IMutualVorlAnimationProvider {
 public:
  virtual ~IMutualVorlAnimationProvider() = default;
  virtual std::shared_ptr<const engine::SkeletonDataAsset> GetSkeletonData(int id) const = 0;
};

// The provider over the animation table of its object's prefab ("mutualVorlAnimations").
class MutualVorlAnimationSoProvider : public engine::Component, public IMutualVorlAnimationProvider {
 public:
  MutualVorlAnimationData _animationData;
  std::shared_ptr<const engine::SkeletonDataAsset> GetSkeletonData(int id) const override;

 private:
  // The table is read on first use: the player's object may not have woken yet.
  void ReadTable() const;
  mutable bool _tableRead = false;
};

class MutualVorlAnimationView : public engine::Component {
 public:
  // The skeleton plays the data's "animation" in a loop; the end callback runs once, at the end
  // of the first cycle.
  void PlayAnimation(std::shared_ptr<const engine::SkeletonDataAsset> skeletonData, std::function<void()> onEnded);
  engine::SkeletonAnimation* skeletonGraphic() const;

 protected:
  void OnCreated() override;

 private:
  FeatureDialogs::SimpleSpinePlayer* _player = nullptr;
  // The end callback of the animation that plays, until its first cycle ends.
  std::function<void()> _onEnded;
};

class MutualVorlAnimationPlayer : public engine::Component, public virtual ::Vorl::UI::DeclaredParts {
 public:
  void Setup(const IMutualVorlAnimationProvider* provider) { _animationProvider = provider; }
  // Shows the player and plays the id's animation; an unknown id is logged and nothing shows.
  void PlayAnimation(int id, std::function<void()> onEnded);
  void SetActive(bool active);

 protected:
  void OnCreated() override;

 private:
  // The template's view, else the first one inside the player.
  VORL_NAMED_OPTIONAL_PART(MutualVorlAnimationView, _namedAnimationView, "_animationView");
  MutualVorlAnimationView* _animationView = nullptr;
  const IMutualVorlAnimationProvider* _animationProvider = nullptr;
};

// Listens for the table's mutual vorls while the room screen shows.
class MutualVorlRoomController {
 public:
  ~MutualVorlRoomController() { Clear(); }
  void Initialize(RoomScreenView* roomScreenView, RoomState* roomState, MutualVorlAnimationPlayer* player,
                  const IMutualVorlAnimationProvider* provider, std::function<void(int)> onMutualVorlAnimationStarted);
  void Clear();
  // Both players said yes.
  void OnMutualVorlHappened();

 private:
  RoomScreenView* _roomScreenView = nullptr;
  engine::Weak<RoomState> _roomState;
  engine::Weak<MutualVorlAnimationPlayer> _player;
  std::function<void(int)> _onMutualVorlAnimationStarted;
  int _token = 0;
};

// The promotion that slides in from the side after a mutual animation and slides back.
class MutualVorlAnimatedHint : public engine::Component, public virtual ::Vorl::UI::DeclaredParts {
 public:
  static constexpr float DURATION = 0.6f;
  static constexpr float SHOWN_DURATION = 2.0f;
  static constexpr float OFFSET = 10.0f;

  void Show(std::function<void()> onPressed);
  void TestShow() { Show(nullptr); }
  void OnPressed();

 protected:
  void OnCreated() override;

 private:
  VORL_PART_OR_OWN(engine::RectTransform, _animatedContainer);
  // The press: the template's button, else the container's own.
  VORL_OPTIONAL_PART(engine::Button, _button);
  std::function<void()> _onPressed;
  engine::Sequence _sequence;
};

struct AnimationData {
  int id = 0;
  std::shared_ptr<const engine::SkeletonDataAsset> skeletonDataAsset;
};

// The move-to-centre animations by id, in the same written form as the mutual ones.
class MoveToCenterSpineData {
 public:
  std::vector<AnimationData> _animationData;
  std::shared_ptr<const engine::SkeletonDataAsset> GetSkeletonDataById(int id) const;
  static MoveToCenterSpineData Parse(const std::string& text);
};

}  // namespace Vorl::Room
