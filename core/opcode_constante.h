#pragma once
// Runs code written once against the instruction table as if it had been
// written once per opcode: the opcode reaches the code as a compile-time
// constant, so its row is constant there and the compiler folds every test of
// it. For the machines' hot paths, where a lookup per operand would cost.

#include <cstdint>
#include <type_traits>
#include <utility>

#include "tabla_instrucciones.h"

template <int32_t K>
using TOpcodeConstante = std::integral_constant<int32_t, K>;

// Calls f(TOpcodeConstante<opcode>{}); a value outside the set calls it with NOP.
template <typename F>
inline decltype(auto) conOpcodeConstante(int32_t opcode, F&& f) {
    using R = decltype(f(TOpcodeConstante<NOP>{}));
    return [&]<int32_t... K>(std::integer_sequence<int32_t, K...>)->R {
        using TLlamada = R (*)(F&);
        static constexpr TLlamada llamadas[] = {[](F& g) -> R { return g(TOpcodeConstante<K>{}); }...};
        return llamadas[static_cast<uint32_t>(opcode) < static_cast<uint32_t>(NUM_OPCODES) ? opcode : NOP](f);
    }
    (std::make_integer_sequence<int32_t, NUM_OPCODES>{});
}
