// A second selection as clean as the first: after another road through the program
// (a quick selection, a wizard selection in another series, an application, a replayed
// list row, a comparison with another series) the same inputs give, field by field,
// what they give in a program just started. The fresh side runs in a child process of
// this test program; the differences allowed are the carry-overs the program keeps on
// purpose, each named in the table below.
#include "roads_fixture.h"
#include "state_dump.h"

#include "selection_state/application_record.h"
#include "application_sizing/ui/application_registration.h"
#include "application_sizing/ui/application_window.h"
#include "data_panel/ui/data_panel_window.h"
#include "foundation/navigation.h"
#include "foundation/ui/clickable_label.h"
#include "startup/ui/start_screen.h"
#include "quick_selection/ui/quick_registration.h"
#include "quick_selection/ui/quick_window.h"
#include "selection_state/records.h"
#include "selection_state/snapshot.h"
#include "selection_wizard/ui/wizard_registration.h"
#include "selection_wizard/ui/wizard_window.h"
#include "summary/saved_list_page.h"
#include "summary/ui/summary_registration.h"
#include "summary/ui/summary_window.h"
#include "unit_configuration/ui/unit_controls.h"

#include <QCoreApplication>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QRadioButton>

#include <map>
#include <memory>

namespace {

// The child's road and the file it writes its state to.
constexpr const char* VariabileStrada = "LUNAR_STRADA_SOLA";
constexpr const char* VariabileEsito = "LUNAR_STRADA_ESITO";

} // namespace

class SecondaSelezione : public StradeProgramma {
public:
    // --- the second roads, whose outcome is compared ---

    // The gearmotor through the options tab and the motor tab, as the user sees it.
    void FinoAlMotore(int serie)
    {
        Form1* f = Motoriduttore(serie);
        ASSERT_NE(f, nullptr) << servizi.messaggi.join(u'\n').toStdString();
        Clic(f->Image6[1]);
        ASSERT_EQ(f->Scheda(), Form1::SchedaOpzioni);
        Fotografa(QStringLiteral("options"));
        Clic(f->Image6[2]);
        ASSERT_EQ(f->Scheda(), Form1::SchedaMotore);
        Fotografa(QStringLiteral("motor"));
        finestra_ = {QStringLiteral("Wizard.Label14=") + f->Label14->text(),
                     QStringLiteral("Wizard.Label15=") + f->Label15->text()};
    }
    // With LUNAR_SCHERMATE naming a folder, the program's frame as the user sees it.
    void Fotografa(const QString& scheda) const
    {
        const QString cartella = QString::fromLocal8Bit(qgetenv("LUNAR_SCHERMATE"));
        if (!cartella.isEmpty())
            frame->grab().save(cartella + u'/' + QString::fromUtf8(::testing::UnitTest::GetInstance()->current_test_info()->name()).replace(u'/', u'-')
                               + u'-' + scheda + QStringLiteral(".png"));
    }
    void GuidataC() { FinoAlMotore(1); }
    void GuidataKZ() { FinoAlMotore(0); }

    // --- the first roads, each ending where the user starts the next selection ---

    void EsciDallaProcedura()
    {
        Form1* f = FormSelezioneGuidata();
        ASSERT_NE(f, nullptr);
        f->Image8_Click(f->Scheda());
        Scarichi();
        ASSERT_EQ(FormSelezioneGuidata(), nullptr);
    }
    // Quick selection, series C, terminal box N, forward to the summary, "Nuova selezione".
    void VeloceMorsettieraN()
    {
        Selezione_Veloce* q = VeloceC412();
        ASSERT_NE(q, nullptr);
        Voce(q->Combo[16], "N");
        ASSERT_EQ(PosizioneMorsettiera, QStringLiteral("N"));
        Clic(q->Image6);
        Form_Riassunto* r = FormRiassunto();
        ASSERT_NE(r, nullptr) << servizi.messaggi.join(u'\n').toStdString();
        r->Comando_Click(ComandoLista::NuovaSelezione);
    }
    // A wizard selection in series C with terminal box N and an option, left by Exit.
    void GuidataCConScelte()
    {
        Form1* f = Motoriduttore(1);
        ASSERT_NE(f, nullptr);
        Clic(f->Image6[1]);
        ConfigurazioneUnita& c = Configurazione(*f);
        Clic(c.Label39[1]);
        for (EtichettaCliccabile* l : c.Label40)
            if (l && !l->isHidden() && l->isEnabled()) {
                Clic(l);
                break;
            }
        Clic(f->Image6[2]);
        EsciDallaProcedura();
    }
    // A hoisting winch sized in the application window and handed to the series choice
    // in application mode (the window stays loaded, hidden).
    Form2* ApplicazioneCalcolata()
    {
        Clic(frame->FormInizio()->Image1[1]);
        Form2* a = FormApplicazioni();
        if (!a)
            return nullptr;
        a->Label35_Click(0);
        Clic(a->LabelTipo[1]);
        for (const auto& [nome, testo] : {std::pair{"Text1", "300"}, {"Text2", "2000"}, {"Text4", "0,9"},
                                          {"Text3", "0.5"}, {"Text6", "10"}})
            a->Casella(QString::fromLatin1(nome))->setText(QString::fromLatin1(testo));
        Clic(a->Controllo<QWidget>(QStringLiteral("Label9")));
        Clic(a->Image6);
        return a;
    }
    // That winch made in series C in the wizard, as the application suggests it: a
    // gearmotor with IEC motor, the suggested 11 kW, fs 1.2 typed and the computed
    // output speed, the first row of the list, forward to the summary.
    void ApplicazioneC()
    {
        ASSERT_NE(ApplicazioneCalcolata(), nullptr);
        ASSERT_EQ(SelezioneDaApplicazione, -1);
        ASSERT_EQ(SerieAbilitataA, 0);
        ASSERT_EQ(SerieAbilitataC, -1);
        frame->FormSelezione()->Image1_MouseDown(1);
        Form1* f = FormSelezioneGuidata();
        ASSERT_NE(f, nullptr);
        Clic(f->Command8[2]);
        ASSERT_EQ(f->ComboPotenze->currentText(), QStringLiteral("11"));
        Digita(f->Text_FA, QStringLiteral("1.2"));
        ASSERT_EQ(f->Text_n2->text(), QStringLiteral("31.8"));
        Clic(f->Image6[Form1::SchedaIngresso]);
        ASSERT_EQ(f->Scheda(), Form1::SchedaMotoriduttori);
        ASSERT_TRUE(servizi.messaggi.isEmpty()) << servizi.messaggi.join(u'\n').toStdString();
        Fotografa(QStringLiteral("grid"));
        Clic(f->Image6[Form1::SchedaMotoriduttori]);
        ASSERT_EQ(f->Scheda(), Form1::SchedaOpzioni);
        Clic(f->Image6[Form1::SchedaOpzioni]);
        ASSERT_EQ(f->Scheda(), Form1::SchedaMotore);
        finestra_ = {QStringLiteral("Wizard.Label14=") + f->Label14->text(),
                     QStringLiteral("Wizard.Label15=") + f->Label15->text()};
        Clic(f->Image6[Form1::SchedaMotore]);
        ASSERT_NE(FormRiassunto(), nullptr) << servizi.messaggi.join(u'\n').toStdString();
        ASSERT_EQ(RigheSelezione[1].Valida, -1);
    }
    // The same, then "Nuova selezione" from the summary.
    void Applicazione()
    {
        ApplicazioneC();
        if (HasFatalFailure())
            return;
        FormRiassunto()->Comando_Click(ComandoLista::NuovaSelezione);
    }
    // Row 2 of the sample list (series A, terminal box N, an accessory) reopened in the
    // wizard, then Exit.
    void RigaRiaperta()
    {
        Form_Riassunto* r = CaricaListaCampione(QStringLiteral("Esempio lista.mdb"));
        ASSERT_NE(r, nullptr);
        r->MSFlexGrid1_DblClick(2);
        ASSERT_EQ(IstantaneaSelezione.PosizioneMorsettiera, QStringLiteral("N"));
        r->Comando_Click(ComandoLista::Modifica);
        ASSERT_NE(FormSelezioneGuidata(), nullptr);
        ASSERT_EQ(PosizioneMorsettiera, QStringLiteral("N"));
        EsciDallaProcedura();
    }
    // A C gearmotor compared with the series of the first comparison label, which it
    // switches to; then Exit.
    void ConfrontoAltraSerie()
    {
        Form1* f = Motoriduttore(1);
        ASSERT_NE(f, nullptr);
        PannelloDati& p = PannelloDati::Di(*f);
        Clic(p.Image11);
        ASSERT_TRUE(p.LabelConfronto[0]->isEnabled());
        Clic(p.LabelConfronto[0]);
        ASSERT_NE(StatoSelezione.Serie, QStringLiteral("C"));
        EsciDallaProcedura();
    }

    using Strada = void (SecondaSelezione::*)();
    static const std::map<std::string, Strada>& SecondeStrade()
    {
        static const std::map<std::string, Strada> s = {{"GuidataC", &SecondaSelezione::GuidataC},
                                                         {"GuidataKZ", &SecondaSelezione::GuidataKZ},
                                                         {"ApplicazioneC", &SecondaSelezione::ApplicazioneC}};
        return s;
    }

    // The second road's state as lines, with the window's designation labels.
    // Paths inside the test's sandbox are written from the sandbox, which each process has
    // its own of.
    QStringList Stato() const
    {
        QStringList righe = StatoSelezioneInRighe() + finestra_;
        righe.replaceInStrings(dir.path(), QStringLiteral("<sandbox>"));
        return righe;
    }

    // The same road in a program just started: this test program run again for that
    // road alone.
    QStringList StatoDaNuovo(const std::string& strada)
    {
        const QString esito = dir.filePath(QStringLiteral("nuovo-") + QString::fromStdString(strada) + QStringLiteral(".txt"));
        QProcess figlio;
        QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
        ambiente.insert(QString::fromLatin1(VariabileStrada), QString::fromStdString(strada));
        ambiente.insert(QString::fromLatin1(VariabileEsito), esito);
        figlio.setProcessEnvironment(ambiente);
        figlio.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        figlio.start(QCoreApplication::applicationFilePath(),
                     {QStringLiteral("--gtest_filter=SecondaSelezione.StradaDaSola")});
        if (!figlio.waitForFinished(300000) || figlio.exitCode() != 0) {
            ADD_FAILURE() << "the fresh road " << strada << " failed:\n" << figlio.readAllStandardOutput().toStdString();
            return {};
        }
        QFile f(esito);
        if (!f.open(QIODevice::ReadOnly)) {
            ADD_FAILURE() << "the fresh road " << strada << " wrote nothing";
            return {};
        }
        return QString::fromUtf8(f.readAll()).split(u'\n', Qt::SkipEmptyParts);
    }

    QStringList finestra_;
};

namespace {

// A difference the program keeps on purpose, after a first road: the field (a line's
// name, or the beginning of it ending in ".") and why.
struct Riporto {
    const char* prima;
    const char* campo;
    const char* perche;
};

// Every carry-over the program keeps between two selections on purpose.
const std::vector<Riporto>& RiportiVoluti()
{
    // None today: the duty of the service-factor help ends with its selection too.
    static const std::vector<Riporto> r = {};
    return r;
}

bool Voluto(const std::string& prima, const QString& campo)
{
    for (const Riporto& r : RiportiVoluti()) {
        const QString c = QString::fromLatin1(r.campo);
        if (prima == r.prima && (campo == c || (c.endsWith(u'.') && campo.startsWith(c))))
            return true;
    }
    return false;
}

std::map<QString, QString> PerCampo(const QStringList& righe)
{
    std::map<QString, QString> campi;
    for (const QString& riga : righe)
        campi[riga.section(u'=', 0, 0)] = riga.section(u'=', 1);
    return campi;
}

struct Coppia {
    const char* nome;
    void (SecondaSelezione::*prima)();
    const char* seconda;
};

} // namespace

// The child's side: one second road in a program just started.
TEST_F(SecondaSelezione, StradaDaSola)
{
    const QByteArray strada = qgetenv(VariabileStrada);
    if (strada.isEmpty())
        GTEST_SKIP() << "run by the pair test in a child process";
    const auto trovata = SecondeStrade().find(strada.toStdString());
    ASSERT_NE(trovata, SecondeStrade().end()) << strada.toStdString();
    (this->*(trovata->second))();
    ASSERT_FALSE(HasFatalFailure());
    QFile esito(QString::fromLocal8Bit(qgetenv(VariabileEsito)));
    ASSERT_TRUE(esito.open(QIODevice::WriteOnly));
    esito.write(Stato().join(u'\n').toUtf8());
}

class SecondaDopoPrima : public SecondaSelezione, public ::testing::WithParamInterface<Coppia> {};

TEST_P(SecondaDopoPrima, DaComeSeIlProgrammaFosseAppenaPartito)
{
    const Coppia& c = GetParam();
    (this->*(c.prima))();
    ASSERT_FALSE(HasFatalFailure());
    Scarichi();
    servizi.messaggi.clear();
    (this->*(SecondeStrade().at(c.seconda)))();
    ASSERT_FALSE(HasFatalFailure());
    const std::map<QString, QString> seconda = PerCampo(Stato());
    const std::map<QString, QString> nuova = PerCampo(StatoDaNuovo(c.seconda));
    ASSERT_FALSE(nuova.empty());
    ASSERT_EQ(seconda.size(), nuova.size());
    for (const auto& [campo, valore] : nuova) {
        const QString dopo = seconda.at(campo);
        if (dopo != valore && !Voluto(c.nome, campo))
            ADD_FAILURE() << campo.toStdString() << ": after the first road \"" << dopo.toStdString()
                          << "\", on a fresh start \"" << valore.toStdString() << '"';
    }
}

INSTANTIATE_TEST_SUITE_P(
    Strade, SecondaDopoPrima,
    ::testing::Values(Coppia{"VeloceMorsettieraN", &SecondaSelezione::VeloceMorsettieraN, "GuidataC"},
                      Coppia{"GuidataCPoiKZ", &SecondaSelezione::GuidataCConScelte, "GuidataKZ"},
                      Coppia{"ApplicazionePoiC", &SecondaSelezione::Applicazione, "GuidataC"},
                      Coppia{"RigaRiapertaPoiC", &SecondaSelezione::RigaRiaperta, "GuidataC"},
                      Coppia{"ConfrontoPoiC", &SecondaSelezione::ConfrontoAltraSerie, "GuidataC"},
                      Coppia{"GuidataCPoiApplicazione", &SecondaSelezione::GuidataCConScelte, "ApplicazioneC"}),
    [](const ::testing::TestParamInfo<Coppia>& i) { return std::string(i.param.nome); });
