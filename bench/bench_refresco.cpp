// One after-cycle refresh of the superscalar execution window at the largest
// configuration (10 units of latency 100 per type, issue width 16: ROB of
// 6060 entries, stations of 1010), with the structures full.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QPixmap>
#include <QWindow>
#include <memory>
#include <string>

#include "codigo.h"
#include "generador.h"
#include "maquina_super.h"
#include "superescalar/frm_exe_super.h"

namespace {

// A loop of long dependence chains of every unit type, so every station and
// the reorder buffer fill up and stay full.
std::string programaLargo() {
    const char* cuerpo[] = {
        "ADD R2 R2 R3", "MULT R4 R4 R2", "ADDF F1 F1 F2", "MULTF F3 F3 F1",
        "LF F5 0(R2)",  "SF F3 8(R4)",   "ADDI R9 R0 #3", "SUBF F6 F6 F3",
    };
    std::string texto;
    int n = 0;
    std::string lineas;
    lineas += "        ADDI R7 R0 #1\n";
    ++n;
    for (int i = 0; i < 120; ++i, ++n) {
        lineas += i == 0 ? "BUCLE:  " : "        ";
        lineas += cuerpo[i % 8];
        lineas += '\n';
    }
    lineas += "        ADDI R7 R7 #1\n        BNE R7 R0 BUCLE\n";
    n += 2;
    return std::to_string(n) + "\n" + lineas;
}

struct Escenario {
    TCodigo codigo;
    TMaquinaSuper maquina;
    std::unique_ptr<TfrmExeSuper> ventana;

    Escenario() {
        codigo.cargarTexto(programaLargo());
        maquina.codigo = &codigo;
        for (int t = 0; t < NUM_TIPOS_UF; ++t) {
            maquina.numUF[t] = NUM_UF_MAX;
            maquina.latencia[t] = LATENCIA_MAX;
        }
        maquina.emision = EMISION_MAX;
        generador().fijarSemilla(1);
        maquina.reiniciar(true);
        ventana = std::make_unique<TfrmExeSuper>(nullptr, &maquina, nullptr);
        ventana->resize(1400, 860);
        ventana->show();
        // Until the reorder buffer is full.
        for (int i = 0; i < 20000 && maquina.rob.numElementos() < maquina.capacidadROB(); ++i) maquina.ejecutarCiclo();
        ventana->refrescar();
    }
};

Escenario& escenario() {
    static Escenario e;
    return e;
}

void BM_RefrescoSuperescalar(benchmark::State& estado) {
    Escenario& e = escenario();
    for (auto _ : estado) {
        estado.PauseTiming();
        e.maquina.ejecutarCiclo();
        estado.ResumeTiming();
        e.ventana->refrescar();
    }
    estado.counters["rob"] = e.maquina.rob.numElementos();
    int32_t enEstaciones = 0;
    for (int t = 0; t < NUM_TIPOS_UF; ++t) enEstaciones += e.maquina.er[t].size();
    estado.counters["estaciones"] = enEstaciones;
}
BENCHMARK(BM_RefrescoSuperescalar)->Unit(benchmark::kMillisecond);

// The refresh and then painting the whole window, as the screen would after a tick.
void BM_RefrescoYPintado(benchmark::State& estado) {
    Escenario& e = escenario();
    QPixmap lienzo(e.ventana->size());
    for (auto _ : estado) {
        estado.PauseTiming();
        e.maquina.ejecutarCiclo();
        estado.ResumeTiming();
        e.ventana->refrescar();
        e.ventana->render(&lienzo);
    }
}
BENCHMARK(BM_RefrescoYPintado)->Unit(benchmark::kMillisecond);

// The refresh and the repaint that follows it on screen: the event loop paints
// what the refresh marked as changed, in the rows in view.
class TContarPintados : public QObject {
public:
    int64_t n = 0;
    bool eventFilter(QObject* o, QEvent* ev) override {
        if (ev->type() == QEvent::Paint) ++n;
        return QObject::eventFilter(o, ev);
    }
};

void BM_RefrescoYRepintado(benchmark::State& estado) {
    Escenario& e = escenario();
    QCoreApplication::processEvents();
    TContarPintados contar;
    qApp->installEventFilter(&contar);
    for (auto _ : estado) {
        estado.PauseTiming();
        e.maquina.ejecutarCiclo();
        estado.ResumeTiming();
        e.ventana->refrescar();
        QCoreApplication::processEvents();
    }
    qApp->removeEventFilter(&contar);
    estado.counters["expuesta"] = e.ventana->windowHandle() && e.ventana->windowHandle()->isExposed();
    // Widgets painted per refresh: none would mean the window is not on the (offscreen) screen.
    estado.counters["pintados"] = benchmark::Counter(static_cast<double>(contar.n), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_RefrescoYRepintado)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
