#include "catalog/sql/sqllocation.h"

#include <PickerCtl/CatalogError.h>
#include <PickerCtl/SqlCatalog.h>

#include <QRegularExpression>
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
const auto Mask = QStringLiteral("****");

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

// Masks by position rather than through QUrl, which gives up on text that is no valid URL and
// would then show it whole. The user part ends at the last "@" (a password may hold an unencoded
// "@" or "/"); masking too much of an odd server location is the safe way to err.
QString maskedLocation(const QString &pathOrUrl)
{
    const qsizetype schemeEnd = pathOrUrl.indexOf(SchemeMark);
    if (schemeEnd < 0)
        return pathOrUrl;
    QString masked = pathOrUrl;
    const qsizetype userStart = schemeEnd + SchemeMark.size();
    const qsizetype userEnd = masked.lastIndexOf(QLatin1Char('@'));
    if (userEnd > userStart) {
        // An SQLite URL has a path and no user: a colon and "@" there are part of the file name.
        const bool sqlite = pathOrUrl.first(schemeEnd).compare(SqliteScheme, Qt::CaseInsensitive) == 0;
        const qsizetype colon = masked.indexOf(QLatin1Char(':'), userStart);
        if (!sqlite && colon >= 0 && colon < userEnd)
            masked.replace(colon + 1, userEnd - colon - 1, Mask);
    }
    static const QRegularExpression passwordParameter(QStringLiteral("([?&]password=)[^&]*"),
                                                      QRegularExpression::CaseInsensitiveOption);
    masked.replace(passwordParameter, QStringLiteral("\\1") + Mask);
    return masked;
}

} // namespace PickerCtl
