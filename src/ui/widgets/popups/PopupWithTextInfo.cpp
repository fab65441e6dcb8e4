/*
 * Turns a JSON hint table into entries and shows one of them in a bubble. The caller parses the
 * table, picks an entry by type or takes the first, and passes it to Show, which fills the
 * optional parts and leaves the text, the placing and the hide callback to PopupWithText. A copy
 * of the shown entry stays in _data, where Update reads whether the bubble may close by itself.
 * The remote variant runs the same Show first and then adds a picture loaded by URL.
 */
#include "ui/widgets/popups/PopupWithTextInfo.h"

#include <nlohmann/json.hpp>

#include "core/utils/text/LocalizationData.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/SkeletonAnimation.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "ui/widgets/RemoteRawImage.h"
#include "ui/widgets/WidgetParts.h"
#include "ui/framework/DeclaredPartsBinding.h"

// The headers only forward-declare these part types, so the bindings stand here, after the engine
// and widget includes.
VORL_PART_BINDING(engine::Text);
VORL_PART_BINDING(engine::Image);
VORL_PART_BINDING(engine::SkeletonAnimation);
VORL_PART_BINDING(RemoteRawImage);

namespace Vorl::Widgets {
namespace {

// A missing key and a value of another type both give an empty string, which Show takes as "none"
// for the sprite and the title key.
std::string Field(const nlohmann::json& entry, const char* key) {
  auto it = entry.find(key);
  return it != entry.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// Only a real JSON boolean counts: 1 or "true" in the settings gives the fallback.
bool Flag(const nlohmann::json& entry, const char* key, bool fallback) {
  auto it = entry.find(key);
  return it != entry.end() && it->is_boolean() ? it->get<bool>() : fallback;
}

}  // namespace

// With duplicate types the first entry wins. The pointer leads into _dataInfos, so it must not be
// kept across a change of that vector.
const PopupWithTextInfoDataInfo* PopupWithTextInfoData::GetDataInfo(const std::string& type) const {
  for (const auto& info : _dataInfos)
    if (info.type == type) return &info;
  return nullptr;
}

const PopupWithTextInfoDataInfo* PopupWithTextInfoData::GetFirstDataInfo() const {
  return _dataInfos.empty() ? nullptr : &_dataInfos.front();
}

// A false return leaves out as it was. An object without "_dataInfos" counts as valid and also
// keeps the entries out already had; they are cleared only once a real array is found.
bool PopupWithTextInfoData::Parse(const std::string& text, PopupWithTextInfoData& out) {
  // With exceptions turned off, malformed text gives a discarded value, which fails the object
  // check below.
  const nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
  if (!doc.is_object()) return false;
  auto list = doc.find("_dataInfos");
  if (list == doc.end()) return true;
  if (!list->is_array()) return false;
  out._dataInfos.clear();
  for (const auto& entry : *list) {
    if (!entry.is_object()) continue;
    PopupWithTextInfoDataInfo info;
    info.type = Field(entry, "type");
    // The fallbacks are the struct's own defaults: no close button, and automatic hiding on.
    info.isShowCloseButton = Flag(entry, "isShowCloseButton", info.isShowCloseButton);
    info.isAutoHide = Flag(entry, "isAutoHide", info.isAutoHide);
    info.spriteRef = Field(entry, "spriteRef");
    // The field has two forms. An object maps animation names to lengths, so {"animation": 1.5,
    // "note": "x"} keeps only "animation", as "x" is no number. A string names a shipped skeleton
    // instead.
    if (auto anim = entry.find("skeletonDataAsset"); anim != entry.end() && anim->is_object()) {
      for (auto it = anim->begin(); it != anim->end(); ++it)
        if (it.value().is_number()) info.skeletonDataAsset[it.key()] = it.value().get<float>();
    } else if (anim != entry.end() && anim->is_string() && engine::IsPlainFileName(anim->get<std::string>())) {
      info.shippedSkeleton = engine::LoadShippedSkeleton("Skeletons/" + anim->get<std::string>());
    }
    info.skinName = Field(entry, "skinName");
    info.titleKey = Field(entry, "titleKey");
    info.titleDefault = Field(entry, "titleDefault");
    info.descriptionKey = Field(entry, "descriptionKey");
    info.descriptionDefault = Field(entry, "descriptionDefault");
    out._dataInfos.push_back(std::move(info));
  }
  return true;
}

void PopupWithTextInfo::OnCreated() {
  PopupWithText::OnCreated();
  engine::SceneObject* root = sceneObject();
  BindDeclaredParts(engine::TemplateParts(root));
  if (_closeButton) _closeButton->onClick.AddListener([this] { OnClosePressed(); });
}

void PopupWithTextInfo::Show(const PopupWithTextInfoDataInfo& data, engine::Rect point, bool showTop, bool isShowFromBottom,
                             std::function<void()> onHideCallback) {
  // The copy lets Update go on reading the entry whatever becomes of the caller's table.
  _data = data;
  const auto& localization = Vorl::LocalizationData::instance();
  // The icon and the title, once hidden, stay hidden for the later entries of this bubble.
  if (_icon) {
    if (!data.spriteRef.empty()) _icon->SetSprite(data.spriteRef);
    else _icon->sceneObject()->SetActive(false);
  }
  if (_title) {
    if (data.titleKey.empty()) _title->sceneObject()->SetActive(false);
    else _title->SetText(localization.GetString(data.titleKey, data.titleDefault));
  }
  const bool animated = !data.skeletonDataAsset.empty() || data.shippedSkeleton;
  if (_skeletonGraphic) {
    _skeletonGraphic->sceneObject()->SetActive(animated);
    if (animated) {
      _skeletonGraphic->ClearTracks();
      // A shipped skeleton wins when an entry holds both forms.
      if (data.shippedSkeleton) {
        _skeletonGraphic->SetSkeletonData(data.shippedSkeleton);
        // Cleared ahead of Initialize, so that the SetAnimation call below decides what plays.
        _skeletonGraphic->startingAnimation.clear();
        _skeletonGraphic->Initialize(true);
      } else {
        _skeletonGraphic->SetAnimations({data.skeletonDataAsset.begin(), data.skeletonDataAsset.end()});
      }
      _skeletonGraphic->SetAnimation(0, "animation", true);
      _skeletonGraphic->SetSkin(data.skinName);
      _skeletonGraphic->SetSlotsToSetupPose();
      _skeletonGraphic->UpdatePose();
    }
  }
  if (_closeButton) _closeButton->sceneObject()->SetActive(data.isShowCloseButton);
  // Judged from the entry alone; the remote variant turns the container on afterwards when it has
  // a URL.
  if (_graphicContainer) _graphicContainer->SetActive(animated || !data.spriteRef.empty());
  PopupWithText::Show(point, engine::Markup(localization.GetString(data.descriptionKey, data.descriptionDefault)), showTop, isShowFromBottom,
                      std::move(onHideCallback));
}

// Without isAutoHide none of the base's update runs, and the same holds before the first Show,
// while _data is empty.
void PopupWithTextInfo::Update() {
  if (_data && _data->isAutoHide) PopupWithText::Update();
}

void PopupWithTextInfo::OnClosePressed() { Hide(); }

// Goes past PopupWithText::Hide, the place where the callback is called, so the lift to the top
// layer has to be undone here by hand. The callback stays stored.
void PopupWithTextInfo::HideWithoutCallback() {
  PullBack();
  PopupWithArrow::Hide();
}

void PopupWithTextInfoRemoteImage::OnCreated() {
  PopupWithTextInfo::OnCreated();
}

void PopupWithTextInfoRemoteImage::Show(const PopupWithTextInfoDataInfo& data, engine::Rect point, const std::string& imageUrl,
                                        bool showTop, bool isShowFromBottom, std::function<void()> onHideCallback) {
  PopupWithTextInfo::Show(data, point, showTop, isShowFromBottom, std::move(onHideCallback));
  BindDeclaredParts(engine::TemplateParts(sceneObject()));  // its component is made after the bubble's
  if (_remoteIcon) _remoteIcon->Load(imageUrl, 0.3f);
  // Has to follow the base Show, which turns the container off for an entry with neither sprite
  // nor animation.
  if (_graphicContainer && !imageUrl.empty()) _graphicContainer->SetActive(true);
}

}  // namespace Vorl::Widgets

namespace {
// Runs during static initialisation, before main, so that the components can be found by name; the
// constant exists only to trigger it.
[[maybe_unused]] const bool kPopupWithTextInfoRegistered = [] {
  using namespace Vorl::Widgets;
  engine::ComponentRegistry::Register<PopupWithTextInfo>("PopupWithTextInfo");
  engine::ComponentRegistry::Register<PopupWithTextInfoRemoteImage>("PopupWithTextInfoRemoteImage");
  return true;
}();
}  // namespace
