/*
 * Prepares and drives the quick selection for the tests. Catalogue databases are copied on first
 * request and the copies shared by the whole program, so what a test writes into one stays there
 * for later tests. SetUp connects the motor and language databases, Apri then connects a series
 * and loads a fresh cascade, and the choosing helpers act on that cascade in list order. TearDown
 * disconnects whatever is still connected.
 */
#include "fixture.h"

#include "foundation/connections.h"
#include "foundation/environment.h"
#include "selection_state/records.h"

#include <QDir>
#include <QTemporaryDir>

#include <map>


QStringList Testi(std::initializer_list<const char*> testi)
{
    QStringList l;
    for (const char* t : testi)
        l << QString::fromUtf8(t);
    return l;
}

QString CopiaCatalogo(const QString& nome)
{
    static QTemporaryDir cartella;
    static std::map<QString, QString> copie;
    auto it = copie.find(nome);
    // Looked up first because the argument of emplace would copy the file again even for a name
    // already held.
    if (it == copie.end())
        it = copie.emplace(nome, CopiaInTemporanea(cartella, QDir(CartellaCatalogo()).filePath(nome))).first;
    return it->second;
}

QString FileSerie(const QString& serie)
{
    return CopiaCatalogo(serie == QLatin1String("KZ") ? QStringLiteral("Lunardestrokz.mdb")
                                                     : QLatin1String("Lunardestro") + serie + QLatin1String(".mdb"));
}

void ProvaVeloce::SetUp()
{
    ResetStatoGlobaleSelezione();
    SeparatoreDecimale = QStringLiteral(".");
    LinguaCorrente = LinguaItaliano;
    for (auto [db, nome] : {std::pair{&DBMotori, "Motori.mdb"}, std::pair{&DBLingue, "Lingue.mdb"}}) {
        db->SetDataBaseName(CopiaCatalogo(QString::fromLatin1(nome)));
        // Collega answers -1 on success.
        ASSERT_EQ(db->Collega(), -1) << nome;
    }
}

void ProvaVeloce::TearDown()
{
    // A test may have disconnected one itself or never opened a series, hence the check on each.
    for (CLasseDataBase* db : {&DBSerie, &DBMotori, &DBLingue})
        if (db->Collegato())
            db->Scollega();
}

void ProvaVeloce::Apri(const QString& serie)
{
    DBSerie.SetDataBaseName(FileSerie(serie));
    ASSERT_EQ(DBSerie.Collega(), -1);
    StatoSelezione.Serie = serie;
    StatoSelezione.SelezioneGuidata = 0;
    // A new cascade, so a test that calls Apri in a loop carries no choice over.
    c_ = CascataVeloce();
    c_.Carica();
}

void ProvaVeloce::Scegli(int combo, const char* testo)
{
    EXPECT_TRUE(c_.ScegliTesto(combo, QString::fromUtf8(testo)))
        << "Combo" << combo << " has no " << testo << " in: "
        << c_.combo[static_cast<size_t>(combo)].voci.join(QStringLiteral(" | ")).toStdString();
}

void ProvaVeloce::FinoAllaPosizione(const char* ingresso)
{
    Apri(QStringLiteral("C"));
    Scegli(1, "412");
    Scegli(2, "UP");
    Scegli(4, "19.8");
    Scegli(5, ingresso);
    Scegli(7, "B3");
}

void ProvaVeloce::ScegliInizio(int combo, const char* inizio)
{
    const QStringList& voci = c_.combo[static_cast<size_t>(combo)].voci;
    for (int i = 0; i < voci.size(); ++i)
        if (voci[i].startsWith(QString::fromUtf8(inizio))) {
            // The choice may refill the lists behind `voci`, so the loop ends here.
            c_.Scegli(combo, i);
            return;
        }
    ADD_FAILURE() << "Combo" << combo << " has no entry beginning " << inizio << " in: "
                  << voci.join(QStringLiteral(" | ")).toStdString();
}

void CollegaProva(CLasseDataBase& db, const QString& cartella, const QString& nome, const QStringList& istruzioni)
{
    const QString file = QDir(cartella).filePath(nome);
    EseguiSql(file, istruzioni);
    // Disconnected before the name changes, so `db` can be reused.
    if (db.Collegato())
        db.Scollega();
    db.SetDataBaseName(file);
    ASSERT_EQ(db.Collega(), -1);
}
