#include "PathResolver.h"

#include <QDir>
#include <QFile>
#include <QStringList>

#include <algorithm>
#include <unistd.h>

namespace {

// As many links as the system follows in one path before it gives up (ELOOP).
const int MAX_LINKS = 40;

QString joined(const QStringList& names)
{
    return QLatin1Char('/') + names.join(QLatin1Char('/'));
}

// What the entry at the path says when it is a link; a null text for anything else.
QString readLink(const QString& path)
{
    const QByteArray name = QFile::encodeName(path);
    QByteArray text(256, Qt::Uninitialized);
    for (;;) {
        const ssize_t length = ::readlink(name.constData(), text.data(), size_t(text.size()));
        if (length < 0) {
            return QString();
        }
        if (length < text.size()) {
            text.truncate(int(length));
            return QFile::decodeName(text);
        }
        text.resize(text.size() * 2);
    }
}

} // namespace

QString PathResolver::resolve(const QString& path)
{
    const QString absolute
        = QDir::isAbsolutePath(path) ? path : QDir::currentPath() + QLatin1Char('/') + path;
    // The names still to walk, the next one last.
    QStringList pending = absolute.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    std::reverse(pending.begin(), pending.end());
    // The folders reached, none of them a link.
    QStringList reached;
    int links = 0;
    while (!pending.isEmpty()) {
        const QString name = pending.takeLast();
        if (name == QLatin1String(".")) {
            continue;
        }
        if (name == QLatin1String("..")) {
            if (!reached.isEmpty()) {
                reached.removeLast();
            }
            continue;
        }
        reached.append(name);
        const QString text = linkText(joined(reached), !pending.isEmpty());
        if (text.isNull()) {
            continue;
        }
        if (++links > MAX_LINKS) {
            return QString();
        }
        // The link's own text is walked from the folder that holds it.
        reached.removeLast();
        if (text.startsWith(QLatin1Char('/'))) {
            reached.clear();
        }
        const QStringList parts = text.split(QLatin1Char('/'), Qt::SkipEmptyParts);
        for (auto part = parts.crbegin(); part != parts.crend(); ++part) {
            pending.append(*part);
        }
    }
    return joined(reached);
}

QString PathResolver::linkText(const QString& path, bool folder)
{
    if (!folder) {
        return readLink(path);
    }
    auto found = mFolderLinks.constFind(path);
    if (found == mFolderLinks.constEnd()) {
        found = mFolderLinks.insert(path, readLink(path));
    }
    return found.value();
}
