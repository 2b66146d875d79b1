/*
 * Turns catalogue rows on DBSerie and WMF templates into the mounting-position drawing, the plug
 * drawing and the oil texts. CreaDisegniMontaggioTappi drives the work: it looks up both template
 * names, locates each file, then has CreaVariantiPosMon and CreaDisegnoTappiLubrificazione build
 * the drawings through chains of copies, each changing one colour. Parts of a template are told
 * apart by exact colour alone, so the colour tables have to agree with the templates. State is
 * shared through the current selection, the globals below, work files with fixed names in the
 * temporary folder and a short list of finished plug drawings. Each query on DBSerie is closed
 * before the next one starts.
 */
#include "drawings/position_drawings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <array>
#include <deque>

#include "drawings/accessory_drawings.h"
#include "drawings/metafile_class.h"
#include "drawings/template_fill.h"
#include "drawings/wmf_file.h"
#include "drawings/wmf_records.h"
#include "foundation/connections.h"
#include "foundation/environment.h"
#include "foundation/failure_report.h"
#include "foundation/file_store.h"
#include "foundation/language.h"
#include "foundation/numbers.h"
#include "foundation/ui_services.h"
#include "foundation/working_file.h"
#include "selection_state/catalogue_query.h"
#include "selection_state/records.h"

QString FileDisegnoPosizione;
QString FileDisegnoLubrificante;
QString QuantitaLubrificante;
QString LegendaTappi;
QString LivelliTappi;

namespace {

// Terminal-box markers of a mounting-position template.
constexpr quint32 kBlu = ColoreRgb(0, 143, 224);       // N
constexpr quint32 kGiallo = ColoreRgb(254, 248, 0);    // E
constexpr quint32 kVerde = ColoreRgb(127, 196, 36);    // S
constexpr quint32 kArancio = ColoreRgb(247, 198, 0);   // W

// One terminal-box variant: of the four marker colours, the one that stays and the three that are
// hidden. Each entry has to name all four, or a box in the wrong place would remain visible.
struct Variante {
    // Kept through the three hiding steps and turned black only in the last one.
    quint32 tenuto;
    std::array<quint32, 3> nascosti;   // in the order they are hidden
};
// Indexed by variant number.
constexpr std::array<Variante, 4> kVarianti = {{
    {kArancio, {kBlu, kVerde, kGiallo}},
    {kBlu, {kGiallo, kArancio, kVerde}},
    {kGiallo, {kBlu, kArancio, kVerde}},
    {kVerde, {kBlu, kArancio, kGiallo}},
}};

// The fourteen plug colours of a plug template, plug 1 first: near-identical pale
// blue-greys, each matched exactly.
constexpr std::array<quint32, 14> kColoriTappi = {
    ColoreRgb(130, 197, 197), ColoreRgb(131, 197, 198), ColoreRgb(132, 197, 198), ColoreRgb(134, 197, 198),
    ColoreRgb(137, 198, 199), ColoreRgb(139, 198, 200), ColoreRgb(142, 198, 201), ColoreRgb(146, 200, 202),
    ColoreRgb(154, 200, 204), ColoreRgb(151, 201, 205), ColoreRgb(155, 203, 207), ColoreRgb(160, 205, 209),
    ColoreRgb(150, 201, 213), ColoreRgb(164, 207, 210),
};

// Letters that stand for plug numbers; "F" is a second name of 13, not 15.
QString NumeroDellaLettera(const QString& testo)
{
    static const std::array<std::pair<const char*, const char*>, 6> lettere = {
        {{"A", "10"}, {"B", "11"}, {"C", "12"}, {"D", "13"}, {"E", "14"}, {"F", "13"}}};
    for (const auto& [lettera, numero] : lettere)
        if (testo == QLatin1String(lettera))
            return QLatin1String(numero);
    return testo;
}

// The plug (1..14) of a catalogue number or letter; 0 for anything else.
int Tappo(const QString& numero)
{
    // The letter is translated first, so "C" becomes "12" and gives 12, and "F" gives 13. "15", an
    // empty text or a word gives 0, which callers must test before using the number minus one as
    // an index into kColoriTappi.
    bool ok = false;
    const int n = NumeroDellaLettera(numero).toInt(&ok);
    return ok && n >= 1 && n <= 14 ? n : 0;
}

// Makes the temporary folder if it is not there yet. Callers append bare file names directly to
// the result, so the path has to end with its separator.
QString Cartella()
{
    const QString cartella = CartellaDisegniTemporanei();
    QDir().mkpath(cartella);
    return cartella;
}

// One equality condition of a WHERE clause. The value goes through SqlTesto, the column name goes
// in as it is and so must be a literal of the code.
QString Uguale(const char* colonna, const QString& valore)
{
    return QLatin1String(colonna) + QStringLiteral(" = ") + SqlTesto(valore);
}

QString E()
{
    return QStringLiteral(" AND ");
}

bool SerieKZ()
{
    return StatoSelezione.Serie == QLatin1String("KZ");
}

QString GrandezzaInLista()
{
    return QStringLiteral("Grandezze LIKE ")
           + SqlTesto(QStringLiteral("*/") + QString::number(SelezioneCorrente.Grandezza) + QStringLiteral("/*"));
}

// These tables know two kinds of input only: "HS" stays "HS", and any other input type, "PAM"
// included, is looked up as "P".
QString Entrata()
{
    return Uguale("Entrata", StatoSelezione.TipoIngresso == QLatin1String("HS") ? QStringLiteral("HS") : QStringLiteral("P"));
}

// One plug row of the catalogue, all as text. The number may also be one of the letters
// NumeroDellaLettera knows, so it goes through Tappo before it is used as a number.
struct RigaTappo {
    QString numero, leggenda, livello;
};

// The key depends on the series: KZ rows are found by position, size, output and input, the others
// by unit type and position. No order is asked of the query, and the row order is kept as it
// comes, because it decides the order of the legend.
std::vector<RigaTappo> LeggiTappi(const QString& posizione)
{
    const RecSelezioneCorrente& s = SelezioneCorrente;
    const QString condizione = SerieKZ() ? Uguale("Montaggio", posizione) + E() + GrandezzaInLista() + E()
                                               + Uguale("Uscita", s.Uscita) + E() + Entrata()
                                         : Uguale("Tipo", s.TipoRiduttore) + E() + Uguale("Montaggio", posizione);
    std::vector<RigaTappo> righe;
    if (const RecordsetPtr rs = Interroga(DBSerie, CLasseDataBase::CreaSQLWhere(QStringLiteral("Lubrificazione"),
                                                                                 QStringLiteral("*"), condizione)))
        for (rs->MoveFirst(); !rs->Eof(); rs->MoveNext())
            righe.push_back({TestoValoreCatalogo(Campo(rs, QStringLiteral("Numero"))),
                             TestoValoreCatalogo(Campo(rs, QStringLiteral("Leggenda"))),
                             TestoValoreCatalogo(Campo(rs, QStringLiteral("Livello")))});
    ChiudiInterrogazione(DBSerie);
    return righe;
}

// A template of the documents, located in the catalogue; worked on as a copy in the
// temporary folder when the catalogue lies elsewhere. A missing one is told, as is one
// its archive holds but the temporary folder could not take (a full disk); `causa`
// then says why, for the list of the drawings not made.
QString Localizza(const QString& percorso, const QString& messaggio, QString& causa)
{
    const FileCercato cercato = TrovaFileWmf(percorso);
    const QString& trovato = cercato.percorso;
    if (!cercato.causa.isEmpty()) {
        causa = cercato.causa;
        MsgBox(causa, Pulsanti::Ok, {}, IconaMessaggio::Avviso);
        return {};
    }
    // With data and program in the same folder the template is used where it lies, without a work
    // copy. A missing file is not told here; the functions that build the drawings check that it
    // exists.
    if (PathDati == PathProgramma)
        return trovato.isEmpty() ? percorso : trovato;
    if (trovato.isEmpty() || !QFile::exists(trovato)) {
        MsgBox(messaggio.arg(percorso), Pulsanti::Ok, {}, IconaMessaggio::Avviso);
        causa = TestoMessaggio(QStringLiteral("DISEGNO MES MODELLO MANCANTE")).arg(QFileInfo(percorso).fileName());
        return percorso;
    }
    // The copy has one fixed name, so the next call that copies overwrites it: a located template
    // must be used up before another is located. If the copy fails, the catalogue's own file is
    // handed back, which the builders only read.
    const QString copia = Cartella() + QStringLiteral("FileTmpWMF.wmf");
    return CopiaFileDiLavoro(trovato, copia) ? copia : trovato;
}

// A template that is there but does not read as a metafile: its cause, naming it as the
// catalogue does; "" for one that reads (or none at all).
QString CausaModelloGuasto(const QString& file, const QString& nome)
{
    if (file.isEmpty() || !QFileInfo(file).isFile() || LeggiFileWmf(file))
        return {};
    return TestoMessaggio(QStringLiteral("DISEGNO MES MODELLO GUASTO")).arg(QFileInfo(nome).fileName());
}

} // namespace

// The number is both the index into kVarianti and the digit in the file name, so the three must
// change together: "N" gives 1, and entry 1 keeps kBlu.
int VarianteMorsettiera(const QString& posizioneMorsettiera)
{
    if (posizioneMorsettiera == QLatin1String("N"))
        return 1;
    if (posizioneMorsettiera == QLatin1String("E"))
        return 2;
    if (posizioneMorsettiera == QLatin1String("S"))
        return 3;
    return 0;
}

QString NomeVariantePosMon(const QString& base, int variante)
{
    return base + QString::number(variante) + QStringLiteral(".wmf");
}

QString NomeDisegnoTappi(const QString& posizione)
{
    return QStringLiteral("Tappi") + posizione + QStringLiteral(".wmf");
}

bool CreaVariantiPosMon(const QString& sorgente, const QString& base)
{
    if (sorgente.isEmpty() || !QFile::exists(sorgente))
        return false;
    const QString cartella = Cartella();
    const QString lavoro = cartella + QStringLiteral("PosMon.wmf");
    bool tutte = true;
    // The variants are independent: one that fails makes the result false, but the others are
    // still tried.
    for (const int n : {1, 2, 3, 0}) {
        const QString variante = cartella + NomeVariantePosMon(base, n);
        // The file name is the only test, so two different templates must not share the same base.
        if (QFile::exists(variante))
            continue;
        const Variante& v = kVarianti[static_cast<size_t>(n)];
        const auto colore = [](quint32 c) { return static_cast<qint32>(c); };
        // Four copies that alternate between two files, because a copy onto its own source is
        // refused. For variant 2: the template goes to PosMon.wmf without blue, from there to the
        // variant without orange, back to PosMon.wmf without green, and into the variant again
        // with yellow turned black. The first failure stops the chain.
        const bool fatta = CopiaWmfSenzaColore(sorgente, lavoro, colore(v.nascosti[0]))
                           && CopiaWmfSenzaColore(lavoro, variante, colore(v.nascosti[1]))
                           && CopiaWmfSenzaColore(variante, lavoro, colore(v.nascosti[2]))
                           && CopiaWmfCambiaColore(lavoro, variante, colore(v.tenuto), colore(kNero));
        if (!fatta) {
            // A half-made variant would be kept for the rest of the run.
            QFile::remove(variante);
            tutte = false;
        }
    }
    return tutte;
}

namespace {

// The plug drawings made last, whole: the items of a quotation of one type and position
// make the same one, some twenty copies of the template each.
struct TappiFatti {
    QByteArray modello;     // the template's bytes
    QString posizione;
    QStringList righe;      // number, legend and level of each plug listed
    QByteArray disegno;
    QString legenda, livelli;
};

// The most kept: a list mixes a few types and positions.
constexpr size_t kTappiTenuti = 16;

// Newest first, living as long as the program. A drawing used again is not moved forward, so the
// one dropped is the oldest made, not the least recently used.
std::deque<TappiFatti>& UltimiTappi()
{
    static std::deque<TappiFatti> fatti;
    return fatti;
}

// An empty result means an unreadable file as well as an empty one; the plug drawing then neither
// uses nor feeds the list of finished drawings.
QByteArray Contenuto(const QString& percorso)
{
    QFile f(percorso);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool ScriviDisegno(const QString& percorso, const QByteArray& disegno)
{
    FileDiLavoro f(percorso);
    return f.Apri() && f.Scrivi(disegno) && f.Conferma();
}

} // namespace

// Works in stages: look for a finished drawing with the same input, hide all plug colours, light
// the listed plugs again, then replace the texts. Each stage leaves its outcome in the result
// file, where the next one picks it up.
bool CreaDisegnoTappiLubrificazione(const QString& sorgente, const QString& posizione)
{
    const QString cartella = Cartella();
    const QString risultato = cartella + NomeDisegnoTappi(posizione);
    const QString lavoro = cartella + QStringLiteral("Tappi1.wmf");
    QFile::remove(risultato);
    LegendaTappi.clear();
    LivelliTappi.clear();
    if (sorgente.isEmpty() || !QFile::exists(sorgente))
        return false;
    const std::vector<RigaTappo> righe = LeggiTappi(posizione);
    if (righe.empty())
        return false;

    // From here on the result file may be half made and the lists already filled, so each failure
    // has to leave through this cleanup.
    const auto fallito = [&] {
        QFile::remove(risultato);
        LegendaTappi.clear();
        LivelliTappi.clear();
        return false;
    };
    TappiFatti fatti{Contenuto(sorgente), posizione, {}, {}, {}, {}};
    // Three texts per plug in row order, so two lists are equal only when the same plugs come with
    // the same legends and levels in the same order.
    for (const RigaTappo& r : righe)
        fatti.righe << r.numero << r.leggenda << r.livello;
    // The template is compared by content, not by path: work copies of different templates all
    // bear the same name. An unreadable template never matches.
    for (const TappiFatti& ultimi : UltimiTappi())
        if (!fatti.modello.isEmpty() && fatti.modello == ultimi.modello && posizione == ultimi.posizione
            && fatti.righe == ultimi.righe) {
            if (!ScriviDisegno(risultato, ultimi.disegno))
                return fallito();
            LegendaTappi = ultimi.legenda;
            LivelliTappi = ultimi.livelli;
            return true;
        }
    // Every plug hidden, plug 14 first, the copies going back and forth so that the
    // last lands on the result.
    QString da = sorgente;
    // Plug 14 is written to the work file, 13 to the result, and so on down to plug 1, where (14 -
    // 1) % 2 is 1 and the result is written. This holds because the number of plugs is even; with
    // an odd number the last copy would land on the work file.
    for (int tappo = 14; tappo >= 1; --tappo) {
        const QString a = (14 - tappo) % 2 == 0 ? lavoro : risultato;
        if (!CopiaWmfSenzaColore(da, a, static_cast<qint32>(kColoriTappi[static_cast<size_t>(tappo - 1)])))
            return fallito();
        da = a;
    }
    QStringList leggende, livelli;
    for (const RigaTappo& r : righe) {
        leggende << r.leggenda;
        livelli << r.livello;
        // A row whose number is no plug from 1 to 14 still adds its legend and level, but lights
        // nothing.
        if (const int tappo = Tappo(r.numero)) {
            const auto colore = static_cast<qint32>(kColoriTappi[static_cast<size_t>(tappo - 1)]);
            // Lighting comes before blackening, since the plug is found by its own colour and
            // loses it once black. The two copies go out to the work file and back, so the result
            // is again the source for the next plug.
            if (!CopiaWmfAccendiColore(risultato, lavoro, colore)
                || !CopiaWmfCambiaColore(lavoro, risultato, colore, static_cast<qint32>(kNero)))
                return fallito();
        }
    }
    // Rows without a legend or level leave an empty field, which keeps field k of both lists on
    // the same plug: legends "S" and "T" give "S\T".
    LegendaTappi = leggende.join(QLatin1Char('\\'));
    LivelliTappi = livelli.join(QLatin1Char('\\'));

    // A listed plug shows its legend letter; every other text of the template is blanked.
    qint32 handle = 0;
    if (GestoreWmf.MTFOpen(risultato, handle) != 0)
        return fallito();
    QString vuoto;
    // Sets the text walk back to the start before the first read.
    GestoreWmf.IN_OUT_Testi(handle, vuoto, ClasseWMF::TestoRicomincia);
    for (;;) {
        QString buffer(10, QLatin1Char(' '));
        if (GestoreWmf.IN_OUT_Testi(handle, buffer, ClasseWMF::TestoSuccessivo) != 0)
            break;
        // Cuts the buffer at the first NUL and trims the blanks it was filled with; otherwise no
        // text would equal a catalogue number.
        const QString testo = PulisciTestoWmf(buffer);
        const QString numero = NumeroDellaLettera(testo);
        QString nuovo = QStringLiteral(" ");
        // The catalogue may list a plug by number or by letter, so both forms are compared: a text
        // "C" matches a row "12" as well as a row "C". The first matching row wins, and rows
        // without a number are skipped so that a blank text cannot match them.
        for (size_t k = 0; k < righe.size(); ++k)
            if (!righe[k].numero.isEmpty() && (righe[k].numero == numero || righe[k].numero == testo)) {
                nuovo = righe[k].leggenda;
                break;
            }
        // Replaces the text just read, so it has to come before the next read moves on.
        GestoreWmf.IN_OUT_Testi(handle, nuovo, ClasseWMF::TestoSostituisci);
    }
    if (GestoreWmf.MTFClose(handle) != 0)
        return fallito();
    // Read back only after the close, which is what writes the file. If the reading fails, the
    // drawing still counts as made; it is just not kept for reuse.
    fatti.disegno = Contenuto(risultato);
    fatti.legenda = LegendaTappi;
    fatti.livelli = LivelliTappi;
    if (!fatti.disegno.isEmpty()) {
        // Moved from here, so the entry must have all its fields set before this line and must not
        // be used after it.
        UltimiTappi().push_front(std::move(fatti));
        if (UltimiTappi().size() > kTappiTenuti)
            UltimiTappi().pop_back();
    }
    return true;
}

// The two templates are found by separate queries, but neither drawing is tried unless a
// mounting-position row matches the output.
void CreaDisegniMontaggioTappi(QString& filePosizione, QString& fileTappi, CauseDisegniMontaggio* cause)
{
    // Only drawings made now are handed on: never another selection's.
    filePosizione.clear();
    fileTappi.clear();
    // Collected locally because the caller may pass no structure; handed over at the end in one
    // piece.
    CauseDisegniMontaggio perche;
    const RecSelezioneCorrente& s = SelezioneCorrente;
    const QString ingresso = StatoSelezione.TipoIngresso;

    // Asked before the query below is opened, because this call runs and closes a query of its own
    // on DBSerie.
    const QString modelloTappi = ModelloTappiSelezione();

    const bool senzaMotore = ingresso == QLatin1String("HS") || ingresso == QLatin1String("PAM");
    // For "HS" and "PAM" the table is searched by the input code of the selection, for the other
    // types by the type itself.
    QString condizione = Uguale("Ingresso", senzaMotore ? s.CodiceIngresso : ingresso);
    if (SerieKZ()) {
        // KZ units are split further: "KR" for input "P", or for "HS" and "PAM" when the unit type
        // contains "KZR"; "KZ" otherwise.
        QString sottoTipo = QStringLiteral("KZ");
        if (ingresso == QLatin1String("P") || (senzaMotore && s.TipoRiduttore.contains(QLatin1String("KZR"))))
            sottoTipo = QStringLiteral("KR");
        condizione += E() + GrandezzaInLista() + E() + Uguale("SottoTipo", sottoTipo);
    }
    // In series A the first character of the output is not part of the table's key: "AB" is
    // compared as "B".
    const QString uscita = StatoSelezione.Serie == QLatin1String("A") ? s.Uscita.mid(1) : s.Uscita;
    QString file;
    bool trovato = false;
    if (const RecordsetPtr rs = Interroga(DBSerie, CLasseDataBase::CreaSQLWhere(QStringLiteral("Posizioni_Montaggio"),
                                                                                 QStringLiteral("Uscita,Posizioni,File"),
                                                                                 condizione)))
        for (rs->MoveFirst(); !rs->Eof(); rs->MoveNext()) {
            // The output is compared here, not in the query. The first row that matches and has a
            // non-empty position list gives the file name.
            const QVariant posizioni = Campo(rs, QStringLiteral("Posizioni"));
            if (TestoValoreCatalogo(Campo(rs, QStringLiteral("Uscita"))) == uscita && !posizioni.isNull()
                && !posizioni.toString().isEmpty()) {
                file = TestoValoreCatalogo(Campo(rs, QStringLiteral("File")));
                trovato = true;
                break;
            }
        }
    ChiudiInterrogazione(DBSerie);

    if (trovato) {
        // Everything from the first dot is dropped and "XX" becomes the mounting position:
        // "M_XX.wmf" with position "B3" gives "M_B3". This also gives the variants of each
        // position names of their own.
        const QString base = file.section(QLatin1Char('.'), 0, 0).replace(QLatin1String("XX"), PosizioneMontaggio);
        const QString modello = Localizza(PathDati + QStringLiteral("Disegni/WMF/") + base + QStringLiteral(".WMF"),
                                          MessaggioProgramma("FORM1 AVV FILE POSIZIONE"), perche.posizione);
        // All four variants must exist before one is named, even though only that one is used. On
        // failure the template is examined for damage only if Localizza has not already given a
        // cause.
        if (CreaVariantiPosMon(modello, base))
            filePosizione = NomeVariantePosMon(base, VarianteMorsettiera(PosizioneMorsettiera));
        else if (perche.posizione.isEmpty())
            perche.posizione = CausaModelloGuasto(modello, base + QStringLiteral(".WMF"));
        if (!modelloTappi.isEmpty()) {
            // Located only now, when the position template is no longer needed, since both may use
            // the same temporary copy.
            const QString tappi = Localizza(PathDati + QStringLiteral("Disegni/WMF/") + modelloTappi,
                                            MessaggioProgramma("FORM1 AVV FILE TAPPI"), perche.tappi);
            if (CreaDisegnoTappiLubrificazione(tappi, PosizioneMontaggio))
                fileTappi = NomeDisegnoTappi(PosizioneMontaggio);
            else if (perche.tappi.isEmpty())
                perche.tappi = CausaModelloGuasto(tappi, modelloTappi);
        }
    }
    // Outside the block above, so the quantity follows the selection even when no drawing was
    // found.
    QuantitaLubrificante = LeggiQuantitaLubrificante();
    if (cause)
        *cause = perche;
}

QString ModelloTappiSelezione()
{
    const RecSelezioneCorrente& s = SelezioneCorrente;
    // KZ templates depend on size and output, the others on the unit type alone. Only the row the
    // query stands on after opening is read.
    const QString condizione = SerieKZ() ? GrandezzaInLista() + E() + Uguale("Uscita", s.Uscita)
                                         : Uguale("Tipo", s.TipoRiduttore);
    QString modello;
    if (const RecordsetPtr rs = Interroga(DBSerie, CLasseDataBase::CreaSQLWhere(QStringLiteral("LubrificanteNomeFile"),
                                                                                 QStringLiteral("*"), condizione))) {
        // The pre-stage is recognised by the form type of selection row 1 starting with "KZR".
        const bool preStadio = SerieKZ() && RigheSelezione[1].TipoForma.left(3) == QLatin1String("KZR");
        modello = TestoValoreCatalogo(Campo(rs, preStadio ? QStringLiteral("Nomefile2") : QStringLiteral("Nomefile")));
    }
    ChiudiInterrogazione(DBSerie);
    return modello;
}

QString LeggiQuantitaLubrificante()
{
    // A Null quantity is an empty text, not a missing one, so the caption and " [l]" still appear
    // around it; only a missing row or column gives "".
    const std::optional<QString> litri = LitriLubrificante();
    if (!litri)
        return {};
    return LeggiMessaggio(QStringLiteral("FORM1 MES OL 1"), false) + QStringLiteral("  ") + *litri + QStringLiteral(" [l]");
}

std::optional<QString> LitriLubrificante()
{
    const RecSelezioneCorrente& s = SelezioneCorrente;
    // Series A is searched by the last letter of its output, the others by the whole: "AB" in
    // series A gives the pattern "*B*". Several rows can match such a pattern, so the query is
    // ordered by Forma and the row it opens on is taken.
    const QString forma = StatoSelezione.Serie == QLatin1String("A") ? s.Uscita.right(1) : s.Uscita;
    QString condizione = Uguale("Tipo", s.TipoRiduttore) + E() + QStringLiteral("Forma LIKE ")
                         + SqlTesto(QLatin1Char('*') + forma + QLatin1Char('*'));
    if (SerieKZ())
        condizione += E() + Entrata();
    std::optional<QString> litri;
    if (const RecordsetPtr rs = Interroga(DBSerie, CLasseDataBase::CreaSQLWhereOrder(QStringLiteral("Olio"), QStringLiteral("*"),
                                                                                      condizione, QStringLiteral("Forma")))) {
        // The position names its column; a position the table lacks has no quantity.
        if (!PosizioneMontaggio.isEmpty() && rs->FieldIndex(PosizioneMontaggio) >= 0)
            litri = TestoValoreCatalogo(Campo(rs, PosizioneMontaggio));
    }
    ChiudiInterrogazione(DBSerie);
    return litri;
}

// The explanation of a legend letter; "" for a letter without one.
QString SpiegazioneLettera(const QString& lettera)
{
    // Holds message keys, not texts: the text is fetched at each call and so follows a change of
    // language.
    static const std::array<std::pair<const char*, const char*>, 4> spiegazioni = {
        {{"S", "FORM1 MES OL 2"}, {"T", "FORM1 MES OL 3"}, {"C", "FORM1 MES OL 4"}, {"L", "FORM1 MES OL 5"}}};
    for (const auto& [l, chiave] : spiegazioni)
        if (lettera == QLatin1String(l))
            return LeggiMessaggio(QLatin1String(chiave), false);
    return {};
}

// Reads the catalogue only; the global lists and the drawing files stay as they are.
std::vector<VoceLegendaTappi> LegendaTappiPosizione(const QString& posizione)
{
    std::vector<VoceLegendaTappi> voci;
    for (const RigaTappo& r : LeggiTappi(posizione))
        voci.push_back({r.leggenda, SpiegazioneLettera(r.leggenda), r.livello});
    return voci;
}

std::vector<VoceLegendaTappi> VociLegendaTappi(const QString& legenda, const QString& livelli)
{
    std::vector<VoceLegendaTappi> voci;
    const QString separatore = QStringLiteral("\\");
    // Fields are counted from 1, and the same k picks the level belonging to the letter. No length
    // is known beforehand: the walk ends at the first empty letter.
    for (qint16 k = 1;; ++k) {
        const QString lettera = SottoStringa(legenda, k, separatore);
        if (lettera.isEmpty())
            break;
        voci.push_back({lettera, SpiegazioneLettera(lettera), SottoStringa(livelli, k, separatore)});
    }
    return voci;
}
