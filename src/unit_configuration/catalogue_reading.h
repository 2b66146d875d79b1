#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>

#include <optional>
#include <vector>

class CLasseDataBase;

// The rows of a whole catalogue table or of one statement, read at once and closed:
// the configuration reads small tables whole and walks them in stored order.
struct RigheLette {
    QStringList nomi;                          // field names
    std::vector<std::vector<QVariant>> righe;  // one vector of values per row; Null is a null QVariant

    int Campo(const QString& nome) const;      // position of a field by name (case-insensitive), -1
    bool Vuota() const { return righe.empty(); }
};

// The whole table in stored order. A table that cannot be opened gives nothing; its
// failure goes to ControllaEsitoDB unless `controlla` is false.
std::optional<RigheLette> LeggiTabellaIntera(CLasseDataBase& db, const QString& tabella, bool controlla = true);
// The rows of a statement; a failure goes to ControllaEsitoDB and gives nothing.
std::optional<RigheLette> LeggiIstruzione(CLasseDataBase& db, const QString& sql);

// Value `campo` of a row, a null QVariant past its end.
const QVariant& ValoreIn(const std::vector<QVariant>& riga, int campo);
