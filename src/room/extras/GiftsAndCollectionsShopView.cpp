/*
 * Runs the layer of the gift shop: a full form for one receiver or for a list of them, and a short
 * form with a panel of given gifts. A showing goes through CommonShow, then stores its receivers,
 * computes the cost and points multipliers, fills the widgets and lifts the panels, in that order,
 * because the widgets are given the multipliers as they stand. Presses come back from the widgets
 * through callbacks, are filtered here (tutorial, VIP, buy-N menu) and end as purchase calls on
 * the model. Hide undoes the lifting and switches the layer off after a short delay. The layer is
 * reused between showings, so what one showing sets stays until the next showing or Reset replaces
 * it.
 */
#include "room/extras/GiftsAndCollectionsShopView.h"
#include "engine/ui/UiLayout.h"

#include <algorithm>

#include "analytics/LogKeys.h"
#include "core/utils/log/Logg.h"
#include "analytics/Statistic.h"
#include "room/screen/RoomCollaborators.h"
#include "core/utils/text/LocalizationData.h"
#include "data/config/GameConfig.h"
#include "data/config/Gifts.h"
#include "data/config/ModulesConfig.h"
#include "net/records/SalesConfigRecords.h"
#include "data/player/PlayerStats.h"
#include "net/records/Profile.h"
#include "engine/device/Preferences.h"
#include "engine/loop/Routine.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "core/utils/ui/ExtensionsLayout.h"
#include "core/utils/ui/ScreenRect.h"
#include "data/config/Collections.h"
#include "net/records/GoodsRecords.h"
#include "room/extras/BuyNGiftsMenu.h"
#include "room/extras/CollectionItemPreview.h"
#include "room/extras/BuyNGiftsTutorial.h"
#include "room/extras/CollectionsWidget.h"
#include "room/extras/FreeGiftPanel.h"
#include "room/extras/GiftItemView.h"
#include "room/extras/GiftsGroupsWidget.h"
#include "ui/widgets/popups/TextPopups.h"
#include "ui/widgets/lists/HintWithText.h"
#include "room/extras/GiftsAndCollectionsShop.h"
#include "room/extras/MultipleGiftsPanel.h"
#include "room/extras/MultipleSelectorGiftsPanel.h"
#include "net/records/VipRecords.h"
#include "ui/framework/Openers.h"
#include "ui/framework/UIManager.h"
#include "ui/lobby/top/TopPanel.h"
#include "ui/framework/UiTypes.h"
#include "room/extras/GiftAnimator.h"
#include "ui/widgets/paging/HorizontalPager.h"
#include "ui/widgets/player/PlayerIcon.h"
#include "engine/loop/RoutineLife.h"
#include "ui/framework/DeclaredPartsBinding.h"

VORL_PART_BINDING(engine::Text);
VORL_PART_BINDING(Vorl::GiftsGroupsWidget);
VORL_PART_BINDING(Vorl::Widgets::PopupWithText);
VORL_PART_BINDING(Vorl::Widgets::HintWithText);
VORL_PART_BINDING(Vorl::FreeGiftPanel);
VORL_PART_BINDING(Vorl::MultipleGiftsPanel);
VORL_PART_BINDING(Vorl::MultipleSelectorGiftsPanel);
VORL_PART_BINDING(Vorl::CollectionsWidget);
VORL_PART_BINDING(Vorl::BuyCollectionContextMenu);
VORL_PART_BINDING(Vorl::CollectionItemPreview);

namespace Vorl {

namespace {

// Read in Bind and written in OnMultipleSelectorPressed, so the chosen amount is there again the
// next time the view is bound.
constexpr const char* kBaseMultiplierKey = "giftShopBaseMultiplier";
// Counts the ordinary openings of the buy-N menu; CheckTutorialButton compares it with its limit.
constexpr const char* kBuyNGiftsShowedTimesKey = "buyNGiftsShowedTimes";

// Null as long as the configuration has no instance, so each caller tests the result before
// reading a field.
GameConfig* ConfigOf() { return GameConfig::hasInstance() ? GameConfig::instance() : nullptr; }

// The balance panels of the screen under the shop, when it has them (the lobby's).
UI::TopPanel* ShownTopPanel() { return engine::Scene::FindFirstOfType<UI::TopPanel>(false); }

// The configuration's group of VIP gifts, and the subscription benefit that opens it.
constexpr int32_t kAccessVipGifts = 26;
std::string T(const char* key, const char* fallback) { return LocalizationData::instance().GetString(key, fallback); }

std::shared_ptr<Config::GiftShopConfig> ShopModule() { return GameConfig::ModuleConfig<Config::GiftShopConfig>(); }

// Accepts null, so a part that was not bound is skipped and the callers need no test of their own.
void SetActive(engine::SceneObject* o, bool active) {
  if (o) o->SetActive(active);
}

// Every shown gift picture flies through the scene's one gift entry point; a scene that has none
// yet (the room's flights make theirs) gets one beside the shop.
void EnsureGiftAnimator(engine::SceneObject* near) {
  using namespace Widgets;
  // Either an existing instance or one found in the scene is enough; without this test each
  // showing would add one more host, as CommonShow calls this each time.
  if (GiftAnimator::hasInstance() || engine::Scene::FindFirstOfType<GiftAnimator>(true)) return;
  auto* host = engine::SceneObject::Create("GiftAnimator", near);
  host->MakeComponent<GiftAnimatorCommon>();
  host->MakeComponent<GiftAnimatorMultiVorl>();
  host->MakeComponent<GiftAnimatorRandomOffset>();
  host->MakeComponent<GiftAnimator>();
}

}  // namespace

// Makes the layer from its prefab under the canvas and returns it inactive; CommonShow is what
// activates it. A prefab that cannot be instantiated is logged and gives null, and the result is
// also null when the prefab carries no such component, so the caller has to test it.
GiftsAndCollectionsShopView* GiftsAndCollectionsShopView::CreateLayer() {
  engine::SceneObject* layer = nullptr;
  try {
    layer = engine::Prefabs::Instantiate(kPrefab, engine::Ui::canvas());
  } catch (const engine::PrefabError& e) {
    Logg::LogError(std::string("[GiftsAndCollectionsShopView] ") + e.what() + "; the gift shop is not shown");
    return nullptr;
  }
  // The layer stays through scene loads, and with it the fields of the view, such as the open tab
  // and the zero-cost flag.
  layer->keepAcrossLoads = true;
  if (auto* rect = engine::RectTransform::Of(layer)) {
    rect->FillParent();
    rect->SetLayer(engine::Ui::kTopUILayer);
  }
  auto* view = layer->FindComponent<GiftsAndCollectionsShopView>();
  layer->SetActive(false);
  return view;
}

// The parts are looked up at the first use, once every component of the prefab exists.
void GiftsAndCollectionsShopView::OnCreated() {}

// Looks up the parts and connects the callbacks once. Initialize, CommonShow and
// EnsureNGiftsMenuInstance all call it, so whichever comes first does the work. The flag matters
// because the handlers are appended with Add: a second run would make one press arrive twice.
void GiftsAndCollectionsShopView::Bind() {
  if (_bound) return;
  _bound = true;
  engine::TemplateParts parts(sceneObject());
  BindDeclaredParts(parts);
  if (_collectionsWidget) {
    auto self = weak<GiftsAndCollectionsShopView>();
    // Turns a member function into an event handler that holds the view weakly. When the view is
    // gone the handler finds null and does nothing, so the widget may fire later than the view
    // lives.
    const auto on = [self](void (GiftsAndCollectionsShopView::*handler)(CollectionItemView*)) {
      return [self, handler](CollectionItemView* const& item) {
        if (auto* view = self.get()) (view->*handler)(item);
      };
    };
    _collectionsWidget->onCollectionBuyPressed.Add(on(&GiftsAndCollectionsShopView::OnCollectionBuyPressed));
    _collectionsWidget->onCollectionBuyOnePressed.Add(on(&GiftsAndCollectionsShopView::OnCollectionBuyOnePressed));
    _collectionsWidget->onCollectionPreviewPressed.Add(on(&GiftsAndCollectionsShopView::OnCollectionPreviewPressed));
    _collectionsWidget->onPreviewActionItem.Add(on(&GiftsAndCollectionsShopView::OnPreviewActionItem));
    _collectionsWidget->onClickTab.Add([self](const std::string& name, const std::string& key) {
      if (auto* view = self.get()) view->OnClickTab(name, key);
    });
  }
  // These callbacks carry no card. They act on the one that OnCollectionBuyPressed stored in
  // _selectedCollectionItemView when it opened the menu.
  if (_buyCollectionContextMenu) {
    auto self = weak<GiftsAndCollectionsShopView>();
    _buyCollectionContextMenu->onBuyRemainingPressed = [self] {
      if (auto* view = self.get()) view->OnBuyRequiredCollectionPressed();
    };
    _buyCollectionContextMenu->onBuy3LevelsPressed = [self] {
      if (auto* view = self.get()) view->OnBuyCollectionsPressed(3);
    };
    _buyCollectionContextMenu->onBuy5LevelsPressed = [self] {
      if (auto* view = self.get()) view->OnBuyCollectionsPressed(5);
    };
    _buyCollectionContextMenu->onBuyAllPressed = [self] {
      if (auto* view = self.get()) view->OnBuyAllCollectionPressed();
    };
  }
  _giftsAnimator = sceneObject()->FindComponent<Widgets::SimpleGiftAnimator>();
  if (_giftsGroupsScroll)
    _giftsGroupsScroll->onClickTab.Add([self = weak<GiftsAndCollectionsShopView>()](const std::string& name, const std::string& key) {
      if (auto* view = self.get()) view->OnClickTab(name, key);
    });
  if (_multipleSelectorGiftsPanelView)
    _multipleSelectorGiftsPanelView->onSelectorPressed.Add([self = weak<GiftsAndCollectionsShopView>()](const int& amount) {
      if (auto* view = self.get()) view->OnMultipleSelectorPressed(amount);
    });
  // A stored zero or negative amount becomes 1. The value is a factor of the price and the points
  // and also the number of gifts bought, so zero would show a free gift and ask for a purchase of
  // none.
  const int saved = engine::Preferences::GetInt(kBaseMultiplierKey, 1);
  _baseMultiplier = saved > 0 ? saved : 1;
}

// Binding comes first because it fills _multipleGiftsPanelView, which is then given the model. The
// model is kept as a plain pointer and may be null; the other methods test it before use.
void GiftsAndCollectionsShopView::Initialize(GiftsAndCollectionsShop* model) {
  Bind();
  _model = model;
  if (_multipleGiftsPanelView) _multipleGiftsPanelView->Initialize(model);
}

// Finds the menu at the first need and keeps it. The result is null when the part or its component
// is absent, and OnBuyGiftPressed then buys directly instead of opening the menu. Bind is called
// again here because the menu can be asked for before a first showing.
BuyNGiftsMenu* GiftsAndCollectionsShopView::EnsureNGiftsMenuInstance() {
  if (_buyNGiftsMenuActiveInstance) return _buyNGiftsMenuActiveInstance;
  Bind();
  _buyNGiftsMenuActiveInstance = _buyNGiftsMenu ? _buyNGiftsMenu->FindComponent<BuyNGiftsMenu>() : nullptr;
  if (_buyNGiftsMenuActiveInstance)
    _buyNGiftsMenuActiveInstance->onNGiftsPressed = [self = weak<GiftsAndCollectionsShopView>()](GiftItemView* item, uint32_t amount) {
      if (auto* view = self.get()) view->OnBuyNGiftsPressed(item, amount);
    };
  return _buyNGiftsMenuActiveInstance;
}

// The part shared by the three showings. It must run before they fill anything: it binds the
// parts, ends what the previous showing left and sets _shortForm, which the tutorial button and
// the selector read later.
void GiftsAndCollectionsShopView::CommonShow(bool fullForm) {
  Bind();
  // Showing again without a Hide in between still ends the earlier showing for the listeners, so
  // each of them sees a hide before the next show.
  if (_visible) onHide.Invoke();
  _visible = true;
  if (_model) _model->DispatchShowShop();
  sceneObject()->SetActive(true);
  // Besides a pending switch-off, this drops a tab click that is still waiting to be reported.
  StopAllRoutines();
  if (_buyNGiftsMenuActiveInstance) _buyNGiftsMenuActiveInstance->Hide();
  _shortForm = !fullForm;
  SetActive(_giftAndCollectionPanel, fullForm);
  SetActive(_tabs, fullForm);
  SetActive(_freeGiftPanel, !fullForm);
  // Off for each showing; the one for a list of receivers turns it on again after this call.
  SetActive(_multipleGiftsPanel, false);
  // The value -1 matches no tab, so the button is hidden in the short form. In the full form
  // SetCategoryPage decides about it with the real tab.
  if (!fullForm) CheckTutorialButton(-1);
  EnsureGiftAnimator(sceneObject());
  if (auto* a = animator()) {
    a->OnShow(&onHide);
  }
  // Applies the choice last made through SetEnableCloseBack, which may have been called before the
  // parts were bound.
  if (_closeBack) _closeBack->sceneObject()->SetActive(_enableCloseBack);
}

// Sets the four factors that the price and points calculations share. Only a gift to oneself has a
// cost factor, and only if the configured one is positive: with a factor of 2 a gift of 15 costs
// 30, while for another player it stays 15. Callers that want no cost factor set costMultiplier
// back to 1 after this call, never before it.
void GiftsAndCollectionsShopView::ComputeMultipliers(bool self) {
  GameConfig* config = ConfigOf();
  costMultiplier = self && config && config->giftSelfSendingFactor > 0 ? config->giftSelfSendingFactor : 1;
  // The value that remains when there is no configuration or it has no sales section, so points
  // are then shown unscaled.
  tourPointsMultiplier = contestPointsMultiplier = clanPointsMultiplier = 1;
  if (config && config->sales) {
    const Config::SalesConfig& sales = *config->sales;
    auto* game = _model ? _model->app() : nullptr;
    const bool petStorageSaleNx = game && game->openers && game->openers->IsActivePetStorageSaleNx();
    tourPointsMultiplier = self ? sales.selfGiftsLeaguePointsCoefficient(petStorageSaleNx) : sales.giftsLeaguePointsCoefficient(petStorageSaleNx);
    contestPointsMultiplier = self ? sales.selfGiftsContestPointsCoefficient() : sales.giftsContestPointsCoefficient();
    // The clan coefficient is the same for oneself and for others. The reduced case of a gift to
    // oneself is handled in GetGiftPoints instead.
    clanPointsMultiplier = sales.giftsClanLeaguePointsCoefficient();
  }
}

// Fills the amount selector and marks the current amount even when it is to stay hidden. The test
// for amounts comes after Initialize, which prepares the panel; an empty selector is not shown,
// whatever the caller asked for.
void GiftsAndCollectionsShopView::InitializeSelector(bool visible) {
  MultipleSelectorGiftsPanel* panel = _multipleSelectorGiftsPanelView;
  if (panel) {
    panel->Initialize();
    panel->Select(_baseMultiplier);
  }
  SetActive(_multipleSelectorGiftsPanel, visible && panel && !panel->amounts().empty());
}

std::vector<uint32_t> GiftsAndCollectionsShopView::selectorCounts() const {
  std::vector<uint32_t> counts;
  if (_multipleSelectorGiftsPanelView)
    for (int amount : _multipleSelectorGiftsPanelView->amounts()) counts.push_back(static_cast<uint32_t>(amount));
  return counts;
}

bool GiftsAndCollectionsShopView::selectorVisible() const {
  return _multipleSelectorGiftsPanel && _multipleSelectorGiftsPanel->isActive();
}

// The full form for one receiver. A null profile is allowed: the list of receivers is then empty,
// which the calculations treat as one receiver, and the women's gifts are assumed.
void GiftsAndCollectionsShopView::Show(const ProfileReadOnly* profile, bool blurBackground, const std::string& category) {
  CommonShow(true);
  _multipleForm = false;
  _profiles.clear();
  if (profile) _profiles.push_back(const_cast<ProfileReadOnly*>(profile));
  PlayerStats* stats = _model && _model->app() ? _model->app()->playerStats : nullptr;
  // An own user id of 0 is not taken as a match, so a profile that also has id 0 is not mistaken
  // for the player before the own profile has its id.
  isMe = stats && stats->profile().userId != 0 && profile && profile->userId() == stats->profile().userId;
  ComputeMultipliers(isMe);
  auto module = ShopModule();
  InitializeSelector(GameConfig::ModuleEnabled<Config::GiftShopConfig>() && module && module->multiGiftPanelEnabled);
  _selectedGiftList.clear();
  _gender = profile ? profile->gender() : Gender::Female;
  // The widget copies no later changes by itself: the multipliers are handed over here, so isMe
  // and ComputeMultipliers have to be settled above.
  if (_giftsGroupsScroll) _giftsGroupsScroll->Initialize(profile, GetGiftWidgetParameters(1, {}, profile ? profile->userId() : 0));
  GoToCategory(category);
  // This ends by applying the page that was open last, so a shop reopened for one receiver comes
  // back on the tab where it was left. The showing for a list goes to the gifts page instead.
  EnableCollections();
  UpdateReceiverText();
  BringPanelsToTop(blurBackground);
}

// The full form for several receivers. It is never a gift to oneself, so no cost factor applies,
// and collections are switched off. The receivers must be stored before InitializeGifts, which
// passes their number to the widget.
void GiftsAndCollectionsShopView::Show(const std::vector<ProfileReadOnly*>& profiles, Gender gender, bool blurBackground,
                                       const std::string& category, const std::vector<int>& giftList) {
  CommonShow(true);
  _multipleForm = true;
  SetActive(_multipleGiftsPanel, true);
  // The pointers are stored, not the profiles, so the receivers have to live as long as the shop
  // uses them; UpdateProfiles or UpdateView replaces them when the list changes.
  _profiles = profiles;
  isMe = false;
  ComputeMultipliers(false);
  costMultiplier = 1;
  auto module = ShopModule();
  InitializeSelector(GameConfig::ModuleEnabled<Config::GiftShopConfig>() && module && module->multiGiftPanelEnabled);
  _selectedGiftList = giftList;
  _gender = gender;
  InitializeGifts(gender, giftList);
  GoToCategory(category);
  SetCategoryPage(0);
  DisableCollections();
  if (_multipleGiftsPanelView && _model) {
    _multipleGiftsPanelView->SetSelectedGender(gender);
    ShowMultipleGiftsPanel();
  }
  UpdateReceiverText();
  BringPanelsToTop(blurBackground);
}

// The short form shows only the panel of given gifts. Points still follow the coefficients for a
// gift to oneself when me is set, but the cost factor is put back to 1 afterwards.
void GiftsAndCollectionsShopView::ShowShort(const std::vector<uint32_t>& freeGifts, bool blurBackground, bool me,
                                            CustomShortShop shopType) {
  CommonShow(false);
  _multipleForm = false;
  // The receivers of an earlier showing may be gone with their room; the model gives this
  // showing's right after.
  _profiles.clear();
  isMe = me;
  _shopType = shopType;
  ComputeMultipliers(me);
  costMultiplier = 1;
  InitializeSelector(shopType == CustomShortShop::SpeakersRoom);
  // The receivers are empty at this point, so the panel starts with a count of one. UpdateView
  // with isShort set gives it the real number.
  FillFreeGifts(freeGifts, shopType);
  UpdateReceiverText();
  BringPanelsToTop(blurBackground);
}

// Takes over a changed list of receivers without rebuilding the gift pages; they only get the new
// number. An empty list counts as one, so the cells keep showing the price of a single gift rather
// than zero.
void GiftsAndCollectionsShopView::UpdateProfiles(const std::vector<ProfileReadOnly*>& profiles) {
  _profiles = profiles;
  if (_giftsGroupsScroll) _giftsGroupsScroll->SetReceiversCount(static_cast<int>(std::max<size_t>(_profiles.size(), 1)));
  UpdateReceiverText();
}

// Refreshes a shop that is already open. The short form only gets new numbers, while the full form
// builds its gift pages again, since they depend on the gender as well as on the number of
// receivers. isMe is left as the last showing set it, and it is ignored for the short form.
void GiftsAndCollectionsShopView::UpdateView(const std::vector<ProfileReadOnly*>& profiles, Gender gender, bool isShort) {
  _gender = gender;
  ComputeMultipliers(isMe && !isShort);
  costMultiplier = 1;
  if (isShort) {
    _profiles = profiles;
    if (_freeGiftPanelView) {
      _freeGiftPanelView->SetPointsMultiplierAndUserCount(tourPointsMultiplier, static_cast<int>(std::max<size_t>(1, _profiles.size())));
      _freeGiftPanelView->UpdateCost(_shopType, _baseMultiplier);
    }
    UpdateReceiverText();
    return;
  }
  _profiles = profiles;
  if (_giftsGroupsScroll) InitializeGifts(gender, {});
  UpdateReceiverText();
}

// One receiver is named, several are counted, as in "For players: 3". A single null entry fails
// both tests and is treated like an empty list.
void GiftsAndCollectionsShopView::UpdateReceiverText() {
  if (!_receiverText) return;
  if (_profiles.size() == 1 && _profiles[0]) {
    // The addition binds tighter than the conditional, so the name is appended only in the branch
    // for another player; the text for oneself stands alone.
    _receiverText->SetText(isMe ? T("gift_shop_for_me", "For me") : T("gift_shop_for", "For") + " " + _profiles[0]->firstName());
  } else if (_profiles.size() > 1) {
    _receiverText->SetText(T("gift_shop_for_players", "For players") + ": " + std::to_string(_profiles.size()));
  } else {
    _receiverText->SetText(_multipleForm ? T("gift_shop_no_players", "Nobody to send to") : "");
  }
}

// The factor from the price of one gift to the price of a press. With a cost multiplier of 2,
// three receivers and an amount of 10 it is 2 * 3 * 10 = 60. No receivers count as one, and the
// zero-cost flag overrides everything.
float GiftsAndCollectionsShopView::PriceFactor() const {
  if (_costZero) return 0;
  const size_t receivers = std::max<size_t>(_profiles.size(), 1);
  return costMultiplier * static_cast<float>(receivers) * static_cast<float>(_baseMultiplier);
}

// The same product as for the price, but with the coefficient of the gift's kind. A contest gift
// is tested first, so one that is also a clan gift takes the contest coefficient. With a
// coefficient of 2, four receivers and an amount of 5 the factor is 40.
float GiftsAndCollectionsShopView::PointsFactorOf(const Config::Gift& gift) const {
  const float kind = gift.isContestGift ? contestPointsMultiplier : gift.isClanGift ? clanPointsMultiplier : tourPointsMultiplier;
  const size_t receivers = std::max<size_t>(_profiles.size(), 1);
  return kind * static_cast<float>(receivers) * static_cast<float>(_baseMultiplier);
}

// Gathers what the gift pages need to show prices and to report presses. The numbers are those of
// this moment; later changes reach the widget through SetReceiversCount, SetBaseCostMultiplier and
// SetCostsZero. The callbacks hold the view weakly, so a cell may outlive it.
GiftsGroupWidgetParams GiftsAndCollectionsShopView::GetGiftWidgetParameters(int receiversCount,
                                                                            const std::vector<int>& selectedGiftList,
                                                                            uint64_t profileId) {
  GiftsGroupWidgetParams parameters;
  parameters.costMultiplier = _costZero ? 0 : costMultiplier;
  parameters.tourPointsMultiplier = tourPointsMultiplier;
  parameters.contestPointsMultiplier = contestPointsMultiplier;
  parameters.clanPointsMultiplier = clanPointsMultiplier;
  parameters.receiversCount = std::max(receiversCount, 1);
  parameters.baseMultiplier = _baseMultiplier;
  parameters.selectedGiftList = selectedGiftList;
  parameters.hint = _hint;
  parameters.isMyProfile = isMe;
  auto self = weak<GiftsAndCollectionsShopView>();
  // A press opens the buy-N menu first where the configuration asks for it (OnBuyGiftPressed decides).
  parameters.onGiftPressed = [self](GiftItemView* item) {
    if (auto* view = self.get()) view->OnBuyGiftPressed(item);
  };
  parameters.onVipGiftPressed = [self](GiftItemView* item) {
    if (auto* view = self.get()) view->OnBuyVipGiftPressed(item);
  };
  parameters.onGiftLongPressed = [self](GiftItemView* item) {
    if (auto* view = self.get()) view->OnGiftLongPressed(item);
  };
  parameters.onVipGiftLongPressed = [self](GiftItemView* item) {
    if (auto* view = self.get()) view->ShowVipNGiftsMenu(item);
  };
  PlayerStats* stats = _model && _model->app() ? _model->app()->playerStats : nullptr;
  const Profile* own = stats ? &stats->profile() : nullptr;
  parameters.isClanGiftsAvailable = own && own->isInClan();
  // VIP gifts are offered to everybody outside the tutorial; whether the player may send them is
  // decided at the press, in OpenVipGate.
  parameters.isVipGiftsAvailable = !(_model && _model->isTutorial());
  parameters.isRelationshipGiftsAvailable = false;
  // Relationship gifts open only when the receiver is among the partners in the player's own love
  // house. An id of 0, which InitializeGifts passes for a list of receivers, and the player's own
  // id leave them closed.
  if (own && profileId != 0 && profileId != own->userId)
    if (const auto& relationship = own->relationship; relationship && relationship->loveHouse)
      for (const ShortProfile& partner : relationship->loveHouse->partners)
        if (partner.userId == profileId) parameters.isRelationshipGiftsAvailable = true;
  return parameters;
}

void GiftsAndCollectionsShopView::InitializeGifts(Gender gender, const std::vector<int>& giftList) {
  if (!_giftsGroupsScroll) return;
  // The room-wide shop for everybody shows the women's pages.
  _giftsGroupsScroll->Initialize(gender == Gender::Both || gender == Gender::Unknown ? Gender::Female : gender,
                                 GetGiftWidgetParameters(static_cast<int>(_profiles.size()), giftList, 0));
}

// Accepts a group's key as well as its shown name. The names are indexed only within their own
// length, so lists of different sizes do no harm. An unknown or empty category leaves the current
// page as it is.
void GiftsAndCollectionsShopView::GoToCategory(const std::string& category) {
  if (category.empty() || !_giftsGroupsScroll) return;
  const std::vector<std::string> keys = _giftsGroupsScroll->groupKeys();
  const std::vector<std::string> names = _giftsGroupsScroll->groupNames();
  for (size_t i = 0; i < keys.size(); ++i)
    if (keys[i] == category || (i < names.size() && names[i] == category)) SelectGroup(static_cast<int>(i));
}

void GiftsAndCollectionsShopView::SelectGroup(int index) {
  if (_giftsGroupsScroll) _giftsGroupsScroll->SetCurrentPage(index);
}

int GiftsAndCollectionsShopView::currentGroup() const { return _giftsGroupsScroll ? _giftsGroupsScroll->currentPage() : 0; }

std::vector<std::string> GiftsAndCollectionsShopView::groupNames() const {
  return _giftsGroupsScroll ? _giftsGroupsScroll->groupNames() : std::vector<std::string>{};
}

std::vector<std::string> GiftsAndCollectionsShopView::groupKeys() const {
  return _giftsGroupsScroll ? _giftsGroupsScroll->groupKeys() : std::vector<std::string>{};
}

std::vector<GiftItemView*> GiftsAndCollectionsShopView::giftItems() const {
  return _giftsGroupsScroll ? _giftsGroupsScroll->visibleItems() : std::vector<GiftItemView*>{};
}

void GiftsAndCollectionsShopView::FillFreeGifts(const std::vector<uint32_t>& freeGifts, CustomShortShop shopType) {
  if (!_freeGiftPanelView) return;
  _freeGiftPanelView->Initialize(
      freeGifts, tourPointsMultiplier, [this, shopType](GiftItemView* v) { OnBuyFreeGiftPressed(v, shopType); }, shopType,
      _baseMultiplier);
  // The panel needs the number of receivers apart from the gifts, and at least one, since
  // ShowShort has just cleared the list.
  _freeGiftPanelView->SetPointsMultiplierAndUserCount(tourPointsMultiplier, static_cast<int>(std::max<size_t>(1, _profiles.size())));
}

std::vector<GiftItemView*> GiftsAndCollectionsShopView::freeGiftItems() const {
  return _freeGiftPanelView ? _freeGiftPanelView->shownItems() : std::vector<GiftItemView*>{};
}

engine::RectTransform* GiftsAndCollectionsShopView::GetAnimationTargetForProfile(const ProfileReadOnly* profile) const {
  return _multipleForm && _multipleGiftsPanelView ? _multipleGiftsPanelView->GetAnimationTargetForProfile(profile) : nullptr;
}

// Decides what a press does, and the order matters. The tutorial and the lock come first, so that
// neither opens the menu; then the buy-N menu, if the configuration asks for it; a direct purchase
// comes last. VIP gifts arrive here too, after their gate.
void GiftsAndCollectionsShopView::OnBuyGiftPressed(GiftItemView* item) {
  if (!_model || !item || !item->hasGift()) return;
  // With the lock set outside the tutorial the attempt is only announced to the model and nothing
  // is bought. In the tutorial the gift is bought as well.
  if (_giftsLockPressed || _model->isTutorial()) {
    _model->DispatchTrySendTutorialGift();
    if (_model->isTutorial()) _model->BuySimpleGift(item, static_cast<uint32_t>(_baseMultiplier), false, false);
    return;
  }
  GameConfig* config = ConfigOf();
  if (config && config->multiGiftMenuEnabled && EnsureNGiftsMenuInstance()) {
    ShowNGiftsMenu(item);
    return;
  }
  _model->DispatchTrySendGift();
  _model->BuySimpleGift(item, static_cast<uint32_t>(_baseMultiplier), false, false);
  TryAutoHide();
}

// Closes the shop after a purchase of several gifts at once. With an amount of 1 it stays open, so
// that the player can go on choosing; with 10, say, it closes, except over the profile screen.
void GiftsAndCollectionsShopView::TryAutoHide() {
  if (_baseMultiplier == 1 || !_model) return;
  UI::UIManager* manager = UI::UIManager::hasInstance() ? UI::UIManager::instance() : nullptr;
  if (manager && manager->currentScreen() && manager->currentScreen()->name() == "ProfileScreen") return;
  _model->Hide();
}

void GiftsAndCollectionsShopView::OnGiftLongPressed(GiftItemView* item) { ShowNGiftsMenu(item); }

// Shows the buy-N tutorial together with the menu it explains. It returns null when the menu, a
// shown cell with a gift or the template is absent, so the caller has to test the result.
BuyNGiftsTutorial* GiftsAndCollectionsShopView::ShowPresentNGiftsTutorial() {
  // The fifth cell: the first of the second line of four.
  constexpr size_t kTutorialItem = 4;
  BuyNGiftsMenu* menu = EnsureNGiftsMenuInstance();
  GiftItemView* item = menu ? GetGiftById(static_cast<int>(kTutorialItem), false) : nullptr;
  if (!item) return nullptr;
  engine::SceneObject* tmpl = engine::Prefabs::FindTemplate(sceneObject(), "_buyNGiftsTutorial");
  if (!item || !item->hasGift() || !item->sceneObject()->isActive() || !tmpl) return nullptr;
  engine::SceneObject* made = engine::Instantiate(tmpl, sceneObject());
  auto* tutorial = made ? made->FindComponent<BuyNGiftsTutorial>() : nullptr;
  // An instance without the tutorial component is destroyed before returning, otherwise it would
  // stay in the shop with nobody to remove it.
  if (!tutorial) {
    if (made) engine::SceneObject::Destroy(made);
    return nullptr;
  }
  tutorial->Show(item, menu, this);
  const Config::Gift& gift = item->gift();
  menu->Show(item, gift.cost, GetGiftPoints(gift), static_cast<int>(std::max<size_t>(1, _profiles.size())), false);
  return tutorial;
}

// True means that the press is used up and the caller must stop; only a super VIP gets false and
// may go on. Others are led to the subscription when its module is enabled, and to the sale dialog
// otherwise. The result does not depend on whether either of them could be opened.
bool GiftsAndCollectionsShopView::OpenVipGate() {
  const PlayerStats* stats = engine::Scene::FindFirstOfType<PlayerStats>(true);
  if (stats && stats->isSuperVip()) return false;
  if (GameConfig::ModuleEnabled<Config::VipSubscriptionConfig>()) {
    if (UI::Openers::hasInstance()) UI::Openers::instance()->CheckVipSubscriptionAccess(kAccessVipGifts);
    return true;
  }
  if (UI::UIManager::hasInstance())
    if (UI::UiTypePtr dialog = UI::UiTypes::FindByName("VipSalePointGiftDialog")) UI::UIManager::instance()->ShowDialogOnce(dialog);
  return true;
}

// The gate is the last test, so an empty cell does not open an offer. After it a VIP gift follows
// the path of an ordinary one, including the buy-N menu.
void GiftsAndCollectionsShopView::OnBuyVipGiftPressed(GiftItemView* item) {
  if (!item || !item->hasGift() || OpenVipGate()) return;
  OnBuyGiftPressed(item);
}

void GiftsAndCollectionsShopView::ShowVipNGiftsMenu(GiftItemView* item) {
  if (!item || !item->hasGift() || OpenVipGate()) return;
  ShowNGiftsMenu(item);
}

// Opens the menu with the cost and points of one gift for one receiver; the number of receivers is
// passed separately. Presses, long presses and the VIP variant all meet here, so the tests for the
// menu and the gift are made once more.
void GiftsAndCollectionsShopView::ShowNGiftsMenu(GiftItemView* item) {
  if (!EnsureNGiftsMenuInstance() || !item || !item->hasGift()) return;
  const Config::Gift& gift = item->gift();
  // Clamped at zero before the cast, because a negative number would turn into a huge unsigned
  // price.
  const auto cost = static_cast<uint32_t>(std::max<int64_t>(0, RoundHalfEven(static_cast<double>(costMultiplier) * gift.cost)));
  const uint32_t points = GetGiftPoints(gift);
  const int receivers = static_cast<int>(_profiles.size());
  // Only ordinary openings raise the stored count that retires the tutorial button. An opening
  // from a tutorial cell is announced to the model instead.
  if (!item->isTutorial) {
    _buyNGiftsMenuActiveInstance->Show(item, cost, points, receivers, false);
    engine::Preferences::SetInt(kBuyNGiftsShowedTimesKey, engine::Preferences::GetInt(kBuyNGiftsShowedTimesKey, 0) + 1);
    return;
  }
  _buyNGiftsMenuActiveInstance->Show(item, cost, points, receivers, true);
  if (_model) _model->DispatchShowNGiftMenu();
}

// The points of one gift for one receiver, without the amount or the number of receivers. Halves
// go to the even neighbour: with a coefficient of 1.5, 5 points make 7.5 and give 8, while 3
// points make 4.5 and give 4.
uint32_t GiftsAndCollectionsShopView::GetGiftPoints(const Config::Gift& gift) const {
  auto rounded = [](double v) { return static_cast<uint32_t>(std::max<int64_t>(0, RoundHalfEven(v))); };
  if (gift.isClanGift) {
    // A clan gift to oneself has its own fixed points, and the clan coefficient is not applied to
    // them.
    if (isMe && _profiles.size() == 1) return gift.selfClanPoints;
    return rounded(static_cast<double>(gift.clanPoints) * clanPointsMultiplier);
  }
  return rounded(static_cast<double>(gift.points) * tourPointsMultiplier);
}

// The amount chosen in the menu is used by itself: it is not multiplied by the selector's amount,
// and the shop stays open afterwards. An amount of zero buys nothing.
void GiftsAndCollectionsShopView::OnBuyNGiftsPressed(GiftItemView* item, uint32_t amount) {
  if (!_model || !item || amount == 0) return;
  _model->BuySimpleGift(item, amount, false, false);
}

// The kind of short shop decides the purchase. Free, Novice and CongratsLeague send exactly one
// gift and report it, while DatingSim and SpeakersRoom buy the selector's amount and may close the
// shop, as a direct purchase in the full form does.
void GiftsAndCollectionsShopView::OnBuyFreeGiftPressed(GiftItemView* item, CustomShortShop shopType) {
  if (!_model || !item || !item->hasGift()) return;
  // Taken before the purchase, so the report does not depend on what the purchase does to the
  // cell.
  const std::string giftId = std::to_string(item->gift().giftId);
  switch (shopType) {
    case CustomShortShop::Free:
      _model->BuySimpleGift(item, 1, true, false);
      Statistic::Send("free_newbie_gift_sent", giftId, "fromFreeOld");
      break;
    case CustomShortShop::DatingSim:
    case CustomShortShop::SpeakersRoom:
      _model->BuySimpleGift(item, static_cast<uint32_t>(_baseMultiplier), false, false);
      TryAutoHide();
      break;
    case CustomShortShop::Novice:
      _model->BuySimpleGift(item, 1, true, true);
      Statistic::Send("free_newbie_gift_sent", giftId, "fromFreeNovice");
      break;
    case CustomShortShop::CongratsLeague:
      _model->BuySimpleGift(item, 1, true, false);
      Statistic::Send("league_congrats_gift_sent", giftId, "fromFreeOld");
      break;
  }
}

// The new amount has to reach everything that uses it: the stored preference, the mark in the
// selector and the prices in the gift pages and the short panel. A value below 1 becomes 1, as it
// does when the preference is read.
void GiftsAndCollectionsShopView::OnMultipleSelectorPressed(int multiplier) {
  _baseMultiplier = multiplier > 0 ? multiplier : 1;
  engine::Preferences::SetInt(kBaseMultiplierKey, _baseMultiplier);
  if (_multipleSelectorGiftsPanelView) _multipleSelectorGiftsPanelView->Select(_baseMultiplier);
  if (_giftsGroupsScroll) _giftsGroupsScroll->SetBaseCostMultiplier(_baseMultiplier);
  if (_freeGiftPanelView) _freeGiftPanelView->UpdateCost(CustomShortShop::SpeakersRoom, _baseMultiplier);
}

// Page 0 is the gifts and page 1 the collections. The button of the open page cannot be pressed,
// so a tab is not chosen twice, and the collections button also stays dead while collections are
// disabled.
void GiftsAndCollectionsShopView::SetCategoryPage(int page) {
  const int previous = _categoryPage;
  _categoryPage = page;
  SetActive(_giftsPage, page == 0);
  SetActive(_collectionsPage, page == 1);
  if (_giftsTabButton) _giftsTabButton->SetInteractable(page != 0);
  if (_collectionsButton) _collectionsButton->SetInteractable(page != 1 && _collectionsEnabled);
  // Only a real change in a visible shop is reported as a tab click. Applying the same page again,
  // as EnableCollections does, refreshes the button and the selector without a report.
  if (previous != page && _visible) {
    OnContextTabChanged(page);
    return;
  }
  CheckTutorialButton(page);
  CheckMultipleSelectorGiftsPanel(page);
}

void GiftsAndCollectionsShopView::OnContextTabChanged(int tab) {
  Statistic::Send("gift_shop_tab_click", tab == 0 ? "gifts" : tab == 1 ? "collections" : "", _model ? _model->placeFrom : std::string());
  CheckTutorialButton(tab);
  CheckMultipleSelectorGiftsPanel(tab);
}

// The amount selector belongs to the gifts tab and disappears on the collections. The short form
// is left alone because ShowShort has already chosen by the kind of shop.
void GiftsAndCollectionsShopView::CheckMultipleSelectorGiftsPanel(int tab) {
  if (_shortForm) return;
  auto module = ShopModule();
  InitializeSelector(tab == 0 && GameConfig::ModuleEnabled<Config::GiftShopConfig>() && module && module->multiGiftPanelEnabled);
}

void GiftsAndCollectionsShopView::OnClickTab(const std::string& tabName, const std::string& tabKey) {
  // Only the last of several quick clicks is reported.
  StopRoutine(_stat);
  // The view and the strings are passed as arguments, not captured, because a coroutine copies its
  // parameters into its own frame. The lambda is a temporary that is gone when this statement
  // ends, and the references of the method do not outlive the call, while the routine reads the
  // values only after the delay.
  _stat = StartRoutine([](GiftsAndCollectionsShopView* view, std::string name, std::string key) -> engine::Routine {
    co_await engine::WaitSeconds(kTabClickStatisticDelay);
    Statistic::Send("shop_category_click", name, view->_model ? view->_model->placeFrom : std::string(), key);
  }(this, tabName, tabKey));
}

void GiftsAndCollectionsShopView::ShowMultipleGiftsPanel() {
  SetActive(_multipleGiftsPanel, true);
  if (_multipleGiftsPanelView) _multipleGiftsPanelView->Show();
}

void GiftsAndCollectionsShopView::ShowMultipleGiftsPanel(const std::vector<std::shared_ptr<Player>>& players) {
  SetActive(_multipleGiftsPanel, true);
  if (_multipleGiftsPanelView) _multipleGiftsPanelView->Show(players);
}

engine::RectTransform* GiftsAndCollectionsShopView::multipleSelectorRt() const {
  return _multipleSelectorGiftsPanel ? engine::RectTransform::Of(_multipleSelectorGiftsPanel) : nullptr;
}

void GiftsAndCollectionsShopView::DisableTopPanelElements() {
  if (UI::TopPanel* top = ShownTopPanel()) top->PullBack();
}

// The last step of each showing, when the layer is active and filled. The blur choice is
// remembered because PullPanelsBack must take back only what was lifted here.
void GiftsAndCollectionsShopView::BringPanelsToTop(bool withBlur) {
  _shownWithBlur = withBlur;
  // The balance panels of the screen below stay readable over the shop.
  if (UI::TopPanel* top = ShownTopPanel()) top->BringToFront();
  if (UI::UIManager* manager = UI::UIManager::hasInstance() ? UI::UIManager::instance() : nullptr; manager && withBlur)
    manager->BringUIToTop(sceneObject(), true, true, true);
}

void GiftsAndCollectionsShopView::PullPanelsBack() {
  if (UI::TopPanel* top = ShownTopPanel()) top->PullBack();
  if (UI::UIManager* manager = UI::UIManager::hasInstance() ? UI::UIManager::instance() : nullptr; manager && _shownWithBlur)
    manager->PullUIBack(sceneObject());
}

// The limit is exclusive: a stored count of 3 still shows the button, 4 does not. Other tabs, the
// short form and the tutorial hide it at any count.
void GiftsAndCollectionsShopView::CheckTutorialButton(int tab) {
  if (!_buyNGiftsTutorialButton) return;
  // Offered on the gifts tab until the player has opened the buy-N menu four times.
  const bool shown = tab == 0 && !_shortForm && !(_model && _model->isTutorial()) &&
                     engine::Preferences::GetInt(kBuyNGiftsShowedTimesKey, 0) < 4;
  _buyNGiftsTutorialButton->sceneObject()->SetActive(shown);
}

void GiftsAndCollectionsShopView::SetGiftsTabVisible() { SetCategoryPage(0); }
// Ignored while collections are disabled, as they are for a list of receivers, so that no page
// opens without its tab button.
void GiftsAndCollectionsShopView::SetCollectionsTabVisible() {
  if (_collectionsEnabled) SetCategoryPage(1);
}

// Offers the collections tab if the prefab has the widget, and fills it for the model's first
// receiver. Without such a receiver the tab is still offered, but the widget is not filled anew.
void GiftsAndCollectionsShopView::EnableCollections() {
  _collectionsEnabled = _collectionsWidget != nullptr;
  if (_collectionsButton) {
    _collectionsButton->sceneObject()->SetActive(_collectionsEnabled);
    _collectionsButton->SetInteractable(_collectionsEnabled && _categoryPage != 1);
  }
  // The receiver the model keeps for the purchases: the cards follow that profile's progress.
  Profile* receiver = _model && !_model->profilesTargets().empty() ? _model->profilesTargets().front().profile.get() : nullptr;
  if (_collectionsWidget && receiver) {
    CollectionsWidgetParams parameters;
    parameters.costMultiplier = costMultiplier;
    parameters.pointsMultiplier = tourPointsMultiplier;
    // The menu may still be open for a card of the previous receiver, and the widget is about to
    // be filled again.
    if (_buyCollectionContextMenu) _buyCollectionContextMenu->Hide();
    _collectionsWidget->Initialize(receiver->readOnly(), parameters);
    // The pages' pager exists once the tab has been filled.
    if (!_subCategoryPager && (_subCategoryPager = _collectionsWidget->pager()))
      _subCategoryPager->onPageChanged.Add([self = weak<GiftsAndCollectionsShopView>()](const int& page) {
        if (auto* view = self.get()) view->OnSubContextTabChanged(page);
      });
  }
  // Applied again so that the pages, buttons and selector agree with the collections flag set
  // above.
  SetCategoryPage(_categoryPage);
}

// The flag is cleared before the page is changed, because SetCategoryPage reads it to decide
// whether the collections button may be pressed.
void GiftsAndCollectionsShopView::DisableCollections() {
  _collectionsEnabled = false;
  if (_collectionsButton) {
    _collectionsButton->sceneObject()->SetActive(false);
    _collectionsButton->SetInteractable(false);
  }
  SetCategoryPage(0);
}

// Sets the flag for price calculations still to come and updates the pages already filled. The
// flag is not tied to one showing; Reset clears it.
void GiftsAndCollectionsShopView::SetGiftsCostZero() {
  _costZero = true;
  if (_giftsGroupsScroll) _giftsGroupsScroll->SetCostsZero();
}

void GiftsAndCollectionsShopView::SetEnableCloseBack(bool enable) {
  _enableCloseBack = enable;
  // Hidden, it lets taps through to what the shop stands over (the player card that opened it).
  if (_closeBack) _closeBack->sceneObject()->SetActive(enable);
}

void GiftsAndCollectionsShopView::UseDefaultPosition() {
  if (auto* rect = _panel ? engine::RectTransform::Of(_panel) : nullptr) rect->SetAnchoredPosition({0, 0});
}
engine::RectTransform* GiftsAndCollectionsShopView::panelRect() const { return _panel ? engine::RectTransform::Of(_panel) : nullptr; }
engine::LayoutGroup* GiftsAndCollectionsShopView::panelLayout() const { return _panel ? _panel->FindComponent<engine::LayoutGroup>() : nullptr; }

void GiftsAndCollectionsShopView::UseMultipleGiftsPosition() {
  if (auto* rect = _panel ? engine::RectTransform::Of(_panel) : nullptr) rect->SetAnchoredPosition({0, -15});
}

// The short and the full form keep their cells in different widgets, so the caller has to say
// which one is meant. The result may be null.
GiftItemView* GiftsAndCollectionsShopView::GetGiftById(int giftId, bool inShortShop) const {
  if (inShortShop) return _freeGiftPanelView ? _freeGiftPanelView->GetElementById(giftId) : nullptr;
  return _giftsGroupsScroll ? _giftsGroupsScroll->GetElementById(giftId) : nullptr;
}

void GiftsAndCollectionsShopView::ShowHintWithText(const std::string& text, bool isAnim) {
  if (_hintWithText) _hintWithText->Show(text, isAnim);
}

engine::RectTransform* GiftsAndCollectionsShopView::hintWithTextRectTransform() const {
  return _hintWithText ? engine::RectTransform::Of(_hintWithText->sceneObject()) : nullptr;
}

// Call it before AnimateGifts for a gift that is a hat. It sets up a pair of signals: the icon
// holds its new hat back until the flight has ended, and the flight learns when the hat has
// loaded. Other gifts, and icons already animating a hat, need no pairing and are left as they
// are.
void GiftsAndCollectionsShopView::PrepareGiftAnimation(Widgets::PlayerIcon* icon, const Config::Gift& gift, uint32_t amount) {
  (void)amount;
  if (!icon || !gift.isHat() || icon->hatAnimated()) return;
  PlayerIconHatSyncCallbacks callbacks{std::make_shared<Merovint::Utils::WaitCallback>(),
                                       std::make_shared<Merovint::Utils::WaitCallback>()};
  icon->SetHatLoadingHolder(callbacks.onHatMovementCompletedCallback);
  // A handler left by an earlier hat is run before it is replaced, otherwise whoever waits for
  // that hat would never be told. It is moved out first, so the icon no longer holds it while it
  // runs.
  if (auto previous = std::move(icon->onHatLoaded)) previous();
  icon->onHatLoaded = [loaded = callbacks.onHatLoadedCallback] { loaded->Continue(); };
  // Kept by icon until AnimateGifts takes it out; preparing the same icon again replaces the pair.
  _playerIconsHatsSyncCallbacks[icon] = std::move(callbacks);
}

// Plays the flight of a sent gift. An icon prepared with a hat takes the hat path, everything else
// the ordinary one. A null icon is fine: PrepareGiftAnimation never stores one, so the lookup
// fails and the icon is not touched.
void GiftsAndCollectionsShopView::AnimateGifts(Widgets::PlayerIcon* icon, engine::RectTransform* beginRect,
                                               engine::RectTransform* endRect, uint32_t giftId, uint32_t amount,
                                               std::function<void()> onGiftMovementComplete, Widgets::PlayerIcon* endRectIcon) {
  auto* a = animator();
  const auto hat = _playerIconsHatsSyncCallbacks.find(icon);
  if (hat != _playerIconsHatsSyncCallbacks.end()) {
    // Moved out before the erase, which destroys the entry. The pair serves one flight only, so
    // the next gift to this icon starts without it.
    PlayerIconHatSyncCallbacks callbacks = std::move(hat->second);
    _playerIconsHatsSyncCallbacks.erase(hat);
    if (a && beginRect && icon->hatRoot()) {
      a->AnimateHat(beginRect, icon->hatRoot(), giftId, amount,
                    [arrived = callbacks.onHatMovementCompletedCallback] { arrived->Continue(); }, callbacks.onHatLoadedCallback);
      return;
    }
    // Nothing flies: the new hat must not wait for a flight that never comes.
    callbacks.onHatMovementCompletedCallback->Continue();
    callbacks.onHatLoadedCallback->Continue();
  }
  // With nothing to animate the completion is called at once, so that a caller waiting for the
  // gift to arrive can go on.
  if (!a || !beginRect) {
    if (onGiftMovementComplete) onGiftMovementComplete();
    return;
  }
  a->AnimateGift(beginRect, endRect, giftId, amount, std::move(onGiftMovementComplete), endRectIcon);
}

void GiftsAndCollectionsShopView::AnimateCollectionGifts(engine::RectTransform* beginRect, engine::RectTransform* endRect,
                                                         const std::vector<GiftPack>& packs) {
  for (const GiftPack& pack : packs) AnimateCollectionGifts(beginRect, endRect, pack.giftId, pack.count);
}

void GiftsAndCollectionsShopView::AnimateCollectionGifts(engine::RectTransform* beginRect, engine::RectTransform* endRect,
                                                         uint32_t giftId, uint32_t amount) {
  if (auto* a = animator()) a->AnimateCollection(beginRect, endRect, giftId, amount);
}

// Starts one flight for each kind of gift in each copy of the collection. Two copies of a
// collection with 3 of one gift and 1 of another make four calls, with the amounts 3, 1, 3 and 1.
// Entries with a count of zero or less are skipped, which also keeps the cast to unsigned valid.
void GiftsAndCollectionsShopView::AnimateCollectionsGifts(engine::RectTransform* beginRect, engine::RectTransform* endRect,
                                                          const Config::Collection& collection, uint32_t amount) {
  for (uint32_t i = 0; i < amount; ++i)
    for (const Config::CollectionGift& g : collection.gifts)
      if (g.count > 0) AnimateCollectionGifts(beginRect, endRect, g.giftId, static_cast<uint32_t>(g.count));
}

void GiftsAndCollectionsShopView::CancelGiftAnimation(uint32_t giftId, uint32_t amount) {
  if (auto* a = animator()) a->CancelGiftAnimation(giftId, amount);
}
void GiftsAndCollectionsShopView::CancelHatAnimation(uint32_t giftId, uint32_t amount) {
  if (auto* a = animator()) a->CancelHatAnimation(giftId, amount);
}
void GiftsAndCollectionsShopView::CancelCollectionAnimation(uint32_t giftId, uint32_t amount) {
  if (auto* a = animator()) a->CancelCollectionAnimation(giftId, amount);
}
void GiftsAndCollectionsShopView::CancelCollectionAnimation(const std::vector<GiftPack>& packs) {
  for (const GiftPack& pack : packs) CancelCollectionAnimation(pack.giftId, pack.count);
}
// Walks the collection exactly as AnimateCollectionsGifts does, so that each flight started there
// has a cancel with the same gift and amount. A change to one loop has to be made in the other.
void GiftsAndCollectionsShopView::CancelCollectionAnimation(const Config::Collection& collection, uint32_t amount) {
  for (uint32_t i = 0; i < amount; ++i)
    for (const Config::CollectionGift& g : collection.gifts)
      if (g.count > 0) CancelCollectionAnimation(g.giftId, static_cast<uint32_t>(g.count));
}

// The player cannot close the shop during the tutorial. Otherwise the model is asked to hide it,
// and the view hides itself only when it has no model.
void GiftsAndCollectionsShopView::OnHidePressed() {
  if (_model && _model->isTutorial()) return;
  if (_model) _model->Hide();
  else Hide();
}

// Ends the showing: it tells the listeners, closes the panels, takes back the lifting and starts
// the delayed switch-off. On a layer that is already inactive it does nothing, so onHide does not
// fire again.
void GiftsAndCollectionsShopView::Hide() {
  if (!sceneObject()->isActiveInTree()) return;
  onHide.Invoke();
  if (_multipleGiftsPanelView) _multipleGiftsPanelView->OnHide();
  if (_buyNGiftsMenuActiveInstance) _buyNGiftsMenuActiveInstance->Hide();
  // Must come before the switch-off is started below, which would otherwise be stopped along with
  // the rest. A tab click still waiting for its delay goes unreported.
  StopAllRoutines();
  if (auto* a = animator()) a->OnHide();
  PullPanelsBack();
  // From here on the next CommonShow does not fire onHide a second time for this showing.
  _visible = false;
  // The shop's layer outlives the account: a hide started is finished.
  engine::StartAppWide([&] { return StartRoutine(DelayedDisable()); });
}

engine::Routine GiftsAndCollectionsShopView::DelayedDisable() {
  // The panel slides away first; a new show in between stops this.
  if (_panel) _panel->SetActive(false);
  co_await engine::WaitSeconds(0.3);
  sceneObject()->SetActive(false);
  // Turned on again only after the layer is off, so the panel does not flash back, and the next
  // showing finds it active.
  if (_panel) _panel->SetActive(true);
}

void GiftsAndCollectionsShopView::OnSubContextTabChanged(int tab) {
  GameConfig* config = ConfigOf();
  if (!config || !config->collections) return;
  // The groups are counted by the player's own sex (male without an own profile).
  const Profile* own = PlayerStats::OwnProfile();
  const Config::CollectionGroupsConfig* byGender = config->collections->CollectionGroupsByGender(own ? own->gender : Gender::Male);
  // The tab is an index into the groups. The negative case is tested before the cast, since -1
  // would become a very large size_t.
  if (!byGender || tab < 0 || static_cast<size_t>(tab) >= byGender->groups.size()) return;
  Statistic::Send("gift_shop_sub_tab_click", std::to_string(byGender->groups[size_t(tab)].groupId),
                  _model ? _model->placeFrom : std::string());
}

void GiftsAndCollectionsShopView::OnCollectionBuyPressed(CollectionItemView* item) {
  if (!item || !_buyCollectionContextMenu) return;
  Statistic::Send(LogKeys::collectionsPresentClick, "", _model ? _model->placeFrom : std::string());
  // The menu's buttons answer later and bring no card, so the card is remembered here. It is held
  // weakly because the widget may drop its cards while the menu is open.
  _selectedCollectionItemView = item->weak<CollectionItemView>();
  const CollectionItemData* data = item->data().get();
  // The cost factor stored with the card goes before that of the view, which is used only for a
  // card without data. One call works out all four offers of the menu: the rest of the collection,
  // three, five and all.
  const CollectionBuyAmounts amounts =
      CollectionBuyAmounts::Of(item->collection(), item->profileCollection(), data ? data->costMultiplier : costMultiplier,
                               tourPointsMultiplier);
  engine::RectTransform* at = item->buyButton() ? engine::RectTransform::Of(item->buyButton()->sceneObject()) : nullptr;
  _buyCollectionContextMenu->Show(at, amounts.remainingCost, amounts.remainingPoints, amounts.buy3Cost, amounts.buy3Points,
                                  amounts.buy5Cost, amounts.buy5Points, amounts.buyAllCost, amounts.buyAllPoints);
}

// Buys a single gift of the collection straight away, without the context menu and without
// changing the remembered card.
void GiftsAndCollectionsShopView::OnCollectionBuyOnePressed(CollectionItemView* item) {
  if (!item || !_model) return;
  Statistic::Send(LogKeys::collectionsPresentGiftClick, std::to_string(item->collection().collectionId), _model->placeFrom);
  _model->BuyCollectionGift(item, 1);
}

void GiftsAndCollectionsShopView::OnPreviewActionItem(CollectionItemView* item) {
  if (!item) return;
  Statistic::Send(LogKeys::actionframePreviewClick, std::to_string(item->collection().collectionId),
                  _model ? _model->placeFrom : std::string());
}

// Shows the reward of a collection on the receiver. The click is reported first, so it counts even
// for a collection that has no reward to show.
void GiftsAndCollectionsShopView::OnCollectionPreviewPressed(CollectionItemView* item) {
  if (!item) return;
  const Config::Collection& c = item->collection();
  Statistic::Send(LogKeys::collectionsPreviewClick, std::to_string(c.collectionId), _model ? _model->placeFrom : std::string());
  if (!c.reward || !_collectionPreview) return;
  std::vector<ExpiredGood> goods{ExpiredGood(*c.reward, 1)};
  // A frame is shown at two levels, the first and the highest available one. With a highest level
  // of 5 the list holds levels 1 and 5; without a configuration 3 is taken, and the result is
  // never below 1.
  if (c.reward->type == Artifact::Type::Frames) {
    GameConfig* config = ConfigOf();
    const int32_t top = config ? config->frames.maxAvailableFramesLevel : 3;
    goods.emplace_back(*c.reward, static_cast<uint32_t>(std::max(1, top)));
  }
  engine::RectTransform* at = item->playerRect();
  engine::RectTransform* screen = Merovint::Utils::UI::ScreenRect::screenRectTransform();
  // The place of the player's picture is measured against the whole screen. If either rectangle is
  // missing, an empty one is passed.
  const engine::Rect point = at && screen ? Vorl::Utils::Extensions::GetRelativeRect(at, screen) : engine::Rect();
  // The first receiver of the shop is used, and the card's own profile when the list is empty.
  const ProfileReadOnly* receiver = _profiles.empty() ? item->playerProfile() : _profiles.front();
  _collectionPreview->Show(point, receiver, goods, goods.front().rarity, item);
}

// This and the next two methods serve the buttons of the context menu. If the remembered card has
// been destroyed, its weak handle gives null and the press buys nothing.
void GiftsAndCollectionsShopView::OnBuyRequiredCollectionPressed() {
  if (CollectionItemView* item = _selectedCollectionItemView.get(); item && _model) _model->BuyRemainingCollectionGifts(item);
}

void GiftsAndCollectionsShopView::OnBuyCollectionsPressed(int amount) {
  if (CollectionItemView* item = _selectedCollectionItemView.get(); item && _model) _model->BuyCollections(item, amount);
}

void GiftsAndCollectionsShopView::OnBuyAllCollectionPressed() {
  if (CollectionItemView* item = _selectedCollectionItemView.get(); item && _model) _model->BuyAllCollection(item);
}

// Returns the view to a state with no receivers, no zero cost and no lock, none of which Hide
// clears. The stored amount and the open tab are kept. Hiding comes last, and only for a shop that
// is shown.
void GiftsAndCollectionsShopView::Reset() {
  if (_giftsGroupsScroll) _giftsGroupsScroll->Reset();
  _profiles.clear();
  _costZero = false;
  _giftsLockPressed = false;
  if (_collectionsWidget) _collectionsWidget->Reset();
  if (_buyCollectionContextMenu) _buyCollectionContextMenu->Hide();
  _selectedCollectionItemView = {};
  if (_visible) Hide();
}

}  // namespace Vorl

namespace {
// The variable exists only for its initializer, which registers the component under its name while
// the program's static objects are set up. Nothing reads it, hence the attribute that silences the
// warning.
[[maybe_unused]] const bool kGiftsAndCollectionsShopViewRegistered = [] {
  engine::ComponentRegistry::Register<Vorl::GiftsAndCollectionsShopView>("GiftsAndCollectionsShopView");
  return true;
}();
}  // namespace
