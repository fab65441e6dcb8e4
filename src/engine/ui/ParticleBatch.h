#pragma once
// One picture drawn many times in one pass: each particle has its own place, turn, size, colour
// and lifetime, and ages with the game clock. Hundreds of flying gifts share one batch and one
// texture instead of being an object each.
#include <memory>
#include <vector>

#include "engine/ui/Geometry.h"
#include "engine/ui/UiElements.h"

namespace engine {

class Texture;

struct Particle {
  // Canvas units, y up; z orders particles of one batch (higher drawn later).
  Vector3 position;
  float rotation = 0;  // degrees, counter-clockwise
  float startSize = 1;  // the longer side in canvas units
  float remainingLifetime = 0;
  float startLifetime = 0;
  Color color = Color::white();
};

class ParticleBatch : public UiBehaviour {
 public:
  // Seconds a new particle lives.
  float startLifetime = 5;
  int maxParticles = 1000;

  ParticleBatch();
  ~ParticleBatch() override;

  // Adds particles at the origin with the start lifetime (up to the maximum).
  void Emit(int count);
  int particleCount() const { return static_cast<int>(_particles.size()); }
  // Copies the live particles into `out` from its start (grown when too small); returns how many.
  int GetParticles(std::vector<Particle>& out) const;
  // The first `count` entries become the particles; one whose lifetime is 0 or less is gone.
  void SetParticles(const std::vector<Particle>& in, int count);
  void Clear();

  void SetTexture(std::shared_ptr<Texture> texture);
  const std::shared_ptr<Texture>& texture() const { return _texture; }
  int sortingOrder() const { return _sortingOrder; }
  void SetSortingOrder(int order);
  const std::string& sortingLayerName() const { return _sortingLayer; }
  void SetSortingLayerName(const std::string& name) { _sortingLayer = name; }
  // How many times the batch was drawn (tests and the benchmark).
  int drawCount() const;
  std::unique_ptr<Component> Clone() const override;

 protected:
  void OnCreated() override;
  void Update() override;
  void OnDestroying() override;

 private:
  void Redraw();

  std::vector<Particle> _particles;
  std::shared_ptr<Texture> _texture;
  int _sortingOrder = 0;
  std::string _sortingLayer;
  struct View;
  std::unique_ptr<View> _view;
};

}  // namespace engine
