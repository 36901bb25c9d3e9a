// A memory limit for a test's child process, so that a regression runs out of memory there quickly
// instead of taking the machine's.
#pragma once

#include <cstddef>

// Limits the process's address space to what it maps now plus `extra` bytes.
void LimitAddressSpace(std::size_t extra);
