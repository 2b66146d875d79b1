#pragma once

#include <QString>
#include <QStringList>

#include "foundation/database.h"
#include "lists.h"

// The pieces of a list row, each filling its share of the working selection.

// The motor tab: execution, voltage, protection, insulation, mounting form, brake,
// supply, lever and options, each the tab's default unless the row names one of the
// entries the tab would offer for the committed motor.
void PreparaMotore(const VoceLista& riga);

// The application of an "Applicazione" row: ApplicazioneCorrente and the results of
// the sizing and of the check, field by field as the source names them.
void PreparaApplicazione(const VoceLista& applicazione);

// The entries of a "/"-joined text up to the first empty one.
QStringList ElencoBarra(const QString& testo);

// The row's choice `nome` among `offerte`: the first offer when the row names none;
// stops when the row names one that is not offered.
QString Scelta(const VoceLista& riga, const QString& nome, const QStringList& offerte);

// Every row of a whole table, in stored order, as texts by position (Null as "");
// `nomi`, when given, takes the field names.
QList<QStringList> TabellaIntera(CLasseDataBase& db, const QString& tabella, QStringList* nomi = nullptr);
