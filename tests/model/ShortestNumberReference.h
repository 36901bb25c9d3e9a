// The former shortest-text writer, the reference for the tests of the faster one.
#pragma once

#include "core/ShortestNumber.h"

// The same text as WriteShortest, by the digit-at-a-time free-format algorithm.
char* WriteShortestReference(char* out, long double value);
