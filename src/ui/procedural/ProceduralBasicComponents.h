#pragma once
// Small parts of the procedural screens: a text on its own background with an optional picture
// beside it, a line that puts a counted value, coloured, into its text, and a named gradient over
// a picture.

#include <cstdint>
#include <string>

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

}  // namespace Vorl::Procedural
