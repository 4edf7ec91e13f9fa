#pragma once
// What the runner tests share: running the runner in-process with its
// output captured, a scratch folder per test, and the real program for exit
// codes as the shell sees them.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <exception>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "generador.h"
#include "idioma.h"
#include "json_prueba.h"
#include "principal.h"

namespace pruebarun {

namespace fs = std::filesystem;

struct Resultado {
    int codigo;
    std::string out, err;
};

// How many times trozo appears in texto.
inline size_t cuenta(const std::string& texto, const std::string& trozo) {
    size_t n = 0;
    for (size_t p = texto.find(trozo); p != std::string::npos; p = texto.find(trozo, p + 1)) ++n;
    return n;
}

inline std::string ejemplo(const std::string& nombre) { return (fs::path(TAVEX_EXAMPLES_DIR) / nombre).string(); }

// The built program, through the shell.
inline int ejecutable(const std::string& argumentos) {
    const std::string orden = std::string(TAVEX_RUN_BIN) + " " + argumentos + " >/dev/null 2>&1";
    const int estado = std::system(orden.c_str());
    return WIFEXITED(estado) ? WEXITSTATUS(estado) : -1;
}

class TPruebaTavexRun : public ::testing::Test {
protected:
    explicit TPruebaTavexRun(std::string prefijo) : prefijo_(std::move(prefijo)) {}
    void SetUp() override {
        dir_ = fs::temp_directory_path() / (prefijo_ + std::to_string(::getpid()) + "_" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(dir_);
        enIngles();  // as tavex-run does under LANG=C; a test of the Spanish texts calls enEspanol()
    }
    void TearDown() override {
        generador().liberarSemilla();                           // --seed pins the shared generator
        tavexrun::fijarIdioma(traducciones::TIdioma::Espanol);  // the message table as built in
        fs::remove_all(dir_);
    }
    // Every later text in Spanish, as under LANG=es_ES.UTF-8.
    static void enEspanol() { tavexrun::fijarIdioma(traducciones::TIdioma::Espanol); }
    static void enIngles() { tavexrun::fijarIdioma(traducciones::TIdioma::Ingles); }
    Resultado correr(const std::vector<std::string>& args) {
        std::ostringstream out, err;
        const int c = tavexrun::ejecutarTavexRun(args, out, err);
        return {c, out.str(), err.str()};
    }
    std::string fichero(const std::string& nombre, const std::string& contenido) {
        const fs::path p = dir_ / nombre;
        std::ofstream(p) << contenido;
        return p.string();
    }
    static TValorJSON json(const Resultado& r) {
        try {
            return TLectorJSON::leer(r.out);
        } catch (const std::exception& e) {
            ADD_FAILURE() << e.what() << "\n" << r.out;
            return {};
        }
    }
    fs::path dir_;

private:
    std::string prefijo_;
};

}  // namespace pruebarun
