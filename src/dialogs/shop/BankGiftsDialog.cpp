/*
 * Takes the gift list of a bonus pack, draws it as a grid of icons, and on the button press adds
 * the gifts to the player's profile and flies the icons away. The dialog keeps the reward and does
 * the adding, while the view owns the icons, the viewport height and the flight. Initialize has to
 * run before a press, because the flight walks the icon and count lists it builds. A press leads
 * through the adding and the flight to OnPrizesAnimationCompleted, which hides the dialog after a
 * short wait. Callbacks that may outlast the view hold it weakly.
 */
#include "dialogs/shop/BankGiftsDialog.h"

#include <cmath>
#include <string>

#include "app/shell/LocalizationData.h"
#include "core/reactive/CoroutinesHost.h"
#include "core/utils/log/Logg.h"
#include "data/config/GameConfig.h"
#include "data/config/Gifts.h"
#include "data/player/PlayerStats.h"
#include "dialogs/DialogsCollaborators.h"
#include "engine/ui/Markup.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TemplateValue.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "engine/ui/UiLayout.h"
#include "net/records/PathTemplateRecords.h"
#include "progress/leagues/PrizeViews.h"
#include "ui/framework/Gallery.h"
#include "ui/widgets/WidgetParts.h"
#include "ui/widgets/effects/FlyingPrizesAnimator.h"
#include "ui/framework/DeclaredPartsBinding.h"

namespace Vorl::FeatureDialogs {
// The header only forward-declares these two types for the view's parts, so their bindings stand
// here, where the full definitions are included.
VORL_PART_BINDING(engine::Text);
VORL_PART_BINDING(engine::ScrollPane);

VORL_DIALOG_RESOURCE(BankGiftsDialog, "BankGiftsDlg", BankGiftsDialogView)

namespace {

// The grid's layout as its template gives it: columns, a cell's height and the rows' spacing.
struct BankGiftsGridLayout {
  int columns = 4;
  float cellHeight = 120;
  float spacing = 10;
};

// Reads the layout from the grid's template values. A missing grid, a missing value or text that
// std::stof rejects leaves the defaults of 4, 120 and 10.
BankGiftsGridLayout BankGiftsGridOf(const engine::SceneObject* grid) {
  BankGiftsGridLayout layout;
  if (!grid) return layout;
  auto number = [grid](const char* name, float fallback) {
    const std::optional<std::string> text = engine::TemplateValue(grid, name);
    try {
      return text ? std::stof(*text) : fallback;
    } catch (const std::exception&) {
      return fallback;
    }
  };
  // The floor of 1 matters because Initialize divides by the column count; "0" in the template
  // gives one column, and "3.9" is cut to 3.
  layout.columns = std::max(1, static_cast<int>(number("columns", 4)));
  layout.cellHeight = number("cellHeight", layout.cellHeight);
  layout.spacing = number("spacing", layout.spacing);
  return layout;
}

// The view is looked up again only after the wait, since it may be gone by then.
engine::Routine HideBankGiftsLater(engine::Weak<BankGiftsDialogView> view, float delay) {
  co_await engine::WaitSeconds(delay);
  if (BankGiftsDialogView* shown = view.get()) shown->Hide();
}

}  // namespace

const DialogsCollaborators* BankGiftsDialog::app() const { return DialogsCollaborators::Of(_links); }

// A new reward reopens the one-time adding that _added closes.
void BankGiftsDialog::OnParameter(const Network::Events::PackBonusRewards& reward) {
  _reward = reward;
  _added = false;
}

void BankGiftsDialog::AddGiftsToPlayerProfileFromBonusPack() {
  // The server has granted them already: the shown gifts take them once, until its next status.
  if (_added) return;
  // Set before the loop, so a second call for the same reward adds nothing, whatever the first one
  // managed to add.
  _added = true;
  const DialogsCollaborators* game = app();
  PlayerStats* stats = game && !game->lifetime.expired() ? game->playerStats : nullptr;
  const Config::Gifts* catalogue = GameConfig::hasInstance() ? GameConfig::instance()->gifts.get() : nullptr;
  // Walks the whole reward rather than the icons, so gifts beyond the grid's limit are added too.
  for (const Network::Events::Gift& gift : _reward.gifts) {
    const Config::Gift* known = catalogue ? catalogue->Find(gift.giftId) : nullptr;
    if (!known) {
      Logg::LogError("Cant add bank prize gift: " + std::to_string(gift.giftId) + " - not found in config");
      continue;
    }
    if (!stats) continue;
    // The count is capped before the cast to a signed type: 3,000,000,000 becomes 2,147,483,647
    // instead of turning negative.
    stats->profile().AddGifts(*known, static_cast<int32_t>(std::min<uint32_t>(gift.count, INT32_MAX)), 0, nullptr);
    ++_giftsAdded;
  }
}

// ---- View

void BankGiftsDialogView::BindParts() {
  engine::SceneObject* root = sceneObject();
  // The template is looked up once and then reused by later fills.
  if (!_prizePrefab && root) _prizePrefab = engine::TemplateParts(root).GetTemplate("_prizePrefab");
  // The limit stays as it was when the value is absent or std::stoi throws on it.
  if (auto height = engine::TemplateValue(root, "maxHeightOfContentViewport")) try {
      maxHeightOfContentViewport = std::stoi(*height);
    } catch (const std::exception&) {
    }
}

void BankGiftsDialogView::Fill(const Network::Events::PackBonusRewards& reward) { Initialize(reward); }

void BankGiftsDialogView::Initialize(const Network::Events::PackBonusRewards& reward) {
  BindParts();
  auto& texts = Shell::LocalizationData::instance();
  if (_description)
    _description->SetMarkup(engine::Markup::Format(texts.GetString("getted_collection_gifts", "You got gifts :coins: {amount}"),
                                                   {{"{amount}", std::to_string(reward.coins)}}));
  // Icons of an earlier fill are destroyed before the lists are cleared, as the lists hold plain
  // pointers to them.
  for (PrizeIcon* icon : _prizeIcons) engine::SceneObject::Destroy(icon->sceneObject());
  _prizeIcons.clear();
  _prizeCounts.clear();
  if (reward.gifts.size() > kMostShownGifts)
    Logg::LogWarning("[BankGiftsDialogView] " + std::to_string(reward.gifts.size() - kMostShownGifts) + " of " +
                     std::to_string(reward.gifts.size()) + " gifts are not shown");
  for (const Network::Events::Gift& gift : reward.gifts) {
    if (!_prizePrefab || !_contentGrid || _prizeIcons.size() >= kMostShownGifts) break;
    engine::SceneObject* made = engine::Instantiate(_prizePrefab, _contentGrid);
    PrizeIcon* icon = made ? made->FindComponent<PrizeIcon>() : nullptr;
    if (!icon) continue;
    made->SetActive(true);
    const std::string url = Config::ReplaceAll(Config::Gifts::GetGiftImageUrl(std::to_string(gift.giftId)), "{resolution}",
                                               GameConfig::CurrentResolutionName());
    icon->Initialize(std::to_string(gift.count), url, "", "", 0);
    // Both lists grow together, so one index gives an icon and its count.
    _prizeIcons.push_back(icon);
    _prizeCounts.push_back(gift.count);
  }
  const BankGiftsGridLayout layout = BankGiftsGridOf(_contentGrid);
  const int count = static_cast<int>(_prizeIcons.size());
  // Rounds up to whole rows, with spacing only between them. By the defaults, 7 gifts make (7 + 3)
  // / 4 = 2 rows and a height of 2 * 120 + 10 = 250, which fits under 480. Four rows need 480 + 30
  // = 510, so the viewport stays at 480 and scrolls. No gifts give height 0.
  const int rows = (count + layout.columns - 1) / layout.columns;
  const float height = rows > 0 ? layout.cellHeight * static_cast<float>(rows) + layout.spacing * static_cast<float>(rows - 1) : 0.f;
  _scrolls = height > static_cast<float>(maxHeightOfContentViewport);
  _visibleHeight = _scrolls ? static_cast<float>(maxHeightOfContentViewport) : height;
  if (engine::RectTransform* visible = _visibleRect ? engine::RectTransform::Of(_visibleRect) : nullptr) {
    const engine::Vector2 size = visible->sizeDelta();
    visible->SetSizeDelta({size.x, _visibleHeight});
  }
  if (_scrollRect) _scrollRect->SetScrollingEnabled(_scrolls);
  _rewardsGot = false;
}

void BankGiftsDialogView::OnShow() {
  AnimatedAppearDialogView::OnShow();
  // A press disables the button, so a new show has to enable it again.
  if (_okButton) _okButton->SetInteractable(true);
}

void BankGiftsDialogView::OnGetRewardPressed() {
  if (_rewardsGot) {
    Hide();
    return;
  }
  BankGiftsDialog* model = _model();
  if (!model) return;
  if (_okButton) _okButton->SetInteractable(false);
  // Set before anything else starts, so that a further call only hides the dialog.
  _rewardsGot = true;
  model->AddGiftsToPlayerProfileFromBonusPack();
  auto* animator = Widgets::FlyingPrizesAnimator::hasInstance() ? Widgets::FlyingPrizesAnimator::instance() : nullptr;
  auto self = weak<BankGiftsDialogView>();
  // The flight may end after the view is destroyed; the weak reference then makes this do nothing.
  auto done = [self] {
    if (auto* view = self.get()) view->OnPrizesAnimationCompleted();
  };
  // Without an animator the same ending runs at once, so the dialog still closes.
  if (!animator) {
    done();
    return;
  }
  for (size_t i = 0; i < _prizeIcons.size(); ++i) {
    // Each prize icon's own picture, looked up in the icon.
    engine::TemplateParts parts(_prizeIcons[i]->sceneObject());
    engine::RectTransform* from = parts.Find<engine::RectTransform>("_image");
    // An icon without its own picture part flies from its whole rectangle.
    if (!from) from = engine::RectTransform::Of(_prizeIcons[i]->sceneObject());
    const std::string url = Config::ReplaceAll(
        Config::Gifts::GetGiftImageUrl(std::to_string(i < model->parameter().gifts.size() ? model->parameter().gifts[i].giftId : 0)),
        "{resolution}", GameConfig::CurrentResolutionName());
    animator->Animate(url, "all", from, _prizeCounts[i], nullptr);
  }
  // Animate is called for each icon first and Flush once after them; the handle is kept so that
  // OnHide can stop the flight.
  _prizesAnimationCoroutine = animator->Flush(nullptr, done);
}

void BankGiftsDialogView::OnPrizesAnimationCompleted() {
  _prizesAnimationCoroutine = {};
  Merovint::Utils::CoroutinesHost::StartCoroutine(HideBankGiftsLater(weak<BankGiftsDialogView>(), 1.0f));
}

void BankGiftsDialogView::OnHide() {
  // Hiding in mid-flight stops the routine, and the emptied handle keeps a later hide from
  // stopping it again.
  Merovint::Utils::CoroutinesHost::StopCoroutine(_prizesAnimationCoroutine);
  _prizesAnimationCoroutine = {};
  AnimatedAppearDialogView::OnHide();
}

// Three gifts fill a single row of the default four columns, so this sample shows the grid without
// scrolling.
VORL_GALLERY_SAMPLE(BankGiftsDialog, "three_gifts", [] {
  Network::Events::PackBonusRewards reward;
  reward.coins = 50;
  reward.gifts = {{2, 3}, {1, 5}, {4, 7}};
  return std::any(reward);
})

}  // namespace Vorl::FeatureDialogs
