// The channel on which a second process hands a link to the running app.
#include <gtest/gtest.h>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "engine/loop/Engine.h"
#include "platform/DeepLinks.h"
#include "support/TestSupport.h"

namespace {

using platform::DeepLinks;
namespace fs = std::filesystem;

class LinkChannelTest : public vorltest::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    _runtime = fs::path(vorltest::TestDataRoot()) / "runtime";
    fs::create_directories(_runtime);
    ::chmod(_runtime.c_str(), 0700);
    setenv("XDG_RUNTIME_DIR", _runtime.c_str(), 1);
    DeepLinks::ResetForTests();
    _listener = DeepLinks::Subscribe([this](const DeepLinks::Activation& a) { received.push_back(a.url); });
  }
  void TearDown() override {
    DeepLinks::ResetForTests();
    EngineTest::TearDown();
  }
  fs::path _runtime;
  uint64_t _listener = 0;
  std::vector<std::string> received;
};

TEST_F(LinkChannelTest, TheChannelLivesInAFolderOfTheUsersOwn) {
  EXPECT_EQ(DeepLinks::ChannelPath("links"), (_runtime / "links").string());

  // A runtime folder others may enter is not used: a folder of the user's own in the temporary
  // folder takes its place.
  ::chmod(_runtime.c_str(), 0777);
  const auto path = DeepLinks::ChannelPath("links");
  ASSERT_TRUE(path);
  EXPECT_NE(path->find("vorlroom-" + std::to_string(::geteuid()) + "/links"), std::string::npos) << *path;
  struct stat st {};
  ASSERT_EQ(::stat(fs::path(*path).parent_path().c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0700u);

  ASSERT_TRUE(DeepLinks::ListenForForwardedLinks("links"));
  ASSERT_TRUE(DeepLinks::ForwardToRunningInstance("links", "vorlroom://wheel"));
  ASSERT_TRUE(engine::Engine::StepUntil([&] { return !received.empty(); }, 300));
  EXPECT_EQ(received, std::vector<std::string>{"vorlroom://wheel"});
}

TEST_F(LinkChannelTest, AChannelThatCannotBeOpenedIsReportedAndForwardsNothing) {
  vorltest::LogCapture log;
  const std::string tooLong(200, 'x');  // past the longest socket path
  EXPECT_FALSE(DeepLinks::ListenForForwardedLinks(tooLong));
  EXPECT_TRUE(log.Contains("cannot listen for links"));
  EXPECT_FALSE(DeepLinks::ForwardToRunningInstance(tooLong, "vorlroom://wheel"));

  ASSERT_TRUE(DeepLinks::ListenForForwardedLinks("links"));
  DeepLinks::StopListening();
  EXPECT_TRUE(DeepLinks::ListenForForwardedLinks("links")) << "a channel given up can be taken again";
}

// Another user's process that reaches the socket (here: through permissions widened by hand)
// cannot hand a link over.
TEST_F(LinkChannelTest, ALinkFromAnotherUsersProcessIsRefused) {
  if (::geteuid() != 0) GTEST_SKIP() << "only root can run a process as another user here";
  ASSERT_TRUE(DeepLinks::ListenForForwardedLinks("links"));
  const std::string path = *DeepLinks::ChannelPath("links");
  ::chmod(vorltest::TestDataRoot().c_str(), 0711);
  ::chmod(_runtime.c_str(), 0777);
  ::chmod(path.c_str(), 0777);
  const pid_t child = ::fork();
  if (child == 0) {
    // Only system calls from here on: this is a copy of a threaded process.
    if (::setgid(65534) != 0 || ::setuid(65534) != 0) ::_exit(2);
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, path.c_str(), sizeof address.sun_path - 1);
    if (::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) ::_exit(3);
    // The app may refuse the connection before the line goes: a failed send is its answer too.
    const char line[] = "vorlroom://bank\n";
    (void)::send(fd, line, sizeof line - 1, MSG_NOSIGNAL);
    ::close(fd);
    ::_exit(0);
  }
  int status = 0;
  // The server side must accept for the child's connect to finish; step while it runs.
  ASSERT_TRUE(engine::Engine::StepUntil([&] { return ::waitpid(child, &status, WNOHANG) == child; }, 300));
  ASSERT_TRUE(WIFEXITED(status));
  ASSERT_EQ(WEXITSTATUS(status), 0) << "the other user's process reached the socket";
  engine::Engine::Step(30);
  ::chmod(vorltest::TestDataRoot().c_str(), 0700);
  ::chmod(_runtime.c_str(), 0700);
  EXPECT_TRUE(received.empty());

  // This user's own processes still can.
  ASSERT_TRUE(DeepLinks::ForwardToRunningInstance("links", "vorlroom://wheel"));
  ASSERT_TRUE(engine::Engine::StepUntil([&] { return !received.empty(); }, 300));
  EXPECT_EQ(received, std::vector<std::string>{"vorlroom://wheel"});
}

}  // namespace
