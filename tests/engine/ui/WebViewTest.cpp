// A loaded page inside the canvas, while the frame loop settles layouts and the pointer finds the
// object under a finger. The browser engine draws the page through items of its own, inside the
// view's item: the engine's walks over the item tree meet them every frame.
#include <gtest/gtest.h>

#include "engine/loop/Engine.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Ui.h"
#include "engine/ui/WebView.h"
#include "sandbox/Sandbox.h"
#include "sandbox/WebPageRoutes.h"
#include "support/TestSupport.h"

namespace {

using engine::SceneObject;
using engine::WebView;

class WebViewTest : public vorltest::EngineTest {};

TEST_F(WebViewTest, ALoadedPageLivesThroughFramesLayoutPassesAndPointerLookups) {
  if (!WebView::IsAvailable()) GTEST_SKIP() << "this build has no web engine";
  sandbox::Sandbox server;
  sandbox::InstallWebPageRoutes(server);
  ASSERT_TRUE(server.Start());
  SceneObject* object = SceneObject::Create("Page", engine::Ui::canvas());
  object->MakeComponent<engine::RectTransform>()->FillParent();
  auto* view = object->MakeComponent<WebView>();
  bool finished = false, succeeded = false;
  view->onLoadFinished = [&](bool ok) {
    finished = true;
    succeeded = ok;
  };
  ASSERT_TRUE(view->Load(server.baseUrl() + "web/page"));
  // The browser engine starts its processes with the first page: it gets real seconds.
  ASSERT_TRUE(engine::Engine::StepUntil([&] { return finished; }, 3000, 1.0f / 60, 10));
  EXPECT_TRUE(succeeded);
  EXPECT_EQ(view->loadStatus(), WebView::LoadStatus::Succeeded);
  EXPECT_EQ(view->title(), "Sandbox page");

  // The page has drawn by now; frames, layout passes and lookups go on around it.
  engine::Engine::StepUntil([] { return false; }, 20, 1.0f / 60, 10);
  engine::Ui::ProcessPendingUiWork();
  const engine::Vector2 middle{engine::Ui::canvasWidth() / 2, engine::Ui::canvasHeight() / 2};
  EXPECT_EQ(engine::PointerEvents::RaycastObject(middle), object) << "the page's own items are looked through";

  SceneObject::Destroy(object);
  Step(2);
  engine::Ui::ProcessPendingUiWork();
  SceneObject* after = engine::PointerEvents::RaycastObject(middle);
  EXPECT_TRUE(after == nullptr || after->name() != "Page");
}

}  // namespace
