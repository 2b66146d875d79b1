/*
 * Writes the calculated results of an application as rows of caption and value: load and speed for
 * applications 1 to 14, then start and stop figures for 2, 5, 6 and 14. Figures, application
 * number and polarity come from shared selection state, so they must be up to date before the
 * call. The running row `riga` moves on after each row and is handed back to the caller, while the
 * return value gives the same place with the offset `sopra` folded in.
 */
#include "document_pages/application_blocks.h"

#include "selection_state/application_record.h"
#include "foundation/language.h"
#include "selection_state/records.h"

namespace {

const QString kArial = QStringLiteral("Arial");

struct RigaAvvio {
    const char* chiave;
    const char* suffisso;
    // Points at the shared result, which is read only when the row is written.
    const float* valore;
    const char* maschera;
    const char* unita;
    bool conCarico;   // the rows with load; the rack-and-pinion hoist has only these
};

} // namespace

int ScriviRisultatiApplicazione(TelaPagina& tela, int sopra, int& riga)
{
    const int n = NumeroApplicazione;
    const bool unaVelocita = StatoSelezione.Polarita == QLatin1String("2/4/6");
    const bool inChili = ApplicazioneCorrente.TipoCarico == QLatin1String("2");
    const int x = XColonna(ColonnaValoriApplicazione);
    auto y = [&](int r) { return YRiga(r, sopra); };
    // Writes at the current `riga` without advancing it, so the code after each call must add the
    // step. A long caption is shrunk, because the value's column is fixed.
    auto scrivi = [&](const QString& didascalia, const QString& valore) {
        tela.ScriviEntro(100, y(riga), didascalia, SpazioDidascaliaApplicazione());
        tela.Scrivi(x, y(riga), valore);
    };
    auto messaggio = [](const char* chiave) { return LeggiMessaggio(QString::fromLatin1(chiave), false); };

    tela.Font(kArial, 35, 400);
    if (n >= 1 && n <= 14) {
        // What the unit can lift or carry.
        const char* chiave = "RIASS E MORE MES 1";
        // These defaults serve applications 1 to 3; the branches below replace only what differs.
        float valore = MassaSollevabile;
        QString maschera = unaVelocita ? QStringLiteral("####0") : QStringLiteral("###0");
        const char* unita = " kg";
        if (n == 4) {
            maschera = unaVelocita ? QStringLiteral("####") : QStringLiteral("###0");
        } else if (n == 5 || n == 6) {
            chiave = "RIASS E MORE MES 2";
            valore = CaricoTrasportabile;
        } else if (n >= 7 && n <= 13) {
            chiave = "RIASS E MORE MES 3";
            valore = CaricoTrasportabile;
            if (inChili) {
                maschera = unaVelocita ? QStringLiteral("####") : QStringLiteral("###0");
            } else {
                maschera = unaVelocita ? QStringLiteral("####.0") : QStringLiteral("###.0");
                unita = " t/h";
            }
        } else if (n == 14) {
            chiave = "RIASS E MORE MES 86";
            valore = CaricoTrasportabile;
            maschera = unaVelocita ? QStringLiteral("####") : inChili ? QStringLiteral("###0") : QStringLiteral("###.0");
        }
        scrivi(messaggio(chiave), QStringLiteral("= ") + TestoMaschera(valore, maschera) + QString::fromUtf8(unita));
        riga += 100;

        // The speed it gives the machine, both speeds of a two-speed motor.
        const char* chiaveVelocita = nullptr;
        bool vs = unaVelocita;
        const char* unitaVelocita = " m/s";
        if (n <= 4) {
            chiaveVelocita = unaVelocita ? "RIASS E MORE MES 4" : "RIASS E MORE MES 5";
            // Up to application 4 a two-speed motor goes without the Vs mark, except application
            // 1, which carries it in both cases.
            vs = vs || n == 1;
            if (n == 3)
                unitaVelocita = " mm/s";
        } else if (n <= 6) {
            chiaveVelocita = unaVelocita ? "RIASS E MORE MES 6" : "RIASS E MORE MES 7";
        } else {
            chiaveVelocita = unaVelocita ? "RIASS E MORE MES 8" : "RIASS E MORE MES 9";
            if (n == 14)
                unitaVelocita = " min";
        }
        const QString masc = QStringLiteral("###0.0#");
        QString velocita = TestoMaschera(VelocitaSviluppata, masc);
        if (!unaVelocita)
            velocita += QStringLiteral(" / ") + TestoMaschera(VelocitaSviluppata2, masc);
        const QString testo = QStringLiteral("= ") + velocita + QString::fromUtf8(unitaVelocita);
        scrivi(messaggio(chiaveVelocita) + (vs ? QStringLiteral(" Vs") : QString()), testo);
        // The exponent stands 10 rows, about 5 units, higher than the value. "= 12.5 min" has 10
        // characters, so at 18 each, less 15 for the mark, it lands 165 units right of x unless
        // the measured width is larger. The call leaves Arial 35 current, which the rows below
        // need.
        if (n == 14)
            ScriviEsponente(tela, x, y(riga - 10), testo, unaVelocita ? 18 : 15, QStringLiteral("-1"));
        riga += 100;
    }
    riga += 30;

    // Start and stop: six pairs with and without load, or the rack-and-pinion
    // hoist's six rows with load.
    if (n == 2 || n == 5 || n == 6 || n == 14) {
        const RigaAvvio righe[] = {
            {"RIASS E MORE MES 54", " ta", &TempoAvviamentoCarico, "##0.0#", " s", true},
            {"RIASS E MORE MES 55", "", &TempoAvviamentoVuoto, "##0.0#", " s", false},
            {"RIASS E MORE MES 56", "", &AccelerazioneCarico, "##0.0#", " m/s²", true},
            {"RIASS E MORE MES 57", "", &AccelerazioneVuoto, "##0.0#", " m/s²", false},
            {"RIASS E MORE MES 58", "", &SpazioAvviamentoCarico, "###", " mm", true},
            {"RIASS E MORE MES 59", "", &SpazioAvviamentoVuoto, "###", " mm", false},
            {"RIASS E MORE MES 60", " tf", &TempoFrenataCarico, "##0.0#", " s", true},
            {"RIASS E MORE MES 61", "", &TempoFrenataVuoto, "##0.0#", " s", false},
            {"RIASS E MORE MES 62", "", &DecelerazioneCarico, "##0.0#", " m/s²", true},
            {"RIASS E MORE MES 63", "", &DecelerazioneVuoto, "##0.0#", " m/s²", false},
            {"RIASS E MORE MES 64", "", &SpazioFrenataCarico, "###", " mm", true},
            {"RIASS E MORE MES 65", "", &SpazioFrenataVuoto, "###", " mm", false},
        };
        const bool soloCarico = n == 2;
        const int ultima = static_cast<int>(std::size(righe)) - 1;
        for (int i = 0; i <= ultima; ++i) {
            const RigaAvvio& a = righe[i];
            if (soloCarico && !a.conCarico)
                continue;
            scrivi(messaggio(a.chiave) + QString::fromLatin1(a.suffisso),
                   QStringLiteral("= ") + TestoMaschera(*a.valore, QString::fromLatin1(a.maschera)) +
                       QString::fromUtf8(a.unita));
            // An unloaded row closes its pair and gets a wider gap, except the last: twelve rows
            // take 6 x 100 + 5 x 130 + 100 = 1350. Application 2 has no pairs, so its six rows
            // take 600.
            riga += (soloCarico || a.conCarico || i == ultima) ? 100 : 130;
        }
    }
    // Dividing by 0.48 turns the offset into rows, the reverse of YRiga. With sopra 48 and riga
    // 200 the result is 300, and YRiga(300) is -144, just as YRiga(200, 48) is.
    return Arrotonda(static_cast<float>(sopra) / 0.48f + static_cast<float>(riga));
}
