// Step 2 of the composer: the initial note of the cover page.
#include "quotation/ui/composer_window.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QUrl>

#include "foundation/language.h"
#include "foundation/shared_entries.h"
#include "foundation/ui_services.h"
#include "quotation/initial_notes.h"
#include "quotation/quotation_state.h"

namespace {

// These values are the numbers passed to Command3_Click and the positions in the arrays of
// AbilitaVociNote, so their order must match the buttons and menu entries built in CreaPassoNote.
enum VoceNota { Nuovo = 0, Modifica = 1, Salva = 2, Annulla = 3, Elimina = 4, Notepad = 5 };
constexpr int On = 1;
constexpr int Off = 0;
constexpr int Uguale = -1;

} // namespace

// Sets the menu entries by position and leaves alone those marked Uguale. For example {Uguale, On,
// Uguale, Uguale, On, On} enables Modifica, Elimina and Notepad and keeps Nuovo, Salva and Annulla
// as they were.
void AutocomposizioneOfferta::AbilitaVociNote(const std::array<int, 6>& stato)
{
    for (size_t i = 0; i < stato.size(); ++i)
        if (stato[i] != Uguale)
            VoceNote[i]->setEnabled(stato[i] == On);
}

void AutocomposizioneOfferta::BloccaNota(bool bloccata)
{
    // A note shown is read only until Nuovo or Modifica opens it to typing.
    NotaBloccata = bloccata ? -1 : 0;
    RichTextBox1->setReadOnly(bloccata);
}

// Fills the list of notes again and selects the one named, or the current one if the name is
// empty. A name no longer in the list leaves nothing selected.
void AutocomposizioneOfferta::CaricaDatiNoteIniziali(const QString& nome)
{
    // Must be read before the list is cleared below, since clearing also empties the current text.
    const QString voluto = nome.isEmpty() ? Combo10->currentText() : nome;
    int indice = -1;
    {
        // Filling the list changes its current entry several times, and the blocker keeps those
        // passing states from reaching its listeners.
        const QSignalBlocker blocco(Combo10);
        Combo10->clear();
        const QStringList nomi = NomiNote();
        Combo10->addItems(nomi);
        // Qt selects the first entry when an empty list is filled; this undoes it, so that no note
        // is chosen by itself.
        Combo10->setCurrentIndex(-1);
        if (!voluto.isEmpty()) {
            indice = static_cast<int>(nomi.indexOf(voluto));
            Combo10->setCurrentIndex(indice);
        }
    }
    // Setting the index in code does not send activated, so the chosen note is loaded by a direct
    // call.
    if (indice >= 0)
        Combo10_Click();
    BloccaNota(true);
}

// Loads the chosen note and sets FileNota and NomeNota, on which Notepad and Elimina act later. If
// the note cannot be read, both keep their earlier values.
void AutocomposizioneOfferta::Combo10_Click()
{
    const QString nome = Combo10->currentText();
    if (nome.isEmpty()) {
        AbilitaVociNote({Uguale, Uguale, Uguale, Uguale, Off, Uguale});
        return;
    }
    const std::optional<RecNotaIniziale> nota = LeggiNota(nome);
    if (!nota) {
        MsgBox(MessaggioProgramma("OFFERTA MES NON TROVATO"), Pulsanti::Ok, {}, IconaMessaggio::Informazione);
        return;
    }
    // VisualizzaNoteIniziali takes its file from this member, so it must be set before that call.
    FileNota = nota->NomeFile;
    NomeNota = nota->Identificativo;
    VisualizzaNoteIniziali();
    AbilitaVociNote({Uguale, On, Uguale, Uguale, On, On});
}

void AutocomposizioneOfferta::VisualizzaNoteIniziali()
{
    QString testo, errore;
    if (!LeggiTestoNota(FileNota, testo, errore)) {
        MsgBox(MessaggioProgramma("OFFERTA MES ERRORE") + errore, Pulsanti::Ok, {}, IconaMessaggio::Informazione);
        return;
    }
    RichTextBox1->setPlainText(testo);
    BloccaNota(true);
}

// Runs one command of the note. Nuovo and Modifica hide the list and open the text to typing;
// Salva and Annulla show the list again and lock it.
void AutocomposizioneOfferta::Command3_Click(int indice, bool dalMenu)
{
    switch (indice) {
    case Nuovo:
        Combo10->hide();
        Text14->setText(dalMenu ? QString() : DidascaliaProgramma("OFFERTA FR2 NOME NUOVO"));
        RichTextBox1->clear();
        BloccaNota(false);
        AbilitaVociNote({Off, Off, On, On, Off, Off});
        NuovaNota = -1;
        notaInModifica_.clear();
        // With an empty starting text, NotaNonSalvata does not report a new note until something
        // is typed in it. The proposed name alone does not count.
        notaIniziale_.clear();
        RichTextBox1->setFocus();
        return;
    case Modifica:
        if (Combo10->currentText().isEmpty())
            return;
        AbilitaVociNote({Off, Off, On, On, Off, Off});
        BloccaNota(false);
        Combo10->hide();
        Text14->setText(Combo10->currentText());
        // The old name and text are kept for NotaNonSalvata to compare with. The name also goes to
        // SalvaNota, where it identifies the note if the user has typed another.
        notaInModifica_ = Combo10->currentText();
        notaIniziale_ = RichTextBox1->toPlainText();
        NuovaNota = 0;
        return;
    case Salva: {
        if (!Combo10->isHidden())
            return;   // nothing is being written: the name box is under the list
        const QString nome = Text14->text().trimmed();
        if (nome.isEmpty()) {
            // From the button and from the menu alike: the typed text stays.
            MsgBox(MessaggioProgramma("OFFERTA MES NOME"), Pulsanti::Ok, {}, IconaMessaggio::Avviso);
            return;
        }
        const RisultatoNota esito = SalvaNota(nome, RichTextBox1->toPlainText(), NuovaNota == -1, notaInModifica_);
        // On a refusal the list stays hidden and the text untouched, so the user can go on.
        // SalvaDaPerdere takes the hidden list as the sign that the save failed.
        if (esito.esito == EsitoNota::NomeEsistente || esito.esito == EsitoNota::NomeVuoto) {
            MsgBox(MessaggioProgramma("OFFERTA MES NOME ESISTENTE") + nome, Pulsanti::Ok, {},
                   IconaMessaggio::Avviso);
            return;
        }
        if (!esito.Riuscito()) {
            MsgBox(MessaggioProgramma("OFFERTA MES ERRORE") + esito.descrizione, Pulsanti::Ok, {}, IconaMessaggio::Informazione);
            return;
        }
        NomeNota = esito.nota.Identificativo;
        FileNota = esito.nota.NomeFile;
        AbilitaVociNote({On, Off, Off, Off, On, On});
        Combo10->show();
        RichTextBox1->clear();
        // The saved note is selected and read back, and that also enables Modifica again, just
        // turned off above.
        CaricaDatiNoteIniziali(NomeNota);
        Text14->clear();
        return;
    }
    case Annulla:
        AbilitaVociNote({On, On, Off, Off, On, On});
        Combo10->show();
        // With no note selected, the reload below has nothing to put in place of the typed text,
        // so it is cleared here.
        if (Combo10->currentText().isEmpty())
            RichTextBox1->clear();
        CaricaDatiNoteIniziali({});
        return;
    case Elimina: {
        if (NomeNota.isEmpty())
            return;
        if (MsgBox(MessaggioProgramma("OFFERTA MES ELIMINA NOTA") + QStringLiteral("\n\n") + NomeNota, Pulsanti::SiNo,
                   MessaggioProgramma("TITOLO ATTENZIONE"), IconaMessaggio::Domanda) != Risposta::Si)
            return;
        const RisultatoNota esito = EliminaNota(NomeNota);
        if (esito.esito == EsitoNota::NonTrovato) {
            MsgBox(MessaggioProgramma("OFFERTA MES NON TROVATO"), Pulsanti::Ok, {}, IconaMessaggio::Informazione);
            return;
        }
        if (!esito.Riuscito()) {
            MsgBox(MessaggioProgramma("OFFERTA MES ERRORE ELIMINA") + esito.descrizione, Pulsanti::Ok, {}, IconaMessaggio::Informazione);
            return;
        }
        // The note deleted is no longer the quotation's.
        NomeNota.clear();
        FileNota.clear();
        RichTextBox1->clear();
        // Clearing first leaves no current name, so the reload does not look for the deleted note
        // and selects nothing.
        Combo10->clear();
        CaricaDatiNoteIniziali({});
        AbilitaVociNote({Uguale, Uguale, Uguale, Uguale, Uguale, Off});
        return;
    }
    case Notepad: {
        if (FileNota.isEmpty())
            return;
        const QString percorso = PercorsoNota(FileNota);
        // The editor would follow another user's link or wait on a pipe as the program would.
        if (const QString rifiuto = RifiutoVoce(percorso); !rifiuto.isEmpty()) {
            MsgBox(MessaggioProgramma("OFFERTA MES ERRORE") + rifiuto, Pulsanti::Ok, {},
                   IconaMessaggio::Informazione);
            return;
        }
        if (!Servizi().ApriUrl(QUrl::fromLocalFile(percorso)))
            MsgBox(MessaggioProgramma("OFFERTA MES NOTA NON APERTA") + QDir::toNativeSeparators(percorso),
                   Pulsanti::Ok, {}, IconaMessaggio::Avviso);
        return;
    }
    default:
        return;
    }
}
