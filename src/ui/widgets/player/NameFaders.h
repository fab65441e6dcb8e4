#pragma once
// Names that may not fit their row: a fade over the name where it reaches the left icon, and a
// splitter when the row is narrower than its content. Both are measured a frame after the name is
// set, once the layout has placed it.
#include <memory>
#include <string>

#include "net/records/NameWithIconsData.h"
#include "engine/loop/Routine.h"
#include "engine/loop/Scene.h"
#include "ui/widgets/player/PlayerNames.h"
#include "ui/framework/DeclaredParts.h"

namespace engine {
class Text;
}

class RemoteRawImage;

namespace Vorl {
struct ExpiredGood;
}

namespace Vorl::Widgets {

// The measuring both faders share.
struct NameFaderChecks {
  static constexpr float _delta = 0.5f;
  // Whether the fade shows: the left icon's room (or just the margin) reaches the name's container.
  static bool FaderShown(const engine::Text* name, const RemoteRawImage* leftImage);
  // Whether the splitter shows: the widget is narrower than the right icon's right edge.
  static bool SplitterShown(const engine::SceneObject* widget, const RemoteRawImage* rightImage);
  // The icon good on both sides of the name at `size`.
  static void SetIcons(RemoteRawImage* leftImage, RemoteRawImage* rightImage, const Vorl::ExpiredGood* iconGood, Vorl::IconSize size);
};

// On a plain text label; its checks run on the widget itself.
class NameFader : public engine::Component, public virtual UI::DeclaredParts {
 public:
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _nameText);
  VORL_DECLARED_OPTIONAL_PART(RemoteRawImage, _leftImage);
  VORL_DECLARED_OPTIONAL_PART(RemoteRawImage, _rightImage);
  VORL_OPTIONAL_PART(engine::SceneObject, _fader);
  VORL_OPTIONAL_PART(engine::SceneObject, _splitter);
  static constexpr float _delta = NameFaderChecks::_delta;

  void SetNameWithFader(const std::string& name, const Vorl::ExpiredGood* iconGood, Vorl::IconSize size);
  // The name is player text: it shows as typed.
  void SetName(const std::string& name);

 protected:
  void OnCreated() override;

 private:
  engine::Routine CheckFader();
  engine::Routine CheckSplitter();
};

// On the name label with the colour gradient; its checks run on the shared routine host.
class NameFaderTMP : public NameWithColor, public virtual UI::DeclaredParts {
 public:
  VORL_DECLARED_OPTIONAL_PART(RemoteRawImage, _leftImage);
  VORL_DECLARED_OPTIONAL_PART(RemoteRawImage, _rightImage);
  VORL_OPTIONAL_PART(engine::SceneObject, _fader);
  VORL_OPTIONAL_PART(engine::SceneObject, _splitter);
  static constexpr float _delta = NameFaderChecks::_delta;

  void SetNameWithFader(const std::string& name, const Vorl::ExpiredGood* iconGood,
                        const std::shared_ptr<Vorl::ColorGradient>& colorGradient, Vorl::IconSize size);

 protected:
  void OnCreated() override;
  void OnDestroying() override;

 private:
  engine::RoutineHandle _faderCheck;
  engine::RoutineHandle _splitterCheck;
};

}  // namespace Vorl::Widgets
