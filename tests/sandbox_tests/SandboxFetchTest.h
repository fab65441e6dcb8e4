#pragma once

#include <memory>
#include <string>

#include "engine/loop/Engine.h"
#include "engine/net/WebRequest.h"
#include "sandbox/Sandbox.h"
#include "support/TestSupport.h"

namespace vorltest {

// A started sandbox and a plain GET against it, waited for by stepping frames.
class SandboxFetchTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    ASSERT_TRUE(server.Start());
  }

  std::unique_ptr<engine::WebRequest> Fetch(const std::string& path) {
    auto request = engine::WebRequest::Get(server.baseUrl() + path);
    request->SendWebRequest();
    engine::Engine::StepUntil([&] { return request->isDone(); }, 3000, engine::Engine::kFrameTime, 5);
    return request;
  }

  sandbox::Sandbox server;
};

}  // namespace vorltest
