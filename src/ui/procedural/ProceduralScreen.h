#pragma once

#include <functional>
// The app screen that hosts a procedural screen: shown with the procedural screen's name as its
// parameter, it asks the controller to build that screen inside its view. Shown again with
// another name it is built again in place (the old one cross-fades out).

#include <string>

#include "ui/framework/ScreenContracts.h"
#include "ui/framework/UiTypes.h"
#include "ui/procedural/ProceduralDataProviders.h"

namespace Vorl {
class ProceduralUIController;
}

namespace Vorl::Procedural {

class IProceduralMiniGames;
class ProceduralScreenView;

// What the hosting screen uses of the composition root.
struct ProceduralCollaborators {
  ProceduralUIController* proceduralUIController = nullptr;
  // The mini-games as the carrom lobby's values and stakes read them.
  IProceduralMiniGames* miniGames = nullptr;
  // Whether a player is signed in through a social network (the sign-in lives above this folder);
  // unset counts as signed out.
  std::function<bool()> isSignedIn;
  // What the homes' flags ask of the features.
  ProceduralFeatureFlags featureFlags;
};

class ProceduralScreen : public UI::AScreenViewModel<ProceduralScreenView> {
 public:
  VORL_UI_MODEL(ProceduralScreen)
  bool procedural() const override { return true; }
  std::string name() const override;
  bool canGoBack() const override;
  bool OnGoBackHandle() override;
  engine::Routine OnShowing(Merovint::Utils::ProgressStatePtr state, std::any parameter) override;
  engine::Routine OnHiding(Merovint::Utils::ProgressStatePtr state) override;

 private:
  ProceduralUIController* controller() const;
};

class ProceduralScreenView : public UI::AScreenView<ProceduralScreen> {};

}  // namespace Vorl::Procedural
