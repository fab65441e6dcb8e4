// Gallery samples of the rich-effect dialogs: the timed sale of a silver car, priced by a store
// stand-in, for a week and for ever; the previews play the effects the content groups brought.
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <tuple>

#include "app/Game.h"
#include "data/config/GameConfig.h"
#include "data/config/ModulesConfig.h"
#include "dialogs/shop/PreviewMutualVorlAnimatedDialog.h"
#include "dialogs/shop/RichEffectDialogs.h"
#include "dialogs/shop/RichEffectOffersDialog.h"
#include "engine/loop/Scene.h"
#include "gallery/GalleryRecords.h"
#include "gallery/GalleryStore.h"
#include "net/backend/ServerTime.h"
#include "platform/ContentGroupService.h"
#include "sandbox/SkeletonSamples.h"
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

// The rich effects 5 and 6 as the "rich_effects" content group leaves them on the device, drawn
// as skeletons, so the previews play them as a player's download does.
std::shared_ptr<Game> DownloadedRichEffectsRecord() {
  const std::filesystem::path folder = std::filesystem::path(Platform::ContentGroupService::CacheFolder()) / "rich_effects";
  std::filesystem::create_directories(folder);
  for (const auto& [effect, seconds, hue] : {std::tuple{"rich_effect_5", 1.5f, 300}, std::tuple{"rich_effect_6", 2.0f, 160}}) {
    const sandbox::SkeletonSample sample = sandbox::skeleton_samples::Effect(effect, seconds, hue);
    std::ofstream(folder / (std::string(effect) + ".json"), std::ios::binary) << sample.json;
    for (const auto& [file, bytes] : sample.pages) std::ofstream(folder / file, std::ios::binary) << bytes;
  }
  return std::make_shared<Game>();
}

}  // namespace

VORL_GALLERY_RECORD(PreviewRichEffectDialog, "room_enter", DownloadedRichEffectsRecord)
VORL_GALLERY_RECORD(PreviewRichEffectDialog, "xxl", DownloadedRichEffectsRecord)
// The seat previews: the app's record hands the dialogs the room's seats.
VORL_GALLERY_RECORD(PreviewRichEffectDialog, "player_choose", DownloadedRichEffectsRecord)
VORL_GALLERY_RECORD(PreviewMutualVorlAnimatedDialog, "how_to_get", [] { return std::make_shared<Game>(); })
VORL_GALLERY_RECORD(PreviewMutualVorlAnimatedDialog, "animation_only", [] { return std::make_shared<Game>(); })

// The sale with a day and a half left, on the server clock the rich-effect offers count on.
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
                            std::to_string(Network::ServerTime::realtimeSinceStartup() + 129600) + R"(,"offersData":[)" +
                            packOf("rich_effect_week", "7 days") + "," + packOf("rich_effect_forever", "For ever") + "]}}";
  Config::ModulesConfig::instance().Setup();
  Config::ModulesConfig::instance().UpdateModules({{"rich_effects", true, {offer}}});
  return std::any(std::string("auto"));
})
VORL_GALLERY_RECORD(RichEffectOffersDialog, "silver_car", RichEffectSaleRecord)

}  // namespace Vorl::FeatureDialogs
