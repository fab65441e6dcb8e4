#pragma once
// The two tops of the relationship feature: a player's defenders (the users of that player's
// relationship top, with place and points) and the love houses of all time, the week and the
// month. Both show the server's entries in its order; a footer repeats the signed-in player's own.

#include <any>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "net/records/RelationshipRecords.h"
#include "net/records/ShortProfile.h"
#include "ui/framework/Framework.h"
#include "social/relations/RelationsPooledCells.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace Vorl {

struct ZivEriDuvu;
class RelationshipController;
class WeddingRingView;
namespace Widgets {
class PlayerAvatar;
class TabChanger;
}

// One player of a top: place, avatar, name and points.
class OsaTopPlayerSlot : public engine::Component, public virtual UI::DeclaredParts {
 public:
  void Initialize(const ZivEriDuvu& user, std::function<void(const ZivEriDuvu&)> itemPressed);

 protected:
  void OnCreated() override { BindDeclaredParts(engine::TemplateParts(sceneObject())); }

 private:
  void Press();
  VORL_OPTIONAL_PART(engine::Text, _placeText);
  VORL_OPTIONAL_PART(engine::Text, _nameText);
  VORL_OPTIONAL_PART(engine::Text, _pointsText);
  VORL_DECLARED_OPTIONAL_PART(Widgets::PlayerAvatar, _slotAvatar);
  VORL_OPTIONAL_BUTTON(_slotButton, Press());
  std::shared_ptr<ZivEriDuvu> _user;
  std::function<void(const ZivEriDuvu&)> _itemPressed;
};

// The avatar and points of one player of a top (a black-listed player's avatar stays empty).
class RelationshipProfilePlaceView : public engine::Component, public virtual UI::DeclaredParts {
 public:
  void Initialize(const ZivEriDuvu& user);

 protected:
  void OnCreated() override { BindDeclaredParts(engine::TemplateParts(sceneObject())); }

 private:
  VORL_OPTIONAL_PART(engine::Text, _pointsText);
  VORL_DECLARED_OPTIONAL_PART(Widgets::PlayerAvatar, _placeAvatar);
};

class RelationshipTopScreenView;
class RelationshipTopScreen : public UI::AScreenViewModelWithStat<RelationshipTopScreenView> {
 public:
  VORL_UI_MODEL(RelationshipTopScreen)
  bool canGoBack() const override { return true; }
  engine::Routine OnShowing(UI::ProgressStatePtr state, std::any parameter) override;
  void GoPreviousScreen();
  void ShowTargetProfile(const ShortProfile& profile);
  const std::string& faqAnchor() const { return _faqAnchor; }

 private:
  std::string _faqAnchor;
  std::shared_ptr<char> _life = std::make_shared<char>();
};

class RelationshipTopScreenView : public UI::AScreenView<RelationshipTopScreen> {
 public:
  void Init(const std::vector<ZivEriDuvu>& users, uint64_t ownId);

 private:
  VORL_OPTIONAL_PART(engine::SceneObject, _listContainer);
  VORL_OPTIONAL_PART(OsaTopPlayerSlot, _footerSlot);
  VORL_BUTTON(_backButton, if (auto* m = _viewModel()) m->GoPreviousScreen());
};

enum class WeddingsTopTabType { total = 0, weekly = 1, monthly = 2 };
const char* WeddingsTopTabName(WeddingsTopTabType type);

// One love house of the weddings top: place, partners, public ring and love points.
class WeddingsTopView : public engine::Component, public virtual UI::DeclaredParts, public Widgets::IItemView<Config::WeddingsTopElementData> {
 public:
  void Initialize(const Config::WeddingsTopElementData& data,
                  std::function<void(const Config::WeddingsTopElementData&)> itemPressed) override;
  const Config::WeddingsTopElementData& data() const { return _data; }
  bool takesPresses() const { return static_cast<bool>(_itemPressed); }

 protected:
  void OnCreated() override { BindDeclaredParts(engine::TemplateParts(sceneObject())); }

 private:
  void Press();
  VORL_OPTIONAL_PART(engine::Text, _placeText);
  VORL_OPTIONAL_PART(engine::Text, _placeIcon);
  VORL_OPTIONAL_PART(engine::Text, _pointsText);
  VORL_OPTIONAL_PART(engine::Text, _firstName);
  VORL_OPTIONAL_PART(engine::Text, _secondName);
  VORL_DECLARED_OPTIONAL_PART(Widgets::PlayerAvatar, _firstAvatar);
  VORL_DECLARED_OPTIONAL_PART(Widgets::PlayerAvatar, _secondAvatar);
  VORL_DECLARED_OPTIONAL_PART(WeddingRingView, _rowRing);
  VORL_OPTIONAL_BUTTON(_rowButton, Press());
  Config::WeddingsTopElementData _data;
  std::function<void(const Config::WeddingsTopElementData&)> _itemPressed;
};

// The rows of a weddings top, pooled by the engine's list.
class WeddingsTopOsaListAdapter : public RelationsPooledList<Config::WeddingsTopElementData> {};

// The signed-in player's own house at its place, or the placeholder without a house.
class WeddingsTopFooter : public engine::Component, public virtual UI::DeclaredParts {
 public:
  void Initialize(int32_t userPlace, int32_t userPoints, std::function<void(const Config::WeddingsTopElementData&)> onTopElementPressed);
  bool rowShown() const;

 protected:
  void OnCreated() override { BindDeclaredParts(engine::TemplateParts(sceneObject())); }

 private:
  VORL_OPTIONAL_PART(WeddingsTopView, _footerRow);
  VORL_OPTIONAL_PART(engine::SceneObject, _noLoveHouse);
};

class WeddingsTopScreenView;
class WeddingsTopScreen : public UI::AScreenViewModelWithStat<WeddingsTopScreenView> {
 public:
  VORL_UI_MODEL(WeddingsTopScreen)
  static constexpr const char* kPlace = "fromWeddingsTop";
  bool canGoBack() const override { return true; }
  engine::Routine OnShowing(UI::ProgressStatePtr state, std::any parameter) override;
  void OpenLoveHouse(const std::vector<ShortProfile>& partners);
  void GoToWedding();
  void GoToPreviousScreen();
  // "weddings_top_open" with the tab's name; the opening place goes with the first only.
  void SendStat(WeddingsTopTabType tabType);

 private:
  std::string _openingPlace;
  std::shared_ptr<char> _life = std::make_shared<char>();
};

class WeddingsTopScreenView : public UI::AScreenView<WeddingsTopScreen> {
 public:
  ~WeddingsTopScreenView() override;
  void Init(const Config::WeddingsTopData& total, const Config::WeddingsTopData& weekly, const Config::WeddingsTopData& monthly);
  // Shows the tab's top (the tab lit) and reports it; a tab without data logs and shows nothing new.
  void SelectTab(int index);
  int selectedTab() const { return _selectedTab; }
  WeddingsTopOsaListAdapter* list() const { return _list; }
  WeddingsTopFooter* footer() const { return _footer; }

 private:
  void OpenHouseOf(const Config::WeddingsTopElementData& data);
  VORL_DECLARED_OPTIONAL_PART(WeddingsTopOsaListAdapter, _list);
  VORL_DECLARED_OPTIONAL_PART(WeddingsTopFooter, _footer);
  VORL_DECLARED_OPTIONAL_PART(Widgets::TabChanger, _tabs);
  VORL_BUTTON(_backButton, if (auto* m = _viewModel()) m->GoToPreviousScreen());
  VORL_OPTIONAL_BUTTON(_createWeddingButton, if (auto* m = _viewModel()) m->GoToWedding());
  std::map<WeddingsTopTabType, Config::WeddingsTopData> _tops;
  int _selectedTab = -1;
  uint64_t _tabToken = 0;
};

}  // namespace Vorl
