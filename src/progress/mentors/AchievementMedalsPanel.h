#pragma once
// A player's medals in a row: one medal view per medal, the views of earlier fillings kept
// hidden for reuse.
#include <vector>

#include "data/config/ProfileConfigRecords.h"
#include "engine/loop/Scene.h"
#include "engine/ui/Prefab.h"

class RemoteRawImage;

namespace Vorl {
enum class MedalSize;
}

namespace Vorl::Medals {

// Whether the medals module is switched on with its configuration.
bool MedalsEnabled();

class AAchievementMedalView : public engine::Component {
 public:
  RemoteRawImage* _medalImage = nullptr;

  // The medal's picture for its type, stage and size, faded in.
  void UpdateMedalImage(Vorl::MedalTypes type, uint32_t medalStage, Vorl::MedalSize size);

 protected:
  void OnCreated() override;
};

class AchievementMedalView : public AAchievementMedalView {
 public:
  Vorl::MedalSize _medalSize = static_cast<Vorl::MedalSize>(1);  // small

  virtual void Initialize(const Vorl::AchievementMedalShort& medalData);
  void MoveToPool();
};

template <class T>
class AchievementMedalsPanelBase : public engine::Component {
 public:
  engine::SceneObject* _medalsPlaceholder = nullptr;
  // The view new medals copy.
  T* _medalTemplate = nullptr;

  // Fills the row only while medals are switched on and configured and there are medals.
  void Initialize(const std::vector<Vorl::AchievementMedalShort>& medalsData) {
    if (!MedalsEnabled() || medalsData.empty()) return;
    if (_medalsPlaceholder) _medalsPlaceholder->SetActive(true);
    InitializeMedals(medalsData);
  }
  void Clear() {
    if (_medalsPlaceholder) _medalsPlaceholder->SetActive(false);
    for (auto& shown : _medalViews)
      if (T* view = shown.get()) {
        view->MoveToPool();
        _pool.push_back(shown);
      }
    _medalViews.clear();
  }
  const std::vector<engine::Weak<T>>& medalViews() const { return _medalViews; }

 protected:
  virtual void InitializeMedals(const std::vector<Vorl::AchievementMedalShort>& medalsData) {
    for (const auto& medal : medalsData)
      if (T* view = GetMedalItem()) {
        view->Initialize(medal);
        _medalViews.push_back(view->template weak<T>());
      }
  }
  T* GetMedalItem() {
    T* view = nullptr;
    while (!view && !_pool.empty()) {
      view = _pool.front().get();
      _pool.erase(_pool.begin());
    }
    if (!_medalTemplate && _templateObject) _medalTemplate = _templateObject->FindComponent<T>();
    if (!view && _medalTemplate) {
      engine::SceneObject* made = engine::Instantiate(_medalTemplate->sceneObject(), _medalsPlaceholder ? _medalsPlaceholder : sceneObject());
      view = made ? made->FindComponent<T>() : nullptr;
    }
    if (view) view->sceneObject()->MoveToFront();
    return view;
  }
  void OnCreated() override {
    engine::TemplateParts parts(sceneObject());
    if (!_medalsPlaceholder) parts.BindOptional(_medalsPlaceholder, "_medalsPlaceholder");
    // The template's component is made after the panel's: it is taken on first use.
    if (!_medalTemplate) {
      _templateObject = parts.FindObject("_medalTemplate");
      if (!_templateObject) _templateObject = parts.GetTemplate("_medalTemplate");
      if (_templateObject) _templateObject->SetActive(false);
    }
  }

  std::vector<engine::Weak<T>> _medalViews;
  std::vector<engine::Weak<T>> _pool;
  engine::SceneObject* _templateObject = nullptr;
};

class AchievementMedalsPanel : public AchievementMedalsPanelBase<AchievementMedalView> {};

}  // namespace Vorl::Medals
