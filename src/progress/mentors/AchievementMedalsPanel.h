#pragma once
// A player's medals in a row: one medal view per medal, the views of earlier fillings kept
// hidden for reuse. The profile's row tells a pressed medal's stage in a bubble.
#include <string>
#include <vector>

#include "net/records/ProfileConfigRecords.h"
#include "engine/loop/Scene.h"
#include "engine/ui/Prefab.h"
#include "ui/framework/DeclaredParts.h"
#include "ui/widgets/player/IMedalsRow.h"

class RemoteRawImage;

namespace engine {
class Button;
class Text;
}  // namespace engine
namespace Vorl {
enum class MedalSize;
}
namespace Vorl::Widgets {
class PopupColorWithText;
}

namespace Vorl::Medals {

// Whether the medals module is switched on with its configuration.
bool MedalsEnabled();

class AAchievementMedalView : public engine::Component, public virtual UI::DeclaredParts {
 public:
  // The picture part, or the first picture below the view.
  RemoteRawImage* _medalImage = nullptr;

  // The medal's picture for its type, stage and size, faded in.
  void UpdateMedalImage(Vorl::MedalTypes type, uint32_t medalStage, Vorl::MedalSize size);

 protected:
  void OnCreated() override;

 private:
  VORL_NAMED_DECLARED_OPTIONAL_PART(RemoteRawImage, _medalImagePart, "_medalImage");
};

class AchievementMedalView : public AAchievementMedalView {
 public:
  Vorl::MedalSize _medalSize = static_cast<Vorl::MedalSize>(1);  // small

  virtual void Initialize(const Vorl::AchievementMedalShort& medalData);
  void MoveToPool();
};

// A medal with the times it was won beside it (shown from two on).
class AchievementMedalCountView : public AchievementMedalView {
 public:
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _counter);

  void Initialize(Vorl::MedalTypes type, uint32_t medalStage, int32_t count);
  void Initialize(const Vorl::AchievementMedalShort& medalData) override;
  void MoveToPool();

 protected:
  void OnCreated() override;
  void ShowCount(int32_t count);
};

// A row's medal whose press names its stage in the row's bubble.
class AchievementMedalViewWithHint : public AchievementMedalCountView {
 public:
  Widgets::PopupColorWithText* _hint = nullptr;
  // The stage's name as the server sent it, shown as typed.
  std::string _hintText;

  using AchievementMedalCountView::Initialize;
  void Initialize(const Vorl::AchievementMedalShort& medalData, Widgets::PopupColorWithText* hint);
  void OnMedalPressed();

 protected:
  void OnCreated() override;

 private:
  engine::Button* _button = nullptr;
};

template <class T>
class AchievementMedalsPanelBase : public engine::Component, public virtual UI::DeclaredParts {
 public:
  VORL_OPTIONAL_PART(engine::SceneObject, _medalsPlaceholder);
  // The view new medals copy.
  T* _medalTemplate = nullptr;
  // A medal template laid out in the panel itself, hidden at creation.
  VORL_NAMED_OPTIONAL_PART(engine::SceneObject, _laidOutMedalTemplate, "_medalTemplate");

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
    if (!view && !_medalTemplate) _medalTemplate = FindMedalTemplate();
    if (!view && _medalTemplate) {
      engine::SceneObject* made = engine::Instantiate(_medalTemplate->sceneObject(), _medalsPlaceholder ? _medalsPlaceholder : sceneObject());
      view = made ? made->FindComponent<T>() : nullptr;
    }
    if (view) view->sceneObject()->MoveToFront();
    return view;
  }
  void OnCreated() override {
    this->BindDeclaredParts(engine::TemplateParts(sceneObject()));
    // A template laid out in the panel itself never shows.
    if (_laidOutMedalTemplate) _laidOutMedalTemplate->SetActive(false);
  }
  // The template is made only when a medal is first shown: a panel in a list row may wake after
  // the list has let its row go, when the row's template can no longer be made.
  T* FindMedalTemplate() {
    engine::TemplateParts parts(sceneObject());
    engine::SceneObject* object = parts.FindObject("_medalTemplate");
    if (!object) object = parts.GetTemplate("_medalTemplate");
    if (!object) return nullptr;
    object->SetActive(false);
    return object->FindComponent<T>();
  }

  std::vector<engine::Weak<T>> _medalViews;
  std::vector<engine::Weak<T>> _pool;
};

class AchievementMedalsPanel : public AchievementMedalsPanelBase<AchievementMedalView>, public Widgets::IMedalsRow {
 public:
  void Initialize(const std::vector<Vorl::AchievementMedalShort>& medalsData) override {
    AchievementMedalsPanelBase::Initialize(medalsData);
  }
  void Clear() override { AchievementMedalsPanelBase::Clear(); }
};

// The profile's row: its medals share one bubble.
class AchievementMedalsPanelWithHint : public AchievementMedalsPanelBase<AchievementMedalViewWithHint>, public Widgets::IMedalsRow {
 public:
  Widgets::PopupColorWithText* _hint = nullptr;

  void Initialize(const std::vector<Vorl::AchievementMedalShort>& medalsData) override {
    AchievementMedalsPanelBase::Initialize(medalsData);
  }
  void Clear() override { AchievementMedalsPanelBase::Clear(); }

 protected:
  void InitializeMedals(const std::vector<Vorl::AchievementMedalShort>& medalsData) override;
};

}  // namespace Vorl::Medals
