/*
 * Draws the tracks' rows, prizes, walking character and info strip from a model that the caller
 * owns. Each ladder's Initialize hands the levels to its rows, remembers the highest fully
 * progressed one and starts a Show coroutine that places or scrolls the list from the next frame
 * on. Rows pass collect presses to the dialog's callback and play the prize flight only after a
 * success. Coroutines hold their views weakly and check them again after each wait, because a
 * dialog can close at any moment. The Ocean and Space ladder has fixed rows and stores the level
 * last shown, while the sticker ladder pools its rows and stores nothing.
 */
#include "progress/pass/RewardTrackViews.h"

#include "data/player/ProductTexts.h"

#include "progress/pets/PetBoxProductView.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "core/utils/log/Logg.h"
#include "app/shell/LocalizationData.h"
#include "core/reactive/CoroutinesHost.h"
#include "data/config/GameConfig.h"
#include "net/records/RatingRecords.h"
#include "net/records/RewardRecords.h"
#include "engine/device/Preferences.h"
#include "engine/loop/Time.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Markup.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "engine/ui/UiLayout.h"
#include "progress/pass/PassViewParts.h"
#include "ui/widgets/ProductViews.h"
#include "ui/dialogs/common/DialogSupport.h"
#include "ui/widgets/RemoteRawImage.h"
#include "ui/widgets/TimerBase.h"
#include "ui/widgets/effects/FlyingPrizesAnimator.h"
#include "ui/framework/DeclaredPartsBinding.h"

VORL_PART_BINDING(engine::Image);
VORL_PART_BINDING(engine::Text);

namespace Vorl {

using Config::RewardTrackRewardStatus;
using Merovint::Utils::CoroutinesHost;
using PassViews::BindComponent;

namespace {

// Both curves map 0 to 0 and 1 to 1, and their halves meet at 0.5. A quarter of the way in time,
// InOutQuad has covered 2 * 0.0625 = 0.125 of the distance and InOutQuart only 8 * 0.0039 = 0.031,
// so the latter starts and ends more gently.
float InOutQuad(float t) { return t < 0.5f ? 2 * t * t : 1 - std::pow(-2 * t + 2, 2.0f) / 2; }
float InOutQuart(float t) { return t < 0.5f ? 8 * t * t * t * t : 1 - std::pow(-2 * t + 2, 4.0f) / 2; }

// Moves the list's vertical position to `to` over `duration` seconds along `ease`.
engine::Routine ScrollTo(engine::ScrollPane* scroll, float to, float duration, float (*ease)(float)) {
  // A missing pane ends the routine at once, and a duration of zero or less leaves the position as
  // it is.
  if (!scroll) co_return;
  auto weak = scroll->sceneObject()->weak();
  const float from = scroll->verticalNormalizedPosition();
  for (float t = 0; t < duration;) {
    co_await engine::NextFrame();
    // The pane may have been destroyed during the frame, so it is checked before each use.
    if (!weak.get()) co_return;
    t += engine::Time::deltaTime();
    // Time is capped at the full duration, so a long last frame still ends on the target instead
    // of running past it.
    scroll->SetVerticalNormalizedPosition(from + (to - from) * ease(std::min(1.0f, t / duration)));
  }
}

// Turns a row index into a scroll position, 0 at the bottom and 1 at the top: index 5 of 11 rows
// gives 5 / 10 = 0.5. A single row gives 0, which also avoids dividing by zero.
float LadderPosition(int index, size_t rows) { return rows > 1 ? static_cast<float>(index) / static_cast<float>(rows - 1) : 0.0f; }

void SetSprite(engine::Image* image, const std::string& sprite) {
  if (image) image->SetSprite(sprite);
}

}  // namespace

// ---- A level's prize

void RewardTrackPrizeView::BindParts() {
  engine::SceneObject* root = sceneObject();
  BindComponent(_productView, root, "_productView");
  BindComponent(_productsPanel, root, "_productsPanel");
  BindDeclaredParts(engine::TemplateParts(root));
}

// Only the first effect of the prize can be previewed. Without a callback, as in the sticker rows,
// the press does nothing.
void RewardTrackPrizeView::OnEffectPressed() {
  if (!_onEffectPressed || !_prizes) return;
  const std::vector<EffectItem> effects = _prizes->effects.allEffects();
  if (!effects.empty()) _onEffectPressed(effects.front());
}

void RewardTrackPrizeView::InitPrize(const std::shared_ptr<PrizesBasic>& prizes, EffectPressed onEffectPressed) {
  BindParts();
  // Returns before any field changes, so the stored prizes and callback are still those of the
  // previous call.
  if (!prizes) {
    Logg::LogWarning("RewardTrackPrizeView prizes is null!");
    return;
  }
  _prizes = prizes;
  _onEffectPressed = std::move(onEffectPressed);
  // Everything is hidden first, because a row is filled again whenever its level changes and the
  // next prize may need a different part.
  if (_productView) _productView->sceneObject()->SetActive(false);
  if (_productsPanel) _productsPanel->sceneObject()->SetActive(false);
  UI::Dialogs::SetShown(_effectView, false);
  UI::Dialogs::SetShown(_petBoxView, false);
  _shown = Shown::none;
  const bool petBox = prizes->petBox && prizes->petBox->count > 0;
  // Just one kind is shown, in this order: effect, single product, several products, pet box. A
  // prize with an effect and three products shows the effect alone. The choice is kept in _shown,
  // which later decides what flies to the player.
  if (!prizes->effects.allEffects().empty()) {
    _shown = Shown::effect;
    UI::Dialogs::SetShown(_effectView, true);
  } else if (prizes->products.size() == 1) {
    _shown = Shown::product;
    if (_productView) {
      _productView->sceneObject()->SetActive(true);
      _productView->Initialize(prizes->products.front());
    }
  } else if (prizes->products.size() >= 2) {
    _shown = Shown::products;
    if (_productsPanel) {
      _productsPanel->sceneObject()->SetActive(true);
      _productsPanel->Initialize(prizes->products);
    }
  } else if (petBox) {
    _shown = Shown::petBox;
    UI::Dialogs::SetShown(_petBoxView, true);
    if (auto* view = _petBoxView ? _petBoxView->FindComponent<PetBoxProductView>() : nullptr) view->Initialize(*prizes->petBox);
  }
}

// Prefers the product view's own rectangle, then its icon, and falls back to this object, so
// callers have a place to point at even when no product view is bound.
engine::RectTransform* RewardTrackPrizeView::productRect() const {
  if (_productView)
    if (engine::RectTransform* rect = _productView->GetRectTransform() ? _productView->GetRectTransform() : _productView->iconRectTransform()) return rect;
  return engine::RectTransform::Of(sceneObject());
}

void RewardTrackPrizeView::AddToAnimateRewards() {
  auto* animator = engine::Scene::FindFirstOfType<Widgets::FlyingPrizesAnimator>(true);
  if (!animator || !_prizes) return;
  // Follows what InitPrize put on show, so that the flight starts from the part the player sees. A
  // pet box, or nothing shown, has no flight.
  switch (_shown) {
    case Shown::products:
      // Album stickers are left out of the panel's flight; the other products each fly from their
      // own icon.
      if (_productsPanel)
        for (UI::ProductView* item : _productsPanel->activeViews())
          if (item && item->productType() != ProductType::AlbumsSticker)
            animator->Animate(item->productType(), item->iconRectTransform(), static_cast<int64_t>(item->count()), nullptr);
      break;
    case Shown::effect: {
      auto effects = _prizes->effects.allEffects();
      // An effect flies as its picture with a count of 1, since it has no product type to pass.
      if (!effects.empty())
        animator->Animate(_prizes->effects.GetEffectImgUrl(effects.front()), "all", engine::RectTransform::Of(_effectView), 1, nullptr);
      break;
    }
    case Shown::product:
      if (_productView && _productView->productType() != ProductType::Unknown)
        animator->Animate(_productView->productType(), productRect(), static_cast<int64_t>(_productView->count()), nullptr);
      break;
    default: break;
  }
}

void RewardTrackPrizeViewMove::InitPrize(const std::shared_ptr<PrizesBasic>& prizes, EffectPressed onEffectPressed, bool isMove) {
  RewardTrackPrizeView::InitPrize(prizes, std::move(onEffectPressed));
  // Set after the base call and independent of it, so the movement follows the new level's state
  // even when the prizes were null.
  _isMove = isMove;
  _time = 0;
  // At rest where the layout put it.
  for (engine::Component* part : {static_cast<engine::Component*>(_productView), static_cast<engine::Component*>(_productsPanel)})
    if (auto* rect = part ? engine::RectTransform::Of(part->sceneObject()) : nullptr) rect->SetLocalEulerZ(0);
}

void RewardTrackPrizeViewMove::Update() {
  if (!_isMove) return;
  _time += engine::Time::deltaTime();
  // A slow bob of the single product or the products panel.
  const float offset = 6.0f * std::sin(_time * 3.0f);
  // The offset runs between -6 and 6 and repeats about every 2.1 seconds (2 * pi / 3). It replaces
  // the vertical position instead of adding to it, so the height does not drift from frame to
  // frame. Hidden parts are skipped.
  for (engine::Component* part : {static_cast<engine::Component*>(_productView), static_cast<engine::Component*>(_productsPanel)})
    if (part && part->sceneObject()->isActive())
      if (auto* rect = engine::RectTransform::Of(part->sceneObject())) {
        auto p = rect->anchoredPosition();
        p.y = offset;
        rect->SetAnchoredPosition(p);
      }
}

// ---- A track row

void RewardTrackLevelView::BindParts() {
  engine::SceneObject* root = sceneObject();
  BindDeclaredParts(engine::TemplateParts(root));
  BindComponent(_prizeView, root, "_prizeView");
}

void RewardTrackLevelView::Initialize(const RewardTrackLevel& level, int index, ReceiveLevelReward onReceivePressed,
                                      EffectPressed onEffectPressed) {
  // The index and callbacks are stored before UpdateLevel, which already passes the effect
  // callback on to the prize view.
  _index = index;
  _onReceivePressed = std::move(onReceivePressed);
  _onEffectPressed = std::move(onEffectPressed);
  UpdateLevel(level);
}

void RewardTrackLevelView::UpdateLevel(const RewardTrackLevel& level) {
  BindParts();
  // The row keeps its own copy of the level, so presses and lookups do not depend on the model's
  // list staying in place.
  _level = level;
  // The last level's background wins over the effect one when a level is both.
  SetSprite(_background, level.isLastLevel ? _topBackground : level.isHasEffects() ? _effectBackground : _defaultBackground);
  if (_levelNumber) {
    _levelNumber->SetText(std::to_string(level.level));
    _levelNumber->SetColor(level.isFullProgress() ? _completedTextColor : _defaultTextColor);
  }
  const bool available = level.status == RewardTrackRewardStatus::available;
  UI::Dialogs::SetShown(_collectButton, available);
  // Makes the button usable again after an earlier collect left it off; whether it is seen depends
  // on the status alone.
  if (_collectButton) _collectButton->SetInteractable(true);
  UI::Dialogs::SetShown(_particleEffect, available);
  UI::Dialogs::SetShown(_receivedMark, level.status == RewardTrackRewardStatus::received);
  // The fill only makes sense from 0 to 1, so a progress of 1.4 shows as a full bar.
  if (_progressBar) _progressBar->SetFillAmount(std::clamp(level.progress, 0.0f, 1.0f));
  // Only a prize ready to be collected bobs.
  if (_prizeView) _prizeView->InitPrize(level.prizes, _onEffectPressed, available);
}

// A row's collect press: one request at a time (the button waits for the answer); the received
// mark and the prizes' flight come only once the prize is granted, and a refusal can be pressed
// again. A prize taken leaves the button off until the row shows its level again.
template <class Row>
void PressReceive(Row* row) {
  if (!row->_onReceivePressed) return;
  auto self = row->template weak<Row>();
  // The callback and the level are copied into the request, so filling the row anew in the
  // meantime does not change which level is asked for.
  row->_presses.StartCallback(
      row->_collectButton,
      [self, receive = row->_onReceivePressed, level = row->_level](std::function<void()> done,
                                                                     std::function<void(const std::string&)> failed) {
        receive(level, [self, done, failed](bool success) {
          if (!success) return failed("refused");
          // Finishes the request before looking at the row, so it is closed even when the row was
          // destroyed while waiting.
          done();
          Row* shown = self.get();
          if (!shown) return;
          UI::Dialogs::SetShown(shown->_receivedMark, true);
          if (shown->_prizeView) shown->_prizeView->AddToAnimateRewards();
        });
      },
      UI::RequestControls::Holder{nullptr, [self] { return self.get() != nullptr; }});
}

void RewardTrackLevelView::OnReceivePressed() { PressReceive(this); }

bool RewardTrackLevelView::isRewardMove() const { return _level.status == RewardTrackRewardStatus::available; }
// These read what the widgets show at present, not the stored level, so they also notice the mark
// set straight after a collect.
bool RewardTrackLevelView::collectShown() const { return PassViews::IsShown(_collectButton); }
bool RewardTrackLevelView::receivedShown() const { return PassViews::IsShown(_receivedMark); }
const std::string& RewardTrackLevelView::background() const {
  // Static, because the function returns a reference that must stay valid when there is no image.
  static const std::string kNone;
  return _background ? _background->sprite() : kNone;
}

// ---- The walking character

void RewardTrackAnimationCharacter::BindParts() {
  BindDeclaredParts(engine::TemplateParts(sceneObject()));
  // The search is only a fallback for a layout that does not declare the animator.
  if (!_animation) _animation = sceneObject()->FindComponentInChildren<engine::Animator>(true);
}

void RewardTrackAnimationCharacter::OnDestroying() { CoroutinesHost::StopCoroutine(_walk); }

// The character's place on the ladder is the height of its container, which grows as it climbs.
float RewardTrackAnimationCharacter::height() const { return _container ? _container->sizeDelta().y : 0; }

void RewardTrackAnimationCharacter::SetPosition(float position) {
  BindParts();
  // A walk still running would overwrite the new height on its next frame.
  CoroutinesHost::StopCoroutine(_walk);
  if (!_container) return;
  auto size = _container->sizeDelta();
  // OFFSET is added to every position, here and in the walk. Row index 3 therefore means a height
  // of 3 * ONE_LEVEL_HEIGHT + OFFSET.
  size.y = position + OFFSET;
  _container->SetSizeDelta(size);
}

float RewardTrackAnimationCharacter::MoveToTargetAnimation(float position) {
  BindParts();
  const float from = height();
  const float dy = position + OFFSET - from;
  // The time grows with the distance in either direction, and moveSpeed is the seconds taken per
  // level height. Three levels up take moveSpeed * (3 + OFFSET / ONE_LEVEL_HEIGHT). The result is
  // returned so that the list can scroll for just as long.
  const float duration = moveSpeed * (std::abs(dy) + OFFSET) / ONE_LEVEL_HEIGHT;
  CoroutinesHost::StopCoroutine(_walk);
  // The start height was read before the old walk was stopped, so a new target continues from
  // wherever the character stands.
  _walk = CoroutinesHost::StartCoroutine(Walk(from, from + dy, duration));
  return duration;
}

engine::Routine RewardTrackAnimationCharacter::Walk(float from, float to, float duration) {
  auto self = weak<RewardTrackAnimationCharacter>();
  if (_animation) _animation->SetTrigger(ACTION_STATE);
  for (float t = 0; t < duration;) {
    co_await engine::NextFrame();
    auto* me = self.get();
    // The view or its container may have gone during the frame; the walk then ends without
    // touching either.
    if (!me || !me->_container) co_return;
    t += engine::Time::deltaTime();
    auto size = me->_container->sizeDelta();
    size.y = from + (to - from) * InOutQuad(std::min(1.0f, t / duration));
    me->_container->SetSizeDelta(size);
  }
  if (auto* me = self.get(); me && me->_animation) me->_animation->SetTrigger(IDLE_STATE);
}

// ---- The Ocean and Space ladder

void RewardTrackView::BindParts() {
  if (!_scroll) _scroll = sceneObject()->FindComponentInChildren<engine::ScrollPane>(true);
  if (!_character) _character = sceneObject()->FindComponentInChildren<RewardTrackAnimationCharacter>(true);
  // The rows are part of the layout, so they are collected and sorted once and reused by each
  // later Initialize.
  if (!_rows.empty()) return;
  sceneObject()->FindComponentsInChildren<RewardTrackLevelView>(_rows, true);
  // Rows named "_level<n>" stand for level n of the ladder, whatever their place in the layout.
  auto number = [](const RewardTrackLevelView* row) {
    const std::string& name = row->sceneObject()->name();
    // The digits start after the six characters of the prefix: "_level12" gives 12. Comparing
    // numbers puts level 10 after level 2, which comparing names would not. Names without the
    // prefix give 0 and sort to the front in their layout order.
    return name.rfind("_level", 0) == 0 ? std::atoi(name.c_str() + 6) : 0;
  };
  std::stable_sort(_rows.begin(), _rows.end(), [&](auto* a, auto* b) { return number(a) < number(b); });
}

void RewardTrackView::OnDestroying() { CoroutinesHost::StopCoroutine(_show); }

void RewardTrackView::Initialize(RewardTrackModel* model, ReceiveLevelReward onReceivePressed, EffectPressed onEffectPressed,
                                 bool needScroll) {
  BindParts();
  // Kept as a plain pointer and read again by Show after the frame has passed, so the caller must
  // keep the model alive while the view uses it.
  _model = model;
  isNeedScroll = needScroll;
  _targetView = nullptr;
  if (!_model) return;
  for (size_t i = 0; i < _rows.size(); ++i) {
    RewardTrackLevelView* row = _rows[i];
    // Rows beyond the model's levels are hidden. Levels beyond the rows have no place to show, so
    // the layout sets the longest possible ladder.
    if (i >= _model->levels.size()) {
      row->sceneObject()->SetActive(false);
      continue;
    }
    row->sceneObject()->SetActive(true);
    row->Initialize(_model->levels[i], static_cast<int>(i), onReceivePressed, onEffectPressed);
    // Each match overwrites the one before, so the target is the last full row. With levels 1 to 3
    // full and 4 partly done it is the row of level 3; with none full it stays null and the
    // character does not walk.
    if (_model->levels[i].isFullProgress()) _targetView = row;
  }
  // An earlier Show would go on to move the same list and character, so it is stopped before the
  // new one starts.
  CoroutinesHost::StopCoroutine(_show);
  _show = CoroutinesHost::StartCoroutine(Show());
}

engine::Routine RewardTrackView::Show() {
  auto self = weak<RewardTrackView>();
  co_await engine::NextFrame();
  RewardTrackView* view = self.get();
  if (!view) co_return;
  // Hidden rows must not count, or the scroll positions would be worked out for a longer ladder
  // than the one on screen.
  const size_t rows = std::min(view->_rows.size(), view->_model ? view->_model->levels.size() : 0);
  const int stored = view->LoadLevelFromPlayerPrefs();
  if (!view->isNeedScroll) {
    // Opens where the player last saw the character, so the walk below shows what was gained
    // since. A stored level with no row, such as the default 0, opens at the bottom.
    if (RewardTrackLevelView* row = view->TyrGetLevelViewById(stored)) {
      if (view->_scroll) view->_scroll->SetVerticalNormalizedPosition(LadderPosition(row->index(), rows));
      if (view->_character) view->_character->SetPosition(row->index() * RewardTrackAnimationCharacter::ONE_LEVEL_HEIGHT);
    } else if (view->_scroll) {
      view->_scroll->SetVerticalNormalizedPosition(0);
    }
  } else {
    // A showing the player must sit through: a look up the whole ladder, back to the bottom.
    co_await engine::WaitSeconds(1.0f);
    view = self.get();
    if (!view) co_return;
    // Runs as a separate coroutine, so this one waits the same four seconds before going on.
    // Stopping _show does not stop the scroll; it ends by itself once the pane is gone.
    CoroutinesHost::StartCoroutine(ScrollTo(view->_scroll, 0, 4.0f, InOutQuad));
    co_await engine::WaitSeconds(4.0f);
    view = self.get();
    if (!view) co_return;
  }
  RewardTrackLevelView* target = view->_targetView;
  // Nothing to walk when no level is full or the character already stood on the target at the last
  // showing.
  if (!target || target->levelId() == stored) co_return;
  co_await engine::WaitSeconds(0.5f);
  view = self.get();
  if (!view || !target) co_return;
  // The character's walking time also drives the scroll, so both arrive together. With levels
  // numbered from 1, going from stored level 2 to level 5 of 11 means a walk to index 4 and a
  // scroll to 4 / 10 = 0.4.
  const float duration =
      view->_character ? view->_character->MoveToTargetAnimation(target->index() * RewardTrackAnimationCharacter::ONE_LEVEL_HEIGHT) : 0.0f;
  CoroutinesHost::StartCoroutine(ScrollTo(view->_scroll, LadderPosition(target->index(), rows), duration, InOutQuart));
  // Stored as the walk starts, so closing the dialog halfway does not replay it next time.
  view->SaveLevelToPlayerPrefs(target->levelId());
}

void RewardTrackView::UpdateLevelView(const RewardTrackLevel& level) {
  // A level without a visible row is ignored.
  if (RewardTrackLevelView* row = TyrGetLevelViewById(level.level)) row->UpdateLevel(level);
}

RewardTrackLevelView* RewardTrackView::TyrGetLevelViewById(int32_t levelId) const {
  for (RewardTrackLevelView* row : _rows)
    if (row->sceneObject()->isActive() && row->levelId() == levelId) return row;
  return nullptr;
}

// Gives 0 both without a model and when nothing has been stored under the model's key.
int RewardTrackView::LoadLevelFromPlayerPrefs() const { return _model ? engine::Preferences::GetInt(_model->GetPlayerPrefsLevelKey(), 0) : 0; }

void RewardTrackView::SaveLevelToPlayerPrefs(int32_t levelId) const {
  if (_model) engine::Preferences::SetInt(_model->GetPlayerPrefsLevelKey(), levelId);
}

// ---- The info strip

void RewardTrackDialogInfoView::BindParts() {
  engine::SceneObject* root = sceneObject();
  BindDeclaredParts(engine::TemplateParts(root));
  BindComponent(_productIcon, root, "_productIcon");
  BindComponent(_timer, root, "_timer");
}

void RewardTrackDialogInfoView::Initialize(const RewardTrackModel& model, bool isQuestsAvailable, std::function<void()> onButtonPressed) {
  BindParts();
  _onButtonPressed = std::move(onButtonPressed);
  const bool space = model.eventType == RewardTrackEventType::Space;
  // Any event type other than Space is shown with the Ocean points.
  const ProductType points = space ? ProductType::RewardTrackSpacePoint : ProductType::RewardTrackOceanPoint;
  auto* config = GameConfig::hasInstance() ? GameConfig::instance() : nullptr;
  // A product as a picture inside the sentence; only the content hosts' pictures show. Where none
  // may show, the product's own icon stands in it, so the sentence never lacks its word.
  auto inlineImage = [config](ProductType type) {
    const std::string url = config ? config->GetProductImageUrl(static_cast<int>(type), ProductSize::small) : std::string();
    // The address is placed between double quotes in the markup, so one that contains a quote
    // itself would end the attribute early. It is replaced by the icon text, as is an empty or
    // disallowed address.
    if (url.empty() || url.find('"') != std::string::npos || !engine::Markup::IsImageAddressAllowed(url))
      return engine::Markup(Utils::Extensions::ProductToTextWithImages(type));
    return engine::Markup("<url=\"" + url + "\">");
  };
  using engine::Markup;
  // With tasks, the sentence names the track's own points as what the tasks give. Without them it
  // names the product to gather, targetProductId, and then the points it turns into, so the two
  // branches fill {product} with different products.
  if (isQuestsAvailable) {
    if (_descriptionText)
      _descriptionText->SetMarkup(Markup::Format(UI::Dialogs::Loc("ostrel_reward_track_task_description", "Complete tasks to collect {product}"),
                                                 {{"{product}", inlineImage(points)}}));
    if (_buttonText) _buttonText->SetText(UI::Dialogs::Loc("ostrel_go_to_tasks", "Go to tasks"));
  } else {
    // The name stands in the middle of the sentence, hence the lower case.
    const std::string name = PassViews::ToLower(space ? UI::Dialogs::Loc("ostrel_product_space_title", "Crystals")
                                                      : UI::Dialogs::Loc("ostrel_product_ocean_title", "Shells"));
    if (_descriptionText)
      _descriptionText->SetMarkup(Markup::Format(UI::Dialogs::Loc("ostrel_reward_track_league_description", "Get {product} to collect {productName}"),
                                                 {{"{product}", inlineImage(model.targetProductId)}, {"{productName}", name}}));
    if (_buttonText) _buttonText->SetText(UI::Dialogs::Loc("ostrel_go_to_room", "Go to room"));
  }
  // The finish time is in Unix seconds and has to be marked as UTC, or the timer would be off by
  // the player's time zone.
  if (_timer) _timer->SetEndTime(Utils::DateTime::FromUnixSeconds(model.GetFinishTime(), Utils::DateTimeKind::Utc));
  if (_productIcon && config) _productIcon->Load(config->GetProductImageUrl(static_cast<int>(points), ProductSize::small), 0.3f);
  if (_countText) _countText->SetText(std::to_string(model.currentPoints) + "/" + std::to_string(model.maxPoints));
}

void RewardTrackDialogInfoView::OnButtonPressed() {
  if (_onButtonPressed) _onButtonPressed();
}

// ---- A sticker row

void StickerRushLevelView::BindParts() {
  engine::SceneObject* root = sceneObject();
  BindDeclaredParts(engine::TemplateParts(root));
  BindComponent(_prizeView, root, "_prizeView");
  // BindParts runs at every level update, so the listener is added only when the button is first
  // found. Otherwise each update would add one more, and a single press would be reported several
  // times.
  if (!_itemButton) {
    _itemButton = root->FindComponent<engine::Button>();
    if (_itemButton) _itemButton->onClick.AddListener([self = weak<StickerRushLevelView>()] {
      if (auto* row = self.get()) row->OnItemPressed();
    });
  }
}

void StickerRushLevelView::Initialize(const RewardTrackLevel& level, int index, ReceiveLevelReward onReceivePressed, LevelPressed onItemPressed) {
  // Needed before UpdateLevel, which uses the index to decide on the progress piece.
  _index = index;
  _onReceivePressed = std::move(onReceivePressed);
  _onItemPressed = std::move(onItemPressed);
  UpdateLevel(level);
}

void StickerRushLevelView::UpdateLevel(const RewardTrackLevel& level) {
  BindParts();
  _level = level;
  const bool locked = level.status == RewardTrackRewardStatus::locked;
  const bool available = level.status == RewardTrackRewardStatus::available;
  // The current background needs a level that is both current and locked. Once its prize is
  // available or received, the status decides instead.
  SetSprite(_background, level.isCurrentLevel && locked ? _currentBackground
                         : level.status == RewardTrackRewardStatus::received ? _receivedBackground
                         : available                                          ? _availableBackground
                                                                              : _lockedBackground);
  if (_levelNumber) _levelNumber->SetText(std::to_string(level.level));
  UI::Dialogs::SetShown(_collectButton, available);
  if (_collectButton) _collectButton->SetInteractable(true);
  UI::Dialogs::SetShown(_rewardShine, available);
  UI::Dialogs::SetShown(_receivedMark, level.status == RewardTrackRewardStatus::received);
  // The level being worked on is still locked by status but shows no lock.
  UI::Dialogs::SetShown(_lockedMark, locked && !level.isCurrentLevel);
  // The first row has no level before it to be joined to, so its progress piece is hidden.
  UI::Dialogs::SetShown(_progressBack, _index != 0);
  // Available and received levels both count as reached.
  UI::Dialogs::SetShown(_fullProgress, !locked);
  // No effect callback here: the whole row is a button and reports its level instead.
  if (_prizeView) _prizeView->InitPrize(level.prizes, nullptr);
}

void StickerRushLevelView::OnReceivePressed() { PressReceive(this); }

void StickerRushLevelView::OnItemPressed() {
  if (_onItemPressed) _onItemPressed(_level);
}

engine::RectTransform* StickerRushLevelView::productRect() const { return _prizeView ? _prizeView->productRect() : nullptr; }
bool StickerRushLevelView::collectShown() const { return PassViews::IsShown(_collectButton); }
bool StickerRushLevelView::receivedShown() const { return PassViews::IsShown(_receivedMark); }
bool StickerRushLevelView::lockedShown() const { return PassViews::IsShown(_lockedMark); }
bool StickerRushLevelView::progressBackShown() const { return PassViews::IsShown(_progressBack); }
const std::string& StickerRushLevelView::background() const {
  static const std::string kNone;
  return _background ? _background->sprite() : kNone;
}

// ---- The sticker ladder

void StickerRushView::BindParts() {
  if (!_scroll) _scroll = sceneObject()->FindComponentInChildren<engine::ScrollPane>(true);
  BindDeclaredParts(engine::TemplateParts(sceneObject()));
  // The rows already in the layout fill the pool once. Both lists must be empty for that: with
  // every row in use the pool alone is empty too, and collecting again would put those rows in
  // twice and give one row two levels.
  if (_content && _pool.empty() && _levelViews.empty())
    for (engine::SceneObject* child : _content->children())
      if (auto* row = child->FindComponent<StickerRushLevelView>()) _pool.push_back(row);
}

void StickerRushView::OnDestroying() { CoroutinesHost::StopCoroutine(_show); }

void StickerRushView::Initialize(RewardTrackModel* model, ReceiveLevelReward onReceivePressed, LevelPressed onItemPressed, bool needScroll) {
  BindParts();
  _model = model;
  isNeedScroll = needScroll;
  _currentView = nullptr;
  // The rows go back to the pool hidden, so those a shorter ladder does not need stay out of
  // sight.
  for (StickerRushLevelView* row : _levelViews) {
    row->sceneObject()->SetActive(false);
    _pool.push_back(row);
  }
  _levelViews.clear();
  if (!_model) return;
  for (size_t i = 0; i < _model->levels.size(); ++i) {
    StickerRushLevelView* row = nullptr;
    // Pooled rows are used up first and new ones are made from the template only when the pool
    // runs out, so the pool grows to the longest ladder shown.
    if (!_pool.empty()) {
      row = _pool.front();
      _pool.erase(_pool.begin());
    } else if (engine::SceneObject* made = _content ? engine::Prefabs::Instantiate(_rowTemplate, _content) : nullptr) {
      row = made->FindComponent<StickerRushLevelView>();
    }
    // A level is left out when no row could be made for it, for example without a content object.
    if (!row) continue;
    row->sceneObject()->SetActive(true);
    row->Initialize(_model->levels[i], static_cast<int>(i), onReceivePressed, onItemPressed);
    // The last level ends at the top.
    row->sceneObject()->SetSiblingIndex(0);
    _levelViews.push_back(row);
    // Ends as the last full level, which is where Show places the list.
    if (_model->levels[i].isFullProgress()) _currentView = row;
  }
  CoroutinesHost::StopCoroutine(_show);
  _show = CoroutinesHost::StartCoroutine(Show());
}

engine::Routine StickerRushView::Show() {
  auto self = weak<StickerRushView>();
  co_await engine::NextFrame();
  StickerRushView* view = self.get();
  if (!view) co_return;
  // Without the forced look the list jumps straight to the current row, or to the bottom when no
  // level is full. There is no character and no stored level here.
  if (!view->isNeedScroll) {
    if (view->_scroll)
      view->_scroll->SetVerticalNormalizedPosition(view->_currentView ? LadderPosition(view->_currentView->index(), view->_levelViews.size()) : 0.0f);
    co_return;
  }
  co_await engine::WaitSeconds(1.0f);
  view = self.get();
  if (!view) co_return;
  // The list starts from wherever the layout left it and slides to the bottom over four seconds.
  CoroutinesHost::StartCoroutine(ScrollTo(view->_scroll, 0, 4.0f, InOutQuad));
  co_await engine::WaitSeconds(4.0f);
}

void StickerRushView::UpdateLevelView(const RewardTrackLevel& level) {
  if (StickerRushLevelView* row = TyrGetLevelViewById(level.level)) row->UpdateLevel(level);
}

StickerRushLevelView* StickerRushView::TyrGetLevelViewById(int32_t levelId) const {
  // No check for active rows is needed, since this list holds only the rows in use; the hidden
  // ones are in the pool.
  for (StickerRushLevelView* row : _levelViews)
    if (row->levelId() == levelId) return row;
  return nullptr;
}

}  // namespace Vorl

namespace {
// The value is never read: its initializer runs while the program starts and registers each view
// under the name given. A new view class in these sources needs its own line here to be found by
// name.
[[maybe_unused]] const bool kRewardTrackViewsRegistered = [] {
  engine::ComponentRegistry::Register<Vorl::RewardTrackPrizeView>("RewardTrackPrizeView");
  engine::ComponentRegistry::Register<Vorl::RewardTrackPrizeViewMove>("RewardTrackPrizeViewMove");
  engine::ComponentRegistry::Register<Vorl::RewardTrackLevelView>("RewardTrackLevelView");
  engine::ComponentRegistry::Register<Vorl::RewardTrackAnimationCharacter>("RewardTrackAnimationCharacter");
  engine::ComponentRegistry::Register<Vorl::RewardTrackView>("RewardTrackView");
  engine::ComponentRegistry::Register<Vorl::RewardTrackDialogInfoView>("RewardTrackDialogInfoView");
  engine::ComponentRegistry::Register<Vorl::StickerRushLevelView>("StickerRushLevelView");
  engine::ComponentRegistry::Register<Vorl::StickerRushView>("StickerRushView");
  return true;
}();
}  // namespace
