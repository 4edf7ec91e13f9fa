/*
 * Serves the browser page: each call either forwards a command to the session sesion_, after
 * checking and parsing the page's text, or writes part of the machines' state as JSON text with
 * TObjeto and lista. Texts that depend on the language are written at once and also registered
 * with registrarMensaje, and the JSON carries their ids. Loads return those ids through
 * cargaConMensajes, and run warnings queue in avisos_ and idsAvisos_ until estado drains them.
 * Views of large structures are cut to windows, which ventanaVista sets and ventana computes per
 * key.
 */
#include "motor_web.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdio>
#include <sstream>

#include "codigo.h"
#include "contenido.h"
#include "contenido_maquinas.h"
#include "cronograma.h"
#include "generador.h"
#include "idioma.h"
#include "json.h"
#include "json_web.h"
#include "numeros.h"
#include "texto_flotante.h"

namespace {

std::string numeroJSON(float v) {
    const std::string t = flotanteJSON(v);
    // JSON has no infinities or NaN: those go as their text.
    return std::isdigit(static_cast<unsigned char>(t.back())) ? t : cadenaJSON(t);
}

// A figure as the runner's report prints it: integers plain, the rest with 9 significant digits.
std::string cifraJSON(const TCifra& c) {
    // Integers are cast to int64_t, so 12.0 is written "12". Any other value is written with %.9g,
    // so 1/3 gives 0.333333333.
    if (c.entera) return std::to_string(static_cast<int64_t>(c.valor));
    char b[32];
    std::snprintf(b, sizeof b, "%.9g", c.valor);
    return b;
}

std::string colorJSON(const TInstruccion* i) {
    // A missing instruction, or one with the colour clWindow, gives null. Any other colour keeps
    // only its low 24 bits.
    return i && i->color != clWindow ? std::to_string(i->color & 0xFFFFFFu) : "null";
}

// An instruction copy as every cell of the execution view shows it: its number, its text, its colour.
std::string copiaJSON(const TInstruccion* i) {
    if (!i) return "null";
    return TObjeto().entero("id", i->id).texto("texto", i->textoInstruccion()).campo("color", colorJSON(i)).fin();
}

template <typename Cola>
std::string colaJSON(const Cola& cola, int32_t capacidad) {
    std::vector<const TInstruccion*> filas;
    // Walks the ring from inicio for numElementos entries, following siguiente. An entry with no
    // element becomes a null cell, which keeps the row count equal to the element count.
    for (int32_t i = cola.inicio, k = 0; k < cola.numElementos(); i = cola.siguiente(i), ++k)
        filas.push_back(cola.elemento(i) ? cola.elemento(i)->instruccion : nullptr);
    return TObjeto().entero("capacidad", capacidad).campo("filas", lista(filas, copiaJSON)).fin();
}

int32_t etapas(const std::vector<TUnidadFuncional>& unidades) { return unidades.empty() ? 0 : unidades[0].latencia; }

// The units of one type, one row per stage from the entry stage, one cell per unit; the stages
// [desde, hasta) of them (hasta < 0: to the last).
std::string unidadesJSON(const std::string& nombre, const std::vector<TUnidadFuncional>& unidades, int32_t numero,
                         int32_t desde = 0, int32_t hasta = -1) {
    const int32_t n = std::min<int32_t>(numero, static_cast<int32_t>(unidades.size()));
    // The latency of the whole type is read from unit 0, and hasta is clamped to it. With no units
    // shown there are no rows.
    const int32_t latencia = n > 0 ? etapas(unidades) : 0;
    if (hasta < 0 || hasta > latencia) hasta = latencia;
    std::string filas = "[";
    for (int32_t r = desde; r < hasta; ++r) {
        filas += r > desde ? ",[" : "[";
        for (int32_t c = 0; c < n; ++c) {
            const TUnidadFuncional& u = unidades[static_cast<size_t>(c)];
            // Row r of a unit is stage (r + posicion + 1) % latencia. Example: with latencia 3 and
            // posicion 0, rows 0, 1 and 2 show stages 1, 2 and 0. A unit shorter than the row
            // shows null.
            const TInstruccion* i =
                r < u.latencia ? u.etapas[static_cast<size_t>((r + u.posicion + 1) % u.latencia)] : nullptr;
            filas += (c ? "," : "") + copiaJSON(i);
        }
        filas += "]";
    }
    return TObjeto()
        .texto("nombre", nombre)
        .entero("unidades", n)
        .entero("latencia", latencia)
        .entero("desde", desde)
        .campo("etapas", filas + "]")
        .fin();
}

std::string contadorPrediccion(int32_t v) {
    // Values 2 and 3 read as the true text and values 0 and 1 as the false one, each followed by
    // its two bits, so 2 gives the true text and "(10)". Anything outside 0..3 gives an empty
    // string.
    static const char* const bits[4] = {"(00)", "(01)", "(10)", "(11)"};
    if (v < 0 || v > 3) return {};
    return Tavexconst::mensaje(v >= 2 ? Tavexconst::SVerdadero : Tavexconst::SFalso) + bits[v];
}

// Set by fijarIdioma and read by cifrasJSON: it is one value for the whole program, shared by
// every engine.
traducciones::TIdioma idiomaWeb = traducciones::TIdioma::Espanol;

std::string cifrasJSON(const std::vector<TCifra>& cifras) {
    return lista(cifras, [](const TCifra& c) {
        return TObjeto()
            .texto("clave", c.clave)
            .texto("etiqueta", traducciones::traducir(idiomaWeb, "Cifras", c.etiqueta))
            .campo("valor", cifraJSON(c))
            .fin();
    });
}

// An aviso outside the three cases gives an empty text.
std::string textoAviso(TAvisoEjecucion aviso) {
    switch (aviso) {
        case TAvisoEjecucion::FIN:
            return Tavexconst::mensaje(Tavexconst::MsgFinEjecucion);
        case TAvisoEjecucion::BREAKPOINT:
            return Tavexconst::mensaje(Tavexconst::MsgBreakEjecucion);
        case TAvisoEjecucion::CODIGO_VLIW_INCOMPLETO:
            return Tavexconst::mensaje(Tavexconst::ErrVLIWCodIncom);
    }
    return {};
}

// The message stays empty when the load was accepted or refused (rehusado). Only a rejection shows
// the reason, in the language of the moment.
std::string cargaJSON(const TResultadoCarga& r, const std::string& avisos = "[]") {
    return TObjeto()
        .logico("aceptado", r.aceptado)
        .texto("mensaje", r.aceptado || r.rehusado ? std::string() : Tavexconst::mensaje(r.mensaje))
        .texto("detalle", r.detalle)
        .entero("linea", r.linea)
        .campo("avisos", avisos)
        .fin();
}

// A decimal number as the contents files write them, nothing else around it.
bool esNumeroDecimal(std::string_view t) {
    size_t i = 0;
    const auto digitos = [&] {
        const size_t a = i;
        while (i < t.size() && std::isdigit(static_cast<unsigned char>(t[i]))) ++i;
        return i - a;
    };
    // Grammar: an optional sign, digits, an optional point and more digits, and at least one digit
    // in all, then an optional exponent, which needs digits. Example: "-.5e3" passes, while ".",
    // "1e" and "" fail. Surrounding blanks fail too, which is why callers trim first.
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
    size_t n = digitos();
    if (i < t.size() && t[i] == '.') {
        ++i;
        n += digitos();
    }
    if (n == 0) return false;
    if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
        ++i;
        if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
        if (digitos() == 0) return false;
    }
    return i == t.size();
}

std::string recortar(const std::string& s) {
    // A text made only of blanks gives an empty string.
    const size_t a = s.find_first_not_of(" \t\r\n");
    if (a == std::string::npos) return {};
    return s.substr(a, s.find_last_not_of(" \t\r\n") - a + 1);
}

// Six comma-separated integers within [minimo, maximo], -1 for "as it is"; empty for none at all.
bool leerSeis(const std::string& texto, int32_t minimo, int32_t maximo, const int32_t actual[NUM_TIPOS_UF],
              std::optional<std::array<int32_t, NUM_TIPOS_UF>>& destino) {
    // A blank text leaves destino unset and succeeds, so that field of the configuration stays as
    // it is.
    if (recortar(texto).empty()) return true;
    std::array<int32_t, NUM_TIPOS_UF> v{};
    std::stringstream ss(texto);
    std::string parte;
    int k = 0;
    while (std::getline(ss, parte, ',')) {
        // Both too many and too few parts fail, so destino is set only when all NUM_TIPOS_UF
        // values are read. Example: "2,-1,1,1,1,1" with actual[1] == 3 gives {2,3,1,1,1,1}.
        if (k >= NUM_TIPOS_UF) return false;
        const auto n = leerEntero32(recortar(parte));
        if (!n || (*n != -1 && (*n < minimo || *n > maximo))) return false;
        v[static_cast<size_t>(k)] = *n == -1 ? actual[k] : *n;
        ++k;
    }
    if (k != NUM_TIPOS_UF) return false;
    destino = v;
    return true;
}

}  // namespace

// The session is built with the engine, and the engine registers itself as its listener; the
// destructor removes it. The engine starts in Spanish, with the editor showing the VLIW machine's
// program.
TMotorWeb::TMotorWeb() : sesion_(*this) {
    sesion_.escuchar(*this);
    fijarIdioma("es");
    editorVLIW_.recargar(sesion_.vliw());
}

TMotorWeb::~TMotorWeb() { sesion_.dejarDeEscuchar(*this); }

void TMotorWeb::fijarIdioma(const std::string& idioma) {
    // Any code other than "en" gives Spanish.
    idiomaWeb = idioma == "en" ? traducciones::TIdioma::Ingles : traducciones::TIdioma::Espanol;
    tavexrun::fijarIdioma(idiomaWeb);
}

// ---- loads ----

namespace {

// A rejection as the page shows it: the reason and, after a dash, where the reader stopped.
std::string textoRechazo(const TResultadoCarga& r) {
    const std::string m = Tavexconst::mensaje(r.mensaje);
    return r.detalle.empty() ? m : m + " \u2014 " + r.detalle;
}

}  // namespace

std::string TMotorWeb::cargarPrograma(const std::string& texto) {
    // Read again to write the reason in another language: reading changes nothing.
    return cargaConMensajes(
        sesion_.cargarProgramaTexto(texto),
        [texto] {
        // The text is captured by value, so the message can be written again after this call
        // returns.
        TCodigo c;
        return textoRechazo(cargarProgramaSecuencialTexto(texto, c));
        },
        {});
}

std::string TMotorWeb::cargarVLIW(const std::string& texto) {
    const TCargaVLIW r = sesion_.cargarProgramaVLIWTexto(texto);
    // The reader's place is written again from the text, against the program loaded now.
    const auto rechazo = [this, texto, mensaje = r.mensaje] {
        TResultadoCarga x;
        x.mensaje = mensaje;
        TCodigoVLIW leido;
        TFalloVLIW fallo;
        // The reader's place is added only for the file-format error, and only while a sequential
        // program exists; any other rejection shows just its reason.
        if (mensaje == Tavexconst::ErrVLIWFichero && sesion_.programa() &&
            !leido.cargarTexto(texto, *sesion_.programa(), &fallo))
            x.detalle = textoFalloVLIW(fallo, *sesion_.programa());
        return textoRechazo(x);
    };
    std::vector<std::function<std::string()>> avisos;
    // Warnings are attached only to a successful load: the check's finding and the absent
    // instructions. The second gives an empty text when no sequential program is present at the
    // time it is asked.
    if (r) {
        if (r.hallazgo.hay()) avisos.emplace_back([h = r.hallazgo] { return h.texto(); });
        if (!r.ausentes.empty())
            avisos.emplace_back([this, a = r.ausentes] {
                return sesion_.programa() ? avisoAusentes(*sesion_.programa(), a) : std::string();
            });
    }
    return cargaConMensajes(r, rechazo, avisos);
}

std::string TMotorWeb::cargarContenido(const std::string& texto, bool super, bool vliw) {
    TMaquina temporal;
    // The contents are read into a temporary machine, so a failed read leaves both machines
    // untouched. Only a successful one is applied, to the machines that super and vliw select.
    TCargaContenido r = leerContenidoTexto(texto, temporal);
    if (r) sesion_.aplicarContenido(temporal, TEleccionMaquinas{super, vliw});
    std::vector<std::function<std::string()>> avisos;
    for (const TAvisoContenido& a : r.avisos) avisos.emplace_back([a] { return a.texto(); });
    return cargaConMensajes(
        r,
        [texto] {
        TMaquina otra;
        return textoRechazo(leerContenidoTexto(texto, otra));
        },
        avisos);
}

std::string TMotorWeb::cargaConMensajes(const TResultadoCarga& r, std::function<std::string()> rechazo,
                                        const std::vector<std::function<std::string()>>& avisos) {
    std::string textos = "[", ids = "[";
    for (const auto& a : avisos) {
        // Each warning is written once now, for the text list, and registered, for its id.
        textos += (textos.size() > 1 ? "," : "") + cadenaJSON(a());
        ids += (ids.size() > 1 ? "," : "") + std::to_string(registrarMensaje(a));
    }
    // An accepted or refused load gets idMensaje -1.
    const int id = r.aceptado || r.rehusado ? -1 : registrarMensaje(std::move(rechazo));
    std::string json = cargaJSON(r, textos + "]");
    // The object's closing brace is removed so that the ids can be appended inside it. The result
    // has the shape {"aceptado":…,"avisos":[…],"idMensaje":-1,"idAvisos":[3,4]}.
    json.pop_back();
    return json + ",\"idMensaje\":" + std::to_string(id) + ",\"idAvisos\":" + ids + "]}";
}

std::string TMotorWeb::textoVLIW() const { return sesion_.vliw().codigo.texto(); }

std::string TMotorWeb::textoContenido(int maquina) const { return ::textoContenido(maquinaDe(maquina)); }

// ---- configuration ----

bool TMotorWeb::configurar(int maquina, const std::string& unidades, const std::string& latencias, int latenciaFallo,
                           int emision) {
    // 1 selects the VLIW machine, and any other value the superscalar one.
    const TMaquinaSel m = maquina == 1 ? TMaquinaSel::VLIW : TMaquinaSel::SUPER;
    const TMaquina& actual = sesion_.maquina(m);
    TConfiguracion c;
    // A blank field, or -1 in latenciaFallo or emision, leaves that part unset. Any value out of
    // range returns false before the session is touched.
    if (!leerSeis(unidades, NUM_UF_MIN, NUM_UF_MAX, actual.numUF, c.unidades) ||
        !leerSeis(latencias, LATENCIA_MIN, LATENCIA_MAX, actual.latencia, c.latencias))
        return false;
    if (latenciaFallo != -1) {
        if (latenciaFallo < LATENCIA_FALLO_MIN || latenciaFallo > LATENCIA_FALLO_MAX) return false;
        c.latenciaFallo = latenciaFallo;
    }
    if (emision != -1) {
        if (emision < EMISION_MIN || emision > EMISION_MAX) return false;
        c.emision = emision;
    }
    return sesion_.configurar(m, c);
}

bool TMotorWeb::fijarFallos(int porcentaje, double semilla) {
    if (porcentaje < PORCENTAJE_FALLOS_MIN || porcentaje > PORCENTAJE_FALLOS_MAX) return false;
    // A negative seed means none. Any other is truncated to an unsigned integer.
    sesion_.fijarFallos(porcentaje,
                        semilla < 0 ? std::nullopt : std::optional<uint64_t>(static_cast<uint64_t>(semilla)));
    return true;
}

void TMotorWeb::fijarVelocidad(int velocidad) {
    // The pace is clamped to 1..10.
    velocidad_ = std::clamp(velocidad, 1, 10);
    // A run to the end keeps its back-to-back slices; the pace applies to the others at once.
    for (int m = 0; m < 2; ++m)
        if (!sesion_.control().enEjecucionRapida(m)) temporizadores_[m].fijarIntervalo(sesion_.intervalo());
}

void TMotorWeb::seleccionar(int maquina) {
    sesion_.seleccionarMaquina(maquina == 1 ? TMaquinaSel::VLIW : TMaquinaSel::SUPER);
}

// ---- runs ----

void TMotorWeb::iniciar(bool reiniciar) {
    reiniciar_ = reiniciar;
    sesion_.iniciar();
}

void TMotorWeb::paso() { sesion_.paso(); }
void TMotorWeb::pausar() { sesion_.pausar(); }
void TMotorWeb::parar() { sesion_.parar(); }
void TMotorWeb::hastaElFinal() { sesion_.hastaElFinal(); }
void TMotorWeb::pasoAtras() { sesion_.pasoAtras(); }
void TMotorWeb::irACiclo(int ciclo) { sesion_.irACiclo(ciclo); }
// 1 selects the VLIW machine, and any other value the superscalar one.
void TMotorWeb::tic(int maquina) { sesion_.tic(maquina == 1 ? TMaquinaSel::VLIW : TMaquinaSel::SUPER); }

void TMotorWeb::avisar(TAvisoEjecucion aviso) {
    // The text is written now and also registered, so estado hands the page both, and the page can
    // have the text written again.
    avisos_.push_back(textoAviso(aviso));
    idsAvisos_.push_back(registrarMensaje([aviso] { return textoAviso(aviso); }));
}

void TMotorWeb::avisarExcepcion(const std::string& manejador) {
    const auto texto = [manejador] {
        return Tavexconst::mensaje(Tavexconst::ExcepcionNoControlada1) + manejador +
               Tavexconst::mensaje(Tavexconst::ExcepcionNoControlada2);
    };
    avisos_.push_back(texto());
    idsAvisos_.push_back(registrarMensaje(texto));
}

// ---- edits ----

bool TMotorWeb::editarGPR(int registro, const std::string& valor) {
    const auto v = leerEntero32(recortar(valor));
    // R0 always reads 0.
    if (!v || registro < 1 || registro >= NUM_REGISTROS) return false;
    sesion_.maquinaSeleccionada().gpr.valor[registro] = *v;
    sesion_.valoresEditados();
    return true;
}

bool TMotorWeb::editarFPR(int registro, const std::string& valor) {
    const std::string t = recortar(valor);
    // Unlike editarGPR, FPR 0 is accepted.
    if (!esNumeroDecimal(t) || registro < 0 || registro >= NUM_REGISTROS) return false;
    sesion_.maquinaSeleccionada().fpr.valor[registro] = leerFlotanteDecimal(t);
    sesion_.valoresEditados();
    return true;
}

bool TMotorWeb::editarMemoria(int direccion, const std::string& valor) {
    const std::string t = recortar(valor);
    // The address must be in [0, TAM_MEMORIA). The session is told after the write.
    if (!esNumeroDecimal(t) || direccion < 0 || direccion >= TAM_MEMORIA) return false;
    sesion_.maquinaSeleccionada().memoria.datos[direccion] = leerFlotanteDecimal(t);
    sesion_.valoresEditados();
    return true;
}

bool TMotorWeb::colorearROB(int ranura, int color) {
    // Always the superscalar machine's ROB, whichever machine is selected.
    TMaquinaSuper& m = sesion_.super();
    if (ranura < 0 || ranura >= m.capacidadROB()) return false;
    TEntradaROB* e = m.rob.elemento(ranura);
    if (!e || !e->instruccion) return false;
    // A negative colour gives clWindow, which colorJSON writes as null. Any other colour keeps its
    // low 24 bits.
    e->instruccion->color = color < 0 ? clWindow : static_cast<TColor>(color) & 0xFFFFFFu;
    return true;
}

// ---- tools ----

std::string TMotorWeb::planificar() {
    // With no sequential program, nothing is scheduled and the result is an empty string.
    if (!sesion_.programa()) return {};
    // The schedule goes straight into the VLIW machine's program.
    sesion_.aceptarProgramaVLIW(sesion_.planificar());
    return sesion_.vliw().codigo.texto();
}

std::string TMotorWeb::comparar(int maxCiclos) const {
    // Indexed by f.maquina, so the order here follows that enumeration.
    static const char* const nombres[] = {"super", "vliwAutomatico", "vliwPropio"};
    // At least one cycle is asked for. masRapida is -1 when filaMasRapida finds none.
    const std::vector<TFilaComparacion> filas = sesion_.comparar(std::max(1, maxCiclos));
    const auto rapida = filaMasRapida(filas);
    return TObjeto()
        .campo("filas", lista(
                            filas,
                            [](const TFilaComparacion& f) {
        return TObjeto()
            .texto("maquina", nombres[static_cast<int>(f.maquina)])
            .entero("ciclos", f.ciclos)
            .logico("terminado", f.terminado)
            .entero("ejecutadas", f.ejecutadas)
            .campo("porCiclo", textoFijo(f.porCiclo, 3))
            .campo("ocupacion", textoFijo(f.ocupacion, 3))
            .logico("coincide", f.coincide)
            .fin();
                            }))
        .entero("masRapida", rapida ? static_cast<int64_t>(*rapida) : -1)
        .fin();
}

// ---- views ----

std::string TMotorWeb::estado() {
    std::string temporizadores = "[";
    for (int m = 0; m < 2; ++m)
        temporizadores += (m ? "," : "") + TObjeto()
                                               .logico("activo", temporizadores_[m].activo())
                                               .entero("intervalo", temporizadores_[m].intervalo())
                                               .fin();
    // Both queues are cleared as they are written, so each warning reaches the page once.
    const std::string avisos = lista(avisos_, [](const std::string& s) { return cadenaJSON(s); });
    avisos_.clear();
    const std::string ids = lista(idsAvisos_, [](int id) { return std::to_string(id); });
    idsAvisos_.clear();
    return TObjeto()
        .entero("maquina", indiceMaquina(sesion_.seleccionada()))
        .entero("ciclo", ciclo_)
        .logico("programa", sesion_.programa() != nullptr)
        .logico("enEjecucion", enEjecucion_)
        .logico("rapida", rapida_)
        .logico("puedeRetroceder", sesion_.puedeRetroceder())
        .logico("puedeIrACiclo", sesion_.puedeIrACiclo())
        .logico("ejecutando", sesion_.maquinaSeleccionada().ejecutando)
        .logico("enBreakpoint", sesion_.maquinaSeleccionada().enBreakpoint)
        .campo("temporizadores", temporizadores + "]")
        .campo("avisos", avisos)
        .campo("mensajes", ids)
        .fin();
}

const TMaquina& TMotorWeb::seleccionada() const {
    return maquinaDe(sesion_.seleccionada() == TMaquinaSel::VLIW ? 1 : 0);
}

const TMaquina& TMotorWeb::maquinaDe(int maquina) const {
    // 1 selects the VLIW machine, and any other value the superscalar one.
    return maquina == 1 ? static_cast<const TMaquina&>(sesion_.vliw()) : static_cast<const TMaquina&>(sesion_.super());
}

std::string TMotorWeb::vista() const {
    const TSesion& s = sesion_;
    const TMaquina& m = seleccionada();
    // The figures come from the selected machine's own schedule.
    const std::vector<TCifra> cifras =
        s.seleccionada() == TMaquinaSel::SUPER ? s.super().cronograma.listaCifras() : s.vliw().cronograma.listaCifras();
    TObjeto o;
    o.entero("maquina", indiceMaquina(s.seleccionada()))
        .entero("ciclo", m.ciclo)
        .campo("gpr", lista(m.gpr.valor, [](int32_t v) { return std::to_string(v); }))
        .campo("fpr", lista(m.fpr.valor, numeroJSON))
        .campo("estadisticas", cifrasJSON(cifras))
        .entero("versionVLIW", editorVLIW_.version());
    // Only the selected machine's field is present.
    if (s.seleccionada() == TMaquinaSel::SUPER) o.campo("super", vistaSuper());
    if (s.seleccionada() == TMaquinaSel::VLIW) o.campo("vliw", vistaVLIW());
    return o.fin();
}

void TMotorWeb::ventanaVista(const std::string& desdes, int filas) {
    desdes_.clear();
    // Zero rows turns windowing off. Input has the form "rob=4,er2=10": a pair without '=' is
    // skipped, and a start that does not parse or is not positive is dropped, which leaves that
    // key at 0.
    filasVentana_ = std::max(0, filas);
    std::istringstream entrada(desdes);
    std::string par;
    while (std::getline(entrada, par, ',')) {
        const size_t igual = par.find('=');
        if (igual == std::string::npos) continue;
        const std::optional<int32_t> fila = leerEntero32(par.substr(igual + 1));
        if (fila && *fila > 0) desdes_[par.substr(0, igual)] = *fila;
    }
}

std::pair<int32_t, int32_t> TMotorWeb::ventana(const std::string& clave, int32_t total) const {
    // Without windowing, the whole range [0, total). Example: with 8 rows, total 20 and a start of
    // 15, desde becomes min(15, 12) = 12, giving [12, 20). With total 5 it is [0, 5).
    if (filasVentana_ == 0) return {0, total};
    const auto d = desdes_.find(clave);
    // A window past the end (the structure shrank) slides back to show its last rows.
    const int32_t desde = std::max(0, std::min(d == desdes_.end() ? 0 : d->second, total - filasVentana_));
    return {desde, std::min(total, desde + filasVentana_)};
}

std::string TMotorWeb::vistaSuper() const {
    const TMaquinaSuper& m = sesion_.super();
    // At least 1, so the modulo below never divides by zero when the ROB has no capacity.
    const int32_t capacidad = std::max<int32_t>(1, m.capacidadROB());
    const auto [desdeROB, hastaROB] = ventana("rob", m.capacidadROB());
    std::string rob = "[";
    // From the oldest entry; the free slots below in ring order, as the desktop window lists them.
    int32_t ranura = m.rob.inicio;
    // Slots before desdeROB are walked but not written, so the slot numbers of the shown rows stay
    // right. Occupied slots follow siguiente, and free ones step by one, wrapping at the capacity.
    for (int32_t k = 0; k < hastaROB; ++k) {
        const TEntradaROB* e = k < m.rob.numElementos() ? m.rob.elemento(ranura) : nullptr;
        if (k >= desdeROB) {
            TObjeto f;
            f.entero("ranura", ranura);
            if (e) {
                f.campo("inst", copiaJSON(e->instruccion))
                    .entero("destino", e->destino)
                    .campo("valor", numeroJSON(e->resultado))
                    .logico("listo", e->listo)
                    .entero("direccion", e->direccion)
                    .texto("etapa", e->etapa < 4 ? NombreEtapa[e->etapa] : "");
            }
            rob += (k > desdeROB ? "," : "") + f.fin();
        }
        ranura = k < m.rob.numElementos() ? m.rob.siguiente(ranura) : (ranura + 1) % capacidad;
    }
    std::string er = "[", uf = "[";
    for (int t = 0; t < NUM_TIPOS_UF; ++t) {
        const std::string sufijo = std::to_string(t);
        const auto [desde, hasta] = ventana("er" + sufijo, m.capacidadER(t));
        std::string filas = "[";
        int32_t k = 0;
        // k counts the entries iterated: the first desde are skipped, and the loop stops at hasta.
        for (const TEntradaER& e : m.er[t]) {
            if (k >= hasta) break;
            if (k++ < desde) continue;
            filas += (filas.size() > 1 ? "," : "") + TObjeto()
                                                         .campo("inst", copiaJSON(e.instruccion))
                                                         .entero("qj", e.Qj)
                                                         .campo("vj", numeroJSON(e.Vj))
                                                         .entero("qk", e.Qk)
                                                         .campo("vk", numeroJSON(e.Vk))
                                                         .entero("a", e.A)
                                                         .entero("rob", e.indiceROB)
                                                         .fin();
        }
        er += (t ? "," : "") + TObjeto()
                                   .texto("nombre", nombreTipoUF(t))
                                   .entero("capacidad", m.capacidadER(t))
                                   .entero("desde", desde)
                                   .campo("filas", filas + "]")
                                   .fin();
        // Each type's stations and units have their own window keys, "er" and "uf" followed by the
        // type number.
        const auto [desdeUF, hastaUF] = ventana("uf" + sufijo, etapas(m.uf[t]));
        uf += (t ? "," : "") + unidadesJSON(nombreTipoUF(t), m.uf[t], m.numUF[t], desdeUF, hastaUF);
    }
    // The address units have the "alu" window, and as many of them are shown as there are MEM
    // units.
    const auto [desdeDir, hastaDir] = ventana("alu", etapas(m.aluDir));
    return TObjeto()
        .entero("pc", m.pc)
        .entero("emision", m.emision)
        .campo("prefetch", colaJSON(m.prefetch, 2 * m.emision))
        .campo("decoder", colaJSON(m.decoder, m.emision))
        .campo("mapaGPR", lista(m.mapaGPR, [](int32_t v) { return std::to_string(v); }))
        .campo("mapaFPR", lista(m.mapaFPR, [](int32_t v) { return std::to_string(v); }))
        .entero("capacidadROB", m.capacidadROB())
        .entero("desdeROB", desdeROB)
        .campo("rob", rob + "]")
        .campo("prediccion", lista(m.tablaPrediccion, [](int32_t v) { return cadenaJSON(contadorPrediccion(v)); }))
        .campo("estaciones", er + "]")
        .campo("unidades", uf + "]")
        .campo("aluDir",
               unidadesJSON(Tavexconst::mensaje(Tavexconst::SAluDir), m.aluDir, m.numUF[MEM], desdeDir, hastaDir))
        .fin();
}

// The VLIW execution window: the NaT bits of both register files, the predicates, the units.
std::string TMotorWeb::vistaVLIW() const {
    const TMaquinaVLIW& m = sesion_.vliw();
    const auto bits = [](const bool* b, int n) {
        std::string t = "[";
        for (int i = 0; i < n; ++i) t += (i ? "," : "") + std::string(b[i] ? "true" : "false");
        return t + "]";
    };
    std::string uf = "[";
    // No windowing applies here: every stage of every unit is written.
    for (int t = 0; t < NUM_TIPOS_UF; ++t) uf += (t ? "," : "") + unidadesJSON(nombreTipoUF(t), m.uf[t], m.numUF[t]);
    return TObjeto()
        .entero("pc", m.pc)
        .campo("natGPR", bits(m.natGPR, NUM_REGISTROS))
        .campo("natFPR", bits(m.natFPR, NUM_REGISTROS))
        .campo("predicados", bits(m.predicados, NUM_PREDICADOS))
        .campo("unidades", uf + "]")
        .fin();
}

std::string TMotorWeb::memoria(int desde, int cuantas) const {
    const TMaquina& m = seleccionada();
    // desde is clamped to [0, TAM_MEMORIA], and the end to [desde, TAM_MEMORIA], so a negative
    // count gives an empty list and -5 starts at 0.
    desde = std::clamp(desde, 0, TAM_MEMORIA);
    const int hasta = std::clamp(desde + std::max(0, cuantas), desde, TAM_MEMORIA);
    std::string valores = "[";
    for (int a = desde; a < hasta; ++a) valores += (a > desde ? "," : "") + numeroJSON(m.memoria.datos[a]);
    return TObjeto().entero("desde", desde).campo("valores", valores + "]").fin();
}

std::string TMotorWeb::cronograma(int desde, int maxFilas) const {
    const TSesion& s = sesion_;
    const bool super = s.seleccionada() == TMaquinaSel::SUPER;
    const TTablaCronograma& t = super ? static_cast<const TTablaCronograma&>(s.super().cronograma)
                                      : static_cast<const TTablaCronograma&>(s.vliw().cronograma);
    const size_t total = t.numFilas();
    // Rows [a, b) are clamped to the schedule; each cell goes as a JSON string.
    const size_t a = std::min(static_cast<size_t>(std::max(0, desde)), total);
    const size_t b = std::min(total, a + static_cast<size_t>(std::max(0, maxFilas)));
    const std::vector<std::string>& columnas = t.columnas();
    std::string filas = "[";
    for (size_t f = a; f < b; ++f) {
        filas += f > a ? ",[" : "[";
        for (size_t c = 0; c < columnas.size(); ++c)
            filas += (c ? "," : "") + cadenaJSON(t.celda(f, static_cast<int>(c)));
        filas += "]";
    }
    return TObjeto()
        .entero("ejecucion", super ? s.super().cronograma.ejecucion() : s.vliw().cronograma.ejecucion())
        .entero("total", static_cast<int64_t>(total))
        .entero("desde", static_cast<int64_t>(a))
        .campo("columnas", lista(columnas, [](const std::string& c) { return cadenaJSON(c); }))
        .campo("filas", filas + "]")
        .fin();
}

std::string TMotorWeb::grafica(int ultimos) const {
    const TSesion& s = sesion_;
    const bool super = s.seleccionada() == TMaquinaSel::SUPER;
    // Per cycle, the superscalar machine counts committed instructions and the VLIW machine
    // executed operations.
    const auto en = [&](int64_t k) {
        return super ? s.super().cronograma.confirmadasEn(k) : s.vliw().cronograma.ejecutadasEn(k);
    };
    const int64_t ciclos = super ? s.super().cronograma.cifras().ciclos : s.vliw().cronograma.cifras().ciclos;
    // Example: with 100 cycles and ultimos 10, desde is 91. Cycles 1..90 are summed first, so the
    // running average covers the whole run and not only the window shown. With no cycles the lists
    // stay empty.
    const int64_t desde = std::max<int64_t>(1, ciclos - std::max(1, ultimos) + 1);
    int64_t antes = 0;
    for (int64_t k = 1; k < desde; ++k) antes += en(k);
    std::string porCiclo = "[", acumulada = "[";
    for (int64_t k = desde; k <= ciclos; ++k) {
        const int32_t n = en(k);
        antes += n;
        porCiclo += (k > desde ? "," : "") + std::to_string(n);
        // The running average is the total through cycle k divided by k, written with 6 decimals.
        acumulada += (k > desde ? "," : "") + textoFijo(static_cast<double>(antes) / static_cast<double>(k), 6);
    }
    return TObjeto().entero("desde", desde).campo("porCiclo", porCiclo + "]").campo("acumulada", acumulada + "]").fin();
}

std::string TMotorWeb::programa() const {
    const TCodigo* c = sesion_.programa();
    // Without a program the result is an empty list.
    if (!c) return "[]";
    return lista(c->instrucciones, [](const TInstruccion& i) {
        return TObjeto().entero("id", i.id).texto("etiqueta", i.etiqueta).texto("texto", i.textoInstruccion()).fin();
    });
}
