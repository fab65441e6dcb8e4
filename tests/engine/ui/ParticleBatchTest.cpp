#include <gtest/gtest.h>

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

}  // namespace
