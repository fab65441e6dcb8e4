#pragma once
// A mesh drawn on the canvas: vertices in the element's own units (its centre at 0, y up),
// triangles grouped in parts that each take one colour and, optionally, a texture laid on by the
// mesh's u/v (v up) and tinted by that colour. Built meshes (a wheel of sectors) are drawn this way
// instead of as pictures: as geometry on the hardware renderers, painted on the software one.
#include <memory>
#include <vector>

#include "engine/media/Texture.h"
#include "engine/ui/Geometry.h"
#include "engine/ui/UiElements.h"

namespace engine {

struct Mesh {
  std::vector<Vector3> vertices;
  std::vector<Vector2> uv;
  // Per part: vertex indices, three a triangle.
  std::vector<std::vector<int>> parts;
};

class MeshGraphic : public UiBehaviour {
 public:
  MeshGraphic();
  ~MeshGraphic() override;

  void SetMesh(Mesh mesh);
  const Mesh& mesh() const { return _mesh; }
  // The colour of each part; a part without one is white.
  void SetPartColors(std::vector<Color> colors);
  const std::vector<Color>& partColors() const { return _colors; }
  // The texture of each part; a part without one (or with null) is its flat colour.
  void SetPartTextures(std::vector<std::shared_ptr<Texture>> textures);
  const std::vector<std::shared_ptr<Texture>>& partTextures() const { return _textures; }
  // How many times the renderer took the mesh anew (tests).
  int buildCount() const;

 protected:
  void OnCreated() override;
  void OnDestroying() override;

 private:
  void Redraw();
  Mesh _mesh;
  std::vector<Color> _colors;
  std::vector<std::shared_ptr<Texture>> _textures;
  struct View;
  std::unique_ptr<View> _view;
};

}  // namespace engine
