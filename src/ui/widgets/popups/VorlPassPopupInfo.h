#pragma once
// The season pass's bubble: what the pass brings, one line per kind of prize.
#include <functional>
#include <string>
#include <vector>

#include "net/records/SeasonPassRecords.h"
#include "ui/widgets/popups/PopupWithArrow.h"
#include "ui/framework/DeclaredParts.h"

namespace Vorl::Widgets {

enum class VorlPassInfoLineType { effects = 0, frames = 1, backgrounds = 2, bottles = 3, stickers = 4, coins = 5, boosts = 6, bonus50 = 7 };

class VorlPassPopupInfoLine : public engine::Component, public virtual UI::DeclaredParts {
 public:
  VorlPassInfoLineType _type = VorlPassInfoLineType::effects;
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _amountText);
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _titleText);
  static constexpr const char* _textMask = "ostrel_vorlpass_promo_info_benefits_";

  VorlPassInfoLineType vorlPassInfoLineType();
  // Shown only for an amount other than 0.
  void Initialize(int amount);
  // The key's end and the default title of a kind; empty for a kind outside the list.
  static std::string TypeName(VorlPassInfoLineType type);
  static std::string DefaultTitle(VorlPassInfoLineType type);

 protected:
  void OnCreated() override;

 private:
  // A hidden line has not woken yet when the bubble asks its kind.
  void ReadSettings();
  bool _settingsRead = false;
};

class VorlPassPopupInfo : public PopupWithArrow, public virtual UI::DeclaredParts {
 public:
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _bannerText);
  VORL_OPTIONAL_PART(engine::SceneObject, _banner);
  std::vector<VorlPassPopupInfoLine*> _vorlPassPopupInfoLines;

  using PopupWithArrow::Show;
  void Show(engine::Rect point, const Vorl::Config::VorlPassPromoInfo& promoInfo, int levelCount, bool showTop,
            std::function<void()> onHideCallback);
  void Hide() override;
  // The count of the promotion for a kind of line (0 for kinds it has no count of).
  static int AmountOf(const Vorl::Config::VorlPassPromoInfo& promoInfo, VorlPassInfoLineType type);

 protected:
  void OnCreated() override;
  void Start() override;

 private:
  void FindLines();
  std::function<void()> _onHideCallBack;
  Vorl::Config::VorlPassPromoInfo _vorlPassPromoInfo;
  bool _lifted = false;
};

}  // namespace Vorl::Widgets
