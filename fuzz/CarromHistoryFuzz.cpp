// The carrom hit history as a replay reads it: any text, and any bytes dressed as Base64. An
// accepted history is played through on a two-player match from the start layout.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/mapping/RecordMapping.h"
#include "core/utils/log/Logg.h"
#include "games/carrom_rules/CarromGameRulesV1.h"

namespace {

std::shared_ptr<Vorl::Carrom::CarromGameRulesV1> NewMatch() {
  auto rules = std::make_shared<Vorl::Carrom::CarromGameRulesV1>();
  Vorl::Session::GameGuid session;
  session.bytes[0] = 1;
  if (!rules->Initialize("{}", "carrom", session)) return nullptr;
  for (uint8_t p = 0; p < 2; ++p) {
    Vorl::Session::GameGuid player;
    player.bytes.fill(static_cast<uint8_t>(0xA0 + p));
    rules->AddPlayer(player, false);
  }
  rules->StartGame();
  return rules;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool quiet = [] {
    Vorl::Logg::SetFilter(Vorl::LogLevelType::none);
    return true;
  }();
  (void)quiet;
  if (size == 0) return 0;
  const bool asBase64 = data[0] & 1;
  std::string text;
  if (asBase64)
    text = Vorl::Records::Base64Encode(std::vector<uint8_t>(data + 1, data + size));
  else
    text.assign(reinterpret_cast<const char*>(data + 1), size - 1);
  auto rules = NewMatch();
  if (!rules || !rules->SetMovesHistory(text)) return 0;
  std::string error;
  rules->ResimulateHistoryFromCurrentState(error);
  return 0;
}
