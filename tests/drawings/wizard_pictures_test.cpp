// The gearmotor picture of the gear selection window, driven through the window on
// the sample catalogue: the pictures of a committed unit, a change of output form,
// the refresh after a hover, the output forms by unit size, and the composed-drawings
// viewer kept current by the window.
#include "common/window_input.h"
#include "common/program_fixture.h"

#include "drawings/dimension_drawings.h"
#include "drawings/ui/composed_viewer.h"
#include "drawings/ui/drawing_picture.h"
#include "drawings/ui/drawings_registration.h"
#include "drawings/ui/wizard_pictures_ui.h"
#include "foundation/file_store.h"
#include "foundation/navigation.h"
#include "foundation/numbers.h"
#include "foundation/ui/clickable_label.h"
#include "startup/ui/main_frame.h"
#include "startup/ui/series_choice.h"
#include "startup/ui/start_screen.h"
#include "selection_state/records.h"
#include "selection_wizard/ui/wizard_extensions.h"
#include "selection_wizard/ui/wizard_registration.h"
#include "selection_wizard/ui/wizard_window.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTableView>

#include <algorithm>


namespace {

bool StessaImmagine(const QLabel* etichetta, const QString& file)
{
    const QPixmap atteso(file);
    return !atteso.isNull() && !etichetta->pixmap().isNull()
           && etichetta->pixmap().toImage().convertToFormat(QImage::Format_RGB32)
                  == atteso.toImage().convertToFormat(QImage::Format_RGB32);
}

int Etichetta(const std::array<EtichettaCliccabile*, 13>& etichette, const QString& caption)
{
    for (int i = 1; i <= 12; ++i)
        if (etichette[static_cast<size_t>(i)]->text() == caption)
            return i;
    return 0;
}

// The stages of the committed row as its type has them ("C412_" two, "C414_" four).
int StadiDelTipo()
{
    const QString tipo = RigheSelezione[1].Tipo.trimmed();
    return tipo.endsWith(u'_') && tipo.size() >= 2 && tipo.at(tipo.size() - 2).isDigit() ? tipo.at(tipo.size() - 2).digitValue() : 2;
}

// The input picture of the committed row: the nearest the catalogue draws (two or
// three stages), its tool tip telling the true count.
void VerificaStadi(Form1& f)
{
    const int stadi = StadiDelTipo();
    EXPECT_EQ(StatoSelezione.NumeroStadi, stadi) << RigheSelezione[1].Tipo.toStdString();
    EXPECT_TRUE(StatoSelezione.DisegnoIngresso.endsWith(QStringLiteral("IngressoP%1_C.bmp").arg(std::min(stadi, 3))))
        << StatoSelezione.DisegnoIngresso.toStdString();
    EXPECT_TRUE(StessaImmagine(f.Picture1, StatoSelezione.DisegnoIngresso));
    EXPECT_EQ(f.Picture1->toolTip(), QStringLiteral("%1 stadi").arg(stadi));
}

} // namespace

class ImmaginiSelezione : public ProgrammaAvviato {
protected:
    bool ConDisegni() const override { return true; }
    void Registra() override
    {
        RegistraSelezioneGuidata();
        RegistraDisegni();
    }
    void TearDown() override
    {
        ScaricaFormViewsWMF();
        for (const QString& c : {Comandi::MostraDisegniQuotati(), Comandi::ApriViewDXF()})
            RegistraComando(c, {});
        ProgrammaAvviato::TearDown();
    }
};

TEST_F(ImmaginiSelezione, TheCommittedUnitsPicturesFollowItsOutputForm)
{
    Form1* f = MotoriduttoreIec();
    ASSERT_EQ(f->Scheda(), Form1::SchedaMotoriduttori) << servizi.messaggi.join(u'\n').toStdString();
    ASSERT_FALSE(StatoSelezione.FormaUscita.isEmpty());

    // Output side of the chosen form, input side of the IEC motor for the row's stages.
    EXPECT_TRUE(StatoSelezione.DisegnoUscita.endsWith(QStringLiteral("C_") + StatoSelezione.FormaUscita + QStringLiteral(".bmp")))
        << StatoSelezione.DisegnoUscita.toStdString();
    EXPECT_TRUE(StessaImmagine(f->Picture2, StatoSelezione.DisegnoUscita));
    VerificaStadi(*f);
    const int scelta = Etichetta(f->Label7, StatoSelezione.FormaUscita);
    ASSERT_GT(scelta, 0);
    EXPECT_TRUE(EtichettaScelta(f->Label7[static_cast<size_t>(scelta)]));
    EXPECT_TRUE(EtichettaScelta(f->Label9[2]));
    EXPECT_FALSE(EtichettaScelta(f->Label9[1]));

    // Another output form: its picture.
    const int altra = Etichetta(f->Label7, QStringLiteral("UF"));
    ASSERT_GT(altra, 0);
    ASSERT_NE(altra, scelta);
    Clic(f->Label7[static_cast<size_t>(altra)]);
    EXPECT_EQ(StatoSelezione.FormaUscita, QStringLiteral("UF"));
    EXPECT_TRUE(StatoSelezione.DisegnoUscita.endsWith(QStringLiteral("C_UF.bmp")));
    // The list's refresh after a hover puts the committed picture and colours back.
    f->Picture2->setPixmap(QPixmap(f->Picture1->pixmap()));
    ColoraScelta(f->Label7[static_cast<size_t>(scelta)], true);
    f->RidisegnaUscita = -1;
    Estensioni().AggiornaDisegno(*f, Form1::SchedaMotoriduttori);
    EXPECT_EQ(f->RidisegnaUscita, 0);
    EXPECT_TRUE(StessaImmagine(f->Picture2, CercaFileBmpGif(StatoSelezione.DisegnoUscita)));
    EXPECT_TRUE(EtichettaScelta(f->Label7[static_cast<size_t>(altra)]));
    EXPECT_FALSE(EtichettaScelta(f->Label7[static_cast<size_t>(scelta)]));
    EXPECT_FALSE(f->Image4->isVisibleTo(f));   // series C has no additional picture
    EXPECT_TRUE(servizi.messaggi.isEmpty()) << servizi.messaggi.join(u'\n').toStdString();
}

// A four-stage unit ("C414_") is told four stages over the three-stage picture.
TEST_F(ImmaginiSelezione, AFourStageUnitShowsTheNearestPictureAndTellsItsStages)
{
    Form1* f = MotoriduttoreIec(1, QStringLiteral("5"));
    ASSERT_EQ(f->Scheda(), Form1::SchedaMotoriduttori) << servizi.messaggi.join(u'\n').toStdString();
    const ModelloGriglia& g = f->Procedura().GrigliaMotoriduttori();
    int trovata = 0;
    for (int r = 1; r <= g.Righe() && trovata == 0; ++r) {
        f->ImpostaGridBaner(r);
        if (StadiDelTipo() == 4)
            trovata = r;
    }
    ASSERT_GT(trovata, 0) << "no four-stage unit in " << g.Righe() << " rows";
    // With LUNAR_OFFERTA_CARTELLA set, the input picture and its tool tip are left there.
    if (const QString cartella = qEnvironmentVariable("LUNAR_OFFERTA_CARTELLA"); !cartella.isEmpty()) {
        const QImage figura = f->Picture1->grab().toImage();
        QImage immagine(std::max(figura.width(), 240), figura.height() + 24, QImage::Format_RGB32);
        immagine.fill(Qt::white);
        QPainter p(&immagine);
        p.drawText(4, 16, RigheSelezione[1].Tipo + QStringLiteral(" - tool tip: ") + f->Picture1->toolTip());
        p.drawImage(0, 24, figura);
        p.end();
        immagine.save(QDir(cartella).filePath(QStringLiteral("Stadi_%1.png").arg(RigheSelezione[1].Tipo.trimmed())));
    }
    VerificaStadi(*f);
    EXPECT_TRUE(servizi.messaggi.isEmpty()) << servizi.messaggi.join(u'\n').toStdString();
}

TEST_F(ImmaginiSelezione, AUnitTooLargeForTheChosenFormMovesTheChoiceToItsSubstitute)
{
    Form1* f = MotoriduttoreIec();
    ASSERT_EQ(f->Scheda(), Form1::SchedaMotoriduttori);
    // Form FC exists for sizes 20 to 50 and is replaced by UF beyond.
    const ModelloGriglia& g = f->Procedura().GrigliaMotoriduttori();
    const int colonna = g.PosizionaColonna(QStringLiteral("C1"));
    int piccola = 0, grande = 0;
    for (int r = 1; r <= g.Righe(); ++r) {
        const int grandezza = GrandezzaRiduttore(g.Testo(r, colonna)).toInt();
        if (grandezza <= 50 && piccola == 0)
            piccola = r;
        if (grandezza > 50 && grande == 0)
            grande = r;
    }
    ASSERT_GT(piccola, 0);
    ASSERT_GT(grande, 0);
    f->ImpostaGridBaner(piccola);
    const int fc = Etichetta(f->Label7, QStringLiteral("FC"));
    ASSERT_GT(fc, 0);
    ASSERT_TRUE(f->Label7[static_cast<size_t>(fc)]->isEnabled());
    Clic(f->Label7[static_cast<size_t>(fc)]);
    ASSERT_EQ(StatoSelezione.FormaUscita, QStringLiteral("FC"));

    f->ImpostaGridBaner(grande);
    EXPECT_EQ(StatoSelezione.FormaUscita, QStringLiteral("UF"));
    EXPECT_EQ(RigheSelezione[1].FormaUscita, QStringLiteral("UF"));
    EXPECT_FALSE(f->Label7[static_cast<size_t>(fc)]->isEnabled());
    EXPECT_FALSE(EtichettaScelta(f->Label7[static_cast<size_t>(fc)]));
    EXPECT_TRUE(EtichettaScelta(f->Label7[static_cast<size_t>(Etichetta(f->Label7, QStringLiteral("UF")))]));
    EXPECT_TRUE(StatoSelezione.DisegnoUscita.endsWith(QStringLiteral("C_UF.bmp")));
    EXPECT_TRUE(StessaImmagine(f->Picture2, StatoSelezione.DisegnoUscita));

    // Back to a small unit: FC can be chosen again.
    f->ImpostaGridBaner(piccola);
    EXPECT_TRUE(f->Label7[static_cast<size_t>(fc)]->isEnabled());
}

TEST_F(ImmaginiSelezione, TheOpenDrawingViewerFollowsTheWindowsChanges)
{
    Form1* f = MotoriduttoreIec();
    ASSERT_EQ(f->Scheda(), Form1::SchedaMotoriduttori);
    // Closed, the viewer costs nothing: no drawing is composed by the commits.
    EXPECT_FALSE(QFile::exists(FileParteDisegno(1)));

    ASSERT_TRUE(EseguiComando(Comandi::MostraDisegniQuotati(), QString()));
    FormViewsWMF* vista = FormViewsWMFCorrente();
    ASSERT_NE(vista, nullptr);
    EXPECT_TRUE(vista->isVisible());
    ASSERT_GT(UltimaParteDisegno, 0) << servizi.messaggi.join(u'\n').toStdString();

    // Another output form is committed and drawn again into the open viewer.
    QFile::remove(FileParteDisegno(1));
    Clic(f->Label7[static_cast<size_t>(Etichetta(f->Label7, QStringLiteral("UF")))]);
    EXPECT_EQ(StatoSelezione.FormaUscita, QStringLiteral("UF"));
    if (UltimaParteDisegno > 0) {
        EXPECT_TRUE(QFile::exists(FileParteDisegno(1)));
        EXPECT_TRUE(vista->Image[0]->isVisibleTo(vista));
    } else {
        EXPECT_FALSE(vista->Image[0]->isVisibleTo(vista));
    }
}

// The caption names the second selection of the list whose comparison is running: the
// gear-unit list's own flag, not the gearmotor list's box.
TEST_F(ImmaginiSelezione, TheViewersCaptionNamesTheSecondSelectionOfTheComparingList)
{
    Form1* f = MotoriduttoreIec();
    ASSERT_EQ(f->Scheda(), Form1::SchedaMotoriduttori);
    ASSERT_TRUE(EseguiComando(Comandi::MostraDisegniQuotati(), QString()));
    FormViewsWMF* vista = FormViewsWMFCorrente();
    ASSERT_NE(vista, nullptr);
    ASSERT_GT(UltimaParteDisegno, 0) << servizi.messaggi.join(u'\n').toStdString();
    RigheSelezione[2] = RigheSelezione[1];
    RigheSelezione[2].TipoForma = QStringLiteral("C632UH");
    RigheSelezione[2].Rapporto = 59.6F;
    RigheSelezione[2].AdattatoreIngresso = QStringLiteral("P90");
    RigheSelezione[2].Motore = QStringLiteral("HT90S4");
    RigheSelezione[2].FlangiaIec = QStringLiteral("90B5");

    f->CONFRONTA->setChecked(true);
    AttivaVisualizzazioneWMF(*f);
    EXPECT_EQ(vista->windowTitle(), QStringLiteral("LUNARDESTRO GROUP   C632UH 59.6 P90 HT90S4"));
    EXPECT_EQ(DidascaliaVisteDisegno(ConfrontoViste::Riduttori), QStringLiteral("C632UH 59.6 90B5"));
    EXPECT_EQ(DidascaliaVisteDisegno(ConfrontoViste::Nessuno), QString());

    struct Caso {
        const char* ingresso;
        bool confronta;
        qint16 confrontoPamHs;
        ConfrontoViste atteso;
    };
    const Caso casi[] = {
        {"S", true, -1, ConfrontoViste::Motoriduttori},
        {"P", false, -1, ConfrontoViste::Nessuno},
        {"PAM", true, 0, ConfrontoViste::Nessuno},
        {"PAM", false, -1, ConfrontoViste::Riduttori},
        {"HS", true, -1, ConfrontoViste::Riduttori},
    };
    const QString ingresso = StatoSelezione.TipoIngresso;
    for (const Caso& c : casi) {
        StatoSelezione.TipoIngresso = QString::fromLatin1(c.ingresso);
        f->CONFRONTA->setChecked(c.confronta);
        f->Procedura().ConfrontoPamHs = c.confrontoPamHs;
        EXPECT_EQ(ConfrontoInCorso(*f), c.atteso) << c.ingresso << ' ' << c.confronta << ' ' << c.confrontoPamHs;
    }
    StatoSelezione.TipoIngresso = ingresso;
    f->Procedura().ConfrontoPamHs = 0;
}
