// Gallery sample of the roulette dialogs' item views: a past bet with three fruits, a row of the
// winners top, a round's winner, a rule and the grand jackpot's logo.
#include <memory>

#include "net/records/FruitRouletteRecords.h"
#include "net/records/ShortProfile.h"
#include "engine/loop/Scene.h"
#include "gallery/WidgetShowcase.h"
#include "shop/offers/FruitRouletteItemViews.h"
#include "ui/framework/Gallery.h"

namespace Vorl::UI::GallerySamples {
namespace {

// Fills five roulette item prefabs with fixed records, one component for each created object, in
// the order of the prefab list. Each component is tested before use, so a missing one leaves only
// its own item unfilled, and a single winner record serves both the top row and the round's
// winner.
WidgetSample RouletteItems() {
  return {"Fruit roulette items",
          {"Widgets/hdpi/FruitRoulette/FruitRouletteBetRecord", "Widgets/hdpi/FruitRoulette/FruitRouletteTopWinner",
           "Widgets/hdpi/FruitRoulette/FruitRouletteBetWinner", "Widgets/hdpi/FruitRoulette/FruitFaqInfoItem",
           "Widgets/hdpi/FruitRoulette/FruitRouletteJackpotAnimated"},
          [](const std::vector<engine::SceneObject*>& made) {
            // Turns a fruit number into a caption. The empty first entry makes numbering start at
            // one, so 3 gives "Grapes", while 0, a negative number or 9 gives "Fruit" without
            // reading the array. The result is a std::string, so it does not depend on the local
            // array.
            auto title = [](int32_t fruit) {
              const char* names[] = {"", "Cherries", "Lemons", "Grapes", "Melons", "Oranges", "Strawberries", "Apples", "Bananas"};
              return std::string(fruit > 0 && fruit < 9 ? names[fruit] : "Fruit");
            };
            if (auto* record = made[0]->FindComponent<FruitRouletteBetRecordView>())
              record->Initialize(title, Config::FruitRouletteLastBetInfo(12, 3, 1'700'000'000, {{1500, 1}, {250, 3}, {40, 7}}));
            Config::FruitRouletteTopWinner winner;
            winner.profile = std::make_shared<ShortProfile>();
            winner.profile->userId = 700;
            // The tags are part of the name, so the picture shows whether the two winner views
            // draw a player's markup as text or apply it.
            winner.profile->firstName = "<b>Bold</b>";
            winner.points = 12'345;
            // The same record goes to both views. Only this one is also given a number, 1.
            if (auto* top = made[1]->FindComponent<FruitRouletteTopWinnerView>()) top->Initialize(winner, 1);
            if (auto* round = made[2]->FindComponent<BetWinnerView>()) round->Initialize(winner);
            if (auto* rule = made[3]->FindComponent<FruitFaqInfoItem>())
              rule->Initialize("Place your bets on the fruits while the round is open.", 1);
            if (auto* jackpot = made[4]->FindComponent<FruitRouletteJackpotAnimatedPanel>())
              jackpot->Initialize(Config::FruitRouletteJackpotType::Grand);
          }};
}

}  // namespace

VORL_WIDGET_SAMPLE("FruitRouletteItems", RouletteItems())

}  // namespace Vorl::UI::GallerySamples
