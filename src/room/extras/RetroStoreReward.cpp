/*
 * Shows one prize of a purchased bundle and animates it into view. The factory picks the kind of
 * prize, and the item then hides its parts, shows the one view that fits and sets the name's text.
 * The name stays hidden until the animation has grown the background and fades it in, so a full
 * reveal takes the prizes first and the animation after.
 */
#include "room/extras/RetroStoreReward.h"

#include <stdexcept>

#include "app/shell/LocalizationData.h"
#include "net/records/PathTemplateRecords.h"
#include "net/records/RewardRecords.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Tween.h"
#include "engine/ui/UiElements.h"
#include "room/extras/MessageStickerView.h"
#include "ui/widgets/player/GoodViews.h"
#include "ui/widgets/player/PlayerIconVariants.h"
#include "ui/framework/DeclaredPartsBinding.h"

VORL_PART_BINDING(engine::Text);
VORL_PART_BINDING(engine::RectTransform);
VORL_PART_BINDING(Vorl::Widgets::PlayerIconGoodView);
VORL_PART_BINDING(Vorl::Widgets::GoodView);
VORL_PART_BINDING(Vorl::MessageStickerView);

namespace Vorl {

namespace {
// Registration runs as this constant is initialized; its value is never read, hence the attribute.
[[maybe_unused]] const bool kRetroStoreRewardItemRegistered = [] {
  engine::ComponentRegistry::Register<RetroStoreRewardItem>("RetroStoreRewardItem");
  return true;
}();

std::string RetroRewardText(const char* key, const char* fallback) { return Shell::LocalizationData::instance().GetString(key, fallback); }

// Parts are optional in the template, so a missing one is passed over.
void Show(engine::Component* part, bool shown) {
  if (part) part->sceneObject()->SetActive(shown);
}

constexpr float kGrownHeight = 184.0f;
constexpr float kGrowTime = 0.5f;
}  // namespace

void RetroStoreRewardItem::OnCreated() {}

// Binds on first use, from whichever of Initialize or PlayAnimation comes first; OnCreated does
// nothing. The flag keeps later calls from binding again.
void RetroStoreRewardItem::Bind() {
  if (_bound) return;
  _bound = true;
  BindDeclaredParts(engine::TemplateParts(sceneObject()));
}

void RetroStoreRewardItem::ShowPrizes(const PrizesBasic& prizes, const UI::IMessageStickers* stickers) {
  Initialize(RetroStoreRewardFactory::KindOf(prizes), prizes, stickers);
}

void RetroStoreRewardItem::Initialize(RetroStoreRewardViewType kind, const PrizesBasic& prizes,
                                      const UI::IMessageStickers* stickers) {
  Bind();
  // An item may be shown again with another kind, so whatever the last prize left visible is
  // hidden first. For None that is all that happens.
  Show(_playerIconGoodView, false);
  Show(_goodView, false);
  Show(_messageStickerView, false);
  Show(_nameText, false);
  std::string name;
  switch (kind) {
    case RetroStoreRewardViewType::None:
      return;
    case RetroStoreRewardViewType::Frame: {
      // The kind must match the bundle: `front()` on an empty list is undefined behaviour.
      // ShowPrizes meets this by taking the kind from KindOf.
      const ExpiredGood& good = prizes.goods.front();
      Show(_playerIconGoodView, true);
      if (_playerIconGoodView) _playerIconGoodView->Initialize(good);
      // The placeholder is filled after translation: with the fallback text and a display level of
      // 7, "{amount} lvl." becomes "7 lvl.".
      name = Config::ReplaceAll(RetroRewardText("ostrel_level_abb_title", "{amount} lvl."), "{amount}", std::to_string(good.displayLevel));
      break;
    }
    case RetroStoreRewardViewType::Good: {
      const ExpiredGood& good = prizes.goods.front();
      Show(_goodView, true);
      if (_goodView) _goodView->Initialize(good, false);
      // Type 0 never gets here by way of KindOf, which makes it a Frame. A type without a case
      // leaves the name empty, which clears the text of an earlier prize.
      switch (static_cast<int>(good.type)) {
        case 1: name = RetroRewardText("hat", "Hat"); break;
        case 2: name = RetroRewardText("icon", "Icon"); break;
        case 4: name = RetroRewardText("ostrel_profile_background", "Profile Background"); break;
        default: break;
      }
      break;
    }
    case RetroStoreRewardViewType::Bottle: {
      // Bottles come as bare numbers, so a good is made up for the shared good view: bottle 12
      // becomes id "12" with type 3.
      ExpiredGood bottle;
      bottle.id = std::to_string(prizes.bottles.front());
      bottle.type = static_cast<Artifact::Type>(3);
      Show(_goodView, true);
      if (_goodView) _goodView->Initialize(bottle, false);
      name = RetroRewardText("ostrel_bottle", "Bottle");
      break;
    }
    case RetroStoreRewardViewType::MessageStickers:
      Show(_messageStickerView, true);
      if (_messageStickerView) _messageStickerView->Initialize(stickers, prizes.messageStickers.front(), nullptr, true);
      name = RetroRewardText("ostrel_message_stickers_last_message", "Sticker");
      break;
    default:
      // Reached only by a value outside the enum, after the parts have been hidden.
      throw std::out_of_range("rewardType");
  }
  if (_nameText) _nameText->SetText(name);
}

void RetroStoreRewardItem::PlayAnimation() {
  Bind();
  // Alpha drops to 0 before the text is activated, so the name doesn't flash at full strength
  // before its fade.
  auto grown = [this] {
    if (!_nameText) return;
    _nameText->SetAlpha(0);
    _nameText->sceneObject()->SetActive(true);
    engine::Tweens::Fade(_nameText, 1.0f, kGrowTime).SetEase(engine::Ease::OutQuart).SetLink(this);
  };
  // With nothing to grow, the name fades in straight away.
  if (!_background) {
    grown();
    return;
  }
  // Only the height changes: a background of 300 by 100 grows to 300 by 184. The name waits for
  // the end of this tween, and both tweens are linked to the item whose pointer the callback
  // holds.
  const engine::Vector2 size = _background->sizeDelta();
  engine::Tweens::Size(_background, {size.x, kGrownHeight}, kGrowTime).SetEase(engine::Ease::InQuart).SetLink(this).OnComplete(grown);
}

// Goods win over bottles and bottles over stickers, and only the first good decides between Frame
// and Good. A bundle with a good of type 0 and a bottle is therefore a Frame, and the bottle isn't
// shown.
RetroStoreRewardViewType RetroStoreRewardFactory::KindOf(const PrizesBasic& prizes) {
  if (!prizes.goods.empty())
    return static_cast<int>(prizes.goods.front().type) == 0 ? RetroStoreRewardViewType::Frame : RetroStoreRewardViewType::Good;
  if (!prizes.bottles.empty()) return RetroStoreRewardViewType::Bottle;
  if (!prizes.messageStickers.empty()) return RetroStoreRewardViewType::MessageStickers;
  return RetroStoreRewardViewType::None;
}

}  // namespace Vorl
