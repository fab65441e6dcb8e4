/*
 * Picks which league sale sticker to show, runs its countdown and opens the matching dialog on a
 * tap; the album's sticker does the same for a single sale. The provider builds three sticker
 * objects that share its timer field, and its Setup asks them in turn whether their sale runs. The
 * first to agree becomes the current one, sets the timer and receives the taps. When the timer
 * ends, the provider hides itself. The album sticker takes its end time from the caller and is
 * shown by each Setup.
 */
#include "progress/leagues/LeagueSaleStickers.h"

#include "core/utils/text/DateUtils.h"
#include "data/config/PetRecords.h"
#include "data/config/PetStorageRecords.h"
#include "dialogs/games/RoomGameDialogs.h"
#include "dialogs/shop/MonetisationDialogs.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "progress/leagues/LeaguesCommon.h"
#include "shop/offers/SalesController.h"
#include "ui/facade/VorlUI.h"
#include "ui/widgets/TimerBase.h"

namespace Vorl {

using LeaguesCommon::Localized;
using LeaguesCommon::Replaced;
using LeaguesCommon::TheConfig;

namespace {

constexpr const char* kPlace = "fromLeague";

// Zero stands for no sale: it is returned when the configuration, the pets' part or its storage is
// absent, and the stickers treat only a positive time as available.
int64_t PetsLeaguePointsXnFinishTime() {
  const GameConfig* config = TheConfig();
  auto pets = config ? config->petsConfig() : nullptr;
  return pets && pets->petStorage ? pets->petStorage->leaguePointsXnFinishTime : 0;
}

template <class Dialog>
void OpenDialog() {
  // Without a UI instance the tap does nothing. The place string tells the dialog where it was
  // opened from.
  if (UI::VorlUI::hasInstance()) UI::VorlUI::instance()->ShowDialogImmediately<Dialog>(std::string(kPlace));
}

void SetAnimatedVisible(engine::SceneObject* object, engine::Animator* animator, bool visible) {
  // The animator plays the sticker in and out; the object itself goes only when it is hidden.
  if (visible) object->SetActive(true);
  if (animator) animator->SetBool("visible", visible);
  if (!visible) object->SetActive(false);
}

}  // namespace

void SaleStickerLeagueBase::SetEndTime(int64_t unixSeconds) const {
  // The stickers hold the address of the provider's timer field, not the timer, so one found after
  // they were built is still used. While the field is null the end time is dropped.
  if (*_timer) (*_timer)->SetEndTime(Utils::DateUtils::ConvertToDateTime(unixSeconds));
}

// ---- The three stickers

bool CombinedXnSaleStickerLeague::IsAvailable() const {
  const GameConfig* config = TheConfig();
  auto pets = config ? config->petsConfig() : nullptr;
  // This sale and the pets' own one share a finish time, and the flag tells them apart. With the
  // time at 500 and the flag on, both are available and the earlier one in the provider's order
  // wins; with the flag off, only the pets' sticker is.
  return pets && pets->isCombinedX2SaleEnabled && PetsLeaguePointsXnFinishTime() > 0;
}

void CombinedXnSaleStickerLeague::Setup() { SetEndTime(PetsLeaguePointsXnFinishTime()); }

void CombinedXnSaleStickerLeague::OnClickSaleSticker() { OpenDialog<FeatureDialogs::CombinedSalesX2Dialog>(); }

bool PetXnSaleStickerLeague::IsAvailable() const { return PetsLeaguePointsXnFinishTime() > 0; }

void PetXnSaleStickerLeague::Setup() { SetEndTime(PetsLeaguePointsXnFinishTime()); }

void PetXnSaleStickerLeague::OnClickSaleSticker() { OpenDialog<FeatureDialogs::PetsStorageDialog>(); }

bool SaleX2StickerLeague::IsAvailable() const { return _sale && _sale->isActive; }

void SaleX2StickerLeague::Setup() { SetEndTime(_sale ? _sale->finishTime : 0); }

void SaleX2StickerLeague::OnClickSaleSticker() { OpenDialog<FeatureDialogs::SalesX2Dialog>(); }

// ---- Provider

void LeagueStickerProvider::OnCreated() { Bind(); }

void LeagueStickerProvider::Bind() {
  // A second pass would add another click listener, and one tap would then open the dialog twice.
  if (_bound) return;
  _bound = true;
  engine::TemplateParts parts(sceneObject());
  _animator = sceneObject()->FindComponent<engine::Animator>();
  engine::Button* button = parts.Find<engine::Button>("_stickerButton");
  if (!button) button = sceneObject()->FindComponent<engine::Button>();
  if (button)
    button->onClick.AddListener([self = weak<LeagueStickerProvider>()] {
      if (auto* provider = self.get()) provider->OnClickSaleSticker();
    });
  // Builds the stickers even if no sale was ever given; one given before binding is kept in the
  // field and passed on again.
  SetSale(_sale);
}

void LeagueStickerProvider::ResolveTimer() {
  // The timer's component is made after the provider's, so it is looked up at the first use.
  if (_timer) return;
  // Once found, the timer is not looked up again, so the end listener is added only once.
  _timer = engine::TemplateParts(sceneObject()).Find<Widgets::Timer>("_timer");
  if (_timer)
    _timer->onTimerEnded.Add([self = weak<LeagueStickerProvider>()] {
      // A sale that ran out while the screen shows leaves no dead sticker behind.
      if (auto* provider = self.get()) provider->Hide();
    });
}

void LeagueStickerProvider::SetSale(const SaleX2Controller* sale) {
  _sale = sale;
  _stickers[0] = std::make_unique<CombinedXnSaleStickerLeague>(&_timer);
  _stickers[1] = std::make_unique<PetXnSaleStickerLeague>(&_timer);
  _stickers[2] = std::make_unique<SaleX2StickerLeague>(&_timer, _sale);
  // The old stickers were just destroyed, so the pointer to one of them must go too. Nothing
  // counts as shown until the next Setup chooses again.
  _current = nullptr;
}

void LeagueStickerProvider::Setup() {
  Bind();
  // Must come before the chosen sticker's Setup, which would otherwise have no timer to give the
  // end time to.
  ResolveTimer();
  _current = nullptr;
  // Array order is priority: the search stops at the first available sticker, so later sales stay
  // unseen while an earlier one runs.
  for (auto& sticker : _stickers)
    if (sticker && sticker->IsAvailable()) {
      _current = sticker.get();
      break;
    }
  if (!_current) {
    SetVisible(false);
    return;
  }
  _current->Setup();
  SetVisible(true);
}

void LeagueStickerProvider::Hide() { SetVisible(false); }

void LeagueStickerProvider::SetVisible(bool visible) {
  _visible = visible;
  SetAnimatedVisible(sceneObject(), _animator, visible);
}

// Hiding keeps the current sticker, so the visible flag is needed as well; a tap on a hidden
// sticker is ignored.
bool LeagueStickerProvider::isShown() const { return _visible && _current; }

void LeagueStickerProvider::OnClickSaleSticker() {
  if (isShown()) _current->OnClickSaleSticker();
}

// ---- Album sticker

void SaleStickerAlbumStickers::OnCreated() { Bind(); }

void SaleStickerAlbumStickers::Bind() {
  if (_bound) return;
  _bound = true;
  engine::TemplateParts parts(sceneObject());
  parts.BindOptional(_text, "_text");
  _animator = sceneObject()->FindComponent<engine::Animator>();
  engine::Button* button = sceneObject()->FindComponent<engine::Button>();
  if (button)
    button->onClick.AddListener([self = weak<SaleStickerAlbumStickers>()] {
      if (auto* sticker = self.get()) sticker->OnClickSaleSticker();
    });
}

void SaleStickerAlbumStickers::Setup(int64_t endTime, int32_t coefficient) {
  Bind();
  if (!_timer) _timer = engine::TemplateParts(sceneObject()).Find<Widgets::Timer>("_timer");
  if (_timer) _timer->SetEndTime(Utils::DateUtils::ConvertToDateTime(endTime));
  // The digit 2 in the text is swapped for the coefficient: with 3, the fallback text becomes "x3
  // for stickers!".
  if (_text) _text->SetText(Replaced(Localized("ostrel_sale_x2_album_stickers", "x2 for stickers!"), "2", std::to_string(coefficient)));
  // Shown whatever the end time is, so the caller decides whether the sale runs.
  SetAnimatedVisible(sceneObject(), _animator, true);
}

void SaleStickerAlbumStickers::OnClickSaleSticker() {
  if (UI::VorlUI::hasInstance()) UI::VorlUI::instance()->ShowDialogImmediately<FeatureDialogs::X2StickersDialog>(std::string("fromAlbum"));
}

}  // namespace Vorl

namespace {
// Registration happens while static objects are initialised; the constant exists only to trigger
// it, and the names are the keys the components are registered under.
[[maybe_unused]] const bool kLeagueSaleStickersRegistered = [] {
  engine::ComponentRegistry::Register<Vorl::LeagueStickerProvider>("LeagueStickerProvider");
  engine::ComponentRegistry::Register<Vorl::SaleStickerAlbumStickers>("SaleStickerAlbumStickers");
  return true;
}();
}  // namespace
