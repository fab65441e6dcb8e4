/*
 * Shows a couple's love house and lets its owners choose the public ring. The model loads the
 * house through RelationshipController, joins it with the ring catalogue and the levels from the
 * config, and passes everything to the view, which fills the panels. A tapped ring opens a
 * preview; confirming it changes the grid at once and asks the server afterwards, with generation
 * numbers deciding which answer counts. Work resumed after a wait first checks that the screen or
 * view still exists.
 */
#include "social/relations/LoveHouseScreen.h"

#include <algorithm>
#include <cmath>

#include "analytics/Statistic.h"
#include "core/reactive/CoroutinesHost.h"
#include "core/utils/log/Logg.h"
#include "data/config/GameConfig.h"
#include "data/config/ModulesConfig.h"
#include "data/player/PlayerStats.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "net/records/Profile.h"
#include "net/records/RelationsRequestsRecords.h"
#include "social/SocialCollaborators.h"
#include "social/relations/LoveHousePanels.h"
#include "social/relations/RelationshipController.h"
#include "social/relations/WeddingRingPreviewDialog.h"
#include "social/relations/WeddingRingShopDialog.h"
#include "social/relations/WeddingRingViews.h"
#include "ui/dialogs/common/DialogSupport.h"
#include "ui/framework/DeclaredPartsBinding.h"
#include "ui/framework/Gallery.h"
#include "ui/framework/Openers.h"
#include "ui/widgets/RemoteRawImage.h"
#include "ui/widgets/player/PlayerAvatar.h"

namespace Vorl {

VORL_SCREEN_RESOURCE(LoveHouseScreen, "LoveHouseScreen", LoveHouseScreenView)
VORL_PART_BINDING(LoveHousePartnersInfoPanel);
VORL_PART_BINDING(LoveHouseProgressPanel);
VORL_PART_BINDING(LoveHouseRingsPanel);

namespace {

// Null while no opener instance exists; callers test it and then open nothing.
UI::Openers* LoveHouseUi() { return UI::Openers::hasInstance() ? UI::Openers::instance() : nullptr; }

std::shared_ptr<Config::RelationshipConfig> LoveHouseRecord() {
  return Config::ModulesConfig::instance().GetModuleConfig<Config::RelationshipConfig>();
}

// Fills in both placeholders of a template. An empty template stays empty instead of becoming a
// partial address.
std::string LoveHouseUrl(const std::string& urlTemplate, int32_t level) {
  if (urlTemplate.empty()) return {};
  std::string url = UI::Dialogs::ReplaceAll(urlTemplate, "{resolution}", GameConfig::CurrentResolutionName());
  return UI::Dialogs::ReplaceAll(std::move(url), "{level}", std::to_string(level));
}

// The gallery's house: two partners (one with markup in the name), three rings, level 2 of 4.
struct LoveHouseGallerySample {
  Config::LoveHouseConfig house;
};

LoveHouseGallerySample LoveHouseGalleryHouse() {
  LoveHouseGallerySample sample;
  for (auto [id, name] : {std::pair<uint64_t, const char*>{4242, "Mira"}, {7002, "<b>Bold</b> Ben"}}) {
    ShortProfile partner;
    partner.userId = id;
    partner.firstName = name;
    sample.house.partners.push_back(partner);
  }
  // Ids the catalogue does not hold are dropped by LoveHouseRingItems, so the grid can show fewer
  // rings than are listed here.
  sample.house.equippedRings = {1, 2, 99, 4};
  sample.house.publicRing = 2;
  sample.house.lovePoints = 1500;
  sample.house.currentLevel = 2;
  // One second past three full days, which LoveHouseDaysTogether rounds up to 4.
  sample.house.coupleTime = 3 * 86400 + 1;
  return sample;
}

}  // namespace

VORL_GALLERY_SAMPLE(LoveHouseScreen, "default", [] {
  InstallWeddingGalleryCatalogue();
  return std::any(LoveHouseGalleryHouse());
})

// ---- Sums

std::string LoveHouseImageUrl(const std::string& urlTemplate, int32_t level) { return LoveHouseUrl(urlTemplate, level); }

// Begun days count as whole ones: 1 second gives 1, 86400 gives 1 and 86401 gives 2. Zero or a
// negative time gives 0.
int LoveHouseDaysTogether(int64_t coupleTime) {
  if (coupleTime <= 0) return 0;
  return static_cast<int>(std::ceil(static_cast<float>(coupleTime) / 86400.0f));
}

// Each step between neighbouring levels takes an equal share of the bar, whatever its points. At
// level 2 of 4 with 1500 points and goals of 1000 and 2000, one step is complete and half of the
// second, so the fill is 1/3 + 0.5/3 = 0.5.
float LoveHouseProgressFill(int32_t currentLevel, int32_t lovePoints, const std::vector<Config::LoveHouseLevel>& levels) {
  const auto goalOf = [&levels](int32_t level) -> const Config::LoveHouseLevel* {
    // Found by level number, so the order of the list does not matter here.
    for (const auto& l : levels)
      if (l.level == level) return &l;
    return nullptr;
  };
  const Config::LoveHouseLevel* next = goalOf(currentLevel + 1);
  // No next level means the top is reached and the bar is full. An empty list also ends here,
  // before the division by steps.
  if (!next) return 1.0f;
  const Config::LoveHouseLevel* current = goalOf(currentLevel);
  const size_t n = levels.size();
  if (!current || n < 2) return 0.0f;
  const float steps = static_cast<float>(n - 1);
  const float span = static_cast<float>(next->pointsGoal - current->pointsGoal);
  // Two levels with one goal: the next one is as good as reached.
  const float within = span <= 0 ? 1.0f : std::clamp((lovePoints - current->pointsGoal) / span, 0.0f, 1.0f);
  // Counts the completed steps from level 1, so the formula relies on levels numbered from 1
  // without gaps.
  const float fill = (static_cast<float>(currentLevel) - 1.0f) / steps + within / steps;
  return std::isfinite(fill) ? std::clamp(fill, 0.0f, 1.0f) : 0.0f;
}

std::vector<LoveHouseRingData> LoveHouseRingItems(const Config::LoveHouseConfig& house, const Config::WeddingRingsConfig& rings) {
  std::vector<LoveHouseRingData> items;
  // Keeps the order in which the rings are equipped. If the public ring is not among those found,
  // no item is marked as main and the view starts with 0 as its public ring.
  for (int32_t id : house.equippedRings)
    if (const Config::WeddingRing* ring = rings.GetRingById(id)) items.push_back({id == house.publicRing, *ring});
  return items;
}

// ---- Ring cell

void LoveHouseRingView::Initialize(const LoveHouseRingData& ring, std::function<void(const LoveHouseRingData&)> itemPressed) {
  BindDeclaredParts(engine::TemplateParts(sceneObject()));
  _ring = ring;
  _itemPressed = std::move(itemPressed);
  if (_ringView) {
    // A cell can be initialised again for another ring, so the animation it held is let go before
    // the new one is set.
    _ringView->ReleaseAnimation();
    _ringView->Init(ring.ringData.id, WeddingRingTier::SimpleAnimation);
  }
  UI::Dialogs::SetText(_lovePointsText, WeddingShortPoints(ring.ringData.lovePoints));
  UI::Dialogs::SetShown(_selectedMark.get(), ring.isMain);
}

void LoveHouseRingView::Press() {
  // Empty for another couple's house, where FillRings passes no callback.
  if (_itemPressed) _itemPressed(_ring);
}

// ---- Model

RelationshipController* LoveHouseScreen::Relationship() const {
  const SocialCollaborators* social = SocialCollaborators::Of(_links);
  return social ? social->relationshipController : nullptr;
}

engine::Routine LoveHouseScreen::OnShowing(UI::ProgressStatePtr state, std::any parameter) {
  // The pointer form of any_cast gives null on another type instead of throwing, so the gallery
  // sample, explicit parameters and no parameter can be told apart in turn.
  if (const auto* sample = std::any_cast<LoveHouseGallerySample>(&parameter)) {
    const auto record = LoveHouseRecord();
    std::vector<Config::LoveHouseLevel> levels;
    // Goals of 0, 1000, 2000 and 3000; with the sample's 1500 points at level 2 the bar stands at
    // one half.
    for (int level = 1; level <= 4; ++level) levels.push_back({level, (level - 1) * 1000});
    if (auto* view = _view(); view && record && record->weddingRings)
      view->Init(true, sample->house, LoveHouseRingItems(sample->house, *record->weddingRings), levels);
    // The sample pointer looks into parameter, so parameter may be moved only after its last use
    // above.
    co_await AScreenViewModelWithStat::OnShowing(std::move(state), std::move(parameter));
    co_return;
  }
  RelationshipController* relationship = Relationship();
  // Without an enabled controller the screen leaves, yet the base class's showing step is still
  // awaited.
  if (!relationship || !relationship->enabled()) {
    GoToPreviousScreen();
    co_await AScreenViewModelWithStat::OnShowing(std::move(state), std::move(parameter));
    co_return;
  }
  if (const auto* given = std::any_cast<ShowParameters>(&parameter)) {
    _userId = given->userId;
    _isMyLoveHouse = given->isMyLoveHouse;
  } else {
    // Opened without parameters, the screen shows the player's own house. If no player stats are
    // found, the id is 0.
    const PlayerStats* own = engine::Scene::FindFirstOfType<PlayerStats>(true);
    _userId = own ? own->profile().userId : 0;
    _isMyLoveHouse = true;
  }
  // The screen can be destroyed while the load is waiting. This handle is a local, so it can still
  // be asked afterwards, when members may no longer be touched.
  std::weak_ptr<char> life = _life;
  auto loaded = state->SubProgress(1);
  co_await LoadHouse(loaded);
  if (life.expired()) co_return;
  // Only a successful load clears the local wedding state; after a failed one it stays for the
  // next visit.
  if (!loaded->isFailed()) RelationshipController::SetLocalWeddingState(static_cast<int32_t>(Config::WeddingState::None));
  co_await AScreenViewModelWithStat::OnShowing(std::move(state), std::move(parameter));
}

engine::Routine LoveHouseScreen::LoadHouse(UI::ProgressStatePtr state) {
  RelationshipController* relationship = Relationship();
  const auto record = LoveHouseRecord();
  std::weak_ptr<char> life = _life;
  auto answer = state->SeparateSubProgressWithResult<std::shared_ptr<Network::RelationshipGetLoveHouseResponse>>(1);
  // Skipped without a controller; the check below then treats the load as failed.
  if (relationship) co_await relationship->GetLoveHouse(answer, _userId);
  if (life.expired()) co_return;
  const auto& house = answer->result();
  // The catalogue and the levels are required as much as the answer itself, because the view's
  // Init below dereferences both.
  const bool hasCatalogue = record && record->weddingRings && !record->weddingRings->rings.empty();
  const bool hasLevels = record && record->loveHouseInfo && !record->loveHouseInfo->levels.empty();
  if (!relationship || answer->isFailed() || !house || !house->success || !house->loveHouse || !hasCatalogue || !hasLevels) {
    // Applies to refreshes through UpdateLoveHouse too: one that fails also takes the player back
    // to the previous screen.
    state->OnFailed("Love house request failed!");
    GoToPreviousScreen();
    co_return;
  }
  if (auto* view = _view())
    view->Init(_isMyLoveHouse, *house->loveHouse, LoveHouseRingItems(*house->loveHouse, *record->weddingRings),
               record->loveHouseInfo->levels);
}

engine::Routine LoveHouseScreen::SetPublicRing(UI::ProgressStatePtr state, int32_t ringId) {
  RelationshipController* relationship = Relationship();
  if (!relationship) {
    state->OnFailed("No relationship");
    co_return;
  }
  co_await relationship->SetPublicRing(state, ringId);
}

void LoveHouseScreen::OpenRingPreview(const Config::WeddingRing& ring, int previewType, std::function<void()> onButtonPressed) {
  WeddingRingPreviewDialogParameters params;
  params.ring = ring;
  // The type arrives as an int and is cast unchecked, so callers must pass a value of
  // WeddingRingPreviewType.
  params.type = static_cast<WeddingRingPreviewType>(previewType);
  params.buttonPressed = std::move(onButtonPressed);
  if (UI::Openers* ui = LoveHouseUi()) ui->ShowDialogOverOthers<WeddingRingPreviewDialog>(std::any(params));
}

void LoveHouseScreen::OpenRingsShop() {
  WeddingRingShopDialogParameters params;
  params.statPlace = kPlace;
  std::weak_ptr<char> life = _life;
  // The shop can report a ring after this screen is gone, so life is tested before this is used.
  // The ring's id is ignored, as the whole house is loaded again.
  params.ringOwned = [this, life](int32_t) {
    if (!life.expired()) UpdateLoveHouse();
  };
  if (UI::Openers* ui = LoveHouseUi()) ui->ShowDialogOverOthers<WeddingRingShopDialog>(std::any(params));
}

void LoveHouseScreen::UpdateLoveHouse() {
  // Nobody awaits this reload, so it gets a progress state of its own. LoadHouse reports a failure
  // there and leaves the screen itself.
  auto state = std::make_shared<Merovint::Utils::ProgressState>();
  Merovint::Utils::CoroutinesHost::StartCoroutine(state->SafeContinue(LoadHouse(state)));
}

void LoveHouseScreen::GoToPreviousScreen() {
  if (UI::Openers* ui = LoveHouseUi()) ui->ShowPreviousScreen();
}

void LoveHouseScreen::OpenProfileScreen(const ShortProfile& user) {
  if (UI::Openers* ui = LoveHouseUi()) ui->OpenProfileScreen(user);
}

// ---- View

LoveHouseScreenView::LoveHouseScreenView() = default;
LoveHouseScreenView::~LoveHouseScreenView() = default;

// Runs for the first load and again for each reload, so it also starts the tracking of ring
// changes afresh.
void LoveHouseScreenView::Init(bool isMyLoveHouse, const Config::LoveHouseConfig& house, std::vector<LoveHouseRingData> rings,
                               const std::vector<Config::LoveHouseLevel>& levels) {
  _isMine = isMyLoveHouse;
  _rings = std::move(rings);
  _publicRing = 0;
  for (const auto& ring : _rings)
    if (ring.isMain) {
      _publicRing = ring.ringData.id;
      break;
    }
  _confirmedPublicRing = _publicRing;
  // The house just loaded counts as the newest confirmed state. If a change numbered 5 is still
  // waiting, this takes 6, and the late answer to 5 can no longer replace the confirmed ring.
  _confirmedGeneration = ++_changeGeneration;
  _lastChangeAnswered = true;
  // Reads _isMine and _rings, so both have to be set before this.
  FillRings();
  if (_partnersPanel) {
    auto self = weak<LoveHouseScreenView>();
    _partnersPanel->Initialize(house, std::to_string(house.lovePoints), LoveHouseDaysTogether(house.coupleTime),
                               [self](const ShortProfile& partner) {
                                 if (auto* view = self.get()) view->OnPartnerPressed(partner);
                               });
  }
  if (_ringShopButton) UI::Dialogs::SetShown(_ringShopButton->sceneObject(), isMyLoveHouse);
  if (_progressPanel) _progressPanel->UpdateProgress(house.currentLevel, house.lovePoints, levels);
}

void LoveHouseScreenView::OnPartnerPressed(const ShortProfile& partner) {
  if (auto* m = _viewModel()) m->OpenProfileScreen(partner);
}

void LoveHouseScreenView::FillRings() {
  if (!_ringsPanel) return;
  std::function<void(const LoveHouseRingData&)> pressed;
  // Another couple's rings are shown, not chosen.
  if (_isMine) {
    auto self = weak<LoveHouseScreenView>();
    pressed = [self](const LoveHouseRingData& tapped) {
      if (auto* view = self.get()) view->OnRingPressed(tapped);
    };
  }
  _ringsPanel->Initialize(_rings, std::move(pressed));
}

void LoveHouseScreenView::OnRingPressed(const LoveHouseRingData& ring) {
  LoveHouseScreen* model = _viewModel();
  if (!model || !_isMine) return;
  // Copied out because the preview's button is pressed later, when the tapped ring's reference may
  // no longer hold.
  const int32_t id = ring.ringData.id;
  auto self = weak<LoveHouseScreenView>();
  model->OpenRingPreview(ring.ringData,
                         static_cast<int>(ring.isMain ? WeddingRingPreviewType::LoveHouseAlreadySet : WeddingRingPreviewType::LoveHouseSelect),
                         [self, id] {
                           if (auto* view = self.get()) view->ChangePublicRing(id);
                         });
}

void LoveHouseScreenView::ChangePublicRing(int32_t ringId) {
  LoveHouseScreen* model = _viewModel();
  if (!model || ringId == _publicRing) return;
  // Moves the main mark to one ring and refills the grid. The couple's panel is left alone until
  // the server has agreed.
  const auto setMain = [this](int32_t id) {
    _publicRing = id;
    for (auto& ring : _rings) ring.isMain = ring.ringData.id == id;
    FillRings();
  };
  // The choice shows before the request is sent; a refusal puts the confirmed ring back.
  setMain(ringId);
  // Numbers this change. When its answer arrives, comparing the numbers tells whether a newer tap
  // or a reload has happened since.
  const uint64_t generation = ++_changeGeneration;
  _lastChangeAnswered = false;
  auto self = weak<LoveHouseScreenView>();
  // The lambda captures nothing and takes all it needs as parameters. Parameters are copied into
  // the coroutine's frame, while captures would live in the closure, which is destroyed when this
  // method returns and the routine is still waiting.
  auto routine = [](LoveHouseScreen* m, engine::Weak<LoveHouseScreenView> weakView, int32_t id,
                    uint64_t changeGeneration) -> engine::Routine {
    auto s = std::make_shared<Merovint::Utils::ProgressState>();
    co_await m->SetPublicRing(s, id);
    LoveHouseScreenView* view = weakView.get();
    if (!view) co_return;
    // What the server took is the ring a later refusal goes back to, whatever shows meanwhile;
    // an older change's answer that comes late does not undo a newer one's.
    if (!s->isFailed() && changeGeneration > view->_confirmedGeneration) {
      view->_confirmedPublicRing = id;
      view->_confirmedGeneration = changeGeneration;
    }
    // Say ring 1 is confirmed and the player picks 2, then 4. If 2 is accepted first, it becomes
    // the confirmed ring while 4 stays on show; if 4 is then refused, the grid goes back to 2, not
    // to 1.
    const bool last = view->_changeGeneration == changeGeneration;
    if (last) view->_lastChangeAnswered = true;
    // While a later change waits for its answer, that change shows.
    if (!last && !view->_lastChangeAnswered) co_return;
    if (last && !s->isFailed()) {
      // The couple's panel changes only here, after acceptance, whereas the grid changed with the
      // tap.
      if (view->_partnersPanel) view->_partnersPanel->ShowRing(id);
      co_return;
    }
    // Refused, or answered after the last change was: the ring the server holds shows.
    if (view->_publicRing != view->_confirmedPublicRing) {
      view->_publicRing = view->_confirmedPublicRing;
      for (auto& ring : view->_rings) ring.isMain = ring.ringData.id == view->_publicRing;
      view->FillRings();
    }
    // Done even when the grid already matches. If 4 was accepted before the older answer for 2
    // arrives, the confirmed ring stays 4 and is simply shown again.
    if (view->_partnersPanel) view->_partnersPanel->ShowRing(view->_confirmedPublicRing);
  };
  // The screen's routine: it ends with the view.
  StartRoutine(routine(model, self, ringId, generation));
}

void LoveHouseScreen::ShowFaq() {
  const auto record = LoveHouseRecord();
  // Without house info the FAQ is asked for with an empty anchor.
  RelationshipController::ShowFaq(record && record->loveHouseInfo ? record->loveHouseInfo->faqAnchor : std::string());
}

void LoveHouseScreen::GoToWeddingsTopScreen() {
  // The screen is opened by name, so its type is not needed here; the parameter tells it where the
  // visit came from.
  if (UI::Openers* ui = LoveHouseUi()) ui->ShowScreenNamed("WeddingsTopScreen", std::string(kPlace));
}

}  // namespace Vorl

namespace {
// The ring cell is registered here, next to its methods, while the panels register in their own
// source file.
[[maybe_unused]] const bool kLoveHouseRingViewRegistered = [] {
  engine::ComponentRegistry::Register<Vorl::LoveHouseRingView>("LoveHouseRingView");
  return true;
}();
}  // namespace
