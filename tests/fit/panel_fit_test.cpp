// The data panels under the product grids with the longest designation of each series,
// and the DXF viewer's buttons, in Italian, English, French and German: every text must
// be read whole (see common/fit_check.h).
#include "common/fit_check.h"
#include "common/program_fixture.h"
#include "common/window_input.h"
#include "languages.h"
#include "registration.h"

#include "drawings/ui/dxf_window.h"
#include "foundation/environment.h"
#include "foundation/ui/clickable_label.h"
#include "selection_wizard/grid_model.h"
#include "selection_wizard/ui/wizard_window.h"
#include "startup/ui/main_frame.h"
#include "startup/ui/start_screen.h"

#include <QApplication>
#include <QGroupBox>
#include <QPointer>
#include <QRadioButton>
#include <QTableView>

namespace {

// The grid row whose texts are the longest together: the one with the longest type and
// motor, so the longest designation of the panel.
int RigaPiuLunga(const ModelloGriglia& g)
{
    int migliore = 0;
    qsizetype lunghezza = -1;
    for (int r = 1; r <= g.Righe(); ++r) {
        qsizetype l = 0;
        for (int c = 0; c < g.columnCount(); ++c)
            l += g.Testo(r, c).size();
        if (l > lunghezza) {
            lunghezza = l;
            migliore = r;
        }
    }
    return migliore;
}

void ScegliRiga(QTableView* griglia, int riga)
{
    const QModelIndex i = griglia->model()->index(riga - 1, 0);
    griglia->setCurrentIndex(i);
    Q_EMIT griglia->clicked(i);
}

} // namespace

class PannelliLeggibili : public ProgrammaAvviato, public ::testing::WithParamInterface<Lingua> {
protected:
    PannelliLeggibili() { dimensioniFrame = QSize(1280, 1024); }

    void SetUp() override
    {
        ProgrammaAvviato::SetUp();
        if (HasFatalFailure())
            return;
        Clic(frame->FormInizio()->Image3[GetParam().bandiera]);
        ASSERT_EQ(LinguaCorrente, GetParam().codice);
    }
    void Registra() override { RegistraSottosistemi(); }

    void Leggi(const QString& dove, QWidget* finestra)
    {
        QApplication::processEvents();
        FotografaSchermo(QString::fromLatin1(GetParam().sigla) + QLatin1Char(' ') + dove,
                         finestra->isWindow() ? finestra : frame.get());
        const std::vector<TestoNonLeggibile> d = TestiNonLeggibili(finestra);
        EXPECT_TRUE(d.empty()) << d.size() << " texts cannot be read whole:"
                               << DescriviTestiNonLeggibili(dove, QString::fromLatin1(GetParam().sigla), d).toStdString();
    }

    // The longest output form the list offers, chosen: its letters join the type.
    static void FormaPiuLunga(Form1* f)
    {
        EtichettaCliccabile* lunga = nullptr;
        for (EtichettaCliccabile* l : f->Label7)
            if (l && l->isVisibleTo(f) && l->isEnabled() && (!lunga || l->text().size() > lunga->text().size()))
                lunga = l;
        if (lunga)
            Clic(lunga);
    }
};

TEST_P(PannelliLeggibili, DataPanelsWithTheLongestDesignationOfEverySeries)
{
    const std::pair<int, const char*> serie[] = {{0, "KZ"}, {1, "C"}, {2, "S"}, {3, "A"}, {4, "F"}};
    for (const auto& [indice, codice] : serie) {
        const QString s = QStringLiteral("wizard %1").arg(QLatin1String(codice));
        Form1* f = Apri(indice);
        ASSERT_NE(f, nullptr) << codice;
        const QPointer<Form1> finestra(f);
        // The gearmotors of the input kind with the longer types (IEC adapter), then the gear units.
        for (int tipo : {2, 1}) {
            if (!f->Command8[tipo]->isVisibleTo(f))
                continue;
            Motoriduttore(f, tipo, 0, QStringLiteral("1.1"), QStringLiteral("1.2"), QStringLiteral("40"));
            if (f->Scheda() != Form1::SchedaMotoriduttori)
                continue;
            ScegliRiga(f->MSFlexGrid1, RigaPiuLunga(f->Procedura().GrigliaMotoriduttori()));
            FormaPiuLunga(f);
            Leggi(s + QStringLiteral(" gearmotor data panel"), f->FrameDati);
            break;
        }
        Clic(f->Image7[static_cast<size_t>(f->Scheda())]);
        ASSERT_TRUE(finestra);
        Clic(f->Command8[3]);
        f->Option3[1]->click();
        f->Option4[1]->click();
        Clic(f->Image6[0]);
        ASSERT_EQ(f->Scheda(), Form1::SchedaRiduttori) << codice;
        ScegliRiga(f->MSFlexGrid2, RigaPiuLunga(f->Procedura().GrigliaRiduttori()));
        FormaPiuLunga(f);
        Leggi(s + QStringLiteral(" gear-unit data panel"), f->FrameDatiPAM_HS);
        servizi.risposta = Risposta::Si;
        Clic(f->Image7[static_cast<size_t>(f->Scheda())]);
        if (finestra)
            Clic(f->Image7[0]);
        servizi.risposta = Risposta::No;
        Scarichi();
    }
}

TEST_P(PannelliLeggibili, DxfViewerButtons)
{
    ViewDXF w;
    w.show();
    Leggi(QStringLiteral("DXF viewer"), &w);
}

INSTANTIATE_TEST_SUITE_P(Lingue, PannelliLeggibili, ::testing::ValuesIn(Lingue),
                         [](const ::testing::TestParamInfo<Lingua>& i) { return std::string(i.param.sigla); });
