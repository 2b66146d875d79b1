// The data panels under the product grids with the longest designation of each series
// (largest size and power, longest form, one- and two-speed motors), and the DXF
// viewer's buttons, in Italian, English, French and German: every text must be read
// whole (see common/fit_check.h).
#include "common/fit_check.h"
#include "common/language_check.h"
#include "common/program_fixture.h"
#include "common/window_input.h"
#include "languages.h"
#include "registration.h"

#include "drawings/ui/dxf_window.h"
#include "foundation/environment.h"
#include "foundation/numbers.h"
#include "foundation/ui/clickable_label.h"
#include "selection_wizard/grid_model.h"
#include "selection_wizard/wizard_globals.h"
#include "selection_wizard/ui/wizard_window.h"
#include "startup/ui/main_frame.h"
#include "startup/ui/start_screen.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPointer>
#include <QRadioButton>
#include <QTableView>

#include <initializer_list>
#include <tuple>

namespace {

// The text of the first of these columns the grid has in row `r`.
QString TestoColonna(const ModelloGriglia& g, int r, std::initializer_list<QString> nomi)
{
    for (const QString& nome : nomi)
        if (const int c = g.PosizionaColonna(nome); c >= 0)
            return g.Testo(r, c).trimmed();
    return {};
}

// The grid row with the longest designation the panel can show: the longest type
// ("KZR 185_" before "KZ 150_"), then the largest size of that length, then the
// longest motor, then the longest texts together.
int RigaPiuLunga(const ModelloGriglia& g, const QString& serie)
{
    const auto chiave = [&g, &serie](int r) {
        const QString tipo = TestoColonna(g, r, {QStringLiteral("size"), serie + QLatin1Char('1'), serie});
        const QString motore = TestoColonna(g, r, {QStringLiteral("Motpam"), QStringLiteral("Motcom")});
        qsizetype tutti = 0;
        for (int c = 0; c < g.columnCount(); ++c)
            tutti += g.Testo(r, c).size();
        return std::make_tuple(tipo.size(), tipo, motore.size(), tutti);
    };
    int migliore = 0;
    for (int r = 1; r <= g.Righe(); ++r)
        if (migliore == 0 || chiave(r) > chiave(migliore))
            migliore = r;
    return migliore;
}

// The primary selection's row of a panel, to name the case in a failure.
QString Designazione(QWidget* pannello, const char* riga)
{
    const auto* l = pannello->findChild<QLabel*>(QLatin1String(riga));
    return l ? QStringLiteral(" (") + l->text().simplified() + QLatin1Char(')') : QString();
}

void ScegliRiga(QTableView* griglia, int riga)
{
    const QModelIndex i = griglia->model()->index(riga - 1, 0);
    griglia->setCurrentIndex(i);
    Q_EMIT griglia->clicked(i);
}

} // namespace

class PannelliLeggibili : public ProgrammaInLingua {
protected:
    void Leggi(const QString& dove, QWidget* finestra)
    {
        QApplication::processEvents();
        FotografaSchermo(QString::fromLatin1(GetParam().sigla) + QLatin1Char(' ') + dove,
                         finestra->isWindow() ? finestra : frame.get());
        const std::vector<TestoNonLeggibile> d = TestiNonLeggibili(finestra);
        EXPECT_TRUE(d.empty()) << d.size() << " texts cannot be read whole:"
                               << DescriviTestiNonLeggibili(dove, QString::fromLatin1(GetParam().sigla), d).toStdString();
        const std::vector<TestoInAltraLingua> estranei = TestiInAltraLingua(finestra, GetParam().codice);
        EXPECT_TRUE(estranei.empty()) << estranei.size() << " texts in another language:"
                                      << DescriviTestiInAltraLingua(dove, QString::fromLatin1(GetParam().sigla), estranei)
                                             .toStdString();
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
        // The gearmotors of the input kind with the longer types (IEC adapter), with one
        // speed and with two (three more columns), then the gear units.
        for (int polarita : {0, 1}) {
            bool letto = false;
            for (int tipo : {2, 1}) {
                if (letto || !f->Command8[tipo]->isVisibleTo(f))
                    continue;
                // The largest power the list offers: only the largest sizes take it.
                Clic(f->Command8[tipo]);
                f->Option1[polarita]->click();
                const QString potenza = f->ComboPotenze->itemText(f->ComboPotenze->count() - 1);
                // 40 min^-1, or the end of the range the power offers nearest to it.
                Scegli(f->ComboPotenze, f->ComboPotenze->count() - 1);
                Digita(f->Text_FA, QStringLiteral("1.0"));
                const QString n2 = GiriUscitaMassimi > 0 && GiriUscitaMassimi < 40 ? TestoNumero(GiriUscitaMassimi)
                                   : GiriUscitaMinimi > 40                         ? TestoNumero(GiriUscitaMinimi)
                                                                                   : QStringLiteral("40");
                Motoriduttore(f, tipo, polarita, potenza, QStringLiteral("1.0"), n2);
                if (f->Scheda() != Form1::SchedaMotoriduttori)
                    continue;
                ScegliRiga(f->MSFlexGrid1,
                           RigaPiuLunga(f->Procedura().GrigliaMotoriduttori(), QLatin1String(codice)));
                FormaPiuLunga(f);
                Leggi(s + QStringLiteral(" gearmotor data panel") + Designazione(f->FrameDati, "Label11"),
                      f->FrameDati);
                Clic(f->Image7[static_cast<size_t>(f->Scheda())]);
                letto = true;
            }
            EXPECT_TRUE(letto || polarita != 0) << codice << ": no gearmotor list";
        }
        f->Option1[0]->click();
        ASSERT_TRUE(finestra);
        Clic(f->Command8[3]);
        f->Option3[1]->click();
        f->Option4[1]->click();
        Clic(f->Image6[0]);
        ASSERT_EQ(f->Scheda(), Form1::SchedaRiduttori) << codice;
        ScegliRiga(f->MSFlexGrid2, RigaPiuLunga(f->Procedura().GrigliaRiduttori(), QLatin1String(codice)));
        FormaPiuLunga(f);
        Leggi(s + QStringLiteral(" gear-unit data panel") + Designazione(f->FrameDatiPAM_HS, "LabelPAM2"),
              f->FrameDatiPAM_HS);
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
