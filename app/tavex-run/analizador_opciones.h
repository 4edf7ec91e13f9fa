#pragma once
// Command-line options of the runner's subcommands: "--name VALUE",
// "--name=VALUE" or a bare flag, in any order with the positional arguments.
// Each subcommand declares what it accepts; the first problem found is
// reported as one line.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace tavexrun {

class TAnalizadorOpciones {
public:
    void bandera(const std::string& nombre, bool& destino);
    void texto(const std::string& nombre, std::string& destino);
    // A whole number in minimo..maximo.
    void entero(const std::string& nombre, int64_t minimo, int64_t maximo, std::function<void(int64_t)> fijar);
    // Any unsigned 64-bit number.
    void natural64(const std::string& nombre, std::function<void(uint64_t)> fijar);
    // Exactly `cuantos` comma-separated whole numbers, each in minimo..maximo.
    void lista(const std::string& nombre, int cuantos, int64_t minimo, int64_t maximo,
               std::function<void(const std::vector<int64_t>&)> fijar);
    // Required positional arguments, filled in declaration order.
    void posicional(const std::string& nombre, std::string& destino);
    // Every positional argument after the declared ones; at least one is required.
    void resto(const std::string& nombre, std::vector<std::string>& destino);

    // True when every argument was understood; otherwise `error` tells the first problem.
    bool analizar(const std::vector<std::string>& args, std::string& error);

private:
    struct TOpcion {
        std::string nombre;
        bool conValor;
        // Applies the value; false with a message when it is not acceptable.
        std::function<bool(const std::string&, std::string&)> aplicar;
    };
    struct TPosicional {
        std::string nombre;
        std::string* destino;
    };
    const TOpcion* buscar(const std::string& nombre) const;

    std::vector<TOpcion> opciones_;
    std::vector<TPosicional> posicionales_;
    std::string nombreResto_;
    std::vector<std::string>* resto_ = nullptr;
};

}  // namespace tavexrun
