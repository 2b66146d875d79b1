/*
 * Quotes each unit of a list alone and then the whole list together, and records every sheet that
 * reads differently in company. QuotaInsieme stores the units as rows of the working list, quotes
 * each row from an emptied program state to get its reference sheets, then quotes all rows in two
 * orders and hands the sheets of each row to ConfrontaFogli. Quotations share global state, so the
 * emptying must come before each of them. ListaMista picks the units so that neighbours have
 * little in common.
 */
#include "walk_together.h"

#include <algorithm>
#include <map>

#include "selection_state/application_record.h"
#include "common/test_support.h"
#include "common/printed_sheets.h"
#include "quotation/quotation_document.h"
#include "quotation/quotation_state.h"
#include "selection_state/records.h"
#include "selection_state/saved_list.h"
#include "summary/saved_list_page.h"
#include "summary/summary_state.h"
#include "walk_run.h"

namespace {

// What the words of one reading have that the other's lack, counted: "15, 20".
QStringList Differenza(const QStringList& a, const QStringList& b)
{
    // Words of `a` count up and words of `b` count down, so what stays above zero is what `a` has
    // in excess. With a = 15, 15, 20 and b = 15, 30 the counts are 15: 1, 20: 1, 30: -1, and the
    // result is "15, 20". It comes in sorted order, not in print order.
    std::map<QString, int> n;
    for (const QString& w : a)
        ++n[w];
    for (const QString& w : b)
        --n[w];
    QStringList d;
    for (const auto& [w, k] : n)
        for (int i = 0; i < k; ++i)
            d << w;
    return d;
}

// The quotation of list rows `righe`, sheet by sheet, by the row each belongs to.
std::map<qint32, std::vector<FoglioLetto>> Quota(const std::vector<qint32>& righe, QStringList& problemi)
{
    const DocumentoOfferta doc = PreparaRighe(righe, problemi);
    const std::vector<FoglioStampato> fogli = RegistraStampa(doc);
    std::map<qint32, std::vector<FoglioLetto>> letti;
    // Sheets and pages are paired by index, so the loop ends with the shorter of the two; a
    // different count is reported below.
    for (size_t i = 0; i < fogli.size() && i < doc.pagine.size(); ++i) {
        const PaginaOfferta& p = doc.pagine[i];
        FoglioLetto f{NomeTipo(p.tipo), {}};
        for (const ParolaStampata& w : fogli[i].parole)
            if (w.testo != p.etichetta)
                f.parole << w.testo;
        letti[p.rigaLista].push_back(std::move(f));
    }
    if (fogli.size() != doc.pagine.size())
        problemi << QStringLiteral("%1 sheets printed of %2").arg(fogli.size()).arg(doc.pagine.size());
    return letti;
}

// The program as just started on the working list: no selection, no application, no
// quotation made. Each unit quoted alone starts from here, so that a value carried over
// from the unit quoted before cannot read the same alone and in company.
void StatoVuoto()
{
    ResetStatoGlobaleSelezione();
    ResetStatoApplicazione();
    AzzeraStatoOfferta();
    RigheDaStampare.clear();
    ListaSalvata().CaricaListaSalvataGrid();
    ModoStampaLista = -1;
}

} // namespace

QStringList ConfrontaFogli(const std::vector<FoglioLetto>& solo, const std::vector<FoglioLetto>& insieme)
{
    QStringList d;
    // A different number of sheets gives one line, and the sheets both sides have are still
    // compared by position.
    if (solo.size() != insieme.size())
        d << QStringLiteral("%1 sheets, alone %2").arg(insieme.size()).arg(solo.size());
    for (size_t i = 0; i < std::min(solo.size(), insieme.size()); ++i) {
        const FoglioLetto &a = solo[i], &b = insieme[i];
        const QString dove = QStringLiteral("%1 %2").arg(b.tipo).arg(i + 1);
        // Between two kinds of sheet a word by word comparison would only list unrelated words, so
        // the kinds alone are reported.
        if (a.tipo != b.tipo) {
            d << QStringLiteral("%1: alone a %2").arg(dove, a.tipo);
            continue;
        }
        if (a.parole == b.parole)
            continue;
        const QStringList piu = Differenza(b.parole, a.parole), meno = Differenza(a.parole, b.parole);
        // No excess on either side means the same words, hence the same length: std::mismatch
        // cannot run past the end of `b`, and it stops before the end of `a` because the lists
        // differ. "A B C" alone against "A C B" gives k = 1, reported as word 2 ("B").
        if (piu.isEmpty() && meno.isEmpty()) {
            const auto k = std::mismatch(a.parole.begin(), a.parole.end(), b.parole.begin()).first - a.parole.begin();
            d << QStringLiteral("%1: the same words in another order from word %2 (\"%3\")").arg(dove).arg(k + 1).arg(a.parole.value(k));
        } else {
            d << QStringLiteral("%1: prints \"%2\" in place of \"%3\"").arg(dove, piu.mid(0, 8).join(u' '), meno.mid(0, 8).join(u' '));
        }
    }
    return d;
}

std::vector<UnitaGiro> ListaMista(const QDir& catalogo)
{
    // Of each series: brakes of both kinds at the smallest and the largest size (torques
    // apart), a two-speed motor alone and with a brake, an adapter, an accessory, a lever.
    static const std::pair<const char*, bool> scelte[] = {{" freno FA", false}, {" freno FA", true}, {" freno FD", false},
                                                          {" freno FD", true},  {" due velocita", false}, {" adattatore", true},
                                                          {" accessorio ", false}, {" leva", true}};
    std::vector<std::vector<UnitaGiro>> perSerie;
    for (const char* serie : {"C", "KZ", "F", "A", "S"}) {
        const std::vector<UnitaGiro> tutte = EstremiClassi(UnitaSerie(catalogo, QString::fromLatin1(serie)));
        std::vector<UnitaGiro>& scelti = perSerie.emplace_back();
        // With `ultimo` false the first match stays, since `it` is then no longer the end; with
        // true each later match replaces it. UnitaSerie lists small sizes first, so this gives the
        // smallest or the largest size.
        for (const auto& [tipo, ultimo] : scelte) {
            auto it = tutte.end();
            for (auto k = tutte.begin(); k != tutte.end(); ++k)
                if (k->classe.contains(QLatin1String(tipo)) && (ultimo || it == tutte.end()))
                    it = k;
            // Skips a choice the series does not offer, and a unit already taken, as when the
            // first and the last match are the same.
            if (it == tutte.end()
                || std::any_of(scelti.begin(), scelti.end(), [&](const UnitaGiro& u) { return u.classe == it->classe && u.tipo == it->tipo; }))
                continue;
            scelti.push_back(*it);
            // UnitaSerie makes no two-speed unit with a brake, so one is copied from the plain
            // unit, with the brake set on every candidate.
            if (QLatin1String(tipo) == QLatin1String(" due velocita")) {
                UnitaGiro frenato = *it;
                frenato.classe += QStringLiteral(" freno FA");
                for (QMap<QString, QString>& c : frenato.candidati)
                    c[QStringLiteral("freno")] = QStringLiteral("FA");
                scelti.push_back(std::move(frenato));
            }
        }
    }
    // The series in turn, so that each unit follows one of another series.
    std::vector<UnitaGiro> lista;
    // Lists of 3, 1 and 2 units give a0 b0 c0 a1 c1 a2; the first round that adds nothing ends the
    // loop.
    for (size_t k = 0;; ++k) {
        bool altri = false;
        for (const std::vector<UnitaGiro>& s : perSerie)
            if (k < s.size()) {
                lista.push_back(s[k]);
                altri = true;
            }
        if (!altri)
            return lista;
    }
}

void QuotaInsieme(const std::vector<UnitaGiro>& unita, ServiziRegistrati& servizi, EsitoInsieme& esito)
{
    SvuotaLista(NomeListaLavoro());
    std::vector<qint32> righe;
    for (const UnitaGiro& u : unita) {
        QStringList perche;
        // A unit that fails takes no number, so the rows stay consecutive from 1.
        const qint32 numero = static_cast<qint32>(righe.size()) + 1;
        if (FaiRiga(u, numero, perche)) {
            // A refusal counts as intended only if every reason given is a known one. The test for
            // an empty list is needed because all_of is true on it, and a failure without a reason
            // would pass as intended.
            righe.push_back(numero);
        } else if (!perche.isEmpty() && std::all_of(perche.begin(), perche.end(), [&](const QString& p) { return RifiutoVoluto(u, p); })) {
            ++esito.nonOfferte;
        } else {
            esito.differenze << QStringLiteral("%1 %2: not made: %3").arg(u.classe, u.tipo, perche.value(0));
        }
        servizi.messaggi.clear();
    }
    esito.unita = static_cast<int>(righe.size());

    QStringList problemi;
    std::map<qint32, std::vector<FoglioLetto>> soli;
    std::map<qint32, QString> designazioni;
    for (const qint32 r : righe) {
        StatoVuoto();
        soli[r] = Quota({r}, problemi)[r];
        designazioni[r] = SelezioneCorrente.DesignazioneRiduttore;
        if (soli[r].empty())
            esito.differenze << QStringLiteral("%1: no sheet quoted alone").arg(designazioni[r]);
    }
    // In reverse each unit follows the one it preceded before, so a value left over by either
    // neighbour can show.
    std::vector<qint32> inverso(righe.rbegin(), righe.rend());
    for (const auto& [nome, ordine] : {std::pair{"list order", righe}, std::pair{"reverse order", inverso}}) {
        StatoVuoto();
        const std::map<qint32, std::vector<FoglioLetto>> insieme = Quota(ordine, problemi);
        for (const qint32 r : righe) {
            const auto it = insieme.find(r);
            // A row with no sheets in company becomes an empty list, which ConfrontaFogli reports
            // as a difference in count.
            const std::vector<FoglioLetto> fogli = it == insieme.end() ? std::vector<FoglioLetto>() : it->second;
            esito.fogli += static_cast<int>(std::min(fogli.size(), soli[r].size()));
            for (const QString& d : ConfrontaFogli(soli[r], fogli))
                esito.differenze << QStringLiteral("%1: %2: %3").arg(QLatin1String(nome), designazioni[r], d);
        }
    }
    problemi << servizi.messaggi;
    servizi.messaggi.clear();
    problemi.removeDuplicates();
    for (const QString& p : problemi)
        esito.differenze << QStringLiteral("message: ") + p;
}
