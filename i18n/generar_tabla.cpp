// Build-time tool: reads a Qt Linguist translation source (.ts) and writes a C++
// file with every translated message as plain data (context, source,
// disambiguation, translation), sorted, for the programs that do not use Qt.
//
//   generar_tabla ENTRADA.ts SALIDA.cpp NOMBRE
//
// defines `const traducciones::TTraduccion NOMBRE[]` and `const size_t NOMBRE_cuenta`.
// Plural forms (numerus) are refused: the lookup has no plural rules.

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

namespace {

struct TMensajeTs {
    std::string contexto, fuente, desambiguacion, traduccion;
    int linea = 0;
};

class TErrorTs : public std::runtime_error {
public:
    TErrorTs(int linea, const std::string& que) : std::runtime_error("line " + std::to_string(linea) + ": " + que) {}
};

void anadirUtf8(std::string& s, uint32_t c) {
    if (c < 0x80) {
        s += static_cast<char>(c);
    } else if (c < 0x800) {
        s += static_cast<char>(0xC0 | (c >> 6));
        s += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        s += static_cast<char>(0xE0 | (c >> 12));
        s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        s += static_cast<char>(0xF0 | (c >> 18));
        s += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// The XML that .ts files use: elements, attributes, text with entity and
// character references, comments, the declaration, DOCTYPE and CDATA.
class TLectorTs {
public:
    explicit TLectorTs(std::string texto) : t_(std::move(texto)) {}

    std::vector<TMensajeTs> leer() {
        std::vector<TMensajeTs> r;
        std::vector<std::string> abiertos;
        std::string contexto, texto;
        TMensajeTs m;
        bool enMensaje = false, descartar = false;
        while (p_ < t_.size()) {
            if (t_[p_] != '<') {
                texto += textoHasta('<');
                continue;
            }
            const bool etiqueta = !empieza("<!--") && !empieza("<![CDATA[");
            if (empieza("<!--")) {
                saltarHasta("-->");
            } else if (empieza("<![CDATA[")) {
                p_ += 9;
                const size_t fin = t_.find("]]>", p_);
                if (fin == std::string::npos) throw TErrorTs(linea(), "unterminated CDATA");
                texto += t_.substr(p_, fin - p_);
                p_ = fin + 3;
            } else if (empieza("<?") || empieza("<!")) {
                saltarHasta(">");
            } else if (empieza("</")) {
                p_ += 2;
                const std::string nombre = nombreEtiqueta();
                saltarHasta(">");
                if (abiertos.empty() || abiertos.back() != nombre)
                    throw TErrorTs(linea(), "unexpected </" + nombre + ">");
                abiertos.pop_back();
                const std::string padre = abiertos.empty() ? "" : abiertos.back();
                if (nombre == "name" && padre == "context") contexto = texto;
                if (enMensaje && nombre == "source") m.fuente = texto;
                if (enMensaje && nombre == "comment") m.desambiguacion = texto;
                if (enMensaje && nombre == "translation") m.traduccion = texto;
                if (nombre == "message") {
                    enMensaje = false;
                    if (!descartar && !m.traduccion.empty()) r.push_back(m);
                }
            } else {
                ++p_;
                const std::string nombre = nombreEtiqueta();
                const std::map<std::string, std::string> atributos = leerAtributos();
                const bool vacio = empieza("/>");
                p_ += vacio ? 2 : 1;
                if (nombre == "numerusform" || nombre == "lengthvariant" || nombre == "byte" ||
                    (nombre == "message" && atributos.count("numerus") && atributos.at("numerus") == "yes"))
                    throw TErrorTs(linea(), "<" + nombre +
                                                "> (plural forms, length variants or bytes) is not supported" +
                                                (contexto.empty() ? "" : " in context " + contexto));
                if (nombre == "message") {
                    m = TMensajeTs{contexto, {}, {}, {}, linea()};
                    enMensaje = true;
                    descartar = false;
                }
                // Left out of the compiled table, as lrelease leaves them.
                if (nombre == "translation" && atributos.count("type")) {
                    const std::string& tipo = atributos.at("type");
                    descartar = tipo == "vanished" || tipo == "obsolete";
                }
                if (!vacio) abiertos.push_back(nombre);
            }
            if (etiqueta) texto.clear();  // comments and CDATA sit inside a text
        }
        if (!abiertos.empty()) throw TErrorTs(linea(), "<" + abiertos.back() + "> is not closed");
        return r;
    }

private:
    bool empieza(const char* s) const { return t_.compare(p_, std::char_traits<char>::length(s), s) == 0; }
    int linea() const { return 1 + static_cast<int>(std::count(t_.begin(), t_.begin() + static_cast<long>(p_), '\n')); }

    void saltarHasta(const char* fin) {
        const size_t f = t_.find(fin, p_);
        if (f == std::string::npos) throw TErrorTs(linea(), std::string("missing ") + fin);
        p_ = f + std::char_traits<char>::length(fin);
    }

    std::string nombreEtiqueta() {
        const size_t inicio = p_;
        while (p_ < t_.size() && !std::isspace(static_cast<unsigned char>(t_[p_])) && t_[p_] != '>' && t_[p_] != '/')
            ++p_;
        if (p_ == inicio) throw TErrorTs(linea(), "tag without a name");
        return t_.substr(inicio, p_ - inicio);
    }

    std::map<std::string, std::string> leerAtributos() {
        std::map<std::string, std::string> a;
        while (true) {
            while (p_ < t_.size() && std::isspace(static_cast<unsigned char>(t_[p_]))) ++p_;
            if (p_ >= t_.size()) throw TErrorTs(linea(), "unterminated tag");
            if (t_[p_] == '>' || empieza("/>")) return a;
            const size_t igual = t_.find('=', p_);
            if (igual == std::string::npos || igual + 1 >= t_.size()) throw TErrorTs(linea(), "malformed attribute");
            std::string nombre = t_.substr(p_, igual - p_);
            while (!nombre.empty() && std::isspace(static_cast<unsigned char>(nombre.back()))) nombre.pop_back();
            p_ = igual + 1;
            while (p_ < t_.size() && std::isspace(static_cast<unsigned char>(t_[p_]))) ++p_;
            const char comilla = p_ < t_.size() ? t_[p_] : '\0';
            if (comilla != '"' && comilla != '\'') throw TErrorTs(linea(), "attribute value without quotes");
            ++p_;
            a[nombre] = textoHasta(comilla);
            ++p_;
        }
    }

    // Text up to (not including) the character fin, references decoded.
    std::string textoHasta(char fin) {
        std::string s;
        while (p_ < t_.size() && t_[p_] != fin) {
            if (t_[p_] != '&') {
                s += t_[p_++];
                continue;
            }
            const size_t pc = t_.find(';', p_);
            if (pc == std::string::npos) throw TErrorTs(linea(), "unterminated reference");
            const std::string ref = t_.substr(p_ + 1, pc - p_ - 1);
            static const std::map<std::string, char> nombradas{
                {"amp", '&'}, {"lt", '<'}, {"gt", '>'}, {"quot", '"'}, {"apos", '\''}};
            if (const auto it = nombradas.find(ref); it != nombradas.end()) {
                s += it->second;
            } else if (ref.size() > 1 && ref[0] == '#') {
                const bool hex = ref[1] == 'x' || ref[1] == 'X';
                const std::string cifras = ref.substr(hex ? 2 : 1);
                size_t usados = 0;
                unsigned long c = 0;
                try {
                    c = std::stoul(cifras, &usados, hex ? 16 : 10);
                } catch (const std::exception&) {
                    usados = 0;
                }
                if (cifras.empty() || usados != cifras.size() || c > 0x10FFFF)
                    throw TErrorTs(linea(), "bad character reference &" + ref + ";");
                anadirUtf8(s, static_cast<uint32_t>(c));
            } else {
                throw TErrorTs(linea(), "unknown entity &" + ref + ";");
            }
            p_ = pc + 1;
        }
        return s;
    }

    std::string t_;
    size_t p_ = 0;
};

// A C++ string literal holding exactly the bytes of s.
std::string literal(const std::string& s) {
    std::string r = "\"";
    for (const char ch : s) {
        const auto c = static_cast<unsigned char>(ch);
        if (c == '"' || c == '\\') {
            r += '\\';
            r += ch;
        } else if (c >= 0x20 && c < 0x7F && c != '?') {
            r += ch;
        } else {
            char b[8];
            std::snprintf(b, sizeof b, "\\%03o", c);  // three digits: never joins the next character
            r += b;
        }
    }
    return r + "\"";
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::cerr << "usage: generar_tabla INPUT.ts OUTPUT.cpp NAME\n";
        return 2;
    }
    const std::string entrada = argv[1], salida = argv[2], nombre = argv[3];
    std::ifstream f(entrada, std::ios::binary);
    if (!f) {
        std::cerr << entrada << ": cannot read\n";
        return 1;
    }
    std::ostringstream contenido;
    contenido << f.rdbuf();
    std::vector<TMensajeTs> mensajes;
    try {
        mensajes = TLectorTs(contenido.str()).leer();
    } catch (const TErrorTs& e) {
        std::cerr << entrada << ": " << e.what() << "\n";
        return 1;
    }
    const auto clave = [](const TMensajeTs& m) { return std::tie(m.contexto, m.fuente, m.desambiguacion); };
    std::sort(mensajes.begin(), mensajes.end(), [&](const auto& a, const auto& b) { return clave(a) < clave(b); });
    for (size_t i = 1; i < mensajes.size(); ++i)
        if (clave(mensajes[i - 1]) == clave(mensajes[i])) {
            std::cerr << entrada << ": line " << mensajes[i].linea << ": the message \"" << mensajes[i].fuente
                      << "\" appears twice in context " << mensajes[i].contexto << "\n";
            return 1;
        }

    std::ostringstream o;
    o << "// Generated from " << entrada << " by generar_tabla. Do not edit.\n"
      << "#include \"traducciones.h\"\n\n"
      << "extern const traducciones::TTraduccion " << nombre << "[] = {\n";
    for (const TMensajeTs& m : mensajes)
        o << "    {" << literal(m.contexto) << ", " << literal(m.fuente) << ", " << literal(m.desambiguacion) << ", "
          << literal(m.traduccion) << "},\n";
    if (mensajes.empty()) o << "    {\"\", \"\", \"\", \"\"},\n";  // no empty arrays in C++
    o << "};\n"
      << "extern const size_t " << nombre << "_cuenta = " << mensajes.size() << ";\n";
    std::ofstream s(salida, std::ios::binary | std::ios::trunc);
    s << o.str();
    if (!s.flush()) {
        std::cerr << salida << ": cannot write\n";
        return 1;
    }
    return 0;
}
