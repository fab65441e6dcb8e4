#pragma once
// The sale sticker of the league screen: one sticker at a time, for the sale that doubles league
// points now (the pets' combined sale, the pets' own multiplier or the double league-points
// sale), with its countdown; a tap opens that sale's dialog. The sticker album's own x2 sticker is
// the same kind of view.

#include <cstdint>
#include <memory>
#include <string>

#include "engine/loop/Scene.h"
#include "ui/framework/DeclaredParts.h"

namespace engine {
class Animator;
class Text;
}  // namespace engine

namespace Vorl::Widgets {
class Timer;
}

namespace Vorl {

struct TimedSale;

// One kind of sticker; the provider's timer counts down to its sale's end.
class SaleStickerLeagueBase {
 public:
  // `timer` is the provider's field, found once the sticker's parts exist.
  explicit SaleStickerLeagueBase(Widgets::Timer* const* timer) : _timer(timer) {}
  virtual ~SaleStickerLeagueBase() = default;
  // Whether this kind's sale runs now.
  virtual bool IsAvailable() const = 0;
  // Sets the countdown to the sale's end.
  virtual void Setup() = 0;
  virtual void OnClickSaleSticker() = 0;
  virtual const char* name() const = 0;

 protected:
  void SetEndTime(int64_t unixSeconds) const;
  Widgets::Timer* const* _timer;
};

class CombinedXnSaleStickerLeague : public SaleStickerLeagueBase {
 public:
  using SaleStickerLeagueBase::SaleStickerLeagueBase;
  bool IsAvailable() const override;
  void Setup() override;
  void OnClickSaleSticker() override;
  const char* name() const override { return "CombinedXnSaleStickerLeague"; }
};

class PetXnSaleStickerLeague : public SaleStickerLeagueBase {
 public:
  using SaleStickerLeagueBase::SaleStickerLeagueBase;
  bool IsAvailable() const override;
  void Setup() override;
  void OnClickSaleSticker() override;
  const char* name() const override { return "PetXnSaleStickerLeague"; }
};

class SaleX2StickerLeague : public SaleStickerLeagueBase {
 public:
  SaleX2StickerLeague(Widgets::Timer* const* timer, const TimedSale* sale) : SaleStickerLeagueBase(timer), _sale(sale) {}
  bool IsAvailable() const override;
  void Setup() override;
  void OnClickSaleSticker() override;
  const char* name() const override { return "SaleX2StickerLeague"; }

 private:
  const TimedSale* _sale;
};

class LeagueStickerProvider : public engine::Component, public virtual UI::DeclaredParts {
 public:
  // The double league-points sale the third sticker follows (none where no sales run).
  void SetSale(const TimedSale* sale);
  // Shows the first sticker whose sale runs, in the order combined, pets, double sale; hides
  // without one.
  void Setup();
  void Hide();
  void OnClickSaleSticker();
  bool isShown() const;
  // The shown sticker's kind, or none.
  const SaleStickerLeagueBase* shown() const { return isShown() ? _current : nullptr; }

 protected:
  void OnCreated() override;

 private:
  void Bind();
  void ResolveTimer();
  void SetVisible(bool visible);
  bool _bound = false;
  Widgets::Timer* _timer = nullptr;
  engine::Animator* _animator = nullptr;
  // The sticker's button, or the provider's own.
  VORL_BUTTON_OR_OWN(_stickerButton, OnClickSaleSticker());
  const TimedSale* _sale = nullptr;
  std::unique_ptr<SaleStickerLeagueBase> _stickers[3];
  SaleStickerLeagueBase* _current = nullptr;
  bool _visible = false;
};

// The sticker album's x2 sticker: its text names the sale's coefficient.
class SaleStickerAlbumStickers : public engine::Component, public virtual ::Vorl::UI::DeclaredParts {
 public:
  void Setup(int64_t endTime, int32_t coefficient);
  void OnClickSaleSticker();
  engine::Text* text() const { return _text; }

 protected:
  void OnCreated() override;

 private:
  void Bind();
  bool _bound = false;
  Widgets::Timer* _timer = nullptr;
  engine::Animator* _animator = nullptr;
  VORL_OPTIONAL_PART(engine::Text, _text);
};

}  // namespace Vorl
