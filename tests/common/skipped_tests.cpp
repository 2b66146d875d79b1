/*
 * Collects the tests skipped for want of their condition in one process-wide list, then prints it,
 * appends it to an optional file and changes the exit code. The list fills while the tests run, so
 * EsitoConSaltati has to be called after them.
 */
#include "common/skipped_tests.h"

#include <QFile>

#include <gtest/gtest.h>

#include <cstdio>

namespace {

QStringList& Saltati()
{
    static QStringList saltati;
    return saltati;
}

} // namespace

void SaltatoPerCondizione(const QString& motivo)
{
    // Null when no test is running, for instance during a suite's set-up; the entry is then named
    // "?".
    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    const QString nome = test ? QString::fromUtf8(test->test_suite_name()) + u'.' + QString::fromUtf8(test->name())
                              : QStringLiteral("?");
    Saltati() << nome + QStringLiteral(": ") + motivo;
}

QStringList TestSaltatiPerCondizione()
{
    return Saltati();
}

int EsitoConSaltati(int esito)
{
    if (Saltati().isEmpty())
        return esito;
    std::fprintf(stdout, "\n%lld test(s) skipped, their condition could not be made here:\n",
                 static_cast<long long>(Saltati().size()));
    for (const QString& s : Saltati())
        std::fprintf(stdout, "  %s\n", qPrintable(s));
    std::fflush(stdout);
    if (const QByteArray file = qgetenv("LUNAR_SALTATI"); !file.isEmpty()) {
        QFile elenco(QFile::decodeName(file));
        if (elenco.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text))
            elenco.write((Saltati().join(u'\n') + u'\n').toUtf8());
    }
    // A failed run keeps its own code, so skips cannot hide a failure: 1 stays 1, while 0 becomes
    // 77.
    return esito == 0 ? CodiceSaltati : esito;
}
