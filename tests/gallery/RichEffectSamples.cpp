// Gallery samples of the rich-effect dialogs: the timed sale of a silver car, priced by a store
// stand-in, for a week and for ever.
#include <ctime>
#include <memory>
#include <string>

#include "app/Game.h"
#include "data/config/GameConfig.h"
#include "data/config/ModulesConfig.h"
#include "dialogs/shop/RichEffectOffersDialog.h"
#include "engine/loop/Scene.h"
#include "gallery/GalleryRecords.h"
#include "gallery/GalleryStore.h"
#include "shop/offers/RichEffectOffersController.h"
#include "ui/framework/Gallery.h"

namespace Vorl::FeatureDialogs {
namespace {

std::weak_ptr<Game> richEffectSaleRecord;

std::shared_ptr<Game> RichEffectSaleRecord() {
  Payments::PurchasingSkus skus;
  skus.skuRichEffectOffers = {"rich_effect_week", "rich_effect_forever"};
  auto game = UI::GallerySamples::StoreRecord({{"rich_effect_week", 0.99, "Silver car, 7 days", ""}, {"rich_effect_forever", 4.99, "Silver car", ""}},
                                              skus);
  richEffectSaleRecord = game;
  return game;
}

}  // namespace

// The sale with a day and a half left.
VORL_GALLERY_SAMPLE(RichEffectOffersDialog, "silver_car", [] {
  engine::SceneObject::Create("Boot")->MakeComponent<GameConfig>();
  const std::string pack = R"({"sku":"%s","priceStickerText":"%t","effects":{"room_enter_effect":[{"effectId":5,"version":2}]}})";
  auto packOf = [&](const std::string& sku, const std::string& sticker) {
    std::string text = pack;
    text.replace(text.find("%s"), 2, sku);
    text.replace(text.find("%t"), 2, sticker);
    return text;
  };
  const std::string offer = R"({"delayTime":2.5,"offersConfig":{"title":"Arrive in a silver car","description":"Every room sees you drive in. Only while the timer runs.","offerType":1,"finishTime":)" +
                            std::to_string(static_cast<long long>(std::time(nullptr)) + 129600) + R"(,"offersData":[)" +
                            packOf("rich_effect_week", "7 days") + "," + packOf("rich_effect_forever", "For ever") + "]}}";
  Config::ModulesConfig::instance().Setup();
  Config::ModulesConfig::instance().UpdateModules({{"rich_effects", true, {offer}}});
  return std::any(std::string("auto"));
})
VORL_GALLERY_RECORD(RichEffectOffersDialog, "silver_car", RichEffectSaleRecord)

}  // namespace Vorl::FeatureDialogs
