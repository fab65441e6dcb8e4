#pragma once
// A mesh drawn on the canvas: vertices in the element's own units (its centre at 0, y up),
// triangles grouped in parts that each take one colour. Built meshes (a wheel of sectors) are
// drawn this way instead of as pictures.
#include <memory>
#include <vector>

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
  // How many times the mesh was painted (tests).
  int buildCount() const;

 protected:
  void OnCreated() override;
  void OnDestroy() override;

 private:
  void Redraw();
  Mesh _mesh;
  std::vector<Color> _colors;
  struct View;
  std::unique_ptr<View> _view;
};

}  // namespace engine
