/*
 * Composes the data panels and comparison labels as text columns of equal width. Componi chooses
 * the columns for the list, and Composizione fetches each value, measures the widest and appends
 * the padded text to the heading, the two selection rows and the labels of stored series. Text is
 * only ever appended, so the captions must be emptied or cut back before a pass. The prices are
 * converted just before the last column, because that column reads the converted result.
 */
#include "data_panel/panel_rows.h"

#include "data_panel/relative_prices.h"
#include "foundation/environment.h"
#include "foundation/jet_functions.h"
#include "foundation/language.h"
#include "foundation/numbers.h"

#include <cmath>
#include <functional>
#include <vector>

namespace {

// Tells a column function whether its row is a current selection or a stored one, since the type
// and Rn1 columns treat the two differently.
enum class Fonte { Selezione, Confronto };

// The text of a column for one row; `serie` is the series the row belongs to.
using Campo = std::function<QString(const RecSelezione& riga, Fonte fonte, const QString& serie)>;

// A column without a field function gives empty text for every row. The mask applies to numbers
// only, so text columns can carry it too.
struct Colonna {
    QString intestazione;
    Campo campo;
    bool maschera = false;
    bool forza = false;     // appended to the comparison labels even when empty (the spacer)
};

// A compared value and the SerieConfrontate entry whose label receives it (6: none).
struct Confrontato {
    QString valore;
    // Slots that no series fills keep entry 6, whose label is the hidden one, so their text never
    // reaches a visible label.
    int voce = 6;
};

// Only the first four compared values are measured and written, although five can be collected.
constexpr int LabelDisegnati = 4;

class Composizione {
public:
    Composizione(EtichettePannello& etichette, std::array<QString, 4>& righe) : etichette_(etichette), righe_(righe)
    {
        // The list is fixed when the object is built, in entry order, so SerieConfrontate must be
        // up to date by then. Entries without a series or with an unknown code are left out.
        for (int voce = 1; voce <= 5; ++voce) {
            const QString& serie = SerieConfrontate[static_cast<size_t>(voce)].Serie;
            const int riga = PrimaRigaConfronto(serie);
            if (!serie.isEmpty() && riga != 0)
                confrontate_.push_back({voce, riga});
        }
        spazio_ = StatoSelezione.Polarita == QLatin1String("2/4/6") ? 2 : 1;
    }

    // The compared rows that hold a stored selection.
    template <class Azione>
    void PerOgniConfrontoValido(Azione azione) const
    {
        // Rows that are not valid are passed over, so no price conversion runs on them.
        for (const auto& [voce, riga] : confrontate_)
            if (RigheConfronto[static_cast<size_t>(riga)].Valida == -1)
                azione(riga);
    }

    void Aggiungi(const Colonna& c)
    {
        // A row that is not valid yields empty text, which is still padded below, so the panel
        // lines keep the same length.
        QString primaria = Valore(c, RigheSelezione[1], Fonte::Selezione, StatoSelezione.Serie);
        QString seconda = Valore(c, RigheSelezione[2], Fonte::Selezione, StatoSelezione.Serie);
        std::array<Confrontato, 5> confrontati{};
        size_t n = 0;
        for (const auto& [voce, riga] : confrontate_) {
            if (n == confrontati.size())
                break;
            const QString& serie = SerieConfrontate[static_cast<size_t>(voce)].Serie;
            confrontati[n++] = {Valore(c, RigheConfronto[static_cast<size_t>(riga)], Fonte::Confronto, serie), voce};
        }
        // Masking comes before measuring because it changes the length: "12" becomes "12.0".
        if (c.maschera) {
            primaria = MascheraUnDecimale(primaria);
            seconda = MascheraUnDecimale(seconda);
            for (Confrontato& v : confrontati)
                v.valore = MascheraUnDecimale(v.valore);
        }
        // With heading "n2", values "46.7" and "9.3" and a spacing of 2, the widest text has 4
        // characters and each piece is padded on the left to 6.
        qsizetype w = qMax(c.intestazione.size(), qMax(primaria.size(), seconda.size()));
        for (int k = 0; k < LabelDisegnati; ++k)
            w = qMax(w, confrontati[static_cast<size_t>(k)].valore.size());
        const qsizetype campo = w + spazio_;
        righe_[1] += c.intestazione.rightJustified(campo);
        righe_[2] += primaria.rightJustified(campo);
        righe_[3] += seconda.rightJustified(campo);
        for (int k = 0; k < LabelDisegnati; ++k) {
            const Confrontato& v = confrontati[static_cast<size_t>(k)];
            // An empty value adds nothing, so a listed series whose row is not valid gains only
            // the spacer and not a run of blanks for each column.
            if (v.valore.isEmpty() && !c.forza)
                continue;
            etichette_.Etichetta(SerieConfrontate[static_cast<size_t>(v.voce)].Etichetta).testo +=
                v.valore.rightJustified(campo);
        }
    }

private:
    static QString Valore(const Colonna& c, const RecSelezione& r, Fonte fonte, const QString& serie)
    {
        return r.Valida == -1 && c.campo ? c.campo(r, fonte, serie) : QString();
    }

    EtichettePannello& etichette_;
    std::array<QString, 4>& righe_;
    std::vector<std::pair<int, int>> confrontate_;   // entry of SerieConfrontate, its first row
    int spazio_ = 2;
};

QString Numero(float valore)
{
    return TestoNumero(valore);
}

// The type column: the series-A rule for the selection rows of series A and for the
// stored row of series A.
QString Tipo(const RecSelezione& r, Fonte fonte, const QString& serie)
{
    // A selection row of series A without a type shows its second form alone, while a stored row
    // without a type stays empty.
    if (fonte == Fonte::Selezione)
        return StatoSelezione.Serie == QLatin1String("A") ? TipoConSecondaForma(r) : r.TipoForma;
    return serie == QLatin1String("A") && !r.TipoForma.isEmpty() ? TipoConSecondaForma(r) : r.TipoForma;
}

QString Prezzo(const RecSelezione& r, Fonte, const QString&)
{
    return TestoPercentuale(r);
}

// Heading and values are empty, so its width is just the spacing: one or two blanks between the
// figures and the type.
const Colonna Spaziatore{QString(), {}, false, true};

void Componi(EtichettePannello& etichette, bool riduttori)
{
    std::array<QString, 4>& righe = riduttori ? etichette.riduttori : etichette.motoriduttori;
    // With no valid primary or second row the captions are left as they are, and no price is
    // converted.
    if (RigheSelezione[1].Valida == 0 && RigheSelezione[2].Valida == 0)
        return;
    Composizione c(etichette, righe);
    // These helpers turn a pointer to a record field into a column function, so a column needs
    // only a heading and a field.
    const auto numero = [](float RecSelezione::*campo) {
        return [campo](const RecSelezione& r, Fonte, const QString&) { return Numero(r.*campo); };
    };
    const auto testo = [](QString RecSelezione::*campo) {
        return [campo](const RecSelezione& r, Fonte, const QString&) { return r.*campo; };
    };

    if (!riduttori) {
        // Any pole set other than "2/4/6" has two speeds, and each speed-dependent figure then
        // gets a second, primed column.
        const bool dueVelocita = StatoSelezione.Polarita != QLatin1String("2/4/6");
        c.Aggiungi({QStringLiteral("n2"), numero(&RecSelezione::N2), true});
        if (dueVelocita)
            c.Aggiungi({QStringLiteral("n2'"), numero(&RecSelezione::N2Bis), true});
        c.Aggiungi({QStringLiteral("M2"), numero(&RecSelezione::M2), true});
        if (dueVelocita)
            c.Aggiungi({QStringLiteral("M2'"), numero(&RecSelezione::M2Bis), true});
        c.Aggiungi({QStringLiteral("S"), numero(&RecSelezione::Fs), true});
        if (dueVelocita)
            c.Aggiungi({QStringLiteral("S'"), numero(&RecSelezione::FsBis), true});
        c.Aggiungi({QStringLiteral("Rn2"), numero(&RecSelezione::Rn2), false});
        c.Aggiungi(Spaziatore);
        c.Aggiungi({QStringLiteral(" "), Tipo, true});
        c.Aggiungi({QStringLiteral("i"), numero(&RecSelezione::Rapporto), true});
        c.Aggiungi({QStringLiteral(" "), testo(&RecSelezione::AdattatoreIngresso), true});
        c.Aggiungi({LeggiMessaggio(QStringLiteral("FORM1 STAB LAB1"), false), testo(&RecSelezione::Motore), true});
    } else {
        c.Aggiungi({QStringLiteral("n2"), numero(&RecSelezione::N2), true});
        c.Aggiungi({QStringLiteral("M2"), numero(&RecSelezione::M2), true});
        c.Aggiungi({QStringLiteral("S"), numero(&RecSelezione::Fs), true});
        c.Aggiungi({QStringLiteral("Rn1"),
                    [](const RecSelezione& r, Fonte fonte, const QString&) {
                        const QString t = Numero(r.Rn1);
                        // A zero Rn1 is left blank for the current selection, but a stored row
                        // shows "0".
                        return fonte == Fonte::Selezione && t == QLatin1String("0") ? QString() : t;
                    },
                    false});
        c.Aggiungi({QStringLiteral("Rn2"), numero(&RecSelezione::Rn2), false});
        c.Aggiungi(Spaziatore);
        c.Aggiungi({StatoSelezione.Serie, Tipo, true});
        c.Aggiungi({QStringLiteral("i"), numero(&RecSelezione::Rapporto), true});
    }

    // Both selection rows and the valid stored rows must be converted before the price column is
    // added, or it would show prices not yet converted.
    TrasformaPrezziPercentuale(1);
    TrasformaPrezziPercentuale(2);
    c.PerOgniConfrontoValido([](int riga) { TrasformaPrezziPercentualeSerie(riga); });
    c.Aggiungi({LeggiMessaggio(QStringLiteral("FORM1 STAB LAB2"), false), Prezzo, false});
}

} // namespace

void VisualizzaRighe(EtichettePannello& etichette)
{
    Componi(etichette, false);
}

void VisualizzaRighePAM_HS(EtichettePannello& etichette)
{
    Componi(etichette, true);
}

QString MascheraUnDecimale(const QString& testo)
{
    // A number as the system writes it: its own decimal mark, no thousands separator.
    QString t = testo.trimmed();
    // Blank text is returned unchanged, so an empty cell does not turn into a zero.
    if (t.isEmpty())
        return testo;
    if (SeparatoreDecimale != QLatin1String("."))
        t.replace(SeparatoreDecimale, QStringLiteral("."));
    bool numero = false;
    const double valore = t.toDouble(&numero);
    if (!numero || !std::isfinite(valore))
        return testo;
    QString formato = FormatJet(valore, QStringLiteral("####0.0")).toString();
    formato.replace(u'.', SeparatoreDecimale);
    return formato;
}

QString TipoConSecondaForma(const RecSelezione& riga)
{
    const QString& tipo = riga.TipoForma;
    // The empty case has to leave first, because back() needs at least one character.
    if (tipo.isEmpty())
        return riga.SecondaForma;
    // The second form goes in before the last character: type "AB1" with second form "X" gives
    // "ABX1".
    return tipo.chopped(1) + riga.SecondaForma + tipo.back();
}
