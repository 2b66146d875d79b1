// The composer window driven through its controls on the sample list: a new composer
// with nothing ticked, sections and their steps, the address-book editor and the
// initial notes, a quotation printed into a PDF and exported as bitmaps.
#include "common/quotation_fixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <QUrl>

#include <functional>

#include "common/full_disk.h"
#include "common/window_input.h"
#include "drawings/ui/composed_viewer.h"
#include "drawings/ui/print_preview.h"
#include "foundation/connections.h"
#include "foundation/language.h"
#include "foundation/list_changes.h"
#include "foundation/ui/clickable_label.h"
#include "foundation/ui/window_pictures.h"
#include "quotation/address_book.h"
#include "quotation/initial_notes.h"
#include "quotation/quotation_document.h"
#include "quotation/quotation_items.h"
#include "quotation/quotation_output.h"
#include "quotation/quotation_state.h"
#include "quotation/ui/composer_preview.h"
#include "quotation/ui/composer_registration.h"
#include "quotation/ui/composer_window.h"
#include "summary/saved_list_page.h"
#include "summary/summary_state.h"

namespace {

class FinestraOfferta : public AmbienteOfferta {
protected:
    void SetUp() override
    {
        AmbienteOfferta::SetUp();
        CaricaLista(QStringLiteral("Liste/Lista offerta.mdb"));
        ModoStampaLista = -1;
        ASSERT_TRUE(RipristinaSelezioneCaricata(1));
        w = ApriOfferta();
        ASSERT_NE(w, nullptr);
        servizi.messaggi.clear();
    }
    void TearDown() override
    {
        if (FormOfferta())
            delete FormOfferta();
        AmbienteOfferta::TearDown();
    }

    std::string Messaggi() const { return servizi.messaggi.join(u'|').toStdString(); }

    AutocomposizioneOfferta* w = nullptr;
};

// Entering the composer closes the composed-drawings viewer of the configuring; the
// last badge picture opens nothing (step 8 opens from its digit).
TEST_F(FinestraOfferta, ChiudeIlVisoreDeiDisegniQuotati)
{
    delete FormOfferta();
    ASSERT_NE(CaricaFormViewsWMF(), nullptr);
    ASSERT_EQ(FormViewsWMFAperta, -1);
    w = ApriOfferta();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(FormViewsWMFCorrente(), nullptr);
    EXPECT_EQ(FormViewsWMFAperta, 0);
    EXPECT_FALSE(w->Distintivo[7]->clic);
    EXPECT_TRUE(w->Distintivo[6]->clic);
}

// The drawings preview shows every accessory drawing the printed sheets carry, three
// a page as the sheets do: here five, on pages 2 and 3.
TEST_F(FinestraOfferta, AnteprimaConTuttiIDisegniAccessori)
{
    CaricaLista(QStringLiteral("Liste/Lista lingue.mdb"));
    ModoStampaLista = 1;
    RigheDaStampare = QStringLiteral("1");
    SezioniOfferta sezioni;
    sezioni.disegni = true;
    OpzioniPreparazione opzioni;
    opzioni.problema = [](const QString&) { return SceltaProblema::Salta; };
    const DocumentoOfferta doc = PreparaOfferta(sezioni, w->DatiPagine(), QStringLiteral("05/06/2024"),
                                                ElementiOfferta(), ProdottiOfferta(), opzioni);
    int stampati = 0;
    for (const PaginaOfferta& p : doc.pagine)
        if (p.tipo == TipoPaginaOfferta::Accessori)
            stampati += static_cast<int>(p.disegni.size());
    ASSERT_EQ(stampati, 5);

    w->LoadDisegni();
    ASSERT_EQ(FileDisegniAccessori.size(), 5u);
    int mostrati = 0;
    int pagine = 0;
    AlProssimoModale([&](QWidget* finestra) {
        auto* anteprima = qobject_cast<Form_View_disegni_Print*>(finestra);
        ASSERT_NE(anteprima, nullptr);
        pagine = anteprima->TabStrip1->count();
        for (int t = 1; t < pagine; ++t) {
            anteprima->TabStrip1->setCurrentIndex(t);
            anteprima->TabStrip1_Click();
            for (const QuadroImmagine* i : anteprima->Image)
                mostrati += i->isVisibleTo(anteprima);
        }
    });
    w->Image9_Click();
    EXPECT_EQ(pagine, 3);
    EXPECT_EQ(mostrati, stampati);
    EXPECT_EQ(Messaggi(), "");
}

TEST_F(FinestraOfferta, NuovaSenzaSezioniEPassiDelleSezioni)
{
    for (int k = 0; k < 4; ++k)
        EXPECT_FALSE(w->Check1[size_t(k)]->isChecked());
    for (EtichettaCliccabile* d : w->Distintivo)
        EXPECT_TRUE(d->isHidden());
    for (QFrame* f : {w->Frame1, w->Frame2, w->Frame4, w->Frame9})
        EXPECT_TRUE(f->isHidden());
    EXPECT_TRUE(w->Image_email->isHidden());
    EXPECT_EQ(w->Text15->text(), DataOdierna());
    EXPECT_EQ(DataPiePagina, DataOdierna());
    EXPECT_EQ(w->Combo2[0]->count(), NomiRubrica().size());
    EXPECT_EQ(w->Label5->text(), SelezioneCorrente.DesignazioneRiduttore);

    // The cover page: its picture stands out 100 twips left and 50 up, its two badges show.
    const QPoint posto = w->ImmagineSezione[0]->pos();
    w->Check1[0]->setChecked(true);
    w->Check1_Click(0);
    EXPECT_EQ(w->ImmagineSezione[0]->pos(), posto - QPoint(Px(100), Px(50)));
    EXPECT_FALSE(w->Distintivo[0]->isHidden());
    EXPECT_FALSE(w->Distintivo[1]->isHidden());
    EXPECT_TRUE(w->Distintivo[2]->isHidden());
    w->Cifra[1]->clic();   // badge 2 opens the frame of step 1
    EXPECT_FALSE(w->Frame1->isHidden());
    EXPECT_EQ(w->Frame1->pos(), QPoint(Px(3375), 0));
    w->Check1[0]->setChecked(false);
    w->Check1_Click(0);
    EXPECT_EQ(w->ImmagineSezione[0]->pos(), posto);
    EXPECT_TRUE(w->Distintivo[0]->isHidden());
    EXPECT_FALSE(w->Frame1->isHidden());   // an open step stays open

    // Step 8 lists every row of the list.
    w->Label10_Click();
    EXPECT_FALSE(w->Frame9->isHidden());
    EXPECT_TRUE(w->Frame1->isHidden());
    EXPECT_EQ(w->Label40->toPlainText().count(QLatin1Char('\n')), 2 + ListaSalvata().NumeroRighe());
    EXPECT_TRUE(servizi.messaggi.isEmpty()) << Messaggi();
}

TEST_F(FinestraOfferta, RubricaSenzaPerdereNulla)
{
    w->Text13->setText(QStringLiteral("Oggetto scritto"));
    w->Text15->setText(QStringLiteral("1 maggio"));
    w->Command2_Click();
    EXPECT_FALSE(w->Frame5->isHidden());
    w->Command1_Click(0);   // Nuovo
    EXPECT_FALSE(w->Command1[4]->isEnabled());   // nothing shown to delete
    // A name is needed: the typed data stay.
    w->CampoCliente[2]->setText(QStringLiteral("Via d'Azeglio 1"));
    w->Command1_Click(2);
    EXPECT_EQ(Messaggi(), "Inserire un nome Identificativo ");
    servizi.messaggi.clear();
    EXPECT_EQ(w->CampoCliente[2]->text(), QStringLiteral("Via d'Azeglio 1"));
    const QString nome = QStringLiteral("Fonderia dell'Ètna");
    w->CampoCliente[1]->setText(nome);
    w->Command1_Click(2);
    ASSERT_TRUE(LeggiCliente(nome));
    EXPECT_EQ(LeggiCliente(nome)->Via, QStringLiteral("Via d'Azeglio 1"));
    EXPECT_EQ(w->Combo1->currentText(), nome);
    EXPECT_EQ(w->CampoCliente[2]->text(), QStringLiteral("Via d'Azeglio 1"));
    // the quotation's subject and date are not the address book's
    EXPECT_EQ(w->Text13->text(), QStringLiteral("Oggetto scritto"));
    EXPECT_EQ(w->Text15->text(), QStringLiteral("1 maggio"));

    // Picked as addressee, then renamed: the addressee follows the new name.
    const int indice = w->Combo2[1]->findText(nome);
    ASSERT_GE(indice, 0);
    w->Combo2[1]->setCurrentIndex(indice);
    w->Combo2_Click(1);
    EXPECT_EQ(ClientiOfferta[2].Identificativo, nome);
    EXPECT_EQ(w->Label37[0]->text(), nome);
    w->Command1_Click(1);   // Modifica
    w->CampoCliente[1]->setText(QStringLiteral("Fonderia Etna"));
    w->Command1_Click(2);
    EXPECT_FALSE(LeggiCliente(nome));
    EXPECT_TRUE(LeggiCliente(QStringLiteral("Fonderia Etna")));
    EXPECT_EQ(w->Combo2[1]->currentText(), QStringLiteral("Fonderia Etna"));
    EXPECT_EQ(ClientiOfferta[2].Nome, QStringLiteral("Fonderia Etna"));

    // Renamed onto another entry: refused, both kept, still editing.
    w->Command1_Click(1);
    w->CampoCliente[1]->setText(QStringLiteral("L'Officina Meccanica"));
    w->Command1_Click(2);
    EXPECT_EQ(servizi.messaggi.size(), 1);
    EXPECT_TRUE(servizi.messaggi.value(0).startsWith(QStringLiteral("ATTENZIONE!!! Nome Identificativo già esistente ")));
    servizi.messaggi.clear();
    EXPECT_TRUE(LeggiCliente(QStringLiteral("Fonderia Etna")));
    EXPECT_TRUE(w->CampoCliente[1]->isEnabled());
    w->Command1_Click(3);   // Annulla

    // A store the database fails is no name clash: the user is told so, and may retry.
    w->Command1_Click(0);   // Nuovo
    w->CampoCliente[1]->setText(QStringLiteral("Acciaierie Nuove"));
    ASSERT_EQ(DBClienti.Scollega(), -1);
    w->Command1_Click(2);
    ASSERT_EQ(DBClienti.Collega(), -1);
    EXPECT_FALSE(servizi.messaggi.filter(QStringLiteral("Voce non salvata: errore del database.")).isEmpty()) << Messaggi();
    EXPECT_TRUE(servizi.messaggi.filter(QStringLiteral("già esistente")).isEmpty()) << Messaggi();
    servizi.messaggi.clear();
    EXPECT_TRUE(w->CampoCliente[1]->isEnabled());
    w->Command1_Click(2);
    EXPECT_EQ(Messaggi(), "");
    EXPECT_TRUE(LeggiCliente(QStringLiteral("Acciaierie Nuove")));

    // Deleted once the user confirms; the question names the entry.
    servizi.risposta = Risposta::Si;
    w->Combo1->setCurrentIndex(w->Combo1->findText(QStringLiteral("Fonderia Etna")));
    w->Combo1_Click();
    ASSERT_TRUE(w->Command1[4]->isEnabled());
    w->Command1_Click(4);
    EXPECT_TRUE(servizi.messaggi.value(0).contains(QStringLiteral("Fonderia Etna"))) << Messaggi();
    EXPECT_FALSE(LeggiCliente(QStringLiteral("Fonderia Etna")));
    EXPECT_EQ(w->Combo1->findText(QStringLiteral("Fonderia Etna")), -1);
}

// The address step's three lists hold the book's names, sorted, each once, after every
// change made through the book's editor (the lists are not read again for it): a new
// entry, a rename, a deletion; the sender and addressee chosen stay chosen.
TEST_F(FinestraOfferta, TheAddressListsFollowEachChangeOfTheBook)
{
    const auto elenco = [](const QComboBox* lista) {
        QStringList nomi;
        for (int i = 0; i < lista->count(); ++i)
            nomi << lista->itemText(i);
        return nomi;
    };
    const auto salva = [this](int comando, const QString& nome) {
        w->Command1_Click(comando);   // Nuovo or Modifica
        w->CampoCliente[1]->setText(nome);
        w->Command1_Click(2);
    };
    w->Command2_Click();
    ASSERT_GE(w->Combo2[0]->count(), 2);
    const QString mittente = w->Combo2[0]->itemText(0);
    w->Combo2[0]->setCurrentIndex(0);
    w->Combo2_Click(0);
    w->Combo2[1]->setCurrentIndex(1);
    w->Combo2_Click(1);
    const QString destinatario = w->Combo2[1]->currentText();
    const struct {
        const char* caso;
        std::function<void()> cambia;
    } casi[] = {
        {"a new entry first in the order", [&] { salva(0, QStringLiteral("AAA Trafilerie")); }},
        {"a new entry last", [&] { salva(0, QStringLiteral("zeta meccanica")); }},
        {"a rename", [&] {
             w->Combo1->setCurrentIndex(w->Combo1->findText(QStringLiteral("AAA Trafilerie")));
             w->Combo1_Click();
             salva(1, QStringLiteral("Nuove Trafilerie"));
         }},
        {"a rename in letter case only", [&] {
             w->Combo1->setCurrentIndex(w->Combo1->findText(QStringLiteral("zeta meccanica")));
             w->Combo1_Click();
             salva(1, QStringLiteral("Zeta Meccanica"));
         }},
        {"a deletion", [&] {
             servizi.risposta = Risposta::Si;
             w->Combo1->setCurrentIndex(w->Combo1->findText(QStringLiteral("Nuove Trafilerie")));
             w->Combo1_Click();
             w->Command1_Click(4);
         }},
    };
    for (const auto& c : casi) {
        c.cambia();
        QStringList libro = NomiRubrica();
        libro.sort(Qt::CaseInsensitive);
        for (const QComboBox* lista : {w->Combo2[0], w->Combo2[1], w->Combo1})
            EXPECT_EQ(elenco(lista), libro) << c.caso << " " << lista->objectName().toStdString();
        EXPECT_EQ(w->Combo2[0]->currentText(), mittente) << c.caso;
        EXPECT_EQ(w->Combo2[1]->currentText(), destinatario) << c.caso;
    }
}

// An entry typed into the address book and not saved is asked about before any way
// out drops it (the book's close and Escape with the book's question, the composer's
// back and exit with the composer's): Yes saves it, No drops it, Cancel stays with it.
TEST_F(FinestraOfferta, ATypedEntryIsAskedAboutBeforeItIsDropped)
{
    const QString domanda = LeggiMessaggio(QStringLiteral("OFFERTA MES RUBRICA NON SALVATA"), false);
    const QString uscita = LeggiMessaggio(QStringLiteral("OFFERTA MES USCITA PERDITA"), false);
    ASSERT_FALSE(domanda.isEmpty());
    ASSERT_FALSE(uscita.isEmpty());
    const auto esci = [this](int via) {
        switch (via) {
        case 0: {
            QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
            QApplication::sendEvent(w->CampoCliente[2], &esc);
            break;
        }
        case 1:
            w->Command1_Click(6);   // Chiudi
            break;
        case 2:
            w->Image_Back_Click();
            break;
        default:
            w->Image_Exit_Click();
            break;
        }
    };
    const struct {
        int via;   // 0 Escape, 1 close, 2 back, 3 exit
        Risposta risposta;
        bool aperta;   // the book still open after
        bool salvata;
    } casi[] = {
        {0, Risposta::Annulla, true, false}, {1, Risposta::Annulla, true, false}, {2, Risposta::Annulla, true, false},
        {3, Risposta::Annulla, true, false}, {0, Risposta::No, false, false},     {1, Risposta::Si, false, true},
    };
    int n = 0;
    for (const auto& c : casi) {
        SCOPED_TRACE(c.via * 10 + static_cast<int>(c.risposta));
        const QString nome = QStringLiteral("Trafileria Borsani %1").arg(++n);
        if (w->Frame5->isHidden())
            w->Command2_Click();
        w->Command1_Click(0);   // Nuovo
        w->CampoCliente[1]->setText(nome);
        w->CampoCliente[2]->setText(QStringLiteral("Via dei Mille 12"));
        servizi.messaggi.clear();
        servizi.risposta = c.risposta;
        esci(c.via);
        ASSERT_EQ(servizi.messaggi.size(), 1) << Messaggi();
        if (c.via < 2) {
            EXPECT_EQ(servizi.messaggi[0], domanda);
        } else {
            EXPECT_TRUE(servizi.messaggi[0].startsWith(uscita)) << Messaggi();
        }
        ASSERT_EQ(FormOfferta(), w);
        EXPECT_EQ(!w->Frame5->isHidden(), c.aperta);
        EXPECT_EQ(LeggiCliente(nome).has_value(), c.salvata);
        if (c.aperta) {
            EXPECT_EQ(w->CampoCliente[1]->text(), nome);   // nothing typed is lost
            EXPECT_EQ(w->CampoCliente[2]->text(), QStringLiteral("Via dei Mille 12"));
        }
    }
    // Nothing typed: the book closes with no question.
    servizi.messaggi.clear();
    if (w->Frame5->isHidden())
        w->Command2_Click();
    esci(0);
    EXPECT_TRUE(w->Frame5->isHidden());
    EXPECT_EQ(Messaggi(), "");
}

// The back arrow and the exit ask once before dropping what was typed or chosen in
// the composer: a note being written, the subject, the sender and the addressee. With a
// note to keep: Cancel stays with all of it, Yes writes the note's file and leaves.
// With only what nothing keeps (the list's rows all saved): No stays, Yes leaves.
TEST_F(FinestraOfferta, BackAndExitAskBeforeDroppingWhatWasTypedOrChosen)
{
    const QString uscita = LeggiMessaggio(QStringLiteral("OFFERTA MES USCITA PERDITA"), false);
    QStringList perso;
    for (const char* chiave : {"OFFERTA MES PERSO NOTA", "OFFERTA MES PERSO OGGETTO"})
        perso << LeggiMessaggio(QString::fromLatin1(chiave), false);
    perso << LeggiMessaggio(QStringLiteral("OFFERTA MES PERSO MITTENTE"), false).arg(QStringLiteral("DA"))
          << LeggiMessaggio(QStringLiteral("OFFERTA MES PERSO DESTINATARIO"), false).arg(QStringLiteral("A"));
    const auto scegli = [this](int lato, int voce) {
        w->Combo2[size_t(lato)]->setCurrentIndex(voce);
        w->Combo2_Click(lato);
    };
    w->Label1_Click();
    w->Command3_Click(0);   // Nuovo
    w->Text14->setText(QStringLiteral("Nota di prova"));
    w->RichTextBox1->setPlainText(QStringLiteral("Resa franco fabbrica"));
    w->Text13->setText(QStringLiteral("Offerta 9"));
    scegli(0, 0);
    scegli(1, 1);
    const QString mittente = w->Combo2[0]->currentText();
    ASSERT_FALSE(mittente.isEmpty());

    servizi.messaggi.clear();
    servizi.risposta = Risposta::Annulla;
    w->Image_Back_Click();
    ASSERT_EQ(servizi.messaggi.size(), 1) << Messaggi();
    EXPECT_TRUE(servizi.messaggi[0].startsWith(uscita + u'\n' + perso.join(u'\n') + u'\n')) << Messaggi();
    ASSERT_EQ(FormOfferta(), w);
    EXPECT_EQ(w->RichTextBox1->toPlainText(), QStringLiteral("Resa franco fabbrica"));
    EXPECT_EQ(w->Text13->text(), QStringLiteral("Offerta 9"));
    EXPECT_EQ(w->Combo2[0]->currentText(), mittente);
    EXPECT_FALSE(LeggiNota(QStringLiteral("Nota di prova")));

    servizi.messaggi.clear();
    servizi.risposta = Risposta::Si;
    w->Image_Back_Click();
    EXPECT_EQ(servizi.messaggi.size(), 1) << Messaggi();
    EXPECT_EQ(FormOfferta(), nullptr);
    const std::optional<RecNotaIniziale> nota = LeggiNota(QStringLiteral("Nota di prova"));
    ASSERT_TRUE(nota);
    QString testo, errore;
    ASSERT_TRUE(LeggiTestoNota(nota->NomeFile, testo, errore)) << errore.toStdString();
    EXPECT_EQ(testo, QStringLiteral("Resa franco fabbrica"));

    // Nothing typed or chosen: no question.
    w = ApriOfferta();
    ASSERT_NE(w, nullptr);
    servizi.messaggi.clear();
    w->Image_Back_Click();
    EXPECT_EQ(Messaggi(), "");
    EXPECT_EQ(FormOfferta(), nullptr);

    // Exit with the subject and the sender only; the list has nothing to save.
    ASSERT_FALSE(ListaDiLavoroNonSalvata());
    w = ApriOfferta();
    ASSERT_NE(w, nullptr);
    w->Text13->setText(QStringLiteral("Offerta 10"));
    scegli(0, 0);
    servizi.messaggi.clear();
    servizi.risposta = Risposta::No;
    w->Image_Exit_Click();
    ASSERT_EQ(servizi.messaggi.size(), 1) << Messaggi();
    EXPECT_TRUE(servizi.messaggi[0].startsWith(uscita + u'\n' + perso[1] + u'\n' + perso[2] + u'\n')) << Messaggi();
    ASSERT_EQ(FormOfferta(), w);
    EXPECT_EQ(w->Text13->text(), QStringLiteral("Offerta 10"));
    EXPECT_EQ(w->Combo2[0]->currentText(), mittente);
    servizi.messaggi.clear();
    servizi.risposta = Risposta::Si;
    w->Image_Exit_Click();
    EXPECT_EQ(servizi.messaggi.size(), 1) << Messaggi();
    EXPECT_EQ(FormOfferta(), nullptr);
}

// A field the book refuses never keeps the user in: its cancel and close take the
// focus from it without a word (they drop what was typed, or ask); to another field
// it is told once and takes the focus back. An entry of an older book longer than
// today's limits is told by its field and limit when saved, and saved once shortened.
TEST_F(FinestraOfferta, ARefusedFieldLetsCancelAndCloseThrough)
{
    w->window()->show();
    QApplication::setActiveWindow(w->window());
    w->Label1_Click();   // step 1, where the book opens
    w->Command2_Click();
    w->Command1_Click(0);   // Nuovo
    QLineEdit* tel = w->CampoCliente[7];
    for (QWidget* verso : {static_cast<QWidget*>(w->Command1[3]), static_cast<QWidget*>(w->CampoCliente[9])}) {
        SCOPED_TRACE(verso->objectName().toStdString());
        tel->setFocus();
        ASSERT_TRUE(tel->hasFocus());
        Digita(tel, QStringLiteral("centralino"));
        servizi.messaggi.clear();
        verso->setFocus();
        if (verso == w->Command1[3]) {
            EXPECT_EQ(Messaggi(), "");
            EXPECT_TRUE(verso->hasFocus());
        } else {
            EXPECT_EQ(servizi.messaggi.size(), 1) << Messaggi();
            EXPECT_TRUE(tel->hasFocus());
        }
    }
    w->Command1_Click(3);   // Annulla

    const QString nome = QStringLiteral("Officine Brambati");
    RecCliente vecchio;
    vecchio.Identificativo = vecchio.Nome = nome;
    vecchio.Tel = QStringLiteral("+39 051 646 1100 int. 245 (centralino)");
    ASSERT_TRUE(AggiungiCliente(vecchio).Riuscito());
    w->CaricaDatiIdentificativiInfoClienti(nome, w->Combo1);
    ASSERT_EQ(w->CampoCliente[7]->text(), vecchio.Tel);
    w->Command1_Click(1);   // Modifica
    w->CampoCliente[10]->setText(QStringLiteral("Ing. Ferri"));
    servizi.messaggi.clear();
    w->Command1_Click(2);
    ASSERT_EQ(servizi.messaggi.size(), 1) << Messaggi();
    EXPECT_EQ(servizi.messaggi[0], ProblemaCampoCliente(7, vecchio.Tel));
    EXPECT_EQ(LeggiCliente(nome)->Signor, QString());
    w->CampoCliente[7]->setText(QStringLiteral("+39 051 646 1100"));
    servizi.messaggi.clear();
    w->Command1_Click(2);
    EXPECT_EQ(Messaggi(), "");
    EXPECT_EQ(LeggiCliente(nome)->Signor, QStringLiteral("Ing. Ferri"));
}

TEST_F(FinestraOfferta, NotaScrittaSceltaEdEliminata)
{
    // A note shown takes no typing until Nuovo or Modifica.
    w->Combo10->setCurrentIndex(w->Combo10->findText(QStringLiteral("Condizioni standard")));
    w->Combo10_Click();
    EXPECT_EQ(NomeNota, QStringLiteral("Condizioni standard"));
    EXPECT_TRUE(w->RichTextBox1->isReadOnly());
    EXPECT_FALSE(w->RichTextBox1->toPlainText().isEmpty());

    w->Command3_Click(0);   // Nuovo
    EXPECT_EQ(w->Text14->text(), QStringLiteral("Nome Testo"));
    EXPECT_FALSE(w->RichTextBox1->isReadOnly());
    // Under an existing name: refused and told, the typed text kept.
    w->Text14->setText(QStringLiteral("Condizioni standard"));
    w->RichTextBox1->setPlainText(QStringLiteral("Testo nuovo"));
    w->Command3_Click(2);
    EXPECT_EQ(servizi.messaggi.size(), 1) << Messaggi();
    servizi.messaggi.clear();
    EXPECT_EQ(w->RichTextBox1->toPlainText(), QStringLiteral("Testo nuovo"));
    QString testo, errore;
    ASSERT_TRUE(LeggiTestoNota(LeggiNota(QStringLiteral("Condizioni standard"))->NomeFile, testo, errore));
    EXPECT_NE(testo, QStringLiteral("Testo nuovo"));
    // Under a new name: stored, chosen and shown.
    w->Text14->setText(QStringLiteral("Nota d'ordine"));
    w->Command3_Click(2, true);
    EXPECT_TRUE(servizi.messaggi.isEmpty()) << Messaggi();
    EXPECT_EQ(NomeNota, QStringLiteral("Nota d'ordine"));
    EXPECT_EQ(w->Combo10->currentText(), QStringLiteral("Nota d'ordine"));
    EXPECT_EQ(w->RichTextBox1->toPlainText(), QStringLiteral("Testo nuovo"));
    EXPECT_EQ(w->DatiPagine().FileNota, PercorsoNota(FileNota));

    // Deleted: no longer the quotation's note.
    servizi.risposta = Risposta::Si;
    w->Command3_Click(4);
    EXPECT_FALSE(LeggiNota(QStringLiteral("Nota d'ordine")));
    EXPECT_TRUE(NomeNota.isEmpty());
    EXPECT_TRUE(w->DatiPagine().FileNota.isEmpty());
}

// "Notepad" opens the chosen note in the system's editor; when no program can, the user
// is told so, with the note's file.
TEST_F(FinestraOfferta, UnaNotaCheNessunProgrammaApreEDetta)
{
    w->Combo10->setCurrentIndex(w->Combo10->findText(QStringLiteral("Condizioni standard")));
    w->Combo10_Click();
    const QString file = PercorsoNota(FileNota);
    w->Command3_Click(5);
    EXPECT_TRUE(servizi.messaggi.isEmpty()) << Messaggi();
    EXPECT_EQ(servizi.urlAperti.value(0), QUrl::fromLocalFile(file).toString());
    servizi.urlApribili = false;
    w->Command3_Click(5);
    ASSERT_EQ(servizi.messaggi.size(), 1);
    EXPECT_EQ(servizi.messaggi[0], QStringLiteral("Nessun programma di questo sistema può aprire la nota per modificarla: ")
                                       + QDir::toNativeSeparators(file));
}

TEST_F(FinestraOfferta, StampaInPdfEImmagini)
{
    // Nothing ticked: nothing to print, and the user is told.
    w->Label39_Click();
    EXPECT_EQ(servizi.messaggi.size(), 1);
    servizi.messaggi.clear();

    ModoStampaLista = 2;
    RigheDaStampare = QStringLiteral("1/2");
    for (int k : {0, 2}) {
        w->Check1[size_t(k)]->setChecked(true);
        w->Check1_Click(k);
    }
    w->Text13->setText(QStringLiteral("Offerta 7"));
    const QString pdf = dir.filePath(QStringLiteral("composta.pdf"));
    w->scegliPdf = [&] { return pdf; };
    w->Label39_Click();
    ASSERT_TRUE(QFileInfo::exists(pdf)) << Messaggi();
    EXPECT_EQ(w->UltimaOfferta().totale, 3);
    EXPECT_EQ(Messaggi(), (QStringLiteral("Offerta salvata nel file ") + pdf).toStdString());
    servizi.messaggi.clear();
    ASSERT_TRUE(StrumentiPdf()) << "pdftotext and pdfinfo are not installed (tools/setup-debian)";
    EXPECT_EQ(PaginePdf(pdf), 3);
    EXPECT_TRUE(TestoPdf(pdf).contains(QStringLiteral("Offerta 7")));
    // the previews show the item handled last
    EXPECT_EQ(w->Label13->text(), SelezioneCorrente.DesignazioneRiduttore);

    const QString cartella = dir.filePath(QStringLiteral("immagini"));
    w->scegliCartella = [&] { return cartella; };
    w->Label42_Click();
    EXPECT_EQ(Messaggi(), "salvataggio avvenuto");
    EXPECT_EQ(QDir(cartella).entryList(QDir::Files).size(), 3);
}

// The session folder on a full disk while the composer makes the drawings: the one
// message at the end says first that the disk is full, naming the folder, then which
// drawings of which units were left out; the quotation is still written.
TEST_F(FinestraOfferta, DrawingsLeftOutForAFullDiskSayTheDiskIsFull)
{
    DiscoPieno disco;
    RICHIEDI_DISCO_PIENO(disco);
    ModoStampaLista = 2;
    RigheDaStampare = QStringLiteral("1/6");
    w->Check1[1]->setChecked(true);
    w->Check1_Click(1);
    const QString pdf = dir.filePath(QStringLiteral("disco pieno.pdf"));
    w->scegliPdf = [&] { return pdf; };
    const QString programma = PathProgramma;
    PathProgramma = disco.File(QStringLiteral("sessione/"));
    ASSERT_TRUE(QDir().mkpath(PathProgramma + QStringLiteral("Disegni/TMP")));
    disco.Riempi();
    w->Label39_Click();
    PathProgramma = programma;
    const QString pieno = QStringLiteral("Il disco della cartella \"%1\" è pieno")
                              .arg(disco.File(QStringLiteral("sessione/Disegni/TMP/")));
    const QStringList detti = servizi.messaggi.filter(QStringLiteral("è pieno"));
    ASSERT_EQ(detti.size(), 1) << Messaggi();
    EXPECT_TRUE(detti.front().startsWith(pieno)) << detti.front().toStdString();
    EXPECT_EQ(detti.front().count(QStringLiteral("è pieno")), 1) << detti.front().toStdString();
    EXPECT_TRUE(detti.front().contains(QStringLiteral("\n1 - "))) << detti.front().toStdString();
    EXPECT_TRUE(QFileInfo::exists(pdf)) << Messaggi();
}

} // namespace

namespace {

// The print preview shows every sheet in its own orientation, proposes the PDF in the
// documents folder (made when missing) and then in the folder last written to, and a
// file it cannot write is named with the reason while the preview stays open.
TEST_F(FinestraOfferta, AnteprimaFogliNelLoroVersoEPdf)
{
    RigheDaStampare = QStringLiteral("1/2");
    ModoStampaLista = 2;
    SezioniOfferta sezioni;
    sezioni.copertina = sezioni.listaProdotti = true;
    OpzioniPreparazione opzioni;
    opzioni.problema = [](const QString&) { return SceltaProblema::Salta; };
    const DocumentoOfferta doc = PreparaOfferta(sezioni, w->DatiPagine(), QStringLiteral("05/06/2024"),
                                                ElementiOfferta(), ProdottiOfferta(), opzioni);
    // The desktop's documents folder, as user-dirs.dirs names it, not made yet.
    const QString documenti = dir.filePath(QStringLiteral("home/Documenti"));
    const QString configurazione = dir.filePath(QStringLiteral("config"));
    QDir().mkpath(configurazione);
    {
        QFile dirs(configurazione + QStringLiteral("/user-dirs.dirs"));
        ASSERT_TRUE(dirs.open(QIODevice::WriteOnly));
        dirs.write("XDG_DOCUMENTS_DIR=\"" + documenti.toUtf8() + "\"\n");
    }
    const QByteArray configurazionePrima = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", configurazione.toUtf8());
    ASSERT_FALSE(QFileInfo::exists(documenti));

    AnteprimaStampaOfferta anteprima(doc, w);
    ASSERT_EQ(anteprima.Fogli().size(), 2u);
    const QSize lista = anteprima.Fogli()[0]->pixmap().size();
    const QSize copertina = anteprima.Fogli()[1]->pixmap().size();
    EXPECT_GT(lista.width(), lista.height());
    EXPECT_LT(copertina.width(), copertina.height());

    // With LUNAR_SCHERMATA set, the preview is also saved there as a picture.
    if (const QString schermata = qEnvironmentVariable("LUNAR_SCHERMATA"); !schermata.isEmpty()) {
        anteprima.resize(900, 700);
        anteprima.show();
        anteprima.grab().save(schermata);
    }
    QString proposto;
    anteprima.scegliPdf = [&](const QString& p) {
        proposto = p;
        return dir.filePath(QStringLiteral("manca/cartella/x.pdf"));
    };
    anteprima.show();
    anteprima.SalvaPdf();
    EXPECT_EQ(proposto, QDir(documenti).filePath(QStringLiteral("Offerta.pdf")));
    EXPECT_TRUE(QFileInfo(documenti).isDir());
    ASSERT_EQ(servizi.messaggi.size(), 1);
    EXPECT_TRUE(servizi.messaggi[0].contains(dir.filePath(QStringLiteral("manca/cartella/x.pdf")))) << Messaggi();
    // A file that cannot be written is no printer error: the message says why, in the user's language.
    EXPECT_TRUE(servizi.messaggi[0].startsWith(QStringLiteral("Il file PDF non è stato scritto: "))) << Messaggi();
    EXPECT_TRUE(servizi.messaggi[0].contains(QStringLiteral("la cartella non esiste."))) << Messaggi();
    EXPECT_FALSE(servizi.messaggi[0].contains(QStringLiteral("stampante"))) << Messaggi();
    EXPECT_TRUE(anteprima.isVisible());
    servizi.messaggi.clear();

    const QString altrove = dir.filePath(QStringLiteral("offerte/prima.pdf"));
    QDir().mkpath(QFileInfo(altrove).path());
    anteprima.scegliPdf = [&](const QString& p) {
        proposto = p;
        return altrove;
    };
    anteprima.SalvaPdf();
    EXPECT_TRUE(QFileInfo::exists(altrove));
    EXPECT_FALSE(anteprima.isVisible());
    EXPECT_EQ(Messaggi(), (QStringLiteral("Offerta salvata nel file ") + altrove).toStdString());
    EXPECT_EQ(QFileInfo(QDir(CartellaPdfPredefinita()).filePath(QStringLiteral("x"))).absolutePath(),
              QFileInfo(altrove).absolutePath());
    qputenv("XDG_CONFIG_HOME", configurazionePrima);
}

} // namespace

namespace {

// The leave question names the sender and the addressee with the window's own captions
// in each language (DA and A, FROM and TO, DE and À, VON and AN), never with the English
// ones inside another language.
TEST_F(FinestraOfferta, TheLeaveQuestionNamesSenderAndAddresseeWithTheWindowsCaptions)
{
    const qint32 lingua = LinguaCorrente;
    const struct {
        qint32 lingua;
        const char* mittente;
        const char* destinatario;
    } casi[] = {{LinguaItaliano, "- il mittente (DA)", "- il destinatario (A)"},
                {LinguaInglese, "- the sender (FROM)", "- the addressee (TO)"},
                {LinguaFrancese, "- l'expéditeur (DE)", "- le destinataire (À)"},
                {LinguaTedesco, "- der Absender (VON)", "- der Empfänger (AN)"}};
    for (const auto& c : casi) {
        SCOPED_TRACE(c.mittente);
        delete FormOfferta();
        LinguaCorrente = c.lingua;
        w = ApriOfferta();
        ASSERT_NE(w, nullptr);
        for (int lato = 0; lato < 2; ++lato) {
            w->Combo2[size_t(lato)]->setCurrentIndex(lato);
            w->Combo2_Click(lato);
        }
        servizi.messaggi.clear();
        servizi.risposta = Risposta::No;
        w->Image_Back_Click();
        ASSERT_EQ(servizi.messaggi.size(), 1) << Messaggi();
        const QStringList righe = servizi.messaggi[0].split(u'\n');
        EXPECT_TRUE(righe.contains(QString::fromUtf8(c.mittente))) << Messaggi();
        EXPECT_TRUE(righe.contains(QString::fromUtf8(c.destinatario))) << Messaggi();
        ASSERT_EQ(FormOfferta(), w);
    }
    LinguaCorrente = lingua;
}

} // namespace
