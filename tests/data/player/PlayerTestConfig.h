/*
 * Answers the player code's configuration queries from plain fields a test fills in, and records
 * the feature counts, stickers and event pieces handed to it. The fields start empty or zero, so a
 * test sets just what its case depends on. Lookups return pointers into those fields and the undo
 * actions hold a pointer to the config itself, so the config has to outlive both. ScopedConfig
 * creates one, installs it on construction and clears it on destruction; tests fill it through the
 * arrow operator.
 */
#pragma once
// A configuration for the player-state tests: a few gifts, factors, one collection and the hats
// and icons groups, installed for one test and taken away after it.

#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/player/PlayerConfigSource.h"

namespace playertest {

using namespace Vorl;

struct TestConfig : PlayerConfigSource {
  std::map<uint32_t, Config::Gift> gifts;
  std::optional<GiftPointsCoefficients> coefficients;
  std::vector<Config::Collection> collections;
  Config::InventoryGroup hats;
  Config::InventoryGroup icons;
  // Filling hats or icons is not enough: the matching flag has to be set too, or the group getter
  // returns null.
  bool hasHats = false;
  bool hasIcons = false;
  std::optional<std::string> emblemTemplate;
  uint64_t minVorles = 0;
  bool roomScreen = false;
  int32_t roomId = 0;
  int32_t cooldown = 0;
  int32_t nameLimit = 0;
  // The feature counters, stickers and event pieces the product changes feed.
  std::map<ProductType, uint64_t> counters;
  // Empty means there is no known balance: adding then changes nothing and returns empty. A test
  // that wants a balance sets one first, even if it is 0.
  std::optional<uint64_t> carromTokens;
  std::vector<int32_t> stickers;
  std::vector<PieceItem> pieces;

  const Config::Gift* FindGift(uint32_t id) const override {
    auto it = gifts.find(id);
    return it == gifts.end() ? nullptr : &it->second;
  }
  std::optional<GiftPointsCoefficients> giftPointsCoefficients() const override { return coefficients; }
  bool hasCollections() const override { return !collections.empty(); }
  // The gender is ignored and the first collection holding the gift wins. The result points into
  // the vector, so replacing or growing collections leaves it dangling.
  const Config::Collection* FindCollectionByGiftId(uint32_t giftId, Gender) const override {
    for (const auto& c : collections)
      for (const auto& g : c.gifts)
        if (g.giftId == giftId) return &c;
    return nullptr;
  }
  const Config::InventoryGroup* hatsGroup() const override { return hasHats ? &hats : nullptr; }
  const Config::InventoryGroup* iconsGroup() const override { return hasIcons ? &icons : nullptr; }
  std::optional<std::string> GetClanEmblemUrl(int32_t id) const override {
    if (!emblemTemplate) return std::nullopt;
    return *emblemTemplate + std::to_string(id);
  }
  uint64_t minVorlesForLeagues() const override { return minVorles; }
  bool isRoomScreenCurrent() const override { return roomScreen; }
  int32_t currentRoomId() const override { return roomId; }
  int32_t interactionsCooldownRequest() const override { return cooldown; }
  int32_t maxNameLength() const override { return nameLimit; }
  void AddPetFood(uint64_t amount) override { counters[ProductType::Food] += amount; }
  void AddEventCurrency(uint64_t amount) override { counters[ProductType::EventCurrency] += amount; }
  void AddHelixTries(uint64_t amount) override { counters[ProductType::HelixTry] += amount; }
  void AddStoryEnergy(uint64_t amount) override { counters[ProductType::EnergyStg] += amount; }
  std::optional<uint64_t> AddCarromTokens(uint64_t amount) override {
    if (!carromTokens) return std::nullopt;
    *carromTokens += amount;
    return carromTokens;
  }
  std::optional<uint64_t> TakeBackCounter(ProductType type, uint64_t amount) override {
    // Stops at zero because the counts are unsigned: taking 5 from 3 leaves 0 instead of wrapping
    // to a huge number.
    auto minus = [amount](uint64_t& held) { held = held > amount ? held - amount : 0; };
    if (type != ProductType::CarromToken) {
      minus(counters[type]);
      return std::nullopt;
    }
    if (carromTokens) minus(*carromTokens);
    return carromTokens;
  }
  Utils::RevertAction AddMessageStickers(const std::vector<int32_t>& added) override {
    // Ids already held stay out of fresh, so the undo cannot remove a sticker that was there
    // before. With {1, 2} held, adding {2, 3} appends 3 alone and its undo leaves {1, 2}.
    std::vector<int32_t> fresh;
    for (int32_t id : added)
      if (std::find(stickers.begin(), stickers.end(), id) == stickers.end()) fresh.push_back(id);
    stickers.insert(stickers.end(), fresh.begin(), fresh.end());
    return Utils::RevertAction([this, fresh] {
      for (int32_t id : fresh) std::erase(stickers, id);
    });
  }
  Utils::RevertAction AddEventPiece(const PieceItem& piece) override {
    pieces.push_back(piece);
    // Drops whichever piece is last, so several of these undos have to run in the reverse order of
    // their adds.
    return Utils::RevertAction([this] { pieces.pop_back(); });
  }

  static Config::Gift MakeGift(uint32_t id, uint32_t points, bool contest = false, bool clan = false,
                               const std::string& group = "common") {
    Config::Gift g;
    g.giftId = id;
    g.points = points;
    g.isContestGift = contest;
    g.isClanGift = clan;
    g.group = group;
    return g;
  }
  static InventoryItem Item(const std::string& id, Artifact::Type type, bool animated, bool inverse = false) {
    InventoryItem item;
    item.id = id;
    item.type = type;
    // Both counts are written because a default item counts as animated; zero in both makes it
    // static.
    item.idleAnimationFramesCount = animated ? 10 : 0;
    item.specialAnimationFramesCount = 0;
    item.isInverse = inverse;
    return item;
  }
};

// Installs a fresh TestConfig for the scope.
struct ScopedConfig {
  std::shared_ptr<TestConfig> config = std::make_shared<TestConfig>();
  ScopedConfig() { PlayerConfigSource::Install(config); }
  // Nothing earlier is put back, so a second scope nested in this one would leave no config
  // installed once it ends.
  ~ScopedConfig() { PlayerConfigSource::Install(nullptr); }
  TestConfig* operator->() { return config.get(); }
};

}  // namespace playertest
