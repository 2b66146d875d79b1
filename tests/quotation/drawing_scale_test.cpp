// The dimension drawings of both sample lists as the quotation prints them, and the
// accessory, option and limiter drawings of every series: each part at one scale,
// motor and gear unit alike, every number as long on the drawing as it says, within
// 5 % (or the one logical unit a drawing in whole units rounds to).
#include "common/quotation_fixture.h"
#include "common/drawn_values.h"

#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <iostream>

#include "drawings/dimension_drawings.h"
#include "drawings/drawing_scale.h"
#include "drawings/metafile_class.h"
#include "drawings/wmf_edit.h"
#include "drawings/wmf_file.h"
#include "foundation/connections.h"
#include "foundation/environment.h"
#include "quotation/quotation_document.h"
#include "quotation/quotation_items.h"
#include "selection_state/catalogue_query.h"
#include "selection_state/records.h"
#include "startup/startup.h"
#include "summary/summary_state.h"

namespace {

class ScalaDisegni : public AmbienteOfferta {};

} // namespace

TEST_F(ScalaDisegni, EveryDrawnSizeOfTheSampleListsIsWithinFivePerCentOfItsValue)
{
    QStringList problemi;
    int parti = 0, quote = 0;
    for (const char* lista : {"Liste/Esempio lista.mdb", "Liste/Lista offerta.mdb"}) {
        const QString nome = QFileInfo(QString::fromLatin1(lista)).completeBaseName();
        CaricaLista(QString::fromLatin1(lista));
        ModoStampaLista = -1;
        for (const qint32 numero : ElementiOfferta()) {
            ASSERT_TRUE(RipristinaSelezioneCaricata(numero));
            const qint16 n = CreaDisegniQuotati(ConfigMotore.Esecuzione, ConfigMotore.Freno);
            for (int parte = 1; parte <= n; ++parte) {
                const std::optional<FileWmf> f = LeggiFileWmf(FileParteDisegno(parte, true));
                ASSERT_TRUE(f);
                ++parti;
                quote += static_cast<int>(QuoteNumeriche(*f).size());
                const QString chiave = QStringLiteral("%1 %2 part %3").arg(nome).arg(numero).arg(parte);
                quote += static_cast<int>(QuoteNumeriche(*f).size());
                const QStringList fuori = FuoriScala(*f, 0.05);
                if (!fuori.isEmpty())
                    problemi << chiave + QLatin1Char(' ') + SelezioneCorrente.DesignazioneRiduttore + QStringLiteral(": ")
                                    + fuori.join(QStringLiteral(", "));
            }
        }
    }
    EXPECT_GT(parti, 100);
    EXPECT_GT(quote, 1000);
    EXPECT_TRUE(problemi.isEmpty()) << problemi.size() << " parts:\n" << problemi.join(u'\n').toStdString();
}

namespace {

using D = DisegnoAccessorio;

// A part a unit may order: how the selection orders it, the table its drawing is read
// from and by which key, and its caption in Italian and German.
struct Parte {
    D disegno;
    const char* accessorio;   // Italian accessory name, or nullptr
    const char* opzione;      // designation option code, or nullptr
    bool limitatore;
    const char* tabella;
    bool perGrandezza;        // keyed by size, else by type
    const char* italiano;
    const char* tedesco;
};

const Parte kParti[] = {
    {D::BraccioReazione, "Braccio di reazione", nullptr, false, "BraccioReazione", false, "Braccio di reazione",
     "Drehmomentstütze"},
    {D::AlberoLentoSemplice, "Albero lento semplice", nullptr, false, "AlberoLentoSemplice", true, "Albero lento semplice",
     "Einseitige Abtriebswelle"},
    {D::AlberoLentoDoppio, "Albero lento doppio", nullptr, false, "AlberoLentoDoppio", true, "Albero lento doppio",
     "Beidseitige Abtriebswelle"},
    {D::KitAntivibrante, "Kit antivibrante", nullptr, false, "KitAntivibrante", false, "Kit antivibrante",
     "Schwingungsdämpfer-Satz"},
    {D::OpzioneFL, nullptr, "FL", false, "OpzioneFL", false, "FL - Flangia di uscita allungata",
     "FL - Verlängerter Abtriebsflansch"},
    {D::OpzioneRB, nullptr, "RB", false, "OpzioneRB", true, "RB - Piastra flangiata di uscita (serie KZ)",
     "RB - Abtriebsflanschplatte (Baureihe KZ)"},
    {D::LimitatoreCoppia, nullptr, nullptr, true, "LimitatoreCoppia", true, "Limitatore di coppia L1",
     "Drehmomentbegrenzer L1"},
    {D::VitiFissaggio, nullptr, nullptr, false, "VitiFissaggio", false, "Viti di fissaggio", "Befestigungsschrauben"},
};

// The cells of a statement's first column on the series' connection.
QStringList Colonna(const QString& sql)
{
    QStringList r;
    if (const RecordsetPtr rs = Interroga(DBSerie, sql, false))
        for (rs->MoveFirst(); !rs->Eof(); rs->MoveNext())
            r << rs->Text(0);
    ChiudiInterrogazione(DBSerie);
    return r;
}

// The numbers of a table's row (its columns named by a placeholder: digits).
QStringList ValoriRiga(const Parte& p, const QString& chiave)
{
    QStringList valori;
    const QString colonna = QString::fromLatin1(p.perGrandezza || (StatoSelezione.Serie == QLatin1String("KZ")
                                                                   && p.disegno == D::BraccioReazione)
                                                    ? "Grandezza"
                                                    : "Tipo");
    if (const RecordsetPtr rs = Interroga(DBSerie, QStringLiteral("SELECT * FROM %1 WHERE %2 = '%3'")
                                                       .arg(QLatin1String(p.tabella), colonna, chiave), false))
        for (int c = 0; c < rs->FieldCount(); ++c)
            if (rs->FieldName(c).toInt() > 0)
                valori << QString::number(rs->Value(c).toDouble());
    ChiudiInterrogazione(DBSerie);
    return valori;
}

// Whether a unit of `tipo` (size `grandezza`) offers the part.
bool Offerta(const Parte& p, const QString& serie, int grandezza)
{
    const bool kz = serie == QLatin1String("KZ");
    if (p.disegno == D::VitiFissaggio)
        return serie == QLatin1String("A");
    if (p.limitatore)
        return kz && grandezza >= 44 && grandezza <= 86;
    if (p.disegno == D::OpzioneRB) {
        // The option codes of the size: the table's second cell.
        QStringList codici;
        if (const RecordsetPtr rs = Interroga(DBSerie, QStringLiteral("SELECT * FROM Opzioni_riduttore"), false))
            for (rs->MoveFirst(); !rs->Eof(); rs->MoveNext())
                if (rs->Text(0) == QString::number(grandezza))
                    codici = rs->Text(1).split(QLatin1Char('/'));
        ChiudiInterrogazione(DBSerie);
        return kz && codici.contains(QLatin1String("RB"));
    }
    if (kz && (p.disegno == D::AlberoLentoSemplice || p.disegno == D::AlberoLentoDoppio))
        return grandezza != 27;
    return true;
}

// One drawing made for `unita` checked: its caption in Italian and in German, its
// numbers against its row's `valori`, its scale. Gives the dimensions it holds.
int ControllaDisegno(const DisegnoAccessorioOfferta& d, const QString& unita, const char* italiano, const char* tedesco,
                     const QStringList& valori, QStringList& problemi)
{
    if (d.didascalia != QString::fromUtf8(italiano))
        problemi << unita + QStringLiteral(": caption ") + d.didascalia;
    const qint32 lingua = LinguaCorrente;
    LinguaCorrente = LinguaTedesco;
    if (DidascaliaDisegnoAccessorio(d.disegno) != QString::fromUtf8(tedesco))
        problemi << unita + QStringLiteral(": German caption ") + DidascaliaDisegnoAccessorio(d.disegno);
    LinguaCorrente = lingua;
    const std::optional<FileWmf> f = LeggiFileWmf(CartellaDisegniTemporanei() + d.file);
    if (!f) {
        problemi << unita + QStringLiteral(": no drawing");
        return 0;
    }
    QStringList testi;
    for (const size_t r : ElementiTesto(*f))
        testi << QString::number(TestoElemento(f->record[r]).value_or(QString()).toDouble());
    if (valori.isEmpty() || testi != valori)
        problemi << unita + QStringLiteral(": drawn ") + testi.join(u'/') + QStringLiteral(", row ") + valori.join(u'/');
    const QStringList fuori = FuoriScala(*f, 0.05);
    if (!fuori.isEmpty())
        problemi << unita + QStringLiteral(": ") + fuori.join(QStringLiteral(", "));
    return static_cast<int>(QuoteNumeriche(*f).size());
}

} // namespace

// Every accessory, option and limiter at the smallest and the largest size of each
// series that offers it: ordered alone (series A adds its fixing screws), it is drawn
// once, under its own caption in Italian and in German, with the values of its table's
// row for the unit, at one scale.
TEST_F(ScalaDisegni, EveryAccessoryOptionAndLimiterIsDrawnOnceCaptionedFromItsRowAtOneScale)
{
    QStringList problemi;
    int disegni = 0, quote = 0;
    for (const char* codice : {"A", "C", "F", "S", "KZ"}) {
        const QString serie = QString::fromLatin1(codice);
        ASSERT_EQ(CollegaDBSerie(serie), -1) << codice;
        const QStringList tipi = Colonna(QStringLiteral("SELECT DISTINCT Tipo FROM TabHs"));
        for (const Parte& p : kParti) {
            std::vector<std::pair<int, QString>> offerti;   // size, type
            for (const QString& tipo : tipi) {
                const QString cifre = tipo.mid(tipo.indexOf(QRegularExpression(QStringLiteral("[0-9]"))));
                const int grandezza = (serie == QLatin1String("KZ") ? cifre : cifre.chopped(1)).toInt();
                if (Offerta(p, serie, grandezza))
                    offerti.emplace_back(grandezza, tipo);
            }
            if (offerti.empty())
                continue;
            std::sort(offerti.begin(), offerti.end());
            for (const auto& [grandezza, tipo] : {offerti.front(), offerti.back()}) {
                const QString unita = QStringLiteral("%1 %2").arg(tipo, QString::fromLatin1(p.tabella));
                ResetStatoGlobaleSelezione();
                LinguaCorrente = LinguaItaliano;
                StatoSelezione.Serie = serie;
                StatoSelezione.TipoIngresso = QStringLiteral("HS");
                SelezioneCorrente.TipoRiduttore = tipo;
                SelezioneCorrente.Grandezza = static_cast<qint16>(grandezza);
                if (p.accessorio)
                    DescrizioniAccessori[0] = QString::fromLatin1(p.accessorio);
                if (p.opzione)
                    OpzioniRiduttore[0] = QString::fromLatin1(p.opzione);
                if (p.limitatore)
                    RigheSelezione[1].Limitatore = QStringLiteral("L1");
                const DisegniAccessoriElemento fatti = DisegniAccessoriOfferta();
                std::vector<D> attesi = {p.disegno};
                if (serie == QLatin1String("A") && p.disegno != D::VitiFissaggio && p.disegno != D::BraccioReazione)
                    attesi.push_back(D::VitiFissaggio);
                std::vector<D> avuti;
                for (const DisegnoAccessorioOfferta& d : fatti.disegni)
                    avuti.push_back(d.disegno);
                if (avuti != attesi || !fatti.falliti.empty()) {
                    problemi << unita + QStringLiteral(": not the drawings ordered");
                    continue;
                }
                ++disegni;
                const bool perGrandezza = p.perGrandezza || (serie == QLatin1String("KZ") && p.disegno == D::BraccioReazione);
                quote += ControllaDisegno(fatti.disegni.front(), unita, p.italiano, p.tedesco,
                                          ValoriRiga(p, perGrandezza ? QString::number(grandezza) : tipo), problemi);
            }
        }
    }
    EXPECT_GT(disegni, 40);
    EXPECT_GE(quote, 2 * disegni);
    std::cout << disegni << " accessory drawings, " << quote << " dimensions\n";
    EXPECT_TRUE(problemi.isEmpty()) << problemi.size() << " drawings:\n" << problemi.join(u'\n').toStdString();
}

// Every motor option of every motor frame (the rows the motor database keys by family
// and frame number), on a brake motor: drawn once, under its caption, with its row's
// values, at one scale.
TEST_F(ScalaDisegni, EveryMotorOptionIsDrawnCaptionedFromItsRowAtOneScale)
{
    const struct {
        D disegno;
        const char* codice;
        const char* tabella;
        const char* italiano;
        const char* tedesco;
    } opzioni[] = {
        {D::Tettuccio, "RC", "Tettuccio", "RC - Tettuccio parapioggia", "RC - Schutzdach"},
        {D::DoppiaEstr, "PS", "Doppia_Estr", "PS - Seconda estremità d'albero", "PS - Zweites Wellenende"},
        {D::Servoventilazione, "U1", "SerVoventilazione", "U1 - Servoventilazione", "U1 - Fremdbelüftung"},
    };
    QStringList problemi;
    int disegni = 0;
    const QRegularExpression perNumero(QStringLiteral("^([A-Z]+)([0-9]+)$"));
    for (const auto& o : opzioni) {
        QStringList chiavi;
        if (const RecordsetPtr rs = Interroga(DBMotori, QStringLiteral("SELECT * FROM %1").arg(QLatin1String(o.tabella)), false))
            for (rs->MoveFirst(); !rs->Eof(); rs->MoveNext())
                chiavi << rs->Text(0);
        ChiudiInterrogazione(DBMotori);
        for (const QString& chiave : chiavi) {
            const QRegularExpressionMatch m = perNumero.match(chiave);
            if (!m.hasMatch())
                continue;
            const QString unita = QString::fromLatin1(o.tabella) + QLatin1Char(' ') + chiave;
            ResetStatoGlobaleSelezione();
            LinguaCorrente = LinguaItaliano;
            StatoSelezione.Serie = QStringLiteral("C");
            StatoSelezione.TipoIngresso = QStringLiteral("P");
            SelezioneCorrente.FamigliaMotore = m.captured(1);
            SelezioneCorrente.TagliaMotore = m.captured(2);
            SelezioneCorrente.PoliMotore = QStringLiteral("4");
            ConfigMotore.Esecuzione = QStringLiteral("Autofrenante");
            ConfigMotore.Opzioni[0] = QString::fromLatin1(o.codice);
            // A frame above 200 looks its second shaft up by frame and poles, not by number.
            if (RigaCatalogoAccessorio(o.disegno).condizione != QStringLiteral("Tipo LIKE '%1*'").arg(chiave))
                continue;
            const DisegniAccessoriElemento fatti = DisegniAccessoriOfferta();
            if (fatti.disegni.size() != 1 || fatti.disegni.front().disegno != o.disegno) {
                problemi << unita + QStringLiteral(": not the drawing ordered");
                continue;
            }
            ++disegni;
            QStringList valori;
            if (const RecordsetPtr rs = Interroga(DBMotori, QStringLiteral("SELECT * FROM %1 WHERE Tipo = '%2'")
                                                                .arg(QLatin1String(o.tabella), chiave), false))
                for (int c = 0; c < rs->FieldCount(); ++c)
                    if (rs->FieldName(c).toInt() > 0)
                        valori << QString::number(rs->Value(c).toDouble());
            ChiudiInterrogazione(DBMotori);
            ControllaDisegno(fatti.disegni.front(), unita, o.italiano, o.tedesco, valori, problemi);
        }
    }
    EXPECT_GT(disegni, 30);
    EXPECT_TRUE(problemi.isEmpty()) << problemi.size() << " drawings:\n" << problemi.join(u'\n').toStdString();
}

namespace {

// The smallest font of a drawing part and its frame's width, in its own units.
struct CaratteriParte {
    double minimo = 0;
    double larghezza = 0;
};

CaratteriParte Caratteri(const FileWmf& f)
{
    CaratteriParte c;
    if (f.aldus)
        c.larghezza = f.aldus->destra - f.aldus->sinistra;
    for (const RecordWmf& r : f.record)
        if (r.funzione == wmf::CreateFontIndirect && r.parametri.size() >= 2) {
            const auto h = static_cast<qint16>(static_cast<quint8>(r.parametri.at(0)) | (static_cast<quint8>(r.parametri.at(1)) << 8));
            if (h != 0 && (c.minimo == 0 || std::abs(h) < c.minimo))
                c.minimo = std::abs(h);
        }
    return c;
}

} // namespace

// Printed on A4, each drawing page of the sample list: its values at 5 pt at least,
// and its parts across at least 80 % of the printable width (10 mm each side) or of
// the height under the heading.
TEST_F(ScalaDisegni, EveryDrawingPageOfTheSampleListPrintsItsValuesReadably)
{
    const QSizeF a4(11906, 16838);
    const double larghezzaUtile = a4.width() - 2 * 567;
    CaricaLista(QStringLiteral("Liste/Lista offerta.mdb"));
    ModoStampaLista = -1;
    const DatiPagineOfferta dati = DatiEsempio();
    SezioniOfferta sezioni;
    sezioni.disegni = true;
    QStringList problemi;
    int pagine = 0;
    for (const qint32 numero : ElementiOfferta()) {
        DocumentoOfferta doc = PreparaOfferta(sezioni, dati, dati.Data, {numero}, {});
        ASSERT_FALSE(doc.interrotta);
        for (const PaginaOfferta& p : doc.pagine) {
            if (p.tipo != TipoPaginaOfferta::Disegni)
                continue;
            ++pagine;
            QRectF parti;
            double minimo = 1e9, alto = 1e9;
            for (const Collocazione& c : CollocazioniPagina(p, doc.logo, a4.width())) {
                if (!c.nome.startsWith(QLatin1String("disegno ")))
                    continue;
                const int k = c.nome.mid(8).toInt();
                const std::optional<FileWmf> f = LeggiFileWmf(FileParteDisegno(k, true));
                ASSERT_TRUE(f);
                const CaratteriParte car = Caratteri(*f);
                ASSERT_GT(car.larghezza, 0);
                minimo = std::min(minimo, car.minimo * c.rettangolo.width() / car.larghezza / 20);
                parti |= c.rettangolo;
                alto = std::min(alto, c.rettangolo.top());
            }
            const QString pagina = QStringLiteral("item %1 %2").arg(numero).arg(SelezioneCorrente.DesignazioneRiduttore);
            if (parti.isEmpty()) {
                problemi << pagina + QStringLiteral(": no drawing");
                continue;
            }
            if (minimo < 5)
                problemi << pagina + QStringLiteral(": values at %1 pt").arg(minimo, 0, 'f', 1);
            if (parti.width() < 0.8 * larghezzaUtile && parti.height() < 0.8 * (a4.height() - 2 * 567 - alto))
                problemi << pagina + QStringLiteral(": parts %1 x %2 twips").arg(parti.width()).arg(parti.height());
        }
    }
    EXPECT_EQ(pagine, 45);
    EXPECT_TRUE(problemi.isEmpty()) << problemi.size() << " pages:\n" << problemi.join(u'\n').toStdString();
}
