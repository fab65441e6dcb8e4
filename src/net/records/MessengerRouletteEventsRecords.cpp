/*
 * Emits the record mapping of the messenger, emoticon, contest and roulette events, and gives the
 * private-message event a step that runs on its raw data and finishes the nested sender.
 */
#include "net/records/MessengerRouletteEventsRecords.h"
#include "core/mapping/RecordImpl.h"

namespace Vorl::Network::Events {

// Both lookups test only that the key exists: {"message":{"sender":null}} passes them, so the
// pointer test below is what stops a null dereference.
void DialogsReceiveMessage::OnDeserialized(simdjson::dom::element data) {
  simdjson::dom::element rawMessage;
  if (data.at_key("message").get(rawMessage) != simdjson::SUCCESS) return;
  simdjson::dom::element rawSender;
  if (rawMessage.at_key("sender").get(rawSender) != simdjson::SUCCESS) return;
  // A message or sender given as null was never read.
  if (message && message->sender) message->sender->OnDeserialized();
}

}  // namespace Vorl::Network::Events

namespace Vorl::Network::Events {

VORL_RECORD_IMPL(ActivateImageUpload, ActivateVoiceMessaging, DialogBgUpdated, MessageData, DialogsReceiveMessage,
                 UnlockDialog, EmoticonShow, EmoticonUpdated, EnergyUpdate, StgAddQuests, RoomUpdateLabel,
                 EventContestAddEventItem, EventContestAddResource, ForcingOffersUpdate, FruitRouletteJackpotWin,
                 FruitRouletteRoundBet, FruitRouletteRoundResult, FruitRouletteRoundStart, FruitRouletteRoundWin,
                 FruitRouletteWinNotify)

}  // namespace Vorl::Network::Events
