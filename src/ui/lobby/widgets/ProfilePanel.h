#pragma once
#include <cstdint>
#include <memory>

#include "core/reactive/Event.h"
#include "core/utils/common/ValidateComponent.h"
#include "ui/framework/DeclaredParts.h"

namespace engine {
class SceneObject;
class Image;
class Text;
}  // namespace engine

namespace Vorl {
class PlayerStatsReadOnly;
class PopupWithAds;
enum class ProductType : int;
namespace Widgets {
class NameWithIcons;
class PlayerIcon;
}  // namespace Widgets
}  // namespace Vorl

namespace Vorl::UI {

// One counter of the profile panel: an icon and a shortened number.
class StatPanel : public Vorl::Utils::ValidateComponent, public virtual UI::DeclaredParts {
 public:
  VORL_DECLARED_OPTIONAL_PART(engine::Image, _icon);
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _countText);

  void SetCount(uint64_t count);
  uint64_t count() const { return _count; }

 protected:
  void OnCreated() override;

 private:
  uint64_t _count = 0;
};

// The player's card in the lobby: the picture with its goods, the name and seven counters, each
// explaining itself in a hint when tapped.
class ProfilePanel : public Vorl::Utils::ValidateComponent, public virtual UI::DeclaredParts {
 public:
  Vorl::Widgets::PlayerIcon* _playerIcon = nullptr;
  Vorl::Widgets::NameWithIcons* _nameText = nullptr;
  StatPanel* _vorlesStatsPanel = nullptr;
  StatPanel* _todPointsStatsPanel = nullptr;
  StatPanel* _giftsStatsPanel = nullptr;
  StatPanel* _kickStatsPanel = nullptr;
  StatPanel* _chancesStatsPanel = nullptr;
  StatPanel* _wheelsStatsPanel = nullptr;
  StatPanel* _robberStatsPanel = nullptr;
  PopupWithAds* _hint = nullptr;
  Vorl::Utils::Event<> onSettingsPressed;
  Vorl::Utils::Event<> onProfilePressed;

  Vorl::Widgets::PlayerIcon* playerIcon() const { return _playerIcon; }
  void Initialize();
  void UpdateStats();
  void UpdateAvatar();
  void OpenVipSystem();
  void OnHide();
  // Shows the hint of a counter (the ones its button raises).
  void ShowHint(StatPanel* panel);

 protected:
  void OnCreated() override;
  void Start() override;
  void OnDestroying() override;

 private:
  void BindParts();
  void SetupHints();
  void OnProductChanged(const ProductType& type, const uint64_t& amount);
  std::shared_ptr<PlayerStatsReadOnly> _player;
  uint64_t _productSubscription = 0;
  VORL_OPTIONAL_BUTTON(_settingsButton, onSettingsPressed.Invoke());
  VORL_OPTIONAL_BUTTON(_profileButton, onProfilePressed.Invoke());
};

}  // namespace Vorl::UI
