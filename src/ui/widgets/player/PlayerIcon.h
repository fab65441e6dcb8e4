#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/reactive/WaitCallback.h"
#include "core/utils/images/RemoteAssetBundle.h"
#include "net/records/GoodsRecords.h"
#include "net/records/ProfileSubRecords.h"
#include "engine/loop/Routine.h"
#include "engine/loop/Scene.h"
#include "engine/ui/Tween.h"
#include "ui/framework/DeclaredParts.h"

namespace engine {
class Animator;
class OpacityGroup;
class RectTransform;
class Texture;
}  // namespace engine

namespace Vorl {
class PlayerStats;
class ProfileReadOnly;
class ShortProfileReadOnly;
enum class Gender;
}  // namespace Vorl

class RemoteRawImage;

namespace Vorl::Widgets {

class PlayerAvatar;
class PlayerIconEffectAnimation;

// The player picture with its cosmetic goods in layers: the photo, a frame and a hat (static
// pictures from downloaded bundles, animated ones on demand), the gift picture and a rotation.
// While it shows a profile it follows that profile's worn frame and hat.
class PlayerIcon : public engine::Component, public virtual UI::DeclaredParts {
 public:
  PlayerAvatar* _avatar = nullptr;
  VORL_DECLARED_OPTIONAL_PART(engine::RectTransform, _frameRoot);
  VORL_DECLARED_OPTIONAL_PART(engine::RectTransform, _hatRoot);
  VORL_DECLARED_OPTIONAL_PART(engine::RectTransform, _giftRoot);
  VORL_DECLARED_OPTIONAL_PART(engine::RectTransform, _rotationRoot);
  // Optional: without it no avatar effect is shown.
  VORL_DECLARED_OPTIONAL_PART(engine::RectTransform, _effectRoot);
  VORL_DECLARED_OPTIONAL_PART(RemoteRawImage, _staticGiftImage);

  // Called once when the next hat has loaded (the gift shop's flying hat waits on it).
  std::function<void()> onHatLoaded;
  // The device language's name ("Russian", "English") for the goods that exist per language.
  static inline std::string systemLanguage = "English";
  // The largest picture a goods bundle may bring, per side, in pixels.
  static constexpr int kMaxGoodPictureSide = 1024;

  ~PlayerIcon() override;

  void Initialize(const Vorl::ProfileReadOnly* profile);
  void Initialize(const Vorl::ProfileReadOnly* profile, const Vorl::ExpiredGood* frame, const Vorl::ExpiredGood* hat,
                  bool isGiftEnabled);
  void Initialize(const Vorl::ShortProfileReadOnly* profile);
  void Initialize(const std::shared_ptr<Vorl::UserPhoto>& photo, Vorl::Gender gender, const Vorl::ExpiredGood* frame,
                  const Vorl::ExpiredGood* hat);
  void Reset();
  void SetAnimationsEnabled(bool enabled);
  bool isAnimated() const { return _animatedFrameAnimator != nullptr; }
  void PlaySpecialAnimation();
  // The room's turn for this seat's frame: frames with a loop of their own let it pass.
  void TryPlaySpecialAnimationInRoom();
  bool enableAnimations() const { return _frameAnimated.get() != nullptr; }
  RemoteRawImage* staticGiftImage() const { return _staticGiftImage; }
  PlayerIconEffectAnimation* effectInstance() const;
  void SetGoodsAlpha(float alpha);
  void Rotate(float degrees, bool animated, float animDuration);
  void SetHatLoadingHolder(Merovint::Utils::WaitCallbackPtr holder) { _hatLoadingHolder = std::move(holder); }
  void UnsubscribeFromActiveGoodsChanges();

  const Vorl::ProfileReadOnly* profile() const { return _profile; }
  PlayerAvatar* avatar() const;
  engine::RectTransform* hatRoot() const { return _hatRoot; }
  const Vorl::ExpiredGood* frame() const { return _frameExpiredGood ? &*_frameExpiredGood : nullptr; }
  const Vorl::ExpiredGood* hat() const { return _hatExpiredGood ? &*_hatExpiredGood : nullptr; }
  engine::SceneObject* frameStatic() const { return _frameStatic.get(); }
  engine::SceneObject* frameAnimated() const { return _frameAnimated.get(); }
  engine::SceneObject* hatStatic() const { return _hatStatic.get(); }
  engine::SceneObject* hatAnimated() const { return _hatAnimated.get(); }
  std::shared_ptr<engine::Texture> avatarTexture() const;

  struct UrlParts {
    std::string id;
    std::string levelOrType;  // frames: the level; hats: "static" or "animated"
    std::string sex;
    const std::vector<std::string>* languages = nullptr;
    bool isIOS = false;
    std::string resolution;
  };
  // The address of a frame or hat bundle from its template by plain replacement.
  static std::string BuildUrl(std::string urlTemplate, bool isFrame, const UrlParts& parts);
  // The level of the static frame picture for a frame level.
  static int StaticFrameLevel(int level, int minAnimated, int maxLevel);

 protected:
  void OnCreated() override;
  void OnShown() override;
  void OnHidden() override;
  void OnDestroying() override;

 private:
  PlayerAvatar* FoundAvatar();
  void Follow();
  void LoadFrame();
  void LoadHat();
  void ClearLayers();
  void StopLoads();
  void OnActiveFrameChanged();
  void OnActiveHatChanged();
  engine::Routine StaticFrameLoad();
  engine::Routine AnimatedFrameLoad(bool preloadStatic);
  engine::Routine StaticHatLoad();
  engine::Routine AnimatedHatLoad(bool preloadStatic);
  engine::Routine HatChange(std::optional<Vorl::ExpiredGood> hat);
  static bool DebugGoodsEnabled();
  void CheckSpecialLoop();
  engine::Routine SpecialLoop(float cooldown);
  void StopSpecialLoop();
  void LoadEffect(int32_t effectId);
  engine::Routine EffectLoad(int32_t effectId);
  void DestroyEffectNow();
  void LoadGiftPicture(const Vorl::ProfileReadOnly& profile);
  engine::Routine DebugFrameLoad();
  engine::Routine DebugHatLoad();
  engine::Routine LoadGood(bool isFrame, std::string id, std::string levelOrType, std::string sex,
                           std::vector<std::string> languages, engine::Weak<engine::SceneObject> parent, bool isStatic);
  std::string SexText(const Vorl::InventoryItem* item) const;
  // The catalogue entry, logged with `missingText` and the id when a catalogue with entries lacks it.
  const Vorl::InventoryItem* FindItem(Vorl::Artifact::Type type, const std::string& id, const char* missingText) const;
  static std::shared_ptr<const Vorl::InventoryItem> Copy(const Vorl::InventoryItem* item);
  engine::Weak<engine::SceneObject> MakeLayerChild(engine::RectTransform* layer, const std::string& name, bool fillLayer);
  void CallHatLoaded();

  const Vorl::ProfileReadOnly* _profile = nullptr;
  const Vorl::ShortProfileReadOnly* _followed = nullptr;
  // The own profile lives as long as its player state: a follow of it ends without touching it
  // once that state is gone (a sign-out, a new start).
  bool _followedIsOwn = false;
  engine::Weak<Vorl::PlayerStats> _followedOwner;
  std::weak_ptr<const void> _followedLifetime;
  uint64_t _frameToken = 0;
  uint64_t _hatToken = 0;
  Vorl::Gender _gender{};
  std::optional<Vorl::ExpiredGood> _frameExpiredGood;
  // The catalogue entries of the shown frame and hat, found when each is loaded (none when the
  // catalogue lacks them).
  std::shared_ptr<const Vorl::InventoryItem> _profileFrameInventoryItem;
  std::shared_ptr<const Vorl::InventoryItem> _profileHatInventoryItem;
  std::optional<Vorl::ExpiredGood> _hatExpiredGood;
  engine::Weak<engine::SceneObject> _frameStatic, _frameAnimated, _hatStatic, _hatAnimated;
  engine::Animator* _animatedFrameAnimator = nullptr;
  Merovint::Utils::WaitCallbackPtr _hatLoadingHolder;
  Merovint::Utils::WaitCallbackPtr _routineHatLoadingHolder;
  std::function<void()> _onRoutineHatLoaded;
  engine::OpacityGroup* _hatCanvasGroup = nullptr;
  engine::OpacityGroup* _frameCanvasGroup = nullptr;
  engine::OpacityGroup* _giftCanvasGroup = nullptr;
  std::unique_ptr<Vorl::Utils::RemoteAssetBundle::Reference> _animatedFrameBundle, _staticFrameBundle, _animatedHatBundle,
      _staticHatBundle;
  engine::RoutineHandle _staticFrameLoad, _animatedFrameLoad, _hatChange, _staticHatLoad, _animatedHatLoad;
  engine::Tween _rotateTween;
  engine::RoutineHandle _specialLoop, _effectLoad;
  engine::Weak<PlayerIconEffectAnimation> _effectInstance;
  engine::OpacityGroup* _effectCanvasGroup = nullptr;
};

}  // namespace Vorl::Widgets
