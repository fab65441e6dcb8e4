#pragma once
// The addresses of an event's own pictures on the content server
// ("event_contest/{id}/interface/{resolution}/{title}.png" on the content host) and of the country
// flags of a country-group event. None of them ship with the app.

#include <cstdint>
#include <string>

#include "engine/loop/Scene.h"
#include "ui/widgets/RemoteRawLoader.h"

class RemoteRawImage;

namespace Vorl {

// The flag sizes the flag template names.
enum class GeoFlagSize { small = 0, medium = 1 };

class EventContestResourcesProvider {
 public:
  // An event picture by its title for the running event (its record's type); empty without an
  // event record or a content host.
  static std::string GetEventContestRemoteImageUrl(const std::string& title);
  // The loading screen's splash for an event number kept from an earlier run; needs no record.
  static std::string GetEventContestRemoteImageUrlSplash(int32_t eventId);
  static std::string GetEventContestRemoteImageUrlCompetitionRewards(int32_t eventId);
  // The chest of a helix top entry: the top chest for the first three places, the plain one else.
  static std::string GetHelixTopUserPrizeIcon(bool topChest);
  // A country's flag from the event's flag template; empty without a geo event, and empty when the
  // address it makes is not an https address on the content hosts (the template is the server's
  // text and is never fetched from elsewhere).
  static std::string GetGeoFlagIcon(const std::string& code, GeoFlagSize size);
  // The same for a template kept in the preferences (the loading screen's flags).
  static std::string GeoFlagFromTemplate(const std::string& flagTemplate, const std::string& code, GeoFlagSize size);
  static const char* SizeName(GeoFlagSize size) { return size == GeoFlagSize::medium ? "medium" : "small"; }
};

// Loads one titled picture of the running event into the remote image of its object the first
// time it shows ("_filename" on the scene object), only while the event runs and only from the
// content hosts; otherwise the image keeps what it shows.
class EventContestRemoteRawLoader : public Widgets::RemoteRawLoader {
 protected:
  std::string Address() const override;
  const char* LogName() const override { return "EventContestRemoteRawLoader"; }
};

}  // namespace Vorl
