#pragma once

namespace sandbox {

class Sandbox;

// Pages for the embedded web view: "web/page" is a plain page titled "Sandbox page"; "web/closing"
// asks its window to close once it has loaded, as the server's pages do when they are done;
// "web/leave-by-link", "-script" and "-window" try to leave for the address in their query's "to"
// once loaded, and "web/redirect" redirects there.
void InstallWebPageRoutes(Sandbox& server);

}  // namespace sandbox
