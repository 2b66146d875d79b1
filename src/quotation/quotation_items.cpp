#include "quotation/quotation_items.h"

#include "drawings/position_drawings.h"
#include "quotation/drawing_failures.h"
#include "foundation/numbers.h"
#include "startup/series_pictures.h"
#include "foundation/ui_services.h"
#include "selection_state/records.h"
#include "selection_state/saved_list.h"
#include "summary/saved_list_page.h"
#include "summary/selection_rebuild.h"
#include "summary/summary_state.h"

namespace {

const QString BraccioReazione = QStringLiteral("Braccio di reazione");
const QString AlberoLentoSemplice = QStringLiteral("Albero lento semplice");
const QString AlberoLentoDoppio = QStringLiteral("Albero lento doppio");
const QString KitAntivibrante = QStringLiteral("Kit antivibrante");

QString MessaggioErrore(DisegnoAccessorio disegno)
{
    switch (disegno) {
    case DisegnoAccessorio::BraccioReazione: return DisegnoNonCreato("OFFERTA DISEGNO BRACCIO", "braccio di reazione");
    case DisegnoAccessorio::AlberoLentoSemplice:
        return DisegnoNonCreato("OFFERTA DISEGNO ALBERO SEMPLICE", "albero lento semplice");
    case DisegnoAccessorio::AlberoLentoDoppio: return DisegnoNonCreato("OFFERTA DISEGNO ALBERO DOPPIO", "albero lento doppio");
    case DisegnoAccessorio::KitAntiOpzFL: return DisegnoNonCreato("OFFERTA DISEGNO KIT FL", "opzione FL +KIt antivibrante");
    case DisegnoAccessorio::KitAntivibrante: return DisegnoNonCreato("OFFERTA DISEGNO KIT", "kit antivibrante");
    case DisegnoAccessorio::OpzioneFL: return DisegnoNonCreato("OFFERTA DISEGNO FL", "opzione FL");
    case DisegnoAccessorio::VitiFissaggio: return DisegnoNonCreato("OFFERTA DISEGNO VITI", "viti di fissaggio");
    case DisegnoAccessorio::LimitatoreCoppia: return DisegnoNonCreato("OFFERTA DISEGNO LIMITATORE", "limitatore di coppia");
    case DisegnoAccessorio::OpzioneRB: return DisegnoNonCreato("OFFERTA DISEGNO RB", "opzione RB");
    case DisegnoAccessorio::DoppiaEstr: return DisegnoNonCreato("OFFERTA DISEGNO PS", "doppia estremità albero");
    case DisegnoAccessorio::Tettuccio: return DisegnoNonCreato("OFFERTA DISEGNO RC", "tettuccio parapioggia del motore");
    case DisegnoAccessorio::Servoventilazione: return DisegnoNonCreato("OFFERTA DISEGNO U1", "servoventilazione");
    }
    return {};
}

bool HaOpzioneRiduttore(const QString& codice)
{
    for (const QString& o : OpzioniRiduttore)
        if (o == codice)
            return true;
    return false;
}

} // namespace

std::vector<int> RigheGrigliaOfferta(qint16 modo, const QString& righe, int righeLista)
{
    std::vector<int> elenco;
    if (modo == -1) {
        for (int r = 1; r <= righeLista; ++r)
            elenco.push_back(r);
        return elenco;
    }
    for (qint16 campo = 1;; ++campo) {
        const QString testo = SottoStringaBarra(righe, campo);
        if (testo.isEmpty())
            break;
        elenco.push_back(static_cast<qint16>(ConvertiNumero(testo)));
    }
    return elenco;
}

bool RigaInListaProdotti(int riga, qint16 modo, const QString& righe)
{
    if (modo == -1)
        return true;
    for (qint16 campo = 1;; ++campo) {
        const QString testo = SottoStringaBarra(righe, campo);
        if (testo.isEmpty())
            return false;
        if (static_cast<int>(ConvertiNumero(testo)) == riga)
            return true;
    }
}

std::vector<qint32> ElementiOfferta()
{
    const ListaRiassunto& lista = ListaSalvata();
    std::vector<qint32> numeri;
    for (int riga : RigheGrigliaOfferta(ModoStampaLista, RigheDaStampare, lista.NumeroRighe())) {
        // The grid shows the stored rows in number order; a row outside the grid keeps
        // its position as number, which the restore then refuses.
        qint32 numero = riga;
        if (riga >= 1 && riga <= lista.NumeroRighe()) {
            bool ok = false;
            const int memorizzato = lista.Riga(riga).numero.toInt(&ok);
            if (ok)
                numero = memorizzato;
        }
        numeri.push_back(numero);
    }
    return numeri;
}

bool RipristinaSelezioneCaricata(qint32 numero)
{
    if (!LeggiRigaLista(NomeListaLavoro(), numero)) {
        MsgBox(QStringLiteral("Errore Record Lista dati salvati"));
        return false;
    }
    RicostruisciSelezioneStampa();
    CaricaBmpUscita(QStringLiteral("Bmp_KZ"), 1);
    CreaDisegniMontaggioTappi(FileDisegnoPosizione, FileDisegnoLubrificante);
    return true;
}

std::array<QString, 3> DisegniAccessoriOfferta(const CreatoreDisegnoAccessorio& crea)
{
    std::array<QString, 3> file;
    auto disegna = [&](DisegnoAccessorio d) {
        if (crea(d))
            return true;
        MsgBox(MessaggioErrore(d));
        return false;
    };
    auto primo = [&](DisegnoAccessorio d) {
        if (disegna(d))
            file[0] = FileDisegnoAccessorioBN(d);
    };
    auto primoLibero = [&](DisegnoAccessorio d) {
        if (!disegna(d))
            return;
        QString& posto = file[0].isEmpty() ? file[0] : file[1].isEmpty() ? file[1] : file[2];
        posto = FileDisegnoAccessorioBN(d);
    };

    bool braccio = false;
    bool kitFL = false;
    for (const QString& descrizione : DescrizioniAccessori) {
        if (descrizione == BraccioReazione) {
            braccio = true;
            primo(DisegnoAccessorio::BraccioReazione);
        } else if (descrizione == AlberoLentoSemplice) {
            primo(DisegnoAccessorio::AlberoLentoSemplice);
        } else if (descrizione == AlberoLentoDoppio) {
            primo(DisegnoAccessorio::AlberoLentoDoppio);
        } else if (descrizione == KitAntivibrante) {
            for (const QString& opzione : OpzioniRiduttore)
                if (opzione == QLatin1String("FL") && disegna(DisegnoAccessorio::KitAntiOpzFL)) {
                    file[0] = FileDisegnoAccessorioBN(DisegnoAccessorio::KitAntiOpzFL);
                    kitFL = true;
                }
            if (!kitFL)
                primo(DisegnoAccessorio::KitAntivibrante);
        }
    }
    for (const QString& opzione : OpzioniRiduttore)
        if (opzione == QLatin1String("FL") && !kitFL)
            primo(DisegnoAccessorio::OpzioneFL);

    const QString& serie = StatoSelezione.Serie;
    // With an output flange the unit has no fixing screws: no drawing, and an
    // accessory drawing recorded before stays where it is.
    if (serie == QLatin1String("A") && !braccio && SelezioneCorrente.Flangia.isEmpty())
        primo(DisegnoAccessorio::VitiFissaggio);
    if (serie == QLatin1String("KZ")) {
        if (!RigheSelezione[1].Limitatore.isEmpty() && disegna(DisegnoAccessorio::LimitatoreCoppia))
            (file[0].isEmpty() ? file[0] : file[1]) = FileDisegnoAccessorioBN(DisegnoAccessorio::LimitatoreCoppia);
        for (const QString& opzione : OpzioniRiduttore)
            if (opzione == QLatin1String("RB") && !kitFL)
                primoLibero(DisegnoAccessorio::OpzioneRB);
    }
    for (const QString& opzione : ConfigMotore.Opzioni) {
        if (opzione == QLatin1String("PS"))
            primoLibero(DisegnoAccessorio::DoppiaEstr);
        else if (opzione == QLatin1String("RC"))
            primoLibero(DisegnoAccessorio::Tettuccio);
        else if (opzione == QLatin1String("U1"))
            primoLibero(DisegnoAccessorio::Servoventilazione);
    }
    return file;
}

void CreazioneAccessoriMotoriduttori(QString& file1, QString& file2, QString& file3)
{
    const std::array<QString, 3> file = DisegniAccessoriOfferta();
    file1 = file[0];
    file2 = file[1];
    file3 = file[2];
}

bool EsistonoAccessori()
{
    for (const QString& d : DescrizioniAccessori)
        if (d == BraccioReazione || d == AlberoLentoSemplice || d == AlberoLentoDoppio || d == KitAntivibrante)
            return true;
    if (HaOpzioneRiduttore(QStringLiteral("FL")) || HaOpzioneRiduttore(QStringLiteral("RB")))
        return true;
    const QString& serie = StatoSelezione.Serie;
    if (serie == QLatin1String("A") && SelezioneCorrente.Flangia.isEmpty())
        return true;
    if (serie == QLatin1String("KZ") && !RigheSelezione[1].Limitatore.isEmpty())
        return true;
    for (const QString& o : ConfigMotore.Opzioni)
        if (o == QLatin1String("PS") || o == QLatin1String("RC") || o == QLatin1String("U1"))
            return true;
    return false;
}
