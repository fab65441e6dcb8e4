#pragma once
// Image addresses built from the server's templates: the common path templates module, the bottle
// and profile-background modules, and addresses that differ by screen density.

#include <memory>
#include <string>

#include "core/mapping/RecordMacros.h"
#include "core/mapping/RecordMapping.h"

namespace Vorl::Config {

// One image address per density bucket; there is no key for 1x (it uses mdpi).
struct ImageUrl {
  std::string x2;
  std::string x3;
  std::string ldpi;
  std::string mdpi;
  std::string hdpi;
  std::string xhdpi;
  std::string xxhdpi;
  std::string xxxhdpi;

  // The address of the current density bucket.
  std::string ToString() const;
  // The address of a bucket by its exact name; hdpi for a name outside the list.
  const std::string& ForBucket(const std::string& bucket) const;
};
VORL_RECORD(ImageUrl, VORL_FIELD_AS(x2, "2x"), VORL_FIELD_AS(x3, "3x"), VORL_FIELD(ldpi), VORL_FIELD(mdpi),
            VORL_FIELD(hdpi), VORL_FIELD(xhdpi), VORL_FIELD(xxhdpi), VORL_FIELD(xxxhdpi))

// One address template with placeholders such as "{type}", "{resolution}" and "{id}".
struct CommonPathTemplate {
  std::string urlTemplate;
};
VORL_RECORD(CommonPathTemplate, VORL_FIELD(urlTemplate))

// The record of module "path_templates". An absent key means the feature has no template.
struct CommonPathTemplatesConfig {
  std::shared_ptr<CommonPathTemplate> achievementMedalsPathTemplates;
  std::shared_ptr<CommonPathTemplate> badgesPathTemplates;
  std::shared_ptr<CommonPathTemplate> rateUsPathTemplates;
  std::shared_ptr<CommonPathTemplate> chatTopicsPathTemplates;
  std::shared_ptr<CommonPathTemplate> roomBackgrounds;
  std::shared_ptr<CommonPathTemplate> emoticons;
  std::shared_ptr<CommonPathTemplate> dialogBackgrounds;
  std::shared_ptr<CommonPathTemplate> mutualVorlAnimations;
  // Where the downloadable content groups come from.
  std::shared_ptr<CommonPathTemplate> addressable;
  std::shared_ptr<CommonPathTemplate> moveCenterAnimations;
  std::shared_ptr<CommonPathTemplate> retroStoreLootBox;
};
VORL_RECORD(CommonPathTemplatesConfig, VORL_FIELD(achievementMedalsPathTemplates), VORL_FIELD(badgesPathTemplates),
            VORL_FIELD(rateUsPathTemplates), VORL_FIELD(chatTopicsPathTemplates), VORL_FIELD(roomBackgrounds),
            VORL_FIELD(emoticons), VORL_FIELD(dialogBackgrounds), VORL_FIELD(mutualVorlAnimations),
            VORL_FIELD(addressable), VORL_FIELD(moveCenterAnimations), VORL_FIELD(retroStoreLootBox))

// The record of module "unique_bottle".
struct BottlesConfig {
  std::string urlTemplate;
};
VORL_RECORD(BottlesConfig, VORL_FIELD(urlTemplate))

// The record of module "profile_background".
struct BackgroundsConfig {
  std::string urlTemplate;
  std::string animatedUrlTemplate;
};
VORL_RECORD(BackgroundsConfig, VORL_FIELD(urlTemplate), VORL_FIELD(animatedUrlTemplate))

// Replaces every occurrence of `placeholder` in `text` by `value`, literally: a value that itself
// holds a placeholder is not replaced again.
std::string ReplaceAll(std::string text, const std::string& placeholder, const std::string& value);

}  // namespace Vorl::Config
