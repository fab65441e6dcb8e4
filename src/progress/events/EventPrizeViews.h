#pragma once
// The event's prize views: one view an item of a reward bundle, made from the template of the
// bundle item's kind in the chosen look (see PrizeFactory::CreatePrizeViews).

#include <functional>
#include <string>
#include <utility>

#include "engine/loop/Scene.h"
#include "engine/ui/UiElements.h"
#include "net/records/GoodsRecords.h"
#include "progress/leagues/LeagueRewardEffect.h"
#include "progress/leagues/PrizeViews.h"
#include "ui/framework/DeclaredParts.h"
#include "ui/widgets/ProductViews.h"
#include "ui/widgets/RemoteRawImage.h"

namespace engine {
class Text;
}

namespace Vorl {

struct PrizesBasic;

class PrizeViewBase : public engine::Component, public virtual UI::DeclaredParts {
 public:
  // `idx` is the item's index in its list or, for the grouped pet rows, the pets' subtype.
  virtual void Init(const PrizesBasic& prize, int idx) = 0;
  engine::Text* titleText() const { return _titleText; }

 protected:
  void BindView();
  void SetTitle(const std::string& text);

 private:
  VORL_OPTIONAL_PART(engine::Text, _titleText);
};

// The full look: the cards of the received-reward dialog.
class PrizeViewProduct : public PrizeViewBase {
 public:
  void Init(const PrizesBasic& prize, int idx) override;
  engine::Text* amount() const { return _amount; }

 private:
  VORL_OPTIONAL_PART(UI::ProductViewAdditionalImage, _product);
  VORL_OPTIONAL_PART(engine::Text, _amount);
};

class PrizeViewGood : public PrizeViewBase {
 public:
  void Init(const PrizesBasic& prize, int idx) override;

 private:
  VORL_OPTIONAL_PART(PrizeIcon, _icon);
};

class PrizeViewPet : public PrizeViewBase {
 public:
  void Init(const PrizesBasic& prize, int idx) override;
};

class PrizeViewEffect : public PrizeViewBase {
 public:
  void Init(const PrizesBasic& prize, int idx) override;
  bool timeShown() const;

 private:
  VORL_OPTIONAL_PART(LeagueRewardEffect, _effect);
  VORL_OPTIONAL_PART(engine::SceneObject, _timePanel);
  VORL_OPTIONAL_PART(engine::Text, _time);
};

// Pieces of a collector: how many, and the effect a full collector gives, as its name.
class PrizeViewEffectPiece : public PrizeViewBase {
 public:
  void Init(const PrizesBasic& prize, int idx) override;
  bool previewShown() const;

 private:
  VORL_OPTIONAL_PART(engine::Text, _amount);
  VORL_OPTIONAL_PART(LeagueRewardEffect, _preview);
};

// The hint look: one line an item, "name — count".
class PrizeHintProduct : public PrizeViewBase {
 public:
  void Init(const PrizesBasic& prize, int idx) override;

 private:
  VORL_OPTIONAL_PART(UI::ProductViewAdditionalImage, _product);
};

class PrizeHintEffect : public PrizeViewBase {
 public:
  void Init(const PrizesBasic& prize, int idx) override;

 private:
  VORL_OPTIONAL_PART(LeagueRewardEffect, _effect);
};

// The bundle's pets of one subtype on one line, with their count.
class PrizeHintPet : public PrizeViewBase {
 public:
  void Init(const PrizesBasic& prize, int idx) override;

 private:
  VORL_OPTIONAL_PART(::RemoteRawImage, _petIcon);
};

// An effect's cell of the compact looks: the effect it shows, whose tap plays it in the preview
// (the owner's, when it gave one).
class PrizeEffectCell : public PrizeViewBase {
 public:
  using PreviewClick = std::function<void(EffectType type, EffectVersion version, int32_t id)>;
  void SetPreviewClick(PreviewClick onPreviewClick) { _onPreviewClick = std::move(onPreviewClick); }

 protected:
  // Binds the cell and shows the idx-th effect of the bundle; none when there is no such effect.
  const EffectItem* ShowEffect(const PrizesBasic& prize, int idx);
  void PreviewShown() const;
  const EffectItem& shown() const { return _shown; }

 private:
  VORL_OPTIONAL_PART(LeagueRewardEffect, _effect);
  EffectItem _shown;
  PreviewClick _onPreviewClick;
};

// The top look: the progress track's top rewards. A permanent effect shows the infinity sign, a
// timed one its whole days; a tap previews it.
class PrizeTopViewEffect : public PrizeEffectCell {
 public:
  void Init(const PrizesBasic& prize, int idx) override;
  void OnPressed();
  bool infinityShown() const { return _infinityIcon && _infinityIcon->isActive(); }

 private:
  VORL_OPTIONAL_PART(engine::SceneObject, _infinityIcon);
  VORL_OPTIONAL_BUTTON(_button, OnPressed());
};

// A good with the whole days it lasts; one that never ends shows no time.
class PrizeTopViewGood : public PrizeViewBase {
 public:
  void Init(const PrizesBasic& prize, int idx) override;

 private:
  VORL_OPTIONAL_PART(PrizeIcon, _icon);
};

// The small look: the cells of the place-range tables.
class PrizeHelixProduct : public PrizeViewBase {
 public:
  void Init(const PrizesBasic& prize, int idx) override;

 private:
  VORL_OPTIONAL_PART(UI::ProductViewAdditionalImage, _product);
};

class PrizeHelixGood : public PrizeViewBase {
 public:
  void Init(const PrizesBasic& prize, int idx) override;

 private:
  VORL_OPTIONAL_PART(PrizeIcon, _icon);
};

// A permanent effect shows the forever text in place of its duration; the preview button plays
// the effect.
class PrizeHelixEffect : public PrizeEffectCell {
 public:
  void Init(const PrizesBasic& prize, int idx) override;
  void OnPreviewPressed() { PreviewShown(); }
  bool foreverShown() const { return _foreverText && _foreverText->isActive(); }

 private:
  VORL_OPTIONAL_PART(engine::SceneObject, _foreverText);
  VORL_OPTIONAL_BUTTON(_previewBtn, OnPreviewPressed());
};

// The bundle's pets of one subtype in one cell, with their count.
class PrizeHelixPet : public PrizeViewBase {
 public:
  void Init(const PrizesBasic& prize, int idx) override;

 private:
  VORL_OPTIONAL_PART(::RemoteRawImage, _petIcon);
};

}  // namespace Vorl
