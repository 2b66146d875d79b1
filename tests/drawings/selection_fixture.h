#pragma once

#include <QString>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <vector>

#include "common/test_support.h"

// Texts in failure messages as texts.
inline void PrintTo(const QString& testo, std::ostream* os)
{
    *os << '"' << testo.toStdString() << '"';
}

// A unit of the sample catalogue as a grid commit leaves it in row 1, with the
// choices the drawings read beside it.
struct UnitaProva {
    const char* serie;
    const char* ingresso;      // "S", "P", "PAM", "HS"
    const char* tipo;          // catalogue type as in the grid ("C413_", "KZR 150_")
    const char* forma;         // output form
    const char* motore = "";   // grid motor text ("HT80B4", "M3B4")
    const char* adattatore = "";
    const char* flangiaIec = "";
    const char* secondaForma = "";
    const char* flangia = "";
    const char* latiFlangia = "";
    const char* limitatore = "";
};

// Every test starts from a fresh program state on the sample catalogue: the data
// folder is the catalogue, the program folder (and so the temporary drawing folder)
// a new empty folder, the motor and language databases connected on copies.
class CatalogoDisegni : public ::testing::Test {
protected:
    static void SetUpTestSuite();
    static void TearDownTestSuite();
    void SetUp() override;
    void TearDown() override;

    // Makes the unit the current selection: connects its series on DBSerie, fills
    // StatoSelezione and row 1, then CaricaRigaSelezione(1).
    void Seleziona(const UnitaProva& unita);
    // The temporary drawing folder and a file in it.
    QString Tmp(const QString& nome = {}) const;
    // A gap of a catalogue in the suite's copy of a series database, for this test: the
    // rows that meet the condition are deleted (or changed by `istruzione`). DBSerie is
    // disconnected first; the rows come back when the test ends.
    void Lacuna(const char* serie, const char* tabella, const QString& condizione, const QString& istruzione = {});

    // How a drawing can be damaged: an entity that carries its layer past its tenth
    // line, or no layer table at all.
    enum class GuastoDxf { LayerOltreLaDecimaRiga, SenzaTabellaLayer };
    // A damaged copy of the catalogue drawing `sano` of a series, written as `nome` in the
    // program folder (where the program looks for a drawing after the data folder), so that
    // a row of DXF_File changed by Lacuna can name it. Returns its path.
    QString DisegnoGuasto(const char* serie, const QString& sano, GuastoDxf guasto, const QString& nome);

    ServiziRegistrati servizi_{Risposta::No};

private:
    std::vector<std::unique_ptr<LacunaTemporanea>> lacune_;
    QTemporaryDir programma_;
    QString pathDati_, pathProgramma_;
};

// The series database file of a code, as copied for the suite.
QString FileSerieProva(const QString& serie);
