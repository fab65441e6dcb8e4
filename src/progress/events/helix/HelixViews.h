#pragma once
// The helix game's own small view layer, apart from the app's screens and dialogs: the view
// manager shows the in-game view, which follows the game state and shows the playing panel (the
// top bar sliding in with the progress bar and the count of floors passed, the exit button and
// its confirmation). Plain state stepped by the try; the scene draws it. Also the try's events
// and the two spinners that turn whatever carries them.

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/ui/Geometry.h"

namespace Vorl::HelixGame {

// Handlers raised in the order they were added; a handler may remove itself or others while the
// event is raised. Raising an event without handlers does nothing.
template <class Arg>
class HelixEvent {
 public:
  HelixEvent() = default;
  HelixEvent(const HelixEvent&) = delete;
  HelixEvent& operator=(const HelixEvent&) = delete;
  int Add(std::function<void(Arg)> handler) {
    _handlers.push_back({++_lastId, std::move(handler)});
    return _lastId;
  }
  void Remove(int id) {
    for (auto& h : _handlers)
      if (h.first == id) h.second = nullptr;
  }
  void Raise(Arg value) {
    for (size_t i = 0; i < _handlers.size(); ++i)
      if (auto handler = _handlers[i].second) handler(value);
    std::erase_if(_handlers, [](const auto& h) { return !h.second; });
  }
  size_t count() const {
    return static_cast<size_t>(std::count_if(_handlers.begin(), _handlers.end(), [](const auto& h) { return bool(h.second); }));
  }

 private:
  std::vector<std::pair<int, std::function<void(Arg)>>> _handlers;
  int _lastId = 0;
};

enum class IngameState { Prepare = 0, Playing = 1, Revive = 2, GameOver = 3, CompletedLevel = 4 };

// The view kinds; the game shows only the in-game one.
enum class ViewType { INGAME_VIEW = 2 };

// A rectangle's anchored position, as the scene places it.
struct MovingRect {
  engine::Vector2 anchoredPosition;
};

class ViewManager;

// The playing panel: the top bar, its progress bar and count, the exit button's confirmation.
struct PlayingViewController {
  static constexpr float kTopBarShownY = -5;
  static constexpr float kTopBarHiddenY = 100;  // out of sight above the screen
  bool active = false;
  MovingRect topBarTrans{{0, kTopBarHiddenY}};
  float levelProgressImg = 0;  // the bar's fill amount, 0 to 1
  std::string _counter = "0";
  bool _exitPanel = false;

  // Slides the top bar in and empties the bar and the count.
  void OnShow(ViewManager& views);
  // The bar goes back out of sight (its x kept).
  void OnHidden() { topBarTrans.anchoredPosition.y = kTopBarHiddenY; }
  // The bar's fill and the count shown (`shown`); a tower with no floors shows an empty bar.
  void UpdateLevelProgressImg(int shown, int passedHelixAmount, int totalHelixAmount) {
    levelProgressImg =
        totalHelixAmount > 0
            ? std::clamp(static_cast<float>(passedHelixAmount) / static_cast<float>(totalHelixAmount), 0.0f, 1.0f)
            : 0.0f;
    _counter = std::to_string(shown);
  }
  // The exit button and the back key open the confirmation, from the moment the game shows (the
  // button is on screen before play begins); "No" closes it. The game goes on under it.
  void ShowExitPanel() { _exitPanel = true; }
  void HideExitPanel() { _exitPanel = false; }
};

// The in-game view: it follows the game state while shown, and shows the playing panel once the
// try is playing.
class IngameViewController {
 public:
  PlayingViewController playingViewController;
  bool active = false;

  IngameViewController() = default;
  // A copy shows the same but listens to nothing until it is bound anew.
  IngameViewController(const IngameViewController& other)
      : playingViewController(other.playingViewController), active(other.active) {}
  IngameViewController& operator=(const IngameViewController&) = delete;

  void OnShow(HelixEvent<IngameState>& ingameStateChanged, ViewManager& views);
  void OnHidden();
  // A shown view (a copy's) listens to this event from now on.
  void Rebind(HelixEvent<IngameState>& ingameStateChanged, ViewManager& views) {
    if (active) Listen(ingameStateChanged, views);
  }

 private:
  void Listen(HelixEvent<IngameState>& ingameStateChanged, ViewManager& views);
  HelixEvent<IngameState>* _listening = nullptr;
  int _handler = 0;
};

class ViewManager {
 public:
  IngameViewController ingameViewController;
  bool loadingViewController = true;  // the scene's loading view; the game never shows it

  ViewManager() = default;
  // A copy slides its own top bar where the original's was sliding (and no other rect).
  ViewManager(const ViewManager& other);
  ViewManager& operator=(const ViewManager&) = delete;
  void Rebind(HelixEvent<IngameState>& ingameStateChanged) { ingameViewController.Rebind(ingameStateChanged, *this); }

  // The in-game kind shows the in-game view and hides the loading view.
  void OnShowView(ViewType viewType, HelixEvent<IngameState>& ingameStateChanged);
  // Slides `rect` from `startPos` to `endPos` in `movingTime` seconds, eased in and out; a rect
  // already at `endPos` (each coordinate rounded, halves to even) does not move. A new slide of
  // the same rect takes the place of the one under way.
  void CRMovingRect(MovingRect& rect, engine::Vector2 startPos, engine::Vector2 endPos, float movingTime);
  void MoveRect(MovingRect& rect, engine::Vector2 startPos, engine::Vector2 endPos, float movingTime) {
    CRMovingRect(rect, startPos, endPos, movingTime);
  }
  void Step(double dt);
  bool sliding() const { return !_slides.empty(); }

 private:
  struct Slide {
    MovingRect* rect;
    engine::Vector2 startPos, endPos;
    float movingTime;
    double t;
  };
  std::vector<Slide> _slides;
};

// Turns its object about the vertical axis at 10 degrees a second, backwards.
struct CameraRotator {
  float eulerY = 0;
  void Update(double dt) { eulerY = std::fmod(eulerY - 10.0f * static_cast<float>(dt), 360.0f); }
};

// Turns its object the way the pointer's side says, held or not: the left half (the middle
// included) forwards, the right half backwards.
struct RotatorController {
  float rotatingSpeed = 0;  // degrees per second
  float eulerY = 0;
  void SetRotatingSpeed(float speed) { rotatingSpeed = speed; }
  void Update(double dt, float pointerX) {
    const float turn = rotatingSpeed * static_cast<float>(dt);
    eulerY = std::fmod(eulerY + (pointerX <= 0.5f ? turn : -turn), 360.0f);
  }
};

}  // namespace Vorl::HelixGame
