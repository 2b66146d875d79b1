/*
 * Turns one row of the selection grid into a selection record, or into an error message when the
 * row cannot be used. LeggiInformazioni reads the cells through Celle, with one set of columns for
 * gearmotors and another for the gear units PAM and HS, and fills the record from the row, the
 * wizard's state and a base record. AbilitaComPam separately settles which of a row's two motors
 * can be chosen and which one is active.
 */
#include "selection_wizard/ui/row_commit.h"

#include "foundation/numbers.h"
#include "foundation/language.h"
#include "selection_wizard/catalogue_sql.h"
#include "selection_wizard/grid_model.h"
#include "selection_wizard/typed_input.h"

namespace {

bool Riduttore(const QString& tipoIngresso)
{
    return tipoIngresso == QLatin1String("PAM") || tipoIngresso == QLatin1String("HS");
}

QString ColonnaMancante(const QString& colonna)
{
    return MessaggioProgramma("FORM1 AVV 5") + colonna;
}

// Cells of one row of the grid, found by column name.
class Celle {
public:
    // Keeps a reference to the grid, so the grid must outlive this object.
    Celle(const ModelloGriglia& g, int riga, bool riduttori) : g_(g), riga_(riga), riduttori_(riduttori) {}

    // The column, or -1. On the gear-unit grid the first column (the efficiency, which
    // the look-up of a quantity may match) never stands for a quantity.
    int Colonna(const QString& nome) const
    {
        if (!riduttori_)
            return g_.PosizionaColonna(nome);
        const int c = g_.PosizionaColonnaPAM_HS(nome);
        // Column 0 counts as missing as well as a negative one, so Esiste is false for both.
        return c < 1 ? -1 : c;
    }
    bool Esiste(const QString& nome) const { return Colonna(nome) >= 0; }
    QString Testo(const QString& nome) const { return g_.Testo(riga_, Colonna(nome)).trimmed(); }
    bool Vuota(const QString& nome) const { return g_.Valore(riga_, Colonna(nome)).isNull() || Testo(nome).isEmpty(); }
    // Does not test whether the column exists. Callers check it first with PrimaMancante or
    // Esiste, or use the overload with a default.
    float Numero(const QString& nome) const { return NumeroCampo(g_.Valore(riga_, Colonna(nome))); }
    // A number with a default for a missing column or an empty cell.
    float Numero(const QString& nome, float predefinito) const
    {
        return Esiste(nome) && !Vuota(nome) ? Numero(nome) : predefinito;
    }

private:
    const ModelloGriglia& g_;
    int riga_;
    bool riduttori_;
};

// The first absent column in the order of the list, which is the one named to the user; empty when
// all are there.
QString PrimaMancante(const Celle& celle, std::initializer_list<QString> colonne)
{
    for (const QString& c : colonne)
        if (!celle.Esiste(c))
            return c;
    return {};
}

LetturaRiga Errore(QString testo)
{
    LetturaRiga l;
    l.errore = std::move(testo);
    return l;
}

} // namespace

// ingressoCambiato at -1 means the input kind was switched because a row lacked the wanted motor.
// Passed in again, it first switches the kind back and then tests the new row. "S" without a
// compact motor gives "P" and -1; that result with a row that has one gives "S" and 0. Gear units
// return with their kind and flag unchanged.
MotoriRiga AbilitaComPam(const QString& tipoIngresso, qint16 ingressoCambiato, bool haCompatto, bool haIec)
{
    MotoriRiga m;
    m.tipoIngresso = tipoIngresso;
    m.ingressoCambiato = ingressoCambiato;
    if (Riduttore(tipoIngresso))
        return m;
    QString tipo = tipoIngresso;
    if (m.ingressoCambiato == -1) {
        m.ingressoCambiato = 0;
        tipo = tipo == QLatin1String("S") ? QStringLiteral("P") : QStringLiteral("S");
    }
    m.tipoIngresso = tipo;
    if (tipo == QLatin1String("S")) {
        m.compattoAbilitato = true;
        m.iecAbilitato = haIec;
        // The wanted motor is absent, so the other kind becomes active and -1 records the switch
        // for the next call.
        if (!haCompatto) {
            m.ingressoCambiato = -1;
            m.compattoAbilitato = false;
            m.iecAbilitato = true;
            m.tipoIngresso = QStringLiteral("P");
        }
    } else {
        m.compattoAbilitato = haCompatto;
        m.iecAbilitato = true;
        if (!haIec) {
            m.ingressoCambiato = -1;
            m.compattoAbilitato = true;
            m.iecAbilitato = false;
            m.tipoIngresso = QStringLiteral("S");
        }
    }
    return m;
}

// The last character of the catalogue type is a placeholder for the output form: "C412x" with form
// "A" gives "C412A". An empty type would give the form alone, so LeggiInformazioni refuses it
// beforehand.
QString TipoConForma(const QString& tipoCatalogo, const QString& formaUscita)
{
    return tipoCatalogo.left(tipoCatalogo.size() - 1) + formaUscita;
}

// Each check that fails returns a fresh result from Errore, so a half-filled record never reaches
// the caller. Columns are checked before their cells are read, and valida is set only at the end.
LetturaRiga LeggiInformazioni(const ModelloGriglia& griglia, int riga, const RecSelezione& base,
                              const RecStatoSelezione& stato)
{
    if (riga < 1 || riga > griglia.Righe())
        return Errore(MessaggioProgramma("FORM1 AVV 6"));
    const bool riduttori = Riduttore(stato.TipoIngresso);
    const Celle celle(griglia, riga, riduttori);
    LetturaRiga l;
    RecSelezione& r = l.riga;
    // Copied before the other assignments, so fields that the row does not supply keep the values
    // of base.
    r = base;
    r.TipoIngresso = stato.TipoIngresso;
    r.FormaUscita = stato.FormaUscita;
    r.RigaGriglia = static_cast<qint16>(riga);
    r.NumeroStadi = stato.NumeroStadi;

    QString colonnaTipo;
    if (!riduttori) {
        // Only 60 selects the 60 Hz columns; another frequency reads the plain ones.
        const bool a60 = stato.FrequenzaRete == 60;
        const QString n2 = a60 ? QStringLiteral("n260") : QStringLiteral("n2");
        const QString m2 = a60 ? QStringLiteral("M260") : QStringLiteral("M2");
        const QString fs = a60 ? QStringLiteral("Fs60") : QStringLiteral("Fs");
        const QString n1 = a60 ? QStringLiteral("n160") : QStringLiteral("n1");
        const bool compatto = stato.TipoIngresso == QLatin1String("S");
        // The type column bears the name of the series, with a 1 added for the IEC motor: "KZ" is
        // read from "KZ" or from "KZ1".
        colonnaTipo = compatto ? stato.Serie : stato.Serie + QLatin1Char('1');
        const QString codice = compatto ? QStringLiteral("SM") : QStringLiteral("P");
        const QString motore = compatto ? QStringLiteral("Motcom") : QStringLiteral("Motpam");
        if (const QString m = PrimaMancante(celle, {n2, m2, fs, QStringLiteral("i"), n1, colonnaTipo, codice, motore});
            !m.isEmpty())
            return Errore(ColonnaMancante(m));
        if (celle.Vuota(n2))
            return Errore(MessaggioProgramma("FORM1 AVV 7"));
        // A row may offer only the other motor, and then it cannot be committed for this input
        // kind.
        if (celle.Vuota(motore))
            return Errore(MessaggioProgramma("FORM1 AVV 8"));
        r.N2 = celle.Numero(n2);
        r.M2 = celle.Numero(m2);
        r.Fs = celle.Numero(fs);
        r.Rapporto = celle.Numero(QStringLiteral("i"));
        r.Rn2 = celle.Numero(QStringLiteral("Rn2"), 0);
        r.Rendimento = celle.Numero(QStringLiteral("Rendimento"), 0.9F);
        r.N1 = celle.Numero(n1);
        // A two-speed power such as "0.55 / 0.37" is not a single number, so the power of the
        // first pole set is taken from its own field.
        r.Kw1 = NumeroCampo(stato.Potenza.contains(u'/') ? stato.PotenzaPrimaPolarita : stato.Potenza);
        // For "2/4/6" the second-speed fields are not read and stay as in base.
        if (stato.Polarita != QLatin1String("2/4/6")) {
            const QString n1b = QStringLiteral("n1'"), n2b = QStringLiteral("n2'"), m2b = QStringLiteral("M2'"),
                          fsb = QStringLiteral("Fs'");
            if (const QString m = PrimaMancante(celle, {n1b, n2b, m2b, fsb}); !m.isEmpty())
                return Errore(ColonnaMancante(m));
            r.N1Bis = celle.Numero(n1b);
            r.N2Bis = celle.Numero(n2b);
            r.M2Bis = celle.Numero(m2b);
            r.FsBis = celle.Numero(fsb);
            // Other series leave RendimentoBis as it was in base.
            if (stato.Serie == QLatin1String("KZ"))
                r.RendimentoBis = celle.Numero(QStringLiteral("Rendimento'"), 0.6F);
        }
        r.AdattatoreIngresso = celle.Testo(codice);
        r.Motore = celle.Testo(motore);
    } else {
        colonnaTipo = QStringLiteral("size");
        if (const QString m = PrimaMancante(celle, {QStringLiteral("n2"), QStringLiteral("i"), colonnaTipo}); !m.isEmpty())
            return Errore(ColonnaMancante(m));
        if (celle.Vuota(QStringLiteral("n2")))
            return Errore(MessaggioProgramma("FORM1 AVV 7"));
        const float valore = NumeroCampo(stato.ValoreCoppiaPotenza);
        r.N2 = celle.Numero(QStringLiteral("n2"));
        // A quantity without a column takes the typed torque or power: with 5.5 typed and no kW1
        // column, Kw1 becomes 5.5. An existing column is used even when its cell is empty.
        r.M2 = celle.Esiste(QStringLiteral("M2")) ? celle.Numero(QStringLiteral("M2")) : valore;
        r.Kw1 = celle.Esiste(QStringLiteral("kW1")) ? celle.Numero(QStringLiteral("kW1")) : valore;
        r.Fs = celle.Esiste(QStringLiteral("Fs")) ? celle.Numero(QStringLiteral("Fs")) : 1.0F;
        r.Rapporto = celle.Numero(QStringLiteral("i"));
        r.Rn2 = celle.Numero(QStringLiteral("Rn2"), 0);
        r.Rn1 = celle.Numero(QStringLiteral("Rn1"), 0);
        // Looked up on the grid itself, because the efficiency sits in the first column, which
        // Celle reports as missing.
        const int rd = griglia.PosizionaColonnaPAM_HS(QStringLiteral("RD"));
        r.Rendimento = rd < 0 ? 0.95F : NumeroCampo(griglia.Valore(riga, rd));
    }

    const QString tipo = celle.Testo(colonnaTipo);
    if (tipo.isEmpty())
        return Errore(MessaggioProgramma("FORM1 AVV 9"));
    r.Tipo = tipo;
    r.TipoForma = TipoConForma(tipo, stato.FormaUscita);
    l.valida = true;
    return l;
}
