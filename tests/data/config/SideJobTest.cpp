/*
 * Checks how a side job shares work between a pool worker and the thread that joins it, and what
 * becomes of the log lines and exceptions made on the way. Log lines are kept aside while the work
 * runs and are written at the join, so their order follows the joins and not the clock. The last
 * test uses the line keeper directly, without a job.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "core/utils/log/KeptLogLines.h"
#include "core/utils/log/Logg.h"
#include "data/config/ConfigTestSupport.h"
#include "data/config/SideJob.h"
#include "support/TestSupport.h"

namespace {

using Vorl::Logg;
using Vorl::Config::SideJob;

// The error lines of a capture, in order.
std::vector<std::string> Errors(const vorltest::LogCapture& log) { return log.Lines(engine::LogLevel::Error); }

// Compares the index with the size first, so a capture with too few lines gives false instead of
// an access past the end.
bool Has(const std::vector<std::string>& lines, size_t at, const std::string& fragment) {
  return at < lines.size() && lines[at].find(fragment) != std::string::npos;
}

TEST(SideJobTest, AWorkerDoesTheWorkAndItsLinesComeWhereItIsJoined) {
  vorltest::LogCapture log;
  std::atomic<bool> done{false};
  std::thread::id ranOn;
  SideJob job([&] {
    ranOn = std::this_thread::get_id();
    Logg::LogError("from the job");
    done = true;
    done.notify_all();
  });
  // Returns once the worker has set done, so the job has already logged its line by now. "before
  // the join" is logged later than that and must still come first, which shows that the job's line
  // was held back until Join.
  done.wait(false);
  Logg::LogError("before the join");
  job.Join();
  Logg::LogError("after the join");
  EXPECT_NE(ranOn, std::this_thread::get_id());
  const auto lines = Errors(log);
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_TRUE(Has(lines, 0, "before the join"));
  EXPECT_TRUE(Has(lines, 1, "from the job"));
  EXPECT_TRUE(Has(lines, 2, "after the join"));
}

TEST(SideJobTest, WorkNoWorkerHasStartedIsDoneByTheJoiningThread) {
  // While the pool is busy no worker picks the job up, so Join has to run the work itself, on the
  // calling thread.
  config_test::BusyPool busy;
  std::thread::id ranOn;
  SideJob job([&] { ranOn = std::this_thread::get_id(); });
  job.Join();
  EXPECT_EQ(ranOn, std::this_thread::get_id());
  // Two halves at once, the second one's lines after the first one's either way.
  vorltest::LogCapture log;
  SideJob::RunBoth([] { Logg::LogError("first half"); }, [] { Logg::LogError("second half"); });
  const auto lines = Errors(log);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_TRUE(Has(lines, 0, "first half"));
  EXPECT_TRUE(Has(lines, 1, "second half"));
}

TEST(SideJobTest, ADroppedJobLeavesNoTrace) {
  vorltest::LogCapture log;
  std::atomic<bool> ran{false};
  {
    config_test::BusyPool busy;
    SideJob unstarted([&] {
      ran = true;
      Logg::LogError("never wanted");
    });
    unstarted.Drop();
    EXPECT_NO_THROW(unstarted.Join());
  }
  EXPECT_FALSE(ran) << "work no worker had started is not done";
  SideJob done([] {
    Logg::LogError("made for nothing");
    throw std::runtime_error("dropped with it");
  });
  // Lets the second job finish first, so that Drop meets completed work. Both its kept line and
  // its exception must then disappear.
  engine::ThreadPool::WaitForIdle();
  EXPECT_NO_THROW(done.Drop());
  EXPECT_TRUE(Errors(log).empty());
}

TEST(SideJobTest, WhatTheWorkThrowsReachesTheJoinAfterItsLines) {
  vorltest::LogCapture log;
  SideJob job([] {
    Logg::LogError("half done");
    throw std::runtime_error("broken entry");
  });
  EXPECT_THROW(job.Join(), std::runtime_error);
  EXPECT_TRUE(log.Contains("half done", engine::LogLevel::Error));
  EXPECT_NO_THROW(job.Join()) << "joined once";
  // A job its caller never joins (the caller is unwinding) is still waited for, its error dropped.
  std::atomic<bool> ran{false};
  {
    SideJob unjoined([&] {
      ran = true;
      throw std::runtime_error("dropped");
    });
  }
  EXPECT_TRUE(ran);
}

TEST(SideJobTest, KeptLinesNestAndAreFilteredWhenWritten) {
  vorltest::LogCapture log;
  std::vector<Vorl::KeptLogLine> outer;
  std::vector<Vorl::KeptLogLine> inner;
  {
    Vorl::KeepLogLines keepOuter(outer);
    Logg::LogWarning("one");
    {
      Vorl::KeepLogLines keepInner(inner);
      Logg::LogError("two");
    }
    // The inner keeper ended with its block, so this line goes to outer again.
    Logg::Log("three");
    // Written while the outer keeper is still active, the inner line is added to outer and not to
    // the log. That gives the order one, three, two, although "two" was logged before "three".
    Vorl::KeepLogLines::Write(inner);
  }
  EXPECT_TRUE(log.Lines().empty()) << "nothing written while kept";
  ASSERT_EQ(outer.size(), 3u);
  EXPECT_EQ(outer[0].message, "one");
  EXPECT_EQ(outer[1].message, "three");
  EXPECT_EQ(outer[2].message, "two");
  // The warnings were kept along with the error; the filter set now decides at writing time, and
  // one line of three gets through. The filters are opened again right after, as they would
  // otherwise stay set for later tests.
  Logg::SetFilter(Vorl::LogLevelType::error);
  Vorl::KeepLogLines::Write(outer);
  Logg::EnableAllFilters();
  const auto lines = log.Lines();
  ASSERT_EQ(lines.size(), 1u) << "the filters as they stand when written";
  EXPECT_NE(lines[0].find("two"), std::string::npos);
}

}  // namespace
