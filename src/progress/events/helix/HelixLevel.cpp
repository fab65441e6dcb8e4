/*
 * Builds the tower of one try from a level record and a floor count. BuildLevel picks the record
 * that serves level 1, sizes its first pack, draws the speeds, shuffles the packs, then draws one
 * parameter record per floor and derives the pole and platform from the floor total. Its draws all
 * come from the caller's HelixRandom, so adding, dropping or reordering one changes every tower a
 * given seed builds. SceneLevels supplies the record, and HelixMaterial is a small list of colours
 * by name.
 */
#include "progress/events/helix/HelixLevel.h"

#include <algorithm>
#include <cmath>

namespace Vorl::HelixGame {

void HelixMaterial::SetColor(const std::string& name, engine::Color color) {
  for (auto& [key, value] : colors)
    if (key == name) {
      // Overwriting in place keeps one entry per name; GetColor returns the first match, so a
      // second entry would go unread.
      value = color;
      return;
    }
  colors.emplace_back(name, color);
}

engine::Color HelixMaterial::GetColor(const std::string& name) const {
  for (const auto& [key, value] : colors)
    if (key == name) return value;
  return engine::Color::white();
}

int HelixRandom::Range(int a, int b) {
  // An empty or reversed range returns before the generator is touched, so it does not shift later
  // draws. The distribution includes both its ends, hence b - 1: Range(2, 4) gives 2 or 3.
  if (b <= a) return a;
  return std::uniform_int_distribution<int>(a, b - 1)(_gen);
}

float HelixRandom::Value() {
  // 2^24 + 1 evenly spaced values from 0 to 1, both ends drawn.
  constexpr uint32_t kSteps = 1u << 24;
  // A float holds each whole number up to 2^24 exactly, so neither cast rounds.
  return static_cast<float>(std::uniform_int_distribution<uint32_t>(0, kSteps)(_gen)) / static_cast<float>(kSteps);
}

std::optional<BuiltLevel> BuildLevel(std::vector<LevelConfiguration> levels, int64_t maxPointPerTry,
                                     float firstFloorY, float towerRootY, float pieceHeight, int verticalSpace,
                                     HelixRandom& random) {
  constexpr int kCurrentLevel = 1;
  if (!IsPlayablePointCount(maxPointPerTry)) return std::nullopt;
  auto it = std::find_if(levels.begin(), levels.end(), [](const LevelConfiguration& l) {
    return l.minLevel <= kCurrentLevel && kCurrentLevel < l.maxLevel;
  });
  // The empty check must come before element 0 is written below.
  if (it == levels.end() || it->listHelixPackConfiguration.empty()) return std::nullopt;

  BuiltLevel out;
  out.level = *it;
  LevelConfiguration& level = out.level;
  // Equal bounds make the later Range return this number exactly. It writes to the copy in out,
  // and the bounds check above means the cast to int loses nothing.
  level.listHelixPackConfiguration[0].SetHelixAmount(static_cast<int>(maxPointPerTry));
  out.rotatingSpeed = random.Range(level.minRotatingSpeed, level.maxRotatingSpeed);
  out.fallingSpeedFigure = random.Range(level.minPlayerFallingSpeed, level.maxPlayerFallingSpeed);

  out.deadlyPieceMaterial.SetColor(level.deadlyPieceColor);
  out.brokenPieceMaterial.SetColor(level.brokenPieceColor);
  out.rotatorMaterial.SetColor(level.rotatorColor);
  out.backgroundMaterial.SetColor("_TopColor", level.backgroundTopColor);
  out.backgroundMaterial.SetColor("_BottomColor", level.backgroundBottomColor);

  const int packs = static_cast<int>(level.listHelixPackConfiguration.size());
  std::vector<bool> taken(packs, false);
  // Draws that hit a taken pack are thrown away: 1, 1, 0, 2 gives the order 1, 0, 2.
  while (static_cast<int>(out.packOrder.size()) < packs) {
    int index = random.Range(0, packs);
    if (taken[index]) continue;
    taken[index] = true;
    out.packOrder.push_back(index);
  }
  // Indexed by a pack's place in the list, not by its place in packOrder, so a floor's pack number
  // finds its colour wherever the pack stands.
  out.packMaterials.assign(packs, out.normalPieceMaterial);
  // Floors are appended in shuffled pack order. With SceneLevels and a maxPointPerTry of 20, the
  // other two packs add 2 or 3 floors each, 24 to 26 in all.
  for (int pack : out.packOrder) {
    const HelixConfiguration& config = level.listHelixPackConfiguration[pack];
    // Every pack but the sized one keeps the scene's own (small) range.
    int count = std::min(random.Range(config.minHelixAmount, config.maxHelixAmount), kMaxPointPerTry);
    out.packMaterials[pack].SetColor(config.helixPieceColor);
    for (int i = 0; i < count; ++i) {
      HelixParameterData data;
      data.SetDisablePieceAmount(random.Range(config.minDisablePieceAmount, config.maxDisablePieceAmount));
      // The first floor of each pack has no deadly piece, and the draw itself is skipped for it.
      data.SetDeadlyPieceAmount(i == 0 ? 0 : random.Range(config.minDeadlyPieceAmount, config.maxDeadlyPieceAmount));
      data.SetCoinFrequency(level.coinFrequency);
      data.SetMagnetFrequency(level.magnetFrequency);
      data.SetCoinAmount(random.Range(level.minCoinAmount, level.maxCoinAmount));
      data.SetHelixPieceMaterial(pack);
      data.pack = pack;
      out.listHelixParameterData.push_back(data);
    }
  }
  const int n = out.totalHelixAmount();
  const float h = pieceHeight;
  const float s = static_cast<float>(verticalSpace);
  const float g = std::nearbyint(towerRootY - (firstFloorY + h));  // halves to even
  // With h 0.5, s 3, n 24 and g 2 the pole is 74.5 long and its middle lies at -37.25, which puts
  // its top at height 0.
  const float poleLength = h + s * static_cast<float>(n) + g;
  out.rotatorTrans.position = {0, -poleLength * 0.5f, 0};
  out.rotatorTrans.localScale = {1, poleLength, 1};
  out.finishPlatformTrans.position = {0, firstFloorY - s * static_cast<float>(n), 0};
  return out;
}

std::vector<LevelConfiguration> SceneLevels() {
  LevelConfiguration level;
  level.minLevel = 1;
  level.maxLevel = 100;
  level.backgroundTopColor = engine::Color::FromBytes(122, 88, 214);
  level.backgroundBottomColor = engine::Color::FromBytes(255, 158, 128);
  level.backgroundMusicClip = SoundClip{"Sounds/helixMusic.wav"};
  level.minPlayerFallingSpeed = 20;
  level.maxPlayerFallingSpeed = 20;
  // The upper bound is excluded, so the speed is 140 to 179; the equal falling bounds above give
  // exactly 20.
  level.minRotatingSpeed = 140;
  level.maxRotatingSpeed = 180;
  level.deadlyPieceColor = engine::Color::FromBytes(226, 43, 61);
  level.brokenPieceColor = engine::Color::FromBytes(255, 214, 102);
  level.rotatorColor = engine::Color::FromBytes(245, 240, 255);
  level.coinFrequency = 0.35f;
  level.minCoinAmount = 1;
  level.maxCoinAmount = 3;
  level.magnetFrequency = 0.1f;
  level.activeMagnetTime = 4;
  HelixConfiguration first;  // sized by the try's maxPointPerTry
  first.minDisablePieceAmount = 2;
  first.maxDisablePieceAmount = 4;
  first.minDeadlyPieceAmount = 1;
  first.maxDeadlyPieceAmount = 3;
  first.helixPieceColor = engine::Color::FromBytes(86, 199, 255);
  HelixConfiguration second;
  second.minHelixAmount = 2;
  second.maxHelixAmount = 4;
  second.minDisablePieceAmount = 2;
  second.maxDisablePieceAmount = 3;
  second.minDeadlyPieceAmount = 1;
  second.maxDeadlyPieceAmount = 3;
  second.helixPieceColor = engine::Color::FromBytes(120, 230, 150);
  HelixConfiguration third = second;
  third.helixPieceColor = engine::Color::FromBytes(255, 170, 60);
  // BuildLevel resizes element 0, so the pack without its own floor range has to stay first.
  level.listHelixPackConfiguration = {first, second, third};
  return {level};
}

}  // namespace Vorl::HelixGame
