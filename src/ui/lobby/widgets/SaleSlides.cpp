/*
 * Builds the strip of sale slides from the sales slider's config and keeps one item per slide
 * shown. SaleSlidesScroll::Initialize trims, creates and refills items, drops an offers slide that
 * has nothing to show, then lets the pager lay out the result. Each item sets its own picture,
 * title, countdown and markers in Init, and passes a tap back through the scroll's
 * onSaleSlidePressed event. Timers and markers depend on the sale type, so an item must store its
 * sale before anything else in Init.
 */
#include "ui/lobby/widgets/SaleSlides.h"

#include <algorithm>

#include "data/config/AdvertRecords.h"
#include "data/config/GameConfig.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "progress/events/EventContestController.h"
#include "shop/offers/OffersController.h"
#include "shop/offers/SalesSliderController.h"
#include "ui/framework/LobbyControllers.h"
#include "ui/lobby/widgets/LobbyButtons.h"
#include "ui/widgets/RemoteRawImage.h"
#include "ui/widgets/TimerBase.h"
#include "ui/widgets/WidgetParts.h"
#include "ui/widgets/paging/HorizontalPager.h"
#include "ui/framework/DeclaredPartsBinding.h"

VORL_PART_BINDING(engine::Text);

namespace Vorl::UI {

namespace {
template <class T>
void SaleSlidesBindComponent(T*& field, engine::SceneObject* root, const char* name) {
  if (field) return;
  if (engine::SceneObject* o = engine::TemplateParts(root).FindObject(name)) field = o->FindComponent<T>();
}

// Null when the controller has no instance, which callers treat as no active offers.
Vorl::Offers::OffersController* Offers() {
  return Vorl::Offers::OffersController::hasInstance() ? Vorl::Offers::OffersController::instance() : nullptr;
}

Vorl::Utils::DateTime NearestOfferEnd() {
  auto* offers = Offers();
  // Without a controller the end time is now, so the countdown has nothing left to run.
  return offers ? offers->GetNearestEndTime() : Widgets::TimerBase::Now();
}
}  // namespace

// ---- SaleSlidesItem

void SaleSlidesItem::BindParts() {
  engine::SceneObject* root = sceneObject();
  SaleSlidesBindComponent(_remoteRawImage, root, "_remoteRawImage");
  BindDeclaredParts(engine::TemplateParts(root));
  SaleSlidesBindComponent(_timer, root, "_timer");
  // A button on the item's own object wins; _buttonPart is only the fallback, so the declared
  // parts are bound before this point.
  if (!_button) _button = root->FindComponent<engine::Button>();
  if (!_button) _button = _buttonPart;
  // BindParts runs from OnCreated, Start and every Init, and the flag keeps it to one listener;
  // otherwise a single tap would be reported several times. The listener reads _onPressed and
  // _sale when tapped, so a reused item reports its newest slide without being bound again.
  if (_button && !_buttonBound) {
    auto self = weak<SaleSlidesItem>();
    _button->onClick.AddListener([self] {
      if (auto* item = self.get())
        if (item->_onPressed) item->_onPressed(item->_sale);
    });
    _buttonBound = true;
  }
}

void SaleSlidesItem::Init(const Config::SaleSlide& sale, std::function<void(const Config::SaleSlide&)> onSaleSlidePressed) {
  BindParts();
  // Must come first: the timer, the markers and the fly-away registration below all read _sale.
  _sale = sale;
  SetupTimerAndMarkers();
  _onPressed = std::move(onSaleSlidePressed);
  std::string url;
  // Event contest slides load no remote picture; for them, and for a missing config, the URL stays
  // empty and Load is skipped.
  if (sale.type != SaleSlidesTypes::eventContest)
    if (auto* slider = LobbyControllers::Get().salesSlider; slider && slider->saleSlidesConfig)
      url = slider->saleSlidesConfig->GetSaleSlideImageUrl(sale.type);
  if (_remoteRawImage && !url.empty()) _remoteRawImage->Load(url, 0.3f, nullptr, nullptr, 1.0f);
  if (_titleWithImage) _titleWithImage->SetText(sale.title);
  saleType = sale.type;
  // A reused item may already be on display, with its registration made for the previous sale, so
  // it is repeated here for the new type.
  if (sceneObject() && sceneObject()->isActiveInTree()) RegisterFlyAwayTarget(true);
}

void SaleSlidesItem::SetupTimerAndMarkers() {
  if (_sale.type == SaleSlidesTypes::eventContest) {
    const EventContestController* event = LobbyControllers::Get().eventContest;
    // The remaining seconds are capped at INT32_MAX before the signed cast, so a huge unsigned
    // value can't turn negative. With 90 seconds left the end is now plus 90; without a controller
    // it is now.
    SetEndTimer(Widgets::TimerBase::Now().AddSeconds(static_cast<int64_t>(event ? std::min<uint64_t>(event->GetLeftTimer(), INT32_MAX) : 0)));
    return;
  }
  // Items are reused for other slides, so both markers are switched off before the type decides.
  // An item that showed superVip and now shows coins thus loses its sticker.
  if (_saleSticker) _saleSticker->SetActive(false);
  if (_saleAdsX2) _saleAdsX2->SetActive(false);
  if (_sale.type == SaleSlidesTypes::superVip && _saleSticker) _saleSticker->SetActive(VipLobbyButton::IsActiveSale());
  if (_sale.type == SaleSlidesTypes::offersBlock)
    if (auto* offers = Offers(); offers && offers->isActive) SetEndTimer(NearestOfferEnd());
  CheckAdsMarker();
}

void SaleSlidesItem::CheckAdsMarker() {
  // Repeats the type check because this also runs straight from optionsLoaded, not only from
  // SetupTimerAndMarkers.
  if (!_saleAdsX2 || _sale.type == SaleSlidesTypes::eventContest) return;
  auto adReward = GameConfig::ModuleConfig<Config::AdRewardConfig>();
  _saleAdsX2->SetActive(_sale.type == SaleSlidesTypes::advertisement && adReward && adReward->isOnceDoubleRewardForVideo);
}

// While shown, the double-advert marker follows each options load.
void SaleSlidesItem::OnShown() {
  RegisterFlyAwayTarget(true);
  // The flag allows one subscription at a time. When there is no config instance it stays false,
  // so the next OnShown tries again.
  if (_followsOptions || !GameConfig::hasInstance()) return;
  GameConfig::instance()->optionsLoaded.Add({this, &SaleSlidesItem::CheckAdsMarker});
  _followsOptions = true;
}

void SaleSlidesItem::OnHidden() {
  RegisterFlyAwayTarget(false);
  // Also reached from OnDestroying, often after a normal hide; the flag then skips a second
  // removal.
  if (!_followsOptions) return;
  _followsOptions = false;
  if (GameConfig::hasInstance()) GameConfig::instance()->optionsLoaded.Remove({this, &SaleSlidesItem::CheckAdsMarker});
}

// The offers slide on display is where closing offer dialogs fly.
void SaleSlidesItem::RegisterFlyAwayTarget(bool shown) {
  auto* offers = Offers();
  auto* rect = sceneObject() ? sceneObject()->FindComponent<engine::RectTransform>() : nullptr;
  if (offers) offers->RegisterAnimationTarget(rect, shown && _sale.type == SaleSlidesTypes::offersBlock);
}

// Only offers slides can be dropped; a missing controller counts as no active offer.
bool SaleSlidesItem::CheckForRemove() const {
  if (_sale.type != SaleSlidesTypes::offersBlock) return false;
  auto* offers = Offers();
  return !offers || !offers->isActive;
}

void SaleSlidesItem::SetEndTimer(Vorl::Utils::DateTime time) {
  if (_timer) _timer->SetEndTime(time);
}

// ---- SaleSlidesScroll

void SaleSlidesScroll::BindParts() {
  engine::SceneObject* root = sceneObject();
  if (!_itemTemplate) _itemTemplate = engine::Prefabs::FindTemplate(root, "_itemTemplate");
  if (!_eventContestItemTemplate) _eventContestItemTemplate = engine::Prefabs::FindTemplate(root, "_eventContestItemTemplate");
  BindDeclaredParts(engine::TemplateParts(root));
  if (!_pager) _pager = root->FindComponent<Widgets::HorizontalPager>();
}

// Matches items to slides by index, so item i is refilled with slide i whatever it showed before.
// With 5 items and 3 slides, two items are destroyed and the other three are refilled.
void SaleSlidesScroll::Initialize() {
  BindParts();
  auto* slider = LobbyControllers::Get().salesSlider;
  // Null means no config, which clears the items and returns with the backgrounds untouched; an
  // empty list goes on and shows _backDefault instead.
  const std::vector<Config::SaleSlide>* slides = slider && slider->saleSlidesConfig ? &slider->saleSlidesConfig->sales : nullptr;
  const size_t wanted = slides ? slides->size() : 0;
  // Surplus items go at once, so the pager never lays out a page that has no slide.
  while (_saleSlides.size() > wanted) {
    if (SaleSlidesItem* last = _saleSlides.back()) engine::SceneObject::Destroy(last->sceneObject());
    _saleSlides.pop_back();
  }
  if (!slides) return;
  if (_back) _back->SetActive(!slides->empty());
  if (_backDefault) _backDefault->SetActive(slides->empty());
  std::optional<size_t> removeIndex;
  for (size_t i = 0; i < slides->size(); ++i) {
    const Config::SaleSlide& slide = (*slides)[i];
    if (i >= _saleSlides.size()) {
      // The event contest template is optional; without it such a slide uses the common one.
      engine::SceneObject* templ = slide.type == SaleSlidesTypes::eventContest && _eventContestItemTemplate ? _eventContestItemTemplate : _itemTemplate;
      engine::SceneObject* made = templ ? engine::Instantiate(templ, _saleContainer ? _saleContainer : sceneObject()) : nullptr;
      if (made) made->SetActive(true);
      SaleSlidesItem* item = made ? made->FindComponent<SaleSlidesItem>() : nullptr;
      if (!item) break;  // a layout without an item template shows no slides
      _saleSlides.push_back(item);
    }
    SaleSlidesItem* item = _saleSlides[i];
    // The item's handler holds the scroll weakly, so a tap can't reach a destroyed scroll.
    auto self = weak<SaleSlidesScroll>();
    item->Init(slide, [self](const Config::SaleSlide& pressed) {
      if (auto* scroll = self.get()) scroll->onSaleSlidePressed.Invoke(pressed);
    });
    // Only noted here and erased after the loop, as erasing now would shift the later items off
    // their slide indices. With 4 slides and an idle offers slide at index 1, items for slides 0,
    // 2 and 3 remain; the next Initialize refills those three with slides 0 to 2 and makes a
    // fourth.
    if (item->CheckForRemove()) removeIndex = i;
  }
  if (removeIndex && *removeIndex < _saleSlides.size()) {
    engine::SceneObject::Destroy(_saleSlides[*removeIndex]->sceneObject());
    _saleSlides.erase(_saleSlides.begin() + static_cast<std::ptrdiff_t>(*removeIndex));
  }
  if (_pager) {
    // Comes after all adding and removing, so pages are laid out for the final set of items;
    // clipping is then refreshed against that layout.
    _pager->UpdatePagesLayout();
    if (_pager->enableClipping) _pager->UpdateClipping();
  }
}

// Refreshes the countdown alone, without reloading pictures or rebuilding items, and stops at the
// first offers slide.
void SaleSlidesScroll::UpdateOfferTimer() {
  for (SaleSlidesItem* item : _saleSlides)
    if (item && item->saleType == SaleSlidesTypes::offersBlock) {
      item->SetEndTimer(NearestOfferEnd());
      return;
    }
}

}  // namespace Vorl::UI

namespace {
// Evaluated at static initialisation for the registrations alone. Initialize relies on
// FindComponent<SaleSlidesItem> succeeding on the instantiated template, and stops adding slides
// when it doesn't.
[[maybe_unused]] const bool kSaleSlidesRegistered = [] {
  using namespace Vorl::UI;
  engine::ComponentRegistry::Register<SaleSlidesItem>("SaleSlidesItem");
  engine::ComponentRegistry::Register<SaleSlidesScroll>("SaleSlidesScroll");
  return true;
}();
}  // namespace
