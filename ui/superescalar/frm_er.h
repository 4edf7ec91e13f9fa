#pragma once
// TfrmER: the reservation-station list of one unit type.

#include <vector>

#include "comun/frm_plegable.h"

class TMaquinaSuper;

// Rows of a station as last refreshed; texts are formatted when drawn.
class TModeloER : public TModeloRejilla {
    Q_OBJECT
public:
    struct Fila {
        bool ocupada = false;
        int32_t id = 0, Qj = -1, Qk = -1, A = -1, rob = -1;
        float Vj = 0.0f, Vk = 0.0f;
        bool operator==(const Fila&) const = default;
    };

    explicit TModeloER(QObject* padre = nullptr);
    void fijarFilas(int filas);
    // Replaces the rows and tells the views which ones changed.
    void actualizar(const std::vector<Fila>& nuevas);

    int numFilas() const override { return static_cast<int>(filas_.size()) + 1; }
    int numColumnas() const override { return 7; }
    QString celda(int col, int fila) const override;
    QColor fondo(int col, int fila) const override;

    TMaquinaSuper* maquina = nullptr;

private:
    std::vector<Fila> filas_;
};

class TfrmER : public TfrmPlegable {
    Q_OBJECT
public:
    explicit TfrmER(QWidget* padre = nullptr);

    void configurar(TMaquinaSuper* maquina, int tipo, const QString& titulo);
    void refrescar();
    QString grdERMouseMove(int col, int fila) const;

    TRejilla* grdER;
    TModeloER* modelo;

private:
    TMaquinaSuper* maquina_ = nullptr;  // not owned
    int tipo_ = 0;
    std::vector<TModeloER::Fila> filas_;
};
