#include "fixture.h"

#include "application_sizing/application_record.h"
#include "foundation/connections.h"
#include "foundation/environment.h"
#include "startup/startup.h"
#include "selection_state/records.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <memory>

namespace {

std::unique_ptr<QTemporaryDir>& Copia()
{
    static std::unique_ptr<QTemporaryDir> dir;
    return dir;
}

} // namespace

void CatalogoApplicazioni::SetUpTestSuite()
{
    Copia() = std::make_unique<QTemporaryDir>();
    const QDir origine(CartellaCatalogo());
    for (const QString& file : origine.entryList({QStringLiteral("*.mdb")}, QDir::Files)) {
        const QString copia = Copia()->filePath(file);
        QFile::copy(origine.filePath(file), copia);
        QFile(copia).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    }
}

void CatalogoApplicazioni::TearDownTestSuite()
{
    Copia().reset();
}

QString CatalogoApplicazioni::Cartella()
{
    return Copia()->path() + QLatin1Char('/');
}

void CatalogoApplicazioni::SetUp()
{
    ChiudiDataBase();
    ResetStatoGlobaleSelezione();
    ResetStatoApplicazione();
    PathDataBase = PathDati = ImpostazionePathData = Cartella();
    PathProgramma = Cartella();
    SeparatoreDecimale = QStringLiteral(".");
    LinguaCorrente = LinguaItaliano;
    ApriDBApplicazioni();
    ApriDBLingue();
    ASSERT_TRUE(DBApplicazioni.Collegato());
    ASSERT_TRUE(DBLingue.Collegato());
}

void CatalogoApplicazioni::TearDown()
{
    ChiudiDataBase();
}

std::array<qint16, 5> FlagCorrenti()
{
    return {SerieAbilitataC, SerieAbilitataS, SerieAbilitataF, SerieAbilitataKZ, SerieAbilitataA};
}
