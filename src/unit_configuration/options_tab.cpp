/*
 * Turns the series catalogue and the committed selection into what the options tab offers, then
 * records the user's choices in the selection's global slots. Filling the tab runs as one fixed
 * sequence: plug template, mounting positions, backstops, size options, regrouping of the options
 * already held, accessories, terminal box. Each step may rely on what an earlier one left in the
 * content structure or in the slots. Afterwards the toggle functions work on one slot at a time,
 * and the slot index equals the index of the label on the tab. Accessories are held twice, as
 * Italian name and as shown caption, at the same index of two arrays.
 */
#include "unit_configuration/options_tab.h"

#include "foundation/connections.h"
#include "foundation/database.h"
#include "foundation/language.h"
#include "foundation/environment.h"
#include "foundation/file_store.h"
#include "foundation/numbers.h"
#include "foundation/working_file.h"
#include "selection_state/records.h"
#include "selection_state/text_forms.h"
#include "selection_wizard/replay_plan.h"
#include "unit_configuration/catalogue_reading.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

QString FilePosizioniMontaggio;
QString NomeDisegnoPosizione;

ServiziDisegniOpzioni& DisegniOpzioni()
{
    // Built on first use and shared from then on: the caller gets a reference, so entries assigned
    // through it are the ones the functions here find.
    static ServiziDisegniOpzioni servizi;
    return servizi;
}

namespace {

constexpr int MaxPosizioni = 6;
// Label j is stored in slot j of OpzioniRiduttore, and eleven labels cover slots 0 to 10. Raising
// this limit needs more slots and another home for the "FL" mark in slot 10.
constexpr int MaxOpzioni = 11;
constexpr int MaxAccessori = 6;

const QString SerieKZ = QStringLiteral("KZ");
const QString BraccioReazione = QStringLiteral("Braccio di reazione");

QString Testo(const std::vector<QVariant>& riga, int campo)
{
    return TestoValore(ValoreIn(riga, campo));
}

QString CondizioneGrandezza()
{
    return QStringLiteral("Grandezze LIKE ") + SqlTesto(QStringLiteral("*/") + QString::number(SelezioneCorrente.Grandezza)
                                                         + QStringLiteral("/*"));
}

// "KR" for the worm units with pre-stage, "KZ" for the plain ones.
QString SottoTipoKZ()
{
    const QString& tipo = StatoSelezione.TipoIngresso;
    if (tipo == QLatin1String("P"))
        return QStringLiteral("KR");
    if (tipo == QLatin1String("S"))
        return QStringLiteral("KZ");
    // For other inputs the input type does not tell the two apart, so the unit's type name
    // decides.
    return SelezioneCorrente.TipoRiduttore.contains(QLatin1String("KZR")) ? QStringLiteral("KR") : QStringLiteral("KZ");
}

// Key of the Ingresso column: inputs "S" and "P" are listed under the input type itself, the
// others under the input code of the selection.
QString IngressoPosizioni()
{
    const QString& tipo = StatoSelezione.TipoIngresso;
    if (tipo == QLatin1String("S") || tipo == QLatin1String("P"))
        return tipo;
    return SelezioneCorrente.CodiceIngresso;
}

// In each language the help column is the one just right of the name column (0 and 1, 2 and 3, 6
// and 7, 4 and 5), so a change to the table's layout touches both functions. The arguments follow
// the order ColonnaLingua expects, not the order of the columns.
int ColonnaNomeAccessorio() { return ColonnaLingua(0, 2, 6, 4); }
int ColonnaAiutoAccessorio() { return ColonnaLingua(1, 3, 7, 5); }

// Also sets c.tappiVisibili for series KZ, so it must run before LeggiPosizioni, which may hide
// the plugs again. In other series a unit without a plug row just gets an empty template name and
// keeps the default visibility.
QString FileTappi(ContenutoSchedaRiduttore& c)
{
    const std::optional<QString> modello = ModelloTappiUnita();
    // A worm unit the catalogue lists no plugs for has no plug drawing to offer.
    if (StatoSelezione.Serie == SerieKZ)
        c.tappiVisibili = modello.has_value();
    return modello.value_or(QString());
}

// A template of the series' drawings, or "" after noting why it cannot be had: missing,
// or held by the archive but refused by the session folder (a full disk, or a folder
// that cannot be made: said once for all the templates).
QString Modello(const QString& nome, ContenutoSchedaRiduttore& c)
{
    // Read before the lookup: a different value afterwards shows that this lookup, not an earlier
    // one, found no space.
    const quint64 senzaSpazio = FileDiLavoroSenzaSpazio();
    const FileCercato f = TrovaFileWmf(PathDati + QStringLiteral("Disegni/WMF/") + nome);
    if (!f.percorso.isEmpty() && QFileInfo::exists(f.percorso))
        return f.percorso;
    QString avviso;
    if (FileDiLavoroSenzaSpazio() != senzaSpazio) {
        avviso = c.causaDisegni = MessaggioProgramma("FORM1 AVV DISCO PIENO").arg(QDir::toNativeSeparators(CartellaTemporanea()));
    } else if (!f.causa.isEmpty()) {
        avviso = f.causa;
        // No folder to take them: the same cause for every drawing.
        if (!QFileInfo(CartellaTemporanea()).isDir())
            c.causaDisegni = avviso;
    } else {
        avviso = MessaggioProgramma("FORM1 AVV FILE ASSENTE").arg(PathDati + QStringLiteral("Disegni/WMF/") + nome);
    }
    // The same template can be asked for again, as the plug template is for each mounting
    // position. Comparing whole messages keeps one missing file from being listed up to six times.
    if (!c.avvisi.contains(avviso))
        c.avvisi << avviso;
    return {};
}

// Needs c.fileTappi already set. Finds the row of the unit's output, then splits its position list
// and fetches the templates of each position as it goes, collecting their messages in c.avvisi.
void LeggiPosizioni(ContenutoSchedaRiduttore& c, qint16 stampaInCorso)
{
    const bool kz = StatoSelezione.Serie == SerieKZ;
    QString condizione = QStringLiteral("Ingresso = ") + SqlTesto(IngressoPosizioni());
    // Outside series KZ the input alone selects the rows. KZ rows are also told apart by size and
    // subtype.
    if (kz)
        condizione = CondizioneGrandezza() + QStringLiteral(" AND ") + condizione + QStringLiteral(" AND SottoTipo = ")
                     + SqlTesto(SottoTipoKZ());
    const std::optional<RigheLette> l = LeggiIstruzione(
        DBSerie, CLasseDataBase::CreaSQLWhereNODISTINCT(QStringLiteral("Posizioni_Montaggio"),
                                                        QStringLiteral("Uscita,Posizioni,File"), condizione));
    // A failed query and an empty result are treated alike. The plugs are hidden too, even if
    // FileTappi had just found a template, since they are drawn for a position.
    if (!l || l->Vuota()) {
        c.posizioniTrovate = false;
        c.tappiVisibili = false;
        return;
    }
    // Says that the query gave rows, not that one of them fits the output: c.posizioni can still
    // end up empty.
    c.posizioniTrovate = true;
    // The output code of the row: series A adds "F" and the sides of a flange, series
    // KZ the flange side (only for a unit that has a flange).
    QString suffisso;
    if (!SelezioneCorrente.Flangia.isEmpty()) {
        if (StatoSelezione.Serie == QLatin1String("A") && !SelezioneCorrente.LatiFlangia.isEmpty())
            suffisso = QStringLiteral("F") + SelezioneCorrente.LatiFlangia;
        else if (kz)
            suffisso = SelezioneCorrente.Flangia;
    }
    // In series A, form "H" with flange sides "2" looks for "HF2"; in series KZ, form "P" with
    // flange "1" looks for "P1". Without a flange the bare form is the key.
    const QString uscita = RigheSelezione[1].FormaUscita + suffisso;
    for (const std::vector<QVariant>& riga : l->righe) {
        const QString posizioni = Testo(riga, 1);
        // The first row with this output and a non-empty list is used, and the loop ends after it.
        // A matching row without positions is passed over.
        if (Testo(riga, 0) != uscita || posizioni.isEmpty())
            continue;
        FilePosizioniMontaggio = Testo(riga, 2);
        // Pieces are counted from 1 and the first empty one ends the list, so a gap would hide
        // whatever follows it. The other lists split with SottoStringaBarra in these functions end
        // the same way.
        for (qint16 i = 1;; ++i) {
            const QString p = SottoStringaBarra(posizioni, i);
            if (p.isEmpty())
                break;
            // Tested after a further piece has been read, so exactly six positions give no warning
            // and a seventh gives one.
            if (c.posizioni.size() == MaxPosizioni) {
                c.avvisi << MessaggioProgramma("FORM1 AVV POSIZIONI");
                break;
            }
            c.posizioni << p;
            const QString stem = StemDisegnoPosizione(FilePosizioniMontaggio, p);
            // Looked up even while printing (-1), so that missing templates are still reported;
            // just the building of the drawings is skipped then.
            const QString modello = Modello(stem + QStringLiteral(".WMF"), c);
            if (!modello.isEmpty() && stampaInCorso != -1 && DisegniOpzioni().CreaVariantiPosMon)
                DisegniOpzioni().CreaVariantiPosMon(modello, stem);
            // One plug template serves all the positions; the drawing built from it differs by the
            // position passed along.
            if (!c.fileTappi.isEmpty()) {
                const QString tappi = Modello(c.fileTappi, c);
                if (!tappi.isEmpty() && stampaInCorso != -1 && DisegniOpzioni().CreaDisegnoTappiLubrificazione)
                    DisegniOpzioni().CreaDisegnoTappiLubrificazione(tappi, p);
            }
        }
        break;
    }
}

// An overrun raises a flag instead of adding a message, because backstops and size options share
// the limit and the user should be told once.
void AggiungiOpzione(ContenutoSchedaRiduttore& c, const QString& codice, bool& troppe)
{
    if (c.opzioni.size() >= MaxOpzioni) {
        troppe = true;
        return;
    }
    c.opzioni << codice;
}

void LeggiAntiretro(ContenutoSchedaRiduttore& c, bool& troppe)
{
    // A table that cannot be opened only leaves the backstops out.
    const std::optional<RigheLette> l = LeggiTabellaIntera(DBSerie, QStringLiteral("Antiretro"), false);
    if (!l)
        return;
    const QString& tipo = StatoSelezione.TipoIngresso;
    // The type is looked up in a column of its own for each kind of input: 0 for "S", 2 for "HS",
    // 1 for the rest. RestituisciNomeFileOpzione reads the same table and must agree on these
    // columns.
    const int chiave = tipo == QLatin1String("S") ? 0 : tipo == QLatin1String("HS") ? 2 : 1;
    const int posizione = l->Campo(QStringLiteral("Posizione"));
    for (const std::vector<QVariant>& riga : l->righe) {
        const QString t = Testo(riga, chiave);
        // A row without a Posizione offers nothing. There is no stop at the first match: several
        // rows of the same type add their codes one after the other.
        if (t.isEmpty() || t != SelezioneCorrente.TipoRiduttore || Testo(riga, posizione).isEmpty())
            continue;
        const QString codici = Testo(riga, 3);
        for (qint16 i = 1;; ++i) {
            const QString codice = SottoStringaBarra(codici, i);
            if (codice.isEmpty())
                break;
            AggiungiOpzione(c, codice, troppe);
        }
    }
    // Counts the whole list, which is right because the backstops are added first. Called after
    // LeggiOpzioni it would count the size options as well.
    c.antiretro = static_cast<int>(c.opzioni.size());
}

void LeggiOpzioni(ContenutoSchedaRiduttore& c, bool& troppe)
{
    const std::optional<RigheLette> l = LeggiTabellaIntera(DBSerie, QStringLiteral("Opzioni_riduttore"));
    if (!l)
        return;
    // "FL" is a choice of the unit loaded now, never one left by an earlier unit.
    if (OpzioniRiduttore[10] == QLatin1String("FL"))
        OpzioniRiduttore[10].clear();
    const QString grandezza = QString::number(SelezioneCorrente.Grandezza);
    const bool compatto = StatoSelezione.TipoIngresso == QLatin1String("S");
    for (const std::vector<QVariant>& riga : l->righe) {
        const QString g = Testo(riga, 0);
        if (g == grandezza) {
            const QString codici = Testo(riga, 1);
            if (codici.isEmpty())
                continue;
            for (qint16 i = 1;; ++i) {
                const QString codice = SottoStringaBarra(codici, i);
                if (codice.isEmpty())
                    break;
                // "DV" is offered with input "S" alone; for other inputs it is dropped before it
                // takes up a label.
                if (compatto || codice != QLatin1String("DV"))
                    AggiungiOpzione(c, codice, troppe);
            }
            break;
        }
        if (StatoSelezione.Serie == QLatin1String("F")
            && (g == QLatin1String("60") || g == QLatin1String("70") || g == QLatin1String("90")))
            OpzioniRiduttore[10] = QStringLiteral("FL");
    }
}

void LeggiAccessori(ContenutoSchedaRiduttore& c)
{
    const std::optional<RigheLette> l = LeggiTabellaIntera(DBSerie, QStringLiteral("Accessori_riduttore"));
    if (!l)
        return;
    const int colonna = ColonnaNomeAccessorio();
    // Both names are kept from row to row: an empty cell takes the last non-empty value above it
    // in its column.
    QString nome;
    QString italiano;
    for (const std::vector<QVariant>& riga : l->righe) {
        const QString o = Testo(riga, colonna);
        if (!o.isEmpty())
            nome = o;
        const QString f = Testo(riga, 0);
        if (!f.isEmpty())
            italiano = f;
        if (italiano.isEmpty() || nome.isEmpty())
            continue;   // nothing to name the accessory by
        if (!AccessorioOfferto(italiano))
            continue;
        // Comes after the offer test, so accessories refused to this unit neither use up a place
        // nor cause the warning.
        if (c.accessori.size() == MaxAccessori) {
            c.avvisi << MessaggioProgramma("FORM1 AVV ACCESSORI");
            break;
        }
        // The two lists grow together: the same index gives the caption and its Italian name.
        c.accessori << nome;
        c.nomiAccessori << italiano;
    }
}

} // namespace

bool FlangiaLungaOrdinata()
{
    const auto designazione = OpzioniRiduttore.begin() + 10;
    return StatoSelezione.Serie == QLatin1String("F")
           && std::find(OpzioniRiduttore.begin(), designazione, QStringLiteral("FL")) != designazione;
}

QString RifiutoBraccioConFL(const QString& opzione, const QString& italiano)
{
    if (RipresaInCorso::Attiva())
        return {};
    // The arm is searched by its Italian name, the form DescrizioniAccessori holds, so the rule
    // works in any display language.
    const bool braccio = std::find(DescrizioniAccessori.begin(), DescrizioniAccessori.end(), BraccioReazione)
                         != DescrizioniAccessori.end();
    // The conflict is tested from both sides: "FL" being chosen while the arm is held, or the arm
    // being chosen while "FL" is ordered. A caller passes an empty text for the side it is not
    // choosing.
    const bool conFL = StatoSelezione.Serie == QLatin1String("F") && opzione == QLatin1String("FL") && braccio;
    const bool conBraccio = italiano == BraccioReazione && FlangiaLungaOrdinata();
    return conFL || conBraccio ? MessaggioProgramma("FORM1 AVV BRACCIO FL") : QString();
}

bool AccessorioOfferto(const QString& italiano)
{
    const RecSelezione& riga1 = RigheSelezione[1];
    const QString& serie = StatoSelezione.Serie;
    if (serie == QLatin1String("A") && !riga1.Uscita.Flangia.isEmpty())
        return false;
    const bool braccio = italiano == BraccioReazione;
    // The prefix covers both the single and the double shaft. The answer is final here, so
    // Accessori_Uscite is not consulted for them.
    if (serie == SerieKZ && !braccio && italiano.startsWith(QLatin1String("Albero lento")))
        return riga1.Limitatore.isEmpty() && SelezioneCorrente.Grandezza != 27;
    // A catalogue made before the table: series KZ's arm on form P alone, the rest anywhere.
    const std::optional<RigheLette> l = LeggiTabellaIntera(DBSerie, QStringLiteral("Accessori_Uscite"), false);
    if (!l)
        return !(serie == SerieKZ && braccio) || riga1.FormaUscita == QLatin1String("P");
    const int accessorio = l->Campo(QStringLiteral("Accessorio")), uscita = l->Campo(QStringLiteral("Uscita"));
    const int flangia = l->Campo(QStringLiteral("Flangia")), grandezza = l->Campo(QStringLiteral("Grandezza"));
    // Separates an accessory the table does not mention, which is offered, from one it names
    // without a row fitting this unit, which is refused. With a single row for form "H", no flange
    // and an empty size, the accessory is offered on "H" in every size and refused on "P".
    bool nominato = false;
    for (const std::vector<QVariant>& riga : l->righe) {
        if (Testo(riga, accessorio) != italiano)
            continue;
        nominato = true;
        const QString taglia = Testo(riga, grandezza);
        if (Testo(riga, uscita) == riga1.FormaUscita && Testo(riga, flangia) == riga1.Uscita.Flangia
            && (taglia.isEmpty() || taglia == QString::number(SelezioneCorrente.Grandezza)))
            return true;
    }
    return !nominato;
}

QStringList MorsettiereOfferte()
{
    static const QStringList tutte = {QStringLiteral("W"), QStringLiteral("N"), QStringLiteral("E"), QStringLiteral("S")};
    const QString& tipo = StatoSelezione.TipoIngresso;
    if (tipo != QLatin1String("S") && tipo != QLatin1String("P"))
        return tutte;
    // A catalogue without the rule (one made before it) offers every position, silently.
    const std::optional<RigheLette> l = LeggiTabellaIntera(DBSerie, QStringLiteral("Morsettiere_Escluse"), false);
    if (!l)
        return tutte;
    const RecSelezioneCorrente& c = SelezioneCorrente;
    // The motor key joins family and frame number: family "HT" with frame 180 gives "HT180". The
    // frame goes through a number and back so that it is written in the form TestoNumero gives.
    const QString motore = c.FamigliaMotore + TestoNumero(ConvertiNumero(c.TagliaMotore));
    const int colonnaTipo = l->Campo(QStringLiteral("Tipo")), colonnaUscita = l->Campo(QStringLiteral("Uscita"));
    const int colonnaMotore = l->Campo(QStringLiteral("Motore")), colonnaPosizioni = l->Campo(QStringLiteral("Posizioni"));
    // These three columns are compared without regard to case, unlike the catalogue texts matched
    // elsewhere in these functions.
    const auto uguale = [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; };
    QStringList offerte = tutte;
    for (const std::vector<QVariant>& riga : l->righe) {
        if (!uguale(Testo(riga, colonnaTipo), c.TipoRiduttore) || !uguale(Testo(riga, colonnaUscita), c.Uscita)
            || !uguale(Testo(riga, colonnaMotore), motore))
            continue;
        const QString escluse = Testo(riga, colonnaPosizioni);
        for (qint16 i = 1;; ++i) {
            const QString p = SottoStringaBarra(escluse, i);
            if (p.isEmpty())
                break;
            // Exclusions add up over all the matching rows, and naming a position twice does no
            // harm. Excluding "S" leaves "W", "N", "E" in their original order.
            offerte.removeAll(p);
        }
    }
    return offerte;
}

std::optional<QString> ModelloTappiUnita()
{
    const bool kz = StatoSelezione.Serie == SerieKZ;
    const QString condizione = kz ? CondizioneGrandezza() + QStringLiteral(" AND Uscita = ")
                                        + SqlTesto(SelezioneCorrente.Uscita)
                                  : QStringLiteral("Tipo = ") + SqlTesto(SelezioneCorrente.TipoRiduttore);
    const std::optional<RigheLette> l = LeggiIstruzione(
        DBSerie, CLasseDataBase::CreaSQLWhereNODISTINCT(QStringLiteral("LubrificanteNomeFile"), QStringLiteral("*"),
                                                        condizione));
    if (!l || l->Vuota())
        return std::nullopt;
    const bool kzr = kz && RigheSelezione[1].TipoForma.left(3) == QLatin1String("KZR");
    // The first row found is the one used. A row with an empty name gives an empty text, not
    // nullopt: the catalogue then does list the unit, and FileTappi keeps the plugs visible for
    // series KZ.
    return Testo(l->righe.front(), l->Campo(kzr ? QStringLiteral("Nomefile2") : QStringLiteral("Nomefile")));
}

ContenutoSchedaRiduttore CaricaContenutoSchedaRiduttore(qint16 stampaInCorso)
{
    ContenutoSchedaRiduttore c;
    // This call also writes into c, and LeggiPosizioni below needs the name it returns.
    c.fileTappi = FileTappi(c);
    LeggiPosizioni(c, stampaInCorso);
    bool troppe = false;
    LeggiAntiretro(c, troppe);
    LeggiOpzioni(c, troppe);
    if (troppe)
        c.avvisi << MessaggioProgramma("FORM1 AVV OPZIONI");
    // Needs the complete label list, and LeggiOpzioni must already have settled whether slot 10
    // holds "FL", since that decides which slots may be rearranged.
    SpostaOpzioniTenute(c.opzioni);
    LeggiAccessori(c);
    const QString& tipo = StatoSelezione.TipoIngresso;
    c.morsettieraVisibile = tipo == QLatin1String("S") || tipo == QLatin1String("P");
    c.morsettiere = MorsettiereOfferte();
    return c;
}

// The held options are copied out and their slots emptied before any is placed, so a move cannot
// overwrite an option still waiting. With labels "AL", "AR", "VV", slot 0 holding "VV" and slot 2
// holding "XY", "VV" moves to slot 2 and "XY", whose slot is now taken, goes to slot 3.
void SpostaOpzioniTenute(const QStringList& etichette)
{
    const bool fl = OpzioniRiduttore[10] == QLatin1String("FL");
    const int ultimo = fl ? 9 : 10;
    std::vector<std::pair<int, QString>> tenute;
    for (int i = 0; i <= ultimo; ++i)
        if (!OpzioniRiduttore[static_cast<size_t>(i)].isEmpty())
            tenute.emplace_back(i, OpzioniRiduttore[static_cast<size_t>(i)]);
    for (int i = 0; i <= ultimo; ++i)
        OpzioniRiduttore[static_cast<size_t>(i)].clear();
    std::vector<std::pair<int, QString>> senzaEtichetta;
    for (const auto& [slot, codice] : tenute) {
        int posto = -1;
        // The slot must also be free, so a code held twice fills two equal labels rather than the
        // same one twice.
        for (int j = 0; j < static_cast<int>(etichette.size()) && j <= ultimo; ++j)
            if (etichette.at(j) == codice && OpzioniRiduttore[static_cast<size_t>(j)].isEmpty()) {
                posto = j;
                break;
            }
        if (posto >= 0)
            OpzioniRiduttore[static_cast<size_t>(posto)] = codice;
        else
            senzaEtichetta.emplace_back(slot, codice);
    }
    // Placed in a second pass, because in the first an option without a label could occupy the
    // slot of a labelled one still to come. If its own slot is taken and no slot past the labels
    // is free, the option is dropped.
    for (const auto& [slot, codice] : senzaEtichetta) {
        if (OpzioniRiduttore[static_cast<size_t>(slot)].isEmpty()) {
            OpzioniRiduttore[static_cast<size_t>(slot)] = codice;
            continue;
        }
        for (int j = 0; j <= ultimo; ++j)
            if (OpzioniRiduttore[static_cast<size_t>(j)].isEmpty() && j >= static_cast<int>(etichette.size())) {
                OpzioniRiduttore[static_cast<size_t>(j)] = codice;
                break;
            }
    }
}

int PosizioneStandard(const QStringList& posizioni)
{
    // The order of the labels decides, not the order of the three names: for "B3", "B5" the answer
    // is 0.
    for (int i = 0; i < static_cast<int>(posizioni.size()); ++i) {
        const QString& p = posizioni.at(i);
        if (p == QLatin1String("B5") || p == QLatin1String("B3") || p == QLatin1String("H1"))
            return i;
    }
    return -1;
}

QString StemDisegnoPosizione(const QString& file, const QString& posizione)
{
    // "KXXA.WMF" with position "B3" gives "KB3A". A name without a dot is used whole, and one
    // without "XX" gives the same stem for every position.
    QString stem = file.left(file.indexOf(u'.') < 0 ? file.size() : file.indexOf(u'.'));
    const qsizetype xx = stem.indexOf(QLatin1String("XX"));
    if (xx >= 0)
        stem.replace(xx, 2, posizione);
    return stem;
}

int VarianteScelta(const QString& posizioneMorsettiera)
{
    // The index is the number PercorsoVariantePosizione appends to the file name, so this order
    // must match the numbering of the variants that were built.
    static const char* const posti[4] = {"W", "N", "E", "S"};
    if (posizioneMorsettiera.isEmpty())
        return 3;
    for (int d = 0; d < 4; ++d)
        if (posizioneMorsettiera == QLatin1String(posti[d]))
            return d;
    return -1;
}

QString PercorsoVariantePosizione(const QString& stem, int variante)
{
    // Stem "KB3A" with variant 2 gives "KB3A2.wmf". The variant is not checked, so a caller must
    // first deal with the -1 of VarianteScelta.
    return PathProgramma + QStringLiteral("Disegni/TMP/") + stem + QString::number(variante) + QStringLiteral(".wmf");
}

// False covers three outcomes: the option was un-chosen, the choice was refused, or k is out of
// range. A refusal alone writes to rifiuto, so the caller should pass it in empty to tell them
// apart. A filled slot is emptied whatever the caption says.
bool CommutaOpzione(int k, const QString& didascalia, QString* rifiuto)
{
    if (k < 0 || k >= static_cast<int>(OpzioniRiduttore.size()))
        return false;
    QString& slot = OpzioniRiduttore[static_cast<size_t>(k)];
    if (slot.isEmpty()) {
        if (const QString no = RifiutoBraccioConFL(didascalia, {}); !no.isEmpty()) {
            if (rifiuto)
                *rifiuto = no;
            return false;
        }
        slot = didascalia;
        return true;
    }
    slot.clear();
    return false;
}

const std::array<std::pair<QString, QString>, 2>& OpzioniRiduttoreEsclusive()
{
    static const std::array<std::pair<QString, QString>, 2> coppie = {
        std::pair{QStringLiteral("AR"), QStringLiteral("AL")}, std::pair{QStringLiteral("VV"), QStringLiteral("PV")}};
    return coppie;
}

std::vector<std::optional<bool>> AggiornaOpzioniRiduttore(const QStringList& etichette)
{
    // Slots may be fewer than labels: states are returned for all the labels, but slots are
    // touched up to the shorter of the two counts.
    const int n = qMin(static_cast<int>(etichette.size()), static_cast<int>(OpzioniRiduttore.size()));
    std::vector<std::optional<bool>> abilitate(static_cast<size_t>(etichette.size()));
    const auto coppia = [&](const QString& a, const QString& b) {
        for (int j = 0; j < static_cast<int>(etichette.size()); ++j)
            if (etichette.at(j) == a || etichette.at(j) == b)
                abilitate[static_cast<size_t>(j)] = true;
        // Empties the slot at the label's own index, which relies on each option standing under
        // its label, as CommutaOpzione and SpostaOpzioniTenute place them.
        const auto togli = [&](const QString& codice) {
            for (int j = 0; j < n; ++j)
                if (etichette.at(j) == codice) {
                    OpzioniRiduttore[static_cast<size_t>(j)].clear();
                    abilitate[static_cast<size_t>(j)] = false;
                    return;
                }
        };
        // The slots are read as they stand, so one emptied by togli no longer counts when its turn
        // comes. If "AR" in slot 0 and "AL" in slot 1 are both held, "AR" empties slot 1 and stays
        // enabled while "AL" is disabled: the lower slot wins.
        for (int i = 0; i < n; ++i) {
            const QString& slot = OpzioniRiduttore[static_cast<size_t>(i)];
            if (slot == b)
                togli(a);
            else if (slot == a)
                togli(b);
        }
    };
    for (const auto& [a, b] : OpzioniRiduttoreEsclusive())
        coppia(a, b);
    return abilitate;
}

QString NomeItalianoAccessorio(const QString& didascalia)
{
    const std::optional<RigheLette> l = LeggiTabellaIntera(DBSerie, QStringLiteral("Accessori_riduttore"));
    QString nome;
    if (!l)
        return nome;
    const int colonna = ColonnaNomeAccessorio();
    // The loop does not stop at a match: if several rows show the caption, the last one gives the
    // name.
    for (const std::vector<QVariant>& riga : l->righe)
        if (Testo(riga, colonna) == didascalia)
            nome = Testo(riga, 0);
    return nome;
}

bool CommutaAccessorio(int k, const QString& didascalia, QString* rifiuto)
{
    if (k < 0 || k >= static_cast<int>(DescrizioniAccessori.size()))
        return false;
    // Both arrays are emptied together, and un-choosing needs neither the catalogue nor the
    // refusal rule.
    if (!DescrizioniAccessori[static_cast<size_t>(k)].isEmpty()) {
        DescrizioniAccessori[static_cast<size_t>(k)].clear();
        CodiciAccessori[static_cast<size_t>(k)].clear();
        return false;
    }
    // The caption depends on the language, while the refusal rule and the stored selection work
    // with the Italian name.
    const QString italiano = NomeItalianoAccessorio(didascalia);
    if (const QString no = RifiutoBraccioConFL({}, italiano); !no.isEmpty()) {
        if (rifiuto)
            *rifiuto = no;
        return false;
    }
    DescrizioniAccessori[static_cast<size_t>(k)] = italiano;
    CodiciAccessori[static_cast<size_t>(k)] = didascalia;
    return true;
}

QString NomeAccessorioScelto(const QString& didascalia)
{
    QString nome;
    for (size_t k = 0; k < CodiciAccessori.size(); ++k)
        if (CodiciAccessori[k] == didascalia)
            nome = DescrizioniAccessori[k];
    return nome;
}

std::optional<std::vector<bool>> AbilitazioniAccessori(const QString& serie, const QStringList& etichette, int k,
                                                       bool scelto)
{
    if (serie != SerieKZ)
        return std::nullopt;
    std::vector<bool> abilitati(static_cast<size_t>(etichette.size()), true);
    // Accessory k has already been emptied at this point, so its name can no longer be read; all
    // labels are enabled whichever accessory it was.
    if (!scelto)
        return abilitati;
    // The name comes from the slot, so CommutaAccessorio must have stored the choice before this
    // call.
    const QString nome = k >= 0 && k < static_cast<int>(DescrizioniAccessori.size())
                             ? DescrizioniAccessori[static_cast<size_t>(k)]
                             : QString();
    static const QStringList esclusivi = {QStringLiteral("Braccio di reazione"), QStringLiteral("Albero lento semplice"),
                                          QStringLiteral("Albero lento doppio")};
    if (!esclusivi.contains(nome))
        return std::nullopt;
    // A label that is not chosen gives an empty name, which differs from the exclusive one, so
    // just the chosen label stays enabled. With the arm chosen first of three labels the result is
    // true, false, false.
    for (int j = 0; j < static_cast<int>(etichette.size()); ++j)
        abilitati[static_cast<size_t>(j)] = NomeAccessorioScelto(etichette.at(j)) == nome;
    return abilitati;
}

std::optional<QString> AiutoOpzioneRiduttore(const QString& codice, const QString& precedente)
{
    const std::optional<RigheLette> l = LeggiTabellaIntera(DBSerie, QStringLiteral("Help_Opzioni_riduttore"));
    if (!l)
        return std::nullopt;
    const int colonna = ColonnaLingua(1, 2, 4, 3);
    std::optional<QString> aiuto;
    // The text shown before is the starting value: a matching row with an empty cell returns it
    // unchanged, and nullopt is left for a code without a row. Among several matching rows the
    // last non-empty text wins.
    QString testo = precedente;
    for (const std::vector<QVariant>& riga : l->righe) {
        if (Testo(riga, 0) != codice)
            continue;
        const QString t = Testo(riga, colonna);
        if (!t.isEmpty())
            testo = t;
        aiuto = testo;
    }
    return aiuto;
}

// Works as AiutoOpzioneRiduttore does, but the help stands in the accessory table itself and the
// row is found by the caption of the current language.
std::optional<QString> AiutoAccessorio(const QString& didascalia, const QString& precedente)
{
    const std::optional<RigheLette> l = LeggiTabellaIntera(DBSerie, QStringLiteral("Accessori_riduttore"));
    if (!l)
        return std::nullopt;
    const int nome = ColonnaNomeAccessorio();
    const int colonna = ColonnaAiutoAccessorio();
    std::optional<QString> aiuto;
    QString testo = precedente;
    for (const std::vector<QVariant>& riga : l->righe) {
        if (Testo(riga, nome) != didascalia)
            continue;
        const QString t = Testo(riga, colonna);
        if (!t.isEmpty())
            testo = t;
        aiuto = testo;
    }
    return aiuto;
}

QString RestituisciNomeFileOpzione()
{
    const std::optional<RigheLette> l = LeggiTabellaIntera(DBSerie, QStringLiteral("Antiretro"), false);
    if (!l)
        return {};
    const QString& tipo = StatoSelezione.TipoIngresso;
    // Column of the unit type and column of the picture for each kind of input. "P" and "PAM"
    // share the type column but have pictures of their own, hence separate branches.
    int chiave = 0;
    int file = 0;
    if (tipo == QLatin1String("S")) {
        chiave = 0;
        file = 5;
    } else if (tipo == QLatin1String("P")) {
        chiave = 1;
        file = 7;
    } else if (tipo == QLatin1String("PAM")) {
        chiave = 1;
        file = 4;
    } else if (tipo == QLatin1String("HS")) {
        chiave = 2;
        file = 6;
    }
    for (const std::vector<QVariant>& riga : l->righe) {
        const QString t = Testo(riga, chiave);
        // The first row of the type settles the answer, even if its picture cell is empty.
        if (!t.isEmpty() && t == SelezioneCorrente.TipoRiduttore)
            return Testo(riga, file);
    }
    return {};
}

void AzzeraAccessoriRiduttore()
{
    // Slot 10 is emptied too, so an "FL" set for a unit of the previous series does not pass to
    // the next.
    for (QString& o : OpzioniRiduttore)
        o.clear();
    PosizioneMontaggio.clear();
    PosizioneMorsettiera.clear();
    for (QString& d : DescrizioniAccessori)
        d.clear();
    for (QString& c : CodiciAccessori)
        c.clear();
}
