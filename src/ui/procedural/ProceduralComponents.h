#pragma once
// The procedural components the shipped home screens are made of: the containers (screen layers,
// the loader, rows, columns, the vertical scroll), texts, backgrounds, the loader's spinner and
// the pressable widgets (plain buttons, the player's icon, the coins panel, game banners). Each
// is a prefab template under "Procedural/Components/<class>".

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/Gradient.h"
#include "ui/procedural/AProceduralComponent.h"
#include "ui/procedural/OneLineOfferInfo.h"
#include "ui/procedural/ProceduralStylesDictionary.h"
#include "ui/procedural/ProceduralUIPool.h"

namespace engine {
class Button;
class Image;
class LayoutGroup;
class SkeletonAnimation;
class Text;
class UiGradient;
}  // namespace engine

namespace Vorl::Config {
struct HallOfFameConfig;
}  // namespace Vorl::Config

namespace Vorl {
class ShortProfileReadOnly;
}  // namespace Vorl

namespace Vorl::Widgets {
class PlayerIcon;
}  // namespace Vorl::Widgets

namespace Vorl::Procedural {

// Shows a text record: its default text (localised texts come as the default until a key is
// known), colour, size and bold style; "textChangedDataSource" replaces the text, shown plain.
void ApplyProceduralText(engine::Text* text, const PTextData& data, const ProceduralStylesDictionary* styles);
// The text in the letter case its record's styles ask for: capitals for "UpperCase", small
// letters for "LowerCase", else as it is.
std::string ProceduralCasedText(const PTextData& data, const std::string& text);

// ---- Containers: their children are built by the builder into ChildrenParent.

template <class TData>
class AProceduralContainer : public ATypedProceduralComponent<TData> {
 public:
  engine::RectTransform* ChildrenParent() override;

 protected:
  void CreateWith(const TData& data, AProceduralComponent* parent, const ProceduralStylesDictionary* styles) override;
  // After every component of the tree took its own layout: children the container controls
  // take its width or height.
  void SetupWith(ProceduralRuntimeVoid* data) override;
};

#define VORL_PROCEDURAL_COMPONENT_CLASS(Class) \
  const char* ComponentClassName() const override { return #Class; }

class SafeArea;
class PScreenContainer : public AProceduralContainer<PScreenContainerData> {
 public:
  VORL_PROCEDURAL_COMPONENT_CLASS(PScreenContainer)
  void Reset() override;
  SafeArea* safeArea() const { return _safeArea; }

 protected:
  void CreateWith(const PScreenContainerData& data, AProceduralComponent* parent, const ProceduralStylesDictionary* styles) override;

 private:
  SafeArea* _safeArea = nullptr;
};
class PScreenLoaderContainer : public AProceduralContainer<PScreenLoaderContainerData> {
 public:
  VORL_PROCEDURAL_COMPONENT_CLASS(PScreenLoaderContainer)

 protected:
  void CreateWith(const PScreenLoaderContainerData& data, AProceduralComponent* parent,
                  const ProceduralStylesDictionary* styles) override;
};
class PHorizontalFixedContainer : public AProceduralContainer<PHorizontalFixedContainerData> {
 public:
  VORL_PROCEDURAL_COMPONENT_CLASS(PHorizontalFixedContainer)
};
class PVerticalFixedContainer : public AProceduralContainer<PVerticalFixedContainerData> {
 public:
  VORL_PROCEDURAL_COMPONENT_CLASS(PVerticalFixedContainer)
};
class PVerticalScrollContainer : public AProceduralContainer<PVerticalScrollContainerData> {
 public:
  VORL_PROCEDURAL_COMPONENT_CLASS(PVerticalScrollContainer)
};

// ---- Basic components

class PEmpty : public ATypedProceduralComponent<PEmptyData> {
 public:
  VORL_PROCEDURAL_COMPONENT_CLASS(PEmpty)
};

class PLoaderMain : public ATypedProceduralComponent<PLoaderMainData> {
 public:
  VORL_PROCEDURAL_COMPONENT_CLASS(PLoaderMain)
};

class PText : public ATypedProceduralComponent<PTextData> {
 public:
  VORL_PROCEDURAL_COMPONENT_CLASS(PText)
  engine::Text* text() const;

 protected:
  void CreateWith(const PTextData& data, AProceduralComponent* parent, const ProceduralStylesDictionary* styles) override;
  void HandleStart() override;
};

class PImageExWrapper;

// A picture by address (see PImageExWrapper), tinted with its record's colour.
class PImage : public ATypedProceduralComponent<PImageData> {
 public:
  VORL_PROCEDURAL_COMPONENT_CLASS(PImage)
  PImageExWrapper* Image() const;
  // Switches to another record at run time: a new address loads, the same one only takes the
  // new colour and aspect; none resets the picture.
  void UpdateTo(const PImageData* newData);
  void Reset() override;

 protected:
  void CreateWith(const PImageData& data, AProceduralComponent* parent, const ProceduralStylesDictionary* styles) override;

 private:
  void ApplyLook(const PImageData& data);
  std::unique_ptr<PImageData> _current;
};

// A gradient target keeping the look a named gradient gives it (kind, offset and zoom); a reused
// component starts again from none.
class AProceduralGradientHolder : public IProceduralGradientTarget {
 public:
  void SetGradientType(ProceduralGradientType type) override { _type = type; }
  void SetBlendMode(ProceduralGradientBlendMode) override {}
  void SetModifyVertices(bool) override {}
  void SetOffset(float offset) override { _offset = offset; }
  void SetZoom(float zoom) override { _zoom = zoom; }
  ProceduralGradientType gradientType() const { return _type; }
  float offset() const { return _offset; }
  float zoom() const { return _zoom; }

 protected:
  void ResetGradientLook() {
    _type = ProceduralGradientType::Horizontal;
    _offset = 0;
    _zoom = 1;
  }
  // The kept kind, offset and zoom on a gradient effect, then its colours; with no effect, none.
  void PaintGradient(engine::UiGradient* effect, const engine::Gradient& gradient) const;
  // A cleared effect: no colours, horizontal, no offset or zoom.
  static void ClearGradient(engine::UiGradient* effect);
  ProceduralGradientType _type = ProceduralGradientType::Horizontal;
  float _offset = 0;
  float _zoom = 1;
};

// A solid colour or a named gradient behind its siblings; an ignored-layout background fills
// its parent.
class PButton;

class PBackground : public ATypedProceduralComponent<PBackgroundData>, public AProceduralGradientHolder {
 public:
  VORL_PROCEDURAL_COMPONENT_CLASS(PBackground)
  engine::Color shownColor() const { return _shown; }
  const engine::Gradient& gradient() const { return _gradient; }
  void Reset() override;

  void SetEffectGradient(const engine::Gradient& gradient) override;
  std::string GradientTargetName() const override;
  engine::UiGradient* gradientEffect() const;

 protected:
  void CreateWith(const PBackgroundData& data, AProceduralComponent* parent, const ProceduralStylesDictionary* styles) override;
  void HandleStart() override;

 private:
  void Show(engine::Color color);
  // A press the background blocked: the button it carries as its modifier takes it (a popup's
  // shade closes the popup wherever it is tapped).
  void OnBlockedPress();
  PButton* ModifierButton() const;
  engine::Color _shown = engine::Color::white();
  engine::Gradient _gradient;
};

// The player's name from a short-profile source, shown plain.
class PNameWithIcons : public ATypedProceduralComponent<PNameWithIconsData> {
 public:
  VORL_PROCEDURAL_COMPONENT_CLASS(PNameWithIcons)
  engine::Text* nameText() const;

 protected:
  void CreateWith(const PNameWithIconsData& data, AProceduralComponent* parent, const ProceduralStylesDictionary* styles) override;
  void HandleStart() override;
};

// A screen's header: the title, the back control (one screen back) and the info button, shown
// only where the record asks for it, which raises the record's info call line.
class PScreenHeader : public ATypedProceduralComponent<PScreenHeaderData> {
 public:
  VORL_PROCEDURAL_COMPONENT_CLASS(PScreenHeader)
  engine::Text* titleText() const;
  bool infoShown() const;
  void OnBackPressed();
  void OnInfoPressed();

 protected:
  void CreateWith(const PScreenHeaderData& data, AProceduralComponent* parent, const ProceduralStylesDictionary* styles) override;
  void HandleStart() override;
};

// The bell's balloon: its text and cut-out picture; shown for a while on the top UI layer. A hide
// puts it back under its owner, so nothing of a screen stays lifted once it is gone.
class PNoticeBalloon : public ATypedProceduralComponent<PNoticeBalloonData> {
 public:
  VORL_PROCEDURAL_COMPONENT_CLASS(PNoticeBalloon)
  // Shows it for `duration` seconds; a pending hide is replaced by this one.
  void Show(double duration);
  void Hide();
  bool shown() const;
  PText* text() const;
  PImage* subtractImage() const;
  void Reset() override;

 protected:
  void CreateWith(const PNoticeBalloonData& data, AProceduralComponent* parent, const ProceduralStylesDictionary* styles) override;
  void OnHidden() override;

 private:
  engine::Routine HideAfter(double seconds);
  void CancelHide();
  engine::RoutineHandle _hide;
};

// The notices bell: its marker follows the "new notices" source; a press shows the balloon for a
// moment while the notice source is true, else raises the bell's call line (the notices popup).
class PLazyNotificationBell : public ATypedProceduralComponent<PLazyNotificationBellData> {
 public:
  VORL_PROCEDURAL_COMPONENT_CLASS(PLazyNotificationBell)
  void Reset() override;
  void OnClicked();
  void OnMarkerStateChanged(bool value);
  bool markerShown() const;
  bool noticeShown() const;
  PNoticeBalloon* balloon() const { return notice(); }
  // The bell's skeleton; its one animation plays once each time the marker comes on.
  engine::SkeletonAnimation* animation() const;
  static constexpr const char* kMarkerAnimation = "animation";

 protected:
  void CreateWith(const PLazyNotificationBellData& data, AProceduralComponent* parent,
                  const ProceduralStylesDictionary* styles) override;
  void HandleStart() override;

 private:
  PNoticeBalloon* notice() const;
  engine::Weak<PNoticeBalloon> _notice;
};

// ---- Pressable components: a template button raising the record's call line once per press
// (the base's cooldown keeps a double tap from raising it twice). The banners, the player's icon
// and the coins panel press this way; the buttons proper add their picture (AProceduralButton).

template <class TData>
class AProceduralPressable : public ATypedProceduralComponent<TData> {
 public:
  engine::Button* button() const;
  // What a press raises.
  virtual std::string PressCallLine() const = 0;
  void Press();

 protected:
  void HandleStart() override;
};

// The button base, over a button record: its own picture "_image" is a PImage bound to the
// record's "image", and a press raises the record's "buttonCallLine".
template <class TData>
class AProceduralButton : public AProceduralPressable<TData> {
 public:
  std::string PressCallLine() const override {
    return this->_staticData ? this->_staticData->buttonCallLine : std::string();
  }
  void OnButtonPressed() { this->Press(); }
  // The button's own picture; none where its template has no "_image".
  PImage* image() const;
  void Reset() override;

 protected:
  void CreateWith(const TData& data, AProceduralComponent* parent, const ProceduralStylesDictionary* styles) override;
};

class PButton : public AProceduralButton<PButtonData> {
 public:
  VORL_PROCEDURAL_COMPONENT_CLASS(PButton)
};

// A player's picture with the worn frame and hat, from the record's profile source; a press raises
// its call line.
class PPlayerIcon : public AProceduralPressable<PPlayerIconData> {
 public:
  VORL_PROCEDURAL_COMPONENT_CLASS(PPlayerIcon)
  std::string PressCallLine() const override { return _staticData ? _staticData->pressedCallLine : std::string(); }
  void OnIconPressed() { Press(); }
  // With a profile the icon shows it; without one it keeps what it shows.
  void OnProfileChanged(const ShortProfileReadOnly* profile);
  Widgets::PlayerIcon* playerIcon() const;
  void Reset() override;

 protected:
  void HandleStart() override;
};

// The coins the server reports, as "1 234 567".
class PCoinsPanel : public AProceduralPressable<PCoinsPanelData> {
 public:
  VORL_PROCEDURAL_COMPONENT_CLASS(PCoinsPanel)
  std::string PressCallLine() const override { return _staticData ? _staticData->pressedCallLine : std::string(); }
  engine::Text* countText() const;
  // The offer strip under the coins: shown while the offers publish a line.
  bool offerStripShown() const;
  engine::Text* offerText() const;
  // A press on the strip runs the line's action at once (no call line, no cooldown).
  void OnOfferStripPressed();
  void Reset() override;

 protected:
  void CreateWith(const PCoinsPanelData& data, AProceduralComponent* parent, const ProceduralStylesDictionary* styles) override;
  void HandleStart() override;

 private:
  void OnOneLineOfferDataChanged(const Offers::OneLineOfferInfoPtr& info);
  void ShowOfferStrip(bool shown);
  std::function<void()> _onOfferStripPressed;
};

class PSmallGameBannerWithText : public AProceduralPressable<PSmallGameBannerWithTextData> {
 public:
  VORL_PROCEDURAL_COMPONENT_CLASS(PSmallGameBannerWithText)
  std::string PressCallLine() const override { return _staticData ? _staticData->bannerCallLine : std::string(); }

 protected:
  void CreateWith(const PSmallGameBannerWithTextData& data, AProceduralComponent* parent,
                  const ProceduralStylesDictionary* styles) override;
};

class PSmallGameBanner : public AProceduralPressable<PSmallGameBannerData> {
 public:
  VORL_PROCEDURAL_COMPONENT_CLASS(PSmallGameBanner)
  std::string PressCallLine() const override { return _staticData ? _staticData->bannerCallLine : std::string(); }

 protected:
  void CreateWith(const PSmallGameBannerData& data, AProceduralComponent* parent, const ProceduralStylesDictionary* styles) override;
};

// A banner with the month's top players on their thrones, from the hall-of-fame module.
class PHallOfFameWidget : public AProceduralPressable<PHallOfFameWidgetData> {
 public:
  VORL_PROCEDURAL_COMPONENT_CLASS(PHallOfFameWidget)
  static constexpr int kPlayerIcons = 3;
  std::string PressCallLine() const override { return _staticData ? _staticData->bannerCallLine : std::string(); }
  // The picture of the player at a place of the top (0 the first); none outside the template's.
  PImageExWrapper* playerIcon(int place) const;
  bool playerIconShown(int place) const;
  // Each icon shows the user of its place; the icons past the top's end, or all of them for an
  // empty top, are hidden. A module record of none is ignored.
  void LoadUsers(const Config::HallOfFameConfig* config);

 protected:
  void CreateWith(const PHallOfFameWidgetData& data, AProceduralComponent* parent,
                  const ProceduralStylesDictionary* styles) override;
  void HandleStart() override;

 private:
  // The module record now, at the start and after every options load.
  void OnHallOfFameConfigChanged();
};

// A button with a caption over its picture and icon; a press raises the record's call line.
class PButtonWithText : public AProceduralButton<PRichButtonData> {
 public:
  VORL_PROCEDURAL_COMPONENT_CLASS(PButtonWithText)
  engine::Text* captionText() const;
  void Reset() override;

 protected:
  void CreateWith(const PRichButtonData& data, AProceduralComponent* parent, const ProceduralStylesDictionary* styles) override;
};

// The captioned button with a counter bubble: the red-bubble source's counter text ("7", "99+")
// is shown while it is not empty.
class PButtonWithTextAndCounter : public PButtonWithText {
 public:
  VORL_PROCEDURAL_COMPONENT_CLASS(PButtonWithTextAndCounter)
  bool counterShown() const;
  engine::Text* counterText() const;
  void Reset() override;

 protected:
  void CreateWith(const PRichButtonData& data, AProceduralComponent* parent, const ProceduralStylesDictionary* styles) override;
  void HandleStart() override;

 private:
  void ShowCounter(const std::string& text);
};

// The carrom home's big play button: its caption, icon and framed panel; the inner button raises
// the record's call line ("startMinigame Carrom").
class PCarromLobbyPlayButton : public ATypedProceduralComponent<PCarromLobbyPlayButtonData> {
 public:
  VORL_PROCEDURAL_COMPONENT_CLASS(PCarromLobbyPlayButton)
  PButton* innerButton() const;
  engine::Text* captionText() const;
  void Reset() override;

 protected:
  void CreateWith(const PCarromLobbyPlayButtonData& data, AProceduralComponent* parent,
                  const ProceduralStylesDictionary* styles) override;
};

// A button of the bottom bar: its icon, caption, red bubble and counter.
class PBottomNavigationPanelButton : public AProceduralButton<PRichButtonData> {
 public:
  VORL_PROCEDURAL_COMPONENT_CLASS(PBottomNavigationPanelButton)
  engine::Text* captionText() const;
  PImageExWrapper* icon() const;
  bool redBubbleShown() const;
  void Reset() override;

 protected:
  void CreateWith(const PRichButtonData& data, AProceduralComponent* parent, const ProceduralStylesDictionary* styles) override;
  void HandleStart() override;
};

// The bottom bar: one button per sample, in sample order, remade at every change of the shown
// screen's name; the shown screen's button looks active.
class PBottomNavigationPanel : public ATypedProceduralComponent<PBottomNavigationPanelData> {
 public:
  VORL_PROCEDURAL_COMPONENT_CLASS(PBottomNavigationPanel)
  void ConfigureView(const std::string& screenName);
  const std::vector<PBottomNavigationPanelButton*>& buttons() const { return _infoInstances; }
  // The bar's own picture behind its buttons.
  PImage* background() const;
  void Reset() override;

 protected:
  void CreateWith(const PBottomNavigationPanelData& data, AProceduralComponent* parent,
                  const ProceduralStylesDictionary* styles) override;
  void HandleStart() override;

 private:
  PBottomNavigationPanelButton* CreateButton(const PBottomNavigationPanelButtonSample& sample, const std::string& screenName);
  std::vector<PBottomNavigationPanelButton*> _infoInstances;
};

// Colours a banner's panel with its named gradient (drawn as its middle colour for now).
class ProceduralBannerPanel : public IProceduralGradientTarget {
 public:
  ProceduralBannerPanel(engine::Image* image, std::string name) : _image(image), _name(std::move(name)) {}
  void SetGradientType(ProceduralGradientType) override {}
  void SetBlendMode(ProceduralGradientBlendMode) override {}
  void SetModifyVertices(bool) override {}
  void SetOffset(float) override {}
  void SetZoom(float) override {}
  void SetEffectGradient(const engine::Gradient& gradient) override;
  std::string GradientTargetName() const override { return _name; }

 private:
  engine::Image* _image;
  std::string _name;
};

// The button on `part` of `component`'s template; the component's own one when `part` is null.
engine::Button* ProceduralButtonOf(const AProceduralComponent* component, const char* part);

// Groups a count by thousands with spaces: 1234567 -> "1 234 567".
std::string ProceduralGroupedCount(long long value);

// The procedural component on a part of a template (found by name anywhere below `root`), made
// there on first use; none without such a part.
template <class T>
T* ProceduralPartComponent(const engine::SceneObject* root, const char* name) {
  engine::SceneObject* object = root ? root->FindChild(name, true) : nullptr;
  if (!object) return nullptr;
  if (auto* found = object->FindComponent<T>()) return found;
  return object->MakeComponent<T>();
}

// The templates of every component class built so far, for the builder's pool.
std::vector<ProceduralUIPool::Template> ProceduralComponentTemplates();
// The prefab of a component class.
std::string ProceduralComponentPrefab(const std::string& componentType);

}  // namespace Vorl::Procedural
