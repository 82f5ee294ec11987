#pragma once

#include <QByteArray>
#include <optional>

namespace volterna {

// The PDF file `pdf`, as Qt's PDF writer makes it, without the creation
// date in its information dictionary (the one part of the file that
// depends on when, and in which time zone, it was written): the entry is
// cut out, and the cross-reference table and its start moved up by as many
// bytes. Nothing when the file is not laid out as expected.
std::optional<QByteArray> WithoutCreationDate(const QByteArray& pdf);

}  // namespace volterna
