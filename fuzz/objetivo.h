#pragma once
// Glue between libFuzzer and the checks: a broken rule aborts, so the fuzzer
// keeps the input as a crash artifact.

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "comprobar.h"

inline std::string_view comoTexto(const uint8_t* datos, size_t tam) {
    return {reinterpret_cast<const char*>(datos), tam};
}

inline int informar(const char* objetivo, const std::string& error) {
    if (!error.empty()) {
        std::fprintf(stderr, "fuzz %s: %s\n", objetivo, error.c_str());
        std::abort();
    }
    return 0;
}
