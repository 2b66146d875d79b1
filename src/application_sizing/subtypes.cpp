/*
 * Reads the pictured sub-types of the application types from DBApplicazioni and decides which
 * optional input groups a chosen sub-type opens. The folder returned by the first function is
 * meant as the prefix of each picture path in the list, and a row's index in that list is its
 * position in the panel. The group rule works on its arguments alone and needs no database.
 */
#include "application_sizing/subtypes.h"

#include "foundation/connections.h"
#include "foundation/environment.h"
#include "selection_state/catalogue_query.h"

QString LeggiPathApplicazioni()
{
    const QString cartellaImmagini = QStringLiteral("Disegni/BMP_GIF/");
    const RecordsetPtr rs = Interroga(DBApplicazioni, CLasseDataBase::CreaSQLWhere(
        QStringLiteral("Informazioni"), QStringLiteral("*"), QStringLiteral("Info = 'PATH'")));
    QString cartella;
    if (!rs) {
        cartella = PathDati + cartellaImmagini;
    } else {
        rs->MoveFirst();
        // The path is the row's second field; a record with a single field counts as an empty path
        // and falls to the stored setting below.
        cartella = rs->FieldCount() > 1 ? rs->Text(1) : QString();
    }
    ChiudiInterrogazione(DBApplicazioni);
    // An empty PathDataBase overrides even a folder just read from the table.
    if (PathDataBase.isEmpty() || cartella.isEmpty())
        cartella = ImpostazionePathData + cartellaImmagini;
    return cartella;
}

std::vector<Sottotipo> LeggiSottotipi(const QString& tabella, const QString& cartella)
{
    std::vector<Sottotipo> elenco;
    const short esito = DBApplicazioni.CollegaTabella(tabella);
    ControllaEsitoDB(esito);
    const RecordsetPtr rs = esito == -1 ? DBApplicazioni.TabellaResult() : nullptr;
    if (!rs)
        return elenco;
    // Columns are found by name, so their order in the table is free. A negative index leaves
    // every row unlisted, though still counted towards the ten places.
    const int colonnaFile = rs->FieldIndex(u"NomeFile");
    const int colonnaTipo = rs->FieldIndex(u"Tipo");
    for (rs->MoveFirst(); !rs->Eof() && elenco.size() < MassimoSottotipi; rs->MoveNext()) {
        Sottotipo s;
        if (colonnaFile >= 0 && colonnaTipo >= 0 && !rs->IsNull(colonnaFile) && !rs->IsNull(colonnaTipo)) {
            s.Elencato = true;
            s.Tipo = rs->Text(colonnaTipo);
            s.File = cartella + rs->Text(colonnaFile);
        }
        elenco.push_back(s);
    }
    ControllaEsitoDB(DBApplicazioni.ScollegaTabella());
    return elenco;
}

std::optional<GruppiSottotipo> GruppiDelSottotipo(int numero, int posizione, const QString& codice)
{
    GruppiSottotipo g;
    switch (numero) {
    case 1:
    case 2:
        // Hoists: 1 overhang, 2 overhang and support, 4-5 transmission, 0 and 3 neither.
        if (posizione < 0 || posizione > 5)
            return std::nullopt;
        // Position 2 sets both Sbalzo and Vincolo, position 1 only Sbalzo.
        g.Sbalzo = posizione == 1 || posizione == 2;
        g.Vincolo = posizione == 2;
        g.Trasmissione = posizione >= 4;
        return g;
    case 3:
        if (posizione < 0 || posizione > 4)
            return std::nullopt;
        g.Trasmissione = posizione >= 3;
        return g;
    case 4: {
        // The gate by its code: "B" a bevel stage, 5 and 6 a transmission.
        static const char* const codici[] = {"SR 1", "SR 1B", "SR 4", "SR 4B", "SR 5", "SR 5B", "SR 6", "SR 6B"};
        // Odd places hold the bevel codes and the upper half the transmission ones: "SR 5B" is k =
        // 5, so both flags are set. A new code must keep this pairing.
        for (int k = 0; k < 8; ++k) {
            if (codice == QLatin1String(codici[k])) {
                g.Conica = k % 2 == 1;
                g.Trasmissione = k >= 4;
                return g;
            }
        }
        return std::nullopt;
    }
    case 14:
        g.Trasmissione = true;
        return g;
    default:
        if (numero < 5 || numero > 13 || posizione < 0 || posizione > 3)
            return std::nullopt;
        g.Trasmissione = posizione >= 2;
        return g;
    }
}
