#pragma once

#include <QString>
#include <QStringList>

#include <array>
#include <optional>

#include "document_pages/page_inputs.h"

// The address book of the quotation's senders and addressees: table "Informazioni"
// of the customer database on DBClienti, eleven text columns in the order of
// RecCliente, the first (Identificativo, the entry's name) its key. Every value
// reaches a statement quoted, so any name (quotes and accents included) is stored
// and found as typed. Each store changes one row in one step.

enum class EsitoRubrica {
    Riuscito,
    NomeVuoto,       // an entry needs a name
    NomeEsistente,   // another entry already has that name
    NonTrovato,      // no entry of that name
    ErroreDatabase,  // the database refused or failed; see the description
};

struct RisultatoRubrica {
    EsitoRubrica esito = EsitoRubrica::Riuscito;
    QString descrizione;   // what went wrong, in the user's language
    bool Riuscito() const { return esito == EsitoRubrica::Riuscito; }
};

// The names of every entry, in table order; empty when the book cannot be read
// (the failure went through ControllaEsitoDB).
QStringList NomiRubrica();

// The entry of that name (the book compares names without regard to letter case).
std::optional<RecCliente> LeggiCliente(const QString& nome);

// A new entry under its name (Nome, which becomes Identificativo).
RisultatoRubrica AggiungiCliente(RecCliente cliente);
// The entry `chiaveOriginale` changed: its fields, and its name when the name was
// changed. Refused when the new name is another entry's. An entry that is no longer
// there is added anew.
RisultatoRubrica ModificaCliente(const QString& chiaveOriginale, RecCliente cliente);
RisultatoRubrica EliminaCliente(const QString& nome);

// The five lines of an address block: name; street, postcode, town and province;
// telephone and fax; e-mail; the person to the attention of whom. Their captions
// come from messages "OFFERTA MES N 0" to "OFFERTA MES N 4".
std::array<QString, 5> RigheBloccoIndirizzo(const RecCliente& cliente);

// What each field of an entry may hold, so that the printed cover can lay it out:
// lengths for every text; the postcode letters, digits, blanks and hyphens; telephone
// and fax digits, blanks and "+ ( ) - / ."; the e-mail one "@" between a name and a
// domain with a dot. Fields by their place in RecCliente (1 Nome .. 10 Signor).
int LunghezzaMassimaCampoCliente(int campo);
// "" when the field takes `testo`, else "<its caption>: <what is wrong>" in the user's
// language.
QString ProblemaCampoCliente(int campo, const QString& testo);
// The first field of the entry that the book cannot take (0 when every one fits), and
// its problem.
struct ProblemaCliente {
    int campo = 0;
    QString messaggio;
};
ProblemaCliente VerificaCliente(const RecCliente& cliente);
