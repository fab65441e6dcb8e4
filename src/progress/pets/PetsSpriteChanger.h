#pragma once
// What follows the pets' current variant (the pets configuration's type): the picture of its row
// on its object's image, a text by the variant's key, and a tutorial picture of the variant's art
// from the content host.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/loop/Scene.h"
#include "ui/widgets/RemoteRawLoader.h"

class RemoteRawImage;

namespace engine {
class Image;
class Text;
}

namespace Vorl {

struct PetsSpriteType {
  int32_t type = 0;
  std::string sprite;
};

class PetsSpriteChanger : public engine::Component {
 public:
  // The first call picks the row of the configured variant; without a pets record or a row for
  // it the image keeps its picture. Later calls do nothing.
  void UpdateSprite();
  // The food pictures by variant (the art is drawn as emoji here).
  std::vector<PetsSpriteType> _petsSprites{{1, "emoji:🍖"}, {2, "emoji:🦴"}, {3, "emoji:🐟"}, {4, "emoji:🥕"}};
  bool initialized() const { return _initialized; }

 protected:
  void OnCreated() override;

 private:
  engine::Image* _image = nullptr;
  bool _initialized = false;
};

// Sets its object's text, when first shown with the pets on, to the localised text of the key
// template followed by the variant ("ostrel_pet_title_" and 2), the text the template shows being
// the default. The template names the key in its "_locKeyTemplate" value.
class PetsLocalizeLoader : public engine::Component {
 public:
  std::string _locKeyTemplate;

 protected:
  void OnCreated() override;
  void OnShown() override;

 private:
  engine::Text* _text = nullptr;
  bool _shownOnce = false;
};

// Loads the variant's tutorial picture of the template's "_filename" value into its object's
// remote image when first shown. Only an https address on the content hosts is fetched; without
// one, and when the file is missing or no picture, the image stays empty and the template's own
// picture shows.
class PetsRemoteRawLoader : public Widgets::RemoteRawLoader {
 protected:
  std::string Address() const override;
  const char* LogName() const override { return "PetsRemoteRawLoader"; }
};

}  // namespace Vorl
