/*
 * Shows one set of the album as a row: its stickers, its prizes, the button for a complete or an
 * incomplete set, and the season-pass look. Initialize is the entry point and may run many times
 * on the same row with different sets, so each step has to undo what the previous set left, by
 * hiding or rebinding. It keeps a copy of the set, from which the reward step and later sticker
 * presses read. Presses go out through the callbacks handed to Initialize, and the row itself
 * neither exchanges nor opens anything.
 */
#include "progress/inventory/AlbumStickersLine.h"

#include <algorithm>

#include "core/utils/log/Logg.h"
#include "core/utils/ui/ExtensionsLayout.h"
#include "data/config/GameConfig.h"
#include "net/records/SeasonPassRecords.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "progress/inventory/StickerRushLine.h"
#include "ui/widgets/RemoteRawImage.h"
#include "ui/widgets/RichText.h"
#include "ui/framework/DeclaredPartsBinding.h"

VORL_PART_BINDING(::RemoteRawImage);
VORL_PART_BINDING(engine::RectTransform);

namespace Vorl {

void AlbumStickersLine::OnCreated() { Bind(); }

void AlbumStickersLine::OnDestroying() {
  // The callbacks are dropped with the row, so a late press finds them empty; each handler tests
  // its callback before calling it.
  _onAdditionalInfoPressed = nullptr;
  _onExchangePressed = nullptr;
  _onExchangeInfoPressed = nullptr;
  _onPassLinePressed = nullptr;
  _onStickerPressed = nullptr;
}

void AlbumStickersLine::Bind() {
  // A list's row reports itself before its inner items and their components exist: whatever is
  // not found yet is looked for again at the next bind.
  _stickers.clear();
  // Stickers hidden by an earlier, smaller set have to be found here too, or a larger set shown
  // next would lack views for them.
  sceneObject()->FindComponentsInChildren<AlbumSticker>(_stickers, true);
  BindDeclaredParts(engine::TemplateParts(sceneObject()));
  if (!_additionalRewardButtonRect && _additionalRewardButton)
    _additionalRewardButtonRect = engine::RectTransform::Of(_additionalRewardButton->sceneObject());
}

engine::RectTransform* AlbumStickersLine::animationSource() const {
  // Where the row's reward animation starts: its own marked place if the template has one,
  // otherwise the exchange button, and null when it has neither.
  if (_animationSourceRt) return _animationSourceRt;
  return _exchangeBtn ? engine::RectTransform::Of(_exchangeBtn->sceneObject()) : nullptr;
}

void AlbumStickersLine::OnInfoPressed() {
  if (_onAdditionalInfoPressed) _onAdditionalInfoPressed(this);
}

void AlbumStickersLine::OnExchangeInfoPressed() {
  if (_onExchangeInfoPressed) _onExchangeInfoPressed(this);
}

void AlbumStickersLine::OnExchangePressed() {
  if (_onExchangePressed) _onExchangePressed(this);
}

void AlbumStickersLine::OnPassLinePressed() {
  if (_onPassLinePressed) _onPassLinePressed();
}

void AlbumStickersLine::Initialize(const Albums::Collection& collection, const Albums::CollectionStickerCollectedReadOnly* record,
                                   LinePressed onAdditionalInfoPressed, LinePressed onExchangeInfoPressed,
                                   LinePressed onExchangePressed, std::function<void()> onPassLinePressed,
                                   StickerPressed onStickerPressed, const std::vector<int32_t>& newStickers, bool isPassLine) {
  // Comes first: the loop below runs over the stickers that this finds.
  Bind();
  // A copy, because a press reads it long after this call has returned. The record, in contrast,
  // is used only during the call and is not kept.
  _collection = collection;
  _additionalGoods = collection.prizes.goods;
  _isPassLine = isPassLine;
  _onAdditionalInfoPressed = std::move(onAdditionalInfoPressed);
  _onExchangePressed = std::move(onExchangePressed);
  _onExchangeInfoPressed = std::move(onExchangeInfoPressed);
  _onPassLinePressed = std::move(onPassLinePressed);
  _onStickerPressed = std::move(onStickerPressed);
  // The set's name comes from the server: shown as typed, never as markup.
  // The collection's name is the game's own text: its tags style.
  if (_caption) _caption->SetMarkup(Widgets::RichText::GameText(collection.name));
  if (collection.stickers.size() > _stickers.size())
    Logg::LogWarning("Album set " + std::to_string(collection.collectionId) + " holds " + std::to_string(collection.stickers.size()) +
                  " stickers; the line shows the first " + std::to_string(_stickers.size()));
  // Starts true and is only ever cleared: one sticker with a count of 0 or without a record is
  // enough. Views beyond the set's size are skipped before that test, so 9 held stickers on a row
  // with 10 views still make a complete set.
  _complete = true;
  for (size_t i = 0; i < _stickers.size(); ++i) {
    AlbumSticker* view = _stickers[i];
    const bool used = i < collection.stickers.size();
    view->sceneObject()->SetActive(used);
    if (!used) continue;
    const Albums::Sticker& sticker = collection.stickers[i];
    int count = 0;
    bool isNew = false;
    // A null record means the player has nothing of this set: every count stays 0. A sticker is
    // marked new only when it is both held and named in the new ones.
    if (const Albums::CollectedStickersReadOnly* held = record ? record->Find(sticker.id) : nullptr) {
      count = held->count();
      isNew = std::find(newStickers.begin(), newStickers.end(), sticker.id) != newStickers.end();
    }
    if (count <= 0) _complete = false;
    const int column = static_cast<int>(i);
    view->sceneObject()->SetName("_sticker_" + std::to_string(sticker.id));
    // The handler keeps the column, not the sticker, and hands out the set the row holds at the
    // time of the press. It captures the row itself, so it must not be called after the row is
    // gone.
    view->Initialize(sticker, count, isNew, [this, column](AlbumSticker* pressed) {
      if (_onStickerPressed) _onStickerPressed(this, pressed, _collection, column);
    });
  }
  // A set with stickers the line cannot show is never offered for exchange from it.
  if (collection.stickers.size() > _stickers.size()) _complete = false;
  // Exactly one of the two buttons is active after this; exchangeButtonRect relies on it to find
  // the one in sight.
  if (_exchangeBtn) _exchangeBtn->sceneObject()->SetActive(_complete);
  if (_exchangeInfoBtn) _exchangeInfoBtn->sceneObject()->SetActive(!_complete);
  InitializeReward();
  InitializePassLook();
}

void AlbumStickersLine::InitializeReward() {
  const std::vector<Albums::Products>& products = _collection.prizes.products;
  if (_productCellPlaceholder) {
    _productCellPlaceholder->SetActive(!products.empty());
    // A row shows many sets as the list scrolls: the cells it made are bound again, those it
    // lacks are made, and those left over hide.
    std::vector<AlbumRewardProductCell*> cells;
    _productCellPlaceholder->FindComponentsInChildren<AlbumRewardProductCell>(cells, true);
    engine::SceneObject* prefab = engine::Prefabs::FindTemplate(sceneObject(), "_productCellPrefab");
    if (products.size() > cells.size() && !prefab) Logg::LogError("[AlbumStickersLine] the line has no _productCellPrefab");
    // Runs to the larger of the two counts. With 3 cells and 1 product, cell 0 is bound and cells
    // 1 and 2 hide; with 1 cell and 3 products, cell 0 is bound again and two are made.
    for (size_t i = 0; i < std::max(products.size(), cells.size()); ++i) {
      if (i >= products.size()) {
        cells[i]->sceneObject()->SetActive(false);
        continue;
      }
      AlbumRewardProductCell* cell = i < cells.size() ? cells[i] : nullptr;
      if (!cell) {
        engine::SceneObject* made = prefab ? engine::Instantiate(prefab, _productCellPlaceholder) : nullptr;
        cell = made ? made->FindComponent<AlbumRewardProductCell>() : nullptr;
        // Stopping here leaves no stale cell in sight: a cell is made only once the existing ones
        // are used up, so none remains to be hidden.
        if (!cell) break;
      }
      // A reused cell may have been hidden by a set with fewer products.
      cell->sceneObject()->SetActive(true);
      cell->sceneObject()->SetName("_product_" + std::to_string(static_cast<int>(products[i].productId)));
      cell->Setup(products[i]);
    }
  }
  if (_additionalReward) _additionalReward->SetActive(!_additionalGoods.empty());
}

void AlbumStickersLine::InitializePassLook() {
  const GameConfig* config = GameConfig::hasInstance() ? GameConfig::instance() : nullptr;
  const auto pass = config ? config->vorlPassConfig() : nullptr;
  // Without a pass configuration or season the player counts as not premium, so the pass row then
  // shows its locks.
  const bool premium = pass && pass->seasonInfo && pass->seasonInfo->premium;
  bool passLook = _isPassLine;
  bool locks = _isPassLine && !premium;
  // The experiment can only take the look away. With albumImprove off, the pass row shows neither
  // caption nor locks, even to a player without premium; with it on, the result equals the default
  // above.
  if (pass && pass->experimentInfo && pass->experimentInfo->iteration51) {
    const bool improve = pass->experimentInfo->iteration51->albumImprove;
    passLook = _isPassLine && improve;
    locks = passLook && !premium;
  }
  // Follows the row's kind alone, so the pass row keeps its own button picture even when the
  // experiment turns the rest of the look off.
  const std::string& sprite = _isPassLine ? _vorlPassBtnImg : _standardBtnImg;
  if (_exchangeBtnImg) _exchangeBtnImg->SetSprite(sprite);
  if (_exchangeBtnInfoImg) _exchangeBtnInfoImg->SetSprite(sprite);
  if (_vpLineCaption) _vpLineCaption->SetActive(passLook);
  // The background tints the card; a clear white leaves the card's own colour.
  if (_background) _background->SetColor(passLook ? _vpBgColor : engine::Color(1, 1, 1, 0));
  // Set both ways on every bind, since the same row may show an ordinary set after the pass one.
  for (engine::SceneObject* lock : {_lockIcon.get(), _lockIcon2.get()})
    if (lock) lock->SetActive(locks);
  if (_vpOverlayBtn) _vpOverlayBtn->sceneObject()->SetActive(locks);
}

std::vector<AlbumRewardProductCell*> AlbumStickersLine::productCells() const {
  std::vector<AlbumRewardProductCell*> cells, shown;
  if (_productCellPlaceholder) _productCellPlaceholder->FindComponentsInChildren<AlbumRewardProductCell>(cells, false);
  // Left-over cells stay under the placeholder, merely hidden, so they are filtered out here.
  for (AlbumRewardProductCell* cell : cells)
    if (cell->sceneObject()->isActive()) shown.push_back(cell);
  return shown;
}

engine::Button* AlbumStickersLine::additionalRewardButton() const { return _additionalRewardButton; }
bool AlbumStickersLine::additionalRewardShown() const { return _additionalReward && _additionalReward->isActive(); }
bool AlbumStickersLine::passCaptionShown() const { return _vpLineCaption && _vpLineCaption->isActive(); }
bool AlbumStickersLine::locksShown() const { return _lockIcon && _lockIcon->isActive(); }

engine::Rect AlbumStickersLine::exchangeButtonRect() const {
  // Falls back to the info button when the exchange button is missing or hidden; with neither, the
  // result is an empty rectangle.
  engine::Button* shown = _exchangeBtn && _exchangeBtn->sceneObject()->isActive() ? _exchangeBtn : _exchangeInfoBtn;
  const engine::RectTransform* rt = shown ? engine::RectTransform::Of(shown->sceneObject()) : nullptr;
  return rt ? Utils::Extensions::GetScreenRect(rt) : engine::Rect{};
}

engine::Rect AlbumStickersLine::additionalPrizesButtonRect() const {
  return _additionalRewardButtonRect ? Utils::Extensions::GetScreenRect(_additionalRewardButtonRect) : engine::Rect{};
}

// ---- A product cell

void AlbumRewardProductCell::Bind() {
  // Unlike the row, a cell looks for its parts only once, however often it is set up again.
  if (_bound) return;
  _bound = true;
  BindDeclaredParts(engine::TemplateParts(sceneObject()));
}

void AlbumRewardProductCell::Setup(const Albums::Products& productReward) {
  Bind();
  const GameConfig* config = GameConfig::hasInstance() ? GameConfig::instance() : nullptr;
  if (_productRewardIcon) {
    const std::string url = config ? config->GetProductImageUrl(static_cast<int>(productReward.productId), ProductSize::middle) : "";
    // The cell may have shown another product before, so without an address the picture is reset
    // rather than left as it was.
    if (url.empty()) _productRewardIcon->Reset();
    else _productRewardIcon->Load(url, 0.3f);
  }
  if (_productAmount) _productAmount->SetText("+" + std::to_string(productReward.count));
}

}  // namespace Vorl

namespace {
// Runs during static initialisation for its side effect; the value is never read. Both components
// are registered under the names given here, so a renamed class must keep its string for templates
// that use it.
[[maybe_unused]] const bool kAlbumStickersLineRegistered = [] {
  engine::ComponentRegistry::Register<Vorl::AlbumStickersLine>("AlbumStickersLine");
  engine::ComponentRegistry::Register<Vorl::AlbumRewardProductCell>("AlbumRewardProductCell");
  return true;
}();
}  // namespace
