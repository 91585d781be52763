// Parts of a test run as another user, each in a child process of its own.
// Root passes every permission check, so a test of what the bits forbid, or
// of a file that belongs to somebody else, needs a user they bind: when the
// tests run as root, that is the unprivileged user nobody.
#pragma once

#include <grp.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <optional>

inline constexpr uid_t kOtherUser = 65534;
inline constexpr gid_t kOtherGroup = 65534;

// Only root may become another user.
inline bool CanBecomeOtherUser() { return geteuid() == 0; }

// Runs body as the other user, a member of alsoMemberOf too when given, and
// gives what it returned (0 to 254) as the child's exit status; -1 when the
// child could not become that user or did not end by itself.
inline int AsOtherUser(const std::function<int()>& body,
                       std::optional<gid_t> alsoMemberOf = std::nullopt) {
  const pid_t pid = fork();
  if (pid == 0) {
    const std::size_t groupCount = alsoMemberOf ? 1 : 0;
    const gid_t* groups = alsoMemberOf ? &*alsoMemberOf : nullptr;
    if (setgroups(groupCount, groups) != 0 || setgid(kOtherGroup) != 0 || setuid(kOtherUser) != 0)
      _exit(255);
    _exit(body());
  }
  int status = 0;
  if (pid < 0 || waitpid(pid, &status, 0) != pid || !WIFEXITED(status) ||
      WEXITSTATUS(status) == 255)
    return -1;
  return WEXITSTATUS(status);
}
