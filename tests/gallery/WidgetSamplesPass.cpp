// Gallery samples of the season pass's and the tours' widgets: the win-streak header, its field
// mid-tour with five players on the active stage, and the room's tour button.
#include <memory>
#include <string>
#include <vector>

#include "core/utils/text/DateUtils.h"
#include "data/player/ShortProfile.h"
#include "engine/loop/Scene.h"
#include "gallery/WidgetShowcase.h"
#include "progress/pass/WinStreakViews.h"
#include "ui/framework/Gallery.h"
#include "ui/widgets/TimerBase.h"

namespace Vorl::UI::GallerySamples {
namespace {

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
              const char* names[] = {"Mia", "<b>Leo</b>", "Zoe", "Max", "Ava"};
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
              if (button->timer()) button->timer()->SetEndTime(Widgets::TimerBase::Now().AddSeconds(2 * 86400 + 3600));
            }
          }};
}

}  // namespace

VORL_WIDGET_SAMPLE("WinStreak", WinStreak())

}  // namespace Vorl::UI::GallerySamples
