#pragma once
// The gifts tab of the shop: one page per gift group of the receivers' sex, each a recycled list
// of lines of four gifts, with a caption row before each group when a page holds several. Prices
// and points are worked out per line from the shop's factors; updates change the lines and bind
// the rows in sight again.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "net/records/GiftCatalogueRecords.h"
#include "room/extras/ShopCategoryBaseWidget.h"
#include "ui/widgets/paging/ScrollUtilities.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace Vorl {

class GiftItemView;
namespace Widgets {
class PopupWithText;
}

using GiftPressed = std::function<void(GiftItemView*)>;

struct GiftsGroupWidgetParams : ShopWidgetParams {
  float costMultiplier = 1;
  float tourPointsMultiplier = 1;
  float contestPointsMultiplier = 1;
  float clanPointsMultiplier = 1;
  int receiversCount = 1;
  int baseMultiplier = 1;
  std::vector<int> selectedGiftList;
  Widgets::PopupWithText* hint = nullptr;
  bool isMyProfile = false;
  bool isClanGiftsAvailable = false;
  bool isVipGiftsAvailable = true;
  bool isRelationshipGiftsAvailable = false;
  GiftPressed onGiftPressed;
  GiftPressed onGiftLongPressed;
  GiftPressed onVipGiftPressed;
  GiftPressed onVipGiftLongPressed;
};

class GiftsItemsLineData : public Widgets::AScrollElementData {
 public:
  static constexpr const char* kType = "GiftsItemsLine";
  std::string type() const override { return kType; }
  std::vector<Config::Gift> gifts;
  std::string group;
  int receiversCount = 1;
  int baseMultiplier = 1;
  float costMultiplier = 1;
  float tourPointsMultiplier = 1;
  float contestPointsMultiplier = 1;
  float clanPointsMultiplier = 1;
  bool isMyStore = false;
  bool isTutorialLongPressed = false;
  std::vector<int> selectedGiftList;
  GiftPressed onIconPressed;
  GiftPressed onIconLongPressed;
};

class GiftsGroupCaptionData : public Widgets::AScrollElementData {
 public:
  static constexpr const char* kType = "GiftsGroupCaption";
  std::string type() const override { return kType; }
  std::string text;
  std::string group;
  std::function<void(engine::Rect rect)> onHelpBtnPressed;
};

// A line of up to four gift cells.
class GiftsItemsLineView : public Widgets::AScrollElementWidget {
 public:
  // Template parts: the cells "_icon0" to "_icon3" (GiftItemView).
  void SetupData(const std::shared_ptr<Widgets::AScrollElementData>& data) override;
  GiftItemView* GetIconById(int index) const;
  const std::vector<GiftItemView*>& icons() const { return _icons; }
  const std::shared_ptr<GiftsItemsLineData>& data() const { return _data; }

 protected:
  void OnCreated() override;

 private:
  void Bind();
  void OnPressed(GiftItemView* item, bool longPress);
  bool _bound = false;
  std::vector<GiftItemView*> _icons;
  std::shared_ptr<GiftsItemsLineData> _data;
};

// A group's title over its lines, with a help button.
class GiftsGroupCaptionView : public Widgets::AScrollElementWidget, public virtual ::Vorl::UI::DeclaredParts {
 public:
  // Template parts: "_text", "_helpButton".
  void SetupData(const std::shared_ptr<Widgets::AScrollElementData>& data) override;
  void OnHelpButtonPressed();
  std::string shownText() const;

 protected:
  void OnCreated() override;

 private:
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _text);
  VORL_OPTIONAL_BUTTON(_helpButton, OnHelpButtonPressed());
  std::function<void(engine::Rect)> _onHelpBtnPressed;
};

// One page: the rows of its groups.
class GiftsScrollList : public BaseListScroll<std::shared_ptr<Widgets::AScrollElementData>> {
 public:
  static constexpr uint32_t kDefaultHiddenGiftId = 372;

  void Initialize(const std::vector<Config::GiftGroup>& giftsGroups, Widgets::AnimatedTabButton* tabButton, float costMultiplier,
                  float tourPointsMultiplier, float contestPointsMultiplier, float clanPointsMultiplier, int receiversCount,
                  int baseMultiplier, GiftPressed onGiftPressed, GiftPressed onGiftLongPressed, GiftPressed onVipGiftPressed,
                  GiftPressed onVipGiftLongPressed, Widgets::PopupWithText* hint, bool isMyProfile);
  void InitializeData(const std::vector<Config::GiftGroup>& giftsGroups, Widgets::AnimatedTabButton* tabButton);
  void InitializeView(float costMultiplier, float tourPointsMultiplier, float contestPointsMultiplier, float clanPointsMultiplier,
                      int receiversCount, int baseMultiplier, GiftPressed onGiftPressed, GiftPressed onGiftLongPressed,
                      GiftPressed onVipGiftPressed, GiftPressed onVipGiftLongPressed, Widgets::PopupWithText* hint,
                      bool isMyProfile, const std::vector<int>& selectedGiftList);
  void SetAccessClanGifts(bool isAvailable) { SetAccessGifts(kClanGroup, isAvailable); }
  void SetAccessVipGifts(bool isAvailable) { SetAccessGifts(kVipGroup, isAvailable); }
  void SetAccessRoleGifts(bool isAvailable) { SetAccessGifts(kRoleGroup, isAvailable); }
  void SetAccessGifts(const std::string& group, bool isAvailable);
  void SetCostsZero();
  void SetReceiversCount(int count);
  void SetBaseCostMultiplier(int baseMultiplier);
  void SetLockPressed(bool value);
  // Cell `id` mod 4 of the first line in sight at or after visible row `id` / 4.
  GiftItemView* GetElementById(int id) const;
  // The cells of the rows in sight, from the top.
  std::vector<GiftItemView*> visibleItems() const;
  void OnCaptionHelpBtnPressed(engine::Rect rect);
  // The keys of the groups it shows, in order.
  const std::vector<std::string>& groupKeys() const { return _groupKeys; }

  static constexpr const char* kClanGroup = "clan_league";
  static constexpr const char* kVipGroup = "special_premium";
  static constexpr const char* kRoleGroup = "event_actions_contest";
  static constexpr const char* kRelationshipsGroup = "relationships";

 private:
  template <class F>
  void ForEachLine(F&& f);
  void Rebind();
  Widgets::PopupWithText* _hint = nullptr;
  std::vector<std::string> _blockedGiftsGroups;
  std::vector<std::string> _groupKeys;
};

class GiftsGroupsWidget : public ShopCategoryBaseWidget<GiftsScrollList, GiftsGroupWidgetParams, Config::GiftGroup> {
 public:
  void Initialize(const ProfileReadOnly* profile, const GiftsGroupWidgetParams& parameters) override;
  // The room-wide shop shows the pages of a sex without a receiving profile.
  void Initialize(Gender shown, const GiftsGroupWidgetParams& parameters);
  std::vector<Config::GiftGroup> GetGroupsDataFromGameConfig() override;
  void InitGroupScroll(GiftsScrollList* groupScroll, const Config::GiftGroup& groupData, Widgets::AnimatedTabButton* groupTab) override;
  void InitializeCategoryScrollList(GiftsScrollList* scroll, const ProfileReadOnly* profile,
                                    const GiftsGroupWidgetParams& parameters) override;

  void SetAccessClanGifts(bool isAvailable) { SetAccessGifts(GiftsScrollList::kClanGroup, isAvailable); }
  void SetAccessVipGifts(bool isAvailable) { SetAccessGifts(GiftsScrollList::kVipGroup, isAvailable); }
  void SetAccessRelationshipGifts(bool isAvailable) { SetAccessGifts(GiftsScrollList::kRelationshipsGroup, isAvailable); }
  void SetAccessGifts(const std::string& groupName, bool isAvailable);
  void SetReceiversCount(int count);
  void SetCostsZero();
  void SetBaseCostMultiplier(int baseMultiplier);
  void SetLockPressed(bool value);
  GiftItemView* GetElementById(int id) const;

  // The shown pages' keys and tab captions, in page order.
  std::vector<std::string> groupKeys() const;
  std::vector<std::string> groupNames() const;
  // The cells in sight on the current page.
  std::vector<GiftItemView*> visibleItems();
  GiftsScrollList* currentList();

 protected:
  void OnCreated() override;

 private:
  std::vector<std::string> _blockedGiftsGroups;
  std::map<std::string, std::string> _categoryImage;
};

}  // namespace Vorl
