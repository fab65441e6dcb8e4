#include "ui/lobby/LobbyScreen.h"

#include "data/player/PlayerStats.h"
#include "engine/ui/UiElements.h"

namespace Vorl::UI {

VORL_SCREEN_RESOURCE(LobbyScreen, "LobbyScreen", LobbyScreenView)
VORL_GALLERY_SAMPLE(LobbyScreen, "player", [] { return std::any(LobbyScreen::Facts{"Alina", 12'450, 7}); })

LobbyScreen::Facts LobbyScreen::ReadPlayer() {
  Facts facts;
  PlayerStats* player = engine::Scene::FindObjectOfType<PlayerStats>(true);
  if (!player) return facts;
  facts.name = player->profile().firstName;
  facts.coins = player->money().value();
  facts.level = player->profile().leagueLevel;
  return facts;
}

LobbyScreen::~LobbyScreen() { Unfollow(); }

namespace {
PlayerStats* FindPlayer() { return engine::Scene::FindObjectOfType<PlayerStats>(true); }
}  // namespace

void LobbyScreen::Follow() {
  PlayerStats* player = FindPlayer();
  if (!player || _profileSubscription) return;
  _profileSubscription = player->onProfileChanged.Add([this](ProfileReadOnly*) { Refresh(); });
  _moneySubscription = player->money().onChanged.Add([this](const uint64_t&) { Refresh(); });
}

void LobbyScreen::Unfollow() {
  PlayerStats* player = FindPlayer();
  if (player && _profileSubscription) {
    player->onProfileChanged.RemoveRegistration(_profileSubscription);
    player->money().onChanged.RemoveRegistration(_moneySubscription);
  }
  _profileSubscription = _moneySubscription = 0;
}

void LobbyScreen::Refresh() {
  _facts = ReadPlayer();
  if (auto* view = _view()) view->Fill();
}

engine::Routine LobbyScreen::OnShowing(ProgressStatePtr state, std::any parameter) {
  if (const auto* sample = std::any_cast<Facts>(&parameter)) {
    _facts = *sample;
    _sample = true;
  } else {
    _facts = ReadPlayer();
    Follow();
  }
  // A preloaded view is already shown by now: it takes the facts read here.
  if (auto* view = _view()) view->Fill();
  co_await AScreenViewModelWithStat<LobbyScreenView>::OnShowing(std::move(state), std::move(parameter));
}

void LobbyScreenView::BindTemplateParts(const engine::TemplateParts& parts) {
  parts.Bind(_nameText, "_nameText");
  parts.Bind(_coinsText, "_coinsText");
  parts.Bind(_levelText, "_levelText");
}

namespace {
// "12450" as "12 450".
std::string Grouped(uint64_t value) {
  std::string digits = std::to_string(value);
  for (int pos = static_cast<int>(digits.size()) - 3; pos > 0; pos -= 3) digits.insert(static_cast<size_t>(pos), " ");
  return digits;
}
}  // namespace

void LobbyScreenView::Fill() {
  const auto* model = _viewModel();
  if (!model) return;
  const auto& facts = model->facts();
  if (_nameText) _nameText->SetText(facts.name);
  if (_coinsText) _coinsText->SetText(Grouped(facts.coins));
  if (_levelText) _levelText->SetText(std::to_string(facts.level));
}

void LobbyScreenView::OnShow() {
  Fill();
  AScreenView<LobbyScreen>::OnShow();
}

}  // namespace Vorl::UI
