#pragma once
// What the about-me dialogs ask of the about-me flow: the questionnaire's answers, the steps
// back and forth, the generation of proposals and their attempts, the save and the skip. The
// about service answers it; the composition root hands it over in the dialogs' collaborator
// record.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "core/reactive/ReactiveCollection.h"
#include "core/reactive/ReactiveProperty.h"
#include "data/player/ProfileAboutModel.h"

namespace Vorl {

struct ProductBasic;

// The error codes of the generation and save answers, and of the failures they cause.
enum class AboutGenerateErrorCodes : int32_t {
  None = 0,
  TextTooSmall = 1,
  TextTooBig = 2,
  NotEnoughAttempt = 3,
  InvalidModeration = 4,
};

}  // namespace Vorl

namespace Vorl::UI {

class IAboutFlow {
 public:
  using FailedCallback = std::function<void(AboutGenerateErrorCodes, const std::string&)>;

  virtual void TryRunDialogSequence(const std::string& fromPlace, std::shared_ptr<ProductBasic> reward, bool isNew,
                                    std::function<void()> onCompleted) = 0;
  virtual void SetField(AboutModelFieldType fieldType, const std::string& value, bool isEnabled) = 0;
  virtual void SetFieldEnabled(AboutModelFieldType fieldType, bool isEnabled) = 0;
  virtual void ShowAIHelpDialog() = 0;
  virtual void ShowDialogByField(AboutModelFieldType fieldType) = 0;
  virtual void ShowGeneratedResultDialog() = 0;
  virtual void ApplyGeneratedText(const std::string& text, const std::string& fromPlace) = 0;
  // One generation request while attempts are left; none and no callback otherwise.
  virtual void TryGenerateAboutText(std::function<void()> onCompleted, FailedCallback onFailed) = 0;
  virtual void SaveAboutText(const std::string& text, bool isGenerated, std::function<void()> onCompleted,
                             FailedCallback onFailed) = 0;
  virtual void SendAboutCancelled() = 0;
  // Grants one attempt once the refill time has come and none is left.
  virtual void OnTimerEnded() = 0;
  // Generated proposals in arrival order; only appended.
  virtual RX::ReactiveCollection<std::string>& GeneratedTexts() = 0;
  // Empty until the first Initialize with settings.
  virtual RX::ReactiveProperty<std::shared_ptr<const GenerationInfo>>& GenerationAttempts() = 0;

 protected:
  ~IAboutFlow() = default;
};

}  // namespace Vorl::UI
