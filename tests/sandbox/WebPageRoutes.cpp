#include "sandbox/WebPageRoutes.h"

#include "sandbox/Sandbox.h"

namespace sandbox {

void InstallWebPageRoutes(Sandbox& server) {
  server.SetAnswer("web/page", Answer::Text("<!doctype html><html><head><title>Sandbox page</title></head>"
                                            "<body style=\"background:#3b1a6b;color:white\"><h1>Terms</h1></body></html>",
                                            200, "text/html; charset=utf-8"));
  // A web mini game's page: a board of its own, nothing fetched from elsewhere.
  server.SetAnswer("web/game", Answer::Text("<!doctype html><html><head><title>Domino</title></head>"
                                            "<body style=\"background:#3b1a6b;color:white;font-family:sans-serif;text-align:center\">"
                                            "<h1>Domino</h1><p>&#x1F3B2; Your move</p></body></html>",
                                            200, "text/html; charset=utf-8"));
  server.SetAnswer("web/closing",
                   Answer::Text("<!doctype html><html><head><title>Closing page</title></head><body>Done"
                                "<script>window.addEventListener('load', function() { setTimeout(function() { window.close(); }, 50); });"
                                "</script></body></html>",
                                200, "text/html; charset=utf-8"));
  // Pages that try to leave for other addresses once loaded: a link tapped, a script moving the
  // page, a new window, and a redirect; "{to}" in the query names where to (it stays this page
  // when the move is refused).
  auto leaving = [](const std::string& how) {
    return [how](const ReceivedRequest& r) {
      const std::string to = r.Query("to").value_or("");
      std::string script;
      if (how == "link") script = "var a = document.createElement('a'); a.href = target; document.body.appendChild(a); a.click();";
      else if (how == "script") script = "location.href = target;";
      else script = "window.open(target);";
      return Answer::Text("<!doctype html><html><head><title>Leaving page</title></head><body>Leaving<script>"
                          "var target = " + nlohmann::json(to).dump() + ";"
                          "window.addEventListener('load', function() { setTimeout(function() { " + script + " }, 50); });"
                          "</script></body></html>",
                          200, "text/html; charset=utf-8");
    };
  };
  for (const char* how : {"link", "script", "window"}) server.SetHandler(std::string("web/leave-by-") + how, leaving(how));
  server.SetHandler("web/redirect", [](const ReceivedRequest& r) {
    Answer a = Answer::Text("", 302);
    a.headers.push_back({"Location", r.Query("to").value_or("")});
    return a;
  });
}

}  // namespace sandbox
