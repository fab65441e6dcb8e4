/*
 * Sets the contracts between the benefit list, its items and the preview. Control runs from the
 * panel to the items, out through a callback carrying one press, and, for whoever receives it,
 * into the provider. The provider works against an abstract preview, so the view can be replaced
 * without touching the choice of preview. Components keep raw pointers to scene parts they look up
 * but do not own, while rewards travel as shared pointers.
 */
#pragma once
// The league's benefits: one item per benefit with its icon and the cup of the league it comes
// from (grey while not active), and the preview a pressed item opens on the player's own avatar
// and name, saying from which league it is available.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "net/records/ProfileConfigRecords.h"
#include "net/records/VipRecords.h"
#include "net/backend/RoomStatus.h"
#include "engine/loop/Scene.h"
#include "engine/ui/Geometry.h"
#include "net/records/LeaguesClansRecords.h"
#include "ui/framework/DeclaredParts.h"

namespace engine {
// Pointers and shared pointers to the types declared here need no full definition; code that calls
// into them must include their own headers.
class Button;
class Image;
class Text;
}  // namespace engine

class RemoteRawImage;

namespace Vorl {
struct ColorGradient;
struct PrizesBasic;
struct UserPhoto;
class PlayerAvatarWithBadge;
class ColoredBenefitPreviewBlock;
}  // namespace Vorl

namespace Vorl::Widgets {
class ImageExLayoutElement;
class PopupWithArrow;
}  // namespace Vorl::Widgets

namespace Vorl {

// The first benefit of a type in a VIP benefit list.
class BenefitProvider {
 public:
  // Borrows the list, which may be null and must outlive the provider. It is meant for short use,
  // as in LeagueBenefitsPanel::Initialize.
  explicit BenefitProvider(const std::vector<Config::VipBenefit>* benefits) : _benefits(benefits) {}
  const Config::VipBenefit* GetBenefitByType(BenefitType type) const;

 private:
  const std::vector<Config::VipBenefit>* _benefits;
};

// Icons of the benefit kinds.
class BenefitsIconData {
 public:
  // Default() fills these by position, so the order of the fields is part of that table's layout.
  struct BenefitsIconInfo {
    BenefitType id = BenefitType::none;
    std::string icon;
  };
  // Public, with no constructor in the class, so that Default() can build the table with plain
  // braces.
  std::vector<BenefitsIconInfo> _iconDataInfos;
  static const BenefitsIconData& Default();
  // None when the kind has no icon.
  const std::string* GetIcon(BenefitType type) const;
};

// One picture and the size the image is given for it; the brace lists in Default() depend on this
// field order.
struct BenefitsPreviewImageInfo {
  BenefitType id = BenefitType::none;
  std::string icon;
  engine::Vector2 imageSize;
};

// Pictures that show what a benefit without goods does.
class BenefitsPreviewImageData {
 public:
  std::vector<BenefitsPreviewImageInfo> _imageDataInfos;
  static const BenefitsPreviewImageData& Default();
  // Null when the type has no picture; ShowImagePreview logs that case.
  const BenefitsPreviewImageInfo* GetImageInfo(BenefitType type) const;
};

// What any preview needs: the reward, which may be null, and the type that selects the preview.
struct BenefitPreviewProviderParameters {
  // Inside the parentheses the names mean the parameters, which hide the members. The reward
  // parameter is moved from, so a constructor body must not read it.
  BenefitPreviewProviderParameters(std::shared_ptr<Config::VipSystemReward> rewards, BenefitType type)
      : rewards(std::move(rewards)), type(type) {}
  virtual ~BenefitPreviewProviderParameters() = default;
  std::shared_ptr<Config::VipSystemReward> rewards;
  BenefitType type = BenefitType::none;
};

// Adds what only the league popup needs: the league to name and the screen rect to show the popup
// at.
struct LeagueBenefitPreviewParameters : BenefitPreviewProviderParameters {
  LeagueBenefitPreviewParameters(std::shared_ptr<Config::VipSystemReward> rewards, uint32_t leagueId, engine::Rect rect,
                                 BenefitType type)
      : BenefitPreviewProviderParameters(std::move(rewards), type), leagueId(leagueId), rect(rect) {}
  uint32_t leagueId = 0;
  engine::Rect rect;
};

// The view as the provider sees it. Each call replaces the whole preview, and photo or gradients
// may be null when there is no player or reward.
class ABenefitPreview : public engine::Component {
 public:
  virtual void PrepareDataBadgePreview(const std::shared_ptr<UserPhoto>& photo, BadgeType badgeType) = 0;
  virtual void PrepareDataTextPreview(const std::string& text) = 0;
  virtual void PreparePrizesDataPreview(const std::vector<std::string>& urls) = 0;
  virtual void PrepareDataColoredMessage(const std::shared_ptr<UserPhoto>& photo, const std::shared_ptr<ColorGradient>& messageColor,
                                         const std::shared_ptr<ColorGradient>& nameColor) = 0;
  virtual void PrepareDataColoredName(const std::shared_ptr<UserPhoto>& photo, const std::shared_ptr<ColorGradient>& nameColor) = 0;
  virtual void PrepareDataMessageFrame(const std::shared_ptr<UserPhoto>& photo, const std::shared_ptr<ColorGradient>& nameColor,
                                       const std::string& frameId, Gender gender) = 0;
  virtual void PrepareDataImagePreview(const std::string& sprite, engine::Vector2 size) = 0;
};

// The pictures of a benefit's goods.
class BenefitsPreviewGoodsBlock : public engine::Component {
 public:
  void Show(const std::vector<std::string>& urls);
  void SetActive(bool active) { sceneObject()->SetActive(active); }
  // Counts images that are active now, so it can be lower than the number of urls given to Show.
  size_t shownCount() const;

 protected:
  void OnCreated() override;

 private:
  // Found among the children, not owned. An empty list means that none has been found yet, and
  // Show then searches again.
  std::vector<RemoteRawImage*> _goodsImages;
};

// Shows one element at a time: each Prepare call hides the rest first. All parts are optional, and
// a missing one leaves the preview blank.
class BenefitPreview : public ABenefitPreview, public virtual ::Vorl::UI::DeclaredParts {
 public:
  void PrepareDataBadgePreview(const std::shared_ptr<UserPhoto>& photo, BadgeType badgeType) override;
  void PrepareDataTextPreview(const std::string& text) override;
  void PreparePrizesDataPreview(const std::vector<std::string>& urls) override;
  void PrepareDataColoredMessage(const std::shared_ptr<UserPhoto>& photo, const std::shared_ptr<ColorGradient>& messageColor,
                                 const std::shared_ptr<ColorGradient>& nameColor) override;
  void PrepareDataColoredName(const std::shared_ptr<UserPhoto>& photo, const std::shared_ptr<ColorGradient>& nameColor) override;
  void PrepareDataMessageFrame(const std::shared_ptr<UserPhoto>& photo, const std::shared_ptr<ColorGradient>& nameColor,
                               const std::string& frameId, Gender gender) override;
  void PrepareDataImagePreview(const std::string& sprite, engine::Vector2 size) override;
  // Which element shows: "badge", "text", "goods", "colored", "image" or "" (tests read it).
  std::string shownElement() const;
  // Null until the part is found; the same holds for the two getters below.
  engine::Text* previewText() const { return _previewText; }
  BenefitsPreviewGoodsBlock* goodsBlock() const { return _goodsBlock; }
  PlayerAvatarWithBadge* avatarWithBadge() const { return _avatarWithBadge; }

 protected:
  void OnCreated() override;

 private:
  void Bind();
  void HideAll();
  VORL_DECLARED_OPTIONAL_PART(PlayerAvatarWithBadge, _avatarWithBadge);
  // A bare scene object that no Prepare method fills or shows; HideAll switches it off.
  VORL_OPTIONAL_PART(engine::SceneObject, _goodsImage);
  VORL_DECLARED_OPTIONAL_PART(ColoredBenefitPreviewBlock, _coloredPreviewBlock);
  VORL_OPTIONAL_PART(engine::Text, _previewText);
  VORL_OPTIONAL_PART(engine::Image, _imagePreview);
  VORL_DECLARED_OPTIONAL_PART(BenefitsPreviewGoodsBlock, _goodsBlock);
};

// Chooses and fills a preview by benefit type. Derived classes change the title's wording and the
// handling of effects through the two virtual methods.
class BenefitPreviewProviderBase : public engine::Component, public virtual ::Vorl::UI::DeclaredParts {
 public:
  // isInterrupt is an output: true tells the caller that the preview is shown elsewhere, so its
  // own window should not stay open.
  void ShowPreview(const BenefitPreviewProviderParameters& parameters, bool& isInterrupt);
  void ShowPrizesPreview(const std::shared_ptr<PrizesBasic>& prize);
  void ShowColoredNamePreview(const std::shared_ptr<ColorGradient>& gradient);
  void ShowMessageColorPreview(const std::shared_ptr<ColorGradient>& messageGradient);
  void ShowMessageFramePreview(const std::shared_ptr<PrizesBasic>& prize);
  void SetDataBadgePreview(BadgeType badgeType);
  void ShowTextPreview(const std::string& text);
  void ShowImagePreview(const BenefitsPreviewImageInfo* info);
  void SetTitleText(BenefitType type);
  std::shared_ptr<UserPhoto> userPhoto() const;
  std::shared_ptr<ColorGradient> userNameColorGradient() const;
  Gender userGender() const;
  engine::Text* title() const { return _title; }
  BenefitPreview* preview() const;

 protected:
  void OnCreated() override;
  void Bind();
  virtual std::string GetTitleText(BenefitType type) const;
  // An override must set isInterrupt on every path, since the caller acts on it afterwards.
  virtual void ShowEffectPreview(const std::shared_ptr<PrizesBasic>& prize, bool& isInterrupt);

  // Held as the abstract type; Bind looks for a BenefitPreview among the children only while this
  // is null.
  ABenefitPreview* _benefitPreview = nullptr;
  VORL_OPTIONAL_PART(engine::Text, _title);
  // Points to the shared static table, so it is not null and needs no release.
  const BenefitsPreviewImageData* _previewImageData = &BenefitsPreviewImageData::Default();
};

class LeagueBenefitPreviewProvider : public BenefitPreviewProviderBase {
 public:
  // Not an override: it has other parameters and hides the base method. A call made through a base
  // reference skips the popup and league text.
  void ShowPreview(const LeagueBenefitPreviewParameters& parameters);
  engine::Text* leagueAvailableText() const { return _leagueAvailableText; }
  bool popupShown() const;

 protected:
  void OnCreated() override;
  std::string GetTitleText(BenefitType type) const override;
  void ShowEffectPreview(const std::shared_ptr<PrizesBasic>& prize, bool& isInterrupt) override;

 private:
  Widgets::PopupWithArrow* _popupBenefitPreview = nullptr;
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _leagueAvailableText);
};

// One benefit in the list. It stays inert until Initialize finds the benefit in the VIP list, and
// hides itself if it does not.
class LeagueBenefitItem : public engine::Component, public virtual ::Vorl::UI::DeclaredParts {
 public:
  using HintAction = std::function<void(const LeagueBenefitPreviewParameters&)>;
  void Initialize(const LeagueBenefit& leagueBenefit, const BenefitProvider& benefitProvider, HintAction onHintPressed);
  void SetActive(bool active) { sceneObject()->SetActive(active); }
  // Public, so a press can also be made from code, without the button.
  void OnItemPressed();
  // Tells whether the active panel is on, which Initialize sets from the benefit's isActive.
  bool activeShown() const;
  bool greyed() const;
  std::string iconSprite() const;

 protected:
  void OnCreated() override;

 private:
  void Bind();
  VORL_OPTIONAL_PART(engine::SceneObject, _hintRect);
  VORL_OPTIONAL_PART(engine::Image, _benefitIcon);
  VORL_DECLARED_OPTIONAL_PART(RemoteRawImage, _cupImage);
  VORL_OPTIONAL_PART(engine::SceneObject, _activePanel);
  // A plain colour in spite of the name. It is set on the icon of an inactive benefit, and
  // greyed() compares against it.
  engine::Color _grayScaleMaterial{0.55f, 0.55f, 0.58f, 1.0f};
  const BenefitsIconData* _benefitsIconData = &BenefitsIconData::Default();
  // Empty means there is no benefit to show, and presses are then ignored.
  std::optional<Config::VipBenefit> _benefit;
  uint32_t _leagueId = 0;
  // May be empty; OnItemPressed checks it first, because calling an empty std::function throws.
  HintAction _onHintPressed;
};

class LeagueBenefitsPanel : public engine::Component {
 public:
  // Has a lasting effect only once: after a successful fill, later lists do not change the items.
  void Initialize(const std::vector<LeagueBenefit>& benefits, LeagueBenefitItem::HintAction onHintPressed);
  void SetActive(bool active) { sceneObject()->SetActive(active); }
  void HideItems();
  const std::vector<LeagueBenefitItem*>& items() const { return _leagueBenefitItems; }

 protected:
  void OnCreated() override;

 private:
  // In the order the child search returns them, which decides the item each benefit lands on.
  std::vector<LeagueBenefitItem*> _leagueBenefitItems;
  // Set at the end of a full fill and not set back by this class, so an early call without config
  // does not use up the one fill.
  bool _isInitialized = false;
};

}  // namespace Vorl
