#include "sandbox/WebPageRoutes.h"

#include "sandbox/Sandbox.h"

namespace sandbox {

void InstallWebPageRoutes(Sandbox& server) {
  server.SetAnswer("web/page", Answer::Text("<!doctype html><html><head><title>Sandbox page</title></head>"
                                            "<body style=\"background:#3b1a6b;color:white\"><h1>Terms</h1></body></html>",
                                            200, "text/html; charset=utf-8"));
  server.SetAnswer("web/closing",
                   Answer::Text("<!doctype html><html><head><title>Closing page</title></head><body>Done"
                                "<script>window.addEventListener('load', function() { setTimeout(function() { window.close(); }, 50); });"
                                "</script></body></html>",
                                200, "text/html; charset=utf-8"));
}

}  // namespace sandbox
