#pragma once

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QString>
#include <QTemporaryDir>

#include <algorithm>

#include "common/test_support.h"
#include "drawings/dimension_drawings.h"
#include "drawings/drawing_variables.h"
#include "drawings/metafile_class.h"
#include "drawings/wmf_file.h"
#include "drawings/wmf_painter.h"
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

// Paints part `n` of the drawing just filled into the PNG `file`, 1300 pixels wide, for
// looking at what a test filled (nothing for a part without its placeable header).
inline void ParteInPng(int n, const QString& file)
{
    const std::optional<FileWmf> parte = LeggiFileWmf(FileParteDisegno(n));
    if (!parte || !parte->aldus)
        return;
    const IntestazioneAldus& a = *parte->aldus;
    const int altezza = 1300 * (a.basso - a.alto) / std::max(1, a.destra - a.sinistra);
    QImage immagine(1300, altezza, QImage::Format_RGB32);
    immagine.fill(Qt::white);
    QPainter pittore(&immagine);
    DisegnaFileWmf(pittore, FileParteDisegno(n), QRectF(0, 0, 1300, altezza));
    pittore.end();
    immagine.save(file);
}
