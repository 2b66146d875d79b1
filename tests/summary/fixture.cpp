/*
 * Gives each list test a freshly started program and an empty working list, and puts that list's
 * global state back afterwards. Tests fill the list by writing the global selection records and
 * appending them as a row, then read the stored rows back through the working list's database
 * connection. Those records are process-wide, so each new selection overwrites the previous one.
 */
#include "fixture.h"

#include "selection_state/application_record.h"
#include "foundation/connections.h"
#include "foundation/navigation.h"
#include "selection_state/records.h"
#include "selection_state/snapshot.h"
#include "summary/saved_list_page.h"
#include "summary/summary_state.h"

#include <QDir>
#include <QFile>

void AmbienteRiassunto::SetUp()
{
    AmbienteAvvio::SetUp();
    ResetStatoGlobaleSelezione();
    ResetStatoApplicazione();
    RigaListaCorrente = 0;
    ModoStampaLista = 0;
    ModoStampaPrecedente = 0;
    RigheDaStampare.clear();
    FileListaCorrente.clear();
    ASSERT_TRUE(Main());
    // Assigned in place, so the fixture's `lista` reference stays bound to the same object.
    ListaSalvata() = ListaRiassunto();
}

void AmbienteRiassunto::TearDown()
{
    ListaSalvata() = ListaRiassunto();
    AmbienteAvvio::TearDown();
}

void AmbienteRiassunto::SelezioneDiProva(int numero, bool veloce)
{
    RecStatoSelezione& st = StatoSelezione;
    st.SelezioneGuidata = veloce ? 0 : -1;
    SelezioneDaApplicazione = 0;
    st.Serie = QStringLiteral("C");
    st.TipoIngresso = QStringLiteral("P");
    st.Polarita = QStringLiteral("2/4/6");
    st.FrequenzaRete = 50;
    st.Potenza = QStringLiteral("1.1");
    st.FormaUscita = QStringLiteral("UH");
    RecSelezione& r = RigheSelezione[1];
    r.Valida = -1;
    r.TipoForma = QStringLiteral("C412UH");
    // For numero 3 the torque is 103 and the designations end in " 3", which tells the rows apart.
    r.M2 = static_cast<float>(100 + numero);
    r.N2 = 30;
    r.Fs = 1.2f;
    SelezioneCorrente.DesignazioneRiduttore = QStringLiteral("C41 %1").arg(numero);
    SelezioneCorrente.DesignazioneMotore = QStringLiteral("HT71B4 %1").arg(numero);
    ConfigMotore.Esecuzione = QStringLiteral("Normale");
}

std::vector<QStringList> AmbienteRiassunto::RigheMemorizzate()
{
    std::vector<QStringList> righe;
    CLasseDataBase& db = DBSaveSelezioni;
    db.SetSQL(CLasseDataBase::CreaSQLOrderNODISTINCT(QStringLiteral("SaveSelezioni"), QStringLiteral("*"),
                                                     QStringLiteral("NumSelezione")));
    // A failed query and an empty list both give an empty vector.
    if (db.SQLEsegui() != -1 || db.SQLRows() == 0)
        return righe;
    const RecordsetPtr rs = db.SQLResult();
    for (rs->MoveFirst(); !rs->Eof(); rs->MoveNext()) {
        QStringList riga;
        for (int c = 0; c < rs->FieldCount(); ++c)
            riga << rs->Text(c);
        righe.push_back(riga);
    }
    db.SQLClose();
    return righe;
}

QString AmbienteRiassunto::CopiaLista(const QString& relativo)
{
    const QString copia = dir.filePath(QFileInfo(relativo).fileName());
    // QFile::copy does not overwrite, so an earlier copy has to go first.
    QFile::remove(copia);
    QFile::copy(QDir(CartellaCatalogo()).filePath(relativo), copia);
    // The copy inherits the source's permissions, and a read-only catalogue would leave it
    // unwritable.
    QFile(copia).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    return copia;
}

void AmbienteRiassunto::Riempi(int n)
{
    // Rows are appended: Riempi(2) then Riempi(1) leaves three, the last numbered from 1 again.
    for (int i = 1; i <= n; ++i) {
        SelezioneDiProva(i);
        ASSERT_TRUE(lista.AggiungiSelezioneCorrenteLista());
    }
}
