#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

// Texts inside metafiles are 8-bit, in the Western Windows code page (1252), which
// Qt has no codec for: it differs from Latin-1 in 0x80-0x9F.

QString DaCp1252(QByteArrayView byte);
// Characters the code page lacks become "?".
QByteArray ACp1252(const QString& testo);
