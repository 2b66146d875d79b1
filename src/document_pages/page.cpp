/*
 * Answers questions about a finished page: its proportions and its texts, found by walking the
 * elements in drawing order.
 */
#include "document_pages/page.h"

PaginaDocumento::PaginaDocumento(const QString& nome, QSize cornice) : nome_(nome), cornice_(cornice) {}

double PaginaDocumento::Rapporto() const
{
    // A 2000 x 2900 frame gives 1.45.
    return cornice_.width() > 0 ? double(cornice_.height()) / cornice_.width() : 1.0;
}

std::vector<const ElementoPagina*> PaginaDocumento::Testi() const
{
    std::vector<const ElementoPagina*> testi;
    // The pointers lead into elementi_, so a later Aggiungi may invalidate them.
    for (const ElementoPagina& e : elementi_)
        if (e.tipo == ElementoPagina::Tipo::Testo)
            testi.push_back(&e);
    return testi;
}

const ElementoPagina* PaginaDocumento::Testo(const QString& testo) const
{
    for (const ElementoPagina& e : elementi_)
        if (e.tipo == ElementoPagina::Tipo::Testo && e.testo == testo)
            return &e;
    return nullptr;
}
