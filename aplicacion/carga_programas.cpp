/*
 * Loads the sequential source and the VLIW programs and reports each outcome as a TResultadoCarga,
 * or a type derived from it, that carries a message-table entry. Sequential loads hand the work to
 * TCodigo and turn a nonzero return into a rejection with the reader's failure text and line. Both
 * VLIW loads share one template. It reads into a local program, swaps it into the machine and
 * checks the configuration, swapping back on failure. It then runs the checker if asked and lists
 * the sequential instructions that no operation copies, which avisoAusentes turns into notice
 * text.
 */
#include "carga_programas.h"

#include <algorithm>
#include <utility>

#include "codigo.h"
#include "maquina_vliw.h"

TResultadoCarga cargarProgramaSecuencial(const std::string& fichero, TCodigo& codigo) {
    // A zero return from cargar means success, and the default-built result is accepted.
    if (codigo.cargar(fichero) == 0) return {};
    // The detail and the line are read from codigo after the failed load, which fills
    // codigo.fallo.
    return TResultadoCarga::rechazo(Tavexconst::ErrFicheroCod, codigo.textoFallo(), codigo.fallo.linea);
}

TResultadoCarga cargarProgramaSecuencialTexto(const std::string& texto, TCodigo& codigo) {
    if (codigo.cargarTexto(texto) == 0) return {};
    return TResultadoCarga::rechazo(Tavexconst::ErrFicheroCod, codigo.textoFallo(), codigo.fallo.linea);
}

THallazgoVLIW chequearProgramaVLIW(const TMaquinaVLIW& m) {
    THallazgoVLIW h;
    h.resultado = m.chequearCodigo(h.instLarga, h.operacion);
    return h;
}

std::vector<int32_t> instruccionesAusentes(const TCodigo& codigo, const TCodigoVLIW& vliw) {
    // The count is clamped at 0, so a negative numInstrucciones gives an empty vector and reports
    // nothing.
    std::vector<bool> presente(static_cast<size_t>(std::max(codigo.numInstrucciones, 0)), false);
    for (const TInstruccionLarga& larga : vliw.instrucciones)
        for (const TOperacionVLIW& op : larga.operaciones)
            if (op.id >= 0 && static_cast<size_t>(op.id) < presente.size()) presente[static_cast<size_t>(op.id)] = true;
    std::vector<int32_t> ausentes;
    // For example, 4 instructions and operations with ids 0, 2 and 2 give {1, 3}.
    for (size_t i = 0; i < presente.size(); ++i)
        if (!presente[i]) ausentes.push_back(static_cast<int32_t>(i));
    return ausentes;
}

std::string avisoAusentes(const TCodigo& codigo, const std::vector<int32_t>& ausentes) {
    if (ausentes.empty()) return {};
    // A few instructions are named with their text; a longer list only by position.
    constexpr size_t CON_TEXTO = 5;
    std::string lista;
    for (const int32_t i : ausentes) {
        if (!lista.empty()) lista += ", ";
        lista += std::to_string(i);
        // With 5 absent, each gets its text. With 6, none does. Each i must index
        // codigo.instrucciones, which holds when the list came from instruccionesAusentes on the
        // same codigo.
        if (ausentes.size() <= CON_TEXTO)
            lista += " (" + codigo.instrucciones[static_cast<size_t>(i)].textoInstruccion() + ")";
    }
    return Tavexconst::rellenar(Tavexconst::mensaje(Tavexconst::AvisoVLIWAusentes), {lista});
}

namespace {

// leer reads the program into its first argument; the rest is the same for a file and a text.
template <typename F>
TCargaVLIW cargarVLIW(F&& leer, const TCodigo& codigo, TMaquinaVLIW& m, bool chequear) {
    TCargaVLIW r;
    TCodigoVLIW nuevo;
    TFalloVLIW fallo;
    // On a read failure the machine is untouched, because nuevo is local.
    if (!leer(nuevo, &fallo)) {
        r.aceptado = false;
        r.mensaje = Tavexconst::ErrVLIWFichero;
        r.detalle = textoFalloVLIW(fallo, codigo);
        r.linea = fallo.linea;
        return r;
    }
    // The configuration check reads the machine's program: the previous one goes back if it fails.
    std::swap(m.codigo, nuevo);
    if (m.comprobarConfiguracion() != CHEQUEO_OK) {
        std::swap(m.codigo, nuevo);
        r.aceptado = false;
        r.mensaje = Tavexconst::ErrVLIWConf;
        return r;
    }
    // Without chequear, hallazgo keeps its default CHEQUEO_OK, so hay() is false.
    if (chequear) r.hallazgo = chequearProgramaVLIW(m);
    // The count runs against m.codigo, which by now holds the newly read program.
    r.ausentes = instruccionesAusentes(codigo, m.codigo);
    return r;
}

}  // namespace

TCargaVLIW cargarProgramaVLIW(const std::string& fichero, const TCodigo& codigo, TMaquinaVLIW& m, bool chequear) {
    return cargarVLIW([&](TCodigoVLIW& p, TFalloVLIW* f) { return p.cargar(fichero, codigo, f); }, codigo, m, chequear);
}

TCargaVLIW cargarProgramaVLIWTexto(const std::string& texto, const TCodigo& codigo, TMaquinaVLIW& m, bool chequear) {
    return cargarVLIW([&](TCodigoVLIW& p, TFalloVLIW* f) { return p.cargarTexto(texto, codigo, f); }, codigo, m,
                      chequear);
}

std::optional<Tavexconst::TMensaje> impedimentoEjecucionVLIW(const TMaquinaVLIW& m) {
    // An empty program is the only case that blocks a run.
    if (m.codigo.numInstrucciones == 0) return Tavexconst::ErrVLIWCodIncom;
    return std::nullopt;
}
