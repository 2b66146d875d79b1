#include "document_pages/pages.h"

#include <QRegularExpression>

#include "selection_state/application_record.h"
#include "document_pages/canvas.h"
#include "drawings/position_drawings.h"
#include "foundation/environment.h"
#include "foundation/language.h"
#include "foundation/numbers.h"
#include "selection_state/records.h"
#include "selection_state/weight.h"

namespace {

const QString kArial = QStringLiteral("Arial");
// A caption has the room up to its value 400 to the right (x 100 to 500, and 1220 to
// 1620 in the right column), less a blank's width.
constexpr int kSpazioDidascalia = 390;

QString Messaggio(const char* chiave)
{
    return LeggiMessaggio(QString::fromLatin1(chiave), false);
}

QString Numero(float valore)
{
    return TestoNumeroPagina(valore);
}

// A number the catalogue keeps as text ("1.5", "0,79", "132,0", "1.1 / 0.75") in the
// user's decimal mark, without a fraction of zeros: the sheet writes its other numbers
// so, and one sheet must not show "1.5" beside "2,2". Marks that stand between two
// digits are the only ones touched, so "230/400" or "3/8" stay as they are.
QString NumeroTesto(const QString& testo)
{
    static const QRegularExpression frazioneNulla(QStringLiteral("(\\d)[.,]0+(?!\\d)"));
    static const QRegularExpression zeriFinali(QStringLiteral("(\\d[.,]\\d*?)0+(?!\\d)"));
    QString t = testo;
    t.replace(frazioneNulla, QStringLiteral("\\1"));
    t.replace(zeriFinali, QStringLiteral("\\1"));
    return ConSeparatoreDecimale(t);
}

// The left column of the data sheet: rows of a caption and a value at the running
// row r, each 100 below the one before; a row that is not shown takes no room.
class Colonna {
public:
    Colonna(TelaPagina& tela, int r, bool dueVelocita) : tela_(tela), r_(r), dueVelocita_(dueVelocita) {}

    int& r() { return r_; }
    int Y() const { return YRiga(r_); }

    void Titolo(const QString& testo)
    {
        tela_.Font(kArial, 40, 700);
        tela_.Scrivi(350, Y(), testo);
        r_ += 150;
        tela_.Font(kArial, 35, 400);
    }

    void Riga(const QString& didascalia, const QString& valore, const QString& esponente = {},
              int passoSingolo = 17)
    {
        tela_.ScriviEntro(100, Y(), didascalia, kSpazioDidascalia);
        tela_.Scrivi(500, Y(), valore);
        if (!esponente.isEmpty())
            ScriviEsponente(tela_, 500, YRiga(r_ - 10), valore, dueVelocita_ ? 15 : passoSingolo, esponente);
        r_ += 100;
    }

    // A caption followed by the Greek letter phi (the power-factor row).
    void RigaFi(const QString& didascalia, const QString& valore)
    {
        tela_.Scrivi(100, Y(), didascalia);
        tela_.Scrivi(161, Y(), QString(QChar(0x03C6)));
        tela_.Scrivi(500, Y(), valore);
        r_ += 100;
    }

    // A composer text under its heading.
    void Testo(const char* chiave, const QString& testo)
    {
        tela_.Font(kArial, 35, 700);
        tela_.Scrivi(100, Y(), LeggiTestoBreve(QString::fromLatin1(chiave), false));
        r_ += 75;
        tela_.Font(kArial, 35, 400);
        for (const QString& riga : RigheTesto(testo)) {
            tela_.Scrivi(100, Y(), riga);
            r_ += PassoRigheBlocco;
        }
    }

private:
    TelaPagina& tela_;
    int r_;
    bool dueVelocita_;
};

QString Valore(const QString& testo, const QString& unita = {})
{
    return QStringLiteral("= ") + NumeroTesto(testo) + unita;
}

// "a" for one speed, "a / b" for two.
QString Coppia(bool dueVelocita, const QString& a, const QString& b)
{
    return dueVelocita ? a + QStringLiteral(" / ") + b : a;
}

void RigheRiduttore(Colonna& c, bool motoriduttore, bool dueVelocita)
{
    const RecSelezione& s = RigheSelezione[1];
    const RecConfigMotore& m = ConfigMotore;
    const QString min = QStringLiteral(" min");
    const QString meno1 = QStringLiteral("-1");

    if (s.M2 != 0)
        c.Riga(Messaggio(motoriduttore ? "RIASS FR1 LRID 0" : "RIASS FR1 LRID 0B"),
               Valore(Coppia(motoriduttore && dueVelocita, Numero(s.M2), Numero(s.M2Bis)), QStringLiteral(" Nm")));
    if (motoriduttore && s.N2 != 0)
        c.Riga(Messaggio("RIASS FR1 LRID 1"), Valore(Coppia(dueVelocita, Numero(s.N2), Numero(s.N2Bis)), min), meno1);
    // A gear unit chosen by torque carries no input power: "= 0 kW" would mislead.
    if (!motoriduttore && s.N2 != 0 && s.Kw1 != 0)
        c.Riga(Messaggio("RIASS FR1 LRID 1B"), Valore(Numero(s.Kw1), QStringLiteral(" kW")));
    if (motoriduttore && s.Fs != 0)
        c.Riga(Messaggio("RIASS FR1 LRID 2"), Valore(Numero(s.Fs)));
    if (!motoriduttore && s.Rapporto != 0)
        c.Riga(Messaggio("RIASS FR1 LRID 2B"), Valore(Numero(s.Rapporto)));
    if (s.Rn2 != 0)
        c.Riga(Messaggio("RIASS FR1 LRID 3"), Valore(Numero(s.Rn2), QStringLiteral(" N")));
    if (!motoriduttore) {
        const QString giri = s.N1 != 0 ? Numero(s.N1) : TestoNumeroPagina(int(StatoSelezione.GiriIngresso));
        c.Riga(Messaggio("RIASS FR1 LRID 4"), Valore(giri, min), meno1);
    }
    if (!m.Jm.isEmpty())
        c.Riga(Messaggio("RIASS FR1 LRID 5"), Valore(m.Jm, QStringLiteral(" kg m² *10")), QStringLiteral("-4"), 16);
    // The one weight of the unit, as the summary shows it.
    if (const QString peso = PesoUnita(s.Peso, m.Kg, motoriduttore); !peso.isEmpty())
        c.Riga(Messaggio("RIASS E MORE MES 78"), Valore(peso, QStringLiteral(" kg")));
    if (!m.AvviamentiOra.isEmpty() && m.AvviamentiOra != QLatin1String("0"))
        c.Riga(Messaggio("RIASS FR1 LRID 11"), Valore(m.AvviamentiOra));
    if (!m.OreGiorno.isEmpty() && m.OreGiorno != QLatin1String("0"))
        c.Riga(Messaggio("RIASS FR1 LRID 12"), Valore(m.OreGiorno));
    if (!m.ClasseCarico.isEmpty()) {
        const char* classe = m.ClasseCarico == QLatin1String("0")   ? "RIASS FR1 LRID 13A"
                             : m.ClasseCarico == QLatin1String("1") ? "RIASS FR1 LRID 13B"
                             : m.ClasseCarico == QLatin1String("2") ? "RIASS FR1 LRID 13C"
                                                                    : nullptr;
        c.Riga(Messaggio("RIASS FR1 LRID 13"), Valore(classe ? Messaggio(classe) : QString()));
    }
}

// "230/400-50" as "230/400 V  50 Hz ± 10 %"; a supply without its frequency stands
// alone before " V".
QString Alimentazione()
{
    const QString& tensione = ConfigMotore.Tensione;
    const qsizetype trattino = tensione.indexOf(u'-');
    if (trattino < 0)
        return Valore(tensione, QStringLiteral(" V"));
    const bool t7gd4 = SelezioneCorrente.TipoMotore == QLatin1String("T7GD") && SelezioneCorrente.PoliMotore == QLatin1String("4");
    return Valore(tensione.left(trattino) + QStringLiteral(" V  ") + tensione.mid(trattino + 1) +
                  (t7gd4 ? QStringLiteral(" Hz ± 5 %") : QStringLiteral(" Hz ± 10 %")));
}

void RigheMotore(Colonna& c, bool dueVelocita)
{
    const RecSelezione& s = RigheSelezione[1];
    const RecConfigMotore& m = ConfigMotore;

    if (!StatoSelezione.Potenza.isEmpty())
        c.Riga(Messaggio("RIASS FR1 LMOT 0"), Valore(StatoSelezione.Potenza, QStringLiteral(" kW")));
    if (!(s.N1 == 0 && m.N.isEmpty())) {
        QString giri;
        if (dueVelocita)
            giri = !m.N.isEmpty() ? Coppia(true, m.N, m.N1) : Coppia(true, Numero(s.N1), Numero(s.N1Bis));
        else if (StatoSelezione.GiriIngresso != 0)
            giri = TestoNumeroPagina(int(StatoSelezione.GiriIngresso));
        else
            giri = s.N1 != 0 ? Numero(s.N1) : m.N;
        c.Riga(Messaggio("RIASS FR1 LMOT 1"), Valore(giri, QStringLiteral(" min")), QStringLiteral("-1"));
    }
    if (!m.Tensione.isEmpty())
        c.Riga(Messaggio("RIASS E MORE MES 77"), Alimentazione());
    if (!m.Cosphi.isEmpty())
        c.RigaFi(Messaggio("RIASS FR1 LMOT 2"), Valore(Coppia(dueVelocita, m.Cosphi, m.Cosphi1)));
    if (!m.In.isEmpty())
        c.Riga(Messaggio("RIASS FR1 LMOT 3"), Valore(Coppia(dueVelocita, m.In, m.In1), QStringLiteral(" A")));
    if (!m.IsIn.isEmpty())
        c.Riga(Messaggio("RIASS FR1 LMOT 4"), Valore(Coppia(dueVelocita, m.IsIn, m.IsIn1)));
    if (!m.MsMn.isEmpty())
        c.Riga(Messaggio("RIASS FR1 LMOT 5"), Valore(Coppia(dueVelocita, m.MsMn, m.MsMn1)));
}

void RigheFreno(Colonna& c, bool dueVelocita)
{
    const RecConfigMotore& m = ConfigMotore;
    const QString quattro = QStringLiteral("####");
    if (!m.Freno.isEmpty())
        c.Riga(Messaggio("RIASS E MORE MES 79"), Valore(m.Freno));
    if (!m.Mb.isEmpty())
        c.Riga(Messaggio("RIASS FR1 LMOT 7"), Valore(m.Mb, QStringLiteral(" Nm")));
    if (!m.Z0.isEmpty())
        c.Riga(Messaggio("RIASS FR1 LMOT 9"), Valore(Coppia(dueVelocita, m.Z0, m.Z01), QStringLiteral(" 1/h")));
    if (DurataFreno == 0)
        return;
    c.Riga(Messaggio("RIASS E MORE MES 87"), Valore(TestoMaschera(DurataFreno, quattro), QStringLiteral(" h")));
    // "I" and "Z" are the letters of the brake catalogue; the caption says what they
    // are. A value the mask leaves empty (a list file keeps no permitted starts) would
    // print "Z = 1/h": the row is left out instead.
    const struct {
        const char* chiave;
        const char* lettera;
        float valore;
        const char* unita;
    } righe[] = {{"SCHEDA FRENO I", "I", PercentualeFattoreKd, " %"}, {"SCHEDA FRENO Z", "Z", AvviamentiOraAmmessi, " 1/h"}};
    for (const auto& r : righe) {
        const QString valore = TestoMaschera(r.valore, quattro);
        if (valore.isEmpty())
            continue;
        const QString spiegazione = Messaggio(r.chiave);
        c.Riga(spiegazione.isEmpty() ? QString::fromLatin1(r.lettera) : spiegazione,
               Valore(valore, QString::fromLatin1(r.unita)));
    }
}

// Mounting position, lubrication plugs and release lever, at places fixed whatever
// the left column holds: the printing lays the drawings into the room between them.
// The plug lines take each plug's letter from the legend list and its size from the
// level list, as the plug drawing left them (field k of both is the same plug).
void ColonnaDestra(TelaPagina& tela)
{
    tela.Font(kArial, 40, 700);
    tela.Scrivi(1220, YRiga(1030),
                LeggiTestoBreve(QStringLiteral("FORM1 STAB F9"), false) + QLatin1Char(' ') + PosizioneMontaggio);
    if (!FileDisegnoLubrificante.isEmpty()) {
        tela.Scrivi(1220, YRiga(3030), LeggiTestoBreve(QStringLiteral("FORM1 STAB CK3"), false));
        tela.Font(kArial, 35, 400);
        const qsizetype uguale = QuantitaLubrificante.indexOf(u'=');
        tela.ScriviEntro(1220, YRiga(4130), QuantitaLubrificante.left(uguale + 1), kSpazioDidascalia);
        tela.Scrivi(1620, YRiga(4130), NumeroTesto(QuantitaLubrificante.mid(uguale + 1)));
        int r = 4230;
        for (const VoceLegendaTappi& tappo : VociLegendaTappi(LegendaTappi, LivelliTappi)) {
            tela.ScriviEntro(1220, YRiga(r), tappo.lettera + QStringLiteral(" = ") + tappo.spiegazione, kSpazioDidascalia);
            tela.Scrivi(1620, YRiga(r), tappo.livello + QStringLiteral(" \""));
            r += 100;
        }
    }
    if (!ConfigMotore.Leva.isEmpty()) {
        tela.Font(kArial, 40, 700);
        tela.Scrivi(1220, YRiga(4700), Messaggio("FORM1 LEVA SBL"));
    }
}

} // namespace

PaginaDocumento CreaPaginaSelezione(const QString& titolo, const QString& piePagina,
                                    const DatiPagineOfferta& dati)
{
    const QString& ingresso = StatoSelezione.TipoIngresso;
    const bool motoriduttore = ingresso == QLatin1String("S") || ingresso == QLatin1String("P");
    const bool dueVelocita = StatoSelezione.Polarita != QLatin1String("2/4/6");

    TelaPagina tela = ApriPagina(QStringLiteral("Selezione"), CorniceFoglio, 1540, 0);
    ScriviTitoloPagina(tela, 50, -80, titolo, 50, -2735, piePagina);
    ScriviDesignazioni(tela, 100, YRiga(375));

    Colonna c(tela, 975, dueVelocita);
    if (!dati.AccessoriDati.isEmpty()) {
        // The heading's ascenders ("Zubehör") stand clear of the motor designation's
        // descenders; the blocks under it keep their places.
        c.r() += 50;
        c.Testo("FORM1 STAB F6", dati.AccessoriDati);
    }
    if (!dati.TestoDati.isEmpty()) {
        c.r() += 100;
        c.Testo("OFFERTA FR2 L17", dati.TestoDati);
    }
    c.r() += 150;

    c.Titolo(Messaggio(motoriduttore ? "RIASS E MORE MES 69" : "RIASS E MORE MES 70"));
    RigheRiduttore(c, motoriduttore, dueVelocita);
    c.r() += 50;
    if (motoriduttore) {
        c.Titolo(Messaggio("RIASS E MORE MES 71"));
        RigheMotore(c, dueVelocita);
        if (ConfigMotore.Esecuzione != QLatin1String("Normale")) {
            c.r() += 50;
            c.Titolo(Messaggio("RIASS E MORE MES 72"));
            RigheFreno(c, dueVelocita);
        }
    }
    ColonnaDestra(tela);
    return tela.Chiudi();
}
