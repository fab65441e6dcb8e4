#pragma once
// The box event's views: a box that the event currency opens (its price on its button, off while
// the currency does not cover it, its odds behind its information button), the bubble of a box's
// odds, and a collector of the pieces its prizes bring (a bar from 0 to its maximum).

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/loop/Scene.h"
#include "engine/ui/Geometry.h"
#include "net/records/EventContestRecords.h"
#include "ui/widgets/popups/PopupWithArrow.h"
#include "ui/framework/DeclaredParts.h"

namespace engine {
class Button;
class RectTransform;
class Text;
}  // namespace engine

class RemoteRawImage;

namespace Vorl {

class LeagueRewardEffect;

class EventBoxItemView : public engine::Component, public virtual UI::DeclaredParts {
 public:
  using InfoPressed = std::function<void(const Config::EventBox& box, engine::Rect infoRect)>;
  // The box, whether the currency covers it, what a press of its price does and what its
  // information button does (the button shows only for a box with odds to show).
  void Initialize(const Config::EventBox& eventBox, bool canOpen, std::function<void(EventBoxItemView&)> onGetRewardPressed,
                  InfoPressed onInfoPressed = nullptr);
  EventBoxType type() const { return _eventBox.type; }
  const Config::EventBox& eventBox() const { return _eventBox; }
  engine::Button* priceButton() const { return _priceButton; }
  engine::Button* infoButton() const { return _infoButton; }
  void OnInfoPressed(engine::Rect infoRect);
  // The price's press: the dialog opens the box.
  void GetRewardPressed();

 protected:
  void OnCreated() override;

 private:
  void Bind();
  // The info button's press, with the button's rectangle on screen.
  void OnInfoButtonPressed();
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _priceText);
  VORL_DECLARED_OPTIONAL_PART(::RemoteRawImage, _boxImage);
  VORL_DECLARED_OPTIONAL_PART(::RemoteRawImage, _currencyImage);
  VORL_OPTIONAL_BUTTON(_priceButton, GetRewardPressed());
  VORL_OPTIONAL_BUTTON(_infoButton, OnInfoButtonPressed());
  Config::EventBox _eventBox;
  std::function<void(EventBoxItemView&)> _onGetRewardPressed;
  InfoPressed _onInfoPressed;
};

// One group of a box's rewards: its name, what it holds and its chance, as the server wrote them.
class EventBoxProbabilityItem : public engine::Component, public virtual UI::DeclaredParts {
 public:
  void Initialize(const Config::EventBoxProbability& probability);

 private:
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _groupName);
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _rewardsText);
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _chanceText);
};

// The bubble of a box's odds: a row a group under `_content`, made from the `_prefab` template.
// A second show replaces the rows.
class EventBoxProbabilityHint : public Widgets::PopupWithArrow, public virtual UI::DeclaredParts {
 public:
  void Show(engine::Rect rect, const std::vector<Config::EventBoxProbability>& probabilities);
  using PopupWithArrow::Show;
  void Initialize(const std::vector<Config::EventBoxProbability>& probabilities);
  size_t rows() const;

 private:
  VORL_OPTIONAL_PART(engine::SceneObject, _content);
};

class PieceCollectorItemView : public engine::Component, public virtual UI::DeclaredParts {
 public:
  // The preview press of the collector's effect: its kind, version and id.
  using PreviewPressed = std::function<void(EffectType type, EffectVersion version, int32_t id)>;
  // The effect picture's opacity once the collector's reward is taken.
  static constexpr float LockedAlphaValue = 0.65f;
  // The filled share of the bar: 0 for a collector without a maximum, never above 1.
  static float Fill(uint32_t amount, uint32_t maxAmount);
  void Initialize(const Config::PieceCollector& pieceCollector, PreviewPressed onPreviewEffectPressed = nullptr);
  // The effect's preview button: the owner's preview of the effect, when it gave one.
  void OnPreviewPressed();
  engine::Button* previewButton() const { return _previewButton; }
  // A piece arrived: the bar and its count again, from the collector as it is now.
  void UpdatePiece(const Config::PieceCollector& latest);
  float fill() const { return _fill; }
  std::string progressText() const;
  float effectAlpha() const;
  // The effect a full collector gives (the first of its effects), none without effects.
  const LeagueRewardEffect* effectRewardPreview() const { return _effectShown ? _effectRewardPreview.get() : nullptr; }

 protected:
  void OnCreated() override;

 private:
  void Bind();
  void SetProgressText(const Config::PieceCollector& collector);
  void ShowProgress();
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _progressText);
  engine::RectTransform* _progressRect = nullptr;
  engine::RectTransform* _backgroundRect = nullptr;
  VORL_OPTIONAL_PART(engine::SceneObject, _effectRemoteRawImage);
  VORL_DECLARED_OPTIONAL_PART(LeagueRewardEffect, _effectRewardPreview);
  VORL_OPTIONAL_BUTTON(_previewButton, OnPreviewPressed());
  PreviewPressed _onPreviewEffectPressed;
  bool _effectShown = false;
  Config::PieceCollector _pieceCollector;
  float _fill = 0;
};

}  // namespace Vorl
