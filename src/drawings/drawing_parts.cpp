#include "drawings/drawing_parts.h"

#include <QStringList>

#include "drawings/drawing_variables.h"
#include "foundation/connections.h"
#include "foundation/environment.h"
#include "foundation/failure_report.h"
#include "foundation/language.h"
#include "foundation/numbers.h"
#include "foundation/runtime_error.h"
#include "foundation/ui_services.h"
#include "selection_state/records.h"

namespace {

bool Autofrenante(const QString& esecuzione)
{
    return esecuzione == QLatin1String("Autofrenante");
}

// A load that failed: no variables of another drawing may stay behind.
bool Fallisci(const QString& messaggio)
{
    TabellaVariabiliWmf.clear();
    ChiudiTabellaVariabiliWmf(QString());
    MsgBox(messaggio, Pulsanti::Ok, {}, IconaMessaggio::Critico);
    return false;
}

// Reads the whole table into the variables: each row through `riga`, then the
// flange-form and end entries.
template <typename Riga>
bool Carica(const QString& tabella, bool controlla, const QString& inizioMessaggio, bool conDescrizione, Riga riga)
{
    const short esito = DBSerie.CollegaTabella(tabella);
    if (controlla)
        ControllaEsitoDB(esito);
    // A catalogue without the table: the message names it, in the user's words.
    if (esito == NumeroErrore::TabellaNonTrovata)
        return Fallisci(inizioMessaggio + CausaErrore(DBSerie.DataBaseName(), esito, DBSerie.UltimoErrore()));
    if (esito != -1)
        return Fallisci(inizioMessaggio + (conDescrizione ? DBSerie.UltimoErrore() : QString::number(esito)));
    TabellaVariabiliWmf.clear();
    try {
        const RecordsetPtr rs = DBSerie.TabellaResult();
        if (rs->RecordCount() > 0)
            for (rs->MoveFirst(); !rs->Eof(); rs->MoveNext())
                TabellaVariabiliWmf.push_back(riga(*rs));
    } catch (const ErroreRuntime& e) {
        DBSerie.ScollegaTabella();
        return Fallisci(inizioMessaggio + (conDescrizione ? e.Descrizione() : QString::number(e.Numero())));
    }
    ChiudiTabellaVariabiliWmf(ConfigMotore.FormaFlangia);
    DBSerie.ScollegaTabella();
    return true;
}

QString CartellaModelli()
{
    return PathDati + QStringLiteral("Disegni/WMF/");
}

// The part of a file name before its first ".", and what follows it.
QString Base(const QString& nome)
{
    return nome.section(QLatin1Char('.'), 0, 0);
}

QString Condizione(const QString& ingresso, const QString& uscita)
{
    return QStringLiteral("Ingresso = ") + SqlTesto(ingresso) + QStringLiteral(" AND Uscita = ") + SqlTesto(uscita);
}

// `causa` takes why the table could not be read, "" when it could.
RecordsetPtr Cerca(const QString& condizione, QString& causa)
{
    DBSerie.SetSQL(CLasseDataBase::CreaSQLWhere(QStringLiteral("TabellaWmf"), QStringLiteral("*"), condizione));
    const short esito = DBSerie.SQLEsegui();
    causa = esito == -1 ? QString() : CausaErrore(DBSerie.DataBaseName(), esito, DBSerie.UltimoErrore());
    ControllaEsitoDB(esito);
    return DBSerie.SQLRows() == 0 ? nullptr : DBSerie.SQLResult();
}

} // namespace

bool CaricaRelazioniQuote(const QString& esecuzione, const QString& freno)
{
    const QString& ingresso = StatoSelezione.TipoIngresso;
    QString tabella = QStringLiteral("DimRelazioniIEC");
    if (ingresso == QLatin1String("PAM"))
        tabella = QStringLiteral("DimRelazioniPam");
    else if (ingresso == QLatin1String("HS"))
        tabella = QStringLiteral("DimRelazioniHS");
    else if (ingresso == QLatin1String("S"))
        tabella = !Autofrenante(esecuzione)      ? QStringLiteral("DimRelazioniCompatto")
            : freno == QLatin1String("FD")        ? QStringLiteral("DimRelazioniCompatto_FD")
                                                  : QStringLiteral("DimRelazioniCompatto_FA");
    const bool controlla = tabella == QLatin1String("DimRelazioniIEC") && Autofrenante(esecuzione);
    return Carica(tabella, controlla, QStringLiteral("Attenzione riferimenti inesistenti "), false, [](const Recordset& rs) {
        return RecVariabileWmf{rs.Text(0), rs.Text(1), QString(), QStringLiteral("?")};
    });
}

bool CaricaAssociazioniWmf(const QString& esecuzione, const QString& freno, QString& codiceUscita, qint16 parte)
{
    const QString& ingresso = StatoSelezione.TipoIngresso;
    QString tabella;
    bool controlla = false;
    if (parte == 1) {
        if (ingresso == QLatin1String("PAM")) {
            tabella = QStringLiteral("Ass_WMF_Entrata_PAM");
        } else if (ingresso == QLatin1String("HS")) {
            tabella = QStringLiteral("Ass_WMF_Entrata_HS");
        } else if (ingresso == QLatin1String("S")) {
            // An AC brake has a table of its own, as the relations of series S and KZ do.
            tabella = !Autofrenante(esecuzione)      ? QStringLiteral("Ass_WMF_Entrata_Comp")
                : freno == QLatin1String("FD")        ? QStringLiteral("Ass_WMF_Entrata_Comp_FD")
                                                      : QStringLiteral("Ass_WMF_Entrata_Comp_FA");
        } else {
            tabella = QStringLiteral("Ass_WMF_Entrata_IEC");
            controlla = Autofrenante(esecuzione);
        }
    } else {
        // Every part after the first shows the output side: its output code's table.
        if (StatoSelezione.Serie == QLatin1String("A") && codiceUscita.size() == 2)
            codiceUscita = codiceUscita.right(1);
        tabella = QStringLiteral("Ass_WMF_Uscita_") + codiceUscita;
        controlla = true;
    }
    return Carica(tabella, controlla, QStringLiteral("Attenzione riferimenti inesistenti "), true, [](const Recordset& rs) {
        return RecVariabileWmf{rs.Text(u"DimTab"), rs.Text(u"DimFile"), rs.Text(u"Code"), QStringLiteral("?")};
    });
}

QString TrovaFileWmf(QString* causa)
{
    QString perche;
    const QString& serie = StatoSelezione.Serie;
    const QString& tipo = StatoSelezione.TipoIngresso;
    const RecSelezioneCorrente& s = SelezioneCorrente;
    const bool kz = serie == QLatin1String("KZ");
    const QString ingresso = tipo == QLatin1String("S") || tipo == QLatin1String("P") ? s.TipoIngressoRiga : s.CodiceIngresso;
    QString uscita = s.Uscita;
    if (serie == QLatin1String("F") && !s.Flangia.isEmpty())
        uscita += QLatin1Char('F');
    // Series C the same for a form through U that takes a flange as an option: its own
    // row draws the unit without one. Those with a flange of their own (UF, FA, FC) and
    // the quick selection's codes, which name the flange already, keep theirs.
    if (serie == QLatin1String("C") && !s.Flangia.isEmpty() && uscita.size() == 2 && uscita.startsWith(QLatin1Char('U'))
        && uscita != QLatin1String("UF"))
        uscita += QLatin1Char('F');
    // Series S names a hollow shaft with an output flange by the form and the flange
    // letter, the code its reader reads: by the form alone the unit was drawn without
    // the flange. Not "F" as in series F: "HF" is a form of its own.
    if (serie == QLatin1String("S") && !s.Flangia.isEmpty())
        uscita += s.Flangia;
    // Series A and F the same with their flange letters (side 1 first): the row of the
    // form alone draws every flange, and its bolt holes, at the size's first.
    const QString senzaFlangia = uscita;
    if ((serie == QLatin1String("A") || serie == QLatin1String("F")) && !s.Flangia.isEmpty())
        uscita += s.Flangia;
    const QString grandezza = QString::number(s.Grandezza);

    QString condizione = Condizione(ingresso, uscita);
    if (kz) {
        const QString sottoTipo = tipo == QLatin1String("P") ? QStringLiteral("KR")
            : tipo == QLatin1String("S")                     ? QStringLiteral("KZ")
            : s.TipoRiduttore.contains(QLatin1String("KZR")) ? QStringLiteral("KR")
                                                             : QStringLiteral("KZ");
        condizione += QStringLiteral(" AND Size LIKE ") + SqlTesto(QStringLiteral("*/") + grandezza + QStringLiteral("/*"))
            + QStringLiteral(" AND SottoTipo = ") + SqlTesto(sottoTipo);
    } else {
        condizione += QStringLiteral(" AND Size = ") + SqlTesto(grandezza);
    }
    // Series A with a motor: a size may have a side view for each group of motor frames
    // (their terminal boxes span the feet's holes or not), listed as "/132/160/"; a row
    // without a list serves every frame.
    const QString telaio = GrandezzaMotore(s.TipoMotore).mid(2);
    const bool perTelaio = serie == QLatin1String("A") && tipo == QLatin1String("P") && !telaio.isEmpty();
    RecordsetPtr rs;
    if (perTelaio)
        rs = Cerca(condizione + QStringLiteral(" AND (SottoTipo IS NULL OR SottoTipo LIKE ")
                       + SqlTesto(QStringLiteral("*/") + telaio + QStringLiteral("/*")) + QLatin1Char(')'),
                   perche);
    if (!rs) {
        if (perTelaio)
            ControllaEsitoDB(DBSerie.SQLClose());
        rs = Cerca(condizione, perche);
    }
    if (!rs && uscita != senzaFlangia) {
        // A catalogue without rows by flange letter: the form's own row.
        ControllaEsitoDB(DBSerie.SQLClose());
        uscita = senzaFlangia;
        rs = Cerca(Condizione(ingresso, uscita) + QStringLiteral(" AND Size = ") + SqlTesto(grandezza), perche);
    }
    if (!rs) {
        ControllaEsitoDB(DBSerie.SQLClose());
        rs = Cerca(Condizione(ingresso, uscita) + QStringLiteral(" AND Size IS NULL"), perche);
    }
    QString lista;
    try {
        if (rs) {
            rs->MoveFirst();
            const bool latoDue = kz && s.Flangia == QLatin1String("2") && s.Uscita != QLatin1String("P");
            QString prima = rs->Text(u"Nomefile");
            if (latoDue)
                prima = Base(prima) + QStringLiteral("2.WMF");
            if (kz && s.Grandezza == 27) {
                // The unit with option AO: "O" just before the first "." of the name.
                bool ao = false;
                for (const QString& o : OpzioniRiduttore)
                    ao = ao || o == QLatin1String("AO");
                if (ao)
                    prima = Base(prima) + QLatin1Char('O') + prima.mid(Base(prima).size());
            }
            lista = CartellaModelli() + prima;
            if (!rs->IsNull(u"Nomefile2")) {
                QString seconda = rs->Text(u"Nomefile2");
                if (kz && tipo != QLatin1String("HS") && tipo != QLatin1String("PAM") && !ConfigMotore.FormaFlangia.isEmpty()) {
                    if (s.TipoRiduttore != QLatin1String("KZR44") && s.Grandezza != 27)
                        seconda = Base(seconda) + QStringLiteral("B5B14.WMF");
                } else if (latoDue) {
                    seconda = Base(seconda) + QStringLiteral("2.WMF");
                }
                lista += QLatin1Char('|') + CartellaModelli() + seconda;
                for (int k = 3; k <= 5; ++k) {
                    const QString campo = QStringLiteral("Nomefile%1").arg(k);
                    if (rs->IsNull(campo))
                        break;
                    lista += QLatin1Char('|') + CartellaModelli() + rs->Text(campo);
                }
            }
        }
    } catch (const ErroreRuntime& e) {
        MsgBox(MessaggioProgramma("DISEGNI MES ERRORE").arg(e.Numero()).arg(e.Descrizione()));
        lista.clear();
    }
    ControllaEsitoDB(DBSerie.SQLClose());
    if (causa)
        *causa = perche;
    return lista;
}

void FiltraListaParti(QString& lista)
{
    QStringList parti;
    for (qint16 k = 1;; ++k) {
        const QString p = SottoStringa(lista, k, QStringLiteral("|"));
        if (p.isEmpty())
            break;
        parti << p;
    }
    const QString& serie = StatoSelezione.Serie;
    if (serie == QLatin1String("A")) {
        const QString& lati = SelezioneCorrente.LatiFlangia;
        const int vista = SelezioneCorrente.Flangia.isEmpty() ? 2
            : lati == QLatin1String("1")                      ? 3
            : lati == QLatin1String("2")                      ? 4
                                                              : 5;
        QStringList tenute;
        for (int k = 1; k <= parti.size(); ++k)
            if (k == 1 || k == vista || k >= 6)
                tenute << parti.at(k - 1);
        lista = tenute.join(QLatin1Char('|'));
    }
    // Series KZ with a torque limiter keeps every part, as without one: its input view
    // and the output end with the ordered flange (or RB plate) are drawn as ordered.
    // The limiter itself has a drawing of its own on the accessory sheet.
}
