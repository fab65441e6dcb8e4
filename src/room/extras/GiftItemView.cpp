#include "room/extras/GiftItemView.h"

#include <cmath>

#include "core/utils/common/Extensions.h"
#include "core/utils/text/LocalizationData.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "ui/widgets/RemoteRawImage.h"
#include "ui/widgets/effects/GiftAnimator.h"

namespace Vorl {

namespace {
uint64_t FloorTimes(uint64_t value, float factor) {
  const double v = std::floor(static_cast<double>(value) * static_cast<double>(factor));
  return v <= 0 ? 0 : static_cast<uint64_t>(v);
}
}  // namespace

void GiftItemView::OnCreated() {}

void GiftItemView::Bind() {
  if (_bound) return;
  _bound = true;
  engine::TemplateParts parts(sceneObject());
  _image = parts.Find<RemoteRawImage>("_image");
  _priceText = parts.Find<engine::Text>("_priceText");
  _pointsText = parts.Find<engine::Text>("_pointsText");
  _selected = parts.FindObject("_selected");
  _longPress = parts.Find<engine::Button>("_longPress");
  _button = sceneObject()->FindComponent<engine::Button>();
  if (_button) _button->onClick.AddListener([this] { Press(); });
  if (_longPress)
    _longPress->onClick.AddListener([this] {
      if (onLongPressed) onLongPressed(this);
    });
}

engine::RectTransform* GiftItemView::imageRect() const {
  return _image ? engine::RectTransform::Of(_image->sceneObject()) : engine::RectTransform::Of(sceneObject());
}

void GiftItemView::Press() {
  if (onPressed) onPressed(this);
}

void GiftItemView::Initialize(const Config::Gift& gift, float costMultiplier, float pointsMultiplier, bool isMyStore,
                              bool isSelected) {
  Bind();
  if (_selected) _selected->SetActive(isSelected);
  if (_hasGift && _gift.giftId == gift.giftId && std::abs(_costMultiplier - costMultiplier) < 0.001f &&
      std::abs(_pointsMultiplier - pointsMultiplier) < 0.001f && _isMyStore == isMyStore)
    return;
  const bool samePicture = _hasGift && _gift.giftId == gift.giftId;
  _gift = gift;
  _hasGift = true;
  _isMyStore = isMyStore;
  if (_image && !samePicture) _image->Load(Widgets::IGiftAnimator::GiftImageUrl(gift.giftId), 0.1f);
  UpdateCost(pointsMultiplier, costMultiplier);
}

void GiftItemView::SetPriceLabel(std::string label) {
  _priceLabel = std::move(label);
  UpdateCost(_pointsMultiplier, _costMultiplier);
}

void GiftItemView::UpdateCost(float pointsMultiplier, float costMultiplier) {
  _costMultiplier = costMultiplier;
  _pointsMultiplier = pointsMultiplier;
  _shownPrice = FloorTimes(_gift.cost, costMultiplier);
  if (_pointsText) {
    std::string points;
    if (_gift.isClanGift) {
      points = "🛡 " + std::to_string(FloorTimes(_isMyStore ? _gift.selfClanPoints : _gift.clanPoints, pointsMultiplier));
    } else if (_gift.isRelationshipGift) {
      points = "💞 " + std::to_string(FloorTimes(_gift.lovePoints, pointsMultiplier));
    } else {
      points = std::string(_gift.isContestGift ? "⭐ " : "❤ ") + std::to_string(FloorTimes(_gift.points, pointsMultiplier));
    }
    _pointsText->SetText(points);
  }
  if (_priceText) {
    if (!_priceLabel.empty())
      _priceText->SetText(_priceLabel);
    else if (_gift.freeCount > 0)
      _priceText->SetText(std::to_string(_gift.freeCount) + " " +
                          LocalizationData::instance().GetString("gift_popup_txt_pieces", "pcs"));
    else
      _priceText->SetText(Utils::Extensions::ToStringShort(_shownPrice));
  }
}

}  // namespace Vorl

namespace {
[[maybe_unused]] const bool kGiftItemViewRegistered = [] {
  engine::ComponentRegistry::Register<Vorl::GiftItemView>("GiftItemView");
  return true;
}();
}  // namespace
