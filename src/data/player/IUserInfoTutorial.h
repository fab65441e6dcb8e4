#pragma once
// What features below the profile use of the user-info tutorial (the name, age and photo the
// server still asks for): whether it is due, and running it before a feature goes on. The
// profile's tutorial controller answers it; the composition root hands it over.

#include <functional>
#include <memory>
#include <string>

namespace Vorl {

namespace Config {
struct UserInfoTutorialData;
}

class IUserInfoTutorial {
 public:
  virtual ~IUserInfoTutorial() = default;
  // What the server still needs of the player; none while the profile module has no record.
  virtual std::shared_ptr<Config::UserInfoTutorialData> tutorialData() const = 0;
  // Runs the tutorial when something is missing; `tutorialComplete` runs once at its end, and
  // never when nothing was missing, so callers test `tutorialData()->isActive()` first.
  virtual void CheckTutorial(const std::string& fromPlace, std::function<void()> tutorialComplete) = 0;
};

}  // namespace Vorl
