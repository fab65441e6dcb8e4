/*
 * Emits the record mapping of the module, gift, inventory, pass, league and sale events.
 * AdditionalData and Item are nested in their events, so they are listed by qualified name.
 */
#include "net/records/ModulesInventoryEventsRecords.h"

#include "core/mapping/RecordImpl.h"

namespace Vorl::Network::Events {

VORL_RECORD_IMPL(DisableModule, UpdateModule, FreeGiftDeactivated, FreeLeagueGiftDeactivated,
                 GiftsReceived::AdditionalData, GiftsReceived, InventoryActivated, InventoryDeactivated,
                 InventoryReceived::Item, InventoryReceived, VorlPassVpRequested, VorlPassPointsUpdated,
                 VorlPointsLimit, LeagueOnboardingStart, LeagueReward, LeagueUpdate, MagicboxPurchased,
                 MagicVorlSaleStart)

}  // namespace Vorl::Network::Events
