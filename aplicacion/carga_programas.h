#pragma once
// Loading the programs both front ends read: a sequential source and a VLIW
// program built from it. The steps and their order live here; each front end
// words the outcome its own way from the message-table entry returned.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "chequeo.h"
#include "mensajes.h"

class TCodigo;
class TCodigoVLIW;
class TMaquinaVLIW;

// What became of a load: accepted, or rejected with the entry of the message table that says why.
struct TResultadoCarga {
    bool aceptado = true;
    Tavexconst::TMensaje mensaje{};  // the reason, when rejected
    std::string detalle;             // a second line: for a file, where the reader stopped and why
    bool rehusado = false;           // the user called the load off; there is nothing to tell
    int32_t linea = 0;               // where the reader stopped, from 1; 0 when that is not the reason

    explicit operator bool() const { return aceptado; }
    static TResultadoCarga rechazo(Tavexconst::TMensaje id, std::string detalle = {}, int32_t linea = 0) {
        return {false, id, std::move(detalle), false, linea};
    }
    static TResultadoCarga rehusada() { return {false, {}, {}, true}; }
};

// Reads a sequential source into codigo. Rejected with ErrFicheroCod and, as the detail and the
// line, where the reader stopped.
TResultadoCarga cargarProgramaSecuencial(const std::string& fichero, TCodigo& codigo);
// The same from the text of a source.
TResultadoCarga cargarProgramaSecuencialTexto(const std::string& texto, TCodigo& codigo);

// The checker's finding on a VLIW program: CHEQUEO_OK, or its kind and where it is.
struct THallazgoVLIW {
    uint8_t resultado = CHEQUEO_OK;
    int32_t instLarga = 0;
    int32_t operacion = 0;

    bool hay() const { return resultado != CHEQUEO_OK; }
    // The checker's message in the language in force; empty when there is no finding.
    std::string texto() const { return mensajeChequeo(resultado, instLarga, operacion); }
};

// Runs the checker over the program loaded in m.
THallazgoVLIW chequearProgramaVLIW(const TMaquinaVLIW& m);

// The positions of the sequential instructions that no operation of vliw copies, in order. An
// instruction placed more than once is not reported: unrolling and if-conversion do that on purpose.
std::vector<int32_t> instruccionesAusentes(const TCodigo& codigo, const TCodigoVLIW& vliw);

// The notice beside the checker, in the language in force: "Instrucciones que no aparecen en el
// programa VLIW: 3 (SW R1 0(R2)), 5 (...)" (the texts while the list is short); empty when none is.
std::string avisoAusentes(const TCodigo& codigo, const std::vector<int32_t>& ausentes);

// A VLIW load: accepted or rejected as above; once accepted, the checker's finding when it was asked
// for, and the instructions the program leaves out (always).
struct TCargaVLIW : TResultadoCarga {
    THallazgoVLIW hallazgo;
    std::vector<int32_t> ausentes;
};

// Reads a VLIW program built from codigo into m's program, then checks that m's configuration
// has every unit it names (so the configuration goes in first) and, with chequear, runs the
// checker. Rejected with ErrVLIWFichero (the file, with where the reader stopped as the detail)
// or ErrVLIWConf (the configuration), m's program left as it was. A checker finding does not
// reject: the program stays loaded.
TCargaVLIW cargarProgramaVLIW(const std::string& fichero, const TCodigo& codigo, TMaquinaVLIW& m, bool chequear);
// The same from the text of a VLIW program.
TCargaVLIW cargarProgramaVLIWTexto(const std::string& texto, const TCodigo& codigo, TMaquinaVLIW& m, bool chequear);

// What stops a VLIW run from starting: ErrVLIWCodIncom while the program has no long instruction.
std::optional<Tavexconst::TMensaje> impedimentoEjecucionVLIW(const TMaquinaVLIW& m);
