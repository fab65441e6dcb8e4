#pragma once
// The dating routes' button beside the table and in the speakers room: what the routes expect
// now (the quest's banner with its remaining amount, or that a character is waiting), and a mark
// when a reward waits. The host decides when it shows and what its tap does.

#include <memory>
#include <string>

#include "engine/loop/Scene.h"
#include "ui/framework/DeclaredParts.h"

namespace engine {
class Animator;
class Text;
}  // namespace engine
namespace Vorl::Config {
struct DatingRoutesQuest;
}

namespace Vorl {

class DatingRoutesController;

// A quest's remaining amount in its banner text ("{amount}" bold).
class DatingRoutesQuestProgressPanel : public engine::Component, public virtual UI::DeclaredParts {
 public:
  void Initialize(const Config::DatingRoutesQuest* quest);
  void SetActive(bool active);
  // The banner with the amount put in; the server's text shows as typed.
  static std::string FormatRemaining(const std::string& bannerText, int remaining);
  const std::string& shownText() const { return _shownText; }

 protected:
  void OnCreated() override;

 private:
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _questProgress);
  std::shared_ptr<const Config::DatingRoutesQuest> _quest;
  std::string _shownText;
};

class DatingRoutesRoomButton : public engine::Component, public virtual UI::DeclaredParts {
 public:
  static constexpr const char* kPlayTrigger = "IsPlay";

  void Initialize(DatingRoutesController* datingRoutesController);
  void SetCurrentState();
  void CheckAlertIcon();
  std::string GetBannerText() const;
  void CheckProgress();
  void SetActive(bool value);
  void PlayAnimation();

  const std::string& titleText() const { return _title; }
  bool alertIconShown() const;
  bool progressShown() const;
  DatingRoutesQuestProgressPanel* progressPanel() const { return _progressPanel; }

 protected:
  void OnCreated() override;

 private:
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _titleText);
  VORL_OPTIONAL_PART(DatingRoutesQuestProgressPanel, _progressPanel);
  engine::Animator* _animator = nullptr;
  VORL_OPTIONAL_PART(engine::SceneObject, _alertIcon);
  DatingRoutesController* _datingRoutesController = nullptr;
  std::string _title;
};

}  // namespace Vorl
