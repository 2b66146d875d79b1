#include "roads_fixture.h"

#include "registration.h"

#include "application_sizing/application_record.h"
#include "foundation/navigation.h"
#include "foundation/ui/clickable_label.h"
#include "startup/ui/start_screen.h"
#include "quick_selection/ui/quick_registration.h"
#include "selection_state/records.h"
#include "selection_wizard/ui/wizard_extensions.h"
#include "selection_wizard/ui/wizard_flags.h"
#include "selection_wizard/ui/wizard_registration.h"
#include "selection_wizard/wizard_globals.h"
#include "summary/saved_list_page.h"
#include "summary/summary_state.h"
#include "summary/ui/summary_registration.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>

void Voce(QComboBox* lista, const char* testo)
{
    const int i = lista->findText(QString::fromUtf8(testo));
    ASSERT_GE(i, 0) << testo;
    Scegli(lista, i);
}

void VoceCheInizia(QComboBox* lista, const char* inizio)
{
    for (int i = 0; i < lista->count(); ++i)
        if (lista->itemText(i).startsWith(QString::fromUtf8(inizio))) {
            Scegli(lista, i);
            return;
        }
    FAIL() << "no entry beginning with " << inizio;
}

void Scarichi()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void StradeProgramma::SetUp()
{
    AmbienteAvvio::SetUp();
    // The drawing archives, for the mounting-position drawings of the options tab.
    QDir().mkpath(catalogo + QStringLiteral("Disegni/WMF"));
    for (const QString& nome : QDir(CartellaCatalogo() + QStringLiteral("/Disegni/WMF")).entryList(QDir::Files))
        QFile::copy(CartellaCatalogo() + QStringLiteral("/Disegni/WMF/") + nome,
                    catalogo + QStringLiteral("Disegni/WMF/") + nome);
    ResetStatoGlobaleSelezione();
    ResetStatoApplicazione();
    AzzeraStatoProcedura();
    CaricamentoInCorso = 0;
    SelezioneAvviata = 0;
    RigaListaCorrente = 0;
    ModoStampaLista = 0;
    Estensioni() = {};
    ListaSalvata() = ListaRiassunto();
    ASSERT_TRUE(Main());
    frame = std::make_unique<MDIForm1>();
    frame->show();
    ASSERT_TRUE(frame->MDIForm_Load());
    RegistraSottosistemi();
}

void StradeProgramma::TearDown()
{
    for (const QString& c : {Comandi::ApriSelezioneGuidata(), Comandi::MostraRiassunto(), Comandi::ScaricaRiassunto(),
                             Comandi::ApriListaRiassunto(), Comandi::ApriSelezioneVeloce(), Comandi::MostraApplicazioni(),
                             Comandi::SalvaListaDiLavoro(), ComandoMostraSelezioneVeloce(),
                             ComandiRiassunto::ApriOfferta(), ComandiRiassunto::MostraSelezioneVeloce()})
        RegistraComando(c, {});
    Estensioni() = {};
    frame.reset();
    Scarichi();
    ListaSalvata() = ListaRiassunto();
    AmbienteAvvio::TearDown();
}

Selezione* StradeProgramma::SceltaSerie(Selezione::Bottone modo)
{
    frame->FormInizio()->Image1_Click(2);
    Selezione* s = frame->FormSelezione();
    Clic(s->comandi[modo].immagine);
    return s;
}

Form1* StradeProgramma::Motoriduttore(int serie)
{
    SceltaSerie(Selezione::Guidata)->Image1_MouseDown(serie);
    Form1* f = FormSelezioneGuidata();
    if (!f)
        return nullptr;
    Clic(f->Command8[2]);
    // 1.1 kW as the list writes it, with the system's decimal mark ("1,1" on a de_DE system).
    const int potenza = f->ComboPotenze->findText(QStringLiteral("1.1"));
    Scegli(f->ComboPotenze, potenza >= 0 ? potenza : f->ComboPotenze->findText(QStringLiteral("1,1")));
    Digita(f->Text_FA, QStringLiteral("1.2"));
    Digita(f->Text_n2, QStringLiteral("30"));
    Clic(f->Image6[0]);
    return f->Scheda() == Form1::SchedaMotoriduttori ? f : nullptr;
}

Form_Riassunto* StradeProgramma::CaricaListaCampione(const QString& nome)
{
    const QString lista = dir.filePath(QFileInfo(nome).fileName());
    QFile::remove(lista);
    if (!QFile::copy(CartellaCatalogo() + QStringLiteral("/Liste/") + nome, lista))
        return nullptr;
    QFile(lista).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    frame->FormInizio()->Image1_Click(2);
    frame->FormSelezione()->sceltaFile = [lista] { return lista; };
    frame->FormSelezione()->CaricaSelezione();
    Scarichi();
    return FormRiassunto();
}
