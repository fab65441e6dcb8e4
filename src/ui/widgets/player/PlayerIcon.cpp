/*
 * Builds a player's icon from layers: photo, frame, hat, effect and gift picture. Initialize
 * copies the goods and starts the loads. Frames and hats come as asset bundles through LoadGood,
 * and an animated one may follow a static one that fills the wait. The loads run on the shared
 * host, so they hold the icon weakly and test it after waiting. A full profile is also followed,
 * and a change of its active goods reloads that layer. Hiding stops the loads and empties the
 * layers; showing loads frame and hat again from the kept goods.
 */
#include "ui/widgets/player/PlayerIcon.h"

#include <algorithm>
#include <cmath>
#include <charconv>
#include <random>

#include "core/utils/log/Logg.h"
#include "core/reactive/CoroutinesHost.h"
#include "core/utils/common/Resolution.h"
#include "core/utils/text/TextUtils.h"
#include "data/config/GameConfig.h"
#include "data/config/InventoryConfig.h"
#include "data/player/SocialStores.h"
#include "data/player/PlayerStats.h"
#include "net/records/Profile.h"
#include "net/backend/RoomStatus.h"
#include "net/records/ShortProfile.h"
#include "engine/device/DeviceInfo.h"
#include "engine/media/AssetBundle.h"
#include "engine/media/Texture.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiElements.h"
#include "ui/framework/TemplateInstances.h"
#include "ui/widgets/RemoteRawImage.h"
#include "ui/widgets/WidgetParts.h"
#include "ui/widgets/player/PlayerAvatar.h"
#include "ui/widgets/player/PlayerIconVariants.h"
#include "data/config/Gifts.h"
#include "net/records/UserProfileRecords.h"
#include "ui/framework/DeclaredPartsBinding.h"

VORL_PART_BINDING(engine::RectTransform);
VORL_PART_BINDING(RemoteRawImage);

using Merovint::Utils::CoroutinesHost;

namespace Vorl::Widgets {
namespace {

constexpr const char* kFrameMissing = "Can't load frame: can't find invetory item with id:";
constexpr const char* kHatMissing = "Can't load hat: can't find invetory item with id:";

void PlayerIconReplaceAll(std::string& s, const std::string& from, const std::string& to) {
  s = Vorl::Utils::TextUtils::ReplaceAll(std::move(s), from, to);
}

// Debug goods replace every player's frame and hat with random ones: a tool for checking content
// on a developer's build, never for players. A release build ignores the setting.
#ifdef NDEBUG
constexpr bool kDebugGoodsBuild = false;
#else
constexpr bool kDebugGoodsBuild = true;
#endif

// Both ends are included: RandomId(1, 21) can return 1 and 21. The generator is seeded on the
// first call and reused after it.
int RandomId(int from, int to) {
  static std::mt19937 random{std::random_device{}()};
  return std::uniform_int_distribution<int>(from, to)(random);
}

Vorl::GameConfig* PlayerIconConfig() { return Vorl::GameConfig::hasInstance() ? Vorl::GameConfig::instance() : nullptr; }

void DestroyChildren(engine::RectTransform* layer) {
  if (!layer) return;
  for (engine::SceneObject* child : layer->sceneObject()->children()) engine::SceneObject::Destroy(child);
}

void Stop(engine::RoutineHandle& handle) {
  CoroutinesHost::StopCoroutine(handle);
  handle = {};
}

// The weak reference lets this be called for an object already destroyed with its layer; it is
// empty afterwards in either case.
void DestroyObject(engine::Weak<engine::SceneObject>& object) {
  if (engine::SceneObject* o = object.get()) engine::SceneObject::Destroy(o);
  object = {};
}

}  // namespace

PlayerIcon::~PlayerIcon() = default;

// Fills the placeholders of an address template. For a hat, "{type}/{id}_{sex}" with id 12,
// "static" and "all" becomes "static/12_all". Frames use {level-id} in place of {type}; a
// placeholder the template lacks changes nothing.
std::string PlayerIcon::BuildUrl(std::string url, bool isFrame, const UrlParts& p) {
  // English stands in when there is no language list or the list lacks the system language, so a
  // variant the item does not have is not requested.
  std::string language = "en";
  if (p.languages && std::find(p.languages->begin(), p.languages->end(), systemLanguage) != p.languages->end())
    language = systemLanguage;
  PlayerIconReplaceAll(url, "{format}", p.isIOS ? "PVRTC" : "ETC");
  PlayerIconReplaceAll(url, "{id}", p.id);
  PlayerIconReplaceAll(url, isFrame ? "{level-id}" : "{type}", p.levelOrType);
  PlayerIconReplaceAll(url, "{sex}", p.sex);
  PlayerIconReplaceAll(url, "{language}", language);
  PlayerIconReplaceAll(url, "{resolution}", p.resolution);
  return url;
}

// Levels from `minAnimated` up are animated, so the static picture stops one below. With
// `minAnimated` 4 and `maxLevel` 6, level 5 gives 3 and level 2 stays 2.
int PlayerIcon::StaticFrameLevel(int level, int minAnimated, int maxLevel) {
  return std::min({level, minAnimated - 1, maxLevel});
}

void PlayerIcon::OnCreated() {
  engine::SceneObject* root = sceneObject();
  BindDeclaredParts(engine::TemplateParts(root));
  if (!_avatar) _avatar = root->FindComponentInChildren<PlayerAvatar>(true);
  // Gives the layer's opacity group, adding one where the prefab has none, so SetGoodsAlpha can
  // fade each layer that exists. The cast gives both returns the same type, which the lambda's
  // deduced return type needs.
  auto group = [](engine::RectTransform* layer) {
    if (!layer) return static_cast<engine::OpacityGroup*>(nullptr);
    auto* g = layer->sceneObject()->FindComponent<engine::OpacityGroup>();
    return g ? g : layer->sceneObject()->MakeComponent<engine::OpacityGroup>();
  };
  _hatCanvasGroup = group(_hatRoot);
  _frameCanvasGroup = group(_frameRoot);
  _giftCanvasGroup = group(_giftRoot);
  _effectCanvasGroup = group(_effectRoot);
}

// The photo's component is made with the prefab's inner parts, which may come after this one's
// creation: until it is found, it is looked for on each use.
PlayerAvatar* PlayerIcon::avatar() const {
  if (_avatar || !sceneObject()) return _avatar;
  return sceneObject()->FindComponentInChildren<PlayerAvatar>(true);
}

// Keeps what the const lookup finds, so later calls need no search.
PlayerAvatar* PlayerIcon::FoundAvatar() {
  if (!_avatar) _avatar = avatar();
  return _avatar;
}

std::shared_ptr<engine::Texture> PlayerIcon::avatarTexture() const {
  PlayerAvatar* shown = avatar();
  return shown ? shown->avatarTexture() : nullptr;
}

// `_followed` is a raw pointer, so it is used only while the event's lifetime lasts and, for the
// player's own profile, while its PlayerStats exists. The fields are cleared in either case, so a
// second call does nothing more.
void PlayerIcon::UnsubscribeFromActiveGoodsChanges() {
  // The profile may have gone with its seat while the icon still showed it: its events went too.
  if (_followed && !_followedLifetime.expired() && (!_followedIsOwn || _followedOwner.get())) {
    _followed->onActiveFrameChanged().RemoveRegistration(_frameToken);
    _followed->onActiveHatChanged().RemoveRegistration(_hatToken);
  }
  _followed = nullptr;
  _followedIsOwn = false;
  _followedOwner = {};
  _followedLifetime.reset();
  _frameToken = _hatToken = 0;
}

void PlayerIcon::Follow() {
  // Dropping the old listeners first keeps a repeated call from adding a second pair.
  UnsubscribeFromActiveGoodsChanges();
  if (!_profile) return;
  _followed = _profile;
  _followedLifetime = _profile->onActiveFrameChanged().lifetime();
  // The player's own profile is recognised by its address. It belongs to PlayerStats, so that
  // owner is watched as well.
  if (Vorl::PlayerStats* own = Vorl::PlayerStats::Current(); own && own->profile().readOnly() == _profile) {
    _followedIsOwn = true;
    _followedOwner = own->weak<Vorl::PlayerStats>();
  }
  // The profile's events may outlive the icon, so the listeners hold it weakly.
  auto self = weak<PlayerIcon>();
  _frameToken = _profile->onActiveFrameChanged().Add([self] {
    if (auto* icon = self.get()) icon->OnActiveFrameChanged();
  });
  _hatToken = _profile->onActiveHatChanged().Add([self] {
    if (auto* icon = self.get()) icon->OnActiveHatChanged();
  });
}

void PlayerIcon::Initialize(const Vorl::ProfileReadOnly* profile) {
  if (!profile) return;
  const bool valid = profile->isValid();
  // A profile that is not valid yet is not asked for its goods; the icon is then set up without
  // frame and hat.
  Initialize(profile, valid ? profile->GetActiveFrame() : nullptr, valid ? profile->GetActiveHat() : nullptr, true);
}

void PlayerIcon::Initialize(const Vorl::ProfileReadOnly* profile, const Vorl::ExpiredGood* frame, const Vorl::ExpiredGood* hat,
                            bool isGiftEnabled) {
  // The old profile is left before `_profile` changes. With a null profile the method ends soon
  // after, so the icon follows nobody.
  UnsubscribeFromActiveGoodsChanges();
  Vorl::GameConfig* config = PlayerIconConfig();
  const bool customGiftAnimation = config && config->giftCustomAnimateEnabled();
  if (_staticGiftImage && customGiftAnimation) {
    // The flying gifts land around the seat instead: the seat's own gift picture steps aside.
    _staticGiftImage->sceneObject()->SetActive(false);
    if (engine::RectTransform* rt = _staticGiftImage->rectTransform()) rt->SetAnchoredPosition({50, 50});
  }
  _profile = profile;
  if (!profile) return;
  // The gender must be set before the loads below, because SexText reads it to build the bundle's
  // address.
  _gender = profile->gender();
  Follow();
  // The goods are copied: the loads use them across waits, and OnShown uses them again later, when
  // the profile may have changed or gone.
  _frameExpiredGood = frame ? std::optional<Vorl::ExpiredGood>(*frame) : std::nullopt;
  _hatExpiredGood = hat ? std::optional<Vorl::ExpiredGood>(*hat) : std::nullopt;
  LoadFrame();
  LoadHat();
  LoadEffect(profile->avatarMaskId());
  if (_rotationRoot) Rotate(profile->avatarRotationDegrees(), false, 0);
  bool blacklisted = false;
  if (Vorl::PlayerStats* stats = Vorl::PlayerStats::Current()) blacklisted = stats->blackList().IsPlayerInBlackList(*profile);
  if (PlayerAvatar* shown = FoundAvatar()) shown->LoadAvatar(profile->photo(), blacklisted);
  if (isGiftEnabled && !customGiftAnimation) LoadGiftPicture(*profile);
}

void PlayerIcon::LoadGiftPicture(const Vorl::ProfileReadOnly& profile) {
  Vorl::GameConfig* config = PlayerIconConfig();
  const auto gifts = profile.gifts();
  // Only the first gift is shown; an empty list or a null first entry leaves the picture alone.
  if (gifts.empty() || !gifts.front() || !_staticGiftImage || !config || !config->gifts) return;
  _staticGiftImage->Load(Vorl::Config::Gifts::GetGiftImageUrl(std::to_string(gifts.front()->giftId())), 0.3f, nullptr, nullptr, 1.0f);
}

PlayerIconEffectAnimation* PlayerIcon::effectInstance() const { return _effectInstance.get(); }

void PlayerIcon::LoadEffect(int32_t effectId) {
  // One effect load runs at a time, so the earlier one is stopped even when the id is zero or less
  // and nothing new starts.
  Stop(_effectLoad);
  if (!_effectRoot || effectId <= 0) return;
  _effectLoad = CoroutinesHost::StartCoroutine(EffectLoad(effectId));
}

engine::Routine PlayerIcon::EffectLoad(int32_t effectId) {
  auto self = weak<PlayerIcon>();
  if (PlayerIconEffectAnimation* shown = _effectInstance.get()) {
    // The old effect leaves through its own routine on the host, which does not depend on this
    // load. The wait of a frame lets that begin before the new effect is requested.
    CoroutinesHost::StartCoroutine(shown->Destroy());
    co_await engine::NextFrame();
    if (!self) co_return;
    _effectInstance = {};
  }
  const std::string key = "p_icon_effect_" + std::to_string(effectId);
  // The state is shared because the result is read after the wait, when the icon itself may be
  // gone.
  auto state = std::make_shared<Merovint::Utils::ProgressWithResultState<engine::SceneObject*>>();
  auto* instances = Vorl::UI::ITemplateInstances::Current();
  if (!instances) co_return;  // the app is exiting
  co_await instances->InstantiateEffect(
      state, key, [](const engine::SceneObject& made) { return made.FindComponent<PlayerIconEffectAnimation>() != nullptr; },
      "PlayerIconEffectAnimation", PlayerIconEffectAnimation::kSkeletonTemplate);
  if (!self) {
    // The instance was made for an icon that no longer exists. Nobody else would remove it, so it
    // is destroyed here.
    if (engine::SceneObject* made = state->result()) engine::SceneObject::Destroy(made);
    co_return;
  }
  _effectLoad = {};
  PlayerIconEffectAnimation* made = state->result() ? state->result()->FindComponent<PlayerIconEffectAnimation>() : nullptr;
  if (state->isFailed() || !made) {
    Vorl::Logg::LogError("[PlayerIcon] Can't load the avatar effect " + key + ": " + state->error());
    co_return;
  }
  _effectInstance = made->weak<PlayerIconEffectAnimation>();
  made->Initialize(_effectRoot);
}

void PlayerIcon::DestroyEffectNow() {
  Stop(_effectLoad);
  if (PlayerIconEffectAnimation* shown = _effectInstance.get()) engine::SceneObject::Destroy(shown->sceneObject());
  _effectInstance = {};
}

void PlayerIcon::StopSpecialLoop() {
  // This loop runs on the icon itself and not on the shared host, so it is stopped through the
  // component.
  StopRoutine(_specialLoop);
  _specialLoop = {};
}

namespace {

// The frame fix of the profile settings, when it is switched on.
const Vorl::Config::AnimationFixConfig* AnimationFix() {
  Vorl::GameConfig* config = PlayerIconConfig();
  const auto profileConfig = config ? config->userProfileConfig() : nullptr;
  const auto* fix = profileConfig && profileConfig->frames ? profileConfig->frames->animationFix.get() : nullptr;
  return fix && fix->isEnabled ? fix : nullptr;
}

// Frames above the fix's start id play their special animation from a loop of their own.
bool HasOwnLoop(const Vorl::Config::AnimationFixConfig& fix, const std::string& frameId) {
  int32_t id = 0;
  const char* end = frameId.data() + frameId.size();
  const auto [at, ec] = std::from_chars(frameId.data(), end, id);
  return ec == std::errc() && at == end && id > fix.startFrameId;
}

}  // namespace

// Starts the loop only for a frame above the start id whose level equals the fix's `special`, and
// only while the icon is enabled. AnimatedFrameLoad calls this after it has looked for the
// animator that the loop triggers.
void PlayerIcon::CheckSpecialLoop() {
  const Vorl::Config::AnimationFixConfig* fix = AnimationFix();
  if (!fix || !_frameExpiredGood || !HasOwnLoop(*fix, _frameExpiredGood->id) || static_cast<int32_t>(_frameExpiredGood->level) != fix->special) return;
  if (!isEnabledInTree()) return;
  StopSpecialLoop();
  _specialLoop = StartRoutine(SpecialLoop(static_cast<float>(fix->specialStartCooldown)));
}

// The wait comes first, so the first play is one cooldown after the start. The loop has no end of
// its own and runs until it is stopped.
engine::Routine PlayerIcon::SpecialLoop(float cooldown) {
  while (true) {
    co_await engine::WaitSeconds(cooldown);
    PlaySpecialAnimation();
  }
}

void PlayerIcon::TryPlaySpecialAnimationInRoom() {
  if (!_frameExpiredGood) return;
  // A frame with its own loop is left to it; a trigger from the room would come on top of the
  // loop's plays.
  if (const Vorl::Config::AnimationFixConfig* fix = AnimationFix(); fix && HasOwnLoop(*fix, _frameExpiredGood->id)) return;
  PlaySpecialAnimation();
}

void PlayerIcon::Initialize(const Vorl::ShortProfileReadOnly* profile) {
  if (!profile) return;
  Initialize(profile->photo(), profile->gender(), profile->GetActiveFrame(), profile->GetActiveHat());
}

// Sets the icon up from loose values. With no profile there is nothing to follow, so later changes
// of the goods do not reach it, and effect, rotation and gift are left as they are.
void PlayerIcon::Initialize(const std::shared_ptr<Vorl::UserPhoto>& photo, Vorl::Gender gender, const Vorl::ExpiredGood* frame,
                            const Vorl::ExpiredGood* hat) {
  UnsubscribeFromActiveGoodsChanges();
  _profile = nullptr;
  _gender = gender;
  _frameExpiredGood = frame ? std::optional<Vorl::ExpiredGood>(*frame) : std::nullopt;
  _hatExpiredGood = hat ? std::optional<Vorl::ExpiredGood>(*hat) : std::nullopt;
  LoadFrame();
  LoadHat();
  if (PlayerAvatar* shown = FoundAvatar()) shown->LoadAvatar(photo, false);
}

std::string PlayerIcon::SexText(const Vorl::InventoryItem* item) const {
  // Items without separate pictures use "all". For the others, any gender but Male gives "female".
  if (!item || !item->splitSex) return "all";
  return _gender == Vorl::Gender::Male ? "male" : "female";
}

const Vorl::InventoryItem* PlayerIcon::FindItem(Vorl::Artifact::Type type, const std::string& id, const char* missingText) const {
  Vorl::GameConfig* config = PlayerIconConfig();
  const Vorl::Config::InventoryConfig* inventory = config ? config->inventory.get() : nullptr;
  const Vorl::Config::InventoryGroup* group = inventory ? inventory->GetGroup(type) : nullptr;
  const Vorl::InventoryItem* item = Vorl::Config::InventoryConfig::FindItem(group, id);
  // An unknown id is logged only when the group has items; with an empty or absent group, each
  // icon would report a missing good.
  if (group && !group->items.empty() && !item)
    Vorl::Logg::LogError(missingText + id);
  return item;
}

// The loads read the item across waits, so they get a copy that does not depend on the catalogue's
// lifetime.
std::shared_ptr<const Vorl::InventoryItem> PlayerIcon::Copy(const Vorl::InventoryItem* item) {
  return item ? std::make_shared<const Vorl::InventoryItem>(*item) : nullptr;
}

engine::Weak<engine::SceneObject> PlayerIcon::MakeLayerChild(engine::RectTransform* layer, const std::string& name, bool fillLayer) {
  engine::SceneObject* child = engine::SceneObject::Create(name, layer->sceneObject());
  auto* rt = child->MakeComponent<engine::RectTransform>();
  if (fillLayer) rt->FillParent();
  return child->weak();
}

// Covers frames and hats only. The effect's load has its own handle, which OnHidden, Reset and
// OnDestroying stop separately.
void PlayerIcon::StopLoads() {
  Stop(_staticFrameLoad);
  Stop(_animatedFrameLoad);
  Stop(_hatChange);
  Stop(_staticHatLoad);
  Stop(_animatedHatLoad);
}

void PlayerIcon::ClearLayers() {
  DestroyChildren(_frameRoot);
  DestroyChildren(_hatRoot);
  _frameStatic = _frameAnimated = _hatStatic = _hatAnimated = {};
  // The animator belongs to the frame just destroyed, so its raw pointer must go with it.
  _animatedFrameAnimator = nullptr;
  // The bundles are released only after the objects showing their pictures have been told to go.
  _animatedFrameBundle.reset();
  _staticFrameBundle.reset();
  _animatedHatBundle.reset();
  _staticHatBundle.reset();
}

void PlayerIcon::LoadFrame() {
  // A hidden icon only keeps its goods. OnShown calls this again, so nothing is lost by returning
  // here.
  if (!isEnabledInTree() || !_frameRoot) return;
  DestroyChildren(_frameRoot);
  _frameStatic = _frameAnimated = {};
  _animatedFrameAnimator = nullptr;
  // A load for the previous frame must end here, or it could go on with the new frame's data.
  Stop(_staticFrameLoad);
  Stop(_animatedFrameLoad);
  if (!_frameExpiredGood) return;
  Vorl::GameConfig* config = PlayerIconConfig();
  if (!config || !config->inventory) {
    Vorl::Logg::LogError("GameConfig.instance.inventory is null in PlayerIcon.LoadFrame");
    return;
  }
  if (!config->inventory->GetGroup(Vorl::Artifact::Type::Frames)) {
    Vorl::Logg::LogError("Can't load frame: frames inventory group not found");
    return;
  }
  _profileFrameInventoryItem = Copy(FindItem(Vorl::Artifact::Type::Frames, _frameExpiredGood->id, kFrameMissing));
  const auto& settings = config->frames;
  if (DebugGoodsEnabled()) {
    _animatedFrameLoad = CoroutinesHost::StartCoroutine(DebugFrameLoad());
    return;
  }
  // With a minimum level of 4, level 5 takes the animated path, which shows the static frame
  // first, and level 3 takes the static one. When animation is not allowed for all, each level
  // starts static and SetAnimationsEnabled may add the animated frame later.
  if (settings.allowAllFramesAnimated && static_cast<int>(_frameExpiredGood->level) >= settings.minAvailableAnimatedLevel)
    _animatedFrameLoad = CoroutinesHost::StartCoroutine(AnimatedFrameLoad(true));
  else
    _staticFrameLoad = CoroutinesHost::StartCoroutine(StaticFrameLoad());
}

engine::Routine PlayerIcon::StaticFrameLoad() {
  auto self = weak<PlayerIcon>();
  // This local share keeps the item alive through the wait, even if Reset drops the member.
  const auto item = _profileFrameInventoryItem;
  if (item && _frameExpiredGood) {
    const auto& settings = PlayerIconConfig()->frames;
    const int level = StaticFrameLevel(static_cast<int>(_frameExpiredGood->level), settings.minAvailableAnimatedLevel,
                                       settings.maxAvailableFramesLevel);
    _frameStatic = MakeLayerChild(_frameRoot, "Static", true);
    co_await LoadGood(true, _frameExpiredGood->id, std::to_string(level), SexText(item.get()), item->languages, _frameStatic, true);
  }
  if (self) _staticFrameLoad = {};
}

engine::Routine PlayerIcon::AnimatedFrameLoad(bool preloadStatic) {
  auto self = weak<PlayerIcon>();
  StopSpecialLoop();
  // The static frame is awaited inside this routine, so it is on show while the larger step
  // follows.
  if (preloadStatic) co_await StaticFrameLoad();
  if (!self) co_return;
  const auto item = _profileFrameInventoryItem;
  const auto& settings = PlayerIconConfig()->frames;
  // The level is tested again because SetAnimationsEnabled starts this routine without looking at
  // it.
  if (item && _frameExpiredGood && static_cast<int>(_frameExpiredGood->level) >= settings.minAvailableAnimatedLevel) {
    _frameAnimated = MakeLayerChild(_frameRoot, "Animated", true);
    const int level = std::min(static_cast<int>(_frameExpiredGood->level), settings.maxAvailableFramesLevel);
    co_await LoadGood(true, _frameExpiredGood->id, std::to_string(level), SexText(item.get()), item->languages, _frameAnimated, false);
    if (!self) co_return;
    if (engine::SceneObject* animated = _frameAnimated.get()) _animatedFrameAnimator = animated->FindComponentInChildren<engine::Animator>(true);
    CheckSpecialLoop();
    // A preloaded static frame served only for the wait and goes now. Without the preload it stays
    // beneath, so SetAnimationsEnabled(false) can remove the animated frame and leave the static
    // one in view.
    if (preloadStatic) {
      DestroyObject(_frameStatic);
      _staticFrameBundle.reset();
      Stop(_staticFrameLoad);
    }
  }
  _animatedFrameLoad = {};
}

void PlayerIcon::CallHatLoaded() {
  // The callback is moved out before the call, so it runs once and may itself set a new one. A
  // moved-from std::function has no specified content, hence the explicit null.
  auto done = std::move(_onRoutineHatLoaded);
  _onRoutineHatLoaded = nullptr;
  if (done) done();
}

void PlayerIcon::LoadHat() {
  if (!isEnabledInTree() || !_hatRoot) return;
  DestroyChildren(_hatRoot);
  _hatStatic = _hatAnimated = {};
  Stop(_staticHatLoad);
  Stop(_animatedHatLoad);
  // The load this callback was waiting for has just been stopped, so it is called now; nothing
  // else would report that load's end.
  CallHatLoaded();
  if (!_hatExpiredGood) return;
  Vorl::GameConfig* config = PlayerIconConfig();
  if (!config || !config->inventory) {
    Vorl::Logg::LogError("GameConfig.instance.inventory is null in PlayerIcon.LoadHat");
    return;
  }
  if (!config->inventory->GetGroup(Vorl::Artifact::Type::Hats)) {
    Vorl::Logg::LogError("Can't load hat: hats inventory group not found");
    return;
  }
  _profileHatInventoryItem = Copy(FindItem(Vorl::Artifact::Type::Hats, _hatExpiredGood->id, kHatMissing));
  const auto item = _profileHatInventoryItem;
  if (DebugGoodsEnabled()) {
    _animatedHatLoad = CoroutinesHost::StartCoroutine(DebugHatLoad());
    return;
  }
  // Hats have no level test: an item with at least one idle frame is animated, if the
  // configuration allows it.
  if (config->frames.allowAllFramesAnimated && item && item->idleAnimationFramesCount > 0)
    _animatedHatLoad = CoroutinesHost::StartCoroutine(AnimatedHatLoad(true));
  else
    _staticHatLoad = CoroutinesHost::StartCoroutine(StaticHatLoad());
}

engine::Routine PlayerIcon::StaticHatLoad() {
  auto self = weak<PlayerIcon>();
  // The callback moves to the running load, so one set from now on belongs to a later load.
  _onRoutineHatLoaded = std::move(onHatLoaded);
  onHatLoaded = nullptr;
  const auto item = _profileHatInventoryItem;
  if (!item || !_hatExpiredGood) co_return;
  _hatStatic = MakeLayerChild(_hatRoot, "Static", false);
  co_await LoadGood(false, _hatExpiredGood->id, "static", SexText(item.get()), item->languages, _hatStatic, true);
  if (!self) co_return;
  _staticHatLoad = {};
  CallHatLoaded();
}

engine::Routine PlayerIcon::AnimatedHatLoad(bool preloadStatic) {
  auto self = weak<PlayerIcon>();
  if (preloadStatic) co_await StaticHatLoad();
  if (!self) co_return;
  // After a preload, StaticHatLoad has already called the callback set before it, when the static
  // hat was done. This takes up one set since then.
  _onRoutineHatLoaded = std::move(onHatLoaded);
  onHatLoaded = nullptr;
  const auto item = _profileHatInventoryItem;
  if (item && _hatExpiredGood) {
    _hatAnimated = MakeLayerChild(_hatRoot, "Animated", false);
    co_await LoadGood(false, _hatExpiredGood->id, "animated", SexText(item.get()), item->languages, _hatAnimated, false);
    if (!self) co_return;
    if (preloadStatic) {
      DestroyObject(_hatStatic);
      _staticHatBundle.reset();
      Stop(_staticHatLoad);
    }
    _animatedHatLoad = {};
    CallHatLoaded();
  } else {
    _animatedHatLoad = {};
  }
}

// Loads one bundle and hangs its first picture under `parent`. The texts and the list are taken by
// value because the coroutine reads them after its wait, when the caller's temporaries may be
// gone. A failure is logged and leaves the holder empty.
engine::Routine PlayerIcon::LoadGood(bool isFrame, std::string id, std::string levelOrType, std::string sex,
                                     std::vector<std::string> languages, engine::Weak<engine::SceneObject> parent,
                                     bool isStatic) {
  auto self = weak<PlayerIcon>();
  Vorl::GameConfig* config = PlayerIconConfig();
  if (!config || !config->inventory) {
    Vorl::Logg::LogError(isFrame ? "Can't load frame: no inventory" : "Can't load hat: no inventory");
    co_return;
  }
  UrlParts parts{id, levelOrType, sex, &languages, engine::DeviceInfo::platform() == "IOS",
                 Vorl::Utils::Resolution::currentName()};
  const std::string url = BuildUrl(isFrame ? config->framesTemplate : config->hatsTemplate, isFrame, parts);
  auto reference = Vorl::Utils::RemoteAssetBundle::GetAssetBundle(url, sceneObject());
  Vorl::Utils::RemoteAssetBundle::Reference* ref = reference.get();
  // Each of the four kinds has its own slot, so the static and the animated version can be held
  // together. The slot owns the reference while the picture is shown, and storing a new one
  // releases the last.
  auto& slot = isFrame ? (isStatic ? _staticFrameBundle : _animatedFrameBundle) : (isStatic ? _staticHatBundle : _animatedHatBundle);
  slot = std::move(reference);
  co_await engine::WaitFor(*ref);
  // `ref` points into a member of the icon, so it may be read only once the icon is known to
  // exist.
  if (!self) co_return;
  const char* prefix = isFrame ? "Can't load frame: failed to load from:" : "Can't load hat: failed to load from:";
  if (ref->isFailed() || !ref->bundle()) {
    Vorl::Logg::LogError(std::string(prefix) + url + ", " + ref->error());
    co_return;
  }
  // A goods bundle is data only: the first picture in it is the good. Anything else it holds is
  // ignored, and a picture beyond the size limit is refused.
  std::shared_ptr<engine::Texture> picture;
  for (const std::string& name : ref->bundle()->GetAllAssetNames())
    if (ref->bundle()->KindOf(name) == engine::AssetBundle::Kind::Texture) {
      picture = ref->bundle()->LoadTexture(name);
      break;
    }
  if (!picture || picture->width() > kMaxGoodPictureSide || picture->height() > kMaxGoodPictureSide) {
    Vorl::Logg::LogError(std::string(prefix) + url + ", " + (picture ? "the picture is too large" : "no picture in the bundle"));
    co_return;
  }
  // The layer may have been cleared during the wait; the picture then has no place and is dropped.
  engine::SceneObject* holder = parent.get();
  if (!holder) co_return;
  engine::SceneObject* copy = engine::SceneObject::Create(isFrame ? "Frame" : "Hat", holder);
  auto* rt = copy->MakeComponent<engine::RectTransform>();
  auto* image = copy->MakeComponent<engine::RawPicture>();
  image->SetTexture(picture);
  if (isFrame) {
    rt->FillParent();
    co_return;
  }
  // Hats come in the density table's sizes; any other is fitted to the current hat size.
  const float pictureHeight = static_cast<float>(picture->height());
  const int rounded = static_cast<int>(std::nearbyint(pictureHeight));
  if (Vorl::Utils::Resolution::IsModernHat(rounded)) {
    rt->SetSize({static_cast<float>(picture->width()), pictureHeight});
  } else {
    // The side is the current hat size divided by the density's factor. If CurrentHatResolution()
    // gives 200, "xxhdpi" makes it 100, "mdpi" about 303, and any other density leaves 200. The
    // fitted hat is square whatever the picture's proportions.
    const std::string density = Vorl::Utils::Resolution::currentBuildInName();
    const float f = density == "mdpi" ? 0.66f : density == "xxhdpi" ? 2.0f : 1.0f;
    const float s = static_cast<float>(Vorl::Utils::Resolution::CurrentHatResolution()) / f;
    rt->SetSize({s, s});
  }
}

bool PlayerIcon::DebugGoodsEnabled() {
  Vorl::GameConfig* config = PlayerIconConfig();
  return kDebugGoodsBuild && config && config->frames.debugFrames;
}

engine::Routine PlayerIcon::DebugFrameLoad() {
  auto self = weak<PlayerIcon>();
  DestroyChildren(_frameRoot);
  const std::string id = std::to_string(RandomId(1, 100));
  const Vorl::InventoryItem* item = FindItem(Vorl::Artifact::Type::Frames, id, kFrameMissing);
  _frameAnimated = MakeLayerChild(_frameRoot, "Animated", true);
  // The random id need not be in the catalogue: without an item "all" and an empty language list
  // are used, which gives the English address. The raw `item` is read only before the wait.
  co_await LoadGood(true, id, "3", item ? SexText(item) : "all", item ? item->languages : std::vector<std::string>{},
                    _frameAnimated, false);
  if (!self) co_return;
  if (engine::SceneObject* animated = _frameAnimated.get()) _animatedFrameAnimator = animated->FindComponentInChildren<engine::Animator>(true);
  _animatedFrameLoad = {};
}

engine::Routine PlayerIcon::DebugHatLoad() {
  auto self = weak<PlayerIcon>();
  DestroyChildren(_hatRoot);
  _onRoutineHatLoaded = std::move(onHatLoaded);
  onHatLoaded = nullptr;
  const std::string id = std::to_string(RandomId(1, 21));
  const Vorl::InventoryItem* item = FindItem(Vorl::Artifact::Type::Hats, id, kHatMissing);
  _hatAnimated = MakeLayerChild(_hatRoot, "Animated", false);
  if (engine::SceneObject* holder = _hatAnimated.get()) holder->FindComponent<engine::RectTransform>()->SetSize({0, 0});
  co_await LoadGood(false, id, "animated", item ? SexText(item) : "all", item ? item->languages : std::vector<std::string>{},
                    _hatAnimated, false);
  if (!self) co_return;
  _animatedHatLoad = {};
  CallHatLoaded();
}

void PlayerIcon::OnActiveFrameChanged() {
  if (!_profile) return;
  const Vorl::ExpiredGood* active = _profile->GetActiveFrame();
  // Having no active frame leaves the shown one in place, and an equal frame is not loaded again.
  if (!active || (_frameExpiredGood && *_frameExpiredGood == *active)) return;
  // The listeners are taken off for the reload and put back by Follow, which leaves exactly one
  // pair.
  UnsubscribeFromActiveGoodsChanges();
  _frameExpiredGood = *active;
  LoadFrame();
  Follow();
}

void PlayerIcon::OnActiveHatChanged() {
  if (!_profile) return;
  // A newer change replaces one still under way. Both waiting callbacks are called before the
  // stop, because the stopped routine can no longer call them.
  if (_hatChange.IsRunning()) {
    if (auto f = std::move(onHatLoaded)) f();
    onHatLoaded = nullptr;
    CallHatLoaded();
    Stop(_hatChange);
  }
  const Vorl::ExpiredGood* active = _profile->GetActiveHat();
  // The hat is copied for the wait ahead. Unlike with frames, having none is passed on too, so
  // taking a hat off empties the layer.
  _hatChange = CoroutinesHost::StartCoroutine(HatChange(active ? std::optional<Vorl::ExpiredGood>(*active) : std::nullopt));
}

engine::Routine PlayerIcon::HatChange(std::optional<Vorl::ExpiredGood> hat) {
  auto self = weak<PlayerIcon>();
  // The holder moves to this change, so one set from now on applies to the next change. The local
  // copy below keeps it alive while it is awaited.
  _routineHatLoadingHolder = std::move(_hatLoadingHolder);
  _hatLoadingHolder = nullptr;
  if (auto holder = _routineHatLoadingHolder) co_await engine::WaitFor(*holder);
  if (!self) co_return;
  // Two absent hats count as equal. The comparison comes after the wait, since the shown hat may
  // have changed meanwhile.
  const bool same = (!hat && !_hatExpiredGood) || (hat && _hatExpiredGood && *hat == *_hatExpiredGood);
  if (!same) {
    DestroyChildren(_hatRoot);
    UnsubscribeFromActiveGoodsChanges();
    _hatExpiredGood = hat;
    // LoadHat stops the two hat loads but not `_hatChange`, the routine this line runs in.
    LoadHat();
    Follow();
  }
  _hatChange = {};
}

void PlayerIcon::Reset() {
  _profile = nullptr;
  UnsubscribeFromActiveGoodsChanges();
  if (PlayerAvatar* shown = FoundAvatar()) shown->Reset();
  // The loads stop before the layers are cleared, so that none can add a picture to an emptied
  // layer.
  StopLoads();
  StopSpecialLoop();
  DestroyEffectNow();
  ClearLayers();
  _frameExpiredGood.reset();
  _hatExpiredGood.reset();
  _profileFrameInventoryItem.reset();
  _profileHatInventoryItem.reset();
}

void PlayerIcon::SetAnimationsEnabled(bool enabled) {
  Vorl::GameConfig* config = PlayerIconConfig();
  // When all frames may be animated, LoadFrame and LoadHat have already chosen the animated
  // versions, and this switch has no say.
  if (!config || config->frames.allowAllFramesAnimated) return;
  if (enabled) {
    // Nothing is started while an animated frame exists or is loading, so repeated calls do not
    // double it. `false` skips the preload, as LoadFrame has started the static frame.
    if (!_frameAnimated && !_animatedFrameLoad.IsRunning() && _frameRoot && _frameExpiredGood)
      _animatedFrameLoad = CoroutinesHost::StartCoroutine(AnimatedFrameLoad(false));
    if (!_hatAnimated && !_animatedHatLoad.IsRunning() && _hatRoot && _hatExpiredGood)
      _animatedHatLoad = CoroutinesHost::StartCoroutine(AnimatedHatLoad(false));
    return;
  }
  DestroyObject(_frameAnimated);
  _animatedFrameAnimator = nullptr;
  DestroyObject(_hatAnimated);
}

void PlayerIcon::PlaySpecialAnimation() {
  // Without an animated frame there is no animator, and the call does nothing.
  if (_animatedFrameAnimator) _animatedFrameAnimator->SetTrigger("special");
}

void PlayerIcon::SetGoodsAlpha(float alpha) {
  for (engine::OpacityGroup* g : {_frameCanvasGroup, _hatCanvasGroup, _giftCanvasGroup, _effectCanvasGroup})
    if (g) g->SetAlpha(alpha);
}

void PlayerIcon::Rotate(float degrees, bool animated, float animDuration) {
  if (!_rotationRoot) return;
  // An earlier turn must end first, or it would go on writing its own angle over the new one.
  _rotateTween.Kill();
  if (animated) _rotateTween = engine::Tweens::Rotate(_rotationRoot, degrees, animDuration);
  else _rotationRoot->SetLocalEulerZ(degrees);
}

void PlayerIcon::OnShown() {
  // OnHidden emptied both layers but kept the goods, so these calls rebuild them.
  LoadFrame();
  LoadHat();
}

void PlayerIcon::OnHidden() {
  // The loads stop first; one that finished later would fill layers cleared below.
  StopLoads();
  StopSpecialLoop();
  DestroyEffectNow();
  ClearLayers();
}

void PlayerIcon::OnDestroying() {
  // The profile can outlive the icon, so its listeners are removed here, and the host's loads are
  // stopped because the host would keep them running.
  UnsubscribeFromActiveGoodsChanges();
  StopLoads();
  Stop(_effectLoad);
}

}  // namespace Vorl::Widgets

namespace {
[[maybe_unused]] const bool kPlayerIconRegistered = [] {
  engine::ComponentRegistry::Register<Vorl::Widgets::PlayerIcon>("PlayerIcon");
  return true;
}();
}  // namespace
