// The addresses the configuration builds: images of products, leagues, backgrounds and the
// features' own folders, the store page, and the content host of code-free content.
#include <algorithm>
#include <optional>


#include "core/utils/log/Logg.h"
#include "core/utils/common/AppUtils.h"
#include "core/utils/common/Resolution.h"
#include "core/utils/text/LocalizationData.h"
#include "data/config/BuildConfig.h"
#include "data/config/DatingRoutesConfigRecords.h"
#include "data/config/EventContestConfig.h"
#include "data/config/GameConfig.h"
#include "net/records/MastersRecords.h"
#include "data/config/PetsConfig.h"
#include "net/records/SaveTheGirlRecords.h"
#include "net/records/TruthOrDareRecords.h"
#include "net/records/ProductType.h"
#include "engine/device/DeviceInfo.h"
#include "engine/ui/Markup.h"
#include "net/records/LeaguesClansRecords.h"

namespace Vorl {

namespace {

std::string ToText(int value) { return std::to_string(value); }

// Lower-case enumerator names, as the image folders spell them.
const char* SizeName(ProductSize size) {
  // A value outside the three listed sizes becomes "unknown", which then appears as such in the
  // built address.
  switch (size) {
    case ProductSize::small: return "small";
    case ProductSize::middle: return "middle";
    case ProductSize::big: return "big";
    default: return "unknown";
  }
}
const char* SizeName(MedalSize size) {
  switch (size) {
    case MedalSize::tiny: return "tiny";
    case MedalSize::small: return "small";
    case MedalSize::middle: return "middle";
    case MedalSize::big: return "big";
  }
  // The switch has no default, so a value outside the enumerators ends here and gets the smallest
  // size's name, unlike the product sizes, which give "unknown".
  return "tiny";
}
// Maps the numeric gender to the word that fills "{sex}" in product addresses. The numbers are not
// contiguous: 2 gives "both" and 4 gives "bot", while 3 falls to "unknown".
const char* GenderName(int gender) {
  switch (gender) {
    case 0: return "female";
    case 1: return "male";
    case 2: return "both";
    case 4: return "bot";
    default: return "unknown";
  }
}

using Config::ReplaceAll;

// The URL template of a path-templates entry; none when the record, the entry or its template
// is missing.
std::optional<std::string> PathTemplate(const std::shared_ptr<Config::CommonPathTemplate> Config::CommonPathTemplatesConfig::*entry) {
  // The local shared pointer keeps the record alive while the reference below points into it. The
  // template is returned as a copy, so callers may hold it after the record is replaced.
  auto record = GameConfig::ModuleConfig<Config::CommonPathTemplatesConfig>();
  if (!record) return std::nullopt;
  // The pointer to member lets one function serve every entry of the record: the caller names the
  // entry, and the missing cases are handled here once. Callers that get a value therefore know
  // that it is not empty.
  const auto& value = (*record).*entry;
  if (!value || value->urlTemplate.empty()) return std::nullopt;
  return value->urlTemplate;
}

// Host of an https URL (lower case), empty when the text is not one.
std::string HttpsHost(const std::string& url) {
  static const std::string scheme = "https://";
  // Requires at least one character after the scheme, and also keeps the index in the loop below
  // within the text.
  if (url.size() <= scheme.size()) return {};
  for (size_t i = 0; i < scheme.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(url[i])) != scheme[i]) return {};
  const size_t start = scheme.size();
  // The authority ends at the first slash, question mark or hash. With none of them, it runs to
  // the end of the text.
  size_t end = url.find_first_of("/?#", start);
  if (end == std::string::npos) end = url.size();
  std::string authority = url.substr(start, end - start);
  // Credentials in the address could make a reader take the wrong part for the host.
  if (authority.find('@') != std::string::npos || authority.find('\\') != std::string::npos) return {};
  const size_t colon = authority.find(':');
  // Without a colon the count is npos, so substr takes the whole authority. "Host:443" gives
  // "Host" here and "host" after the lower-casing below.
  std::string host = authority.substr(0, colon);
  if (colon != std::string::npos) {
    const std::string port = authority.substr(colon + 1);
    // A colon must be followed by digits only: "host:" and "host:8a" are both refused. The port is
    // checked but not returned, so callers compare hosts without regard to it.
    if (port.empty() || !std::all_of(port.begin(), port.end(), [](char c) { return c >= '0' && c <= '9'; })) return {};
  }
  std::transform(host.begin(), host.end(), host.begin(), [](unsigned char c) { return std::tolower(c); });
  return host;
}

}  // namespace

// Takes the remote load path from the path templates and hands it on only when its host matches a
// configured one. With no template, or with a refused address, it returns before the callback and
// the load path stays as it was.
void GameConfig::ApplyAddressablePath() {
  auto url = PathTemplate(&Config::CommonPathTemplatesConfig::addressable);
  if (!url) return;
  // This address decides where code-free content is loaded from: only the content hosts of the
  // settings may serve it, and only over https.
  const std::string host = HttpsHost(*url);
  // Each configured host passes through the same parser as the address, so case and port drop out
  // on both sides: an entry "Cdn:443" matches the host "cdn". The comparison is for equality, so
  // "sub.cdn" does not match "cdn". The test for an empty host comes first because a malformed
  // entry also parses to empty, and two empty texts would otherwise count as a match.
  const bool allowed = !host.empty() && std::any_of(_dependencies.contentHosts.begin(), _dependencies.contentHosts.end(),
                                                    [&](const std::string& h) { return HttpsHost("https://" + h) == host; });
  if (!allowed) {
    Logg::LogError("[GameConfig] Addressable path refused (not an https address on a content host): " + *url);
    return;
  }
  Logg::LogError("Set addressable path: " + *url);
  // The callback is optional. Without one, the accepted address is only logged.
  if (_dependencies.setRemoteLoadPath) _dependencies.setRemoteLoadPath(*url);
}

// ---- Image addresses

std::string GameConfig::GetProductName(int productType) {
  // A type without an enumerator name is represented by its number, so an unnamed 900 asks for the
  // key "products_name_900".
  const char* name = Records::EnumName(static_cast<ProductType>(productType));
  const std::string text = name ? name : std::to_string(productType);
  // Only the localisation key uses the lower-cased copy. The text passed beside it to GetString
  // keeps its original case.
  std::string lower = text;
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
  return LocalizationData::instance().GetString("products_name_" + lower, text);
}

// This one name serves both to pick a template from the per-bucket sets and to fill the resolution
// placeholder in the others, so all the image addresses agree on the bucket.
std::string GameConfig::CurrentResolutionName() {
  return Utils::Resolution::currentImageName();
}

void GameConfig::SetResolutionForTests(const std::string& bucket) { Utils::Resolution::SetImageNameForTests(bucket); }

std::string GameConfig::GetLeagueCupImageUrl(int leagueId) const {
  // The bucket already selects a template of its own here, so only the league id is left to fill
  // in.
  const std::string& tpl = leagueCupUrlTemplates.ForBucket(CurrentResolutionName());
  if (tpl.empty()) return {};
  return ReplaceAll(tpl, "{leagueId}", ToText(leagueId));
}

std::string GameConfig::GetClanLeagueCupImageUrl(int leagueId) const {
  // Both the record and its template may be absent. Either case gives an empty address, so callers
  // must expect one.
  if (!clanLeagueConfig || clanLeagueConfig->cupTemplate.empty()) return {};
  const std::string& tpl = clanLeagueConfig->cupTemplate;
  return ReplaceAll(ReplaceAll(tpl, "{resolution}", CurrentResolutionName()), "{id}", ToText(leagueId));
}

std::string GameConfig::GetProductImageUrl(int productType, int gender) const {
  if (ostrelProductImageTemplate.empty()) return {};
  std::string url = ReplaceAll(ostrelProductImageTemplate, "{productId}", ToText(productType));
  // Despite its spelling, "{ext}" receives the resolution name, not a file extension.
  url = ReplaceAll(url, "{ext}", CurrentResolutionName());
  return ReplaceAll(url, "{sex}", GenderName(gender));
}

// Adds the running event's or pet's variant to two product types, so that their images follow the
// module's record. Type 63 with a contest record of type 4 gives "63_4". Without the record it
// stays "63", and any other type is just its number.
std::string GameConfig::SizedProductId(int productType) const {
  std::string id = ToText(productType);
  if (productType == 63) {
    if (auto record = eventContestConfig()) id += "_" + ToText(record->type);
  } else if (productType == 57) {
    if (auto record = petsConfig()) id += "_" + ToText(record->type);
  }
  return id;
}

// The overload is chosen by the second argument: a ProductSize uses the sized template and the id
// with its variant suffix, an int gender uses the template with "{sex}".
std::string GameConfig::GetProductImageUrl(int productType, ProductSize size) const {
  if (ostrelProductSizedImageTemplate.empty()) return {};
  std::string url = ReplaceAll(ostrelProductSizedImageTemplate, "{size}", SizeName(size));
  url = ReplaceAll(url, "{resolution}", CurrentResolutionName());
  return ReplaceAll(url, "{productId}", SizedProductId(productType));
}

std::string GameConfig::GetProductNewImageUrl(int productType, ProductSize size) const {
  if (ostrelProductNewSizedImageTemplate.empty()) return {};
  std::string url = ReplaceAll(ostrelProductNewSizedImageTemplate, "{size}", SizeName(size));
  url = ReplaceAll(url, "{resolution}", CurrentResolutionName());
  // Uses the plain product number, without the variant suffix that the sized image address above
  // adds for types 57 and 63.
  return ReplaceAll(url, "{productId}", ToText(productType));
}

// The builders below answer with an empty text while their module's record is missing.

std::string GameConfig::GetBottleImageUrl(const std::optional<int>& id) const {
  // An explicit id is looked up in the bottles module's template, even when it is 0, since only
  // its presence is tested. Without one, the address is that of the configuration's own bottleId,
  // taken from the per-bucket templates.
  if (id) {
    auto record = bottlesConfig();
    if (!record || record->urlTemplate.empty()) return {};
    std::string url = ReplaceAll(record->urlTemplate, "{resolution}", CurrentResolutionName());
    url = ReplaceAll(url, "{type}", "full");
    return ReplaceAll(url, "{id}", ToText(*id));
  }
  const std::string& tpl = bottleUrlPaths.ForBucket(CurrentResolutionName());
  if (tpl.empty()) return {};
  return ReplaceAll(tpl, "{bottleId}", ToText(bottleId));
}

namespace {
// With withResolution false, a "{resolution}" in the template is left as it stands, so that form
// suits only templates that have no such placeholder.
std::string FillTypeAndId(const std::string& tpl, const std::string& type, const std::string& id, bool withResolution) {
  if (tpl.empty()) return {};
  std::string url = withResolution ? ReplaceAll(tpl, "{resolution}", GameConfig::CurrentResolutionName()) : tpl;
  url = ReplaceAll(url, "{type}", type);
  return ReplaceAll(url, "{id}", id);
}
}  // namespace

std::string GameConfig::GetBackgroundImageUrl(int id) const {
  auto record = backgroundsConfig();
  return record ? FillTypeAndId(record->urlTemplate, "bg", ToText(id), true) : std::string();
}

std::string GameConfig::GetBackgroundPatternImageUrl(int id) const {
  auto record = backgroundsConfig();
  // Shares the template with the plain background; only the word put in for "{type}" tells the two
  // images apart.
  return record ? FillTypeAndId(record->urlTemplate, "pattern", ToText(id), true) : std::string();
}

std::string GameConfig::GetAnimatedBackgroundImageUrl(int id) const {
  auto record = backgroundsConfig();
  // The animated template is filled without a resolution, so the address is the same for every
  // bucket.
  return record ? FillTypeAndId(record->animatedUrlTemplate, "animated", ToText(id), false) : std::string();
}

std::optional<std::string> GameConfig::GetRoomBackgroundImageUrl(const std::string& id) const {
  auto tpl = PathTemplate(&Config::CommonPathTemplatesConfig::roomBackgrounds);
  // Returns nullopt rather than an empty text when there is no template, so a caller can tell that
  // no address is configured.
  if (!tpl) return std::nullopt;
  return FillTypeAndId(*tpl, "bg", id, true);
}

std::optional<std::string> GameConfig::GetEmoticonImageUrl(const std::string& id) const {
  auto tpl = PathTemplate(&Config::CommonPathTemplatesConfig::emoticons);
  if (!tpl) return std::nullopt;
  return ReplaceAll(ReplaceAll(*tpl, "{resolution}", CurrentResolutionName()), "{id}", id);
}

std::optional<std::string> GameConfig::GetDialogsBackgroundImageUrl(const std::string& id) const {
  auto tpl = PathTemplate(&Config::CommonPathTemplatesConfig::dialogBackgrounds);
  if (!tpl) return std::nullopt;
  return FillTypeAndId(*tpl, "bg", id, true);
}

std::optional<std::string> GameConfig::GetDialogsBgPreviewUrl(const std::string& id, ProductSize size) const {
  auto tpl = PathTemplate(&Config::CommonPathTemplatesConfig::dialogBackgrounds);
  if (!tpl) return std::nullopt;
  // The preview reuses the dialog background's template, which has no size placeholder of its own.
  // The size therefore goes in as an extra folder before the resolution name: size small in a
  // bucket "x" gives "small/x".
  std::string url = ReplaceAll(*tpl, "{resolution}", std::string(SizeName(size)) + "/" + CurrentResolutionName());
  url = ReplaceAll(url, "{type}", "preview");
  return ReplaceAll(url, "{id}", id);
}

std::string GameConfig::GetAchievementMedalsImageUrl(int stage, int medalType, MedalSize size) const {
  auto tpl = PathTemplate(&Config::CommonPathTemplatesConfig::achievementMedalsPathTemplates);
  if (!tpl) return {};
  std::string url = ReplaceAll(*tpl, "{size}", SizeName(size));
  url = ReplaceAll(url, "{resolution}", CurrentResolutionName());
  url = ReplaceAll(url, "{type}", ToText(medalType));
  // The achievement's stage fills "{level}", and the medal type, as a number, fills "{type}".
  return ReplaceAll(url, "{level}", ToText(stage));
}

std::string GameConfig::GetStoreUrl() const {
  // An edition on the alternative store (isUdpEnabled) is never sent to the platform's store.
  if (buildConfig && (buildConfig->useAlternativeStore || buildConfig->isUdpEnabled) &&
      !buildConfig->alternativeStoreUrl.empty())
    return buildConfig->alternativeStoreUrl;
  // The page is addressed by the running application's own bundle identifier, so each edition
  // leads to its own entry.
  return "https://play.google.com/store/apps/details?id=" + engine::DeviceInfo::bundleIdentifier();
}

std::string GameConfig::GetRateUsImageUrl(const std::string& imageType, const std::string& imageId) const {
  auto tpl = PathTemplate(&Config::CommonPathTemplatesConfig::rateUsPathTemplates);
  if (!tpl) return {};
  std::string url = ReplaceAll(*tpl, "{type}", imageType);
  url = ReplaceAll(url, "{resolution}", CurrentResolutionName());
  return ReplaceAll(url, "{id}", imageId);
}

namespace {
// Shared by the builders whose template needs the resolution and one more value. The caller names
// the second placeholder, for example "{id}" or "{photoId}", and an empty template gives an empty
// address.
std::string FillResolutionAnd(const std::string& tpl, const std::string& placeholder, const std::string& value) {
  if (tpl.empty()) return {};
  return ReplaceAll(ReplaceAll(tpl, "{resolution}", GameConfig::CurrentResolutionName()), placeholder, value);
}
}  // namespace

std::string GameConfig::GetRetroStoreLootBoxImageUrl(const std::string& imageId) const {
  auto tpl = PathTemplate(&Config::CommonPathTemplatesConfig::retroStoreLootBox);
  return tpl ? FillResolutionAnd(*tpl, "{id}", imageId) : std::string();
}

std::string GameConfig::GetChatTopicCharacterImageUrl(const std::string& id) const {
  auto tpl = PathTemplate(&Config::CommonPathTemplatesConfig::chatTopicsPathTemplates);
  return tpl ? FillResolutionAnd(*tpl, "{id}", id) : std::string();
}

std::string GameConfig::GetDatingRoutesGirlAvatarImageUrl(const std::string& name) const {
  auto record = datingRoutesConfig();
  return record ? FillResolutionAnd(record->girlAvatarTemplate, "{name}", name) : std::string();
}

std::string GameConfig::GetDatingRoutesRemoteSpritePrefabImageUrl(const std::string& name) const {
  auto record = datingRoutesConfig();
  return record ? FillResolutionAnd(record->girlRemoteSpritePrefabTemplate, "{name}", name) : std::string();
}

std::string GameConfig::GetDatingRoutesGalleryPhotoUrl(const std::string& id) const {
  auto record = datingRoutesConfig();
  // The gallery is a separate optional part of the record, so it is tested before it is
  // dereferenced. An empty id is refused here, before an address without a photo could be built.
  if (!record || !record->photoGallery || id.empty()) return {};
  const std::string url = FillResolutionAnd(record->photoGallery->photoTemplate, "{photoId}", id);
  // The id may come in a push, and every view of a gallery photo takes its address from here: it
  // is kept only as one of the content hosts' that climbs no folder.
  if (!engine::Markup::IsImageAddressAllowed(url) || url.find("..") != std::string::npos) {
    Logg::LogError("[GameConfig] The gallery photo's address is not one of the content hosts': " + url);
    return {};
  }
  return url;
}

std::string GameConfig::GetToDImageUrl(const std::string& imageId) const {
  auto record = ModuleConfig<Config::ToDConfig>();
  return record ? FillResolutionAnd(record->imagesTemplate, "{id}", imageId) : std::string();
}

std::string GameConfig::GetToDZoomAssociationImagesUrl(const std::string& imageId) const {
  auto record = ModuleConfig<Config::ToDConfig>();
  return record ? FillResolutionAnd(record->zoomAssociationImagesTemplate, "{id}", imageId) : std::string();
}

std::string GameConfig::GetToDActivityIconUrl(const std::string& imageId) const {
  auto record = ModuleConfig<Config::ToDConfig>();
  return record ? FillResolutionAnd(record->activityIconsTemplate, "{id}", imageId) : std::string();
}

std::string GameConfig::GetToDCompetitionRankIconUrl(int rankId, const std::string& imageSize) const {
  auto record = ModuleConfig<Config::ToDConfig>();
  if (!record || !record->competition || record->competition->rankTemplate.empty()) return {};
  // "{size}" is filled first because the helper handles only the resolution and one other
  // placeholder. The competition part may be missing even when the record is there, hence the
  // separate test above.
  return FillResolutionAnd(ReplaceAll(record->competition->rankTemplate, "{size}", imageSize), "{id}", ToText(rankId));
}

std::string GameConfig::GetStgPhotoImageUrl(const std::string& photoId, const std::string& size) const {
  auto record = ModuleConfig<Config::SaveTheGirlConfig>();
  // The template is tested before the size is filled in, so a missing record and an empty template
  // both give an empty address.
  if (!record || record->photoPathTemplate.empty()) return {};
  return FillResolutionAnd(ReplaceAll(record->photoPathTemplate, "{size}", size), "{id}", photoId);
}

}  // namespace Vorl

namespace Vorl {

// One short name per row of the edition table, in the table's order, so a new row appears here
// without a change to this method.
std::vector<std::string> GameConfig::allAppNames() {
  std::vector<std::string> names;
  for (const auto& row : Config::EditionTable()) names.emplace_back(row.shortName);
  return names;
}

// This and the three checks below derive their answer from the running bundle name on each call
// and cache nothing. The edition traits live in the edition table, so a change to them belongs
// there.
bool GameConfig::IsEdition(Config::Edition edition) { return Config::IsEditionBundle(edition, Utils::AppUtils::bundleName()); }

bool GameConfig::IsGameWithOverridedSplash() { return Config::EditionOf(Utils::AppUtils::bundleName()).overridedSplash; }

bool GameConfig::IsWebGame() { return Config::EditionOf(Utils::AppUtils::bundleName()).web; }

bool GameConfig::IsGameWithoutRuSocials() { return Config::EditionOf(Utils::AppUtils::bundleName()).withoutRuSocials; }

}  // namespace Vorl
