#include "dialogs/progress/LootPrizesDialog.h"

#include <vector>

#include "core/reactive/CoroutinesHost.h"
#include "core/utils/common/Resolution.h"
#include "core/utils/text/LocalizationData.h"
#include "data/config/GameConfig.h"
#include "data/config/Gifts.h"
#include "data/config/InventoryConfig.h"
#include "engine/loop/Scene.h"
#include "engine/ui/Markup.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TemplateValue.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "net/records/LeaguesClansRecords.h"
#include "net/records/NameWithIconsData.h"
#include "net/records/ShortProfile.h"
#include "progress/leagues/LeaguesCommon.h"
#include "ui/framework/Gallery.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/dialog_keys/ProgressDialogKeys.h"
#include "ui/widgets/ProductSlotWithHint.h"
#include "ui/widgets/player/GoodsAvatarSlot.h"

namespace Vorl::FeatureDialogs {

VORL_DIALOG_RESOURCE(LootPrizesDialog, "LootPrizesDlg", LootPrizesDialogView)
VORL_DIALOG_ANSWERS(UI::LootPrizesDialogKey, LootPrizesDialog)
VORL_GALLERY_SAMPLE(LootPrizesDialog, "second place", [] {
  auto prizes = std::make_shared<RangePrizes>();
  prizes->rewardTotalCoins = 12500;
  prizes->defaultGroup = std::make_shared<RangePrizes::Group>();
  prizes->defaultGroup->goods = {{Artifact::Type::Frames, "3", 0}, {Artifact::Type::Hats, "7", 86400}};
  ProductsRange coins;
  coins.type = ProductType::Coins;
  coins.range = {500, 2000};
  prizes->defaultGroup->products = {coins};
  prizes->defaultGroup->freeGifts = {{12, {1, 3}}};
  prizes->defaultGroup->uniqueGifts = {{40}};
  auto profile = std::make_shared<ShortProfile>();
  profile->firstName = "Lea";
  profile->gender = Gender::Female;
  return std::any(LootDataForPopup(2, prizes, nullptr, profile));
})

namespace {
std::string LootText(const std::string& key, const std::string& fallback) {
  return LocalizationData::instance().GetString(key, fallback);
}

const Config::InventoryConfig* LootInventory() {
  const GameConfig* config = GameConfig::hasInstance() ? GameConfig::instance() : nullptr;
  return config ? config->inventory.get() : nullptr;
}

std::string LootGoodImageUrl(const RangePrizes::Good& good, Gender gender) {
  const Config::InventoryConfig* inventory = LootInventory();
  if (!inventory) return {};
  switch (good.type) {
    case Artifact::Type::Icons:
      return inventory->GetIconUrl(good.id, IconSize::Large);
    case Artifact::Type::Hats:
    case Artifact::Type::Frames:
      return inventory->GetGoodStaticUrl(good.type, good.id, gender);
    default:
      return {};
  }
}

size_t ActiveChildren(const engine::SceneObject* container) {
  size_t n = 0;
  if (container)
    for (const engine::SceneObject* child : container->children()) n += child->isActive();
  return n;
}

void Shown(engine::SceneObject* object, bool shown) {
  if (object && object->isActive() != shown) object->SetActive(shown);
}

// A prize cell's caption is our own format around the names, so it is set as markup.
void SetCaption(engine::Text* caption, const engine::Markup& markup) {
  if (!caption) return;
  caption->SetMarkup(markup);
  Shown(caption->sceneObject(), !markup.empty());
}
}  // namespace

LootPrizesDialogView::~LootPrizesDialogView() {
  Merovint::Utils::CoroutinesHost::StopCoroutine(_appearRoutine);
  ReleaseReferenceButton();
}

void LootPrizesDialogView::BindTemplateParts(const engine::TemplateParts& parts) {
  UI::AnimatedAppearDialogView<LootPrizesDialog>::BindTemplateParts(parts);
  _guaranteedRewardsContainer = {_goodsContainer, _productsContainer, _giftsContainer};
  _lootSeparators = {_goodsProductsSeparator, _productsGiftsSeparator};
  engine::SceneObject* root = sceneObject();
  _frameSlotPrefab = engine::Prefabs::FindTemplate(root, "_frameSlotPrefab");
  _goodsSlotPrefab = engine::Prefabs::FindTemplate(root, "_goodsSlotPrefab");
  _productSlotPrefab = engine::Prefabs::FindTemplate(root, "_productSlotPrefab");
  _giftSlotPrefab = engine::Prefabs::FindTemplate(root, "_giftSlotPrefab");
  auto color = [root](const char* name, engine::Color& into) {
    if (std::optional<std::string> text = engine::TemplateValue(root, name))
      if (std::optional<engine::Color> c = engine::Color::ParseHtml(*text)) into = *c;
  };
  color("firstPlaceColor", _firstPlaceColor);
  color("notFirstPlaceColor", _notFirstPlaceColor);
}

void LootPrizesDialogView::Initialize(const LootDataForPopup& lootData) {
  SetupReferenceButton(lootData.Button);
  Setup(lootData.LevelPlaceId, lootData.LootPrizes, lootData.Profile);
}

void LootPrizesDialogView::SetupReferenceButton(engine::Button* button) {
  ReleaseReferenceButton();
  if (!button) return;
  _referenceButton = button->weak<engine::Button>();
  auto self = weak<LootPrizesDialogView>();
  _referenceListener = button->onClick.AddListener([self] {
    if (auto* view = self.get()) view->OnLootButtonClicked();
  });
  if (UI::UIManager::hasInstance()) UI::UIManager::instance()->BringUIToTop(button->sceneObject(), true, true, true);
}

void LootPrizesDialogView::ReleaseReferenceButton() {
  engine::Button* button = _referenceButton.get();
  _referenceButton = {};
  if (!button) return;
  if (UI::UIManager::hasInstance()) UI::UIManager::instance()->PullUIBack(button->sceneObject());
  button->onClick.RemoveListener(_referenceListener);
  _referenceListener = 0;
}

std::string LootPrizesDialogView::Caption(const std::string& key, const std::string& fallback) const {
  return _smallScreen ? std::string() : LootText(key, fallback);
}

void LootPrizesDialogView::Setup(int32_t levelPlaceId, const std::shared_ptr<RangePrizes>& lootPrizes,
                                 const std::shared_ptr<ShortProfile>& profile) {
  _smallScreen = Utils::Resolution::IsLessThenXhdpi();
  for (engine::SceneObject* separator : _lootSeparators) Shown(separator, false);
  const bool topPlace = levelPlaceId < 3;
  if (_placeText) {
    _placeText->SetText(std::to_string(levelPlaceId));
    _placeText->SetColor(topPlace ? _firstPlaceColor : _notFirstPlaceColor);
  }
  if (_placeHeaderText)
    _placeHeaderText->SetText(topPlace ? LootText("total_value_award", "The total value of the award")
                                       : LootText("total_value_award_upto", "The total value of the award ut to"));
  Shown(_placeIcon, topPlace);
  if (_overalRewardValueText) _overalRewardValueText->SetText(std::to_string(lootPrizes ? lootPrizes->rewardTotalCoins : 0));

  std::vector<engine::SceneObject*> spareFrames = LeaguesCommon::SpareCells<Widgets::GoodsAvatarSlot>(GoodsContainer());
  std::vector<engine::SceneObject*> spareGoods = LeaguesCommon::SpareCells<PrizeIcon>(GoodsContainer());
  std::vector<engine::SceneObject*> spareProducts = LeaguesCommon::SpareCells<Payments::ProductSlotWithHint>(ProductsContainer());
  std::vector<engine::SceneObject*> spareGifts = LeaguesCommon::SpareCells<PrizeIcon>(GiftsContainer());
  const RangePrizes::Group* group = lootPrizes ? lootPrizes->defaultGroup.get() : nullptr;
  if (!group) return;
  const Gender gender = profile ? profile->gender : Gender::Male;
  const std::shared_ptr<UserPhoto> photo = profile ? profile->photo : nullptr;
  const auto unique = [this](const std::string& name) { return engine::Markup::Format(_uniqueFormat, {{"{0}", name}}); };
  const auto ranged = [this](const std::string& name, int32_t min, int32_t max) {
    return engine::Markup::Format(_rangedFormat, {{"{0}", name}, {"{1}", std::to_string(min)}, {"{2}", std::to_string(max)}});
  };

  engine::SceneObject* lastFrame = nullptr;
  for (const RangePrizes::Good& good : group->goods) {
    if (good.type == Artifact::Type::Frames) {
      engine::SceneObject* cell = LeaguesCommon::TakeOrMake(spareFrames, _frameSlotPrefab, GoodsContainer());
      auto* slot = cell ? cell->FindComponent<Widgets::GoodsAvatarSlot>() : nullptr;
      if (!slot) continue;
      ExpiredGood frame;
      frame.type = Artifact::Type::Frames;
      frame.id = good.id;
      frame.level = 1;
      slot->Initialize(photo, gender, "", &frame, nullptr, nullptr, 0);
      // The cell is taken from the spares or made from its prefab here: its caption is its own.
      engine::SceneObject* caption = cell->FindChild("_caption");
      SetCaption(caption ? caption->FindComponent<engine::Text>() : nullptr, unique(Caption("frame", "Frame")));
      lastFrame = cell;
      continue;
    }
    engine::SceneObject* cell = LeaguesCommon::TakeOrMake(spareGoods, _goodsSlotPrefab, GoodsContainer());
    auto* icon = cell ? cell->FindComponent<PrizeIcon>() : nullptr;
    if (!icon) continue;
    icon->Initialize("", LootGoodImageUrl(good, gender), "", "", 0);
    const bool hat = good.type == Artifact::Type::Hats;
    SetCaption(icon->caption(), unique(hat ? Caption("hat", "Hat") : Caption("icon", "Icon")));
  }
  if (lastFrame)
    if (auto* rect = engine::RectTransform::Of(lastFrame)) rect->SetSiblingIndex(0);

  for (const ProductsRange& range : group->products) {
    if (range.type == ProductType::Music) continue;
    engine::SceneObject* cell = LeaguesCommon::TakeOrMake(spareProducts, _productSlotPrefab, ProductsContainer());
    auto* slot = cell ? cell->FindComponent<Payments::ProductSlotWithHint>() : nullptr;
    if (!slot) continue;
    slot->Initialize(range.type, 0, ProductSize::middle);
    const std::string name = _smallScreen ? std::string() : GameConfig::GetProductName(static_cast<int>(range.type));
    SetCaption(slot->countText(), ranged(name, range.min(), range.max()));
  }

  const auto giftIcon = [&](uint32_t id, const engine::Markup& caption) {
    engine::SceneObject* cell = LeaguesCommon::TakeOrMake(spareGifts, _giftSlotPrefab, GiftsContainer());
    auto* icon = cell ? cell->FindComponent<PrizeIcon>() : nullptr;
    if (!icon) return;
    icon->Initialize("", Config::Gifts::GetGiftImageUrl(std::to_string(id)), "", "", 0);
    SetCaption(icon->caption(), caption);
  };
  for (const FreeGiftsRange& gifts : group->freeGifts) {
    const int32_t min = gifts.range.size() > 0 ? gifts.range[0] : 0;
    const int32_t max = gifts.range.size() > 1 ? gifts.range[1] : min;
    giftIcon(gifts.id, ranged(Caption("gifts", "Gifts"), min, max));
  }
  for (const UniqueGifts& gift : group->uniqueGifts) giftIcon(gift.id, unique(Caption("unique_gifts", "Unique gifts")));

  Shown(GoodsProductsSeparator(), ActiveChildren(GoodsContainer()) > 0 && ActiveChildren(ProductsContainer()) > 0);
  Shown(ProductsGiftsSeparator(), ActiveChildren(ProductsContainer()) > 0 && ActiveChildren(GiftsContainer()) > 0);
}

void LootPrizesDialogView::OnShow() {
  Merovint::Utils::CoroutinesHost::StopCoroutine(_appearRoutine);
  _appearRoutine = Merovint::Utils::CoroutinesHost::StartCoroutine(AlignAndAppear());
}

engine::Routine LootPrizesDialogView::AlignAndAppear() {
  auto self = weak<LootPrizesDialogView>();
  co_await engine::WaitSeconds(0.15f);
  LootPrizesDialogView* view = self.get();
  if (!view) co_return;
  view->UpdateArrowPositionBasedOnButton();
  view->UpdateDialogPositionBasedOnArrow();
  view->UI::AnimatedAppearDialogView<LootPrizesDialog>::OnShow();
  // The dialog reaches the top layer after the button was lifted there, so it would take the
  // button's presses: the button goes over it again, for its second press to close the popup.
  if (engine::Button* button = view->_referenceButton.get())
    if (auto* rect = engine::RectTransform::Of(button->sceneObject())) rect->RaiseOnTopLayer();
}

void LootPrizesDialogView::UpdateArrowPositionBasedOnButton() {
  engine::Button* button = _referenceButton.get();
  engine::RectTransform* arrow = _arrow ? engine::RectTransform::Of(_arrow) : nullptr;
  engine::RectTransform* anchor = button ? engine::RectTransform::Of(button->sceneObject()) : nullptr;
  if (!arrow || !anchor) return;
  // In the button's space the arrow's origin goes to the button's height; its x stays.
  engine::Vector3 position = arrow->position();
  position.y = anchor->position().y;
  arrow->SetPosition(position);
}

void LootPrizesDialogView::UpdateDialogPositionBasedOnArrow() {
  engine::RectTransform* arrow = _arrow ? engine::RectTransform::Of(_arrow) : nullptr;
  engine::RectTransform* body = _popupBody ? engine::RectTransform::Of(_popupBody) : nullptr;
  engine::RectTransform* dialog = engine::RectTransform::Of(sceneObject());
  if (!arrow || !body || !dialog || !_referenceButton.get()) return;
  const float origin = dialog->position().y;
  const auto span = [origin](const engine::RectTransform* rect) {
    const auto corners = rect->worldCorners();
    return std::pair<float, float>{corners[0].y - origin, corners[1].y - origin};
  };
  const auto [arrowMin, arrowMax] = span(arrow);
  const auto [bodyMin, bodyMax] = span(body);
  // The card moves the least way that makes it span the arrow. The heights are compared signed:
  // compared by their distances from the middle, a button below the middle would raise the card
  // away from the arrow instead of lowering it.
  engine::Vector3 position = body->position();
  if (bodyMin > arrowMin) position.y -= bodyMin - arrowMin;
  else if (bodyMax < arrowMax) position.y += arrowMax - bodyMax;
  body->SetPosition(position);
  _relativeRectMidY = (position.y - origin);
}

void LootPrizesDialogView::OnLootButtonClicked() { Hide(); }

void LootPrizesDialogView::OnHide() {
  UI::AnimatedAppearDialogView<LootPrizesDialog>::OnHide();
  ReleaseReferenceButton();
}

}  // namespace Vorl::FeatureDialogs
