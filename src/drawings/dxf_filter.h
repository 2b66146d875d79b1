#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <cstdint>

#include "drawings/dxf_model.h"

// Copies a catalogue drawing in ASCII DXF keeping, of what lies on layers, only the
// layers of a list: the entries of the layer table and the entities of the ENTITIES
// section. Header, other tables, blocks and tail pass through unchanged. The copy
// works on text lines and never parses a number: it relies on the catalogue's
// layout (group codes right-aligned in three characters, layer entries
// "  0"/"LAYER"/"  2"/name, at most ten lines from an entity's "  0" to its "  8").
// It reads with the bounds of the drawing's reader (drawings/dxf_stream.h), so that
// neither its memory nor its time nor the copy grows past what the reader would take.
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
    // "ENDSEC") or an entity carries its layer past its tenth line. The copy stops at
    // the reader's bounds, with no more read than up to there: kRigaTroppoLunga at a
    // line longer than the reader takes whole (kRigaMassimaDxf), kTroppoGrande as soon
    // as what it wrote is more than the reader admits (its declared counts, or more
    // drawn entities than kDimensioneMassimaDxf). A failed copy leaves no target file
    // behind.
    // kScritturaFallita when the target could not take the copy (its disk is full, it
    // cannot be written), with why in ErroreScrittura().
    qint16 DxfOut(const QString& destinazione);
    static constexpr qint16 kTroppoGrande = 2;
    static constexpr qint16 kRigaTroppoLunga = 3;
    static constexpr qint16 kScritturaFallita = 4;
    const QString& ErroreScrittura() const { return erroreScrittura_; }

    // The reader's bound the copy is held to: kDimensioneMassimaDxf, unless a test
    // sets a smaller one to stay small.
    void SetLimite(std::uint64_t limite) { limite_ = limite; }

    // The layer every retained entity is written on.
    static inline const QByteArray LayerUnico = QByteArrayLiteral("LAYER_0");

private:
    bool EsisteLayer(const QByteArray& riga) const;

    QString dxfName_;
    QString insLayer_;
    QStringList elenco_;
    QList<QByteArray> elencoByte_;   // the names in the file's single-byte code page
    std::uint64_t limite_ = kDimensioneMassimaDxf;
    QString erroreScrittura_;
};
