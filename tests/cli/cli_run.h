// vardex-calc run as a shell runs it: a child process with its own standard
// output and standard error, either the built program beside the shipped
// language files or a copy in a fresh folder of its own.
#pragma once

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "support/temp_dir.h"

extern char** environ;

struct CliResult {
  int status = -1;  // the exit status, or -1 when the program did not exit
  std::string out;
  std::string err;
};

inline void PrintTo(const CliResult& result, std::ostream* out) {
  *out << "status " << result.status << ", stdout \"" << result.out << "\", stderr \""
       << result.err << "\"";
}

// The built program, beside the language files that ship with it.
inline const std::filesystem::path kBuiltCli = VARDEX_CALC;

// The test's environment, where each "NAME=value" of changes replaces the
// variable of that name.
inline std::vector<std::string> ChildEnvironment(const std::vector<std::string>& changes) {
  std::vector<std::string> variables;
  for (char** entry = environ; *entry != nullptr; ++entry) {
    const std::string_view variable = *entry;
    const std::string_view name = variable.substr(0, variable.find('=') + 1);
    bool replaced = false;
    for (const std::string& change : changes) replaced = replaced || change.starts_with(name);
    if (!replaced) variables.emplace_back(variable);
  }
  variables.insert(variables.end(), changes.begin(), changes.end());
  return variables;
}

// Runs program with arguments, its input empty, and waits for its end. Its
// output goes to outTarget where one is given, and is then not kept.
inline CliResult RunCli(const std::filesystem::path& program,
                        const std::vector<std::string>& arguments,
                        const std::vector<std::string>& environmentChanges = {},
                        const std::string& outTarget = {}) {
  const TempDir output;
  const std::string outPath = outTarget.empty() ? (output / "stdout").string() : outTarget;
  const std::string errPath = (output / "stderr").string();
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, outPath.c_str(),
                                   O_WRONLY | O_CREAT | O_TRUNC, 0600);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errPath.c_str(),
                                   O_WRONLY | O_CREAT | O_TRUNC, 0600);

  std::string path = program.string();
  std::vector<std::string> argumentCopies = arguments;
  std::vector<char*> argv{path.data()};
  for (std::string& argument : argumentCopies) argv.push_back(argument.data());
  argv.push_back(nullptr);
  std::vector<std::string> environment = ChildEnvironment(environmentChanges);
  std::vector<char*> envp;
  for (std::string& variable : environment) envp.push_back(variable.data());
  envp.push_back(nullptr);

  pid_t pid = 0;
  const int spawned =
      posix_spawn(&pid, path.c_str(), &actions, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  CliResult result;
  if (spawned != 0) {
    ADD_FAILURE() << "could not start " << path << ": " << std::strerror(spawned);
    return result;
  }
  int status = 0;
  waitpid(pid, &status, 0);
  result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  if (outTarget.empty()) result.out = ReadBytes(outPath);
  result.err = ReadBytes(errPath);
  return result;
}

// A copy of the program alone in a fresh folder, for the files a test puts
// beside it.
class CliCopy {
public:
  CliCopy() { std::filesystem::copy_file(kBuiltCli, program()); }

  std::filesystem::path program() const { return folder_ / "vardex-calc"; }
  std::filesystem::path operator/(const std::filesystem::path& name) const {
    return folder_ / name;
  }
  const std::filesystem::path& path() const { return folder_.path(); }

  CliResult Run(const std::vector<std::string>& arguments) const {
    return RunCli(program(), arguments);
  }

private:
  TempDir folder_;
};

// The arguments of both lists, in order.
inline std::vector<std::string> Plus(std::vector<std::string> first,
                                     const std::vector<std::string>& second) {
  first.insert(first.end(), second.begin(), second.end());
  return first;
}

// The recorder as the window starts: RX-A, 4 cameras, 24 hours, full size.
inline const std::vector<std::string> kStartUpRecorder{
    "--model", "RX-A", "--cameras", "4", "--hours", "24", "--picture", "full"};
