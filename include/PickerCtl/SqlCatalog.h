#pragma once

#include <PickerCtl/MemoryCatalog.h>

#include <QVariant>

namespace PickerCtl {

/**
 * A field catalogue kept in an SQL database: an SQLite file or a PostgreSQL database.
 *
 * A location is a plain file path, "sqlite:///absolute/path" or
 * "postgresql://user:password@host:port/database" (PostgreSQL needs Qt's QPSQL driver).
 *
 * The whole catalogue is read into a MemoryCatalog on open; ids that do not fit in 32 bits are
 * refused as damage. Ownership changes and deletions are written back to the database, one
 * transaction each, before the in-memory catalogue applies them; the database checks the ownership
 * rule again inside that transaction, against its own users table and the rows as they are then,
 * and a field that is no longer there fails the whole call. MemoryCatalog::Refresh brings in what
 * other clients committed. SQLite clients wait up to 5 s for each other's locks; a PostgreSQL
 * connection that the server dropped is opened again before the next write or refresh.
 */
class PICKERCTL_EXPORT SqlCatalog
{
public:
    /// Opens the catalogue at the location and loads it. Throws CatalogError when the location
    /// cannot be opened, is not a catalogue or is damaged.
    static std::shared_ptr<MemoryCatalog> open(const QString &pathOrUrl);

    /// Creates an empty catalogue (the schema only) at the location, replacing what was there.
    static void create(const QString &pathOrUrl);

    /// Version of the catalogue schema this library reads and writes.
    static int schemaVersion();
};

/**
 * The catalogue location as it may be shown or logged: the password of a URL (in its user part or
 * as a password= parameter) replaced by "****", everything else as it was; a plain file path is
 * returned unchanged. Works on any text, also one that is no valid URL.
 */
PICKERCTL_EXPORT QString maskedLocation(const QString &pathOrUrl);

/**
 * Writes a whole new catalogue in one transaction, with prepared statements: the tool that makes
 * sample catalogues and the tests fill a database through it. The calls follow the order of the
 * MemoryCatalog builder: users, technologies and field types first, each application followed by
 * its categories (parents before children), then fields, RCV mapping, enumeration lists and
 * properties. Nothing is visible in the database before commit(); destroying the builder
 * without commit() discards everything and leaves an existing catalogue as it was (an SQLite
 * catalogue is written to a new file beside the old one, which it replaces at commit). Failing
 * calls throw CatalogError.
 */
class PICKERCTL_EXPORT SqlCatalogBuilder
{
public:
    /// Creates the schema at the location (to replace an existing catalogue at commit) and starts
    /// the transaction.
    explicit SqlCatalogBuilder(const QString &pathOrUrl);
    ~SqlCatalogBuilder();
    SqlCatalogBuilder(const SqlCatalogBuilder &) = delete;
    SqlCatalogBuilder &operator=(const SqlCatalogBuilder &) = delete;

    void addUser(const UserSpec &user);
    void addTechnology(const QString &name, const QString &code, qint32 bit);
    void addFieldType(const QString &code, const QString &name);
    void addApplication(const QString &appName);
    /// Adds a category of the last added application.
    void addCategory(const CategorySpec &category);
    void addField(const FieldSpec &field);
    void addRcvForm(const QString &formKey, const QString &categoryName);
    void addRcvField(const QString &form, const QString &fieldName, qint32 fieldId);
    void addEnumList(const QString &title, const QStringList &names, const QStringList &codes);
    /// A setting of the application's properties store; booleans, numbers and strings keep their type.
    void setProperty(const QString &key, const QVariant &value);

    /// Makes everything written so far permanent; the builder cannot be used afterwards.
    void commit();

private:
    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace PickerCtl
