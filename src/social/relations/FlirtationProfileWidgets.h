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

namespace engine {
class Button;
class SceneObject;
class Text;
}  // namespace engine

namespace Vorl::Widgets {
class PlayerAvatar;
}

namespace Vorl {

class FlirtationProfileWidget : public engine::Component {
 public:
  using AdmirerAction = std::function<void(std::shared_ptr<const ShortProfile>)>;
  // Where hints about courtship point.
  engine::SceneObject* hintRt = nullptr;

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
  Widgets::PlayerAvatar* _admirerAvatar = nullptr;
  engine::Text* _admirerName = nullptr;
  engine::SceneObject* _partnerStub = nullptr;
  engine::Button* _admirerButton = nullptr;
  engine::Button* _admireButton = nullptr;
  engine::Text* _buttonPriceText = nullptr;
  engine::SceneObject* _plainPriceGroup = nullptr;
  engine::Text* _plainPriceText = nullptr;
  engine::Text* _description = nullptr;
  engine::SceneObject* _mainPanel = nullptr;
  engine::SceneObject* _admirersListPanel = nullptr;
  engine::Button* _listButton = nullptr;
  engine::SceneObject* _hint = nullptr;
  engine::Text* _hintText = nullptr;
};

class FlirtationProfileMiniWidget : public engine::Component {
 public:
  void SetActive(bool active);
  void Initialize(std::shared_ptr<const ShortProfile> admirer);

 protected:
  void OnCreated() override;

 private:
  Widgets::PlayerAvatar* _avatar = nullptr;
};

}  // namespace Vorl
