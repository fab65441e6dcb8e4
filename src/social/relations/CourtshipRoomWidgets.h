#pragma once
// The courtship parts of the room's player card: the button that courts the player for a price,
// the partner badge on the card's copy of the seat, and the relationship panel of the card's
// dating form. They only show and report taps; the card decides when each is visible.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/loop/Scene.h"
#include "ui/framework/RequestControls.h"
#include "ui/framework/DeclaredParts.h"

namespace engine {
class Button;
class Image;
class RectTransform;
class Text;
}  // namespace engine
namespace Vorl::Config {
struct FlirtationConfig;
struct RelationshipProfileData;
}  // namespace Vorl::Config

namespace Vorl {

class ProfileReadOnly;
enum class Gender;

// The hint after a started courtship that a proposal would keep: "{name}" is the courted
// player's first name, put in as typed (the caller shows the text plain).
std::string WeddingAdviceText(Gender gender, const std::string& firstName);

// A courtship's press: the price, and the answer (whether the courtship started), told once.
using AdmirePressed = std::function<void(int price, std::function<void(bool started)> answered)>;

class FlirtationRoomButton : public engine::Component, public virtual ::Vorl::UI::DeclaredParts {
 public:
  // Offered when the courtship can be started on another player; a tap hands over the price and
  // leaves the button off until the answer (the card initialises it again then).
  void Initialize(const std::shared_ptr<Config::FlirtationConfig>& flirtationConfig, bool isMe, AdmirePressed onPressed);
  void SetActive(bool value);
  engine::RectTransform* hintRt() const;

  bool isOffered() const;
  std::string priceText() const;
  int price() const { return _price; }

 protected:
  void OnCreated() override;

 private:
  void Bind();
  void OnPressed();

  VORL_OPTIONAL_PART(engine::Text, _priceText);
  VORL_OPTIONAL_PART(engine::SceneObject, _spacer);
  VORL_OPTIONAL_PART(engine::SceneObject, _hintRt);
  VORL_BUTTON_OR_OWN(_button, OnPressed());
  AdmirePressed _onPressed;
  UI::RequestControls _presses;
  int _price = 0;
  bool _bound = false;
};

class FlirtationRoomPartnerView : public engine::Component, public virtual ::Vorl::UI::DeclaredParts {
 public:
  // The admirer's photo in the admirer frame, or the love-house partner's (not `userId` itself)
  // in the partner frame; the partner wins when there are both.
  void Initialize(const std::shared_ptr<Config::RelationshipProfileData>& relationshipProfileData, uint64_t userId);
  void SetActive(bool value);

  bool isShown() const { return sceneObject()->isActive(); }
  std::string frameSprite() const;
  // The user whose photo the badge shows, 0 for none.
  uint64_t shownUserId() const { return _shownUserId; }

 protected:
  void OnCreated() override;

 private:
  void Bind();

  VORL_OPTIONAL_PART(engine::Image, _avatar);
  VORL_OPTIONAL_PART(engine::Image, _frameImage);
  std::string _admirerFrameSprite;
  std::string _partnerFrameSprite;
  uint64_t _userId = 0;
  uint64_t _shownUserId = 0;
  bool _bound = false;
};

// The card's relationship panel: the player's courtship with its admirer and price, and their love
// house. Admiring needs the relation level of the flirt reward; below it, where wedding rewards
// are on, the button explains that instead.
class RelationshipRoomDatingAppPanel : public engine::Component, public virtual ::Vorl::UI::DeclaredParts {
 public:
  void Init(const ProfileReadOnly& profile, AdmirePressed admireButtonPressed, int flirtRewardLevel,
            bool isWeddingRewardsEnabled);
  void SetActive(bool value);
  engine::RectTransform* hintRt() const;

  bool isAdmireOffered() const;
  bool isHintMode() const { return _showHint; }
  bool isLoveHouseShown() const;
  std::string admirerName() const;

 protected:
  void OnCreated() override;

 private:
  void Bind();
  void OnAdmirePressed();
  void OnHousePressed();

  VORL_OPTIONAL_PART(engine::SceneObject, _flirtationWidget);
  VORL_OPTIONAL_PART(engine::SceneObject, _loveHouseWidget);
  VORL_OPTIONAL_PART(engine::Text, _admirerName);
  VORL_OPTIONAL_PART(engine::Text, _description);
  VORL_OPTIONAL_PART(engine::Text, _admirePriceText);
  VORL_OPTIONAL_PART(engine::Button, _admireButton);
  VORL_OPTIONAL_PART(engine::Button, _loveHouseButton);
  VORL_OPTIONAL_PART(engine::SceneObject, _hintRt);
  VORL_OPTIONAL_PART(engine::SceneObject, _levelHint);
  AdmirePressed _admireButtonPressed;
  UI::RequestControls _presses;
  uint64_t _userId = 0;
  bool _isMe = false;
  int _price = 0;
  bool _showHint = false;
  bool _bound = false;
};

}  // namespace Vorl
