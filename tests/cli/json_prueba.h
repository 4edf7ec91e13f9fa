/*
 * TLectorJSON turns a whole string into a tree of TValorJSON by recursive descent: leer makes a
 * reader over a reference to the text, asks valor for one value, skips trailing blanks and demands
 * that nothing else follows. valor looks at the first non-blank character and either builds an
 * object or list by calling itself for each member, or hands off to cadena for strings and numero
 * for numbers. All of them move one shared cursor, i_, and every rejection goes through fallo,
 * which throws std::runtime_error with the cursor's offset. Numbers keep both their parsed double
 * and their exact source text, so a test can compare the notation.
 */
#pragma once
// A strict little JSON reader for the runner tests: it rejects anything that
// is not JSON, and keeps each number's text so the notation can be checked.

#include <cctype>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

// One parsed value; only the fields that match tipo are filled, and the rest keep their defaults.
struct TValorJSON {
    // Defined after the class: clang with libstdc++ cannot instantiate the
    // pair below while the implicit constructor is being worked out.
    TValorJSON();
    // NULO is the default, so a value built with no changes, such as the result of a parsed null,
    // reads as JSON null.
    enum Tipo { NULO, LOGICO, NUMERO, CADENA, LISTA, OBJETO } tipo = NULO;
    bool logico = false;
    double numero = 0.0;
    std::string texto;  // a string's value, or a number's text as written
    std::vector<TValorJSON> lista;
    std::vector<std::pair<std::string, TValorJSON>> objeto;  // in order, to catch duplicates

    // Linear search that returns the first matching key; on a value that is not an object, objeto
    // is empty, so every lookup throws.
    const TValorJSON& operator[](const std::string& clave) const {
        for (const auto& [k, v] : objeto)
            if (k == clave) return v;
        // out_of_range rather than runtime_error, so a missing key in a test shows up as an
        // uncaught exception naming the key.
        throw std::out_of_range("no key " + clave);
    }
    bool tiene(const std::string& clave) const {
        for (const auto& [k, v] : objeto)
            if (k == clave) return true;
        return false;
    }
};

inline TValorJSON::TValorJSON() = default;

class TLectorJSON {
public:
    // Throws std::runtime_error on anything that is not exactly one JSON value (plus blanks).
    static TValorJSON leer(const std::string& s) {
        // The reader holds only a reference to s, which stays alive for the whole call.
        TLectorJSON l(s);
        TValorJSON v = l.valor();
        l.blancos();
        // For "1 2" the number ends at offset 1, blanks move to 2, and 2 differs from the size 3,
        // so the text is rejected.
        if (l.i_ != s.size()) l.fallo("text after the value");
        return v;
    }

private:
    explicit TLectorJSON(const std::string& s) : s_(s) {}
    // The offset in the message is i_ at the moment of failure, which is usually just past the
    // offending character.
    [[noreturn]] void fallo(const std::string& que) const {
        throw std::runtime_error("invalid JSON at " + std::to_string(i_) + ": " + que);
    }
    // Only the four blanks that JSON allows are skipped; a form feed or vertical tab stops the
    // scan and then fails as unexpected text.
    void blancos() {
        while (i_ < s_.size() && (s_[i_] == ' ' || s_[i_] == '\n' || s_[i_] == '\r' || s_[i_] == '\t')) ++i_;
    }
    // The cursor moves only on a full match, so a failed try leaves i_ where the next alternative
    // expects it.
    bool literal(const char* t) {
        const std::string x(t);
        // compare clamps the length at the end of the string, so a short tail such as "tru" simply
        // does not match.
        if (s_.compare(i_, x.size(), x) != 0) return false;
        i_ += x.size();
        return true;
    }
    TValorJSON valor() {
        blancos();
        // Covers empty input and input that is only blanks.
        if (i_ >= s_.size()) fallo("end of text");
        TValorJSON v;
        const char c = s_[i_];
        if (c == '{') {
            v.tipo = TValorJSON::OBJETO;
            ++i_;
            blancos();
            // An empty object is handled apart, so that the loop below can demand a key after
            // every comma.
            if (i_ < s_.size() && s_[i_] == '}') {
                ++i_;
                return v;
            }
            while (true) {
                blancos();
                // Keys must be strings; a bare word or a trailing comma, as in {"a":1,}, fails
                // here with "key expected".
                if (i_ >= s_.size() || s_[i_] != '"') fallo("key expected");
                std::string k = cadena();
                for (const auto& par : v.objeto)
                    if (par.first == k) fallo("duplicate key " + k);
                blancos();
                // The cursor moves past the character even when it is not a colon, but fallo
                // throws at once, so that position is never used.
                if (i_ >= s_.size() || s_[i_++] != ':') fallo(": expected");
                v.objeto.emplace_back(k, valor());
                blancos();
                if (i_ < s_.size() && s_[i_] == ',') {
                    ++i_;
                    continue;
                }
                if (i_ < s_.size() && s_[i_] == '}') {
                    ++i_;
                    return v;
                }
                // Anything else after a member, for example a second value with no comma, ends the
                // parse here.
                fallo(", or } expected");
            }
        }
        if (c == '[') {
            v.tipo = TValorJSON::LISTA;
            ++i_;
            blancos();
            if (i_ < s_.size() && s_[i_] == ']') {
                ++i_;
                return v;
            }
            while (true) {
                // A trailing comma such as [1,] sends ']' to valor, which falls through to numero
                // and fails with "digit expected".
                v.lista.push_back(valor());
                blancos();
                if (i_ < s_.size() && s_[i_] == ',') {
                    ++i_;
                    continue;
                }
                if (i_ < s_.size() && s_[i_] == ']') {
                    ++i_;
                    return v;
                }
                fallo(", or ] expected");
            }
        }
        if (c == '"') {
            v.tipo = TValorJSON::CADENA;
            v.texto = cadena();
            return v;
        }
        if (literal("true")) {
            v.tipo = TValorJSON::LOGICO;
            v.logico = true;
            return v;
        }
        if (literal("false")) {
            v.tipo = TValorJSON::LOGICO;
            return v;
        }
        // v is still the default value, so null needs no field set.
        if (literal("null")) return v;
        // Every character not matched above ends up here, so junk input is reported as "digit
        // expected".
        return numero();
    }
    // Precondition: s_[i_] is the opening quote; the cursor ends just past the closing quote.
    std::string cadena() {
        ++i_;  // opening quote
        std::string r;
        while (true) {
            if (i_ >= s_.size()) fallo("unterminated string");
            const char c = s_[i_++];
            if (c == '"') return r;
            // Raw bytes below 0x20, a literal newline among them, are refused; they must arrive
            // escaped.
            if (static_cast<unsigned char>(c) < 0x20) fallo("control character in string");
            if (c != '\\') {
                r += c;
                continue;
            }
            if (i_ >= s_.size()) fallo("bad escape");
            const char e = s_[i_++];
            switch (e) {
                case '"':
                    r += '"';
                    break;
                case '\\':
                    r += '\\';
                    break;
                case '/':
                    r += '/';
                    break;
                case 'b':
                    r += '\b';
                    break;
                case 'f':
                    r += '\f';
                    break;
                case 'n':
                    r += '\n';
                    break;
                case 'r':
                    r += '\r';
                    break;
                case 't':
                    r += '\t';
                    break;
                case 'u': {
                    // Exactly four hex digits must follow, and the check comes before stoi so that
                    // stoi never sees bad text.
                    if (i_ + 4 > s_.size()) fallo("bad \\u escape");
                    for (size_t k = 0; k < 4; ++k)
                        if (!std::isxdigit(static_cast<unsigned char>(s_[i_ + k]))) fallo("bad \\u escape");
                    r += static_cast<char>(std::stoi(s_.substr(i_, 4), nullptr, 16));
                    i_ += 4;
                    break;
                }
                default:
                    fallo("bad escape");
            }
        }
    }
    // Follows JSON's number grammar: optional minus, a lone 0 or a run of digits, then an optional
    // fraction and exponent, each of which needs at least one digit.
    TValorJSON numero() {
        const size_t inicio = i_;
        auto digitos = [&] {
            const size_t d = i_;
            while (i_ < s_.size() && std::isdigit(static_cast<unsigned char>(s_[i_]))) ++i_;
            if (i_ == d) fallo("digit expected");
        };
        if (s_[i_] == '-') ++i_;
        // A leading 0 takes just that one digit, so "012" reads as 0 and the "12" is left over,
        // which the caller then rejects.
        if (i_ < s_.size() && s_[i_] == '0')
            ++i_;
        else
            digitos();
        // "1." fails here, because digitos finds no digit after the point.
        if (i_ < s_.size() && s_[i_] == '.') {
            ++i_;
            digitos();
        }
        if (i_ < s_.size() && (s_[i_] == 'e' || s_[i_] == 'E')) {
            ++i_;
            if (i_ < s_.size() && (s_[i_] == '+' || s_[i_] == '-')) ++i_;
            digitos();
        }
        TValorJSON v;
        v.tipo = TValorJSON::NUMERO;
        // The text is kept as written, so "1e2" keeps "1e2" while numero holds 100.
        v.texto = s_.substr(inicio, i_ - inicio);
        v.numero = std::stod(v.texto);
        return v;
    }

    // A reference, not a copy: the input must outlive the reader, which leer guarantees.
    const std::string& s_;
    size_t i_ = 0;
};
