// The gear selection window driven through its controls, as a user would, on the
// sample catalogue: the input tab, the lists, the row commits, the moves between tabs
// and screens, and bad input.
#include "common/window_input.h"
#include "common/program_fixture.h"

#include "foundation/language.h"
#include "foundation/numbers.h"
#include "foundation/navigation.h"
#include "foundation/ui/clickable_label.h"
#include "startup/ui/main_frame.h"
#include "startup/ui/series_choice.h"
#include "startup/ui/start_screen.h"
#include "selection_state/designations.h"
#include "selection_state/records.h"
#include "selection_state/saved_list.h"
#include "selection_state/snapshot.h"
#include "selection_wizard/catalogue_sql.h"
#include "selection_wizard/ui/row_commit.h"
#include "selection_wizard/ui/wizard_extensions.h"
#include "selection_wizard/ui/wizard_flags.h"
#include "selection_wizard/ui/wizard_registration.h"
#include "selection_wizard/ui/wizard_window.h"
#include "selection_wizard/wizard_globals.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTableView>

#include <algorithm>
#include <utility>
#include <vector>

namespace {

QString Cella(const ModelloGriglia& g, int riga, const char* colonna)
{
    return g.Testo(riga, g.PosizionaColonna(QString::fromLatin1(colonna)));
}

} // namespace

class FinestraSelezione : public ProgrammaAvviato {
protected:
    void Registra() override { RegistraSelezioneGuidata(); }

    // A gear unit up to the list: kind (3 PAM, 4 HS), input speed, filtered by torque or whole.
    void Riduttore(Form1* f, int tipo, int giri, bool filtra, const QString& coppia = {}, const QString& fs = {})
    {
        Clic(f->Command8[tipo]);
        f->Option3[giri]->click();
        f->Option4[filtra ? 0 : 1]->click();
        if (filtra) {
            f->Option_Selezione[0]->click();
            Digita(f->Text1, coppia);
            Digita(f->Text2, fs);
            Scegli(f->Combo1, 0);
        }
        Clic(f->Image6[0]);
    }
};

TEST(CommitRiga, AbilitaComPamFollowsTheMotorsOfTheRow)
{
    const struct {
        const char* tipo;
        qint16 cambiato;
        bool compatto, iec;
        const char* atteso;
        qint16 cambiatoDopo;
        bool etichettaCompatto, etichettaIec;
    } casi[] = {
        {"S", 0, true, true, "S", 0, true, true},
        {"S", 0, false, true, "P", -1, false, true},    // no compact motor: the IEC one
        {"P", 0, true, false, "S", -1, true, false},
        {"P", -1, true, true, "S", 0, true, true},      // the kind switched last time goes back first
        {"P", 0, false, true, "P", 0, false, true},
        {"PAM", 0, false, false, "PAM", 0, true, true}, // gear units are left alone
    };
    for (const auto& c : casi) {
        const MotoriRiga m = AbilitaComPam(QString::fromLatin1(c.tipo), c.cambiato, c.compatto, c.iec);
        EXPECT_EQ(m.tipoIngresso, QString::fromLatin1(c.atteso)) << c.tipo << c.compatto << c.iec;
        EXPECT_EQ(m.ingressoCambiato, c.cambiatoDopo) << c.tipo;
        EXPECT_EQ(m.compattoAbilitato, c.etichettaCompatto) << c.tipo;
        EXPECT_EQ(m.iecAbilitato, c.etichettaIec) << c.tipo;
    }
}

// The grid's own header, shown where its heading picture is missing, names each column
// by its quantity or in the user's language, never by the query's field names.
TEST_F(FinestraSelezione, TheGridsOwnHeaderNeverShowsFieldNames)
{
    Form1* f = Apri();
    ASSERT_NE(f, nullptr);
    Motoriduttore(f, 2, 0, QStringLiteral("1.1"), QStringLiteral("1.2"), QStringLiteral("30"));
    ASSERT_EQ(f->Scheda(), Form1::SchedaMotoriduttori) << servizi.messaggi.join(u'\n').toStdString();
    const ModelloGriglia& g = f->Procedura().GrigliaMotoriduttori();
    const QAbstractItemModel* m = f->MSFlexGrid1->model();
    const auto didascalia = [&](const char* campo) {
        return m->headerData(g.PosizionaColonna(QString::fromLatin1(campo)), Qt::Horizontal).toString();
    };
    const qint32 lingua = LinguaCorrente;
    for (const auto& [l, compatto] : {std::pair{LinguaItaliano, "Motore compatto"}, {LinguaTedesco, "Kompaktmotor"}}) {
        LinguaCorrente = l;
        EXPECT_EQ(didascalia("Motcom"), QString::fromUtf8(compatto));
        EXPECT_EQ(didascalia("n2"), QStringLiteral("n2 [min⁻¹]"));
        EXPECT_EQ(didascalia("Campo6"), QString());
        const QStringList campi = g.Intestazioni();
        for (int c = 0; c < m->columnCount(); ++c)
            if (campi[c] != QLatin1String("i")) {   // the ratio's field is named as the quantity
                EXPECT_NE(m->headerData(c, Qt::Horizontal).toString(), campi[c]) << campi[c].toStdString();
            }
    }
    LinguaCorrente = lingua;
}

TEST_F(FinestraSelezione, AGearmotorWithIecMotorCommitsTheNearestRowAndShowsItsDesignation)
{
    Form1* f = Apri();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->Scheda(), Form1::SchedaIngresso);
    EXPECT_EQ(f->size(), QSize(793, 578));
    EXPECT_EQ(f->Frame4[0]->geometry(), QRect(726, 423, 61, 106));
    EXPECT_FALSE(f->Frame_motoriduttori->isVisibleTo(f));

    Motoriduttore(f, 2, 0, QStringLiteral("1.1"), QStringLiteral("1.2"), QStringLiteral("30"));
    ASSERT_EQ(f->Scheda(), Form1::SchedaMotoriduttori) << servizi.messaggi.join(u'\n').toStdString();
    EXPECT_EQ(f->windowTitle(), QStringLiteral("03 LUNARDESTRO GROUP"));
    const ModelloGriglia& g = f->Procedura().GrigliaMotoriduttori();
    ASSERT_GT(g.Righe(), 10);
    EXPECT_EQ(f->MSFlexGrid1->model(), &g);   // the view shows the query's rows, not copies

    // The nearest row to n2 30 and fs 1.2 is committed as the primary selection.
    const RecSelezione& r = RigheSelezione[1];
    EXPECT_EQ(r.Valida, -1);
    EXPECT_EQ(r.RigaGriglia, f->RigaCorrente(*f->MSFlexGrid1));
    EXPECT_NEAR(r.N2, 30, 30 * 0.2);
    EXPECT_EQ(r.Motore, Cella(g, r.RigaGriglia, "Motpam"));
    EXPECT_EQ(r.Tipo, Cella(g, r.RigaGriglia, "C1"));
    EXPECT_EQ(r.FormaUscita, StatoSelezione.FormaUscita);
    EXPECT_FALSE(r.FormaUscita.isEmpty());
    EXPECT_EQ(r.TipoForma, r.Tipo.chopped(1) + r.FormaUscita);
    EXPECT_FALSE(f->Label14->text().isEmpty());
    EXPECT_EQ(f->Label14->text(), SelezioneCorrente.DesignazioneRiduttore);
    EXPECT_TRUE(f->Label15->text().startsWith(SelezioneCorrente.FamigliaMotore));
    EXPECT_TRUE(f->Image6[1]->isVisibleTo(f));

    // A click on another row makes it the selection.
    const int altra = r.RigaGriglia == 3 ? 4 : 3;
    f->MSFlexGrid1->setCurrentIndex(g.index(altra - 1, 0));
    Q_EMIT f->MSFlexGrid1->clicked(g.index(altra - 1, 0));
    EXPECT_EQ(RigheSelezione[1].RigaGriglia, altra);
    EXPECT_EQ(RigheSelezione[1].Rapporto, Cella(g, altra, "i").toFloat());
    EXPECT_EQ(f->Label14->text(), CreaDesignazioneRiduttore());

    // Another output form: the row is committed again with it.
    const QString forma = f->Label7[2]->text();
    ASSERT_FALSE(forma.isEmpty());
    Clic(f->Label7[2]);
    EXPECT_EQ(RigheSelezione[1].FormaUscita, forma);
    EXPECT_EQ(RigheSelezione[1].TipoForma, RigheSelezione[1].Tipo.chopped(1) + forma);
    EXPECT_EQ(RigheSelezione[1].RigaGriglia, altra);
    EXPECT_TRUE(f->Label14->text().contains(u' ' + forma + u' ')) << f->Label14->text().toStdString();

    // Forward to the motor tab and back; coming back to the list commits its row again.
    Clic(f->Image6[1]);
    EXPECT_EQ(f->Scheda(), Form1::SchedaOpzioni);
    Clic(f->Image6[2]);
    EXPECT_EQ(f->Scheda(), Form1::SchedaMotore);
    EXPECT_FALSE(f->Frame2->isVisibleTo(f));
    Clic(f->Image7[3]);
    EXPECT_EQ(f->Scheda(), Form1::SchedaOpzioni);
    EXPECT_EQ(f->CaricaSchedaRiduttore, 0);
    Clic(f->Image7[2]);
    EXPECT_EQ(f->Scheda(), Form1::SchedaMotoriduttori);
    EXPECT_EQ(RigheSelezione[1].RigaGriglia, altra);
    EXPECT_EQ(g.Righe(), f->MSFlexGrid1->model()->rowCount());
    Clic(f->Image7[1]);
    EXPECT_EQ(f->Scheda(), Form1::SchedaIngresso);
    EXPECT_TRUE(servizi.messaggi.isEmpty()) << servizi.messaggi.join(u'\n').toStdString();
}

TEST_F(FinestraSelezione, AFirstCommitTakesTheFirstOutputFormAsAClickOnItsLabelWould)
{
    std::vector<std::pair<bool, QString>> scelte;
    Form1* f = Apri();
    Estensioni().DopoSceltaForma = [&scelte](Form1&, bool riduttori) {
        scelte.emplace_back(riduttori, StatoSelezione.FormaUscita);
    };
    for (const bool riduttori : {false, true}) {
        scelte.clear();
        f->RidisegnaUscita = 0;
        if (riduttori)
            Riduttore(f, 4, 1, false);
        else
            Motoriduttore(f, 2, 0, QStringLiteral("1.1"), QStringLiteral("1.2"), QStringLiteral("30"));
        ASSERT_EQ(RigheSelezione[1].Valida, -1) << riduttori;
        const QString prima = (riduttori ? f->Label70 : f->Label7)[1]->text();
        EXPECT_EQ(RigheSelezione[1].FormaUscita, prima) << riduttori;
        // The application's options follow the form once, and the pictures are redrawn.
        ASSERT_EQ(scelte.size(), 1U) << riduttori;
        EXPECT_EQ(scelte[0], std::make_pair(riduttori, prima)) << riduttori;
        EXPECT_EQ(f->RidisegnaUscita, -1) << riduttori;
        Clic(f->Image7[riduttori ? 4 : 1]);
    }
}

TEST_F(FinestraSelezione, AValueFilterNarrowsTheListAndTheResetBringsItBack)
{
    Form1* f = Apri();
    Motoriduttore(f, 2, 0, QStringLiteral("1.1"), QStringLiteral("1.2"), QStringLiteral("30"));
    const ModelloGriglia& g = f->Procedura().GrigliaMotoriduttori();
    const int tutte = g.Righe();
    int slot = 0;
    for (int i = 1; i <= 5 && slot == 0; ++i)
        if (f->Procedura().Colonne.ColonneFiltriSemplici[static_cast<size_t>(i)] == QLatin1String("i"))
            slot = i;
    ASSERT_GT(slot, 0);
    QComboBox* lista = f->ComboFiltro[slot];
    ASSERT_GT(lista->count(), 1);
    EXPECT_TRUE(f->Image14[slot]->isVisibleTo(f));
    // The list stands under its column.
    const int colonna = g.PosizionaColonna(QStringLiteral("i"));
    EXPECT_NEAR(lista->x(), f->MSFlexGrid1->columnViewportPosition(colonna), 3);

    const QString valore = lista->itemText(1);
    Scegli(lista, 1);
    ASSERT_GT(g.Righe(), 0);
    EXPECT_LT(g.Righe(), tutte);
    for (int r = 1; r <= g.Righe(); ++r)
        EXPECT_EQ(Cella(g, r, "i"), valore);
    EXPECT_EQ(RigheSelezione[1].Rapporto, valore.toFloat());

    Clic(f->Label29);
    EXPECT_EQ(g.Righe(), tutte);
    EXPECT_EQ(RigheSelezione[1].Valida, -1);
}

TEST_F(FinestraSelezione, EverySeriesCommitsAGearmotorOfBothKindsAndAGearUnit)
{
    // Series by their place on the series choice window, and their code.
    const std::pair<int, const char*> serie[] = {{0, "KZ"}, {1, "C"}, {2, "S"}, {3, "A"}, {4, "F"}};
    for (const auto& [indice, codice] : serie) {
        Form1* f = Apri(indice);
        ASSERT_NE(f, nullptr) << codice;
        // Series KZ has no compact-motor button: its pictures start from the IEC one.
        EXPECT_EQ(f->Command8[1]->isVisibleTo(f), QLatin1String(codice) != QLatin1String("KZ")) << codice;
        for (int tipo : {1, 2}) {
            if (!f->Command8[tipo]->isVisibleTo(f))
                continue;
            Motoriduttore(f, tipo, 0, QStringLiteral("1.1"), QStringLiteral("1.2"), QStringLiteral("40"));
            ASSERT_EQ(f->Scheda(), Form1::SchedaMotoriduttori) << codice << tipo;
            EXPECT_EQ(RigheSelezione[1].Valida, -1) << codice << tipo;
            EXPECT_TRUE(f->Label14->text().startsWith(QLatin1String(codice))) << codice << f->Label14->text().toStdString();
            EXPECT_FALSE(f->Label15->text().isEmpty()) << codice;
            Clic(f->Image7[1]);
        }
        Riduttore(f, 3, 1, false);
        ASSERT_EQ(f->Scheda(), Form1::SchedaRiduttori) << codice;
        EXPECT_EQ(RigheSelezione[1].TipoIngresso, QStringLiteral("PAM")) << codice;
        EXPECT_TRUE(f->Label14->text().startsWith(QLatin1String(codice))) << codice << f->Label14->text().toStdString();
        servizi.risposta = Risposta::Si;
        Clic(f->Image7[4]);
        Clic(f->Image7[0]);
        servizi.risposta = Risposta::No;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ASSERT_EQ(FormSelezioneGuidata(), nullptr) << codice;
    }
}

TEST_F(FinestraSelezione, SixtyHertzAndTwoSpeedGearmotorsReadTheirOwnColumns)
{
    Form1* f = Apri();
    Clic(f->Command8[2]);
    // The user cannot choose 60 Hz: only a saved selection put back on the window does.
    EXPECT_FALSE(f->Option50[1]->isEnabled());
    f->Option50[1]->click();
    EXPECT_EQ(StatoSelezione.FrequenzaRete, 50);
    f->Option50[1]->setEnabled(true);
    f->Option50[1]->click();
    f->Option50[1]->setEnabled(false);
    EXPECT_EQ(StatoSelezione.FrequenzaRete, 60);
    EXPECT_FALSE(f->Option1[1]->isEnabled());
    Scegli(f->ComboPotenze, QStringLiteral("1.1"));
    Digita(f->Text_FA, QStringLiteral("1.2"));
    Digita(f->Text_n2, QStringLiteral("35"));
    Clic(f->Image6[0]);
    ASSERT_EQ(f->Scheda(), Form1::SchedaMotoriduttori) << servizi.messaggi.join(u'\n').toStdString();
    const ModelloGriglia& g = f->Procedura().GrigliaMotoriduttori();
    EXPECT_EQ(g.PosizionaColonna(QStringLiteral("n2")), -1);
    const int riga = RigheSelezione[1].RigaGriglia;
    ASSERT_GT(riga, 0);
    EXPECT_FLOAT_EQ(RigheSelezione[1].N2, NumeroCampo(g.Valore(riga, g.PosizionaColonna(QStringLiteral("n260")))));
    EXPECT_FLOAT_EQ(RigheSelezione[1].N1, NumeroCampo(g.Valore(riga, g.PosizionaColonna(QStringLiteral("n160")))));
    EXPECT_TRUE(f->Label15->text().contains(QStringLiteral("PN")));

    // Back on the input tab: 50 Hz again, and a two-speed motor.
    Clic(f->Image7[1]);
    f->Option50[0]->click();
    EXPECT_TRUE(f->Option1[1]->isEnabled());
    Motoriduttore(f, 2, 1, {}, QStringLiteral("1"), QStringLiteral("20"));
    ASSERT_EQ(f->Scheda(), Form1::SchedaMotoriduttori) << servizi.messaggi.join(u'\n').toStdString();
    EXPECT_TRUE(StatoSelezione.Potenza.contains(QStringLiteral(" / ")));
    EXPECT_EQ(RigheSelezione[1].Valida, -1);
    EXPECT_GT(RigheSelezione[1].N2Bis, 0);
    EXPECT_GT(RigheSelezione[1].N1Bis, 0);
    EXPECT_EQ(f->Frame7->title(), QStringLiteral("n2 max [min⁻¹]"));
}

TEST_F(FinestraSelezione, GearUnitsWithAdapterAndWithInputShaftGoThroughTheirOwnList)
{
    Form1* f = Apri();
    Clic(f->Command8[3]);
    EXPECT_FALSE(f->Option3[3]->isVisibleTo(f));   // 500 min-1 is not offered with an adapter
    Riduttore(f, 3, 1, true, QStringLiteral("250"), QStringLiteral("1.5"));
    ASSERT_EQ(f->Scheda(), Form1::SchedaRiduttori) << servizi.messaggi.join(u'\n').toStdString();
    EXPECT_EQ(FiltroGriglia, -1);
    const ModelloGriglia& g = f->Procedura().GrigliaRiduttori();
    ASSERT_GT(g.Righe(), 0);
    EXPECT_EQ(f->MSFlexGrid2->width(), 7245 / 15);
    // The committed row, far down the list, is in sight and selected.
    EXPECT_GT(RigheSelezione[1].RigaGriglia, 20);
    const QModelIndex scelta = f->MSFlexGrid2->currentIndex();
    EXPECT_EQ(scelta.row() + 1, RigheSelezione[1].RigaGriglia);
    EXPECT_TRUE(f->MSFlexGrid2->viewport()->rect().contains(f->MSFlexGrid2->visualRect(scelta)));
    EXPECT_EQ(RigheSelezione[1].Valida, -1);
    EXPECT_EQ(RigheSelezione[1].TipoIngresso, QStringLiteral("PAM"));
    EXPECT_FALSE(RigheSelezione[1].Tipo.isEmpty());
    EXPECT_FALSE(f->Label14->text().isEmpty());
    EXPECT_TRUE(f->Label15->text().isEmpty());
    // The filtered list has no filters of its own.
    EXPECT_FALSE(f->Label66->isVisibleTo(f));
    EXPECT_TRUE(servizi.messaggi.isEmpty()) << servizi.messaggi.join(u'\n').toStdString();

    // The road of a gear unit: 4, 2 and back; the gearmotor tabs are never entered.
    f->ImpostaScheda(Form1::SchedaMotoriduttori);
    f->ImpostaScheda(Form1::SchedaMotore);
    EXPECT_EQ(f->Scheda(), Form1::SchedaRiduttori);
    Clic(f->Image6[4]);
    EXPECT_EQ(f->Scheda(), Form1::SchedaOpzioni);
    Clic(f->Image7[2]);
    EXPECT_EQ(f->Scheda(), Form1::SchedaRiduttori);
    Clic(f->Image7[4]);
    EXPECT_EQ(f->Scheda(), Form1::SchedaIngresso);

    // Solid input shaft, whole list: Next at once, the first row committed.
    Riduttore(f, 4, 3, false);
    ASSERT_EQ(f->Scheda(), Form1::SchedaRiduttori) << servizi.messaggi.join(u'\n').toStdString();
    EXPECT_EQ(FiltroGriglia, 0);
    EXPECT_EQ(StatoSelezione.GiriIngresso, 500);
    EXPECT_EQ(RigheSelezione[1].TipoIngresso, QStringLiteral("HS"));
    EXPECT_EQ(RigheSelezione[1].RigaGriglia, 1);
    EXPECT_EQ(f->MSFlexGrid2->width(), 11300 / 15);
    EXPECT_TRUE(f->Image30->isVisibleTo(f));   // positioning by size on the whole list
}

TEST_F(FinestraSelezione, BadGearmotorInputIsRefusedWithAMessageAndTheWizardStays)
{
    const struct {
        const char* fs;
        const char* n2;
        const char* messaggio;
    } casi[] = {
        {"abc", "30", "non è un numero"},
        {"1.2", "trenta", "non è un numero"},
        {"0", "30", "fattore di servizio maggiore di 0"},
        {"1.2", "0", "velocità di uscita n2 maggiore di 0"},
        {"", "30", "fattore di servizio maggiore di 0"},
    };
    Form1* f = Apri();
    for (const auto& c : casi) {
        servizi.messaggi.clear();
        Motoriduttore(f, 2, 0, QStringLiteral("1.1"), QString::fromUtf8(c.fs), QString::fromUtf8(c.n2));
        EXPECT_EQ(f->Scheda(), Form1::SchedaIngresso) << c.fs << " " << c.n2;
        ASSERT_EQ(servizi.messaggi.size(), 1) << c.fs << " " << c.n2;
        EXPECT_TRUE(servizi.messaggi[0].contains(QString::fromUtf8(c.messaggio)))
            << servizi.messaggi[0].toStdString();
    }
    // An empty output speed gives no Next at all.
    Digita(f->Text_FA, QStringLiteral("1.2"));
    Digita(f->Text_n2, QString());
    EXPECT_FALSE(f->Image6[0]->isVisibleTo(f));
}

// Every box of the input tab reads a typed number as every box of the program does:
// a sign, blanks around and a decimal mark with no decimals are taken alike by the
// gear unit's power as by the gearmotor's service factor and output speed, and an
// exponent or a sign after the digits is refused by each as no number.
TEST_F(FinestraSelezione, EveryInputBoxTakesAndRefusesTheSameTypedForms)
{
    const struct {
        const char* p1;   // gear unit with input shaft, by power: 2 kW
        const char* fs;   // gearmotor: 1.2
        const char* n2;   // gearmotor: 30
        bool preso;
    } casi[] = {
        {"+2", "+1.2", "+30", true},
        {" 2 ", " 1,2 ", " 30 ", true},
        {"2.", "1.20", "30,", true},
        {"2e0", "12e-1", "3e1", false},
        {"2+", "1.2+", "30+", false},
    };
    const auto detto = [this](bool preso) {
        if (preso) {
            EXPECT_TRUE(servizi.messaggi.isEmpty()) << servizi.messaggi.join(u'|').toStdString();
        } else {
            ASSERT_EQ(servizi.messaggi.size(), 1);
            EXPECT_TRUE(servizi.messaggi[0].contains(QStringLiteral("non è un numero"))) << servizi.messaggi[0].toStdString();
        }
    };
    Form1* f = Apri(2);
    for (const auto& c : casi) {
        SCOPED_TRACE(std::string(c.fs) + " " + c.n2);
        servizi.messaggi.clear();
        Motoriduttore(f, 2, 0, QStringLiteral("1.1"), QString::fromLatin1(c.fs), QString::fromLatin1(c.n2));
        EXPECT_EQ(f->Scheda(), c.preso ? Form1::SchedaMotoriduttori : Form1::SchedaIngresso);
        detto(c.preso);
        if (c.preso) {
            EXPECT_FLOAT_EQ(StatoSelezione.FattoreServizio, 1.2f);
            EXPECT_FLOAT_EQ(StatoSelezione.GiriUscita, 30.0f);
            Clic(f->Image7[static_cast<size_t>(Form1::SchedaMotoriduttori)]);
            ASSERT_EQ(f->Scheda(), Form1::SchedaIngresso);
        }
    }
    Clic(f->Command8[4]);
    f->Option3[1]->click();
    f->Option4[0]->click();
    f->Option_Selezione[1]->click();
    for (const auto& c : casi) {
        SCOPED_TRACE(c.p1);
        servizi.messaggi.clear();
        Digita(f->Text1, QString::fromLatin1(c.p1));
        Q_EMIT f->Text1->returnPressed();
        EXPECT_EQ(f->Frame15->isVisibleTo(f), c.preso);
        EXPECT_EQ(StatoSelezione.ValoreCoppiaPotenza, c.preso ? TestoNumero(2.0f) : QString());
        detto(c.preso);
    }
}

TEST_F(FinestraSelezione, ARefusedTorqueGoesNoFurtherAndTellsWhy)
{
    const struct {
        const char* valore;
        const char* messaggio;
    } casi[] = {
        {"abc", ""},
        {"0", ""},
        {"99999999", "M2\n"},
        {"-5", "M2"},
    };
    Form1* f = Apri();
    Clic(f->Command8[3]);
    f->Option3[1]->click();
    f->Option4[0]->click();
    f->Option_Selezione[0]->click();
    for (const auto& c : casi) {
        servizi.messaggi.clear();
        Digita(f->Text1, QString::fromLatin1(c.valore));
        EXPECT_FALSE(f->Frame15->isVisibleTo(f)) << c.valore;
        EXPECT_TRUE(StatoSelezione.ValoreCoppiaPotenza.isEmpty()) << c.valore;
        Q_EMIT f->Text1->returnPressed();
        ASSERT_EQ(servizi.messaggi.size(), 1) << c.valore;
        EXPECT_TRUE(servizi.messaggi[0].contains(QString::fromLatin1(c.messaggio))) << servizi.messaggi[0].toStdString();
        EXPECT_FALSE(f->Image6[0]->isVisibleTo(f));
    }
    // Outside the range shown, the message names that range.
    Digita(f->Text1, QStringLiteral("99999999"));
    servizi.messaggi.clear();
    Q_EMIT f->Text1->returnPressed();
    ASSERT_EQ(servizi.messaggi.size(), 1);
    const QStringList estremi = f->Label62->text().split(QStringLiteral(" < M2 < "));
    ASSERT_EQ(estremi.size(), 2) << f->Label62->text().toStdString();
    for (const QString& e : estremi)
        EXPECT_TRUE(servizi.messaggi[0].contains(TestoNumero(ConvertiNumero(e)))) << servizi.messaggi[0].toStdString();
    // A good value opens the service factor; a service factor that is no number says so.
    Digita(f->Text1, QStringLiteral("250"));
    EXPECT_TRUE(f->Frame15->isVisibleTo(f));
    servizi.messaggi.clear();
    Digita(f->Text2, QStringLiteral("x"));
    Q_EMIT f->Text2->returnPressed();
    ASSERT_EQ(servizi.messaggi.size(), 1);
    EXPECT_TRUE(servizi.messaggi[0].contains(QStringLiteral("non è un numero")));
    EXPECT_EQ(f->Combo1->count(), 0);
    // A service factor of 0 lies below the range shown: no output speed, told as the
    // box is left.
    servizi.messaggi.clear();
    Digita(f->Text2, QStringLiteral("0"));
    EXPECT_TRUE(servizi.messaggi.isEmpty()) << servizi.messaggi.join(u'|').toStdString();
    EXPECT_EQ(f->Combo1->count(), 0);
    Q_EMIT f->Text2->returnPressed();
    ASSERT_EQ(servizi.messaggi.size(), 1);
    EXPECT_TRUE(servizi.messaggi[0].startsWith(QStringLiteral("fs\n"))) << servizi.messaggi[0].toStdString();
    EXPECT_FALSE(f->Image6[0]->isVisibleTo(f));
}

// The gear units' service factor takes only the range its label shows for the power
// typed ("0,9 < S < 2,0"): a factor outside it lists no output speed and is told once
// as the box is left, naming the box and that range; Next refuses it too.
TEST_F(FinestraSelezione, AGearUnitServiceFactorOutsideTheRangeShownIsRefused)
{
    Form1* f = Apri(2);
    Clic(f->Command8[4]);   // HS
    f->Option3[1]->click();
    f->Option4[0]->click();
    f->Option_Selezione[1]->click();   // by power
    Digita(f->Text1, QStringLiteral("2"));
    ASSERT_TRUE(f->Frame15->isVisibleTo(f)) << servizi.messaggi.join(u'|').toStdString();
    const QStringList estremi = f->Range_fs->text().split(QStringLiteral(" < S < "));
    ASSERT_EQ(estremi.size(), 2) << f->Range_fs->text().toStdString();
    const float basso = ConvertiNumero(estremi[0]);
    const float alto = ConvertiNumero(estremi[1]);
    ASSERT_LT(basso, alto);
    const struct {
        float fs;
        bool preso;
    } casi[] = {{alto + 3, false}, {basso - 0.1f, false}, {alto, true}, {basso, true}};
    for (const auto& c : casi) {
        const QString fs = TestoNumero(c.fs);
        SCOPED_TRACE(fs.toStdString());
        servizi.messaggi.clear();
        Digita(f->Text2, fs);
        Q_EMIT f->Text2->returnPressed();
        if (c.preso) {
            for (const QString& m : std::as_const(servizi.messaggi))
                EXPECT_FALSE(m.startsWith(QStringLiteral("fs\n"))) << m.toStdString();
            EXPECT_EQ(f->Procedura().ProblemaFattoreServizioRiduttore(fs), QString());
            continue;
        }
        EXPECT_EQ(f->Combo1->count(), 0);
        ASSERT_EQ(servizi.messaggi.size(), 1) << servizi.messaggi.join(u'|').toStdString();
        EXPECT_TRUE(servizi.messaggi[0].startsWith(QStringLiteral("fs\n"))) << servizi.messaggi[0].toStdString();
        EXPECT_TRUE(servizi.messaggi[0].contains(TestoNumero(basso))) << servizi.messaggi[0].toStdString();
        EXPECT_TRUE(servizi.messaggi[0].contains(TestoNumero(alto))) << servizi.messaggi[0].toStdString();
        servizi.messaggi.clear();
        EXPECT_FALSE(f->Procedura().ConfermaIngressiRiduttore(fs, QStringLiteral("50")));
        EXPECT_EQ(servizi.messaggi.size(), 1);
    }
}

// The gearmotor's boxes tell a refusal once, as they are left, never while the user
// types; a service factor refused shows no output-speed range ("0 < n2 < 0"); an
// output speed outside the range shown, below it as above it, is told with that range
// and the speed as read, whatever it is.
TEST_F(FinestraSelezione, TheGearmotorBoxesTellOnceWithTheRangeTheyShow)
{
    Form1* f = Apri();
    Clic(f->Command8[2]);
    Scegli(f->ComboPotenze, QStringLiteral("1.1"));
    servizi.messaggi.clear();
    Digita(f->Text_FA, QStringLiteral("999999999"));
    EXPECT_TRUE(servizi.messaggi.isEmpty()) << servizi.messaggi.join(u'|').toStdString();
    EXPECT_FALSE(f->Range_n2->isVisibleTo(f)) << f->Range_n2->text().toStdString();
    Q_EMIT f->Text_FA->returnPressed();
    ASSERT_EQ(servizi.messaggi.size(), 1) << servizi.messaggi.join(u'|').toStdString();
    EXPECT_TRUE(servizi.messaggi[0].startsWith(QStringLiteral("fs\n"))) << servizi.messaggi[0].toStdString();

    Digita(f->Text_FA, QStringLiteral("1.2345"));
    ASSERT_TRUE(f->Range_n2->isVisibleTo(f));
    const float minimo = GiriUscitaMinimi;
    const float massimo = GiriUscitaMassimi;
    for (const QString& n2 : {QStringLiteral("-5"), QStringLiteral("999999999"), TestoNumero(massimo + 1), TestoNumero(minimo / 2)}) {
        SCOPED_TRACE(n2.toStdString());
        Digita(f->Text_n2, n2);
        servizi.messaggi.clear();
        Q_EMIT f->Text_n2->returnPressed();
        ASSERT_EQ(servizi.messaggi.size(), 1);
        // The speed as it was read, then the range.
        EXPECT_TRUE(servizi.messaggi[0].startsWith(QStringLiteral("n2 = ") + n2 + u'\n')) << servizi.messaggi[0].toStdString();
        EXPECT_TRUE(servizi.messaggi[0].contains(TestoNumero(minimo) + QLatin1Char(' '))) << servizi.messaggi[0].toStdString();
        EXPECT_TRUE(servizi.messaggi[0].endsWith(TestoNumero(massimo))) << servizi.messaggi[0].toStdString();
    }
}

TEST_F(FinestraSelezione, ACommitThatFailsLeavesThePreviousSelectionAsItWas)
{
    Form1* f = Apri();
    Motoriduttore(f, 2, 0, QStringLiteral("1.1"), QStringLiteral("1.2"), QStringLiteral("30"));
    ASSERT_EQ(RigheSelezione[1].Valida, -1);
    const RecSelezione prima = RigheSelezione[1];
    const RecStatoSelezione statoPrima = StatoSelezione;
    const QString designazione = f->Label14->text();
    ModelloGriglia& g = f->Procedura().GrigliaMotoriduttori();
    const int altra = prima.RigaGriglia == 2 ? 3 : 2;

    // A failure half-way through the follow-ups (here the pricing)...
    Estensioni().AggiornaPrezzoMotoriduttore = [](Form1&, qint16) {
        throw ErroreRuntime(3021, QStringLiteral("Nessun record corrente."));
    };
    f->MSFlexGrid1->setCurrentIndex(g.index(altra - 1, 0));
    f->MSFlexGrid1_Click();
    ASSERT_EQ(servizi.messaggi.size(), 1);
    EXPECT_TRUE(servizi.messaggi[0].contains(QStringLiteral("Nessun record corrente.")));
    EXPECT_EQ(RigheSelezione[1], prima);
    EXPECT_EQ(StatoSelezione, statoPrima);
    EXPECT_EQ(f->Label14->text(), designazione);
    EXPECT_EQ(f->RigaCorrente(*f->MSFlexGrid1), prima.RigaGriglia);
    EXPECT_EQ(CaricamentoInCorso, 0);

    // ...and a row that cannot be read at all (its list lacks the motor columns).
    Estensioni() = {};
    servizi.messaggi.clear();
    g.ImpostaRecordset(EseguiSuSerie(QStringLiteral("SELECT n2, M2, Fs, i, n1 FROM C_110 ORDER BY n2")));
    f->MSFlexGrid1->setCurrentIndex(g.index(0, 0));
    f->MSFlexGrid1_Click();
    ASSERT_EQ(servizi.messaggi.size(), 1);
    EXPECT_TRUE(servizi.messaggi[0].contains(QStringLiteral("non ha la colonna")));
    EXPECT_EQ(RigheSelezione[1], prima);
}

TEST_F(FinestraSelezione, APowerWithoutListStopsNextAndNothingIsCommitted)
{
    // A catalogue gap: the power index of series S names no table for 45 kW.
    EseguiSql(catalogo + QStringLiteral("LunardestroS.mdb"), {QStringLiteral("UPDATE Potenze SET NomeTabella = '' WHERE Kw = 45")});
    Form1* f = Apri(2);
    Motoriduttore(f, 2, 0, QStringLiteral("1.1"), QStringLiteral("1.2"), QStringLiteral("30"));
    ASSERT_EQ(f->Scheda(), Form1::SchedaMotoriduttori) << servizi.messaggi.join(u'\n').toStdString();
    const RecSelezione prima = RigheSelezione[1];
    Clic(f->Image7[1]);

    servizi.messaggi.clear();
    f->ComboPotenze->addItem(QStringLiteral("45"));   // listed by the index without a table
    Scegli(f->ComboPotenze, QStringLiteral("45"));
    ASSERT_FALSE(servizi.messaggi.isEmpty());   // told at once: no fs box to go on with
    EXPECT_FALSE(f->Frame22->isVisibleTo(f));
    // Even pushed on, Next says so once and stays on the input tab: no list to go to,
    // and nothing is committed.
    servizi.messaggi.clear();
    f->Text_FA->setText(QStringLiteral("1.2"));
    f->Text_n2->setText(QStringLiteral("30"));
    f->Image6_Click(0);
    ASSERT_EQ(f->Scheda(), Form1::SchedaIngresso);
    ASSERT_EQ(servizi.messaggi.size(), 1);
    EXPECT_TRUE(servizi.messaggi[0].contains(QStringLiteral("Nessuna tabella")));
    EXPECT_EQ(RigheSelezione[1].Tipo, prima.Tipo);
    EXPECT_EQ(RigheSelezione[1].RigaGriglia, prima.RigaGriglia);
}

TEST_F(FinestraSelezione, BackAsksBeforeLeavingAndExitEmptiesTheWorkingList)
{
    Form1* f = Apri();
    servizi.risposta = Risposta::No;
    Clic(f->Image7[0]);
    EXPECT_EQ(servizi.messaggi.value(0), LeggiMessaggio(QStringLiteral("FORM1 MES1"), false));
    // A question, not an error.
    ASSERT_EQ(servizi.icone.size(), 1u);
    EXPECT_EQ(servizi.icone[0], IconaMessaggio::Domanda);
    EXPECT_EQ(FormSelezioneGuidata(), f);
    EXPECT_TRUE(frame->FigliaVisibile(f));

    servizi.risposta = Risposta::Si;
    Clic(f->Image7[0]);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(FormSelezioneGuidata(), nullptr);
    EXPECT_TRUE(frame->FigliaVisibile(frame->FormSelezione()));

    f = Apri();
    Motoriduttore(f, 2, 0, QStringLiteral("1.1"), QStringLiteral("1.2"), QStringLiteral("30"));
    CreaIstantaneaSelezione();
    ASSERT_TRUE(SalvaRigaLista(QStringLiteral("NomeLista"), 1, f->Label14->text(), QStringLiteral("1"), {}, {}, {}));
    ASSERT_TRUE(LeggiRigaLista(QStringLiteral("NomeLista"), 1));
    // A row not saved to a list file: Exit asks first; Yes with no summary to save
    // through keeps the row and stays, No discards it and leaves.
    servizi.messaggi.clear();
    Clic(f->Image8[1]);
    EXPECT_EQ(servizi.messaggi, QStringList{LeggiMessaggio(QStringLiteral("USCITA MES 1"), false)});
    EXPECT_EQ(FormSelezioneGuidata(), f);
    EXPECT_TRUE(LeggiRigaLista(QStringLiteral("NomeLista"), 1));
    servizi.risposta = Risposta::No;
    Clic(f->Image8[1]);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(LeggiRigaLista(QStringLiteral("NomeLista"), 1));
    EXPECT_EQ(FormSelezioneGuidata(), nullptr);
    EXPECT_TRUE(frame->FigliaVisibile(frame->FormInizio()));
}

TEST_F(FinestraSelezione, NextAfterTheLastTabHandsTheWeighedUnitToTheSummary)
{
    int riassunti = 0;
    RegistraComando(Comandi::MostraRiassunto(), [&riassunti](const QString&) { ++riassunti; });
    Form1* f = Apri();
    Riduttore(f, 4, 1, false);
    ASSERT_EQ(f->Scheda(), Form1::SchedaRiduttori);
    Clic(f->Image6[4]);
    Clic(f->Image6[2]);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(riassunti, 1);
    EXPECT_FALSE(RigheSelezione[1].Peso.isEmpty());
    EXPECT_EQ(FormSelezioneGuidata(), nullptr);
}

TEST_F(FinestraSelezione, CaptionsFollowTheLanguage)
{
    LinguaCorrente = LinguaInglese;
    Form1* f = Apri();
    EXPECT_EQ(f->Frame1->title(), LeggiTestoBreve(QStringLiteral("FORM1 F1"), false));
    EXPECT_EQ(f->Frame1->title(), QStringLiteral("Gear unit designation"));
    EXPECT_EQ(f->DidascaliaCommand8[2]->text(), QStringLiteral("Gearmotor with IEC motor"));
    EXPECT_EQ(f->Option4[1]->text(), QStringLiteral("Show all"));
    // The gearmotor list names its filter reset as the gear-unit list does.
    EXPECT_EQ(f->Label29->text(), QStringLiteral("Clear filters"));
    EXPECT_EQ(f->Label29->text(), f->Label66->text());
}

// Every input of the input tab shows a tool tip in each language: its own or, for the
// choices of a framed group, the group's (a control without one shows its container's).
TEST_F(FinestraSelezione, EveryInputOfTheInputTabHasAToolTipInEachLanguage)
{
    for (const qint32 lingua : {LinguaItaliano, LinguaInglese, LinguaFrancese, LinguaTedesco}) {
        SCOPED_TRACE(lingua);
        LinguaCorrente = lingua;
        Form1* f = Apri();
        ASSERT_NE(f, nullptr);
        QWidget* pagina = f->SSTab1->widget(Form1::SchedaIngresso);
        QStringList senza;
        for (QWidget* w : pagina->findChildren<QWidget*>()) {
            const bool ingresso = qobject_cast<QComboBox*>(w) || qobject_cast<QLineEdit*>(w)
                || qobject_cast<QAbstractButton*>(w)
                || std::find(f->Command8.begin(), f->Command8.end(), w) != f->Command8.end();
            if (!ingresso || qobject_cast<QComboBox*>(w->parentWidget()))
                continue;
            QString suggerimento;
            for (QWidget* c = w; c && c != f && suggerimento.isEmpty(); c = c->parentWidget())
                suggerimento = c->toolTip().trimmed();
            if (suggerimento.isEmpty())
                senza << w->objectName();
        }
        EXPECT_TRUE(senza.isEmpty()) << senza.join(u' ').toStdString();
        EXPECT_EQ(f->Command8[2]->toolTip(), LeggiTestoBreve(QStringLiteral("FORM1 STAB L18"), true));
        servizi.risposta = Risposta::Si;
        Clic(f->Image7[0]);
        servizi.risposta = Risposta::No;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ASSERT_EQ(FormSelezioneGuidata(), nullptr);
    }
    LinguaCorrente = LinguaItaliano;
}

TEST_F(FinestraSelezione, ADamagedSeriesDatabaseIsToldOnceInAWholeWalkNamingTheFile)
{
    const QString file = catalogo + QStringLiteral("LunardestroC.mdb");
    const QByteArray buono = ContenutoFile(file);
    const struct {
        const char* danno;
        const char* causa;
        bool siApre;   // the wizard opens on the series (else the user picks another)
    } casi[] = {
        {nullptr, "il file è danneggiato o non è un database", false},
        {"DROP TABLE BMPIniziale", "manca la tabella \"BMPIniziale\"", true},
    };
    for (const auto& c : casi) {
        {
            QFile f(file);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(c.danno ? buono : QByteArray("SQLite format 3") + QByteArray(8192, '\x5a'));
        }
        if (c.danno) {
            ASSERT_TRUE(ScriviSqlite(file, QString::fromLatin1(c.danno)));
        }
        servizi.messaggi.clear();
        Form1* f = Apri(1);
        if (!c.siApre) {
            EXPECT_FALSE(f && f->isVisible());
            frame->FormSelezione()->Image1_MouseDown(3);
            f = FormSelezioneGuidata();
        }
        ASSERT_NE(f, nullptr);
        // A gearmotor up to its list, on to the options and the motor tab and back to
        // the inputs: every step reads the series database.
        Motoriduttore(f, 2, 0, QStringLiteral("1.1"), QStringLiteral("1.2"), QStringLiteral("30"));
        for (QWidget* passo : {f->Image6[1], f->Image6[2], f->Image7[3], f->Image7[2], f->Image7[1]})
            Clic(passo);
        ASSERT_EQ(servizi.messaggi.size(), 1) << servizi.messaggi.join(QStringLiteral("\n---\n")).toStdString();
        EXPECT_EQ(servizi.messaggi[0], QStringLiteral("Errore nel database \"%1\": %2.\n\nInterrompere il programma ?")
                                           .arg(file, QString::fromUtf8(c.causa)));
        EXPECT_EQ(servizi.terminazioni, 0);
        TornaInizio();
    }
}

// Next refuses an input box it cannot take with a message that names the box: a
// service factor that is no number or past its range, an output speed above the range
// shown beside it for that service factor (its top is taken).
TEST_F(FinestraSelezione, NextRefusesAnInputBoxNamingItAndItsRange)
{
    Form1* f = Apri();
    Clic(f->Command8[2]);
    Scegli(f->ComboPotenze, QStringLiteral("1.1"));
    Digita(f->Text_FA, QStringLiteral("1.2345"));
    EXPECT_EQ(f->Text_FA->text(), QStringLiteral("1.2345"));   // nothing typed is dropped
    ASSERT_TRUE(f->Range_n2->isVisible());
    const float minimo = GiriUscitaMinimi;
    const float massimo = GiriUscitaMassimi;
    ASSERT_LT(minimo, massimo);
    const struct {
        QString fs, n2;
        const char* detto;   // "" when Next goes on; else the start of its message
    } casi[] = {
        {QStringLiteral("1.2345"), TestoNumero(massimo + 1), "n2 = "},
        {QStringLiteral("1.2x"), QStringLiteral("40"), "ATTENZIONE!!! Il fattore di servizio scritto"},
        {QStringLiteral("25"), QStringLiteral("40"), "fs\n"},
        {QStringLiteral("1.2345"), QStringLiteral("4o"), "ATTENZIONE!!! La velocità di uscita n2 scritta"},
        {QStringLiteral("1.2345"), TestoNumero(massimo), ""},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE((c.fs + QLatin1Char(' ') + c.n2).toStdString());
        ASSERT_EQ(f->Scheda(), Form1::SchedaIngresso);
        Digita(f->Text_FA, c.fs);
        Digita(f->Text_n2, c.n2);
        servizi.messaggi.clear();
        Clic(f->Image6[0]);
        if (*c.detto == '\0') {
            EXPECT_EQ(f->Scheda(), Form1::SchedaMotoriduttori) << servizi.messaggi.join(u'|').toStdString();
            continue;
        }
        EXPECT_EQ(f->Scheda(), Form1::SchedaIngresso);
        ASSERT_EQ(servizi.messaggi.size(), 1);
        EXPECT_TRUE(servizi.messaggi[0].startsWith(QString::fromUtf8(c.detto))) << servizi.messaggi[0].toStdString();
        if (QString::fromUtf8(c.detto) == QLatin1String("n2 = ")) {
            EXPECT_TRUE(servizi.messaggi[0].contains(TestoNumero(massimo))) << servizi.messaggi[0].toStdString();
        }
    }
}
