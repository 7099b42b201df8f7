#pragma once
// The start's phases, timed for whoever measures it (bench/start_bench): when the environment variable
// STUDIO_START_PHASES names a file, the first time the program reaches each phase it appends a line
// "<name> <microseconds>" to it, the time read from the system's monotonic clock, which every process of the
// machine shares. Without the variable nothing is written.

// Notes that the program has reached the phase of that name (a literal), from any thread.
void MarkStartPhase(const char* name);
