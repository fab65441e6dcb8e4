#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/loop/Signal.h"
#include "engine/ui/Geometry.h"
#include "engine/ui/SkeletonDataAsset.h"
#include "engine/ui/UiElements.h"

namespace engine {

class SkeletonPose;

// Fills `data.textures` from its pages' files (`readPage` gets each page's plain name); false,
// with no textures and an error, when a page is missing, not a picture or past the size limit.
bool LoadSkeletonPages(SkeletonDataAsset& data, const std::function<std::optional<std::string>(const std::string&)>& readPage,
                       std::string& error);
// A skeleton shipped with the app: "<path>.json" under the assets folder, its pages beside it.
// Read once; null when none is shipped, with a warning when it does not read.
std::shared_ptr<const SkeletonDataAsset> LoadShippedSkeleton(const std::string& path);

// A skeletal animation drawn on the canvas: skeleton data (SkeletonDataAsset) posed by the
// animations playing on its tracks and drawn as textured triangles, the skeleton's origin at the
// element's centre (scaled to fit when the data gives its size). Time runs in the frame update;
// each pass over an animation's end raises `onComplete`.
//
// A prefab may name its data: `property string skeletonData: "Skeletons/heart"` (a document
// under the assets folder, its pages beside it), with `startingAnimation`, `startingLoop` and
// `skinName`; or only list animation lengths: `property var animations: ({"idle": 1.5})`. A
// declared `drawsSkeleton` tells the prefab whether the skeleton draws anything (so a stand-in
// can step aside).
class SkeletonAnimation : public UiBehaviour {
 public:
  struct TrackEntry {
    std::string animation;
    float duration = 0;
    float time = 0;
    bool loop = false;
    bool done = false;
    // Tells one start of an animation from the next: an animation started again from its own
    // completion is a new entry under the same name.
    uint64_t serial = 0;
  };

  SkeletonAnimation();
  ~SkeletonAnimation() override;

  // Each time an animation reaches its end, from the frame update: every loop of a looping one
  // (each loop a long frame spans), once for a looping animation of no length.
  Signal<const std::string&> onComplete;
  // When a track's animation stops for good (replaced, cleared, or ended without looping).
  Signal<const std::string&> onEnd;

  // The data drawn. A new one takes effect at `Initialize`.
  void SetSkeletonData(std::shared_ptr<const SkeletonDataAsset> data);
  const std::shared_ptr<const SkeletonDataAsset>& skeletonDataAsset() const { return _data; }
  // Builds the skeleton anew from the data: tracks cleared, setup pose, the starting skin and
  // animation, drawn at once.
  void Initialize(bool overwrite = true);
  std::string startingAnimation;
  bool startingLoop = true;
  std::string initialSkinName;
  // Whether the starting animation begins each time the element is shown with nothing playing.
  bool playOnEnable = true;

  // Timing-only data (no bones): the named animations of the given lengths, initialised.
  void SetAnimations(const std::vector<std::pair<std::string, float>>& durations);
  void AddAnimationData(const std::string& name, float duration);
  // Whether data with animations is present.
  bool hasSkeletonData() const { return _data && !_data->animations.empty(); }
  const SkeletonAnimationData* FindAnimation(const std::string& name) const;
  // Length in seconds; 0 when there is no such animation.
  float GetAnimationDuration(const std::string& name) const;
  // Starts an animation on a track now; false (nothing changes) when it is unknown.
  bool SetAnimation(int track, const std::string& name, bool loop);
  // Queues an animation after the current one of the track (after `delay` seconds more).
  bool AddAnimation(int track, const std::string& name, bool loop, float delay = 0);
  void ClearTracks();
  const TrackEntry* GetCurrent(int track) const;
  std::string currentAnimation(int track = 0) const;
  // The skin drawn; empty: the default. An unknown skin changes nothing but the name.
  void SetSkin(const std::string& skin);
  const std::string& skin() const { return _skin; }
  void SetToSetupPose();
  void SetSlotsToSetupPose();
  // Poses the tracks where they stand and draws, without moving time.
  void UpdatePose();
  float timeScale = 1.0f;

  // Multiplies every slot's colour (alpha included).
  void SetColor(Color c);
  Color color() const { return _tint; }
  void SetAlpha(float a);
  // Mirrors the skeleton about its origin.
  void SetMirrored(bool x, bool y = false);
  bool mirroredX() const { return _mirrorX; }

  // The pose as last updated (null without data).
  const SkeletonPose* pose() const { return _pose.get(); }
  // A bone's origin on the canvas; false when there is no such bone.
  bool BoneCanvasPosition(const std::string& bone, Vector3& position) const;
  // How many textured runs the last drawing held (slots that share a page and blend draw as one).
  int drawnRuns() const;

 protected:
  void OnCreated() override;
  void OnShown() override;
  void OnDestroying() override;
  void Update() override;

 private:
  struct Queued {
    std::string name;
    bool loop;
    float delay;
  };
  struct Track {
    int index;
    TrackEntry entry;
    std::vector<Queued> queue;
  };
  Track* FindTrack(int track);
  void Publish() const;
  void Draw();
  std::shared_ptr<const SkeletonDataAsset> _data;
  std::unique_ptr<SkeletonPose> _pose;
  std::string _skin;
  std::vector<Track> _tracks;  // by track index
  uint64_t _nextSerial = 0;
  Color _tint = Color::white();
  bool _mirrorX = false, _mirrorY = false;
  struct View;
  std::unique_ptr<View> _view;
};

// Keeps its object on a bone of a skeleton (each late step, after the skeleton has moved).
class BoneFollower : public UiBehaviour {
 public:
  void SetBone(SkeletonAnimation* skeleton, std::string boneName);
  const std::string& boneName() const { return _boneName; }
  // Places the object now.
  void Follow();

 protected:
  void LateStep() override;

 private:
  Weak<SkeletonAnimation> _skeleton;
  std::string _boneName;
};

}  // namespace engine
