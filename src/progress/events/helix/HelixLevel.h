#pragma once
// The helix game's level records and the build of one try's tower: the level's speeds and
// colours, one parameter record per floor (packs of floors in a shuffled order), the pole's
// length and the finish platform's height. Plain values and a seeded generator: the same seed
// builds the same tower.

#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "engine/ui/Geometry.h"

namespace Vorl::HelixGame {

// The floors a try may have: the start check of the helix service and the tower build share it.
// A count outside it starts no try (none is spent); it also bounds what a hostile answer can
// make the game allocate and loop over.
inline constexpr int kMinPointPerTry = 1;
inline constexpr int kMaxPointPerTry = 500;
constexpr bool IsPlayablePointCount(int64_t maxPointPerTry) {
  return maxPointPerTry >= kMinPointPerTry && maxPointPerTry <= kMaxPointPerTry;
}

// One audio clip of the game, by its asset path.
struct SoundClip {
  std::string audioClip;
  const std::string& AudioClip() const { return audioClip; }
};

// A material's colours by property name: "_Color" is its main one; the background's gradient
// has "_TopColor" and "_BottomColor". An unset colour reads white.
struct HelixMaterial {
  static constexpr const char* kMainColor = "_Color";
  std::vector<std::pair<std::string, engine::Color>> colors;
  void SetColor(const std::string& name, engine::Color color);
  engine::Color GetColor(const std::string& name) const;
  void SetColor(engine::Color color) { SetColor(kMainColor, color); }
  engine::Color color() const { return GetColor(kMainColor); }
};

// One pack of floors sharing a colour.
struct HelixConfiguration {
  int minHelixAmount = 1, maxHelixAmount = 5;
  int minDisablePieceAmount = 1, maxDisablePieceAmount = 1;
  int minDeadlyPieceAmount = 1, maxDeadlyPieceAmount = 1;
  engine::Color helixPieceColor = engine::Color::white();

  void SetHelixAmount(int value) { minHelixAmount = maxHelixAmount = value; }
};

// One range of levels: minLevel inclusive, maxLevel exclusive.
struct LevelConfiguration {
  int minLevel = 1, maxLevel = 5;
  engine::Color backgroundTopColor = engine::Color::white();
  engine::Color backgroundBottomColor = engine::Color::white();
  SoundClip backgroundMusicClip;
  int minPlayerFallingSpeed = 10, maxPlayerFallingSpeed = 10;
  int minRotatingSpeed = 60, maxRotatingSpeed = 80;
  engine::Color deadlyPieceColor = engine::Color::white();
  engine::Color brokenPieceColor = engine::Color::white();
  engine::Color rotatorColor = engine::Color::white();
  float coinFrequency = 0.1f;
  int minCoinAmount = 1, maxCoinAmount = 5;
  float magnetFrequency = 0.1f;
  int activeMagnetTime = 1;
  std::vector<HelixConfiguration> listHelixPackConfiguration;
};

// One floor of the try, drawn at the build.
struct HelixParameterData {
  int DeadlyPieceAmount = 0;
  int DisablePieceAmount = 0;
  float CoinFrequency = 0;
  float MagnetFrequency = 0;
  int CoinAmount = 0;
  // The pack the floor belongs to; its pieces wear the pack's material (`HelixPieceMaterial`,
  // an index into the built level's `packMaterials`).
  int pack = 0;
  int HelixPieceMaterial = 0;
  void SetDeadlyPieceAmount(int value) { DeadlyPieceAmount = value; }
  void SetDisablePieceAmount(int value) { DisablePieceAmount = value; }
  void SetCoinFrequency(float value) { CoinFrequency = value; }
  void SetMagnetFrequency(float value) { MagnetFrequency = value; }
  void SetCoinAmount(int value) { CoinAmount = value; }
  void SetHelixPieceMaterial(int value) { HelixPieceMaterial = value; }
};

// The try's draws. A whole number from a to b is uniform with a <= r < b, exactly a when a equals
// b (or b is below a); a value is uniform in [0, 1], both ends included.
class HelixRandom {
 public:
  explicit HelixRandom(uint32_t seed) : _gen(seed) {}
  int Range(int a, int b);
  float Value();
  std::mt19937& generator() { return _gen; }

 private:
  std::mt19937 _gen;
};

// The tower of one try, as the build made it.
// A scene object's place as the build or the try sets it: its position, its turn about the
// tower's axis and its scale.
struct HelixTransform {
  engine::Vector3 position;
  float eulerY = 0;
  engine::Vector3 localScale{1, 1, 1};
};

struct BuiltLevel {
  LevelConfiguration level;
  int rotatingSpeed = 0;   // degrees per second
  int fallingSpeedFigure = 0;
  std::vector<int> packOrder;  // pack indices, top of the tower down
  // The scene's materials as the level colours them; one copy of the normal piece's material a
  // pack, in the packs' list order.
  HelixMaterial backgroundMaterial, normalPieceMaterial, deadlyPieceMaterial, brokenPieceMaterial, rotatorMaterial;
  std::vector<HelixMaterial> packMaterials;
  std::vector<HelixParameterData> listHelixParameterData;  // one a floor, top to bottom
  int totalHelixAmount() const { return static_cast<int>(listHelixParameterData.size()); }
  HelixTransform rotatorTrans;         // the pole, its length the scale along its axis
  HelixTransform finishPlatformTrans;  // the platform under the last floor
};

// Builds the try's tower for level 1. None when no record serves the level, it has no pack, or
// `maxPointPerTry` is outside the playable bounds.
std::optional<BuiltLevel> BuildLevel(std::vector<LevelConfiguration> levels, int64_t maxPointPerTry,
                                     float firstFloorY, float towerRootY, float pieceHeight, int verticalSpace,
                                     HelixRandom& random);

// The levels the game's scene holds: one record for level 1 with three packs.
std::vector<LevelConfiguration> SceneLevels();

}  // namespace Vorl::HelixGame
