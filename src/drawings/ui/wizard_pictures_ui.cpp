/*
 * Puts the pictures and choices held in StatoSelezione onto the image labels and text labels of
 * the gear selection window. The Visualizza functions for input and output find a file, store its
 * path in StatoSelezione and load it at once. A change of form forced by the unit size only stores
 * the path and sets RidisegnaUscita to -1, and AggiornaDisegnoListe loads the picture later,
 * lowering the flag once that succeeds. The colour of a label is also the record of what is
 * chosen: EtichettaScelta reads back what ColoraScelta wrote.
 */
#include "drawings/ui/wizard_pictures_ui.h"

#include "foundation/language.h"

#include "drawings/ui/drawing_picture.h"
#include "drawings/ui/wizard_pictures.h"
#include "foundation/file_store.h"
#include "foundation/numbers.h"
#include "startup/series_pictures.h"
#include "foundation/ui/clickable_label.h"
#include "foundation/ui_services.h"
#include "selection_state/records.h"
#include "selection_wizard/ui/wizard_window.h"

#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QVariant>

namespace {

// The colour property the configuration's labels carry too: 0 chosen, 1 not chosen.
const char* const ProprietaColore = "colore";

bool ListaRiduttori()
{
    return StatoSelezione.TipoIngresso == QLatin1String("PAM") || StatoSelezione.TipoIngresso == QLatin1String("HS");
}

// Loads a located picture into an image; false (the image left empty) when it
// cannot be read.
bool Carica(QLabel* immagine, const QString& percorso)
{
    immagine->clear();
    // Callers pass plain catalogue paths as well as paths already found by an earlier search; both
    // go through the search here.
    const QString file = CercaFileBmpGif(percorso);
    if (file.isEmpty())
        return false;
    const QPixmap p(file);
    if (p.isNull())
        return false;
    immagine->setPixmap(p);
    return true;
}

void ColoraPer(const std::array<EtichettaCliccabile*, 13>& etichette, const QString& valore)
{
    // The labels are numbered from 1, so element 0 is skipped here and in the other loops over
    // these arrays.
    for (size_t i = 1; i < etichette.size(); ++i)
        if (etichette[i])
            ColoraScelta(etichette[i], etichette[i]->text() == valore);
}

// Copies the labels into plain records, lets ApplicaFormePerGrandezza decide on the copy, then
// writes the result back to the labels. A forced change of form is also carried into the
// selection, so that labels, state and row agree.
void FormeGrandezze(Form1& f, qint16 riga, const std::array<EtichettaCliccabile*, 13>& etichette)
{
    if (riga < 1 || riga > 2)
        return;
    RecSelezione& r = RigheSelezione[static_cast<size_t>(riga)];
    const int grandezza = static_cast<int>(ConvertiNumero(GrandezzaRiduttore(r.TipoForma)));
    std::vector<EtichettaForma> stato;
    for (size_t i = 1; i < etichette.size(); ++i)
        stato.push_back({etichette[i]->text(), etichette[i]->isEnabled(), EtichettaScelta(etichette[i])});
    const std::vector<EtichettaForma> prima = stato;
    const std::optional<QString> sostituta = ApplicaFormePerGrandezza(stato, grandezza, StatoSelezione.FormePerGrandezza);
    for (size_t k = 0; k < stato.size(); ++k) {
        // The records start at 0 and the labels at 1, so record k belongs to label k + 1.
        EtichettaCliccabile* l = etichette[k + 1];
        l->setEnabled(stato[k].abilitata);
        // Only a changed choice is recoloured; the other labels keep the style they had.
        if (stato[k].scelta != prima[k].scelta)
            ColoraScelta(l, stato[k].scelta);
    }
    if (sostituta) {
        // The substitute goes both into the current selection and into the row, otherwise the row
        // would still name a form that its size does not have.
        StatoSelezione.FormaUscita = *sostituta;
        r.FormaUscita = *sostituta;
        StatoSelezione.DisegnoUscita = PercorsoBmpGif(FileBmpUscita(0, *sostituta));
        // Makes the next AggiornaDisegnoListe load the picture whose path was just stored; nothing
        // is loaded here.
        f.RidisegnaUscita = -1;
    }
}

} // namespace

void ColoraScelta(QWidget* etichetta, bool scelta)
{
    // The refresh runs on almost every mouse move: a style sheet set again to the same
    // text would still re-polish the label.
    const QString foglio = scelta ? QStringLiteral("color: #0000ff;") : QStringLiteral("color: #c00000;");
    if (etichetta->styleSheet() != foglio)
        etichetta->setStyleSheet(foglio);
    etichetta->setProperty(ProprietaColore, scelta ? 0 : 1);
}

bool EtichettaScelta(const QWidget* etichetta)
{
    // Every owner of these labels writes the colour as a style sheet; the property is
    // only what some of them add beside it.
    const QString foglio = etichetta->styleSheet();
    // A style sheet decides alone when there is one; the property is asked only for a label
    // without any.
    if (!foglio.isEmpty())
        return foglio.contains(QLatin1String("#0000ff"), Qt::CaseInsensitive);
    const QVariant colore = etichetta->property(ProprietaColore);
    // An unset property converts to 0, the value for chosen, so it must be ruled out first: a
    // label with neither style nor property counts as not chosen.
    return colore.isValid() && colore.toInt() == 0;
}

void VisualizzaDisegnoEntrata(Form1& f, qint16 stadi)
{
    const QString file = ResBmpFileIN(VarianteIngressoCorrente(), stadi);
    if (file == QLatin1String("NULL"))
        return;
    // With an empty file name the path built would be the bare folder, so the stored path is
    // emptied instead and the image stays clear.
    StatoSelezione.DisegnoIngresso = file.isEmpty() ? QString() : CercaFileBmpGif(PercorsoBmpGif(file));
    QLabel* immagine = ListaRiduttori() ? f.Image28 : f.Picture1;
    immagine->clear();
    if (!StatoSelezione.DisegnoIngresso.isEmpty())
        Carica(immagine, StatoSelezione.DisegnoIngresso);
    // The picture carries no words: its stages are told in the user's language.
    const bool vite = StatoSelezione.Serie == QLatin1String("KZ");
    // The tip gives the number asked for, not the one drawn: a unit of 4 stages shows the
    // three-stage picture with a tip that says 4. Series KZ gets no tip.
    immagine->setToolTip(vite || file.isEmpty() ? QString()
                                                : DidascaliaProgramma("FORM1 STADI").arg(stadi));
}

void VisualizzaDisegnoUscita(Form1& f, const QString& codice)
{
    const QString file = FileBmpUscita(VarianteIngressoCorrente(), codice);
    StatoSelezione.DisegnoUscita = file.isEmpty() ? QString() : CercaFileBmpGif(PercorsoBmpGif(file));
    QLabel* immagine = ListaRiduttori() ? f.Image29 : f.Picture2;
    immagine->clear();
    if (!file.isEmpty())
        Carica(immagine, StatoSelezione.DisegnoUscita);
}

void ImpostaColoriEntrata(Form1& f)
{
    const bool compatto = StatoSelezione.TipoIngresso == QLatin1String("S");
    ColoraScelta(f.Label9[1], compatto);
    ColoraScelta(f.Label9[2], !compatto);
}

void ImpostanomiEntrata(Form1& f)
{
    // The variant labels are the whole of the window's input-variant frame.
    if (ResBmpFileIN(1, 2) == QLatin1String("NULL")) {
        f.Label9[1]->hide();
        f.Label9[2]->hide();
        return;
    }
    for (qint16 n = 1; n <= 2; ++n) {
        const QString nome = ResBmpNomeIN(n);
        // Naming stops at the first variant without a name. If only variant 1 has one, the second
        // label keeps its text and visibility.
        if (nome.isEmpty())
            break;
        f.Label9[static_cast<size_t>(n)]->setText(nome);
        f.Label9[static_cast<size_t>(n)]->show();
    }
}

void AssegnaColoriLabel(Form1& f)
{
    ImpostaColoriEntrata(f);
    const auto& etichette = ListaRiduttori() ? f.Label70 : f.Label7;
    const QString& forma = StatoSelezione.FormaUscita;
    bool scelta = false;
    for (size_t i = 1; i < etichette.size(); ++i) {
        // An empty form matches no label, not even one with an empty caption, so it leads to the
        // default choice below.
        const bool blu = !forma.isEmpty() && etichette[i]->text() == forma;
        ColoraScelta(etichette[i], blu);
        scelta = scelta || blu;
    }
    if (scelta)
        return;
    // No label carries the current form, so the first one is chosen and the state is brought into
    // line with it. Only the path of its picture is stored here; the image is not loaded.
    ColoraScelta(etichette[1], true);
    StatoSelezione.FormaUscita = etichette[1]->text();
    StatoSelezione.DisegnoUscita = PercorsoBmpGif(FileBmpUscita(1, StatoSelezione.FormaUscita));
}

void AssegnaDisegni(Form1& f)
{
    VisualizzaDisegnoEntrata(f, StatoSelezione.NumeroStadi);
    // Without an output form the input picture has already been refreshed, and the output picture
    // stays as it was.
    if (StatoSelezione.FormaUscita.isEmpty())
        return;
    StatoSelezione.DisegnoUscita = CercaFileBmpGif(PercorsoBmpGif(FileBmpUscita(0, StatoSelezione.FormaUscita)));
    Carica(f.Picture2, StatoSelezione.DisegnoUscita);
}

void AggiornaDisegnoListe(Form1& f, int scheda)
{
    if (scheda != Form1::SchedaMotoriduttori && scheda != Form1::SchedaRiduttori)
        return;
    // The tab decides which set of controls is refreshed, not the input kind as in the functions
    // above.
    const bool riduttori = scheda == Form1::SchedaRiduttori;
    QLabel* uscita = riduttori ? f.Image29 : f.Picture2;
    QLabel* aggiuntiva = riduttori ? f.Image27 : f.Image4;
    QLabel* ingresso = riduttori ? f.Image28 : f.Picture1;
    const QString& forma = StatoSelezione.FormaUscita;

    // A picture that cannot be loaded ends the refresh; its flag stays raised, so the
    // next refresh tries again.
    if (f.RidisegnaUscita == -1) {
        // An empty path is no failure: the image is cleared and the flag can drop, whereas a
        // failed load returns before the colours and the input picture are reached.
        if (StatoSelezione.DisegnoUscita.isEmpty())
            uscita->clear();
        else if (!Carica(uscita, StatoSelezione.DisegnoUscita))
            return;
        const QString& serie = StatoSelezione.Serie;
        bool mostra = false;
        if (serie == QLatin1String("KZ") || serie == QLatin1String("A")) {
            qint16 posto = 0;
            const QString g = forma.isEmpty() ? QString() : FileBmpAggiuntivo(posto, forma);
            // A form without an additional picture has an empty name or "NULL"; the label is then
            // hidden and the refresh goes on.
            if (!g.isEmpty() && g != QLatin1String("NULL")) {
                if (!Carica(aggiuntiva, PercorsoBmpGif(g)))
                    return;
                mostra = true;
            }
        }
        aggiuntiva->setVisible(mostra);
        // Lowered only after both output pictures are done, so a failure of the additional one
        // makes the next refresh load the main one again.
        f.RidisegnaUscita = 0;
    }
    ColoraPer(riduttori ? f.Label70 : f.Label7, forma);
    if (f.RidisegnaIngresso == -1) {
        const QString& disegno = StatoSelezione.DisegnoIngresso;
        ingresso->clear();
        // On the gearmotor tab a path containing "NULL" stands for no picture: the image stays
        // clear and the flag is lowered without a load.
        const bool carica = !disegno.isEmpty() && (riduttori || !disegno.contains(QLatin1String("NULL")));
        if (carica && !Carica(ingresso, disegno))
            return;
        f.RidisegnaIngresso = 0;
    }
}

void ImpostaFormeGrandezze(Form1& f, qint16 riga)
{
    FormeGrandezze(f, riga, f.Label7);
}

void ImpostaFormeGrandezzePAM_HS(Form1& f, qint16 riga)
{
    FormeGrandezze(f, riga, f.Label70);
}

bool VisualizzaImmagineMontaggio(QLabel* immagine, const QString& file, qint32& larghezza, qint32& altezza)
{
    immagine->setScaledContents(false);
    // Hidden until the new picture is ready, so every early return leaves the label hidden.
    immagine->hide();
    // Shows the warning and returns false, so that each failure below is a single return.
    const auto errore = [&](const QString& descrizione) {
        MsgBox(MessaggioProgramma("FORM1 AVV DISEGNO").arg(descrizione, file), Pulsanti::Ok, {},
               IconaMessaggio::Avviso);
        return false;
    };
    const std::optional<ImmagineDisegno> letta = ImmagineDisegno::DaFile(CercaFileBmpGif(file));
    if (!letta)
        return errore(MessaggioProgramma("FORM1 AVV IMMAGINE"));
    const QSizeF naturale = letta->Naturale();
    // The fit works on copies; the caller's box is overwritten only once the size is known to be
    // valid.
    qint32 w = larghezza;
    qint32 h = altezza;
    if (!CalcoloDimensioneDiosegno(h, w, static_cast<qint32>(naturale.width()), static_cast<qint32>(naturale.height())))
        return errore(MessaggioProgramma("FORM1 AVV DIMENSIONI"));
    larghezza = w;
    altezza = h;
    // A very flat picture can round to 0 pixels on one side, and a pixmap without area cannot be
    // painted on, hence the minimum of 1.
    const QSize pixel(std::max(1, TwipInPixel(w)), std::max(1, TwipInPixel(h)));
    QPixmap figura(pixel);
    // A new pixmap has undefined content, which would show wherever the drawing does not paint.
    figura.fill(Qt::white);
    {
        // The inner block ends the painter before the pixmap is handed to the label.
        QPainter p(&figura);
        letta->Dipingi(p, QRectF(QPointF(0, 0), QSizeF(pixel)));
    }
    immagine->setPixmap(figura);
    immagine->setScaledContents(true);
    immagine->resize(pixel);
    immagine->show();
    return true;
}
