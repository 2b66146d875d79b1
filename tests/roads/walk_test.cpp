// A gearmotor of every series walked as a user walks it, in the program's languages:
// the grid, the options tab, the motor tab, the dimension drawing, the DXF drawing and
// the summary. Nothing the user meets may be empty (a caption, a value, a picture, a
// drawing) or contradict the selection (a price or a weight of 0).
#include "roads_fixture.h"

#include "application_sizing/ui/application_registration.h"
#include "application_sizing/ui/application_window.h"
#include "data_panel/ui/data_panel_window.h"
#include "drawings/ui/composed_viewer.h"
#include "drawings/ui/drawing_picture.h"
#include "drawings/ui/dxf_view.h"
#include "drawings/ui/dxf_window.h"
#include "foundation/ui/clickable_label.h"
#include "selection_state/records.h"
#include "selection_wizard/ui/wizard_registration.h"
#include "startup/ui/start_screen.h"
#include "summary/saved_list_page.h"
#include "summary/summary_state.h"
#include "summary/ui/summary_registration.h"
#include "summary/ui/summary_window.h"

#include <algorithm>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <QRegularExpression>

namespace {

struct Serie {
    const char* nome;
    int immagine;   // index of the series' picture in the series choice window
};

struct Giro {
    Serie serie;
    int bandiera;   // flag of the start screen: 0 it, 1 en, 2 de, 3 fr
    const char* lingua;
};

void PrintTo(const Giro& g, std::ostream* os)
{
    *os << g.serie.nome << '_' << g.lingua;
}

} // namespace

class GiroUtente : public StradeProgramma, public ::testing::WithParamInterface<Giro> {
protected:
    void SetUp() override
    {
        StradeProgramma::SetUp();
        // The DXF archives beside the drawing archives the fixture copies.
        const QString dxf = QStringLiteral("Disegni/DXF/");
        QDir().mkpath(catalogo + dxf);
        for (const QString& nome : QDir(CartellaCatalogo() + u'/' + dxf).entryList(QDir::Files))
            QFile::copy(CartellaCatalogo() + u'/' + dxf + nome, catalogo + dxf + nome);
    }
    // With LUNAR_SCHERMATE naming a folder, what the user sees goes there.
    QString Cartella() const { return QString::fromLocal8Bit(qgetenv("LUNAR_SCHERMATE")); }
    QString Nome(const QString& dove) const
    {
        return Cartella() + QStringLiteral("/walk-") + QString::fromLatin1(GetParam().serie.nome) + u'-'
               + QString::fromLatin1(GetParam().lingua) + u'-' + dove + QStringLiteral(".png");
    }
    void Fotografa(QWidget* w, const QString& dove) const
    {
        if (!Cartella().isEmpty() && w)
            w->grab().save(Nome(dove));
    }
    // A drawing part painted large, to be read by eye.
    void FotografaDisegno(const ImmagineDisegno& d, const QString& dove) const
    {
        if (Cartella().isEmpty() || d.Vuota())
            return;
        const QSizeF n = d.Naturale();
        const double scala = 1400.0 / std::max(n.width(), n.height());
        QImage img(QSize(qRound(n.width() * scala), qRound(n.height() * scala)), QImage::Format_RGB32);
        img.fill(Qt::white);
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        d.Dipingi(p, QRectF(QPointF(0, 0), img.size()));
        p.end();
        img.save(Nome(dove));
    }
};

TEST_P(GiroUtente, NothingEmptyNothingContradictory)
{
    const Giro& g = GetParam();
    Clic(frame->FormInizio()->Image3[static_cast<size_t>(g.bandiera)]);
    Form1* f = Motoriduttore(g.serie.immagine);
    ASSERT_NE(f, nullptr) << servizi.messaggi.join(u'\n').toStdString();
    frame->resize(1280, 1024);
    QApplication::processEvents();
    Fotografa(frame.get(), QStringLiteral("1-grid"));
    Clic(f->Image6[1]);
    ASSERT_EQ(f->Scheda(), Form1::SchedaOpzioni);
    QApplication::processEvents();
    Fotografa(frame.get(), QStringLiteral("2-options"));
    Clic(f->Image6[2]);
    ASSERT_EQ(f->Scheda(), Form1::SchedaMotore);
    QApplication::processEvents();
    Fotografa(frame.get(), QStringLiteral("3-motor"));
    EXPECT_FALSE(f->Label14->text().trimmed().isEmpty());
    EXPECT_FALSE(f->Label15->text().trimmed().isEmpty());

    // The dimension drawing from the data panel's drawing button.
    PannelloDati::Di(*f).Image12_Click();
    QApplication::processEvents();
    FormViewsWMF* viste = FormViewsWMFCorrente();
    ASSERT_NE(viste, nullptr);
    Fotografa(viste, QStringLiteral("4-drawing"));
    int parti = 0;
    for (size_t k = 0; k < viste->Image.size(); ++k)
        if (viste->Image[k] && viste->Image[k]->HaImmagine() && viste->Image[k]->isVisible()) {
            ++parti;
            FotografaDisegno(viste->Image[k]->Immagine(), QStringLiteral("4-drawing-part%1").arg(k + 1));
        }
    EXPECT_GT(parti, 0) << "no dimension drawing";

    // The DXF drawing, every view.
    {
        ViewDXF dxf(frame.get());
        EXPECT_TRUE(dxf.Disponibile()) << servizi.messaggi.join(u'\n').toStdString();
        if (dxf.Disponibile()) {
            dxf.resize(1200, 900);
            dxf.show();
            QApplication::processEvents();
            for (int v = 0; v < 6; ++v) {
                if (!dxf.Vista[static_cast<size_t>(v)]->isVisible())
                    continue;
                dxf.MostraVista(v);
                QApplication::processEvents();
                EXPECT_TRUE(dxf.DXF1->isVisibleTo(&dxf)) << "view " << v << ": " << servizi.messaggi.join(u'\n').toStdString();
                servizi.messaggi.clear();
                Fotografa(&dxf, QStringLiteral("5-dxf-view%1").arg(v));
            }
            dxf.hide();
        }
    }
    servizi.messaggi.clear();

    // Forward to the summary.
    Clic(f->Image6[3]);
    Scarichi();
    Form_Riassunto* r = FormRiassunto();
    ASSERT_NE(r, nullptr) << servizi.messaggi.join(u'\n').toStdString();
    QApplication::processEvents();
    Fotografa(frame.get(), QStringLiteral("6-summary"));
    const PaginaRiassunto& pagina = r->Pagina();
    for (const BloccoRiassunto* b : {&pagina.riduttore, &pagina.motore})
        for (const RigaRiassunto& riga : b->righe) {
            EXPECT_FALSE(riga.didascalia.trimmed().isEmpty()) << "slot " << riga.slot << " key " << riga.chiave.toStdString();
            EXPECT_FALSE(riga.valore.trimmed().isEmpty()) << riga.didascalia.toStdString();
        }
    EXPECT_TRUE(servizi.messaggi.isEmpty()) << servizi.messaggi.join(u'\n').toStdString();
    // The summary leaves out a weight of 0: it must be there. The prices of every part.
    const RecSelezione& unita = RigheSelezione[1];
    EXPECT_TRUE(unita.Peso.contains(QRegularExpression(QStringLiteral("[1-9]")))) << unita.Peso.toStdString();
    EXPECT_GT(unita.PrezzoRiduttore, 0);
    EXPECT_GT(unita.PrezzoMotore, 0);
    EXPECT_GT(unita.PrezzoTotale, 0);
    EXPECT_EQ(unita.PrezziMancanti, 0);

    // On to the list page, the selection added.
    r->Image6_Click(1);
    r->Comando_Click(ComandoLista::Aggiungi);
    QApplication::processEvents();
    Fotografa(frame.get(), QStringLiteral("7-list"));
    const ListaRiassunto& lista = ListaSalvata();
    ASSERT_EQ(lista.NumeroRighe(), 1) << servizi.messaggi.join(u'\n').toStdString();
    const RigaLista& riga = lista.Riga(1);
    EXPECT_TRUE(riga.designazione.startsWith(SelezioneCorrente.DesignazioneRiduttore)) << riga.designazione.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Serie, GiroUtente,
    ::testing::Values(Giro{{"KZ", 0}, 0, "it"}, Giro{{"C", 1}, 0, "it"}, Giro{{"S", 2}, 0, "it"},
                      Giro{{"A", 3}, 0, "it"}, Giro{{"F", 4}, 0, "it"}, Giro{{"C", 1}, 2, "de"},
                      Giro{{"KZ", 0}, 3, "fr"}),
    [](const ::testing::TestParamInfo<Giro>& i) {
        return std::string(i.param.serie.nome) + '_' + i.param.lingua;
    });

// A rack drive sized in the application window and walked through the series choice and
// the wizard to the summary: the summary window shows the rack's efficiency as typed,
// 0.95, not cut to one decimal.
TEST_F(StradeProgramma, IlRiassuntoMostraIlRendimentoComeDigitato)
{
    Clic(frame->FormInizio()->Image1[1]);
    Form2* a = FormApplicazioni();
    ASSERT_NE(a, nullptr);
    a->Label35_Click(0);
    a->Tipo_Click(2);
    for (const auto& [nome, testo] :
         {std::pair{"Cremagl1", "250"}, {"Cremagl2", "1000"}, {"Cremagl3", "0.5"}, {"Cremagl4", "0.95"},
          {"Cremagl7", "300"}, {"Cremagl8", "150"}, {"Cremagl9", "0.95"}, {"Cremagl10", "100"}, {"Cremagl11", "600"}})
        a->Casella(QString::fromLatin1(nome))->setText(QString::fromLatin1(testo));
    a->Ok_Click();
    ASSERT_TRUE(servizi.messaggi.isEmpty()) << servizi.messaggi.join(u'\n').toStdString();
    Clic(a->Image6);
    frame->FormSelezione()->Image1_MouseDown(1);
    Form1* f = FormSelezioneGuidata();
    ASSERT_NE(f, nullptr) << servizi.messaggi.join(u'\n').toStdString();
    Clic(f->Command8[2]);
    Digita(f->Text_FA, QStringLiteral("1.2"));
    for (int scheda : {Form1::SchedaIngresso, Form1::SchedaMotoriduttori, Form1::SchedaOpzioni, Form1::SchedaMotore})
        Clic(f->Image6[static_cast<size_t>(scheda)]);
    Form_Riassunto* r = FormRiassunto();
    ASSERT_NE(r, nullptr) << servizi.messaggi.join(u'\n').toStdString();
    QApplication::processEvents();
    // The application's rows follow the gear unit's in the same column of labels.
    const PaginaRiassunto& pagina = r->Pagina();
    const auto& righe = pagina.applicazione.righe;
    const auto riga = std::find_if(righe.begin(), righe.end(), [](const RigaRiassunto& x) { return x.slot == 21; });
    ASSERT_NE(riga, righe.end());
    const size_t n = pagina.riduttore.righe.size() + static_cast<size_t>(riga - righe.begin());
    ASSERT_LT(n, r->Label_Dati_R.size());
    EXPECT_EQ(r->Label_Riduttore[n]->text(), riga->didascalia);
    EXPECT_TRUE(r->Label_Dati_R[n]->isVisibleTo(r));
    EXPECT_EQ(r->Label_Dati_R[n]->text(), QStringLiteral("0.95"));
}
