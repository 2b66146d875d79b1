#pragma once

#include <QDir>
#include <QString>
#include <QTemporaryDir>

#include "common/test_support.h"
#include "drawings/drawing_variables.h"
#include "drawings/metafile_class.h"
#include "foundation/connections.h"
#include "foundation/environment.h"
#include "selection_state/records.h"
#include "series_support.h"

// A test that fills the sample catalogue's drawings through the program's own code: the
// data folder on the catalogue as built (only read), the program's folder, where the
// filled drawings go, a temporary one, "." as the decimal mark and the motors' database
// named (the test connects it). When the test ends, however it ends, the connections
// are closed and the selection, the drawing variables and the folders are set back.
struct DisegniInProva {
    ServiziRegistrati servizi{Risposta::No};
    QTemporaryDir programma;
    const QString dati = PathDati, prog = PathProgramma, separatore = SeparatoreDecimale;

    DisegniInProva()
    {
        PathDati = CartellaCatalogo() + QLatin1Char('/');
        PathProgramma = programma.path() + QLatin1Char('/');
        SeparatoreDecimale = QStringLiteral(".");
        QDir().mkpath(CartellaDisegniTemporanei());
        DBMotori.SetDataBaseName(FileMotori());
    }
    ~DisegniInProva()
    {
        DBSerie.Scollega();
        DBMotori.Scollega();
        TabellaVariabiliWmf.clear();
        StatoSelezione = {};
        SelezioneCorrente = {};
        ConfigMotore = {};
        PathDati = dati;
        PathProgramma = prog;
        SeparatoreDecimale = separatore;
    }
    DisegniInProva(const DisegniInProva&) = delete;
    DisegniInProva& operator=(const DisegniInProva&) = delete;
};
