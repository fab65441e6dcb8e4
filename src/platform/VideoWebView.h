#pragma once
// The web view a phone shows a page or a video in, above everything else on the screen: made
// under a reference rectangle it follows, shown and hidden over a duration, and closed when the
// page asks and the owner agrees. A page is loaded into the embedded browser; a media file at a
// web address is played by the media player instead. Where neither can run (a build without the
// browser engine, a machine without a screen or sound) it keeps the address and its shown state,
// so its owner behaves the same.

#include <functional>
#include <string>

#include "engine/loop/Scene.h"
#include "engine/ui/Tween.h"

namespace engine {
class RectTransform;
class StreamPlayer;
class WebView;
}  // namespace engine

namespace Vorl::Platform {

class VideoWebView : public engine::Component {
 public:
  // Process-wide switches a phone's web views read when they are made.
  static void SetAllowsMediaAutoPlay(bool allow);
  static bool allowsMediaAutoPlay();
  static void SetAllowsInlineMediaPlay(bool allow);
  static bool allowsInlineMediaPlay();
  // Views alive now, across the process.
  static int liveCount();

  // A new view under `reference` (which it fills), hidden until shown.
  static VideoWebView* CreateFromTemplate(engine::RectTransform* reference);
  ~VideoWebView() override;

  void SetDragInteractionEnabled(bool enabled) { _dragEnabled = enabled; }
  void SetShowSpinnerWhileLoading(bool show) { _spinner = show; }
  void SetScrollBarsEnabled(bool horizontal, bool vertical) {
    _horizontalScrollBar = horizontal;
    _verticalScrollBar = vertical;
  }
  // Holds every address and navigation of the view to https on this host (http too with
  // `alsoHttp`).
  void SetAllowedHost(std::string host, bool alsoHttp = false);
  // False (logged) for a refused address.
  bool Load(const std::string& url);
  void Show(float duration, std::function<void()> onComplete);
  void Hide(float duration, std::function<void()> onComplete);
  // Asked when the page wants to close; true lets it close.
  std::function<bool()> shouldClose;
  // The page closing itself, as the browser reports it.
  void RequestClose();
  // Lays the view out again on its reference rectangle (after it moved or scaled).
  void UpdateFrame();
  void Destroy();

  const std::string& url() const { return _url; }
  bool isShown() const { return _shown; }
  bool isPlayingMedia() const;
  int frameUpdates() const { return _frameUpdates; }

 protected:
  void OnDestroying() override;

 private:
  engine::Tween _transition;
  // Components of the same object, which may go before this one.
  engine::Weak<engine::WebView> _web;
  engine::Weak<engine::StreamPlayer> _media;
  std::string _url;
  std::string _allowedHost;
  bool _alsoHttp = false;
  bool _shown = false;
  bool _counted = false;
  bool _dragEnabled = true;
  bool _spinner = true;
  bool _horizontalScrollBar = true;
  bool _verticalScrollBar = true;
  int _frameUpdates = 0;
};

}  // namespace Vorl::Platform
