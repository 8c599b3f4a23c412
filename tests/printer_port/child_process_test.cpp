#include "printer_port/child_process.h"

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <csignal>

#include "base/failure.h"
#include "base/shell_word.h"
#include "printer_port/command.h"

namespace keldora::testing {
namespace {

using namespace std::chrono_literals;

std::unique_ptr<ChildProcess> Started(const std::string& script) {
  int error = 0;
  auto child = ChildProcess::Start({.path = "/bin/sh", .arguments = {"sh", "-c", script}, .environment = {}}, error);
  EXPECT_TRUE(child) << error;
  return child;
}

// A child whose end something else has taken cannot be told to have succeeded.
TEST(ChildProcess, ChildReapedElsewhereIsNoSuccess) {
  const auto child = Started("exit 0");
  ASSERT_TRUE(child);
  int status = 0;
  ASSERT_EQ(::waitpid(child->pid(), &status, 0), child->pid());
  EXPECT_TRUE(child->WaitForEnd(1s, false));
  EXPECT_TRUE(child->reaped_elsewhere());
  EXPECT_FALSE(child->Succeeded());
}

TEST(ChildProcess, StatusAndFirstErrorLine) {
  const auto child = Started("echo 'first line' >&2; echo second >&2; exit 3");
  ASSERT_TRUE(child);
  ASSERT_TRUE(child->WaitForEnd(5s, false));
  EXPECT_FALSE(child->Succeeded());
  EXPECT_TRUE(WIFEXITED(child->status()) && WEXITSTATUS(child->status()) == 3);
  EXPECT_EQ(child->errors(), "first line");
}

// Started by a parent that left SIGCHLD ignored, the system would reap the command itself and
// its failure would pass for a success.
TEST(ChildProcess, FailingCommandIsAFailureAlsoWhenSigchldWasIgnored) {
  struct sigaction ignore {}, before {};
  ignore.sa_handler = SIG_IGN;
  ::sigaction(SIGCHLD, &ignore, &before);
  auto port = MakeCommandPrinter("cat >/dev/null; exit 3", {});
  port->BeginPrintout("x");
  EXPECT_EQ(port->Send("x\r\n\f\r\n"), 0);
  EXPECT_EQ(port->EndPrintout(true), kFailPrinterFault);
  EXPECT_EQ(port->Summary(), std::vector<std::string>{"no printout sent to " + ShellWord("cat >/dev/null; exit 3") +
                                                      " (1 failed: exit status 3)"});
  ::sigaction(SIGCHLD, &before, nullptr);
}

}  // namespace
}  // namespace keldora::testing
