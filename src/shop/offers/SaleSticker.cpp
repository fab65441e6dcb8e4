/*
 * Fills the sale sticker from a message, a time left and a type, and runs the width and fade
 * animation of the coins-bonus type. Setup binds the parts, sets the countdown and applies the
 * matching entry of `behaviours`. For CoinsBonusSale it then starts BonusAnimation, which measures
 * both texts and awaits Resize in turn to swing between the two widths. Parts that the template
 * lacks are null and are stepped over.
 */
#include "shop/offers/SaleSticker.h"

#include <algorithm>

#include "app/shell/LocalizationData.h"
#include "data/config/GameConfig.h"
#include "net/records/SalesConfigRecords.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/RectTransform.h"
#include "engine/loop/Time.h"
#include "engine/ui/UiElements.h"
#include "ui/widgets/TimerBase.h"
#include "ui/widgets/WidgetParts.h"
#include "ui/framework/DeclaredPartsBinding.h"

namespace Vorl::UI {
VORL_PART_BINDING(engine::Text);
VORL_PART_BINDING(Widgets::Timer);
VORL_PART_BINDING(engine::Image);

namespace {
std::string SaleStickerLocalized(const std::string& key, const char* fallback) {
  return Shell::LocalizationData::instance().GetString(key, fallback);
}
void Show(engine::Graphic* graphic, bool shown) {
  if (graphic) graphic->sceneObject()->SetActive(shown);
}
void Tint(engine::Graphic* graphic, engine::Color color) {
  if (graphic) graphic->SetColor(color);
}
void Fade(engine::Text* text, float alpha) {
  if (text) text->SetAlpha(std::clamp(alpha, 0.0f, 1.0f));
}
}  // namespace

std::vector<SaleSticker::Behaviour> SaleSticker::DefaultBehaviours() {
  using engine::Color;
  return {
      {Type::Orange, "", true, {}, false, Color::FromBytes(255, 140, 40), Color::white()},
      {Type::Red, "", true, {}, false, Color::FromBytes(230, 50, 80), Color::white()},
      {Type::Black, "", true, {}, false, Color::FromBytes(20, 16, 28), Color::FromBytes(255, 214, 90)},
      {Type::CoinsBonusSale, "", false, {96, 32}, true, Color::FromBytes(60, 170, 90), Color::white()},
  };
}

// Computes x * x * (3 - 2x): 0.25 gives 0.0625 * 2.5 = 0.15625. Clamping the input lets Resize
// pass a time beyond the end and still land on 1.
float SaleSticker::Curve(float t) {
  const float x = std::clamp(t, 0.0f, 1.0f);
  return std::clamp(x * x * (3.0f - 2.0f * x), 0.0f, 1.0f);
}

void SaleSticker::OnCreated() {
  BindParts();
}

void SaleSticker::BindParts() {
  engine::SceneObject* root = sceneObject();
  BindDeclaredParts(engine::TemplateParts(root));
  if (!_timerText) _timerText = _timerTextPart;
  if (!_sizeFitter && _background) _sizeFitter = _background->sceneObject()->FindComponent<engine::ContentSizeFitter>();
}

void SaleSticker::Setup(const std::string& message, int leftTime, Type type) {
  BindParts();
  _message = message;
  _type = type;
  if (_stickerText) _stickerText->SetText(message);
  sceneObject()->SetActive(!message.empty());
  if (_timer) {
    if (!_timerText) _timerText = _timer->text();
    else _timer->SetTextComponent(_timerText);
    // A countdown of 0 (or less) ends at once.
    _timer->SetEndTime(Widgets::TimerBase::Now().AddSeconds(std::max(0, leftTime)));
  }
  auto look = std::find_if(behaviours.begin(), behaviours.end(), [type](const Behaviour& b) { return b.type == type; });
  // A type without a look keeps the colours and sizes there are.
  if (look == behaviours.end()) return;
  if (_background) {
    if (!look->background.empty()) _background->SetSprite(look->background);
    _background->SetColor(look->stickerColor);
  }
  for (engine::Text* text : std::initializer_list<engine::Text*>{_stickerText, _animatedText1, _animatedText2, _timerText}) Tint(text, look->textColor);
  Show(_stickerText, !look->animated);
  Show(_timerText, !look->animated);
  Show(_animatedText1, look->animated);
  Show(_animatedText2, look->animated);
  if (_background) {
    // A fixed size needs the fitter off, or both would set the width; the bonus look depends on
    // this while Resize changes it.
    if (!look->fittingSize) {
      if (auto* rt = _background->rectTransform()) rt->SetSizeDelta(look->size);
      if (_sizeFitter) _sizeFitter->SetEnabled(false);
    } else if (_sizeFitter) {
      _sizeFitter->SetEnabled(true);
    }
  }
  if (type == Type::CoinsBonusSale) {
    // A repeated bonus Setup ends the running animation first, so that two routines don't resize
    // one background.
    StopAllRoutines();
    _bonus = StartRoutine(BonusAnimation());
  }
}

float SaleSticker::WidthFor(engine::Text* text) const {
  // The background spans the text and the border on both sides together.
  return (text ? text->preferredWidth() : 0.0f) + sizeBorder;
}

// The end values are written before the loop is left, as the curve is 1 once `elapsed` reaches
// `duration`. Going from 100 to 200 in 0.5 seconds, the width after 0.125 seconds is 100 + 100 *
// 0.15625 = 115.625. A duration of 0 sets the end values without waiting a frame.
engine::Routine SaleSticker::Resize(float from, float to, float duration, float firstFrom, float firstTo, float secondFrom,
                                    float secondTo) {
  auto* rt = _background ? _background->rectTransform() : nullptr;
  float elapsed = 0;
  while (true) {
    const float c = Curve(duration > 0 ? elapsed / duration : 1.0f);
    if (rt) rt->SetSizeDelta({from + (to - from) * c, rt->sizeDelta().y});
    Fade(_animatedText1, firstFrom + (firstTo - firstFrom) * c);
    Fade(_animatedText2, secondFrom + (secondTo - secondFrom) * c);
    if (elapsed >= duration) break;
    co_await engine::NextFrame();
    elapsed += engine::Time::deltaTime();
  }
}

// Runs until it is stopped from outside. With the default times a full swing takes 0.5 + 5 + 0.5 +
// 5 = 11 seconds.
engine::Routine SaleSticker::BonusAnimation() {
  Show(_stickerText, false);
  if (_animatedText1) _animatedText1->SetText(SaleStickerLocalized(collapsedTextKey, "Sale!"));
  if (_animatedText2) _animatedText2->SetText(SaleStickerLocalized(expandedTextKey, "coinsSaleBonus big Sale!"));
  Fade(_animatedText1, 1);
  Fade(_animatedText2, 0);
  co_await engine::NextFrame();
  // Measured once, after the texts are set; the loop keeps these widths even if a text changes
  // later.
  const float collapsed = WidthFor(_animatedText1);
  const float expanded = WidthFor(_animatedText2);
  // Setup has already applied the look's colour; a config colour that parses replaces it.
  if (GameConfig::hasInstance()) {
    if (auto bonus = GameConfig::instance()->coinsBonusSale; bonus && _background)
      if (auto color = engine::Color::ParseHtml(bonus->coinsPanelStickerColor)) _background->SetColor(*color);
  }
  auto* rt = _background ? _background->rectTransform() : nullptr;
  // Starting from the width in place, 96 with the default look, avoids a jump on the way to the
  // collapsed width.
  const float current = rt ? rt->sizeDelta().x : collapsed;
  co_await Resize(current, collapsed, animationTime, 1, 1, 0, 0);
  co_await engine::WaitSeconds(collapsedTime);
  while (true) {
    co_await Resize(collapsed, expanded, animationTime, 1, 0, 0, 1);
    co_await engine::WaitSeconds(expandedTime);
    co_await Resize(expanded, collapsed, animationTime, 0, 1, 1, 0);
    co_await engine::WaitSeconds(collapsedTime);
  }
}

}  // namespace Vorl::UI

namespace {
[[maybe_unused]] const bool kSaleStickerRegistered = [] {
  engine::ComponentRegistry::Register<Vorl::UI::SaleSticker>("SaleSticker");
  return true;
}();
}  // namespace
