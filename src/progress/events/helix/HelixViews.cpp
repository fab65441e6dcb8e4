/*
 * Carries a change of game state through to the moving top bar. Showing the in-game view
 * subscribes it to the state event; when Playing is raised, the panel resets its figures and
 * queues a slide, which moves only as Step is called. Slides and the subscription hold plain
 * pointers, so the rects and the event must outlive them.
 */
#include "progress/events/helix/HelixViews.h"

namespace Vorl::HelixGame {

void PlayingViewController::OnShow(ViewManager& views) {
  active = true;
  const engine::Vector2 from = topBarTrans.anchoredPosition;
  views.MoveRect(topBarTrans, from, {from.x, kTopBarShownY}, 1.0f);
  levelProgressImg = 0;
  _counter = "0";
}

void IngameViewController::OnShow(HelixEvent<IngameState>& ingameStateChanged, ViewManager& views) {
  // Hiding first drops the old subscription and puts a shown bar back at y 100, so the next
  // Playing slides it in again.
  OnHidden();
  active = true;
  Listen(ingameStateChanged, views);
}

void IngameViewController::Listen(HelixEvent<IngameState>& ingameStateChanged, ViewManager& views) {
  if (_listening) _listening->Remove(_handler);
  _listening = &ingameStateChanged;
  // The handler captures this view and the manager by address, so a copy needs its own
  // subscription.
  _handler = ingameStateChanged.Add([this, &views](IngameState state) {
    if (state != IngameState::Playing) return;
    playingViewController.OnShow(views);
  });
}

void IngameViewController::OnHidden() {
  if (_listening) _listening->Remove(_handler);
  _listening = nullptr;
  if (active && playingViewController.active) {
    playingViewController.active = false;
    playingViewController.OnHidden();
  }
  active = false;
}

ViewManager::ViewManager(const ViewManager& other)
    : ingameViewController(other.ingameViewController), loadingViewController(other.loadingViewController) {
  const MovingRect* theirs = &other.ingameViewController.playingViewController.topBarTrans;
  for (Slide s : other._slides)
    if (s.rect == theirs) {
      // Without this the copy's slide would move the original's bar.
      s.rect = &ingameViewController.playingViewController.topBarTrans;
      _slides.push_back(s);
    }
}

void ViewManager::OnShowView(ViewType viewType, HelixEvent<IngameState>& ingameStateChanged) {
  if (viewType != ViewType::INGAME_VIEW) return;
  ingameViewController.OnShow(ingameStateChanged, *this);
  loadingViewController = false;
}

void ViewManager::CRMovingRect(MovingRect& rect, engine::Vector2 startPos, engine::Vector2 endPos, float movingTime) {
  const engine::Vector2 at = rect.anchoredPosition;
  // Only the current position is rounded, so a fractional endPos never matches.
  if (std::nearbyint(at.x) == endPos.x && std::nearbyint(at.y) == endPos.y) return;
  std::erase_if(_slides, [&rect](const Slide& s) { return s.rect == &rect; });
  rect.anchoredPosition = startPos;
  _slides.push_back(Slide{&rect, startPos, endPos, movingTime, 0});
}

void ViewManager::Step(double dt) {
  for (Slide& s : _slides) {
    s.t += dt;
    const double u = s.movingTime > 0 ? std::min(1.0, s.t / s.movingTime) : 1.0;
    // Quartic ease: u = 0.25 gives 0.03125, 0.5 gives 0.5, 0.75 gives 0.96875.
    const double e = std::clamp(u < 0.5 ? 8 * u * u * u * u : 1 - 8 * std::pow(u - 1, 4), 0.0, 1.0);
    s.rect->anchoredPosition = {s.startPos.x + static_cast<float>(e) * (s.endPos.x - s.startPos.x),
                                s.startPos.y + static_cast<float>(e) * (s.endPos.y - s.startPos.y)};
  }
  // Erased after the move, so the last step still places the rect at its end.
  std::erase_if(_slides, [](const Slide& s) { return s.t >= s.movingTime - 1e-9; });
}

}  // namespace Vorl::HelixGame
