/*
 * Fills two leaderboard screens: the players of a relationship top, and the wedded couples of
 * three tabs. Each OnShowing reads its parameter from a std::any, awaits the controller's request,
 * checks that the screen still lives and hands the records to the view; when the request fails it
 * goes back to the previous screen. Taps travel the other way, from a row through its stored
 * handler and a weakly held view to the view model, which sends a statistic and opens the next
 * screen. A gallery sample as the parameter skips the request.
 */
#include "social/relations/RelationshipTopScreen.h"

#include <algorithm>

#include "analytics/Statistic.h"
#include "core/utils/log/Logg.h"
#include "data/config/ModulesConfig.h"
#include "data/player/PlayerStats.h"
#include "data/player/SocialStores.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "net/records/Profile.h"
#include "net/records/RelationsRecords.h"
#include "net/records/RelationsRequestsRecords.h"
#include "social/SocialCollaborators.h"
#include "social/relations/LoveHouseScreen.h"
#include "social/relations/RelationshipController.h"
#include "social/relations/WeddingRingViews.h"
#include "social/relations/WeddingScreen.h"
#include "ui/dialogs/common/DialogSupport.h"
#include "ui/framework/DeclaredPartsBinding.h"
#include "ui/framework/Gallery.h"
#include "ui/framework/Openers.h"
#include "ui/widgets/paging/Tabs.h"
#include "ui/widgets/player/PlayerAvatar.h"

namespace Vorl {

VORL_SCREEN_RESOURCE(RelationshipTopScreen, "RelationshipTopScreen", RelationshipTopScreenView)
VORL_SCREEN_RESOURCE(WeddingsTopScreen, "WeddingsTopScreen", WeddingsTopScreenView)
VORL_PART_BINDING(OsaTopPlayerSlot);
VORL_PART_BINDING(WeddingsTopView);
VORL_PART_BINDING(WeddingsTopOsaListAdapter);
VORL_PART_BINDING(WeddingsTopFooter);
VORL_PART_BINDING(RelationshipProfilePlaceView);
VORL_PART_BINDING(Widgets::TabChanger);

namespace {

// Null while no Openers instance exists, so every caller tests the result before it navigates.
UI::Openers* TopsUi() { return UI::Openers::hasInstance() ? UI::Openers::instance() : nullptr; }
PlayerStats* TopsOwnPlayer() { return engine::Scene::FindFirstOfType<PlayerStats>(true); }
// 0 means that no own player was found; the code that compares ids treats 0 as matching nobody.
uint64_t TopsOwnId() {
  const PlayerStats* own = TopsOwnPlayer();
  return own ? own->profile().userId : 0;
}

// The gallery's samples: their entries shown as they stand, without the server.
struct RelationshipTopGallerySample {
  std::vector<ZivEriDuvu> users;
};
struct WeddingsTopGallerySample {
  Config::WeddingsTopData top;
};

ShortProfile TopsGalleryPlayer(uint64_t id, const char* name) {
  ShortProfile p;
  p.userId = id;
  p.firstName = name;
  return p;
}

}  // namespace

// Gives places 1 to 4 with 1200, 950, 700 and 450 points; one name holds markup and one an
// ampersand, to show that names appear as typed.
VORL_GALLERY_SAMPLE(RelationshipTopScreen, "default", [] {
  RelationshipTopGallerySample sample;
  const char* names[] = {"Ada", "<b>Bold</b> Ben", "Cleo", "Dan & Co"};
  for (int i = 0; i < 4; ++i) {
    ZivEriDuvu user;
    user.profile = std::make_shared<ShortProfile>(TopsGalleryPlayer(7001 + i, names[i]));
    user.place = i + 1;
    user.points = 1200 - i * 250;
    sample.users.push_back(user);
  }
  return std::any(sample);
})
VORL_GALLERY_SAMPLE(WeddingsTopScreen, "weekly", [] {
  InstallWeddingGalleryCatalogue();
  WeddingsTopGallerySample sample;
  // Each row takes two consecutive ids, 8001 and 8002 for the first, 8003 and 8004 for the second.
  // The rings run 1, 2, 3, 4, 1 and the points 25000, 12500, 8333, 6250, 5000.
  for (int i = 0; i < 5; ++i) {
    Config::WeddingsTopElementData row;
    row.place = i + 1;
    row.house = std::make_shared<Config::LoveHouseShortConfig>();
    row.house->partners = {TopsGalleryPlayer(8001 + 2 * i, i == 1 ? "<i>Ivy</i>" : "Ana"), TopsGalleryPlayer(8002 + 2 * i, "Leo")};
    row.house->publicRing = 1 + i % 4;
    row.house->lovePoints = 25000 / (i + 1);
    sample.top.top.push_back(row);
  }
  return std::any(sample);
})

// ---- A player of a top

// A player's avatar in a top; a black-listed player's stays empty.
static void RelationsTopLoadAvatar(Widgets::PlayerAvatar* avatar, const ZivEriDuvu& user) {
  if (!avatar) return;
  PlayerStats* own = TopsOwnPlayer();
  // Without an own player or a profile nobody counts as blocked; a missing profile still passes a
  // null photo, so a reused avatar is given a new state as well.
  const bool blocked = own && user.profile && own->blackList().IsPlayerInBlackList(user.profile->userId);
  avatar->LoadAvatar(user.profile && !blocked ? user.profile->photo : nullptr, blocked);
}

void OsaTopPlayerSlot::Initialize(const ZivEriDuvu& user, std::function<void(const ZivEriDuvu&)> itemPressed) {
  BindDeclaredParts(engine::TemplateParts(sceneObject()));
  // A copy of its own, since the tap comes long after Initialize returned and the caller's list
  // may be gone by then.
  _user = std::make_shared<ZivEriDuvu>(user);
  _itemPressed = std::move(itemPressed);
  UI::Dialogs::SetText(_placeText, std::to_string(user.place));
  UI::Dialogs::SetText(_pointsText, std::to_string(user.points));
  // A player's name: as typed.
  UI::Dialogs::SetText(_nameText, user.profile ? user.profile->firstName : std::string());
  RelationsTopLoadAvatar(_slotAvatar, user);
}

void RelationshipProfilePlaceView::Initialize(const ZivEriDuvu& user) {
  BindDeclaredParts(engine::TemplateParts(sceneObject()));
  UI::Dialogs::SetText(_pointsText, std::to_string(user.points));
  RelationsTopLoadAvatar(_placeAvatar, user);
}

// Does nothing before Initialize has stored both the user and a handler.
void OsaTopPlayerSlot::Press() {
  if (_itemPressed && _user) _itemPressed(*_user);
}

// ---- The relationship top

engine::Routine RelationshipTopScreen::OnShowing(UI::ProgressStatePtr state, std::any parameter) {
  if (const auto* sample = std::any_cast<RelationshipTopGallerySample>(&parameter)) {
    // 7003 plays the own player, so the sample's footer shows Cleo at place 3 with 700 points.
    if (auto* view = _view()) view->Init(sample->users, 7003);
    co_await AScreenViewModelWithStat::OnShowing(std::move(state), std::move(parameter));
    co_return;
  }
  // The pointer form of any_cast gives null for any other type instead of throwing, so the id must
  // be passed as exactly uint64_t. It points into `parameter`, hence it is read before `parameter`
  // is moved on.
  const auto* id = std::any_cast<uint64_t>(&parameter);
  const SocialCollaborators* social = SocialCollaborators::Of(_links);
  RelationshipController* relationship = social ? social->relationshipController : nullptr;
  // Even when there is nothing to show, the base OnShowing is still awaited after the step back,
  // so it receives the progress state on this path too.
  if (!id || *id == 0 || !relationship) {
    GoPreviousScreen();
    co_await AScreenViewModelWithStat::OnShowing(std::move(state), std::move(parameter));
    co_return;
  }
  // Taken before the wait: the screen may be destroyed while the request runs. Once `life` has
  // expired no member may be touched, so the coroutine ends without calling the base.
  std::weak_ptr<char> life = _life;
  auto answer = state->SeparateSubProgressWithResult<std::shared_ptr<Network::RelationshipGetTopResponse>>(1);
  co_await relationship->GetRelationshipTop(answer, *id);
  if (life.expired()) co_return;
  if (answer->isFailed() || !answer->result() || !answer->result()->success) {
    Logg::LogError("Get Relationship Top request is failed! " + answer->error());
    GoPreviousScreen();
    co_await AScreenViewModelWithStat::OnShowing(std::move(state), std::move(parameter));
    co_return;
  }
  _faqAnchor = answer->result()->faqAnchor;
  if (auto* view = _view()) view->Init(answer->result()->users, TopsOwnId());
  co_await AScreenViewModelWithStat::OnShowing(std::move(state), std::move(parameter));
}

void RelationshipTopScreen::GoPreviousScreen() {
  if (UI::Openers* ui = TopsUi()) ui->ShowPreviousScreen();
}

void RelationshipTopScreen::ShowTargetProfile(const ShortProfile& profile) {
  Statistic::Send("profile_open", "", "fromRelationshipTop");
  if (UI::Openers* ui = TopsUi()) ui->OpenProfileScreen(profile);
}

// Builds one slot for each user and repeats the own entry in the footer; an own player outside the
// list leaves the footer hidden.
void RelationshipTopScreenView::Init(const std::vector<ZivEriDuvu>& users, uint64_t ownId) {
  // Clearing comes before the loop adds its slots, so that a second Init replaces the list instead
  // of extending it.
  ClearWeddingCells(_listContainer);
  engine::SceneObject* prefab = engine::TemplateParts(sceneObject()).GetTemplate("slotPrefab");
  auto self = weak<RelationshipTopScreenView>();
  // The slots and the footer share this handler. It holds the view weakly, and a user without a
  // profile has nothing to open.
  const auto pressed = [self](const ZivEriDuvu& user) {
    auto* view = self.get();
    if (auto* m = view ? view->_viewModel() : nullptr)
      if (user.profile) m->ShowTargetProfile(*user.profile);
  };
  const ZivEriDuvu* own = nullptr;
  for (const ZivEriDuvu& user : users) {
    // Looked up before the slot is made, so the footer finds its entry even when no prefab or
    // container is there. The first match wins; the pointer leads into `users` and is used only
    // within this call.
    if (user.profile && ownId != 0 && user.profile->userId == ownId && !own) own = &user;
    engine::SceneObject* made = prefab && _listContainer ? engine::Instantiate(prefab, _listContainer) : nullptr;
    if (!made) continue;
    made->SetActive(true);
    if (auto* slot = made->FindComponent<OsaTopPlayerSlot>()) slot->Initialize(user, pressed);
  }
  if (!_footerSlot) return;
  UI::Dialogs::SetShown(_footerSlot->sceneObject(), own != nullptr);
  if (own) _footerSlot->Initialize(*own, pressed);
}

// ---- The weddings top

const char* WeddingsTopTabName(WeddingsTopTabType type) {
  // There is no default case: a value outside the three falls through to the empty name below.
  switch (type) {
    case WeddingsTopTabType::total: return "total";
    case WeddingsTopTabType::weekly: return "weekly";
    case WeddingsTopTabType::monthly: return "monthly";
  }
  return "";
}

// Rows are reused for other couples, so every part is written on each call, whether or not the new
// data fill it.
void WeddingsTopView::Initialize(const Config::WeddingsTopElementData& data,
                                 std::function<void(const Config::WeddingsTopElementData&)> itemPressed) {
  BindDeclaredParts(engine::TemplateParts(sceneObject()));
  _data = data;
  static const char* const kPlaceIcons[] = {"", "🥇", "🥈", "🥉"};
  // The place is its own index into the icons: 1 gives the gold medal, 3 the bronze one, while 0,
  // 4 and beyond give no icon.
  UI::Dialogs::SetText(_placeIcon, data.place >= 1 && data.place < 4 ? kPlaceIcons[data.place] : "");
  UI::Dialogs::SetText(_placeText, std::to_string(data.place));
  UI::Dialogs::SetText(_pointsText, WeddingShortPoints(data.house ? data.house->lovePoints : 0));
  if (_rowRing) {
    // The ring of the row's earlier couple is released before the new one is set; a row without a
    // house passes ring id 0.
    _rowRing->ReleaseAnimation();
    _rowRing->Init(data.house ? data.house->publicRing : 0, WeddingRingTier::SimpleAnimation);
  }
  // A recycled row starts clean: its earlier handler goes before anything else is bound.
  _itemPressed = nullptr;
  // Both partners are read by index below, so fewer than two must stop here. The handler is
  // already null, which leaves such a row deaf to taps.
  if (!data.house || data.house->partners.size() < 2) {
    Logg::LogError("Partners data is less than partners views!");
    // The row may have shown another couple: none of them stays on a house that lacks its pair.
    UI::Dialogs::SetText(_firstName, "");
    UI::Dialogs::SetText(_secondName, "");
    if (_firstAvatar) _firstAvatar->Reset();
    if (_secondAvatar) _secondAvatar->Reset();
    return;
  }
  const auto& partners = data.house->partners;
  UI::Dialogs::SetText(_firstName, partners[0].firstName);
  UI::Dialogs::SetText(_secondName, partners[1].firstName);
  if (_firstAvatar) _firstAvatar->LoadAvatar(partners[0].photo, false);
  if (_secondAvatar) _secondAvatar->LoadAvatar(partners[1].photo, false);
  // Set last, so only a row with a full couple can open a house.
  _itemPressed = std::move(itemPressed);
}

void WeddingsTopView::Press() {
  if (_itemPressed) _itemPressed(_data);
}

engine::Routine WeddingsTopScreen::OnShowing(UI::ProgressStatePtr state, std::any parameter) {
  if (const auto* sample = std::any_cast<WeddingsTopGallerySample>(&parameter)) {
    // The same sample goes to all three tabs, so switching between them never shows an empty list.
    if (auto* view = _view()) view->Init(sample->top, sample->top, sample->top);
    co_await AScreenViewModelWithStat::OnShowing(std::move(state), std::move(parameter));
    co_return;
  }
  const SocialCollaborators* social = SocialCollaborators::Of(_links);
  RelationshipController* relationship = social ? social->relationshipController : nullptr;
  // The weddings top also needs the feature switched on, unlike the relationship top, which asks
  // only for the controller.
  if (!relationship || !relationship->enabled()) {
    GoToPreviousScreen();
    co_await AScreenViewModelWithStat::OnShowing(std::move(state), std::move(parameter));
    co_return;
  }
  // The optional parameter is the place the screen was opened from; only a std::string is
  // recognised, and anything else leaves it empty, which SendStat replaces with kPlace.
  const auto* place = std::any_cast<std::string>(&parameter);
  _openingPlace = place ? *place : std::string();
  std::weak_ptr<char> life = _life;
  auto answer = state->SeparateSubProgressWithResult<std::shared_ptr<Network::RelationshipGetWeddingsTopResponse>>(1);
  co_await relationship->GetWeddingsTop(answer);
  if (life.expired()) co_return;
  const auto& tops = answer->result();
  if (answer->isFailed() || !tops || !tops->success) {
    GoToPreviousScreen();
    co_await AScreenViewModelWithStat::OnShowing(std::move(state), std::move(parameter));
    co_return;
  }
  // Stands in for a top the answer lacks: that tab gets default data instead of a null being
  // dereferenced.
  const Config::WeddingsTopData none;
  if (auto* view = _view())
    view->Init(tops->total ? *tops->total : none, tops->weekly ? *tops->weekly : none, tops->monthly ? *tops->monthly : none);
  co_await AScreenViewModelWithStat::OnShowing(std::move(state), std::move(parameter));
}

void WeddingsTopScreen::OpenLoveHouse(const std::vector<ShortProfile>& partners) {
  if (partners.empty()) return;
  const uint64_t own = TopsOwnId();
  // An own id of 0 matches nobody, so without an own player the house counts as someone else's.
  const bool mine = std::any_of(partners.begin(), partners.end(), [own](const ShortProfile& p) { return own != 0 && p.userId == own; });
  std::string value = "me";
  if (!mine) {
    value.clear();
    // Joins the ids with commas and no leading one: partners 8001 and 8002 give "8001,8002". The
    // own house is reported as "me" instead.
    for (const ShortProfile& p : partners) value += (value.empty() ? "" : ",") + std::to_string(p.userId);
  }
  Statistic::Send("love_house_screen_open", value, kPlace);
  if (UI::Openers* ui = TopsUi())
    ui->ShowScreenWithParameter<LoveHouseScreen>(LoveHouseScreenShowParameters{mine, partners.front().userId});
}

void WeddingsTopScreen::GoToWedding() {
  WeddingScreenShowParameters params;
  params.fromPlace = kPlace;
  if (UI::Openers* ui = TopsUi()) ui->ShowScreenWithParameter<WeddingScreen>(params);
}

void WeddingsTopScreen::GoToPreviousScreen() {
  if (UI::Openers* ui = TopsUi()) ui->ShowPreviousScreen();
}

void WeddingsTopScreen::SendStat(WeddingsTopTabType tabType) {
  // The opening place is used for the first report only and then cleared. Opened from "profile",
  // the first tab reports "profile" and later tab changes report kPlace.
  Statistic::Send("weddings_top_open", WeddingsTopTabName(tabType), _openingPlace.empty() ? kPlace : _openingPlace);
  _openingPlace.clear();
}

// The tabs are a part of the view's own template and go with it, often first: their handler is
// not removed here (it holds the view weakly, so a tab change after the view went does nothing).
WeddingsTopScreenView::~WeddingsTopScreenView() = default;

// The order matters: the tops are stored and the list has its handler before SelectTab at the end
// looks up a top and fills the list.
void WeddingsTopScreenView::Init(const Config::WeddingsTopData& total, const Config::WeddingsTopData& weekly,
                                 const Config::WeddingsTopData& monthly) {
  _tops.clear();
  _tops[WeddingsTopTabType::total] = total;
  _tops[WeddingsTopTabType::weekly] = weekly;
  _tops[WeddingsTopTabType::monthly] = monthly;
  _selectedTab = -1;
  if (_tabs) {
    // Lit: filled; the others dim.
    Widgets::StylePinkPillTabs(_tabs, engine::Color(1, 1, 1, 0.33f), engine::Color::white());
    // Heard once however often the screen is filled.
    if (_tabToken) _tabs->onTabChanged.RemoveRegistration(_tabToken);
    // Captured weakly because the tabs keep this handler, and it may be called after the view is
    // gone.
    auto self = weak<WeddingsTopScreenView>();
    _tabToken = _tabs->onTabChanged.Add([self](int index) {
      if (auto* view = self.get()) view->SelectTab(index);
    });
  }
  if (_list) {
    auto self = weak<WeddingsTopScreenView>();
    _list->Initialization([self](const Config::WeddingsTopElementData& data) {
      if (auto* view = self.get()) view->OpenHouseOf(data);
    });
  }
  // Weekly is the tab shown first. Going through SelectTab also sends the opening statistic, so
  // nothing else needs to report it.
  SelectTab(static_cast<int>(WeddingsTopTabType::weekly));
  const auto record = Config::ModulesConfig::instance().GetModuleConfig<Config::RelationshipConfig>();
  // Hidden unless the module record is there, has marriage info and says that weddings are
  // available.
  if (_createWeddingButton)
    UI::Dialogs::SetShown(_createWeddingButton->sceneObject(), record && record->marriageInfo && record->marriageInfo->weddingAvailable);
}

void WeddingsTopScreenView::OpenHouseOf(const Config::WeddingsTopElementData& data) {
  if (auto* m = _viewModel())
    if (data.house) m->OpenLoveHouse(data.house->partners);
}

void WeddingsTopScreenView::SelectTab(int index) {
  const auto found = _tops.find(static_cast<WeddingsTopTabType>(index));
  // An unknown index changes nothing: the earlier tab, list and footer stay, and no statistic is
  // sent.
  if (found == _tops.end()) {
    Logg::LogError("can't find top data");
    return;
  }
  _selectedTab = index;
  if (_tabs) _tabs->SetCurrentPage(index);
  if (_list) {
    _list->ClearData();
    _list->SetData(found->second.top);
  }
  if (_footer) {
    auto self = weak<WeddingsTopScreenView>();
    // The footer's place and points come from the selected top, so they change with each tab while
    // the couple stays the same.
    _footer->Initialize(found->second.myPlace, found->second.myPoints, [self](const Config::WeddingsTopElementData& data) {
      if (auto* view = self.get()) view->OpenHouseOf(data);
    });
  }
  if (auto* m = _viewModel()) m->SendStat(static_cast<WeddingsTopTabType>(index));
}

bool WeddingsTopFooter::rowShown() const { return _footerRow && _footerRow->sceneObject()->isActive(); }

// Shows either the own couple's row or the hint for a player without a love house, judged by the
// own profile; a missing player or relationship counts as no house.
void WeddingsTopFooter::Initialize(int32_t userPlace, int32_t userPoints,
                                   std::function<void(const Config::WeddingsTopElementData&)> onTopElementPressed) {
  BindDeclaredParts(engine::TemplateParts(sceneObject()));
  const PlayerStats* own = TopsOwnPlayer();
  const auto& relationship = own ? own->profile().relationship : nullptr;
  const auto& house = relationship ? relationship->loveHouse : nullptr;
  UI::Dialogs::SetShown(_noLoveHouse.get(), house == nullptr);
  if (!_footerRow) return;
  UI::Dialogs::SetShown(_footerRow->sceneObject(), house != nullptr);
  if (!house) return;
  Config::WeddingsTopElementData mine;
  mine.place = userPlace;
  // A copy, because the points are overwritten next: the tab's own count replaces the house's, and
  // the player's profile must keep its value.
  mine.house = std::make_shared<Config::LoveHouseShortConfig>(*house);
  mine.house->lovePoints = userPoints;
  _footerRow->Initialize(mine, std::move(onTopElementPressed));
}

}  // namespace Vorl

namespace {
// Runs during static initialization and registers each component under its name; the constant
// exists only to trigger this and is not read.
[[maybe_unused]] const bool kRelationshipTopsRegistered = [] {
  engine::ComponentRegistry::Register<Vorl::OsaTopPlayerSlot>("OsaTopPlayerSlot");
  engine::ComponentRegistry::Register<Vorl::RelationshipProfilePlaceView>("RelationshipProfilePlaceView");
  engine::ComponentRegistry::Register<Vorl::WeddingsTopView>("WeddingsTopView");
  engine::ComponentRegistry::Register<Vorl::WeddingsTopOsaListAdapter>("WeddingsTopOsaListAdapter");
  engine::ComponentRegistry::Register<Vorl::WeddingsTopFooter>("WeddingsTopFooter");
  return true;
}();
}  // namespace
