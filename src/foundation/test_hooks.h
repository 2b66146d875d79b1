#pragma once

#include <QString>

enum class PassoCaricaLista;

// The steps of a save through the program's writer (foundation/saved_file.h).
enum class PassoSalvataggio {
    Scritto,    // on the disk under its passing name, not yet under its own
    Rinominato, // just put under its own name, not yet checked to be there
};

// The steps of an entry that appears only whole under its name (the group's support
// folder, a first-use copy): made under a passing name, then renamed into place.
enum class PassoIntero {
    Creato,     // made under its passing name and recorded, empty
    Accesso,    // its group and mode given
    Scritto,    // (a file) filled and forced to the disk
    Rinominato, // under its own name, not yet out of the record
};

// The few points where a test steps into the program: a folder it stands in for the
// system's, a moment it stops the process at or takes a name before the program does.
// The program asks the installed hooks at each of those points; with none installed it
// runs as it always does (the defaults below). Tests install their own, derived from
// this, for as long as an AgganciInUso lives.
class AgganciProva {
public:
    virtual ~AgganciProva() = default;
    // The temporary folder tried after TMPDIR; "" for the system's ("/tmp").
    virtual QString TemporaneaDiRiserva() const { return {}; }
    // The sample catalogue installed with the program; "" to look for it where an
    // installation puts it.
    virtual QString CatalogoInstallato() const { return {}; }
    // Each step of loading a list file, as it is reached.
    virtual void PassoLista(PassoCaricaLista) {}
    // Each name a file is about to be set aside under, before it is taken.
    virtual void NomeMessoDaParte(const QString&) {}
    // Each step of a save, as it is reached, with the name saved under.
    virtual void PassoFileSalvato(PassoSalvataggio, const QString&) {}
    // Each step of an entry made whole, as it is reached, with the name it is made for.
    virtual void PassoVoceIntera(PassoIntero, const QString&) {}
    // Each glyph of a DXF text filled from its kept outline; `fatto` when the outline was
    // made for it (once per glyph while the program runs).
    virtual void GlifoContornato(bool /*fatto*/) {}
    // Each paint of a DXF drawing: device pixels to a pixel of the painter its lines and
    // shapes are drawn at, and its texts that cost most to fill (a fraction of that past
    // what a paint fills in time).
    virtual void RisoluzioneDxf(double /*linee*/, double /*testi*/) {}
};

// The hooks in use (never null): the program's own until a test installs others.
AgganciProva& Agganci();

// Installs `agganci` for as long as it lives, then puts back the ones before.
class AgganciInUso {
public:
    explicit AgganciInUso(AgganciProva& agganci);
    ~AgganciInUso();
    AgganciInUso(const AgganciInUso&) = delete;
    AgganciInUso& operator=(const AgganciInUso&) = delete;

private:
    AgganciProva* prima_;
};
