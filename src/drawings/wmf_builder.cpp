/*
 * Builds a Windows metafile in memory: each call packs its arguments into the byte layout of one
 * record and appends it to file_. Records are played back in the order of the calls, so colours,
 * modes and selected objects must be set before the shapes that use them. The constructor writes
 * the placeable header, mapping mode, window and background mode ahead of everything else. Pens,
 * brushes and fonts are known by the slot number returned at creation, which Seleziona and Elimina
 * take.
 */
#include "drawings/wmf_builder.h"

#include <algorithm>

#include "drawings/cp1252.h"

namespace {

qint16 C(int v)
{
    // Coordinates are 16-bit in the file. Limiting them keeps an outlying point on its own side:
    // 40000 becomes 32767, where a plain cast would wrap to -25536.
    return static_cast<qint16>(std::clamp(v, -32768, 32767));
}

QByteArray Punti(const QList<QPoint>& punti)
{
    ScrittoreParametri s;
    for (const QPoint& p : punti)
        s.I16(C(p.x())).I16(C(p.y()));
    return s.byte;
}

// Rectangles go to the file bottom first: bottom, right, top, left.
ScrittoreParametri& Rett(ScrittoreParametri& s, const QRect& r)
{
    // QRect's right() and bottom() name the last cell inside, while the file wants the edge after
    // it: left 0 with width 100 has right() 99 and is written as 100.
    return s.I16(C(r.bottom() + 1)).I16(C(r.right() + 1)).I16(C(r.top())).I16(C(r.left()));
}

} // namespace

CostruttoreWmf::CostruttoreWmf(const QRect& cornice, quint16 unitaPerPollice)
{
    IntestazioneAldus a;
    a.sinistra = C(cornice.left());
    a.alto = C(cornice.top());
    a.destra = C(cornice.right() + 1);
    a.basso = C(cornice.bottom() + 1);
    a.unitaPerPollice = unitaPerPollice;
    file_.aldus = a;
    // The mode comes before the window because the fixed mapping modes ignore a window extent.
    Record(wmf::SetMapMode, ScrittoreParametri().U16(8).byte);   // MM_ANISOTROPIC
    Finestra(cornice);
    ModoSfondo(1);
}

int CostruttoreWmf::Oggetto(quint16 funzione, const QByteArray& parametri)
{
    Record(funzione, parametri);
    // The file does not store slot numbers: the player gives each new object the lowest free slot.
    // The table must therefore follow every creation and deletion record, or later selections
    // would pick the wrong object.
    const int slot = oggetti_.Crea(0);
    // The header needs the largest size the table ever reached, so deletions never lower this
    // number.
    file_.numeroOggetti = static_cast<quint16>(std::max(oggetti_.Dimensione(), int{file_.numeroOggetti}));
    return slot;
}

int CostruttoreWmf::Penna(quint32 colore, int larghezza, quint16 stile)
{
    return Oggetto(wmf::CreatePenIndirect, ParametriPenna({stile, C(larghezza), colore}));
}

int CostruttoreWmf::Pennello(quint32 colore)
{
    return Oggetto(wmf::CreateBrushIndirect, ParametriPennello({0, colore, 0}));
}

int CostruttoreWmf::PennelloVuoto()
{
    return Oggetto(wmf::CreateBrushIndirect, ParametriPennello({1, 0, 0}));
}

int CostruttoreWmf::Tratteggio(quint32 colore, quint16 tratteggio)
{
    return Oggetto(wmf::CreateBrushIndirect, ParametriPennello({2, colore, tratteggio}));
}

int CostruttoreWmf::Carattere(int altezza, const QString& nome, int peso, int inclinazione)
{
    CarattereWmf c;
    c.altezza = C(altezza);
    c.peso = C(peso);
    // Both angles get the same value, so the letters turn together with their line of text.
    c.inclinazione = C(inclinazione);
    c.orientamento = C(inclinazione);
    c.nome = nome;
    return Oggetto(wmf::CreateFontIndirect, ParametriCarattere(c));
}

void CostruttoreWmf::Seleziona(int slot)
{
    Record(wmf::SelectObject, ScrittoreParametri().U16(static_cast<quint16>(slot)).byte);
}

void CostruttoreWmf::Elimina(int slot)
{
    Record(wmf::DeleteObject, ScrittoreParametri().U16(static_cast<quint16>(slot)).byte);
    // Frees the slot for a later creation, after which the old number refers to the new object.
    // With slots 0 and 1 in use, deleting 0 makes the next object 0 again.
    oggetti_.Elimina(slot);
}

void CostruttoreWmf::ColoreTesto(quint32 colore) { Record(wmf::SetTextColor, ScrittoreParametri().U32(colore).byte); }
void CostruttoreWmf::ColoreSfondo(quint32 colore) { Record(wmf::SetBkColor, ScrittoreParametri().U32(colore).byte); }
void CostruttoreWmf::ModoSfondo(quint16 modo) { Record(wmf::SetBkMode, ScrittoreParametri().U16(modo).byte); }
void CostruttoreWmf::AllineamentoTesto(quint16 modo) { Record(wmf::SetTextAlign, ScrittoreParametri().U16(modo).byte); }
void CostruttoreWmf::Rop2(quint16 modo) { Record(wmf::SetROP2, ScrittoreParametri().U16(modo).byte); }
void CostruttoreWmf::ModoRiempimento(quint16 modo) { Record(wmf::SetPolyFillMode, ScrittoreParametri().U16(modo).byte); }

void CostruttoreWmf::Finestra(const QRect& finestra)
{
    // Metafile records hold the arguments of the matching GDI call in reverse, hence top before
    // left and height before width. The extents need no + 1, since width() and height() are
    // already full sizes.
    Record(wmf::SetWindowOrg, ScrittoreParametri().I16(C(finestra.top())).I16(C(finestra.left())).byte);
    Record(wmf::SetWindowExt, ScrittoreParametri().I16(C(finestra.height())).I16(C(finestra.width())).byte);
}

void CostruttoreWmf::Vista(const QRect& vista)
{
    Record(wmf::SetViewportOrg, ScrittoreParametri().I16(C(vista.top())).I16(C(vista.left())).byte);
    Record(wmf::SetViewportExt, ScrittoreParametri().I16(C(vista.height())).I16(C(vista.width())).byte);
}

void CostruttoreWmf::SpostaA(int x, int y) { Record(wmf::MoveTo, ScrittoreParametri().I16(C(y)).I16(C(x)).byte); }
void CostruttoreWmf::LineaA(int x, int y) { Record(wmf::LineTo, ScrittoreParametri().I16(C(y)).I16(C(x)).byte); }

void CostruttoreWmf::Polilinea(const QList<QPoint>& punti)
{
    Record(wmf::Polyline, ScrittoreParametri().I16(C(static_cast<int>(punti.size()))).byte + Punti(punti));
}

void CostruttoreWmf::Poligono(const QList<QPoint>& punti)
{
    Record(wmf::Polygon, ScrittoreParametri().I16(C(static_cast<int>(punti.size()))).byte + Punti(punti));
}

void CostruttoreWmf::PoliPoligono(const QList<QList<QPoint>>& poligoni)
{
    ScrittoreParametri s;
    s.U16(static_cast<quint16>(poligoni.size()));
    // All the point counts come before the first point, so the points are collected apart and
    // joined at the end. A triangle and a square give 2, 3, 4 and then seven points.
    QByteArray punti;
    for (const QList<QPoint>& p : poligoni) {
        s.U16(static_cast<quint16>(p.size()));
        punti += Punti(p);
    }
    Record(wmf::PolyPolygon, s.byte + punti);
}

void CostruttoreWmf::Rettangolo(const QRect& r)
{
    ScrittoreParametri s;
    Record(wmf::Rectangle, Rett(s, r).byte);
}

void CostruttoreWmf::RettangoloArrotondato(const QRect& r, int larghezzaAngolo, int altezzaAngolo)
{
    ScrittoreParametri s;
    // The corner size comes last in the GDI call and therefore first in the record, ahead of the
    // rectangle.
    s.I16(C(altezzaAngolo)).I16(C(larghezzaAngolo));
    Record(wmf::RoundRect, Rett(s, r).byte);
}

void CostruttoreWmf::Ellisse(const QRect& r)
{
    ScrittoreParametri s;
    Record(wmf::Ellipse, Rett(s, r).byte);
}

// Arc, chord and pie share one parameter layout and differ only in the function number. The end
// point is written before the start point, and the rectangle last.
void CostruttoreWmf::Ellittico(quint16 funzione, const QRect& r, const QPoint& inizio, const QPoint& fine)
{
    ScrittoreParametri s;
    s.I16(C(fine.y())).I16(C(fine.x())).I16(C(inizio.y())).I16(C(inizio.x()));
    Record(funzione, Rett(s, r).byte);
}

void CostruttoreWmf::Arco(const QRect& r, const QPoint& inizio, const QPoint& fine) { Ellittico(wmf::Arc, r, inizio, fine); }
void CostruttoreWmf::Corda(const QRect& r, const QPoint& inizio, const QPoint& fine) { Ellittico(wmf::Chord, r, inizio, fine); }
void CostruttoreWmf::Torta(const QRect& r, const QPoint& inizio, const QPoint& fine) { Ellittico(wmf::Pie, r, inizio, fine); }

void CostruttoreWmf::Testo(int x, int y, const QString& testo)
{
    TestoWmf t;
    t.x = C(x);
    t.y = C(y);
    // The text is stored as bytes in code page 1252, not as Unicode.
    t.byte = ACp1252(testo);
    Record(wmf::TextOut, ParametriTesto(wmf::TextOut, t));
}

void CostruttoreWmf::TestoEsteso(int x, int y, const QString& testo, quint16 opzioni, const QRect& rettangolo)
{
    TestoWmf t;
    t.x = C(x);
    t.y = C(y);
    t.opzioni = opzioni;
    // The record has room for a rectangle only when it is filled or clips the text; with neither
    // option the argument is ignored.
    if (opzioni & (kEtoOpaco | kEtoRitaglio))
        t.rettangolo = rettangolo;
    t.byte = ACp1252(testo);
    Record(wmf::ExtTextOut, ParametriTesto(wmf::ExtTextOut, t));
}

void CostruttoreWmf::Record(quint16 funzione, const QByteArray& parametri)
{
    // Every record passes through here, and its place in the list is its place in the playback.
    file_.record.push_back({funzione, parametri, false, 0});
}
