/*
 * Keeps one process-wide pointer to the hooks in use, which nested installers swap and put back in
 * reverse order.
 */
#include "foundation/test_hooks.h"

namespace {

AgganciProva programma;
AgganciProva* attuali = &programma;

} // namespace

AgganciProva& Agganci()
{
    return *attuali;
}

AgganciInUso::AgganciInUso(AgganciProva& agganci)
    : prima_(attuali)
{
    attuali = &agganci;
}

AgganciInUso::~AgganciInUso()
{
    attuali = prima_;
}
