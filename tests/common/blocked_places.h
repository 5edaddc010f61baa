#pragma once

#include "files.h"

#include <QDir>
#include <QString>
#include <QTest>

// Places where no report can be written, each with a file close by whose old bytes must
// survive the attempt.
enum class BlockedPlace {
    FolderOfThatName, // a folder stands where the report would go
    FolderIsAFile,    // the folder the report would go into is a regular file
};
Q_DECLARE_METATYPE(BlockedPlace)

struct BlockedScene {
    QString target;
    QString kept;
};

inline const QByteArray oldReport = "old report\r\n";

inline BlockedScene makeBlockedPlace(BlockedPlace place, const QString& folder,
                                     const QString& name = QStringLiteral("cs.txt")) {
    const QDir dir(folder);
    BlockedScene scene;
    if (place == BlockedPlace::FolderOfThatName) {
        dir.mkdir(name);
        scene = {dir.filePath(name), dir.filePath(name + QStringLiteral("/old.txt"))};
    } else {
        scene = {dir.filePath(QStringLiteral("old.txt/") + name),
                 dir.filePath(QStringLiteral("old.txt"))};
    }
    writeAll(scene.kept, oldReport);
    return scene;
}

inline void addBlockedPlaceRows() {
    QTest::addColumn<BlockedPlace>("place");
    QTest::newRow("a folder of that name") << BlockedPlace::FolderOfThatName;
    QTest::newRow("a folder that is a file") << BlockedPlace::FolderIsAFile;
}
