// The embedded web view with pages from the sandbox: load, back key, the page's own close request,
// a page that cannot load, addresses refused before anything is made, and the page's own moves
// to other addresses.
#include <gtest/gtest.h>

#include "engine/ui/Prefab.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "engine/ui/WebView.h"
#include "platform/UrlOpener.h"
#include "sandbox/Sandbox.h"
#include "sandbox/WebPageRoutes.h"
#include "support/TestSupport.h"
#include "ui/framework/WebPage.h"

namespace vorltest {
namespace {

using engine::WebView;
using Vorl::UI::WebPage;

class EmbeddedWebPageTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // Leaves SetUp at once, so the server and the page stay null in a skipped test; TearDown still
    // runs.
    if (!WebView::IsAvailable()) GTEST_SKIP() << "this build has no web engine: pages open in the browser";
    platform::UrlOpener::ResetForTests();
    server = std::make_unique<sandbox::Sandbox>();
    // The routes are in place before the server starts to answer.
    sandbox::InstallWebPageRoutes(*server);
    ASSERT_TRUE(server->Start());
    auto* object = engine::SceneObject::Create("WebPage");
    object->MakeComponent<engine::RectTransform>()->FillParent();
    page = object->MakeComponent<WebPage>();
  }
  void TearDown() override {
    // Null when the test was skipped for want of a web engine.
    if (server) server->Stop();
    platform::UrlOpener::ResetForTests();
    EngineTest::TearDown();
  }
  // The browser engine starts its processes with the first page: allow it real seconds.
  bool WaitFor(const std::function<bool()>& done) { return engine::Engine::StepUntil(done, 3000, 1.0f / 60, 10); }
  // The view exists only while a page is shown, so a missing view counts as not there yet.
  bool WaitForStatus(WebView::LoadStatus status) {
    return WaitFor([&] { return page->webView() && page->webView()->loadStatus() == status; });
  }

  std::unique_ptr<sandbox::Sandbox> server;
  WebPage* page = nullptr;
  // Counts the calls of the close listener, in tests that add one.
  int closes = 0;
};

TEST_F(EmbeddedWebPageTest, APageLoadsInTheViewAndTheBackKeyClosesIt) {
  WebPage::Listener listener([this] { ++closes; });
  page->AddOnCloseListener(listener);
  ASSERT_TRUE(page->Show(server->baseUrl() + "web/page"));
  EXPECT_TRUE(page->isShown());
  ASSERT_NE(page->webView(), nullptr);
  ASSERT_TRUE(WaitForStatus(WebView::LoadStatus::Succeeded));
  EXPECT_EQ(page->webView()->title(), "Sandbox page");
  EXPECT_EQ(server->RequestCount("web/page"), 1);
  EXPECT_TRUE(platform::UrlOpener::openedForTests().empty()) << "nothing went to the system browser";
  EXPECT_EQ(closes, 0);

  // No frame runs between this call and the checks: the listener, the view's removal and the
  // switching off of the object all happen within the back key call.
  page->OnBackPressed();
  EXPECT_EQ(closes, 1);
  EXPECT_FALSE(page->isShown());
  EXPECT_EQ(page->webView(), nullptr);
  EXPECT_FALSE(page->sceneObject()->isActive());
}

TEST_F(EmbeddedWebPageTest, ThePagesOwnCloseRequestHidesIt) {
  WebPage::Listener listener([this] { ++closes; });
  page->AddOnCloseListener(listener);
  ASSERT_TRUE(page->Show(server->baseUrl() + "web/closing"));
  // The page asks to close in its own time, perhaps before a finished load could be seen, so the
  // wait is for the listener and not for a load status.
  ASSERT_TRUE(WaitFor([&] { return closes > 0; }));
  // A few more frames would bring out a second close call for the same page.
  Step(5);
  EXPECT_EQ(closes, 1);
  EXPECT_FALSE(page->isShown());
  EXPECT_EQ(page->webView(), nullptr);
}

TEST_F(EmbeddedWebPageTest, ThePagesBarAndANoticeOfAFailedLoadLeadBack) {
  // A page that loads: its bar's close button leads back.
  ASSERT_TRUE(page->Show(server->baseUrl() + "web/page"));
  ASSERT_TRUE(WaitForStatus(WebView::LoadStatus::Succeeded));
  ASSERT_NE(page->frame(), nullptr);
  // These parts are used again after the page was closed and shown anew, so the frame has to
  // outlive the web view.
  engine::TemplateParts parts(page->frame());
  EXPECT_FALSE(page->isShowingLoadFailure());
  EXPECT_EQ(parts.Get<engine::Text>("_titleText")->text(), "Sandbox page");
  parts.Get<engine::Button>("_closeButton")->Click();
  EXPECT_FALSE(page->isShown());

  // A port nobody listens on: the notice says so over the view's own error page, and leads back.
  ASSERT_TRUE(page->Show("http://127.0.0.1:1/unreachable"));
  // The frame and its buttons belong to the page and not to the view, so the player can go back
  // even when nothing was loaded.
  ASSERT_TRUE(WaitForStatus(WebView::LoadStatus::Failed));
  EXPECT_TRUE(page->isShown()) << "the page stays until the player closes it";
  EXPECT_TRUE(page->isShowingLoadFailure());
  parts.Get<engine::Button>("_failedBackButton")->Click();
  EXPECT_FALSE(page->isShown());
  // Closing also clears the failure, so the notice does not carry over to the next page.
  EXPECT_FALSE(page->isShowingLoadFailure());
  EXPECT_EQ(page->webView(), nullptr);
}

TEST_F(EmbeddedWebPageTest, APageThatCannotLoadStaysUntilClosedAndBadAddressesMakeNoView) {
  // A port nobody listens on: the page waits for the player.
  ASSERT_TRUE(page->Show("http://127.0.0.1:1/unreachable"));
  ASSERT_TRUE(WaitForStatus(WebView::LoadStatus::Failed));
  EXPECT_TRUE(page->isShown());
  page->Hide();
  EXPECT_EQ(page->webView(), nullptr);

  // Starts here so that the failed load above adds nothing to it.
  LogCapture log;
  // Each address is refused within Show itself: it returns false and there is no view even before
  // a frame has run.
  for (const char* bad : {"javascript:alert(1)", "file:///etc/passwd", "data:text/html,<b>x</b>", ""}) {
    EXPECT_FALSE(page->Show(bad)) << bad;
    EXPECT_EQ(page->webView(), nullptr) << bad;
  }
  EXPECT_TRUE(log.Contains("[WebPage] Refused to open an address that is not http or https"));
}

// Each page on the sandbox gets its target in the "to" query and moves there by a link, a script,
// a new window or a redirect. Checking the address given to Show is not enough, because these
// moves begin inside the page.
TEST_F(EmbeddedWebPageTest, EveryMoveInsideThePageIsHeldToWebAddresses) {
  struct Case {
    const char* name;
    const char* page;
    std::string to;  // a path on the sandbox, or a whole address
    bool opens;
  };
  const Case cases[] = {
      {"a tapped link to another scheme", "web/leave-by-link", "vorltest://link", false},
      {"a script moving the page to another scheme", "web/leave-by-script", "mailto:someone@example.org", false},
      {"a new window for another scheme", "web/leave-by-window", "vorltest://window", false},
      {"a redirect to another scheme", "web/redirect", "vorltest://redirect", false},
      {"a tapped link to a web page", "web/leave-by-link", "web/page", true},
      {"a new window for a web page opens in the view", "web/leave-by-window", "web/page", true},
      {"a redirect to a web page", "web/redirect", "web/page", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Requests of earlier cases are dropped, so the count of 1 below belongs to this move.
    server->ClearRequests();
    LogCapture log;
    const std::string to = c.to.find(':') == std::string::npos ? server->baseUrl() + c.to : c.to;
    ASSERT_TRUE(page->Show(server->baseUrl() + c.page + "?to=" + to));
    if (c.opens) {
      // The title belongs to the target page, so seeing it means the move was made and not just
      // that the first page loaded.
      ASSERT_TRUE(WaitFor([&] { return page->webView()->title() == "Sandbox page"; }));
      EXPECT_EQ(server->RequestCount("web/page"), 1);
      EXPECT_FALSE(log.Contains("[WebView] Refused"));
    } else {
      ASSERT_TRUE(WaitFor([&] { return log.Contains("[WebView] Refused a"); }));
      // Some frames after the refusal, to see that the view neither moves nor closes late.
      Step(10);
      EXPECT_TRUE(page->isShown()) << "the page stays until the player closes it";
      // Compares only the start of the address, because the "to" query follows it: the view is
      // still at the page that tried to move.
      EXPECT_EQ(page->webView()->url().rfind(server->baseUrl() + c.page, 0), 0u) << page->webView()->url();
    }
    EXPECT_TRUE(platform::UrlOpener::openedForTests().empty()) << "nothing went to the system browser";
    // Closes the page so that the next case starts from a new view.
    page->Hide();
  }
}

}  // namespace
}  // namespace vorltest
