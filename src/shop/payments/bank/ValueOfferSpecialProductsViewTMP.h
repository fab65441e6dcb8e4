#pragma once
// A value offer's special bonuses: one badge per bonus the content brings (the season pass, a
// raised competition reward, a daily well of points), each with a hint on a press.

#include <functional>
#include <string>
#include <vector>

#include "core/utils/common/ValidateComponent.h"
#include "ui/framework/DeclaredParts.h"

namespace engine {
class RectTransform;
class Text;
}  // namespace engine

namespace Vorl::Widgets {
class PopupWithText;
class VorlPassPopupInfo;
}  // namespace Vorl::Widgets

namespace Vorl::FeatureDialogs {

namespace ValueOfferSpecialRewardType {
inline constexpr const char* kVorlPassAccess = "vorl_pass_access";
inline constexpr const char* kIncreasedContestsReward = "increased_contests_reward";
inline constexpr const char* kContestsPointsWell = "contests_points_well";
}  // namespace ValueOfferSpecialRewardType

// One bonus badge; its kind is fixed when it is made. A badge whose parameters the server did not
// send hides itself.
class ValueOfferSpecialProductViewBase : public Vorl::Utils::ValidateComponent {
 public:
  using HintPressed = std::function<void(engine::RectTransform* targetTransform, const std::string& type)>;
  virtual ~ValueOfferSpecialProductViewBase() = default;
  const std::string& type() const { return _type; }
  virtual void Initialize(HintPressed onHintPressed);
  void SetActive(bool value);
  // Bound to the badge's button.
  void OnHintPressed(engine::RectTransform* targetTransform);
  engine::Text* text() const { return _text; }

 protected:
  ValueOfferSpecialProductViewBase(std::string type, std::string textPart) : _type(std::move(type)), _textPart(std::move(textPart)) {}
  void OnCreated() override;
  // Hides the badge with `error` logged; false then.
  bool RequireOrHide(bool present, const char* error);
  engine::Text* _text = nullptr;

 private:
  std::string _type;
  std::string _textPart;
  HintPressed _onHintPressed;
  bool _bound = false;
};

// The pass badges: the pass's coins written out, or the layout's own text.
class ValueOfferSpecialProductViewVorlPass : public ValueOfferSpecialProductViewBase {
 public:
  ValueOfferSpecialProductViewVorlPass() : ValueOfferSpecialProductViewBase(ValueOfferSpecialRewardType::kVorlPassAccess, "Text") {}
  void Initialize(HintPressed onHintPressed) override;

 protected:
  ValueOfferSpecialProductViewVorlPass(const char* textPart) : ValueOfferSpecialProductViewBase(ValueOfferSpecialRewardType::kVorlPassAccess, textPart) {}
};
class ValueOfferSpecialProductViewVorlPassTMP : public ValueOfferSpecialProductViewBase {
 public:
  ValueOfferSpecialProductViewVorlPassTMP() : ValueOfferSpecialProductViewBase(ValueOfferSpecialRewardType::kVorlPassAccess, "") {}
  void Initialize(HintPressed onHintPressed) override;
};
class ValueOfferSpecialProductViewVorlPassTTMP : public ValueOfferSpecialProductViewVorlPass {
 public:
  ValueOfferSpecialProductViewVorlPassTTMP() : ValueOfferSpecialProductViewVorlPass("_text") {}
};

class ValueOfferSpecialProductViewPointsWell : public ValueOfferSpecialProductViewBase {
 public:
  ValueOfferSpecialProductViewPointsWell() : ValueOfferSpecialProductViewBase(ValueOfferSpecialRewardType::kContestsPointsWell, "Text") {}
  void Initialize(HintPressed onHintPressed) override;
};
class ValueOfferSpecialProductViewPointsWellTMP : public ValueOfferSpecialProductViewPointsWell {};

class ValueOfferSpecialProductViewRewardIncreased : public ValueOfferSpecialProductViewBase {
 public:
  ValueOfferSpecialProductViewRewardIncreased()
      : ValueOfferSpecialProductViewBase(ValueOfferSpecialRewardType::kIncreasedContestsReward, "Text") {}
  void Initialize(HintPressed onHintPressed) override;

 protected:
  explicit ValueOfferSpecialProductViewRewardIncreased(const char* textPart)
      : ValueOfferSpecialProductViewBase(ValueOfferSpecialRewardType::kIncreasedContestsReward, textPart) {}
};
class ValueOfferSpecialProductViewRewardIncreasedTMP : public ValueOfferSpecialProductViewRewardIncreased {
 public:
  ValueOfferSpecialProductViewRewardIncreasedTMP() : ValueOfferSpecialProductViewRewardIncreased("_text") {}
};

// The badges of one content: the first badge of each bonus kind shows, the rest stay hidden; a
// kind without a badge is passed over. The hints come from the view's own popups, else from the
// ones its owner hands over.
class ValueOfferSpecialProductsViewTMP : public Vorl::Utils::ValidateComponent, public virtual UI::DeclaredParts {
 public:
  virtual ~ValueOfferSpecialProductsViewTMP() = default;
  void Initialize(const std::vector<std::string>& specialProducts);
  void HintPressed(engine::RectTransform* targetTransform, const std::string& type);
  void SetPopups(Widgets::PopupWithText* hint, Widgets::VorlPassPopupInfo* popupInfo);
  const std::vector<ValueOfferSpecialProductViewBase*>& productsViews();
  Widgets::PopupWithText* hint() const { return _hint; }
  Widgets::VorlPassPopupInfo* popupInfo() const { return _popupInfo; }
  // The hint texts of the two competition bonuses; empty without their parameters.
  static std::string RewardIncreaseHint();
  static std::string PointsWellHint();

 protected:
  void OnCreated() override;

 private:
  std::vector<ValueOfferSpecialProductViewBase*> _productsViews;
  // The view's own popups, else the owner's.
  Widgets::PopupWithText* _hint = nullptr;
  Widgets::VorlPassPopupInfo* _popupInfo = nullptr;
  VORL_NAMED_DECLARED_OPTIONAL_PART(Widgets::PopupWithText, _ownHint, "_hint");
  VORL_NAMED_DECLARED_OPTIONAL_PART(Widgets::VorlPassPopupInfo, _ownPopupInfo, "_popupInfo");
};

class ValueOfferSpecialProductsView : public ValueOfferSpecialProductsViewTMP {};

}  // namespace Vorl::FeatureDialogs
