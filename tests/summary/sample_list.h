#pragma once

#include "common/test_support.h"
#include "startup/frame_fixture.h"
#include "startup/ui/series_choice.h"
#include "startup/ui/start_screen.h"
#include "summary/saved_list_page.h"
#include "summary/summary_state.h"
#include "summary/ui/summary_registration.h"
#include "summary/ui/summary_window.h"

#include <QFile>
#include <QTableView>

// The sample catalogue's list file copied to `lista` and loaded as a user loads it
// ("Selezione", then a list file): the summary's list page with its nine rows, or
// nullptr when it did not come. With `modifica` its first row is deleted then.
inline Form_Riassunto* CaricaListaDiEsempio(MDIForm1& frame, const QString& lista, bool modifica)
{
    if (!QFile::copy(CartellaCatalogo() + QStringLiteral("/Liste/Esempio lista.mdb"), lista))
        return nullptr;
    QFile(lista).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    frame.FormInizio()->Image1_Click(2);
    frame.FormSelezione()->sceltaFile = [lista] { return lista; };
    frame.FormSelezione()->CaricaSelezione();
    Scarichi();
    Form_Riassunto* r = FormRiassunto();
    if (!r || ListaSalvata().NumeroRighe() != 9)
        return nullptr;
    if (modifica) {
        r->MSFlexGrid1->selectRow(0);
        r->Comando_Click(Elimina);
        if (ListaSalvata().NumeroRighe() != 8)
            return nullptr;
    }
    return r;
}
