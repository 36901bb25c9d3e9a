// Starting another program of this installation and waiting for it (POSIX).
#pragma once

#include <string>
#include <vector>

// The folder of the running executable, from /proc/self/exe; empty when it cannot be read.
std::string ExecutableFolder();

// Runs `program` with `args` (argv[0] is the program's path), sharing this process's standard
// streams, and returns its exit status; 128 + the signal number when a signal ended it.
// Throws std::runtime_error when the program cannot be started.
int RunAndWait(const std::string& program, const std::vector<std::string>& args);
