// The small databases of the sample catalogue: applications, corresponding forms,
// service factors, release, working list and address book.
#include <QDir>
#include <QFile>
#include <QSet>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "common/test_support.h"
#include "lettura_catalogo.h"

namespace {

// Only builds the path and does not check that the database exists, so a wrong name shows up
// later, in the reader that is given the path.
QString File(const QString& nome)
{
    return QDir(CartellaCatalogo()).filePath(nome);
}

// One expected table. A database appears in as many entries as it has tables under test, and the
// order of colonne is compared, not just its content.
struct Schema {
    const char* file;
    const char* tabella;
    std::vector<std::pair<const char*, const char*>> colonne; // name, declared type, in order
};

// These spell the declared types exactly as the reader reports them in tipi; the saved-selection
// test reuses T for its text positions.
const char* const T = "TEXT";
const char* const N = "DOUBLE";

// The mixed spelling (SerieA beside SERIEA_Opz) has to stay, because the names are compared as
// case-sensitive strings. The Serie columns are also addressed by name further down, as "Serie"
// followed by the series key.
std::vector<std::pair<const char*, const char*>> ColonneSottotipi()
{
    return {{"NomeFile", T},   {"Tipo", T},       {"SerieA", T},     {"SerieC", T},
            {"SerieS", T},     {"SerieF", T},     {"SerieKZ", T},    {"SERIEA_Opz", T},
            {"SERIEC_Opz", T}, {"SERIES_Opz", T}, {"SERIEF_Opz", T}, {"SERIEKZ_Opz", T}};
}

// Application number - 1 -> sub-type table, its codes in panel order (the loaders act
// on the row position, so the order is part of the layout).
const std::vector<std::pair<const char*, QStringList>>& Sottotipi()
{
    // Built on the first call and kept for the whole run, so the references and bindings the tests
    // take from it stay valid.
    static const std::vector<std::pair<const char*, QStringList>> s = {
        {"Sollevamento_Argano", Testi({"SA 1", "SA 2", "SA 3", "SA 4", "SA 5", "SA 6B", "SA 7"})},
        {"Sollevamento_Cremagliera", Testi({"SP 1", "SP 2", "SP 3", "SP 4", "SP 5", "SP 6"})},
        {"Sollevamento_Vite", Testi({"SV 1", "SV 2", "SV 3", "SV 5", "SV 6"})},
        {"Sollevamento_Paratoia", Testi({"SR 1", "SR 1B", "SR 4", "SR 4B", "SR 5", "SR 5B", "SR 6", "SR 6B"})},
        {"Traslazione1", Testi({"TR 1", "TR 4", "TR 5", "TR 6"})},
        {"Traslazione2", Testi({"TR 1", "TR 4", "TR 5", "TR 6"})},
        {"TrasportatoreR_O", Testi({"TN 1", "TN 4", "TN 5", "TN 6"})},
        {"TrasportatoreR_I", Testi({"TN 1A", "TN 4A", "TN 5A", "TN 6A"})},
        {"TrasportatoreR_C", Testi({"TN 1B", "TN 4B", "TN 5B", "TN 6B"})},
        {"TrasportatoreC_R_O", Testi({"TC 1", "TC 4", "TC 5", "TC 6"})},
        {"TrasportatoreC_R_I", Testi({"TC 1A", "TC 4A", "TC 5A", "TC 6A"})},
        {"TrasportatoreC_R_C", Testi({"TC 1B", "TC 4B", "TC 5B", "TC 6B"})},
        {"TrasportatoreRULLI", Testi({"RU 1", "RU 4", "RU 5", "RU 6"})},
        {"PosizionatoreCircolare", Testi({"TG 6", "TG 5", "TG 1"})},
    };
    return s;
}

std::vector<Schema> Schemi()
{
    std::vector<Schema> s = {
        {"Applicazioni.mdb", "Informazioni", {{"Info", T}, {"Valore", T}}},
        {"Applicazioni.mdb", "Poli_KW_2polarita", {{"Poli", T}, {"Potenze", T}, {"Ordina", N}}},
        {"RelazioniForme.mdb", "Forme", {{"Serie_C", T}, {"Serie_F", T}, {"Serie_S", T}, {"Serie_A", T}, {"Serie_KZ", T}}},
        {"Generale.mdb", "Fatt_App", {{"K", N}, {"Ore", N}, {"Avv_ore", N}, {"F_A", N}}},
        {"Upgrade.mdb", "Versione", {{"Release", T}}},
        {"DataClienti.mdb", "Informazioni",
         {{"Identificativo", T}, {"Nome", T}, {"Via", T}, {"Prov", T}, {"CAP", T}, {"Localita", T},
          {"Nazione", T}, {"Tel", T}, {"Fax", T}, {"EMail", T}, {"Signor", T}}},
        {"DataClienti.mdb", "NoteIniziali", {{"Identificativo", T}, {"NomeFile", T}}},
    };
    // The sub-type tables share one layout, so they are generated from Sottotipi() and a table
    // added there gets its columns checked as well. With the fourteen listed now, the seven
    // entries above grow to twenty-one.
    for (const auto& [tabella, codici] : Sottotipi())
        s.push_back({"Applicazioni.mdb", tabella, ColonneSottotipi()});
    return s;
}

TEST(AltriDatabase, TabelleEColonneInOrdine)
{
    for (const Schema& s : Schemi()) {
        // Both names are needed to place a failure: Applicazioni.mdb holds many tables, and a
        // table called Informazioni exists in two databases.
        SCOPED_TRACE(std::string(s.file) + " " + s.tabella);
        const TabellaLetta t = LeggiTabella(File(QLatin1String(s.file)), QLatin1String(s.tabella));
        QStringList attese, tipi;
        for (const auto& [nome, tipo] : s.colonne) {
            attese << QLatin1String(nome);
            tipi << QLatin1String(tipo);
        }
        // Whole lists are compared, so a missing, an extra or a swapped column fails alike. These
        // are EXPECTs, so one wrong table does not hide the state of the following ones.
        EXPECT_EQ(t.colonne, attese);
        EXPECT_EQ(t.tipi, tipi);
    }
    // Text compares without regard to case, as the catalogue's queries expect.
    EXPECT_EQ(Scalare(File(QStringLiteral("Applicazioni.mdb")),
                      QStringLiteral("SELECT COUNT(*) FROM Sollevamento_Argano WHERE Tipo = 'sa 6b'")).toInt(), 1);
    // One collation clause is expected per text column: 164 columns less the two INTEGER and the
    // one BOOLEAN leaves 161. Adding a column or changing a type means updating this number
    // together with the position checks in the next test.
    EXPECT_EQ(Scalare(File(QStringLiteral("SaveSelezioni.mdb")),
                      QStringLiteral("SELECT sql FROM sqlite_master WHERE name = 'SaveSelezioni'")).toString().count(
                  QStringLiteral("COLLATE NOCASE")), 161);
}

// The saved-selection table is read and written by position and every list file is
// a copy of it: positions 0 to 68 carry fixed meanings, 69 to 163 the packed
// application lists (at most one column per element of the four lists).
TEST(AltriDatabase, ListaSelezioniVuotaConLeColonneDellaRiga)
{
    const TabellaLetta t = LeggiTabella(File(QStringLiteral("SaveSelezioni.mdb")), QStringLiteral("SaveSelezioni"));
    // This has to stop the test, because the checks below index positions up to 163 directly. The
    // total is 69 fixed positions (0 to 68) plus 95 list columns (69 to 163).
    ASSERT_EQ(t.colonne.size(), 164);
    EXPECT_TRUE(t.righe.empty());
    const QStringList primi = Testi({"NomeLista", "NumSelezione", "Designazione", "Quantita", "Prezzo", "Sconto",
                               "TipoSelezione", "Estra2", "Estra3", "Versione", "Serie", "TipoForma"});
    EXPECT_EQ(t.colonne.mid(0, primi.size()), primi);
    // Landmarks spread over the fixed part: a column inserted or dropped before one of them shifts
    // its name, even when the total is brought back to 164.
    const std::map<int, const char*> nomi = {{17, "SelezionePerCoppia"}, {34, "Grandezza"}, {44, "OpzioniRiduttore"},
                                             {52, "Tensione"}, {63, "OpzioniMotore"}, {64, "GruppoApplicazione"},
                                             {67, "FileSchemaApplicazione"}, {68, "NumeroApplicazione"}};
    for (const auto& [pos, nome] : nomi)
        EXPECT_EQ(t.colonne[pos], QLatin1String(nome)) << pos;
    // The three exceptions are NumSelezione (1), SelezionePerCoppia (17) and NumeroApplicazione
    // (68). All other positions are text, including ones that sound numeric such as Quantita and
    // Prezzo.
    for (int p = 0; p < 164; ++p) {
        const QString atteso = (p == 1 || p == 68) ? QStringLiteral("INTEGER")
                               : p == 17           ? QStringLiteral("BOOLEAN")
                                                   : QLatin1String(T);
        EXPECT_EQ(t.tipi[p], atteso) << p;
    }
    // The set drops repeated names, so its size reaches 164 only when all the names differ.
    EXPECT_EQ(QSet<QString>(t.colonne.begin(), t.colonne.end()).size(), 164) << "column names repeat";
}

TEST(AltriDatabase, SottotipiNellOrdineDelPannello)
{
    const QString file = File(QStringLiteral("Applicazioni.mdb"));
    for (const auto& [tabella, codici] : Sottotipi()) {
        SCOPED_TRACE(tabella);
        const TabellaLetta t = LeggiTabella(file, QLatin1String(tabella));
        QStringList letti;
        // Codes are collected in the order the reader returns the rows and are not sorted, since
        // the comparison below is about position as much as content.
        for (const QVariant& v : t.ValoriColonna(QStringLiteral("Tipo")))
            letti << v.toString();
        EXPECT_EQ(letti, codici);
        // A separate ceiling on the row count, so that lengthening a list in Sottotipi() cannot
        // pass it unnoticed. The longest list now is Sollevamento_Paratoia with 8 codes.
        EXPECT_LE(t.righe.size(), 10u);
        // The initial code of each type is the first listed row.
        EXPECT_FALSE(t.Valore(0, QStringLiteral("NomeFile")).isNull());
    }
}

// The special rows the hand-over must meet; every row has its picture and its code, so
// that no panel shows a hole (the window's tests make such rows on a copy).
TEST(AltriDatabase, SottotipiConICasiParticolari)
{
    const QString file = File(QStringLiteral("Applicazioni.mdb"));
    // The counters run over all the sub-type tables together, so a special case has to occur
    // somewhere in the catalogue, not in each table.
    int nomeFileNullo = 0, tipoNullo = 0, serieNulla = 0, opzKzNulle = 0, opzKzVvPv = 0, formaSingola = 0, listaForme = 0;
    for (const auto& [tabella, codici] : Sottotipi()) {
        const TabellaLetta t = LeggiTabella(file, QLatin1String(tabella));
        for (size_t r = 0; r < t.righe.size(); ++r) {
            // isNull() yields a bool, which adds 1 for a null cell and 0 otherwise.
            nomeFileNullo += t.Valore(r, QStringLiteral("NomeFile")).isNull();
            tipoNullo += t.Valore(r, QStringLiteral("Tipo")).isNull();
            serieNulla += t.Valore(r, QStringLiteral("SerieA")).isNull();
            opzKzNulle += t.Valore(r, QStringLiteral("SERIEKZ_Opz")).isNull();
            opzKzVvPv += t.Valore(r, QStringLiteral("SERIEKZ_Opz")).toString() == QLatin1String("VV/PV");
            // A slash separates alternative forms in one cell, so each row adds to exactly one of
            // the two counters: "X/Y" counts as a list, "X" as a single form.
            const QString kz = t.Valore(r, QStringLiteral("SerieKZ")).toString();
            (kz.contains(QLatin1Char('/')) ? listaForme : formaSingola) += 1;
        }
    }
    // The two kinds of checks differ on purpose: a null picture or code is not allowed in any row,
    // while the cases below must be present at least once so that other tests can rely on them.
    EXPECT_EQ(nomeFileNullo, 0);
    EXPECT_EQ(tipoNullo, 0);
    EXPECT_GE(serieNulla, 1);
    EXPECT_GE(opzKzNulle, 1);
    EXPECT_GE(opzKzVvPv, 1);
    EXPECT_GE(formaSingola, 1);
    EXPECT_GE(listaForme, 1);
}

TEST(AltriDatabase, MotoriADuePolaritaDelleApplicazioni)
{
    const TabellaLetta t = LeggiTabella(File(QStringLiteral("Applicazioni.mdb")), QStringLiteral("Poli_KW_2polarita"));
    // Two rows are the least that can hold the consecutive duplicate looked for below.
    ASSERT_GE(t.righe.size(), 2u);
    bool duplicatiConsecutivi = false, potenzaNulla = false;
    for (size_t r = 0; r < t.righe.size(); ++r) {
        const QString poli = t.Valore(r, QStringLiteral("Poli")).toString();
        EXPECT_TRUE(Testi({"2/4", "2/6", "2/8", "2/12"}).contains(poli)) << poli.toStdString();
        // The r > 0 test must come first: r is unsigned, and r - 1 on the first row would wrap to
        // a huge index. Only neighbouring rows count, so equal Poli values with another between
        // them do not satisfy the check.
        if (r > 0 && poli == t.Valore(r - 1, QStringLiteral("Poli")).toString())
            duplicatiConsecutivi = true;
        const QVariant potenze = t.Valore(r, QStringLiteral("Potenze"));
        potenzaNulla |= potenze.isNull();
        if (!potenze.isNull()) {
            const QStringList parti = potenze.toString().split(QLatin1Char('/'));
            // Fatal, because parti[1] is read on the next line.
            ASSERT_EQ(parti.size(), 2) << potenze.toString().toStdString();
            EXPECT_GT(parti[0].toDouble(), parti[1].toDouble()) << "the high-speed power comes first";
        }
    }
    EXPECT_TRUE(duplicatiConsecutivi);
    EXPECT_TRUE(potenzaNulla);
    // The first power is the high-speed power of a two-speed power table of the series.
    const QString serie = File(QStringLiteral("LunardestroC.mdb"));
    // A second pass over the same rows, this time against the series database. A null Potenze
    // reads as an empty string and is skipped, as there is no power to look up.
    for (size_t r = 0; r < t.righe.size(); ++r) {
        const QString potenze = t.Valore(r, QStringLiteral("Potenze")).toString();
        if (potenze.isEmpty())
            continue;
        // The table name comes from the pole pair, with the slash turned into an underscore:
        // "2/12" leads to Potenze2_12.
        const QString indice = QStringLiteral("Potenze") + t.Valore(r, QStringLiteral("Poli")).toString().replace(QLatin1Char('/'), QLatin1Char('_'));
        const TabellaLetta p = LeggiTabella(serie, indice);
        // An empty column list is how a table that is not there shows itself. Stopping here gives
        // a clearer message than a power that is merely not found.
        ASSERT_FALSE(p.colonne.isEmpty()) << "series C has no table " << indice.toStdString();
        bool trovata = false;
        // For "5.5/1.1" just the 5.5 is searched for in KwMax; the low-speed power is not looked
        // up. The small tolerance avoids relying on exact equality between a number parsed from
        // text and one read from the table.
        for (const QVariant& v : p.ValoriColonna(QStringLiteral("KwMax")))
            trovata |= std::abs(v.toDouble() - potenze.section(QLatin1Char('/'), 0, 0).toDouble()) < 1e-9;
        EXPECT_TRUE(trovata) << indice.toStdString() << " has no KwMax " << potenze.toStdString();
    }
}

TEST(AltriDatabase, FattoriDiServizioGrigliaCompleta)
{
    const TabellaLetta t = LeggiTabella(File(QStringLiteral("Generale.mdb")), QStringLiteral("Fatt_App"));
    // Key is (K, Ore), value the (Avv_ore, F_A) pairs in the order they were read. That order is
    // kept because the checks below require the rows to be stored ascending.
    std::map<std::pair<int, int>, std::vector<std::pair<double, double>>> griglia;
    for (size_t r = 0; r < t.righe.size(); ++r)
        griglia[{t.Valore(r, QStringLiteral("K")).toInt(), t.Valore(r, QStringLiteral("Ore")).toInt()}].push_back(
            {t.Valore(r, QStringLiteral("Avv_ore")).toDouble(), t.Valore(r, QStringLiteral("F_A")).toDouble()});
    // Three values of K times three of Ore. Together with the four rows required per cell below,
    // this fixes the table at 36 rows with no key outside the grid.
    ASSERT_EQ(griglia.size(), 9u);
    for (int k : {0, 1, 2})
        for (int ore : {8, 16, 24}) {
            // operator[] creates an empty cell for an absent key, which the size check on the next
            // line then catches. The reference stays valid through the later lookups because a
            // std::map does not move its elements.
            const auto& righe = griglia[{k, ore}];
            ASSERT_EQ(righe.size(), 4u) << k << " " << ore;
            for (size_t i = 1; i < righe.size(); ++i) {
                // Strictly ascending in both values: two equal starts per hour, or two equal
                // factors in neighbouring rows, fail.
                EXPECT_GT(righe[i].first, righe[i - 1].first);
                EXPECT_GT(righe[i].second, righe[i - 1].second);
            }
            // Heavier loads and longer days never need a smaller factor.
            if (k > 0) {
                // Compares the first row of this cell with the same hours one K lower. That cell
                // was visited earlier in the loops and is known to have four rows, so index 0
                // exists. The outer parentheses keep the comma in the braces from splitting the
                // macro's arguments.
                EXPECT_GT(righe[0].second, (griglia[{k - 1, ore}][0].second));
            }
            if (ore > 8) {
                // The same comparison along the hours, which go up in steps of 8: cell (1, 16) is
                // checked against (1, 8) here and against (0, 16) above.
                EXPECT_GT(righe[0].second, (griglia[{k, ore - 8}][0].second));
            }
        }
}

TEST(AltriDatabase, FormeCorrelateSenzaAmbiguita)
{
    const TabellaLetta t = LeggiTabella(File(QStringLiteral("RelazioniForme.mdb")), QStringLiteral("Forme"));
    bool chiaveConFlangia = false, conOpzioni = false, nulla = false;
    for (const QString& colonna : t.colonne) {
        // Started afresh for each column: a form may appear in several columns, but within one
        // column it must be unique, since it serves there as the key of the search. Nulls are
        // skipped below and may repeat.
        QSet<QString> visti;
        for (const QVariant& v : t.ValoriColonna(colonna)) {
            nulla |= v.isNull();
            if (v.isNull())
                continue;
            EXPECT_FALSE(visti.contains(v.toString())) << "two answers for " << v.toString().toStdString();
            visti.insert(v.toString());
            conOpzioni |= v.toString().contains(QLatin1Char('-'));
        }
        // Evaluated after the column has been read through, because visti must already hold all
        // its values. Only Serie_C can set this flag.
        chiaveConFlangia |= colonna == QLatin1String("Serie_C") && visti.contains(QStringLiteral("FUP"));
    }
    EXPECT_TRUE(chiaveConFlangia);
    EXPECT_TRUE(conOpzioni);
    EXPECT_TRUE(nulla);
}

TEST(AltriDatabase, ReleaseDelCatalogo)
{
    const TabellaLetta t = LeggiTabella(File(QStringLiteral("Upgrade.mdb")), QStringLiteral("Versione"));
    ASSERT_EQ(t.righe.size(), 1u);
    // Compared as text, so "2" or "2.00" would not match although the number is the same.
    EXPECT_EQ(t.Valore(0, QStringLiteral("Release")).toString(), QStringLiteral("2.0"));
    const TabellaLetta info = LeggiTabella(File(QStringLiteral("Applicazioni.mdb")), QStringLiteral("Informazioni"));
    ASSERT_EQ(info.righe.size(), 1u);
    EXPECT_EQ(info.Valore(0, QStringLiteral("Info")).toString(), QStringLiteral("PATH"));
}

TEST(AltriDatabase, RubricaConICasiParticolari)
{
    const TabellaLetta t = LeggiTabella(File(QStringLiteral("DataClienti.mdb")), QStringLiteral("Informazioni"));
    ASSERT_GE(t.righe.size(), 3u);
    ASSERT_LE(t.righe.size(), 6u);
    // Each flag stands for a kind of entry that at least one row must supply; a single row may
    // supply several.
    bool apostrofo = false, accenti = false, lungo = false, campiVuoti = false;
    for (size_t r = 0; r < t.righe.size(); ++r) {
        const QString nome = t.Valore(r, QStringLiteral("Identificativo")).toString();
        EXPECT_EQ(nome, t.Valore(r, QStringLiteral("Nome")).toString()) << "the editor stores the name as the key";
        // A name with an apostrophe matters because that character ends an SQL string literal
        // unless it is doubled.
        apostrofo |= nome == QLatin1String("L'Officina Meccanica");
        // The two code points are u with diaeresis and e with acute accent; either one is enough.
        accenti |= nome.contains(QChar(0xFC)) || nome.contains(QChar(0xE9));
        lungo |= nome.size() > 60;
        // Both fields must be null in the same row, and null is meant here, not an empty string.
        campiVuoti |= t.Valore(r, QStringLiteral("Via")).isNull() && t.Valore(r, QStringLiteral("Tel")).isNull();
    }
    EXPECT_TRUE(apostrofo);
    EXPECT_TRUE(accenti);
    EXPECT_TRUE(lungo);
    EXPECT_TRUE(campiVuoti);
}

// The key is unique without regard to case, as names are compared everywhere: storing
// a name that differs from an existing one only in case is refused.
TEST(AltriDatabase, RubricaRifiutaUnNomeGiaPresente)
{
    QTemporaryDir dir;
    // The inserts go to a copy, so the sample catalogue that the other tests read stays unchanged.
    // The copy disappears with dir at the end of the test.
    const QString copia = CopiaInTemporanea(dir, File(QStringLiteral("DataClienti.mdb")));
    for (const char* nome : {"Zirlago Trasmissioni S.r.l.", "ZIRLAGO TRASMISSIONI S.R.L."}) {
        // EseguiSu returns the error text, so a non-empty result means the insert was refused.
        // Both %1 markers are filled by the single arg() call, giving the key and the name the
        // same value.
        EXPECT_FALSE(EseguiSu(copia, QStringLiteral("INSERT INTO Informazioni (Identificativo, Nome) VALUES ('%1', '%1')")
                                         .arg(QLatin1String(nome)))
                         .isEmpty())
            << nome;
    }
    // Clashes with the stored "Condizioni standard", which shows that the notes table has the same
    // case-blind key.
    EXPECT_FALSE(EseguiSu(copia, QStringLiteral("INSERT INTO NoteIniziali VALUES ('condizioni STANDARD', 'x.txt')")).isEmpty());
    // The counter-check: a new name goes in without error, so the refusals above come from the key
    // and not from a copy that cannot be written.
    EXPECT_EQ(EseguiSu(copia, QStringLiteral("INSERT INTO Informazioni (Identificativo) VALUES ('Nuovo cliente')")), QString());
}

TEST(AltriDatabase, NoteInizialiEFileDelleNote)
{
    const TabellaLetta t = LeggiTabella(File(QStringLiteral("DataClienti.mdb")), QStringLiteral("NoteIniziali"));
    // Keyed by note name, so the count checked below is of distinct notes, and the later checks
    // can fetch a file by the name of its note.
    std::map<QString, QString> file;
    for (size_t r = 0; r < t.righe.size(); ++r) {
        const QString nome = t.Valore(r, QStringLiteral("Identificativo")).toString();
        file[nome] = t.Valore(r, QStringLiteral("NomeFile")).toString();
        EXPECT_EQ(file[nome], nome + QStringLiteral(".txt"));
        // Complete: every note a user can pick opens.
        EXPECT_TRUE(QFile::exists(File(file[nome]))) << "no file for the note " << nome.toStdString();
    }
    EXPECT_GE(file.size(), 5u);
    // A file that cannot be opened gives a marker text instead of empty bytes. Otherwise a missing
    // file for "Nota vuota" would look the same as the empty note that is expected.
    auto leggi = [](const QString& nome) {
        QFile f(File(nome));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    };
    // The cover prints a note line in pieces of 90 characters cut wherever they fall: a
    // note as its author writes it keeps every line within one piece, so no word or
    // full stop of the sample notes is carried alone onto the next line.
    for (const auto& [nome, nomeFile] : file) {
        const QByteArray byte = leggi(nomeFile);
        QString testo = QString::fromUtf8(byte);
        // Bytes that are not valid UTF-8 decode to the replacement character, which is the sign to
        // fall back to Latin-1. Decoding first matters for the limit below, which counts
        // characters: an accented letter takes two bytes in UTF-8 but one place on the line.
        if (testo.contains(QChar::ReplacementCharacter))
            testo = QString::fromLatin1(byte);
        // Exactly 90 characters still pass. A bare LF does not split, so text on both sides of it
        // would be counted as one line.
        for (const QString& riga : testo.split(QStringLiteral("\r\n")))
            EXPECT_LE(riga.size(), 90) << nome.toStdString() << ": " << riga.toStdString();
    }
    const QByteArray standard = leggi(file[QStringLiteral("Condizioni standard")]);
    EXPECT_TRUE(standard.contains("Pagamento"));
    EXPECT_TRUE(standard.contains("\r\n"));
    QByteArray senzaCrLf = standard;
    // replace() changes the array itself, hence the copy. Once the CR LF pairs are gone, any LF
    // left over stood alone.
    EXPECT_FALSE(senzaCrLf.replace("\r\n", "").contains('\n')) << "every line ends in CR LF";

    EXPECT_EQ(leggi(file[QStringLiteral("Offerta dettagliata")]).count("\r\n"), 45);
    EXPECT_EQ(leggi(file[QStringLiteral("Nota vuota")]), QByteArray());

    // Written by the old system in its code page: not UTF-8, readable as Windows-1252.
    const QByteArray vecchia = leggi(file[QStringLiteral("Nota dell'ufficio tecnico")]);
    EXPECT_TRUE(QString::fromUtf8(vecchia).contains(QChar::ReplacementCharacter));
    // Latin-1 is enough to read this note: it differs from Windows-1252 only in the range 0x80 to
    // 0x9F, and the accented u is 0xF9 in both.
    EXPECT_TRUE(QString::fromLatin1(vecchia).contains(QStringLiteral("pi\u00f9 alte")));
}

// The forms an application or a correspondence hands to a series must be forms that
// series offers (its output-picture tables list them).
TEST(AltriDatabase, FormeDelleApplicazioniOffertDalleSerie)
{
    // The keys double as column name endings further down: "KZ" gives SerieKZ in the sub-type
    // tables and Serie_KZ in Forme. They must therefore match the column spelling, not the file
    // name.
    std::map<QString, QString> fileSerie;
    for (const char* s : {"A", "C", "F", "S"})
        fileSerie[QLatin1String(s)] = QStringLiteral("Lunardestro") + QLatin1String(s) + QStringLiteral(".mdb");
    // Kept out of the loop because this file name has its series in lower case, which matters on
    // file systems that distinguish case.
    fileSerie[QStringLiteral("KZ")] = QStringLiteral("Lunardestrokz.mdb");
    std::map<QString, QSet<QString>> offerte;
    for (const auto& [serie, nome] : fileSerie) {
        const TabellaLetta t = LeggiTabella(File(nome), serie == QLatin1String("KZ") ? QStringLiteral("Bmp_KZ")
                                                                                       : QStringLiteral("BMP_OUT"));
        // Fatal, because for the lettered series the forms are taken from the second column by
        // position. Only the KZ table is read through a column name.
        ASSERT_GE(t.colonne.size(), 2u) << nome.toStdString() << " has no output pictures";
        const int c = serie == QLatin1String("KZ") ? t.Colonna(QStringLiteral("Uscita")) : 1;
        for (const auto& r : t.righe)
            offerte[serie].insert(r.at(c).toString());
    }
    // Checks each form of a slash-separated list on its own: "X/Y" needs both X and Y among the
    // offered ones. Empty parts are dropped, so a null or empty cell means no form for that series
    // and passes.
    auto controlla = [&](const QString& serie, const QString& forme, const std::string& dove) {
        for (const QString& f : forme.split(QLatin1Char('/'), Qt::SkipEmptyParts))
            EXPECT_TRUE(offerte[serie].contains(f)) << dove << ": series " << serie.toStdString() << " has no form "
                                                    << f.toStdString();
    };
    const QString applicazioni = File(QStringLiteral("Applicazioni.mdb"));
    for (const auto& [tabella, codici] : Sottotipi()) {
        const TabellaLetta t = LeggiTabella(applicazioni, QLatin1String(tabella));
        for (size_t r = 0; r < t.righe.size(); ++r)
            for (const auto& [serie, nome] : fileSerie)
                controlla(serie, t.Valore(r, QStringLiteral("Serie") + serie).toString(), tabella);
    }
    const TabellaLetta forme = LeggiTabella(File(QStringLiteral("RelazioniForme.mdb")), QStringLiteral("Forme"));
    for (size_t r = 0; r < forme.righe.size(); ++r)
        for (const auto& [serie, nome] : fileSerie) {
            // Options after a dash are cut off before the lookup, so "ABC-x" is searched for as
            // "ABC". The exemption below is narrow: it applies to Serie_C values of exactly three
            // characters beginning with F, such as "FUP", and the same text in another series
            // column is still checked.
            const QString v = forme.Valore(r, QStringLiteral("Serie_") + serie).toString();
            // A key with "F" in front is matched only, never handed to a series.
            if (!(serie == QLatin1String("C") && v.startsWith(QLatin1Char('F')) && v.size() == 3))
                controlla(serie, v.section(QLatin1Char('-'), 0, 0), "Forme");
        }
}

} // namespace
