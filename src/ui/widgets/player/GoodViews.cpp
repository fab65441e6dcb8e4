/*
 * Fills two small views of a good: a sticker with the rarity's flag and name, and a card with
 * picture, background and level. Looks come from the built-in rarity table, while names and
 * pictures come from the game config. Either source may be absent, and each part is optional, so
 * every step checks what it needs and the rest is still filled.
 */
#include "ui/widgets/player/GoodViews.h"

#include <cctype>

#include "core/utils/text/LocalizationData.h"
#include "data/config/GameConfig.h"
#include "data/config/InventoryConfig.h"
#include "net/records/StoreProductRecords.h"
#include "net/records/GoodsRecords.h"
#include "data/player/PlayerStats.h"
#include "net/records/Profile.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/UiElements.h"
#include "ui/widgets/RemoteRawImage.h"
#include "ui/widgets/WidgetParts.h"
#include "ui/widgets/player/FrameRarityData.h"
#include "ui/framework/DeclaredPartsBinding.h"

VORL_PART_BINDING(engine::Image);
VORL_PART_BINDING(engine::Text);
VORL_PART_BINDING(RemoteRawImage);

namespace Vorl::Widgets {

void RaritySticker::OnCreated() {
  BindDeclaredParts(engine::TemplateParts(sceneObject()));
}

void RaritySticker::Initialize(uint32_t rarity) {
  const FrameRarityData* table = FrameRarityData::instance();
  const RarityInfo* info = table ? table->Find(rarity) : nullptr;
  if (_rarityBg) {
    // An unknown rarity makes the flag transparent instead of deactivating its object. White
    // brings it back when the sticker is filled again with a known one.
    _rarityBg->SetColor(info ? engine::Color::white() : engine::Color::clear());
    if (info) _rarityBg->SetSprite(info->flag);
  }
  if (!_rarityText) return;
  if (info) _rarityText->SetColor(info->textColor);
  const Vorl::Config::RarityConfig* named = nullptr;
  if (Vorl::GameConfig::hasInstance())
    for (const auto& config : Vorl::GameConfig::instance()->rarity)
      if (config.id == rarity) {
        named = &config;
        break;
      }
  // The name depends on the server's config alone, so a rarity can show its flag with no text.
  // Setting the state both ways lets a reused sticker show its text again.
  _rarityText->sceneObject()->SetActive(named != nullptr);
  if (!named) return;
  std::string upper = named->name;
  // The cast matters because toupper is undefined for negative char values. It works byte by byte:
  // "Epic" becomes "EPIC".
  for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  _rarityText->SetText(upper);
}

void GoodView::OnCreated() {
  BindDeclaredParts(engine::TemplateParts(sceneObject()));
}

void GoodView::Initialize(const Vorl::ExpiredGood& good, bool isSelectable) {
  const Vorl::GameConfig* config = Vorl::GameConfig::hasInstance() ? Vorl::GameConfig::instance() : nullptr;
  if (_goodIconImage && config && config->inventory) {
    const Vorl::Profile* own = Vorl::PlayerStats::OwnProfile();
    // Without an own profile the male picture is taken.
    const Vorl::Gender gender = own ? own->gender : Vorl::Gender::Male;
    _goodIconImage->Load(config->inventory->GetGoodStaticUrl(good.type, good.id, gender), 0.3f, nullptr, nullptr, 1.0f);
  }
  if (_selectedCheckmark) _selectedCheckmark->SetActive(isSelectable);
  if (_rarityBg) {
    const uint32_t rarity = FrameRarityData::GetRarityOfGood(&good);
    // 0 stands for a good without rarity as well as for a failed catalogue lookup; both hide the
    // background.
    if (rarity == 0) {
      _rarityBg->sceneObject()->SetActive(false);
    } else if (const FrameRarityData* table = FrameRarityData::instance()) {
      // A rarity the table does not know keeps the card as it was.
      if (const RarityInfo* info = table->Find(rarity)) _rarityBg->SetSprite(info->frame);
    }
  }
  if (_levelText) {
    // Only frames show a level, though the text is set for every kind.
    _levelText->sceneObject()->SetActive(good.type == Vorl::Artifact::Type::Frames);
    std::string text = Vorl::LocalizationData::instance().GetString("ostrel_level_abb_title", "{amount} lvl.");
    const std::string amount = std::to_string(good.displayLevel);
    // 8 is the length of "{amount}". With level 7 the default text becomes "7 lvl."; a translation
    // without the placeholder is shown unchanged.
    if (size_t at = text.find("{amount}"); at != std::string::npos) text.replace(at, 8, amount);
    _levelText->SetText(text);
  }
}

}  // namespace Vorl::Widgets

namespace {
[[maybe_unused]] const bool kGoodViewsRegistered = [] {
  engine::ComponentRegistry::Register<Vorl::Widgets::RaritySticker>("RaritySticker");
  engine::ComponentRegistry::Register<Vorl::Widgets::GoodView>("GoodView");
  return true;
}();
}  // namespace
