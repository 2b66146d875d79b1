// Every sheet of the sample lists' quotations, in the four languages, as placed
// items: no text over another, no text over a picture, nothing outside the printable
// area of an A4 sheet; and as printed (printed_sheets.h): no word over another or
// crossed by a line, nothing within 4 mm of the paper's edge, no word half out of its
// frame. The cover carries the address book's longest addressee and the longest note.
// And the planned check itself, shown failing on a misplaced text.
#include "common/quotation_fixture.h"

#include <QMap>
#include <QPageSize>

#include <set>

#include "selection_state/application_record.h"
#include "document_pages/page_painter.h"
#include "document_pages/pages.h"
#include "foundation/environment.h"
#include "foundation/file_store.h"
#include "common/printed_sheets.h"
#include "quotation/address_book.h"
#include "quotation/initial_notes.h"
#include "quotation/quotation_items.h"
#include "quotation/quotation_output.h"
#include "quotation/quotation_sheet.h"
#include "selection_state/records.h"
#include "summary/saved_list_page.h"
#include "summary/summary_state.h"

namespace {

constexpr qint32 kLingue[] = {LinguaItaliano, LinguaInglese, LinguaFrancese, LinguaTedesco};

QString Sigla(qint32 lingua)
{
    switch (lingua) {
    case LinguaItaliano: return QStringLiteral("it");
    case LinguaInglese: return QStringLiteral("en");
    case LinguaFrancese: return QStringLiteral("fr");
    default: return QStringLiteral("de");
    }
}

QSizeF A4Twips(bool orizzontale)
{
    const QSizeF a4 = QPageSize(QPageSize::A4).size(QPageSize::Inch) * 1440.0;
    return orizzontale ? a4.transposed() : a4;
}

class ControlloFogli : public AmbienteOfferta {
public:
protected:
    void SetUp() override
    {
        AmbienteOfferta::SetUp();
        dati = DatiEsempio();
        dati.Destinatario = LeggiCliente(QStringLiteral(
            "Consorzio Cooperativo Costruzioni Meccaniche e Impianti di Sollevamento dell'Emilia")).value_or(RecCliente{});
        dati.FileNota = PercorsoNota(LeggiNota(QStringLiteral("Offerta dettagliata")).value_or(RecNotaIniziale{}).NomeFile);
    }
    void TearDown() override
    {
        LinguaCorrente = LinguaItaliano;
        AmbienteOfferta::TearDown();
    }

    // The whole quotation of the working list, every section ticked.
    DocumentoOfferta Prepara()
    {
        SezioniOfferta s;
        s.copertina = s.disegni = s.datiTecnici = s.listaProdotti = true;
        OpzioniPreparazione opzioni;
        opzioni.problema = [this](const QString& p) {
            problemi << p;
            return SceltaProblema::Salta;
        };
        return PreparaOfferta(s, dati, dati.Data, ElementiOfferta(), ProdottiOfferta(), opzioni);
    }

    // The problems of every sheet of `doc`, each line headed by `dove`.
    static QStringList Controlla(const DocumentoOfferta& doc, const QString& dove)
    {
        QStringList trovati;
        for (const FoglioOfferta& f : FogliOfferta(doc, A4Twips(true).height()))
            for (const QString& p : ControllaFoglio(ComponiFoglio(doc, f, A4Twips(f.lista))))
                trovati << dove + QStringLiteral(" ") + p;
        return trovati;
    }

    DatiPagineOfferta dati;
    QStringList problemi;
};

// What the layouts place nearer than 4 mm to the paper's edge on purpose.
const std::vector<VicinoAlBordo> kVicinoAlBordo = {
    // The product list's logo "logogroriz.WMF" at the sheet's top edge (y 0), and its
    // sheet number at x 200 twips (3.5 mm).
    {QStringLiteral("the list's logo and sheet number"), QStringLiteral("Lista"), QRectF(0, 0, 130, 12)},
};

// Printed sheets known to fail, as the check names them, "list sheet kind": none now
// that the drawings stand off the paper's left edge. A sheet put here is left out of
// the check, and reported once it passes.
const QStringList kDisegniNonAncoraAScala = {
};

// The problems of the printed quotation of list `lista` in language `lingua`, by
// page kind; the sheets of the list above are left out (and are a problem when they
// have none).
QMap<QString, QStringList> ControllaCarta(const DocumentoOfferta& doc, const QString& lista, const QString& lingua)
{
    QMap<QString, QStringList> perTipo;
    for (const FoglioStampato& f : RegistraStampa(doc)) {
        const QStringList trovati = ControllaStampato(f, kVicinoAlBordo);
        if (kDisegniNonAncoraAScala.contains(lista + QLatin1Char(' ') + f.nome)) {
            if (trovati.isEmpty())
                perTipo[QStringLiteral("known")] << lista + QLatin1Char(' ') + lingua + QLatin1Char(' ') + f.nome +
                                                        QStringLiteral(" is clean now: take it off kDisegniNonAncoraAScala");
            continue;
        }
        for (const QString& p : trovati)
            perTipo[f.tipo] << lista + QLatin1Char(' ') + lingua + QLatin1Char(' ') + p;
    }
    return perTipo;
}

// The place on a data sheet where its right column starts (mounting position, plugs,
// release lever, and the drawings the printing lays there), and the height of its
// first title: below it the left column's lines must end before that place.
constexpr int kColonnaDestra = 1220;
constexpr int kSottoTitoloDestro = 494;

// Every line of a data sheet as the page records it, each text by the box its ink
// covers: none over another, none past the page's frame (where the painter cuts it),
// none of the left column reaching into the right column. One line a problem.
QStringList ControllaRighe(const PaginaDocumento& p, const QString& dove)
{
    QStringList trovati;
    const QRectF cornice(QPointF(0, 0), QSizeF(p.Cornice()));
    const std::vector<const ElementoPagina*> testi = p.Testi();
    const auto descrivi = [](const ElementoPagina& e, const QRectF& r) {
        return QStringLiteral("\"%1\" [%2,%3 - %4,%5]")
            .arg(e.testo.trimmed()).arg(qRound(r.left())).arg(qRound(r.top())).arg(qRound(r.right())).arg(qRound(r.bottom()));
    };
    for (size_t i = 0; i < testi.size(); ++i) {
        const ElementoPagina& a = *testi[i];
        const QRectF ra = RettangoloTestoPagina(a);
        if (ra.isEmpty())
            continue;
        if (!cornice.contains(ra))
            trovati << dove + QStringLiteral(": ") + descrivi(a, ra) + QStringLiteral(" leaves the page's frame");
        if (a.punto.x() < kColonnaDestra && -a.punto.y() >= kSottoTitoloDestro && ra.right() > kColonnaDestra)
            trovati << dove + QStringLiteral(": ") + descrivi(a, ra) + QStringLiteral(" reaches into the right column");
        for (size_t j = i + 1; j < testi.size(); ++j) {
            const QRectF rb = RettangoloTestoPagina(*testi[j]);
            const QRectF comune = ra.intersected(rb);
            if (!rb.isEmpty() && comune.width() > 0 && comune.height() > 0)
                trovati << dove + QStringLiteral(": ") + descrivi(a, ra) + QStringLiteral(" overlaps ") + descrivi(*testi[j], rb);
        }
    }
    return trovati;
}

// One language a test, so that the four run side by side.
class ControlloFogliLingua : public ControlloFogli, public ::testing::WithParamInterface<qint32> {};

TEST_P(ControlloFogliLingua, EveryPageOfTheSampleListsIsClean)
{
    ModoStampaLista = -1;
    QStringList trovati;
    QMap<QString, QStringList> stampati;
    std::set<TipoPaginaOfferta> tipi;
    for (const char* lista : {"Liste/Esempio lista.mdb", "Liste/Lista offerta.mdb"}) {
        CaricaLista(QString::fromLatin1(lista));
        LinguaCorrente = GetParam();
        const DocumentoOfferta doc = Prepara();
        ASSERT_FALSE(doc.interrotta);
        for (const PaginaOfferta& p : doc.pagine)
            tipi.insert(p.tipo);
        const QString nome = QFileInfo(QString::fromLatin1(lista)).completeBaseName();
        trovati << Controlla(doc, nome + QLatin1Char(' ') + Sigla(GetParam()));
        const QMap<QString, QStringList> carta = ControllaCarta(doc, nome, Sigla(GetParam()));
        for (auto t = carta.begin(); t != carta.end(); ++t)
            stampati[t.key()] << t.value();
        // With LUNAR_OFFERTA_CARTELLA set, each quotation is also left there as a PDF to
        // be looked at page by page.
        if (const QString cartella = qEnvironmentVariable("LUNAR_OFFERTA_CARTELLA"); !cartella.isEmpty()) {
            const QString file = QString(nome).replace(u' ', u'_');
            EXPECT_TRUE(SalvaOffertaPdf(doc, QDir(cartella).filePath(file + u'_' + Sigla(GetParam()) + QStringLiteral(".pdf")))
                            .riuscito);
        }
    }
    EXPECT_TRUE(problemi.isEmpty()) << problemi.join(u'\n').toStdString();
    EXPECT_EQ(tipi.size(), 6u) << "every kind of portrait page";
    EXPECT_TRUE(trovati.isEmpty()) << trovati.size() << " problems:\n" << trovati.join(u'\n').toStdString();
    for (auto t = stampati.begin(); t != stampati.end(); ++t)
        ADD_FAILURE() << "printed " << t.key().toStdString() << " sheets: " << t.value().size() << " problems:\n"
                      << t.value().join(u'\n').toStdString();
}

// Units with two and three accessories (and a free text of several lines): every line
// of their accessory blocks, on the data sheets, the drawing pages and the product
// list, stands clear of the next, as placed and as printed.
TEST_P(ControlloFogliLingua, SeveralAccessoriesPrintOneLineUnderAnother)
{
    ModoStampaLista = -1;
    CaricaLista(QStringLiteral("Liste/Lista lingue.mdb"));
    LinguaCorrente = GetParam();
    dati.TestoDisegni += QStringLiteral("\nImballo in gabbia di legno, già pronto per la spedizione");
    dati.TestoDati += QStringLiteral("\nÖlfüllung ab Werk: jeweils geprüft");
    const DocumentoOfferta doc = Prepara();
    ASSERT_FALSE(doc.interrotta);
    const QString dove = QStringLiteral("Lista lingue ") + Sigla(GetParam());
    QStringList trovati = Controlla(doc, dove);
    for (const QStringList& p : ControllaCarta(doc, QStringLiteral("Lista lingue"), Sigla(GetParam())))
        trovati << p;
    EXPECT_TRUE(trovati.isEmpty()) << trovati.size() << " problems:\n" << trovati.join(u'\n').toStdString();
}

// The application page of every kind of driven machine, over the sample list's winch.
TEST_P(ControlloFogliLingua, ApplicationPageOfEveryMachineIsClean)
{
    CaricaLista(QStringLiteral("Liste/Esempio lista.mdb"));
    ASSERT_TRUE(RipristinaSelezioneCaricata(5));
    ASSERT_EQ(NumeroApplicazione, 1);
    struct Caso {
        int numero;
        const char* codice;
        const char* polarita;
    };
    const Caso casi[] = {
        {1, "SA 25", "2/4/6"}, {1, "SA 3", "2/4"},  {2, "SP 6", "2/4"},   {3, "SV 1", "2/4/6"},
        {4, "SR 1", "2/4/6"},  {5, "TR 1", "2/4/6"}, {6, "TR 5", "2/6"},  {7, "TN 1", "2/4/6"},
        {8, "TN 1", "2/4/6"},  {9, "TN 1", "2/4/6"}, {10, "TC 1", "2/4/6"}, {11, "TC 1", "2/4"},
        {12, "TC 5", "2/4/6"}, {13, "RU 1", "2/4/6"}, {14, "TG 1", "2/4/6"},
    };
    DocumentoOfferta doc;
    doc.logo = ImmagineOfferta::DaFile(CercaFileInCartella(PathDati, QStringLiteral("Disegni/WMF/logogroup.WMF"))).value();
    const ImmagineOfferta schema = ImmagineOfferta::DaFile(CercaFileBmpGif(FileSchemaApplicazione)).value();
    LinguaCorrente = GetParam();
    QStringList trovati;
    for (const Caso& c : casi) {
        NumeroApplicazione = static_cast<qint16>(c.numero);
        CodiceApplicazione = QString::fromLatin1(c.codice);
        ApplicazioneCorrente.Codice = CodiceApplicazione;
        ApplicazioneCorrente.Polarita = QString::fromLatin1(c.polarita);
        StatoSelezione.Polarita = ApplicazioneCorrente.Polarita;
        PaginaOfferta p;
        p.tipo = TipoPaginaOfferta::Applicazione;
        p.etichetta = QStringLiteral("112/112");
        p.pagina = ImmagineOfferta::DaPagina(CreaPaginaApplicazione(p.etichetta, dati.Data, dati));
        p.schema = schema;
        if (CodiceApplicazione.contains(QLatin1String("TG")) || CodiceApplicazione.contains(QLatin1String("SP")) ||
            CodiceApplicazione.contains(QLatin1String("TR")))
            p.grafico = ImmagineOfferta::DaPagina(CreaGraficoS_T(TempoAvviamentoCarico, TempoFrenataCarico));
        doc.pagine = {p};
        trovati << Controlla(doc, QStringLiteral("%1 %2 %3").arg(Sigla(GetParam())).arg(c.numero).arg(QLatin1String(c.codice)));
    }
    EXPECT_TRUE(trovati.isEmpty()) << trovati.size() << " problems:\n" << trovati.join(u'\n').toStdString();
}

// The data sheet of every unit of the sample lists (each series; gear units, compact and
// IEC gearmotors, one and two speeds, brake motors with and without a lever, 50 and
// 60 Hz, one to three accessories) read line by line as its page records it, with a
// free text of two lines over it.
TEST_P(ControlloFogliLingua, EveryLineOfEveryDataSheetStandsClear)
{
    ModoStampaLista = -1;
    dati.TestoDati = QStringLiteral("Consegna in quattro settimane\nÖlfüllung ab Werk: jeweils geprüft");
    QStringList trovati;
    int schede = 0;
    for (const char* lista : {"Liste/Esempio lista.mdb", "Liste/Lista offerta.mdb", "Liste/Lista lingue.mdb",
                              "Liste/Lista 60 Hz.mdb"}) {
        CaricaLista(QString::fromLatin1(lista));
        LinguaCorrente = GetParam();
        SezioniOfferta s;
        s.datiTecnici = true;
        OpzioniPreparazione opzioni;
        opzioni.problema = [this](const QString& p) {
            problemi << p;
            return SceltaProblema::Salta;
        };
        const DocumentoOfferta doc = PreparaOfferta(s, dati, dati.Data, ElementiOfferta(), ProdottiOfferta(), opzioni);
        ASSERT_FALSE(doc.interrotta);
        const QString nome = QFileInfo(QString::fromLatin1(lista)).completeBaseName();
        for (const PaginaOfferta& pagina : doc.pagine)
            if (const PaginaDocumento* p = pagina.pagina.Pagina(); p && pagina.tipo == TipoPaginaOfferta::SchedaDati) {
                ++schede;
                trovati << ControllaRighe(*p, QStringLiteral("%1 %2 %3").arg(nome, Sigla(GetParam()), pagina.etichetta));
            }
    }
    EXPECT_TRUE(problemi.isEmpty()) << problemi.join(u'\n').toStdString();
    EXPECT_EQ(schede, 64);
    EXPECT_TRUE(trovati.isEmpty()) << trovati.size() << " problems:\n" << trovati.join(u'\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Lingue, ControlloFogliLingua, ::testing::ValuesIn(kLingue),
                         [](const ::testing::TestParamInfo<qint32>& parametro) { return Sigla(parametro.param).toStdString(); });

// The check finds a text put where another stands, a text put on a drawing and a
// text past the sheet's edge, and names the page and the items. (On the drawing
// pages the drawings make room for the heading's texts, wherever they stand.)
TEST_F(ControlloFogli, TheCheckFindsAMisplacedText)
{
    CaricaLista(QStringLiteral("Liste/Esempio lista.mdb"));
    ListaSalvata().Spunta(2, true);
    RigheDaStampare = ListaSalvata().RigheSpuntate();
    const DocumentoOfferta pulito = Prepara();
    ASSERT_TRUE(problemi.isEmpty()) << problemi.join(u'\n').toStdString();
    ASSERT_TRUE(Controlla(pulito, {}).isEmpty());

    // The middle of the mounting-position drawing of the data sheet, in page units (the
    // data sheet lies at its own size, 0.1 mm a unit, from the sheet's corner).
    QPoint posizione;
    for (size_t i = 0; i < pulito.pagine.size(); ++i)
        if (pulito.pagine[i].tipo == TipoPaginaOfferta::SchedaDati) {
            FoglioOfferta f;
            f.indice = static_cast<int>(i);
            for (const VoceFoglio& v : ComponiFoglio(pulito, f, A4Twips(false)).voci)
                if (v.nome == QLatin1String("posizione"))
                    posizione = QPoint(qRound(v.rettangolo.center().x() * 254 / 1440), -qRound(v.rettangolo.center().y() * 254 / 1440));
        }
    ASSERT_FALSE(posizione.isNull()) << "the data sheet has a mounting-position drawing";

    struct Caso {
        TipoPaginaOfferta tipo;
        QPoint punto;           // where the stray text goes, page units
        const char* atteso;     // in the problem
    };
    const Caso casi[] = {
        {TipoPaginaOfferta::Copertina, {180, -250}, R"("Lunardestro Group S.p.A." (pagina) overlaps "Fuori posto" (pagina))"},
        {TipoPaginaOfferta::SchedaDati, posizione, R"("Fuori posto" (pagina) lies on the picture posizione)"},
        {TipoPaginaOfferta::SchedaDati, {2000, -2800}, R"("Fuori posto" (pagina) leaves the printable area)"},
    };
    for (const Caso& c : casi) {
        DocumentoOfferta doc = pulito;
        for (PaginaOfferta& p : doc.pagine) {
            if (p.tipo != c.tipo)
                continue;
            PaginaDocumento pagina = *p.pagina.Pagina();
            ElementoPagina e;
            e.tipo = ElementoPagina::Tipo::Testo;
            e.font = FontPagina{QStringLiteral("Arial"), 35, 400};
            e.testo = QStringLiteral("Fuori posto");
            e.punto = c.punto;
            pagina.Aggiungi(e);
            p.pagina = ImmagineOfferta::DaPagina(pagina);
            const QStringList trovati = Controlla(doc, QStringLiteral("it"));
            ASSERT_EQ(trovati.size(), 1) << c.atteso << "\n" << trovati.join(u'\n').toStdString();
            EXPECT_TRUE(trovati[0].startsWith(QStringLiteral("it ") + p.etichetta + QLatin1Char(' ')))
                << trovati[0].toStdString();
            EXPECT_TRUE(trovati[0].contains(QLatin1String(c.atteso))) << trovati[0].toStdString();
            break;
        }
    }
}

} // namespace
