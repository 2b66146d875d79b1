/*
 * Splits adapter lists into entries, finds a default adapter frame in the motor database and
 * settles which listed adapter a selection row takes. ListaAdattatori produces the entries that
 * ScegliAdattatori searches, and the frame from AdattatorePredefinitoFiltrato has the form of its
 * predefinito argument. The choice works on its arguments alone, while the default and the flange
 * forms are queried from DBMotori and DBSerie.
 */
#include "unit_configuration/iec_adapter.h"

#include "foundation/connections.h"
#include "foundation/database.h"
#include "foundation/language.h"
#include "foundation/numbers.h"
#include "foundation/ui_services.h"
#include "selection_state/text_forms.h"
#include "selection_wizard/required_ranges.h"
#include "unit_configuration/catalogue_reading.h"

namespace {

Adattatore Leggi(QString e)
{
    Adattatore a;
    // The mark is looked for anywhere in the entry, but it is the last character that gets
    // removed, so the mark must stand at the end: "80*" gives frame "80" and mark "*".
    if (e.contains(u'*')) {
        e.chop(1);
        a.marca = QStringLiteral("*");
    }
    if (e.contains(u'#')) {
        e.chop(1);
        a.marca = QStringLiteral("#");
    }
    a.didascalia = e;
    return a;
}

} // namespace

std::vector<Adattatore> ListaAdattatori(const QString& elenco)
{
    std::vector<Adattatore> lista;
    for (qint16 i = 1;; ++i) {
        // Entries count from 1, and the first empty one ends the list.
        const QString e = SottoStringaBarra(elenco, i);
        if (e.isEmpty())
            break;
        lista.push_back(Leggi(e));
    }
    return lista;
}

QString AdattatorePredefinitoFiltrato(const QString& potenza, qint32 giriIngresso)
{
    const QString p = TrovaPotenzaUnificata(potenza);
    QString poli;
    if (giriIngresso == 2800)
        poli = QStringLiteral("2");
    else if (giriIngresso == 1400)
        poli = QStringLiteral("4");
    else if (giriIngresso == 900)
        poli = QStringLiteral("6");
    const QString numero = NormalizzaNumero(p);
    std::optional<RigheLette> l;
    // Without a number no query is made; l stays without a value and the message below is shown,
    // as for a motor that was not found.
    if (!numero.isEmpty())
        l = LeggiIstruzione(DBMotori, CLasseDataBase::CreaSQLWhere(
                                          QStringLiteral("Motori_Singoli"), QStringLiteral("Tipo"),
                                          QStringLiteral("Pn = ") + numero + QStringLiteral(" AND Poli = ")
                                              + SqlTesto(poli)));
    if (!l || l->Vuota()) {
        MsgBox(MessaggioProgramma("FORM1 AVV POTENZA").arg(p),
               Pulsanti::Ok, {}, IconaMessaggio::Critico);
        return {};
    }
    const QString tipo = TestoValore(ValoreIn(l->righe.front(), 0));
    return TestoNumero(ConvertiNumero(tipo.mid(2)));
}

SceltaAdattatori ScegliAdattatori(const std::vector<Adattatore>& lista, const QString& flangiaRiga,
                                  const QString& predefinito, bool filtrata)
{
    SceltaAdattatori s;
    s.flangiaPam = flangiaRiga.isEmpty() ? predefinito : flangiaRiga;
    if (lista.empty()) {
        // No adapter shown: none is invented from an earlier unit.
        s.flangiaPam.clear();
        return s;
    }
    const auto trova = [&lista](const QString& f) {
        for (size_t i = 0; i < lista.size(); ++i)
            if (lista[i].didascalia == f)
                return static_cast<int>(i);
        return -1;
    };
    s.scelto = trova(s.flangiaPam);
    if (s.scelto >= 0)
        return s;
    if (filtrata) {
        // With 71, 80 and 90 listed and 100 as both row and default, the row takes 90, primo is 71
        // and oltreGamma is 0; with 80 as the default it is -1.
        s.ultimo = lista.back().didascalia;
        s.primo = lista.front().didascalia;
        // Frames compare as numbers: "100" is above "80".
        s.oltreGamma = ConvertiNumero(s.ultimo) > ConvertiNumero(predefinito) ? qint16(-1) : qint16(0);
        s.avviso = true;
        s.flangiaPam = s.ultimo;
    } else {
        s.flangiaPam = predefinito;
    }
    s.scelto = trova(s.flangiaPam);
    if (s.scelto >= 0)
        return s;
    // Reached only for the whole grid, since the filtered branch picks an entry taken from the
    // list itself.
    s.scelto = 0;
    s.flangiaPam = lista.front().didascalia;
    return s;
}

FormeAdattatore LeggiFormeAdattatore(const QString& tipo, float rapporto, const QString& adattatore)
{
    FormeAdattatore f;
    const std::optional<RigheLette> l = LeggiIstruzione(
        DBSerie, CLasseDataBase::CreaSQLWhere(QStringLiteral("TabellaPam"), QStringLiteral("[PAM B5],[PAM B14]"),
                                              QStringLiteral("i = ") + NumeroSql(rapporto)
                                                  + QStringLiteral(" AND size = ") + SqlTesto(tipo)));
    // trovata stays false both when the query fails and when no row matches.
    if (!l || l->Vuota())
        return f;
    f.trovata = true;
    f.b14 = AdattatoreInElenco(TestoValore(ValoreIn(l->righe.front(), 1)), adattatore);
    return f;
}
