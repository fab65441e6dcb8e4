/*
 * Runs the league screen from loading to drawing. The view model follows events while it is shown,
 * starts loads through the leagues service, and after each load passes the cached tour to the
 * view's Initialize, which picks a placeholder or the tour and fills the parts. The cups strip,
 * the rewards popup and the sale stickers are components of their own that the view drives.
 * Registrations made on showing are kept as undo functions in _unsubscribe and run on hiding, and
 * routines that wait check a weak life token before they touch their owner.
 */
#include "progress/leagues/LeaguesScreen.h"
#include "ui/framework/dialog_keys/ProgressDialogKeys.h"
#include "ui/framework/dialog_keys/ShopDialogKeys.h"

#include "data/config/InventoryConfig.h"

#include "ui/widgets/player/FrameRarityData.h"

#include "progress/leagues/PrizeViews.h"
#include "progress/pets/PetsProbabilityPopup.h"


#include "ui/widgets/popups/TextPopups.h"

#include <algorithm>

#include "core/utils/log/Logg.h"
#include "analytics/Statistic.h"
#include "progress/ProgressCollaborators.h"
#include "core/reactive/CoroutinesHost.h"
#include "core/utils/text/LocalizationData.h"
#include "data/config/GameConfig.h"
#include "net/records/LeagueRecords.h"
#include "data/player/PlayerStats.h"
#include "net/records/Profile.h"
#include "engine/loop/Time.h"
#include "engine/ui/Markup.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "core/utils/text/DateUtils.h"
#include "core/utils/text/TimeSpan.h"
#include "core/utils/text/TimeSpanExtentions.h"
#include "engine/device/Preferences.h"
#include "progress/leagues/HallOfFameController.h"
#include "progress/leagues/HallOfFameItems.h"
#include "progress/leagues/LeagueBenefits.h"
#include "net/records/MessengerConfigRecords.h"
#include "progress/leagues/HallOfFamePanel.h"
#include "progress/leagues/LeaguePlayerWidgets.h"
#include "progress/leagues/LeagueUserModel.h"
#include "progress/leagues/LeaguesCommon.h"
#include "progress/leagues/LeaguesService.h"
#include "progress/leagues/LeaguesWebPages.h"
#include "net/records/SeasonPassRecords.h"
#include "progress/pass/VorlPassPanels.h"
#include "ui/framework/Openers.h"
#include "ui/framework/DeclaredPartsBinding.h"
#include "ui/framework/LobbyContracts.h"
#include "ui/widgets/RemoteRawImage.h"
#include "ui/widgets/TimerBase.h"
#include "ui/widgets/player/PlayerAvatar.h"
#include "ui/widgets/popups/PopupWithTextInfo.h"
#include "core/utils/ui/ExtensionsLayout.h"
#include "net/records/SeasonPassRecords.h"
#include "progress/inventory/MagicBoxesController.h"
#include "progress/leagues/LeagueSaleStickers.h"
#include "progress/leagues/LeagueScreenWidgets.h"
#include "progress/pass/VorlPassPanels.h"
#include "data/player/TimedSale.h"
#include "net/records/PetRecords.h"
#include "net/records/PetStorageRecords.h"
#include "engine/ui/Animator.h"

namespace Vorl {

using LeaguesCommon::TheConfig;
using LeaguesCommon::Localized;
using LeaguesCommon::OwnUserId;
using LeaguesCommon::Replaced;
using LeaguesCommon::Shown;

// Entries without a profile are skipped. The result points into the given groups, so it is valid
// only while they live unchanged; null means the player is in none of them.
const LeagueUser* FindUser(const std::vector<LeagueSubgroup>& groups, uint64_t userId) {
  for (const auto& level : groups)
    for (const auto& user : level.list)
      if (user.profile && user.profile->userId == userId) return &user;
  return nullptr;
}

namespace {
constexpr const char* kProgressHintShownKey = "leagueProgressPointsPassedHintShown";
constexpr const char* kProgressHintValue = "league_progress_hint";
}  // namespace

// ---- Model

engine::Routine LeaguesScreen::OnShowing(UI::ProgressStatePtr state, std::any parameter) {
  // Should a show follow another with no hide between them, dropping the old registrations first
  // keeps each handler from running twice.
  Unsubscribe();
  // Every show without parameters opens the league page, whatever an earlier show asked for.
  _parameter = ShowParameters{};
  // Resetting _parameter after this call instead of before it would make the visit below read the
  // default page.
  co_await AScreenWith::OnShowing(state, std::move(parameter));
  if (auto* view = _view()) {
    if (const GameConfig* config = TheConfig()) view->SetHelpUrlTemplate(config->leagueHelpRulesTemplate);
    // The parameter is a variant; the generic lambda reads leagueScreenPage from whichever
    // alternative it holds.
    view->InitializeTabsButtons(std::visit([](const auto& given) { return static_cast<int>(given.leagueScreenPage); }, _parameter));
  }
  if (ProgressCollaborators::Of(_links) && ProgressCollaborators::Of(_links)->leagueSale) {
    TimedSale& sale = *ProgressCollaborators::Of(_links)->leagueSale;
    Follow(sale.onStarted, [](LeaguesScreenView& view) { view.OnSaleXnFired(); });
    Follow(sale.onCompleted, [](LeaguesScreenView& view) { view.OnSaleXnEnded(); });
  }
  // Set up once directly, because a sale that started before the registrations above will not
  // announce itself to this screen again.
  if (auto* view = _view()) view->SetupSaleSticker();
  if (ProgressCollaborators::Of(_links) && ProgressCollaborators::Of(_links)->magicBoxesController) {
    Follow(ProgressCollaborators::Of(_links)->magicBoxesController->leaguepassInitialized, [](LeaguesScreenView& view) { view.InitializeLeaguePassWidget(); });
    Follow(ProgressCollaborators::Of(_links)->magicBoxesController->leaguepassDisabled, [](LeaguesScreenView& view) { view.InitializeLeaguePassWidget(); });
  }
  if (ProgressCollaborators::Of(_links) && ProgressCollaborators::Of(_links)->doubleRewardChange)
    Follow(*ProgressCollaborators::Of(_links)->doubleRewardChange, [](LeaguesScreenView& view) { view.InitializeAdsReward(); });
  // Draws what the last load left, so the player sees a tour at once while OnPostShowing starts a
  // fresh load. With nothing cached the view stays as Show left it.
  InitializeViewFromCache();
  if (ProgressCollaborators::Of(_links) && ProgressCollaborators::Of(_links)->playerStats) {
    League& league = ProgressCollaborators::Of(_links)->playerStats->league();
    std::weak_ptr<char> life = _life;
    // A change of the league status starts a new load, as the cached groups may belong to the
    // state before it.
    const uint64_t token = league.onStatusChanged.Add([this, life] {
      if (!life.expired()) LoadDataAndInitialize();
    });
    // The undo holds the stats weakly, since it may run after they are gone; there is then no
    // event left to leave.
    _unsubscribe.push_back([stats = ProgressCollaborators::Of(_links)->playerStats->weak<PlayerStats>(), token] {
      if (auto* s = stats.get()) s->league().onStatusChanged.RemoveRegistration(token);
    });
  }
}

engine::Routine LeaguesScreen::OnPostShowing(UI::ProgressStatePtr state) {
  LoadDataAndInitialize();
  // The spinner covers the first load.
  const engine::RoutineHandle load = _initialize;
  // The wait is on a local copy of the handle: a status change in the meantime puts a new routine
  // into _initialize.
  co_await load;
  co_await UI::AScreenViewModelWithStat<LeaguesScreenView>::OnPostShowing(std::move(state));
  ShowPromoEffectsWhenDue();
}

void LeaguesScreen::ShowPromoEffectsWhenDue() {
  // The room effects the leagues award are promoted where the leagues show, as often as the
  // promotion's own rule allows (a player in no league yet has no period to count).
  const auto* links = ProgressCollaborators::Of(_links);
  PlayerStats* stats = links && links->playerStats ? links->playerStats : nullptr;
  if (!stats || stats->league().leagueId == 0 || !UI::Openers::hasInstance()) return;
  if (LeaguesCommon::NeedToShowPromoEffects(stats->league().expire))
    UI::Openers::instance()->ShowDialogImmediately<UI::PromoEffectsDialogKey>();
}

engine::Routine LeaguesScreen::OnHiding(UI::ProgressStatePtr state) {
  // Events and the running load are stopped before the base hides the screen, so that neither
  // fills a view on its way out.
  Unsubscribe();
  Merovint::Utils::CoroutinesHost::StopCoroutine(_initialize);
  co_await UI::AScreenViewModelWithStat<LeaguesScreenView>::OnHiding(std::move(state));
}

// Ties a view action to an event for as long as the screen is shown. The undo keeps a reference to
// the event, so the event has to live until Unsubscribe. An event fired while there is no view is
// dropped.
void LeaguesScreen::Follow(Utils::Event<>& event, std::function<void(LeaguesScreenView&)> action) {
  std::weak_ptr<char> life = _life;
  const uint64_t token = event.Add([this, life, action = std::move(action)] {
    if (life.expired()) return;
    if (auto* view = _view()) action(*view);
  });
  _unsubscribe.push_back([&event, token] { event.RemoveRegistration(token); });
}

MagicBoxesController* LeaguesScreen::magicBoxes() const { return ProgressCollaborators::Of(_links) ? ProgressCollaborators::Of(_links)->magicBoxesController : nullptr; }

IAdverts* LeaguesScreen::adverts() const { return ProgressCollaborators::Of(_links) ? ProgressCollaborators::Of(_links)->advertising : nullptr; }

const TimedSale* LeaguesScreen::leagueSale() const {
  return ProgressCollaborators::Of(_links) ? ProgressCollaborators::Of(_links)->leagueSale : nullptr;
}

void LeaguesScreen::Unsubscribe() {
  for (auto& undo : _unsubscribe) undo();
  _unsubscribe.clear();
}

// The one way data reaches the view, used for the first draw and again after each load. Without a
// view, stats or a cached tour it does nothing.
void LeaguesScreen::InitializeViewFromCache() {
  auto* view = _view();
  PlayerStats* stats = ProgressCollaborators::Of(_links) && ProgressCollaborators::Of(_links)->playerStats ? ProgressCollaborators::Of(_links)->playerStats : PlayerStats::Current();
  if (!view || !stats) return;
  const auto cached = stats->leaguesStats().value();
  if (!cached) return;
  const LeagueUserModel* model = ProgressCollaborators::Of(_links) && ProgressCollaborators::Of(_links)->leaguesService ? ProgressCollaborators::Of(_links)->leaguesService->leagueUserModel() : nullptr;
  if (!model) {
    // The cache outlives the service's model only where no service runs (a screen shown on its
    // own): the position is then read from the cached group itself.
    _cachedModel = std::make_unique<LeagueUserModel>();
    // If the player is in none of the cached groups, UpdateData gets null and the new model keeps
    // its zeros.
    _cachedModel->UpdateData(FindUser(cached->leagueGroups, stats->profile().userId));
    model = _cachedModel.get();
  }
  view->Initialize(&cached->leagueGroups, leagueIdAutoScroll(), model, cached->leagueBenefits, cached->hallOfFameTop,
                   cached->passPointsReward);
}

void LeaguesScreen::LoadDataAndInitialize() {
  // Stopping the previous load first leaves at most one running, so an older one cannot redraw the
  // view after a newer one.
  Merovint::Utils::CoroutinesHost::StopCoroutine(_initialize);
  _initialize = Merovint::Utils::CoroutinesHost::StartCoroutine(LoadRoutine());
}

engine::Routine LeaguesScreen::LoadRoutine() {
  // Taken before the wait, because the screen may be destroyed while the service loads; reading a
  // member afterwards without this check would touch freed memory.
  std::weak_ptr<char> life = _life;
  if (ProgressCollaborators::Of(_links) && ProgressCollaborators::Of(_links)->leaguesService) co_await ProgressCollaborators::Of(_links)->leaguesService->RunInitialize();
  if (life.expired()) co_return;
  InitializeViewFromCache();
}

void LeaguesScreen::GoPreviousScreen() {
  if (auto* ui = (UI::Openers::hasInstance() ? UI::Openers::instance() : nullptr)) ui->ShowPreviousScreen();
}

void LeaguesScreen::GoToVorlPassScreen(const std::string& placeFrom) {
  if (UI::Openers::hasInstance()) UI::Openers::instance()->OpenVorlPassScreen(placeFrom);
}

void LeaguesScreen::GoToRoom(const std::string& placeFrom) {
  if (auto* ui = (UI::Openers::hasInstance() ? UI::Openers::instance() : nullptr)) ui->OpenRoomScreen(std::any(), placeFrom, "");
}

void LeaguesScreen::GoToSupport() {
  if (auto* ui = (UI::Openers::hasInstance() ? UI::Openers::instance() : nullptr)) ui->ShowScreenNamed("FeedbackScreen", {});
}

void LeaguesScreen::SendHallOfFameTutorial() {
  if (ProgressCollaborators::Of(_links) && ProgressCollaborators::Of(_links)->hallOfFameController) ProgressCollaborators::Of(_links)->hallOfFameController->SendTutorialComplete("league");
  const GameConfig* config = TheConfig();
  if (auto module = config ? config->hallOfFameConfig() : nullptr; module && module->tutorial) module->tutorial->SetLeagueShowComplete();
}

// ---- Cups strip

void LeagueCupsHeader::OnCreated() {
  engine::TemplateParts parts(sceneObject());
  BindDeclaredParts(parts);
  _cupTemplate = parts.GetTemplate("_cupTemplate");
}

void LeagueCupsHeader::OnShown() {
  PlayerStats* stats = PlayerStats::Current();
  // The token doubles as a flag: a non-zero value means the strip already listens, so a second
  // OnShown adds no second listener.
  if (!stats || _statusToken) return;
  _statusToken = stats->league().onStatusChanged.Add([self = weak<LeagueCupsHeader>()] {
    if (auto* header = self.get()) header->UpdateCupsToCurrentLeague();
  });
}

void LeagueCupsHeader::OnHidden() {
  if (PlayerStats* stats = PlayerStats::Current(); stats && _statusToken)
    stats->league().onStatusChanged.RemoveRegistration(_statusToken);
  // Cleared even when the stats are gone, as a leftover token would stop the next OnShown from
  // registering.
  _statusToken = 0;
  Merovint::Utils::CoroutinesHost::StopCoroutine(_scroll);
}

// Can be called again with every redraw: the press action, timer and caption are replaced each
// time, while the cups are built once. A player without a league, or a configuration without
// leagues, hides the strip before anything is filled.
void LeagueCupsHeader::Initialize(CupAction onCupPressed, uint32_t leagueIdAutoScroll) {
  _onCupPressed = std::move(onCupPressed);
  const GameConfig* config = TheConfig();
  PlayerStats* stats = PlayerStats::Current();
  const bool show = stats && stats->league().leagueId != 0 && config && !config->leaguesConfig.empty();
  sceneObject()->SetActive(show);
  if (!show) return;
  const League& league = stats->league();
  // The league's expire is a number of seconds counted from the configuration's reference time: a
  // reference of 1000 and an expire of 500 end the timer at 1500.
  if (_timer)
    _timer->SetEndTime(Utils::DateUtils::ConvertToDateTime(config->referenceTime + static_cast<int64_t>(league.expire)));
  const LeagueConfig* current = config->GetLeagueConfig(static_cast<int>(league.leagueId));
  if (_caption)
    _caption->SetText(Replaced(Localized("you_in_some_league", "You're in {league}"), "{league}",
                               current ? current->namePrepositionalCase : std::string()));
  // The flag keeps a repeated Initialize from adding a second row of cups. It is set only once
  // both container and template exist, so a call made without them can be made good later.
  if (!_cupsBuilt && _cupsContent && _cupTemplate) {
    _cupsBuilt = true;
    for (const auto& entry : config->leaguesConfig) {
      engine::SceneObject* cup = engine::Instantiate(_cupTemplate, _cupsContent);
      cup->SetName("LeagueCup");
      cup->SetActive(true);
      // The size before push_back is the position the new cup gets. The listener keeps this index
      // rather than a pointer, because the vector may move its entries as it grows.
      const size_t index = _cups.size();
      _cups.push_back({cup, entry.leagueId});
      if (auto* image = cup->FindComponentInChildren<RemoteRawImage>(true))
        image->Load(config->GetLeagueCupImageUrl(static_cast<int>(entry.leagueId)), 0.3f);
      if (auto* name = cup->FindComponentInChildren<engine::Text>(true)) name->SetText(entry.nameShort.empty() ? entry.name : entry.nameShort);
      if (auto* button = cup->FindComponent<engine::Button>())
        button->onClick.AddListener([self = weak<LeagueCupsHeader>(), index] {
          if (auto* header = self.get()) header->PressCup(index);
        });
    }
  }
  UpdateCupsToCurrentLeague();
  // An id of 0 means no cup was asked for, and the strip simply stays at the player's own.
  if (leagueIdAutoScroll != 0) {
    Merovint::Utils::CoroutinesHost::StopCoroutine(_scroll);
    _scroll = Merovint::Utils::CoroutinesHost::StartCoroutine(ScrollToCup(leagueIdAutoScroll));
  }
}

void LeagueCupsHeader::PressCup(size_t index) {
  if (index >= _cups.size() || !_onCupPressed) return;
  const GameConfig* config = TheConfig();
  const LeagueConfig* league = config ? config->GetLeagueConfig(static_cast<int>(_cups[index].leagueId)) : nullptr;
  if (!league) return;
  // A pending return to the own cup is cancelled, so the strip does not change while the popup is
  // open.
  Merovint::Utils::CoroutinesHost::StopCoroutine(_scroll);
  // Closing the popup brings the strip back to the player's own cup a little later.
  _onCupPressed(league->prizes, league->name, _cups[index].object,
                [self = weak<LeagueCupsHeader>()] {
                  if (auto* header = self.get()) {
                    Merovint::Utils::CoroutinesHost::StopCoroutine(header->_scroll);
                    header->_scroll = Merovint::Utils::CoroutinesHost::StartCoroutine(header->ScrollToCup(0));
                  }
                },
                true);
}

// With an id it highlights that cup for three seconds and then returns to the player's own; with 0
// it leaves the strip as it is, waits two seconds and returns. PressCup uses the second form after
// the popup has closed.
engine::Routine LeagueCupsHeader::ScrollToCup(uint32_t leagueId) {
  if (leagueId != 0) {
    UpdateCups(leagueId);
    co_await engine::WaitSeconds(3);
  } else {
    co_await engine::WaitSeconds(2);
  }
  UpdateCupsToCurrentLeague();
}

void LeagueCupsHeader::UpdateCups(uint32_t leagueId) {
  _highlighted = leagueId;
  // Every cup gets a scale on each call, so the one highlighted before shrinks back to 1 without
  // having to be remembered.
  for (const auto& cup : _cups) {
    auto* rect = engine::RectTransform::Of(cup.object);
    const float scale = cup.leagueId == leagueId ? 1.35f : 1.0f;
    if (rect) rect->SetLocalScale({scale, scale, 1});
  }
}

void LeagueCupsHeader::UpdateCupsToCurrentLeague() { UpdateCups(OwnLeagueId()); }

// ---- Rewards popup

void LeagueRewardsInfoPopup::OnCreated() { Bind(); }

// Called from OnCreated and from Show; the flag makes it work in whichever order these come, and
// the parts are bound once.
void LeagueRewardsInfoPopup::Bind() {
  if (_bound) return;
  _bound = true;
  engine::TemplateParts parts(sceneObject());
  BindDeclaredParts(parts);
  _productTemplate = parts.GetTemplate("_rewardProductTemplate");
}

size_t LeagueRewardsInfoPopup::productCount() const { return _shown.size(); }

// Refills the popup for one league: super prizes, then a cell per product, then the close
// callback, and the object is activated last, when its content is complete. A call while the popup
// is open replaces the content, and the earlier onHide is dropped without being run.
void LeagueRewardsInfoPopup::Show(const Basic::Prizes& prizes, const std::string& leagueName, std::function<void()> onHide,
                                  bool showCoins) {
  Bind();
  if (_rewardsLeagueName) {
    Shown(_rewardsLeagueName->sceneObject(), !leagueName.empty());
    _rewardsLeagueName->SetText(leagueName);
  }
  ShowSuperPrizes(prizes);
  // The cells of the last show go back to the pool before new ones are taken. After five products,
  // a league with three reuses three cells and leaves two hidden.
  for (engine::SceneObject* o : _shown) {
    o->SetActive(false);
    _pool.push_back(o);
  }
  _shown.clear();
  const GameConfig* config = TheConfig();
  if (_rewardsProducts && _productTemplate)
    for (const auto& product : prizes.products) {
      if (product.productId == ProductType::Coins && !showCoins) continue;
      engine::SceneObject* cell = nullptr;
      if (!_pool.empty()) {
        cell = _pool.back();
        _pool.pop_back();
      } else {
        cell = engine::Instantiate(_productTemplate, _rewardsProducts);
      }
      cell->SetActive(true);
      // The pool hands out its last cell first, so each cell is moved within the container to keep
      // the products in the order of the prizes.
      cell->MoveToFront();
      if (auto* image = cell->FindComponentInChildren<RemoteRawImage>(true); image && config)
        image->Load(config->GetProductImageUrl(static_cast<int>(product.productId), ProductSize::middle), 0.3f);
      if (auto* count = cell->FindComponentInChildren<engine::Text>(true)) count->SetText(std::to_string(product.count));
      _shown.push_back(cell);
    }
  _onHide = std::move(onHide);
  sceneObject()->SetActive(true);
  sceneObject()->MoveToFront();
}

void LeagueRewardsInfoPopup::ShowSuperPrizes(const Basic::Prizes& prizes) {
  if (!_superPrizes) return;
  _superPool.clear();
  _superShown.clear();
  // All children are hidden and counted as spares but not destroyed: AddSuperPrize copies the
  // first child when it runs out, so the container must keep at least one.
  for (engine::SceneObject* child : _superPrizes->children()) {
    child->SetActive(false);
    _superPool.push_back(child);
  }
  const GameConfig* config = TheConfig();
  if (config && config->inventory)
    for (const EstimatedGood& good : prizes.goods) {
      // Selects the localisation key of the caption; a good that is neither a frame nor a hat
      // takes the key for icons.
      const char* key = good.type == Artifact::Type::Frames ? "frame" : good.type == Artifact::Type::Hats ? "hat" : "icon";
      // Counted from receipt; a good that never expires shows no time.
      const int64_t duration = good.estimate >= 0 ? good.estimate + 10 : 0;
      AddSuperPrize(config->inventory->GetGoodStaticUrl(good.type, good.id, PrizeTexts::PlayerGender()), Localized(key, "Super prize"),
                    duration, 0, 0, Widgets::FrameRarityData::GetRarityOfGood(&good), nullptr);
    }
  if (config && config->effects) {
    // Works on a copy, because CheckTypes is called on the list and the prizes passed in are
    // const.
    EffectsList effects = prizes.effects;
    effects.CheckTypes();
    for (const EffectItem& effect : effects.allEffects())
      AddSuperPrize(config->effects->GetEffectImgUrl(effect), Localized("ostrel_inventory_effects_header", "Effect"), effect.duration, 0,
                    effect.countUsages, effect.rarity, [effect] {
                      // The effect is captured by value: the local list it came from is gone by
                      // the time the player presses.
                      UI::PreviewEffectParameters parameters;
                      parameters.effectItem = std::make_shared<const EffectItem>(effect);
                      UI::Openers::ShowDirect(&UI::UiTypes::Of<UI::PreviewEffectDialogKey>(), std::any(parameters));
                    });
  }
  Shown(_superPrizes, !_superShown.empty());
}

// Shows one super prize in a spare item, or in a copy of the container's first child when no spare
// is left. A container without children has nothing to copy, and the prize is then left out.
void LeagueRewardsInfoPopup::AddSuperPrize(const std::string& imageUrl, const std::string& name, int64_t duration, int32_t level,
                                           int32_t count, uint32_t rarity, std::function<void()> onPressed) {
  engine::SceneObject* item = nullptr;
  if (!_superPool.empty()) {
    item = _superPool.front();
    _superPool.erase(_superPool.begin());
  } else if (!_superPrizes->children().empty()) {
    item = engine::Instantiate(_superPrizes->children().front(), _superPrizes);
  }
  if (!item) return;
  item->SetActive(true);
  item->MoveToFront();
  _superShown.push_back(item);
  if (auto* image = item->FindComponentInChildren<RemoteRawImage>(true)) {
    auto* button = image->sceneObject()->FindComponent<engine::Button>();
    if (!button) button = image->sceneObject()->MakeComponent<engine::Button>();
    // Items are reused, so the listener of the prize shown before has to go, even if this one has
    // no press action of its own.
    button->onClick.RemoveAllListeners();
    if (onPressed) button->onClick.AddListener(std::move(onPressed));
    image->Load(imageUrl, 0.3f);
  }
  // The item is a copy of the container's first child: its parts are found among its children.
  auto part = [item]<class T>(const char* name, T*) -> T* {
    // A part that is absent, or has no component of the wanted type, gives null, and the callers
    // below then skip that detail.
    engine::SceneObject* child = item->FindChild(name, true);
    return child ? child->FindComponent<T>() : nullptr;
  };
  // The null pointer is there only to tell the helper which component type to return.
  engine::Text* nameText = part("Name", static_cast<engine::Text*>(nullptr));
  if (!nameText) nameText = item->FindComponentInChildren<engine::Text>(true);
  if (nameText) nameText->SetText(name);
  if (auto* time = part("Time", static_cast<engine::Text*>(nullptr))) {
    // Our own sprite tokens; the numbers are ours too.
    std::string text;
    // Usages win over time: 3 usages and a duration of 3600 show the count alone. With neither,
    // the text stays empty and the line is hidden below.
    if (count >= 1) text = ":flash: " + std::to_string(count);
    else if (duration >= 1) text = ":time: " + Utils::TimeSpanExtentions::FormatTimeLeft(Utils::TimeSpan::FromSeconds(duration));
    Shown(time->sceneObject(), !text.empty());
    time->SetMarkup(engine::Markup(text));
  }
  if (auto* levelText = part("Level", static_cast<engine::Text*>(nullptr))) {
    const std::string text = PrizeTexts::Level(level);
    Shown(levelText->sceneObject(), !text.empty());
    levelText->SetText(text);
  }
  if (auto* rarityBg = part("RarityBg", static_cast<engine::Image*>(nullptr))) {
    const Widgets::FrameRarityData* table = Widgets::FrameRarityData::instance();
    if (const Widgets::RarityInfo* info = table ? table->Find(rarity) : nullptr) rarityBg->SetSprite(info->frame);
  }
}

void LeagueRewardsInfoPopup::Hide() {
  sceneObject()->SetActive(false);
  // Moved into a local before the call, so that a callback which shows the popup again can store a
  // new _onHide without replacing the function that is running.
  if (auto onHide = std::move(_onHide)) onHide();
}

// ---- Footer

// ---- View

void LeaguesScreenView::OnInitialized() {
  engine::TemplateParts parts(sceneObject());
  _groupTemplate = parts.GetTemplate("_groupTemplate");
  // The footer's parts are declared in a holder of their own, so they are bound from the footer's
  // object and not from the screen's root.
  _footerParts.BindDeclaredParts(engine::TemplateParts(_footer));
  _cupsHeaderView = _cupsHeader->FindComponent<LeagueCupsHeader>();
  _rewardsPopup = _rewardsInfoPopup->FindComponent<LeagueRewardsInfoPopup>();
  _footerView = _footer->FindComponentInChildren<LeaguePlayerItemView>(true);
  _progressView = _footer->FindComponentInChildren<LeaguePlayerProgressView>(true);
  _hallOfFamePanel = _hallOfFamePage->FindComponentInChildren<HallOfFamePanel>(true);
  // The popup is looked up first and hidden last; it becomes active again through its own Show.
  Shown(_rewardsInfoPopup, false);
}

void LeaguesScreenView::Show() {
  UI::SpinnerLoadingScreen<LeaguesScreen>::Show();
  // Before the first tour view arrives nothing of the tour or its placeholders shows.
  if (_initialized) return;
  Shown(_waitingPlaceholder, false);
  Shown(_unavailablePlaceholder, false);
  Shown(_errorPlaceholder, false);
  Shown(_notEnoughPlaceholder, false);
  Shown(_pagerGroup, false);
}

void LeaguesScreenView::ShowOnly(Shows what) {
  // From the first result on, Show no longer hides these objects, so reopening the screen keeps
  // what was last drawn until new data arrives.
  _initialized = true;
  _shows = what;
  Shown(_pagerGroup, what == Shows::Tour);
  Shown(_notEnoughPlaceholder, what == Shows::NotEnoughVorls);
  Shown(_waitingPlaceholder, what == Shows::Waiting);
  Shown(_unavailablePlaceholder, what == Shows::Unavailable);
  Shown(_errorPlaceholder, what == Shows::Error);
}

void LeaguesScreenView::InitializeTabsButtons(int page) {
  SetPage(page);
  // Comes after SetPage, since the tutorial points at the tab button that SetPage has just shown.
  CheckHallOfFameTutorial();
}

void LeaguesScreenView::SetPage(int page) {
  const bool hallOfFame = GameConfig::hasInstance() && GameConfig::instance()->hallOfFameEnabled();
  // A request for the Hall of Fame page falls back to the league page while the feature is off, so
  // a caller need not check that.
  if (page == 1 && !hallOfFame) page = 0;
  _page = page;
  Shown(_hallOfFameTab, hallOfFame);
  Shown(_leaguePage, page == 0);
  Shown(_hallOfFamePage, page == 1);
  Shown(_footer, page == 0 && _footerView && _shows == Shows::Tour && _footer->isActive());
  Statistic::Send(page == 0 ? "league_main_tab_click" : "league_common_top_tab_click");
}

// Fills the whole view from one tour snapshot. The promo panels are refreshed in any state; cups,
// groups, footer and Hall of Fame only when the tour is shown. It runs for the cached data and
// again after each load, so every step has to bear repetition.
void LeaguesScreenView::Initialize(const std::vector<LeagueSubgroup>* groups, uint32_t leagueIdAutoScroll,
                                   const LeagueUserModel* model, const std::vector<LeagueBenefit>& benefits,
                                   const std::shared_ptr<HallOfFameTop>& hallOfFameTop,
                                   const std::shared_ptr<VorlPassPointsReward>& passPoints) {
  if (_benefitsPanel) {
    std::weak_ptr<char> life = _life;
    _benefitsPanel->Initialize(benefits, [this, life](const LeagueBenefitPreviewParameters& parameters) {
      if (!life.expired()) ShowBenefit(parameters);
    });
  }
  InitializeMessageStickerPromo(model);
  InitializeVorlPassPanels(model, passPoints);
  // The view keeps its own copy because the progress hint reads the model a second later, when the
  // caller's may have changed or gone.
  _leagueUserModel = model ? std::make_unique<LeagueUserModel>(*model) : nullptr;
  PlayerStats* stats = PlayerStats::Current();
  const GameConfig* config = TheConfig();
  // Without stats or without a league there is no status to ask for, and 5 leads to the error
  // placeholder.
  const int status = stats && stats->league().leagueId != 0 ? static_cast<int>(stats->league().status()) : 5;
  const uint64_t vorles = stats ? stats->profile().vorlesCount : 0;
  const uint64_t minimum = config ? config->minVorlesForLeagues : 0;
  // Tested before the other states: with 40 vorles and a minimum of 100, a player without a league
  // sees this placeholder and not the error. Without stats the count of 0 only means unknown, so
  // it is not compared.
  if (status == 3 || (stats && vorles < minimum)) {
    ShowOnly(Shows::NotEnoughVorls);
    _notEnoughText->SetText(Replaced(Localized("league_not_enough_vorles_placeholder_text", "Not enough vorles. Required {value}"),
                                     "{value}", std::to_string(minimum)));
    _notEnoughAmountText->SetMarkup(engine::Markup::Format(Localized("ostrel_league_screen_vorl_amount", "Now you have {amount}:vorles:"),
                                                           {{"{amount}", std::to_string(vorles)}}));
  } else if (status == 0 || status == 2) {
    ShowOnly(Shows::Waiting);
  } else if (status == 4) {
    ShowOnly(Shows::Unavailable);
  } else if (status == 5) {
    ShowOnly(Shows::Error);
  } else {
    ShowOnly(Shows::Tour);
    if (_cupsHeaderView)
      _cupsHeaderView->Initialize(
          [this](const Basic::Prizes& prizes, const std::string& name, engine::SceneObject* at, std::function<void()> onHide,
                 bool showCoins) { ShowRewardsInfoPopup(prizes, name, at, std::move(onHide), showCoins); },
          leagueIdAutoScroll);
    if (groups) {
      const LeagueUser* own = FindUser(*groups, stats ? stats->profile().userId : 0);
      const LeagueConfig* current = config ? config->currentLeagueConfig() : nullptr;
      // Opponents are hidden only when the player's own entry was found and lies below the
      // minimum; in doubt the list is shown in full.
      const bool hideOpponents = config && config->hideOpponentsInfoEnabled && own && current && own->extraPoints < current->minPoints;
      InitializeGroups(*groups, hideOpponents);
    }
    InitializeFooter(model);
    if (hallOfFameTop && _hallOfFamePanel && config && config->hallOfFameEnabled()) _hallOfFamePanel->Initialize(*hallOfFameTop);
    // InitializeFooter has just set the active flag, to false when it had no model; this keeps
    // that result and also hides the footer while the Hall of Fame page is open.
    Shown(_footer, _page == 0 && _footer->isActive());
  }
  // The dating routes bring their own introduction: the rules page then never opens by itself.
  if (config && config->datingRoutesEnabled()) engine::Preferences::SetInt("leagueScreenShown", 1);
  if (stats && stats->league().leagueId == 1 && engine::Preferences::GetInt("leagueScreenShown", 0) == 0) {
    // Written before the page opens: Initialize runs again after the load, and without the mark
    // the rules would open a second time.
    engine::Preferences::SetInt("leagueScreenShown", 1);
    ShowHelp();
  }
  InitializeLeaguePassWidget();
  InitializeAdsReward();
}

void LeaguesScreenView::SetupSaleSticker() {
  if (!_saleSticker) return;
  auto* m = _viewModel();
  // Has to precede Setup, because it rebuilds the stickers that Setup then asks whether they are
  // available.
  _saleSticker->SetSale(m ? m->leagueSale() : nullptr);
  _saleSticker->Setup();
}

void LeaguesScreenView::HideSaleSticker() {
  if (_saleSticker) _saleSticker->Hide();
}

void LeaguesScreenView::InitializeLeaguePassWidget() {
  auto* m = _viewModel();
  // Without a model the widget is given null, for which its Init hides it.
  if (_leaguepassWidget) _leaguepassWidget->Init(m ? m->magicBoxes() : nullptr);
}

void LeaguesScreenView::InitializeAdsReward() {
  auto* m = _viewModel();
  if (_adsRewardView) _adsRewardView->Init(m ? m->adverts() : nullptr);
}

void LeaguesScreenView::Hide() {
  StopRoutine(_progressHint);
  // Closing the hint is what records it as seen. Hiding it without the callback when the screen
  // goes lets it appear again another time.
  if (_infoPopup) _infoPopup->HideWithoutCallback();
  UI::SpinnerLoadingScreen<LeaguesScreen>::Hide();
}

engine::Routine LeaguesScreenView::ProgressHintAfterDelay() {
  // The view can be destroyed during the one-second wait, and the weak token taken beforehand is
  // what reveals it.
  std::weak_ptr<char> life = _life;
  co_await engine::WaitSeconds(1);
  if (!life.expired()) CheckPlayerProgressHint();
}

void LeaguesScreenView::CheckPlayerProgressHint() {
  if (!_leagueUserModel || !_leagueUserModel->isWinPointsProgressPassed() || !_infoPopup) return;
  const GameConfig* config = TheConfig();
  const LeagueConfig* current = config ? config->currentLeagueConfig() : nullptr;
  const int leagueId = current ? static_cast<int>(current->leagueId) : 0;
  // The preference holds the league's id, not a yes or no: a hint closed in league 4 stays away
  // there and comes back in league 5.
  if (engine::Preferences::GetInt(kProgressHintShownKey, 0) == leagueId) return;
  Widgets::PopupWithTextInfoDataInfo hint;
  hint.type = kProgressHintValue;
  hint.isShowCloseButton = true;
  hint.isAutoHide = true;
  hint.titleKey = "league_progress_hint_title";
  hint.titleDefault = "The next league is near!";
  hint.descriptionKey = "league_progress_hint_description";
  hint.descriptionDefault = "You have the points to go up: keep them until the tour ends.";
  // The hint is placed at the footer's cup; if that part is absent it gets an empty rectangle and
  // still shows.
  auto* cup = _footerParts._footerCup ? engine::RectTransform::Of(_footerParts._footerCup) : nullptr;
  _infoPopup->sceneObject()->SetActive(true);
  _infoPopup->Show(hint, cup ? Utils::Extensions::GetScreenRect(cup) : engine::Rect{}, _leagueUserModel->nextLeagueCupUrl(), true,
                   false, [leagueId] {
                     // Marked as seen on closing and not on showing, so a hint the player had no
                     // chance to close does not count.
                     engine::Preferences::SetInt(kProgressHintShownKey, leagueId);
                     Statistic::Send("hint_close", kProgressHintValue, "fromLeague");
                   });
  Statistic::Send("hint_show", kProgressHintValue, "fromLeague");
}

bool LeaguesScreenView::separatorShown() const { return _separator->isActive(); }

// Rebuilds the list from the widgets already in the container: all are hidden, then reused in
// order, and new ones are made only when the groups outnumber them. The separator is placed on the
// way, at most once.
void LeaguesScreenView::InitializeGroups(const std::vector<LeagueSubgroup>& groups, bool hideOpponents) {
  std::vector<engine::SceneObject*> pool;
  for (engine::SceneObject* child : _groupsContainer->children())
    if (child->FindComponent<LeaguePlacesGroup>()) {
      child->SetActive(false);
      pool.push_back(child);
    }
  _shownGroups.clear();
  Shown(_separator, false);
  const GameConfig* config = TheConfig();
  const LeagueConfig* current = config ? config->currentLeagueConfig() : nullptr;
  bool separatorPlaced = false;
  size_t poolAt = 0;
  for (const GroupData& data : PreprocessGroupsSuperprize(groups)) {
    const auto& users = data.group.list;
    // With a minimum of 50 and groups led by 80, 60 and 30 points, the separator lands before the
    // third. The test looks at the first user of each group, so it relies on groups ordered by
    // falling points.
    if (!separatorPlaced && !users.empty() && current && users.front().extraPoints < current->minPoints) {
      separatorPlaced = true;
      _separator->SetActive(true);
      // Moved at this very point of the loop: it comes after the groups placed so far, and the
      // current group is moved behind it next.
      _separator->MoveToFront();
      const std::string amount = std::to_string(current->minPoints);
      // Our own texts with their sprite tokens; the amount goes in as a value.
      _separatorText->SetMarkup(engine::Markup::Format(
          hideOpponents ? Localized("ostrel_earn_points_for_see",
                                    "Dial {amount}:heart: to enter the competition and see all the information about your rivals!")
                        : Localized("earn_n_points", "Earn {amount} points"),
          {{"{amount}", amount}}));
    }
    // Takes the next spare by index, leaving the pool itself unchanged; spares past the last group
    // stay hidden.
    engine::SceneObject* object = poolAt < pool.size() ? pool[poolAt++] : engine::Instantiate(_groupTemplate, _groupsContainer);
    object->SetActive(true);
    object->MoveToFront();
    auto* widget = object->FindComponent<LeaguePlacesGroup>();
    if (!widget) continue;
    // Going up overrides both signs of staying. An empty group does not count as staying, so it
    // gets the next league's cup below.
    const bool staying = !users.empty() && (users.front().isStayingHere || data.group.levelPlaceId < 3) && !users.front().isGoingUp;
    // While opponents are hidden, of the groups with prizes only the one with levelPlaceId 1 stays
    // visible; groups without prizes are not touched by this test.
    if (hideOpponents && data.group.levelPlaceId != 1 && !data.group.prizes.isEmpty()) object->SetActive(false);
    const auto cup = staying ? LeaguePlacesGroup::CupType::Nothing
                             : (users.empty() || users.front().isGoingUp ? LeaguePlacesGroup::CupType::Next
                                                                         : LeaguePlacesGroup::CupType::Previous);
    // The group's prizes and its super prize are joined in a new object, so the group data stays
    // unchanged. A group without a super prize passes null here.
    auto merged = std::make_shared<Basic::Prizes>(&data.group.prizes, data.superprize.get());
    // Assigned after the joining, so the effects shown are the group's own.
    merged->effects = data.group.prizes.effects;
    const int32_t petBoxType = data.group.prizes.petBox ? static_cast<int32_t>(data.group.prizes.petBox->type) : 0;
    widget->Initialize(data.group, data.group.prizes.isEmpty(), merged, petBoxType, cup, this, hideOpponents);
    // A group hidden above is still filled but does not enter _shownGroups, which lists visible
    // widgets only.
    if (object->isActive()) _shownGroups.push_back(widget);
  }
}

void LeaguesScreenView::InitializeFooter(const LeagueUserModel* model) {
  // Both the model and the footer widget are needed; lacking either, the footer is switched off,
  // and Initialize reads that flag afterwards.
  if (!model || !_footerView) {
    _footer->SetActive(false);
    Logg::LogError("LeaguesScreenView: InitializeFooter: leagueUserModel is null!");
    return;
  }
  _footer->SetActive(true);
  _footerView->Initialize(*model);
  // Each redraw restarts the wait, so the cached draw and the load that follows it do not leave
  // two hint routines running.
  StopRoutine(_progressHint);
  _progressHint = StartRoutine(ProgressHintAfterDelay());
  if (_progressView) {
    // The bar is filled only while it is active, which ends once the player has reached the goal
    // and is going up.
    const bool progress = model->isWinPointsProgressActive();
    Shown(_progressView->sceneObject(), progress);
    if (progress) _progressView->Initialize(*model);
  }
}

void LeaguesScreenView::ShowRewardsInfoPopup(const Basic::Prizes& prizes, const std::string& leagueName,
                                             engine::SceneObject* at, std::function<void()> onHide, bool showCoins) {
  (void)at;
  if (_rewardsPopup) _rewardsPopup->Show(prizes, leagueName, std::move(onHide), showCoins);
}

void LeaguesScreenView::ShowPetProbabilityPopup(int32_t petBoxType, engine::Rect rect) {
  if (_petsProbabilityPopup) _petsProbabilityPopup->Show(rect, petBoxType);
}

void LeaguesScreenView::ShowBenefit(const LeagueBenefitPreviewParameters& parameters) {
  Statistic::Send("league_benefit_click", std::string(Records::EnumName(parameters.type)), "benefit",
                  std::to_string(parameters.leagueId));
  if (_benefitPreviewProvider) _benefitPreviewProvider->ShowPreview(parameters);
}

void LeaguesScreenView::InitializeVorlPassPanels(const LeagueUserModel* model,
                                                 const std::shared_ptr<VorlPassPointsReward>& passPoints) {
  const GameConfig* config = TheConfig();
  const bool enabled = config && config->vorlPassEnabled();
  const auto pass = enabled ? config->vorlPassConfig() : nullptr;
  const bool experiment = pass && pass->experimentInfo && pass->experimentInfo->iteration51 &&
                          pass->experimentInfo->iteration51->promoImprove;
  for (engine::Button* panel : {_vorlPassPanel.get(), _vorlPassPanel51.get()}) {
    if (!panel) continue;
    // While the pass is enabled, one of the two panels shows: the comparison holds for
    // _vorlPassPanel51 with the experiment on and for the other panel with it off.
    const bool shown = enabled && (panel == _vorlPassPanel51.get()) == experiment;
    panel->sceneObject()->SetActive(shown);
    if (auto* promo = shown ? panel->sceneObject()->FindComponent<VorlPassPromoPanel>() : nullptr) promo->Setup(experiment);
  }
  if (!_vorlPassPointsRewardPanel) return;
  const bool points = enabled && passPoints;
  _vorlPassPointsRewardPanel->sceneObject()->SetActive(points);
  const LeagueConfig* league = model ? model->currentLeague() : nullptr;
  // The panel is filled only when there are points to show; without a current league its minimum
  // is given as 0.
  if (points) _vorlPassPointsRewardPanel->Initialize(passPoints, league ? static_cast<int>(league->minPoints) : 0);
}

bool LeaguesScreenView::vorlPassPanelShown(bool experiment) const {
  engine::Button* panel = experiment ? _vorlPassPanel51.get() : _vorlPassPanel.get();
  return panel && panel->sceneObject()->isActive();
}

bool LeaguesScreenView::vorlPassPointsPanelShown() const {
  return _vorlPassPointsRewardPanel && _vorlPassPointsRewardPanel->sceneObject()->isActive();
}

void LeaguesScreenView::InitializeMessageStickerPromo(const LeagueUserModel* model) {
  if (!_messageStickerPromoPanel) return;
  const GameConfig* config = TheConfig();
  const LeagueConfig* current = config ? config->currentLeagueConfig() : nullptr;
  const auto stickers = config ? config->messageStickersConfig() : nullptr;
  // The player's tour points decide, like the screen's other minimum checks.
  const int32_t points = model ? model->extraPoints : 0;
  // A current league implies a configuration, so config is dereferenced only behind that check.
  // The promo is for players still below the minimum: with 50 required it shows at 49 and not at
  // 50.
  const bool show = current && stickers && stickers->isShowPromo && config->messageStickersEnabled() && points < current->minPoints;
  _messageStickerPromoPanel->SetActive(show);
  if (show && _messageStickerPromoText)
    _messageStickerPromoText->SetMarkup(engine::Markup(std::to_string(current->minPoints) + " :heart:"));
}

void LeaguesScreenView::CheckHallOfFameTutorial() {
  const GameConfig* config = TheConfig();
  auto module = config && config->hallOfFameEnabled() ? config->hallOfFameConfig() : nullptr;
  // Any missing link ends the check: feature off, no module, no tutorial, league step not
  // required, or no tutorial widget in the view.
  if (!module || !module->tutorial || !module->tutorial->isLeagueShowRequired || !_hallOfFameTutorial) return;
  std::weak_ptr<char> life = _life;
  _hallOfFameTutorial->Show(_hallOfFameTabButton->sceneObject(), [this, life] {
    if (!life.expired()) SetPage(1);
  });
  // Reported as soon as the tutorial is shown, without waiting for the player to press the tab.
  if (auto* m = _viewModel()) m->SendHallOfFameTutorial();
}

void LeaguesScreenView::OnHelpPressed() {
  Statistic::Send("league_help_click", "", "fromLeague");
  ShowHelp();
}

void LeaguesScreenView::ShowHelp() {
  PlayerStats* stats = PlayerStats::Current();
  // The template is set in OnShowing before the first draw, so the automatic opening from
  // Initialize already finds it; with an empty template no page opens.
  if (!stats || _helpUrlTemplate.empty()) return;
  LeaguesWebPages::OpenForPlayer(_helpUrlTemplate, stats->profile().userId);
}

VORL_PART_BINDING(Vorl::Widgets::Timer);
VORL_PART_BINDING(LeagueHallOfFameTutorial);
VORL_PART_BINDING(LeagueBenefitsPanel);
VORL_PART_BINDING(VorlPassPointsRewardLeaguePanel);
VORL_PART_BINDING(LeagueBenefitPreviewProvider);
VORL_PART_BINDING(LeagueStickerProvider);
VORL_PART_BINDING(AdsRewardLeagueScreenView);
VORL_PART_BINDING(LeagueLeaguepassWidget);
VORL_PART_BINDING(Widgets::PopupWithTextInfoRemoteImage);
VORL_PART_BINDING(Widgets::PopupWithText);
VORL_PART_BINDING(PetsProbabilityPopup);
VORL_SCREEN_RESOURCE(LeaguesScreen, "LeaguesScreen", LeaguesScreenView)


}  // namespace Vorl

namespace {
// The lambda runs during static initialisation for its side effect, registering the components by
// name before a screen needs them; the constant's value carries no information.
[[maybe_unused]] const bool kLeaguesScreenPartsRegistered = [] {
  engine::ComponentRegistry::Register<Vorl::LeagueCupsHeader>("LeagueCupsHeader");
  engine::ComponentRegistry::Register<Vorl::LeagueRewardsInfoPopup>("LeagueRewardsInfoPopup");
  return true;
}();
}  // namespace

namespace Vorl {

using LeaguesCommon::Localized;
using LeaguesCommon::Replaced;
using LeaguesCommon::TheConfig;

namespace {

constexpr const char* kPlace = "fromLeague";

// A 0 stands for no sale, whether the configuration, the pets part or the storage is missing or no
// time is set. The stickers test for a value above 0.
int64_t PetsLeaguePointsXnFinishTime() {
  const GameConfig* config = TheConfig();
  auto pets = config ? config->petsConfig() : nullptr;
  return pets && pets->petStorage ? pets->petStorage->leaguePointsXnFinishTime : 0;
}

template <class Dialog>
void OpenDialog() {
  if (UI::Openers::hasInstance()) UI::Openers::instance()->ShowDialogImmediately<Dialog>(std::string(kPlace));
}

// Showing activates the object before SetBool, and hiding deactivates it after, so the animator
// gets its flag ahead of the deactivation. The object must not be null; the animator may be.
void SetAnimatedVisible(engine::SceneObject* object, engine::Animator* animator, bool visible) {
  // The animator plays the sticker in and out; the object itself goes only when it is hidden.
  if (visible) object->SetActive(true);
  if (animator) animator->SetBool("visible", visible);
  if (!visible) object->SetActive(false);
}

}  // namespace

void SaleStickerLeagueBase::SetEndTime(int64_t unixSeconds) const {
  // A sticker holds the address of the provider's timer pointer and not its value: stickers are
  // built in Bind, before ResolveTimer has found the timer, and read it here when it is set.
  if (*_timer) (*_timer)->SetEndTime(Utils::DateUtils::ConvertToDateTime(unixSeconds));
}

// ---- The three stickers

bool CombinedXnSaleStickerLeague::IsAvailable() const {
  const GameConfig* config = TheConfig();
  auto pets = config ? config->petsConfig() : nullptr;
  // Needs the same finish time as PetXnSaleStickerLeague plus the combined switch, so whenever
  // this sticker is available the pet one is too.
  return pets && pets->isCombinedX2SaleEnabled && PetsLeaguePointsXnFinishTime() > 0;
}

void CombinedXnSaleStickerLeague::Setup() { SetEndTime(PetsLeaguePointsXnFinishTime()); }

void CombinedXnSaleStickerLeague::OnClickSaleSticker() { OpenDialog<UI::CombinedSalesX2DialogKey>(); }

bool PetXnSaleStickerLeague::IsAvailable() const { return PetsLeaguePointsXnFinishTime() > 0; }

void PetXnSaleStickerLeague::Setup() { SetEndTime(PetsLeaguePointsXnFinishTime()); }

void PetXnSaleStickerLeague::OnClickSaleSticker() { OpenDialog<UI::PetsStorageDialogKey>(); }

// Availability follows the sale's own active flag; without a sale the sticker is simply not
// available.
bool SaleX2StickerLeague::IsAvailable() const { return _sale && _sale->isActive; }

void SaleX2StickerLeague::Setup() { SetEndTime(_sale ? _sale->finishTime : 0); }

void SaleX2StickerLeague::OnClickSaleSticker() { OpenDialog<UI::SalesX2DialogKey>(); }

// ---- Provider

void LeagueStickerProvider::OnCreated() { Bind(); }

void LeagueStickerProvider::Bind() {
  if (_bound) return;
  _bound = true;
  engine::TemplateParts parts(sceneObject());
  _animator = sceneObject()->FindComponent<engine::Animator>();
  BindDeclaredParts(parts);
  // Builds the stickers even if no sale has been given, so that Setup has them to ask. Passing the
  // stored pointer keeps a sale that was set before the binding.
  SetSale(_sale);
}

void LeagueStickerProvider::ResolveTimer() {
  // The timer's component is made after the provider's, so it is looked up at the first use.
  if (_timer) return;
  _timer = engine::TemplateParts(sceneObject()).Find<Widgets::Timer>("_timer");
  // The listener is added only on the call that finds the timer, since later calls return early,
  // so one timer end hides the sticker once.
  if (_timer)
    _timer->onTimerEnded.Add([self = weak<LeagueStickerProvider>()] {
      // A sale that ran out while the screen shows leaves no dead sticker behind.
      if (auto* provider = self.get()) provider->Hide();
    });
}

void LeagueStickerProvider::SetSale(const TimedSale* sale) {
  _sale = sale;
  _stickers[0] = std::make_unique<CombinedXnSaleStickerLeague>(&_timer);
  _stickers[1] = std::make_unique<PetXnSaleStickerLeague>(&_timer);
  _stickers[2] = std::make_unique<SaleX2StickerLeague>(&_timer, _sale);
  // The old stickers were destroyed by the assignments above, so a kept pointer would dangle.
  // Setup has to run again to choose one.
  _current = nullptr;
}

void LeagueStickerProvider::Setup() {
  Bind();
  ResolveTimer();
  _current = nullptr;
  // The first available sticker wins, so the order built in SetSale is a priority. The combined
  // one must stand before the pet one, which is available whenever it is and would otherwise hide
  // it.
  for (auto& sticker : _stickers)
    if (sticker && sticker->IsAvailable()) {
      _current = sticker.get();
      break;
    }
  if (!_current) {
    SetVisible(false);
    return;
  }
  // The end time is set before the object is shown, so the sticker does not appear with the time
  // of an earlier sale.
  _current->Setup();
  SetVisible(true);
}

void LeagueStickerProvider::Hide() { SetVisible(false); }

void LeagueStickerProvider::SetVisible(bool visible) {
  _visible = visible;
  SetAnimatedVisible(sceneObject(), _animator, visible);
}

// Both are needed: Hide clears the flag but keeps _current, and SetSale clears _current but keeps
// the flag. A press in either state does nothing.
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
  BindDeclaredParts(parts);
  _animator = sceneObject()->FindComponent<engine::Animator>();
  engine::Button* button = sceneObject()->FindComponent<engine::Button>();
  if (button)
    button->onClick.AddListener([self = weak<SaleStickerAlbumStickers>()] {
      if (auto* sticker = self.get()) sticker->OnClickSaleSticker();
    });
}

// Binds first, so it also works when called before OnCreated. Each call replaces the end time and
// text and shows the sticker again.
void SaleStickerAlbumStickers::Setup(int64_t endTime, int32_t coefficient) {
  Bind();
  // The timer's component is made after this one's: it is looked up at the first setup.
  if (!_timer) _timer = engine::TemplateParts(sceneObject()).Find<Widgets::Timer>("_timer");
  if (_timer) _timer->SetEndTime(Utils::DateUtils::ConvertToDateTime(endTime));
  // Every 2 in the text is replaced: a coefficient of 3 turns the fallback into "x3 for
  // stickers!". A translation must therefore use the digit for the coefficient alone.
  if (_text) _text->SetText(Replaced(Localized("ostrel_sale_x2_album_stickers", "x2 for stickers!"), "2", std::to_string(coefficient)));
  SetAnimatedVisible(sceneObject(), _animator, true);
}

void SaleStickerAlbumStickers::OnClickSaleSticker() {
  if (UI::Openers::hasInstance()) UI::Openers::instance()->ShowDialogImmediately<UI::X2StickersDialogKey>(std::string("fromAlbum"));
}

}  // namespace Vorl

namespace {
[[maybe_unused]] const bool kLeagueSaleStickersRegistered = [] {
  engine::ComponentRegistry::Register<Vorl::LeagueStickerProvider>("LeagueStickerProvider");
  engine::ComponentRegistry::Register<Vorl::SaleStickerAlbumStickers>("SaleStickerAlbumStickers");
  return true;
}();
}  // namespace
