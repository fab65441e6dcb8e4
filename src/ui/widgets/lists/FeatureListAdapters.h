#pragma once
// Concrete lists of a few features and the item views only they use: the looping avatar picker,
// the matched players grid and the loot box preview grid.
#include <memory>
#include <string>

#include "net/records/GoodsRecords.h"
#include "ui/widgets/lists/ListAdapters.h"
#include "ui/framework/DeclaredParts.h"

namespace engine {
class Button;
}

namespace Vorl::Network {
struct MatchedProfileData;
}

class RemoteRawImage;

namespace Vorl::Widgets {

class GoodView;
class PlayerAvatar;

// The generated-avatar picker: the middle row in sight is the chosen picture.
class GeneratedAvatarsAdapter : public SimpleOsaLoopedAdapter<std::string> {
 public:
  int selectedViewHolderIndex() const override;
  // Brings the picture's row to the middle of the view; an unknown picture is logged.
  void SelectElement(const std::string& elem);
};

// A picture row of the picker.
class RemoteImageListItem : public engine::Component, public IItemViewWithGetter<std::string>, public virtual UI::DeclaredParts {
 public:
  VORL_DECLARED_OPTIONAL_PART(RemoteRawImage, _image);

  void Initialize(const std::string& url, std::function<void(const std::string&)> onImagePressed) override;
  std::string GetData() const override { return _url; }
  void OnImagePressed();

 protected:
  void OnCreated() override;

 private:
  std::string _url;
  std::function<void(const std::string&)> _onImagePressed;
};

using MatchedProfile = std::shared_ptr<Vorl::Network::MatchedProfileData>;

class MatchedProfileView : public engine::Component, public IItemView<MatchedProfile>, public virtual UI::DeclaredParts {
 public:
  PlayerAvatar* _avatar = nullptr;
  VORL_OPTIONAL_PART(engine::Button, _button);
  void Initialize(const MatchedProfile& data, std::function<void(const MatchedProfile&)> itemPressed) override;

 protected:
  void OnCreated() override;
};

struct LootBoxPreviewData {
  Vorl::ExpiredGood good;
  bool isSelectable = false;
};
using LootBoxPreview = std::shared_ptr<LootBoxPreviewData>;

class LootBoxPreviewGridElement : public engine::Component, public IItemView<LootBoxPreview> {
 public:
  GoodView* _goodView = nullptr;
  // The press action is not used: a preview cell only shows the good.
  void Initialize(const LootBoxPreview& data, std::function<void(const LootBoxPreview&)> itemPressed) override;

 protected:
  void OnCreated() override;
};

class LootBoxPreviewOsaGridAdapter : public SimpleOsaGridAdapter<LootBoxPreview> {};

}  // namespace Vorl::Widgets
