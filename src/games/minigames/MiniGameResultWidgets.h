#pragma once
// Small parts of the mini-game result screens: the win or lose caption with why the match ended
// when it was conceded, and a text shown in one of two colours.

#include <string>

#include "engine/loop/Scene.h"
#include "engine/ui/Geometry.h"
#include "ui/widgets/RewardIconWithText.h"
#include "ui/framework/DeclaredParts.h"

namespace engine {
class Image;
class SkeletonAnimation;
class Text;
}  // namespace engine

namespace Vorl::MiniGames {

// A text in its main colour or its default one (an active tab's, a secondary reward's).
class TextWithColor : public engine::Component {
 public:
  engine::Color _defaultColor{1.0f, 1.0f, 1.0f, 0.55f};
  engine::Color _mainColor = engine::Color::white();

  void Init(const std::string& text, bool isMainColor);
  void SetColor(bool isMainColor);
  engine::Color GetColor(bool isMainColor) const { return isMainColor ? _mainColor : _defaultColor; }

 protected:
  void OnCreated() override;

 private:
  engine::Text* Target();
  engine::Text* _text = nullptr;
};

// A reward's icon with its text in one of the two colours (the leave-match warning's stake).
class RewardIconWithTextView : public Widgets::RewardIconWithText, public virtual UI::DeclaredParts {
 public:
  VORL_DECLARED_OPTIONAL_PART(engine::Image, _rewardIcon);
  TextWithColor* _rewardText = nullptr;

  void Init(const std::string& sprite, const std::string& text, bool isMainColor) override;
  void SetIcon(const std::string& sprite) override;

 protected:
  void OnCreated() override { BindParts(); }

 private:
  void BindParts();
};

// The caption of a result screen: the win object for a win, the lose object otherwise; its reason
// text, when it has one, shows only for a conceded match and says who left.
class MiniGamesResultTextInfoPanel : public engine::Component, public virtual UI::DeclaredParts {
 public:
  void ShowInfo(bool isWin, bool isConceded);
  static std::string GetConcedeReasonText(bool isWin);
  // The caption on display ("" before the first show).
  std::string shownText() const;

 protected:
  void OnCreated() override;

 private:
  void BindParts();
  VORL_OPTIONAL_PART(engine::SceneObject, _winInfo);
  VORL_OPTIONAL_PART(engine::SceneObject, _loseInfo);
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _reasonText);
};

// One named animation of the skeleton on the same object (a result screen's fireworks): looping
// for a loop count of 0, else queued that many times; shown once it plays. Its template may set
// `_animationName`, `_animationLoopsAmount` and `_playWhenEnabled` (play each time it is shown).
class SimpleSkeletalAnimation : public engine::Component {
 public:
  std::string _animationName;
  int _animationLoopsAmount = 1;
  bool _playWhenEnabled = false;

  void PlayAnimation();

 protected:
  void OnCreated() override;
  void OnShown() override;

 private:
  engine::SkeletonAnimation* _skeletonGraphic = nullptr;
  // Showing a hidden graphic to play it does not play it a second time.
  bool _starting = false;
};

}  // namespace Vorl::MiniGames
