/*
 * Fills a shop cell from a gift record and passes its taps and long presses to the owner's
 * callbacks. Initialize binds the template, stores the gift, switches the icons and the free or
 * paid look, then hands over to UpdateCost, which writes the numbers. The stored gift, factors and
 * cost text let the captions be rewritten later without a new record.
 */
#include "room/extras/GiftItemView.h"

#include <cmath>

#include "core/utils/common/Extensions.h"
#include "core/utils/text/LocalizationData.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "ui/widgets/RemoteRawImage.h"
#include "room/extras/GiftAnimator.h"
#include "ui/framework/DeclaredPartsBinding.h"

VORL_PART_BINDING(engine::Text);
VORL_PART_BINDING(::RemoteRawImage);

namespace Vorl {

namespace {
// Scales in double and drops the fraction: 15 times 1.5 is 22.5 and gives 22. A zero or negative
// product gives 0, so the unsigned cast never sees a negative.
uint64_t FloorTimes(uint64_t value, float factor) {
  const double v = std::floor(static_cast<double>(value) * static_cast<double>(factor));
  return v <= 0 ? 0 : static_cast<uint64_t>(v);
}
}  // namespace

void GiftItemView::OnCreated() {}

// The guard also keeps the click listener single; a second one would call onPressed twice per tap.
void GiftItemView::Bind() {
  if (_bound) return;
  _bound = true;
  BindDeclaredParts(engine::TemplateParts(sceneObject()));
  _button = sceneObject()->FindComponent<engine::Button>();
  if (_button) _button->onClick.AddListener([this] { OnPressed(); });
}

engine::RectTransform* GiftItemView::imageRect() const {
  return _image ? engine::RectTransform::Of(_image->sceneObject()) : engine::RectTransform::Of(sceneObject());
}

void GiftItemView::OnPressed() {
  if (onPressed) onPressed(this);
}

void GiftItemView::OnLongPressed() {
  if (onLongPressed) onLongPressed(this);
}

// The first flag that matches wins: clan, then relationship, then contest, with the heart for the
// rest.
engine::Text* GiftItemView::pointsCaption() const {
  if (_gift.isClanGift) return _clanCaption;
  if (_gift.isRelationshipGift) return _loveCaption;
  return _gift.isContestGift ? _starCaption : _heartCaption;
}

void GiftItemView::Initialize(const Config::Gift& gift, float costMultiplier, float pointsMultiplier, bool isMyStore,
                              bool isSelected) {
  Bind();
  // Set before the early return, because selection can change while the gift and factors stay the
  // same.
  if (_selection) _selection->SetActive(isSelected);
  if (_hasGift && _gift.giftId == gift.giftId && std::abs(_costMultiplier - costMultiplier) < _threshhold &&
      std::abs(_pointsMultiplier - pointsMultiplier) < _threshhold && _isMyStore == isMyStore)
    return;
  // Compared before _gift is overwritten; afterwards the ids would always match and no new picture
  // would load.
  const bool samePicture = _hasGift && _gift.giftId == gift.giftId;
  _gift = gift;
  _hasGift = true;
  _isMyStore = isMyStore;
  if (_image && !samePicture) _image->Load(Widgets::IGiftAnimator::GiftImageUrl(gift.giftId), 0.1f);
  const bool plain = !gift.isContestGift && !gift.isClanGift && !gift.isRelationshipGift;
  if (_heartIcon) _heartIcon->SetActive(plain);
  if (_starIcon) _starIcon->SetActive(gift.isContestGift);
  if (_clanIcon) _clanIcon->SetActive(gift.isClanGift);
  if (_loveIcon) _loveIcon->SetActive(gift.isRelationshipGift);
  const bool free = gift.freeCount > 0;
  if (_costParent) _costParent->SetActive(!free);
  if (_amountCaption) {
    _amountCaption->sceneObject()->SetActive(free);
    if (free)
      _amountCaption->SetText(std::to_string(gift.freeCount) + " " +
                              LocalizationData::instance().GetString("gift_popup_txt_pieces", "pcs"));
  }
  // Points come first here but second in Initialize; both are floats, so a swap would still
  // compile.
  UpdateCost(pointsMultiplier, costMultiplier);
}

void GiftItemView::SetCostTextCaption(std::string text) {
  _costText = std::move(text);
  UpdateCost(_pointsMultiplier, _costMultiplier);
}

void GiftItemView::UpdateCost(float pointsMultiplier, float costMultiplier) {
  _costMultiplier = costMultiplier;
  _pointsMultiplier = pointsMultiplier;
  // Kept up to date even while _costText replaces the price on screen.
  _shownPrice = FloorTimes(_gift.cost, costMultiplier);
  const std::string points = Utils::Extensions::ToStringRoundShort(FloorTimes(_gift.points, pointsMultiplier));
  if (_heartCaption) _heartCaption->SetText(points);
  if (_starCaption) _starCaption->SetText(points);
  if (_clanCaption)
    _clanCaption->SetText(Utils::Extensions::ToStringRoundShort(FloorTimes(_isMyStore ? _gift.selfClanPoints : _gift.clanPoints, pointsMultiplier)));
  if (_loveCaption) _loveCaption->SetText(Utils::Extensions::ToStringRoundShort(FloorTimes(_gift.lovePoints, pointsMultiplier)));
  if (_costCaption) _costCaption->SetText(_costText.empty() ? Utils::Extensions::ToStringRoundShort(_shownPrice) : _costText);
}

}  // namespace Vorl

namespace {
[[maybe_unused]] const bool kGiftItemViewRegistered = [] {
  engine::ComponentRegistry::Register<Vorl::GiftItemView>("GiftItemView");
  return true;
}();
}  // namespace
