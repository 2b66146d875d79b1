/*
 * Drives the running program for tests through its own windows and click handlers: start screen,
 * series choice, then wizard, quick selection or saved list. Each larger helper builds on a
 * smaller one and hands on a window pointer, with nullptr when an expected window or page did not
 * appear, so the calling test must check it before going on.
 */
#include "roads_fixture.h"

#include "registration.h"

#include "selection_state/application_record.h"
#include "foundation/navigation.h"
#include "foundation/ui/clickable_label.h"
#include "startup/ui/start_screen.h"
#include "quick_selection/ui/quick_registration.h"
#include "quick_selection/ui/quick_window.h"
#include "selection_wizard/ui/wizard_registration.h"
#include "summary/saved_list_page.h"
#include "summary/summary_state.h"
#include "summary/ui/summary_registration.h"
#include "summary/ui/summary_window.h"
#include "quotation/ui/composer_registration.h"
#include "quotation/ui/composer_window.h"

#include <QCheckBox>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

void Voce(QComboBox* lista, const char* testo)
{
    Scegli(lista, QString::fromUtf8(testo));
}

// Takes the first match in list order. FAIL() leaves only this function, so a caller keeps running
// after a miss unless it checks for the failure.
void VoceCheInizia(QComboBox* lista, const char* inizio)
{
    for (int i = 0; i < lista->count(); ++i)
        if (lista->itemText(i).startsWith(QString::fromUtf8(inizio))) {
            Scegli(lista, i);
            return;
        }
    FAIL() << "no entry beginning with " << inizio;
}

void StradeProgramma::AzzeraStato()
{
    ProgrammaAvviato::AzzeraStato();
    RigaListaCorrente = 0;
    ModoStampaLista = 0;
    ListaSalvata() = ListaRiassunto();
}

void StradeProgramma::Registra()
{
    RegistraSottosistemi();
}

// The list is emptied after the base teardown, so rows left by anything that runs there are
// dropped too.
void StradeProgramma::TearDown()
{
    for (const QString& c : {ComandoMostraSelezioneVeloce(), ComandiRiassunto::ApriOfferta(),
                             ComandiRiassunto::MostraSelezioneVeloce()})
        RegistraComando(c, {});
    ProgrammaAvviato::TearDown();
    ListaSalvata() = ListaRiassunto();
}

// The mode picture is clicked before the window is returned, because callers go straight on to
// press a series picture on it.
Selezione* StradeProgramma::SceltaSerie(Selezione::Bottone modo)
{
    frame->FormInizio()->Image1_Click(2);
    Selezione* s = frame->FormSelezione();
    Clic(s->comandi[modo].immagine);
    return s;
}

Form1* StradeProgramma::Motoriduttore(int serie, int tipo)
{
    SceltaSerie(Selezione::Guidata)->Image1_MouseDown(serie);
    Form1* f = FormSelezioneGuidata();
    if (!f)
        return nullptr;
    // The base class must be named: the two-argument member declared here hides the base function
    // of the same name.
    ProgrammaAvviato::Motoriduttore(f, tipo, 0, QStringLiteral("1.1"), QStringLiteral("1.2"), QStringLiteral("30"));
    return f->Scheda() == Form1::SchedaMotoriduttori ? f : nullptr;
}

Form_Riassunto* StradeProgramma::CaricaListaCampione(const QString& nome)
{
    const QString lista = dir.filePath(QFileInfo(nome).fileName());
    // QFile::copy refuses to overwrite, so an earlier copy has to go before the same sample can be
    // loaded twice in one test.
    QFile::remove(lista);
    if (!QFile::copy(CartellaCatalogo() + QStringLiteral("/Liste/") + nome, lista))
        return nullptr;
    // The copy takes over the permissions of its source, so a read-only sample would otherwise
    // give a read-only list.
    QFile(lista).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    return CaricaLista(lista);
}

Form_Riassunto* StradeProgramma::CaricaLista(const QString& lista)
{
    frame->FormInizio()->Image1_Click(2);
    // Answers the file choice with the given path. The lambda holds its own copy of the text
    // because it stays installed after this function returns.
    frame->FormSelezione()->sceltaFile = [lista] { return lista; };
    frame->FormSelezione()->CaricaSelezione();
    Scarichi();
    return FormRiassunto();
}

Form_Riassunto* StradeProgramma::RigaStampataAlRiassunto(const QString& nome, int riga)
{
    return StampataAlRiassunto(CaricaListaCampione(nome), riga);
}

Form_Riassunto* StradeProgramma::StampataAlRiassunto(Form_Riassunto* r, int riga)
{
    // The last row is allowed: with 3 rows, 3 passes and 4 gives nullptr.
    if (!r || ListaSalvata().NumeroRighe() < riga)
        return nullptr;
    // click() toggles, so the box must start unticked.
    r->Check_stampa[static_cast<size_t>(riga)]->click();
    r->Comando_Click(ComandoLista::StampaSelezione);
    AutocomposizioneOfferta* o = FormOfferta();
    if (!o)
        return nullptr;
    o->Image_Back_Click();
    Scarichi();
    // Looked up again, since the old pointer need not outlive the trip through the composer.
    r = FormRiassunto();
    if (!r || !r->Image7[0]->isVisibleTo(r))
        return nullptr;
    r->Image7_Click(0);
    return r->Frame3->isVisibleTo(r) ? r : nullptr;
}

Selezione_Veloce* StradeProgramma::VeloceC412()
{
    SceltaSerie(Selezione::Rapida)->Image1_MouseDown(1);
    Selezione_Veloce* q = FormSelezioneVeloce();
    if (!q)
        return nullptr;
    Voce(q->Combo[1], "412");
    Voce(q->Combo[2], "UP");
    Voce(q->Combo[4], "19.8");
    Voce(q->Combo[5], "P+MOT. IEC");
    Voce(q->Combo[7], "B3");
    Voce(q->Combo[10], "4");
    Voce(q->Combo[11], "50");
    // A prefix is enough here. If no entry matches, the failure is recorded but the window is
    // still returned.
    VoceCheInizia(q->Combo[12], "HT71B");
    q->Opzioni[CascataVeloce::TipoMotore][0]->click();
    return q;
}
