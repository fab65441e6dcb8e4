/*
 * Builds sticker picture addresses from a template, reading the configuration's current record on
 * each call.
 */
#include "ui/framework/MessageStickers.h"

#include "data/config/GameConfig.h"
#include "net/records/MessengerConfigRecords.h"
#include "net/records/PathTemplateRecords.h"

namespace Vorl::UI {

std::string FillStickerTemplate(const std::string& tpl, const std::string& idText) {
  if (tpl.empty()) return {};
  // The inner call fills the id first: "{id}_{resolution}" with "7" becomes "7_{resolution}".
  return Config::ReplaceAll(Config::ReplaceAll(tpl, "{id}", idText), "{resolution}", GameConfig::CurrentResolutionName());
}

std::string CurrentStickerImageUrl(const std::string& id) {
  const GameConfig* config = GameConfig::hasInstance() ? GameConfig::instance() : nullptr;
  // No standing configuration also gives a null record, so one check below covers both.
  auto record = config ? config->messageStickersConfig() : nullptr;
  if (id.empty() || !record) return {};
  return FillStickerTemplate(record->baseUrl, id);
}

}  // namespace Vorl::UI
