/*
 * Writes the timed rich effect sale into an options snapshot and registers the same two skus with
 * the payment world, so a pack the offer shows is one the store can sell.
 */
#include "sandbox/RichEffectOffer.h"

#include <string>

#include "sandbox/PaymentRoutes.h"

namespace sandbox {

void AddRichEffectOffer(nlohmann::ordered_json& snapshot, long long finishTime) {
  // `duration` is in seconds: the week comes out as 7 * 86400 = 604800, and 0 goes with the pack
  // that does not end.
  const auto pack = [](const char* sku, int duration, const char* sticker) {
    return nlohmann::ordered_json{
        {"sku", sku},
        {"priceStickerText", sticker},
        {"effects", {{"room_enter_effect", {{{"effectId", kRichEffectId}, {"effectName", "Silver car"}, {"version", 2}, {"duration", duration}}}}}}};
  };
  for (auto& module : snapshot["modules"]) {
    if (module.value("type", std::string()) != "rich_effects") continue;
    // Replaces `offersConfig` alone; the module's other parameters stay as they were.
    module["parameters"]["offersConfig"] = {
        {"title", "Arrive in a silver car"},
        {"description", "Every room sees you drive in. Only while the timer runs."},
        {"widgetTitle", "Silver car"},
        {"widgetDescription", "Arrive in style"},
        {"offerType", 1},
        {"finishTime", finishTime},
        {"offersData", {pack(kRichEffectWhileSku, 7 * 86400, "7 days"), pack(kRichEffectForeverSku, 0, "For ever")}}};
  }
}

void SellRichEffectPacks(PaymentWorld& payments) {
  payments.featureSkus.insert(kRichEffectWhileSku);
  payments.featureSkus.insert(kRichEffectForeverSku);
}

}  // namespace sandbox
