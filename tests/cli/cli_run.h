// vardex-calc run as a shell runs it: a child process with its own standard
// output and standard error, either the built program beside the shipped
// language files or a copy in a fresh folder of its own.
#pragma once

#ifdef _WIN32
#include <windows.h>
#else
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <iostream>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "support/temp_dir.h"

#ifdef _WIN32
// The C runtime's copy of the environment, as the program gets it.
inline char** ProcessEnvironment() { return _environ; }
#else
extern char** environ;
inline char** ProcessEnvironment() { return environ; }
#endif

struct CliResult {
  int status = -1;  // the exit status, or -1 when the program did not exit
  std::string out;
  std::string err;
};

inline void PrintTo(const CliResult& result, std::ostream* out) {
  *out << "status " << result.status << ", stdout \"" << result.out << "\", stderr \"" << result.err
       << "\"";
}

// The built program, beside the language files that ship with it.
inline const std::filesystem::path kBuiltCli = VARDEX_CALC;

// The test's environment, where each "NAME=value" of changes replaces the
// variable of that name.
inline std::vector<std::string> ChildEnvironment(const std::vector<std::string>& changes) {
  std::vector<std::string> variables;
  for (char** entry = ProcessEnvironment(); *entry != nullptr; ++entry) {
    const std::string_view variable = *entry;
    const std::string_view name = variable.substr(0, variable.find('=') + 1);
    bool replaced = false;
    for (const std::string& change : changes) replaced = replaced || change.starts_with(name);
    if (!replaced) variables.emplace_back(variable);
  }
  variables.insert(variables.end(), changes.begin(), changes.end());
  return variables;
}

#ifdef _WIN32

inline std::wstring Wide(const std::string& utf8) {
  std::wstring wide(utf8.size(), L'\0');
  wide.resize(static_cast<std::size_t>(
      MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), wide.data(),
                          static_cast<int>(wide.size()))));
  return wide;
}

// Quoted so that the C runtime's split of the command line gives the
// argument back as it is: backslashes count only before a quote.
inline std::wstring QuotedArgument(const std::wstring& argument) {
  if (!argument.empty() && argument.find_first_of(L" \t\n\v\"") == std::wstring::npos)
    return argument;
  std::wstring quoted = L"\"";
  std::size_t backslashes = 0;
  for (const wchar_t c : argument) {
    if (c == L'\\') {
      ++backslashes;
      continue;
    }
    quoted.append(c == L'"' ? 2 * backslashes + 1 : backslashes, L'\\');
    quoted += c;
    backslashes = 0;
  }
  return quoted.append(2 * backslashes, L'\\') + L"\"";
}

// A handle the child inherits as a standard stream.
inline HANDLE StreamFile(const std::filesystem::path& path, DWORD access, DWORD disposition) {
  SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
  return CreateFileW(path.c_str(), access, FILE_SHARE_READ | FILE_SHARE_WRITE, &inherit,
                     disposition, FILE_ATTRIBUTE_NORMAL, nullptr);
}

// Starts the program with its streams in those files and waits for its end.
// Returns 0, with the program's exit status in status, or the error of a
// start that failed.
inline DWORD StartAndWait(const std::filesystem::path& program, std::wstring commandLine,
                          std::wstring environment, const std::string& inPath,
                          const std::string& outPath, const std::string& errPath, int& status) {
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESTDHANDLES;
  startup.hStdInput = StreamFile(inPath.empty() ? std::filesystem::path(L"NUL") : inPath,
                                 GENERIC_READ, OPEN_EXISTING);
  startup.hStdOutput = StreamFile(outPath, GENERIC_WRITE, CREATE_ALWAYS);
  startup.hStdError = StreamFile(errPath, GENERIC_WRITE, CREATE_ALWAYS);
  PROCESS_INFORMATION process{};
  const BOOL started =
      CreateProcessW(program.c_str(), commandLine.data(), nullptr, nullptr, TRUE,
                     CREATE_UNICODE_ENVIRONMENT, environment.data(), nullptr, &startup, &process);
  const DWORD error = started ? 0 : GetLastError();
  for (const HANDLE stream : {startup.hStdInput, startup.hStdOutput, startup.hStdError})
    CloseHandle(stream);
  if (!started) return error;
  WaitForSingleObject(process.hProcess, INFINITE);
  DWORD exitCode = 0;
  GetExitCodeProcess(process.hProcess, &exitCode);
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
  status = static_cast<int>(exitCode);
  return 0;
}

// Under Wine on a busy machine a run now and then fails in Wine itself, never
// in the program: the start gives ERROR_INTERNAL_ERROR when the new process
// died before the program ran, or Wine's part of the new process ends it
// with a word of its own on standard error, having lost the Wine server or
// at the loader's exit. Says which, or nothing for a run that stands.
inline std::string WineFailure(DWORD startError, const std::string& errPath) {
  if (startError == ERROR_INTERNAL_ERROR) return "the start gave ERROR_INTERNAL_ERROR";
  if (startError != 0) return {};
  const std::string err = ReadBytes(errPath);
  for (const std::string_view word : {"wine client error:", "Inconsistency detected by ld.so"}) {
    const std::size_t at = err.find(word);
    if (at != std::string::npos && (at == 0 || err[at - 1] == '\n'))
      return err.substr(at, err.find('\n', at) - at);
  }
  return {};
}

#endif

// Where a run's standard input comes from instead of the null device and
// its standard output goes instead of a file that the run reads back, and
// the standard streams that the program starts without.
struct ChildStreams {
  std::string outFile = {};      // a file of the test's; the output is then not kept
  int outDescriptor = -1;        // or a descriptor of the test's, as a pipe's end (POSIX)
  std::vector<int> closed = {};  // 0, 1 or 2: as a shell's 2>&- leaves them (POSIX)
  std::string inFile = {};       // a file of the test's
  int inDescriptor = -1;         // or a descriptor of the test's, as a pipe's end (POSIX)
};

// Runs program with arguments, its input empty unless streams give one,
// and waits for its end. A
// run given streams of its own keeps only what goes to the files it reads.
inline CliResult RunCli(const std::filesystem::path& program,
                        const std::vector<std::string>& arguments,
                        const std::vector<std::string>& environmentChanges = {},
                        const ChildStreams& streams = {}) {
  const TempDir output;
  const std::string& outTarget = streams.outFile;
  const std::string outPath = outTarget.empty() ? (output / "stdout").string() : outTarget;
  const std::string errPath = (output / "stderr").string();
  CliResult result;
#ifdef _WIN32
  std::wstring commandLine = QuotedArgument(program.wstring());
  for (const std::string& argument : arguments)
    commandLine += L" " + QuotedArgument(Wide(argument));
  std::wstring environment;
  for (const std::string& variable : ChildEnvironment(environmentChanges))
    environment += Wide(variable) + L'\0';
  environment += L'\0';
  constexpr int kTries = 3;
  for (int attempt = 1;; ++attempt) {
    const DWORD error = StartAndWait(program, commandLine, environment, streams.inFile, outPath,
                                     errPath, result.status);
    const std::string failure = WineFailure(error, errPath);
    if (failure.empty() || attempt == kTries) {
      if (error == 0) break;
      ADD_FAILURE() << "could not start " << program.string() << ": error " << error;
      return result;
    }
    std::cerr << "Wine failed running " << program.string() << " (try " << attempt << " of "
              << kTries << "): " << failure << "\n";
    result.status = -1;
  }
#else
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  if (streams.inDescriptor >= 0)
    posix_spawn_file_actions_adddup2(&actions, streams.inDescriptor, STDIN_FILENO);
  else
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO,
                                     streams.inFile.empty() ? "/dev/null" : streams.inFile.c_str(),
                                     O_RDONLY, 0);
  if (streams.outDescriptor >= 0)
    posix_spawn_file_actions_adddup2(&actions, streams.outDescriptor, STDOUT_FILENO);
  else
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, outPath.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0600);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errPath.c_str(),
                                   O_WRONLY | O_CREAT | O_TRUNC, 0600);
  for (const int descriptor : streams.closed)
    posix_spawn_file_actions_addclose(&actions, descriptor);
  // A closed pipe ends a program as it does under a shell, whatever this
  // process ignores.
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  sigset_t standard;
  sigemptyset(&standard);
  sigaddset(&standard, SIGPIPE);
  posix_spawnattr_setsigdefault(&attributes, &standard);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF);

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
      posix_spawn(&pid, path.c_str(), &actions, &attributes, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  posix_spawnattr_destroy(&attributes);
  if (spawned != 0) {
    ADD_FAILURE() << "could not start " << path << ": " << std::strerror(spawned);
    return result;
  }
  int status = 0;
  waitpid(pid, &status, 0);
  result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
#endif
  if (outTarget.empty() && streams.outDescriptor < 0) result.out = ReadBytes(outPath);
  result.err = ReadBytes(errPath);
  return result;
}

// A copy of the program alone in a fresh folder, for the files a test puts
// beside it.
class CliCopy {
public:
  CliCopy() { std::filesystem::copy_file(kBuiltCli, program()); }

  std::filesystem::path program() const { return folder_ / kBuiltCli.filename(); }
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
inline const std::vector<std::string> kStartUpRecorder{"--model", "RX-A", "--cameras", "4",
                                                       "--hours", "24",   "--picture", "full"};
