#pragma once
// A 3D view inside a canvas item: a perspective camera, two lights, batches of ring sectors (one
// colour a batch, built as one mesh) and instanced bodies (spheres, cylinders, cubes, each with
// its own place, turn, size and colour), drawn over whatever lies under the item (the view's own
// background is clear). It exists only on the hardware scene graph: on the software one (the
// offscreen runs, the gallery) nothing 3D is made and `available()` is false; the setters still
// keep what they are given. Units are the world's; y is up; angles are degrees.
#include <memory>
#include <vector>

#include "engine/ui/Geometry.h"
#include "engine/ui/UiElements.h"

namespace engine {

// A sector of a ring: from `startDegrees` turning `sweepDegrees` about the y axis (0 along +z,
// growing towards +x), between two radii, `height` thick and centred on `y`; then tumbled about
// the x axis through its middle and moved by `offset` (a flying piece).
struct Sector3D {
  float startDegrees = 0, sweepDegrees = 30;
  float inner = 1, outer = 3, height = 0.5f, y = 0;
  float turnDegrees = 0;  // the ring's own turn about y
  float tumbleDegrees = 0;
  Vector3 offset;
  bool operator==(const Sector3D&) const = default;
};

struct Body3D {
  Vector3 position;
  Vector3 eulerDegrees;
  Vector3 size{1, 1, 1};  // the body's full extent on each axis
  Color color = Color::white();
  bool operator==(const Body3D&) const = default;
};

class Scene3D : public UiBehaviour {
 public:
  enum class Shape { Sphere = 0, Cylinder = 1, Cube = 2 };
  static constexpr int kSectorBatches = 8;

  Scene3D();
  ~Scene3D() override;

  // The view stands (the hardware scene graph).
  bool available() const;
  void SetCamera(Vector3 position, float pitchDegrees, float fieldOfViewDegrees);
  // Batch `batch` (0 .. kSectorBatches - 1) draws these sectors in one colour.
  void SetSectors(int batch, Color color, const std::vector<Sector3D>& sectors);
  void SetBodies(Shape shape, const std::vector<Body3D>& bodies);
  // How often a batch's mesh was built anew (tests, the benchmark).
  int sectorBuilds() const { return _sectorBuilds; }

 protected:
  void OnCreated() override;
  void OnDestroying() override;

 private:
  struct View;
  std::unique_ptr<View> _view;
  int _sectorBuilds = 0;
};

}  // namespace engine
