#pragma once
// A 3D view inside a canvas item: a perspective camera, two lights, batches of ring sectors (one
// colour a batch, built as one mesh) and instanced bodies (spheres, cylinders, cubes, each with
// its own place, turn, size and colour), drawn over whatever lies under the item (the view's own
// background is clear). It exists only where the window's graphics API can draw it (the hardware
// scene graph with an OpenGL context of 3.0 or later): on the software scene graph, or an older
// context such as the offscreen platform's, nothing 3D is made and `available()` is false; the
// setters still keep what they are given. Units are the world's; y is up; angles are degrees.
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
  static constexpr int kEmitters = 5;

  Scene3D();
  ~Scene3D() override;

  // The view stands (the hardware scene graph).
  bool available() const;
  void SetCamera(Vector3 position, float pitchDegrees, float fieldOfViewDegrees);
  // Batch `batch` (0 .. kSectorBatches - 1) draws these sectors in one colour.
  void SetSectors(int batch, Color color, const std::vector<Sector3D>& sectors);
  void SetBodies(Shape shape, const std::vector<Body3D>& bodies);
  // Particle emitters (0 .. kEmitters - 1): their sparks' colour, life and spread (world units
  // a second); a burst of `count` sparks at a point; a steady stream (0 a second: none).
  void SetEmitter(int emitter, Color color, float lifeSeconds, float speed);
  void Burst(int emitter, Vector3 position, int count);
  void SetStream(int emitter, Vector3 position, float perSecond);
  // How often a batch's mesh was built anew and bursts were asked for (tests, the benchmark).
  int sectorBuilds() const { return _sectorBuilds; }
  int bursts() const { return _bursts; }

 protected:
  void OnCreated() override;
  void OnDestroying() override;

 private:
  struct View;
  std::unique_ptr<View> _view;
  int _sectorBuilds = 0;
  int _bursts = 0;
};

}  // namespace engine
