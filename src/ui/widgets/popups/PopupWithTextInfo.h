#pragma once
// The hint bubble with a title, a picture or an animation and a close button, chosen by a type
// key from a table shipped with the screen that shows it.
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "ui/widgets/popups/TextPopups.h"
#include "ui/framework/DeclaredParts.h"

namespace engine {
class SkeletonAnimation;
struct SkeletonDataAsset;
}

class RemoteRawImage;

namespace Vorl::Widgets {

struct PopupWithTextInfoDataInfo {
  std::string type;
  bool isShowCloseButton = false;
  bool isAutoHide = true;
  // As an Image shows it ("Sprites/gift.png", "emoji:🎁"); empty for none.
  std::string spriteRef;
  // The animations of the skeletal view by name, with their lengths in seconds; empty for none.
  std::map<std::string, float> skeletonDataAsset;
  // When the entry names a skeleton the app ships ("skeletonDataAsset": "sparkle"): its data.
  std::shared_ptr<const engine::SkeletonDataAsset> shippedSkeleton;
  std::string skinName;
  std::string titleKey;
  std::string titleDefault;
  std::string descriptionKey;
  std::string descriptionDefault;
};

// The hint table of a screen.
class PopupWithTextInfoData {
 public:
  std::vector<PopupWithTextInfoDataInfo> _dataInfos;

  // The first entry of that type; none when there is none.
  const PopupWithTextInfoDataInfo* GetDataInfo(const std::string& type) const;
  const PopupWithTextInfoDataInfo* GetFirstDataInfo() const;

  // The table in a settings file's text ({"_dataInfos": [...]}, fields as in the entry); false
  // when the text is not one.
  static bool Parse(const std::string& text, PopupWithTextInfoData& out);
};

class PopupWithTextInfo : public PopupWithText, public virtual UI::DeclaredParts {
 public:
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _title);
  VORL_OPTIONAL_PART(engine::Button, _closeButton);
  VORL_DECLARED_OPTIONAL_PART(engine::Image, _icon);
  VORL_DECLARED_OPTIONAL_PART(engine::SkeletonAnimation, _skeletonGraphic);
  VORL_OPTIONAL_PART(engine::SceneObject, _graphicContainer);

  void Show(const PopupWithTextInfoDataInfo& data, engine::Rect point, bool showTop, bool isShowFromBottom,
            std::function<void()> onHideCallback);
  void OnClosePressed();
  // Hides without telling the one who showed it.
  void HideWithoutCallback();
  const std::optional<PopupWithTextInfoDataInfo>& data() const { return _data; }

 protected:
  void OnCreated() override;
  // Closes on a tap only when the shown entry asks for it.
  void Update() override;

  std::optional<PopupWithTextInfoDataInfo> _data;
};

// The same bubble with a picture from the content server.
class PopupWithTextInfoRemoteImage : public PopupWithTextInfo {
 public:
  VORL_DECLARED_OPTIONAL_PART(RemoteRawImage, _remoteIcon);

  using PopupWithTextInfo::Show;

  void Show(const PopupWithTextInfoDataInfo& data, engine::Rect point, const std::string& imageUrl, bool showTop,
            bool isShowFromBottom, std::function<void()> onHideCallback);

 protected:
  void OnCreated() override;
};

}  // namespace Vorl::Widgets
