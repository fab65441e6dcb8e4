/*
 * Builds a view object under a reference rectangle and adds the browser or the media player to it
 * only when Load first needs one. Load tests the address against the host given to SetAllowedHost,
 * so the host has to be set before it, and then picks the component by the kind of address. Show
 * and Hide switch the object on and off around one shared tween. Both components are held weakly
 * and looked up again at each use.
 */
#include "platform/VideoWebView.h"

#include <QUrl>

#include "engine/device/Log.h"
#include "engine/media/StreamPlayer.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/WebView.h"

namespace Vorl::Platform {

namespace {
bool g_autoPlay = false;
bool g_inlinePlay = false;
int g_live = 0;
}  // namespace

void VideoWebView::SetAllowsMediaAutoPlay(bool allow) { g_autoPlay = allow; }
bool VideoWebView::allowsMediaAutoPlay() { return g_autoPlay; }
void VideoWebView::SetAllowsInlineMediaPlay(bool allow) { g_inlinePlay = allow; }
bool VideoWebView::allowsInlineMediaPlay() { return g_inlinePlay; }
int VideoWebView::liveCount() { return g_live; }

VideoWebView* VideoWebView::CreateFromTemplate(engine::RectTransform* reference) {
  if (!reference) return nullptr;
  engine::SceneObject* object = engine::SceneObject::Create("VideoWebView", reference->sceneObject());
  object->MakeComponent<engine::RectTransform>()->FillParent();
  auto* view = object->MakeComponent<VideoWebView>();
  // Marks this view as part of the live count, so only views made here are subtracted again when
  // they go.
  view->_counted = true;
  ++g_live;
  object->SetActive(false);
  return view;
}

VideoWebView::~VideoWebView() { OnDestroying(); }

// Runs from the engine's teardown and again from the destructor, so each step must bear repeating;
// clearing _counted keeps the live count from dropping twice for one view.
void VideoWebView::OnDestroying() {
  _transition.Kill();
  if (engine::StreamPlayer* media = _media.get()) media->Stop();
  if (_counted) --g_live;
  _counted = false;
}

void VideoWebView::SetAllowedHost(std::string host, bool alsoHttp) {
  _allowedHost = QString::fromStdString(host).toLower().toStdString();
  _alsoHttp = alsoHttp;
  // A browser that already exists takes the new host at once; one made later receives it in Load.
  if (engine::WebView* web = _web.get()) web->SetAllowedHost(_allowedHost, _alsoHttp);
}

bool VideoWebView::Load(const std::string& url) {
  // Tested before anything is stored, so a refused address leaves the previous url and whatever is
  // loaded untouched.
  if (!engine::WebView::IsAllowedAddress(url, _allowedHost, _alsoHttp)) {
    engine::Log::Write(engine::LogLevel::Warning, "[VideoWebView] Refused an address off the view's https host");
    return false;
  }
  _url = url;
  if (engine::StreamPlayer::IsMediaFile(url)) {
    engine::StreamPlayer* media = _media.get();
    if (!media) {
      media = sceneObject()->MakeComponent<engine::StreamPlayer>();
      _media = media->weak<engine::StreamPlayer>();
    }
    return media->Play(url);
  }
  if (engine::StreamPlayer* media = _media.get()) media->Stop();
  // Without a browser the load still counts as accepted, and url() already answers the new
  // address.
  if (!engine::WebView::IsAvailable()) return true;
  engine::WebView* web = _web.get();
  if (!web) {
    web = sceneObject()->MakeComponent<engine::WebView>();
    _web = web->weak<engine::WebView>();
    web->SetAllowedHost(_allowedHost, _alsoHttp);
    // The browser's callback holds the view weakly, so a close request that arrives after the view
    // is gone does nothing.
    auto self = weak<VideoWebView>();
    web->onCloseRequested = [self] {
      if (VideoWebView* view = self.get()) view->RequestClose();
    };
  }
  return web->Load(url);
}

void VideoWebView::RequestClose() {
  // The owner closes it (and may destroy it) in its answer; a refusal keeps it open, as does
  // having no owner to ask.
  auto ask = shouldClose;
  // The call runs on a local copy: if the owner destroys the view in its answer, the function
  // being executed outlives the member.
  if (ask) ask();
}

void VideoWebView::Show(float duration, std::function<void()> onComplete) {
  // A hide still running would otherwise finish later and switch off the object just shown.
  _transition.Kill();
  sceneObject()->SetActive(true);
  _shown = true;
  // The step function is empty: the tween only measures the duration before onComplete.
  _transition = engine::Tweens::Value(0, 1, duration, [](float) {}).SetLink(this).OnComplete(std::move(onComplete));
}

void VideoWebView::Hide(float duration, std::function<void()> onComplete) {
  _transition.Kill();
  auto self = weak<VideoWebView>();
  _transition = engine::Tweens::Value(0, 1, duration, [](float) {})
                    .SetLink(this)
                    .OnComplete([self, onComplete = std::move(onComplete)] {
                      // The view counts as shown until the hide ends, and it is switched off
                      // before the caller's onComplete runs, which may therefore destroy it.
                      if (VideoWebView* view = self.get()) {
                        view->_shown = false;
                        view->sceneObject()->SetActive(false);
                      }
                      if (onComplete) onComplete();
                    });
}

void VideoWebView::UpdateFrame() {
  // The view is a child of its reference rectangle, so it already takes its place and scale.
  ++_frameUpdates;
}

bool VideoWebView::isPlayingMedia() const {
  engine::StreamPlayer* media = _media.get();
  return media && media->isPlaying();
}

void VideoWebView::Destroy() {
  if (engine::StreamPlayer* media = _media.get()) media->Stop();
  engine::SceneObject::Destroy(sceneObject());
}

}  // namespace Vorl::Platform
