// A built mesh on the canvas: each part tinted by its colour, and a part with a texture shows the
// texture where its u/v put it, on whichever renderer draws the window.
#include <gtest/gtest.h>

#include <string>

#include "engine/loop/Scene.h"
#include "engine/media/Texture.h"
#include "engine/ui/MeshGraphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Ui.h"
#include "support/TestSupport.h"

namespace {

class MeshGraphicTest : public vorltest::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine::Ui::SetWindowSize(engine::Ui::kDefaultWindowWidth, engine::Ui::kDefaultWindowHeight);
    auto* object = engine::SceneObject::Create("Mesh", engine::Ui::canvas());
    rect = object->MakeComponent<engine::RectTransform>();
    rect->SetAnchorMin({0.5f, 0.5f});
    rect->SetAnchorMax({0.5f, 0.5f});
    rect->SetAnchoredPosition({0, 0});
    rect->SetSize({200, 100});
    mesh = object->MakeComponent<engine::MeshGraphic>();
  }
  // Two quads side by side, 100 x 100 each, u running 0..1 across both, v 0..1 upwards.
  static engine::Mesh TwoQuads() {
    engine::Mesh m;
    m.vertices = {{-100, -50, 0}, {0, -50, 0}, {100, -50, 0}, {-100, 50, 0}, {0, 50, 0}, {100, 50, 0}};
    m.uv = {{0, 0}, {0.5f, 0}, {1, 0}, {0, 1}, {0.5f, 1}, {1, 1}};
    m.parts = {{0, 4, 3, 0, 1, 4}, {1, 5, 4, 1, 2, 5}};
    return m;
  }
  // A texture red on its left half and blue on its right, its top quarter (v near 1) green.
  static std::shared_ptr<engine::Texture> Halves() {
    constexpr int w = 32, h = 16;
    std::string raw(w * h * 4, '\0');
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        const size_t at = static_cast<size_t>((y * w + x) * 4);
        const bool top = y >= h * 3 / 4;  // raw rows run bottom first
        raw[at] = static_cast<char>(!top && x < w / 2 ? 255 : 0);
        raw[at + 1] = static_cast<char>(top ? 255 : 0);
        raw[at + 2] = static_cast<char>(!top && x >= w / 2 ? 255 : 0);
        raw[at + 3] = static_cast<char>(255);
      }
    auto texture = engine::Texture::Create(w, h);
    texture->LoadRawTextureData(raw);
    texture->Apply();
    return texture;
  }
  // The canvas point at an offset from the mesh's centre (the element's own units).
  engine::Vector2 At(float x, float y) const {
    const auto corners = rect->worldCorners();
    return {(corners[0].x + corners[2].x) / 2 + x, (corners[0].y + corners[2].y) / 2 + y};
  }
  static std::string Name(const engine::Color& c) {
    if (c.r > 0.6f && c.g < 0.3f && c.b < 0.3f) return "red";
    if (c.b > 0.6f && c.r < 0.3f && c.g < 0.3f) return "blue";
    if (c.g > 0.6f && c.r < 0.3f && c.b < 0.3f) return "green";
    if (c.r > 0.6f && c.g > 0.6f && c.b < 0.3f) return "yellow";
    if (c.r > 0.4f && c.r < 0.6f && c.g < 0.1f && c.b < 0.1f) return "dark red";
    return "other";
  }
  engine::RectTransform* rect = nullptr;
  engine::MeshGraphic* mesh = nullptr;
};

TEST_F(MeshGraphicTest, APartShowsItsTextureByItsUvTintedByItsColourAndAPartWithoutOneItsColour) {
  mesh->SetMesh(TwoQuads());
  mesh->SetPartColors({engine::Color::white(), engine::Color(1, 1, 0, 1)});
  mesh->SetPartTextures({Halves(), nullptr});
  struct Case {
    float x, y;
    const char* colour;
    const char* what;
  } cases[] = {
      {-75, -20, "red", "the textured part's left, low"},
      {-25, -20, "red", "still the texture's left half (u below 0.5)"},
      {-50, 40, "green", "the texture's top by v"},
      {50, 0, "yellow", "the flat part's colour"},
      {150, 0, "other", "outside the mesh"},
  };
  for (const Case& c : cases) {
    const engine::Color seen = engine::Ui::SampleRenderedPixel(At(c.x, c.y));
    EXPECT_EQ(Name(seen), c.colour) << c.what << ": " << seen.r << " " << seen.g << " " << seen.b;
  }

  // The texture across both parts, tinted half dark: the right part shows its blue half.
  engine::Mesh whole = TwoQuads();
  whole.parts = {{0, 4, 3, 0, 1, 4, 1, 5, 4, 1, 2, 5}};
  mesh->SetMesh(whole);
  mesh->SetPartColors({engine::Color(0.5f, 0.5f, 0.5f, 1)});
  mesh->SetPartTextures({Halves()});
  EXPECT_EQ(Name(engine::Ui::SampleRenderedPixel(At(-60, -20))), "dark red");
  const engine::Color right = engine::Ui::SampleRenderedPixel(At(60, -20));
  EXPECT_NEAR(right.b, 0.5f, 0.08f) << "blue, tinted by half";
  EXPECT_LT(right.r, 0.1f);
}

}  // namespace
