/*
 * Fills cells that show the items of a reward bundle in four looks: full cards, hint lines, top
 * cells and small table cells. Each Init binds the cell's parts first, then finds its item by
 * index, or by subtype for grouped pets, and writes the picture and title. Parts are optional, so
 * each is tested before use, and an index that matches nothing ends the call with nothing written.
 * The two compact effect cells share a base that keeps a copy of the effect, so a later tap can
 * preview it. A static initializer at the end registers the concrete views by name.
 */
#include "progress/events/EventPrizeViews.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <optional>
#include <vector>

#include "analytics/Statistic.h"
#include "core/utils/common/Extensions.h"
#include "core/utils/text/DateTime.h"
#include "core/utils/text/DateUtils.h"
#include "data/config/GameConfig.h"
#include "data/config/InventoryConfig.h"
#include "data/player/ProductTexts.h"
#include "engine/ui/Markup.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/UiElements.h"
#include "net/records/RewardRecords.h"
#include "progress/events/EventContestController.h"
#include "progress/leagues/LeagueRewardEffect.h"
#include "progress/pets/PetsResourcesProvider.h"
#include "ui/dialogs/common/DialogSupport.h"
#include "ui/framework/DeclaredPartsBinding.h"
#include "ui/framework/LobbyControllers.h"
#include "ui/framework/Openers.h"
#include "ui/framework/dialog_keys/ShopDialogKeys.h"
#include "ui/widgets/ProductViews.h"
#include "ui/widgets/RemoteRawImage.h"

namespace Vorl {

VORL_PART_BINDING(UI::ProductViewAdditionalImage);
VORL_PART_BINDING(LeagueRewardEffect);
VORL_PART_BINDING(PrizeIcon);

namespace {

// "Room enter" and the like, as the inventory names an effect's category.
std::string EventPrizeEffectCategory(EffectType type) {
  std::string key = "ostrel_inventory_effects_category_";
  // The cast to unsigned char is needed because tolower is undefined for negative char values. The
  // lowercased type name completes the localization key.
  for (const char* c = GetTypeString(type); *c; ++c) key += static_cast<char>(std::tolower(static_cast<unsigned char>(*c)));
  return UI::Dialogs::Loc(key, "Effect");
}

// The idx-th effect of the bundle in the order the factory counts them, with its kind set.
// The first of the bundle's pets of that subtype, and how many of them it holds.
const Pet* EventPrizeFirstPet(const PrizesBasic& prize, int subtype, int& count) {
  // The count is reset before the scan, so a subtype with no pets gives null and 0. With pets of
  // subtypes 2, 5, 2 and a wanted subtype of 2, the result is the pet at index 0 and a count of 2.
  const Pet* first = nullptr;
  count = 0;
  for (const Pet& pet : prize.pets) {
    if (pet.subtype != subtype) continue;
    if (!first) first = &pet;
    ++count;
  }
  return first;
}

// The pet kind's tiny gallery picture over the cell's stand-in.
void ShowEventPrizePetIcon(::RemoteRawImage* icon, const Pet* pet) {
  if (!icon || !pet) return;
  const std::string url = PetsResourcesProvider::GetPetGalleryIconUrl(pet, PetGalleryIconSize::tiny);
  // A picture the icon already holds is not loaded again when the cell is filled a second time
  // with the same pet.
  if (!url.empty() && icon->url() != url) icon->Load(url, 0.3f);
}

// The list is flattened from a local copy and the item is returned by value, since the vector it
// sits in ends with the call. A negative index or one past the end gives nullopt; the sign is
// tested first because the cast would turn -1 into a huge number.
std::optional<EffectItem> EventPrizeEffectAt(const PrizesBasic& prize, int idx) {
  EffectsList effects = prize.effects;
  std::vector<EffectItem> all = effects.allEffects();
  if (idx < 0 || static_cast<size_t>(idx) >= all.size()) return std::nullopt;
  return all[static_cast<size_t>(idx)];
}

}  // namespace

// The views don't bind on creation, so every Init must reach this, directly or through ShowEffect,
// before it touches a part. Until then the part pointers can't be relied on.
void PrizeViewBase::BindView() { BindDeclaredParts(engine::TemplateParts(sceneObject())); }

void PrizeViewBase::SetTitle(const std::string& text) {
  // Server names (a pet's, an effect's) are shown as they came, never as markup.
  if (_titleText) _titleText->SetText(text);
}

// A good's picture from the inventory catalogue by its group; empty for another group.
std::string EventPrizeGoodPicture(const ExpiredGood& good) {
  // Without a loaded config or an inventory in it the picture address is empty, the same answer as
  // for an unlisted group. Hats and frames are looked up by the player's gender as well as by id,
  // icons by id alone.
  const Config::InventoryConfig* inventory = GameConfig::hasInstance() ? GameConfig::instance()->inventory.get() : nullptr;
  if (!inventory) return {};
  switch (good.type) {
    case Artifact::Type::Icons: return inventory->GetIconUrl(good.id, IconSize::Large);
    case Artifact::Type::Hats: return inventory->GetHatStaticUrl(good.id, PrizeTexts::PlayerGender());
    case Artifact::Type::Frames: return inventory->GetFrameStaticUrl(good.id, PrizeTexts::PlayerGender());
    default: return {};
  }
}

void PrizeViewProduct::Init(const PrizesBasic& prize, int idx) {
  BindView();
  if (idx < 0 || static_cast<size_t>(idx) >= prize.products.size()) return;
  const ProductBasic& product = prize.products[static_cast<size_t>(idx)];
  if (_product) _product->Initialize(product);
  SetTitle(Utils::Extensions::ProductToLocalizedString(product.id));
  // Coins show the bare number and other products a multiplier: a count of 50 reads "50" for coins
  // and "x50" for anything else.
  if (_amount) _amount->SetText((product.id == ProductType::Coins ? "" : "x") + std::to_string(product.count));
}

void PrizeViewGood::Init(const PrizesBasic& prize, int idx) {
  BindView();
  if (idx < 0 || static_cast<size_t>(idx) >= prize.goods.size()) return;
  const ExpiredGood& good = prize.goods[static_cast<size_t>(idx)];
  // The key also decides whether there is a title: a good that is no icon, hat or frame has a null
  // key and gets an empty title, so the fallback chosen for it is never shown.
  const char* key = good.type == Artifact::Type::Icons ? "icon" : good.type == Artifact::Type::Hats ? "hat" : good.type == Artifact::Type::Frames ? "frame" : nullptr;
  const char* fallback = good.type == Artifact::Type::Icons ? "Icon" : good.type == Artifact::Type::Hats ? "Hat" : "Frame";
  if (_icon) _icon->Initialize(std::string(), EventPrizeGoodPicture(good), std::string(), std::string(), 0);
  SetTitle(key ? UI::Dialogs::Loc(key, fallback) : std::string());
}

// Here idx is a position in the pet list, so each pet gets its own card; PrizeHintPet and
// PrizeHelixPet take a subtype instead.
void PrizeViewPet::Init(const PrizesBasic& prize, int idx) {
  BindView();
  if (idx >= 0 && static_cast<size_t>(idx) < prize.pets.size()) SetTitle(prize.pets[static_cast<size_t>(idx)].name);
}

void PrizeViewEffect::Init(const PrizesBasic& prize, int idx) {
  BindView();
  const std::optional<EffectItem> effect = EventPrizeEffectAt(prize, idx);
  if (!effect) return;
  if (_effect) _effect->Initialize(*effect);
  SetTitle(EventPrizeEffectCategory(effect->type));
  // A permanent effect has no time to show.
  if (_timePanel) _timePanel->SetActive(effect->duration != 0);
  // With a duration of 0 the text keeps its old value, which stays out of sight if it sits in the
  // hidden panel.
  if (_time && effect->duration != 0) _time->SetText(Utils::Extensions::IntToLocalizeApproxTimeString(effect->duration));
}

bool PrizeViewEffect::timeShown() const { return _timePanel && _timePanel->isActive(); }

void PrizeViewEffectPiece::Init(const PrizesBasic& prize, int idx) {
  BindView();
  if (idx < 0 || static_cast<size_t>(idx) >= prize.pieceItems.size()) return;
  const PieceItem& piece = prize.pieceItems[static_cast<size_t>(idx)];
  // Only the piece sign is parsed as markup; the number is added as plain text.
  if (_amount) _amount->SetMarkup(engine::Markup(":piece:x") + engine::Markup::Plain(std::to_string(piece.amount)));
  // The effect the pieces lead to: the first of their collector's, when the event has one.
  std::optional<EffectItem> effect;
  // The controller, the collector for this piece type and its effects can each be absent. Any of
  // these, or an empty effect list, leaves the effect unset.
  const EventContestController* events = UI::LobbyControllers::Get().eventContest;
  if (const Config::PieceCollector* collector = events ? events->GetPieceCollectorByType(piece.type) : nullptr)
    if (collector->effects) {
      EffectsList list = *collector->effects;
      const std::vector<EffectItem> all = list.allEffects();
      if (!all.empty()) effect = all.front();
    }
  // The preview is switched both ways, so a cell filled again shows it once more when an effect is
  // found. Without an effect the amount is still written, but the title is left alone.
  if (_preview) _preview->sceneObject()->SetActive(effect.has_value());
  if (!effect) return;
  if (_preview) _preview->Initialize(*effect);
  // Room enter and room exit effects have their own localized titles; any other kind takes the
  // fixed text below.
  const char* key = effect->type == EffectType::RoomEnter  ? "ostrel_event_contest_piece_room_enter"
                    : effect->type == EffectType::RoomExit ? "ostrel_event_contest_piece_room_exit"
                                                           : nullptr;
  SetTitle(key ? UI::Dialogs::Loc(key, "Piece of effect") : std::string("Piece of effect"));
}

bool PrizeViewEffectPiece::previewShown() const { return _preview && _preview->sceneObject()->isActive(); }

void PrizeHintProduct::Init(const PrizesBasic& prize, int idx) {
  BindView();
  if (idx < 0 || static_cast<size_t>(idx) >= prize.products.size()) return;
  const ProductBasic& product = prize.products[static_cast<size_t>(idx)];
  if (_product) _product->Initialize(product);
  // The count follows the name on the same line, so this look needs no amount part: a count of 5
  // ends the line with "— 5".
  SetTitle(Utils::Extensions::ProductToLocalizedString(product.id) + " — " + std::to_string(product.count));
}

void PrizeHintEffect::Init(const PrizesBasic& prize, int idx) {
  BindView();
  const std::optional<EffectItem> effect = EventPrizeEffectAt(prize, idx);
  if (!effect) return;
  if (_effect) _effect->Initialize(*effect);
  // A duration of 0 means permanent and is written as a word, because this look has no separate
  // panel or sign for it.
  const std::string time = effect->duration == 0 ? UI::Dialogs::Loc("ostrel_forever", "forever")
                                                   : Utils::Extensions::IntToLocalizeApproxTimeString(effect->duration);
  SetTitle(EventPrizeEffectCategory(effect->type) + " — " + time);
}

void PrizeHintPet::Init(const PrizesBasic& prize, int idx) {
  BindView();
  int count = 0;
  // The idx is a subtype, so it needs no range check: an unmatched one returns null, and both the
  // title and the picture are then skipped.
  const Pet* first = EventPrizeFirstPet(prize, idx, count);
  if (first) SetTitle(first->name + " — " + std::to_string(count));
  ShowEventPrizePetIcon(_petIcon, first);
}

namespace {
// "3d": whole days, as the top look writes a time.
std::string EventPrizeDays(int64_t seconds) {
  // The clamp comes before the narrowing to int. A time already past, such as -5 seconds, counts
  // as 0, and one beyond INT32_MAX is capped instead of wrapping to a negative number.
  return Utils::Extensions::IntToApproxDaysString(static_cast<int>(std::clamp<int64_t>(seconds, 0, INT32_MAX))) +
         UI::Dialogs::Loc("day_short", "d");
}

}  // namespace

// Copies the effect into the cell and returns a pointer to that copy. The pointer lives as long as
// the cell, and the next successful call overwrites what it points to. Callers must test for null
// before reading the duration.
const EffectItem* PrizeEffectCell::ShowEffect(const PrizesBasic& prize, int idx) {
  BindView();
  const std::optional<EffectItem> effect = EventPrizeEffectAt(prize, idx);
  if (!effect) return nullptr;
  _shown = *effect;
  if (_effect) _effect->Initialize(_shown);
  return &_shown;
}

void PrizeEffectCell::PreviewShown() const {
  // An effect id of 0 counts as nothing to preview. This matters for a press on a cell that was
  // never given an effect.
  if (_shown.effectId == 0) return;
  // The owner's callback replaces the dialog, so one press never triggers both.
  if (_onPreviewClick) {
    _onPreviewClick(_shown.type, _shown.version, _shown.effectId);
    return;
  }
  if (!UI::Openers::hasInstance()) return;
  UI::PreviewRichEffectParameters preview;
  preview.id = _shown.effectId;
  preview.type = _shown.type;
  preview.version = _shown.version;
  UI::Openers::instance()->ShowDialogOverOthers<UI::PreviewRichEffectDialogKey>(preview);
}

void PrizeTopViewEffect::Init(const PrizesBasic& prize, int idx) {
  const EffectItem* effect = ShowEffect(prize, idx);
  if (!effect) return;
  const bool forever = effect->duration == 0;
  // Sign and title are opposites and both are set on each fill: a duration of 0 shows the sign and
  // hides the title, while 86400 hides the sign and shows the days.
  if (_infinityIcon) _infinityIcon->SetActive(forever);
  if (engine::Text* title = titleText()) title->sceneObject()->SetActive(!forever);
  if (!forever) SetTitle(EventPrizeDays(effect->duration));
}

void PrizeTopViewEffect::OnPressed() {
  // The id is tested here as well as in PreviewShown so that an empty cell sends no click
  // statistic. The statistic goes out before the preview opens.
  if (shown().effectId == 0) return;
  Statistic::Send("rich_effects_clicks", std::to_string(shown().effectId), "PrizeTopViewEffect", GetTypeString(shown().type));
  PreviewShown();
}

void PrizeTopViewGood::Init(const PrizesBasic& prize, int idx) {
  BindView();
  if (idx < 0 || static_cast<size_t>(idx) >= prize.goods.size()) return;
  const ExpiredGood& good = prize.goods[static_cast<size_t>(idx)];
  if (_icon) _icon->Initialize(std::string(), EventPrizeGoodPicture(good), std::string(), std::string(), 0);
  // A finish time of -1 marks a good that never ends. Any other value is a moment in Unix time,
  // not a length, so the current time is subtracted: one that ends 172800 seconds from now passes
  // 172800 on, and one already over ends up as 0 days.
  const bool endless = good.finishTime == -1;
  if (engine::Text* title = titleText()) title->sceneObject()->SetActive(!endless);
  if (!endless) {
    const int64_t now = static_cast<int64_t>(Utils::DateUtils::ConvertToUnixTimestamp(Utils::DateTime::UtcNow()));
    SetTitle(EventPrizeDays(good.finishTime - now));
  }
}

void PrizeHelixProduct::Init(const PrizesBasic& prize, int idx) {
  BindView();
  if (idx < 0 || static_cast<size_t>(idx) >= prize.products.size()) return;
  const ProductBasic& product = prize.products[static_cast<size_t>(idx)];
  if (_product) _product->Initialize(product);
  // The count is written in its short form and without the "x" that the full card puts before it.
  SetTitle(Utils::Extensions::ToStringShort(product.count, 0));
}

// This cell shows the picture alone; neither the name nor the remaining time is written.
void PrizeHelixGood::Init(const PrizesBasic& prize, int idx) {
  BindView();
  if (idx < 0 || static_cast<size_t>(idx) >= prize.goods.size()) return;
  if (_icon) _icon->Initialize(std::string(), EventPrizeGoodPicture(prize.goods[static_cast<size_t>(idx)]), std::string(), std::string(), 0);
}

void PrizeHelixEffect::Init(const PrizesBasic& prize, int idx) {
  const EffectItem* effect = ShowEffect(prize, idx);
  if (!effect) return;
  const bool forever = effect->duration == 0;
  // The title and the forever text swap places on the same test, so a cell filled again with an
  // effect of the other sort doesn't keep both.
  if (engine::Text* title = titleText()) title->sceneObject()->SetActive(!forever);
  if (!forever) SetTitle(Utils::Extensions::IntToLocalizeApproxTimeString(effect->duration));
  if (_foreverText) _foreverText->SetActive(forever);
}


void PrizeHelixPet::Init(const PrizesBasic& prize, int idx) {
  BindView();
  int count = 0;
  const Pet* first = EventPrizeFirstPet(prize, idx, count);
  // Only the number is written, without the pet's name. A count above 0 goes together with a
  // non-null first pet, so title and picture are set or skipped as one.
  if (count > 0) SetTitle(std::to_string(count));
  ShowEventPrizePetIcon(_petIcon, first);
}

}  // namespace Vorl

namespace {
// The lambda runs during static initialization, and the constant exists only to make that happen,
// hence maybe_unused. PrizeViewBase and PrizeEffectCell are absent because they leave Init pure
// virtual and can't be created. A new concrete view needs its own entry here to be registered with
// the others.
[[maybe_unused]] const bool kEventPrizeViewsRegistered = [] {
  engine::ComponentRegistry::Register<Vorl::PrizeViewProduct>("PrizeViewProduct");
  engine::ComponentRegistry::Register<Vorl::PrizeViewGood>("PrizeViewGood");
  engine::ComponentRegistry::Register<Vorl::PrizeViewPet>("PrizeViewPet");
  engine::ComponentRegistry::Register<Vorl::PrizeViewEffect>("PrizeViewEffect");
  engine::ComponentRegistry::Register<Vorl::PrizeViewEffectPiece>("PrizeViewEffectPiece");
  engine::ComponentRegistry::Register<Vorl::PrizeHintProduct>("PrizeHintProduct");
  engine::ComponentRegistry::Register<Vorl::PrizeHintEffect>("PrizeHintEffect");
  engine::ComponentRegistry::Register<Vorl::PrizeHintPet>("PrizeHintPet");
  engine::ComponentRegistry::Register<Vorl::PrizeTopViewEffect>("PrizeTopViewEffect");
  engine::ComponentRegistry::Register<Vorl::PrizeTopViewGood>("PrizeTopViewGood");
  engine::ComponentRegistry::Register<Vorl::PrizeHelixProduct>("PrizeHelixProduct");
  engine::ComponentRegistry::Register<Vorl::PrizeHelixGood>("PrizeHelixGood");
  engine::ComponentRegistry::Register<Vorl::PrizeHelixEffect>("PrizeHelixEffect");
  engine::ComponentRegistry::Register<Vorl::PrizeHelixPet>("PrizeHelixPet");
  return true;
}();
}  // namespace
