// Brake motors ordered at a torque other than their brake's rated one, AC and DC, with
// compact and IEC motors in every series, quoted together: each data sheet prints the
// torque its designation names and the weight the unit was made with, in the four
// languages and in both orders of the list. The torques are the ones the catalogue's
// brake tables offer the motor, read as the motor tab reads them.
#include <QDir>
#include <QRegularExpression>

#include <algorithm>
#include <iostream>
#include <map>
#include <set>

#include "common/test_support.h"
#include "document_pages/canvas.h"
#include "foundation/database.h"
#include "foundation/environment.h"
#include "foundation/language.h"
#include "foundation/numbers.h"
#include "common/quotation_fixture.h"
#include "common/printed_sheets.h"
#include "quotation/product_list.h"
#include "quotation/quotation_output.h"
#include "quotation/quotation_document.h"
#include "selection_state/motor_data.h"
#include "selection_state/records.h"
#include "selection_state/saved_list.h"
#include "summary/saved_list_page.h"
#include "summary/summary_state.h"
#include "unit_configuration/motor_tab.h"
#include "walk_run.h"
#include "walk_units.h"

namespace {

struct FrenoOrdinato {
    QString unita;     // class and type, for a failure
    QString freno;     // "FA", "FD"
    QString coppia;    // as the list offers it ("1.5")
    QString peso;      // kg as the sheet prints it
};

// Of each series and brake, the units with a compact input from the smallest, and those
// with an IEC one from the largest: the test takes the first of each that offers a torque
// besides the rated one (size 27 of KZ has no brake motor).
std::vector<std::vector<UnitaGiro>> UnitaFrenate()
{
    std::vector<std::vector<UnitaGiro>> gruppi;
    for (const char* serie : {"C", "KZ", "F", "A", "S"}) {
        const std::vector<UnitaGiro> tutte = EstremiClassi(UnitaSerie(QDir(PathDati), QString::fromLatin1(serie)));
        for (const char* freno : {"FA", "FD"})
            for (const bool compatto : {true, false}) {
                const QString fine = QLatin1String(compatto ? " S freno " : " P freno ") + QLatin1String(freno);
                std::vector<UnitaGiro>& gruppo = gruppi.emplace_back();
                for (const UnitaGiro& u : tutte)
                    if (u.classe.endsWith(fine))
                        gruppo.push_back(u);
                std::stable_sort(gruppo.begin(), gruppo.end(), [compatto](const UnitaGiro& a, const UnitaGiro& b) {
                    return compatto ? a.grandezza < b.grandezza : a.grandezza > b.grandezza;
                });
            }
    }
    return gruppi;
}

// The torques the motor tab offers the unit's motor after the rated one; the unit made
// with its first row the catalogue lets a user order, at its brake's rated torque.
QStringList AltreCoppie(const UnitaGiro& u, QMap<QString, QString>& riga)
{
    for (const QMap<QString, QString>& c : u.candidati) {
        UnitaGiro una = u;
        una.candidati = {c};
        QStringList perche;
        if (!FaiRiga(una, 1, perche))
            continue;
        riga = c;
        ContenutoSchedaMotore scheda;
        LeggiListeMotore(scheda);
        return scheda.coppieFreno.mid(1);
    }
    return {};
}

// The gearmotor's weight as the unit was made (the list tool reads its motor's data as
// the program does; the rule that reads them is checked on the catalogue's figures in
// the quick selection's tests): the gear unit's and its motor's, rounded as the sheet
// rounds. Quoted with the others, in either order, each sheet must print it.
QString PesoAtteso()
{
    return TestoNumeroPagina(Arrotonda(ConvertiNumeroDoppio(RigheSelezione[1].Peso) + ConvertiNumeroDoppio(ConfigMotore.Kg)));
}

// A data sheet's words as one line, each word after one blank.
QString Righe(const FoglioStampato& foglio)
{
    QStringList parole;
    for (const ParolaStampata& p : foglio.parole)
        parole << p.testo;
    return parole.join(u' ');
}

class FreniOrdinati : public AmbienteOfferta {};

TEST_F(FreniOrdinati, EachDataSheetPrintsTheOrderedTorqueAndAWeightWithItsMotor)
{
    // Each unit's torques are read with the unit made once as row 1; then the list is
    // made afresh of the units at their chosen torques.
    std::vector<std::pair<UnitaGiro, QMap<QString, QString>>> ordinate;
    int alternanza = 0;
    for (const std::vector<UnitaGiro>& gruppo : UnitaFrenate())
        for (const UnitaGiro& u : gruppo) {
            SvuotaLista(NomeListaLavoro());
            QMap<QString, QString> riga;
            const QStringList altre = AltreCoppie(u, riga);
            servizi.messaggi.clear();
            if (altre.isEmpty())
                continue;
            // The first offered after the rated one, or the last, in turn.
            riga[QStringLiteral("coppiafreno")] = (alternanza++ % 2) ? altre.back() : altre.front();
            ordinate.emplace_back(u, riga);
            break;
        }
    SvuotaLista(NomeListaLavoro());
    std::map<qint32, FrenoOrdinato> attesi;
    std::set<QString> coppie;
    for (const auto& [u, riga] : ordinate) {
        UnitaGiro ordinata = u;
        ordinata.candidati = {riga};
        const qint32 numero = static_cast<qint32>(attesi.size()) + 1;
        const QString coppia = riga.value(QStringLiteral("coppiafreno"));
        QStringList perche;
        ASSERT_TRUE(FaiRiga(ordinata, numero, perche)) << u.classe.toStdString() << ": " << perche.join(u'|').toStdString();
        ASSERT_EQ(ConfigMotore.CoppiaFreno, coppia) << u.classe.toStdString();
        attesi[numero] = {u.classe + u' ' + u.tipo, riga.value(QStringLiteral("freno")), coppia, PesoAtteso()};
        coppie.insert(riga.value(QStringLiteral("freno")) + u' ' + coppia);
    }
    std::cout << "brake motors " << attesi.size() << ", torques:";
    for (const QString& c : coppie)
        std::cout << " " << c.toStdString();
    std::cout << std::endl;
    ASSERT_GE(attesi.size(), 10u);
    for (const char* freno : {"FA ", "FD "})
        EXPECT_TRUE(std::any_of(coppie.begin(), coppie.end(), [&](const QString& c) { return c.startsWith(QLatin1String(freno)); }));

    ResetStatoGlobaleSelezione();
    ListaSalvata().CaricaListaSalvataGrid();
    ModoStampaLista = -1;
    // A compact motor with no mounting form (series F) leaves no empty slot in its designation.
    for (int r = 1; r <= ListaSalvata().NumeroRighe(); ++r)
        EXPECT_FALSE(ListaSalvata().Riga(r).designazione.contains(QRegularExpression(QStringLiteral("IP\\d+ \\S+  "))))
            << ListaSalvata().Riga(r).designazione.toStdString();
    std::vector<qint32> ordine;
    for (const auto& [numero, a] : attesi)
        ordine.push_back(numero);
    const std::vector<qint32> inverso(ordine.rbegin(), ordine.rend());
    const QString marca = SeparatoreDecimale;
    for (const qint32 lingua : {LinguaItaliano, LinguaInglese, LinguaFrancese, LinguaTedesco}) {
        LinguaCorrente = lingua;
        // The Italian sheets with the decimal comma of an Italian system.
        SeparatoreDecimale = lingua == LinguaItaliano ? QStringLiteral(",") : marca;
        const QString didascaliaCoppia = LeggiMessaggio(QStringLiteral("RIASS FR1 LMOT 7"), false);
        const QString didascaliaPeso = LeggiMessaggio(QStringLiteral("RIASS E MORE MES 78"), false);
        for (const std::vector<qint32>& righe : {ordine, inverso}) {
            const bool diritto = righe.front() == ordine.front();
            OpzioniPreparazione opzioni;
            QStringList problemi;
            opzioni.problema = [&](const QString& p) {
                problemi << p;
                return SceltaProblema::Salta;
            };
            SezioniOfferta sezioni;
            sezioni.datiTecnici = sezioni.listaProdotti = true;
            DatiPagineOfferta dati;
            const DocumentoOfferta doc = PreparaOfferta(sezioni, dati, QString(), righe, ProdottiOfferta(), opzioni);
            EXPECT_TRUE(problemi.isEmpty()) << problemi.join(u'\n').toStdString();
            // With LUNAR_OFFERTA_CARTELLA set, each quotation is also left there to be looked at.
            if (const QString cartella = qEnvironmentVariable("LUNAR_OFFERTA_CARTELLA"); !cartella.isEmpty())
                SalvaOffertaPdf(doc, QDir(cartella).filePath(QStringLiteral("Freni_%1_%2.pdf").arg(lingua).arg(diritto ? QStringLiteral("lista") : QStringLiteral("inverso"))));
            std::vector<FoglioStampato> fogli = RegistraStampa(doc);
            // The product list's sheets come first: its designations with the pages' decimal mark.
            QString lista;
            while (!fogli.empty() && fogli.front().tipo == QLatin1String("Lista")) {
                lista += Righe(fogli.front()) + u' ';
                fogli.erase(fogli.begin());
            }
            EXPECT_FALSE(lista.isEmpty());
            const QString altroSegno = SeparatoreDecimale == QLatin1String(",") ? QStringLiteral("\\d\\.\\d") : QStringLiteral("\\d,\\d");
            EXPECT_FALSE(lista.contains(QRegularExpression(altroSegno))) << lista.toStdString();
            ASSERT_EQ(fogli.size(), doc.pagine.size());
            std::map<qint32, int> schede;
            for (size_t k = 0; k < fogli.size(); ++k) {
                const PaginaOfferta& p = doc.pagine[k];
                if (p.tipo != TipoPaginaOfferta::SchedaDati)
                    continue;
                const FrenoOrdinato& a = attesi.at(p.rigaLista);
                ++schede[p.rigaLista];
                const QString testo = Righe(fogli[k]);
                const std::string dove = QStringLiteral("%1, %2 order, %3 %4 %5")
                                             .arg(LinguaCorrente)
                                             .arg(diritto ? QStringLiteral("list") : QStringLiteral("reverse"), a.unita, a.freno, a.coppia)
                                             .toStdString();
                const QString coppia = QString(a.coppia).replace(u'.', SeparatoreDecimale);
                EXPECT_TRUE(testo.contains(didascaliaCoppia + QStringLiteral(" = ") + coppia + QStringLiteral(" Nm")))
                    << dove << "\n" << testo.toStdString();
                EXPECT_TRUE(testo.contains(didascaliaPeso + QStringLiteral(" = ") + a.peso + QStringLiteral(" kg")))
                    << dove << ": " << a.peso.toStdString() << " kg\n" << testo.toStdString();
            }
            EXPECT_EQ(schede.size(), attesi.size());
        }
    }
    SeparatoreDecimale = marca;
    LinguaCorrente = LinguaItaliano;
    EXPECT_TRUE(servizi.messaggi.isEmpty()) << servizi.messaggi.join(u'\n').toStdString();
}

} // namespace
