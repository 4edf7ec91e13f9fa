/*
 * Writes one standalone HTML page for a graded batch, opening with a heading for the program and
 * configuration and a count of each verdict. An SVG histogram of cycles against the automatic
 * schedule follows, then a sortable table with a row per submission and a findings section per
 * submission. The style sheet and the sorting script are embedded, so the page needs no other
 * files. Every text that comes from a submission or a file name goes through textoHTML. Rows and
 * sections share the number i + 1, and each table row links to its section by the id s<number>.
 */
#include "informe_html.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "idioma.h"
#include "informe_calificacion.h"
#include "json.h"
#include "mensajes.h"

namespace tavexrun {

namespace {

// The classes correct, wrong, limit and notloaded match claseVeredicto; n right-aligns numeric
// cells; asc and desc are set on a header by the script to show the sort arrow.
const char* ESTILO = R"(<style>
body{font-family:system-ui,-apple-system,"Segoe UI",sans-serif;margin:1.5em auto;max-width:1200px;padding:0 1em;color:#222}
h1{font-size:1.5em;margin-bottom:.2em}h2{font-size:1.2em;margin-top:1.6em;border-bottom:1px solid #ccc}
.meta{color:#555;margin:.2em 0}
.resumen span{display:inline-block;margin:.3em .6em .3em 0;padding:.2em .6em;border-radius:.8em;font-size:.95em}
table{border-collapse:collapse;width:100%;font-size:.92em}
th,td{padding:.3em .5em;border-bottom:1px solid #e3e3e3;text-align:left;vertical-align:top}
th{background:#f2f2f2;cursor:pointer;user-select:none;white-space:nowrap;position:sticky;top:0}
th:after{content:" \2195";color:#aaa}th.asc:after{content:" \2191";color:#222}th.desc:after{content:" \2193";color:#222}
td.n{text-align:right;font-variant-numeric:tabular-nums;white-space:nowrap}
td.f{word-break:break-all}
.v{padding:.1em .5em;border-radius:.6em;white-space:nowrap}
.correct{background:#d8f0dc;color:#1d5e2b}.wrong{background:#f8d7d7;color:#8a1c1c}
.limit{background:#fbe8c8;color:#7a4a00}.notloaded{background:#e4e4e4;color:#444}
.finding{background:#fff3c4;color:#6b5300}
section.sub{border:1px solid #ddd;border-radius:.4em;padding:.5em 1em;margin:.7em 0}
section.sub h3{font-size:1em;margin:.2em 0;word-break:break-all}
section.sub ul{margin:.3em 0;padding-left:1.2em}
.nada{color:#777}
svg text{font-family:inherit;font-size:12px;fill:#333}
</style>
)";

// Sorts the body of the table with id notas when a header is clicked, ascending first and then
// alternating. Each cell's data-v holds its raw sort value. Headers marked data-tipo="n" compare
// as numbers, with empty values last in either direction, and the rest compare with localeCompare.
// Rows are re-appended in the new order. It runs as soon as it is parsed, so it must come after
// the table.
const char* GUION = R"(<script>
(function(){
  var tabla=document.getElementById('notas');
  var ths=tabla.tHead.rows[0].cells;
  for(var i=0;i<ths.length;i++)(function(col,th){
    th.addEventListener('click',function(){
      var asc=!th.classList.contains('asc');
      for(var k=0;k<ths.length;k++)ths[k].classList.remove('asc','desc');
      th.classList.add(asc?'asc':'desc');
      var num=th.dataset.tipo==='n';
      var filas=Array.prototype.slice.call(tabla.tBodies[0].rows);
      filas.sort(function(a,b){
        var x=a.cells[col].dataset.v,y=b.cells[col].dataset.v;
        if(num){
          var vacioX=x==='',vacioY=y==='';
          if(vacioX||vacioY)return vacioX===vacioY?0:(vacioX?1:-1);
          return asc?x-y:y-x;
        }
        return asc?x.localeCompare(y):y.localeCompare(x);
      });
      filas.forEach(function(f){tabla.tBodies[0].appendChild(f);});
    });
  })(i,ths[i]);
})();
</script>
)";

// The style of each verdict's mark, in TVeredicto's order.
const char* claseVeredicto(TVeredicto v) {
    static const char* const CLASES[] = {"correct", "wrong", "limit", "notloaded"};
    // The verdict's numeric value indexes the array directly, so v must be one of the four
    // verdicts.
    return CLASES[static_cast<size_t>(v)];
}

// Bars of how many finished submissions fall in each band of cycles over the
// automatic schedule's, correct ones below wrong ones.
void escribirHistograma(const std::vector<TCalificacion>& filas, const TEntornoCalificacion& e, std::ostream& out) {
    std::vector<std::pair<double, bool>> puntos;  // ratio, correct
    for (const TCalificacion& c : filas) {
        const auto r = relativoAutomatico(c, e);
        // Only submissions that finished and have a ratio are plotted; those stopped by the limit
        // or not loaded are left out, as the legend says.
        if (r && c.terminado) puntos.push_back({*r, c.veredicto == TVeredicto::Correcto});
    }
    if (puntos.empty()) {
        out << "<p class=\"nada\">No submission ran to its end.</p>\n";
        return;
    }
    // Both ends start at 1.0, so the range always takes in the automatic schedule's mark.
    double minimo = 1.0, maximo = 1.0;
    for (const auto& p : puntos) {
        minimo = std::min(minimo, p.first);
        maximo = std::max(maximo, p.first);
    }
    // Bands of 0.1 (wider when the spread is large), one of them starting at 1.0.
    double paso = 0.1;
    while ((maximo - minimo) / paso > 30) paso *= 2;
    // An empty band on each side, so the ends and the mark at 1.0 stand clear of the axis.
    const double inicio = 1.0 - (std::ceil((1.0 - minimo) / paso - 1e-9) + 1) * paso;
    // With ratios 0.95 and 1.32 and steps of 0.1, inicio is 1.0 - (ceil(0.5) + 1) * 0.1 = 0.8 and
    // bandas is floor(5.2) + 2 = 7. That covers 0.8 to 1.5, with the first and last bands empty.
    // The 1e-9 keeps a ratio on a band edge from slipping into the band below through rounding.
    // The step doubles while more than 30 bands would be needed: a spread from 0.5 to 8 gives 0.4.
    const auto bandas = static_cast<size_t>(std::floor((maximo - inicio) / paso + 1e-9)) + 2;
    std::vector<int> correctas(bandas, 0), malas(bandas, 0);
    for (const auto& p : puntos) {
        // Clamped to the last band so rounding can never index past the end; 0.95 lands in band 1
        // (0.9 to 1.0) and 1.32 in band 5.
        const auto b = std::min(bandas - 1, static_cast<size_t>(std::floor((p.first - inicio) / paso + 1e-9)));
        (p.second ? correctas : malas)[b]++;
    }
    // The tallest band's total sets the vertical scale.
    int alto = 1;
    for (size_t b = 0; b < bandas; ++b) alto = std::max(alto, correctas[b] + malas[b]);

    // Bars share 520 pixels, each kept between 12 and 110 wide, so 7 bands give about 74.3 pixels
    // each. The drawing is at least 420 wide, and 44 pixels below the plot hold the band labels
    // and the axis caption.
    const double anchoBarra = std::clamp(520.0 / static_cast<double>(bandas), 12.0, 110.0);
    const double izq = 40, arriba = 16, altura = 180;
    const double ancho = std::max(420.0, izq + anchoBarra * static_cast<double>(bandas) + 20);
    const double total = arriba + altura + 44;
    // Maps a count to a height: y(0) is the baseline at 196 and y(alto) the top at 16.
    auto y = [&](int n) { return arriba + altura - altura * n / alto; };
    out << "<svg role=\"img\" aria-label=\"" << TRADUCIBLE("tavexrun", "histograma", "") << "\" width=\""
        << textoFijo(ancho, 0) << "\" height=\"" << textoFijo(total, 0) << "\" viewBox=\"0 0 " << textoFijo(ancho, 0)
        << " " << textoFijo(total, 0) << "\">\n";
    std::vector<int> marcas{0, alto / 2, alto};
    // std::unique only drops neighbouring repeats, which is enough because the list is in order;
    // with alto 1 the list {0, 0, 1} becomes {0, 1}.
    marcas.erase(std::unique(marcas.begin(), marcas.end()), marcas.end());
    for (int n : marcas) {
        out << "<line x1=\"" << izq << "\" x2=\"" << textoFijo(ancho - 20, 1) << "\" y1=\"" << textoFijo(y(n), 1)
            << "\" y2=\"" << textoFijo(y(n), 1) << "\" stroke=\"#ddd\"/>";
        out << "<text x=\"" << izq - 6 << "\" y=\"" << textoFijo(y(n) + 4, 1) << "\" text-anchor=\"end\">" << n
            << "</text>\n";
    }
    for (size_t b = 0; b < bandas; ++b) {
        const double x = izq + anchoBarra * static_cast<double>(b);
        const double desde = inicio + paso * static_cast<double>(b);
        const std::string titulo = Tavexconst::rellenar(
            TRADUCIBLE("tavexrun", "%1 - %2: %3 correctas, %4 erróneas", ""),
            {textoFijo(desde, 2), textoFijo(desde + paso, 2), std::to_string(correctas[b]), std::to_string(malas[b])});
        // Each part at least 3 pixels high, so one submission beside a crowded band still shows.
        const double base = arriba + altura;
        // With alto 100, one correct submission would be 1.8 pixels high, so the min raises its
        // top to base - 3. Wrong ones stack above the correct ones with the same minimum.
        const double cimaCorrectas = correctas[b] ? std::min(y(correctas[b]), base - 3) : base;
        const double cima = malas[b] ? std::min(y(correctas[b] + malas[b]), cimaCorrectas - 3) : cimaCorrectas;
        // Each rect carries the band's range and counts as a title, which browsers show on hover.
        auto barra = [&](double desdeY, double hastaY, const char* color) {
            out << "<rect x=\"" << textoFijo(x + 1, 1) << "\" y=\"" << textoFijo(desdeY, 1) << "\" width=\""
                << textoFijo(anchoBarra - 2, 1) << "\" height=\"" << textoFijo(hastaY - desdeY, 1) << "\" fill=\""
                << color << "\"><title>" << titulo << "</title></rect>";
        };
        if (correctas[b]) barra(cimaCorrectas, base, "#4caf6a");
        if (malas[b]) barra(cima, cimaCorrectas, "#d9534f");
        // The band's total is written just above its bar; empty bands get no label.
        if (correctas[b] + malas[b])
            out << "<text x=\"" << textoFijo(x + anchoBarra / 2, 1) << "\" y=\"" << textoFijo(cima - 4, 1)
                << "\" text-anchor=\"middle\">" << correctas[b] + malas[b] << "</text>";
        // Labels a band's lower edge only every ceil(36 / anchoBarra) bands, so labels stand at
        // least about 36 pixels apart: 12-pixel bars get one label every third band.
        if (b % static_cast<size_t>(std::max(1.0, std::ceil(36.0 / anchoBarra))) == 0)
            out << "<text x=\"" << textoFijo(x, 1) << "\" y=\"" << textoFijo(arriba + altura + 16, 1)
                << "\" text-anchor=\"middle\">" << textoFijo(desde, 1) << "</text>";
        out << "\n";
    }
    // inicio lies a whole number of steps below 1.0, so the dashed line falls on a band edge. With
    // inicio 0.8, a step of 0.1 and 74.3-pixel bars, it sits at 40 + 2 × 74.3 = 188.6.
    const double xUno = izq + anchoBarra * (1.0 - inicio) / paso;
    out << "<line x1=\"" << textoFijo(xUno, 1) << "\" x2=\"" << textoFijo(xUno, 1) << "\" y1=\"" << arriba - 6
        << "\" y2=\"" << textoFijo(arriba + altura, 1) << "\" stroke=\"#1f5fbf\" stroke-dasharray=\"4 3\"/>";
    out << "<text x=\"" << textoFijo(ancho / 2, 1) << "\" y=\"" << textoFijo(total - 6, 1)
        << "\" text-anchor=\"middle\">"
        << TRADUCIBLE("tavexrun", "ciclos / ciclos de la planificación automática (discontinua: 1.0)", "")
        << "</text>\n";
    out << "</svg>\n<p class=\"meta\"><span style=\"color:#4caf6a\">&#9632;</span> "
        << TRADUCIBLE("tavexrun", "correcta", "") << " &nbsp; <span style=\"color:#d9534f\">&#9632;</span> "
        << TRADUCIBLE("tavexrun", "resultado erróneo. Se dejan fuera las entregas que no cargaron o no terminaron.", "")
        << "</p>\n";
}

}  // namespace

std::string textoHTML(const std::string& texto) {
    std::string r;
    // Runs after utf8Valido and replaces the five characters with meaning in HTML, so the result
    // can go into element text and into attribute values quoted either way.
    for (const char c : utf8Valido(texto)) {
        switch (c) {
            case '&':
                r += "&amp;";
                break;
            case '<':
                r += "&lt;";
                break;
            case '>':
                r += "&gt;";
                break;
            case '"':
                r += "&quot;";
                break;
            case '\'':
                r += "&#39;";
                break;
            default:
                r += c;
        }
    }
    return r;
}

void escribirHTMLCalificacion(const std::string& programa, const std::string& configuracion,
                              const std::vector<TCalificacion>& filas, const TEntornoCalificacion& e,
                              std::ostream& out) {
    // Escaped once and reused in the title and the heading.
    const std::string nombre = textoHTML(programa);
    // The page's lang follows the language in force: es for Spanish, en otherwise.
    out << "<!DOCTYPE html>\n<html lang=\"" << (idiomaActual() == traducciones::TIdioma::Espanol ? "es" : "en")
        << "\">\n<head>\n<meta charset=\"utf-8\">\n"
           "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n"
           "<title>"
        << Tavexconst::rellenar(TRADUCIBLE("tavexrun", "Notas: %1", ""), {nombre}) << "</title>\n"
        << ESTILO << "</head>\n<body>\n";
    out << "<h1>" << Tavexconst::rellenar(TRADUCIBLE("tavexrun", "Planificaciones VLIW de %1", ""), {nombre})
        << "</h1>\n";
    out << "<p class=\"meta\">" << textoHTML(configuracion) << "</p>\n";
    out << "<p class=\"meta\">"
        << Tavexconst::rellenar(TRADUCIBLE("tavexrun", "Planificación automática: %1 ciclos", ""),
                                {std::to_string(e.ciclosAutomatico)})
        << (e.automaticoTerminado ? "" : TRADUCIBLE("tavexrun", " (límite de ciclos)", ""))
        << Tavexconst::rellenar(TRADUCIBLE("tavexrun", ". %1 entregas.", ""), {std::to_string(filas.size())})
        << "</p>\n";

    // operator[] starts an unseen verdict at zero, so each of the four gets a count below even
    // when no submission has it.
    std::map<TVeredicto, int> cuenta;
    int conHallazgo = 0;
    for (const TCalificacion& c : filas) {
        ++cuenta[c.veredicto];
        if (!c.hallazgo.empty()) ++conHallazgo;
    }
    out << "<p class=\"resumen\">";
    for (TVeredicto v : {TVeredicto::Correcto, TVeredicto::Incorrecto, TVeredicto::Limite, TVeredicto::NoCarga})
        out << "<span class=\"" << claseVeredicto(v) << "\">" << veredictoEnIdioma(v) << ": " << cuenta[v] << "</span>";
    out << "<span class=\"finding\">"
        << Tavexconst::rellenar(TRADUCIBLE("tavexrun", "hallazgos del comprobador: %1", ""),
                                {std::to_string(conHallazgo)})
        << "</span></p>\n";

    out << "<h2>" << TRADUCIBLE("tavexrun", "Ciclos frente a la planificación automática", "") << "</h2>\n";
    escribirHistograma(filas, e, out);

    // Only headers with data-tipo="n" sort as numbers; their order must match the cells written
    // for each row below.
    out << "<h2>" << TRADUCIBLE("tavexrun", "Entregas", "") << "</h2>\n<p class=\"meta\">"
        << TRADUCIBLE("tavexrun", "Pulse el título de una columna para ordenar.", "")
        << "</p>\n<table id=\"notas\">\n<thead><tr><th data-tipo=\"n\">#</th><th>"
        << TRADUCIBLE("tavexrun", "Entrega", "") << "</th><th>" << TRADUCIBLE("tavexrun", "Veredicto", "")
        << "</th><th data-tipo=\"n\">" << TRADUCIBLE("tavexrun", "Ciclos", "") << "</th><th data-tipo=\"n\">"
        << TRADUCIBLE("tavexrun", "frente a la automática", "") << "</th><th data-tipo=\"n\">"
        << TRADUCIBLE("tavexrun", "Ops/ciclo", "") << "</th><th data-tipo=\"n\">"
        << TRADUCIBLE("tavexrun", "Ocupación", "") << "</th><th>" << TRADUCIBLE("tavexrun", "Comprobador", "")
        << "</th><th data-tipo=\"n\">" << TRADUCIBLE("tavexrun", "Fuera", "") << "</th></tr></thead>\n<tbody>\n";
    for (size_t i = 0; i < filas.size(); ++i) {
        const TCalificacion& c = filas[i];
        const auto r = relativoAutomatico(c, e);
        const std::string ciclos = c.cargado() ? std::to_string(c.ciclos) : "";
        // data-v holds the value the script sorts by, which may differ from what is shown.
        out << "<tr><td class=\"n\" data-v=\"" << i + 1 << "\">" << i + 1 << "</td>";
        out << "<td class=\"f\" data-v=\"" << textoHTML(c.fichero) << "\"><a href=\"#s" << i + 1 << "\">"
            << textoHTML(c.fichero) << "</a></td>";
        // Verdicts sort by their numeric value, not by their translated text.
        out << "<td data-v=\"" << static_cast<int>(c.veredicto) << "\"><span class=\"v " << claseVeredicto(c.veredicto)
            << "\">" << veredictoEnIdioma(c.veredicto) << "</span></td>";
        // data-v keeps the bare count, because a trailing "+" would make the script's subtraction
        // give NaN.
        out << "<td class=\"n\" data-v=\"" << ciclos << "\">" << ciclos << (c.cargado() && !c.terminado ? "+" : "")
            << "</td>";
        // The sort value keeps four decimals while the cell shows two, so close ratios still sort
        // in order.
        out << "<td class=\"n\" data-v=\"" << (r ? textoFijo(*r, 4) : "") << "\">" << (r ? textoFijo(*r, 2) : "")
            << "</td>";
        out << "<td class=\"n\" data-v=\"" << (c.cargado() ? textoFijo(c.porCiclo, 4) : "") << "\">"
            << (c.cargado() ? textoFijo(c.porCiclo, 2) : "") << "</td>";
        out << "<td class=\"n\" data-v=\"" << (c.cargado() ? textoFijo(c.ocupacion, 4) : "") << "\">"
            << (c.cargado() ? textoFijo(100 * c.ocupacion, 1) + " %" : "") << "</td>";
        // The checker column sorts on the mark alone; the full finding goes in the title and in
        // the section below.
        out << "<td data-v=\"" << (c.hallazgo.empty() ? "" : "finding") << "\">";
        if (!c.hallazgo.empty())
            out << "<span class=\"v finding\" title=\"" << textoHTML(c.hallazgo) << "\">"
                << TRADUCIBLE("tavexrun", "hallazgo", "") << "</span>";
        out << "</td>";
        // The count of left-out instructions, given only for submissions that loaded.
        out << "<td class=\"n\" data-v=\"" << (c.cargado() ? std::to_string(c.ausentes.size()) : "") << "\">"
            << (c.cargado() ? std::to_string(c.ausentes.size()) : "") << "</td></tr>\n";
    }
    out << "</tbody>\n</table>\n";

    out << "<h2>" << TRADUCIBLE("tavexrun", "Hallazgos", "") << "</h2>\n";
    for (size_t i = 0; i < filas.size(); ++i) {
        const TCalificacion& c = filas[i];
        // Every submission gets a section, even with nothing to list, so each link from the table
        // has a target.
        out << "<section class=\"sub\" id=\"s" << i + 1 << "\"><h3>" << i + 1 << ". " << textoHTML(c.fichero)
            << " <span class=\"v " << claseVeredicto(c.veredicto) << "\">" << veredictoEnIdioma(c.veredicto)
            << "</span></h3>\n<ul>\n";
        if (!c.errorCarga.empty())
            out << "<li>"
                << Tavexconst::rellenar(TRADUCIBLE("tavexrun", "Sin calificar: %1", ""), {textoHTML(c.errorCarga)})
                << "</li>\n";
        if (c.cargado()) {
            out << "<li>" << Tavexconst::rellenar(TRADUCIBLE("tavexrun", "%1 ciclos", ""), {std::to_string(c.ciclos)})
                << (c.terminado ? "" : TRADUCIBLE("tavexrun", " (detenida en el límite de ciclos)", ""));
            // The ratio is added only when relativoAutomatico gives one.
            if (const auto r = relativoAutomatico(c, e))
                out << Tavexconst::rellenar(TRADUCIBLE("tavexrun", ", %1 &times; la planificación automática", ""),
                                            {textoFijo(*r, 2)});
            out << Tavexconst::rellenar(
                       TRADUCIBLE("tavexrun", "; %1 operaciones por ciclo; ranuras ocupadas %2 %.", ""),
                       {textoFijo(c.porCiclo, 2), textoFijo(100 * c.ocupacion, 1)})
                << "</li>\n";
        }
        if (!c.hallazgo.empty())
            out << "<li>"
                << Tavexconst::rellenar(TRADUCIBLE("tavexrun", "Comprobador: %1", ""), {textoHTML(c.hallazgo)})
                << "</li>\n";
        if (c.veredicto == TVeredicto::Correcto)
            out << "<li>" << TRADUCIBLE("tavexrun", "Los registros y la memoria son los del programa secuencial.", "")
                << "</li>\n";
        // The count heads the list, and at most 50 differences follow, then how many more.
        if (!c.diferencias.empty())
            out << "<li>"
                << Tavexconst::rellenar(
                       TRADUCIBLE("tavexrun", "Valores distintos de los del programa secuencial (%1): %2", ""),
                       {std::to_string(c.diferencias.size()), textoHTML(textoDiferencias(c.diferencias, 50, true))})
                << "</li>\n";
        if (!c.ausentes.empty())
            out << "<li>"
                << Tavexconst::rellenar(TRADUCIBLE("tavexrun", "Instrucciones que deja fuera: %1", ""),
                                        {textoHTML(textoAusentes(c.ausentes))})
                << "</li>\n";
        out << "</ul></section>\n";
    }
    // The script goes last so that the table it sorts already exists when it runs.
    out << GUION << "</body>\n</html>\n";
}

}  // namespace tavexrun
