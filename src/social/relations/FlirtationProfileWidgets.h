#pragma once
// The courtship block of a profile: who courts the player and for how long, the button to court
// them for coins, the list of admirers on the own profile, and a hint while the relation is too
// young to court. The mini variant shows only the admirer's photo. Both only show and report
// taps; the profile runs the requests.

#include <functional>
#include <memory>

#include "net/records/RelationshipRecords.h"
#include "net/backend/RoomStatus.h"
#include "engine/loop/Scene.h"
#include "engine/ui/Markup.h"
#include "ui/framework/RequestControls.h"
#include "ui/framework/DeclaredParts.h"

namespace engine {
class Button;
class SceneObject;
class Text;
}  // namespace engine

namespace Vorl::Widgets {
class PlayerAvatar;
}

namespace Vorl {

class FlirtationProfileWidget : public engine::Component, public virtual UI::DeclaredParts {
 public:
  using AdmirerAction = std::function<void(std::shared_ptr<const ShortProfile>)>;
  // Where hints about courtship point.
  engine::SceneObject* hintRt() const { return _hintRt; }

  void SetActive(bool active);
  // With `isShowHint` a tap on the button shows the hint instead of courting, and the button
  // only looks disabled; without, the button takes `isEnabled` as its interactivity.
  void SetAdmireButtonDisabled(bool isEnabled, bool isShowHint);
  // Without a config the widget hides.
  void Initialize(std::shared_ptr<const Config::FlirtationConfig> config, Gender sex, bool isMe,
                  std::function<void(int, std::function<void(bool)>)> admireButtonPressed, std::function<void()> listButtonPressed,
                  AdmirerAction admirerPressed, int flirtRewardLevel);
  // The description for a courtship as the viewer sees it (our own text, the name plain).
  static engine::Markup Description(const Config::FlirtationConfig& config, Gender sex, bool isMe, uint64_t viewerId);

 protected:
  void OnCreated() override;

 private:
  void Bind();
  void OnAdmirePressed();
  std::shared_ptr<const Config::FlirtationConfig> _config;
  // The price, and the answer (whether the courtship started), told once.
  std::function<void(int, std::function<void(bool)>)> _admireButtonPressed;
  UI::RequestControls _presses;
  std::function<void()> _listButtonPressed;
  AdmirerAction _admirerPressed;
  bool _isShowHint = false;
  bool _bound = false;
  VORL_DECLARED_OPTIONAL_PART(Widgets::PlayerAvatar, _admirerAvatar);
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _admirerName);
  VORL_OPTIONAL_PART(engine::SceneObject, _partnerStub);
  VORL_OPTIONAL_PART(engine::Button, _admirerButton);
  VORL_OPTIONAL_PART(engine::Button, _admireButton);
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _buttonPriceText);
  VORL_OPTIONAL_PART(engine::SceneObject, _plainPriceGroup);
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _plainPriceText);
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _description);
  VORL_OPTIONAL_PART(engine::SceneObject, _mainPanel);
  VORL_OPTIONAL_PART(engine::SceneObject, _admirersListPanel);
  VORL_OPTIONAL_PART(engine::Button, _listButton);
  VORL_OPTIONAL_PART(engine::SceneObject, _flirtationHint);
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _flirtationHintText);
  VORL_OPTIONAL_PART(engine::SceneObject, _hintRt);
};

class FlirtationProfileMiniWidget : public engine::Component, public virtual UI::DeclaredParts {
 public:
  void SetActive(bool active);
  void Initialize(std::shared_ptr<const ShortProfile> admirer);

 protected:
  void OnCreated() override;

 private:
  VORL_DECLARED_OPTIONAL_PART(Widgets::PlayerAvatar, _avatar);
};

}  // namespace Vorl
