/*
 * Runs the retro store screen: on showing, the model passes the season's title and end time to the
 * view, which wires both rows of boxes and the balance panel to its own press handlers. A buy
 * press checks the player's crystals here and then goes to the store service, carrying the
 * button's two callbacks along; hint presses open a bubble, the odds hint or the content preview.
 * Boxes given as a parameter replace the store's in both rows and have no actions.
 */
#include "room/extras/RetroStoreScreen.h"

#include "analytics/Statistic.h"
#include "room/screen/RoomCollaborators.h"
#include "ui/framework/AppLinks.h"
#include "app/shell/LocalizationData.h"
#include "data/config/OffersConfigRecords.h"
#include "data/player/PlayerStats.h"
#include "net/records/Profile.h"
#include "engine/ui/Markup.h"
#include "room/extras/RetroStoreService.h"
#include "room/extras/RetroStoreWidgets.h"
#include "ui/framework/Openers.h"
#include "ui/framework/Gallery.h"
#include "ui/widgets/popups/TextPopups.h"

namespace Vorl {

VORL_SCREEN_RESOURCE(RetroStoreScreen, "RetroStoreScreen", RetroStoreScreenView)

namespace {

std::string RetroScreenText(const char* key, const char* fallback) { return Shell::LocalizationData::instance().GetString(key, fallback); }

// What the gallery shows: three general boxes with their odds and two of the season.
RetroStoreBoxes GalleryBoxes() {
  RetroStoreBoxes boxes;
  boxes.seasonTitle = "Retro season";
  const char* names[] = {"Bronze chest", "Silver chest", "Golden chest"};
  for (int i = 0; i < 3; ++i) {
    Config::RetroStoreLootBox box;
    box.id = "general_" + std::to_string(i + 1);
    box.name = names[i];
    box.price = std::make_shared<ProductBasic>();
    // The three prices come out as 50, 100 and 150.
    box.price->count = static_cast<uint64_t>(50 * (i + 1));
    box.probabilities = {{"Frames", "60%"}, {"Bottles", "40%"}};
    boxes.general.push_back(box);
  }
  for (int i = 0; i < 2; ++i) {
    Config::RetroStoreLootBox box;
    box.id = "season_" + std::to_string(i + 1);
    // The second name carries bold tags, so the sample covers a name with markup too.
    box.name = i == 0 ? "Season box" : "<b>Rare</b> season box";
    box.description = "Season goods";
    box.price = std::make_shared<ProductBasic>();
    box.price->count = 300;
    boxes.season.push_back(box);
  }
  return boxes;
}

}  // namespace

VORL_GALLERY_SAMPLE(RetroStoreScreen, "default", [] { return std::any(GalleryBoxes()); })

// ---- Screen

RetroStoreService* RetroStoreScreen::service() const {
  // Null without links or collaborators, so callers test the result before using it.
  const Room::RoomCollaborators* app = _links ? _links->collaborators<Room::RoomCollaborators>() : nullptr;
  return app ? app->retroStoreService : nullptr;
}

engine::Routine RetroStoreScreen::OnShowing(UI::ProgressStatePtr state, std::any parameter) {
  // Every show without boxes of its own shows the store's, never those of an earlier show.
  _parameter = {};
  // The base runs first and `_parameter` is read only afterwards. If it then holds boxes, the
  // store's are not loaded over them.
  co_await AScreenWith::OnShowing(std::move(state), std::move(parameter));
  if (RetroStoreScreenView* view = _view(); view && _parameter.empty())
    if (RetroStoreService* store = service()) view->Initialize(store->seasonTitle(), store->GetFinishTime());
}

engine::Routine RetroStoreScreen::OnHiding(UI::ProgressStatePtr state) {
  // The value panel lets go of its subscription before the base starts hiding.
  if (RetroStoreScreenView* view = _view()) view->UnsubscribeValue();
  co_await AScreenWith::OnHiding(std::move(state));
}

void RetroStoreScreen::GoPreviousScreen() {
  if (UI::Openers::hasInstance()) UI::Openers::instance()->ShowPreviousScreen();
}

// ---- View

void RetroStoreScreenView::Initialize(const std::string& seasonTitle, uint64_t endTime) {
  // Without a store the rows get null lists, while the season title and the value panel are still
  // set.
  RetroStoreService* store = _viewModel() ? _viewModel()->service() : nullptr;
  // The widgets keep these callbacks, so they hold a weak handle: one that runs after the view is
  // gone finds null and does nothing.
  auto self = weak<RetroStoreScreenView>();
  auto buy = [self](const Config::RetroStoreLootBox& box, engine::Rect rect, std::function<void()> done,
                    std::function<void(const std::string&)> failed) {
    if (auto* view = self.get()) view->OnBuyPressed(box, rect, std::move(done), std::move(failed));
  };
  _generalWidget->Initialize(store ? store->lootBoxes() : nullptr, buy, [self](const Config::RetroStoreLootBox& box, engine::Rect r) {
    if (auto* view = self.get()) view->OnGeneralHintPressed(box, r);
  });
  _seasonWidget->Initialize(store ? store->seasonLootBoxes() : nullptr, buy, [self](const Config::RetroStoreLootBox& box, engine::Rect r) {
    if (auto* view = self.get()) view->OnSeasonHintPressed(box, r);
  });
  _seasonWidget->SetSeason(seasonTitle, endTime);
  _valuePanel->Initialize([self](engine::Rect anchor) {
    if (auto* view = self.get()) view->OnValueHintPressed(anchor);
  });
}

void RetroStoreScreenView::Fill(const RetroStoreBoxes& boxes) {
  // Nothing in either row counts as nothing given, and the view stays as it was.
  if (boxes.empty()) return;
  // The rows are handed pointers into this copy, so it has to live in the view and not in the
  // caller's argument.
  _givenBoxes = boxes;
  // This call sets the season title and the value panel but also fills the rows from the store, so
  // the given boxes must come after it. Their null callbacks then replace the buy and hint
  // actions.
  Initialize(_givenBoxes.seasonTitle, 0);
  _generalWidget->Initialize(&_givenBoxes.general, nullptr, nullptr);
  _seasonWidget->Initialize(&_givenBoxes.season, nullptr, nullptr);
}

void RetroStoreScreenView::UnsubscribeValue() { _valuePanel->Unsubscribe(); }

void RetroStoreScreenView::ShowBubble(engine::Rect at, const std::string& text) {
  if (_popupWithText) _popupWithText->Show(at, engine::Markup::Plain(text), false, false, nullptr);
}

// Compares the balance with the price before anything is sent. With 80 crystals, a box for 100
// shows the hint, logs it and calls `failed`; with exactly 100 the purchase goes ahead. `failed`
// is called without a test here, so it must not be empty.
void RetroStoreScreenView::OnBuyPressed(const Config::RetroStoreLootBox& lootBox, engine::Rect buttonRect,
                                        std::function<void()> done, std::function<void(const std::string&)> failed) {
  RetroStoreService* store = _viewModel() ? _viewModel()->service() : nullptr;
  const Profile* own = PlayerStats::OwnProfile();
  // An unknown profile counts as 0 crystals and a box without a price costs 0, so without a
  // profile only a free box gets past the check.
  const uint64_t balance = own ? own->crystalCount : 0;
  const uint64_t price = lootBox.price ? lootBox.price->count : 0;
  if (!store || balance < price) {
    ShowBubble(buttonRect, RetroScreenText("ostrel_retro_store_no_crystals_hint_title", "Get crystals by participating in events!"));
    Statistic::Send("hint_show", "no_crystals_hint", lootBox.id);
    failed("no crystals");
    return;
  }
  store->BuyLootBox(lootBox, std::move(done), std::move(failed));
}

void RetroStoreScreenView::OnGeneralHintPressed(const Config::RetroStoreLootBox& lootBox, engine::Rect anchor) {
  if (_probabilitiesHint) _probabilitiesHint->Show(lootBox, anchor);
  Statistic::Send("hint_show", "lootBox_hint", lootBox.id);
}

// A box with listed content opens the preview through the service and sends no statistic from
// here. Any other box shows its description, and one without a description does nothing at all.
void RetroStoreScreenView::OnSeasonHintPressed(const Config::RetroStoreLootBox& lootBox, engine::Rect anchor) {
  if (lootBox.isHaveLootBoxContent) {
    // No callbacks are needed, as no button waits for the outcome; the service accepts empty ones.
    if (RetroStoreService* store = _viewModel() ? _viewModel()->service() : nullptr) store->GetLootBoxContent(lootBox, nullptr, nullptr);
    return;
  }
  if (lootBox.description.empty()) return;
  ShowBubble(anchor, lootBox.description);
  Statistic::Send("hint_show", "lootBox_hint", lootBox.id);
}

void RetroStoreScreenView::OnValueHintPressed(engine::Rect anchor) {
  ShowBubble(anchor, RetroScreenText("ostrel_retro_store_screen_value_hint_title", "Get crystals by participating in events!"));
  Statistic::Send("hint_show", "value_crystals_hint", "");
}

void RetroStoreScreenView::OnBackPressed() {
  if (auto* model = _viewModel()) model->GoPreviousScreen();
}

}  // namespace Vorl
