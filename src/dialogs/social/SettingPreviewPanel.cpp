/*
 * Shows a chosen setting value on one of three previews. The panel's Init switches the three
 * objects on or off by setting type, then initialises the matching one with the profiles, looks or
 * base price it needs; SelectItem later routes each value to a preview by the item's own type. The
 * animated preview makes two avatar icons and registers their bone followers with the spine
 * player, while the other two fill texts and images already in their template. Init has to come
 * before SelectItem, since it supplies the looks and price that selection reads.
 */
#include "dialogs/social/SettingPreviewPanel.h"

#include "core/mapping/RecordMapping.h"
#include "core/utils/log/Logg.h"
#include "data/config/GameConfig.h"
#include "dialogs/social/SimpleSpinePlayer.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SkeletonAnimation.h"
#include "engine/ui/SkeletonDataAsset.h"
#include "engine/ui/UiElements.h"
#include "net/records/ShortProfile.h"
#include "ui/dialogs/common/DialogSupport.h"
#include "ui/widgets/RemoteImageLoad.h"
#include "ui/widgets/player/PlayerIcon.h"
#include "ui/framework/DeclaredPartsBinding.h"

namespace Vorl::FeatureDialogs {

VORL_PART_BINDING(ChanceIncreasePreview);
VORL_PART_BINDING(MessageBgPreview);
VORL_PART_BINDING(SettingAnimatedPreview);
VORL_PART_BINDING(SimpleSpinePlayer);
VORL_PART_BINDING(Widgets::PlayerIcon);
VORL_PART_BINDING(engine::Image);
VORL_PART_BINDING(engine::Text);

using Network::RelationSettingType;
namespace {

std::string PreviewTypeName(RelationSettingType type) {
  const char* name = Records::EnumName(type);
  return name ? name : std::to_string(static_cast<int>(type));
}

void ShowPreviewProfile(Widgets::PlayerIcon* icon, const ShortProfile* profile) {
  if (icon && profile) icon->Initialize(profile->photo, profile->gender, nullptr, nullptr);
}

void PutUnderRoot(engine::SceneObject* object, engine::SceneObject* root) {
  if (!object || !root) return;
  if (auto* rt = engine::RectTransform::Of(object)) {
    // Reparenting is followed by a reset of scale and anchored position, so an icon lands on its
    // anchor at normal size whatever its earlier place was.
    rt->SetParent(root, false);
    rt->SetLocalScale({1, 1, 1});
    rt->SetAnchoredPosition({0, 0});
  } else {
    object->SetParent(root);
  }
}

}  // namespace

// ---- Animated preview

void SettingAnimatedPreview::BindParts() {
  engine::SceneObject* root = sceneObject();
  BindDeclaredParts(engine::TemplateParts(root));
  // The prefab is looked up only while it is still null, so BindParts can run from both OnCreated
  // and Init and picks up a template that was absent the first time.
  if (!_playerIconPrefab) _playerIconPrefab = engine::Prefabs::FindTemplate(root, "_playerIconPrefab");
}

void SettingAnimatedPreview::OnCreated() { BindParts(); }

Widgets::PlayerIcon* SettingAnimatedPreview::TakeIcon(engine::SceneObject* root, const ShortProfile* profile, const char* bone,
                                                      engine::Weak<engine::BoneFollower>& kept) {
  if (!_playerIconPrefab || !root) return nullptr;
  engine::SceneObject* made = engine::Instantiate(_playerIconPrefab, root);
  if (!made) return nullptr;
  made->SetActive(true);
  PutUnderRoot(made, root);
  auto* icon = made->FindComponentInChildren<Widgets::PlayerIcon>(true);
  ShowPreviewProfile(icon, profile);
  // The follower is put on the made object's root and not on the icon, which may sit deeper, so
  // moving or destroying the follower's object takes the whole avatar along.
  auto* follower = made->FindComponent<engine::BoneFollower>();
  if (!follower) follower = made->MakeComponent<engine::BoneFollower>();
  kept = follower->weak<engine::BoneFollower>();
  if (_simpleSpinePlayer) _simpleSpinePlayer->RegisterBoneFollower(bone, follower);
  return icon;
}

void SettingAnimatedPreview::Init(const ShortProfile* player, const ShortProfile* partner) {
  BindParts();
  // Old icons go first, otherwise a second Init would leave the earlier pair in place and
  // overwrite the handles to them.
  ReturnIcons();
  if (Widgets::PlayerIcon* icon = TakeIcon(_animationP1Root, player, PLAYER1_BONE_NAME, _playerFollower))
    _playerIcon = icon->weak<Widgets::PlayerIcon>();
  if (Widgets::PlayerIcon* icon = TakeIcon(_animationP2Root, partner, PLAYER2_BONE_NAME, _otherFollower))
    _otherPlayerIcon = icon->weak<Widgets::PlayerIcon>();
}

void SettingAnimatedPreview::SelectItem(const SettingItemViewModel& item) {
  if (!_simpleSpinePlayer) return;
  const int id = item.settingValue.id;
  if (id == 0) {
    _simpleSpinePlayer->Stop();
    // The avatars go back to where the player sees them without an animation.
    if (auto* follower = _playerFollower.get()) PutUnderRoot(follower->sceneObject(), _animationP1Root);
    if (auto* follower = _otherFollower.get()) PutUnderRoot(follower->sceneObject(), _animationP2Root);
    return;
  }
  const SettingItemLook* look = _settings ? _settings->GetItemSettingData(id, item.settingType) : nullptr;
  std::shared_ptr<const engine::SkeletonDataAsset> data;
  // The asset name comes from the looks and is joined to a folder path, so it must pass the plain
  // file name check first. A missing look, a rejected name and a failed load all leave `data` null
  // and end in the same error branch.
  if (look && engine::IsPlainFileName(look->skeletonDataAsset)) data = engine::LoadShippedSkeleton("Skeletons/" + look->skeletonDataAsset);
  if (!data) {
    Logg::LogError("[SettingAnimatedPreview] Skeleton data for id " + std::to_string(id) + " not found");
    _simpleSpinePlayer->Stop();
    return;
  }
  _simpleSpinePlayer->PlaySpine(std::move(data), {}, true);
}

Widgets::PlayerIcon* SettingAnimatedPreview::playerIcon() const {
  // The icon is reached through the follower's object, so the result is null before Init and after
  // that avatar has been destroyed.
  engine::BoneFollower* follower = _playerFollower.get();
  return follower ? follower->sceneObject()->FindComponentInChildren<Widgets::PlayerIcon>(true) : nullptr;
}

Widgets::PlayerIcon* SettingAnimatedPreview::otherPlayerIcon() const {
  engine::BoneFollower* follower = _otherFollower.get();
  return follower ? follower->sceneObject()->FindComponentInChildren<Widgets::PlayerIcon>(true) : nullptr;
}

void SettingAnimatedPreview::ReturnIcons() {
  // The player is told to drop the followers before their objects are destroyed, so that it is not
  // left with registrations of dead components.
  if (_simpleSpinePlayer) _simpleSpinePlayer->ForgetBoneFollowers();
  for (auto* weak : {&_playerFollower, &_otherFollower}) {
    if (engine::BoneFollower* follower = weak->get()) engine::SceneObject::Destroy(follower->sceneObject());
    *weak = {};
  }
  _playerIcon = {};
  _otherPlayerIcon = {};
}

void SettingAnimatedPreview::OnDestroying() {
  if (_simpleSpinePlayer) _simpleSpinePlayer->ForgetBoneFollowers();
}

// ---- Chance preview

void ChanceIncreasePreview::BindParts() {
  engine::SceneObject* root = sceneObject();
  BindDeclaredParts(engine::TemplateParts(root));
}

void ChanceIncreasePreview::OnCreated() { BindParts(); }

void ChanceIncreasePreview::Init(const ShortProfile* partner, int basePrice) {
  BindParts();
  ShowPreviewProfile(_playerIcon, partner);
  _basePriceValue = basePrice;
  if (_basePrice) _basePrice->SetText(std::to_string(basePrice));
  const bool male = partner && partner->gender == Gender::Male;
  std::string text = UI::Dialogs::Loc(male ? MALE_TEXT_KEY : FEMALE_TEXT_KEY, DEFAULT_TEXT);
  // The name is the player's own text, put in as it stands into a plain text.
  const std::string name = partner ? partner->firstName : std::string();
  // The 6 is the length of "{name}", and only the first occurrence is replaced. With the name Mia,
  // DEFAULT_TEXT becomes "Next vorling", a line break and "Mia"; a text without the mark is shown
  // unchanged.
  if (auto at = text.find("{name}"); at != std::string::npos) text.replace(at, 6, name);
  if (_text) _text->SetText(text);
}

void ChanceIncreasePreview::SelectItem(const SettingItemViewModel& item) {
  const int id = item.settingValue.id;
  // The id doubles as the price factor from MIN_FACTOR up. With a base of 500, id 3 gives 1500,
  // while ids 0 and 1 leave 500. Widening to 64 bits before multiplying keeps a product such as
  // 2000000000 * 2 from overflowing a 32-bit int.
  const int64_t price = id >= MIN_FACTOR ? static_cast<int64_t>(_basePriceValue) * id : _basePriceValue;
  if (_increasedPrice) _increasedPrice->SetText(std::to_string(price));
  if (!_settingIcon) return;
  const SettingItemLook* look = id > 2 && _settings ? _settings->GetItemSettingData(id, item.settingType) : nullptr;
  if (look && !look->icon.empty()) {
    _settingIcon->SetSprite(look->icon);
    _settingIcon->SetColor(look->color);
  }
  // Visibility is set on each selection, so an icon from an earlier value is hidden when the new
  // one has no look or an empty icon name.
  _settingIcon->sceneObject()->SetActive(look && !look->icon.empty());
}

// ---- Background preview

void MessageBgPreview::BindParts() {
  engine::SceneObject* root = sceneObject();
  BindDeclaredParts(engine::TemplateParts(root));
}

void MessageBgPreview::OnCreated() { BindParts(); }

void MessageBgPreview::Init(const ShortProfile* partner) {
  BindParts();
  ShowPreviewProfile(_playerAvatar, partner);
  if (_name) _name->SetText(partner ? partner->firstName : std::string());
}

void MessageBgPreview::SelectItem(const SettingItemViewModel& item) {
  const int id = item.settingValue.id;
  // Cleared first, so that id 0, an absent config and an id without a picture all end in the empty
  // url that blanks the image below.
  _backgroundUrl.clear();
  if (id != 0) {
    GameConfig* config = GameConfig::hasInstance() ? GameConfig::instance() : nullptr;
    if (config) _backgroundUrl = config->GetDialogsBackgroundImageUrl(std::to_string(id)).value_or("");
  }
  if (!_bgImage) return;
  if (_backgroundUrl.empty()) {
    _bgImage->SetTexture(nullptr);
    _bgImage->SetSprite("");
    return;
  }
  Widgets::LoadRemoteImage(_bgImage, _backgroundUrl);
}

// ---- Panel

void SettingPreviewPanel::BindParts() {
  engine::SceneObject* root = sceneObject();
  BindDeclaredParts(engine::TemplateParts(root));
}

void SettingPreviewPanel::OnCreated() { BindParts(); }

void SettingPreviewPanel::Init(const ShortProfile* player, const ShortProfile* partner, RelationSettingType type, int basePrice,
                               const SettingItemLooks* settings) {
  BindParts();
  _type = type;
  const bool animated = type == RelationSettingType::VorlAnimation || type == RelationSettingType::MoveCenterAnimation;
  // All three objects are switched before one is initialised, so a panel reused for another type
  // does not keep the former preview visible.
  if (_animatedPreview) _animatedPreview->sceneObject()->SetActive(animated);
  if (_chanceIncreasePreview) _chanceIncreasePreview->sceneObject()->SetActive(type == RelationSettingType::IncreaseChance);
  if (_messageBgPreview) _messageBgPreview->sceneObject()->SetActive(type == RelationSettingType::PrivateBackground);
  if (animated && _animatedPreview) {
    _animatedPreview->_settings = settings;
    _animatedPreview->Init(player, partner);
  } else if (type == RelationSettingType::IncreaseChance && _chanceIncreasePreview) {
    _chanceIncreasePreview->_settings = settings;
    _chanceIncreasePreview->Init(partner, basePrice);
  } else if (type == RelationSettingType::PrivateBackground && _messageBgPreview) {
    _messageBgPreview->Init(partner);
  } else if (!animated && type != RelationSettingType::IncreaseChance && type != RelationSettingType::PrivateBackground) {
    // This is reached only for an unhandled type; a known type whose part is absent from the
    // template is passed over without a log line.
    Logg::LogError("[SettingPreviewPanel] Unsupported setting type: " + PreviewTypeName(type));
  }
}

void SettingPreviewPanel::SelectItem(const SettingItemViewModel& item) {
  // Routing goes by the item's type, not the one given to Init, so the caller must select items of
  // the type the panel was initialised with, or a switched-off preview gets updated.
  switch (item.settingType) {
    case RelationSettingType::VorlAnimation:
    case RelationSettingType::MoveCenterAnimation:
      if (_animatedPreview) _animatedPreview->SelectItem(item);
      return;
    case RelationSettingType::IncreaseChance:
      if (_chanceIncreasePreview) _chanceIncreasePreview->SelectItem(item);
      return;
    case RelationSettingType::PrivateBackground:
      if (_messageBgPreview) _messageBgPreview->SelectItem(item);
      return;
    default:
      return;
  }
}

}  // namespace Vorl::FeatureDialogs

namespace {
// The constant exists for its initialiser, which registers the four components by name during
// static initialisation; nothing here reads the value.
[[maybe_unused]] const bool kSettingPreviewsRegistered = [] {
  using namespace Vorl::FeatureDialogs;
  engine::ComponentRegistry::Register<SettingPreviewPanel>("SettingPreviewPanel");
  engine::ComponentRegistry::Register<SettingAnimatedPreview>("SettingAnimatedPreview");
  engine::ComponentRegistry::Register<ChanceIncreasePreview>("ChanceIncreasePreview");
  engine::ComponentRegistry::Register<MessageBgPreview>("MessageBgPreview");
  return true;
}();
}  // namespace
