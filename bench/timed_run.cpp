// Runs a program once and tells how long it ran and its peak memory:
//   timed_run FIGURES PROGRAM [ARG...]
// writes "<elapsed microseconds> <peak resident set in KiB>" into the file
// FIGURES and ends with the program's own status.
//
// The clock starts as the forked child begins its exec and stops once it
// has been reaped, so the time holds the program's exec, start and exit
// and nothing of a shell's or a timer's own start. The peak is the
// kernel's account of that one child, the figure /usr/bin/time -f %M
// prints, and comes from the same run as the time.
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>

namespace {

constexpr int kUsageStatus = 2;
// As a shell answers a program that cannot be started.
constexpr int kNotStartedStatus = 127;
constexpr int kSignalStatusBase = 128;

int Fail(const char* what, int error, int status) {
  std::fprintf(stderr, "timed_run: %s: %s\n", what, std::strerror(error));
  return status;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fputs("usage: timed_run FIGURES PROGRAM [ARG...]\n", stderr);
    return kUsageStatus;
  }
  // A fork, not a spawn that shares this process's memory until the exec:
  // the kernel would count that memory toward the child's peak.
  const pid_t child = fork();
  if (child < 0) return Fail("fork", errno, 1);
  if (child == 0) {
    execv(argv[2], argv + 2);
    _exit(Fail(argv[2], errno, kNotStartedStatus));
  }
  // Copying this process was the launcher's work, not the program's.
  const auto start = std::chrono::steady_clock::now();
  int status = 0;
  rusage usage{};
  while (wait4(child, &status, 0, &usage) < 0)
    if (errno != EINTR) return Fail("wait4", errno, 1);
  const auto elapsed = std::chrono::steady_clock::now() - start;

  std::FILE* figures = std::fopen(argv[1], "w");
  if (figures == nullptr) return Fail(argv[1], errno, 1);
  std::fprintf(figures, "%lld %ld\n",
               static_cast<long long>(
                   std::chrono::duration_cast<std::chrono::microseconds>(elapsed).count()),
               usage.ru_maxrss);
  if (std::fclose(figures) != 0) return Fail(argv[1], errno, 1);
  return WIFEXITED(status) ? WEXITSTATUS(status) : kSignalStatusBase + WTERMSIG(status);
}
