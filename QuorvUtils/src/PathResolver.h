#pragma once

#include <QHash>
#include <QString>

// The file a path leads to, found as the system walks it: each name is looked up in the folder
// reached so far, a link is replaced by its text, read from the folder where the link really
// sits (a relative ".." climbs from there, not from the folder the path spells), and a link
// that names nothing (yet) still leads where it points, since a write would go there.
// Every save and every check of whether two paths name the same file ask here, so that they
// cannot disagree.
class PathResolver {
public:
    // Absolute, with no link, "." or ".." left; empty for a loop of links, which leads to no
    // file (the system says ELOOP). A relative path starts from the current folder. The folders
    // met are read once for the life of the resolver; the last name is read every time.
    QString resolve(const QString& path);

private:
    QString linkText(const QString& path, bool folder);

    QHash<QString, QString> mFolderLinks;
};
