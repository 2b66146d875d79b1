// The application block of the summary page: the driven machine as it was sized and
// what the chosen unit gives it, row by row for each application type.
#include "selection_state/belt_weight.h"
#include "foundation/language.h"
#include "foundation/numbers.h"
#include "selection_state/records.h"
#include "summary/summary_rows.h"

namespace {

// A live reference to the working application, not a copy: the rows show whatever the record holds
// at the moment they are built.
const RecApplicazione& A()
{
    return ApplicazioneCorrente;
}

// Phrase key of numbered message `n`: Chiave(10) gives "RIASS E MORE MES 10". The bare numbers
// passed to Righe::Aggiungi below are such message numbers, not slots.
QString Chiave(int n)
{
    return QStringLiteral("RIASS E MORE MES ") + QString::number(n);
}

QString F(double valore, const char* maschera)
{
    return FormatoMaschera(valore, QLatin1String(maschera));
}

// Both values of a two-speed unit under the same mask, joined into one text by Coppia.
QString FormatoCoppia(double prima, double seconda, const char* maschera)
{
    return Coppia(F(prima, maschera), F(seconda, maschera));
}

// Phrase keys of the header by application type (1-14); none for the gate (4).
QString ChiaveIntestazione(int tipo)
{
    // Indexed by the type itself, so entry 0 is a filler and entry 4 is null on purpose. A new
    // type needs its entry here and a higher bound in the test below.
    static const char* const chiavi[15] = {
        nullptr,           "APP SOL ARG",         "APP SOL PIGNONE",     "APP SOL VITE",
        nullptr,           "APP TRASPORTATORE1",  "APP TRASPORTATORE2",  "APP TRAS NASTRO ORR",
        "APP TRAS NASTRO INC", "APP TRAS NASTRO COM", "APP TRAS CATENE ORR", "APP TRAS CATENE INC",
        "APP TRAS CATENE COM", "APP TRAS RULLIERA", "APP POS CIRCOLARI",
    };
    // The range test comes first, so a number outside 1 to 14 never reaches the array. Out of
    // range and null entry both give an empty key, which Intestazione takes as "compose the
    // caption".
    return tipo >= 1 && tipo <= 14 && chiavi[tipo] ? QLatin1String(chiavi[tipo]) : QString();
}

// Header row, in slot 15. With a phrase key the caption is the phrase, two blanks and the
// application code; without one (the gate, or an unknown type) group, type and code are strung
// together instead.
RigaRiassunto Intestazione()
{
    RigaRiassunto r;
    r.slot = 15;
    const QString chiave = ChiaveIntestazione(NumeroApplicazione);
    r.chiave = chiave;
    r.didascalia = chiave.isEmpty()
                       ? GruppoApplicazione + QStringLiteral("  ") + TipoApplicazione + QStringLiteral("  ") + CodiceApplicazione
                       : LeggiFrase(chiave, false) + QStringLiteral("  ") + CodiceApplicazione;
    // One blank rather than an empty text, since a row without a value counts as one to leave out.
    r.valore = QStringLiteral(" ");
    r.adattaDidascalia = true;
    return r;
}

// Weight per metre of a conveyor's belt or chain; no value (the row is left out) for a
// section without length.
QString MassaAlMetro(int tipo)
{
    const std::optional<double> peso = PesoNastroAlMetro(A(), tipo);
    // The weight is tested for presence, not for being zero. The empty text still goes into a row:
    // Righe::Aggiungi drops nothing, so the leaving out happens after these rows are returned.
    return peso ? F(*peso, "###") : QString();
}

// Appends rows to a vector owned by the caller, in call order. It keeps only a reference, so the
// vector must outlive it.
class Righe {
public:
    explicit Righe(std::vector<RigaRiassunto>& righe) : righe_(righe) {}

    // `chiaveAiuto` 0 means no separate help message and passes an empty key; the calls with
    // AiutoRiga::DaAltraChiave are the ones that give a number.
    void Aggiungi(int slot, int chiave, const QString& valore, const QString& unita,
                  AiutoRiga aiuto = AiutoRiga::DallaChiave, int chiaveAiuto = 0)
    {
        righe_.push_back(RigaMessaggio(slot, Chiave(chiave), valore, unita, aiuto,
                                       chiaveAiuto ? Chiave(chiaveAiuto) : QString()));
    }
    // A row whose caption is literal text: its phrase key stays empty, so nothing is looked up by
    // language.
    void Fissa(int slot, const QString& didascalia, const QString& valore, const QString& unita)
    {
        RigaRiassunto r;
        r.slot = slot;
        r.didascalia = didascalia;
        r.valore = valore;
        r.unita = unita;
        righe_.push_back(std::move(r));
    }

private:
    std::vector<RigaRiassunto>& righe_;
};

bool Tra(int n, int da, int a)
{
    return n >= da && n <= a;
}

} // namespace

// Builds the rows from the working globals, in ascending slot order; slots a type does not use are
// simply skipped. Type 9 with one speed and no transmission gives slots 15, 16, 18, 19, 20, 21,
// 23, 24, 25, 26 and 30. A type outside 1 to 14 gives the header alone.
std::vector<RigaRiassunto> RigheApplicazione()
{
    std::vector<RigaRiassunto> righe;
    righe.push_back(Intestazione());
    Righe r(righe);
    const RecApplicazione& a = A();
    const int t = NumeroApplicazione;
    // Two-speed polarity. In the slot 16 chain below the order matters: types 1 to 4 with one
    // speed are taken by the first branch, so the next two see only two-speed units.
    const bool due = PoliDueVelocita(StatoSelezione.Polarita);
    const QString& codice = CodiceApplicazione;
    // A 5 or a 6 anywhere in the application code turns on the transmission rows 27 to 29.
    const bool trasmissione = codice.contains(u'5') || codice.contains(u'6');
    const QString mm = QStringLiteral("mm");
    const QString kg = QStringLiteral("kg");
    const QString m = QStringLiteral("m");

    // 16: what the unit can move.
    if (Tra(t, 1, 4) && !due)
        r.Aggiungi(16, 1, F(MassaSollevabile, "####0"), kg);
    else if (Tra(t, 1, 3))
        r.Aggiungi(16, 1, F(MassaSollevabile, "###0"), kg, AiutoRiga::Nessuno);
    else if (t == 4)
        r.Fissa(16, QStringLiteral("Massa sollevabile max/min"), FormatoCoppia(MassaSollevabile, MassaSollevabile2, "###0"),
                kg);
    else if (Tra(t, 5, 6))
        r.Aggiungi(16, 2, F(CaricoTrasportabile, due ? "###0" : "####"), kg);
    else if (Tra(t, 7, 13))
        r.Aggiungi(16, 3, due ? F(CaricoTrasportabile2, "###") : F(CaricoTrasportabile, "####"),
                   a.TipoCarico == QLatin1String("2") ? kg : QStringLiteral("t/h"));
    else if (t == 14)
        r.Aggiungi(16, 86, due ? F(CaricoTrasportabile2, "###") : F(CaricoTrasportabile, "####"), kg);

    // 18: the speed the unit gives the machine.
    if (Tra(t, 1, 14)) {
        // Each base number is the one-speed caption and the next one its two-speed form: type 8
        // uses 8, or 9 with two speeds; type 2 uses 4 or 5.
        const int chiave = Tra(t, 1, 4) ? 4 : Tra(t, 5, 6) ? 6 : 8;
        const QString unita = t == 3    ? QStringLiteral("mm/s")
                              : t == 14 ? UnitaGiri()
                                        : QStringLiteral("m/s");
        r.Aggiungi(18, due ? chiave + 1 : chiave,
                   due ? FormatoCoppia(VelocitaSviluppata, VelocitaSviluppata2, "##0.0#") : F(VelocitaSviluppata, "####0.0#"),
                   unita);
    }

    // 19, 20: the machine's main dimension.
    switch (t) {
    case 1: r.Aggiungi(19, 10, F(a.Diametro, "####"), mm); break;
    case 2: r.Aggiungi(19, 12, F(a.Diametro, "####"), mm); break;
    // Own caption (11), but the help is that of message 10.
    case 3: r.Aggiungi(19, 11, F(a.Diametro, "####"), mm, AiutoRiga::DaAltraChiave, 10); break;
    case 5:
    case 6: r.Aggiungi(19, 13, F(a.MassaStruttura, "####"), kg); break;
    case 7: r.Aggiungi(19, 14, F(a.LunghezzaOrizzontale, "####"), m); break;
    case 8: r.Aggiungi(19, 14, F(a.LunghezzaInclinata, "####"), m); break;
    case 9: r.Aggiungi(19, 15, F(a.LunghezzaOrizzontale, "####"), m); break;
    case 10: r.Aggiungi(19, 16, F(a.LunghezzaOrizzontale, "####"), m); break;
    case 11: r.Aggiungi(19, 16, F(a.LunghezzaInclinata, "####"), m); break;
    case 12: r.Aggiungi(19, 17, F(a.LunghezzaOrizzontale, "####"), m); break;
    default: break;
    }
    if (t == 3)
        r.Aggiungi(20, 24, F(a.DiametroEsternoVite, "####"), mm);
    else if (t == 9)
        r.Aggiungi(20, 18, F(a.LunghezzaInclinata, "####"), m);
    else if (t == 12)
        r.Aggiungi(20, 19, F(a.LunghezzaInclinata, "####"), m);

    // 21: efficiency, load mass or friction.
    switch (t) {
    case 1: r.Aggiungi(21, 20, F(a.Rendimento, "####0.0##"), QString()); break;
    case 2: r.Aggiungi(21, 22, F(a.Rendimento, "####0.0##"), QString()); break;
    case 3: r.Aggiungi(21, 21, F(a.Rendimento, "####0.0##"), QString()); break;
    case 5:
    case 6: r.Aggiungi(21, 23, F(a.MassaCarico, "####"), kg); break;
    case 7: r.Aggiungi(21, 80, F(a.Attrito, "####0.0##"), mm); break;
    case 8:
    // Sections with an incline take AttritoInclinato; the combined types 9 and 12 show this one
    // alone, not Attrito as well.
    case 9: r.Aggiungi(21, 80, F(a.AttritoInclinato, "####0.0##"), mm); break;
    case 10: r.Aggiungi(21, 25, F(a.Attrito, "####0.0##"), QString()); break;
    case 11:
    case 12: r.Aggiungi(21, 25, F(a.AttritoInclinato, "####0.0##"), QString()); break;
    case 13: r.Aggiungi(21, 80, F(a.Attrito, "####0.0##"), mm, AiutoRiga::DaAltraChiave, 25); break;
    default: break;
    }

    // 22, 23: drum, rope, trolley and drive diameters.
    if (t == 1) {
        r.Aggiungi(22, 26, F(a.MassaTamburo, "####0.0"), kg);
        r.Aggiungi(23, 27, F(a.DiametroFune, "####0.0"), mm);
    } else if (Tra(t, 5, 6) && a.Carroponte != 0) {
        // Without the Carroponte flag types 5 and 6 have no slot 23 row.
        r.Aggiungi(23, 28, F(a.MassaCarrello, "####"), kg);
    } else if (Tra(t, 7, 9)) {
        // Diametro changes place with the type: slot 19 for types 1 to 3, slot 25 for 5 and 6,
        // slot 23 for 7 to 14.
        r.Aggiungi(23, 29, F(a.Diametro, "####"), mm);
    } else if (Tra(t, 10, 13)) {
        r.Aggiungi(23, 30, F(a.Diametro, "####"), mm);
    } else if (t == 14) {
        r.Aggiungi(23, 81, F(a.Diametro, "####"), mm);
    }

    // 24: pulleys, rolling lever, mass per metre, table mass.
    switch (t) {
    case 1:
        if (a.NumeroPulegge >= 1)
            r.Aggiungi(24, 31, F(a.NumeroPulegge, "####"), QString());
        break;
    case 5: r.Aggiungi(24, 32, F(a.RaggioAttrito, "###0.0##"), QString()); break;
    case 6: r.Aggiungi(24, 32, F(a.RaggioAttrito, "###0.0##"), QString(), AiutoRiga::UgualeDidascalia); break;
    case 7:
    case 8:
    case 9: r.Aggiungi(24, 33, MassaAlMetro(t), QStringLiteral("kg/m")); break;
    case 10:
    case 11:
    case 12: r.Aggiungi(24, 34, MassaAlMetro(t), QStringLiteral("kg/m")); break;
    case 14: r.Aggiungi(24, 82, F(a.MassaStruttura, "###"), kg); break;
    default: break;
    }

    // 25, 26: overhang and constraint, wheels, rollers, table.
    if (Tra(t, 1, 2)) {
        // The 2 is tested before the 3, so a code holding both shows caption 35 here. The test for
        // slot 26 is separate and still adds its row for the 3; a code with neither digit gets no
        // row in either slot.
        if (codice.contains(u'2'))
            r.Aggiungi(25, 35, F(a.Sbalzo, "####"), mm);
        else if (codice.contains(u'3'))
            r.Aggiungi(25, 36, F(a.Sbalzo, "####"), mm);
        if (codice.contains(u'3'))
            r.Aggiungi(26, 39, F(a.DistanzaVincolo, "####"), mm);
    } else if (Tra(t, 5, 6)) {
        r.Aggiungi(25, 37, F(a.Diametro, "###"), mm);
        r.Aggiungi(26, 40, F(a.DiametroAsse, "###"), mm);
    } else if (Tra(t, 7, 9)) {
        r.Aggiungi(25, 38, F(a.DiametroRotolamento, "###"), mm);
        r.Aggiungi(26, 41, F(a.DiametroAsse, "###"), mm);
    } else if (t == 14) {
        r.Aggiungi(25, 83, F(a.QuotaCarico, "###"), mm);
        // InclinazioneTempo serves two purposes: a time in seconds for type 14, and the slope in
        // degrees for the inclined types in slot 30.
        r.Aggiungi(26, 84, F(a.InclinazioneTempo, "###0.0"), QStringLiteral("s"));
    }

    // 27-29: the external transmission.
    if (Tra(t, 1, 14) && trasmissione) {
        r.Aggiungi(27, 42, F(a.DiametroRuotaCondotta, "####"), mm);
        r.Aggiungi(28, 43, F(a.DiametroRuotaMotrice, "####"), mm);
        r.Aggiungi(29, 44, F(a.RendimentoTrasmissione, t == 14 ? "##0.0#" : "###0.0#"), QString());
    }

    // 30: slope of an inclined section.
    if (t == 8 || t == 9 || t == 11 || t == 12)
        r.Aggiungi(30, 45, F(a.InclinazioneTempo, "###0.0"), QString(QChar(0x00B0)));
    return righe;
}
