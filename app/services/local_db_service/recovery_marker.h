#pragma once
// The damaged files a recovery of the store took aside and has not yet told the user about: a small file
// beside the store ("tunzo_local.db-recovery"), one kept file name a line. The name is written (and synced
// to disk) before the damaged file moves, and the list is cleared only once the user was told, so a start
// after a kill at any step finds the kept files again and finishes their recovery.
//
//   RecoveryMarker marker(storePath);
//   marker.add(kept);                                  // before moving the damaged file to `kept`
//   for (const QString &kept : marker.keptFiles(companions)) ... carry their unsent writes, tell the user
//   marker.clear();                                    // the user was told

#include <QString>
#include <QStringList>

class RecoveryMarker
{
public:
    explicit RecoveryMarker(QString storePath);

    // False when the name could not be made durable (the damaged file must not move then).
    bool add(const QString &keptPath);
    // The kept files named, that exist. A move the kill cut short is finished first: companions of the
    // damaged file still beside the store go to the kept name, as long as no fresh store was started.
    // A name whose file never moved is dropped (the store is still where it was and is checked again).
    QStringList keptFiles(const QStringList &companionSuffixes);
    void clear();

private:
    QStringList names() const;
    bool write(const QStringList &list);

    QString _storePath;
    QString _path;
};
