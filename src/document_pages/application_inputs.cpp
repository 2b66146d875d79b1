/*
 * Writes the application part of a page from the global current application: a heading, the input
 * lines that apply to its number, and then the results block, which another function writes. A
 * small line writer holds the row cursor; each line written moves it on, so lines that do not
 * apply leave no gap. Values are turned into text with their units before they reach it. The
 * cursor is handed on by reference, so the results start right under the inputs. Fonts are set on
 * the canvas and stay in force until changed, which makes the order of titles and lines matter.
 */
#include "document_pages/application_blocks.h"

#include <cstdlib>

#include "selection_state/belt_weight.h"
#include "foundation/language.h"

namespace {

const QString kArial = QStringLiteral("Arial");

// The application number is the index, so the order of the table must follow the numbering. Slots
// 0 and 4 are empty and numbers outside 1 to 14 are refused before the access; the caller then
// builds the heading from the group and type.
const char* ChiaveIntestazione(int applicazione)
{
    static const char* const chiavi[] = {
        nullptr, "APP SOL ARG", "APP SOL PIGNONE", "APP SOL VITE", nullptr, "APP TRASPORTATORE1",
        "APP TRASPORTATORE2", "APP TRAS NASTRO ORR", "APP TRAS NASTRO INC", "APP TRAS NASTRO COM",
        "APP TRAS CATENE ORR", "APP TRAS CATENE INC", "APP TRAS CATENE COM", "APP TRAS RULLIERA",
        "APP POS CIRCOLARI"};
    return applicazione >= 1 && applicazione <= 14 ? chiavi[applicazione] : nullptr;
}

// The unit brings its own leading blank, so 250 with " mm" prints as "= 250 mm" and an empty unit
// leaves nothing behind the number. It is read as UTF-8 because of the degree sign.
QString Valore(const QString& numero, const char* unita)
{
    return QStringLiteral("= ") + numero + QString::fromUtf8(unita);
}

QString Valore(float numero, const char* unita)
{
    return Valore(TestoNumeroPagina(numero), unita);
}

// Keeps whole numbers on the integer formatting; without this overload a qint16 would be converted
// to float.
QString Valore(qint16 numero, const char* unita)
{
    return Valore(TestoNumeroPagina(int(numero)), unita);
}

// A derived value that divides by a section length. A length of 0 (data the sizing
// would not have accepted) leaves the value blank instead of printing an infinity.
QString Quoziente(double dividendo, double divisore, const char* unita, const QString& maschera = {})
{
    if (divisore == 0)
        return {};
    // The division is done in double and narrowed only for printing. Without a mask the number
    // gets the page's usual format.
    const auto valore = static_cast<float>(dividendo / divisore);
    return Valore(maschera.isEmpty() ? TestoNumeroPagina(valore) : TestoMaschera(valore, maschera), unita);
}

// The weight per metre of a conveyor's belt or chain, by the rule the window stored it
// with; blank for a section without length.
QString PesoAlMetro(const RecApplicazione& a, int numero)
{
    const std::optional<double> peso = PesoNastroAlMetro(a, numero);
    return peso ? Valore(static_cast<float>(*peso), " kg/m") : QString();
}

// Widest heading allowed from x 100, so it ends by x 1060.
constexpr int kSpazioIntestazione = 960;

// Writes lines downwards and keeps the current row. Rows count 0.48 each under the top offset, so
// a line's 100 rows are 48 units: with an offset of 200, row 0 lies at y -200 and row 100 at -248.
// The offset must be given as a magnitude, without the sign of the page's y.
class Righe {
public:
    Righe(TelaPagina& tela, int sopra) : tela_(tela), sopra_(sopra) {}

    int riga = 0;
    int Y(int r) const { return YRiga(r, sopra_); }

    // The caption is held to the room before the value column, so a long translation cannot run
    // into the value.
    void Riga(const char* chiave, const QString& valore)
    {
        tela_.ScriviEntro(100, Y(riga), LeggiMessaggio(QString::fromLatin1(chiave), false), SpazioDidascaliaApplicazione());
        tela_.Scrivi(XColonna(ColonnaValoriApplicazione), Y(riga), valore);
        riga += 100;
    }

    // The rotary table's speed in min with its raised "-1".
    void RigaGiri(const char* chiave, const QString& valore, bool dueVelocita)
    {
        tela_.ScriviEntro(100, Y(riga), LeggiMessaggio(QString::fromLatin1(chiave), false), SpazioDidascaliaApplicazione());
        const int x = XColonna(ColonnaValoriApplicazione);
        tela_.Scrivi(x, Y(riga), valore);
        // Ten rows less raise the exponent by 4.8 units above the line. It needs the value's text
        // to find its place behind it.
        ScriviEsponente(tela_, x, Y(riga - 10), valore, dueVelocita ? 15 : 18, QStringLiteral("-1"));
        riga += 100;
    }

    // Leaves the large bold font set and the row where it was; the caller must move on and choose
    // the text font before writing lines.
    void Titolo(const char* chiave)
    {
        tela_.Font(kArial, 40, 700);
        tela_.Scrivi(350, Y(riga), LeggiMessaggio(QString::fromLatin1(chiave), false));
    }

private:
    TelaPagina& tela_;
    int sopra_;
};

// Both ends belong to the range.
bool Tra(int n, int da, int a)
{
    return n >= da && n <= a;
}

// The steps below run in a fixed order and each picks its line by application number, so a new
// application has to be added to each step that concerns it. Number 4 and numbers outside 1 to 14
// match none of them and write nothing.
void RigheIngresso(Righe& r, int n)
{
    const RecApplicazione& a = ApplicazioneCorrente;
    const QString& codice = CodiceApplicazione;
    // Any polarity other than exactly "2/4/6" counts as two speeds; this chooses both the caption
    // and the text of the speed.
    const bool dueVelocita = a.Polarita != QLatin1String("2/4/6");
    // With load type "1" the conveyors' load is printed as a flow in t/h, otherwise as a mass in
    // kg.
    const bool portata = a.TipoCarico == QLatin1String("1");
    // A 5 or a 6 anywhere in the application code stands for an external transmission, whose
    // wheels and efficiency then get their own lines.
    const bool trasmissione = codice.contains(u'5') || codice.contains(u'6');
    const bool sollevamento = Tra(n, 1, 3);
    // Two speeds share one value, higher field first: 2 and 1 give "2 / 1".
    const QString velocita = dueVelocita ? TestoNumeroPagina(a.Velocita) + QStringLiteral(" / ") +
                                               TestoNumeroPagina(a.VelocitaMinima)
                                         : TestoNumeroPagina(a.Velocita);

    // 1: the main dimension or mass, or the section length.
    switch (n) {
    case 1: r.Riga("RIASS E MORE MES 10", Valore(a.Diametro, " mm")); break;
    case 2: r.Riga("RIASS E MORE MES 12", Valore(a.Diametro, " mm")); break;
    case 3: r.Riga("RIASS E MORE MES 11", Valore(a.Diametro, " mm")); break;
    case 5: case 6: r.Riga("RIASS E MORE MES 13", Valore(a.MassaStruttura, " kg")); break;
    case 7: r.Riga("RIASS E MORE MES 14", Valore(a.LunghezzaOrizzontale, " m")); break;
    case 8: r.Riga("RIASS E MORE MES 14", Valore(a.LunghezzaInclinata, " m")); break;
    case 9: r.Riga("RIASS E MORE MES 15", Valore(a.LunghezzaOrizzontale, " m")); break;
    case 10: r.Riga("RIASS E MORE MES 16", Valore(a.LunghezzaOrizzontale, " m")); break;
    case 11: r.Riga("RIASS E MORE MES 16", Valore(a.LunghezzaInclinata, " m")); break;
    case 12: r.Riga("RIASS E MORE MES 17", Valore(a.LunghezzaOrizzontale, " m")); break;
    case 14: r.Riga("RIASS E MORE MES 81", Valore(a.Diametro, " mm")); break;
    default: break;
    }
    // 2: the screw's outer diameter, the inclined length of the combined conveyors.
    switch (n) {
    case 3: r.Riga("RIASS E MORE MES 24", Valore(a.DiametroEsternoVite, " mm")); break;
    case 9: r.Riga("RIASS E MORE MES 18", Valore(a.LunghezzaInclinata, " m")); break;
    case 12: r.Riga("RIASS E MORE MES 19", Valore(a.LunghezzaInclinata, " m")); break;
    default: break;
    }
    // 3: the load.
    const double metriOra = double(a.Velocita) * 60 * 60;
    const double lunghezze = double(a.LunghezzaOrizzontale) + double(a.LunghezzaInclinata);
    switch (n) {
    case 1: case 2: case 3: r.Riga("RIASS E MORE MES 46", Valore(a.Massa, " kg")); break;
    case 5: case 6:
        // The line appears only when Carroponte is set; otherwise nothing is written and the next
        // line moves up.
        if (a.Carroponte != 0)
            r.Riga("RIASS E MORE MES 28", Valore(a.MassaCarrello, " kg"));
        break;
    case 7: case 8: case 10: case 11:
        // Flow is tonnes per metre of conveyor times metres per hour. 500 kg on 10 m at 0.5 m/s
        // gives 0.5 * 1800 / 10 = 90 t/h.
        r.Riga("RIASS E MORE MES 47", portata ? Quoziente(double(a.MassaCarico) / 1000 * metriOra, lunghezze, " t/h",
                                                          QStringLiteral("####.0"))
                                              : Valore(a.MassaCarico, " kg"));
        break;
    case 9:
        // Both sections count here: 300 kg and 200 kg on 6 m and 4 m at 0.5 m/s give 90 t/h again.
        r.Riga("RIASS E MORE MES 47",
               portata ? Quoziente((double(a.MassaCarico) + double(a.MassaCaricoInclinato)) / 1000 * metriOra,
                                   lunghezze, " t/h", QStringLiteral("####.0"))
                       : Valore(a.MassaCarico + a.MassaCaricoInclinato, " kg"));
        break;
    case 12:
        r.Riga("RIASS E MORE MES 47",
               portata ? Quoziente(double(a.MassaCarico) / 1000 * metriOra, a.LunghezzaOrizzontale, " t/h")
                       : Valore(a.MassaCarico + a.MassaCaricoInclinato, " kg"));
        break;
    case 13: r.Riga("RIASS E MORE MES 47", Valore(a.MassaCarico, " kg")); break;
    case 14: r.Riga("RIASS E MORE MES 89", Valore(a.MassaCarico, " kg")); break;
    default: break;
    }
    // 4: efficiency, friction or the moved mass.
    switch (n) {
    case 1: r.Riga("RIASS E MORE MES 20", Valore(a.Rendimento, "")); break;
    case 2: r.Riga("RIASS E MORE MES 22", Valore(a.Rendimento, "")); break;
    case 3: r.Riga("RIASS E MORE MES 21", Valore(a.Rendimento, "")); break;
    case 5: case 6: r.Riga("RIASS E MORE MES 23", Valore(a.MassaCarico, " kg")); break;
    // Applications 7 to 9 give friction as a length in mm, 10 to 12 as a plain number. The
    // combined ones, 9 and 12, print the value of the inclined section.
    case 7: r.Riga("RIASS E MORE MES 80", Valore(a.Attrito, " mm")); break;
    case 8: case 9: r.Riga("RIASS E MORE MES 80", Valore(a.AttritoInclinato, " mm")); break;
    case 10: r.Riga("RIASS E MORE MES 25", Valore(a.Attrito, "")); break;
    case 11: case 12: r.Riga("RIASS E MORE MES 25", Valore(a.AttritoInclinato, "")); break;
    case 13: r.Riga("RIASS E MORE MES 80", Valore(a.Attrito, "")); break;
    case 14: r.Riga("RIASS E MORE MES 90", Valore(a.MassaStruttura, " kg")); break;
    default: break;
    }
    // 5: the speed; a winch shows only its first speed.
    if (n == 1) {
        r.Riga(dueVelocita ? "RIASS E MORE MES 48" : "RIASS E MORE MES 49", Valore(a.Velocita, " m/s"));
    } else if (n == 2 || n == 3) {
        r.Riga(dueVelocita ? "RIASS E MORE MES 48" : "RIASS E MORE MES 49", Valore(velocita, n == 2 ? " m/s" : " mm/s"));
    } else if (Tra(n, 5, 9)) {
        r.Riga(dueVelocita ? "RIASS E MORE MES 50" : "RIASS E MORE MES 51", Valore(velocita, " m/s"));
    } else if (Tra(n, 10, 13)) {
        r.Riga(dueVelocita ? "RIASS E MORE MES 52" : "RIASS E MORE MES 53", Valore(velocita, " m/s"));
    } else if (n == 14) {
        r.RigaGiri("RIASS E MORE MES 85", Valore(velocita, " min"), dueVelocita);
    }
    // 6: the winch's drum.
    if (n == 1)
        r.Riga("RIASS E MORE MES 26", Valore(a.MassaTamburo, " kg"));
    // 7: rope, drum or wheel diameter.
    if (n == 1)
        r.Riga("RIASS E MORE MES 27", Valore(a.DiametroFune, " mm"));
    else if (Tra(n, 7, 9))
        r.Riga("RIASS E MORE MES 29", Valore(a.Diametro, " mm"));
    else if (Tra(n, 10, 13))
        r.Riga("RIASS E MORE MES 30", Valore(a.Diametro, " mm"));
    // 8: pulleys, friction radius, weight per metre, start time.
    switch (n) {
    case 1:
        // Without pulleys the line is left out instead of showing a zero.
        if (a.NumeroPulegge > 0)
            r.Riga("RIASS E MORE MES 31", Valore(a.NumeroPulegge, ""));
        break;
    case 5: case 6: r.Riga("RIASS E MORE MES 32", Valore(a.RaggioAttrito, " mm")); break;
    case 7: case 8: case 9: r.Riga("RIASS E MORE MES 33", PesoAlMetro(a, n)); break;
    case 10: case 11: case 12: r.Riga("RIASS E MORE MES 34", PesoAlMetro(a, n)); break;
    // InclinazioneTempo serves two purposes: here it is a time in seconds, while for applications
    // 8, 9, 11 and 12 it is the slope in degrees, printed at the end.
    case 14: r.Riga("RIASS E MORE MES 84", Valore(a.InclinazioneTempo, " s")); break;
    default: break;
    }
    // 9 and 10: overhang and support of the hoists (the first code digit that
    // applies), or wheel, roller and axle diameters; then the external transmission.
    if (sollevamento) {
        // Digit 3 takes the place of the transmission wheels: a code with 3 and 5 prints the
        // overhang and the support distance, then only the transmission's efficiency further down.
        // A code with 5 alone prints both wheels and the efficiency.
        if (codice.contains(u'2'))
            r.Riga("RIASS E MORE MES 35", Valore(a.Sbalzo, " mm"));
        else if (codice.contains(u'3'))
            r.Riga("RIASS E MORE MES 36", Valore(a.Sbalzo, " mm"));
        else if (trasmissione)
            r.Riga("RIASS E MORE MES 42", Valore(a.DiametroRuotaCondotta, " mm"));
        if (codice.contains(u'3'))
            r.Riga("RIASS E MORE MES 39", Valore(a.DistanzaVincolo, " mm"));
        else if (trasmissione)
            r.Riga("RIASS E MORE MES 43", Valore(a.DiametroRuotaMotrice, " mm"));
    } else {
        if (n == 5 || n == 6)
            r.Riga("RIASS E MORE MES 37", Valore(a.Diametro, " mm"));
        else if (Tra(n, 7, 9) || n == 13)
            r.Riga("RIASS E MORE MES 38", Valore(a.DiametroRotolamento, " mm"));
        else if (n == 14)
            r.Riga("RIASS E MORE MES 83", Valore(a.QuotaCarico, " mm"));
        if (n == 5 || n == 6)
            r.Riga("RIASS E MORE MES 40", Valore(a.DiametroAsse, " mm"));
        else if (Tra(n, 7, 9) || n == 13)
            r.Riga("RIASS E MORE MES 41", Valore(a.DiametroAsse, " mm"));
        // Outside the hoists the transmission wheels come in addition to the diameters above, not
        // in their place.
        if (Tra(n, 5, 14) && trasmissione) {
            r.Riga("RIASS E MORE MES 42", Valore(a.DiametroRuotaCondotta, " mm"));
            r.Riga("RIASS E MORE MES 43", Valore(a.DiametroRuotaMotrice, " mm"));
        }
    }
    // 11: efficiency of the external transmission.
    if ((sollevamento || Tra(n, 5, 14)) && trasmissione)
        r.Riga("RIASS E MORE MES 44", Valore(a.RendimentoTrasmissione, ""));
    // 12: slope of the inclined sections.
    if (n == 8 || n == 9 || n == 11 || n == 12)
        r.Riga("RIASS E MORE MES 45", Valore(a.InclinazioneTempo, " °"));
}

} // namespace

int ScriviDatiApplicazione(TelaPagina& tela, int inizio)
{
    // The sign of the start does not matter: -300 and 300 both give a top offset of 300.
    const int sopra = std::abs(inizio);
    const int n = NumeroApplicazione;
    Righe r(tela, sopra);

    const QString intestazione = LeggiFrase(QStringLiteral("APP HEADER"), false);
    const char* chiave = ChiaveIntestazione(n);
    const QString tipo = chiave ? LeggiFrase(QString::fromLatin1(chiave), false) : QString();
    // The named form is used only if the key exists and its phrase is not empty. Otherwise group
    // and type, parted by two blanks, stand in, so the heading still says what the application is.
    const QString riga = !tipo.isEmpty()
                             ? intestazione + tipo + QStringLiteral(" - ") + CodiceApplicazione
                             : intestazione + GruppoApplicazione + QStringLiteral("  ") + TipoApplicazione +
                                   QStringLiteral(" - ") + CodiceApplicazione;
    tela.Font(kArial, 40, 700);
    // The printing lays the sketch of the machine 107.6 mm from the left edge, beside
    // this line: a longer application name gets a smaller size to stay clear of it.
    tela.ScriviEntro(100, r.Y(r.riga), riga, kSpazioIntestazione);

    // From the heading at row 0 the title falls on row 200 and the first input on 350. Eight
    // inputs bring the cursor to 1150, the results title to 1200 and the first result to 1350.
    r.riga += 200;
    r.Titolo("RIASS E MORE MES 67");
    r.riga += 150;
    tela.Font(kArial, 35, 400);
    RigheIngresso(r, n);

    r.riga += 50;
    r.Titolo("RIASS E MORE MES 68");
    r.riga += 150;
    // Needed again because the title has just switched to the bold font, which the results would
    // otherwise inherit.
    tela.Font(kArial, 35, 400);
    return ScriviRisultatiApplicazione(tela, sopra, r.riga);
}
