/*
 * Draws a prize wheel from the configured sectors, turns it by hand or by itself, and brings it to
 * rest on a sector chosen from outside. Regenerate builds the mesh and the pieces; Update moves
 * the wheel frame by frame according to _state, while SpinRoutine decides when the state changes.
 * A spin runs from BeginSpinning through EndSpinning, which supplies the target, to
 * onSpinningStopped, and EndSpinning has to come after BeginSpinning because the latter clears the
 * result. Angles are in degrees, and a positive velocity lowers _rotation.
 */
#include "shop/offers/WheelOfFortune.h"

#include <algorithm>
#include <cmath>
#include <random>

#include "app/shell/LocalizationData.h"
#include "core/reactive/CoroutinesHost.h"
#include "data/config/GameConfig.h"
#include "net/records/StoreProductRecords.h"
#include "engine/loop/Time.h"
#include "engine/ui/Animator.h"
#include "engine/media/Texture.h"
#include "engine/ui/MeshGraphic.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TemplateValue.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiElements.h"
#include "core/utils/ui/ExtensionsLayout.h"
#include "ui/framework/Openers.h"

namespace Vorl {

namespace WheelMath {

namespace {
constexpr double kPi = 3.14159265358979323846;
// fmod keeps the sign of its input, so negative angles are shifted up: -30 gives 330, and 720
// gives 0.
double Wrap360(double degrees) {
  double z = std::fmod(degrees, 360.0);
  return z < 0 ? z + 360.0 : z;
}
}  // namespace

// Relies on the default floating-point rounding mode, in which 2.5 becomes 2 and 3.5 becomes 4.
int64_t RoundHalfToEven(double value) { return static_cast<int64_t>(std::nearbyint(value)); }

// Motion under constant acceleration, negated because the plan counts against the direction of
// _rotation. At t = totalTime it gives -(end + 360 * turns).
double StopPlan::RotationAt(double t) const { return -(begin + beginVelocity * t + acceleration * t * t / 2); }

StopPlan PlanStop(double rotation, double velocity, int target, int sectors, double spinAngVelocity, int endRotates,
                  double jitter) {
  StopPlan plan;
  const double w = 360.0 / std::max(1, sectors);
  const double z = Wrap360(rotation);
  plan.begin = z > 0 ? 360.0 - z : -z;
  // The jitter moves the stop by at most a quarter of a sector to either side of its middle, so
  // the pointer stays off the borders: with w = 45 it is at most 11.25 degrees from the middle,
  // where the border is 22.5 away.
  plan.end = 90.0 - (w * target + w / 2) + std::clamp(jitter, -1.0, 1.0) * w / 4;
  // A wheel that stands still stops with the spin's own speed.
  const double u = velocity != 0 ? velocity : spinAngVelocity;
  plan.turns = RoundHalfToEven(u * endRotates / spinAngVelocity);
  double distance = plan.end - plan.begin + static_cast<double>(plan.turns) * 360.0;
  // The stop runs the way the wheel turns: a slow flick whose turns leave the target behind it
  // takes one more turn instead of turning back.
  while (distance * u <= 0) {
    const int step = u > 0 ? 1 : -1;
    plan.turns += step;
    distance += 360.0 * step;
  }
  plan.beginVelocity = u;
  // From v² = 2·a·s: the speed reaches 0 exactly when the distance is covered. The sign comes out
  // opposite to u, since distance and u now agree in sign.
  plan.acceleration = u * u / (distance * -2);
  plan.totalTime = std::abs(u / plan.acceleration);
  return plan;
}

// The pointer stands at 90 degrees, so PlanStop and this function must agree on that angle. The
// plan above ends at -1057.5; adding 90 and wrapping gives 112.5, and 112.5 / 45 = 2.5 falls in
// sector 2. The modulo catches a quotient that rounds up to the sector count.
int SectorUnderPointer(double rotation, int sectors) {
  const double w = 360.0 / std::max(1, sectors);
  return static_cast<int>(std::floor(Wrap360(90.0 + rotation) / w)) % std::max(1, sectors);
}

// The angle is measured from straight down: 0 below the centre, 180 above it. The sign is positive
// where pointer.x is less than half of screenWidth and negative beyond, and within one unit of
// that line the factor is a fraction, so the angle fades through 0.
double PointerAngle(engine::Vector2 centre, engine::Vector2 pointer, double screenWidth) {
  const double dx = pointer.x - centre.x, dy = pointer.y - centre.y;
  const double length = std::sqrt(dx * dx + dy * dy);
  // At the centre there is no direction, and the division below would be by zero.
  if (length == 0) return 0;
  const double unsignedAngle = std::acos(std::clamp(-dy / length, -1.0, 1.0)) * 180.0 / kPi;
  return unsignedAngle * std::clamp(screenWidth / 2 - pointer.x, -1.0, 1.0);
}

// Expects the newest sample first, since it averages the first ten at most. The samples carry the
// size and lastStep the direction; a last step below one degree also weakens the flick: an average
// of 6 with a last step of 0.5 gives 0.5 * 6 * 30 = 90 instead of 180.
double FlickVelocity(const std::vector<double>& samples, double lastStep, double maxWheelSpeed) {
  const size_t a = std::min<size_t>(samples.size(), 10);
  if (a == 0) return 0;
  double sum = 0;
  for (size_t i = 0; i < a; ++i) sum += samples[i];
  double v = std::clamp(lastStep, -1.0, 1.0) * (sum / static_cast<double>(a)) * 30.0;
  if (std::abs(v) > maxWheelSpeed) v = v > 0 ? maxWheelSpeed : -maxWheelSpeed;
  return v;
}

// Makes a grey texture with a dark stripe on both sides and a middle that brightens from the inner
// to the outer radius, from 204 to 255.
std::shared_ptr<engine::Texture> BuildSectorTexture(const MeshTuning& t) {
  const int width = std::max(8, static_cast<int>(std::lround(t.textureWidth)));
  constexpr int kHeight = 16;
  // The border strips show u from 0 to b: that many texels from each side form the stripe.
  const double b = t.textureWidth > 0 ? t.textureBorder / t.textureWidth / t.borderTexScale : 0;
  // Rounded up and at least 1, so the stripe does not vanish. A border of 10 on a texture 100 wide
  // with scale 1 gives b = 0.1 and 10 texels, matching the u range that BuildSectorMesh gives its
  // border strips.
  const int stripe = std::max(1, static_cast<int>(std::ceil(b * width)));
  std::string raw(static_cast<size_t>(width * kHeight * 4), '\0');
  for (int y = 0; y < kHeight; ++y)  // bottom row first: v = 0, the inner radius
    for (int x = 0; x < width; ++x) {
      const bool border = x < stripe || x >= width - stripe;
      const double shade = border ? 0.55 : 0.8 + 0.2 * y / (kHeight - 1);
      const auto level = static_cast<char>(static_cast<unsigned char>(std::lround(255 * shade)));
      const size_t at = static_cast<size_t>((y * width + x) * 4);
      raw[at] = raw[at + 1] = raw[at + 2] = level;
      raw[at + 3] = static_cast<char>(255);
    }
  auto texture = engine::Texture::Create(width, kHeight);
  texture->name = "WheelSector";
  texture->hideAndDontSave = true;
  texture->LoadRawTextureData(raw);
  texture->Apply();
  return texture;
}

// Builds one mesh part per sector, in sector order, so that Regenerate can hand over colours and
// textures by the same index. Without sectors the mesh stays empty.
engine::Mesh BuildSectorMesh(int sectors, const MeshTuning& t) {
  engine::Mesh mesh;
  const double w = 360.0 / std::max(1, sectors);
  // Turns a length along the arc into degrees at a radius: 10 at radius 100 is about 5.73 degrees.
  // Borders are converted separately for both radii, so they keep their width instead of fanning
  // out. A radius of 0 gives 0 and avoids the division.
  auto arcAngle = [](double length, double radius) { return radius > 0 ? length / (2 * kPi * radius) * 360.0 : 0.0; };
  const double b = t.textureWidth > 0 ? t.textureBorder / t.textureWidth / t.borderTexScale : 0;
  for (int i = 0; i < sectors; ++i) {
    std::vector<int> tris;
    // Neighbouring sectors overlap by overlapTextureBorder on both sides, so they alternate
    // between two depths.
    const float z = static_cast<float>(i % 2);
    // Angles at the inner (0) and outer (1) radius.
    double from[2], to[2], border[2];
    const float radius[2] = {t.innerRadius, t.outerRadius};
    for (int r = 0; r < 2; ++r) {
      const double overlap = arcAngle(t.overlapTextureBorder, radius[r]);
      border[r] = arcAngle(t.textureBorder, radius[r]);
      from[r] = i * w - overlap;
      to[r] = (i + 1) * w + overlap;
    }
    // The strips: left border, middle, right border, with their angle ranges and texture u.
    struct Strip {
      int quads;
      double a0[2], a1[2];
      double u0, u1;
    };
    const Strip strips[3] = {
        {t.pieceBorderSegmentsCount, {from[0], from[1]}, {from[0] + border[0], from[1] + border[1]}, 0, b},
        {t.pieceSegmentsCount, {from[0] + border[0], from[1] + border[1]}, {to[0] - border[0], to[1] - border[1]}, b, 1 - b},
        {t.pieceBorderSegmentsCount, {to[0] - border[0], to[1] - border[1]}, {to[0], to[1]}, 1 - b, 1},
    };
    for (const Strip& s : strips) {
      // A strip with a count of 0 skips the loop, so the divisions by s.quads are not reached.
      for (int q = 0; q < s.quads; ++q) {
        const double k0 = static_cast<double>(q) / s.quads, k1 = static_cast<double>(q + 1) / s.quads;
        auto vertex = [&](int r, double k) {
          const double angle = (s.a0[r] + (s.a1[r] - s.a0[r]) * k) * kPi / 180.0;
          mesh.vertices.push_back({static_cast<float>(radius[r] * std::cos(angle)), static_cast<float>(radius[r] * std::sin(angle)), z});
          mesh.uv.push_back({static_cast<float>(s.u0 + (s.u1 - s.u0) * k), static_cast<float>(r)});
          return static_cast<int>(mesh.vertices.size()) - 1;
        };
        // Quads share no vertices: each adds four, and the indices count through the whole mesh
        // rather than restarting with a sector.
        const int innerStart = vertex(0, k0), outerStart = vertex(1, k0), outerEnd = vertex(1, k1), innerEnd = vertex(0, k1);
        // Both triangles run the same way round, clockwise with y up; swapping two indices in one
        // of them would turn its face.
        tris.insert(tris.end(), {innerStart, outerEnd, outerStart, innerStart, innerEnd, outerEnd});
      }
    }
    mesh.parts.push_back(std::move(tris));
  }
  return mesh;
}

}  // namespace WheelMath

void WheelOfFortune::OnCreated() {
  _mesh = sceneObject()->FindComponent<engine::MeshGraphic>();
  if (!_mesh) _mesh = sceneObject()->MakeComponent<engine::MeshGraphic>();
}

// The template lists the looks under "sectorLooks" (each with `material` and `textColor`) and the
// pictures under "productImages" (each with `productType` and `image`); a list it lacks keeps
// what was set before.
void WheelOfFortune::ReadLayout() {
  if (engine::SceneObject* looks = sceneObject()->FindChild("sectorLooks", false)) {
    std::vector<SectorCfg> read;
    for (engine::SceneObject* look : looks->children()) {
      SectorCfg cfg;
      if (auto material = engine::TemplateValue(look, "material"))
        if (auto colour = engine::Color::ParseHtml(*material)) cfg.material = *colour;
      if (auto text = engine::TemplateValue(look, "textColor"))
        if (auto colour = engine::Color::ParseHtml(*text)) cfg.textColor = *colour;
      // A look is added even when a colour is absent or cannot be parsed; that colour keeps its
      // default, and the order of the looks is preserved.
      read.push_back(cfg);
    }
    if (!read.empty()) sectorLooks = std::move(read);
    // The list is only data for the wheel, so its objects are hidden once read.
    looks->SetActive(false);
  }
  if (engine::SceneObject* pictures = sceneObject()->FindChild("productImages", false)) {
    std::vector<ProductImageCfg> read;
    for (engine::SceneObject* picture : pictures->children()) {
      const auto type = engine::TemplateValue(picture, "productType");
      const auto image = engine::TemplateValue(picture, "image");
      if (!type || !image) continue;
      try {
        // stoi throws on text that is not a number or is out of range; such an entry is skipped
        // and the others are still read.
        read.push_back({static_cast<ProductType>(std::stoi(*type)), *image});
      } catch (const std::exception&) {
      }
    }
    if (!read.empty()) productImages = std::move(read);
    pictures->SetActive(false);
  }
}

// The first entry of a type wins. An empty result tells Regenerate to hide the picture.
std::string WheelOfFortune::ProductImage(ProductType type) const {
  for (const ProductImageCfg& cfg : productImages)
    if (cfg.productType == type) return cfg.image;
  return {};
}

void WheelOfFortune::Regenerate() {
  ReadLayout();
  // Pieces are reused between calls. Hiding them all first keeps surplus ones out of sight when
  // the new wheel has fewer sectors.
  for (engine::SceneObject* piece : _pieces) piece->SetActive(false);
  const GameConfig* config = GameConfig::hasInstance() ? GameConfig::instance() : nullptr;
  const auto sectors = config ? config->wheelConfig : std::vector<std::shared_ptr<Config::WheelSector>>{};
  _sectorsCount = static_cast<int>(sectors.size());
  if (_mesh) {
    _mesh->SetMesh(WheelMath::BuildSectorMesh(_sectorsCount, meshTuning));
    // Built on the first call and kept for later ones as the texture of sectors whose look has
    // none.
    if (!_sectorTexture) _sectorTexture = WheelMath::BuildSectorTexture(meshTuning);
    std::vector<engine::Color> colors;
    std::vector<std::shared_ptr<engine::Texture>> textures;
    for (int i = 0; i < _sectorsCount; ++i) {
      // Looks repeat around the wheel: with 2 looks, sector 5 takes look 1.
      const SectorCfg* look = sectorLooks.empty() ? nullptr : &sectorLooks[static_cast<size_t>(i) % sectorLooks.size()];
      colors.push_back(look ? look->material : engine::Color::white());
      textures.push_back(look && look->texture ? look->texture : _sectorTexture);
    }
    _mesh->SetPartColors(std::move(colors));
    _mesh->SetPartTextures(std::move(textures));
  }
  engine::SceneObject* templ = piecePrefab;
  if (!templ || _sectorsCount == 0) return;
  const double w = 360.0 / _sectorsCount;
  // Signed on purpose: the text colour's index can go below zero. With 2 looks and i = 4 it starts
  // as 2 * 2 - 1 - 4 = -1, and the double modulo brings it to 1, while the sector itself uses look
  // 0.
  const int looks = static_cast<int>(sectorLooks.size());
  // Each piece is that share of its sector's outer arc wide.
  const float pieceWidth = static_cast<float>(pieceSegmentsSizeCoef * w / 360.0 * 2 * 3.14159265358979323846 * meshTuning.outerRadius);
  for (int i = 0; i < _sectorsCount; ++i) {
    if (static_cast<size_t>(i) >= _pieces.size()) {
      engine::SceneObject* made = engine::Instantiate(templ, templ->parent());
      if (!made) break;
      _pieces.push_back(made);
    }
    // The angle used below is PlanStop's resting angle without jitter: for w = 45 and i = 2 it is
    // 67.5 - 90 = -22.5. The two formulas must change together, or the wheel stops beside its
    // pieces.
    engine::SceneObject* piece = _pieces[static_cast<size_t>(i)];
    piece->SetActive(true);
    // A piece sits on its sector's middle and reads outwards.
    // Turns are counted clockwise on screen (the canvas counts them the other way).
    if (auto* rt = engine::RectTransform::Of(piece))
      rt->SetLocalRotation(engine::Quaternion::Euler(0, 0, -static_cast<float>((90 - w / 2) - i * w)));
    // The piece is a copy made above: its parts are looked up in it, not in the wheel's template.
    if (engine::SceneObject* content = piece->FindChild("_content", false))
      if (auto* rt = engine::RectTransform::Of(content)) rt->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, pieceWidth);
    const auto& sector = sectors[static_cast<size_t>(i)];
    // A null sector or a count of 0 or less leaves the piece in place with blank text and no
    // picture.
    const bool hasPrize = sector && sector->count > 0;
    const engine::TemplateParts parts(piece);
    if (auto* text = parts.Find<engine::Text>("_countText")) {
      text->SetText(hasPrize ? std::to_string(sector->count) : "");
      // The text takes the look counted from the other end, so it stands out from its sector.
      if (looks > 0) text->SetColor(sectorLooks[static_cast<size_t>(((2 * looks - 1 - i) % looks + looks) % looks)].textColor);
    }
    if (auto* image = parts.Find<engine::Image>("_image")) {
      const std::string picture = hasPrize ? ProductImage(static_cast<ProductType>(sector->type)) : std::string();
      image->SetSprite(picture);
      image->sceneObject()->SetActive(!picture.empty());
    }
  }
}

// The old result is cleared before the routine starts, otherwise the previous target would stop
// the new spin at once.
void WheelOfFortune::BeginSpinning() {
  _resultArrived = false;
  _target = -1;
  Merovint::Utils::CoroutinesHost::StopCoroutine(_spin);
  _spin = Merovint::Utils::CoroutinesHost::StartCoroutine(SpinRoutine());
}

engine::Routine WheelOfFortune::SpinRoutine() {
  // After a flick the wheel already turns in SpinWait, so the run-up and its delay are skipped.
  if (_state != SpinState::Accelerating && _state != SpinState::HandAccelerating && _state != SpinState::SpinWait) {
    _state = SpinState::Accelerating;
    co_await engine::WaitSeconds(spinBeginTime + 0.5);
  }
  auto arrived = [this] { return _resultArrived; };
  // This wait has no time limit. When no result will come, StopWithoutResult has to end the
  // routine.
  co_await engine::WaitUntil(arrived);
  _state = SpinState::Stopping;
  static std::mt19937 jitter{std::random_device{}()};
  std::uniform_real_distribution<double> pick(-1.0, 1.0);
  _stop = WheelMath::PlanStop(_rotation, _velocity, _target, _sectorsCount, spinAngVelocity, spinEndRotatesDefaultCount, pick(jitter));
  // The plan has taken over the speed. Update still subtracts _velocity * dt after its switch, so
  // a remaining velocity would push the wheel off the plan.
  _velocity = 0;
  _stopElapsed = 0;
  co_await engine::WaitSeconds(_stop.totalTime);
  // Update starts the prize animation when the wheel rests; listeners hear of the stop a little
  // later.
  co_await engine::WaitSeconds(0.65);
  onSpinningStopped.Invoke();
}

// The target is an index into the sectors in the order Regenerate read them. SpinRoutine picks it
// up on its own wait, so this call returns before the wheel brakes.
void WheelOfFortune::EndSpinning(int targetSector) {
  _target = targetSector;
  _resultArrived = true;
}

// The velocity is left alone, so the wheel coasts to rest through the Waiting branch of Update
// instead of stopping dead.
void WheelOfFortune::StopWithoutResult() {
  Merovint::Utils::CoroutinesHost::StopCoroutine(_spin);
  _spin = {};
  _state = SpinState::Waiting;
}

void WheelOfFortune::Toast(const char* key, const char* text) {
  if (UI::Openers::hasInstance()) UI::Openers::instance()->ShowToastDialog(Shell::LocalizationData::instance().GetString(key, text));
}

void WheelOfFortune::OnHaventSpins() {
  Toast("you_havent_spins", "You haven't spins!");
  StopWithoutResult();
}

void WheelOfFortune::OnWheelDown(engine::Vector2 pointer) {
  // A wheel that is spinning for a result cannot be grabbed; one that is coasting can, and the
  // touch stops it.
  if (_state != SpinState::Waiting && _state != SpinState::HandAccelerating) return;
  if (std::sqrt(pointer.x * pointer.x + pointer.y * pointer.y) >= maxTouchWheelDistance) return;
  _samples.clear();
  _velocity = 0;
  _previousAngle = WheelMath::PointerAngle({0, 0}, pointer, screenWidth);
  _state = SpinState::HandAccelerating;
  _pressed = true;
}

void WheelOfFortune::OnWheelDrag(engine::Vector2 pointer) {
  if (!_pressed || _state != SpinState::HandAccelerating) return;
  const double angle = WheelMath::PointerAngle({0, 0}, pointer, screenWidth);
  const double step = angle - _previousAngle;
  _previousAngle = angle;
  // Newest first, as FlickVelocity expects. The size alone is stored because the direction is
  // taken from the last step.
  _samples.insert(_samples.begin(), std::abs(step));
  _rotation -= step;
  ApplyRotation();
}

void WheelOfFortune::OnWheelUp(engine::Vector2 pointer) {
  if (!_pressed) return;
  _pressed = false;
  const double angle = WheelMath::PointerAngle({0, 0}, pointer, screenWidth);
  const double step = angle - _previousAngle;
  _samples.insert(_samples.begin(), std::abs(step));
  _velocity = WheelMath::FlickVelocity(_samples, step, maxWheelSpeed);
  // A weak flick leaves the state at HandAccelerating, where Update slows the wheel down and
  // returns it to Waiting.
  if (std::abs(_velocity) < minWheelSpeed) {
    Toast("make_powerfull_spin", "Turn more powerful!");
    return;
  }
  // Set before the event, so a listener that calls BeginSpinning gets a routine that skips the
  // run-up. Until then the wheel keeps its speed.
  _state = SpinState::SpinWait;
  onWheelRotated.Invoke();
}

// Positions are taken relative to the wheel's centre, which is why the handlers pass {0, 0} as the
// centre to PointerAngle.
engine::Vector2 WheelOfFortune::Local(const engine::PointerInput& eventData) const {
  const auto* rt = engine::RectTransform::Of(sceneObject());
  const engine::Vector2 centre = rt ? Utils::Extensions::GetScreenRect(rt).center() : engine::Vector2{};
  return {eventData.position.x - centre.x, eventData.position.y - centre.y};
}

void WheelOfFortune::OnInitializePotentialDrag(engine::PointerInput& eventData) { OnWheelDown(Local(eventData)); }
void WheelOfFortune::OnDrag(engine::PointerInput& eventData) { OnWheelDrag(Local(eventData)); }
void WheelOfFortune::OnEndDrag(engine::PointerInput& eventData) { OnWheelUp(Local(eventData)); }

void WheelOfFortune::Update() {
  const double dt = engine::Time::deltaTime();
  switch (_state) {
    case SpinState::Waiting:
    case SpinState::HandAccelerating: {
      // While the wheel is held, OnWheelDrag moves it and no slowing applies.
      if (_pressed) break;
      const double speed = std::abs(_velocity) - defaultDeceleration * dt;
      if (speed < 0) {
        _velocity = 0;
        _state = SpinState::Waiting;
      } else {
        _velocity = _velocity < 0 ? -speed : speed;
      }
      break;
    }
    case SpinState::Accelerating:
      // From rest this reaches spinAngVelocity after spinBeginTime seconds; the overshoot is cut
      // off below before the state moves on to Spinning.
      if (std::abs(_velocity) < spinAngVelocity) _velocity += spinAngVelocity / spinBeginTime * dt;
      if (std::abs(_velocity) > spinAngVelocity) {
        _velocity = _velocity < 0 ? -spinAngVelocity : spinAngVelocity;
        _state = SpinState::Spinning;
      }
      break;
    case SpinState::Stopping:
      _stopElapsed += dt;
      if (_stopElapsed >= _stop.totalTime) {
        // Held at the end of the plan: beyond totalTime the formula would turn the wheel back.
        _stopElapsed = _stop.totalTime;
        _state = SpinState::Waiting;
        // The prize's piece plays as the wheel comes to rest on it.
        if (_target >= 0 && static_cast<size_t>(_target) < _pieces.size())
          if (auto* animator = _pieces[static_cast<size_t>(_target)]->FindComponentInChildren<engine::Animator>(true))
            animator->SetTrigger("play");
      }
      _rotation = _stop.RotationAt(_stopElapsed);
      break;
    // Spinning and SpinWait land here and go on turning at an unchanged velocity.
    default: break;
  }
  _rotation -= _velocity * dt;
  ApplyRotation();
}

// _rotation may grow over many turns, so it is reduced to one turn before it is narrowed to float.
// The minus sign converts clockwise degrees to the canvas's direction.
void WheelOfFortune::ApplyRotation() {
  if (auto* rt = engine::RectTransform::Of(sceneObject()))
    rt->SetLocalRotation(engine::Quaternion::Euler(0, 0, -static_cast<float>(std::fmod(_rotation, 360.0))));
}

// Stopping the routine also drops a pending onSpinningStopped, so a spin cut short by hiding is
// not reported. The plan and the angle are reset so that the wheel next appears at rest in its
// starting position.
void WheelOfFortune::OnHidden() {
  Merovint::Utils::CoroutinesHost::StopCoroutine(_spin);
  _spin = {};
  _state = SpinState::Waiting;
  _velocity = 0;
  _stop = {};
  _stopElapsed = 0;
  _rotation = 0;
  ApplyRotation();
}

}  // namespace Vorl

namespace {
// The lambda runs during static initialisation, which registers the component by name without a
// call from elsewhere; the bool exists to give that initialiser a value.
[[maybe_unused]] const bool kWheelOfFortuneRegistered = [] {
  engine::ComponentRegistry::Register<Vorl::WheelOfFortune>("WheelOfFortune");
  return true;
}();
}  // namespace
