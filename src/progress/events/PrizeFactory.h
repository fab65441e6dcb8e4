#pragma once
// A reward bundle as the event's views show it: the kinds it holds, in the order a row shows
// them (effects, goods, pieces, pets, products), with how many of each.

#include <string>
#include <vector>

namespace engine {
class SceneObject;
}

namespace Vorl {

struct PrizesBasic;

// The looks of the prize views: full cards, hint rows, the progress track's top rewards and the
// small cells of the place tables.
enum class PrizePrefabType { PrizesPrefabs = 1, PrizesHintPrefabs = 2, PrizesTopPrefabs = 3, PrizesSmallPrefabs = 4 };
enum class PrizeViewType { None = 0, Product = 1, Good = 2, Pet = 3, Piece = 4, Effect = 5 };

struct PrizeTypeCount {
  PrizeViewType type = PrizeViewType::None;
  int count = 0;
  bool operator==(const PrizeTypeCount&) const = default;
};

class PrizeFactory {
 public:
  // Only the kinds the bundle holds; stickers, bottles, the emoticon and the pet box are not shown.
  static std::vector<PrizeTypeCount> GetPrizeTypes(const PrizesBasic& prizes);
  // The template's resource path of a kind in a look ("EventContest/PrizesHintPrefabs/Pet").
  static std::string GetPrizeViewPath(PrizeViewType type, PrizePrefabType look);
  // Whether the app has a template for the kind in that look.
  static bool GetPrizeView(PrizeViewType type, PrizePrefabType look);
  // Appends the bundle's views under `placeholder`, a view an item (the hint and small looks: a
  // view a pet subtype), effects first; a kind without a template in the look is left out.
  static std::vector<engine::SceneObject*> CreatePrizeViews(const PrizesBasic& prizes, engine::SceneObject* placeholder,
                                                            PrizePrefabType look);
};

}  // namespace Vorl
