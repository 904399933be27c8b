#include "catalog/sqllocation.h"

#include <PickerCtl/CatalogError.h>

#include <QUrl>

namespace PickerCtl {

namespace {

const auto SqliteScheme = QStringLiteral("sqlite");
const auto PostgresScheme = QStringLiteral("postgresql");
const auto PostgresShortScheme = QStringLiteral("postgres");
const auto SchemeMark = QStringLiteral("://");
const auto EmptyLocation = QStringLiteral("No catalogue location was given.");
const auto UnknownScheme = QStringLiteral(
    "\"%1\" is not a catalogue location: use a file path, sqlite:///path or "
    "postgresql://user:password@host:port/database.");
const auto NoSqlitePath = QStringLiteral("The catalogue URL \"%1\" names no file.");
const auto NoDatabase = QStringLiteral("The catalogue URL \"%1\" names no database.");

} // namespace

SqlLocation parseSqlLocation(const QString &pathOrUrl)
{
    SqlLocation location;
    if (pathOrUrl.trimmed().isEmpty())
        throw CatalogError(EmptyLocation);

    if (!pathOrUrl.contains(SchemeMark)) {
        location.path = pathOrUrl;
        location.display = pathOrUrl;
        return location;
    }

    const QUrl url(pathOrUrl, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || (scheme != SqliteScheme && scheme != PostgresScheme && scheme != PostgresShortScheme))
        throw CatalogError(UnknownScheme.arg(url.toDisplayString(QUrl::RemovePassword)));
    location.display = url.toDisplayString(QUrl::RemovePassword);

    if (scheme == SqliteScheme) {
        // sqlite:///abs/path has an empty host; sqlite://relative/path puts the first part in the host.
        location.path = url.host().isEmpty() ? url.path() : url.host() + url.path();
        if (location.path.isEmpty())
            throw CatalogError(NoSqlitePath.arg(location.display));
        return location;
    }

    location.kind = SqlLocation::Kind::PostgreSQL;
    location.host = url.host();
    location.port = url.port(-1);
    location.user = url.userName();
    location.password = url.password();
    location.database = url.path().mid(1);
    if (location.database.isEmpty())
        throw CatalogError(NoDatabase.arg(location.display));
    return location;
}

} // namespace PickerCtl
