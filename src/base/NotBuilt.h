#pragma once

// The body of an operation that is declared for its callers but not written yet. Logs its place once.
void NotBuilt(const char* file = __builtin_FILE(), int line = __builtin_LINE(),
              const char* function = __builtin_FUNCTION());
