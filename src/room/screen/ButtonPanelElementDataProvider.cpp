/*
 * Builds the data objects behind the voice room panel's feature buttons once, in a fixed order,
 * from the services handed in. They are held as shared pointers, and a caller finds one either by
 * its button type here or by its exact class through the template in the header.
 */
#include "room/screen/ButtonPanelElementDataProvider.h"

#include "data/player/PlayerStats.h"
#include "progress/events/EventContestButtonElementView.h"
#include "progress/pass/TasksButtonElementView.h"
#include "progress/pass/VorlPassButtonElementView.h"
#include "shop/offers/AdsButtonElementView.h"
#include "shop/offers/FruitRouletteButtonElementView.h"
#include "shop/payments/SuperVipButtonElementView.h"
#include "social/messages/MessagesButtonElementView.h"

namespace Vorl::Widgets {

ButtonPanelElementDataProvider::ButtonPanelElementDataProvider(const ButtonPanelServices& game) {
  // The stats service may be null; the tasks data then gets a null pointer instead of an address
  // read through it.
  const Tasks* tasks = game.playerStats ? &game.playerStats->tasks() : nullptr;
  _buttonsData = {
      std::make_shared<AdsButtonElementData>(game.advertising, game.gameConfig),
      std::make_shared<SuperVipButtonElementData>(game.gameConfig, game.playerStats, game.vipController),
      std::make_shared<MessagesButtonElementData>(game.playerStats),
      std::make_shared<VorlPassButtonElementData>(game.datingRoutesController, game.vorlPassController, game.gameConfig),
      std::make_shared<TasksButtonElementData>(tasks, game.gameConfig),
      std::make_shared<EventContestButtonElementData>(game.eventContestController, game.gameConfig),
      std::make_shared<SubmenuButtonElementData>(),
      std::make_shared<FruitRouletteButtonElementData>(game.fruitRouletteController),
  };
}

std::shared_ptr<ButtonPanelElementData> ButtonPanelElementDataProvider::GetButtonsData(ButtonTypes buttonType) const {
  for (const auto& data : _buttonsData)
    if (data && data->buttonType() == buttonType) return data;
  // A null result means that no entry has this type, so callers must check it.
  return nullptr;
}

}  // namespace Vorl::Widgets
