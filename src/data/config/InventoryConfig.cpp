#include "data/config/InventoryConfig.h"

namespace Vorl::Config {
namespace {
void ReplaceAll(std::string& s, const std::string& from, const std::string& to) {
  for (size_t at = s.find(from); at != std::string::npos; at = s.find(from, at + to.size())) s.replace(at, from.size(), to);
}
}  // namespace

std::string InventoryConfig::GetIconUrl(const std::string& id, IconSize size) const {
  const InventoryGroup* icons = GetGroup(Artifact::Type::Icons);
  if (!icons || icons->template_.empty()) return {};
  std::string url = icons->template_;
  ReplaceAll(url, "{id}", id);
  ReplaceAll(url, "{size}", size == IconSize::Small ? "small" : size == IconSize::Header ? "header" : "large");
  return url;
}

}  // namespace Vorl::Config
