#pragma once
#include <map>
#include <string>

#include "engine/loop/Signal.h"
#include "engine/ui/UiElements.h"

namespace engine {

// A skeletal animation: a set of named animations of known length played on tracks. There is no
// skeleton runtime here; the component keeps the timing (so code that waits for an animation, or
// asks for its length, behaves as it would) and hands the prefab the animation name, its time and
// progress (properties `animationName`, `animationTime`, `animationProgress` when declared) to
// draw what it likes. The prefab lists the animations: `property var animations: ({"idle": 1.5})`.
class SkeletonAnimation : public UiBehaviour {
 public:
  struct TrackEntry {
    std::string animation;
    float duration = 0;
    float time = 0;
    bool loop = false;
    bool done = false;
  };

  // Each time an animation reaches its end (every loop of a looping one).
  Signal<const std::string&> onComplete;
  // When a track's animation stops for good (replaced, cleared, or ended without looping).
  Signal<const std::string&> onEnd;

  void SetAnimations(std::map<std::string, float> durations);
  void AddAnimationData(const std::string& name, float duration);
  // Whether any animation data is present (a skeleton with data).
  bool hasSkeletonData() const { return !_durations.empty(); }
  // Length in seconds; 0 when there is no such animation.
  float GetAnimationDuration(const std::string& name) const;
  // Starts an animation on a track now; false (nothing changes) when it is unknown.
  bool SetAnimation(int track, const std::string& name, bool loop);
  // Queues an animation after the current one of the track (after `delay` seconds more).
  bool AddAnimation(int track, const std::string& name, bool loop, float delay = 0);
  void ClearTracks();
  const TrackEntry* GetCurrent(int track) const;
  std::string currentAnimation(int track = 0) const;
  // The skin drawn (handed to the prefab as `skinName` when it declares it); empty: the default.
  void SetSkin(const std::string& skin);
  const std::string& skin() const { return _skin; }
  float timeScale = 1.0f;

 protected:
  void OnCreated() override;
  void Update() override;

 private:
  struct Queued {
    std::string name;
    bool loop;
    float delay;
  };
  void Publish() const;
  std::map<std::string, float> _durations;
  std::string _skin;
  std::map<int, TrackEntry> _tracks;
  std::map<int, std::vector<Queued>> _queue;
};

}  // namespace engine
