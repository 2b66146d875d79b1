#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include "drawings/wmf_records.h"

// The copies every composed drawing is made of, and the fill of a dimension-drawing
// template. Each copy reads a source metafile and writes a new destination file with
// one change; a template is never written: its copies go to the temporary drawing
// folder.
//
// Every copy first removes the destination, so a copy that fails leaves no file of
// an earlier drawing under that name for the next step of a chain to pick up; each
// returns true when the destination has been written. A destination that is the
// source itself is refused.

// The release-lever marker colours of a template: parts that exist only with a lever.
inline constexpr quint32 kColoreLevaCiano = ColoreRgb(0, 255, 255);
inline constexpr quint32 kColoreLevaBlu = ColoreRgb(0, 143, 224);

// The elements drawn in `colore` are hidden (they stay in the file). A source that
// cannot be opened asks whether to end the program; either way nothing is written.
bool CopiaWmfSenzaColore(const QString& sorgente, const QString& destinazione, qint32 colore);
// The elements hidden earlier for `colore` are shown again.
bool CopiaWmfAccendiColore(const QString& sorgente, const QString& destinazione, qint32 colore);
// The colour `vecchio` becomes `nuovo`.
bool CopiaWmfCambiaColore(const QString& sorgente, const QString& destinazione, qint32 vecchio, qint32 nuovo);
// The copy becomes black and white; a copy that cannot be made is reported.
bool CopiaWmfBN(const QString& sorgente, const QString& destinazione);

// Writes `destinazione` as the filled drawing of `modello`: the release-lever parts
// turned black (`leva`, the motor's release-lever code, not empty) or hidden (empty),
// each step seeing the drawing as a copy written and read back holds it; then every text of the drawing
// replaced by the value of the drawing variable it names (TabellaVariabiliWmf), "<"
// (the lever mark) blanked when there is no lever. A text that names no variable is
// reported and kept. Returns true when the destination is complete; on any failure
// the user has been told and no destination file is left. `catalogo`: the template
// of the catalogue that `modello` is a work copy of, for the log (ScalaEdEtichette).
// `scritto`, when given, takes the bytes written.
bool ModificaWmf(const QString& modello, const QString& destinazione, const QString& leva, const QString& catalogo = {},
                 QByteArray* scritto = nullptr);

// Rewrites the filled drawing at `percorso` at one scale with its values placed
// (drawing_scale.h, label_layout.h); a drawing the stretch cannot take keeps the
// template's proportions, is told in the log (once for each template, `modello`, or
// the drawing's own name without one) and is handed to the RifiutiScala alive. False
// when the file cannot be read or written.
bool ScalaEdEtichette(const QString& percorso, const QString& modello = {});

// While it lives, the file names of the templates whose drawings kept their template's
// proportions, one for every refusal, in order: the caller making drawings (a
// quotation's item) holds one and reads what they refused. The innermost one alive
// takes them.
class RifiutiScala {
public:
    RifiutiScala();
    ~RifiutiScala();
    RifiutiScala(const RifiutiScala&) = delete;
    RifiutiScala& operator=(const RifiutiScala&) = delete;
    const QStringList& Modelli() const { return modelli_; }

private:
    friend struct RaccoltaRifiuti;
    RifiutiScala* precedente_;
    QStringList modelli_;
};

// A text as the walk reads it into its buffer, cleaned: up to the first zero
// character, without blanks at either end.
QString PulisciTestoWmf(const QString& buffer);
