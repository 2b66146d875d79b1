#pragma once

#include <QPixmap>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <array>
#include <functional>

#include "document_pages/page_inputs.h"
#include "quotation/quotation_document.h"

class AnteprimaOfferta;
class EtichettaCliccabile;
class QAction;
class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QPushButton;

// The quotation composer: the window that assembles a quotation from the saved list
// (every row, or the ticked ones, as the summary's print commands left the print
// mode). The user ticks the sections (cover page, dimension drawings, technical data,
// product list) and, through the numbered steps each ticked section shows, picks the
// sender and addressee from the address book, writes subject, date and an initial
// note, the free texts of the drawing and data pages, and looks at the previews; then
// prints (through the printer's preview, or into a PDF when there is no printer).
//
// The window is built once by its loader (composer_registration.h) and set up when it
// is first shown; what the user typed, picked and ticked stays as it is until back or
// exit unloads it. Geometry in twips (15 twips = 1 pixel); control arrays keep the
// catalogue's indexes.
class AutocomposizioneOfferta final : public QWidget {
    Q_OBJECT

public:
    explicit AutocomposizioneOfferta(QWidget* genitore = nullptr);
    ~AutocomposizioneOfferta() override;

    // ------------------------------------------------------------ life
    // The set-up of a new composer: previews of the current selection, the address
    // book, today's date, the notes, the button pictures, no section ticked, captions
    // in the current language.
    void Form_Activate();
    void Scarica();

    // ------------------------------------------------------------ window
    void CaricaDisegniBottoni();
    void InizializzaDisegniOfferta();
    void NascondiTuttiFrame();
    void Check1_Click(int indice);
    void Label1_Click();    // steps 1 and 2
    void Label7_Click();    // steps 3 and 4
    void Label9_Click();    // steps 5, 6 and 7
    void Label10_Click();   // step 8: the product list
    void Image_Back_Click();
    void Image_Exit_Click();
    void Image10_Click();   // help
    void Text13_Change();
    void Text15_Change();
    // Hover pictures: 0 exit, 1 back, 2 print, 3 export; -1 the window's background.
    void Evidenzia(int bottone);

    // ------------------------------------------------------------ previews
    void LoadDatiTec(const QString& titolo, const QString& piePagina);
    void LoadDisegni();
    void LoadPictureMy(qint16 parti);
    // The designations of the current selection in the labels of steps 3 to 7, whole.
    void MostraDesignazioni();
    void Image9_Click();
    void Image12_Click(int indice);

    // ------------------------------------------------------------ printing
    // The sections ticked and the texts the pages print.
    SezioniOfferta Sezioni() const;
    DatiPagineOfferta DatiPagine() const;
    // Prepares the quotation of the list's items (the user may stop it), then
    // prints it.
    void Label39_Click();
    // The bitmap export into a folder the user picks.
    void Label42_Click();
    // Tests and scripts: the PDF file or the export folder instead of the dialogs, and
    // the output of a print instead of the printer ("" = cancelled).
    std::function<QString()> scegliPdf;
    std::function<QString()> scegliCartella;
    // The quotation the last print or export prepared.
    const DocumentoOfferta& UltimaOfferta() const { return ultima_; }

    // ------------------------------------------------------------ address book
    void LoadDati();
    void CaricaDatiIdentificativiInfoClienti(const QString& nome, QComboBox* lista);
    // The address step's three lists (sender, addressee, the book's editor) from one
    // reading of the book's names, each keeping its choice or taking the one named.
    void RicaricaListeRubrica(const QString& mittente, const QString& destinatario, const QString& voce);
    void VisualizzaInfo();
    void LeggiInfoClienti();
    void AzzeraDatiInfo();
    void ImpostaScritturaCombo(qint16 scrittura);
    void ImpostaScritturaDati(qint16 scrittura);
    void Combo1_Click();
    void Combo2_Click(int indice);
    void Command1_Click(int indice);
    void Command2_Click();
    // A field of the address book as it is typed (its length limit told, never cut) and
    // as it is left (refused with its caption and rule).
    void CampoCliente_Change(int campo);
    bool CampoCliente_LostFocus(int campo);
    // Leaving the address book (its close, Escape) with an entry typed and not saved
    // asks, as leaving with unsaved rows does: Yes saves it (false, staying, when the
    // save is refused), No drops it, Cancel stays.
    bool RubricaLasciata();

    // ------------------------------------------------------------ leaving
    // Every way out of the composer (back, exit, the program's end through the main
    // frame) asks once before dropping what was typed or chosen here: an address-book
    // entry or a note being written, the subject, sender, addressee and the pages'
    // texts. With an entry or a note to keep: Yes saves them (false, staying, when a
    // save is refused) and leaves, No leaves, Cancel stays; with only the rest, which
    // nothing keeps: Yes leaves, No stays. True to leave; nothing held, no question.
    bool OffertaLasciata();
    // Keeps what can be kept of it (the address-book entry and the note being written);
    // false when a save was refused (told): the user stays with what was typed.
    bool SalvaDaPerdere();
    // The lines naming what leaving now would drop ("" for nothing).
    QString DaPerdere();

    // ------------------------------------------------------------ initial notes
    void CaricaDatiNoteIniziali(const QString& nome);
    void VisualizzaNoteIniziali();
    void Combo10_Click();
    // The note commands from their buttons or from the pop-up menu.
    void Command3_Click(int indice, bool dalMenu = false);

    // ------------------------------------------------------------ controls
    QLabel* Label_intestazione = nullptr;
    std::array<QCheckBox*, 4> Check1{};
    std::array<EtichettaCliccabile*, 4> DidascaliaCheck1{};   // the boxes' captions
    std::array<QLabel*, 4> ImmagineSezione{};        // Image1 .. Image4
    // The step badges 1 to 8: Image5(1), Image5(2), Image6(0), Image6(1), Image7(0..2),
    // Image8(1), and their digits Label1, Label4, Label7, Label8, Label9(0..2), Label10.
    std::array<EtichettaCliccabile*, 8> Distintivo{};
    std::array<EtichettaCliccabile*, 8> Cifra{};
    QFrame* Frame1 = nullptr;
    QFrame* Frame2 = nullptr;
    QFrame* Frame3 = nullptr;
    QFrame* Frame4 = nullptr;
    QFrame* Frame9 = nullptr;
    QFrame* Frame_bottoni = nullptr;
    EtichettaCliccabile* Image_Stampa = nullptr;
    EtichettaCliccabile* Label39 = nullptr;
    EtichettaCliccabile* Image_Back = nullptr;
    EtichettaCliccabile* Image_Exit = nullptr;
    EtichettaCliccabile* Image_email = nullptr;
    EtichettaCliccabile* Label42 = nullptr;
    EtichettaCliccabile* Image10 = nullptr;

    // step 1: sender, addressee, subject, date; the address-book editor
    std::array<QComboBox*, 2> Combo2{};
    QPushButton* Command2 = nullptr;
    QFrame* Frame8 = nullptr;
    std::array<QLabel*, 5> Label36{};
    std::array<QLabel*, 5> Label37{};
    QLineEdit* Text13 = nullptr;   // subject
    QLineEdit* Text15 = nullptr;   // date
    QGroupBox* Frame5 = nullptr;
    QComboBox* Combo1 = nullptr;
    // Text3 .. Text12 and Text18 by the RecCliente field they show (0 Identificativo = Text12).
    std::array<QLineEdit*, 11> CampoCliente{};
    std::array<QPushButton*, 7> Command1{};

    // step 2: initial notes
    QComboBox* Combo10 = nullptr;
    QLineEdit* Text14 = nullptr;
    QPlainTextEdit* RichTextBox1 = nullptr;
    std::array<QPushButton*, 6> Command3{};
    QMenu* MenuNote = nullptr;
    std::array<QAction*, 6> VoceNote{};

    // steps 3 and 4: drawing pages
    QGroupBox* Frame7 = nullptr;
    QGroupBox* Frame6 = nullptr;
    QLabel* Label5 = nullptr;
    QLabel* Label6 = nullptr;
    QPlainTextEdit* Text2 = nullptr;
    QPlainTextEdit* Text1 = nullptr;
    AnteprimaOfferta* Image9 = nullptr;

    // steps 5, 6 and 7: data pages
    QGroupBox* Frame10 = nullptr;
    QGroupBox* Frame11 = nullptr;
    QLabel* Label13 = nullptr;
    QLabel* Label14 = nullptr;
    QPlainTextEdit* Text17 = nullptr;
    QPlainTextEdit* Text16 = nullptr;
    std::array<AnteprimaOfferta*, 2> Image12{};

    // step 8: product list
    QPlainTextEdit* Label40 = nullptr;

    // ------------------------------------------------------------ state
    bool BottoniEvidenziati = false;
    qint16 NumeroPartiDisegno = 0;
    qint16 NuovoCliente = 0;
    qint16 NuovaNota = 0;
    qint16 NotaBloccata = 0;
    RecCliente ClienteCorrente;

protected:
    void showEvent(QShowEvent* evento) override;
    void paintEvent(QPaintEvent* evento) override;
    void mouseMoveEvent(QMouseEvent* evento) override;
    void keyPressEvent(QKeyEvent* evento) override;

private:
    void CreaControlli();
    void CreaPassoIndirizzi();
    void CreaEditorRubrica();
    void CreaPassoNote();
    void CreaPassiDisegniEDati();
    void CreaBottoni();
    void MostraFrame(QFrame* frame, int sinistra);
    void ComponiBlocco(int lato);
    // The entry of that name into ClienteCorrente and the editor's boxes; false (told)
    // when the book has none.
    bool CaricaClienteCorrente(const QString& nome);
    // The book's names, sorted as the lists show them, read into nomiRubrica_; a name
    // stored put in its place there.
    void LeggiNomiRubrica();
    void InserisciNomeRubrica(const QString& nome);
    // One list of the address step filled from nomiRubrica_ (see CaricaDatiIdentificativiInfoClienti).
    void RiempiListaRubrica(const QString& nome, QComboBox* lista);
    void ImpostaModoRubrica(bool browsing);
    // The editor holds an entry typed (new, or changed) that the book does not have.
    bool VoceRubricaNonSalvata();
    // A note is being written (new, or changed) and is not in its file.
    bool NotaNonSalvata();
    // What leaving would drop, as one text that changes with it ("" for nothing).
    QString ImprontaDaPerdere();
    // Offers (or withdraws) the composer's question to the program's own way out.
    void RegistraDaPerdere(bool registra);
    void AbilitaVociNote(const std::array<int, 6>& stato);
    void BloccaNota(bool bloccata);
    DocumentoOfferta Prepara(const SezioniOfferta& sezioni);
    void Stampa(const DocumentoOfferta& doc);
    QPixmap Figura(int indice) const;

    bool avviata_ = false;
    bool scaricata_ = false;
    QString chiaveInModifica_;     // the entry being changed, by its name before the change
    QStringList nomiRubrica_;      // what the address step's lists show
    QString notaInModifica_;       // the note being changed
    QString notaIniziale_;         // its text when writing began
    std::array<QPoint, 4> postoSezione_{};
    DocumentoOfferta ultima_;
};
