// Gallery samples of the season pass's and the tours' widgets: the win-streak header, its field
// mid-tour with five players on the active stage, and the room's tour button.
#include <memory>
#include <string>
#include <vector>

#include "core/utils/text/DateUtils.h"
#include "data/config/ModulesConfig.h"
#include "net/records/RewardRecords.h"
#include "net/records/LeaguesClansRecords.h"
#include "progress/pass/VorlPassPacks.h"
#include "progress/pass/VorlPassPanels.h"
#include "net/records/ShortProfile.h"
#include "engine/loop/Scene.h"
#include "gallery/WidgetShowcase.h"
#include "progress/pass/WinStreakViews.h"
#include "ui/framework/Gallery.h"
#include "ui/widgets/TimerBase.h"

namespace Vorl::UI::GallerySamples {
namespace {

// Builds four samples, each a title, a list of prefab paths and a callback that fills the finished
// widgets with fixed values. The callback reads its objects by index in the order of the path
// list, so moving a path means moving the matching index too. Each component lookup is tested, so
// a widget that is not found is passed over and the others are still filled. The callbacks capture
// nothing, so they can run long after their factory has returned. Only the pass panels touch
// shared state, the modules configuration, and they must fill it before their widgets are set up.
WidgetSample WinStreak() {
  return {"Win streak",
          {"Widgets/hdpi/WinStreakHeader", "Widgets/hdpi/WinStreakGameField", "Widgets/hdpi/WinStreakRoomButton"},
          [](const std::vector<engine::SceneObject*>& made) {
            if (auto* header = made[0]->FindComponent<WinStreakHeader>()) {
              ProductBasic prize;
              prize.id = ProductType::Coins;
              prize.count = 50000;
              header->Initialize("Win streak", "Win the league three times in a row and share the main prize!", prize);
            }
            if (auto* field = made[1]->FindComponent<WinStreakGameField>()) {
              std::vector<ShortProfile> players;
              // One name carries tag characters, so the row shows how the field treats markup
              // inside a player's name.
              const char* names[] = {"Mia", "<b>Leo</b>", "Zoe", "Max", "Ava"};
              // The bound is written by hand and must match the names array; the user ids come out
              // as 900 to 904.
              for (int i = 0; i < 5; ++i) {
                ShortProfile p;
                p.userId = 900 + i;
                p.firstName = names[i];
                players.push_back(p);
              }
              field->Initialize({WinStreakStageStatus::Passed, WinStreakStageStatus::Active, WinStreakStageStatus::Locked}, players);
            }
            if (auto* button = made[2]->FindComponent<WinStreakRoomButton>()) {
              button->Initialize(nullptr, nullptr);
              // Counted from the moment the callback runs, so the sample does not go stale: 2 *
              // 86400 + 3600 = 176400 seconds, which is two days and one hour ahead.
              if (button->timer()) button->timer()->SetEndTime(Widgets::TimerBase::Now().AddSeconds(2 * 86400 + 3600));
            }
          }};
}

}  // namespace

// From here the factories stand outside the unnamed namespace and have external linkage, so
// another gallery source may not define a function of the same name and parameters in this
// namespace.
WidgetSample PassPanels() {
  return {"Pass panels",
          {"Widgets/hdpi/VorlPassPromoPanel", "Widgets/hdpi/VorlPassAdvantagePanel", "Widgets/hdpi/VorlPassAdvantagePanelControl",
           "Widgets/hdpi/VorlPassPointsRewardLeaguePanel"},
          [](const std::vector<engine::SceneObject*>& made) {
            auto& modules = Config::ModulesConfig::instance();
            modules.Setup();
            // The panels are handed no season data by the calls below, so the module entry goes in
            // first. The two raw literals join into one JSON text: the outer brace opens in the
            // first and closes in the second, so they can only be edited as a pair.
            modules.UpdateModules({{"vorl_pass", true,
                                    {R"({"seasonInfo":{"seasonCode":"s7","interfaceImageTemplate":"","interfaceImage":{"bannerSmall":"small.png"}},)"
                                     R"("experimentInfo":{"variousGraphics":{"coins":500,"frames":3,"background":2,"VPPoints":20}}})"}}});
            if (auto* p = made[0]->FindComponentInChildren<VorlPassPromoPanel>(true)) p->Setup(false);
            if (auto* p = made[1]->FindComponentInChildren<VorlPassAdvantagePanel>(true)) p->Setup(nullptr);
            if (auto* p = made[2]->FindComponentInChildren<VorlPassAdvantagePanelControl>(true)) p->Setup();
            // The two inner records are held by pointer and are allocated before their fields are
            // written. The numbers stop one win short of the limit: 120 + 30 = 150.
            auto reward = std::make_shared<VorlPassPointsReward>();
            reward->vorlPassPointsRewardInfo = std::make_shared<VorlPassPointsRewardInfo>();
            reward->vorlPassPointsRewardInfo->pointsForWin = 30;
            reward->vorlPassPointsRewardInfo->maxPointsForActivity = 150;
            reward->vorlPassPoints = std::make_shared<VorlPassPointsInfo>();
            reward->vorlPassPoints->isPassingScore = true;
            reward->vorlPassPoints->currentPoints = 120;
            if (auto* p = made[3]->FindComponentInChildren<VorlPassPointsRewardLeaguePanel>(true)) p->Initialize(reward, 40);
            // The configuration is one instance shared with the other samples, so the callback
            // ends with the same call it began with. A panel added to this sample has to be filled
            // above this line.
            modules.Setup();
          }};
}

WidgetSample PassPrizes() {
  // The same path stands twice to get two separate objects, one shown with a bottle and one with a
  // good.
  return {"Pass prizes", {"Widgets/hdpi/VorlPassFullscreenRewardView", "Widgets/hdpi/VorlPassFullscreenRewardView", "Widgets/hdpi/VorlPassRoomBackgroundPreview"},
          [](const std::vector<engine::SceneObject*>& made) {
            // Each prize record fills only the list that fits the type passed with it below:
            // bottles for the first view, goods for the second. Type and record have to be changed
            // together.
            auto bottle = std::make_shared<PrizesBasic>();
            bottle->bottles.push_back(12);
            auto frame = std::make_shared<PrizesBasic>();
            frame->goods.emplace_back();
            if (auto* v = made[0]->FindComponentInChildren<VorlPassFullscreenRewardView>(true))
              v->Setup(VorlPassPrizeType::bottle, bottle, 14, "Golden bottle", false);
            if (auto* v = made[1]->FindComponentInChildren<VorlPassFullscreenRewardView>(true))
              v->Setup(VorlPassPrizeType::good, frame, 20, "Star frame", false);
            if (auto* v = made[2]->FindComponentInChildren<VorlPassRoomBackgroundPreview>(true)) v->Setup("7");
          }};
}

WidgetSample PassPacks() {
  return {"Pass packs", {"Widgets/hdpi/VorlPassPack", "Widgets/hdpi/VorlPassLevelsPack", "Widgets/hdpi/VorlPassLevelsPack"},
          [](const std::vector<engine::SceneObject*>& made) {
            Payments::VorlPassPackData premium;
            premium.pack.levelCount = 10;
            premium.pack.discount = 50;
            premium.storeMetadata.localizedPriceString = "$4.99";
            premium.storeMetadata.localizedPrice = 4.99;
            if (auto* p = made[0]->FindComponentInChildren<VorlPassPack>(true)) p->Initialize(premium, nullptr, nullptr, true, false);
            // One record serves both level packs. Whatever is not overwritten before the second
            // call carries over from the first, which is why isHit is set back to false.
            Payments::VorlPassLevelsPackData levels;
            levels.pack.count = 3;
            levels.pack.isHit = true;
            levels.storeMetadata.localizedPriceString = "$4.99";
            levels.storeMetadata.localizedPrice = 4.99;
            if (auto* p = made[1]->FindComponentInChildren<VorlPassLevelsPack>(true)) p->Initialize(levels, nullptr, false);
            levels.pack.count = 10;
            levels.pack.isHit = false;
            // Typed in, not computed, but it agrees with the prices: three levels for 4.99 make
            // ten cost about 16.63, and 40 percent off that is 9.98. The price text and the price
            // number are also separate fields to keep in step.
            levels.pack.discount = 40;
            levels.storeMetadata.localizedPriceString = "$9.99";
            levels.storeMetadata.localizedPrice = 9.99;
            if (auto* p = made[2]->FindComponentInChildren<VorlPassLevelsPack>(true)) p->Initialize(levels, nullptr, true);
          }};
}

// WinStreak is visible only inside this source, so its registration has to stay here, below the
// definition.
VORL_WIDGET_SAMPLE("WinStreak", WinStreak())
VORL_WIDGET_SAMPLE("PassPacks", PassPacks())
VORL_WIDGET_SAMPLE("PassPanels", PassPanels())
VORL_WIDGET_SAMPLE("PassPrizes", PassPrizes())

}  // namespace Vorl::UI::GallerySamples
