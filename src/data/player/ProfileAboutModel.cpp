/*
 * Keeps one optional answer per field kind and copies name, age, gender and city in from the own
 * profile. Access by kind goes through `Slot`, which maps the kind to its member, so a new kind
 * needs a case there. Values and enabled flags change separately: a profile update leaves the flag
 * of an existing answer alone.
 */
#include "data/player/ProfileAboutModel.h"

#include <stdexcept>

#include "core/utils/log/Logg.h"
#include "core/mapping/RecordMapping.h"
#include "net/records/Profile.h"

namespace Vorl {

// The four profile slots exist even when the pointer is null, with empty values until
// `UpdateProfile` fills them. City alone starts disabled.
ProfileAboutModel::ProfileAboutModel(const ProfileReadOnly* profileReadOnly) {
  name = AboutField{AboutModelFieldType::Name, {}, true};
  age = AboutField{AboutModelFieldType::Age, {}, true};
  gender = AboutField{AboutModelFieldType::Gender, {}, true};
  city = AboutField{AboutModelFieldType::City, {}, false};
  if (profileReadOnly) UpdateProfile(profileReadOnly);
}

std::optional<AboutField>& ProfileAboutModel::Slot(AboutModelFieldType fieldType) {
  switch (fieldType) {
    case AboutModelFieldType::Height: return height;
    case AboutModelFieldType::Constitution: return constitution;
    case AboutModelFieldType::Work: return work;
    case AboutModelFieldType::Education: return education;
    case AboutModelFieldType::City: return city;
    case AboutModelFieldType::Description: return description;
    case AboutModelFieldType::Tone: return tone;
    case AboutModelFieldType::Gender: return gender;
    case AboutModelFieldType::Age: return age;
    case AboutModelFieldType::Name: return name;
    default: throw std::out_of_range("fieldType");
  }
}

void ProfileAboutModel::SetFiled(AboutModelFieldType fieldType, const std::string& value, bool isEnabled) {
  Slot(fieldType) = AboutField{fieldType, value, isEnabled};
}

void ProfileAboutModel::SetFieldEnabled(AboutModelFieldType fieldType, bool isEnabled) {
  auto& slot = Slot(fieldType);
  // An empty slot stays empty: there is no answer to carry the flag.
  if (slot) slot->isEnabled = isEnabled;
}

const std::optional<AboutField>& ProfileAboutModel::GetField(AboutModelFieldType fieldType) const {
  // The cast lets the const getter share the switch; `Slot` only picks a member and changes
  // nothing.
  return const_cast<ProfileAboutModel*>(this)->Slot(fieldType);
}

void ProfileAboutModel::UpdateProfile(const ProfileReadOnly* profileReadOnly) {
  if (!profileReadOnly) {
    Logg::LogError("[ProfileAboutModel] UpdateProfile called with null profileReadOnly!");
    return;
  }
  auto put = [](std::optional<AboutField>& slot, AboutModelFieldType type, std::string value, bool enabledWhenNew) {
    // Only a model built by the default constructor gets here with an empty slot; the last
    // argument is then its starting flag.
    if (!slot) slot = AboutField{type, {}, enabledWhenNew};
    slot->value = std::move(value);
  };
  put(name, AboutModelFieldType::Name, profileReadOnly->firstName(), true);
  put(age, AboutModelFieldType::Age, std::to_string(profileReadOnly->age()), true);
  const char* genderName = Records::EnumName(profileReadOnly->gender());
  // A gender without a name gives an empty value, as a std::string must not be built from a null
  // pointer.
  put(gender, AboutModelFieldType::Gender, genderName ? genderName : "", true);
  put(city, AboutModelFieldType::City, profileReadOnly->city(), false);
}

}  // namespace Vorl
