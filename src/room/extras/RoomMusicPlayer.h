#pragma once
// The room music widget of the chat area: the button that opens the music panel and, while a
// video plays in the room and the player has music on, the web view with the room's video page.
// The page plays whatever the server plays; the client only decides when the view exists and
// when it is seen. A web view is drawn above everything, so it shrinks to nothing while a dialog
// or the gift shop covers the screen.

#include <functional>
#include <string>

#include "engine/loop/Scene.h"
#include "engine/ui/Geometry.h"
#include "ui/framework/DeclaredParts.h"

namespace engine {
class Button;
class OpacityGroup;
class RectTransform;
}  // namespace engine

namespace Vorl {
namespace Platform {
class VideoWebView;
}
class GiftsAndCollectionsShopView;

class RoomMusicPlayer : public engine::Component, public virtual ::Vorl::UI::DeclaredParts {
 public:
  // Template part: "_webViewRect", the rectangle the web view follows (the object's own without it).
  static constexpr float kTransitionDuration = 0.4f;

  // Whether web views play here: the platform API level (the three characters after the first
  // "-" of the operating-system description) above 20, or one that does not parse.
  static bool IsPlatformAllowed(const std::string& operatingSystem);
  static bool isPlatformAllowed();
  // Test setting: the description read in place of the device's.
  static void SetOperatingSystemForTests(std::string description);

  void StartPlayer(const std::string& videoUrl);
  void StopPlayer();
  void SetVisible(bool visible);
  void Dispose() { StopPlayer(); }

  bool isVisible() const { return _isVisible; }
  Platform::VideoWebView* webView() const;
  engine::RectTransform* webViewRect() const;

 protected:
  void OnCreated() override;
  void OnDestroying() override;

 private:
  void ApplyVisibility(bool visible);
  VORL_OPTIONAL_PART(engine::RectTransform, _webViewRect);
  engine::Weak<Platform::VideoWebView> _webView;
  bool _isVisible = true;
};

// Shrinks the web view to nothing while a dialog or the gift shop shows, and gives it back its
// scale after, unless the player was hidden meanwhile.
class RoomMusicPlayerPopupsHideHelper : public engine::Component {
 public:
  bool hasRememberedScale() const;

 protected:
  void OnCreated() override;
  void Update() override;

 private:
  bool IsCovered();
  RoomMusicPlayer* _player = nullptr;
  engine::RectTransform* _rect = nullptr;
  engine::Vector3 _hideScale{0, 0, 0};
  engine::Vector3 _defaultScale;
  engine::Weak<GiftsAndCollectionsShopView> _shopView;
  int _shopLookupFrame = -1;
};

class RoomMusicWidget : public engine::Component, public virtual ::Vorl::UI::DeclaredParts {
 public:
  // Template parts: "_roomMusicPlayer" (RoomMusicPlayer), "_roomMusicButton"; the root's OpacityGroup.
  void Initialize(std::function<void()> onRoomMusicButtonPressed);
  void StartPlayer(const std::string& url);
  void StopPlayer();
  void SetVisible(bool visible);
  void Dispose();

  bool isVisible() const { return _isVisible; }
  bool isButtonShown() const;
  RoomMusicPlayer* player() {
    Bind();
    return _player;
  }
  void PressButton();

 protected:
  void OnCreated() override;

 private:
  void Bind();
  bool _bound = false;
  engine::OpacityGroup* _canvasGroup = nullptr;
  VORL_NAMED_OPTIONAL_PART(RoomMusicPlayer, _player, "_roomMusicPlayer");
  VORL_NAMED_OPTIONAL_PART(engine::SceneObject, _button, "_roomMusicButton");
  VORL_NAMED_OPTIONAL_BUTTON(_buttonPress, "_roomMusicButton", PressButton());
  std::function<void()> _onRoomMusicButtonPressed;
  bool _isVisible = true;
};

}  // namespace Vorl
