// Step 1 of the composer: sender and addressee from the address book, and its editor.
#include "quotation/ui/composer_window.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStringListModel>
#include <QToolTip>

#include "foundation/language.h"
#include "foundation/ui/leave_check.h"
#include "foundation/ui_services.h"
#include "quotation/ui/composer_pictures.h"
#include "quotation/address_book.h"
#include "quotation/quotation_state.h"
#include "selection_state/records.h"

#include <algorithm>

namespace {

// The order ties each member to the box with the same index in CampoCliente: 0 is the key, 1 the
// name. The pointers lead into c, so they are valid only while c lives, and writing through them
// changes it.
std::array<QString*, 11> Campi(RecCliente& c)
{
    return {&c.Identificativo, &c.Nome, &c.Via, &c.Prov, &c.CAP, &c.Localita,
            &c.Nazione, &c.Tel, &c.Fax, &c.EMail, &c.Signor};
}

QString RecordNonTrovato()
{
    return MessaggioProgramma("OFFERTA MES NON TROVATO");
}

} // namespace

// Puts the step into its browsing state. The empty names passed to the lists mean that each keeps
// the choice it has, and the editing mode is set after the lists because whether deletion is
// allowed depends on the entry they loaded.
void AutocomposizioneOfferta::LoadDati()
{
    AzzeraDatiInfo();
    Text13->clear();
    RicaricaListeRubrica({}, {}, {});
    ImpostaScritturaCombo(0);
    ImpostaScritturaDati(0);
    ImpostaModoRubrica(true);
    Text15->setText(DataOdierna());
    CaricaDatiNoteIniziali({});
}

void AutocomposizioneOfferta::CaricaDatiIdentificativiInfoClienti(const QString& nome, QComboBox* lista)
{
    LeggiNomiRubrica();
    RiempiListaRubrica(nome, lista);
}

void AutocomposizioneOfferta::RicaricaListeRubrica(const QString& mittente, const QString& destinatario,
                                                   const QString& voce)
{
    // The book is read once for the three lists, which then share the same names.
    LeggiNomiRubrica();
    RiempiListaRubrica(mittente, Combo2[0]);
    RiempiListaRubrica(destinatario, Combo2[1]);
    RiempiListaRubrica(voce, Combo1);
}

void AutocomposizioneOfferta::LeggiNomiRubrica()
{
    nomiRubrica_ = NomiRubrica();
    // InserisciNomeRubrica searches by halves and relies on this same case-insensitive order.
    nomiRubrica_.sort(Qt::CaseInsensitive);
}

void AutocomposizioneOfferta::InserisciNomeRubrica(const QString& nome)
{
    const auto prima = [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; };
    // A name equal but for its case goes after the one present: "beta" put into "Alfa", "Beta",
    // "Gamma" becomes the third.
    nomiRubrica_.insert(std::upper_bound(nomiRubrica_.begin(), nomiRubrica_.end(), nome, prima), nome);
}

void AutocomposizioneOfferta::RiempiListaRubrica(const QString& nome, QComboBox* lista)
{
    // The present choice survives the refill.
    const QString voluto = nome.isEmpty() ? lista->currentText() : nome;
    int indice = -1;
    {
        // The index changes twice while the list is refilled; with the signals blocked no handler
        // sees these passing states, and the choice is announced once by the direct call at the
        // end.
        const QSignalBlocker blocco(lista);
        // The names shared, not copied: the list makes a row only as its popup shows it.
        if (auto* righe = qobject_cast<QStringListModel*>(lista->model()))
            righe->setStringList(nomiRubrica_);
        lista->setCurrentIndex(-1);
        if (!voluto.isEmpty()) {
            // The search is case-sensitive; a name no longer in the book gives -1, which leaves
            // the list without a choice and calls no handler.
            indice = static_cast<int>(nomiRubrica_.indexOf(voluto));
            lista->setCurrentIndex(indice);
        }
    }
    lista->setToolTip(lista->currentText());   // a long name read whole
    // Choosing an entry is picking it.
    if (indice < 0)
        return;
    // So a refill is more than display: it loads the chosen entry into ClienteCorrente and the
    // boxes, and for Combo2 also rewrites the sender or addressee. When several lists are
    // refilled, the last one with a choice decides which entry is current.
    if (lista == Combo1)
        Combo1_Click();
    else
        Combo2_Click(lista == Combo2[0] ? 0 : 1);
}

void AutocomposizioneOfferta::VisualizzaInfo()
{
    std::array<QString*, 11> campi = Campi(ClienteCorrente);
    // Starts at 1: box 0 holds the key and is filled only when an entry is edited or saved.
    for (size_t i = 1; i < campi.size(); ++i)
        CampoCliente[i]->setText(*campi[i]);
}

void AutocomposizioneOfferta::LeggiInfoClienti()
{
    std::array<QString*, 11> campi = Campi(ClienteCorrente);
    // Unlike VisualizzaInfo this includes the key, so box 0 must be brought up to date before the
    // call.
    for (size_t i = 0; i < campi.size(); ++i)
        *campi[i] = CampoCliente[i]->text();
}

void AutocomposizioneOfferta::AzzeraDatiInfo()
{
    // Only the address fields: the quotation's subject and date stay as the user typed them.
    for (QLineEdit* t : CampoCliente)
        t->clear();
    Command1[4]->setEnabled(false);
}

// -1 shows the box for the key in place of the list; any other value shows the list.
void AutocomposizioneOfferta::ImpostaScritturaCombo(qint16 scrittura)
{
    Combo1->setVisible(scrittura != -1);
    CampoCliente[0]->setVisible(scrittura == -1);
}

void AutocomposizioneOfferta::ImpostaScritturaDati(qint16 scrittura)
{
    for (size_t i = 1; i < CampoCliente.size(); ++i)
        CampoCliente[i]->setEnabled(scrittura != 0);
}

void AutocomposizioneOfferta::ImpostaModoRubrica(bool browsing)
{
    // An entry is deleted only while it is the one shown, never from a half-typed new one.
    Command1[4]->setEnabled(browsing && !CampoCliente[1]->text().isEmpty() && !ClienteCorrente.Identificativo.isEmpty());
    Command1[1]->setEnabled(browsing);
    // The frame's property is the one record of the mode: true while entries are looked at, false
    // while one is being written. Saving, closing and the check for unsaved data all read it.
    Frame5->setProperty("browsing", browsing);
}

bool AutocomposizioneOfferta::CaricaClienteCorrente(const QString& nome)
{
    const std::optional<RecCliente> cliente = LeggiCliente(nome);
    if (!cliente) {
        // ClienteCorrente and the boxes keep the previous entry when the name is not found.
        MsgBox(RecordNonTrovato(), Pulsanti::Ok, {}, IconaMessaggio::Informazione);
        return false;
    }
    ClienteCorrente = *cliente;
    VisualizzaInfo();
    // Passes the present mode back unchanged, only to have the delete button judged again now that
    // the boxes show an entry.
    ImpostaModoRubrica(Frame5->property("browsing").toBool());
    return true;
}

void AutocomposizioneOfferta::Combo1_Click()
{
    const QString nome = Combo1->currentText();
    if (!nome.isEmpty())
        CaricaClienteCorrente(nome);
}

// Loads through ClienteCorrente, so picking a sender or addressee also changes the entry the
// editor shows.
void AutocomposizioneOfferta::Combo2_Click(int indice)
{
    const QString nome = Combo2[static_cast<size_t>(indice)]->currentText();
    if (!nome.isEmpty() && !CaricaClienteCorrente(nome))
        return;
    ComponiBlocco(indice);
    // Sides count from 0 in the window and from 1 here: indice 1, the addressee, goes to element
    // 2. It is a copy, so later changes to ClienteCorrente do not reach it.
    ClientiOfferta[static_cast<size_t>(indice + 1)] = ClienteCorrente;
}

void AutocomposizioneOfferta::ComponiBlocco(int lato)
{
    const std::array<QString, 5> righe = RigheBloccoIndirizzo(ClienteCorrente);
    auto& etichette = lato == 0 ? Label36 : Label37;
    for (size_t r = 0; r < righe.size(); ++r)
        MostraTestoIntero(etichette[r], righe[r], 8.25);   // the block's own size
}

void AutocomposizioneOfferta::CampoCliente_Change(int campo)
{
    QLineEdit* t = CampoCliente[static_cast<size_t>(campo)];
    // A text of exactly the maximum length is accepted. A longer one is not cut, just marked in
    // red with the reason, and an empty style and tooltip take the mark away once it fits.
    const bool lungo = t->text().size() > LunghezzaMassimaCampoCliente(campo);
    t->setStyleSheet(lungo ? QStringLiteral("color: #c00000;") : QString());
    t->setToolTip(lungo ? ProblemaCampoCliente(campo, t->text()) : QString());
    if (lungo)
        QToolTip::showText(t->mapToGlobal(QPoint(0, t->height())), t->toolTip(), t);
}

bool AutocomposizioneOfferta::CampoCliente_LostFocus(int campo)
{
    QLineEdit* t = CampoCliente[static_cast<size_t>(campo)];
    // The problem is passed as a function, so the text is read when the check asks for it.
    return ControllaCasellaAllUscita(t, [t, campo] { return ProblemaCampoCliente(campo, t->text()); });
}

bool AutocomposizioneOfferta::VoceRubricaNonSalvata()
{
    if (Frame5->property("browsing").toBool())
        return false;
    const std::array<QString*, 11> campi = Campi(ClienteCorrente);
    for (size_t i = 1; i < campi.size(); ++i) {
        const QString scritto = CampoCliente[i]->text();
        // A new entry counts as unsaved once a box holds more than blanks; an edited one as soon
        // as a box differs from the stored value, even by a trailing blank.
        if (NuovoCliente == -1 ? !scritto.trimmed().isEmpty() : scritto != *campi[i])
            return true;
    }
    return false;
}

// Returns true when the editor may be left: nothing was pending, the entry was saved, or the user
// gave it up.
bool AutocomposizioneOfferta::RubricaLasciata()
{
    if (!VoceRubricaNonSalvata())
        return true;
    switch (MsgBox(LeggiMessaggio(QStringLiteral("OFFERTA MES RUBRICA NON SALVATA"), false), Pulsanti::SiNoAnnulla,
                   LeggiMessaggio(QStringLiteral("USCITA MES 2"), false), IconaMessaggio::Domanda)) {
    case Risposta::Si:
        Command1_Click(2);
        // Command1_Click returns nothing, so the mode tells the outcome: a completed save goes
        // back to browsing, a refused one stays in editing and keeps the user there.
        return Frame5->property("browsing").toBool();
    case Risposta::No:
        Command1_Click(3);
        return true;
    default:
        return false;
    }
}

// Runs the editor as two modes. New and edit leave browsing; a completed save, a cancel or a
// deletion returns to it. NuovoCliente, -1 for a new entry and 0 for an edited one, decides what a
// save does, and chiaveInModifica_ holds the key the edited entry has in the book.
void AutocomposizioneOfferta::Command1_Click(int indice)
{
    switch (indice) {
    case 0:   // Nuovo
        AzzeraDatiInfo();
        ImpostaScritturaCombo(0);
        // The list stays empty while a new entry is typed; saving or cancelling fills it again.
        Combo1->clear();
        ImpostaScritturaDati(-1);
        ImpostaModoRubrica(false);
        NuovoCliente = -1;
        chiaveInModifica_.clear();
        return;
    case 1:   // Modifica
        if (ClienteCorrente.Identificativo.isEmpty())
            return;
        ImpostaScritturaDati(-1);
        ImpostaScritturaCombo(0);
        CampoCliente[0]->setText(CampoCliente[1]->text());
        NuovoCliente = 0;
        // Kept apart because saving overwrites ClienteCorrente's key with the new name, while the
        // book must still be searched by the old one.
        chiaveInModifica_ = ClienteCorrente.Identificativo;
        ImpostaModoRubrica(false);
        return;
    case 2: {   // Salva
        if (Frame5->property("browsing").toBool())
            return;
        // The name serves as the key, so it is copied to box 0, from which LeggiInfoClienti reads
        // the key.
        CampoCliente[0]->setText(CampoCliente[1]->text());
        if (CampoCliente[0]->text().trimmed().isEmpty()) {
            // The typed data stay, so the user can add the name.
            MsgBox(MessaggioProgramma("OFFERTA MES NOME"), Pulsanti::Ok, {}, IconaMessaggio::Avviso);
            return;
        }
        // If the check refuses the data, this puts back the entry that VoceRubricaNonSalvata
        // compares the boxes with.
        const RecCliente prima = ClienteCorrente;
        LeggiInfoClienti();
        // Nothing the cover could not print reaches the book: the typed data stay.
        if (const ProblemaCliente p = VerificaCliente(ClienteCorrente); p.campo != 0) {
            ClienteCorrente = prima;
            MsgBox(p.messaggio, Pulsanti::Ok, {}, IconaMessaggio::Avviso);
            CampoCliente[static_cast<size_t>(p.campo)]->setFocus();
            return;
        }
        const RisultatoRubrica esito = NuovoCliente == -1 ? AggiungiCliente(ClienteCorrente)
                                                           : ModificaCliente(chiaveInModifica_, ClienteCorrente);
        if (!esito.Riuscito()) {
            // Only a name already in the book is the user's to correct; anything else the
            // database refused is said as such, with its own words.
            const QString testo =
                esito.esito == EsitoRubrica::NomeEsistente
                    ? MessaggioProgramma("OFFERTA MES NOME ESISTENTE") + ClienteCorrente.Nome
                    : LeggiMessaggio(QStringLiteral("OFFERTA MES RUBRICA"), false) + QStringLiteral(" ") + esito.descrizione;
            MsgBox(testo, Pulsanti::Ok, {}, IconaMessaggio::Avviso);
            return;
        }
        ClienteCorrente.Identificativo = ClienteCorrente.Nome;
        // A sender or addressee renamed is still the one chosen.
        if (NuovoCliente == 0)
            for (size_t i = 1; i <= 2; ++i)
                if (!chiaveInModifica_.isEmpty() &&
                    ClientiOfferta[i].Identificativo.compare(chiaveInModifica_, Qt::CaseInsensitive) == 0)
                    ClientiOfferta[i].Identificativo = ClienteCorrente.Identificativo;
        ImpostaScritturaCombo(0);
        ImpostaScritturaDati(0);
        AzzeraDatiInfo();
        // Copied before the refills below, since those of Combo2 load the sender and the addressee
        // into ClienteCorrente.
        const QString memorizzato = ClienteCorrente.Identificativo;
        // The lists take the name stored in place of the one edited: the book is not read again.
        if (NuovoCliente == 0)
            nomiRubrica_.removeOne(chiaveInModifica_);
        InserisciNomeRubrica(memorizzato);
        // The renaming above matters here: with "Alfa" stored as "Beta", a sender still called
        // "Alfa" would not be found in the list. Combo1 is filled last, so the saved entry ends up
        // as the current one.
        RiempiListaRubrica(ClientiOfferta[1].Identificativo, Combo2[0]);
        RiempiListaRubrica(ClientiOfferta[2].Identificativo, Combo2[1]);
        RiempiListaRubrica(memorizzato, Combo1);
        // Comes after the refills, which ran in editing mode and so left the delete button
        // disabled.
        ImpostaModoRubrica(true);
        return;
    }
    case 3:   // Annulla
        ImpostaScritturaCombo(0);
        ImpostaScritturaDati(0);
        // Reloads the entries still chosen in the lists from the book, which replaces what was
        // typed in the boxes; a list without a choice loads nothing.
        RicaricaListeRubrica({}, {}, {});
        ImpostaModoRubrica(true);
        return;
    case 4: {   // Elimina
        // Repeats the button's rule, so a call from code cannot delete in editing mode either.
        if (!Command1[4]->isEnabled() || ClienteCorrente.Identificativo.isEmpty())
            return;
        if (MsgBox(MessaggioProgramma("OFFERTA MES ELIMINA CLIENTE") + QStringLiteral("\n\n") + ClienteCorrente.Identificativo,
                   Pulsanti::SiNo, MessaggioProgramma("TITOLO ATTENZIONE"), IconaMessaggio::Domanda) != Risposta::Si)
            return;
        const RisultatoRubrica esito = EliminaCliente(ClienteCorrente.Identificativo);
        if (esito.esito == EsitoRubrica::NonTrovato) {
            MsgBox(RecordNonTrovato(), Pulsanti::Ok, {}, IconaMessaggio::Informazione);
            return;
        }
        if (!esito.Riuscito()) {
            MsgBox(MessaggioProgramma("OFFERTA MES ERRORE") + esito.descrizione, Pulsanti::Ok, {}, IconaMessaggio::Informazione);
            return;
        }
        // Must precede the reset of ClienteCorrente, from which the name is taken.
        nomiRubrica_.removeOne(ClienteCorrente.Identificativo);
        AzzeraDatiInfo();
        ClienteCorrente = {};
        Combo1->clear();
        // With an empty name each list looks for its own present choice; one that showed the
        // deleted entry no longer finds it and ends without a choice.
        RiempiListaRubrica({}, Combo2[0]);
        RiempiListaRubrica({}, Combo2[1]);
        RiempiListaRubrica({}, Combo1);
        ImpostaModoRubrica(true);
        return;
    }
    case 6:   // Chiudi
        // May save or cancel on the way; the frame stays open when the user cancels or the save is
        // refused.
        if (!RubricaLasciata())
            return;
        Frame5->hide();
        Command2->show();
        return;
    default:  // Apri: never shown
        return;
    }
}

void AutocomposizioneOfferta::Command2_Click()
{
    if (Combo1->count() > 0) {
        {
            // If the first row is already the current one, setting it signals nothing; blocking
            // the signal and calling the handler directly loads the entry exactly once in both
            // cases.
            const QSignalBlocker blocco(Combo1);
            Combo1->setCurrentIndex(0);
        }
        Combo1->setToolTip(Combo1->currentText());
        Combo1_Click();
    }
    Frame5->show();
    Frame5->raise();
    // The editor's frame is narrower than the button under it: no sliver of it shows.
    Command2->hide();
}
