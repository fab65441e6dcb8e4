// The room music widget and its player on the stepped engine clock: one web view per run held to
// the page's https host, the visibility that survives it, the platforms it does not run on, and
// the web view shrunk under dialogs.
#include <gtest/gtest.h>

#include "engine/loop/Engine.h"
#include "engine/loop/Scene.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/WebView.h"
#include "platform/VideoWebView.h"
#include "room/extras/RoomMusicPlayer.h"
#include "support/TestSupport.h"

namespace {

using namespace Vorl;
using Platform::VideoWebView;

// The fixture drives the player through its widget, as StartPlayer and StopPlayer also switch the
// button that stands in for it. The web view exists just between a start and the end of the hide
// animation, so tests step the clock after a stop before they look at it or count views.
class RoomMusicPlayerTest : public vorltest::EngineTest {
 protected:
  void SetUp() override {
    vorltest::EngineTest::SetUp();
    // The description is set through a static function and not on the player, so it would carry
    // over into later tests if TearDown did not set it again.
    RoomMusicPlayer::SetOperatingSystemForTests("Android OS 13 / API-33 (TQ2A)");
    widget = engine::Prefabs::Instantiate("Widgets/hdpi/RoomMusicWidget", engine::Ui::canvas())->FindComponent<RoomMusicWidget>();
    ASSERT_NE(widget, nullptr);
    player = widget->player();
    ASSERT_NE(player, nullptr);
  }
  void TearDown() override {
    RoomMusicPlayer::SetOperatingSystemForTests("");
    vorltest::EngineTest::TearDown();
  }
  static void Seconds(float s) { engine::Engine::Step(static_cast<int>(s * 60) + 1, 1.0f / 60); }
  // The web view is hidden by scale: 0 is hidden and 1 is full size, while its object and page
  // live on.
  float Scale() const { return player->webViewRect()->localScale().x; }

  static constexpr const char* kPage = "https://music.example/room/7/play";
  RoomMusicWidget* widget = nullptr;
  RoomMusicPlayer* player = nullptr;
};

TEST_F(RoomMusicPlayerTest, OneWebViewPlaysTheRunAndGoesAfterItsHide) {
  // The count is shared by the whole process, so the checks compare with the value before the
  // start and not with zero.
  const int before = VideoWebView::liveCount();
  widget->StartPlayer(kPage);
  ASSERT_NE(player->webView(), nullptr);
  EXPECT_FALSE(widget->isButtonShown()) << "the button gives way to the player";
  EXPECT_TRUE(VideoWebView::allowsMediaAutoPlay());
  EXPECT_TRUE(VideoWebView::allowsInlineMediaPlay());
  widget->StartPlayer("https://music.example/room/7/play?next");
  // Another view for the second address would give before + 2. Reusing the first also keeps a
  // single page playing.
  EXPECT_EQ(VideoWebView::liveCount(), before + 1) << "a second start reloads the page in the same view";
  EXPECT_EQ(player->webView()->url(), "https://music.example/room/7/play?next");

  widget->StopPlayer();
  EXPECT_TRUE(widget->isButtonShown());
  // About 0.2 seconds is still inside the hide animation. The media switches are static and the
  // page is still alive, so they go off together with the view, not at the stop call.
  Seconds(0.2f);
  EXPECT_TRUE(VideoWebView::allowsMediaAutoPlay()) << "the switches stay on until the hide ends";
  Seconds(0.3f);
  // Two more frames pass between the end of the hide and the count, so the view has time to be
  // taken down.
  engine::Engine::Step(2);
  EXPECT_EQ(VideoWebView::liveCount(), before);
  EXPECT_FALSE(VideoWebView::allowsMediaAutoPlay());
  EXPECT_FALSE(player->sceneObject()->isActive());
}

TEST_F(RoomMusicPlayerTest, ThePageIsHeldToItsHttpsHost) {
  const struct {
    const char* url;
    bool allowed;
  } cases[] = {{"https://music.example/room/7/next", true},   {"https://MUSIC.example:443/x", true},
               {"http://music.example/room/7", false},        {"https://evil.example/room/7", false},
               {"https://music.example@evil.example/", false}, {"javascript:alert(1)", false},
               {"https://music.example.evil.example/", false}};
  for (const auto& c : cases) EXPECT_EQ(engine::WebView::IsAllowedAddress(c.url, "music.example"), c.allowed) << c.url;

  widget->StartPlayer(kPage);
  ASSERT_NE(player->webView(), nullptr);
  EXPECT_FALSE(player->webView()->Load("https://evil.example/page"));
  EXPECT_EQ(player->webView()->url(), kPage) << "a refused address leaves the page as it was";

  widget->StopPlayer();
  // The first view must be gone before the next start, otherwise the null check below would find
  // the old one and the count would be off.
  Seconds(0.5f);
  const int before = VideoWebView::liveCount();
  widget->StartPlayer("http://music.example/room/7/play");
  EXPECT_EQ(player->webView(), nullptr) << "a page that is no https address is never opened";
  EXPECT_EQ(VideoWebView::liveCount(), before);
}

TEST_F(RoomMusicPlayerTest, VisibilitySurvivesTheRunAndAMediaFilePlaysItsSound) {
  // Hiding comes before the start on purpose: no web view exists yet, so the player has to
  // remember the wish and apply it when one appears.
  widget->SetVisible(false);
  // The host differs from kPage's and still opens, as the host a run is held to is taken from the
  // address it starts with.
  widget->StartPlayer("https://content.example/music/room7.ogg");
  ASSERT_NE(player->webView(), nullptr);
  EXPECT_TRUE(player->webView()->isPlayingMedia()) << "a media file plays through the media player";
  Seconds(0.5f);
  EXPECT_EQ(Scale(), 0) << "a player hidden before the view showed stays hidden once it shows";
  widget->SetVisible(true);
  // Showing again takes effect at once, without a stepped frame.
  EXPECT_EQ(Scale(), 1);
  // The page's own close request stops the player without the widget.
  player->webView()->RequestClose();
  Seconds(0.5f);
  engine::Engine::Step(2);
  EXPECT_EQ(player->webView(), nullptr);
  // A close from the page ends the player alone. The button comes back through the widget's
  // StopPlayer, so whoever started the run still has to call it.
  EXPECT_FALSE(widget->isButtonShown()) << "the button waits for the room screen's next stop";
}

// Android is judged by its API level: 19 and 20 are refused, 23 and 33 are allowed. Descriptions
// without an API level, such as iOS or Linux, pass.
TEST_F(RoomMusicPlayerTest, OldPlatformsRunNoWebView) {
  const struct {
    const char* description;
    bool allowed;
  } cases[] = {{"Android OS 5.0 / API-20 (LRX)", false}, {"Android OS 4.4 / API-19 (KTU)", false},
               {"Android OS 13 / API-33 (TQ2A)", true},  {"iOS 17.2", true},
               {"Linux-x86_64", true},                   {"Android OS 6 / API-23", true}};
  for (const auto& c : cases) EXPECT_EQ(RoomMusicPlayer::IsPlatformAllowed(c.description), c.allowed) << c.description;

  // The widget was built under the allowed description from SetUp, so this shows that the platform
  // is checked at each start and not once at creation.
  RoomMusicPlayer::SetOperatingSystemForTests("Android OS 5.0 / API-20 (LRX)");
  widget->StartPlayer(kPage);
  EXPECT_EQ(player->webView(), nullptr);
  EXPECT_FALSE(widget->isButtonShown()) << "the widget still hides its button";
  widget->StopPlayer();
  EXPECT_TRUE(widget->isButtonShown());
}

}  // namespace
