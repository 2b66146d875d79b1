// The shared address book made unusable by another user after the start, met where the
// user reaches it ("Stampa Tutto" opens the composer, which reads the book): the user
// is told why, naming the entry and its owner, and offered the personal book as at the
// start; nothing offers to end the program, and the session goes on either way.
#include "common/quotation_fixture.h"

#include "common/other_user.h"

#include "foundation/connections.h"
#include "foundation/failure_report.h"
#include "foundation/language.h"
#include "foundation/tolerances.h"
#include "quotation/quotation_items.h"
#include "quotation/ui/composer_registration.h"
#include "quotation/ui/composer_window.h"
#include "startup/startup.h"
#include "summary/summary_state.h"

#include <QComboBox>
#include <QDir>
#include <QFile>

#include <sys/stat.h>

TEST_F(AmbienteOfferta, TheSharedBookUnusableMidSessionOffersThePersonalOneAndTheProgramGoesOn)
{
    RICHIEDI_ALTRO_UTENTE();
    const QString dati = CopiaCatalogo(QStringLiteral("Cat"), ConImmagini(), ConDisegni());
    ASSERT_TRUE(ScriviImpostazione(ChiavePathData(), dati));
    for (const Risposta risposta : {Risposta::Si, Risposta::No}) {
        SCOPED_TRACE(risposta == Risposta::Si ? "the personal book" : "no book");
        ChiudiDataBase();
        AzzeraSegnalazioni();
        ASSERT_TRUE(Avvia());
        const QString rubrica = DBClienti.DataBaseName();
        ASSERT_EQ(rubrica, dir.filePath(QStringLiteral("Talvex_support/DataClienti.mdb")));
        ASSERT_EQ(::chmod(QFile::encodeName(QFileInfo(rubrica).path()).constData(), 0777), 0);
        CaricaLista(QStringLiteral("Liste/Lista offerta.mdb"));
        ModoStampaLista = -1;
        ASSERT_TRUE(RipristinaSelezioneCaricata(1));
        // After the start, another user's pipe as the shared book's journal.
        const QString giornale = rubrica + QStringLiteral("-journal");
        ASSERT_TRUE(TuboAltrui(giornale));
        servizi.messaggi.clear();
        servizi.risposta = risposta;
        AutocomposizioneOfferta* w = nullptr;
        {
            const SbloccoTubo sblocco(giornale);
            w = ApriOfferta();
            EXPECT_FALSE(sblocco.Sbloccato());
        }
        ASSERT_NE(w, nullptr);
        ASSERT_EQ(servizi.messaggi.size(), 1) << servizi.messaggi.join(u'|').toStdString();
        const QString& detto = servizi.messaggi[0];
        EXPECT_TRUE(detto.contains(QStringLiteral("\"%1\"").arg(QDir::toNativeSeparators(giornale)))) << detto.toStdString();
        EXPECT_TRUE(detto.contains(QStringLiteral("\"nobody\""))) << detto.toStdString();
        EXPECT_FALSE(detto.contains(DomandaInterruzione())) << detto.toStdString();
        EXPECT_EQ(servizi.terminazioni, 0);
        if (risposta == Risposta::Si) {
            // The personal book serves the composer at once.
            EXPECT_TRUE(DBClienti.Collegato());
            EXPECT_NE(DBClienti.DataBaseName(), rubrica);
            EXPECT_GT(w->Combo1->count(), 0);
        } else {
            EXPECT_FALSE(DBClienti.Collegato());
            EXPECT_EQ(w->Combo1->count(), 0);
        }
        delete w;
        ASSERT_TRUE(QFile::remove(giornale));
    }
}

// Any other failure of the book met there (here: its connection closed under it) is told
// with its cause and OK alone: a hasty Return does not end the program.
TEST_F(AmbienteOfferta, AnyOtherBookFailureMidSessionIsToldWithoutOfferingToEndTheProgram)
{
    CaricaLista(QStringLiteral("Liste/Lista offerta.mdb"));
    ModoStampaLista = -1;
    ASSERT_TRUE(RipristinaSelezioneCaricata(1));
    ASSERT_EQ(DBClienti.Scollega(), -1);
    servizi.messaggi.clear();
    servizi.risposta = Risposta::Si;
    AutocomposizioneOfferta* w = ApriOfferta();
    ASSERT_NE(w, nullptr);
    ASSERT_FALSE(servizi.messaggi.isEmpty());
    for (const QString& m : std::as_const(servizi.messaggi))
        EXPECT_FALSE(m.contains(DomandaInterruzione())) << m.toStdString();
    EXPECT_EQ(servizi.terminazioni, 0);
    delete w;
    ApriDBClienti();
}
