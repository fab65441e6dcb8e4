// A 3D view stands only where the window's graphics API can draw it: there it draws its sectors,
// elsewhere (the software scene graph, an OpenGL context too old for its materials) nothing 3D
// is made. Either way Qt logs no warning while the view is made and drawn.
#include <QGuiApplication>
#include <QtGlobal>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/loop/Scene.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Scene3D.h"
#include "engine/ui/Ui.h"
#include "support/TestSupport.h"

namespace {

std::vector<std::string>& Scene3DTestWarnings() {
  static std::vector<std::string> warnings;
  return warnings;
}

void Scene3DTestCollect(QtMsgType type, const QMessageLogContext&, const QString& message) {
  if (type == QtWarningMsg || type == QtCriticalMsg || type == QtFatalMsg)
    Scene3DTestWarnings().push_back(message.toStdString());
}

class Scene3DTest : public vorltest::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Scene3DTestWarnings().clear();
    _previous = qInstallMessageHandler(Scene3DTestCollect);
    engine::Ui::SetWindowSize(engine::Ui::kDefaultWindowWidth, engine::Ui::kDefaultWindowHeight);
  }
  void TearDown() override {
    qInstallMessageHandler(_previous);
    EngineTest::TearDown();
  }
  QtMessageHandler _previous = nullptr;
};

TEST_F(Scene3DTest, AViewStandsOnlyWhereItDrawsAndLogsNoWarning) {
  auto* object = engine::SceneObject::Create("World", engine::Ui::canvas());
  auto* rect = object->MakeComponent<engine::RectTransform>();
  rect->FillParent();
  auto* world = object->MakeComponent<engine::Scene3D>();
  world->SetCamera({0, 0, 10}, 0, 48);
  // A wedge of a ring turned towards the camera, its outer wall filling the view's middle.
  engine::Sector3D wedge;
  wedge.startDegrees = -40;
  wedge.sweepDegrees = 80;
  wedge.inner = 0.05f;
  wedge.outer = 3;
  wedge.height = 3;
  world->SetSectors(0, engine::Color(1, 0, 0, 1), {wedge});
  // An unlit white cube in front of the wedge, low in the view.
  world->SetBodies(engine::Scene3D::Shape::Cube, {engine::Body3D{{0, -1.8f, 4}, {}, {0.8f, 0.8f, 0.8f}}});
  world->Burst(0, {0, 0, 0}, 8);
  Step(5);
  const auto corners = rect->worldCorners();
  const float midX = (corners[0].x + corners[2].x) / 2;
  const engine::Color middle = engine::Ui::SampleRenderedPixel({midX, (corners[0].y + corners[2].y) / 2});
  // The cube's centre: 1.8 below the camera's axis at 6 units' depth, a field of view of 48 degrees.
  const float cubeY = corners[0].y + (corners[2].y - corners[0].y) * (1 - 1.8f / (6 * 0.4452f)) / 2;
  const engine::Color cube = engine::Ui::SampleRenderedPixel({midX, cubeY});
  Step(2);

  // A player's window (the test display's own window) always has a context that draws it.
  if (QGuiApplication::platformName() == "xcb") {
    EXPECT_TRUE(world->available());
  }
  if (world->available()) {
    EXPECT_GT(middle.r, 0.3f) << "the red wedge drawn in the middle";
    EXPECT_LT(middle.g, middle.r * 0.5f);
    EXPECT_LT(middle.b, middle.r * 0.5f);
    EXPECT_EQ(world->sectorBuilds(), 1);
    EXPECT_GT(std::min({cube.r, cube.g, cube.b}), 0.9f) << "the white cube drawn below it";
  }
  EXPECT_TRUE(Scene3DTestWarnings().empty()) << Scene3DTestWarnings().size() << " warnings, the first: "
                                             << (Scene3DTestWarnings().empty() ? "" : Scene3DTestWarnings().front());
}

}  // namespace
