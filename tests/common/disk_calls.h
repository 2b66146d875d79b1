#pragma once

#include <QString>
#include <QStringList>

#include <map>

// What the program asks of the disk while one lives: each file forced to it (fsync and
// fdatasync, whoever calls them: Qt's saves and copies too) and each zip archive opened.
// Linked into a test or bench program, it stands in for those calls there and passes
// each on to the system's own.
class ChiamateDisco {
public:
    ChiamateDisco();
    ~ChiamateDisco();
    ChiamateDisco(const ChiamateDisco&) = delete;
    ChiamateDisco& operator=(const ChiamateDisco&) = delete;

    // The files forced to the disk, by path, one entry a call.
    QStringList Forzati() const;
    // The archives opened, by path, and how many times each.
    std::map<QString, int> Archivi() const;
    int Aperture() const;
};
