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

namespace engine {
class Button;
class SceneObject;
class Text;
}  // namespace engine
namespace Vorl::Widgets {
class TimerEx;
}
namespace Vorl {
class MagicBoxesController;
}

namespace Vorl::FeatureDialogs {

class MagicBoxesDialogView;

class MagicBoxesDialog : public UI::ADialogWithStatistics<MagicBoxesDialogView> {
 public:
  VORL_UI_MODEL(MagicBoxesDialog)

  // A MagicBoxData, or anything else for all the controller's boxes. Sends "opened_magic_pack_dialog"
  // (or "opened_leaguepass_dialog") in place of "popup_show".
  engine::Routine OnShow(UI::ProgressStatePtr state, std::any parameter) override;
  void OnHide() override;
  // One purchase of the pack through the view's request helper on its buy button.
  void OnBuyButtonPressed(const std::string& sku);
  void FindShowingBoxPackData(const std::string& sku);
  void OnPurchaseSuccess(const Payments::MagicBoxPackData& purchased);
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
  // The controller's answer to the running purchase: 0 none yet, 1 bought, 2 failed.
  std::shared_ptr<int> _purchaseAnswer;
  std::vector<std::pair<Utils::Event<>*, uint64_t>> _plainTokens;
  uint64_t _successToken = 0;
};

// One chest of the first page: its picture, price and (for a league pass) the league's name.
class MagicBoxPack : public engine::Component {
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
  engine::Text* _icon = nullptr;
  engine::Text* _costText = nullptr;
  engine::Text* _name = nullptr;
  engine::Button* _button = nullptr;
  Payments::MagicBoxPackData _data;
};


class MagicBoxesDialogView : public UI::CustomVisualizationDialogView<MagicBoxesDialog> {
 public:
  void Initialize(const std::optional<MagicBoxData>& boxData);
  void InitializePage2(const std::string& sku);
  void OnPackPressed(const std::string& sku);
  void OnBuyButtonPressed();
  void OnBackPressed() { ShowFirstPage(); }
  void ShowFirstPage();
  void ShowSecondPage();
  void ChangeBuyButtonState(PackFilter filter, bool state);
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
  bool onSecondPage() const { return _secondPage; }
  size_t setsShown() const { return _setsShown; }
  uint64_t priceLevel() const { return _priceLevel; }

 protected:
  void OnCreated() override;

 private:
  MagicBoxPack* TakeChest();
  engine::Text* _titleText = nullptr;
  engine::Text* _desciptionText = nullptr;
  engine::Text* _footerText = nullptr;
  engine::Text* _bonusText = nullptr;
  engine::Text* _setsText = nullptr;
  engine::Text* _chestIcon = nullptr;
  Widgets::TimerEx* _timer = nullptr;
  engine::SceneObject* _firstPage = nullptr;
  engine::SceneObject* _secondPageObject = nullptr;
  engine::SceneObject* _chestsParent = nullptr;
  engine::SceneObject* _chestTemplate = nullptr;
  engine::SceneObject* _bigRewardSlotParent = nullptr;
  engine::SceneObject* _plusIcon = nullptr;
  MagicBoxPackView* _packView = nullptr;
  std::vector<MagicBoxPack*> _chests;
  std::vector<MagicBoxPack*> _chestPool;
  std::string _firstPageTitle;
  bool _canShowBackBtn = true;
  bool _secondPage = false;
  size_t _setsShown = 0;
  uint64_t _priceLevel = 0;
  MagicBoxesController* _states = nullptr;
  uint64_t _magicboxStateToken = 0;
  uint64_t _leaguepassStateToken = 0;
  VORL_OPTIONAL_BUTTON(_closeButton, HideClick());
  VORL_OPTIONAL_BUTTON(_backButton, OnBackPressed());
};

}  // namespace Vorl::FeatureDialogs
