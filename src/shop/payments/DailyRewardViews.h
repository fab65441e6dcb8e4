#pragma once
// The day cards of the free novice bonus: one card per reward day with that day's rewards, the
// reward item inside a card, the VIP form of an item (what the same day brings at the top VIP
// level) and the factory that builds a card from its template in the "FreeNoviceBonus" folder.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "net/records/NoviceBonusRecords.h"
#include "engine/ui/Prefab.h"
#include "ui/framework/DeclaredParts.h"

namespace engine {
class Text;
class RectTransform;
}  // namespace engine
class RemoteRawImage;

namespace Vorl {

class VipSystemController;
namespace Config {
struct VipSystemLevel;
}

class SubRewardItemVipSystemView : public engine::Component, public virtual UI::DeclaredParts {
 public:
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _bonusAmount);
  VORL_OPTIONAL_PART(engine::SceneObject, _imageSmall);
  VORL_OPTIONAL_PART(engine::SceneObject, _imageBig);
  VORL_OPTIONAL_PART(engine::SceneObject, _promoPanel);
  VORL_DECLARED_OPTIONAL_PART(engine::RectTransform, _animateRect);
  Config::FreeNoviceBonusItemData _dailyRewardItemData;
  VipSystemController* _vipSystemController = nullptr;
  std::function<void()> _onGetCoins;
  std::function<void()> _onHide;

  void Init(const Config::FreeNoviceBonusItemData& dailyRewardItemData, VipSystemController* vipSystemController,
            std::function<void()> onGetCoins, std::function<void()> onHide);
  // The coins this day would bring at the top VIP level, and the pictures for the player's level.
  void InitViewData();
  void Animate();
  void OnCoinsPressed();
  void OnGoToVipPressed();
  int GetCurrentMultiply() const;
  // The multiplier of the level's first coins bonus; 1 without one.
  static int GetMultiplyByVipLevel(const Config::VipSystemLevel* level);
  bool IsMaxLevel() const;

 protected:
  void OnCreated() override;

 private:
  void BindParts();
  VORL_OPTIONAL_BUTTON(_coinsButton, OnCoinsPressed());
  VORL_OPTIONAL_BUTTON(_goToVipButton, OnGoToVipPressed());
};

class RewardItemView : public engine::Component, public virtual UI::DeclaredParts {
 public:
  VORL_DECLARED_OPTIONAL_PART(engine::Text, quantity);
  VORL_DECLARED_OPTIONAL_PART(engine::Text, additionalText);
  VORL_DECLARED_OPTIONAL_PART(RemoteRawImage, image);
  VORL_DECLARED_OPTIONAL_PART(RemoteRawImage, additionalImage);
  VORL_DECLARED_OPTIONAL_PART(SubRewardItemVipSystemView, _vipSystemView);
  Config::FreeNoviceBonusItemData _dailyRewardItemData;

  void Init(const Config::FreeNoviceBonusItemData& dailyRewardItemData, VipSystemController* vipSystemController,
            std::function<void()> onGetCoins, std::function<void()> onHide);
  void Animate();
  void InitVipSystemData(VipSystemController* vipSystemController, std::function<void()> onGetCoins, std::function<void()> onHide);

 protected:
  void OnCreated() override;
};

class ADailyRewardView : public engine::Component, public virtual UI::DeclaredParts {
 public:
  static constexpr const char* dayCountKey = "ostrel_free_daily_rewards_day";
  static constexpr const char* todayKey = "ostrel_free_daily_rewards_today";
  static constexpr const char* tomorrowKey = "ostrel_free_daily_rewards_tomorrow";

  VORL_OPTIONAL_PART(engine::SceneObject, collectedMark);
  VORL_DECLARED_OPTIONAL_PART(engine::Text, dayCountText);
  std::vector<RewardItemView*> rewardItemsViews;

  void Init(const Config::FreeNoviceBonusData& dailyRewardData, int currentDay, VipSystemController* vipSystemController,
            std::function<void()> onGetCoins, std::function<void()> onHide);
  void SetDay(int rewardDay, int currentDay);
  // Every item adds its flight; the flights play and `completeHandler` runs when they have landed.
  void Animate(std::function<void()> completeHandler);

  virtual void SetItems(const std::vector<Config::FreeNoviceBonusItemData>& items, VipSystemController* vipSystemController,
                        std::function<void()> onGetCoins, std::function<void()> onHide);
  virtual void SetItems(const std::vector<Config::FreeNoviceBonusItemData>& items) = 0;

 protected:
  void OnCreated() override;
  virtual void BindParts();
  // The pre-placed item views, in the template's order.
  void BindPlacedItems();
  // Fills the pre-placed views one to one; refuses a list of another length.
  void FillPlacedItems(const std::vector<Config::FreeNoviceBonusItemData>& items, VipSystemController* vipSystemController,
                       std::function<void()> onGetCoins, std::function<void()> onHide);
  // How the template draws the day title, for the days without an own name.
  std::optional<bool> _templateBold;
};

class FixedDailyRewardView : public ADailyRewardView {
 public:
  using ADailyRewardView::SetItems;
  void SetItems(const std::vector<Config::FreeNoviceBonusItemData>& items) override;

 protected:
  void BindParts() override;
};

class UniversalDailyRewardView : public ADailyRewardView {
 public:
  // Where the items are made: the template's placeholder, else the view itself.
  engine::SceneObject* _placeholder = nullptr;
  engine::SceneObject* _itemTemplate = nullptr;
  using ADailyRewardView::SetItems;
  void SetItems(const std::vector<Config::FreeNoviceBonusItemData>& items) override;

 protected:
  void BindParts() override;

 private:
  VORL_NAMED_OPTIONAL_PART(engine::SceneObject, _placeholderPart, "_placeholder");
};

class VipSystemDailyRewardView : public ADailyRewardView {
 public:
  void SetItems(const std::vector<Config::FreeNoviceBonusItemData>& items, VipSystemController* vipSystemController,
                std::function<void()> onGetCoins, std::function<void()> onHide) override;
  void SetItems(const std::vector<Config::FreeNoviceBonusItemData>&) override {}

 protected:
  void BindParts() override;
};

class DailyRewardViewFactory {
 public:
  static constexpr const char* FeatureId = "FreeNoviceBonus";
  // The card of `dailyRewardData` from the template `viewType` + `suffix` (the folder's universal
  // item when that is missing), made under `parent` and set up; null when neither ships.
  static ADailyRewardView* Create(const Config::FreeNoviceBonusData& dailyRewardData, int currentDay, const std::string& suffix,
                                  VipSystemController* vipSystemController, std::function<void()> onGetCoins,
                                  std::function<void()> onHide, engine::SceneObject* parent);
};

}  // namespace Vorl
