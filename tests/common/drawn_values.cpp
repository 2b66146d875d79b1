/*
 * Reads drawings back and compares what they say with what they show: number against line length,
 * and drawing text against template text. The two template comparisons pair texts by their
 * position in the file, so both first drop the lever mark from the template's list when the
 * drawing has fewer texts.
 */
#include "common/drawn_values.h"

#include <algorithm>
#include <cmath>

#include "drawings/drawing_scale.h"
#include "drawings/label_layout.h"
#include "drawings/wmf_edit.h"

QStringList FuoriScala(const FileWmf& file, double quota)
{
    QStringList fuori;
    const std::vector<QuotaNumerica> quote = QuoteNumeriche(file);
    const std::optional<double> k = ScalaQuote(quote);
    // With no agreed scale nothing can be judged, and the empty list looks the same as a drawing
    // in scale.
    if (!k)
        return fuori;
    for (const QuotaNumerica& q : quote) {
        const double atteso = *k * q.valore, disegnato = q.linea.length();
        // With k at 10 units a millimetre and quota 0.02, 160 expects 1600 units and allows 32
        // either way; a line of 1502 is reported as "160 drawn 150.2 mm".
        if (std::abs(disegnato - atteso) > std::max(quota * atteso, 1.5))
            fuori << QStringLiteral("%1 drawn %2 mm").arg(q.valore).arg(disegnato / *k, 0, 'f', 1);
    }
    return fuori;
}

std::map<QString, QString> ValoriSegnaposto(const QString& modello, const QString& disegno)
{
    std::map<QString, QString> v;
    const std::optional<FileWmf> m = LeggiFileWmf(modello), d = LeggiFileWmf(disegno);
    if (!m || !d)
        return v;
    std::vector<size_t> tm = ElementiTesto(*m), td = ElementiTesto(*d);
    // The lever mark, hidden without a lever, is then not among the drawing's texts;
    // with a lever it carries the lever's value in its place.
    if (td.size() < tm.size())
        std::erase_if(tm, [&](size_t i) { return TestoElemento(m->record[i]) == QStringLiteral("<"); });
    // emplace keeps the first value when a placeholder occurs twice.
    for (size_t i = 0; i < tm.size() && i < td.size(); ++i)
        v.emplace(TestoElemento(m->record[tm[i]]).value_or(QString()), TestoElemento(d->record[td[i]]).value_or(QString()));
    return v;
}

QStringList ValoriFuoriQuota(const QString& modello, const FileWmf& disegno)
{
    QStringList fuori;
    const std::optional<FileWmf> m = LeggiFileWmf(modello);
    if (!m)
        return {QStringLiteral("template not read: ") + modello};
    std::vector<size_t> tm = ElementiTesto(*m);
    const std::vector<size_t> td = ElementiTesto(disegno);
    // The lever mark, hidden without a lever, is then not among the drawing's texts.
    if (td.size() < tm.size())
        std::erase_if(tm, [&](size_t i) { return TestoElemento(m->record[i]) == QStringLiteral("<"); });
    // Pairing by position means nothing once the counts differ, so the mismatch itself is the
    // answer.
    if (td.size() != tm.size())
        return {QStringLiteral("%1 texts in the drawing, %2 in its template").arg(td.size()).arg(tm.size())};
    std::vector<size_t> suQuota;
    for (const ValoreSuQuota& v : ValoriSuQuota(*m))
        suQuota.push_back(v.record);
    const std::vector<size_t> senza = ValoriSenzaQuota(disegno);
    // suQuota holds record indexes of the template and senza those of the drawing, hence tm[i] for
    // one and td[i] for the other.
    for (size_t i = 0; i < tm.size(); ++i)
        if (std::find(suQuota.begin(), suQuota.end(), tm[i]) != suQuota.end() && std::find(senza.begin(), senza.end(), td[i]) != senza.end())
            fuori << QStringLiteral("%1 (text %2)").arg(TestoElemento(disegno.record[td[i]]).value_or(QString())).arg(i + 1);
    return fuori;
}
