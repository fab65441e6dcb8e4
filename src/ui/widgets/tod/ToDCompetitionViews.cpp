/*
 * Draws the small parts of a competition: leaders with points or places, a place label, a rank
 * with picture and rarity colour, and a row of round marks. The views bind their parts again when
 * they are filled and write only to those that were found. Rank colours and icon addresses come
 * from GameConfig, and the player's own entry is recognised through PlayerStats. The round marks
 * are held by weak handles in two lists, one for marks in use and one for marks kept for reuse.
 */
#include "ui/widgets/tod/ToDCompetitionViews.h"

#include <charconv>

#include "core/utils/log/Logg.h"
#include "core/utils/text/LocalizationData.h"
#include "data/config/GameConfig.h"
#include "data/player/PlayerStats.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/UiElements.h"
#include "net/records/Profile.h"
#include "net/records/ShortProfile.h"
#include "net/records/TruthOrDareRecords.h"
#include "ui/framework/DeclaredPartsBinding.h"
#include "ui/widgets/PartSwitches.h"
#include "ui/widgets/RemoteImageLoad.h"
#include "ui/widgets/player/PlayerAvatar.h"

namespace Vorl::ToD {

VORL_PART_BINDING(Widgets::PlayerAvatar);

namespace {

void ToDCompetitionShowAvatar(Widgets::PlayerAvatar* avatar, const std::shared_ptr<ShortProfile>& user) {
  if (!avatar) return;
  if (user) avatar->LoadAvatar(user->photo, false);
  else avatar->Reset();
}

void ToDCompetitionSetText(engine::Text* text, const std::string& value) {
  if (text) text->SetText(value);
}

}  // namespace

bool IsOwnCompetitionLeader(const std::shared_ptr<Config::ToDCompetitionLeader>& leader) {
  const PlayerStats* stats = PlayerStats::Current();
  // An id of 0 stands for nobody signed in. Without the test for 0 below, a leader whose userId is
  // 0 would pass as the player.
  const uint64_t own = stats && stats->sharedProfile() ? stats->profile().userId : 0;
  return leader && leader->user && own != 0 && leader->user->userId == own;
}

// ---- A leader

void ToDCompetitionLeaderView::OnCreated() { BindDeclaredParts(engine::TemplateParts(sceneObject())); }

void ToDCompetitionLeaderView::Initialize(const std::shared_ptr<Config::ToDCompetitionLeader>& leader) {
  OnCreated();  // the avatar's component may be made after this one's
  // Stored before the object is switched on, so an Update that follows OnShown loads this leader's
  // avatar. A null leader is stored too, which lets go of the old one.
  _leader = leader;
  sceneObject()->SetActive(static_cast<bool>(leader));
  if (!leader) return;
  ToDCompetitionShowAvatar(_avatar, leader->user);
  ToDCompetitionSetText(_pointsText, std::to_string(leader->points));
}

// OnShown sets the flag and the next Update clears it, so the avatar is loaded once per showing
// and not in each frame.
void ToDCompetitionLeaderView::Update() {
  if (!_avatarPending) return;
  _avatarPending = false;
  if (_leader) ToDCompetitionShowAvatar(_avatar, _leader->user);
}

std::string ToDCompetitionLeaderView::pointsText() const { return _pointsText ? _pointsText->text() : ""; }

void ToDCompetitionLeaderWithPlaceView::OnCreated() { BindDeclaredParts(engine::TemplateParts(sceneObject())); }

// With a null leader the inner view hides itself, the light goes out and the place text is
// emptied, while this view's own object is not switched.
void ToDCompetitionLeaderWithPlaceView::Initialize(const std::shared_ptr<Config::ToDCompetitionLeader>& leader) {
  OnCreated();
  if (_leaderView) _leaderView->Initialize(leader);
  Widgets::SetShown(_light, IsOwnCompetitionLeader(leader));
  ToDCompetitionSetText(_placeText, leader ? std::to_string(leader->place) : std::string());
}

bool ToDCompetitionLeaderWithPlaceView::isLit() const { return _light && _light->isActive(); }
std::string ToDCompetitionLeaderWithPlaceView::placeText() const { return _placeText ? _placeText->text() : ""; }

// ---- The two leaders' avatars

void ToDCompetitionLeadersAvatarsView::OnCreated() { BindDeclaredParts(engine::TemplateParts(sceneObject())); }

void ToDCompetitionLeadersAvatarsView::Initialize(const std::shared_ptr<ShortProfile>& leaderMale,
                                                  const std::shared_ptr<ShortProfile>& leaderFemale) {
  OnCreated();
  // Placeholder and avatar are switched oppositely, so a side shows just one of them. A null
  // leader also resets the avatar it hides.
  auto side = [](Widgets::PlayerAvatar* avatar, engine::SceneObject* placeholder, const std::shared_ptr<ShortProfile>& leader) {
    Widgets::SetShown(placeholder, !leader);
    Widgets::SetShown(avatar, static_cast<bool>(leader));
    ToDCompetitionShowAvatar(avatar, leader);
  };
  side(_maleAvatar, _malePlaceholder, leaderMale);
  side(_femaleAvatar, _femalePlaceholder, leaderFemale);
}

// ---- A place

void ToDCompetitionPlaceView::OnCreated() { BindDeclaredParts(engine::TemplateParts(sceneObject())); }

void ToDCompetitionPlaceView::Initialize(int place) {
  OnCreated();
  // Places count from 1; 0 and negative numbers hide the view.
  sceneObject()->SetActive(place > 0);
  std::string text = LocalizationData::instance().GetString("ostrel_place_title", "{place} place");
  const std::string number = std::to_string(place);
  // 7 is the length of "{place}". For place 3, "{place} place" becomes "3 place" and the search
  // goes on after the inserted digit, so a translation with several placeholders has each one
  // replaced.
  for (size_t at = text.find("{place}"); at != std::string::npos; at = text.find("{place}", at + number.size()))
    text.replace(at, 7, number);
  ToDCompetitionSetText(_placeText, text);
  const bool first = place == 1;
  if (_placeText) _placeText->SetColor(first ? firstPlaceColor : regularColor);
  if (_icon) _icon->SetSprite(first ? firstPlaceSprite : regularSprite);
  if (_background) _background->SetColor(first ? firstPlaceColor : regularColor);
}

// ---- A rank

void ToDCompetitionRankView::OnCreated() { BindDeclaredParts(engine::TemplateParts(sceneObject())); }

std::optional<engine::Color> ToDCompetitionRankView::RarityColor(int rarityType) {
  const auto config = GameConfig::ModuleConfig<Config::ToDConfig>();
  if (!config || !config->competition) return std::nullopt;
  // The first entry of the type decides; later duplicates are not looked at.
  for (const Config::ToDCompetitionRarityInfo& rarity : config->competition->rarityList)
    if (rarity.type == rarityType) return engine::Color::ParseHtml(rarity.color).value_or(engine::Color::white());
  return std::nullopt;
}

void ToDCompetitionRankView::Initialize(const std::shared_ptr<Config::ToDCompetitionRankInfo>& rankInfo) {
  OnCreated();
  sceneObject()->SetActive(static_cast<bool>(rankInfo));
  if (!rankInfo) return;
  ToDCompetitionSetText(_titleText, rankInfo->title);
  if (const auto color = RarityColor(rankInfo->rarityType); color && _rarityBackground) _rarityBackground->SetColor(*color);
  int rankId = 0;
  const std::string& id = rankInfo->id;
  // from_chars reports failure through ec and does not throw. An empty id, one that starts with a
  // letter or one too large for int stops here, after the title and colour are handled but before
  // a picture is asked for.
  if (std::from_chars(id.data(), id.data() + id.size(), rankId).ec != std::errc()) {
    Logg::LogWarning("[ToDCompetitionRankView] A rank id that is no number: " + id);
    return;
  }
  if (GameConfig::hasInstance()) Widgets::LoadRemoteImage(_rankImage, GameConfig::instance()->GetToDCompetitionRankIconUrl(rankId, SizeName(rankImageSize)));
}

std::string ToDCompetitionRankView::titleText() const { return _titleText ? _titleText->text() : ""; }

// ---- Round marks

void ToDCompetitionProgressItem::OnCreated() { BindDeclaredParts(engine::TemplateParts(sceneObject())); }

void ToDCompetitionProgressItem::Setup(bool isActive, bool completed) {
  OnCreated();
  _isActive = isActive;
  _completed = completed;
  // The current round shows the active image in place of the background; the other rounds show the
  // background, coloured by whether they are completed.
  if (_background) {
    _background->SetColor(completed ? activeColor : inactiveColor);
    _background->sceneObject()->SetActive(!isActive);
  }
  Widgets::SetShown(_activeImage, isActive);
}

// Takes the first pooled mark that still exists, dropping handles whose mark was destroyed, and
// makes a new one from the template only when the pool runs out. Returns null when the content or
// the template is missing.
ToDCompetitionProgressItem* ToDCompetitionProgressView::TakeItem() {
  while (!_pool.empty()) {
    ToDCompetitionProgressItem* item = _pool.front().get();
    _pool.erase(_pool.begin());
    if (item) return item;
  }
  BindDeclaredParts(engine::TemplateParts(sceneObject()));
  engine::SceneObject* content = _content;
  engine::SceneObject* itemTemplate = engine::Prefabs::FindTemplate(sceneObject(), "_itemTemplate");
  engine::SceneObject* made = content && itemTemplate ? engine::Instantiate(itemTemplate, content) : nullptr;
  if (!made) return nullptr;
  auto* item = made->FindComponent<ToDCompetitionProgressItem>();
  // A template without the component gets one added to its copy.
  return item ? item : made->MakeComponent<ToDCompetitionProgressItem>();
}

void ToDCompetitionProgressView::Initialize(int currentRound, int totalRounds) {
  sceneObject()->SetActive(true);
  for (auto& item : _pool)
    if (item) item->sceneObject()->SetActive(false);
  // Marks in use go back to the pool hidden. Going from 5 rounds to 3 returns five marks and takes
  // three, and two stay in the pool for a later filling.
  for (auto& item : _items)
    if (item) {
      item->sceneObject()->SetActive(false);
      _pool.push_back(item);
    }
  _items.clear();
  int shown = totalRounds;
  if (shown > kMaxShownRounds) {
    Logg::LogWarning("ToDCompetitionProgressView: " + std::to_string(totalRounds) + " rounds, " + std::to_string(kMaxShownRounds) +
                     " marks shown");
    shown = kMaxShownRounds;
  }
  // Rounds count from 1. At round 3 of 5, marks 1 and 2 are passed, 3 is current, 4 and 5 are
  // plain, and marks() gives 1, 1, 2, 0, 0. A total of 0 leaves no marks.
  for (int round = 1; round <= shown; ++round) {
    ToDCompetitionProgressItem* item = TakeItem();
    if (!item) break;
    item->Setup(round == currentRound, round < currentRound);
    // A reused mark may stand elsewhere among its siblings, so its index is set anew to keep the
    // marks in round order.
    item->sceneObject()->SetSiblingIndex(round);
    item->sceneObject()->SetActive(true);
    _items.push_back(item->weak<ToDCompetitionProgressItem>());
  }
}

std::vector<int> ToDCompetitionProgressView::marks() const {
  std::vector<int> marks;
  // Destroyed marks are left out, so the entries after them move up.
  for (const auto& item : _items)
    if (item) marks.push_back(item->isActive() ? 2 : item->completed() ? 1 : 0);
  return marks;
}

[[maybe_unused]] const bool kToDCompetitionWidgetsRegistered = [] {
  engine::ComponentRegistry::Register<ToDCompetitionLeaderView>("ToDCompetitionLeaderView");
  engine::ComponentRegistry::Register<ToDCompetitionLeaderWithPlaceView>("ToDCompetitionLeaderWithPlaceView");
  engine::ComponentRegistry::Register<ToDCompetitionLeadersAvatarsView>("ToDCompetitionLeadersAvatarsView");
  engine::ComponentRegistry::Register<ToDCompetitionPlaceView>("ToDCompetitionPlaceView");
  engine::ComponentRegistry::Register<ToDCompetitionRankView>("ToDCompetitionRankView");
  engine::ComponentRegistry::Register<ToDCompetitionProgressItem>("ToDCompetitionProgressItem");
  engine::ComponentRegistry::Register<ToDCompetitionProgressView>("ToDCompetitionProgressView");
  return true;
}();

}  // namespace Vorl::ToD
