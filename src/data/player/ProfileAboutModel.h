#pragma once
// The answers of the about-me questionnaire: one slot per answer kind, the six questionnaire
// slots empty until answered, and the name, age, gender and city taken from the own profile.

#include <cstdint>
#include <optional>
#include <string>

namespace Vorl {

class ProfileReadOnly;

enum class AboutModelFieldType : int32_t {
  None = 0,
  Height = 10,
  Constitution = 20,
  Work = 30,
  Education = 40,
  City = 50,
  Description = 60,
  Tone = 70,
  Gender = 80,
  Age = 90,
  Name = 100,
};

struct AboutField {
  AboutModelFieldType type = AboutModelFieldType::None;
  std::string value;
  bool isEnabled = false;
};

class ProfileAboutModel {
 public:
  ProfileAboutModel() = default;
  explicit ProfileAboutModel(const ProfileReadOnly* profileReadOnly);

  // Puts a new answer into the slot of `fieldType`. A kind outside the named ones throws
  // std::out_of_range ("fieldType"), as do the two below.
  void SetFiled(AboutModelFieldType fieldType, const std::string& value, bool isEnabled);
  // Changes the flag of the answer already in the slot (name, age and gender always have one).
  void SetFieldEnabled(AboutModelFieldType fieldType, bool isEnabled);
  // The answer in that slot, none while it is empty.
  const std::optional<AboutField>& GetField(AboutModelFieldType fieldType) const;
  // Rewrites the values (not the flags) of the name, age, gender and city from the profile.
  void UpdateProfile(const ProfileReadOnly* profileReadOnly);

 private:
  std::optional<AboutField>& Slot(AboutModelFieldType fieldType);

  std::optional<AboutField> height, constitution, work, education, description, tone, name, gender, age, city;
};

}  // namespace Vorl

namespace Vorl {

// The generation attempts: replaced as a whole, never changed in place.
struct GenerationInfo {
  int32_t attemptsCount = 0;
  // Attempts per refill period, shown as the total.
  int32_t maxAttempts = 0;
  // Unix seconds from which a new attempt can be granted.
  uint64_t generateTs = 0;
};

}  // namespace Vorl
