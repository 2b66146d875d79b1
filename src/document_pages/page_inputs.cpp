#include "document_pages/page_inputs.h"

#include "foundation/connections.h"
#include "foundation/environment.h"
#include "foundation/language.h"
#include "selection_state/catalogue_query.h"
#include "selection_state/records.h"

QString NomeAccessorioInLingua(CLasseDataBase& db, const QString& italiano)
{
    if (italiano.isEmpty())
        return {};
    return CellaPerChiave(db, QStringLiteral("Accessori_riduttore"), italiano, ColonnaLingua(0, 2, 6, 4));
}

QStringList NomiAccessoriStampati(CLasseDataBase& db, const std::array<QString, 6>& descrizioni,
                                  const std::array<QString, 6>& codici)
{
    QStringList nomi;
    for (size_t k = 0; k < codici.size(); ++k) {
        if (codici[k].isEmpty())
            continue;
        // The caption is in the language the unit was chosen in: the quotation's may differ.
        const QString nome = NomeAccessorioInLingua(db, descrizioni[k]);
        nomi << (nome.isEmpty() ? codici[k] : nome);
    }
    return nomi;
}

QString TestoAccessoriSelezione()
{
    // One accessory a line: joined without a separator, two accessories would print
    // as one run-together line on every page that lists them.
    return NomiAccessoriStampati(DBSerie, DescrizioniAccessori, CodiciAccessori).join(QLatin1Char('\n'));
}

QString NotaAdattatoreStampata()
{
    const QString chiave = QStringLiteral("RIASS E MORE MES 88");
    const QString nota = LeggiMessaggio(chiave, false);
    if (NotaAdattatore.isEmpty() || nota.isEmpty() || NotaAdattatore == nota)
        return NotaAdattatore;
    // The stored note is the program's own in whatever language the unit was chosen in:
    // printed in the quotation's; any other text stands as it was stored.
    return MessaggioInOgniLingua(chiave).contains(NotaAdattatore) ? nota : NotaAdattatore;
}
