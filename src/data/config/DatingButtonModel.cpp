/*
 * Turns button records into the models that the screens show, copying the plain fields and working
 * out the icon's address from a shared template. The list form goes through the single form, which
 * in turn uses the template function.
 */
#include "data/config/DatingButtonModel.h"

#include "core/utils/common/Resolution.h"
#include "core/utils/text/TextUtils.h"

namespace Vorl::DatingApp {

namespace {

void DatingButtonReplaceAll(std::string& text, const std::string& what, const std::string& with) {
  // An empty search text matches nowhere useful, so the text is left as it is.
  if (what.empty()) return;
  text = Vorl::Utils::TextUtils::ReplaceAll(std::move(text), what, with);
}

}  // namespace

std::string ButtonModel::GetUrlFromTemplate(const std::string& urlTemplate, const std::string& name) {
  // Without this check a button that has no icon would get an address with a gap where the
  // picture's name belongs.
  if (name.empty() || urlTemplate.empty()) return {};
  std::string url = urlTemplate;
  // The resolution goes in before the name, so "{resolution}" inside a picture's name is kept
  // literally.
  DatingButtonReplaceAll(url, "{resolution}", Utils::Resolution::currentName());
  DatingButtonReplaceAll(url, "{imgName}", name);
  return url;
}

ButtonModel ButtonModel::FromButtonData(const Config::ButtonData& data, const std::string& urlTemplate) {
  ButtonModel model;
  model.id = data.id;
  model.nextStepId = data.nextStepId;
  model.text = data.text;
  model.name = data.name;
  model.iconName = data.iconName;
  // The address comes from iconName and not from name; an empty iconName leaves iconUrl empty.
  model.iconUrl = GetUrlFromTemplate(urlTemplate, data.iconName);
  model.isTransparentBg = data.isTransparentBg;
  model.type = data.type;
  return model;
}

std::vector<ButtonModel> ButtonModel::FromButtonDataList(const std::vector<Config::ButtonData>& list, const std::string& urlTemplate) {
  std::vector<ButtonModel> models;
  // One model per record in the same order, so the final size is known and the vector need not
  // grow.
  models.reserve(list.size());
  for (const auto& data : list) models.push_back(FromButtonData(data, urlTemplate));
  return models;
}

}  // namespace Vorl::DatingApp
