#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "engine/loop/Scene.h"
#include "engine/media/Texture.h"
#include "engine/ui/ParticleBatch.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Ui.h"
#include "support/TestSupport.h"

namespace {

class ParticleBatchTest : public vorltest::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine::Ui::SetWindowSize(engine::Ui::kDefaultWindowWidth, engine::Ui::kDefaultWindowHeight);
    // Under a display (the hardware program's X server) the frame is drawn as a player's window is.
    if (engine::Application::HasDisplay() && !engine::Ui::isWindowShown()) engine::Ui::ShowWindow();
    auto* object = engine::SceneObject::Create("Particles", engine::Ui::canvas());
    object->MakeComponent<engine::RectTransform>()->SetSize({10, 10});
    batch = object->MakeComponent<engine::ParticleBatch>();
    batch->startLifetime = 100;
  }
  // A bar twice as wide as it is high in a bright green.
  void UseBar() {
    auto texture = engine::Texture::Create(40, 20);
    texture->Fill({40, 230, 60, 255});
    texture->Apply();
    batch->SetTexture(texture);
  }
  engine::Particle At(float x, float y, float size, float rotation = 0, float alpha = 1) {
    engine::Particle p;
    p.position = {x, y, 0};
    p.startSize = size;
    p.rotation = rotation;
    p.remainingLifetime = p.startLifetime = 100;
    p.color = engine::Color(1, 1, 1, alpha);
    return p;
  }
  static bool Green(engine::Vector2 at) {
    const engine::Color c = engine::Ui::SampleRenderedPixel(at);
    return c.g > 0.7f && c.r < 0.4f;
  }
  engine::ParticleBatch* batch = nullptr;
};

// Every particle of the batch is drawn over the whole canvas, wherever its object sits, at its
// own place, size and turn; a transparent one or one whose life is over is not drawn.
TEST_F(ParticleBatchTest, EachParticleIsDrawnAtItsPlaceSizeAndTurn) {
  UseBar();
  std::vector<engine::Particle> particles = {
      At(100, 700, 80),          // 80 x 40, level
      At(400, 700, 80, 90),      // 40 x 80, standing
      At(100, 300, 80, 0, 0),    // transparent
      At(400, 300, 80),          // gone below
  };
  particles[3].remainingLifetime = 0;
  batch->SetParticles(particles, static_cast<int>(particles.size()));
  EXPECT_EQ(batch->particleCount(), 3);

  struct Case {
    engine::Vector2 at;
    bool green;
    const char* what;
  } cases[] = {
      {{100, 700}, true, "the level bar's centre"},
      {{130, 700}, true, "along the level bar"},
      {{100, 725}, false, "above the level bar"},
      {{400, 730}, true, "up the standing bar"},
      {{430, 700}, false, "beside the standing bar"},
      {{100, 300}, false, "the transparent particle"},
      {{400, 300}, false, "the particle whose life was over"},
  };
  for (const Case& c : cases) EXPECT_EQ(Green(c.at), c.green) << c.what;

  batch->Clear();
  EXPECT_FALSE(Green({100, 700})) << "a cleared batch draws nothing";
}

// Each particle is drawn at its own opacity, beside others of the same batch at theirs: a fading
// gift fades on every render path, the hardware ones' single draw call included.
TEST_F(ParticleBatchTest, EachParticleFadesAtItsOwnOpacity) {
  UseBar();
  const float opacities[] = {1.0f, 0.6f, 0.3f};
  std::vector<engine::Particle> particles;
  for (int i = 0; i < 3; ++i) particles.push_back(At(100 + 150.0f * static_cast<float>(i), 600, 80, 0, opacities[i]));
  batch->SetParticles(particles, static_cast<int>(particles.size()));
  const engine::Color behind = engine::Ui::SampleRenderedPixel({100, 200});
  // Under a display the hardware path draws it (the stock texture material had no opacity of
  // its own a vertex, so there every particle showed at full strength).
  if (engine::Application::HasDisplay()) { EXPECT_NE(engine::Ui::renderPath(), "software"); }
  for (int i = 0; i < 3; ++i) {
    const engine::Color c = engine::Ui::SampleRenderedPixel({100 + 150.0f * static_cast<float>(i), 600});
    // The bar's green over what is behind it, weighed by the particle's opacity.
    const float expected = opacities[i] * (230.0f / 255) + (1 - opacities[i]) * behind.g;
    EXPECT_NEAR(c.g, expected, 0.06f) << "the particle at opacity " << opacities[i];
  }
}

// The GL driver may run its side of the calls on a thread of its own (the application asks Mesa
// for it): every frame drawn after a change still shows that change and nothing of the frame
// before, as the particles move from frame to frame.
TEST_F(ParticleBatchTest, EveryDrawnFrameShowsTheParticlesOfThatFrame) {
  if (engine::Application::HasDisplay()) {
    EXPECT_NE(std::getenv("mesa_glthread"), nullptr) << "the application asks the driver for its GL thread unless the environment chose";
  }
  UseBar();
  float previous = -1;
  for (float x : {100.0f, 200.0f, 300.0f, 400.0f}) {
    std::vector<engine::Particle> particles = {At(x, 500, 80)};
    batch->SetParticles(particles, 1);
    EXPECT_TRUE(Green({x, 500})) << "the bar at its new place " << x;
    if (previous >= 0) { EXPECT_FALSE(Green({previous, 500})) << "nothing left at its last place " << previous; }
    previous = x;
  }
}

}  // namespace
