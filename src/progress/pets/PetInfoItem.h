#pragma once
// The large pet card: its name and what it yields (the products of a full storage, the time to
// fill it, its share of points, its pet box); after a merge the same card counts each number up
// from the old level's to the new level's.

#include <memory>
#include <string>
#include <vector>

#include "core/reactive/WaitCallback.h"
#include "engine/loop/Routine.h"
#include "engine/ui/Tween.h"
#include "progress/pets/PetItemViews.h"

namespace Vorl {

namespace Config {
struct Production;
}

// A number that counts up in the highlight colour with an arrow beside it.
class LevelUpInfoComponent : public engine::Component, public virtual UI::DeclaredParts {
 public:
  static constexpr float _animationTime = 0.8f;
  engine::Routine ShowLevelUpInfo(int64_t previousProductCount, int64_t updatedProductCount);
  engine::Text* countText() const { return _countText; }
  bool arrowShown() const { return _levelUpArrowImage && _levelUpArrowImage->isActive(); }
  bool highlighted() const;
  // The default colour, no arrow, no count running.
  void ResetView();

 protected:
  void OnCreated() override;
  void OnHidden() override;

 private:
  void Bind();
  engine::Routine IncrementationRoutine(int64_t previousProductCount, int64_t updatedProductCount);
  VORL_OPTIONAL_PART(engine::SceneObject, _levelUpArrowImage);
  VORL_OPTIONAL_PART(engine::Text, _rewardCountText);
  // The text it counts in: its own part, or on a badge of its own the badge's text.
  engine::Text* _countText = nullptr;
  bool showWithoutVisualisation = false;
  bool _bound = false;
  engine::Color _defaultColor = engine::Color::white();
  engine::Color _updatedColor{0.41f, 0.85f, 0.16f, 1};
  std::shared_ptr<Merovint::Utils::WaitCallback> _waitCallback = std::make_shared<Merovint::Utils::WaitCallback>();
  engine::Tween _tween;
};

// One product of a full storage: its picture and count.
class RewardInfoItem : public engine::Component, public virtual UI::DeclaredParts {
 public:
  void ShowRewardInfo(const ProductBasic& product, int32_t maxTickAmount);
  engine::Routine ShowLevelUpRewardInfo(ProductBasic previous, ProductBasic updated, int32_t maxTickAmount);
  engine::Text* countText() const { return _rewardCountText; }
  LevelUpInfoComponent* levelUpInfo();

 protected:
  void OnCreated() override;

 private:
  void Bind();
  VORL_OPTIONAL_PART(engine::Text, _rewardImage);
  VORL_OPTIONAL_PART(engine::Text, _rewardCountText);
  LevelUpInfoComponent* _levelUpInfo = nullptr;
};

// How long a pet's storage takes to fill.
class TimeInfoItem : public engine::Component, public virtual UI::DeclaredParts {
 public:
  // Whole hours from an hour on; minutes below it.
  void ShowInfo(int64_t seconds);
  engine::Text* timerText() const { return _timerText; }

 protected:
  void OnCreated() override { BindDeclaredParts(engine::TemplateParts(sceneObject())); }

 private:
  VORL_OPTIONAL_PART(engine::Text, _timerText);
};

// The share of the collected points a pet's storage keeps, in whole percent.
class StorageInfoItem : public engine::Component, public virtual UI::DeclaredParts {
 public:
  void ShowInfo(float storagePercent);
  engine::Routine ShowLevelInfo(float storagePercent, float levelUpStoragePercent);
  // The fraction in percent, halves to the even neighbour; a value the server cannot mean
  // (not a number, out of the integers) shows as 0 or its nearest bound.
  static int64_t ConvertToCorrectValues(float fraction);
  engine::Text* percentText() const { return _percentText; }

 protected:
  void OnCreated() override { BindDeclaredParts(engine::TemplateParts(sceneObject())); }

 private:
  VORL_OPTIONAL_PART(engine::Text, _percentText);
  VORL_OPTIONAL_PART(LevelUpInfoComponent, _levelUpInfoComponent);
};

// A pet box with its count, counting up to the next level's.
class PetBoxAmountView : public PetBoxView {
 public:
  void Initialize(const std::shared_ptr<PetBox>& petBox) override;
  engine::Routine ShowLevelInfo(std::shared_ptr<PetBox> petBox, std::shared_ptr<PetBox> nextLevel);
  engine::Text* amountText() const { return _amount; }

 private:
  VORL_OPTIONAL_PART(engine::Text, _amount);
  VORL_OPTIONAL_PART(LevelUpInfoComponent, _levelUpInfoComponent);
};

// What a pet yields: the products of a full storage, the time to fill it, its share of points and
// its pet box.
class PetResourceInfoPanel : public engine::Component, public virtual UI::DeclaredParts {
 public:
  void ShowResources(const Config::Production& production);
  engine::Routine ShowLevelUpResources(std::shared_ptr<Config::Production> production, std::shared_ptr<Config::Production> nextLvlProduction);
  // The item at the index, made from the template when there is none yet.
  RewardInfoItem* GetRewardItem(size_t index);
  void DisableItems();
  // The counts of the product items shown, in order.
  std::vector<std::string> shownRewards() const;
  TimeInfoItem* timeItem() const { return _timeItem; }
  StorageInfoItem* storageItem() const { return _storageItem; }
  PetBoxAmountView* petBoxView() const { return _petBoxView; }
  const std::vector<RewardInfoItem*>& rewardItems() const { return _rewardInfoItems; }

 protected:
  void OnCreated() override;
  void OnHidden() override;

 private:
  VORL_OPTIONAL_PART(engine::SceneObject, _rewardInfoItemsContainer);
  VORL_OPTIONAL_PART(TimeInfoItem, _timeItem);
  VORL_OPTIONAL_PART(StorageInfoItem, _storageItem);
  VORL_OPTIONAL_PART(PetBoxAmountView, _petBoxView);
  std::vector<RewardInfoItem*> _rewardInfoItems;
};

// The large pet card of the gallery's panel, the merge's result and the pet info dialog.
class PetInfoItem : public BasePetItem {
 public:
  void Initialize(const PetsGalleryItem& data, PetTimeEnded onTimeEnded, bool showTimer);
  void ShowResources();
  // The new level's badge, and the yield counting up from this pet's to `nextLvlData`'s.
  void ShowLevelUpResources(const PetsGalleryItem& nextLvlData);
  PetResourceInfoPanel* resourceInfoPanel() const { return _resourceInfoPanel; }
  bool levelingUp() const { return _levelUp.IsRunning(); }

 protected:
  void OnHidden() override;

 private:
  VORL_OPTIONAL_PART(PetResourceInfoPanel, _resourceInfoPanel);
  engine::RoutineHandle _levelUp;
};

}  // namespace Vorl
