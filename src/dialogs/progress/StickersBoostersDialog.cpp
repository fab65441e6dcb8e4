/*
 * Sells a set of covered sticker slots and plays the reveal of what was bought. The dialog chooses
 * the offer and runs the purchase; its view fills the slots from that offer and times the buttons,
 * and each slot turns its own card over in a routine. A purchase takes the coins, waits for the
 * server, lets the view uncover the received stickers and only then puts the next offer in place.
 * Receiving sends the stickers flying and initializes the view again, which turns the cards back
 * for that next offer. The in-game sticker flights are paused from the buy press until the reveal
 * or the request ends.
 */
#include "dialogs/progress/StickersBoostersDialog.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "analytics/Statistic.h"
#include "core/reactive/ProgressState.h"
#include "core/utils/common/RevertAction.h"
#include "core/utils/log/Logg.h"
#include "core/utils/text/TextUtils.h"
#include "data/config/GameConfig.h"
#include "data/player/PlayerStats.h"
#include "dialogs/DialogsCollaborators.h"
#include "engine/loop/Time.h"
#include "core/utils/ui/ExtensionsLayout.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/TemplateValue.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "net/backend/BackendConnection.h"
#include "net/records/AgreementsAccountsRecords.h"
#include "ui/framework/StickerFlights.h"
#include "ui/dialogs/common/DialogSupport.h"
#include "ui/framework/Gallery.h"
#include "ui/framework/Openers.h"
#include "ui/framework/dialog_keys/ShopDialogKeys.h"
#include "ui/widgets/RemoteRawImage.h"
#include "ui/widgets/effects/FlyingPrizesAnimator.h"
#include "ui/framework/DeclaredPartsBinding.h"

VORL_PART_BINDING(::RemoteRawImage);
VORL_PART_BINDING(engine::Image);
VORL_PART_BINDING(engine::Text);

namespace Vorl::FeatureDialogs {

VORL_DIALOG_RESOURCE(StickersBoostersDialog, "StickersBoostersDlg", StickersBoostersDialogView)

namespace {

using Rarity = Albums::UnknownStrickers::Rarity;

// The constant exists for its initializer, which registers both components by name during static
// initialization.
[[maybe_unused]] const bool kRegistered = [] {
  engine::ComponentRegistry::Register<UnknownSticker>("UnknownSticker");
  engine::ComponentRegistry::Register<StickerBoosterInfo>("StickerBoosterInfo");
  return true;
}();

// Gives an empty text when there is no configuration or no album list; a flip then turns the card
// without loading a picture.
std::string StickerUrl(int32_t id) {
  GameConfig* config = GameConfig::hasInstance() ? GameConfig::instance() : nullptr;
  return config && config->albums ? config->albums->GetStickerIconURL(id, true) : std::string();
}

// Common, and a value outside the enumeration, both end at the last return, so there is a name in
// every case.
std::string RarityName(Rarity rarity) {
  switch (rarity) {
    case Rarity::Rare: return UI::Dialogs::Loc("ostrel_stickers_booster_dialog_rare_sticker", "Rare");
    case Rarity::Legendary: return UI::Dialogs::Loc("ostrel_stickers_booster_dialog_legendary_sticker", "Legendary");
    case Rarity::Common: break;
  }
  return UI::Dialogs::Loc("ostrel_stickers_booster_dialog_common_sticker", "Common");
}

}  // namespace

// ---- The flips' curves

float StickerFlipCurve::Evaluate(float t) const {
  // Straight lines between the points, held flat before the first and after the last; no points at
  // all means the input comes back unchanged. For the points (0, 0), (0.5, 1), (1, 0) and t =
  // 0.75, the first segment is passed over and the second gives 1 + (0 - 1) * 0.25 / 0.5 = 0.5.
  if (points.empty()) return t;
  if (t <= points.front().first) return points.front().second;
  for (size_t i = 1; i < points.size(); ++i) {
    const auto& [t0, v0] = points[i - 1];
    const auto& [t1, v1] = points[i];
    if (t > t1) continue;
    return t1 > t0 ? v0 + (v1 - v0) * (t - t0) / (t1 - t0) : v1;
  }
  return points.back().second;
}

// Reads "time value" pairs parted by commas, such as "0 0, 0.5 1, 1 0". One bad pair refuses the
// whole text, so a caller never gets half a curve. Times may repeat but not go back, as Evaluate
// walks the points in order; a repeated time makes a jump in the value.
std::optional<StickerFlipCurve> StickerFlipCurve::Parse(const std::string& text) {
  StickerFlipCurve curve;
  std::vector<std::string> pairs;
  // Text after the last comma is a pair too, even when empty. An empty text or a trailing comma
  // therefore yields an empty pair, which is refused below.
  for (size_t start = 0;;) {
    const size_t comma = text.find(',', start);
    pairs.push_back(text.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
    if (comma == std::string::npos) break;
    start = comma + 1;
  }
  for (const std::string& pair : pairs) {
    float time = 0;
    float value = 0;
    char rest = 0;
    // The extra %c catches leftovers: "0.5 1" fills two fields and passes, "0.5 1 x" fills three
    // and is refused.
    if (std::sscanf(pair.c_str(), " %f %f %c", &time, &value, &rest) != 2) return std::nullopt;
    if (!std::isfinite(time) || !std::isfinite(value) || (!curve.points.empty() && time < curve.points.back().first)) return std::nullopt;
    curve.points.emplace_back(time, value);
  }
  if (curve.points.empty()) return std::nullopt;
  return curve;
}

// ---- One slot

void UnknownSticker::BindParts() {
  // The sticker's picture component is made after the slot's, so it is looked for again until it
  // is there: without it a bought sticker turned over to an empty face.
  if (!_image) BindDeclaredParts(engine::TemplateParts(sceneObject()));
  // Initialize and each flip come through here, so the click listener must be added only once;
  // otherwise one click would be handled several times.
  if (_bound) return;
  _bound = true;
  _canvasGroup = sceneObject()->FindComponent<engine::OpacityGroup>();
  if (auto* button = sceneObject()->FindComponent<engine::Button>())
    button->onClick.AddListener([self = weak<UnknownSticker>()] {
      if (auto* slot = self.get()) slot->OnClicked();
    });
}

// The flip works on this slot's parts, so it is stopped before they go away.
void UnknownSticker::OnDestroying() { engine::Routines::Stop(_animation); }

// The cover and the sticker with its rarity badge are opposites: exactly one side is switched on,
// as far as the template has the parts.
void UnknownSticker::ShowFace(bool uncovered) {
  if (_unknownImage) _unknownImage->SetActive(!uncovered);
  if (_image) _image->sceneObject()->SetActive(uncovered);
  if (_rarenessImage) _rarenessImage->SetActive(uncovered);
}

// Prepares the slot for an offer in one of two ways. A slot that already had stickers turns back
// with a flip when this is not the first filling; otherwise it jumps straight to its covered rest
// state. An empty list hides the slot.
void UnknownSticker::Initialize(const std::vector<int32_t>& stickers, float animationDelay, bool firstTime) {
  BindParts();
  engine::Routines::Stop(_animation);
  // Has to be read before the new list overwrites the old one, as it decides whether there is a
  // card to turn back.
  const bool hadStickers = !_stickers.empty();
  _stickers = stickers;
  if (!_rectTransform) {
    _rectTransform = sceneObject()->FindComponent<engine::RectTransform>();
    // The rest position is the template's; a flip cut short must not become the new rest.
    if (_rectTransform) _anchoredPos = _rectTransform->anchoredPosition();
  }
  const bool flipBack = hadStickers && !firstTime;
  if (!flipBack) {
    if (_rectTransform) {
      _rectTransform->SetLocalScale({1, 1, 1});
      _rectTransform->SetAnchoredPosition(_anchoredPos);
    }
    ShowFace(false);
  }
  if (!_stickers.empty()) {
    sceneObject()->SetActive(true);
    if (flipBack) AnimateToInitial(false, animationDelay);
    else if (_canvasGroup) _canvasGroup->SetAlpha(1);
  } else {
    sceneObject()->SetActive(false);
  }
  // Reset at once, although a turn back may still be waiting for its delay or running.
  _uncovered = false;
}

// Rarity and id are stored before the flip starts, because the flip reads the rarity half way to
// fill the badge. The slot counts as uncovered from this moment, not from the end of the turn. A
// slot without stickers has no card to turn and stays as it is.
void UnknownSticker::Uncover(const Albums::StickerWithRarity& sticker, float animationDelay) {
  _rarity = sticker.rarity;
  _stickerId = sticker.id;
  engine::Routines::Stop(_animation);
  if (!_stickers.empty()) AnimateToUncovered(_stickerId, animationDelay);
  _uncovered = true;
}

void UnknownSticker::AnimateToUncovered(int32_t stickerId, float animationDelay) {
  engine::Routines::Stop(_animation);
  _animation = engine::Routines::Start(this, Flip(true, false, animationDelay, StickerUrl(stickerId)));
}

void UnknownSticker::AnimateToInitial(bool hide, float animationDelay) {
  // Active before the routine starts, so that a slot hidden earlier can be seen turning.
  sceneObject()->SetActive(true);
  engine::Routines::Stop(_animation);
  _animation = engine::Routines::Start(this, Flip(false, hide, animationDelay, {}));
}

// A turn about the vertical axis, drawn as the card's width going to nothing and back; the face
// changes half way.
engine::Routine UnknownSticker::Flip(bool toUncovered, bool hide, float animationDelay, std::string url) {
  // The slot may be destroyed during a wait. After each co_await this weak reference is checked
  // before a member is touched.
  auto self = weak<UnknownSticker>();
  if (animationDelay > 0) co_await engine::WaitSeconds(animationDelay);
  if (!self.get()) co_return;
  BindParts();
  // Loading starts with the turn, while the cover still shows, so the picture has the first half
  // of the flip in which to arrive.
  if (toUncovered && _image && !url.empty()) _image->Load(url, 0.0f);
  // The template may give a time of 0; the lower bound keeps the division by the duration valid.
  const float duration = std::max(0.01f, _params.animationTime);
  // Fading starts from the present opacity, so a flip that replaces an unfinished one does not
  // jump. Only a turn back with hide set ends at 0.
  const float startAlpha = _canvasGroup ? _canvasGroup->alpha() : 1.0f;
  const float endAlpha = !toUncovered && hide ? 0.0f : 1.0f;
  float elapsed = 0;
  bool turned = false;
  while (true) {
    const float t = std::clamp(elapsed / duration, 0.0f, 1.0f);
    // The turn about the vertical axis, drawn as the card's width: 180 degrees times the curve.
    const float turn = _params.rotateCurve.Evaluate(toUncovered ? t : 1.0f - t);
    if (_rectTransform) {
      _rectTransform->SetLocalScale({std::abs(std::cos(turn * 3.14159265f)), 1, 1});
      // The lift is added to the stored rest position, not to the present one, so it does not pile
      // up from frame to frame.
      _rectTransform->SetAnchoredPosition({_anchoredPos.x, _anchoredPos.y + _params.upDownCurve.Evaluate(t)});
    }
    if (_canvasGroup) _canvasGroup->SetAlpha(startAlpha + (endAlpha - startAlpha) * t);
    // The flag limits the change of face to once per flip. It cannot be skipped by a long frame: t
    // is clamped to 1, which is still above 0.5, and this check stands before the loop's exit.
    if (!turned && t > 0.5f) {
      turned = true;
      ShowFace(toUncovered);
      if (toUncovered) UpdateRaritySticker();
    }
    if (t >= 1.0f) break;
    co_await engine::NextFrame();
    if (!self.get()) co_return;
    elapsed += engine::Time::deltaTime();
  }
  // The curve need not end at 0, so the card is put back exactly at rest.
  if (_rectTransform) _rectTransform->SetAnchoredPosition(_anchoredPos);
  if (!toUncovered) {
    if (hide) sceneObject()->SetActive(false);
    Logg::Log("AnimateToInitial finished at " + std::to_string(engine::Time::unscaledTime()));
  }
}

void UnknownSticker::AnimatePickup() {
  auto* animator = Widgets::FlyingPrizesAnimator::hasInstance() ? Widgets::FlyingPrizesAnimator::instance() : nullptr;
  // Nothing flies when there is no animator or the slot has no sticker id.
  if (!animator || _stickerId == 0) return;
  animator->Animate(StickerUrl(_stickerId), "albumsSticker", sceneObject()->FindComponent<engine::RectTransform>(), 1, nullptr);
}

void UnknownSticker::UpdateRaritySticker() {
  if (_rarenessText) _rarenessText->SetText(RarityName(_rarity));
  // The three rarity images serve as patterns: the badge takes the colour of the matching one, and
  // its sprite if it has one. A pattern without a sprite recolours the badge and leaves its
  // picture.
  engine::Image* sprite = _rarity == Rarity::Legendary ? _legendarySprite : _rarity == Rarity::Rare ? _rareSprite : _commonSprite;
  engine::Image* badge = _rarenessImage ? _rarenessImage->FindComponent<engine::Image>() : nullptr;
  if (!sprite || !badge) return;
  badge->SetColor(sprite->color());
  if (!sprite->sprite().empty()) badge->SetSprite(sprite->sprite());
}

void UnknownSticker::OnClicked() {
  if (_uncovered || _stickers.empty() || !_dialogView) return;
  _dialogView->ShowStickersPopup(_rectTransform, RarityName(_rarity), _stickers);
}

// ---- A slot's possible stickers

void StickerBoosterInfo::OnCreated() {
  PopupWithArrow::OnCreated();
  BindParts();
}

void StickerBoosterInfo::BindParts() {
  BindDeclaredParts(engine::TemplateParts(sceneObject()));
  // The samples are looked up as templates only when binding has not supplied them, and a found
  // sample is kept for later calls.
  if (!_stickersRowSample) _stickersRowSample = engine::Prefabs::FindTemplate(sceneObject(), "_stickersRowSample");
  if (!_separatorSample) _separatorSample = engine::Prefabs::FindTemplate(sceneObject(), "_separatorSample");
}

namespace {

// The name alone tells the two kinds of children apart: anything that does not begin with "row"
// counts as a separator. The names given to new pieces in Show depend on this.
bool IsInfoRow(const engine::SceneObject* child) { return child->name().rfind("row", 0) == 0; }

}  // namespace

size_t StickerBoosterInfo::shownRows() const {
  size_t rows = 0;
  if (_stickers)
    for (engine::SceneObject* child : _stickers->children()) rows += child->isActive() && IsInfoRow(child);
  return rows;
}

size_t StickerBoosterInfo::shownSeparators() const {
  size_t separators = 0;
  if (_stickers)
    for (engine::SceneObject* child : _stickers->children()) separators += child->isActive() && !IsInfoRow(child);
  return separators;
}

// Lays the slot's possible stickers out in rows with separators between them. Pieces from earlier
// shows are reused and new ones made only when they run out, so repeated shows do not add children
// without end.
void StickerBoosterInfo::Show(engine::Rect rect, const std::string& name, const std::vector<int32_t>& stickers) {
  BindParts();
  if (_name) _name->SetText(name);
  if (!_stickers) return;
  std::vector<engine::SceneObject*> rows;
  std::vector<engine::SceneObject*> separators;
  for (engine::SceneObject* child : _stickers->children()) {
    (IsInfoRow(child) ? rows : separators).push_back(child);
    // All pieces are hidden first; those this show does not take stay hidden, which is what
    // shownRows and shownSeparators count by.
    child->SetActive(false);
  }
  size_t usedRows = 0;
  size_t usedSeparators = 0;
  // Hands out the next kept piece, or a new one made from the sample, or null when there is
  // neither. The count grows only when a piece was really obtained.
  auto take = [this](std::vector<engine::SceneObject*>& kept, size_t& used, engine::SceneObject* sample, const char* name) {
    engine::SceneObject* made = used < kept.size() ? kept[used] : (sample ? engine::Instantiate(sample, _stickers) : nullptr);
    if (!made) return made;
    // A new piece is named by its kind and index, such as "row0", so that the next show sorts it
    // into the right list.
    if (used >= kept.size()) made->SetName(std::string(name) + std::to_string(used));
    ++used;
    made->SetActive(true);
    // Moving each piece as it is taken makes the children follow this show's sequence, not the
    // order in which they were once created.
    made->MoveToFront();
    return made;
  };
  // Each pass covers one row. If a row held 3, seven stickers would start rows at 0, 3 and 6, with
  // a separator before the second and the third.
  for (size_t first = 0; first < stickers.size(); first += kStickersPerRow) {
    if (first > 0) take(separators, usedSeparators, _separatorSample, "separator");
    engine::SceneObject* row = take(rows, usedRows, _stickersRowSample, "row");
    if (!row) break;
    const auto& cells = row->children();
    for (size_t j = 0; j < cells.size(); ++j) {
      // Two limits apply: cells beyond the row's size stay hidden, and so do the cells of the last
      // row that have no sticker left.
      const bool shown = j < kStickersPerRow && first + j < stickers.size();
      cells[j]->SetActive(shown);
      if (!shown) continue;
      if (auto* picture = cells[j]->FindComponentInChildren<::RemoteRawImage>(true)) picture->Load(StickerUrl(stickers[first + j]), 0.3f);
    }
  }
  sceneObject()->SetActive(true);
  PopupWithArrow::Show(rect);
}

// ---- The dialog

PlayerStats* StickersBoostersDialog::playerStats() const { return _links ? _links->playerStats : nullptr; }

UI::IStickerFlights* StickersBoostersDialog::notifications() const {
  const DialogsCollaborators* app = DialogsCollaborators::Of(_links);
  return app ? app->stickerFlights : nullptr;
}

const Albums::StickersBoosters* StickersBoostersDialog::offer() const {
  // An offer given when the dialog was shown goes before the player's own, until a purchase brings
  // a new one and clears it.
  if (_shownOffer) return _shownOffer.get();
  PlayerStats* player = playerStats();
  return player ? player->stickersBoosters.get() : nullptr;
}

engine::Routine StickersBoostersDialog::OnShowWith(UI::ProgressStatePtr state, const StickersBoostersDialogParameters* given) {
  // The parameter holds either the place the dialog was opened from, used for statistics, or an
  // offer to show. With no parameter, the place is sent as an empty text.
  const auto* place = given ? std::get_if<std::string>(given) : nullptr;
  if (const auto* offer = given ? std::get_if<Albums::StickersBoosters>(given) : nullptr)
    _shownOffer = std::make_shared<Albums::StickersBoosters>(*offer);
  Statistic::Send("stickers_boosters_dialog_view", "", place ? *place : std::string());
  // The offer has to be stored by now, since the view asks the model for it while it fills the
  // slots.
  if (auto* view = _view()) view->Initialize(true, notifications());
  Statistic::Send("sale_X2_contest_dialog_opened");
  co_await ADialogWith::OnShowWith(std::move(state), given);
}

void StickersBoostersDialog::OnTimerEnd() {
  if (auto* view = _view()) view->Hide();
}

// Takes the price, sends the request and waits for the reveal before it installs the next offer.
// Each refusal marks the state as failed, so the one who started the request learns of it.
engine::Routine StickersBoostersDialog::BuyStickers(UI::ProgressStatePtr state) {
  PlayerStats* player = playerStats();
  const Albums::StickersBoosters* shown = offer();
  Network::BackendConnection* backend = _links ? _links->backendConnection : nullptr;
  if (!player || !shown || !backend) {
    state->OnFailed("The sticker booster is not available");
    co_return;
  }
  // A negative price counts as 0; cast to an unsigned number as it stands, it would become
  // enormous.
  const uint64_t price = static_cast<uint64_t>(std::max(0, shown->coins));
  const uint64_t coins = player->money().value();
  // Checked before anything is taken. With 30 coins and a price of 50 the player is told that 20
  // are missing, and no request is sent.
  if (coins < price) {
    if (UI::Openers::hasInstance())
      UI::Openers::instance()->ShowNotEnoughMoneyDialog(static_cast<int32_t>(UI::NotEnoughMoneyReason::BuyStickerBooster),
                                                        static_cast<int64_t>(price - coins));
    state->OnFailed("not enough money");
    co_return;
  }
  // The price leaves the shown balance at once; the undo gives exactly it back on a failure.
  Utils::RevertAction undo;
  player->TakeCoins(price, undo);
  auto answer = state->SubProgressWithResult<std::shared_ptr<Network::BuyStickersBoosterResponse>>(1);
  // Tells after each wait whether the dialog still exists, as its members must not be used once it
  // is gone.
  std::weak_ptr<UI::IDialogViewModel> life = weak_from_this();
  co_await backend->SendServerRequestAsync<Network::BuyStickersBoosterRequest, Network::BuyStickersBoosterResponse>(
      answer, Network::BuyStickersBoosterRequest{});
  // The price comes back on a failure whatever became of the dialog meanwhile.
  if (state->isFailed() || !answer->result()) {
    undo.ApplyRevert();
    // A missing result without a reported failure is made a failure here, so that it does not pass
    // for a purchase.
    if (!state->isFailed()) state->OnFailed("The sticker booster was not bought");
    co_return;
  }
  if (life.expired()) co_return;
  // This local pointer keeps the answer alive through the reveal and until the new offer is read
  // from it.
  const std::shared_ptr<Network::BuyStickersBoosterResponse> result = answer->result();
  // Waiting here keeps the old offer in place while its cards are still turning over.
  if (auto* view = _view()) co_await view->Uncover(result->receivedStickersIds);
  if (life.expired()) co_return;
  // An answer without a new offer leaves the present one standing. With one, the offer given at
  // the show is dropped as well, or offer() would go on returning it when the view is next
  // initialized.
  if (result->stickersBoosters) {
    player->stickersBoosters = result->stickersBoosters;
    _shownOffer.reset();
  }
}

// ---- The view

void StickersBoostersDialogView::OnCreated() {
  UI::AnimatedAppearDialogView<StickersBoostersDialog>::OnCreated();
  // Initialize calls this method again while no slots are known, so both lists are emptied first
  // to avoid doubled entries.
  _stickers.clear();
  _stickersRows.clear();
  // Read at the view's creation, before the manager binds its parts: the rows' own parts struct.
  struct RowsParts : virtual UI::DeclaredParts {
    VORL_OPTIONAL_PART(engine::SceneObject, _stickersRows);
  } rows;
  rows.BindDeclaredParts(engine::TemplateParts(sceneObject()));
  if (rows._stickersRows)
    for (engine::SceneObject* row : rows._stickersRows->children()) _stickersRows.push_back(row);
  // Slots are gathered row by row, and their position in this list decides which slot of the offer
  // they show.
  for (engine::SceneObject* row : _stickersRows) row->FindComponentsInChildren<UnknownSticker>(_stickers, true);
  // The template's curves and timings; a value it does not give keeps the default.
  auto number = [this](const char* name, float& field) {
    if (const auto text = engine::TemplateValue(sceneObject(), name)) {
      char* end = nullptr;
      const float value = std::strtof(text->c_str(), &end);
      if (end != text->c_str() && std::isfinite(value) && value >= 0) field = value;
    }
  };
  number("animationTime", _stickersAnim.animationTime);
  number("animationsBeginDelay", _stickersAnim.animationsBeginDelay);
  number("animationsDelay", _stickersAnim.animationsDelay);
  // A curve that cannot be parsed leaves the default curve in use.
  for (auto [name, curve] : {std::pair{"rotateCurve", &_stickersAnim.rotateCurve}, std::pair{"upDownCurve", &_stickersAnim.upDownCurve}})
    if (const auto text = engine::TemplateValue(sceneObject(), name))
      if (auto parsed = StickerFlipCurve::Parse(*text)) *curve = std::move(*parsed);
  // Comes after all the reading above, so the slots are given the template's values and not the
  // defaults.
  for (UnknownSticker* slot : _stickers) {
    slot->SetParams(_stickersAnim);
    slot->SetDialogView(this);
  }
}

// A time long enough for all cards to finish. With three cards, a delay of 0.2 between them, a
// beginning delay of 0.5 and a turn of 0.4 it gives 1.5 seconds, while the last card, begun at
// 0.9, is done at 1.3.
float StickersBoostersDialogView::RevealSeconds(size_t count) const {
  return _stickersAnim.animationsDelay * static_cast<float>(count) + _stickersAnim.animationsBeginDelay + _stickersAnim.animationTime;
}

// Fills the view from the model's offer, both at the show and after each receipt. The first time
// the buy button appears at once; later it waits until the cards have turned back. Without an
// offer the price reads 0 and each slot is emptied.
void StickersBoostersDialogView::Initialize(bool firstTime, UI::IStickerFlights* inGameNotificationController) {
  if (_stickers.empty()) OnCreated();
  _inGameNotificationController = inGameNotificationController;
  StickersBoostersDialog* model = _model();
  const Albums::StickersBoosters* offer = model ? model->offer() : nullptr;
  const int32_t coins = offer ? offer->coins : 0;
  if (_costButtonCaption)
    _costButtonCaption->SetText(
        Utils::TextUtils::ReplaceAll(UI::Dialogs::Loc("ostrel_stickers_booster_dialog_buy", "Buy for {amount}"), "{amount}", std::to_string(coins)));
  const size_t slots = offer ? offer->stickers.size() : 0;
  // The template sets how many slots can appear; offered slots beyond that are logged and not
  // shown.
  if (slots > _stickers.size())
    Logg::LogError("[StickersBoostersDialog] " + std::to_string(slots) + " slots offered, " + std::to_string(_stickers.size()) + " shown");
  for (size_t i = 0; i < _stickers.size(); ++i) {
    if (i < slots)
      _stickers[i]->Initialize(offer->stickers[i].stickers, _stickersAnim.animationsBeginDelay + _stickersAnim.animationsDelay * static_cast<float>(i),
                               firstTime);
    else _stickers[i]->Initialize({}, 0, firstTime);
  }
  // A slot sits in a place of its row's: the row shows while one of its slots does.
  for (engine::SceneObject* row : _stickersRows) {
    std::vector<UnknownSticker*> slotsOfRow;
    row->FindComponentsInChildren<UnknownSticker>(slotsOfRow, true);
    bool any = false;
    for (UnknownSticker* slot : slotsOfRow) any = any || slot->sceneObject()->isActive();
    row->SetActive(any);
  }
  if (firstTime) {
    UI::Dialogs::SetShown(_receiveButton ? _receiveButton->sceneObject() : nullptr, false);
    UI::Dialogs::SetShown(_buyButton->sceneObject(), true);
  } else {
    // Replaces a button change still waiting. The count is capped at the slots that exist, so the
    // wait fits the cards that really turn.
    engine::Routines::Stop(_buttons);
    _buttons = engine::Routines::Start(this, ShowBuyAfter(RevealSeconds(std::min(slots, _stickers.size()))));
  }
}

engine::Routine StickersBoostersDialogView::ShowBuyAfter(float seconds) {
  co_await engine::WaitSeconds(seconds);
  if (_receiveButton) {
    // Undoes the disabling done in OnReceivePressed; without it the button would come back dead
    // after the next purchase.
    _receiveButton->SetInteractable(true);
    _receiveButton->sceneObject()->SetActive(false);
  }
  _buyButton->sceneObject()->SetActive(true);
}

void StickersBoostersDialogView::OnBuyPressed() {
  StickersBoostersDialog* model = _model();
  if (!model) return;
  // Paused before the request goes out, so that no flight of a bought sticker can start ahead of
  // its reveal.
  if (_inGameNotificationController) _inGameNotificationController->SetStickersAnimationsPaused(true);
  auto self = weak<StickersBoostersDialogView>();
  std::weak_ptr<UI::IDialogViewModel> held = model->weak_from_this();
  StartRequest(_buyButton, [held, self](UI::ProgressStatePtr state) -> engine::Routine {
    // The shared pointer lives in the routine across the wait, so the dialog stays alive while the
    // purchase runs.
    auto dialog = std::dynamic_pointer_cast<StickersBoostersDialog>(held.lock());
    if (dialog) co_await dialog->BuyStickers(state);
    // The flights go on at every end: a refusal, a failure or the reveal done.
    if (auto* view = self.get()) view->ResumeStickerAnimations();
  });
}

void StickersBoostersDialogView::ResumeStickerAnimations() {
  if (_inGameNotificationController) _inGameNotificationController->SetStickersAnimationsPaused(false);
}

// Takes the list by value: the routine needs its own copy across the wait, and may shorten it.
engine::Routine StickersBoostersDialogView::Uncover(std::vector<Albums::StickerWithRarity> received) {
  std::vector<UnknownSticker*> covered;
  // Received stickers go only to slots that have stickers, in order. If slots 0 and 2 are filled,
  // the first sticker uncovers slot 0 and the second slot 2.
  for (UnknownSticker* slot : _stickers)
    if (slot->hasStickers()) covered.push_back(slot);
  if (received.size() > covered.size()) {
    Logg::LogError("[StickersBoostersDialog] " + std::to_string(received.size()) + " stickers received for " + std::to_string(covered.size()) +
                   " slots: the others are not shown");
    received.resize(covered.size());
  }
  for (size_t i = 0; i < received.size(); ++i) {
    // The first card turns at once, as the beginning delay belongs only to the turn back.
    covered[i]->Uncover(received[i], _stickersAnim.animationsDelay * static_cast<float>(i));
    // Each id is reported while the flights are still paused, before ResumeStickerAnimations lets
    // them go on.
    if (_inGameNotificationController) _inGameNotificationController->PreventStickerAnimation(received[i].id);
  }
  auto self = weak<StickersBoostersDialogView>();
  co_await engine::WaitSeconds(RevealSeconds(received.size()));
  // The view may have gone during the wait, so from here on it is reached only through the checked
  // pointer.
  auto* view = self.get();
  if (!view) co_return;
  view->ResumeStickerAnimations();
  if (view->_receiveButton) view->_receiveButton->sceneObject()->SetActive(true);
  view->_buyButton->sceneObject()->SetActive(false);
}

void StickersBoostersDialogView::OnReceivePressed() {
  Statistic::Send("stickers_boosters_receive");
  // Blocks a second press while the stickers fly; ShowBuyAfter enables the button again.
  if (_receiveButton) _receiveButton->SetInteractable(false);
  int withStickers = 0;
  // Only cards that were really turned over fly off, and their number sets the wait before the
  // slots are filled again.
  for (UnknownSticker* slot : _stickers)
    if (slot->hasStickers() && slot->uncovered()) {
      slot->AnimatePickup();
      ++withStickers;
    }
  if (Widgets::FlyingPrizesAnimator::hasInstance())
    _stickersAnimation = Widgets::FlyingPrizesAnimator::instance()->Flush(nullptr, nullptr);
  auto self = weak<StickersBoostersDialogView>();
  // The same handle serves this wait and the one for the buy button, so a new one replaces the old
  // and OnHide can stop either.
  engine::Routines::Stop(_buttons);
  // The lambda captures nothing and gets its values as parameters on purpose. A coroutine's
  // parameters are copied into its frame, while captures would belong to the temporary lambda,
  // which is gone before the first wait ends.
  _buttons = engine::Routines::Start(this, [](engine::Weak<StickersBoostersDialogView> view, float seconds) -> engine::Routine {
    co_await engine::WaitSeconds(seconds);
    if (auto* v = view.get()) {
      StickersBoostersDialog* model = v->_model();
      // Runs 0.2 seconds per flown sticker later, so 0.8 seconds for four. Passing false makes the
      // used cards turn back to their covers with the offer now in force.
      v->Initialize(false, model ? model->notifications() : nullptr);
    }
  }(self, 0.2f * static_cast<float>(withStickers)));
}

void StickersBoostersDialogView::ShowHelp() {
  Statistic::Send("stickers_boosters_help_view");
  if (!_helpPopup) return;
  _helpPopup->sceneObject()->SetActive(true);
  // Without a target part the popup is shown for an empty rectangle.
  _helpPopup->Show(_helpTargetRect ? Utils::Extensions::GetScreenRect(_helpTargetRect) : engine::Rect{});
}

void StickersBoostersDialogView::ShowStickersPopup(engine::RectTransform*, const std::string&, const std::vector<int32_t>&) {}

void StickersBoostersDialogView::OnHide() {
  UI::AnimatedAppearDialogView<StickersBoostersDialog>::OnHide();
  // A hide mid-reveal must not leave the in-game flights paused.
  ResumeStickerAnimations();
  // Both routines are stopped so that neither a flight nor a delayed button change goes on in a
  // hidden dialog.
  engine::Routines::Stop(_stickersAnimation);
  engine::Routines::Stop(_buttons);
}

namespace {

// Four slots for 50 coins, covering all three rarities, with the same three possible stickers in
// each.
Albums::StickersBoosters SampleOffer() {
  Albums::StickersBoosters offer;
  offer.coins = 50;
  for (Rarity rarity : {Rarity::Common, Rarity::Common, Rarity::Rare, Rarity::Legendary}) {
    Albums::UnknownStrickers slot;
    slot.rarity = rarity;
    slot.stickers = {11, 12, 13};
    offer.stickers.push_back(slot);
  }
  return offer;
}

}  // namespace

VORL_GALLERY_SAMPLE(StickersBoostersDialog, "default", [] { return std::any(SampleOffer()); })

}  // namespace Vorl::FeatureDialogs
