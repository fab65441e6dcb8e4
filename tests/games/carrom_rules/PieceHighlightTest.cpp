/*
 * Checks the pulsing highlight disc under a piece: its scale over time, its colour and texture,
 * and the object it is attached to, along with the lookup of the board's transform. The colour
 * steps depend on their order, because a colour set before Init, set twice or lacking a texture
 * each ends differently.
 */
#include <gtest/gtest.h>

#include "engine/loop/Scene.h"
#include "engine/ui/RectTransform.h"
#include "games/carrom_rules/visual/CarromBoardData.h"
#include "games/carrom_rules/visual/PieceHighlight.h"
#include "support/TestSupport.h"

using namespace Vorl::Carrom::Visual;

namespace {

class PieceHighlightTest : public vorltest::EngineTest {
 protected:
  PieceHighlight* Make() {
    auto* object = engine::SceneObject::Create("Highlight");
    object->MakeComponent<engine::RectTransform>();
    auto* highlight = object->MakeComponent<PieceHighlight>();
    // Only white and yellow get a texture, which leaves red as the colour that cannot be found.
    highlight->_colors = {{HighlightColor::White, "hl_white"}, {HighlightColor::Yellow, "hl_yellow"}};
    return highlight;
  }
};

// With the defaults the disc breathes between 0.2 and 0.3 once a second each way.
TEST_F(PieceHighlightTest, PulseGrowsThenShrinks) {
  PieceHighlight* highlight = Make();
  const struct {
    double t;
    // At 2.25 s the disc is a quarter into its second growth. The easing gives 3 * 0.0625 - 2 *
    // 0.015625 = 0.15625, so the scale is 0.2 + 0.1 * 0.15625 = 0.215625.
    float scale;
  } rows[] = {{0.0, 0.2f}, {0.5, 0.25f}, {0.999999, 0.3f}, {1.0, 0.3f}, {1.5, 0.25f}, {2.0, 0.2f}, {2.25, 0.2f + 0.1f * 0.15625f}};
  for (const auto& row : rows) EXPECT_NEAR(highlight->PulseScale(row.t), row.scale, 1e-5f) << row.t;
  EXPECT_FLOAT_EQ(PieceHighlight::SineApprox(0.5f), 0.5f);
  EXPECT_FLOAT_EQ(PieceHighlight::SineApprox(1.0f), 1.0f);
}

TEST_F(PieceHighlightTest, ColoursTexturesAndTarget) {
  PieceHighlight* highlight = Make();
  highlight->SetHLColor(HighlightColor::Yellow);
  EXPECT_EQ(highlight->HLColor(), HighlightColor::Unknown);  // no disc yet
  highlight->Init();
  ASSERT_TRUE(highlight->disc());
  EXPECT_NEAR(engine::RectTransform::Of(highlight->disc())->localPosition().y, -0.02f, 1e-6f);
  highlight->SetHLEnabled(true);
  EXPECT_TRUE(highlight->disc()->isActive());
  highlight->SetHLColor(HighlightColor::Yellow);
  EXPECT_EQ(highlight->appliedTexture(), "hl_yellow");
  // The same colour again forgets it, so a further setting applies it anew.
  highlight->SetHLColor(HighlightColor::Yellow);
  EXPECT_EQ(highlight->HLColor(), HighlightColor::Unknown);
  {
    vorltest::LogCapture log;
    // Red has no texture: one error is logged and the disc falls back to white, in texture as in
    // colour.
    highlight->SetHLColor(HighlightColor::Red);
    EXPECT_EQ(log.Lines(engine::LogLevel::Error).size(), 1u);
    EXPECT_TRUE(log.Contains("[PieceHighlight] Cannot find texture for color 3"));
  }
  EXPECT_EQ(highlight->appliedTexture(), "hl_white");
  EXPECT_EQ(highlight->HLColor(), HighlightColor::White);

  auto* striker = engine::SceneObject::Create("Striker");
  striker->MakeComponent<engine::RectTransform>();
  highlight->SetTarget(striker);
  EXPECT_EQ(highlight->sceneObject()->parent(), striker);
  EXPECT_EQ(highlight->Target(), striker);

  auto* boardObject = engine::SceneObject::Create("Board");
  auto* data = boardObject->MakeComponent<CarromBoardData>();
  // The transform is null until the board is set and that object has a RectTransform; either one
  // alone is not enough.
  EXPECT_EQ(data->BoardTransform(), nullptr);
  data->_board = boardObject;
  EXPECT_EQ(data->BoardTransform(), nullptr);
  boardObject->MakeComponent<engine::RectTransform>();
  EXPECT_NE(data->BoardTransform(), nullptr);
}

}  // namespace
