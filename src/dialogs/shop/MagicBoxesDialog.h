#pragma once
// The magic boxes: timed paid packs shown as chests, and with the second filter the league passes.
// The first page lists the packs, cheapest first; a chest opens its details (goods, products,
// price, buy button) on the second page, where a single pack opens at once. The magic-box
// controller owns the packs and the purchase: it credits what the server verified and takes the
// packs off sale after the flight, which closes the dialog.

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "dialogs/DialogsCollaborators.h"
#include "engine/loop/Scene.h"
#include "engine/ui/Geometry.h"
#include "net/records/ProductBasic.h"
#include "dialogs/shop/MagicBoxPageSupport.h"
#include "ui/framework/AnimatedAppearDialogView.h"
#include "ui/framework/DialogContracts.h"
#include "ui/framework/MagicBoxData.h"
#include "ui/framework/DeclaredParts.h"

namespace engine {
class Button;
class SceneObject;
class Text;
}  // namespace engine
namespace Vorl::Widgets {
class LineGroup;
class TimerEx;
}  // namespace Vorl::Widgets
namespace Vorl {
class MagicBoxesController;
}

namespace Vorl::FeatureDialogs {

class MagicBoxesDialogView;

class MagicBoxesDialog : public UI::ADialogWith<MagicBoxData, MagicBoxesDialogView> {
 public:
  VORL_UI_MODEL(MagicBoxesDialog)

  bool waitsForPlay() const override { return true; }
  // A MagicBoxData, or anything else for all the controller's boxes. Sends "opened_magic_pack_dialog"
  // (or "opened_leaguepass_dialog") in place of "popup_show".
  engine::Routine OnShowWith(UI::ProgressStatePtr state, const MagicBoxData* given) override;
  void OnHide() override;
  // The boxes (or the pass) went away: the dialog goes with them.
  void OnMagicBoxDisabled();
  // One purchase of the pack through the view's request helper on its buy button.
  void OnBuyButtonPressed(const std::string& sku);
  void FindShowingBoxPackData(const std::string& sku);
  void OnPurchaseSuccess(const Payments::MagicBoxPackData& purchasedBoxData);
  void OnPurchaseFailed();
  void OnPurchaseAnimationFinished();
  // The "tag" of the experiment "box_popup_without_buying"; empty without one.
  static std::string GetExperimentTag();

  const std::optional<MagicBoxData>& boxData() const { return _boxData; }
  const std::optional<Payments::MagicBoxPackData>& showingBoxData() const { return _showingBoxData; }
  const std::string& statisticPlace() const { return _statisticPlace; }
  MagicBoxesController* controller() const;

 private:
  engine::Routine Purchase(UI::ProgressStatePtr state, std::string sku);
  void Unsubscribe();

  std::optional<MagicBoxData> _boxData;
  std::optional<Payments::MagicBoxPackData> _showingBoxData;
  std::string _statisticPlace;
  // The controller's answer to the running purchase: 0 none yet, 1 bought, 2 failed, or
  // kClosedBeforeAnswer.
  static constexpr int kClosedBeforeAnswer = 3;
  std::shared_ptr<int> _purchaseAnswer;
  std::vector<std::pair<Utils::Event<>*, uint64_t>> _plainTokens;
  uint64_t _successToken = 0;
};

// One chest of the first page: its picture, price and (for a league pass) the league's name.
class MagicBoxPack : public engine::Component, public virtual UI::DeclaredParts {
 public:
  void SetData(const Payments::MagicBoxPackData& data, const std::string& icon);
  void SetData(const Payments::MagicBoxPackData& data, const std::string& icon, engine::Color nameColor, const std::string& name);
  void OnChestPressed();
  int GetPackId() const { return _data.pack.id; }
  const Payments::MagicBoxPackData& data() const { return _data; }
  std::function<void(const std::string&)> onPackPressed;

 protected:
  void OnCreated() override;

 private:
  void BindButton();
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _icon);
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _costText);
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _name);
  engine::Button* _button = nullptr;
  Payments::MagicBoxPackData _data;
};


// A magic-box pack's chest: small in the list, big on its own page (the pictures are the
// template's).
struct ChestSprite {
  int id = 0;
  std::string smallSprite;
  std::string bigSprite;
};
// A league pass's chest by its pass level, with the colour of the league's name.
struct LeaguepassSprite {
  int leagueId = 0;
  std::string sprite;
  engine::Color color;
};

// A part of the dialog shown only for one kind of pack (or for both, `all`).
struct ContainerGroupByType {
  engine::SceneObject* container = nullptr;
  PackFilter filter = PackFilter::all;
};

class MagicBoxesDialogView : public UI::CustomVisualizationDialogView<MagicBoxesDialog> {
 public:
  // The chests' pictures; a pack without an entry shows the picture of its kind.
  std::vector<ChestSprite> _chestSprites{{0, "🎁", "🎁"}, {1, "💎", "💎"}, {2, "👑", "👑"}, {3, "🧰", "🧰"}, {4, "🏺", "🏺"}, {5, "🪙", "🪙"}};
  std::vector<LeaguepassSprite> _leaguepassSprites{{1, "🥉", engine::Color::FromBytes(0xd8, 0x8c, 0x4a)},
                                                   {2, "🥈", engine::Color::FromBytes(0xc9, 0xd1, 0xd9)},
                                                   {3, "🥇", engine::Color::FromBytes(0xff, 0xd5, 0x4a)},
                                                   {4, "🏆", engine::Color::FromBytes(0x7f, 0xd8, 0xff)},
                                                   {5, "👑", engine::Color::FromBytes(0xff, 0x7a, 0xc8)}};
  // A chest's height in the list: a league pass's has room for the league's name under it.
  float _cheastHeights[2] = {168, 200};
  // The bonus label's pulse: it grows and narrows, then rests.
  float _growScale = 1.2f, _growTime = 0.4f, _narrowTime = 0.4f, _relaxTime = 2.0f;
  // The back button shows on the second page only when the first page has chests to go back to.
  bool canShowBackBtn = true;

  void Initialize(const std::optional<MagicBoxData>& boxData);
  void InitializePage2(const std::string& sku);
  void OnPackPressed(const std::string& sku);
  void OnBuyButtonPressed();
  void OnBackPressed() { ShowFirstPage(); }
  void ShowFirstPage();
  void ShowSecondPage();
  void ChangeBuyButtonState(PackFilter filter, bool state);
  void ChangeMagicboxButtonState(bool state) { ChangeBuyButtonState(PackFilter::magicbox, state); }
  void ChangeLeaguepassButtonState(bool state) { ChangeBuyButtonState(PackFilter::leaguepass, state); }
  // The chest of a pack in the list and on its own page; the league pass's by its level.
  std::string SmallChestSprite(const Config::MagicBox& box) const;
  std::string BigChestSprite(const Config::MagicBox& box) const;
  const LeaguepassSprite* LeaguepassSpriteOf(const Config::MagicBox& box) const;
  engine::Text* chestIcon() const { return _chestIcon; }
  // The second page's product widgets on display, in the pack's product order.
  const std::vector<Payments::ProductSlotWithHint*>& productWidgets() const { return _productWidgets.inUse(); }
  const std::vector<Widgets::LineGroup*>& linePagers() const { return _linePagers; }
  void AnimatePurchasedProducts(const std::vector<ProductBasic>& products, std::function<void()> onFinished);
  // Takes the controller's button states' changes while shown.
  void SubscribeButtonStates(MagicBoxesController* controller);
  void UnsubscribeButtonStates();

  engine::Text* titleText() const { return _titleText; }
  engine::Text* bonusText() const { return _bonusText; }
  engine::Text* descriptionText() const { return _desciptionText; }
  engine::Button* buyButton() const;
  engine::Button* backButton() const;
  const std::vector<MagicBoxPack*>& chests() const { return _chests; }
  bool onSecondPage() const { return _onSecondPage; }
  size_t setsShown() const { return _setsShown; }
  uint64_t priceLevel() const { return _priceLevel; }

 protected:
  void OnCreated() override;
  void OnShow() override;
  void Update() override;

 private:
  MagicBoxPack* TakeChest();
  float _time = 0;
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _titleText);
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _desciptionText);
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _footerText);
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _bonusText);
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _setsText);
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _chestIcon);
  VORL_DECLARED_OPTIONAL_PART(Widgets::TimerEx, _timer);
  VORL_OPTIONAL_PART(engine::SceneObject, _firstPage);
  VORL_OPTIONAL_PART(engine::SceneObject, _secondPage);
  VORL_OPTIONAL_PART(engine::SceneObject, _chestsParent);
  engine::SceneObject* _chestTemplate = nullptr;
  VORL_OPTIONAL_PART(engine::SceneObject, _bigRewardSlotParent);
  VORL_OPTIONAL_PART(engine::SceneObject, _plusIcon);
  VORL_DECLARED_OPTIONAL_PART(MagicBoxPackView, _packView);
  // The children of `_dialogContainer` that switch between the two pages, collected at each fill.
  VORL_OPTIONAL_PART(engine::SceneObject, _dialogContainer);
  std::vector<Widgets::LineGroup*> _linePagers;
  // The parts marked with the pack kind they belong to (a template value "packFilter").
  std::vector<ContainerGroupByType> _containers;
  // The second page's products: made from `_productWidget` under `_productsParent` once, then
  // taken from and returned to the pool as pages change.
  engine::SceneObject* _productWidget = nullptr;
  VORL_OPTIONAL_PART(engine::SceneObject, _productsParent);
  Payments::ProductSlots _productWidgets;
  std::vector<MagicBoxPack*> _chests;
  std::vector<MagicBoxPack*> _chestPool;
  std::string _firstPageTitle;
  bool _onSecondPage = false;
  size_t _setsShown = 0;
  uint64_t _priceLevel = 0;
  MagicBoxesController* _states = nullptr;
  uint64_t _magicboxStateToken = 0;
  uint64_t _leaguepassStateToken = 0;
  VORL_OPTIONAL_BUTTON(_closeButton, HideClick());
  VORL_OPTIONAL_BUTTON(_backButton, OnBackPressed());
};

}  // namespace Vorl::FeatureDialogs
