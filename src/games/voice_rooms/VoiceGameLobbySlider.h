#pragma once
// The promotion slider at the head of the voice-game lobby's All tab: the configured slides on a
// pager that turns every 5 s (not while the player drags it), a pressed slide reported by type.

#include <functional>
#include <string>
#include <vector>

#include "engine/loop/Routine.h"
#include "engine/loop/Scene.h"
#include "net/records/VoiceRoomRecords.h"
#include "ui/framework/DeclaredParts.h"

class RemoteRawImage;

namespace engine {
class Button;
class SceneObject;
class Text;
class UiGradient;
}  // namespace engine

namespace Vorl {

namespace Widgets {
class HorizontalPager;
}

using Config::VoiceGameSlideType;

// One slide: its picture ("_backgroundImage"), title ("_title", coloured by the slide's gradient
// through "_titleGradient") and sale text ("_salePercentText"); the root's button reports it.
class VoiceGameLobbySlideItem : public engine::Component, public virtual ::Vorl::UI::DeclaredParts {
 public:
  // `eventContestImageUrl` is the event's slide picture (used for an event slide only).
  void Initialize(const Config::VoiceGameSlideInfo& slideInfo, std::function<void(VoiceGameSlideType)> onPressed,
                  const std::string& eventContestImageUrl = {});
  void SetActive(bool value);
  VoiceGameSlideType type() const { return _type; }
  const std::string& imageUrl() const { return _imageUrl; }
  bool hasTitleGradient() const { return _hasGradient; }
  void OnPressed();

 private:
  void BindParts();
  VORL_DECLARED_OPTIONAL_PART(RemoteRawImage, _backgroundImage);
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _title);
  VORL_DECLARED_OPTIONAL_PART(engine::UiGradient, _titleGradient);
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _salePercentText);
  engine::Button* _button = nullptr;
  VoiceGameSlideType _type = VoiceGameSlideType::EventContest;
  std::function<void(VoiceGameSlideType)> _onPressed;
  std::string _imageUrl;
  bool _hasGradient = false;
};

// Slides made from "_itemTemplate" under "_content" (the pager "_pager"'s content), pooled.
class VoiceGameLobbySlider : public engine::Component, public virtual ::Vorl::UI::DeclaredParts {
 public:
  static constexpr double kAdvanceSeconds = 5.0;
  // `isEventContestOn` leaves an event slide out while the event is off.
  void Initialize(const std::vector<Config::VoiceGameSlideInfo>* slideInfos, std::function<void(VoiceGameSlideType)> onPressed,
                  bool isEventContestOn, const std::string& eventContestImageUrl = {});
  void Clear();
  void PlayAnimation();
  const std::vector<VoiceGameLobbySlideItem*>& items() const { return _items; }
  size_t pooled() const { return _pool.size(); }
  Widgets::HorizontalPager* pager() const { return _pager; }
  int currentPage() const;

 protected:
  // Slides laid out while the slider was away are laid out again once it shows.
  void OnShown() override;
  void OnHidden() override { Clear(); }

 private:
  void BindParts();
  void LayOutSlides();
  engine::Routine AnimationLoop();
  VORL_OPTIONAL_PART(engine::SceneObject, _content);
  VORL_DECLARED_OPTIONAL_PART(Widgets::HorizontalPager, _pager);
  std::vector<VoiceGameLobbySlideItem*> _items;
  std::vector<VoiceGameLobbySlideItem*> _pool;
  engine::RoutineHandle _animationLoop;
};

}  // namespace Vorl
