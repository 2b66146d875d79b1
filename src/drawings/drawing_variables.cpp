/*
 * Keeps the drawing's placeholders and their values in one global table, searched from the front;
 * the two closing entries have to be appended after the loaded ones, because a search stops at the
 * end entry.
 */
#include "drawings/drawing_variables.h"

std::vector<RecVariabileWmf> TabellaVariabiliWmf;

int IndiceVariabileWmf(const QString& testo)
{
    for (size_t i = 0; i < TabellaVariabiliWmf.size(); ++i) {
        const RecVariabileWmf& v = TabellaVariabiliWmf[i];
        // Tested before the match, so a search for the end text itself also gives -1.
        if (v.Segnaposto == FineTabellaVariabili())
            return -1;
        if (v.Segnaposto == testo)
            return static_cast<int>(i);
    }
    return -1;
}

QString ValoreFormaFlangia(const QString& formaFlangia)
{
    if (formaFlangia.isEmpty())
        return QStringLiteral(" ");
    return formaFlangia.left(1) + QLatin1Char(' ') + formaFlangia.mid(1);
}

void ChiudiTabellaVariabiliWmf(const QString& formaFlangia)
{
    TabellaVariabiliWmf.push_back({QStringLiteral("$"), QStringLiteral("$"), QStringLiteral("FULL"),
                                   ValoreFormaFlangia(formaFlangia)});
    TabellaVariabiliWmf.push_back({FineTabellaVariabili(), FineTabellaVariabili(), QString(), QString()});
}
