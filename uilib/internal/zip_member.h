#pragma once
// Reading one member of a zip archive.

#include <QByteArray>
#include <QString>

#include <optional>

// The bytes of the member `name` of the archive at `archive` ("\" and "/"
// both separate folders; a name not found exactly is matched without regard
// to case), decrypted with `password` when it is not empty. None when the
// archive cannot be read, the member is missing, too large, or its data does
// not check out (a wrong password among them).
std::optional<QByteArray> Zip_ReadMember(const QString& archive, const QString& name,
                                         const QString& password);
