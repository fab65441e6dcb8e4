/*
 * Fills and closes three roulette dialogs: a round's result, the player's own jackpot and a
 * jackpot with its winner's profile. Each view binds its template parts first, attaching a handler
 * that hides it when its countdown ends, and Fill later sets the content and starts that
 * countdown. The two jackpot views share a parts object for the timer, the animated panel and the
 * value text. The view with the winner's profile also blocks closing for a while through a
 * coroutine on the shared host, which has to be stopped when the view hides or is filled again.
 */
#include "dialogs/games/FruitRouletteDialogs.h"

#include <algorithm>
#include <tuple>

#include "core/reactive/CoroutinesHost.h"
#include "ui/framework/dialog_keys/ShopDialogKeys.h"

#include "core/utils/common/Extensions.h"
#include "core/utils/text/LocalizationData.h"
#include "net/records/Profile.h"
#include "engine/ui/Markup.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/TemplateValue.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "shop/offers/FruitRouletteItemViews.h"
#include "shop/offers/FruitRouletteMachineView.h"
#include "ui/dialogs/common/DialogSupport.h"
#include "ui/framework/Gallery.h"
#include "ui/widgets/player/NameWithAdditionInfo.h"
#include "ui/widgets/player/PlayerAvatar.h"
#include "ui/widgets/timers/Countdowns.h"
#include "ui/framework/DeclaredPartsBinding.h"

namespace Vorl::FeatureDialogs {
VORL_PART_BINDING(engine::Text);
VORL_PART_BINDING(Widgets::SecondsCountdownTimer);
VORL_PART_BINDING(Widgets::PlayerAvatar);
VORL_PART_BINDING(Widgets::NameWithAdditionInfo);
VORL_PART_BINDING(FruitRouletteJackpotAnimatedPanel);

using UI::Dialogs::Loc;

// Returns markup source, not finished plain text, and the caller wraps it in Markup again. The
// reward and the colour matter only for a win; the other two states ignore them.
std::string FruitRouletteResultDescription(BetResultState state, uint64_t rewardCount, const std::string& hexCode) {
  switch (state) {
    case BetResultState::lose: return engine::Markup::Plain(Loc("ostrel_fruit_roulette_bet_results_lose", "Unfortunately you didn’t win.")).str();
    case BetResultState::notInvolved:
      return engine::Markup::Plain(Loc("ostrel_fruit_roulette_bet_results_not_involved", "You didn't participate in this round.")).str();
    case BetResultState::win:
      return engine::Markup::Format(
                 Loc("ostrel_fruit_roulette_bet_results_win", "Congrats! You won :coins: <color={hexCode}>{count}</color> in this round!"),
                 {{"{hexCode}", engine::Markup(hexCode)},
                  {"{count}", Utils::Extensions::ToStringShort(static_cast<int64_t>(rewardCount), 1)}})
          .str();
  }
  // Reached only by a value outside the three states, which gives an empty description.
  return {};
}

// ---- The round's result

void FruitRouletteBetResultsDialogView::BindTemplateParts(const engine::TemplateParts& parts) {
  AnimatedAppearDialogView::BindTemplateParts(parts);
  // Binding again would otherwise add the same objects a second time.
  _winnersDependVisibleObjects.clear();
  if (auto names = engine::TemplateValue(parts.root(), "winnersDependVisibleObjects")) {
    // Splits the value at commas. For "a,bc", of size 4, the first pass takes "a" and moves to 2;
    // the second finds no comma, takes 4 as the end, reads "bc" and moves to 5, which ends the
    // loop. The min matters because find returns npos for the last name, and adding 1 to that
    // would wrap to 0 and loop forever. Blanks around a name are not trimmed, and names that match
    // no object are skipped.
    for (size_t from = 0; from <= names->size();) {
      const size_t comma = std::min(names->find(',', from), names->size());
      if (engine::SceneObject* object = parts.FindObject(names->substr(from, comma - from))) _winnersDependVisibleObjects.push_back(object);
      from = comma + 1;
    }
  }
  // The timer keeps its handler, so the handler holds the view weakly and does nothing once the
  // view is gone.
  auto self = weak<FruitRouletteBetResultsDialogView>();
  // The dialog closes itself when its time is up.
  if (_timer)
    _timer->onTimeEnd.Add([self] {
      if (auto* view = self.get()) view->Hide();
    });
}

void FruitRouletteBetResultsDialogView::Fill(const FruitRouletteBetResultsParameters& parameters) {
  _fruit->SetSprite(FruitRouletteFruitData::Default().GetSpriteById(parameters.fruitId));
  _betDescription->SetMarkup(engine::Markup(FruitRouletteResultDescription(parameters.resultState, parameters.rewardCount, kTextColour)));
  _roundInfo->SetMarkup(engine::Markup::Format(
      Loc("ostrel_fruit_roulette_bet_results_round_number", "Round № <color={hexCode}>{count}</color> of Today"),
      {{"{hexCode}", engine::Markup(kTextColour)}, {"{count}", std::to_string(parameters.roundNumber)}}));
  ShowWinners(parameters.winners);
  if (_timer) _timer->SetTime(parameters.showTime);
}

void FruitRouletteBetResultsDialogView::ShowWinners(const std::vector<Config::FruitRouletteTopWinner>& winners) {
  // Old rows go first, so that a second fill replaces the winners and does not append to them.
  for (engine::SceneObject* row : _winnersPlaceholder->children()) engine::SceneObject::Destroy(row);
  // These template-chosen objects follow the winners: with an empty list they are switched off,
  // and a later fill with winners switches them on again.
  for (engine::SceneObject* object : _winnersDependVisibleObjects) object->SetActive(!winners.empty());
  for (const Config::FruitRouletteTopWinner& winner : winners) {
    engine::SceneObject* made = engine::Prefabs::Instantiate(_betWinnerPrefab, _winnersPlaceholder);
    if (auto* row = made ? made->FindComponent<BetWinnerView>() : nullptr) row->Initialize(winner);
  }
}

std::vector<BetWinnerView*> FruitRouletteBetResultsDialogView::winnerRows() const {
  std::vector<BetWinnerView*> out;
  // A replaced row may still be among the children though already destroyed, so it is left out
  // here; otherwise old winners would be reported beside the new ones.
  for (engine::SceneObject* child : _winnersPlaceholder->children())
    if (auto* row = child->isDestroyed() ? nullptr : child->FindComponent<BetWinnerView>()) out.push_back(row);
  return out;
}

bool FruitRouletteBetResultsDialogView::winnersShown() const { return _winnersPlaceholder->isActiveInTree(); }

std::string FruitRouletteBetResultsDialogView::description() const { return _betDescription->text(); }
std::string FruitRouletteBetResultsDialogView::roundInfo() const { return _roundInfo->text(); }
std::string FruitRouletteBetResultsDialogView::fruitSprite() const { return _fruit->sprite(); }

// ---- The jackpots

namespace {
// A jackpot's coins with a blank between each group of three digits.
std::string JackpotCoins(uint64_t value) { return Utils::Extensions::ToStringNumberFormat(value, " ", "N0"); }
}  // namespace

void FruitRouletteJackpotWinViewParts::Bind(const engine::TemplateParts& parts, std::function<void()> onTimeEnd) {
  // Has to come first, since the timer used on the next line is one of the parts being bound.
  // Without a timer in the template the handler is dropped and nothing closes the dialog on time.
  BindDeclaredParts(parts);
  if (_timer) _timer->onTimeEnd.Add(std::move(onTimeEnd));
}

void FruitRouletteJackpotWinViewParts::Show(const FruitRouletteJackpotWinParameters& parameters) {
  // The countdown and the panel are both optional, so a template may leave out either and still
  // show the rest.
  if (_timer) _timer->SetTime(parameters.time);
  if (_jackpotAnimatedPanel) _jackpotAnimatedPanel->Initialize(parameters.type);
}

void FruitRouletteJackpotWinViewParts::SetValue(const engine::Markup& value) {
  if (_valueText) _valueText->SetMarkup(value);
}

std::string FruitRouletteJackpotWinViewParts::valueText() const { return _valueText ? _valueText->text() : ""; }
std::string FruitRouletteJackpotWinViewParts::panelSkin() const { return _jackpotAnimatedPanel ? _jackpotAnimatedPanel->skin() : ""; }

void FruitRouletteJackpotWinSelfDialogView::Fill(const FruitRouletteJackpotWinParameters& parameters) {
  _parts.Show(parameters);
  // A win of 125000 is shown as the coin icon followed by 125 000.
  _parts.SetValue(engine::Markup(":coins: ") + engine::Markup::Plain(JackpotCoins(parameters.winValue)));
}

void FruitRouletteJackpotWinSelfDialogView::BindTemplateParts(const engine::TemplateParts& parts) {
  AnimatedAppearDialogView::BindTemplateParts(parts);
  auto self = weak<FruitRouletteJackpotWinSelfDialogView>();
  // Only the weak reference is captured, because the handler lives in the timer and must not touch
  // a view that is gone.
  _parts.Bind(parts, [self] {
    if (auto* view = self.get()) view->Hide();
  });
}

void FruitRouletteJackpotWinDialogView::BindTemplateParts(const engine::TemplateParts& parts) {
  AnimatedAppearDialogView::BindTemplateParts(parts);
  auto self = weak<FruitRouletteJackpotWinDialogView>();
  _parts.Bind(parts, [self] {
    if (auto* view = self.get()) view->Hide();
  });
}

void FruitRouletteJackpotWinDialogView::Fill(const FruitRouletteJackpotWinParameters& parameters) {
  _parts.Show(parameters);
  const std::string won = LocalizationData::instance().GetString("ostrel_fruit_roulette_jackpot_win_title", "Won {amount}");
  // The tags go in as markup and the number as plain text, so the colour and size apply to the
  // amount alone. The translation decides where {amount} stands: with the default text, 125000
  // gives "Won", the coin icon and 125 000.
  _parts.SetValue(engine::Markup::Format(
      won, {{"{amount}", engine::Markup(":coins: <color=#FFCB5C><size=24>") + engine::Markup::Plain(JackpotCoins(parameters.winValue)) +
                             engine::Markup("</size></color>")}}));
  // The winner's photo, name with its icons and clan emblem, and medals.
  if (_playerAvatar) _playerAvatar->LoadAvatar(parameters.user ? parameters.user->photo : nullptr, false);
  if (_nameWithAdditionInfo) {
    if (parameters.user)
      _nameWithAdditionInfo->SetNameWithAdditionInfo(parameters.user->GetNameWithIconsAndClanEmblemData(IconSize::Small, 0),
                                                     &parameters.user->achievementMedals);
    else _nameWithAdditionInfo->Reset();
  }
  _playButtonPressed = parameters.playButtonPressed;
  UI::Dialogs::SetShown(_playButton, parameters.isShowPlayButton);
  // Closing stays locked from here until UnlockClose has waited out its time.
  if (auto* model = _model()) model->SetCanClose(false);
  // On the shared host: the view is filled before it is shown.
  Merovint::Utils::CoroutinesHost::StopCoroutine(_unlockClose);
  // Any earlier wait was stopped just before, so a second fill gets the full lock time and is not
  // unlocked by the first one's coroutine.
  _unlockClose = Merovint::Utils::CoroutinesHost::StartCoroutine(UnlockClose());
}

engine::Routine FruitRouletteJackpotWinDialogView::UnlockClose() {
  // The coroutine can outlast the view. The lock time is read before the wait begins; afterwards
  // members are reached only through the weak reference, once it has been checked.
  auto self = weak<FruitRouletteJackpotWinDialogView>();
  co_await engine::WaitSeconds(_lockCloseTime);
  auto* view = self.get();
  if (!view) co_return;
  // The coroutine is about to end, so its handle is cleared and a later stop has nothing old to
  // act on.
  view->_unlockClose = {};
  if (auto* model = view->_model()) model->SetCanClose(true);
}

void FruitRouletteJackpotWinDialogView::OnHide() {
  // Ends a wait still running, so that it cannot change the model after the view has hidden.
  Merovint::Utils::CoroutinesHost::StopCoroutine(_unlockClose);
  _unlockClose = {};
  AnimatedAppearDialogView::OnHide();
}

void FruitRouletteJackpotWinDialogView::OnPlayPressed() {
  RunOnce(_playButton, [this] {
    // The callback gets this dialog's name as the source of the press and runs before the view
    // hides. It may be unset, in which case the button only closes the dialog.
    if (_playButtonPressed) _playButtonPressed("FruitRouletteJackpotWinDialog");
    Hide();
  });
}

std::string FruitRouletteJackpotWinDialogView::winnerName() const {
  // Both the widget and its text may be missing; either case reads as an empty name.
  engine::Text* name = _nameWithAdditionInfo ? _nameWithAdditionInfo->nameText() : nullptr;
  return name ? name->text() : "";
}
bool FruitRouletteJackpotWinDialogView::isPlayShown() const { return _playButton && _playButton->sceneObject()->isActive(); }

namespace {

// Shared by both jackpot samples, which differ only in the play button. No press callback is set,
// so pressing play in the gallery just hides the dialog.
FruitRouletteJackpotWinParameters GalleryJackpot(bool withPlay) {
  FruitRouletteJackpotWinParameters parameters;
  parameters.time = 5;
  parameters.type = Config::FruitRouletteJackpotType::Grand;
  parameters.winValue = 125000;
  parameters.user = std::make_shared<ShortProfile>();
  parameters.user->firstName = "Mira";
  parameters.isShowPlayButton = withPlay;
  return parameters;
}

}  // namespace

VORL_DIALOG_RESOURCE(FruitRouletteBetResultsDialog, "FruitRouletteBetResultsDlg", FruitRouletteBetResultsDialogView)
VORL_DIALOG_ANSWERS(UI::FruitRouletteBetResultsDialogKey, FruitRouletteBetResultsDialog)
VORL_DIALOG_RESOURCE(FruitRouletteJackpotWinSelfDialog, "FruitRouletteJackpotWinSelfDlg", FruitRouletteJackpotWinSelfDialogView)
VORL_DIALOG_ANSWERS(UI::FruitRouletteJackpotWinSelfDialogKey, FruitRouletteJackpotWinSelfDialog)
VORL_DIALOG_RESOURCE(FruitRouletteJackpotWinDialog, "FruitRouletteJackpotWinDlg", FruitRouletteJackpotWinDialogView)
VORL_DIALOG_ANSWERS(UI::FruitRouletteJackpotWinDialogKey, FruitRouletteJackpotWinDialog)

VORL_GALLERY_SAMPLE(FruitRouletteBetResultsDialog, "win", [] {
  FruitRouletteBetResultsParameters parameters;
  parameters.fruitId = 2;
  parameters.roundNumber = 14;
  parameters.rewardCount = 1500;
  parameters.showTime = 5;
  parameters.resultState = BetResultState::win;
  // The second name contains a tag on purpose of display: it shows how a winner's row treats
  // markup characters in a name.
  for (const auto& [id, name, points] : {std::tuple{41u, "Mira", 1500}, std::tuple{42u, "Oleg <b>", 999}, std::tuple{43u, "Vera", 120000}}) {
    auto profile = std::make_shared<ShortProfile>();
    profile->userId = id;
    profile->firstName = name;
    parameters.winners.push_back(Config::FruitRouletteTopWinner{profile, points});
  }
  return std::any(parameters);
})
VORL_GALLERY_SAMPLE(FruitRouletteBetResultsDialog, "lose", [] {
  // Reward and winners are left at their defaults, since the losing text uses no amount; with no
  // winners added, the objects that depend on them are switched off.
  FruitRouletteBetResultsParameters parameters;
  parameters.fruitId = 4;
  parameters.roundNumber = 15;
  parameters.showTime = 5;
  parameters.resultState = BetResultState::lose;
  return std::any(parameters);
})
VORL_GALLERY_SAMPLE(FruitRouletteJackpotWinSelfDialog, "grand", [] { return std::any(GalleryJackpot(false)); })
VORL_GALLERY_SAMPLE(FruitRouletteJackpotWinDialog, "with_play", [] { return std::any(GalleryJackpot(true)); })

}  // namespace Vorl::FeatureDialogs
