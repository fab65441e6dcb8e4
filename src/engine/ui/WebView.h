#pragma once
// An embedded web view filling its object's rectangle. It needs the browser engine, which runs
// only where the build has it and the app has a GUI; elsewhere IsAvailable() is false and callers
// open the address in the system browser instead.

#include <functional>
#include <memory>
#include <string>

#include "engine/loop/Scene.h"

namespace engine {

class WebView : public Component {
 public:
  enum class LoadStatus { None, Loading, Succeeded, Failed };

  WebView();
  ~WebView() override;

  static bool IsAvailable();
  // Whether the view opens an address: http or https with a host. The page's own links,
  // redirects and new windows are held to the same rule; a refused one is logged.
  static bool IsWebAddress(const std::string& url);

  // Whether `url` passes the rule of a view held to `allowedHost` (empty: any web address; set:
  // https on that host only, without user info; http too with `alsoHttp`).
  static bool IsAllowedAddress(const std::string& url, const std::string& allowedHost, bool alsoHttp = false);
  // Holds this view, its first address and every later navigation, to https on one host (and
  // http with `alsoHttp`, for a page served from this machine).
  void SetAllowedHost(const std::string& host, bool alsoHttp = false);
  const std::string& allowedHost() const { return _allowedHost; }

  // Starts loading `url`; false (logged) when the address is refused or the view cannot be made.
  // The object needs a RectTransform.
  bool Load(const std::string& url);
  // The address last asked for, and the one the page shows now (after redirects).
  const std::string& requestedUrl() const { return _requestedUrl; }
  std::string url() const;
  std::string title() const;
  LoadStatus loadStatus() const { return _status; }

  // The page asked to close (window.close()).
  std::function<void()> onCloseRequested;
  // A load ended; true when it succeeded. A failed load keeps the view's own error page.
  std::function<void(bool)> onLoadFinished;

 protected:
  void OnDestroying() override;

 private:
  struct Impl;
  std::unique_ptr<Impl> _impl;
  std::string _requestedUrl;
  std::string _allowedHost;
  bool _alsoHttp = false;
  LoadStatus _status = LoadStatus::None;
};

}  // namespace engine
