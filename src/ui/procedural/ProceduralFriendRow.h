#pragma once
// A row of the online friends one can join: the friend's picture and name, the action icon on
// its colour (go while nobody is being joined, stop on the friend being joined) and, on that
// friend's row, the time the join has been waiting.

#include <chrono>
#include <string>

#include "data/player/OnlineFriendToPlay.h"
#include "engine/loop/Routine.h"
#include "ui/procedural/ProceduralCollectionComponents.h"
#include "ui/procedural/ProceduralEventRouter.h"

namespace Vorl::Widgets {
class PlayerIcon;
}

namespace Vorl::Procedural {

class PFriendListLineElement : public AProceduralCollectionElement<PFriendListLineElementData, OnlineFriendToPlayPtr>,
                               public IShortProfileProvider {
 public:
  VORL_PROCEDURAL_COMPONENT_CLASS(PFriendListLineElement)
  enum class ClickAction { None, StartJoining, StopJoining };

  const ShortProfileReadOnly* profile() const override;
  void OnLinePressed();
  void StartJoiningPlayer();
  void StopJoiningPlayer();
  void Reset() override;

  const OnlineFriendToPlayPtr& shownFriend() const { return _friend; }
  ClickAction clickAction() const { return _clickAction; }
  std::string nameText() const;
  engine::Color nameColor() const;
  engine::Color iconBgColor() const;
  float rowBgAlpha() const;
  std::string actionIconUrl() const;
  // The friend's picture with the worn frame and hat (a placeholder while it loads or without one).
  Widgets::PlayerIcon* playerIcon() const;
  bool timerShown() const;
  std::string timerText() const;
  bool timerRunning() const { return !_timerCoroutine.empty(); }
  // "02:05" under an hour, then whole hours ("5h"), then whole days ("2d").
  static std::string ElapsedText(std::chrono::seconds elapsed);

 protected:
  void CreateWith(const PFriendListLineElementData& data, AProceduralComponent* parent,
                  const ProceduralStylesDictionary* styles) override;
  void HandleStart() override;
  void OnDataElementChanged(const OnlineFriendToPlayPtr& friendToPlay) override;

 private:
  void OnJoiningToPlayerChanged(const OnlineFriendToPlayPtr& joining);
  void UpdateTimer(const OnlineFriendToPlayPtr& friendToPlay, bool selected);
  void StopTimer();
  void ResetContent();
  engine::Routine TimerRoutine();
  engine::SceneObject* Part(const char* name) const;

  // The wait between two redraws of the join's time.
  static constexpr float _timerUpdateInterval = 1.0f;
  OnlineFriendToPlayPtr _friend;
  engine::RoutineHandle _timerCoroutine;
  // The row background's alpha as the template sets it, read once at the first creation.
  float _selectedBgAlpha = 1.0f;
  bool _bgAlphaRead = false;
  ClickAction _clickAction = ClickAction::None;
  std::string _actionIconUrl;
};

}  // namespace Vorl::Procedural
