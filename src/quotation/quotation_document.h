#pragma once

#include <QRectF>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <functional>
#include <vector>

#include "document_pages/page_inputs.h"
#include "quotation/product_list.h"
#include "quotation/quotation_pictures.h"

// A quotation ready to print: every page made, every drawing and picture read and
// every page numbered against the total of pages actually printed, before anything
// goes to a printer. The printer, a PDF file and the bitmap export then paint the
// same sheets with one function (quotation_output.h).
//
// Order of the sheets: the product list (landscape, one page of the total however
// many sheets it fills), the cover page, then for each item its drawing page, its
// accessory page, its shrink-disc page, its data sheet and its application page, as
// the sections and the item ask for them.

struct SezioniOfferta {
    bool copertina = false;       // cover page
    bool disegni = false;         // dimension drawings
    bool datiTecnici = false;     // technical data
    bool listaProdotti = false;   // product list
    bool Nessuna() const { return !copertina && !disegni && !datiTecnici && !listaProdotti; }
};

enum class TipoPaginaOfferta { Copertina, Disegni, Accessori, Calettatore, SchedaDati, Applicazione };

struct PaginaOfferta {
    TipoPaginaOfferta tipo = TipoPaginaOfferta::Copertina;
    int numero = 0;          // page number
    QString etichetta;       // "3/12"
    int elemento = 0;        // item (1 = first), 0 for the cover
    qint32 rigaLista = 0;    // the item's saved-list number
    QString designazione;    // the item's gear-unit designation, for messages

    ImmagineOfferta pagina;  // the quotation page laid under the pictures
    // Drawing page: the dimension-drawing parts 1 to 4; accessory page: up to three
    // accessory drawings, in the order they were made.
    std::vector<ImmagineOfferta> disegni;
    // Accessory page: what each drawing shows, printed over it; shrink-disc page: the
    // disc's caption.
    std::vector<QString> didascalie;
    ImmagineOfferta aggiuntiva;      // accessory page: the output's additional picture (torque limiter)
    ImmagineOfferta calettatore;     // shrink-disc page
    ImmagineOfferta posizione;       // data sheet: mounting-position drawing
    ImmagineOfferta lubrificazione;  // data sheet: lubrication-plug drawing
    ImmagineOfferta leva;            // data sheet: brake release lever
    ImmagineOfferta schema;          // application page: sketch of the driven machine
    ImmagineOfferta grafico;         // application page: speed-time chart

    // The item's own drawing margin (1100 twips for series F, else 600) and the
    // places of dimension parts 3 and 4 (at the right for series A flanges).
    int margine = 600;
    bool parte3Destra = false;
    bool parte4Destra = false;
};

struct DocumentoOfferta {
    qint32 lingua = 10;
    QString piePagina;            // the footer of every page (the quotation's date)
    bool lista = false;           // the product list is printed
    std::vector<RigaProdotto> prodotti;
    int numeroLista = 0;          // the list's page number
    int totale = 0;               // pages of the quotation
    ImmagineOfferta logo;         // "logogroup.WMF", on every portrait page
    ImmagineOfferta logoLista;    // "logogroriz.WMF", on the list's sheets
    std::vector<PaginaOfferta> pagine;

    bool interrotta = false;      // the user stopped: nothing may be printed
    QStringList mancanze;         // what was left out at the user's choice
    // Drawings the quotation could not make, "number - designation: drawing" each; the
    // item's drawing page says so too.
    QStringList disegniNonCreati;
    // Drawings made at their template's proportions, their values not to scale (the
    // stretch refused them), "number - designation: template" each; the item's drawing
    // page says so too, and the composer tells them with the drawings not made.
    QStringList disegniFuoriScala;
    // Pictures the catalogue holds that the session folder could not take (its disk
    // full), "number - designation: why" each: told with the drawings not made, in one
    // message, never asked about one by one.
    QStringList immaginiNonEstratte;
    // The session folder whose disk was full while the quotation made its drawings
    // ("" when none was refused for want of room): the message at the end says so first.
    QString discoPieno;

    QString Totale() const { return QString::number(totale); }
};

// What the user chose after a problem.
enum class SceltaProblema { Riprova, Salta, Interrompi };

struct OpzioniPreparazione {
    // Asked after each problem (a picture that cannot be read, a page not drawn
    // whole, a list row that cannot be read); by default the user is asked. Retry does
    // the step again, Skip goes on without it, Stop ends the preparation.
    std::function<SceltaProblema(const QString& problema)> problema;
    // Told before each item (0-based) and at the end; false stops the preparation.
    std::function<bool(int fatti, int totale)> avanzamento;
};

// Makes the quotation of the items `elementi` (saved-list numbers, in order): each
// item is made the current selection again, its drawings and pages made, and what
// its sheets show read. The composer's data `dati` give the cover page and the free
// texts; each item's accessory lines replace the accessory texts. Leaves the last
// item as the current selection.
DocumentoOfferta PreparaOfferta(const SezioniOfferta& sezioni, const DatiPagineOfferta& dati,
                                const QString& piePagina, const std::vector<qint32>& elementi,
                                const std::vector<RigaProdotto>& prodotti, const OpzioniPreparazione& opzioni = {});

// The user's answer to a problem of the preparation: "Errore stampante :" and the
// problem, Yes to retry, No to go on without, Cancel to stop.
SceltaProblema ChiediProblemaStampa(const QString& problema);

// Where the pictures of a portrait page go on a page `larghezza` twips wide, in
// drawing order (the logo first, then the quotation page, then the drawings).
struct Collocazione {
    const ImmagineOfferta* immagine = nullptr;
    QRectF rettangolo;   // twips, from the top-left corner of the printable area
    QString nome;        // what it shows ("logo", "disegno 2"), for messages
    QString didascalia;  // printed over the picture, in the room left for it; "" none
};
// The room a caption takes over its picture [twips].
inline constexpr double kAltezzaDidascalia = 330;
std::vector<Collocazione> CollocazioniPagina(const PaginaOfferta& pagina, const ImmagineOfferta& logo,
                                             double larghezza);

// A twips value taken to the nearest whole twip, a half to the even neighbour.
double Vicino(double valore);
