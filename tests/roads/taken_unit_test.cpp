// The unit the user takes on is one unit on every page that follows, whatever the road:
// after a comparison in the list, for a saved row printed from the list page and looked
// at again, at 60 Hz as at 50, and without the duty answered for a selection left before.
// Each road ends on the printed data sheet.
#include "roads_fixture.h"

#include "common/printed_sheets.h"

#include "application_check/ui/service_factor_dialog.h"
#include "data_panel/ui/data_panel_window.h"
#include "foundation/language.h"
#include "foundation/numbers.h"
#include "foundation/ui/clickable_label.h"
#include "quotation/quotation_document.h"
#include "quotation/ui/composer_registration.h"
#include "quotation/ui/composer_window.h"
#include "selection_state/records.h"
#include "selection_wizard/ui/wizard_registration.h"
#include "startup/ui/start_screen.h"
#include "summary/saved_list_page.h"
#include "summary/summary_state.h"
#include "summary/ui/summary_registration.h"
#include "summary/ui/summary_window.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTableView>

namespace {

void ClicRiga(QTableView* griglia, int riga)
{
    const QModelIndex i = griglia->model()->index(riga - 1, 1);
    griglia->setCurrentIndex(i);
    Q_EMIT griglia->clicked(i);
}

// The rows of a block as "slot caption = value unit", in order.
QStringList Righe(const BloccoRiassunto& b)
{
    QStringList righe;
    for (const RigaRiassunto& r : b.righe)
        righe << QStringLiteral("%1 %2 = %3 %4").arg(r.slot).arg(r.didascalia, r.valore, r.unita);
    return righe;
}

QString Valore(const BloccoRiassunto& b, int slot)
{
    for (const RigaRiassunto& r : b.righe)
        if (r.slot == slot)
            return r.valore;
    return {};
}

// Every text of the data sheet (or of the drawing page) of working-list row `numero`,
// as printed.
QString SchedaStampata(qint32 numero, bool disegno = false)
{
    OpzioniPreparazione opzioni;
    opzioni.problema = [](const QString&) { return SceltaProblema::Salta; };
    SezioniOfferta sezioni;
    sezioni.datiTecnici = !disegno;
    sezioni.disegni = disegno;
    DatiPagineOfferta dati;
    dati.Oggetto = QStringLiteral("Offerta");
    const DocumentoOfferta doc = PreparaOfferta(sezioni, dati, QStringLiteral("05/06/2024"), {numero}, {}, opzioni);
    QStringList parole;
    for (const FoglioStampato& f : RegistraStampa(doc))
        if (f.tipo == (disegno ? QLatin1String("Disegni") : QLatin1String("SchedaDati")))
            for (const ParolaStampata& p : f.parole)
                parole << p.testo;
    return parole.join(u' ');
}

struct Confronto {
    const char* nome;
    int serie;        // picture of the series choice: 0 KZ, 1 C, 2 S, 3 A, 4 F
    int ingresso;     // 1 S (compact motor), 2 P, 3 PAM, 4 HS
    bool cambioSerie = false;   // to another series by the comparison and back first
};

void PrintTo(const Confronto& c, std::ostream* os)
{
    *os << c.nome;
}

} // namespace

class UnitaPresa : public StradeProgramma {
protected:
    // A gear unit as the user types it: input speed 1400, the list filtered by the power
    // (or torque) typed, fs typed, the output speed nearest `n2` among those offered.
    Form1* Riduttore(int serie, int ingresso, bool perPotenza, const QString& valore, const QString& fs, float n2)
    {
        SceltaSerie(Selezione::Guidata)->Image1_MouseDown(serie);
        Form1* f = FormSelezioneGuidata();
        if (!f)
            return nullptr;
        Clic(f->Command8[static_cast<size_t>(ingresso)]);
        f->Option3[1]->click();
        f->Option4[0]->click();
        f->Option_Selezione[perPotenza ? 1 : 0]->click();
        Digita(f->Text1, valore);
        Digita(f->Text2, fs);
        int vicino = 0;
        for (int i = 1; i < f->Combo1->count(); ++i)
            if (std::abs(ConvertiNumero(f->Combo1->itemText(i)) - n2) < std::abs(ConvertiNumero(f->Combo1->itemText(vicino)) - n2))
                vicino = i;
        if (f->Combo1->count() == 0)
            return nullptr;
        Scegli(f->Combo1, vicino);
        Clic(f->Image6[0]);
        return f->Scheda() == Form1::SchedaRiduttori ? f : nullptr;
    }
};

class UnitaDopoConfronto : public UnitaPresa, public ::testing::WithParamInterface<Confronto> {};

// The list preselects a unit, the comparison is switched on and another unit of another
// size clicked; forward from there the primary unit is the one unit of the options tab,
// the summary, the list row and the sheet.
TEST_P(UnitaDopoConfronto, ThePrimaryUnitIsTheOneTakenOnEverywhere)
{
    const Confronto& c = GetParam();
    const bool riduttori = c.ingresso >= 3;
    Form1* f = nullptr;
    if (!riduttori)
        f = Motoriduttore(c.serie, c.ingresso);
    else if (c.ingresso == 4)
        f = Riduttore(c.serie, c.ingresso, true, QStringLiteral("2"), QStringLiteral("1.5"), 100);
    else
        f = Riduttore(c.serie, c.ingresso, true, QStringLiteral("4"), QStringLiteral("1"), 30);
    ASSERT_NE(f, nullptr) << servizi.messaggi.join(u'\n').toStdString();
    PannelloDati& p = PannelloDati::Di(*f);
    if (c.cambioSerie) {
        const QString serie = StatoSelezione.Serie;
        Clic(p.Image11);
        Clic(p.LabelConfronto[0]);
        ASSERT_NE(StatoSelezione.Serie, serie) << servizi.messaggi.join(u'\n').toStdString();
        Clic(p.LabelConfronto[0]);
        ASSERT_EQ(StatoSelezione.Serie, serie) << servizi.messaggi.join(u'\n').toStdString();
    }
    servizi.messaggi.clear();
    const RecSelezione primaria = RigheSelezione[1];
    // Blanks aside: the motor tab may add the motor's flange to it (KZ).
    const QString designazione = SelezioneCorrente.DesignazioneRiduttore.simplified();
    // The motor's family, frame and poles: the rest of its designation is the motor tab's.
    const QString motore = SelezioneCorrente.DesignazioneMotore.simplified().section(u' ', 0, 2);
    ASSERT_FALSE(designazione.isEmpty());

    Clic(riduttori ? p.Image21 : p.Image9);
    QTableView* griglia = riduttori ? f->MSFlexGrid2 : f->MSFlexGrid1;
    const ModelloGriglia& g = riduttori ? f->Procedura().GrigliaRiduttori() : f->Procedura().GrigliaMotoriduttori();
    int altra = 0;
    for (int r = 1; r <= g.Righe() && altra == 0; ++r) {
        ClicRiga(griglia, r);
        if (RigheSelezione[2].Valida == -1 && RigheSelezione[2].Tipo != primaria.Tipo)
            altra = r;
    }
    ASSERT_GT(altra, 0) << "no unit of another size in the list";
    const RecSelezione seconda = RigheSelezione[2];
    ASSERT_NE(seconda.M2, primaria.M2);

    // Forward: options tab (and motor tab), then the summary.
    Clic(f->Image6[static_cast<size_t>(f->Scheda())]);
    ASSERT_EQ(f->Scheda(), Form1::SchedaOpzioni);
    EXPECT_TRUE(f->Label14->text().simplified().startsWith(designazione)) << f->Label14->text().toStdString();
    AvantiFinoAllaFine(f);
    Form_Riassunto* r = FormRiassunto();
    ASSERT_NE(r, nullptr) << servizi.messaggi.join(u'\n').toStdString();
    EXPECT_TRUE(r->Label14->text().simplified().startsWith(designazione)) << r->Label14->text().toStdString();
    if (!riduttori) {
        EXPECT_TRUE(r->Label15->text().startsWith(motore)) << r->Label15->text().toStdString();
    }
    const BloccoRiassunto& b = r->Pagina().riduttore;
    EXPECT_EQ(Valore(b, 0), TestoNumero(primaria.M2)) << Righe(b).join(u'\n').toStdString();
    EXPECT_EQ(Valore(b, 3), TestoNumero(primaria.Rn2)) << Righe(b).join(u'\n').toStdString();
    if (riduttori) {
        EXPECT_EQ(Valore(b, 1), TestoNumero(primaria.Kw1)) << Righe(b).join(u'\n').toStdString();
        EXPECT_EQ(Valore(b, 2), TestoNumero(primaria.Rapporto)) << Righe(b).join(u'\n').toStdString();
        if (c.ingresso == 4) {
            EXPECT_EQ(Valore(b, 5), TestoNumero(primaria.Rn1)) << Righe(b).join(u'\n').toStdString();
        }
    } else {
        EXPECT_EQ(Valore(b, 1), TestoNumero(primaria.N2)) << Righe(b).join(u'\n').toStdString();
        EXPECT_EQ(Valore(b, 2), TestoNumero(primaria.Fs)) << Righe(b).join(u'\n').toStdString();
    }

    // Into the list, then printed.
    r->Image6_Click(1);
    r->Comando_Click(ComandoLista::Aggiungi);
    ASSERT_EQ(ListaSalvata().NumeroRighe(), 1) << servizi.messaggi.join(u'\n').toStdString();
    EXPECT_TRUE(ListaSalvata().Riga(1).designazione.simplified().startsWith(designazione)) << ListaSalvata().Riga(1).designazione.toStdString();
    const QString scheda = SchedaStampata(1);
    EXPECT_TRUE(scheda.contains(designazione)) << scheda.toStdString();
    EXPECT_TRUE(scheda.contains(QStringLiteral("= ") + TestoNumero(primaria.M2) + QStringLiteral(" Nm"))) << scheda.toStdString();
    EXPECT_TRUE(scheda.contains(QStringLiteral("= ") + TestoNumero(primaria.Rn2) + QStringLiteral(" N"))) << scheda.toStdString();
    // One weight: the sheet prints the summary's.
    EXPECT_TRUE(scheda.contains(QStringLiteral("= ") + Valore(b, 10) + QStringLiteral(" kg")))
        << Valore(b, 10).toStdString() << ": " << scheda.toStdString();
    const QString disegno = SchedaStampata(1, true);
    EXPECT_TRUE(disegno.contains(designazione)) << disegno.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Serie, UnitaDopoConfronto,
                         ::testing::Values(Confronto{"S_HS", 2, 4}, Confronto{"KZ_PAM", 0, 3}, Confronto{"C_IEC", 1, 2},
                                           Confronto{"A_PAM", 3, 3}, Confronto{"F_compact", 4, 1},
                                           Confronto{"C_HS", 1, 4}, Confronto{"KZ_IEC", 0, 2},
                                           Confronto{"C_after_a_series_switch", 1, 2, true}),
                         [](const ::testing::TestParamInfo<Confronto>& i) { return std::string(i.param.nome); });

struct RigaSalvata {
    const char* lista;
    int riga;
    bool a60;
    bool virgola = false;   // an Italian system's decimal comma
};

void PrintTo(const RigaSalvata& r, std::ostream* os)
{
    *os << r.lista << " row " << r.riga;
}

class RigaStampata : public UnitaPresa, public ::testing::WithParamInterface<RigaSalvata> {};

// A saved list opened from the series choice, a row taken to "Stampa selezione", the
// composer left by its back arrow and the list page by its own: the summary page shows
// that row's figures and weight, as the road through the wizard shows them, every
// figure with the user's decimal mark, and the weight its printed sheet prints; a
// 60 Hz row's are those of 60 Hz, on the page and on its printed sheet.
TEST_P(RigaStampata, TheSummaryShowsTheRowAtFirstSight)
{
    const RigaSalvata& s = GetParam();
    if (s.virgola)
        SeparatoreDecimale = QStringLiteral(",");
    Form_Riassunto* r = RigaStampataAlRiassunto(QString::fromUtf8(s.lista), s.riga);
    ASSERT_NE(r, nullptr) << servizi.messaggi.join(u'\n').toStdString();
    const QStringList stampata = Righe(r->Pagina().riduttore) + Righe(r->Pagina().motore);
    const QString peso = Valore(r->Pagina().riduttore, 10);
    const QString n2 = Valore(r->Pagina().riduttore, 1);
    EXPECT_FALSE(peso.isEmpty()) << stampata.join(u'\n').toStdString();
    EXPECT_EQ(n2, TestoNumero(RigheSelezione[1].N2));
    const QString scheda = SchedaStampata(ListaSalvata().Riga(s.riga).numero.toInt());
    EXPECT_TRUE(scheda.contains(QStringLiteral("= ") + n2 + QStringLiteral(" min"))) << scheda.toStdString();
    EXPECT_TRUE(scheda.contains(QStringLiteral("= ") + peso + QStringLiteral(" kg"))) << peso.toStdString() << ": " << scheda.toStdString();
    const QRegularExpression altroSegno(QStringLiteral("\\d[") + (s.virgola ? QStringLiteral(".") : QStringLiteral(",")) + QStringLiteral("]\\d"));
    for (const QString& riga : stampata)
        EXPECT_FALSE(riga.contains(altroSegno)) << riga.toStdString();
    if (s.a60) {
        // The 60 Hz rating, and the motor marked PN as in the list's row.
        EXPECT_EQ(StatoSelezione.FrequenzaRete, 60);
        EXPECT_TRUE(scheda.contains(QStringLiteral("60 Hz"))) << scheda.toStdString();
        EXPECT_TRUE(ListaSalvata().Riga(s.riga).designazione.contains(QStringLiteral(" PN")));
        EXPECT_TRUE(scheda.contains(QStringLiteral(" PN"))) << scheda.toStdString();
    }

    // The same row reopened in the wizard and taken forward to the summary again.
    r->Image6_Click(1);
    r->MSFlexGrid1_DblClick(s.riga);
    r->Comando_Click(ComandoLista::Modifica);
    Form1* f = FormSelezioneGuidata();
    ASSERT_NE(f, nullptr) << servizi.messaggi.join(u'\n').toStdString();
    if (s.a60) {
        EXPECT_EQ(StatoSelezione.FrequenzaRete, 60);
        EXPECT_EQ(ConfigMotore.Opzioni[OpzionePN], QStringLiteral("PN"));
    }
    AvantiFinoAllaFine(f);
    r = FormRiassunto();
    ASSERT_NE(r, nullptr) << servizi.messaggi.join(u'\n').toStdString();
    ASSERT_TRUE(r->Frame3->isVisibleTo(r));
    EXPECT_EQ(Righe(r->Pagina().riduttore) + Righe(r->Pagina().motore), stampata);
}

INSTANTIATE_TEST_SUITE_P(Liste, RigaStampata,
                         ::testing::Values(RigaSalvata{"Esempio lista.mdb", 2, false},
                                           RigaSalvata{"Lista 60 Hz.mdb", 1, true},
                                           RigaSalvata{"Esempio lista.mdb", 2, false, true}),
                         [](const ::testing::TestParamInfo<RigaSalvata>& i) {
                             return i.param.virgola ? "Hz50_comma" : i.param.a60 ? "Hz60" : "Hz50";
                         });

// The duty answered in the service-factor help of a selection left unfinished is not
// the next selection's: neither its summary nor its sheet states it, and the help
// starts from its own first choices again.
TEST_F(UnitaPresa, ANewSelectionStartsWithoutTheDutyOfTheOneLeft)
{
    SceltaSerie(Selezione::Guidata)->Image1_MouseDown(4);
    Form1* f = FormSelezioneGuidata();
    ASSERT_NE(f, nullptr);
    Clic(f->Command8[2]);
    Scegli(f->ComboPotenze, 0);
    AlProssimoModale([](QWidget* w) {
        auto* d = qobject_cast<FattApplicazione*>(w);
        ASSERT_NE(d, nullptr);
        d->Option1[2]->click();
        d->Option2[2]->click();
        Digita(d->Text1, QStringLiteral("10"));
        ASSERT_TRUE(d->Command1->isEnabled());
        d->Command1_Click();
    });
    Clic(f->Label61);
    ASSERT_EQ(ConfigMotore.AvviamentiOra, QStringLiteral("10"));
    ASSERT_FALSE(f->Text_FA->text().isEmpty());
    // The selection left: "Abbandonare la selezione corrente?" answered Yes.
    servizi.risposta = Risposta::Si;
    Clic(f->Image7[0]);
    servizi.risposta = Risposta::No;
    Scarichi();
    ASSERT_EQ(FormSelezioneGuidata(), nullptr);

    // Series S, the service factor typed by hand.
    frame->FormSelezione()->Image1_MouseDown(2);
    f = FormSelezioneGuidata();
    ASSERT_NE(f, nullptr);
    servizi.messaggi.clear();
    ProgrammaAvviato::Motoriduttore(f, 2, 0, f->ComboPotenze->itemText(0), QStringLiteral("1.2"), QStringLiteral("30"));
    ASSERT_EQ(f->Scheda(), Form1::SchedaMotoriduttori) << servizi.messaggi.join(u'\n').toStdString();
    AvantiFinoAllaFine(f);
    Form_Riassunto* r = FormRiassunto();
    ASSERT_NE(r, nullptr) << servizi.messaggi.join(u'\n').toStdString();
    for (const int slot : {11, 12, 13})
        EXPECT_EQ(Valore(r->Pagina().riduttore, slot), QString()) << Righe(r->Pagina().riduttore).join(u'\n').toStdString();
    r->Image6_Click(1);
    r->Comando_Click(ComandoLista::Aggiungi);
    ASSERT_EQ(ListaSalvata().NumeroRighe(), 1);
    const QString scheda = SchedaStampata(1);
    ASSERT_FALSE(scheda.isEmpty());
    for (const char* chiave : {"RIASS FR1 LRID 11", "RIASS FR1 LRID 12", "RIASS FR1 LRID 13"})
        EXPECT_FALSE(scheda.contains(LeggiMessaggio(QString::fromLatin1(chiave), false))) << chiave << ": " << scheda.toStdString();

    // The next selection's help starts from its first choices, not from those answered
    // for the selection left.
    r = FormRiassunto();
    ASSERT_NE(r, nullptr);
    r->Comando_Click(ComandoLista::NuovaSelezione);
    SceltaSerie(Selezione::Guidata)->Image1_MouseDown(2);
    f = FormSelezioneGuidata();
    ASSERT_NE(f, nullptr);
    Clic(f->Command8[2]);
    Scegli(f->ComboPotenze, 0);
    bool sceltePrime = false;
    AlProssimoModale([&sceltePrime](QWidget* w) {
        auto* d = qobject_cast<FattApplicazione*>(w);
        ASSERT_NE(d, nullptr);
        sceltePrime = d->Option1[0]->isChecked() && d->Option2[0]->isChecked() && d->Text1->text().isEmpty();
    });
    Clic(f->Label61);
    EXPECT_TRUE(sceltePrime);
}

// A unit chosen and not yet added, then the whole list printed ("Stampa Tutto", which
// makes each row the working selection in turn) and the composer left by its back
// arrow: the list page names that unit still, Add adds it, and the back arrows show it
// and take it into the wizard.
TEST_F(UnitaPresa, PrintingTheWholeListLeavesTheUnitAtHand)
{
    Form_Riassunto* r = CaricaListaCampione(QStringLiteral("Esempio lista.mdb"));
    ASSERT_NE(r, nullptr);
    const int righe = ListaSalvata().NumeroRighe();
    r->Comando_Click(ComandoLista::NuovaSelezione);
    Form1* f = Motoriduttore(1);
    ASSERT_NE(f, nullptr);
    AvantiFinoAllaFine(f);
    r = FormRiassunto();
    ASSERT_NE(r, nullptr) << servizi.messaggi.join(u'\n').toStdString();
    r->Image6_Click(1);
    const QString unita = ListaRiassunto::DesignazioneSelezioneCorrente();
    const QString testata = r->Label14->text();
    ASSERT_EQ(testata, SelezioneCorrente.DesignazioneRiduttore);
    ASSERT_NE(unita.section(u'\n', 0, 0), ListaSalvata().Riga(1).designazione.section(u'\n', 0, 0));

    r->Comando_Click(ComandoLista::StampaTutto);
    AutocomposizioneOfferta* o = FormOfferta();
    ASSERT_NE(o, nullptr);
    o->Image_Back_Click();
    Scarichi();
    r = FormRiassunto();
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->Label14->text(), testata);
    EXPECT_EQ(ListaRiassunto::DesignazioneSelezioneCorrente(), unita);
    r->Comando_Click(ComandoLista::Aggiungi);
    ASSERT_EQ(ListaSalvata().NumeroRighe(), righe + 1);
    EXPECT_EQ(ListaSalvata().Riga(righe + 1).designazione, unita);
    r->Image7_Click(0);
    EXPECT_EQ(r->Label14->text(), testata);
    r->Image7_Click(1);
    f = FormSelezioneGuidata();
    ASSERT_NE(f, nullptr);
    AvantiFinoAllaFine(f);
    ASSERT_NE(FormRiassunto(), nullptr);
    EXPECT_EQ(ListaRiassunto::DesignazioneSelezioneCorrente(), unita);
}
