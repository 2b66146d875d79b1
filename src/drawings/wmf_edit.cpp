/*
 * Hides, shows and recolours the elements of a metafile, edits its texts and grows its frame.
 * Hiding needs the whole history: PercorriElementi replays the records in order, following the
 * object table, the selected pen and brush and the saved states, to learn the colours each drawing
 * record gets. The other colour edits look at one record at a time, at the colour in its bytes or
 * at its hidden tag. The text edits decode a single record and rewrite its parameters.
 * AllargaCornice changes the placeable header and the window records together, on copies, so a
 * refusal changes nothing.
 */
#include "drawings/wmf_edit.h"

#include "drawings/cp1252.h"
#include "drawings/wmf_records.h"

#include <QRect>

#include <algorithm>
#include <cmath>
#include <functional>

namespace {

// What the device context holds that decides an element's colours.
struct StatoColori {
    int penna = -1;      // record index of the selected pen; -1 the default black pen
    int pennello = -1;   // of the selected brush; -1 the default white brush
    quint32 testo = kNero;
};

// Bounds the memory a file full of SaveDC records can claim: saves past this depth are not stored.
constexpr size_t kProfonditaMassima = 1024;   // saved states kept by SaveDC

// Shapes whose inside is painted with the selected brush. Arc and Polyline stay out: they have no
// inside, and counting the brush would hide a bare line for a fill it does not have.
bool Riempie(quint16 f)
{
    switch (f) {
    case wmf::Polygon: case wmf::PolyPolygon: case wmf::Rectangle: case wmf::RoundRect:
    case wmf::Ellipse: case wmf::Chord: case wmf::Pie:
        return true;
    default:
        return false;
    }
}

// Pattern brushes count too: selecting one must replace the earlier brush in the state, or later
// shapes would still be matched on the old brush's colour.
bool EPennello(quint16 f)
{
    return f == wmf::CreateBrushIndirect || f == wmf::CreatePatternBrush || f == wmf::DibCreatePatternBrush;
}

// Calls `visita` for every visible drawing record with the colours it is drawn in.
void PercorriElementi(const FileWmf& file,
                      const std::function<void(size_t indice, const std::vector<quint32>& colori)>& visita)
{
    TabellaOggetti oggetti;
    StatoColori stato;
    std::vector<StatoColori> salvati;
    std::vector<quint32> colori;
    for (size_t i = 0; i < file.record.size(); ++i) {
        const RecordWmf& r = file.record[i];
        if (r.nascosto)
            continue;
        LettoreParametri l(r.parametri);
        if (wmf::CreaOggetto(r.funzione)) {
            // The table holds record indexes, so a SelectObject leads from its slot back to the
            // record that created the object.
            oggetti.Crea(static_cast<int>(i));
        } else if (r.funzione == wmf::DeleteObject) {
            // The state keeps the creator's record index, not the slot, so deleting a selected pen
            // or reusing its slot does not alter the colour found for later elements.
            const quint16 slot = l.U16();
            if (l.ok)
                oggetti.Elimina(slot);
        } else if (r.funzione == wmf::SelectObject) {
            const quint16 slot = l.U16();
            const int creatore = l.ok ? oggetti.Valore(slot) : -1;
            if (creatore >= 0) {
                const quint16 tipo = file.record[static_cast<size_t>(creatore)].funzione;
                if (tipo == wmf::CreatePenIndirect)
                    stato.penna = creatore;
                else if (EPennello(tipo))
                    stato.pennello = creatore;
            }
        } else if (r.funzione == wmf::SetTextColor) {
            const quint32 c = l.U32();
            if (l.ok)
                stato.testo = c;
        } else if (r.funzione == wmf::SaveDC) {
            if (salvati.size() < kProfonditaMassima)
                salvati.push_back(stato);
        } else if (r.funzione == wmf::RestoreDC) {
            const qint16 n = l.I16();
            // -1 the last saved state, -2 the one before; a positive n the n-th saved.
            const qsizetype resto = n < 0 ? static_cast<qsizetype>(salvati.size()) + n : n - 1;
            // With three states saved, -1 gives index 2, -2 index 1 and a positive 1 index 0. The
            // restored state and those saved after it are then dropped. Zero gives -1 and is
            // ignored, like a number beyond the stack.
            if (l.ok && resto >= 0 && resto < static_cast<qsizetype>(salvati.size())) {
                stato = salvati[static_cast<size_t>(resto)];
                salvati.resize(static_cast<size_t>(resto));
            }
        } else if (wmf::Disegna(r.funzione)) {
            colori.clear();
            if (r.funzione == wmf::TextOut || r.funzione == wmf::ExtTextOut) {
                colori.push_back(SoloRgb(stato.testo));
            } else if (r.funzione == wmf::SetPixel) {
                if (const auto pos = PosizioneColore(r))
                    colori.push_back(SoloRgb(ColoreIn(r, *pos)));
            } else {
                // Pen first, then fill. A pen or brush that paints no colour adds none, so the
                // list can stay empty, and such an element matches no colour at all.
                if (stato.penna < 0) {
                    colori.push_back(kNero);
                } else if (const auto p = LeggiPenna(file.record[static_cast<size_t>(stato.penna)]); p && !p->Vuota()) {
                    colori.push_back(SoloRgb(p->colore));
                }
                if (Riempie(r.funzione)) {
                    if (stato.pennello < 0) {
                        colori.push_back(kBianco);
                    } else if (const auto b = LeggiPennello(file.record[static_cast<size_t>(stato.pennello)]);
                               b && b->Colorato()) {
                        colori.push_back(SoloRgb(b->colore));
                    }
                }
            }
            // The list is reused for the next element: a visitor must not keep a reference to it.
            visita(i, colori);
        }
    }
}

bool Chiaro(quint32 c)
{
    // Weighted brightness in thousandths, against the middle of the range. Pure green gives 587 *
    // 255 = 149685 and is light; pure red gives 76245 and is dark; a grey of 128 gives exactly
    // 128000 and is light.
    const int r = static_cast<int>(c & 0xFF), g = static_cast<int>((c >> 8) & 0xFF), b = static_cast<int>((c >> 16) & 0xFF);
    return 299 * r + 587 * g + 114 * b >= 128 * 1000;
}

} // namespace

int NascondiColore(FileWmf& file, quint32 colore)
{
    const quint32 cercato = SoloRgb(colore);
    std::vector<size_t> daNascondere;
    PercorriElementi(file, [&](size_t i, const std::vector<quint32>& colori) {
        for (const quint32 c : colori)
            if (c == cercato) {
                daNascondere.push_back(i);
                // One match is enough: an element whose pen and brush share the colour would
                // otherwise be counted twice.
                return;
            }
    });
    for (const size_t i : daNascondere) {
        file.record[i].nascosto = true;
        file.record[i].coloreNascosto = cercato;
    }
    return static_cast<int>(daNascondere.size());
}

int MostraColore(FileWmf& file, quint32 colore)
{
    int mostrati = 0;
    for (RecordWmf& r : file.record)
        if (r.nascosto && SoloRgb(r.coloreNascosto) == SoloRgb(colore)) {
            r.nascosto = false;
            r.coloreNascosto = 0;
            ++mostrati;
        }
    return mostrati;
}

int CambiaColore(FileWmf& file, quint32 vecchio, quint32 nuovo)
{
    int cambiati = 0;
    for (RecordWmf& r : file.record) {
        if (const auto pos = PosizioneColore(r); pos && SoloRgb(ColoreIn(r, *pos)) == SoloRgb(vecchio)) {
            ImpostaColoreIn(r, *pos, SoloRgb(nuovo));
            ++cambiati;
        }
        // A hidden shape takes its colours from pen and brush records elsewhere, so its tag has to
        // be changed on its own. Tags are not in the returned count.
        if (r.nascosto && SoloRgb(r.coloreNascosto) == SoloRgb(vecchio))
            r.coloreNascosto = SoloRgb(nuovo);
    }
    return cambiati;
}

int ConvertiBiancoNero(FileWmf& file)
{
    int cambiati = 0;
    for (RecordWmf& r : file.record) {
        const auto pos = PosizioneColore(r);
        if (!pos)
            continue;
        const quint32 c = SoloRgb(ColoreIn(r, *pos));
        quint32 nuovo = c;
        // A grey of 0xC0C0C0 becomes white as a fill, but black as a pen or text, where only exact
        // white stays white.
        switch (r.funzione) {
        case wmf::CreateBrushIndirect:
        case wmf::SetBkColor:
            nuovo = Chiaro(c) ? kBianco : kNero;
            break;
        default:   // pens, texts, pixels
            nuovo = c == kBianco ? kBianco : kNero;
            break;
        }
        if (nuovo != ColoreIn(r, *pos)) {
            ImpostaColoreIn(r, *pos, nuovo);
            ++cambiati;
        }
    }
    return cambiati;
}

std::vector<size_t> ElementiTesto(const FileWmf& file)
{
    std::vector<size_t> indici;
    for (size_t i = 0; i < file.record.size(); ++i)
        if (!file.record[i].nascosto && LeggiTesto(file.record[i]))
            indici.push_back(i);
    return indici;
}

std::optional<QString> TestoElemento(const RecordWmf& record)
{
    const std::optional<TestoWmf> t = LeggiTesto(record);
    if (!t)
        return std::nullopt;
    return DaCp1252(t->byte);
}

bool ImpostaTestoElemento(RecordWmf& record, const QString& testo)
{
    std::optional<TestoWmf> t = LeggiTesto(record);
    if (!t || testo.size() > kTestoMassimoWmf)
        return false;
    t->byte = ACp1252(testo);
    // The whole block is rebuilt, since in a TextOut the coordinates come after the text and move
    // with its length.
    record.parametri = ParametriTesto(record.funzione, *t);
    return true;
}

bool SpostaTestoElemento(RecordWmf& record, const QPointF& ancora)
{
    const std::optional<TestoWmf> t = LeggiTesto(record);
    if (!t)
        return false;
    const QPointF d = ancora - QPointF(t->x, t->y);
    // The places to write: byte offset and value.
    std::vector<std::pair<qsizetype, double>> valori;
    if (record.funzione == wmf::TextOut) {
        const int n = ParametroI16(record.parametri, 0);
        // A TextOut holds its count, the text padded to an even length, then y and x. With five
        // characters the text starts at byte 2, the pad is byte 7, y is at 8 and x at 10.
        const qsizetype o = 2 + n + n % 2;
        valori = {{o, ancora.y()}, {o + 2, ancora.x()}};
    } else {
        valori = {{0, ancora.y()}, {2, ancora.x()}};
        if (t->rettangolo) {   // stored left, top, right, bottom
            const QRect& r = *t->rettangolo;
            valori.insert(valori.end(), {{8, r.left() + d.x()}, {10, r.top() + d.y()}, {12, r.right() + d.x()},
                                         {14, r.bottom() + d.y()}});
        }
    }
    // Every value is tested before the first is written, so a refused move leaves no half-moved
    // record.
    if (!std::all_of(valori.begin(), valori.end(), [&](const auto& v) { return EntraInI16(v.second); }))
        return false;
    for (const auto& [o, v] : valori)
        ImpostaParametroI16(record.parametri, o, v);
    return true;
}

bool AllargaCornice(FileWmf& file, const QRectF& ingombro)
{
    if (ingombro.isNull())
        return true;
    const auto entra = [](const QRectF& r) {
        // Width and height are tested too, because the window extent is stored in 16 bits as well:
        // corners at -20000 and 20000 fit, their distance of 40000 does not.
        return EntraInI16(r.left()) && EntraInI16(r.top()) && EntraInI16(r.right()) && EntraInI16(r.bottom())
            && EntraInI16(r.width()) && EntraInI16(r.height());
    };
    // In whole units, outwards.
    const auto unione = [&](const QRectF& r) {
        const QRectF u = r.united(ingombro);
        return QRectF(QPointF(std::floor(u.left()), std::floor(u.top())), QPointF(std::ceil(u.right()), std::ceil(u.bottom())));
    };
    std::optional<QRectF> aldus;
    if (file.aldus) {
        const IntestazioneAldus& a = *file.aldus;
        // Normalized, because a header may store its corners swapped; a frame that grows is
        // written back in normal order.
        const QRectF vecchio = QRectF(QPointF(a.sinistra, a.alto), QPointF(a.destra, a.basso)).normalized();
        if (vecchio.contains(ingombro))
            return true;
        aldus = unione(vecchio);
        if (!entra(*aldus))
            return false;
    }
    // The window follows where it maps one to one (no viewport of its own) and starts
    // at the frame's corner, as the templates draw it; origin and extent records in pairs.
    const bool vista = std::any_of(file.record.begin(), file.record.end(),
                                   [](const RecordWmf& r) { return r.funzione == wmf::SetViewportExt; });
    std::vector<RecordWmf> record = file.record;
    std::optional<size_t> origine;
    for (size_t i = 0; i < record.size() && !vista; ++i) {
        QByteArray& p = record[i].parametri;
        if (p.size() < 4)
            continue;
        // Both window records store the vertical value first: y at byte 0, x at byte 2.
        const QPointF q(ParametroI16(p, 2), ParametroI16(p, 0));
        if (record[i].funzione == wmf::SetWindowOrg) {
            origine = i;
        } else if (record[i].funzione == wmf::SetWindowExt && origine && q.x() > 0 && q.y() > 0) {
            QByteArray& o = record[*origine].parametri;
            const QRectF finestra(QPointF(ParametroI16(o, 2), ParametroI16(o, 0)), QSizeF(q.x(), q.y()));
            // With a placeable header only a window starting at the header's stored corner follows
            // the frame; without one, any window that does not already hold the area grows.
            if (aldus ? finestra.topLeft() != QPointF(file.aldus->sinistra, file.aldus->alto) : finestra.contains(ingombro))
                continue;
            const QRectF nuova = unione(finestra);
            if (!entra(nuova))
                return false;
            // Origin and extent change together: a window at (0, 0) of 100 by 50 that must reach x
            // = -10 becomes origin (-10, 0) and extent 110 by 50.
            ImpostaParametroI16(o, 0, nuova.top());
            ImpostaParametroI16(o, 2, nuova.left());
            ImpostaParametroI16(p, 0, nuova.height());
            ImpostaParametroI16(p, 2, nuova.width());
        }
    }
    if (aldus) {
        // Past this point nothing can fail, so header and records are replaced together.
        IntestazioneAldus& a = *file.aldus;
        a.sinistra = static_cast<qint16>(aldus->left());
        a.alto = static_cast<qint16>(aldus->top());
        a.destra = static_cast<qint16>(aldus->right());
        a.basso = static_cast<qint16>(aldus->bottom());
    }
    file.record = std::move(record);
    return true;
}
