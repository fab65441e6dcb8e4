#pragma once
// The partner onboarding's views: the list of candidates to choose one from (the routes screen's
// partner panel shows it), the partners block of the room's change-room menu, and the partner
// panel of the routes screen (choose a partner, or go back to the chosen one's room). Elements
// are pooled and never destroyed; each keeps a copy of its partner's card.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "games/dating/DatingRoutesViewPool.h"
#include "net/records/ShortProfile.h"
#include "ui/framework/DeclaredParts.h"

namespace engine {
class Button;
class SceneObject;
class Text;
}  // namespace engine
class RemoteRawImage;

namespace Vorl {

// The partner's first name and photo on a pooled copy of a template.
class DatingRoutesPartnerCard : public virtual UI::DeclaredParts {
 public:
  explicit DatingRoutesPartnerCard(engine::SceneObject* object);
  virtual ~DatingRoutesPartnerCard();
  DatingRoutesPartnerCard(const DatingRoutesPartnerCard&) = delete;
  DatingRoutesPartnerCard& operator=(const DatingRoutesPartnerCard&) = delete;
  void Show(const ShortProfile& user);
  void Dispose();
  const std::shared_ptr<ShortProfile>& user() const { return _user; }
  bool shown() const { return _shown; }
  engine::SceneObject* sceneObject() const { return _object; }

 protected:
  virtual void OnPressed() {}
  engine::SceneObject* _object = nullptr;
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _name);
  VORL_DECLARED_OPTIONAL_PART(RemoteRawImage, _avatar);
  engine::Button* _button = nullptr;
  std::shared_ptr<ShortProfile> _user;
  bool _shown = false;
  std::shared_ptr<char> _life = std::make_shared<char>(0);
};

class OnboardingChoosePartnerWidgetElement : public DatingRoutesPartnerCard {
 public:
  explicit OnboardingChoosePartnerWidgetElement(engine::SceneObject* object);
  void Initialize(const ShortProfile& user, std::function<void(OnboardingChoosePartnerWidgetElement&)> onPartnerSelected);
  void Select();
  void Deselect();
  void Dispose();
  bool selected() const { return _selected; }
  void OnPressed() override;

 private:
  VORL_OPTIONAL_PART(engine::SceneObject, _selectedFrame);
  std::function<void(OnboardingChoosePartnerWidgetElement&)> _onPartnerSelected;
  bool _selected = false;
};

class DatingRoutesOnboardingChoosePartnerWidget {
 public:
  // The candidates' parent, their template and the spinner; all may be missing.
  void Bind(engine::SceneObject* widget, engine::SceneObject* content, engine::SceneObject* elementPrefab, engine::SceneObject* spinner);
  void ShowLoading();
  void HideLoading();
  void ShowPartners(const std::vector<ShortProfile>& partners, std::function<void(const ShortProfile&)> onSelected,
                    const std::string& statPlc);
  void Dispose();
  std::vector<OnboardingChoosePartnerWidgetElement*> elements() const { return _pool.shown(); }
  int lastSelected() const { return _lastSelected; }
  bool loadingShown() const { return _loading; }

 private:
  void OnElementSelected(OnboardingChoosePartnerWidgetElement& element);
  engine::SceneObject* _widget = nullptr;
  engine::SceneObject* _content = nullptr;
  engine::SceneObject* _prefab = nullptr;
  engine::SceneObject* _spinner = nullptr;
  DatingRoutesViewPool<OnboardingChoosePartnerWidgetElement> _pool;
  std::function<void(const ShortProfile&)> _onSelected;
  int _lastSelected = -1;
  bool _loading = false;
};

class DatingRoutesOnboardingPartnerDropdownButton : public DatingRoutesPartnerCard {
 public:
  using DatingRoutesPartnerCard::DatingRoutesPartnerCard;
  void Initialize(const ShortProfile& partner, std::function<void(const ShortProfile&)> onPressed);
  void Dispose();
  void OnPressed() override;

 private:
  std::function<void(const ShortProfile&)> _onPressed;
};

// The chosen partners in the room's change-room menu; a press leads to that partner.
class DatingRoutesOnboardingPartnersBlock {
 public:
  void Bind(engine::SceneObject* content, engine::SceneObject* buttonPrefab);
  void Initialize(const std::vector<ShortProfile>* partners, std::function<void(const ShortProfile&)> onPressed);
  void Dispose();
  std::vector<DatingRoutesOnboardingPartnerDropdownButton*> buttons() const { return _pool.shown(); }

 private:
  engine::SceneObject* _content = nullptr;
  engine::SceneObject* _prefab = nullptr;
  DatingRoutesViewPool<DatingRoutesOnboardingPartnerDropdownButton> _pool;
  std::function<void(const ShortProfile&)> _onPressed;
};

// The chosen partner on the routes screen's partner panel: her photo and first name.
class DatingRoutesOnboardingSelectedPartnerPanel : public DatingRoutesPartnerCard {
 public:
  using DatingRoutesPartnerCard::DatingRoutesPartnerCard;
  void Initialize(const ShortProfile& profile) { Show(profile); }
};

// The routes screen's partner panel: the chosen partner with the way back to her room, or the
// candidates to choose from with the way to the chosen one's room.
class DatingRoutesOnboardingInfoPanel {
 public:
  static constexpr const char* FROM_PLC = "from_ds_info_panel";
  struct Parts {
    engine::SceneObject* panel = nullptr;
    engine::Text* title = nullptr;
    engine::Text* buttonText = nullptr;
    engine::Button* button = nullptr;
    // The hint of the inactive button.
    engine::Text* buttonHint = nullptr;
    engine::SceneObject* selectedPartnerPanel = nullptr;
  };
  void Bind(const Parts& parts);
  DatingRoutesOnboardingChoosePartnerWidget& choosePartnersWidget() { return _choosePartnersWidget; }

  void ShowSelectedPanel(const ShortProfile& selectedPartner, std::function<void(const ShortProfile&)> onPressed);
  void ShowPartnersPreview();
  void ShowChoosePartnerPanel(const std::vector<ShortProfile>& partners, std::function<void(const ShortProfile&)> onPressed);
  void OnSelected(const ShortProfile& selectedPartner);
  void OnChoosePressed();
  // While a choice is out with the server the button takes no press; a failure gives it back.
  void SetButtonActive(bool active);
  void Dispose();

  bool shown() const { return _shown; }
  bool buttonActive() const { return _buttonActive; }
  const std::string& titleText() const { return _titleText; }
  const std::string& buttonLabel() const { return _buttonLabel; }
  const std::string& hintText() const { return _hintText; }
  const std::shared_ptr<ShortProfile>& selectedPartner() const { return _selectedPartner; }
  bool selectedPanelShown() const { return _selectedPanelShown; }

 private:
  void Show(const std::string& titleKey, const char* titleDefault, const std::string& buttonKey, const char* buttonDefault);
  Parts _parts;
  DatingRoutesOnboardingChoosePartnerWidget _choosePartnersWidget;
  std::unique_ptr<DatingRoutesOnboardingSelectedPartnerPanel> _selectedPartnerPanel;
  std::function<void(const ShortProfile&)> _onPressed;
  std::shared_ptr<ShortProfile> _selectedPartner;
  std::string _titleText, _buttonLabel, _hintText;
  bool _shown = false, _buttonActive = false, _selectedPanelShown = false;
  std::shared_ptr<char> _life = std::make_shared<char>(0);
};

}  // namespace Vorl
