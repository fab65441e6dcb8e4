#include "ui/widgets/player/SmallButtons.h"

#include <algorithm>

#include "engine/loop/Time.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiElements.h"
#include "ui/widgets/timers/Counters.h"

namespace Vorl::Widgets {

void ButtonWithCount::Initialize(std::function<void()> onPressed, int count, const std::string& prefix) {
  _onPressed = std::move(onPressed);
  UpdateCount(count, prefix);
}

void ButtonWithCount::UpdateCount(int count, const std::string& prefix) {
  if (_counter) _counter->UpdateCount(count, prefix, "");
}

void ButtonWithCount::OnButtonPressed() {
  if (_onPressed) _onPressed();
}

void CityCountry::Setup(const std::string& city, const std::string& country, bool isMe, bool isHide) {
  gameObject()->SetActive((!city.empty() || !country.empty()) && !(isMe && isHide));
  if (_city) _city->SetText(city.empty() ? std::string() : country.empty() ? city : city + ", ");
  if (_country) _country->SetText(country);
}

void ImageFillProgressBar::SetProgress(int current, int max, const std::string& delimiter) {
  // A maximum of 0 (nothing to reach yet) shows an empty bar rather than a division by zero.
  const float fill = max > 0 ? std::clamp(static_cast<float>(current) / static_cast<float>(max), 0.0f, 1.0f) : 0.0f;
  if (_progressImage) _progressImage->SetFillAmount(fill);
  const std::string text = std::to_string(current) + delimiter + std::to_string(max);
  if (_progressText) _progressText->SetText(text);
  if (_progressMaskText) _progressMaskText->SetText(text);
}

void ProgressBar::SetProgress(float progress, bool force) {
  if (!_back || !_progress) return;
  _backWidth = _back->width();
  _backHeight = _back->height();
  _clampProgress = std::clamp(progress, 0.0f, 1.0f);
  if (force) {
    _isAnimated = false;
    _progress->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, _clampProgress * _backWidth);
    return;
  }
  _animTime = 0;
  _isAnimated = true;
}

void ProgressBar::Update() {
  if (!_isAnimated || _duration <= 0 || !_progress) return;
  _animTime += engine::Time::deltaTime() / _duration;
  _progress->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal,
                                       _backWidth * std::clamp(_animTime, 0.0f, 1.0f) * _clampProgress);
  _progress->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, _backHeight);
  if (_animTime > 1) _isAnimated = false;
}

}  // namespace Vorl::Widgets

namespace {
[[maybe_unused]] const bool kRegistered = [] {
  using namespace Vorl::Widgets;
  engine::ComponentRegistry::Register<ButtonWithCount>("ButtonWithCount");
  engine::ComponentRegistry::Register<CityCountry>("CityCountry");
  engine::ComponentRegistry::Register<ImageFillProgressBar>("ImageFillProgressBar");
  engine::ComponentRegistry::Register<ProgressBar>("ProgressBar");
  return true;
}();
}  // namespace
