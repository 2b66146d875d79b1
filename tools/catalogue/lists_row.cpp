// One list row as the wizard leaves it: the grid row committed into row 1, the output
// side, the options tab and the accessories, read from the series catalogue.
#include <QVariant>

#include <map>
#include <utility>

#include "foundation/connections.h"
#include "foundation/language.h"
#include "foundation/numbers.h"
#include "lists.h"
#include "lists_parts.h"
#include "selection_state/catalogue_query.h"
#include "selection_state/designations.h"
#include "selection_state/motor_data.h"
#include "selection_state/prices.h"
#include "selection_state/records.h"
#include "selection_state/series_availability.h"
#include "selection_state/text_forms.h"
#include "selection_state/weight.h"
#include "selection_wizard/catalogue_sql.h"
#include "selection_wizard/grid_columns.h"
#include "selection_wizard/required_ranges.h"
#include "selection_wizard/typed_input.h"
#include "unit_configuration/iec_adapter.h"
#include "unit_configuration/options_tab.h"

namespace {

const QString SerieA = QStringLiteral("A");
const QString SerieF = QStringLiteral("F");
const QString SerieKZ = QStringLiteral("KZ");

bool Riduttore(const QString& ingresso)
{
    return ingresso == QLatin1String("PAM") || ingresso == QLatin1String("HS");
}

// The fields of the first row of a query on DBSerie, by name; none when it has no row.
using RigaCatalogo = std::map<QString, QVariant>;

RigaCatalogo Leggi(const QString& tabella, const QString& condizione, const QString& campi = QStringLiteral("*"))
{
    RigaCatalogo riga;
    if (const RecordsetPtr rs = Interroga(DBSerie, CLasseDataBase::CreaSQLWhereNODISTINCT(tabella, campi, condizione))) {
        rs->MoveFirst();
        for (int i = 0; i < rs->FieldCount(); ++i)
            riga[rs->FieldName(i)] = rs->Value(i);
    }
    ChiudiInterrogazione(DBSerie);
    return riga;
}

QString Uguale(const QString& colonna, const QString& testo)
{
    return colonna + QStringLiteral(" = ") + SqlTesto(testo);
}

float Numero(const RigaCatalogo& riga, const QString& colonna, float seVuoto)
{
    const auto it = riga.find(colonna);
    return it == riga.end() || it->second.isNull() ? seVuoto : it->second.toFloat();
}

// A computed grid cell as the commit reads it back: the service factor and M2 with one
// decimal, the power with one to three.
float ComeCella(double valore, bool unDecimale)
{
    const float v = static_cast<float>(valore);
    return ConvertiNumero(unDecimale ? FormatoUnDecimale(v) : FormatoPotenza(v));
}

void CollegaSerie(const VoceLista& riga, const QDir& catalogo, const QString& serie)
{
    static const QStringList serieNote = {SerieA, QStringLiteral("C"), SerieF, QStringLiteral("S"), SerieKZ};
    if (!serieNote.contains(serie))
        riga.Errore(QStringLiteral("unknown series ") + serie);
    const QString file = catalogo.filePath(serie == SerieKZ ? QStringLiteral("Lunardestrokz.mdb")
                                                            : QStringLiteral("Lunardestro") + serie + QStringLiteral(".mdb"));
    if (DBSerie.Collegato() && DBSerie.DataBaseName() == file)
        return;
    DBSerie.SetDataBaseName(file);
    if (DBSerie.Collega() != -1)
        riga.Errore(file + QStringLiteral(": ") + DBSerie.UltimoErrore());
}

// A gearmotor row of the power table, committed as the grid's click copies it: at 60 Hz
// from the columns the grid computes for that frequency.
void CommitMotoriduttore(const VoceLista& riga)
{
    RecStatoSelezione& st = StatoSelezione;
    RecSelezione& r = RigheSelezione[1];
    st.Polarita = riga.Testo(QStringLiteral("poli"), QStringLiteral("2/4/6"));
    st.Potenza = riga.Testo(QStringLiteral("potenza"));
    const bool dueVelocita = st.Polarita != QLatin1String("2/4/6");
    const bool a60 = st.FrequenzaRete == 60;
    // The input tab sets the pole set 2/4/6 for 60 Hz and offers no other with it.
    if (a60 && dueVelocita)
        riga.Errore(QStringLiteral("frequenza=60 takes the pole set 2/4/6 only, not poli=") + st.Polarita);
    if (dueVelocita)
        DividiCoppia(st.Potenza, st.PotenzaPrimaPolarita, st.PotenzaSecondaPolarita);
    const QString tabella = NomeTabellaPotenze(TabellaPotenzePoli(st.Polarita), st.Potenza, st.Polarita);
    if (tabella.isEmpty())
        riga.Errore(QStringLiteral("no gearmotor table for ") + st.Potenza + u' ' + st.Polarita);

    const bool compatto = st.TipoIngresso == QLatin1String("S");
    const QString colonnaTipo = compatto ? st.Serie : st.Serie + u'1';
    const QString colonnaMotore = compatto ? QStringLiteral("Motcom") : QStringLiteral("Motpam");
    const QString tipo = riga.Testo(QStringLiteral("unita"));
    const QString motore = riga.Testo(QStringLiteral("motore"));
    const RigaCatalogo c = Leggi(tabella,
                                 Uguale(colonnaTipo, tipo) + QStringLiteral(" AND i = ")
                                     + NormalizzaNumero(riga.Testo(QStringLiteral("i"))) + QStringLiteral(" AND ")
                                     + Uguale(colonnaMotore, motore),
                                 a60 ? RestituisciColonne60(st.Serie) : QStringLiteral("*"));
    if (c.empty())
        riga.Errore(QStringLiteral("%1 i=%2 %3 is not in %4").arg(tipo, riga.Testo(QStringLiteral("i")), motore, tabella));

    // The 60 Hz columns are the grid's own computed cells, read as its commit reads them.
    const auto cella = [&c](const char* colonna) {
        const auto it = c.find(QString::fromLatin1(colonna));
        return it == c.end() ? 0.0f : NumeroCampo(it->second);
    };
    r.N2 = a60 ? cella("n260") : Numero(c, QStringLiteral("n2"), 0);
    r.M2 = a60 ? cella("M260") : Numero(c, QStringLiteral("M2"), 0);
    r.Fs = a60 ? cella("Fs60") : Numero(c, QStringLiteral("Fs"), 0);
    r.Rapporto = Numero(c, QStringLiteral("i"), 0);
    r.Rn2 = Numero(c, QStringLiteral("Rn2"), 0);
    r.Rendimento = Numero(c, QStringLiteral("Rendimento"), 0.9f);
    r.N1 = a60 ? cella("n160") : Numero(c, QStringLiteral("n1"), 0);
    r.Kw1 = ConvertiNumero(dueVelocita ? st.PotenzaPrimaPolarita : st.Potenza);
    if (dueVelocita) {
        r.N1Bis = Numero(c, QStringLiteral("n1'"), 0);
        r.N2Bis = Numero(c, QStringLiteral("n2'"), 0);
        r.M2Bis = Numero(c, QStringLiteral("M2'"), 0);
        r.FsBis = Numero(c, QStringLiteral("Fs'"), 0);
        if (st.Serie == SerieKZ)
            r.RendimentoBis = Numero(c, QStringLiteral("Rendimento'"), 0.6f);
    }
    r.Tipo = tipo;
    r.AdattatoreIngresso = c.at(compatto ? QStringLiteral("SM") : QStringLiteral("P")).toString();
    r.Motore = motore;
    // The required speed is what the user typed to reach the row: the row's own by default.
    st.GiriUscita = ConvertiNumero(riga.Testo(QStringLiteral("n2"), TestoNumero(r.N2)));
}

// A gear-unit row of TabellaPam / TabellaHs at the chosen input speed, committed as
// the grid shows it: filtered by a typed torque or power, or the whole table.
void CommitRiduttore(const VoceLista& riga)
{
    RecStatoSelezione& st = StatoSelezione;
    RecSelezione& r = RigheSelezione[1];
    const QString n1 = Scelta(riga, QStringLiteral("n1"),
                              {QStringLiteral("1400"), QStringLiteral("2800"), QStringLiteral("900"), QStringLiteral("500")});
    st.GiriIngresso = n1.toInt();
    st.Polarita = QStringLiteral("2/4/6");
    const bool pam = st.TipoIngresso == QLatin1String("PAM");
    const QString tipo = riga.Testo(QStringLiteral("unita"));
    const QString tabella = pam ? QStringLiteral("TabellaPam") : QStringLiteral("TabellaHs");
    const QString unita = Uguale(QStringLiteral("size"), tipo) + QStringLiteral(" AND i = ")
                          + NormalizzaNumero(riga.Testo(QStringLiteral("i")));
    const RigaCatalogo c = Leggi(tabella, unita);
    if (c.empty())
        riga.Errore(QStringLiteral("%1 i=%2 is not a gear unit of the series").arg(tipo, riga.Testo(QStringLiteral("i"))));
    const QString v = u'_' + n1;
    const float m2 = Numero(c, QStringLiteral("M2") + v, 0);
    const float kw1 = Numero(c, QStringLiteral("kW1") + v, 0);
    r.N2 = Numero(c, QStringLiteral("n2") + v, 0);
    r.Rapporto = Numero(c, QStringLiteral("i"), 0);
    r.Rn2 = Numero(c, QStringLiteral("Rn2") + v, 0);
    r.Rn1 = pam ? 0 : Numero(c, QStringLiteral("Rn1") + v, 0);
    r.Rendimento = Numero(c, st.Serie == SerieKZ ? QStringLiteral("RD") + v : QStringLiteral("RD"), 0.95f);

    if (riga.Ha(QStringLiteral("coppia"))) {
        st.SelezionePerCoppia = -1;
        st.ValoreCoppiaPotenza = riga.Testo(QStringLiteral("coppia"));
        const double richiesta = ConvertiNumero(st.ValoreCoppiaPotenza);
        r.M2 = static_cast<float>(richiesta);
        r.Fs = ComeCella(m2 / richiesta, true);
        r.Kw1 = ComeCella(kw1 / (m2 / richiesta), false);
    } else if (riga.Ha(QStringLiteral("p1"))) {
        st.ValoreCoppiaPotenza = riga.Testo(QStringLiteral("p1"));
        const double richiesta = ConvertiNumero(st.ValoreCoppiaPotenza);
        r.Fs = ComeCella(kw1 / richiesta, true);
        r.M2 = ComeCella(m2 / (kw1 / richiesta), true);
        r.Kw1 = static_cast<float>(richiesta);
    } else {
        r.M2 = m2;
        r.Kw1 = kw1;
        r.Fs = 1.0f;
    }
    st.Potenza = TestoNumero(r.Kw1);
    const bool filtrata = !st.ValoreCoppiaPotenza.isEmpty();
    st.GiriUscita = ConvertiNumero(riga.Testo(QStringLiteral("n2"), filtrata ? TestoNumero(r.N2) : QStringLiteral("0")));
    r.Tipo = tipo;
    // The unit and the typed speed must be among those the wizard lists for the typed
    // torque or power (in series KZ, among the units its grid lists at all): a row
    // with another is one the wizard cannot make, and it could not be reopened there.
    const QString griglia = CondizioneGrigliaRiduttori(filtrata, RichiestaDaStato(), st.Serie);
    if (!griglia.isEmpty() && Leggi(tabella, QStringLiteral("(") + griglia + QStringLiteral(") AND ") + unita).empty())
        riga.Errore(QStringLiteral("%1 i=%2 is not in the wizard's grid for these inputs")
                        .arg(tipo, riga.Testo(QStringLiteral("i"))));
    if (filtrata && !CalcolaRangeN2ByM2_PW(RichiestaDaStato()).giri.contains(TestoNumero(st.GiriUscita)))
        riga.Errore(QStringLiteral("n2=%1 is not offered for this torque or power and fs").arg(TestoNumero(st.GiriUscita)));

    if (!pam)
        return;
    // The adapter: one of the row's list, marks dropped; "#" asks for the adapter note.
    QStringList adattatori;
    QStringList segnati;
    const QString colonna = st.Serie == SerieKZ ? QStringLiteral("PAM B5") : QStringLiteral("PAM");
    for (QString a : ElencoBarra(c.count(colonna) ? c.at(colonna).toString() : QString())) {
        const bool nota = a.endsWith(u'#');
        if (a.endsWith(u'*') || nota)
            a.chop(1);
        adattatori << a;
        if (nota)
            segnati << a;
    }
    const QString predefinito = c.at(QStringLiteral("PAM_DEF")).toString();
    if (riga.Ha(QStringLiteral("adattatore"))) {
        r.FlangiaIec = Scelta(riga, QStringLiteral("adattatore"), adattatori);
    } else {
        // The adapter the wizard gives the row: the default where the unit lists it, else
        // the first it lists (the last in a grid filtered by the input).
        std::vector<Adattatore> lista;
        for (const QString& a : adattatori)
            lista.push_back({a, {}});
        r.FlangiaIec = ScegliAdattatori(lista, {}, predefinito, filtrata).flangiaPam;
    }
    if (segnati.contains(r.FlangiaIec))
        NotaAdattatore = LeggiMessaggio(QStringLiteral("RIASS E MORE MES 88"), false);
    if (st.Serie == SerieKZ) {
        QStringList forme = {QStringLiteral("B5")};
        if (c.at(QStringLiteral("PAM B14")).toString().contains(r.FlangiaIec))
            forme << QStringLiteral("B14");
        ConfigMotore.FormaFlangia = Scelta(riga, QStringLiteral("formaflangia"), forme);
    }
}

// The output forms the list's labels offer for the unit: the series' forms whose sizes
// take the unit's (outside them a form is greyed and its substitute taken); in series
// KZ the forms of the unit's size, input kind and variant.
QStringList FormeOfferte(const RecSelezione& r)
{
    const RecStatoSelezione& st = StatoSelezione;
    const int grandezza = GrandezzaRiduttore(r.TipoForma).toInt();
    QStringList forme;
    if (st.Serie != SerieKZ) {
        for (const QStringList& b : TabellaIntera(DBSerie, QStringLiteral("BMP_OUT"))) {
            const QStringList campo = b.value(2).split(u'-');
            if (campo.size() == 2 && grandezza >= campo.at(0).trimmed().toInt() && grandezza <= campo.at(1).trimmed().toInt()
                && !forme.contains(b.value(1)))
                forme << b.value(1);
        }
        return forme;
    }
    const QString sottotipo = st.TipoIngresso == QLatin1String("P")   ? QStringLiteral("KR")
                              : st.TipoIngresso == QLatin1String("S") ? SerieKZ
                              : r.Tipo.contains(QLatin1String("KZR")) ? QStringLiteral("KR")
                                                                      : SerieKZ;
    QStringList nomi;
    const QList<QStringList> righe = TabellaIntera(DBSerie, QStringLiteral("Bmp_KZ"), &nomi);
    const qsizetype uscita = nomi.indexOf(QStringLiteral("Uscita"));
    const qsizetype grandezze = nomi.indexOf(QStringLiteral("Grandezze"));
    const qsizetype entrata = nomi.indexOf(QStringLiteral("Entrata"));
    const qsizetype variante = nomi.indexOf(QStringLiteral("SottoTipo"));
    for (const QStringList& b : righe)
        if (b.value(grandezze).contains(QStringLiteral("/%1/").arg(grandezza)) && b.value(entrata) == st.TipoIngresso
            && b.value(variante) == sottotipo && !forme.contains(b.value(uscita)))
            forme << b.value(uscita);
    return forme;
}

// Hollow shaft, output flange and torque limiter of the output side. Series C fits
// the first flange the unit offers unless the row names another; series A fits one
// only in position "U", which forms "S" and sizes from 70 impose.
void PreparaUscita(const VoceLista& riga)
{
    const RecStatoSelezione& st = StatoSelezione;
    RecSelezione& r = RigheSelezione[1];
    const int grandezza = GrandezzaRiduttore(r.TipoForma).toInt();
    QStringList posizioni = {QStringLiteral("N")};
    if (st.Serie == SerieA)
        posizioni = st.FormaUscita == QLatin1String("S") || grandezza >= 70 ? QStringList{QStringLiteral("U")}
                                                                           : QStringList{QStringLiteral("N"), QStringLiteral("U")};
    r.SecondaForma = Scelta(riga, QStringLiteral("posizione"), posizioni);
    // A form with hollow shafts always has one in the wizard, the first unless the
    // user picks another: a row without it would be one the program cannot make.
    // The wizard's key: the type without its blank, series A's flange position, the form.
    const QString chiave = r.Tipo.chopped(1).remove(u' ') + (st.Serie == SerieA ? r.SecondaForma : QString()) + st.FormaUscita;
    const RigaCatalogo alberi = Leggi(QStringLiteral("AlberiCavo"), Uguale(QStringLiteral("Tipo"), chiave));
    QStringList diametri;
    for (const char* d : {"D1", "D2", "D3"})
        if (alberi.count(QLatin1String(d)) && !alberi.at(QLatin1String(d)).isNull())
            diametri << TestoValore(alberi.at(QLatin1String(d))).trimmed();
    diametri.removeAll(QString());
    if (riga.Ha(QStringLiteral("albero")) || !diametri.isEmpty()) {
        r.Albero = Scelta(riga, QStringLiteral("albero"), diametri);
        r.SceltaUscita = r.Albero == diametri.value(0) ? -1 : 0;
    }
    const RigaCatalogo f = st.Serie == SerieKZ ? RigaCatalogo()
                                               : Leggi(QStringLiteral("Flangie"), Uguale(QStringLiteral("Tipo"), r.TipoForma));
    QString lettere = riga.Testo(QStringLiteral("flangia"));
    if (lettere.isEmpty() && st.Serie == QLatin1String("C") && !f.empty())
        lettere = QStringLiteral("A");
    if (!lettere.isEmpty()) {
        if (f.empty() || lettere.size() > (st.Serie == SerieA ? 2 : 1) || (st.Serie == SerieA && r.SecondaForma != QLatin1String("U")))
            riga.Errore(QStringLiteral("no flange ") + lettere + QStringLiteral(" on ") + r.TipoForma);
        qint16 quote[2] = {0, 0};
        for (qsizetype k = 0; k < lettere.size(); ++k) {
            quote[k] = static_cast<qint16>(Numero(f, QStringLiteral("F") + lettere.at(k), 0));
            if (quote[k] == 0)
                riga.Errore(QStringLiteral("no flange ") + lettere.at(k) + QStringLiteral(" on ") + r.TipoForma);
        }
        r.Uscita.Flangia = lettere;
        r.Uscita.LatiFlangia = Scelta(riga, QStringLiteral("lati"),
                                      lettere.size() == 2 ? QStringList{QStringLiteral("1/2")}
                                                          : QStringList{QStringLiteral("1"), QStringLiteral("2")});
        if (r.Uscita.LatiFlangia.contains(u'2') && Numero(f, QStringLiteral("N_flangie"), 0) != 2)
            riga.Errore(QStringLiteral("no flange on side 2 of ") + r.TipoForma);
        r.Uscita.QuotaFlangia1 = quote[0];
        r.Uscita.QuotaFlangia2 = quote[1];
        if (r.Uscita.LatiFlangia == QLatin1String("2"))
            std::swap(r.Uscita.QuotaFlangia1, r.Uscita.QuotaFlangia2);
    }
    if (riga.Ha(QStringLiteral("limitatore"))) {
        if (st.Serie != SerieKZ || grandezza < 44 || grandezza > 86 || st.FormaUscita == QLatin1String("FR"))
            riga.Errore(QStringLiteral("no torque limiter on ") + r.TipoForma);
        r.Limitatore = Scelta(riga, QStringLiteral("limitatore"), {QStringLiteral("L1"), QStringLiteral("L2")});
    }
    // A worm form with flange positions always has its flange on one side in the wizard:
    // the first offered, or for sizes 44 and 49 with a limiter the limiter's side.
    if (st.Serie == SerieKZ) {
        const RigaCatalogo fk = Leggi(QStringLiteral("FlangieKZ"), Uguale(QStringLiteral("Tipo"), r.Tipo.chopped(1) + st.FormaUscita));
        const QString offerti = fk.count(QStringLiteral("Posizione")) ? TestoValore(fk.at(QStringLiteral("Posizione"))) : QString();
        QStringList lati;
        for (const char* lato : {"1", "2"})
            if (offerti.contains(QLatin1String(lato)))
                lati << QString::fromLatin1(lato);
        if (!lati.isEmpty()) {
            const bool legato = (grandezza == 44 || grandezza == 49) && st.FormaUscita == QLatin1String("FA")
                                && !r.Limitatore.isEmpty();
            if (legato && !riga.Ha(QStringLiteral("lati")))
                lati = QStringList{r.Limitatore.right(1)};
            r.Uscita.Flangia = Scelta(riga, QStringLiteral("lati"), lati);
            r.Uscita.LatiFlangia = r.Uscita.Flangia;
        }
    }
}

// Mounting position and terminal box of the options tab.
void PreparaPosizioni(const VoceLista& riga)
{
    const RecStatoSelezione& st = StatoSelezione;
    const RecSelezioneCorrente& sc = SelezioneCorrente;
    const RecSelezione& r = RigheSelezione[1];
    const QString ingresso = Riduttore(st.TipoIngresso) ? sc.CodiceIngresso : sc.TipoIngresso;
    QString condizione = Uguale(QStringLiteral("Ingresso"), ingresso);
    QString suffisso;
    if (st.Serie == SerieKZ) {
        const QString sottotipo = st.TipoIngresso == QLatin1String("P") ? QStringLiteral("KR")
                                  : st.TipoIngresso == QLatin1String("S") ? SerieKZ
                                  : sc.TipoRiduttore.contains(QLatin1String("KZR")) ? QStringLiteral("KR") : SerieKZ;
        condizione = QStringLiteral("Grandezze LIKE '*/%1/*' AND ").arg(sc.Grandezza) + condizione + QStringLiteral(" AND ")
                     + Uguale(QStringLiteral("SottoTipo"), sottotipo);
        suffisso = sc.Flangia;
    } else if (st.Serie == SerieA && !sc.LatiFlangia.isEmpty()) {
        suffisso = u'F' + sc.LatiFlangia;
    }
    QStringList posizioni;
    if (const RecordsetPtr rs = Interroga(DBSerie, CLasseDataBase::CreaSQLWhere(
                                                       QStringLiteral("Posizioni_Montaggio"),
                                                       QStringLiteral("Uscita,Posizioni,File"), condizione))) {
        for (rs->MoveFirst(); !rs->Eof() && posizioni.isEmpty(); rs->MoveNext())
            if (rs->Text(0) == r.FormaUscita + suffisso)
                posizioni = ElencoBarra(rs->Text(1));
    }
    ChiudiInterrogazione(DBSerie);
    // The standard position: the first label that reads B5, B3 or H1; none when the
    // catalogue lists no positions for the unit (the tab then hides them).
    QStringList ordinate = posizioni;
    for (const QString& p : posizioni)
        if (p == QLatin1String("B5") || p == QLatin1String("B3") || p == QLatin1String("H1")) {
            ordinate.move(ordinate.indexOf(p), 0);
            break;
        }
    PosizioneMontaggio = Scelta(riga, QStringLiteral("montaggio"), ordinate);
    // The terminal-box positions the options tab offers: none whose box stands below the feet.
    if (!Riduttore(st.TipoIngresso))
        PosizioneMorsettiera = Scelta(riga, QStringLiteral("morsettiera"), MorsettiereOfferte());
}

// The gear-unit options, each in the slot of the label that offers it (backstops
// first, then the options of the size); options the catalogue does not offer for
// the unit ("altre") follow in the next free slots.
void PreparaOpzioni(const VoceLista& riga)
{
    const RecStatoSelezione& st = StatoSelezione;
    const RecSelezioneCorrente& sc = SelezioneCorrente;
    QStringList etichette;
    const int chiave = st.TipoIngresso == QLatin1String("S") ? 0 : st.TipoIngresso == QLatin1String("HS") ? 2 : 1;
    QStringList nomi;
    const QList<QStringList> antiretro = TabellaIntera(DBSerie, QStringLiteral("Antiretro"), &nomi);
    const qsizetype posizione = nomi.indexOf(QStringLiteral("Posizione"));
    for (const QStringList& a : antiretro)
        if (!a.value(chiave).isEmpty() && a.value(chiave) == sc.TipoRiduttore && !a.value(posizione).isEmpty())
            etichette << ElencoBarra(a.value(3));
    const QString grandezza = QString::number(sc.Grandezza);
    for (const QStringList& o : TabellaIntera(DBSerie, QStringLiteral("Opzioni_riduttore"))) {
        if (o.value(0) != grandezza) {
            if (st.Serie == SerieF && QStringList{QStringLiteral("60"), QStringLiteral("70"), QStringLiteral("90")}.contains(o.value(0)))
                OpzioniRiduttore[10] = QStringLiteral("FL");
            continue;
        }
        if (o.value(1).isEmpty())
            continue;
        for (const QString& codice : ElencoBarra(o.value(1)))
            if (st.TipoIngresso == QLatin1String("S") || codice != QLatin1String("DV"))
                etichette << codice;
        break;
    }
    for (const QString& codice : ElencoBarra(riga.Testo(QStringLiteral("opzioni")))) {
        const qsizetype k = etichette.indexOf(codice);
        if (k < 0)
            riga.Errore(QStringLiteral("option %1 not offered (%2)").arg(codice, etichette.join(u' ')));
        OpzioniRiduttore[static_cast<std::size_t>(k)] = codice;
    }
    qsizetype libera = etichette.size();
    for (const QString& codice : ElencoBarra(riga.Testo(QStringLiteral("altre")))) {
        if (libera > 9 || etichette.contains(codice))
            riga.Errore(QStringLiteral("option %1 cannot be added").arg(codice));
        OpzioniRiduttore[static_cast<std::size_t>(libera++)] = codice;
    }
}

// The accessories, by their Italian names (the captions of an Italian session), as
// the options tab offers them for the unit.
void PreparaAccessori(const VoceLista& riga)
{
    QStringList offerti;
    for (const QStringList& a : TabellaIntera(DBSerie, QStringLiteral("Accessori_riduttore")))
        if (AccessorioOfferto(a.value(0)))
            offerti << a.value(0);
    std::size_t k = 0;
    for (const QString& nome : ElencoBarra(riga.Testo(QStringLiteral("accessori")))) {
        if (!offerti.contains(nome) || k >= DescrizioniAccessori.size())
            riga.Errore(QStringLiteral("accessory %1 not offered (%2)").arg(nome, offerti.join(u'/')));
        if (const QString no = RifiutoBraccioConFL({}, nome); !no.isEmpty())
            riga.Errore(QStringLiteral("accessory %1 refused: %2").arg(nome, no));
        // The packed row keeps only the chosen ones, in order: the lowest slots say the same.
        DescrizioniAccessori[k] = nome;
        CodiciAccessori[k++] = nome;
    }
}

} // namespace

// Every row of a whole table, in stored order, as texts by position; `nomi` takes
// the field names.
QList<QStringList> TabellaIntera(CLasseDataBase& db, const QString& tabella, QStringList* nomi)
{
    QList<QStringList> righe;
    const short esito = db.CollegaTabella(tabella);
    if (esito != -1) {
        ControllaEsitoDB(esito);
        return righe;
    }
    const RecordsetPtr rs = db.TabellaResult();
    for (int i = 0; nomi && i < rs->FieldCount(); ++i)
        *nomi << rs->FieldName(i);
    for (int r = 0; r < rs->RecordCount(); ++r) {
        rs->MoveTo(r);
        QStringList campi;
        for (int i = 0; i < rs->FieldCount(); ++i)
            campi << TestoValore(rs->Value(i));
        righe << campi;
    }
    ControllaEsitoDB(db.ScollegaTabella());
    return righe;
}

TestiRigaLista PreparaRigaLista(const VoceLista& riga, const SorgentiListe& sorgenti, const QDir& catalogo)
{
    RecStatoSelezione& st = StatoSelezione;
    RecSelezione& r = RigheSelezione[1];
    const QString tipoSelezione = riga.campi.value(0);
    if (riga.campi.size() != 1
        || !QStringList{TipoSelezioneNormale, TipoSelezioneApplicazione, TipoSelezioneVeloce}.contains(tipoSelezione))
        riga.Errore(QStringLiteral("riga needs its kind: Normale, Applicazione or Veloce"));
    st.SelezioneGuidata = tipoSelezione == TipoSelezioneVeloce ? 0 : -1;
    SelezioneDaApplicazione = tipoSelezione == TipoSelezioneApplicazione ? -1 : 0;
    st.Serie = riga.Testo(QStringLiteral("serie"));
    CollegaSerie(riga, catalogo, st.Serie);
    st.TipoIngresso = Scelta(riga, QStringLiteral("ingresso"),
                             {QStringLiteral("S"), QStringLiteral("P"), QStringLiteral("PAM"), QStringLiteral("HS")});
    if (!riga.Ha(QStringLiteral("forma")))
        riga.Errore(QStringLiteral("forma= missing"));
    st.FormaUscita = riga.Testo(QStringLiteral("forma"));
    const bool riduttore = Riduttore(st.TipoIngresso);
    // The input tab offers 60 Hz for gearmotors only; it adds the motor option "PN".
    st.FrequenzaRete = static_cast<qint16>(
        Scelta(riga, QStringLiteral("frequenza"),
               riduttore ? QStringList{QStringLiteral("50")} : QStringList{QStringLiteral("50"), QStringLiteral("60")})
            .toInt());
    if (st.FrequenzaRete == 60)
        ConfigMotore.Opzioni[OpzionePN] = QStringLiteral("PN");
    // The service factor as the input tab's box takes it: a number above 0 within its range.
    const QString fs = riga.Testo(QStringLiteral("fs"), QStringLiteral("1"));
    const IntervalloDigitato intervalloFs = IntervalloFattoreServizio();
    if (const NumeroDigitato n = VerificaNumeroDigitato(fs, intervalloFs); !n.Valido() || !(n.valore > 0))
        riga.Errore(QStringLiteral("fs=%1 is not a service factor the input tab takes (above 0, up to %2)")
                        .arg(fs, TestoMassimo(intervalloFs)));
    st.FattoreServizio = ConvertiNumero(fs);
    st.NumeroStadi = 2;
    if (riduttore)
        CommitRiduttore(riga);
    else
        CommitMotoriduttore(riga);
    r.TipoIngresso = st.TipoIngresso;
    r.FormaUscita = st.FormaUscita;
    r.TipoForma = r.Tipo.chopped(1) + st.FormaUscita;
    // A form the unit's labels do not offer makes a row no window sells, without a drawing.
    if (const QStringList forme = FormeOfferte(r); !forme.contains(st.FormaUscita))
        riga.Errore(QStringLiteral("forma=%1 is not offered for %2 %3 (%4)")
                        .arg(st.FormaUscita, r.Tipo, st.TipoIngresso, forme.join(u' ')));
    r.NumeroStadi = st.NumeroStadi;
    r.Valida = -1;
    PreparaUscita(riga);
    CaricaRigaSelezione(1);

    PreparaPosizioni(riga);
    PreparaOpzioni(riga);
    PreparaAccessori(riga);
    if (riga.Ha(QStringLiteral("applicazione"))) {
        const QString nome = riga.Testo(QStringLiteral("applicazione"));
        if (tipoSelezione == TipoSelezioneNormale || !sorgenti.applicazioni.contains(nome))
            riga.Errore(QStringLiteral("applicazione ") + nome + QStringLiteral(" not usable here"));
        PreparaApplicazione(sorgenti.applicazioni.value(nome));
        SelezioneDaApplicazione = -1;
    } else if (tipoSelezione == TipoSelezioneApplicazione) {
        riga.Errore(QStringLiteral("an Applicazione row needs applicazione="));
    }
    if (!riduttore)
        PreparaMotore(riga);

    CaricaRigaSelezione(1);
    const RecSelezioneCorrente& sc = SelezioneCorrente;
    const QString taglia = riduttore ? sc.FlangiaPam
                           : st.Serie == SerieKZ ? TestoNumero(ConvertiNumero(sc.TagliaMotore))
                                                 : sc.TipoMotore;
    r.Peso = LeggiPesoRiduttore(sc.TipoRiduttore, sc.CodiceIngresso, taglia, r.FormaUscita);
    if (!riduttore && CaricaDatiTecMotore(ConfigMotore) != -1)
        riga.Errore(QStringLiteral("no technical data for ") + r.Motore);

    TestiRigaLista t;
    const QString designazione = CreaDesignazioneRiduttore() + QStringLiteral("  ") + CreaDesignazioneMotore();
    const QString forma = riga.Testo(QStringLiteral("designazione"));
    if (forma == QLatin1String("riga"))
        t.designazione = designazione;
    else if (forma.isEmpty())
        t.designazione = designazione + QStringLiteral("\n\r") + QStringList(CodiciAccessori.begin(), CodiciAccessori.end()).join(QString());
    else
        riga.Errore(QStringLiteral("designazione=riga or nothing"));
    // The quotation counts the pieces: a whole number, as the list page takes it.
    t.quantita = riga.Testo(QStringLiteral("quantita"), QStringLiteral("1"));
    if (const NumeroDigitato n = VerificaNumeroDigitato(t.quantita, {1, 99999, true});
        !n.Valido() || t.quantita != QString::number(static_cast<int>(n.valore)))
        riga.Errore(QStringLiteral("quantita=%1 is not a whole number from 1 to 99999").arg(t.quantita));
    t.codice = riga.Testo(QStringLiteral("codice"));
    t.sconto = riga.Testo(QStringLiteral("sconto"));
    const QString prezzo = riga.Testo(QStringLiteral("prezzo"));
    if (prezzo == QLatin1String("listino")) {
        CalcolaPrezziRiga(1);
        t.prezzo = TestoPrezzo(r.PrezzoTotale, PrezzoTotaleDisponibile(r));
    } else if (!prezzo.isEmpty()) {
        riga.Errore(QStringLiteral("prezzo=listino or nothing"));
    }
    riga.ControllaLette();
    return t;
}
