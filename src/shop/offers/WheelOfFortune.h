#pragma once
// The wheel of fortune's control: a built mesh of prize sectors, turned by a flick or by the spin
// button, and stopped with a constant deceleration on the sector the server chose. The wheel
// decides nothing: it turns until told where to stop, or until told to stop without a prize.
// Main thread only.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "core/reactive/Event.h"
#include "net/records/ProductType.h"
#include "engine/loop/Routine.h"
#include "engine/loop/Scene.h"
#include "engine/ui/Geometry.h"
#include "engine/ui/Input.h"

namespace engine {
class MeshGraphic;
struct Mesh;
class SceneObject;
class Text;
class Texture;
}  // namespace engine

namespace Vorl {

class InGameNotificationController;

// The arithmetic of the wheel, apart from the scene so that it can be checked by itself.
namespace WheelMath {

// Rounds to the nearest integer, halves to the even one.
int64_t RoundHalfToEven(double value);

struct StopPlan {
  double begin = 0;         // degrees, the wheel's current turn read back
  double end = 0;           // degrees, the target sector's stop angle (with its jitter)
  int64_t turns = 0;        // whole turns added before the stop
  double beginVelocity = 0; // degrees per second
  double acceleration = 0;  // degrees per second squared (against the velocity)
  double totalTime = 0;     // seconds
  // The turn the wheel shows after `t` seconds of the stop.
  double RotationAt(double t) const;
};

// The stop on `target` (0-based) of `sectors` from the wheel's `rotation` (degrees) and `velocity`;
// `jitter` in -1..1 picks the place within the middle half of the sector.
StopPlan PlanStop(double rotation, double velocity, int target, int sectors, double spinAngVelocity, int endRotates,
                  double jitter);
// The sector (0-based) whose middle half the pointer at the top shows for the wheel's `rotation`.
int SectorUnderPointer(double rotation, int sectors);
// The pointer's angle to the wheel: the unsigned angle between centre-to-pointer and straight
// down, positive on the left half of the screen.
double PointerAngle(engine::Vector2 centre, engine::Vector2 pointer, double screenWidth);
// The release speed of a flick from the latest drag steps (front first) and the last step.
double FlickVelocity(const std::vector<double>& samples, double lastStep, double maxWheelSpeed);

struct MeshTuning {
  float innerRadius = 36;
  float outerRadius = 300;
  int pieceSegmentsCount = 20;
  int pieceBorderSegmentsCount = 3;
  float textureBorder = 3;
  float overlapTextureBorder = 1.2f;
  float borderTexScale = 1.2f;
  float textureWidth = 256;
};
// One part per sector: three strips of quads (border, middle, border) between the radii.
engine::Mesh BuildSectorMesh(int sectors, const MeshTuning& tuning);
// The picture a sector's look is laid on with (textureWidth wide): a darker stripe where the
// border strips' u falls on each side, and a body that lightens from the inner to the outer radius.
std::shared_ptr<engine::Texture> BuildSectorTexture(const MeshTuning& tuning);

}  // namespace WheelMath

// The look of one sector: the colour its mesh part is drawn with (its texture tinted by it) and
// the colour of a prize text. Without a texture of its own a sector takes the wheel's built one.
struct SectorCfg {
  engine::Color material = engine::Color::white();
  engine::Color textColor = engine::Color::white();
  std::shared_ptr<engine::Texture> texture;
};

// The picture a prize of one product type shows on its sector ("emoji:🪙" or an asset sprite).
struct ProductImageCfg {
  ProductType productType = ProductType::Unknown;
  std::string image;
};

class WheelOfFortune : public engine::Component,
                       public engine::IDragPrepareReceiver,
                       public engine::IDragReceiver,
                       public engine::IDragEndReceiver {
 public:
  enum class SpinState { Waiting = 0, Accelerating = 1, HandAccelerating = 2, SpinWait = 3, Spinning = 4, Stopping = 5 };

  // Template settings.
  float spinBeginTime = 1.0f;
  float spinAngVelocity = 540;
  int spinEndRotatesDefaultCount = 3;
  float minWheelSpeed = 180;
  float maxWheelSpeed = 720;
  float defaultDeceleration = 60;
  // Units of the wheel's element (the outer radius is 300).
  float maxTouchWheelDistance = 300;
  WheelMath::MeshTuning meshTuning;
  float pieceSegmentsSizeCoef = 0.8f;
  // The prize label made once per sector (hidden itself).
  engine::SceneObject* piecePrefab = nullptr;
  // The looks of the sectors, used in turn; the template's "sectorLooks" replace these.
  std::vector<SectorCfg> sectorLooks{{engine::Color::FromBytes(0x8E, 0x3F, 0xD9), engine::Color::white()},
                                     {engine::Color::FromBytes(0xF2, 0x6D, 0xB5), engine::Color::white()}};
  // The prizes' pictures by product type, from the template's "productImages".
  std::vector<ProductImageCfg> productImages;
  // The picture configured for `type`; empty when there is none.
  std::string ProductImage(ProductType type) const;

  void Initialize(InGameNotificationController* notifications) { _notifications = notifications; }
  // Builds the mesh and the prize labels for the configured sectors.
  void Regenerate();
  void BeginSpinning();
  void EndSpinning(int targetSector);
  // The spin did not go through: the wheel slows down to a stop without a prize.
  void StopWithoutResult();
  void OnHaventSpins();
  // Pointer input in the wheel's units (its centre at 0), and the screen's width in those units.
  void OnWheelDown(engine::Vector2 pointer);
  void OnWheelDrag(engine::Vector2 pointer);
  void OnWheelUp(engine::Vector2 pointer);

  bool isSpinning() const { return _state != SpinState::Waiting; }
  // The prize pieces, one per sector in sector order.
  const std::vector<engine::SceneObject*>& sector() const { return _pieces; }
  SpinState state() const { return _state; }
  double velocity() const { return _velocity; }
  double rotation() const { return _rotation; }
  int sectorsCount() const { return _sectorsCount; }
  int targetSector() const { return _target; }
  const WheelMath::StopPlan& stopPlan() const { return _stop; }
  // Where the screen's middle lies in the wheel's units, doubled: the pointer's side is read
  // against it (0: the wheel sits in the middle).
  double screenWidth = 0;

  // The finger on the wheel (canvas points).
  void OnInitializePotentialDrag(engine::PointerInput& eventData) override;
  void OnDrag(engine::PointerInput& eventData) override;
  void OnEndDrag(engine::PointerInput& eventData) override;

  Utils::Event<> onWheelRotated;
  Utils::Event<> onSpinningStopped;

 protected:
  void OnCreated() override;
  void Update() override;
  void OnHidden() override;

 private:
  engine::Routine SpinRoutine();
  void ApplyRotation();
  // Takes the sector looks and product pictures the template lists under the wheel.
  void ReadLayout();
  void Toast(const char* key, const char* text);
  engine::Vector2 Local(const engine::PointerInput& eventData) const;

  InGameNotificationController* _notifications = nullptr;
  SpinState _state = SpinState::Waiting;
  double _velocity = 0;
  double _rotation = 0;
  int _target = -1;
  int _sectorsCount = 2;
  bool _resultArrived = false;
  bool _pressed = false;
  double _previousAngle = 0;
  std::vector<double> _samples;
  WheelMath::StopPlan _stop;
  double _stopElapsed = 0;
  engine::RoutineHandle _spin;
  engine::MeshGraphic* _mesh = nullptr;
  std::shared_ptr<engine::Texture> _sectorTexture;
  std::vector<engine::SceneObject*> _pieces;
};

}  // namespace Vorl
