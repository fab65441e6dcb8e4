/*
 * Turns league data into what the profile's league views show, for the player and for the clan.
 * Each SetData binds its parts again, looks up names and cup pictures in the configuration, and
 * passes finished view data on. Both countdowns get their end from EndAfterOptionsLoad, which adds
 * the remaining seconds to the configuration's reference time. The clan block also chooses between
 * a countdown, a clan search, a note and nothing, and remembers the clan id that its button opens
 * later.
 */
#include "social/profile/widgets/ProfileLeaguesWidget.h"

#include "net/records/CompetitionRecords.h"
#include "data/config/GameConfig.h"
#include "data/player/PlayerStats.h"
#include "net/records/Profile.h"
#include "net/records/ProfileSubRecords.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "net/records/LeaguesClansRecords.h"
#include "social/profile/widgets/LeaguesInfoView.h"
#include "ui/dialogs/common/DialogSupport.h"
#include "ui/framework/Openers.h"
#include "ui/widgets/RemoteRawImage.h"
#include "ui/framework/DeclaredPartsBinding.h"

namespace Vorl {

VORL_PART_BINDING(::RemoteRawImage);
VORL_PART_BINDING(ClanLeaguesInfoView);
VORL_PART_BINDING(LeagueCupsWidget);
VORL_PART_BINDING(LeaguesInfoView);
VORL_PART_BINDING(engine::Text);

using UI::Dialogs::Loc;
using UI::Dialogs::SetShown;
using UI::Dialogs::SetText;
namespace {
// One constant registers both components; its value only gives the registrations an initialiser to
// run in.
[[maybe_unused]] const bool kProfileLeaguesRegistered = [] {
  engine::ComponentRegistry::Register<ProfileLeaguesWidget>("ProfileLeaguesWidget");
  engine::ComponentRegistry::Register<ProfileClanLeaguesWidget>("ProfileClanLeaguesWidget");
  return true;
}();

const GameConfig* LeaguesConfig() { return GameConfig::hasInstance() ? GameConfig::instance() : nullptr; }

constexpr float kEmblemFadeIn = 0.3f;

// A profile's league expiries count seconds from the last options load.
Utils::DateTime EndAfterOptionsLoad(uint64_t seconds) {
  // With a reference time of 1000 and 3600 seconds left, the end is 4600, whatever the clock says
  // when the profile is opened. Zero seconds gives the reference time itself; without a
  // configuration the count starts at 0.
  const GameConfig* config = LeaguesConfig();
  const int64_t loaded = config ? config->referenceTime : 0;
  return Utils::DateTime::FromUnixSeconds(loaded + static_cast<int64_t>(seconds)).ToLocalTime();
}

UI::Openers* LeaguesUi() { return UI::Openers::hasInstance() ? UI::Openers::instance() : nullptr; }
}  // namespace

// ---- Personal league

void ProfileLeaguesWidget::OnCreated() { Bind(); }

void ProfileLeaguesWidget::Bind() {
  BindDeclaredParts(engine::TemplateParts(sceneObject()));
}

// A league that the configuration does not know gives an empty title instead of stopping the
// update, and the points and the end time are still passed on.
void ProfileLeaguesWidget::SetData(const ProfileLeaguesWidgetData& data, bool isMe) {
  Bind();
  const GameConfig* config = LeaguesConfig();
  const LeagueConfig* league = config ? config->GetLeagueConfig(static_cast<int>(data.currentLeagueId)) : nullptr;
  LeaguesInfoViewData info;
  info.cupImageUrl = config ? config->GetLeagueCupImageUrl(static_cast<int>(data.currentLeagueId)) : "";
  info.endTime = EndAfterOptionsLoad(data.expireTime);
  info.title = league ? league->name : "";
  info.namePrepositionalCase = league ? league->namePrepositionalCase : "";
  info.count = data.leaguePoints;
  info.style = LeaguesInfoViewStyle::Single;
  if (_leagueInfoView) {
    _leagueInfoView->SetData(info, isMe);
    _leagueInfoView->sceneObject()->SetActive(true);
  }
  std::vector<LeagueCupViewData> cups;
  for (const LeagueCupReadOnly* cup : data.cups) {
    // Null entries are dropped, while a cup of an unknown league stays, with an empty name and its
    // own count.
    if (!cup) continue;
    const LeagueConfig* cupLeague = config ? config->GetLeagueConfig(static_cast<int>(cup->leagueId())) : nullptr;
    cups.push_back({cupLeague ? cupLeague->nameShort : "",
                    config ? config->GetLeagueCupImageUrl(static_cast<int>(cup->leagueId())) : "", cup->count()});
  }
  // The cups block depends on whether any leagues are configured, not on whether the player has
  // cups: an empty cup list is still passed on, so the view decides what to show for it.
  const bool leagues = config && !config->leaguesConfig.empty();
  if (!_leagueCupsWidget) return;
  _leagueCupsWidget->sceneObject()->SetActive(leagues);
  if (leagues) _leagueCupsWidget->SetData(cups, isMe);
}

// For a change of points alone: nothing is looked up again and only the number goes to the view.
void ProfileLeaguesWidget::SetLeagueInfoCount(uint64_t points) {
  Bind();
  if (_leagueInfoView) _leagueInfoView->SetCount(points);
}

// ---- Clan block

void ProfileClanLeaguesWidget::OnCreated() { Bind(); }

void ProfileClanLeaguesWidget::Bind() {
  auto* root = sceneObject();
  BindDeclaredParts(engine::TemplateParts(root));
  // SetData calls Bind for every profile, so the listeners must be added on the first run only, or
  // one press would act several times.
  if (_buttonsBound) return;
  _buttonsBound = true;
  auto self = weak<ProfileClanLeaguesWidget>();
  if (_goToClanButton)
    _goToClanButton->onClick.AddListener([self] {
      if (auto* w = self.get()) w->ShowClan();
    });
  if (_searchClanButton)
    _searchClanButton->onClick.AddListener([self] {
      if (auto* w = self.get()) w->ShowSearchClan();
    });
}

void ProfileClanLeaguesWidget::SetData(const ProfileReadOnly* profile, bool isMe) {
  Bind();
  if (!profile) return;
  // The block may still show the former profile. The three alternatives are hidden and the frame
  // is shown first, so the choice at the end has to turn on just one of them, or take the frame
  // away.
  SetShown(_leagueInfoViewBlock, false);
  SetShown(_searchClanBlock, false);
  SetShown(_playerHaventClanBlock, false);
  SetShown(_leagueInfoBlock, true);
  SetShown(_leagueInfoShadow, true);

  // Kept for ShowClan, which runs on a later press when the profile is no longer at hand.
  _clanId = profile->clanId();
  const bool inClan = profile->isInClan();
  if (_goToClanButton) _goToClanButton->SetInteractable(inClan);
  if (_clanIcon) SetShown(_clanIcon->sceneObject(), inClan);
  SetShown(_clanIconPlaceholder, !inClan);
  SetText(_clanTitle, inClan ? profile->clanName() : Loc("clans", "Clans"));
  const GameConfig* config = LeaguesConfig();
  if (inClan) {
    if (_clanIcon && config && config->clans) _clanIcon->Load(config->clans->GetClanEmblemUrl(profile->clanIconId()), kEmblemFadeIn);
    std::vector<LeagueCupViewData> cups;
    for (const LeagueCupReadOnly* cup : profile->clanLeagueCups())
      if (cup)
        cups.push_back({cup->shortName(), config ? config->GetClanLeagueCupImageUrl(static_cast<int>(cup->leagueId())) : "",
                        cup->count()});
    if (_clanLeagueCupsWidget) {
      // Here an empty list hides the cups, unlike in the personal league, where the configuration
      // decides.
      _clanLeagueCupsWidget->sceneObject()->SetActive(!cups.empty());
      if (!cups.empty()) _clanLeagueCupsWidget->SetData(cups, isMe);
    }
  } else if (_clanLeagueCupsWidget) {
    // Takes away the cups that a former profile with a clan may have left.
    _clanLeagueCupsWidget->sceneObject()->SetActive(false);
  }

  PlayerStats* stats = PlayerStats::Current();
  // Whose profile this is can be told only once the player's own one is loaded. The test also
  // guards the use of stats in the next line.
  const bool ownLoaded = stats && stats->sharedProfile();
  const bool own = ownLoaded && stats->profile().userId == profile->userId();
  // A clan with a league gets the countdown. Without a clan, the own profile offers the search and
  // another player's shows the note. Two cases remain for the last branch, which hides the frame:
  // a clan with league id 0, and no clan while the own profile is not loaded.
  if (inClan && profile->clanLeagueId() != 0) {
    ShowClanLeagueCountdown(*profile);
  } else if (own && !inClan) {
    SetShown(_searchClanBlock, true);
  } else if (ownLoaded && !own && !inClan) {
    SetShown(_playerHaventClanBlock, true);
  } else {
    SetShown(_leagueInfoBlock, false);
    SetShown(_leagueInfoShadow, false);
  }
}

void ProfileClanLeaguesWidget::ShowClanLeagueCountdown(const ProfileReadOnly& profile) {
  const GameConfig* config = LeaguesConfig();
  // Without the clan league configuration the inner block stays hidden, as SetData left it.
  if (!config || !config->clanLeagueConfig) return;
  const uint32_t leagueId = profile.clanLeagueId();
  const ClanLeague* league = config->clanLeagueConfig->GetLeagueById(leagueId);
  ClanLeaguesInfoViewData data;
  data.cupImageUrl = config->GetClanLeagueCupImageUrl(static_cast<int>(leagueId));
  // The clan league's own end: the personal league ends on another day.
  data.endTime = EndAfterOptionsLoad(profile.full() ? profile.full()->GetClanLeagueExpire() : 0);
  data.nameGenitiveCase = league ? league->name : "";
  data.count = profile.clanPointsTotal();
  data.style = LeaguesInfoViewStyle::Single;
  if (_leagueInfoView) _leagueInfoView->SetData(data);
  SetShown(_leagueInfoViewBlock, true);
}

void ProfileClanLeaguesWidget::ShowClan() {
  auto* ui = LeaguesUi();
  if (!ui) return;
  PlayerStats* stats = PlayerStats::Current();
  // The own clan is opened with an empty argument, another one with its id. The id is stored as
  // int32_t, and std::any gives it back only to a cast to that exact type.
  const bool ownClan = stats && stats->sharedProfile() && stats->profile().clanId == _clanId;
  ui->ShowScreenNamedWithProgress("ClanScreen", ownClan ? std::any() : std::any(_clanId));
}

void ProfileClanLeaguesWidget::ShowSearchClan() {
  if (auto* ui = LeaguesUi()) ui->TryOpenClanSearchScreen("");
}

}  // namespace Vorl
