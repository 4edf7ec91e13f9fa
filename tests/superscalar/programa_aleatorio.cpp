#include "programa_aleatorio.h"

#include <sstream>
#include <vector>

namespace {

// Data registers. R8..R10 are loop counters and R11 is their zero: data
// operations never touch them (R0 cannot serve, since an in-flight write to it
// is seen by later readers until it commits).
constexpr int REGISTROS_DATOS[] = {0, 1, 2, 3, 4, 5, 6, 7, 63};
constexpr int CONTADORES[] = {8, 9, 10};
constexpr const char* CERO = "R11";

class TGeneradorPrograma {
public:
    explicit TGeneradorPrograma(std::mt19937& rng) : rng_(rng) {
        // Some programs lean hard on a few operations (runs of stores, of loads,
        // of slow multiplies...), which is what fills one station or the ROB.
        for (int& p : pesos_) p = 1;
        if (probabilidad(40)) {
            const int n = entre(1, 3);
            for (int i = 0; i < n; ++i) pesos_[entre(0, NUM_OPERACIONES - 1)] = 12;
        }
        bucles_ = entre(0, 20);
        saltos_ = entre(0, 25);
    }

    std::string generar() {
        const int elementos = entre(2, 24);
        bloque(0, elementos);
        std::ostringstream texto;
        texto << lineas_.size() << "\n";
        for (const std::string& l : lineas_) texto << l << "\n";
        return texto.str();
    }

private:
    int entre(int a, int b) { return std::uniform_int_distribution<int>(a, b)(rng_); }
    bool probabilidad(int porcentaje) { return entre(0, 99) < porcentaje; }

    std::string reg() { return "R" + std::to_string(REGISTROS_DATOS[entre(0, 8)]); }
    std::string fre() { return "F" + std::to_string(REGISTROS_DATOS[entre(0, 8)]); }
    // A base register: mostly R0 so most accesses land on a handful of words.
    std::string base() { return probabilidad(50) ? "R0" : reg(); }
    std::string desplazamiento() {
        const int c = entre(0, 19);
        if (c < 14) return std::to_string(entre(0, 7));
        if (c < 16) return std::to_string(entre(-1030, -1));
        if (c < 18) return std::to_string(entre(1018, 1040));
        if (c < 19) return std::to_string(entre(-5, 20));
        return "";  // no offset: "(R3)"
    }
    std::string inmediato() {
        const int c = entre(0, 9);
        if (c < 6) return "#" + std::to_string(entre(-8, 12));
        if (c < 8) return "#" + std::to_string(entre(-1100, 1100));
        if (c < 9) return "#" + std::to_string(entre(16777210, 16777220));
        return "#" + std::to_string(entre(-2147483647, 2147483647));
    }

    void emitir(const std::string& instruccion, const std::string& etiqueta = "") {
        std::string l;
        if (!pendiente_.empty()) {
            l = pendiente_ + ": ";
            pendiente_.clear();
        } else if (!etiqueta.empty()) {
            l = etiqueta + ": ";
        }
        lineas_.push_back(l + instruccion);
    }

    // The operands of one instruction are drawn last first, each in a statement of its own: the
    // pieces of a chain of string + are evaluated in an order the language leaves open, and the
    // compilers differ, so two builds would otherwise test different programs.
    using Pieza = std::string (TGeneradorPrograma::*)();
    std::string tres(const char* mnemonico, Pieza a, Pieza b, Pieza c) {
        const std::string z = (this->*c)();
        const std::string y = (this->*b)();
        const std::string x = (this->*a)();
        return mnemonico + x + " " + y + " " + z;
    }
    std::string acceso(const char* mnemonico, Pieza dato) {
        const std::string b = base();
        const std::string d = desplazamiento();
        const std::string x = (this->*dato)();
        return mnemonico + x + " " + d + "(" + b + ")";
    }

    std::string operacion() {
        int total = 0;
        for (int p : pesos_) total += p;
        int r = entre(0, total - 1);
        int op = 0;
        while (r >= pesos_[op]) r -= pesos_[op++];
        switch (op) {
            case 0:
                return tres("ADD ", &TGeneradorPrograma::reg, &TGeneradorPrograma::reg, &TGeneradorPrograma::reg);
            case 1:
                return tres("ADDF ", &TGeneradorPrograma::fre, &TGeneradorPrograma::fre, &TGeneradorPrograma::fre);
            case 2:
                return tres("SUBF ", &TGeneradorPrograma::fre, &TGeneradorPrograma::fre, &TGeneradorPrograma::fre);
            case 3:
                return tres("ADDI ", &TGeneradorPrograma::reg, &TGeneradorPrograma::reg,
                            &TGeneradorPrograma::inmediato);
            case 4:
                return tres("MULT ", &TGeneradorPrograma::reg, &TGeneradorPrograma::reg, &TGeneradorPrograma::reg);
            case 5:
                return tres("MULTF ", &TGeneradorPrograma::fre, &TGeneradorPrograma::fre, &TGeneradorPrograma::fre);
            case 6:
                return tres("SUB ", &TGeneradorPrograma::reg, &TGeneradorPrograma::reg, &TGeneradorPrograma::reg);
            case 7:
                return tres("SLLV ", &TGeneradorPrograma::reg, &TGeneradorPrograma::reg, &TGeneradorPrograma::reg);
            case 8:
                return tres("SRLV ", &TGeneradorPrograma::reg, &TGeneradorPrograma::reg, &TGeneradorPrograma::reg);
            case 9:
                return tres("AND ", &TGeneradorPrograma::reg, &TGeneradorPrograma::reg, &TGeneradorPrograma::reg);
            case 10:
                return tres("OR ", &TGeneradorPrograma::reg, &TGeneradorPrograma::reg, &TGeneradorPrograma::reg);
            case 11:
                return tres("NOR ", &TGeneradorPrograma::reg, &TGeneradorPrograma::reg, &TGeneradorPrograma::reg);
            case 12:
                return tres("XOR ", &TGeneradorPrograma::reg, &TGeneradorPrograma::reg, &TGeneradorPrograma::reg);
            case 13:
                return acceso("SW ", &TGeneradorPrograma::reg);
            case 14:
                return acceso("SF ", &TGeneradorPrograma::fre);
            case 15:
                return acceso("LW ", &TGeneradorPrograma::reg);
            default:
                return acceso("LF ", &TGeneradorPrograma::fre);
        }
    }

    void operacionSuelta() { emitir(operacion()); }

    static const char* salto(int i) {
        static const char* const nombres[] = {"BNE", "BEQ", "BGT"};
        return nombres[i];
    }

    // A sequence of n items at loop depth `nivel`.
    void bloque(int nivel, int n) {
        for (int i = 0; i < n; ++i) {
            const int c = entre(0, 99);
            if (c < bucles_ && nivel < 2) {
                bucle(nivel);
            } else if (c < bucles_ + saltos_) {
                siAdelante(nivel);
            } else {
                operacionSuelta();
            }
        }
    }

    // Counter = k; L: body; counter -= 1; branch back while counter > 0.
    void bucle(int nivel) {
        const std::string contador = "R" + std::to_string(CONTADORES[nivel]);
        emitir("ADDI " + contador + " " + CERO + " #" + std::to_string(entre(1, nivel == 0 ? 8 : 4)));
        const std::string etiqueta = "L" + std::to_string(etiquetas_++);
        pendiente_ = etiqueta;
        bloque(nivel + 1, entre(1, 4));
        emitir("ADDI " + contador + " " + contador + " #-1");
        if (probabilidad(50))
            emitir("BNE " + contador + " " + CERO + " " + etiqueta);
        else
            emitir("BGT " + contador + " " + CERO + " " + etiqueta);
    }

    // A data-dependent branch over a (possibly empty) body to the next instruction.
    void siAdelante(int nivel) {
        const std::string etiqueta = "L" + std::to_string(etiquetas_++);
        const std::string b = reg();
        const std::string a = reg();
        emitir(std::string(salto(entre(0, 2))) + " " + a + " " + b + " " + etiqueta);
        const int n = entre(0, 3);
        for (int i = 0; i < n; ++i) {
            if (probabilidad(15))
                siAdelante(nivel);
            else
                operacionSuelta();
        }
        emitir(operacion(), etiqueta);
    }

    static constexpr int NUM_OPERACIONES = 17;  // every operation but the branches
    std::mt19937& rng_;
    int pesos_[NUM_OPERACIONES];
    int bucles_ = 0;  // percent of items that open a counted loop
    int saltos_ = 0;  // percent of items that open a forward branch
    std::vector<std::string> lineas_;
    std::string pendiente_;
    int etiquetas_ = 0;
};

}  // namespace

std::string programaAleatorio(std::mt19937& rng) { return TGeneradorPrograma(rng).generar(); }
