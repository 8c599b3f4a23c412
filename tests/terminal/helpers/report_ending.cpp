// Runs a program in a tmux pane, then shows how it ended ("report_ending: signal 2" or
// "report_ending: status 0") and the terminal's modes as it left them (`stty -a`), and stays
// until the pane is closed. A shell's $? would be 128 + n both for a signal and for an exit with
// that status; this tells them apart. Like system(), it ignores Ctrl-C and Ctrl-\ while it
// waits, so that they end the program alone.
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>

int main(int argc, char* argv[]) {
  if (argc < 2) {
    std::fputs("usage: report_ending PROGRAM [ARGUMENT...]\n", stderr);
    return 2;
  }
  std::signal(SIGINT, SIG_IGN);
  std::signal(SIGQUIT, SIG_IGN);
  const pid_t child = ::fork();
  if (child < 0) {
    std::perror("report_ending");
    return 2;
  }
  if (child == 0) {
    std::signal(SIGINT, SIG_DFL);
    std::signal(SIGQUIT, SIG_DFL);
    const rlimit no_core{0, 0};  // SIGQUIT would leave one
    ::setrlimit(RLIMIT_CORE, &no_core);
    ::execvp(argv[1], argv + 1);
    std::perror(argv[1]);
    ::_exit(127);
  }
  int status = 0;
  while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  if (WIFSIGNALED(status)) {
    std::printf("report_ending: signal %d\n", WTERMSIG(status));
  } else {
    std::printf("report_ending: status %d\n", WEXITSTATUS(status));
  }
  std::fflush(stdout);
  ::execl("/bin/sh", "sh", "-c", "stty -a; exec sleep 600", static_cast<char*>(nullptr));
  std::perror("/bin/sh");
  return 2;
}
