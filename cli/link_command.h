#pragma once

#include <QCommandLineOption>
#include <QString>

namespace volterna {

// `--link`: print the link that opens a circuit file in the page.
QCommandLineOption LinkOption();
// `--base URL`: with --link, the page's address that the link begins with.
QCommandLineOption BaseOption();

// The page's address that `./run --web` serves, where a link begins without
// --base.
QString DefaultLinkBase();

// Why `base` cannot begin a link (link/circuit_link.h), or empty.
QString LinkBaseError(const QString& base);

// Prints on standard output the link (link/circuit_link.h) that carries the
// circuit file `file` as a load puts it in the field, named by the file's
// name, beginning with `base`; on standard error, a note when it is too long
// for a chat message. A file that is missing, not a circuit file (.txt),
// unreadable or over the text a link carries is told on standard error
// instead. Returns the exit status: 0 when the link was printed, 1 when not.
int PrintLink(const QString& file, const QString& base);

}  // namespace volterna
