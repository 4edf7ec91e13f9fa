// Differential test: TMaquinaSuper against the plain reference model, compared
// after every cycle on random programs and configurations and on the examples.
// The count of random programs is TAVEX_DIFERENCIAL_PROGRAMAS (default below);
// TAVEX_DIFERENCIAL_SEMILLA runs the single program of that seed (or that many
// programs from it); TAVEX_DIFERENCIAL_DETALLE prints one line per program.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "codigo.h"
#include "contenido.h"
#include "generador.h"
#include "maquina_super.h"
#include "programa_aleatorio.h"
#include "referencia_super.h"

namespace {

using referencia::TMaquinaReferencia;

constexpr int PROGRAMAS_POR_DEFECTO = 600;
constexpr int MAX_CICLOS = 5000;

// ------------------------------------------------------------ comparison

// Bytes and bools print as numbers.
template <typename T>
auto mostrable(const T& v) {
    if constexpr (std::is_arithmetic_v<T>)
        return +v;
    else
        return v;
}

// Collects the first difference between the two machines. Names are put
// together only when a difference is found: the comparison runs every cycle.
class TComparador {
public:
    std::string diferencia;
    const char* grupo = "";  // the structure being compared
    int indice = -1;         // its slot, entry or register (-1 none)
    int subindice = -1;

    bool igual() const { return diferencia.empty(); }

    void en(const char* g, int i = -1, int j = -1) {
        grupo = g;
        indice = i;
        subindice = j;
    }

    template <typename A, typename B>
    void campo(const char* nombre, const A& ref, const B& sup) {
        if (!igual() || ref == sup) return;
        std::ostringstream s;
        s << lugar(nombre) << ": reference " << mostrable(ref) << ", machine " << mostrable(sup);
        diferencia = s.str();
    }

    // Same bits; two NaNs count as equal whatever their payloads.
    void flotante(const char* nombre, float ref, float sup) {
        if (!igual()) return;
        uint32_t a, b;
        std::memcpy(&a, &ref, 4);
        std::memcpy(&b, &sup, 4);
        if (a == b || (std::isnan(ref) && std::isnan(sup))) return;
        std::ostringstream s;
        s << lugar(nombre) << ": reference " << ref << " (0x" << std::hex << a << "), machine " << sup << " (0x" << b
          << ")";
        diferencia = s.str();
    }

    void falla(const char* texto) {
        if (igual()) diferencia = lugar(texto);
    }

    // Every field of two instruction copies (the machine recycles its copies).
    // The texts are only set when a copy is made, so they are compared while the
    // copy is in the prefetch queue (conTextos) and not again every cycle after.
    void copia(const TInstruccion* ref, const TInstruccion* sup, bool conTextos) {
        if (!igual()) return;
        if (!ref || !sup) {
            campo("copy present", ref != nullptr, sup != nullptr);
            return;
        }
        campo("id", ref->id, sup->id);
        campo("bloque", ref->bloque, sup->bloque);
        campo("opcode", ref->opcode, sup->opcode);
        campo("op1", ref->op1, sup->op1);
        campo("op2", ref->op2, sup->op2);
        campo("op3", ref->op3, sup->op3);
        if (conTextos) {
            campo("textoOpcode", ref->textoOpcode, sup->textoOpcode);
            for (int i = 0; i < 3; ++i) campo("textoOp", ref->textoOp[i], sup->textoOp[i]);
            campo("etiqueta", ref->etiqueta, sup->etiqueta);
        }
        campo("breakpoint", ref->breakpoint, sup->breakpoint);
        campo("color", ref->color, sup->color);
    }

private:
    std::string lugar(const char* nombre) const {
        std::string l = grupo;
        if (indice >= 0) l += "[" + std::to_string(indice) + "]";
        if (subindice >= 0) l += "[" + std::to_string(subindice) + "]";
        return l + " " + nombre;
    }
};

int idDe(const TInstruccion* x) { return x ? x->id : -1; }

// The reference owns its copies; the machine borrows them from its store.
const TInstruccion* copiaDe(const std::unique_ptr<TInstruccion>& x) { return x.get(); }
const TInstruccion* copiaDe(const TInstruccion* x) { return x; }

void compararUnidad(TComparador& c, const TUnidadFuncional& r, const TUnidadFuncional& s) {
    c.campo("latencia", r.latencia, s.latencia);
    c.campo("tipo", +r.tipo, +s.tipo);
    c.campo("posicion", r.posicion, s.posicion);
    c.campo("bloqueo", r.bloqueo, s.bloqueo);
    c.campo("ocupadas", r.ocupadas, s.ocupadas);
    c.campo("number of slots", r.etapas.size(), s.etapas.size());
    for (size_t k = 0; c.igual() && k < r.etapas.size(); ++k)
        c.campo("slot (instruction id)", idDe(r.etapas[k]), idDe(s.etapas[k]));
}

template <typename ColaR, typename ColaS>
void compararCola(TComparador& c, const char* nombre, const ColaR& r, const ColaS& s, bool conTextos = false) {
    c.en(nombre);
    c.campo("capacidad", r.capacidad, s.capacidad);
    c.campo("inicio", r.inicio, s.inicio);
    c.campo("fin", r.fin, s.fin);
    for (int32_t i = r.inicio; c.igual() && i != r.fin; i = (i + 1) % r.capacidad) {
        c.en(nombre, i);
        c.copia(copiaDe(r.elemento(i)->instruccion), copiaDe(s.elemento(i)->instruccion), conTextos);
    }
}

std::string comparar(const TMaquinaReferencia& r, const TMaquinaSuper& s) {
    TComparador c;
    c.campo("pc", r.pc, s.pc);
    c.campo("ciclo", r.ciclo, s.ciclo);
    c.campo("enBreakpoint", r.enBreakpoint, s.enBreakpoint);
    c.campo("ejecutando", r.ejecutando, s.ejecutando);

    compararCola(c, "prefetch", r.prefetch, s.prefetch, true);
    compararCola(c, "decoder", r.decoder, s.decoder);
    compararCola(c, "rob", r.rob, s.rob);
    // The machine's copies owned by its ROB, to check what its stations and units point at.
    static std::vector<const TInstruccion*> copiasROB;
    copiasROB.clear();
    for (int32_t i = r.rob.inicio; c.igual() && i != r.rob.fin; i = (i + 1) % r.rob.capacidad) {
        const referencia::TEntradaROB* a = r.rob.elemento(i);
        const TEntradaROB* b = s.rob.elemento(i);
        c.en("rob", i);
        c.campo("listo", a->listo, b->listo);
        c.flotante("resultado", a->resultado, b->resultado);
        c.campo("destino", a->destino, b->destino);
        c.campo("direccion", a->direccion, b->direccion);
        c.campo("etapa", +a->etapa, +b->etapa);
        copiasROB.push_back(b->instruccion);
    }
    std::sort(copiasROB.begin(), copiasROB.end());
    auto enROB = [&](const TInstruccion* x) { return std::binary_search(copiasROB.begin(), copiasROB.end(), x); };

    for (int t = 0; c.igual() && t < NUM_TIPOS_UF; ++t) {
        c.en("er", t);
        c.campo("size", static_cast<int32_t>(r.er[t].size()), s.er[t].size());
        auto b = s.er[t].begin();
        int k = 0;
        for (auto a = r.er[t].begin(); c.igual() && a != r.er[t].end(); ++a, ++b, ++k) {
            c.en("er", t, k);
            c.campo("id", idDe(a->instruccion), idDe(b->instruccion));
            c.campo("Qj", a->Qj, b->Qj);
            c.campo("Qk", a->Qk, b->Qk);
            c.flotante("Vj", a->Vj, b->Vj);
            c.flotante("Vk", a->Vk, b->Vk);
            c.campo("A", a->A, b->A);
            c.campo("indiceROB", a->indiceROB, b->indiceROB);
            c.campo("unidad", a->unidad, b->unidad);
            c.campo("ranura", a->ranura, b->ranura);
            if (c.igual() && b->instruccion != s.rob.elemento(b->indiceROB)->instruccion)
                c.falla("does not point at its ROB entry's copy");
        }
    }

    for (int t = 0; c.igual() && t < NUM_TIPOS_UF; ++t) {
        c.en("uf", t);
        c.campo("count", r.uf[t].size(), s.uf[t].size());
        for (size_t j = 0; c.igual() && j < r.uf[t].size(); ++j) {
            c.en("uf", t, static_cast<int>(j));
            compararUnidad(c, r.uf[t][j], s.uf[t][j]);
            for (const TInstruccion* x : s.uf[t][j].etapas)
                if (c.igual() && x && !enROB(x)) c.falla("holds a copy that no ROB entry owns");
        }
    }
    c.en("aluDir");
    c.campo("count", r.aluDir.size(), s.aluDir.size());
    for (size_t k = 0; c.igual() && k < r.aluDir.size(); ++k) {
        c.en("aluDir", static_cast<int>(k));
        compararUnidad(c, r.aluDir[k], s.aluDir[k]);
        for (const TInstruccion* x : s.aluDir[k].etapas)
            if (c.igual() && x && !enROB(x)) c.falla("holds a copy that no ROB entry owns");
    }

    // Registers and memory rarely differ: compare them whole first, field by field only to name a difference.
    const bool registrosIguales = std::memcmp(r.mapaGPR, s.mapaGPR, sizeof r.mapaGPR) == 0 &&
                                  std::memcmp(r.mapaFPR, s.mapaFPR, sizeof r.mapaFPR) == 0 &&
                                  std::memcmp(r.gpr.ocupado, s.gpr.ocupado, sizeof r.gpr.ocupado) == 0 &&
                                  std::memcmp(r.fpr.ocupado, s.fpr.ocupado, sizeof r.fpr.ocupado) == 0 &&
                                  std::memcmp(r.gpr.valor, s.gpr.valor, sizeof r.gpr.valor) == 0 &&
                                  std::memcmp(r.fpr.valor, s.fpr.valor, sizeof r.fpr.valor) == 0;
    for (int i = 0; !registrosIguales && c.igual() && i < NUM_REGISTROS; ++i) {
        c.en("register", i);
        c.campo("mapaGPR", r.mapaGPR[i], s.mapaGPR[i]);
        c.campo("mapaFPR", r.mapaFPR[i], s.mapaFPR[i]);
        c.campo("gpr.ocupado", r.gpr.ocupado[i], s.gpr.ocupado[i]);
        c.campo("fpr.ocupado", r.fpr.ocupado[i], s.fpr.ocupado[i]);
        c.campo("gpr.valor", r.gpr.valor[i], s.gpr.valor[i]);
        c.flotante("fpr.valor", r.fpr.valor[i], s.fpr.valor[i]);
    }
    const bool memoriaIgual = std::memcmp(r.memoria.datos, s.memoria.datos, sizeof r.memoria.datos) == 0 &&
                              std::memcmp(r.memoria.fallo, s.memoria.fallo, sizeof r.memoria.fallo) == 0;
    for (int a = 0; !memoriaIgual && c.igual() && a < TAM_MEMORIA; ++a) {
        c.en("memoria", a);
        c.flotante("datos", r.memoria.datos[a], s.memoria.datos[a]);
        c.campo("fallo", r.memoria.fallo[a], s.memoria.fallo[a]);
    }
    c.en("memoria");
    c.campo("porcentajeFallos", r.memoria.porcentajeFallos, s.memoria.porcentajeFallos);
    for (int i = 0; c.igual() && i < 16; ++i) {
        c.en("tablaPrediccion", i);
        c.campo("counter", r.tablaPrediccion[i], s.tablaPrediccion[i]);
    }
    return c.diferencia;
}

// Two generator states are the same when they give the same next numbers.
bool mismoGenerador(TGenerador a, TGenerador b) {
    for (int i = 0; i < 3; ++i)
        if (a.siguiente() != b.siguiente()) return false;
    return true;
}

// ------------------------------------------------------------ one run

struct TCaso {
    std::string nombre;
    std::string texto;          // the program
    const TMaquina* contenido;  // initial registers and memory, or none
    uint64_t semilla;
    int32_t numUF[NUM_TIPOS_UF];
    int32_t latencia[NUM_TIPOS_UF];
    int32_t latenciaFallo;
    int32_t emision;
    int32_t porcentajeFallos;
    bool limpiar;
    bool bajarBreakpoint;       // clear enBreakpoint after a breakpoint, as the run controls do
    int cicloParada;            // stop the run early (0 = run to the end)
    std::set<int> breakpoints;  // instructions marked before the run
    int cambiosBreakpoint;      // per-mille chance per cycle of toggling a mark mid-run
    int cambiosColor;           // per-mille chance per cycle of recolouring a copy in the ROB
    int cambiosDatos;           // per-mille chance per cycle of a user edit of registers or memory
};

std::string describir(const TCaso& k) {
    std::ostringstream s;
    s << k.nombre << " (seed " << k.semilla << "): units";
    for (int t = 0; t < NUM_TIPOS_UF; ++t) s << ' ' << k.numUF[t];
    s << ", latencies";
    for (int t = 0; t < NUM_TIPOS_UF; ++t) s << ' ' << k.latencia[t];
    s << ", miss latency " << k.latenciaFallo << ", issue " << k.emision << ", miss " << k.porcentajeFallos
      << "%, limpiar " << k.limpiar << ", breakpoints {";
    for (int b : k.breakpoints) s << ' ' << b;
    s << " }\n" << k.texto;
    return s.str();
}

// How often the rarer situations came up, so a green run is known to have seen them.
struct TCobertura {
    long robLleno = 0;         // cycles that ended with a full reorder buffer
    long estacionLlena = 0;    // cycles that ended with some station full
    long unidadBloqueada = 0;  // cycles that ended with a memory unit frozen by a miss
    long breakpoints = 0;      // cycles that returned CICLO_BREAKPOINT
    long vaciados = 0;         // misprediction flushes
    long fallosCache = 0;      // misses drawn
    long recoloreados = 0;     // copies recoloured mid-run
    long cambiosDatos = 0;     // user edits of registers, memory or the miss percentage mid-run

    void contar(const TMaquinaReferencia& m) {
        robLleno += m.rob.llena();
        bool llena = false;
        for (int t = 0; t < NUM_TIPOS_UF; ++t)
            llena = llena || static_cast<int32_t>(m.er[t].size()) == m.capacidadER(t);
        estacionLlena += llena;
        bool bloqueada = false;
        for (const TUnidadFuncional& u : m.uf[MEM]) bloqueada = bloqueada || u.bloqueo != 0;
        unidadBloqueada += bloqueada;
    }
};

struct TResultadoRun {
    std::string diferencia;  // empty when the machines agreed throughout
    int ciclos = 0;
    bool terminado = false;
};

void configurar(TMaquina& m, const TCaso& k) {
    for (int t = 0; t < NUM_TIPOS_UF; ++t) {
        m.numUF[t] = k.numUF[t];
        m.latencia[t] = k.latencia[t];
    }
    m.latenciaFallo = k.latenciaFallo;
}

float flotanteAleatorio(std::mt19937& rng) {
    std::uniform_int_distribution<int> d(0, 9);
    switch (d(rng)) {
        case 0:
            return 0.0f;
        case 1:
            return static_cast<float>(std::uniform_int_distribution<int>(-1100, 1100)(rng)) + 0.5f;
        case 2:
            return std::uniform_real_distribution<float>(-1e6f, 1e6f)(rng);
        case 3:
            return static_cast<float>(std::uniform_int_distribution<int>(16777214, 16777218)(rng));
        default:
            return static_cast<float>(std::uniform_int_distribution<int>(-20, 40)(rng));
    }
}

int32_t enteroAleatorio(std::mt19937& rng) {
    switch (std::uniform_int_distribution<int>(0, 9)(rng)) {
        case 0:
            return std::uniform_int_distribution<int32_t>(INT32_MIN, INT32_MAX)(rng);
        case 1:
            return std::uniform_int_distribution<int32_t>(-1100, 1100)(rng);
        case 2:
            return std::uniform_int_distribution<int32_t>(16777210, 16777220)(rng);
        default:
            return std::uniform_int_distribution<int32_t>(-10, 20)(rng);
    }
}

// Runs one case on both machines in lockstep. The machines are reused from
// case to case, as the main window reuses its one machine between runs.
TResultadoRun correr(const TCaso& k, TMaquinaReferencia& ref, TMaquinaSuper& sup, TCobertura* cobertura = nullptr) {
    TResultadoRun res;
    TCobertura sinUso;
    TCobertura& cob = cobertura ? *cobertura : sinUso;
    TCodigo codigo;
    if (codigo.cargarTexto(k.texto) != 0) {
        res.diferencia = "the program does not load";
        return res;
    }
    for (int b : k.breakpoints)
        if (b < codigo.numInstrucciones) codigo.instrucciones[static_cast<size_t>(b)].breakpoint = true;

    generador().fijarSemilla(k.semilla);
    std::mt19937 rng(static_cast<uint32_t>(k.semilla));
    configurar(ref, k);
    configurar(sup, k);
    ref.emision = sup.emision = k.emision;
    ref.codigo = sup.codigo = &codigo;
    if (k.contenido) {
        ref.copiarDatos(*k.contenido);
        sup.copiarDatos(*k.contenido);
    }
    ref.memoria.porcentajeFallos = sup.memoria.porcentajeFallos = k.porcentajeFallos;
    ref.reiniciar(k.limpiar);
    sup.reiniciar(k.limpiar);
    if (ref.capacidadROB() != sup.capacidadROB()) {
        res.diferencia = "ROB capacity differs";
        return res;
    }
    res.diferencia = comparar(ref, sup);
    if (!res.diferencia.empty()) {
        res.diferencia = "after reset: " + res.diferencia;
        return res;
    }
    const int limite = k.cicloParada > 0 ? k.cicloParada : MAX_CICLOS;
    for (int n = 1; n <= limite; ++n) {
        const TGenerador antes = generador();
        const uint8_t rr = ref.ejecutarCiclo();
        const TGenerador despuesRef = generador();
        generador() = antes;
        const uint8_t rs = sup.ejecutarCiclo();
        res.ciclos = n;
        std::string d;
        if (rr != rs) d = "cycle result: reference " + std::to_string(rr) + ", machine " + std::to_string(rs);
        if (d.empty()) d = comparar(ref, sup);
        if (d.empty() && !mismoGenerador(despuesRef, generador())) d = "a different number of miss draws";
        if (!d.empty()) {
            res.diferencia = "cycle " + std::to_string(n) + ": " + d;
            return res;
        }
        cob.contar(ref);
        if (rr == CICLO_FIN) {
            res.terminado = true;
            break;
        }
        if (rr == CICLO_BREAKPOINT) {
            ++cob.breakpoints;
            if (k.bajarBreakpoint) ref.enBreakpoint = sup.enBreakpoint = false;
        }
        // Between cycles the code view may toggle a mark (both machines share the
        // program) and the execution window may recolour a copy in the ROB.
        std::uniform_int_distribution<int> milesima(0, 999);
        if (codigo.numInstrucciones > 0 && milesima(rng) < k.cambiosBreakpoint) {
            auto& ins = codigo.instrucciones[std::uniform_int_distribution<size_t>(
                0, static_cast<size_t>(codigo.numInstrucciones) - 1)(rng)];
            ins.breakpoint = !ins.breakpoint;
        }
        // The value grids and the contents-file and miss commands stay usable
        // while a run is paused: registers, memory, miss flags and the miss
        // percentage may change between cycles, in-flight work or not.
        if (milesima(rng) < k.cambiosDatos) {
            std::uniform_int_distribution<int> registro(0, 7);
            switch (std::uniform_int_distribution<int>(1, 5)(rng)) {
                case 1: {
                    const int r = registro(rng);
                    ref.gpr.valor[r] = sup.gpr.valor[r] = std::uniform_int_distribution<int32_t>(-5, 40)(rng);
                    break;
                }
                case 2: {
                    const int r = registro(rng);
                    ref.fpr.valor[r] = sup.fpr.valor[r] = flotanteAleatorio(rng);
                    break;
                }
                case 3: {
                    const int a = std::uniform_int_distribution<int>(0, 15)(rng);
                    ref.memoria.datos[a] = sup.memoria.datos[a] = flotanteAleatorio(rng);
                    ref.memoria.fallo[a] = sup.memoria.fallo[a] = !ref.memoria.fallo[a];
                    break;
                }
                case 4: {
                    static const int32_t porcentajes[] = {0, 30, 100};
                    ref.memoria.porcentajeFallos = sup.memoria.porcentajeFallos =
                        porcentajes[std::uniform_int_distribution<int>(0, 2)(rng)];
                    break;
                }
                default: {
                    // A contents file loaded mid-run: every ocupado flag comes back false.
                    TMaquina fichero;
                    for (int r = 8; r <= 10; ++r) fichero.gpr.valor[r] = 2;  // loop counters: still finite
                    fichero.memoria.datos[1] = 3.0f;
                    ref.copiarDatos(fichero);
                    sup.copiarDatos(fichero);
                    break;
                }
            }
            ++cob.cambiosDatos;
        }
        if (!ref.rob.vacia() && milesima(rng) < k.cambiosColor) {
            const int32_t desde = std::uniform_int_distribution<int32_t>(0, ref.rob.numElementos() - 1)(rng);
            const int32_t i = (ref.rob.inicio + desde) % ref.rob.capacidad;
            TInstruccion& a = *ref.rob.elemento(i)->instruccion;
            TInstruccion& b = *sup.rob.elemento(i)->instruccion;
            a.color = b.color =
                a.color == clWindow ? std::uniform_int_distribution<TColor>(0, 0xFFFFFF)(rng) : clWindow;
            ++cob.recoloreados;
        }
    }
    cob.vaciados += sup.cronograma.cifras().fallosPrediccion;
    cob.fallosCache += sup.cronograma.cifras().fallosCache;
    return res;
}

// ------------------------------------------------------------ random cases

TCaso casoAleatorio(uint64_t semilla, TMaquina& contenido) {
    std::mt19937 rng(static_cast<uint32_t>(semilla * 2654435761u + 12345u));
    auto entre = [&](int a, int b) { return std::uniform_int_distribution<int>(a, b)(rng); };
    TCaso k{};
    k.nombre = "random";
    k.semilla = semilla;
    k.texto = programaAleatorio(rng);
    // Mostly small machines, where stations and the ROB fill up; now and then a wide one.
    const bool ancha = entre(0, 9) == 0;
    for (int t = 0; t < NUM_TIPOS_UF; ++t) {
        k.numUF[t] = entre(1, ancha ? 6 : 3);
        k.latencia[t] = entre(1, ancha ? 15 : 6);
    }
    k.latenciaFallo = entre(0, ancha ? 30 : 12);
    k.emision = entre(2, ancha ? 16 : 6);
    static const int porcentajes[] = {0, 30, 100};
    k.porcentajeFallos = porcentajes[entre(0, 2)];
    k.limpiar = entre(0, 3) == 0;
    k.bajarBreakpoint = entre(0, 1) == 1;
    k.cicloParada = entre(0, 9) == 0 ? entre(1, 60) : 0;
    if (entre(0, 2) == 0) {
        const int n = entre(1, 3);
        for (int i = 0; i < n; ++i) k.breakpoints.insert(entre(0, 40));
    }
    k.cambiosBreakpoint = entre(0, 4) == 0 ? 20 : 0;
    k.cambiosColor = entre(0, 4) == 0 ? 100 : 0;
    k.cambiosDatos = entre(0, 4) == 0 ? 30 : 0;

    // Contents left by an earlier run or a contents file, flags included.
    for (int i = 0; i < NUM_REGISTROS; ++i) {
        contenido.gpr.valor[i] = enteroAleatorio(rng);
        contenido.fpr.valor[i] = flotanteAleatorio(rng);
    }
    contenido.gpr.valor[11] = 0;  // the loops' zero
    for (int a = 0; a < TAM_MEMORIA; ++a) {
        const bool cerca = a < 40 || a > TAM_MEMORIA - 10;
        contenido.memoria.datos[a] = cerca || entre(0, 9) == 0 ? flotanteAleatorio(rng) : 0.0f;
        contenido.memoria.fallo[a] = entre(0, 9) == 0;
    }
    k.contenido = &contenido;
    return k;
}

int numeroProgramas() {
    if (const char* v = std::getenv("TAVEX_DIFERENCIAL_PROGRAMAS")) return std::max(1, std::atoi(v));
    return PROGRAMAS_POR_DEFECTO;
}

// ------------------------------------------------------------ examples

struct TEsperadoEjemplo {
    const char* nombre;
    std::vector<std::pair<int, int32_t>> gpr;
    std::vector<std::pair<int, float>> fpr;
    std::vector<std::pair<int, float>> mem;
};

// The results promised in the examples' comments.
const std::vector<TEsperadoEjemplo>& ejemplos() {
    static const std::vector<TEsperadoEjemplo> v{
        {"suma_vector", {{1, 8}, {2, 8}, {3, 36}, {4, 8}}, {}, {{100, 36.0f}}},
        {"producto_escalar", {{1, 5}, {2, 5}}, {{1, 19.25f}, {2, 0.5f}, {3, 8.0f}, {4, 4.0f}}, {{20, 19.25f}}},
        {"copia_memoria",
         {{1, 6}, {2, 6}},
         {{1, -0.001f}},
         {{50, 1.25f}, {51, -3.5f}, {52, 100.0f}, {53, 0.1f}, {54, 7.0f}, {55, -0.001f}}},
        {"bucle_contado", {{1, 10}, {2, 10}}, {}, {{0, 10.0f}}},
        {"saltos_adelante", {{1, 7}, {2, 19}, {3, 19}, {5, 12}}, {}, {{2, 19.0f}, {3, 12.0f}}},
    };
    return v;
}

std::string leerFichero(const std::filesystem::path& p) {
    std::ifstream f(p);
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
}

// Contents of an example's .mem file, if it has one, into a fresh machine.
bool cargarEjemplo(const std::string& nombre, std::string& texto, std::unique_ptr<TMaquina>& contenido) {
    const std::filesystem::path dir(TAVEX_EXAMPLES_DIR);
    texto = leerFichero(dir / (nombre + ".pla"));
    contenido = std::make_unique<TMaquina>();
    const auto mem = dir / (nombre + ".mem");
    return !std::filesystem::exists(mem) || cargarContenido(mem.string(), *contenido) == CONTENIDO_OK;
}

TCaso casoFijo(const std::string& nombre, const std::string& texto, const TMaquina* contenido,
               const std::array<int32_t, NUM_TIPOS_UF>& numUF, const std::array<int32_t, NUM_TIPOS_UF>& latencia,
               int32_t latenciaFallo, int32_t emision, int32_t porcentaje) {
    TCaso k{};
    k.nombre = nombre;
    k.texto = texto;
    k.contenido = contenido;
    k.semilla = 7;
    for (int t = 0; t < NUM_TIPOS_UF; ++t) {
        k.numUF[t] = numUF[static_cast<size_t>(t)];
        k.latencia[t] = latencia[static_cast<size_t>(t)];
    }
    k.latenciaFallo = latenciaFallo;
    k.emision = emision;
    k.porcentajeFallos = porcentaje;
    k.limpiar = contenido == nullptr;
    return k;
}

constexpr std::array<int32_t, NUM_TIPOS_UF> UF_DEFECTO{2, 2, 2, 2, 2, 1};
constexpr std::array<int32_t, NUM_TIPOS_UF> LAT_DEFECTO{1, 2, 4, 6, 4, 2};
constexpr std::array<int32_t, NUM_TIPOS_UF> UNOS{1, 1, 1, 1, 1, 1};

// Runs the reference alone to its end; the cycle that returned CICLO_FIN, or 0.
int correrReferencia(TMaquinaReferencia& m, const TCaso& k, TCodigo& codigo) {
    if (codigo.cargarTexto(k.texto) != 0) return 0;
    generador().fijarSemilla(k.semilla);
    configurar(m, k);
    m.emision = k.emision;
    m.codigo = &codigo;
    if (k.contenido) m.copiarDatos(*k.contenido);
    m.memoria.porcentajeFallos = k.porcentajeFallos;
    m.reiniciar(k.limpiar);
    for (int n = 0; n < 100000; ++n)
        if (m.ejecutarCiclo() == CICLO_FIN) return m.ciclo;
    return 0;
}

// ------------------------------------------------------------ tests

TEST(DiferencialSuper, RandomProgramsAgreeCycleByCycle) {
    TMaquinaReferencia ref;
    TMaquinaSuper sup;
    uint64_t primera = 1;
    int cuantos = numeroProgramas();
    if (const char* v = std::getenv("TAVEX_DIFERENCIAL_SEMILLA")) {
        primera = std::strtoull(v, nullptr, 10);
        if (!std::getenv("TAVEX_DIFERENCIAL_PROGRAMAS")) cuantos = 1;
    }
    const auto inicio = std::chrono::steady_clock::now();
    TCobertura cob;
    long ciclos = 0;
    int terminados = 0;
    int fallos = 0;
    for (int i = 0; i < cuantos && fallos < 5; ++i) {
        TMaquina contenido;
        const TCaso k = casoAleatorio(primera + static_cast<uint64_t>(i), contenido);
        const TResultadoRun r = correr(k, ref, sup, &cob);
        ciclos += r.ciclos;
        if (std::getenv("TAVEX_DIFERENCIAL_DETALLE"))
            std::printf("seed %llu: %d cycles, %s, %lld committed\n", static_cast<unsigned long long>(k.semilla),
                        r.ciclos, r.terminado ? "end" : "stopped",
                        static_cast<long long>(sup.cronograma.cifras().instruccionesConfirmadas));
        terminados += r.terminado ? 1 : 0;
        if (!r.diferencia.empty()) {
            ++fallos;
            ADD_FAILURE() << r.diferencia << "\n" << describir(k);
        }
    }
    const double segundos = std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count();
    std::printf("%d programs (%d ran to the end), %ld cycles compared in %.2f s\n", cuantos, terminados, ciclos,
                segundos);
    std::printf(
        "cycles ending with: full ROB %ld, a full station %ld, a frozen memory unit %ld, a breakpoint %ld;\n"
        "flushes %ld, cache misses %ld, copies recoloured %ld, user edits %ld\n",
        cob.robLleno, cob.estacionLlena, cob.unidadBloqueada, cob.breakpoints, cob.vaciados, cob.fallosCache,
        cob.recoloreados, cob.cambiosDatos);
    // The generator must produce programs that actually finish; otherwise the comparison proves little.
    EXPECT_GT(terminados, cuantos / 2);
}

// The reference on its own: the timings the machine is documented to have.
TEST(ReferenciaSuper, DocumentedTimings) {
    struct Caso {
        const char* nombre;
        const char* texto;
        int32_t porcentaje;
        int cicloFin;
    };
    const Caso casos[] = {
        {"empty program", "0\n", 0, 1},
        {"single ADD", "1\nADD R1 R2 R3\n", 0, 6},
        {"dependent ADD", "2\nADD R1 R2 R3\nADD R4 R1 R1\n", 0, 7},
        {"LW commits in 11", "1\nLW R1 4(R0)\n", 0, 11},
        {"LW miss written back in 15", "1\nLW R1 4(R0)\n", 100, 16},
        {"SW commits in 7", "1\nSW R1 4(R0)\n", 0, 7},
        {"LW waits for the older SW to commit", "2\nSW R1 4(R0)\nLW R2 4(R0)\n", 0, 12},
        {"LW to another word passes the SW", "2\nSW R1 4(R0)\nLW R2 5(R0)\n", 0, 11},
    };
    TMaquinaReferencia m;
    for (const Caso& c : casos) {
        TCodigo codigo;
        const TCaso k = casoFijo(c.nombre, c.texto, nullptr, UF_DEFECTO, LAT_DEFECTO, 9, 4, c.porcentaje);
        EXPECT_EQ(correrReferencia(m, k, codigo), c.cicloFin) << c.nombre;
    }
}

// The reference on its own: a backward loop trains its counter 00, 01, 11, then 10 at the exit.
TEST(ReferenciaSuper, LoopBranchTrainsItsCounter) {
    TMaquinaReferencia m;
    TCodigo codigo;
    std::string texto;
    std::unique_ptr<TMaquina> contenido;
    ASSERT_TRUE(cargarEjemplo("bucle_contado", texto, contenido));
    const TCaso k = casoFijo("bucle_contado", texto, nullptr, UF_DEFECTO, LAT_DEFECTO, 9, 4, 0);
    ASSERT_GT(correrReferencia(m, k, codigo), 0);
    EXPECT_EQ(m.tablaPrediccion[3], 2);
    EXPECT_EQ(m.gpr.valor[1], 10);
}

// The reference on its own: every example gives the results its comments promise,
// with and without misses, on the default and on the smallest configuration.
TEST(ReferenciaSuper, ExamplesGiveTheirPromisedResults) {
    TMaquinaReferencia m;
    for (const TEsperadoEjemplo& e : ejemplos()) {
        std::string texto;
        std::unique_ptr<TMaquina> contenido;
        ASSERT_TRUE(cargarEjemplo(e.nombre, texto, contenido)) << e.nombre;
        for (const int32_t porcentaje : {0, 100}) {
            for (const bool minima : {false, true}) {
                TCodigo codigo;
                const TCaso k = casoFijo(e.nombre, texto, contenido.get(), minima ? UNOS : UF_DEFECTO,
                                         minima ? UNOS : LAT_DEFECTO, 9, minima ? 2 : 4, porcentaje);
                ASSERT_GT(correrReferencia(m, k, codigo), 0) << e.nombre;
                for (auto [r, v] : e.gpr) EXPECT_EQ(m.gpr.valor[r], v) << e.nombre << " R" << r;
                for (auto [r, v] : e.fpr) EXPECT_EQ(m.fpr.valor[r], v) << e.nombre << " F" << r;
                for (auto [a, v] : e.mem) EXPECT_EQ(m.memoria.datos[a], v) << e.nombre << " M" << a;
            }
        }
    }
}

// Programs shaped to fill one structure: runs of stores behind a slow head
// (more uncommitted stores than the MEM station holds), loads behind them,
// branch runs, a long chain through one register.
TEST(DiferencialSuper, ShapedProgramsAgreeCycleByCycle) {
    auto repetir = [](const std::string& linea, int n) {
        std::string t;
        for (int i = 0; i < n; ++i) {
            std::string l = linea;
            for (size_t p = l.find('@'); p != std::string::npos; p = l.find('@')) l.replace(p, 1, std::to_string(i));
            t += l + "\n";
        }
        return t;
    };
    auto programa = [](const std::string& cuerpo) {
        int n = 0;
        for (char ch : cuerpo) n += ch == '\n';
        return std::to_string(n) + "\n" + cuerpo;
    };
    const std::string lento = repetir("MULTF F1 F1 F1", 3);
    const std::vector<std::pair<std::string, std::string>> programas{
        {"stores behind a slow head",
         programa(lento + repetir("SW R1 @(R0)", 30) + "LW R2 3(R0)\nLW R3 29(R0)\nLW R4 40(R0)\n" +
                  repetir("SF F2 @(R1)", 10) + "LF F3 0(R1)\n")},
        {"loads behind a slow head", programa(lento + repetir("LW R@ @(R0)", 12) + repetir("LF F@ 1(R0)", 12))},
        {"stores with late values", programa(lento + repetir("SF F1 @(R0)", 20) + repetir("LF F@ 2(R0)", 8))},
        {"branches behind a slow head",
         programa(lento + repetir("BEQ R1 R1 L@\nL@: ADD R2 R2 R2", 10) + "SW R2 0(R0)\n")},
        {"dependent chain", programa(repetir("ADDI R1 R1 #1", 40) + "SW R1 0(R0)\n")},
        {"misses on one word", programa(repetir("LW R@ 5(R0)", 20))},
        // Loads held behind many older stores to their word, released as those commit.
        {"hundreds of stores then loads of one word",
         programa(lento + repetir("SW R1 0(R0)", 150) + repetir("LW R@ 0(R0)", 20) + repetir("SF F1 @(R1)", 5) +
                  "LF F2 2(R1)\nLW R9 0(R0)\n")},
        {"empty program", "0\n"},
        {"branch as the last instruction", "3\nL: ADDI R1 R1 #1\nADDI R2 R0 #4\nBNE R1 R2 L\n"},
    };
    struct Conf {
        std::array<int32_t, NUM_TIPOS_UF> numUF, latencia;
        int32_t fallo, emision;
    };
    const Conf confs[] = {
        {UNOS, {1, 1, 1, 6, 1, 1}, 9, 2},
        {UNOS, {1, 1, 1, 6, 2, 1}, 0, 6},
        {{1, 1, 1, 1, 2, 1}, {2, 1, 1, 6, 3, 1}, 12, 4},
        {UF_DEFECTO, LAT_DEFECTO, 9, 16},
        {{10, 10, 10, 10, 10, 10}, {20, 20, 20, 20, 20, 20}, 40, 16},
    };
    TMaquinaReferencia ref;
    TMaquinaSuper sup;
    TMaquina contenido;
    for (int i = 0; i < 8; ++i) {
        contenido.gpr.valor[i] = i + 1;
        contenido.fpr.valor[i] = 1.5f + static_cast<float>(i);
    }
    for (const auto& [nombre, texto] : programas) {
        for (const Conf& c : confs) {
            for (const int32_t porcentaje : {0, 30, 100}) {
                TCaso k = casoFijo(nombre, texto, &contenido, c.numUF, c.latencia, c.fallo, c.emision, porcentaje);
                k.limpiar = false;
                const TResultadoRun r = correr(k, ref, sup);
                EXPECT_EQ(r.diferencia, "") << describir(k);
                EXPECT_TRUE(r.terminado) << describir(k);
            }
        }
    }
}

// Every example on both machines, several configurations, compared cycle by cycle.
TEST(DiferencialSuper, ExamplesAgreeCycleByCycle) {
    TMaquinaReferencia ref;
    TMaquinaSuper sup;
    std::vector<std::string> nombres;
    for (const TEsperadoEjemplo& e : ejemplos()) nombres.emplace_back(e.nombre);
    nombres.emplace_back("bucle_largo");
    struct Conf {
        std::array<int32_t, NUM_TIPOS_UF> numUF, latencia;
        int32_t fallo, emision;
    };
    const Conf confs[] = {
        {UF_DEFECTO, LAT_DEFECTO, 9, 4},
        {UNOS, UNOS, 0, 2},
        {{3, 1, 2, 1, 3, 2}, {2, 3, 1, 5, 6, 1}, 3, 6},
        {{1, 2, 1, 3, 1, 1}, {3, 1, 6, 2, 1, 4}, 12, 3},
    };
    for (const std::string& nombre : nombres) {
        std::string texto;
        std::unique_ptr<TMaquina> contenido;
        ASSERT_TRUE(cargarEjemplo(nombre, texto, contenido)) << nombre;
        for (const Conf& c : confs) {
            for (const int32_t porcentaje : {0, 30, 100}) {
                TCaso k = casoFijo(nombre, texto, contenido.get(), c.numUF, c.latencia, c.fallo, c.emision, porcentaje);
                k.limpiar = false;
                if (nombre == "bucle_largo") k.cicloParada = 600;
                const TResultadoRun r = correr(k, ref, sup);
                EXPECT_EQ(r.diferencia, "") << describir(k);
                EXPECT_TRUE(r.terminado || k.cicloParada > 0) << describir(k);
            }
        }
    }
}

}  // namespace
