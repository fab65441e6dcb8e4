#pragma once
// The story's levels: one cover per scene in story order (locked, done or open), and the energy
// bar. A cover pressed hands its scene back to the story screen, which plays it when the energy
// covers it and opens the story's tasks when not.
#include <functional>
#include <string>
#include <vector>

#include "engine/loop/Scene.h"
#include "ui/framework/DeclaredParts.h"
#include "ui/framework/Framework.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace Vorl {

class EnergyBar;
class SaveTheGirlController;
namespace Config {
struct StgScene;
}

class StgSceneCover : public engine::Component, public virtual UI::DeclaredParts {
 public:
  void Init(const Config::StgScene& scene, std::function<void(const std::string&)> onButtonClick);
  const std::string& id() const { return _id; }
  bool pressable() const;

 protected:
  void OnCreated() override { BindDeclaredParts(engine::TemplateParts(sceneObject())); }

 private:
  void OnButtonClick();

  VORL_PART(engine::Image, _bg);
  VORL_PART(engine::Text, _title);
  VORL_PART(engine::SceneObject, _lock);
  VORL_BUTTON(_btn, OnButtonClick());
  std::string _id;
  std::function<void(const std::string&)> _onButtonClick;
};

struct SaveTheGirlLevelsDialogShowParameters {
  std::function<void(const std::string&)> onCoverClick;
};

class SaveTheGirlLevelsDialogView;
class SaveTheGirlLevelsDialog : public UI::ADialogWith<SaveTheGirlLevelsDialogShowParameters, SaveTheGirlLevelsDialogView> {
 public:
  using ShowParameters = SaveTheGirlLevelsDialogShowParameters;
  VORL_UI_MODEL(SaveTheGirlLevelsDialog)
  SaveTheGirlController* saveTheGirlController() const;
};

class SaveTheGirlLevelsDialogView : public UI::AnimatedAppearDialogView<SaveTheGirlLevelsDialog> {
 public:
  void Fill(const SaveTheGirlLevelsDialogShowParameters& parameters);
  void Init(SaveTheGirlController* stg, std::function<void(const std::string&)> onCoverClick);
  void OnCoverClick(const std::string& id);
  const std::vector<StgSceneCover*>& covers() const { return _covers; }
  void OnHide() override;

 protected:
  void BindTemplateParts(const engine::TemplateParts& parts) override;

 private:
  void ClearCovers();

  VORL_PART(engine::SceneObject, _scenesPlace);
  VORL_DECLARED_PART(EnergyBar, _energyBar);
  VORL_OPTIONAL_BUTTON(_closeButton, HideClick());
  engine::SceneObject* _sceneCover = nullptr;
  std::function<void(const std::string&)> _onCoverClick;
  std::vector<StgSceneCover*> _covers;
};

}  // namespace Vorl
