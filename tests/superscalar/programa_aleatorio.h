#pragma once
// Random valid .pla programs for differential tests: every operation, a small
// register set, loads and stores over a small window of words and beyond both
// ends of memory, forward branches on data and counted loops (backward
// branches on reserved counters), so every program terminates when R11 starts at 0.

#include <random>
#include <string>

std::string programaAleatorio(std::mt19937& rng);
