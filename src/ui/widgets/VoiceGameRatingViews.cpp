/*
 * Fills and slides a line of winner photos. The line asks its ratings source for the winner of
 * each avatar view's interval and passes the answer on; the avatar view then loads the photo or
 * hides itself. Show and Hide move the container and the image along x as two separate tweens, and
 * both stop the running pair first, so either call may interrupt the other.
 */
#include "ui/widgets/VoiceGameRatingViews.h"

#include "net/records/RatingRecords.h"
#include "net/records/ShortProfile.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/RectTransform.h"
#include "ui/widgets/RatingTopWinners.h"
#include "ui/widgets/WidgetParts.h"
#include "ui/widgets/player/PlayerAvatar.h"
#include "ui/framework/DeclaredPartsBinding.h"

VORL_PART_BINDING(engine::RectTransform);

namespace Vorl::UI {

// ---- VoiceGameRatingLobbyTopAvatarView

void VoiceGameRatingLobbyTopAvatarView::BindParts() {
  if (!_playerAvatar) _playerAvatar = sceneObject()->FindComponentInChildren<Widgets::PlayerAvatar>(true);
}

Config::RatingTopInterval VoiceGameRatingLobbyTopAvatarView::interval() const {
  return static_cast<Config::RatingTopInterval>(_interval);
}

// A winner without a profile or without a photo is treated like no winner at all.
void VoiceGameRatingLobbyTopAvatarView::Initialize(const Config::RatingTopUser* ratingTopUser) {
  BindParts();
  const bool withPhoto = ratingTopUser && ratingTopUser->profile && ratingTopUser->profile->photo;
  if (!withPhoto) {
    if (_playerAvatar) _playerAvatar->Reset();
    sceneObject()->SetActive(false);
    return;
  }
  // An earlier call without a photo may have switched the object off, so it is switched on again.
  sceneObject()->SetActive(true);
  if (_playerAvatar) _playerAvatar->LoadAvatar(ratingTopUser->profile->photo, false);
}

// ---- VoiceGameRatingLobbyTopLineView

void VoiceGameRatingLobbyTopLineView::BindParts() {
  engine::SceneObject* root = sceneObject();
  BindDeclaredParts(engine::TemplateParts(root));
  // The search runs only while the list is empty, so views set by code or found earlier are kept.
  if (_topAvatarViews.empty()) root->FindComponentsInChildren(_topAvatarViews, true);
}

void VoiceGameRatingLobbyTopLineView::OnDestroying() {
  _containerTween.Kill();
  _imageTween.Kill();
}

void VoiceGameRatingLobbyTopLineView::Initialize(const IRatingTopWinners* ratingsController) {
  BindParts();
  _ratingsController = ratingsController;
  for (VoiceGameRatingLobbyTopAvatarView* view : _topAvatarViews) {
    if (!view) continue;
    std::optional<Config::RatingTopUser> winner;
    if (_ratingsController) winner = _ratingsController->GetCurrentWinner(static_cast<Config::RatingTopType>(_topType), view->interval());
    // The winner lives only for this turn of the loop, so the view must not keep the pointer.
    // Without a source or a winner it gets null and hides itself.
    view->Initialize(winner ? &*winner : nullptr);
  }
}

// Switches without animation. With a reset, both rectangles take the places where Show ends, x 12
// and x -14, since Hide leaves them at -102 and 38.
void VoiceGameRatingLobbyTopLineView::SetActive(bool value, bool withResetPos) {
  BindParts();
  if (withResetPos) {
    if (_animatedContainer) _animatedContainer->SetAnchoredPosition({OffsetX, OffsetY});
    if (_animatedImage) _animatedImage->SetAnchoredPosition({ImageOffset, 0});
  }
  sceneObject()->SetActive(value);
  if (_animatedImage) _animatedImage->sceneObject()->SetActive(value);
}

void VoiceGameRatingLobbyTopLineView::Show() {
  BindParts();
  _containerTween.Kill();
  _imageTween.Kill();
  if (_animatedContainer) {
    engine::Vector2 p = _animatedContainer->anchoredPosition();
    // Placed off to the left before the object is switched on, so it does not appear at its old
    // place first. The slide covers 114 units, from -102 to 12.
    _animatedContainer->SetAnchoredPosition({-PanelWight, p.y});
  }
  sceneObject()->SetActive(true);
  if (_animatedContainer)
    _containerTween = engine::Tweens::MoveX(_animatedContainer, OffsetX, Duration).SetEase(engine::Ease::OutQuart).SetLink(this);
  if (_animatedImage) {
    engine::Vector2 p = _animatedImage->anchoredPosition();
    // The image comes from the other side: -14 + 52 = 38, then back to -14 in the same second.
    _animatedImage->SetAnchoredPosition({ImageOffset + ImageWight, p.y});
    _animatedImage->sceneObject()->SetActive(true);
    _imageTween = engine::Tweens::MoveX(_animatedImage, ImageOffset, Duration).SetEase(engine::Ease::OutQuart).SetLink(this);
  }
}

void VoiceGameRatingLobbyTopLineView::Hide() {
  BindParts();
  _containerTween.Kill();
  _imageTween.Kill();
  auto self = weak<VoiceGameRatingLobbyTopLineView>();
  if (_animatedContainer)
    _containerTween = engine::Tweens::MoveX(_animatedContainer, -PanelWight, Duration)
                          .SetEase(engine::Ease::OutQuart)
                          .SetLink(this)
                          .OnComplete([self] {
                            // The line is held weakly, because this runs a second later. Switching
                            // off waits for the end of the slide, or the movement would not be
                            // seen.
                            if (auto* line = self.get()) line->sceneObject()->SetActive(false);
                          });
  if (_animatedImage) {
    auto image = _animatedImage->sceneObject()->weak();
    _imageTween = engine::Tweens::MoveX(_animatedImage, ImageOffset + ImageWight, Duration)
                      .SetEase(engine::Ease::OutQuart)
                      .SetLink(this)
                      .OnComplete([image] {
                        if (auto* o = image.get()) o->SetActive(false);
                      });
  }
}

}  // namespace Vorl::UI

namespace {
[[maybe_unused]] const bool kVoiceGameRatingViewsRegistered = [] {
  using namespace Vorl::UI;
  engine::ComponentRegistry::Register<VoiceGameRatingLobbyTopAvatarView>("VoiceGameRatingLobbyTopAvatarView");
  engine::ComponentRegistry::Register<VoiceGameRatingLobbyTopLineView>("VoiceGameRatingLobbyTopLineView");
  return true;
}();
}  // namespace
