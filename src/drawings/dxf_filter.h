#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

// Copies a catalogue drawing in ASCII DXF keeping, of what lies on layers, only the
// layers of a list: the entries of the layer table and the entities of the ENTITIES
// section. Header, other tables, blocks and tail pass through unchanged. The copy
// works on text lines and never parses a number: it relies on the catalogue's
// layout (group codes right-aligned in three characters, layer entries
// "  0"/"LAYER"/"  2"/name, at most ten lines from an entity's "  0" to its "  8").
//
// Every retained entity is moved to the layer "LAYER_0", which is not added to the
// layer table. Lines are copied byte for byte and written with CR LF endings.
//
// One object per request: set DxfName, assign InsLayer, call DxfOut.
class MAIN_dxf {
public:
    const QString& DxfName() const { return dxfName_; }
    void SetDxfName(const QString& percorso) { dxfName_ = percorso; }

    // The comma-separated layer list as assigned. Items are split at every comma and
    // kept untrimmed; a trailing comma adds no item, a doubled one an empty item.
    const QString& InsLayer() const { return insLayer_; }
    void SetInsLayer(const QString& elenco);
    const QStringList& ElencoLayer() const { return elenco_; }
    qint16 NumeroLayer() const { return static_cast<qint16>(qMin<qsizetype>(elenco_.size(), 0x7FFF)); }

    // Writes the filtered copy of DxfName to `destinazione` (created or replaced).
    // 0 on success; 1 when the source cannot be read, the target cannot be written, a
    // marker line never comes ("LAYER", the table's "  0", "ENDTAB", "ENTITIES",
    // "ENDSEC") or an entity carries its layer past its tenth line. A failed copy
    // leaves no target file behind.
    qint16 DxfOut(const QString& destinazione);

    // The layer every retained entity is written on.
    static inline const QByteArray LayerUnico = QByteArrayLiteral("LAYER_0");

private:
    bool EsisteLayer(const QByteArray& riga) const;

    QString dxfName_;
    QString insLayer_;
    QStringList elenco_;
    QList<QByteArray> elencoByte_;   // the names in the file's single-byte code page
};
