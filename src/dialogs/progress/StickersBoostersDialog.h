#pragma once
// The sticker booster: a row of face-down album stickers, each slot hiding one sticker of its
// rarity, sold for coins. A purchase turns the slots over one after the other to show what the
// server gave; "receive" flies them to the albums button and lays out the next offer face down.
// In-game sticker flights wait while a purchase is revealed: they resume at every end of it (the
// reveal done, a failure, the dialog hidden).

#include <any>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "engine/loop/Routine.h"
#include "engine/ui/Geometry.h"
#include "net/records/AlbumsRecords.h"
#include "ui/framework/AnimatedAppearDialogView.h"
#include "ui/framework/DialogContracts.h"
#include "ui/framework/Framework.h"
#include "ui/widgets/popups/PopupWithArrow.h"
#include "ui/framework/DeclaredParts.h"

namespace engine {
class Button;
class Image;
class OpacityGroup;
class RectTransform;
class SceneObject;
class Text;
}  // namespace engine

class RemoteRawImage;

namespace Vorl::UI {
class IStickerFlights;
}

namespace Vorl {
class PlayerStats;
namespace Utils {
class RevertAction;
}
}  // namespace Vorl

namespace Vorl::FeatureDialogs {

class StickersBoostersDialogView;

// A curve over 0..1 through its points in time order, straight between them; before the first
// point and after the last it keeps their values.
struct StickerFlipCurve {
  std::vector<std::pair<float, float>> points;
  float Evaluate(float t) const;
  // "0 0, 0.5 1, 1 0": pairs of time and value; none for text that is not such a list.
  static std::optional<StickerFlipCurve> Parse(const std::string& text);
};

// The flips' curves and timings (the template's): `rotateCurve` is the share of the half turn,
// `upDownCurve` the lift in layout units.
struct StickersAnimationParams {
  StickerFlipCurve rotateCurve{{{0.0f, 0.0f}, {1.0f, 1.0f}}};
  StickerFlipCurve upDownCurve{{{0.0f, 0.0f}, {0.5f, 24.0f}, {1.0f, 0.0f}}};
  float animationTime = 0.6f;
  float animationsBeginDelay = 0.3f;
  float animationsDelay = 0.25f;
};

// One face-down slot and its flips.
class UnknownSticker : public engine::Component, public virtual UI::DeclaredParts {
 public:
  // `stickers` empty: the slot is not part of the offer and stays inactive.
  void Initialize(const std::vector<int32_t>& stickers, float animationDelay, bool firstTime);
  void Uncover(const Albums::StickerWithRarity& sticker, float animationDelay);
  void AnimateToInitial(bool hide, float animationDelay);
  void AnimateToUncovered(int32_t stickerId, float animationDelay);
  void AnimatePickup();
  void UpdateRaritySticker();
  // A covered slot names its rarity and its possible stickers to the dialog.
  void OnClicked();
  void SetDialogView(StickersBoostersDialogView* view) { _dialogView = view; }
  bool hasStickers() const { return !_stickers.empty(); }
  bool uncovered() const { return _uncovered; }
  int32_t stickerId() const { return _stickerId; }
  Albums::UnknownStrickers::Rarity rarity() const { return _rarity; }
  void SetParams(const StickersAnimationParams& params) { _params = params; }

 protected:
  void OnCreated() override { BindParts(); }
  void OnDestroying() override;

 private:
  void BindParts();
  engine::Routine Flip(bool toUncovered, bool hide, float animationDelay, std::string url);
  void ShowFace(bool uncovered);
  VORL_OPTIONAL_PART(engine::SceneObject, _unknownImage);
  VORL_DECLARED_OPTIONAL_PART(::RemoteRawImage, _image);
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _rarenessText);
  VORL_OPTIONAL_PART(engine::SceneObject, _rarenessImage);
  // The rarities' pictures, copied onto the rarity badge.
  VORL_DECLARED_OPTIONAL_PART(engine::Image, _commonSprite);
  VORL_DECLARED_OPTIONAL_PART(engine::Image, _rareSprite);
  VORL_DECLARED_OPTIONAL_PART(engine::Image, _legendarySprite);
  engine::OpacityGroup* _canvasGroup = nullptr;
  engine::RectTransform* _rectTransform = nullptr;
  // The rest position the flips lift the card from.
  engine::Vector2 _anchoredPos;
  StickersBoostersDialogView* _dialogView = nullptr;
  std::vector<int32_t> _stickers;
  Albums::UnknownStrickers::Rarity _rarity = Albums::UnknownStrickers::Rarity::Common;
  int32_t _stickerId = 0;
  bool _uncovered = false;
  bool _bound = false;
  StickersAnimationParams _params;
  engine::RoutineHandle _animation;
};

// A slot's possible stickers in a popup: the rarity's name and the stickers, five a row, a
// separator between rows. Rows and separators are kept and used again by the next showing.
class StickerBoosterInfo : public Widgets::PopupWithArrow, public virtual UI::DeclaredParts {
 public:
  static constexpr size_t kStickersPerRow = 5;
  using Widgets::PopupWithArrow::Show;
  void Show(engine::Rect rect, const std::string& name, const std::vector<int32_t>& stickers);
  size_t shownRows() const;
  size_t shownSeparators() const;

 protected:
  void OnCreated() override;

 private:
  void BindParts();
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _name);
  VORL_OPTIONAL_PART(engine::SceneObject, _stickers);
  engine::SceneObject* _stickersRowSample = nullptr;
  engine::SceneObject* _separatorSample = nullptr;
};

// The parameter is the place it was opened from ("room", "fromMetaBanner").
// The place it was opened from, or the offer it shows.
using StickersBoostersDialogParameters = std::variant<std::string, Albums::StickersBoosters>;

class StickersBoostersDialog : public UI::ADialogWith<StickersBoostersDialogParameters, StickersBoostersDialogView> {
 public:
  VORL_UI_MODEL(StickersBoostersDialog)
  engine::Routine OnShowWith(UI::ProgressStatePtr state, const StickersBoostersDialogParameters* given) override;
  // The purchase: the price taken from the shown balance at once (given back by its undo when
  // the purchase fails), the request, then the reveal of what the server gave.
  engine::Routine BuyStickers(UI::ProgressStatePtr state);
  void OnTimerEnd();
  PlayerStats* playerStats() const;
  UI::IStickerFlights* notifications() const;
  // The offer shown: the player's, or the one a show handed (the gallery's picture).
  const Albums::StickersBoosters* offer() const;

 private:
  std::shared_ptr<Albums::StickersBoosters> _shownOffer;
};

class StickersBoostersDialogView : public UI::AnimatedAppearDialogView<StickersBoostersDialog> {
 public:
  void Initialize(bool firstTime, UI::IStickerFlights* inGameNotificationController);
  // Reveals the received stickers in slot order (ids beyond the offer's slots are left out, with
  // a log), then shows the receive button.
  engine::Routine Uncover(std::vector<Albums::StickerWithRarity> stickers);
  void OnBuyPressed();
  void OnReceivePressed();
  void ShowHelp();
  // A covered slot's possible stickers: nothing opens for them.
  void ShowStickersPopup(engine::RectTransform* rect, const std::string& name, const std::vector<int32_t>& stickers);
  void OnHide() override;
  StickerBoosterInfo* stickersInfoPopup() const { return _stickersInfoPopup; }
  // The in-game sticker flights go on (every end of a purchase calls it; twice is harmless).
  void ResumeStickerAnimations();
  const std::vector<UnknownSticker*>& stickers() const { return _stickers; }
  engine::Button* buyButton() const { return _buyButton; }
  engine::Button* receiveButton() const { return _receiveButton; }
  const StickersAnimationParams& stickersAnim() const { return _stickersAnim; }
  // Seconds from a reveal's start to its receive button, for `count` stickers.
  float RevealSeconds(size_t count) const;

 protected:
  void OnCreated() override;

 private:
  engine::Routine ShowBuyAfter(float seconds);
  VORL_BUTTON(_buyButton, OnBuyPressed());
  VORL_OPTIONAL_PART(engine::Text, _costButtonCaption);
  VORL_OPTIONAL_BUTTON(_receiveButton, OnReceivePressed());
  VORL_OPTIONAL_BUTTON(_helpButton, ShowHelp());
  VORL_OPTIONAL_PART(Widgets::PopupWithArrow, _helpPopup);
  VORL_OPTIONAL_PART(engine::RectTransform, _helpTargetRect);
  VORL_OPTIONAL_PART(StickerBoosterInfo, _stickersInfoPopup);
  VORL_OPTIONAL_BUTTON(_closeButton, HideClick());
  std::vector<UnknownSticker*> _stickers;
  std::vector<engine::SceneObject*> _stickersRows;
  StickersAnimationParams _stickersAnim;
  UI::IStickerFlights* _inGameNotificationController = nullptr;
  std::weak_ptr<char> _notificationsLife;
  engine::RoutineHandle _stickersAnimation;
  engine::RoutineHandle _buttons;
};

}  // namespace Vorl::FeatureDialogs
