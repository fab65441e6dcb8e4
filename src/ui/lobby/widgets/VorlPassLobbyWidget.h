#pragma once
#include <cstdint>
#include <string>

#include "ui/lobby/widgets/LobbyWidgets.h"
#include "ui/framework/DeclaredParts.h"

namespace engine {
class Animator;
}

namespace Vorl {
class VorlPassLevelProgress;
namespace Config {
struct VorlPassSeasonInfo;
struct VorlPassFinishInfo;
}  // namespace Config
}  // namespace Vorl

namespace Vorl::UI {

enum class VpWidgetState { standard = 0, warningTimer = 1, warningTimerBlink = 2, reward = 3, buyPremium = 4 };

// The season pass in the lobby: its icon, level bar and one of five looks (a waiting reward,
// the season ending soon, blinking when very soon, or the offer of the premium pass).
class VorlPassLobbyWidget : public LobbyWidget {
 public:
  std::string _defaultBackSprite;
  std::string _rewardBackSprite;
  std::string _warningBackSprite;
  std::string _defaultTimerSprite;
  std::string _warningTimerSprite;
  VORL_OPTIONAL_PART(engine::SceneObject, _rewardButton);
  VORL_OPTIONAL_PART(engine::SceneObject, _buyPremiumButton);
  engine::Color _rewardTextColor = engine::Color::FromBytes(255, 247, 214);
  engine::Color _warningTimerColor = engine::Color::white();
  // Where a layout gives no timer sprites, the timer's background takes these colours.
  engine::Color _defaultTimerBackColor{0, 0, 0, 0.2f};
  engine::Color _warningTimerBackColor = engine::Color::FromBytes(201, 33, 88);
  VORL_DECLARED_OPTIONAL_PART(VorlPassLevelProgress, _vorlPassLevelProgress);
  VORL_DECLARED_OPTIONAL_PART(::RemoteRawImage, _seasonIcon);
  VORL_DECLARED_OPTIONAL_PART(engine::Image, _timerBack);
  VORL_DECLARED_OPTIONAL_PART(engine::Animator, _blinkAnimator);
  VORL_OPTIONAL_PART(engine::SceneObject, _saleSticker);

  void Initialize();
  VpWidgetState currentState() const { return _currentState; }
  void SetCurrentState(VpWidgetState state);
  bool IsLastLevel() const;
  void SetBlink();
  void ResetAllElements();

  // The looks the season calls for, in the order they are applied (the last one shows). The
  // seconds left are signed: a season whose end has passed has none left and no warning look.
  static std::vector<VpWidgetState> States(const Config::VorlPassSeasonInfo& season, const Config::VorlPassFinishInfo& finish,
                                           uint64_t serverNow);

 protected:
  void BindParts() override;

 private:
  // The reward and premium pills lie on the card and take its taps: each does what the card does.
  bool _pillsBound = false;
  VpWidgetState _currentState = VpWidgetState::standard;
  uint64_t _seasonEnd = 0;
  bool _premium = false;
  int32_t _levelId = 0;
  int32_t _lastLevel = 0;
};

}  // namespace Vorl::UI
