#pragma once
#include <functional>
#include <string>

#include "core/reactive/Event.h"
#include "core/utils/common/ValidateComponent.h"
#include "core/utils/text/DateTime.h"
#include "engine/ui/Geometry.h"
#include "ui/framework/DeclaredParts.h"

namespace engine {
class SceneObject;
class Image;
class Text;
}  // namespace engine

class RemoteRawImage;

namespace Vorl::Widgets {
class TimerBase;
}

namespace Vorl::UI {

// A lobby widget: a tappable card with a title and a countdown. Each Initialize of a widget
// replaces its one tap handler, so a widget holds exactly the handler of its current state.
class LobbyWidget : public Vorl::Utils::ValidateComponent, public virtual UI::DeclaredParts {
 public:
  Vorl::Utils::Event<> onButtonPress;
  VORL_DECLARED_OPTIONAL_PART(engine::Image, _back);
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _titleText);
  Vorl::Widgets::TimerBase* _timer = nullptr;
  // The title's outline, drawn by an object of its own.
  VORL_OPTIONAL_PART(engine::SceneObject, _titleOutline);

  // The handler run when the countdown ends; replaces the one set before (none: no handler).
  void SetOnTimerEnd(std::function<void()> action);
  virtual void OnPress();
  virtual void ResetOnPress();

 protected:
  void OnCreated() override;
  void Start() override { BindParts(); }
  void OnDestroying() override;
  // A prefab adds its parts' own components after the widget's, so parts that are components
  // are looked up again until found; each class fills only its still empty fields.
  virtual void BindParts();
  // Drops the handlers and adds `handler` as the only one.
  void SetHandler(std::function<void()> handler);
  void SetOutline(bool on);

 private:
  void OnTimerEnded();
  std::function<void()> _lastTimerAction;
  bool _timerSubscribed = false;
};

// A competition card: the cup, the name or status, the countdown and the double-points marker,
// in a normal and a results look.
class LobbyCompetitionWidget : public LobbyWidget {
 public:
  RemoteRawImage* _icon = nullptr;
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _additionalInfoDetailsText);
  engine::Color _disabledMaterial{0.55f, 0.55f, 0.58f, 1.0f};
  std::string _originBackSprite;
  std::string _rewardBackSprite;
  engine::Color _titleOriginalColor = engine::Color::white();
  engine::Color _titleRewardColor = engine::Color::FromBytes(255, 201, 64);
  engine::Color _infoOriginalColor = engine::Color::FromBytes(217, 200, 236);
  engine::Color _infoRewardColor = engine::Color::white();
  VORL_OPTIONAL_PART(engine::SceneObject, _x2Image);

  virtual void SetActive(bool active);
  bool isX2Active() const { return _isX2Active; }
  virtual void SetX2Active(bool value);
  bool isTimerActive() const { return _isTimerActive; }
  virtual void SetTimerActive(bool value);
  // An empty URL gives no cup.
  virtual void Initialize(const std::string& cupImageUrl, const std::string& title, Vorl::Utils::DateTime endDate);
  virtual void InitializeResultsState(const std::string& cupImageUrl, const std::string& title);
  virtual void UpdateAdditionalInfo(const std::string& additionalInfoTitle, const std::string& additionalInfoDetails);
  const std::string& title() const { return _title; }
  bool isActive() const { return _active; }
  bool isResults() const { return _results; }

 protected:
  void BindParts() override;
  void ShowCup(const std::string& url);

 private:
  std::string _title;
  bool _isX2Active = false;
  bool _isTimerActive = true;
  bool _active = true;
  bool _results = false;
};

class LeagueLobbyWidget : public LobbyCompetitionWidget {
 public:
  VORL_OPTIONAL_PART(engine::SceneObject, _sVipImage);

  void Initialize(const std::string& cupImageUrl, const std::string& title, Vorl::Utils::DateTime endDate) override;
  void InitializeResultsState(const std::string& cupImageUrl, const std::string& title) override;
  // Turns the card into the super-VIP promotion until its next tap.
  void ActivateSVipIcon(std::function<void()> disableSVipIcon);
  bool isSVipShown() const { return _sVipShown; }

 protected:
  void BindParts() override;

 private:
  void OnSVipPressed();
  std::function<void()> _disableSVipIcon;
  std::function<void()> _stateHandler;
  bool _sVipShown = false;
  bool _x2HiddenBySVip = false;
};

class ContestLobbyWidget : public LobbyCompetitionWidget {
 public:
  void Initialize(const std::string& cupImageUrl, const std::string& title, Vorl::Utils::DateTime endDate) override;
  void InitializeResultsState(const std::string& cupImageUrl, const std::string& title) override;
};

class ClubLeagueLobbyWidget : public LobbyCompetitionWidget {
 public:
  VORL_OPTIONAL_PART(engine::SceneObject, _placeholder);

  void Initialize(const std::string& cupImageUrl, const std::string& title, Vorl::Utils::DateTime endDate) override;
  void InitializeResultsState(const std::string& cupImageUrl, const std::string& title) override;

 protected:
  void BindParts() override;
};

}  // namespace Vorl::UI
