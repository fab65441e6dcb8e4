#pragma once
// The relationship blocks a profile shows beside courtship: the count of the player's defenders,
// the couple's love house and the button that proposes to the player. They only show and report
// taps; the profile decides when each is visible and what a tap opens.

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/loop/Scene.h"
#include "net/records/RelationshipRecords.h"
#include "ui/framework/DeclaredParts.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace Vorl::Widgets {
class PlayerAvatar;
}

class RemoteRawImage;

namespace Vorl {

class WeddingRingView;

// The count in decimal; a tap is reported only while there is at least one defender.
class DefendersCounterWidget : public engine::Component, public virtual UI::DeclaredParts {
 public:
  void Initialize(int32_t count, std::function<void()> buttonPressed);
  int32_t count() const { return _count; }

 protected:
  void OnCreated() override;

 private:
  void Bind();
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _countText);
  // The widget's own button when it has no "_button".
  VORL_BUTTON_OR_OWN(_button, if (_count >= 1 && _buttonPressed) _buttonPressed());
  int32_t _count = 0;
  std::function<void()> _buttonPressed;
};

class WeddingProposalWidget : public engine::Component, public virtual UI::DeclaredParts {
 public:
  void Initialize(std::function<void()> onProposalButtonPressed);

 protected:
  void OnCreated() override;

 private:
  void Bind();
  VORL_BUTTON_OR_OWN(_makeProposalButton, if (_onProposalButtonPressed) _onProposalButtonPressed());
  std::function<void()> _onProposalButtonPressed;
};

// The house in a profile: the partner of the profile's owner, the public ring and the love points.
class LoveHouseProfileWidget : public engine::Component, public virtual UI::DeclaredParts {
 public:
  void Initialize(uint64_t userId, const Config::LoveHouseConfig& house, std::function<void()> onPressed);

 protected:
  void OnCreated() override;

 private:
  void Bind();
  VORL_DECLARED_OPTIONAL_PART(Widgets::PlayerAvatar, _partnerAvatar);
  VORL_DECLARED_OPTIONAL_PART(WeddingRingView, _ringView);
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _pointsText);
  VORL_BUTTON_OR_OWN(_button, if (_onPressed) _onPressed());
  std::function<void()> _onPressed;
};

// The house on a room's player card: its picture at the current level, the public ring, the
// partner (the first of the couple who is not the card's player) and the days together; the
// button goes to the house.
class LoveHouseRoomWidget : public engine::Component, public virtual UI::DeclaredParts {
 public:
  void Init(const Config::LoveHouseConfig& config, uint64_t cardUserId, std::function<void()> onGoLoveHousePressed);
  // The partner the card shows: the first who is not `cardUserId`; none without one.
  static const ShortProfile* CardPartner(const Config::LoveHouseConfig& config, uint64_t cardUserId);

 protected:
  void OnCreated() override;

 private:
  void Bind();
  VORL_DECLARED_OPTIONAL_PART(::RemoteRawImage, _background);
  VORL_DECLARED_OPTIONAL_PART(WeddingRingView, _ringView);
  VORL_DECLARED_OPTIONAL_PART(Widgets::PlayerAvatar, _avatar);
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _name);
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _description);
  VORL_BUTTON_OR_OWN(_goToHouseButton, if (_onGoLoveHousePressed) _onGoLoveHousePressed());
  std::function<void()> _onGoLoveHousePressed;
};

}  // namespace Vorl
