/*
 * Declares a panel component and the three previews it switches between. The panel is handed the
 * profiles, type and looks through Init and then gets each picked value through SelectItem,
 * passing them on to the preview of that type. Each preview follows the same two steps, and those
 * that need looks have them set in `_settings` before Init. The looks are held by bare pointer and
 * not owned, and the parts are optional, so the methods test them before use.
 */
#pragma once
// The live preview of a relation setting's value with both players: the pair animation with the
// two avatars on its anchor bones, the chance increase with its price, or the conversation
// background behind the partner's name. The panel shows the one preview of the setting's kind.
#include <memory>
#include <string>

#include "dialogs/social/SettingItemViewModel.h"
#include "engine/loop/Scene.h"
#include "ui/framework/DeclaredParts.h"

namespace engine {
class BoneFollower;
class Image;
class SceneObject;
class Text;
}  // namespace engine

namespace Vorl {
class ShortProfile;
}

namespace Vorl::Widgets {
class PlayerIcon;
}

namespace Vorl::FeatureDialogs {

class SimpleSpinePlayer;

class SettingAnimatedPreview : public engine::Component, public virtual UI::DeclaredParts {
 public:
  // Init pairs the first bone with the player and `_animationP1Root`, the second with the partner
  // and `_animationP2Root`.
  static constexpr const char* PLAYER1_BONE_NAME = "avatar_anchor_1";
  static constexpr const char* PLAYER2_BONE_NAME = "avatar_anchor_2";
  VORL_DECLARED_OPTIONAL_PART(SimpleSpinePlayer, _simpleSpinePlayer);
  VORL_OPTIONAL_PART(engine::SceneObject, _animationP1Root);
  VORL_OPTIONAL_PART(engine::SceneObject, _animationP2Root);
  // Borrowed from the caller, so it must outlive the selections made here; while it is null, a
  // non-zero id finds no skeleton.
  const SettingItemLooks* _settings = nullptr;

  void Init(const ShortProfile* player, const ShortProfile* partner);
  void SelectItem(const SettingItemViewModel& item);
  Widgets::PlayerIcon* playerIcon() const;
  Widgets::PlayerIcon* otherPlayerIcon() const;

 protected:
  void OnCreated() override;
  void OnDestroying() override;

 private:
  void BindParts();
  // The icon made under `root`, following `bone`; its follower sits on the made object's root.
  Widgets::PlayerIcon* TakeIcon(engine::SceneObject* root, const ShortProfile* profile, const char* bone,
                                engine::Weak<engine::BoneFollower>& follower);
  void ReturnIcons();
  engine::SceneObject* _playerIconPrefab = nullptr;
  // Weak handles to the followers on the two made avatars; they are the way back to the avatar
  // objects when these are returned to their roots or destroyed.
  engine::Weak<engine::BoneFollower> _playerFollower;
  engine::Weak<engine::BoneFollower> _otherFollower;
  engine::Weak<Widgets::PlayerIcon> _playerIcon;
  engine::Weak<Widgets::PlayerIcon> _otherPlayerIcon;
};

class ChanceIncreasePreview : public engine::Component, public virtual UI::DeclaredParts {
 public:
  static constexpr const char* MALE_TEXT_KEY = "next_spinning_male";
  static constexpr const char* FEMALE_TEXT_KEY = "next_spinning_female";
  static constexpr const char* DEFAULT_TEXT = "Next vorling \n{name}";
  // The lowest id used as a price multiplier; a smaller id shows the base price.
  static constexpr int MIN_FACTOR = 2;
  VORL_DECLARED_OPTIONAL_PART(Widgets::PlayerIcon, _playerIcon);
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _text);
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _basePrice);
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _increasedPrice);
  VORL_DECLARED_OPTIONAL_PART(engine::Image, _settingIcon);
  // Borrowed, and set by the panel before Init. While it is null no icon is shown, though the
  // price is still worked out.
  const SettingItemLooks* _settings = nullptr;

  void Init(const ShortProfile* partner, int basePrice);
  void SelectItem(const SettingItemViewModel& item);
  int basePriceValue() const { return _basePriceValue; }

 protected:
  void OnCreated() override;

 private:
  void BindParts();
  // Kept from Init because SelectItem multiplies this base anew for each value, not the result of
  // an earlier selection.
  int _basePriceValue = 0;
};

class MessageBgPreview : public engine::Component, public virtual UI::DeclaredParts {
 public:
  VORL_DECLARED_OPTIONAL_PART(Widgets::PlayerIcon, _playerAvatar);
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _name);
  VORL_DECLARED_OPTIONAL_PART(engine::Image, _bgImage);

  void Init(const ShortProfile* partner);
  void SelectItem(const SettingItemViewModel& item);
  // The background picture asked for last; empty for none.
  const std::string& backgroundUrl() const { return _backgroundUrl; }

 protected:
  void OnCreated() override;

 private:
  void BindParts();
  std::string _backgroundUrl;
};

class SettingPreviewPanel : public engine::Component, public virtual UI::DeclaredParts {
 public:
  VORL_DECLARED_OPTIONAL_PART(SettingAnimatedPreview, _animatedPreview);
  VORL_DECLARED_OPTIONAL_PART(ChanceIncreasePreview, _chanceIncreasePreview);
  VORL_DECLARED_OPTIONAL_PART(MessageBgPreview, _messageBgPreview);

  // `basePrice` matters only for IncreaseChance and `player` only for the two animation types; the
  // background preview takes neither, nor the looks.
  void Init(const ShortProfile* player, const ShortProfile* partner, Network::RelationSettingType type, int basePrice,
            const SettingItemLooks* settings);
  void SelectItem(const SettingItemViewModel& item);

 protected:
  void OnCreated() override;

 private:
  void BindParts();
  Network::RelationSettingType _type = Network::RelationSettingType::Default;
};

}  // namespace Vorl::FeatureDialogs
