/*
 * Turns the rows chosen for a quotation into items and gathers the accessory drawings of each.
 * ElementiOfferta maps printed grid rows to saved-list numbers, and RipristinaSelezioneCaricata
 * makes one such number the current selection. DisegniAccessoriOfferta and EsistonoAccessori then
 * read that selection from shared globals (DescrizioniAccessori, OpzioniRiduttore, StatoSelezione,
 * SelezioneCorrente, RigheSelezione, ConfigMotore), so a row has to be restored before either is
 * asked about it. Captions read the same globals and are taken as each drawing is made, while its
 * item is still current.
 */
#include "quotation/quotation_items.h"

#include <QFile>

#include <algorithm>
#include <set>

#include "document_pages/page_inputs.h"
#include "drawings/metafile_class.h"
#include "drawings/position_drawings.h"
#include "foundation/connections.h"
#include "foundation/environment.h"
#include "foundation/language.h"
#include "selection_state/catalogue_query.h"
#include "quotation/drawing_failures.h"
#include "foundation/numbers.h"
#include "startup/series_pictures.h"
#include "foundation/ui_services.h"
#include "foundation/working_file.h"
#include "selection_state/records.h"
#include "selection_state/saved_list.h"
#include "summary/saved_list_page.h"
#include "summary/selection_rebuild.h"
#include "summary/summary_state.h"

namespace {

// These Italian names do two jobs: they are compared exactly with the entries of
// DescrizioniAccessori, and they are the keys by which NomeAccessorio finds the translated name. A
// changed spelling would make the part go undrawn without any message.
const QString BraccioReazione = QStringLiteral("Braccio di reazione");
const QString AlberoLentoSemplice = QStringLiteral("Albero lento semplice");
const QString AlberoLentoDoppio = QStringLiteral("Albero lento doppio");
const QString KitAntivibrante = QStringLiteral("Kit antivibrante");

// Gives each part its own message key, so the user can tell which drawing failed. A value outside
// the cases yields an empty text.
QString MessaggioErrore(DisegnoAccessorio disegno)
{
    switch (disegno) {
    case DisegnoAccessorio::BraccioReazione: return DisegnoNonCreato("OFFERTA DISEGNO BRACCIO");
    case DisegnoAccessorio::AlberoLentoSemplice:
        return DisegnoNonCreato("OFFERTA DISEGNO ALBERO SEMPLICE");
    case DisegnoAccessorio::AlberoLentoDoppio: return DisegnoNonCreato("OFFERTA DISEGNO ALBERO DOPPIO");
    case DisegnoAccessorio::KitAntiOpzFL: return DisegnoNonCreato("OFFERTA DISEGNO KIT FL");
    case DisegnoAccessorio::KitAntivibrante: return DisegnoNonCreato("OFFERTA DISEGNO KIT");
    case DisegnoAccessorio::OpzioneFL: return DisegnoNonCreato("OFFERTA DISEGNO FL");
    case DisegnoAccessorio::VitiFissaggio: return DisegnoNonCreato("OFFERTA DISEGNO VITI");
    case DisegnoAccessorio::LimitatoreCoppia: return DisegnoNonCreato("OFFERTA DISEGNO LIMITATORE");
    case DisegnoAccessorio::OpzioneRB: return DisegnoNonCreato("OFFERTA DISEGNO RB");
    case DisegnoAccessorio::DoppiaEstr: return DisegnoNonCreato("OFFERTA DISEGNO PS");
    case DisegnoAccessorio::Tettuccio: return DisegnoNonCreato("OFFERTA DISEGNO RC");
    case DisegnoAccessorio::Servoventilazione: return DisegnoNonCreato("OFFERTA DISEGNO U1");
    }
    return {};
}

// An option the unit is ordered with: one of the designation's option slots.
bool OpzioneOrdinata(const QString& codice)
{
    // The search stops after ten slots, and its end doubles as the "not found" result, so both
    // bounds must change together. A marker stored beyond those slots does not count as an ordered
    // option.
    return std::find(OpzioniRiduttore.begin(), OpzioniRiduttore.begin() + 10, codice) != OpzioniRiduttore.begin() + 10;
}

// An accessory's name in the user's language (the Italian one where the catalogue has
// none).
QString NomeAccessorio(const QString& italiano)
{
    const QString nome = NomeAccessorioInLingua(DBSerie, italiano);
    return nome.isEmpty() ? italiano : nome;
}

// An option's code and what it is in the user's language, from a help table (code,
// then Italian, English, German, French); the Italian text where that one is missing.
QString NomeOpzione(CLasseDataBase& db, const QString& tabella, const QString& codice)
{
    // The arguments are column numbers, with the code in column 0. German is column 3 and French
    // column 4, so the last two stand in the opposite order to the table's.
    QString testo = CellaPerChiave(db, tabella, codice, ColonnaLingua(1, 2, 4, 3));
    if (testo.isEmpty())
        testo = CellaPerChiave(db, tabella, codice, 1);
    return testo.isEmpty() ? codice : codice + QStringLiteral(" - ") + testo;
}

} // namespace

// In the ticked mode righeLista is not consulted: a row past the end of the list is returned as it
// stands, and repeated rows stay repeated. ElementiOfferta deals with rows outside the list.
std::vector<int> RigheGrigliaOfferta(qint16 modo, const QString& righe, int righeLista)
{
    std::vector<int> elenco;
    if (modo == -1) {
        for (int r = 1; r <= righeLista; ++r)
            elenco.push_back(r);
        return elenco;
    }
    // Fields count from 1 and the first empty one ends the walk: "3/7" gives 3 and 7, while "3//7"
    // gives 3 alone.
    for (qint16 campo = 1;; ++campo) {
        const QString testo = SottoStringaBarra(righe, campo);
        if (testo.isEmpty())
            break;
        elenco.push_back(static_cast<qint16>(ConvertiNumero(testo)));
    }
    return elenco;
}

// Walks the fields by the same stopping rule as RigheGrigliaOfferta, so the two have to change
// together. With modo -1 the row is accepted without a range check.
bool RigaInListaProdotti(int riga, qint16 modo, const QString& righe)
{
    if (modo == -1)
        return true;
    for (qint16 campo = 1;; ++campo) {
        const QString testo = SottoStringaBarra(righe, campo);
        if (testo.isEmpty())
            return false;
        if (static_cast<int>(ConvertiNumero(testo)) == riga)
            return true;
    }
}

std::vector<qint32> ElementiOfferta()
{
    const ListaRiassunto& lista = ListaSalvata();
    std::vector<qint32> numeri;
    for (int riga : RigheGrigliaOfferta(ModoStampaLista, RigheDaStampare, lista.NumeroRighe())) {
        // The grid shows the stored rows in number order; a row outside the grid keeps
        // its position as number, which the restore then refuses.
        qint32 numero = riga;
        // The bounds are tested before Riga is called. If grid row 2 stores number 5, the item is
        // 5; a stored number that does not parse leaves 2.
        if (riga >= 1 && riga <= lista.NumeroRighe()) {
            bool ok = false;
            const int memorizzato = lista.Riga(riga).numero.toInt(&ok);
            if (ok)
                numero = memorizzato;
        }
        numeri.push_back(numero);
    }
    return numeri;
}

bool RipristinaSelezioneCaricata(qint32 numero, CauseDisegniMontaggio* montaggio)
{
    // The read comes first, so a row that cannot be read returns before the rebuild or any drawing
    // starts.
    if (!LeggiRigaLista(NomeListaLavoro(), numero)) {
        MsgBox(MessaggioProgramma("OFFERTA MES LISTA"));
        return false;
    }
    // The rebuild has to precede the pictures and drawings below, which belong to the selection it
    // restores.
    RicostruisciSelezioneStampa();
    CaricaBmpUscita(QStringLiteral("Bmp_KZ"), 1);
    if (!montaggio) {
        CreaDisegniMontaggioTappi(FileDisegnoPosizione, FileDisegnoLubrificante);
        // True means that the row was restored. A mounting or plug drawing that could not be made
        // does not turn the result to false.
        return true;
    }
    // The caller lists what was not made, with its cause: the makers' own messages
    // would say it once more, each in a box of its own.
    MessaggiTrattenuti trattenuti;   // it collects while it lives: never const
    CreaDisegniMontaggioTappi(FileDisegnoPosizione, FileDisegnoLubrificante, montaggio);
    return true;
}

std::vector<QString> DisegniAccessoriElemento::File() const
{
    std::vector<QString> file;
    for (const DisegnoAccessorioOfferta& d : disegni)
        file.push_back(d.file);
    return file;
}

// Copies the drawing at once from the maker's own file name, before a later maker can write over
// it. A failed copy counts as a failed drawing, so the caller reports it too.
bool CreaEConservaDisegnoAccessorio(DisegnoAccessorio d, const QString& nome)
{
    if (!CreaDisegnoAccessorio(d))
        return false;
    const QString cartella = CartellaDisegniTemporanei();
    return CopiaFileDiLavoro(cartella + FileDisegnoAccessorioBN(d), cartella + nome);
}

DisegniAccessoriElemento DisegniAccessoriOfferta(const CreatoreDisegnoAccessorio& crea)
{
    DisegniAccessoriElemento r;
    std::set<DisegnoAccessorio> fatti;
    // Each part once, however many slots name it.
    auto disegna = [&](DisegnoAccessorio d) {
        // The part is marked before it is drawn, so one that fails is neither tried again nor told
        // twice.
        if (!fatti.insert(d).second)
            return;
        // The number comes from the drawings kept so far, so a failure leaves no gap: if the first
        // part succeeds, the second fails and the third succeeds, the files are Accessorio1.wmf
        // and Accessorio2.wmf.
        const QString nome = QStringLiteral("Accessorio%1.wmf").arg(r.disegni.size() + 1);
        if (crea(d, nome)) {
            r.disegni.push_back({d, nome, DidascaliaDisegnoAccessorio(d)});
            return;
        }
        MsgBox(MessaggioErrore(d));
        r.falliti.push_back(d);
    };

    bool braccio = false;
    const bool fl = OpzioneOrdinata(QStringLiteral("FL"));
    bool kitFL = false;
    for (const QString& descrizione : DescrizioniAccessori) {
        if (descrizione == BraccioReazione) {
            braccio = true;
            disegna(DisegnoAccessorio::BraccioReazione);
        } else if (descrizione == AlberoLentoSemplice) {
            disegna(DisegnoAccessorio::AlberoLentoSemplice);
        } else if (descrizione == AlberoLentoDoppio) {
            disegna(DisegnoAccessorio::AlberoLentoDoppio);
        } else if (descrizione == KitAntivibrante) {
            // The kit for a unit with option FL is drawn with the flange: one drawing of both.
            kitFL = fl;
            disegna(fl ? DisegnoAccessorio::KitAntiOpzFL : DisegnoAccessorio::KitAntivibrante);
        }
    }
    // Runs after the whole loop, because the kit may be the last description; testing earlier
    // could draw the flange twice.
    if (fl && !kitFL)
        disegna(DisegnoAccessorio::OpzioneFL);

    const QString& serie = StatoSelezione.Serie;
    // The screws hold a unit that has neither an output flange nor a reaction arm.
    if (serie == QLatin1String("A") && !braccio && SelezioneCorrente.Flangia.isEmpty())
        disegna(DisegnoAccessorio::VitiFissaggio);
    if (serie == QLatin1String("KZ") && !RigheSelezione[1].Limitatore.isEmpty())
        disegna(DisegnoAccessorio::LimitatoreCoppia);
    if (OpzioneOrdinata(QStringLiteral("RB")))
        disegna(DisegnoAccessorio::OpzioneRB);
    // These drawings follow the order of the motor's options, and codes without a drawing are
    // passed over.
    for (const QString& opzione : ConfigMotore.Opzioni) {
        if (opzione == QLatin1String("PS"))
            disegna(DisegnoAccessorio::DoppiaEstr);
        else if (opzione == QLatin1String("RC"))
            disegna(DisegnoAccessorio::Tettuccio);
        else if (opzione == QLatin1String("U1"))
            disegna(DisegnoAccessorio::Servoventilazione);
    }
    return r;
}

QString DidascaliaDisegnoAccessorio(DisegnoAccessorio d)
{
    switch (d) {
    case DisegnoAccessorio::BraccioReazione: return NomeAccessorio(BraccioReazione);
    case DisegnoAccessorio::AlberoLentoSemplice: return NomeAccessorio(AlberoLentoSemplice);
    case DisegnoAccessorio::AlberoLentoDoppio: return NomeAccessorio(AlberoLentoDoppio);
    case DisegnoAccessorio::KitAntivibrante: return NomeAccessorio(KitAntivibrante);
    case DisegnoAccessorio::KitAntiOpzFL:
        // Names both parts of the single drawing: the kit's name, " + ", then the option as "FL -
        // " and its description, or plain "FL" when the table has no text.
        return NomeAccessorio(KitAntivibrante) + QStringLiteral(" + ") + NomeOpzione(DBSerie, QStringLiteral("Help_Opzioni_riduttore"), QStringLiteral("FL"));
    case DisegnoAccessorio::OpzioneFL: return NomeOpzione(DBSerie, QStringLiteral("Help_Opzioni_riduttore"), QStringLiteral("FL"));
    case DisegnoAccessorio::OpzioneRB: return NomeOpzione(DBSerie, QStringLiteral("Help_Opzioni_riduttore"), QStringLiteral("RB"));
    case DisegnoAccessorio::VitiFissaggio: return LeggiTestoBreve(QStringLiteral("OFFERTA VITI FISSAGGIO"), false);
    case DisegnoAccessorio::LimitatoreCoppia:
        // The limiter's own designation is appended from the current selection, so the caption is
        // right only while that item is restored.
        return LeggiTestoBreve(QStringLiteral("VELOCE L1 9"), false) + QLatin1Char(' ') + RigheSelezione[1].Limitatore;
    case DisegnoAccessorio::DoppiaEstr: return NomeOpzione(DBMotori, QStringLiteral("Help Motori"), QStringLiteral("PS"));
    case DisegnoAccessorio::Tettuccio: return NomeOpzione(DBMotori, QStringLiteral("Help Motori"), QStringLiteral("RC"));
    case DisegnoAccessorio::Servoventilazione: return NomeOpzione(DBMotori, QStringLiteral("Help Motori"), QStringLiteral("U1"));
    }
    return {};
}

// Repeats the conditions of DisegniAccessoriOfferta without drawing, so a part added there needs
// its test here as well.
bool EsistonoAccessori()
{
    for (const QString& d : DescrizioniAccessori)
        if (d == BraccioReazione || d == AlberoLentoSemplice || d == AlberoLentoDoppio || d == KitAntivibrante)
            return true;
    if (OpzioneOrdinata(QStringLiteral("FL")) || OpzioneOrdinata(QStringLiteral("RB")))
        return true;
    const QString& serie = StatoSelezione.Serie;
    // No test for the reaction arm is needed, unlike in DisegniAccessoriOfferta: a selection with
    // an arm has already returned true from the loop above.
    if (serie == QLatin1String("A") && SelezioneCorrente.Flangia.isEmpty())
        return true;
    if (serie == QLatin1String("KZ") && !RigheSelezione[1].Limitatore.isEmpty())
        return true;
    for (const QString& o : ConfigMotore.Opzioni)
        if (o == QLatin1String("PS") || o == QLatin1String("RC") || o == QLatin1String("U1"))
            return true;
    return false;
}
