#pragma once
// Small parts of the procedural screens: a text on its own background with an optional picture
// beside it, a line that puts a counted value, coloured, into its text, a named gradient over a
// picture, and a message that pops up for a while over the screen.

#include <cstdint>
#include <optional>
#include <string>

#include "engine/ui/Tween.h"
#include "ui/procedural/ProceduralComponents.h"

namespace engine {
class Text;
class UiGradient;
}

namespace Vorl::Procedural {

class PTextWithBack : public ATypedProceduralComponent<PTextWithBackData> {
 public:
  VORL_PROCEDURAL_COMPONENT_CLASS(PTextWithBack)
  void SetText(const std::string& value);
  std::string shownText() const;
  PBackground* background() const;
  void Reset() override;

 protected:
  void CreateWith(const PTextWithBackData& data, AProceduralComponent* parent, const ProceduralStylesDictionary* styles) override;

 private:
  PText* text() const;
};

// Its record's text with every "{amount}" replaced by the source's count in the value colour;
// until the source delivers, the sample count shows.
class PTextWithLinesAndValue : public ATypedProceduralComponent<PTextWithLinesAndValueData> {
 public:
  VORL_PROCEDURAL_COMPONENT_CLASS(PTextWithLinesAndValue)
  static constexpr uint64_t kSampleCount = 89795;
  void OnCountChanged(uint64_t value);
  engine::Text* text() const;
  void Reset() override;

 protected:
  void CreateWith(const PTextWithLinesAndValueData& data, AProceduralComponent* parent,
                  const ProceduralStylesDictionary* styles) override;
  void HandleStart() override;
};

// A picture (white without one) under a named gradient of the styles. Linear gradients run along
// their direction; the radial and diamond kinds are drawn as vertical ones.
class PGradient : public ATypedProceduralComponent<PGradientData>, public AProceduralGradientHolder {
 public:
  VORL_PROCEDURAL_COMPONENT_CLASS(PGradient)
  void Reset() override;
  PImage* image() const;
  engine::UiGradient* gradientEffect() const;

  void SetGradientType(ProceduralGradientType type) override;
  void SetEffectGradient(const engine::Gradient& gradient) override;
  std::string GradientTargetName() const override;

 protected:
  void CreateWith(const PGradientData& data, AProceduralComponent* parent, const ProceduralStylesDictionary* styles) override;
};

// Shows each message of its source for a while: it grows in, stays, shrinks away, then asks for
// the next one with its call line. An empty message hides it.
class POnScreenMessage : public ATypedProceduralComponent<POnScreenMessageData> {
 public:
  VORL_PROCEDURAL_COMPONENT_CLASS(POnScreenMessage)
  // The room feature publishes its message as optional text: none or empty hides.
  void OnMessageChanged(const std::optional<std::string>& message);
  void Show(const std::string& message);
  void Hide();
  void Reset() override;
  bool shown() const;
  bool showing() const { return !_showCoroutine.empty(); }
  std::string shownText() const;
  float visualScale() const;

 protected:
  void HandleStart() override;

 private:
  engine::SceneObject* Visual() const;
  engine::Routine ShowRoutine(std::string message);
  void StopShow();
  engine::RoutineHandle _showCoroutine;
};

// The picture a list of friends shows while nobody is online.
class PNoFriendsOnlineElement : public ATypedProceduralComponent<PNoFriendsOnlineElementData> {
 public:
  VORL_PROCEDURAL_COMPONENT_CLASS(PNoFriendsOnlineElement)
  PImage* image() const;
  void Reset() override;

 protected:
  void CreateWith(const PNoFriendsOnlineElementData& data, AProceduralComponent* parent,
                  const ProceduralStylesDictionary* styles) override;
};

}  // namespace Vorl::Procedural
