#include "engine/ui/SkeletonAnimation.h"

#include <QJSValue>
#include <QVariantMap>
#include <vector>

#include "engine/device/Log.h"
#include "engine/loop/Time.h"
#include "engine/ui/UiInternal.h"

namespace engine {
void SkeletonAnimation::OnCreated() {
  QQuickItem* it = ItemFor(this);
  if (!it || !ui::Has(it, "animations")) return;
  QVariant v = it->property("animations");
  if (v.canConvert<QJSValue>()) v = v.value<QJSValue>().toVariant();
  const QVariantMap map = v.toMap();
  for (auto i = map.begin(); i != map.end(); ++i) _durations[i.key().toStdString()] = i.value().toFloat();
  if (ui::Has(it, "defaultAnimation")) {
    const std::string first = it->property("defaultAnimation").toString().toStdString();
    if (!first.empty()) SetAnimation(0, first, true);
  }
}

void SkeletonAnimation::SetAnimations(std::map<std::string, float> durations) { _durations = std::move(durations); }
void SkeletonAnimation::AddAnimationData(const std::string& name, float duration) { _durations[name] = duration; }

float SkeletonAnimation::GetAnimationDuration(const std::string& name) const {
  auto it = _durations.find(name);
  return it == _durations.end() ? 0.0f : it->second;
}

bool SkeletonAnimation::SetAnimation(int track, const std::string& name, bool loop) {
  auto it = _durations.find(name);
  if (it == _durations.end()) {
    Log::Write(LogLevel::Warning, "[SkeletonAnimation] No animation \"" + name + "\" on " +
                                      (sceneObject() ? sceneObject()->name() : std::string()));
    return false;
  }
  auto current = _tracks.find(track);
  if (current != _tracks.end() && !current->second.done) {
    const std::string replaced = current->second.animation;
    current->second.done = true;
    onEnd.Invoke(replaced);
  }
  _queue[track].clear();
  _tracks[track] = TrackEntry{name, it->second, 0, loop, false};
  Publish();
  return true;
}

bool SkeletonAnimation::AddAnimation(int track, const std::string& name, bool loop, float delay) {
  if (!_durations.count(name)) return false;
  auto current = _tracks.find(track);
  if (current == _tracks.end() || current->second.done) return SetAnimation(track, name, loop);
  _queue[track].push_back(Queued{name, loop, delay});
  return true;
}

void SkeletonAnimation::ClearTracks() {
  auto tracks = std::move(_tracks);
  _tracks.clear();
  _queue.clear();
  for (auto& [_, e] : tracks)
    if (!e.done) onEnd.Invoke(e.animation);
  Publish();
}

const SkeletonAnimation::TrackEntry* SkeletonAnimation::GetCurrent(int track) const {
  auto it = _tracks.find(track);
  return it == _tracks.end() ? nullptr : &it->second;
}

std::string SkeletonAnimation::currentAnimation(int track) const {
  const TrackEntry* e = GetCurrent(track);
  return e && !e->done ? e->animation : std::string();
}

void SkeletonAnimation::SetSkin(const std::string& skin) {
  _skin = skin;
  if (QQuickItem* it = ItemFor(this)) ui::Write(it, "skinName", QString::fromStdString(skin));
}

void SkeletonAnimation::Update() {
  const float dt = Time::deltaTime() * timeScale;
  std::vector<int> keys;
  for (auto& [k, _] : _tracks) keys.push_back(k);
  for (int track : keys) {
    auto it = _tracks.find(track);
    if (it == _tracks.end() || it->second.done) continue;
    TrackEntry& e = it->second;
    e.time += dt;
    if (e.time < e.duration) continue;
    const std::string name = e.animation;
    onComplete.Invoke(name);
    it = _tracks.find(track);
    if (it == _tracks.end() || it->second.animation != name || it->second.done) continue;
    TrackEntry& again = it->second;
    auto& queue = _queue[track];
    if (!queue.empty()) {
      Queued next = queue.front();
      queue.erase(queue.begin());
      const float carry = again.time - again.duration - next.delay;
      auto saved = std::move(queue);
      SetAnimation(track, next.name, next.loop);
      _queue[track] = std::move(saved);
      _tracks[track].time = std::max(0.0f, carry);
    } else if (again.loop) {
      again.time = again.duration > 0 ? std::fmod(again.time, again.duration) : 0;
    } else {
      again.time = again.duration;
      again.done = true;
      onEnd.Invoke(name);
    }
  }
  Publish();
}

void SkeletonAnimation::Publish() const {
  QQuickItem* it = ItemFor(this);
  if (!it) return;
  const TrackEntry* e = GetCurrent(0);
  ui::Write(it, "animationName", QString::fromStdString(e ? e->animation : std::string()));
  ui::Write(it, "animationTime", e ? e->time : 0.0f);
  ui::Write(it, "animationProgress", e && e->duration > 0 ? std::min(1.0f, e->time / e->duration) : 0.0f);
}

}  // namespace engine
