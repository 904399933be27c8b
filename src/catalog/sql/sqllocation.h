#pragma once

#include <PickerCtl/pickerctl_export.h>

#include <QString>

namespace PickerCtl {

/// Where an SQL catalogue lives, parsed from a plain path or a URL.
struct SqlLocation
{
    enum class Kind { SQLite, PostgreSQL };

    Kind kind = Kind::SQLite;
    QString path;       ///< SQLite: the database file
    QString host;       ///< PostgreSQL: server, port, credentials and database name
    int port = -1;
    QString user;
    QString password;
    QString database;
    /// The location as messages show it: never with the password.
    QString display;
};

/// Parses "path", "sqlite:///path" and "postgresql://user:password@host:port/database"
/// ("postgres://" too). Throws CatalogError for other schemes and URLs without a path or database.
PICKERCTL_AUTOTEST_EXPORT
SqlLocation parseSqlLocation(const QString &pathOrUrl);

} // namespace PickerCtl
