/*
 * Turns a program text into TCodigo's list of instructions and chain of basic blocks, and turns a
 * recorded load failure into a message. cargar and cargarTexto both go through terminarCarga,
 * which runs cargarDe over a scanner: a leading instruction count, then each instruction with an
 * optional label, a mnemonic and the operands its form asks for. A block starts at each label, at
 * the first instruction and after each branch. Branch targets may name labels not yet defined, so
 * they hold a label index until the end and are then rewritten to block numbers. Any failure stops
 * the load, records a TFalloCarga and returns nonzero.
 */
#include "codigo.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "mensajes.h"
#include "numeros.h"
#include "scanner_pla.h"

namespace {

// Register numbers 0 to 63 are accepted; anything from 64 up is reported as a bad register rather
// than as a bad number.
constexpr int32_t NUM_REGISTROS_ISA = 64;

// Only ASCII letters are changed. Labels are looked up in this form, so "Bucle:" and "BUCLE:" name
// the same label.
std::string mayusculas(const std::string& s) {
    std::string r = s;
    for (char& c : r)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return r;
}

// NOP is the machines' filler: no program names it, so the search starts after it.
int32_t buscarMnemonico(const std::string& texto) {
    for (int32_t k = 1; k < NUM_OPCODES; ++k)
        if (texto == NombreOpcode[static_cast<size_t>(k)]) return k;
    return OPCODE_DESCONOCIDO;
}

// Operand token kinds of each operand form, in order.
struct TForma {
    int tokens[3];
    int num;
};

// Gives the token kinds the scanner must return for each operand, in order. cargarDe compares each
// scanned token against these and fails with ESPERABA on the first one that differs.
TForma formaDe(int32_t opcode) {
    switch (descripcion(opcode).forma) {
        case TFormaOperandos::NINGUNA:
            return {{0, 0, 0}, 0};
        case TFormaOperandos::TRES_GPR:
            return {{TOK_REGENT, TOK_REGENT, TOK_REGENT}, 3};
        case TFormaOperandos::TRES_FPR:
            return {{TOK_REGFP, TOK_REGFP, TOK_REGFP}, 3};
        case TFormaOperandos::DOS_GPR_INMEDIATO:
            return {{TOK_REGENT, TOK_REGENT, TOK_INMEDIATO}, 3};
        case TFormaOperandos::GPR_DIRECCION:
            return {{TOK_REGENT, TOK_DIRECCION, 0}, 2};
        case TFormaOperandos::FPR_DIRECCION:
            return {{TOK_REGFP, TOK_DIRECCION, 0}, 2};
        case TFormaOperandos::DOS_GPR_ETIQUETA:
            return {{TOK_REGENT, TOK_REGENT, TOK_IDENT}, 3};
    }
    // Reached only for a form value outside the listed cases; it is treated as taking no operands.
    return {{0, 0, 0}, 0};
}

// The first character is the register letter and is skipped, so "R12" gives 12; out-of-range
// values and unparsable digits both give nullopt.
std::optional<int32_t> registro(const std::string& texto) {
    auto n = leerEntero32(std::string_view(texto).substr(1));
    if (!n || *n >= NUM_REGISTROS_ISA) return std::nullopt;
    return n;
}

// Any other kind, including ESPERA_INSTRUCCION, is reported as an expected instruction.
Tavexconst::TMensaje nombreEsperado(int token) {
    switch (token) {
        case TOK_NUMERO:
            return Tavexconst::SCodCuenta;
        case TOK_REGENT:
            return Tavexconst::SCodRegEnt;
        case TOK_REGFP:
            return Tavexconst::SCodRegFP;
        case TOK_INMEDIATO:
            return Tavexconst::SCodInmediato;
        case TOK_DIRECCION:
            return Tavexconst::SCodDireccion;
        case TOK_IDENT:
            return Tavexconst::SCodEtiqueta;
        default:
            return Tavexconst::SCodInstruccion;
    }
}

}  // namespace

// Every failure except NINGUNO and NO_ABRE is wrapped with the line of the offending token.
// anunciadas is passed in because the count announced in the file is not kept in TFalloCarga.
std::string textoFallo(const TFalloCarga& f, int32_t anunciadas) {
    using namespace Tavexconst;
    std::string motivo;
    switch (f.motivo) {
        case TMotivoFallo::NINGUNO:
            return {};
        case TMotivoFallo::NO_ABRE:
            return mensaje(ErrCodNoAbre);
        case TMotivoFallo::ESPERABA:
            // An empty token means the scanner reached the end of the file, so the message says
            // the input ended instead of quoting a token.
            motivo = f.token.empty()
                         ? rellenar(mensaje(ErrCodFinFichero), {mensaje(nombreEsperado(f.esperado))})
                         : rellenar(mensaje(ErrCodSeEncontro), {mensaje(nombreEsperado(f.esperado)), f.token});
            break;
        case TMotivoFallo::FALTAN_INSTRUCCIONES:
            motivo = rellenar(mensaje(ErrCodFaltan), {std::to_string(f.leidas), std::to_string(anunciadas)});
            break;
        case TMotivoFallo::NO_ES_INSTRUCCION: {
            const std::string mayus = mayusculas(f.token);
            // Mnemonics match case-sensitively. A token such as "add", whose upper-case form is a
            // known mnemonic, gets a message suggesting the upper-case spelling.
            motivo = mayus != f.token && buscarMnemonico(mayus) != OPCODE_DESCONOCIDO
                         ? rellenar(mensaje(ErrCodMayusculas), {f.token, mayus})
                         : rellenar(mensaje(ErrCodNoInstruccion), {f.token});
            break;
        }
        case TMotivoFallo::REGISTRO:
            motivo = rellenar(mensaje(ErrCodRegistro), {f.token});
            break;
        case TMotivoFallo::NUMERO:
            motivo = rellenar(mensaje(ErrCodNumero), {f.token});
            break;
        case TMotivoFallo::ETIQUETA_REPETIDA:
            motivo = rellenar(mensaje(ErrCodEtiqRepetida), {f.token});
            break;
        case TMotivoFallo::ETIQUETA_NO_DEFINIDA:
            motivo = rellenar(mensaje(ErrCodEtiqNoDefinida), {f.token});
            break;
    }
    return rellenar(mensaje(ErrCodLinea), {std::to_string(f.linea), motivo});
}

int TCodigo::cargar(const std::string& fichero) {
    TScannerPla scanner;
    if (scanner.abrir(fichero) != 0) {
        fallo = {};
        fallo.motivo = TMotivoFallo::NO_ABRE;
        return -1;
    }
    return terminarCarga(scanner);
}

// Always returns -2. leidas counts only the instructions completed before the failing one.
int TCodigo::fallar(const TScannerPla& scanner, TMotivoFallo motivo, int esperado) {
    fallo.motivo = motivo;
    fallo.linea = scanner.lineaToken();
    fallo.token = scanner.textoToken();
    fallo.esperado = esperado;
    fallo.leidas = static_cast<int32_t>(instrucciones.size());
    return -2;
}

int TCodigo::cargarTexto(std::string texto) {
    TScannerPla scanner;
    scanner.abrirTexto(std::move(texto));
    return terminarCarga(scanner);
}

// Resetting numInstrucciones after a failure keeps the count equal to instrucciones.size(), for
// example 2 after failing on the third of 10 announced instructions.
int TCodigo::terminarCarga(TScannerPla& scanner) {
    const int r = cargarDe(scanner);
    scanner.cerrar();
    // A failed program is discarded by its owner, but it never claims more
    // instructions than it holds.
    if (r != 0) numInstrucciones = static_cast<int32_t>(instrucciones.size());
    return r;
}

// almacen_ owns every block, including placeholders for forward targets; the chain and etiquetas
// hold only raw pointers into it.
TBloqueBasico* TCodigo::nuevoBloque(int32_t inicio, int32_t numero) {
    almacen_.push_back(std::make_unique<TBloqueBasico>());
    TBloqueBasico* b = almacen_.back().get();
    b->inicio = inicio;
    b->numero = numero;
    return b;
}

// Blocks are linked in the order their numbers are assigned, so porNumero_[n] is block n and the
// chain follows program order.
void TCodigo::enlazar(TBloqueBasico* bloque) {
    if (ultimo_)
        ultimo_->siguiente = bloque;
    else
        bloques = bloque;
    ultimo_ = bloque;
    porNumero_.push_back(bloque);
}

int32_t TCodigo::buscarEtiqueta(const std::string& texto) const {
    auto it = indiceEtiqueta_.find(mayusculas(texto));
    return it == indiceEtiqueta_.end() ? -1 : it->second;
}

int32_t TCodigo::anadirEtiqueta(const std::string& texto, TBloqueBasico* bloque) {
    const auto indice = static_cast<int32_t>(etiquetas.size());
    etiquetas.emplace_back(texto, bloque);
    indiceEtiqueta_.emplace(mayusculas(texto), indice);
    return indice;
}

// A label already used as a branch target exists as a placeholder with inicio -1. Defining it
// fills in its start and number and only then links it, so it takes its place in program order.
bool TCodigo::definirEtiqueta(const std::string& texto, int32_t i) {
    const int32_t k = buscarEtiqueta(texto);
    if (k < 0) {
        TBloqueBasico* b = nuevoBloque(i, numBloques - 1);
        anadirEtiqueta(texto, b);
        enlazar(b);
        return true;
    }
    TBloqueBasico* b = etiquetas[static_cast<size_t>(k)].second;
    if (b->inicio >= 0) return false;  // defined twice
    b->inicio = i;
    b->numero = numBloques - 1;
    enlazar(b);
    return true;
}

// Returns 0 on success and -2 on a malformed program; cargar gives -1 when the file does not open.
int TCodigo::cargarDe(TScannerPla& scanner) {
    using M = TMotivoFallo;
    if (scanner.siguienteToken() != TOK_NUMERO) return fallar(scanner, M::ESPERABA, TOK_NUMERO);
    const auto cuenta = leerEntero32(scanner.textoToken());
    if (!cuenta) return fallar(scanner, M::NUMERO);
    numInstrucciones = *cuenta;
    numAnunciadas_ = *cuenta;
    // Line of each branch's target name, for a label that is never defined.
    std::vector<std::pair<int32_t, int>> lineasSalto;
    // The count is only a promise: grow as instructions are read, so a huge
    // count in a short file fails instead of exhausting memory.
    instrucciones.reserve(static_cast<size_t>(std::min<int32_t>(numInstrucciones, 4096)));

    bool empiezaBloque = true;
    // Each pass consumes exactly one instruction. A file shorter than its count fails here with
    // FALTAN_INSTRUCCIONES instead of reading past the end.
    for (int32_t i = 0; i < numInstrucciones; ++i) {
        TInstruccion ins;
        ins.id = i;
        int tok = scanner.siguienteToken();
        if (tok == TOK_FIN) return fallar(scanner, M::FALTAN_INSTRUCCIONES);
        // A labelled instruction always opens a new block, even right after a branch, so that case
        // counts only one block.
        if (tok == TOK_ETIQUETA) {
            ++numBloques;
            ins.etiqueta = scanner.textoToken();
            if (!definirEtiqueta(ins.etiqueta, i)) return fallar(scanner, M::ETIQUETA_REPETIDA);
            tok = scanner.siguienteToken();
        } else if (empiezaBloque) {
            ++numBloques;
            enlazar(nuevoBloque(i, numBloques - 1));
        }
        empiezaBloque = false;
        ins.bloque = numBloques - 1;

        if (tok != TOK_IDENT) return fallar(scanner, M::ESPERABA, ESPERA_INSTRUCCION);
        ins.opcode = buscarMnemonico(scanner.textoToken());
        if (ins.opcode == OPCODE_DESCONOCIDO) return fallar(scanner, M::NO_ES_INSTRUCCION);
        ins.textoOpcode = scanner.textoToken();

        const TForma forma = formaDe(ins.opcode);
        int32_t* valores[3] = {&ins.op1, &ins.op2, &ins.op3};
        for (int k = 0; k < forma.num; ++k) {
            if (scanner.siguienteToken() != forma.tokens[k]) return fallar(scanner, M::ESPERABA, forma.tokens[k]);
            const std::string& texto = scanner.textoToken();
            switch (forma.tokens[k]) {
                case TOK_REGENT:
                case TOK_REGFP: {
                    const auto n = registro(texto);
                    // "R99" parses but is out of range and gives REGISTRO; "Rx" does not parse and
                    // gives NUMERO.
                    if (!n)
                        return fallar(scanner,
                                      leerEntero32(std::string_view(texto).substr(1)) ? M::REGISTRO : M::NUMERO);
                    *valores[k] = *n;
                    ins.textoOp[k] = texto;
                    break;
                }
                case TOK_INMEDIATO: {
                    const auto n = leerEntero32(std::string_view(texto).substr(1));
                    if (!n) return fallar(scanner, M::NUMERO);
                    *valores[k] = *n;
                    ins.textoOp[k] = texto;
                    break;
                }
                // An address has the form displacement(base). For "-8(R3)", par is 2, the
                // displacement is -8 and the base text is "R3". With nothing before "(", the
                // displacement stays 0.
                case TOK_DIRECCION: {
                    const size_t par = texto.find('(');
                    int32_t desplazamiento = 0;
                    if (par > 0) {
                        const auto n = leerEntero32(std::string_view(texto).substr(0, par));
                        if (!n) return fallar(scanner, M::NUMERO);  // a lone sign, or out of range
                        desplazamiento = *n;
                    }
                    const std::string textoBase = texto.substr(par + 1, texto.size() - par - 2);
                    const auto base = registro(textoBase);
                    if (!base)
                        return fallar(scanner,
                                      leerEntero32(std::string_view(textoBase).substr(1)) ? M::REGISTRO : M::NUMERO);
                    // The address fills both op2 and op3, whatever its operand position, and its
                    // whole text is kept in the second text slot.
                    ins.op2 = desplazamiento;
                    ins.op3 = *base;
                    ins.textoOp[1] = texto;
                    ins.textoOp[2].clear();
                    break;
                }
                // Label tokens carry their colon and branch operands do not, so one is added
                // before the lookup. An unknown target gets a placeholder block with inicio -1 and
                // is resolved after the loop.
                case TOK_IDENT: {
                    const std::string conDosPuntos = texto + ":";
                    int32_t indice = buscarEtiqueta(conDosPuntos);
                    if (indice < 0) indice = anadirEtiqueta(conDosPuntos, nuevoBloque(-1, 0));
                    ins.op3 = indice;
                    ins.textoOp[2] = texto;
                    lineasSalto.emplace_back(i, scanner.lineaToken());
                    // The instruction after a branch opens a new block even when it has no label.
                    empiezaBloque = true;
                    break;
                }
                default:
                    return fallar(scanner, M::ESPERABA, forma.tokens[k]);
            }
        }
        instrucciones.push_back(std::move(ins));
    }

    // Every label has been seen by now, so a placeholder still holding inicio -1 was never
    // defined. The failure reports the line of the branch that names it.
    for (const auto& [i, linea] : lineasSalto) {
        TInstruccion& ins = instrucciones[static_cast<size_t>(i)];
        const TBloqueBasico* b = etiquetas[static_cast<size_t>(ins.op3)].second;
        if (b->inicio < 0) {
            fallo = {TMotivoFallo::ETIQUETA_NO_DEFINIDA, linea, ins.textoOp[2], 0,
                     static_cast<int32_t>(instrucciones.size())};
            return -2;
        }
        // op3 changes from an index into etiquetas to the target's block number.
        ins.op3 = b->numero;
    }
    return 0;
}

// Gives -1 for a negative number, for a number at or past numBloques, or for one with no linked
// block.
int32_t TCodigo::inicioBloque(int32_t n) const {
    if (n < 0 || n >= numBloques || static_cast<size_t>(n) >= porNumero_.size()) return -1;
    return porNumero_[static_cast<size_t>(n)]->inicio;
}
