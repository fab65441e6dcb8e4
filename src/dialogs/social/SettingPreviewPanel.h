#pragma once
// The live preview of a relation setting's value with both players: the pair animation with the
// two avatars on its anchor bones, the chance increase with its price, or the conversation
// background behind the partner's name. The panel shows the one preview of the setting's kind.
#include <memory>
#include <string>

#include "dialogs/social/SettingItemViewModel.h"
#include "engine/loop/Scene.h"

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

class SettingAnimatedPreview : public engine::Component {
 public:
  static constexpr const char* PLAYER1_BONE_NAME = "avatar_anchor_1";
  static constexpr const char* PLAYER2_BONE_NAME = "avatar_anchor_2";
  SimpleSpinePlayer* _simpleSpinePlayer = nullptr;
  engine::SceneObject* _animationP1Root = nullptr;
  engine::SceneObject* _animationP2Root = nullptr;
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
  engine::Weak<engine::BoneFollower> _playerFollower;
  engine::Weak<engine::BoneFollower> _otherFollower;
  engine::Weak<Widgets::PlayerIcon> _playerIcon;
  engine::Weak<Widgets::PlayerIcon> _otherPlayerIcon;
};

class ChanceIncreasePreview : public engine::Component {
 public:
  static constexpr const char* MALE_TEXT_KEY = "next_spinning_male";
  static constexpr const char* FEMALE_TEXT_KEY = "next_spinning_female";
  static constexpr const char* DEFAULT_TEXT = "Next vorling \n{name}";
  static constexpr int MIN_FACTOR = 2;
  Widgets::PlayerIcon* _playerIcon = nullptr;
  engine::Text* _text = nullptr;
  engine::Text* _basePrice = nullptr;
  engine::Text* _increasedPrice = nullptr;
  engine::Image* _settingIcon = nullptr;
  const SettingItemLooks* _settings = nullptr;

  void Init(const ShortProfile* partner, int basePrice);
  void SelectItem(const SettingItemViewModel& item);
  int basePriceValue() const { return _basePriceValue; }

 protected:
  void OnCreated() override;

 private:
  void BindParts();
  int _basePriceValue = 0;
};

class MessageBgPreview : public engine::Component {
 public:
  Widgets::PlayerIcon* _playerAvatar = nullptr;
  engine::Text* _name = nullptr;
  engine::Image* _bgImage = nullptr;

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

class SettingPreviewPanel : public engine::Component {
 public:
  SettingAnimatedPreview* _animatedPreview = nullptr;
  ChanceIncreasePreview* _chanceIncreasePreview = nullptr;
  MessageBgPreview* _messageBgPreview = nullptr;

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
