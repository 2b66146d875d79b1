#pragma once

#include <QList>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QtGlobal>

#include "drawings/wmf_file.h"
#include "drawings/wmf_records.h"

// Writes a metafile record by record: a placeable file whose logical frame is
// `cornice`, mapped anisotropically, as the catalogue's templates are made.
// Coordinates are logical units (int16 in the file: values are clamped).
class CostruttoreWmf {
public:
    explicit CostruttoreWmf(const QRect& cornice, quint16 unitaPerPollice = 254);

    // Objects: each returns its slot in the object table, for Seleziona / Elimina.
    int Penna(quint32 colore, int larghezza = 0, quint16 stile = 0);
    int Pennello(quint32 colore);
    int PennelloVuoto();
    int Tratteggio(quint32 colore, quint16 tratteggio);
    int Carattere(int altezza, const QString& nome = QStringLiteral("Arial"), int peso = 400,
                  int inclinazione = 0);
    void Seleziona(int slot);
    void Elimina(int slot);

    void ColoreTesto(quint32 colore);
    void ColoreSfondo(quint32 colore);
    void ModoSfondo(quint16 modo);            // 1 transparent, 2 opaque
    void AllineamentoTesto(quint16 modo);     // TA_* flags
    void Rop2(quint16 modo);
    void ModoRiempimento(quint16 modo);       // 1 alternate, 2 winding
    void Finestra(const QRect& finestra);     // window origin and extent
    void Vista(const QRect& vista);           // viewport origin and extent

    void SpostaA(int x, int y);
    void LineaA(int x, int y);
    void Linea(int x1, int y1, int x2, int y2) { SpostaA(x1, y1); LineaA(x2, y2); }
    void Polilinea(const QList<QPoint>& punti);
    void Poligono(const QList<QPoint>& punti);
    void PoliPoligono(const QList<QList<QPoint>>& poligoni);
    void Rettangolo(const QRect& r);
    void RettangoloArrotondato(const QRect& r, int larghezzaAngolo, int altezzaAngolo);
    void Ellisse(const QRect& r);
    // Arc, chord and pie of the ellipse in `r`, counter-clockwise from the ray through
    // `inizio` to the ray through `fine`.
    void Arco(const QRect& r, const QPoint& inizio, const QPoint& fine);
    void Corda(const QRect& r, const QPoint& inizio, const QPoint& fine);
    void Torta(const QRect& r, const QPoint& inizio, const QPoint& fine);
    void Testo(int x, int y, const QString& testo);
    void TestoEsteso(int x, int y, const QString& testo, quint16 opzioni = 0, const QRect& rettangolo = {});
    void Record(quint16 funzione, const QByteArray& parametri);

    const FileWmf& File() const { return file_; }

private:
    int Oggetto(quint16 funzione, const QByteArray& parametri);
    void Ellittico(quint16 funzione, const QRect& r, const QPoint& inizio, const QPoint& fine);

    FileWmf file_;
    TabellaOggetti oggetti_;
};

// Text alignment flags.
namespace allineamento {
inline constexpr quint16 Sinistra = 0x0000;
inline constexpr quint16 Destra = 0x0002;
inline constexpr quint16 Centro = 0x0006;
inline constexpr quint16 Alto = 0x0000;
inline constexpr quint16 Basso = 0x0008;
inline constexpr quint16 LineaBase = 0x0018;
} // namespace allineamento
