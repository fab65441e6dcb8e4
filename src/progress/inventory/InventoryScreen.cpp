/*
 * Shows the player's goods as one strip per kind, lets a good be worn or taken off, and leads from
 * a locked promo good to its target. Control runs in a circle: a strip reports a tap to the screen
 * model, the model asks the view for a popup, and the popup's button goes back through the model
 * to PlayerStats. The observer refreshes strips when a bag or a worn good changes, but only
 * between OnShow and OnHide. OnInitialized must have set the widgets before taps are routed, and
 * OnShowing fills header and strips at each showing.
 */
#include "progress/inventory/InventoryScreen.h"

#include <charconv>
#include <ctime>
#include <limits>

#include "analytics/Statistic.h"
#include "core/utils/log/Logg.h"
#include "core/utils/text/LocalizationData.h"
#include "core/utils/ui/GradientUtils.h"
#include "data/config/GameConfig.h"
#include "data/config/ModulesConfig.h"
#include "net/records/NiceOfferRecords.h"
#include "net/records/VipRecords.h"
#include "data/player/Inventory.h"
#include "data/player/PlayerStats.h"
#include "net/records/Profile.h"
#include "engine/ui/UiEffects.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/TemplateValue.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "progress/ProgressCollaborators.h"
#include "progress/inventory/InventoryGoodsWidgets.h"
#include "progress/inventory/InventoryPromoController.h"
#include "progress/inventory/PlayerAvatarWithBadge.h"
#include "progress/inventory/InventoryItemPopup.h"
#include "progress/inventory/InventoryItemPreviewPopups.h"
#include "data/config/OffersConfigRecords.h"
#include "ui/dialogs/common/DialogSupport.h"
#include "ui/framework/DeclaredPartsBinding.h"
#include "ui/framework/Gallery.h"
#include "ui/framework/Openers.h"
#include "ui/framework/dialog_keys/ShopDialogKeys.h"
#include "ui/framework/UIManager.h"
#include "ui/widgets/player/FrameRarityData.h"

namespace Vorl {

VORL_SCREEN_RESOURCE(InventoryScreen, "InventoryScreen", InventoryScreenView)
VORL_PART_BINDING(ExpiredGoodsWidget);
VORL_PART_BINDING(EffectsWidget);
VORL_PART_BINDING(InventoryItemPopup);
VORL_PART_BINDING(InventoryEffectPopup);
VORL_PART_BINDING(InventoryItemBadgePopup);
VORL_PART_BINDING(InventoryItemNameColorPopup);
VORL_PART_BINDING(InventoryItemMessageColorPopup);
VORL_PART_BINDING(InventoryItemMessageFramePopup);
VORL_PART_BINDING(PlayerAvatarWithBadge);

namespace {

// Null while no Openers instance exists. Every caller checks for that, so navigation then does
// nothing.
UI::Openers* InventoryUi() { return UI::Openers::hasInstance() ? UI::Openers::instance() : nullptr; }


// No value means nothing of the kind is worn, which the strips get as "no element is active".
std::optional<std::string> IdOf(const ExpiredGood* good) {
  return good ? std::optional<std::string>(good->id) : std::nullopt;
}

// Goods of these kinds are worn through the general EquipItem, and their strips get a handler for
// an empty cell that takes the good off. RouteTaps uses the strip of each kind listed here without
// a null check, so a kind added here also needs a case in WidgetOf and a part in the template.
constexpr Artifact::Type kOptionalKinds[] = {Artifact::Type::Badges,       Artifact::Type::NameColors,
                                            Artifact::Type::MessageColors, Artifact::Type::MessageFrame,
                                            Artifact::Type::RoomBackground, Artifact::Type::MutualVorlAnimation};

// The kind's name in the statistics.
const char* TypeName(Artifact::Type type) {
  // The table is indexed by the numeric value of the kind, so its order must follow
  // Artifact::Type. A kind inserted in the middle of the enum without a name here would shift the
  // statistics of all kinds after it.
  static const char* const names[] = {"Frames", "Hats", "Icons", "Bottles", "Backgrounds", "Badges", "NameColors",
                                      "MessageColors", "MessageFrame", "AnimatedBackground", "RoomBackground",
                                      "MutualVorlAnimation"};
  const auto i = static_cast<size_t>(type);
  // A value past the last name gives an empty text. A negative one does too, because the cast to
  // size_t turns it into a very large index.
  return i < std::size(names) ? names[i] : "";
}

bool IsOptionalKind(Artifact::Type type) {
  for (Artifact::Type t : kOptionalKinds)
    if (t == type) return true;
  return false;
}

// The worn good of a kind: for backgrounds the plain or the animated one.
const ExpiredGood* Worn(const Profile* profile, Artifact::Type type) {
  // Without a profile nothing counts as worn.
  if (!profile) return nullptr;
  if (type == Artifact::Type::Backgrounds || type == Artifact::Type::AnimatedBackground) return profile->GetActiveBackground();
  return profile->GetActiveItem(type);
}

std::shared_ptr<Config::VipSystemConfig> VipConfig() {
  return GameConfig::hasInstance() ? GameConfig::instance()->vipSystemConfig() : nullptr;
}

bool ExtendedUi() {
  // A missing VIP configuration counts as "not extended". The badge, name colour and message
  // colour strips are hidden then, whatever their bags hold.
  auto vip = VipConfig();
  return vip && vip->isExtendedUi;
}



// The colours of one kind: every VIP level's first benefit of the kind, then the catalogue's.
std::vector<GoodColorEntry> ColorEntries(BenefitType type, std::shared_ptr<ColorGradient> Config::VipNonPrizeReward::*gradient,
                                         bool ownCopies) {
  // The member pointer `gradient` selects which colour of a reward is read, so both colour kinds
  // share this loop. Each level yields one entry even when it has no such benefit. With a single
  // level 3 without benefits the level part is {"3", null}, or {"3", empty gradient} with
  // ownCopies.
  std::vector<GoodColorEntry> out;
  auto vip = VipConfig();
  // Without VIP levels the list stays empty and the catalogue is not read either. Passing this
  // check also proves that GameConfig has an instance, since VipConfig returns null otherwise,
  // which is why instance() is used below without another test.
  if (!vip || vip->levels.empty()) return out;
  for (const Config::VipSystemLevel& level : vip->levels) {
    GoodColorEntry entry{std::to_string(level.levelId), nullptr};
    for (const Config::VipBenefit& benefit : level.benefits)
      if (benefit.type == type && benefit.reward && benefit.reward->nonPrizeReward) {
        entry.gradient = (*benefit.reward->nonPrizeReward).*gradient;
        // The first benefit of the kind that has a non-prize reward decides, even if its gradient
        // is null. Later ones of the same level are ignored.
        break;
      }
    // With ownCopies an entry never holds null: a missing gradient becomes a default one, and
    // changes to the copy do not reach the configuration. Without it the entry shares the
    // configuration's object and may be null.
    if (ownCopies) entry.gradient = std::make_shared<ColorGradient>(entry.gradient ? *entry.gradient : ColorGradient{});
    out.push_back(std::move(entry));
  }
  auto benefits = GameConfig::instance()->benefitsConfig();
  if (benefits)
    for (const Config::VipBenefit& benefit : benefits->benefits)
      if (benefit.type == type && benefit.reward && benefit.reward->nonPrizeReward) {
        auto g = (*benefit.reward->nonPrizeReward).*gradient;
        if (ownCopies) g = std::make_shared<ColorGradient>(g ? *g : ColorGradient{});
        // Catalogue entries carry the reward's id where level entries carry the level number.
        // Nothing is merged, so equal ids from both sources would both stay in the list, the
        // level's first.
        out.push_back({benefit.reward->nonPrizeReward->id, std::move(g)});
      }
  return out;
}

}  // namespace

// ---- Observer

void InventoryModelObserver::Follow(RecordEvent<>& event, Handler handler) {
  // The event keeps a callback that uses this observer directly, so the subscription has to be
  // undone before the observer goes away.
  const uint64_t id = event.Add([this, handler] { (this->*handler)(); });
  std::weak_ptr<const void> life = event.lifetime();
  // The undo refers to the event by reference, which is only valid while the event exists. The
  // weak lifetime tells whether it still does, so an undo run after the player state was destroyed
  // does nothing instead of touching freed memory.
  _unsubscribe.push_back([&event, id, life] {
    if (!life.expired()) event.RemoveRegistration(id);
  });
}

// A strip depends on two sources, the contents of its bag and the good worn from it, and both lead
// to the same handler. A kind without a bag is followed by its worn event alone. _stats must be
// set before this is called.
void InventoryModelObserver::SubscribeTo(Artifact::Type type, RecordEvent<>& worn, Handler handler) {
  if (InventoryBag* bag = _stats->inventory().GetBag(type)) Follow(bag->onBagChanged, handler);
  Follow(worn, handler);
}

void InventoryModelObserver::SubscribeToIconsChanges() {
  SubscribeTo(Artifact::Type::Icons, _stats->profile().onActiveIconChanged, &InventoryModelObserver::UpdateIconsWidgetData);
}

void InventoryModelObserver::SubscribeToEffectsChanges() {
  // Effects have their own inventory and no bag of an Artifact kind. The worn-effect event is the
  // one followed, and its handler hands the effects inventory to the widget again.
  Follow(_stats->profile().onActiveEffectChanged, &InventoryModelObserver::UpdateEffectsWidgetData);
}

void InventoryModelObserver::SubscribeInventoryModelChanges(PlayerStats* stats) {
  // The old subscriptions go first, otherwise a second showing would run every handler twice per
  // change. This must also stay ahead of the assignment below, because the call sets _stats to
  // null.
  UnsubscribeInventoryModelChanges();
  _stats = stats;
  // A null state is allowed and leaves the observer subscribed to nothing.
  if (!stats) return;
  Profile& profile = stats->profile();
  using O = InventoryModelObserver;
  SubscribeToIconsChanges();
  SubscribeToEffectsChanges();
  SubscribeTo(Artifact::Type::Frames, profile.onActiveFrameChanged, &O::UpdateFramesWidgetData);
  SubscribeTo(Artifact::Type::Hats, profile.onActiveHatChanged, &O::UpdateHatsWidgetData);
  SubscribeTo(Artifact::Type::Bottles, profile.onActiveBottleChanged, &O::UpdateBottlesWidgetData);
  SubscribeTo(Artifact::Type::Backgrounds, profile.onActiveBackgroundChanged, &O::UpdateBackgroundsWidgetData);
  SubscribeTo(Artifact::Type::Badges, profile.onActiveBadgeChanged, &O::UpdateBadgeWidgetData);
  SubscribeTo(Artifact::Type::MessageColors, profile.onActiveMessageColorChanged, &O::UpdateMessageColorWidgetData);
  SubscribeTo(Artifact::Type::MessageFrame, profile.onActiveMessageFrameChanged, &O::UpdateMessageFrameWidgetData);
  SubscribeTo(Artifact::Type::NameColors, profile.onActiveNameColorChanged, &O::UpdateNameColorWidgetData);
  SubscribeTo(Artifact::Type::RoomBackground, profile.onActiveRoomBackgroundChanged, &O::UpdateRoomBackgroundWidgetData);
  SubscribeTo(Artifact::Type::MutualVorlAnimation, profile.onActiveMutualVorlAnimationChanged,
              &O::UpdateMutualVorlAnimationWidgetData);
}

void InventoryModelObserver::UnsubscribeFrom() {
  for (auto& undo : _unsubscribe) undo();
  // Emptying the list makes a second call harmless: no undo runs twice.
  _unsubscribe.clear();
}

void InventoryModelObserver::UnsubscribeInventoryModelChanges() {
  UnsubscribeFrom();
  // With _stats at null the update handlers return at once, even if they are called directly.
  _stats = nullptr;
}

// Eleven of the twelve parameters have the same type, so the compiler does not notice two swapped
// arguments. Message colour comes before name colour, and message frame after both. The pointers
// are kept as they are and not owned.
void InventoryModelObserver::SetWidgets(ExpiredGoodsWidget* framesWidget, ExpiredGoodsWidget* hatsWidget, ExpiredGoodsWidget* iconsWidget,
                                        EffectsWidget* effectsWidget, ExpiredGoodsWidget* bottlesWidget,
                                        ExpiredGoodsWidget* backgroundWidget, ExpiredGoodsWidget* badgeWidget,
                                        ExpiredGoodsWidget* messageColorWidget, ExpiredGoodsWidget* nameColorWidget,
                                        ExpiredGoodsWidget* messageFrameWidget, ExpiredGoodsWidget* roomBackgroundWidget,
                                        ExpiredGoodsWidget* mutualVorlAnimationWidget) {
  _framesWidget = framesWidget;
  _hatsWidget = hatsWidget;
  _iconsWidget = iconsWidget;
  _effectsWidget = effectsWidget;
  _bottlesWidget = bottlesWidget;
  _backgroundWidget = backgroundWidget;
  _badgeWidget = badgeWidget;
  _messageColorWidget = messageColorWidget;
  _nameColorWidget = nameColorWidget;
  _messageFrameWidget = messageFrameWidget;
  _roomBackgroundWidget = roomBackgroundWidget;
  _mutualVorlAnimationWidget = mutualVorlAnimationWidget;
}

// The switch has no default, so a compiler with that warning enabled can point out a kind that was
// added to the enum but not here. Both background kinds share one strip, as they share one worn
// place.
ExpiredGoodsWidget* InventoryModelObserver::WidgetOf(Artifact::Type type) const {
  switch (type) {
    case Artifact::Type::Frames: return _framesWidget;
    case Artifact::Type::Hats: return _hatsWidget;
    case Artifact::Type::Icons: return _iconsWidget;
    case Artifact::Type::Bottles: return _bottlesWidget;
    case Artifact::Type::Backgrounds:
    case Artifact::Type::AnimatedBackground: return _backgroundWidget;
    case Artifact::Type::Badges: return _badgeWidget;
    case Artifact::Type::NameColors: return _nameColorWidget;
    case Artifact::Type::MessageColors: return _messageColorWidget;
    case Artifact::Type::MessageFrame: return _messageFrameWidget;
    case Artifact::Type::RoomBackground: return _roomBackgroundWidget;
    case Artifact::Type::MutualVorlAnimation: return _mutualVorlAnimationWidget;
  }
  return nullptr;
}

void InventoryModelObserver::UpdateEffectsWidgetData() {
  if (!_stats) return;
  if (_effectsWidget) _effectsWidget->UpdateData(_stats->effectsInventory().readOnly());
}

// Reads bag and worn good afresh instead of taking them from the event, which lets one handler
// serve both. It runs only for kinds that have a strip, and between showings it does nothing.
void InventoryModelObserver::Update(Artifact::Type type) {
  if (!_stats) return;
  ExpiredGoodsWidget* widget = WidgetOf(type);
  if (!widget) return;
  const InventoryBagReadOnly* bag = _stats->inventory().readOnly()->GetBagByType(type);
  const std::optional<std::string> id = IdOf(Worn(&_stats->profile(), type));
  widget->UpdateData(bag, id);
  Logg::Log(std::string("[InventoryScreen] worn ") + TypeName(type) + ": " + (id ? *id : std::string("none")));
  // The optional kinds move their check marks and empty cell at once; the others at the next
  // rebuild or through the equip path.
  if (IsOptionalKind(type)) widget->SetActiveElement(id);
}

// ---- Screen model

// The links' player state; a screen made without links (the gallery) reads the scene's.
PlayerStats* InventoryScreen::playerStats() const {
  return _links && _links->playerStats ? _links->playerStats : engine::Scene::FindFirstOfType<PlayerStats>(true);
}

const Profile* InventoryScreen::profile() const {
  PlayerStats* stats = playerStats();
  // A profile whose userId is still 0 counts as absent. InitProfile then leaves the header alone,
  // and the strips are filled with no good marked as worn. The result points into PlayerStats and
  // is not a copy.
  return stats && stats->profile().userId != 0 ? &stats->profile() : nullptr;
}

// The view is filled before the base class's showing is awaited, so header and strips already hold
// the current state when that part starts. State and parameter are taken by value because a
// coroutine may go on after the caller's objects are gone.
engine::Routine InventoryScreen::OnShowing(UI::ProgressStatePtr state, std::any parameter) {
  if (auto* view = _view()) {
    view->InitProfile();
    view->InitInventory();
    // As the retro store's service decides: its module on and its record there.
    view->InitRetroStore(GameConfig::ModuleEnabled<Config::RetroStoreConfig>() &&
                         GameConfig::ModuleConfig<Config::RetroStoreConfig>() != nullptr);
  }
  co_await AScreenViewModelWithStat::OnShowing(std::move(state), std::move(parameter));
}

// This and the five popup calls after it only pass the request on from the strip's handler to the
// view. Without a view they do nothing.
void InventoryScreen::ShowInventoryItemPopup(const ExpiredGood& good, engine::Rect rect) {
  if (auto* view = _view()) view->ShowInventoryItemPopup(good, rect);
}
void InventoryScreen::ShowInventoryEffectPopup(const ExpiredGood& good, engine::Rect rect) {
  if (auto* view = _view()) view->ShowInventoryEffectPopup(good, rect);
}
void InventoryScreen::ShowInventoryItemBadgePopup(const ExpiredGood& good, engine::Rect rect) {
  if (auto* view = _view()) view->ShowInventoryItemBadgePopup(good, rect);
}
void InventoryScreen::ShowInventoryItemNameColorPopup(const ColorGradient* gradient, const ExpiredGood& good, engine::Rect rect) {
  if (auto* view = _view()) view->ShowInventoryItemNameColorPopup(gradient, good, rect);
}
void InventoryScreen::ShowInventoryItemMessageColorPopup(const ColorGradient* gradient, const ExpiredGood& good, engine::Rect rect) {
  if (auto* view = _view()) view->ShowInventoryItemMessageColorPopup(gradient, good, rect);
}
void InventoryScreen::ShowInventoryItemMessageFramePopup(const std::string& sprite, const ExpiredGood& good, engine::Rect rect) {
  if (auto* view = _view()) view->ShowInventoryItemMessageFramePopup(sprite, good, rect);
}

// The equip methods return the id the strip has to mark afterwards. A frame is no toggle: pressing
// the one already worn activates it again and keeps its mark, while the other kinds take a worn
// good off.
std::optional<std::string> InventoryScreen::EquipFrame(const ExpiredGood& good) {
  if (PlayerStats* stats = playerStats()) stats->ActivateFrame(good);
  return good.id;
}

namespace {
// Decides between wearing and taking off by what is worn before the call. With hat "31" worn,
// pressing "31" deactivates it and returns no id, while pressing "32" activates that one and
// returns "32". The caller puts the strip's mark on the result.
template <class Activate, class Deactivate>
std::optional<std::string> Toggle(const Profile* profile, const ExpiredGood& good, Activate activate, Deactivate deactivate) {
  const ExpiredGood* worn = Worn(profile, good.type);
  if (worn && worn->id == good.id) {
    deactivate();
    return std::nullopt;
  }
  activate();
  return good.id;
}
}  // namespace

std::optional<std::string> InventoryScreen::EquipHat(const ExpiredGood& good) {
  PlayerStats* s = playerStats();
  if (!s) return std::nullopt;
  // Toggle runs one of the two lambdas before it returns, so they may hold the good and the state
  // by reference. The other toggling methods rely on the same.
  return Toggle(profile(), good, [&] { s->ActivateHat(good); }, [&] { s->DeactivateHat(); });
}
std::optional<std::string> InventoryScreen::EquipIcon(const ExpiredGood& good) {
  PlayerStats* s = playerStats();
  if (!s) return std::nullopt;
  return Toggle(profile(), good, [&] { s->ActivateIcon(good); }, [&] { s->DeactivateIcon(); });
}
std::optional<std::string> InventoryScreen::EquipBottle(const ExpiredGood& good) {
  PlayerStats* s = playerStats();
  if (!s) return std::nullopt;
  return Toggle(profile(), good, [&] { s->ActivateBottle(good); }, [&] { s->DeactivateBottle(); });
}
std::optional<std::string> InventoryScreen::EquipBackground(const ExpiredGood& good) {
  PlayerStats* s = playerStats();
  if (!s) return std::nullopt;
  return Toggle(profile(), good, [&] { s->ActivateBackground(good); }, [&] { s->DeactivateBackground(); });
}
// The general path for the kinds that have no method of their own in PlayerStats here. The good's
// type tells which worn place is meant, so it must be set correctly.
std::optional<std::string> InventoryScreen::EquipItem(const ExpiredGood& good) {
  PlayerStats* s = playerStats();
  if (!s) return std::nullopt;
  return Toggle(profile(), good, [&] { s->ActivateItem(good); }, [&] { s->DeactivateItem(good.type); });
}

void InventoryScreen::DeactivateItem(Artifact::Type type) {
  if (PlayerStats* s = playerStats()) s->DeactivateItem(type);
}

void InventoryScreen::EquipEffect(const EffectItem& effect) {
  if (PlayerStats* s = playerStats()) s->ActivateEffect(effect);
}

void InventoryScreen::OpenPromoTarget(const ExpiredGood& good) {
  const ProgressCollaborators* app = ProgressCollaborators::Of(_links);
  // The controller belongs to the app's collaborators and may end before this screen does. The
  // lifetime is therefore tested before the pointer is used, and the order of these conditions
  // matters.
  if (app && !app->lifetime.expired() && app->inventoryPromoController) app->inventoryPromoController->OpenTargetScreen(good);
}

void InventoryScreen::ShowPreviousScreen() {
  if (auto* ui = InventoryUi()) ui->ShowPreviousScreen();
}
void InventoryScreen::GoToLeagueScreen() {
  if (auto* ui = InventoryUi()) ui->ShowScreenNamed("LeaguesScreen", {});
}
void InventoryScreen::GoToVorlPassScreen() {
  if (auto* ui = InventoryUi()) ui->ShowScreenNamed("VorlPassScreen", {});
}

void InventoryScreen::ShowEffectPreviewDialog(const ExpiredGood& good) {
  // The dialog takes a number, so the whole id has to be one.
  int32_t id = 0;
  const auto [end, error] = std::from_chars(good.id.data(), good.id.data() + good.id.size(), id);
  // from_chars stops at the first character that is no digit and still reports success, so the end
  // position is checked too. "12" gives 12; "12a", an empty id and a number beyond int32_t all
  // give 0, and the dialog is still asked for with that 0.
  if (error != std::errc() || end != good.id.data() + good.id.size()) id = 0;
  if (auto* ui = InventoryUi()) ui->ShowPreviewMutualVorlAnimatedDialog(id, FROM_PLC);
}

void InventoryScreen::OpenRetroStore() {
  if (auto* ui = InventoryUi()) ui->OpenRetroStoreScreen(FROM_PLC);
}

// ---- Screen view

void InventoryScreenView::OnInitialized() {
  // This has to come first: RouteTaps at the end finds the strips through the observer. The
  // arguments are matched by position alone, so they must follow the order of SetWidgets.
  _inventoryObserver.SetWidgets(_framesWidget, _hatsWidget, _iconsWidget, _effectsWidget, _bottlesWidget, _backgroundsWidget,
                                _badgesWidget, _messageColorWidget, _nameColorWidget, _messageFrameWidget, _roomBackgroundWidget,
                                _mutialVorlAnimationWidget);
  // The placeholder texts are looked up once here and reused at every later showing.
  _framesPlaceholderText = UI::Dialogs::Loc("frames_goods_placeholder", "No frames");
  _hatsPlaceholderText = UI::Dialogs::Loc("hats_goods_placeholder", "No hats");
  _iconsPlaceholderText = UI::Dialogs::Loc("icons_goods_placeholder_short", "No icons");
  _bottlesPlaceholderText = UI::Dialogs::Loc("ostrel_inventory_bottles_empty",
                                      "Unfortunately, you do not have bottles, but you can win them in the league");
  _backgroundsPlaceholderText = UI::Dialogs::Loc("ostrel_inventory_backgrounds_empty",
                                          "Unfortunately you do not have profile backgrounds, but you can win them in the league");
  // Each strip's kind comes with the class its template names.
  if (auto table = engine::TemplateValue(_messageFrameWidget->sceneObject(), "frameViewInfos")) _frameViewData.ReadTable(*table);
  // The strip keeps this function, so it holds the view weakly and answers with an empty text once
  // the view is gone. The sprite depends on the player's gender; without a profile the male
  // variant is used. An id without a frame also gives an empty text.
  _messageFrameWidget->SetFrameLookup([self = weak<InventoryScreenView>()](const std::string& id) {
    InventoryScreenView* view = self.get();
    InventoryScreen* model = view ? view->_viewModel() : nullptr;
    const Profile* own = model ? model->profile() : nullptr;
    if (!view) return std::string();
    return view->_frameViewData.GetFrame(id, own ? own->gender : Gender::Male, false).value_or(std::string());
  });
  RouteTaps();
}

ExpiredGoodsWidget* InventoryScreenView::WidgetOf(Artifact::Type type) const { return _inventoryObserver.WidgetOf(type); }

// The mutual animation has no popup of the item kind, hence null. Its own popup is opened by
// ShowInventoryEffectPopup.
InventoryItemPopup* InventoryScreenView::PopupOf(Artifact::Type type) const {
  switch (type) {
    case Artifact::Type::Badges: return _inventoryItemBadgePopup;
    case Artifact::Type::NameColors: return _inventoryItemNameColorPopup;
    case Artifact::Type::MessageColors: return _inventoryItemMessageColorPopup;
    case Artifact::Type::MessageFrame: return _inventoryItemMessageFramePopup;
    case Artifact::Type::MutualVorlAnimation: return nullptr;
    default: return _inventoryItemPopup;
  }
}

void InventoryScreenView::RouteTaps() {
  // All handlers below hold the view weakly, because the widgets store them. They ask for the
  // model anew at each tap, so a tap during or after hiding finds none and ends quietly.
  auto self = weak<InventoryScreenView>();
  // A tap reaches the screen only while it is the one on display.
  auto model = [self]() -> InventoryScreen* {
    auto* view = self.get();
    return view && view->isVisible() ? view->_viewModel() : nullptr;
  };
  // These five strips are required parts of the template, as the result of WidgetOf is used
  // without a check. The second handler leads to where such goods are offered.
  for (Artifact::Type type : {Artifact::Type::Frames, Artifact::Type::Hats, Artifact::Type::Icons, Artifact::Type::Bottles,
                              Artifact::Type::Backgrounds}) {
    const bool toPass = type == Artifact::Type::Bottles || type == Artifact::Type::Backgrounds;
    WidgetOf(type)->SetHandlers(
        [model](const ExpiredGood& good, engine::Rect rect) {
          if (auto* m = model()) m->ShowInventoryItemPopup(good, rect);
        },
        [model, toPass] {
          if (auto* m = model()) toPass ? m->GoToVorlPassScreen() : m->GoToLeagueScreen();
        });
  }
  // The optional kinds have no screen to lead to, so their second handler stays empty. They get
  // the press on the empty cell instead, which takes the worn good off.
  for (Artifact::Type type : kOptionalKinds) {
    ExpiredGoodsWidget* widget = WidgetOf(type);
    widget->SetEmptyItemPressed([self](Artifact::Type kind) {
      if (auto* view = self.get(); view && view->isVisible()) view->EmptyItemPressed(kind);
    });
    widget->SetHandlers(
        [model, widget = widget->weak<ExpiredGoodsWidget>(), type](const ExpiredGood& good, engine::Rect rect) {
          // The strip is held weakly as well, since colours and frame sprites are looked up in it
          // by the good's id at the moment of the tap. The kind is the one fixed for the strip and
          // is not read from the good.
          InventoryScreen* m = model();
          ExpiredGoodsWidget* w = widget.get();
          if (!m || !w) return;
          switch (type) {
            case Artifact::Type::MutualVorlAnimation: m->ShowInventoryEffectPopup(good, rect); break;
            case Artifact::Type::Badges: m->ShowInventoryItemBadgePopup(good, rect); break;
            case Artifact::Type::MessageColors:
              // A colour no level or benefit gives opens nothing.
              if (const GoodColorEntry* e = w->FindColor(good.id)) m->ShowInventoryItemMessageColorPopup(e->gradient.get(), good, rect);
              break;
            case Artifact::Type::NameColors:
              // Name colour entries are built with their own copies, so a found entry always has a
              // gradient here. A message colour entry may hold null, and its popup still opens
              // with a plain sample.
              if (const GoodColorEntry* e = w->FindColor(good.id)) m->ShowInventoryItemNameColorPopup(e->gradient.get(), good, rect);
              break;
            case Artifact::Type::MessageFrame:
              // An empty sprite means that no frame is known for the id, and no popup opens. The
              // local text lives until the call returns, which is long enough because the view
              // uses it only during the call.
              if (const std::string sprite = w->FindFrame(good.id); !sprite.empty()) m->ShowInventoryItemMessageFramePopup(sprite, good, rect);
              break;
            default: m->ShowInventoryItemPopup(good, rect); break;
          }
        },
        {});
  }
  // Unlike the goods strips, the effects strip may be missing from the template.
  if (_effectsWidget) {
    _effectsWidget->onEquip = [model](const EffectItem& effect) {
      if (auto* m = model()) m->EquipEffect(effect);
    };
    _effectsWidget->onHowToGet = [self](const EffectItem& effect) {
      auto* view = self.get();
      UI::Openers* ui = view && view->isVisible() ? InventoryUi() : nullptr;
      if (!ui) return;
      if (effect.version == EffectVersion::Rich || effect.version == EffectVersion::Xxl) ui->OpenHowToGetRichEffectsDialog();
      else ui->OpenHowToGetEffectsDialog();
    };
    // Two kinds of preview start here. Rich and Xxl effects open their own dialog and return
    // early, without an equip callback. Other effects get the plain preview, which can also wear
    // the effect.
    _effectsWidget->onPreview = [self, model](const EffectItem& effect, EffectView& cell) {
      auto* view = self.get();
      UI::Openers* ui = view && view->isVisible() ? InventoryUi() : nullptr;
      if (!ui) return;
      if (effect.version == EffectVersion::Rich || effect.version == EffectVersion::Xxl) {
        // Three rich effects are counted under their offer's name.
        std::string val = std::to_string(effect.effectId);
        // The number alone is not enough, the type has to match too. RoomEnter 21 is sent under
        // its offer name, but RoomEnter 23 is sent as "23", since 23 has a name only for RoomExit.
        if (effect.type == EffectType::RoomEnter && effect.effectId == 21) val = "offer_entrance_animation_white_bmw";
        else if (effect.type == EffectType::RoomEnter && effect.effectId == 22) val = "offer_entrance_animation_black_car";
        else if (effect.type == EffectType::RoomExit && effect.effectId == 23) val = "offer_entrance_animation_black_moto";
        Statistic::Send("rich_effects_clicks", val, "inventory", "play_preview");
        ui->ShowDialogOverOthers<UI::PreviewRichEffectDialogKey>(UI::PreviewRichEffectParameters{effect.type, effect.version, effect.effectId},
                                                                 false);
        return;
      }
      // The plain preview on the player's own seat, with what is worn and owned of it; its equip
      // is the cell's own.
      UI::PreviewEffectParameters parameters;
      // The dialog can stay open after this handler has returned, so it gets copies of the effect,
      // the worn effect and the owned item. The last two stay unset when there is nothing to copy.
      parameters.effectItem = std::make_shared<const EffectItem>(effect);
      const InventoryScreen* m = model();
      const PlayerStats* stats = m ? m->playerStats() : nullptr;
      if (const ActiveEffect* worn = stats ? stats->profile().GetActiveEffect(effect.type) : nullptr)
        parameters.equippedEffect = std::make_shared<const ActiveEffect>(*worn);
      if (const auto& owned = cell.inventoryEffectItem()) parameters.inventoryEffectItem = std::make_shared<const EffectInventoryItem>(*owned);
      // The cell reference is good for this call only. The dialog therefore keeps a weak one, and
      // pressing equip does nothing if the cell has been removed meanwhile.
      parameters.onEquip = [weakCell = cell.weak<EffectView>()] {
        if (auto* c = weakCell.get()) c->EquipEffect();
      };
      UI::Openers::ShowDirect(&UI::UiTypes::Of<UI::PreviewEffectDialogKey>(), std::any(std::move(parameters)));
    };
  }
}

void InventoryScreenView::OnShow() {
  auto* model = _viewModel();
  // Paired with OnHide: subscriptions last for one showing. Changes made while the screen is
  // hidden are picked up by InitInventory at the next showing.
  _inventoryObserver.SubscribeInventoryModelChanges(model ? model->playerStats() : nullptr);
}

void InventoryScreenView::OnHide() {
  _inventoryObserver.UnsubscribeInventoryModelChanges();
  // The header's icon subscription is made by InitProfile and is not part of the observer's list,
  // so it is undone separately. Setting it to null keeps the undo from running a second time.
  if (_iconUnsubscribe) _iconUnsubscribe();
  _iconUnsubscribe = nullptr;
  HidePopups();
}

// Runs when the screen hides and before any popup opens, so at most one popup is up at a time. The
// list names the common base type because the popups are of different classes.
void InventoryScreenView::HidePopups() {
  for (Widgets::PopupWithArrow* popup : std::initializer_list<Widgets::PopupWithArrow*>{
           _inventoryItemPopup, _inventoryEffectPopup, _inventoryItemBadgePopup, _inventoryItemNameColorPopup,
           _inventoryItemMessageColorPopup, _inventoryItemMessageFramePopup})
    if (popup && popup->sceneObject()->isActive()) popup->Hide();
}

void InventoryScreenView::InitRetroStore(bool enabled) { CheckRetroStoreButton(enabled); }

void InventoryScreenView::CheckRetroStoreButton(bool enabled) {
  if (_retroStoreButton) _retroStoreButton->sceneObject()->SetActive(enabled);
  UI::Dialogs::SetShown(_retroStoreOffsetComponent, enabled);
}

void InventoryScreenView::OpenRetroStorePressed() {
  if (auto* model = _viewModel()) model->OpenRetroStore();
}

// Runs at each showing and again after a badge change, since the header icon carries the badge.
void InventoryScreenView::InitProfile() {
  auto* model = _viewModel();
  const Profile* profile = model ? model->profile() : nullptr;
  if (!profile) return;
  if (_playerIcon) _playerIcon->Initialize(profile->photo, profile->badgeType);
  UpdateHeaderName();
  // InitProfile can run several times in one showing. Without this undo each run would leave one
  // more callback on the icon event.
  if (_iconUnsubscribe) _iconUnsubscribe();
  // playerStats() needs no check here: the profile above was taken from it and is not null.
  Profile& own = model->playerStats()->profile();
  const uint64_t id = own.onActiveIconChanged.Add([self = weak<InventoryScreenView>()] {
    if (auto* v = self.get()) v->UpdateIcon();
  });
  std::weak_ptr<const void> life = own.onActiveIconChanged.lifetime();
  _iconUnsubscribe = [&own, id, life] {
    // The reference to the profile is used only if the event still lives, in the same way as in
    // InventoryModelObserver::Follow.
    if (!life.expired()) own.onActiveIconChanged.RemoveRegistration(id);
  };
}

void InventoryScreenView::UpdateHeaderName() {
  auto* model = _viewModel();
  const Profile* profile = model ? model->profile() : nullptr;
  if (!_nameText || !profile) return;
  // The own name is shown as text, never read as markup.
  std::string line = profile->firstName;
  // An age of 0 or less is left out: "Mira" with age 27 reads "Mira, 27", and with age 0 just
  // "Mira".
  if (profile->age > 0) line += ", " + std::to_string(profile->age);
  _nameText->SetText(line);
  if (auto* tint = _nameText->sceneObject()->FindComponent<engine::UiGradient>()) {
    (void)tint;
  }
}

void InventoryScreenView::UpdateIcon() { UpdateHeaderName(); }

// The common way to fill any goods strip: bag, worn id and the ids to be marked as new. Without
// player state the strip is hidden and keeps its old contents.
void InventoryScreenView::InitExpiredGoodsWidgetWidgetData(ExpiredGoodsWidget* widget, Artifact::Type kind, const std::string& placeholder) {
  auto* model = _viewModel();
  PlayerStats* stats = model ? model->playerStats() : nullptr;
  if (!widget) return;
  if (!stats) {
    widget->sceneObject()->SetActive(false);
    return;
  }
  const InventoryBagReadOnly* bag = stats->inventory().readOnly()->GetBagByType(kind);
  std::vector<std::string> fresh;
  // The ids are copied, because InitInventory resets the inventory's list of new items as soon as
  // all strips are filled.
  if (auto* list = stats->inventory().newItemConfig.GetNewItemsListByType(kind)) fresh = *list;
  widget->SetData(bag, IdOf(Worn(model->profile(), kind)), std::move(fresh));
  widget->SetPlaceholderText(placeholder);
  // A strip with an empty or missing bag is hidden as a whole.
  widget->sceneObject()->SetActive(bag && !bag->goods().empty());
}

void InventoryScreenView::InitEmptyItemGoodsWidgetData(ExpiredGoodsWidget* widget, Artifact::Type kind) {
  InitExpiredGoodsWidgetWidgetData(widget, kind, {});
}

void InventoryScreenView::InitFramesWidgetData() {
  InitExpiredGoodsWidgetWidgetData(_framesWidget, Artifact::Type::Frames, _framesPlaceholderText);
}
void InventoryScreenView::InitHatsWidgetData() {
  InitExpiredGoodsWidgetWidgetData(_hatsWidget, Artifact::Type::Hats, _hatsPlaceholderText);
}
void InventoryScreenView::InitIconsWidgetData() {
  InitExpiredGoodsWidgetWidgetData(_iconsWidget, Artifact::Type::Icons, _iconsPlaceholderText);
}

void InventoryScreenView::InitBottlesWidgetData() {
  GameConfig* config = GameConfig::hasInstance() ? GameConfig::instance() : nullptr;
  // A missing configuration counts as switched off, here and for backgrounds.
  if (config && config->bottlesEnabled()) InitExpiredGoodsWidgetWidgetData(_bottlesWidget, Artifact::Type::Bottles, _bottlesPlaceholderText);
  else _bottlesWidget->sceneObject()->SetActive(false);
}

void InventoryScreenView::InitBackgroundsWidgetData() {
  GameConfig* config = GameConfig::hasInstance() ? GameConfig::instance() : nullptr;
  if (config && config->backgroundsEnabled())
    InitExpiredGoodsWidgetWidgetData(_backgroundsWidget, Artifact::Type::Backgrounds, _backgroundsPlaceholderText);
  else _backgroundsWidget->sceneObject()->SetActive(false);
}

void InventoryScreenView::InitBadgeWidgetData() {
  if (ExtendedUi()) InitEmptyItemGoodsWidgetData(_badgesWidget, Artifact::Type::Badges);
  else _badgesWidget->sceneObject()->SetActive(false);
}

void InventoryScreenView::InitMessageColorWidgetData() {
  auto* model = _viewModel();
  const Profile* profile = model ? model->profile() : nullptr;
  // The first name is the sample text that the colours are shown on. It is set before the check
  // below, so it is up to date even while the strip is hidden.
  _messageColorWidget->SetOwnFirstName(profile ? profile->firstName : std::string());
  if (!ExtendedUi()) {
    _messageColorWidget->sceneObject()->SetActive(false);
    return;
  }
  // The colours go in before the goods, so that they are in place by the time MakePendingCells
  // builds the cells.
  _messageColorWidget->SetupInventoryList(GetMessageColorInventoryData());
  InitEmptyItemGoodsWidgetData(_messageColorWidget, Artifact::Type::MessageColors);
}

void InventoryScreenView::InitOrHideEffectsWidget() {
  if (!_effectsWidget) return;
  auto* model = _viewModel();
  PlayerStats* stats = model ? model->playerStats() : nullptr;
  GameConfig* config = GameConfig::hasInstance() ? GameConfig::instance() : nullptr;
  // Effects need the configuration, its switch and a player state. The early return below relies
  // on all three, since config and stats are used there without checks.
  const bool effects = config && config->effectsEnabled && stats;
  _effectsWidget->sceneObject()->SetActive(effects);
  if (!effects) return;
  // The worn effect is passed as a function and not as a value, so the widget reads the current
  // one whenever it asks. The function holds the state by plain pointer, so the state has to
  // outlive its use.
  _effectsWidget->Init(config->effects.get(), stats->effectsInventory().readOnly(),
                       [stats](EffectType type) { return stats->profile().GetActiveEffect(type); });
}

void InventoryScreenView::InitNameColorWidgetData() {
  auto* model = _viewModel();
  const Profile* profile = model ? model->profile() : nullptr;
  _nameColorWidget->SetOwnFirstName(profile ? profile->firstName : std::string());
  if (!ExtendedUi()) {
    _nameColorWidget->sceneObject()->SetActive(false);
    return;
  }
  // Works like the message colours, except that this list carries its own copies of the gradients
  // and has no null ones.
  _nameColorWidget->SetupInventoryList(GetNameColorInventoryData());
  InitEmptyItemGoodsWidgetData(_nameColorWidget, Artifact::Type::NameColors);
}

// This kind and the two after it depend on no configuration switch. Their strips show whenever
// their bags hold something.
void InventoryScreenView::InitMessageFrameWidgetData() { InitEmptyItemGoodsWidgetData(_messageFrameWidget, Artifact::Type::MessageFrame); }
void InventoryScreenView::InitRoomBackgroundWidgetData() {
  InitEmptyItemGoodsWidgetData(_roomBackgroundWidget, Artifact::Type::RoomBackground);
}
void InventoryScreenView::InitMutualVorlAnimationWidgetData() {
  InitEmptyItemGoodsWidgetData(_mutialVorlAnimationWidget, Artifact::Type::MutualVorlAnimation);
}

// Each strip decides for itself whether it is shown, so this also works without a player state:
// the strips are then hidden. All of them have to be filled before the reset of the new items, or
// the later ones would lose their marks.
void InventoryScreenView::InitInventory() {
  auto* model = _viewModel();
  PlayerStats* stats = model ? model->playerStats() : nullptr;
  InitFramesWidgetData();
  InitHatsWidgetData();
  InitIconsWidgetData();
  InitBottlesWidgetData();
  InitBackgroundsWidgetData();
  InitBadgeWidgetData();
  InitMessageColorWidgetData();
  InitOrHideEffectsWidget();
  InitNameColorWidgetData();
  InitMessageFrameWidgetData();
  InitRoomBackgroundWidgetData();
  InitMutualVorlAnimationWidgetData();
  // Seen: the marks of this showing stay on its strips, the next showing has none.
  if (stats) stats->inventory().ResetNewItemsConfig();
  // The first batch of cells is made right away and does not wait for the next Update.
  MakePendingCells();
}

// The order in which strips get their share of new cells: an earlier strip is served first when
// the budget is short. The effects strip is not among them, as it is no ExpiredGoodsWidget.
std::vector<ExpiredGoodsWidget*> InventoryScreenView::StripsInOrder() const {
  return {_framesWidget,      _hatsWidget,        _iconsWidget,   _badgesWidget,      _nameColorWidget,
          _messageColorWidget, _messageFrameWidget, _bottlesWidget, _backgroundsWidget, _roomBackgroundWidget,
          _mutialVorlAnimationWidget};
}

// Hidden strips are skipped here just as in MakePendingCells. If only one of the two skipped them,
// Update would keep trying to build cells that never get made.
bool InventoryScreenView::hasPendingCells() const {
  for (ExpiredGoodsWidget* strip : StripsInOrder())
    if (strip && strip->sceneObject()->isActive() && strip->hasPendingCells()) return true;
  return false;
}

// Spreads the building of cells over frames. The first pass gives every strip the cells that are
// in sight, the second fills up the rest with what is left of the budget. If the budget were 6 and
// 4 cells were in sight, two long strips would get 4 and 2 cells in the first frame, and the
// second strip's missing 2 would come first in the next.
void InventoryScreenView::MakePendingCells() {
  int budget = kCellsPerFrame;
  for (size_t upTo : {kCellsInSight, std::numeric_limits<size_t>::max()})
    for (ExpiredGoodsWidget* strip : StripsInOrder())
      if (budget > 0 && strip && strip->sceneObject()->isActive()) budget -= strip->MakePendingCells(budget, upTo);
}

void InventoryScreenView::Update() {
  if (hasPendingCells()) MakePendingCells();
}

std::vector<MessageColorInventoryData> InventoryScreenView::GetMessageColorInventoryData() const {
  // No copies are made, so an entry may have a null gradient. The message colour popup takes that
  // as "leave the sample plain".
  return ColorEntries(BenefitType::messageColor, &Config::VipNonPrizeReward::messageColorGradient, false);
}

std::vector<NameColorInventoryData> InventoryScreenView::GetNameColorInventoryData() const {
  return ColorEntries(BenefitType::nameColor, &Config::VipNonPrizeReward::nameColorGradient, true);
}

// Sends the good's id, its rarity as a number in text form and the name of its kind. For hat "31"
// the last one is "Hats".
void InventoryScreenView::SendItemClick(const ExpiredGood& good) const {
  const Artifact artifact(*const_cast<ExpiredGood&>(good).readOnly());
  Statistic::Send("inventory_item_click", good.id, std::to_string(Widgets::FrameRarityData::GetRarityOfGood(&artifact)),
                  TypeName(good.type));
}

std::function<void()> InventoryScreenView::EquipAction(const ExpiredGood& good) {
  // The action runs when the popup's button is pressed, long after the tap that opened it, so it
  // keeps a copy of the good and a weak view. Whether the good is locked is therefore decided by
  // its state at opening.
  return [self = weak<InventoryScreenView>(), good] {
    auto* view = self.get();
    if (!view) return;
    // A locked good is never worn. Its button leads to the promo target instead.
    if (good.isLocked) {
      if (auto* m = view->_viewModel()) m->OpenPromoTarget(good);
      return;
    }
    view->OnInventoryItemPopupPressed(good);
  };
}

// The opening sequence shared by the item popups. Popup is the concrete class, so that `show` can
// call that class's own Show with its extra arguments, such as a gradient or a sprite.
template <class Popup, class ShowIt>
void InventoryScreenView::ShowItemPopupOf(Popup* popup, const ExpiredGood& good, ShowIt show) {
  HidePopups();
  // The click is counted before the popup is looked at, so it is sent even when the template has
  // no popup of this kind.
  SendItemClick(good);
  if (!popup) return;
  auto self = weak<InventoryScreenView>();
  auto pressed = [self, popupRef = popup->template weak<Popup>(), action = EquipAction(good), locked = good.isLocked] {
    auto* view = self.get();
    Popup* shown = popupRef.get();
    if (!view || !shown) return;
    // The popup has one button for locked goods and one for wearing. The same flag that selects
    // the action has to select the button, or the wrong one would be switched off during the
    // press.
    engine::UiControl* control = locked ? static_cast<engine::UiControl*>(shown->lockedPromoButton())
                                        : static_cast<engine::UiControl*>(shown->wearButton());
    // One press, one request: the button is off until the press has gone through.
    view->RunOnce(control, action);
    shown->Hide();
  };
  // `show` is called here and now and is not stored, so the callers' lambdas may hold references
  // to their arguments. Only `pressed` lives on in the popup, which is why it holds nothing but
  // copies and weak references.
  show(popup, *const_cast<ExpiredGood&>(good).readOnly(), std::function<void()>(std::move(pressed)));
}

void InventoryScreenView::ShowInventoryItemPopup(const ExpiredGood& good, engine::Rect rect) {
  ShowItemPopupOf<InventoryItemPopup>(_inventoryItemPopup, good, [rect](InventoryItemPopup* p, const ExpiredGoodReadOnly& g, std::function<void()> on) {
    p->Show(rect, g, std::move(on));
  });
}

void InventoryScreenView::ShowInventoryItemBadgePopup(const ExpiredGood& good, engine::Rect rect) {
  ShowItemPopupOf<InventoryItemBadgePopup>(_inventoryItemBadgePopup, good, [rect](InventoryItemBadgePopup* p, const ExpiredGoodReadOnly& g, std::function<void()> on) {
    p->Show(rect, g, std::move(on));
  });
}

// A null gradient is passed on as it is; the popup then shows the name in the label's own colours.
void InventoryScreenView::ShowInventoryItemNameColorPopup(const ColorGradient* gradient, const ExpiredGood& good, engine::Rect rect) {
  ShowItemPopupOf<InventoryItemNameColorPopup>(_inventoryItemNameColorPopup, good,
                  [rect, gradient](InventoryItemNameColorPopup* p, const ExpiredGoodReadOnly& g, std::function<void()> on) {
                    p->Show(rect, g, gradient, std::move(on));
                  });
}

void InventoryScreenView::ShowInventoryItemMessageColorPopup(const ColorGradient* gradient, const ExpiredGood& good, engine::Rect rect) {
  ShowItemPopupOf<InventoryItemMessageColorPopup>(_inventoryItemMessageColorPopup, good,
                  [rect, gradient](InventoryItemMessageColorPopup* p, const ExpiredGoodReadOnly& g, std::function<void()> on) {
                    p->Show(rect, g, gradient, std::move(on));
                  });
}

void InventoryScreenView::ShowInventoryItemMessageFramePopup(const std::string& sprite, const ExpiredGood& good, engine::Rect rect) {
  // The sprite is held by reference, which works only because ShowItemPopupOf calls this lambda
  // before it returns.
  ShowItemPopupOf<InventoryItemMessageFramePopup>(_inventoryItemMessageFramePopup, good,
                  [rect, &sprite](InventoryItemMessageFramePopup* p, const ExpiredGoodReadOnly& g, std::function<void()> on) {
                    p->Show(rect, g, sprite, std::move(on));
                  });
}

// Does the same as ShowItemPopupOf for a popup with two buttons, one to equip and one to preview.
// The press callback here does not hide the popup itself.
void InventoryScreenView::ShowInventoryEffectPopup(const ExpiredGood& good, engine::Rect rect) {
  HidePopups();
  SendItemClick(good);
  if (!_inventoryEffectPopup) return;
  auto self = weak<InventoryScreenView>();
  _inventoryEffectPopup->Show(rect, *const_cast<ExpiredGood&>(good).readOnly(),
                              [self, action = EquipAction(good)] {
                                // The popup pointer needs no check inside: this callback is only
                                // handed over after the test above.
                                if (auto* view = self.get()) view->RunOnce(view->_inventoryEffectPopup->equipButton(), action);
                              },
                              [self, good] {
                                // The preview changes nothing in what is worn; it just opens the
                                // dialog for the good's id.
                                if (auto* view = self.get())
                                  if (auto* m = view->_viewModel()) m->ShowEffectPreviewDialog(good);
                              });
}

// Carries out the press and then moves the strip's mark to the id the model returned, or to none
// if the good was taken off.
void InventoryScreenView::OnInventoryItemPopupPressed(const ExpiredGood& good) {
  auto* model = _viewModel();
  if (!model) return;
  std::optional<std::string> now;
  switch (good.type) {
    case Artifact::Type::Frames: now = model->EquipFrame(good); break;
    case Artifact::Type::Hats: now = model->EquipHat(good); break;
    case Artifact::Type::Icons: now = model->EquipIcon(good); break;
    case Artifact::Type::Bottles: now = model->EquipBottle(good); break;
    case Artifact::Type::Backgrounds:
    case Artifact::Type::AnimatedBackground: now = model->EquipBackground(good); break;
    default:
      // Leaves before the mark is touched. Going on with `now` still empty would clear the mark
      // although nothing was taken off.
      if (!IsOptionalKind(good.type)) return;
      now = model->EquipItem(good);
      break;
  }
  // Frames, hats, icons, bottles and backgrounds depend on this line: Update refreshes their data
  // on the worn event but moves the mark for the optional kinds only.
  if (ExpiredGoodsWidget* widget = WidgetOf(good.type)) widget->SetActiveElement(now);
  if (good.type == Artifact::Type::NameColors) UpdateHeaderName();
  // The header icon shows the badge, so the profile part is set up again. A name colour needs the
  // header line alone.
  if (good.type == Artifact::Type::Badges) InitProfile();
}

void InventoryScreenView::EmptyItemPressed(Artifact::Type type) {
  auto* model = _viewModel();
  if (!model) return;
  // Takes the good off whatever it was; the strip's mark then goes to no element. As after wearing
  // a badge, the header icon has to be set up again.
  model->DeactivateItem(type);
  if (ExpiredGoodsWidget* widget = WidgetOf(type)) widget->SetActiveElement(std::nullopt);
  if (type == Artifact::Type::Badges) InitProfile();
}

void InventoryScreenView::OnBackButtonPressed() {
  if (auto* model = _viewModel()) model->ShowPreviousScreen();
}

// ---- Gallery

namespace {
// A wardrobe with something of every kind: new hats first, a frame with its level, worn goods
// checked, a badge worn, a name with markup that shows as text.
const char* kGalleryBags = R"({"result": [
  {"type": 0, "states": [{"id": "7", "type": "frames", "level": 2, "displayLevel": 2}, {"id": "9", "type": "frames", "displayLevel": 3}]},
  {"type": 1, "states": [{"id": "31", "type": "hats"}, {"id": "32", "type": "hats", "finish_time": 4102444800}, {"id": "33", "type": "hats"}]},
  {"type": 2, "states": [{"id": "15", "type": "icons"}]},
  {"type": 5, "states": [{"id": "vip3", "type": "badges"}, {"id": "vip5", "type": "badges"}]},
  {"type": 6, "states": [{"id": "3", "type": "nameColors"}]},
  {"type": 8, "states": [{"id": "1", "type": "messageFrame"}]},
  {"type": 11, "states": [{"id": "12", "type": "mutualVorlAnimation"}]}
]})";
}  // namespace

VORL_GALLERY_SAMPLE(InventoryScreen, "default", [] {
  // The extended switch is needed for the badge and colour strips to show at all. Level 3 yields
  // the colour entry "3", the same id as the name colour good in the bags, so a tap on that good
  // finds its colour.
  Config::ModulesConfig::instance().UpdateModules({{"vip_system", true, {R"({"isExtendedUi":true,"levels":[{"levelId":3}]})"}}});
  if (!GameConfig::hasInstance()) engine::SceneObject::Create("GameConfig")->MakeComponent<GameConfig>();
  PlayerStats* stats = engine::Scene::FindFirstOfType<PlayerStats>(true);
  // An existing player state is reused and filled anew; one is created only if the scene has none.
  if (!stats) stats = engine::SceneObject::Create("PlayerStats")->MakeComponent<PlayerStats>();
  {
    NewItemsConfig fresh;
    fresh.newHatsItemList = {"33"};
    // The second hat has an hour and a half left.
    std::string bags = kGalleryBags;
    // This text must match the finish time in kGalleryBags exactly. If it did not, find would
    // return npos and replace would throw std::out_of_range.
    const std::string far = "4102444800";
    // The finish time is counted from now, 5400 seconds ahead, so the sample shows the same
    // remaining time whenever it is opened.
    bags.replace(bags.find(far), far.size(), std::to_string(static_cast<int64_t>(std::time(nullptr)) + 5400));
    stats->inventory().Load(bags, &fresh);
    Profile& own = stats->profile();
    // The screen treats userId 0 as "no profile", so the sample needs some other number. An id
    // that is already set is kept.
    if (own.userId == 0) own.userId = 4242;
    own.firstName = "<b>Mira</b>";
    own.age = 27;
    own.badgeType = BadgeType::vip5;
    ExpiredGood hat;
    hat.type = Artifact::Type::Hats;
    hat.id = "31";
    ExpiredGood frame;
    frame.id = "7";
    frame.level = 2;
    ExpiredGood badge;
    badge.type = Artifact::Type::Badges;
    badge.id = "vip5";
    // The worn goods repeat ids found in the bags above, since the strips mark a worn good by its
    // id. The frame sets no type and relies on the default.
    own.activeGoods = {frame, hat, badge};
  }
  return std::any();
})

}  // namespace Vorl
