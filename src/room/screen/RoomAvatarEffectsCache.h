#pragma once
// The scene-wide cache of the seats' avatar-effect templates. Each effect's animation is a
// template in a remote asset bundle of its own; the cache downloads a bundle once, keeps what it
// loaded until the app ends and hands out wait handles that a seat waits on before it plays the
// effect. A download that failed is tried again when a seat next needs the effect, a bounded
// number of times, so a short outage does not cost a player their effect for the whole run.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/reactive/WaitCallback.h"
#include "core/utils/common/Singleton.h"
#include "net/records/GoodsRecords.h"
#include "engine/loop/Routine.h"

namespace engine {
class Texture;
}

namespace Vorl::Room {

// One cache entry: the effect's id and type, its address and what its download gave.
struct AnimationBundle {
  int id = 0;
  EffectType type = EffectType::RoomEnter;
  std::string address;
  // The effect's frame picture, none when the bundle holds no usable "Frame".
  std::shared_ptr<engine::Texture> animationTemplate;
  // Released when the download has ended, well or not; a retry takes it back.
  Merovint::Utils::WaitCallback loadingSync;
  bool loaded() const { return !loadingSync.keepWaiting(); }
  std::string error;
  // Downloads started for this entry; a failed entry is started again while below the bound.
  int attempts = 0;
};

// A wait handle on one entry: waits while the entry is loading.
class AnimationTemplateReference : public engine::WaitCondition {
 public:
  explicit AnimationTemplateReference(std::shared_ptr<AnimationBundle> entry) : _entry(std::move(entry)) {}
  bool keepWaiting() const override { return _entry->loadingSync.keepWaiting(); }
  const std::shared_ptr<engine::Texture>& animationTemplate() const { return _entry->animationTemplate; }
  int id() const { return _entry->id; }
  EffectType type() const { return _entry->type; }
  bool isReady() const { return _entry->loaded() && _entry->error.empty(); }
  bool isFailed() const { return _entry->loaded() && !_entry->error.empty(); }
  const std::string& error() const { return _entry->error; }

 private:
  std::shared_ptr<AnimationBundle> _entry;
};

class RoomAvatarEffectsCache : public Singleton<RoomAvatarEffectsCache> {
 public:
  // Downloads of one effect before the cache stops asking for it in this run.
  static constexpr int kMaxAttempts = 3;

  // A new handle on the entry for (id, type); starts its download when there is none, or when
  // the last one failed and the bound allows another.
  std::shared_ptr<AnimationTemplateReference> GetAnimationTemplate(int id, EffectType type);
  // The bundle's address from the configuration's template.
  static std::string Address(const std::string& addressTemplate, int id, EffectType type);
  const std::vector<std::shared_ptr<AnimationBundle>>& bundles() const { return _bundles; }

 private:
  engine::Routine Load(std::shared_ptr<AnimationBundle> entry);

  std::vector<std::shared_ptr<AnimationBundle>> _bundles;
};

}  // namespace Vorl::Room
