// The SQL catalogue: what is written comes back, changes reach the database inside one
// transaction each, the store guards other users' fields, and broken input fails cleanly.
#include "catalog/sql/sqlconnection.h"
#include "catalog/sql/sqllocation.h"
#include "catalog/sql/sqlloader.h"
#include "catalog/sql/sqlschema.h"
#include "catalog/sql/sqlwriter.h"
#include "sqlcatalog_helpers.h"

#include <PickerCtl/CatalogError.h>
#include <PickerCtl/FieldCategory.h>
#include <PickerCtl/FixedUserContext.h>
#include <PickerCtl/ListViewProperties.h>
#include <PickerCtl/SqlCatalog.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

#include <random>

using namespace PickerCtl;
using namespace PickerCtl::test;

Q_DECLARE_METATYPE(PickerCtl::UserSpec)

namespace {

bool writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

// Runs SQL on a catalogue file outside the library, to damage it on purpose.
bool runOn(const QString &path, const QStringList &statements)
{
    bool ok = true;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("tamper"));
        db.setDatabaseName(path);
        ok = db.open();
        QSqlQuery query(db);
        for (const QString &sql : statements)
            ok = ok && query.exec(sql);
    }
    QSqlDatabase::removeDatabase(QStringLiteral("tamper"));
    return ok;
}

// Big enough that its fields span many pages and several of the reader's batches.
constexpr qint32 LargeFieldCount = 3000;

void writeLargeCatalogue(const QString &path)
{
    SqlCatalogBuilder b(path);
    b.addUser(Admin);
    b.addFieldType(QStringLiteral("CNT"), QStringLiteral("Counter"));
    b.addApplication(App);
    b.addCategory(categorySpec(QStringLiteral("R:ROOT"), QString(), App));
    for (qint32 id = 1; id <= LargeFieldCount; ++id) {
        b.addField(field(id, QStringLiteral("R:ROOT"), QStringLiteral("Field %1").arg(id), QStringLiteral("CNT"),
                         Admin.id, QStringLiteral("L")));
    }
    b.commit();
}

/// Opens the catalogue reading its fields the given way.
std::shared_ptr<MemoryCatalog> openReading(const QString &path, SqlFieldReading reading)
{
    SqlConnection connection(parseSqlLocation(path), SqlConnection::Mode::Existing);
    checkSqlSchema(connection);
    auto catalog = std::make_shared<MemoryCatalog>();
    loadSqlCatalog(connection, *catalog, reading);
    return catalog;
}

} // namespace

Q_DECLARE_METATYPE(PickerCtl::SqlFieldReading)

class TestSqlCatalog : public QObject
{
    Q_OBJECT

private:
    CatalogueStores m_stores;
    QTemporaryDir m_dir;
    QString m_path;

private slots:
    void init()
    {
        QVERIFY(m_dir.isValid());
        m_path = m_dir.filePath(QStringLiteral("catalog.sqlite"));
        writeSmallCatalogue(m_path);
        logIn(Admin);
    }

    void cleanup()
    {
        FieldCatalog::setInstance(nullptr);
        UserContext::setInstance(nullptr);
    }

    void cleanupTestCase()
    {
        m_stores.stop();
    }

    void shouldReadBackEveryFieldAsWrittenAndManyInOrder_data()
    {
        QTest::addColumn<QString>("store");
        QTest::addColumn<SqlFieldReading>("reading");
        QTest::newRow("SQLite file, reader thread") << SqliteStore << SqlFieldReading::Fastest;
        QTest::newRow("SQLite file, Qt driver") << SqliteStore << SqlFieldReading::QtDriver;
        QTest::newRow("PostgreSQL") << PostgresStore << SqlFieldReading::Fastest;
    }

    void shouldReadBackEveryFieldAsWrittenAndManyInOrder()
    {
        QFETCH(QString, store);
        QFETCH(SqlFieldReading, reading);
        // Given the small catalogue in the store, When it is opened
        const QString location = m_stores.fresh(store);
        QVERIFY2(!location.isEmpty(), qPrintable(m_stores.error()));
        const auto catalog = openReading(location, reading);

        // Then every field carries what was written, quotes and SQL as plain text
        for (const FieldSpec &spec : smallCatalogueFields()) {
            const QString app = spec.categoryKey.startsWith(QLatin1String("B:")) ? OtherApp : App;
            const FieldPtr f = catalog->GetField(app, spec.id);
            QVERIFY2(f, qPrintable(spec.name));
            QCOMPARE(f->Name(), spec.name);
            QCOMPARE(f->FieldTypeCode(), spec.typeCode);
            QCOMPARE(f->OwnerId(), spec.ownerId);
            QCOMPARE(f->TechMask(), spec.techMask);
            QCOMPARE(f->UseForBusyHour(), spec.busyHour);
            QCOMPARE(f->IsExpression(), spec.expression);
            QCOMPARE(f->ValidationStatus(), spec.validationStatus);
            QCOMPARE(f->Description(), spec.description);
            QCOMPARE(f->Unit(), spec.unit);
        }
        QCOMPARE(catalog->GetCategoryTree(App)->AllFields(0)->Count(), 7);
        QCOMPARE(catalog->GetCategoryTree(OtherApp)->AllFields(0)->Count(), 1);

        // And a catalogue of many fields, spanning several of the reader's batches, comes back in order
        writeLargeCatalogue(location);
        const FieldsPtr all = openReading(location, reading)->GetCategoryTree(App)->AllFields(0);

        QCOMPARE(all->Count(), LargeFieldCount);
        for (qint32 i = 0; i < LargeFieldCount; ++i) {
            const FieldPtr f = all->Item(i);
            QCOMPARE(f->Id(), i + 1);
            QCOMPARE(f->Name(), QStringLiteral("Field %1").arg(i + 1));
        }
    }

    void shouldRefuseIdsBeyond32Bits_data()
    {
        QTest::addColumn<SqlFieldReading>("reading");
        QTest::addColumn<QString>("column");
        // 2^32 + 10 would read as the counter's own id 10 if only its low bits were kept.
        QTest::newRow("field id, reader thread") << SqlFieldReading::Fastest << QStringLiteral("id");
        QTest::newRow("field id, Qt driver") << SqlFieldReading::QtDriver << QStringLiteral("id");
        QTest::newRow("owner id, reader thread") << SqlFieldReading::Fastest << QStringLiteral("owner_id");
        QTest::newRow("owner id, Qt driver") << SqlFieldReading::QtDriver << QStringLiteral("owner_id");
    }

    void shouldRefuseIdsBeyond32Bits()
    {
        QFETCH(SqlFieldReading, reading);
        QFETCH(QString, column);
        // Given the counter's id or owner stored as a number beyond 32 bits
        const QString value = column == QLatin1String("id") ? QStringLiteral("4294967306") : QStringLiteral("4294967297");
        QVERIFY(runOn(m_path, {QStringLiteral("PRAGMA foreign_keys = OFF"),
                               QStringLiteral("UPDATE fields SET %1 = %2 WHERE id = %3").arg(column, value).arg(CounterId)}));

        // When the catalogue is opened, Then it is refused with an error naming the field's row
        try {
            openReading(m_path, reading);
            QFAIL("a field id beyond 32 bits was read");
        } catch (const CatalogError &e) {
            QVERIFY2(e.message().contains(QLatin1String("DRB.AirIfDelayDl")), qPrintable(e.message()));
            QVERIFY2(e.message().contains(value), qPrintable(e.message()));
            QVERIFY2(e.message().contains(QLatin1String("32 bits")), qPrintable(e.message()));
        }
    }

    void shouldReadBackTheCatalogueShapeEnumerationsAndProperties_data()
    {
        addStoreRows();
    }

    void shouldReadBackTheCatalogueShapeEnumerationsAndProperties()
    {
        QFETCH(QString, store);
        const QString location = m_stores.fresh(store);
        QVERIFY2(!location.isEmpty(), qPrintable(m_stores.error()));
        const auto catalog = SqlCatalog::open(location);

        QCOMPARE(catalog->Applications(), (QStringList{App, OtherApp}));
        QStringList keys;
        for (const auto &c : catalog->Categories(App))
            keys << c->Key();
        QCOMPARE(keys, (QStringList{QStringLiteral("R:ROOT"), QStringLiteral("R:NET"), QStringLiteral("R:CELL"),
                                    QStringLiteral("R:GEN"), QStringLiteral("R:SYS"), QStringLiteral("R:SCN"),
                                    QStringLiteral("R:UDC")}));
        const auto nodes = catalog->GetCategoryTree(App)->Nodes();
        QVERIFY(nodes->Find(QStringLiteral("Entities")));
        QCOMPARE(nodes->Find(QStringLiteral("Entities"))->Category()->Name(), QStringLiteral("Network"));
        QCOMPARE(nodes->Find(genericLabel())->Category()->Name(), QStringLiteral("Generic"));
        const auto cell = catalog->GetCategory(App, QStringLiteral("Cell A"));
        QVERIFY(cell);
        QCOMPARE(cell->Caption(), QStringLiteral("Cell A (NR)"));
        QCOMPARE(cell->EntityId(), 2);
        QCOMPARE(catalog->GetEntityKey(2), QStringLiteral("R:CELL"));
        QCOMPARE(catalog->GetCategory(App, QStringLiteral("Scenario Data"))->RcvFormName(), QStringLiteral("SCENARIO"));

        QStringList users;
        for (const auto &u : catalog->Users()) {
            users << QStringLiteral("%1 %2 %3%4%5").arg(u->UserId()).arg(u->Name()).arg(int(u->IsAdministrator()))
                         .arg(int(u->CanModifyFields())).arg(int(u->IsReadOnly()));
        }
        QCOMPARE(users, (QStringList{QStringLiteral("1 admin 110"), QStringLiteral("2 alice 010"),
                                     QStringLiteral("3 bob 010"), QStringLiteral("4 viewer 001"),
                                     QStringLiteral("5 auditor 101")}));
        QCOMPARE(catalog->TechnologyComboEntries().mid(1),
                 (QStringList{QStringLiteral("GSM"), QStringLiteral("UMTS"), QStringLiteral("LTE"),
                              QStringLiteral("NR"), QStringLiteral("5GC")}));
        QCOMPARE(catalog->GetTechnologyTypes()->Item(QStringLiteral("5GC"))->Bit(), 16);
        QCOMPARE(catalog->FieldTypeCode(App, QStringLiteral("User-Defined Calculation")), QStringLiteral("UDC"));

        // The RCV enumerations and the application's properties come back as written
        QCOMPARE(catalog->GetRcvRegistry()->CategoryName(QStringLiteral("SCENARIO")), QStringLiteral("Scenario Data"));
        const FieldPtr mapped = catalog->GetRcvRegistry()->FieldFor(QStringLiteral("SCENARIO"), QStringLiteral("SUBS"));
        QVERIFY(mapped);
        QCOMPARE(mapped->Id(), ScenarioFieldId);
        auto list = catalog->NewListProperties();
        list->setTitle(QStringLiteral("Priority"));
        QCOMPARE(catalog->GetPropertyFilter()->ValueNames(list, App), QStringLiteral("Low,Normal,High"));
        QCOMPARE(catalog->GetPropertyFilter()->ValueCodes(list, App), QStringLiteral("1,2,3"));
        const auto properties = catalog->GetProperties();
        QCOMPARE(properties->Item(QStringLiteral("Full Row Selection")).typeId(), int(QMetaType::Bool));
        QCOMPARE(properties->Item(QStringLiteral("Full Row Selection")).toBool(), true);
        QCOMPARE(properties->Item(QStringLiteral("Column Width")).toInt(), 120);
        QCOMPARE(properties->Item(QStringLiteral("Layout")).toString(), QStringLiteral("a,b;c"));
    }

    void shouldKeepOwnerChangesAndDeletionsAfterReopening_data()
    {
        addStoreRows();
    }

    void shouldKeepOwnerChangesAndDeletionsAfterReopening()
    {
        QFETCH(QString, store);
        const QString location = m_stores.fresh(store);
        QVERIFY2(!location.isEmpty(), qPrintable(m_stores.error()));
        // Given the catalogue, When the administrator gives the counter and Bob's UDC to Alice
        {
            const auto catalog = SqlCatalog::open(location);
            catalog->ChangeOwner(fieldsWithIds(*catalog, {CounterId, BobUdcId}), Alice.id);
            QCOMPARE(catalog->GetField(App, CounterId)->OwnerId(), Alice.id);
        }
        // Then the new owner is there after reopening, and nothing else changed
        auto reopened = SqlCatalog::open(location);
        QCOMPARE(reopened->GetField(App, CounterId)->OwnerId(), Alice.id);
        QCOMPARE(reopened->GetField(App, BobUdcId)->OwnerId(), Alice.id);
        QCOMPARE(reopened->GetField(App, ExpressionId)->OwnerId(), Admin.id);
        // And an owner the catalogue does not know is refused without touching the store
        QVERIFY_THROWS_EXCEPTION(CatalogError, reopened->ChangeOwner(fieldsWithIds(*reopened, {CounterId}), 99));
        QCOMPARE(SqlCatalog::open(location)->GetField(App, CounterId)->OwnerId(), Alice.id);

        // When the administrator deletes three fields but excepts one
        reopened->DeleteFields(fieldsWithIds(*reopened, {CounterId, BobUdcId, ScenarioFieldId}),
                               fieldsWithIds(*reopened, {BobUdcId}));
        // Then the two are gone from the store with their RCV mapping; the exception, the rest and the form stay
        reopened = SqlCatalog::open(location);
        QVERIFY(!reopened->GetField(App, CounterId));
        QVERIFY(!reopened->GetField(App, ScenarioFieldId));
        QVERIFY(reopened->GetField(App, BobUdcId));
        QVERIFY(reopened->GetField(App, ExpressionId));
        QVERIFY(!reopened->GetRcvRegistry()->FieldFor(QStringLiteral("SCENARIO"), QStringLiteral("SUBS")));
        QCOMPARE(reopened->GetRcvRegistry()->CategoryName(QStringLiteral("SCENARIO")), QStringLiteral("Scenario Data"));
    }

    void shouldRefuseForeignDeletionInTheStoreItself_data()
    {
        addStoreRows();
    }

    void shouldRefuseForeignDeletionInTheStoreItself()
    {
        QFETCH(QString, store);
        const QString location = m_stores.fresh(store);
        QVERIFY2(!location.isEmpty(), qPrintable(m_stores.error()));
        // Given the store's writer used directly, as another program on the same database would
        logIn(Alice);
        {
            SqlCatalogWriter writer(std::make_shared<SqlConnection>(parseSqlLocation(location),
                                                                    SqlConnection::Mode::Existing));
            // When Alice deletes or re-owns her own UDC together with Bob's, Then the store refuses the whole call
            QVERIFY_THROWS_EXCEPTION(CatalogError, writer.deleteFields({AliceUdcId, BobUdcId}));
            QVERIFY_THROWS_EXCEPTION(CatalogError, writer.changeOwner({AliceUdcId, BobUdcId}, Alice.id));
        }
        const auto reopened = SqlCatalog::open(location);
        QCOMPARE(reopened->GetField(App, AliceUdcId)->OwnerId(), Alice.id);
        QCOMPARE(reopened->GetField(App, BobUdcId)->OwnerId(), Bob.id);
    }

    void shouldDiscardAnUncommittedBuild_data()
    {
        addStoreRows();
    }

    void shouldDiscardAnUncommittedBuild()
    {
        QFETCH(QString, store);
        const QString location = m_stores.fresh(store);
        QVERIFY2(!location.isEmpty(), qPrintable(m_stores.error()));
        // Given a builder over the catalogue that wrote a user but was never committed
        {
            SqlCatalogBuilder b(location);
            b.addUser(Alice);
        }
        // Then the old catalogue is there as it was, and no temporary file is left beside a file
        QCOMPARE(SqlCatalog::open(location)->Users().size(), 5);
        QCOMPARE(QDir(m_stores.folder()).entryList({QStringLiteral(".catalog.sqlite*")}, QDir::Files | QDir::Hidden),
                 QStringList());
        // And an empty one can be created in its place
        SqlCatalog::create(location);
        QVERIFY(SqlCatalog::open(location)->Users().isEmpty());
    }

    void shouldKeepTheOldFileWhenABuildCannotBePutInPlace_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::newRow("the target is a folder") << QStringLiteral("folder");
        QTest::newRow("the folder does not exist") << QStringLiteral("no folder");
    }

    void shouldKeepTheOldFileWhenABuildCannotBePutInPlace()
    {
        QFETCH(QString, fault);
        QString target = m_dir.filePath(QStringLiteral("taken"));
        if (fault == QLatin1String("folder")) {
            QVERIFY(QDir(m_dir.path()).mkpath(QStringLiteral("taken/inside")));
        } else {
            target = m_dir.filePath(QStringLiteral("absent/catalog.sqlite"));
        }

        // When a catalogue is built there, Then the build fails with a clear error
        try {
            writeSmallCatalogue(target);
            QFAIL("a catalogue was built where it cannot go");
        } catch (const CatalogError &e) {
            QVERIFY2(e.message().contains(target), qPrintable(e.message()));
        }
        // And what was there stays, with no temporary file left behind
        if (fault == QLatin1String("folder"))
            QVERIFY(QFileInfo(m_dir.filePath(QStringLiteral("taken/inside"))).isDir());
        else
            QVERIFY(!QFileInfo::exists(target));
        QCOMPARE(QDir(m_dir.path()).entryList({QStringLiteral(".taken*")}, QDir::Files | QDir::Hidden), QStringList());
        QVERIFY(SqlCatalog::open(m_path));
    }

    void shouldRejectWhatIsNoCatalogue_data()
    {
        // How the small catalogue is replaced first ("" keeps it), then SQL that damages it
        QTest::addColumn<QString>("replace");
        QTest::addColumn<QStringList>("sql");
        const QString noKeys = QStringLiteral("PRAGMA foreign_keys = OFF");
        const auto update = [&](const QString &set) { return QStringList{noKeys, QStringLiteral("UPDATE ") + set}; };
        // A late bad row is found while the reader thread is still ahead, or by the reader after batches went.
        const QString late = QStringLiteral(" = 999999 WHERE id = %1").arg(LargeFieldCount - 10);

        QTest::newRow("missing file") << QStringLiteral("missing") << QStringList();
        QTest::newRow("empty file") << QStringLiteral("empty") << QStringList();
        QTest::newRow("random bytes") << QStringLiteral("random") << QStringList();
        QTest::newRow("truncated catalogue") << QStringLiteral("truncated") << QStringList();
        QTest::newRow("a directory") << QStringLiteral("directory") << QStringList();
        QTest::newRow("another program's database")
            << QStringLiteral("removed") << QStringList{QStringLiteral("CREATE TABLE customers (id INTEGER, name TEXT)"),
                                                        QStringLiteral("INSERT INTO customers VALUES (1, 'x')")};
        QTest::newRow("newer schema") << QString()
            << update(QStringLiteral("catalog_info SET value = '99' WHERE key = 'schema_version'"));
        QTest::newRow("older schema") << QString()
            << update(QStringLiteral("catalog_info SET value = '1' WHERE key = 'schema_version'"));
        QTest::newRow("table without a column") << QString() << QStringList{QStringLiteral("ALTER TABLE fields DROP COLUMN unit")};
        QTest::newRow("field in no category") << QString() << update(QStringLiteral("fields SET category = 999999 WHERE id = 10"));
        QTest::newRow("field with a missing text") << QString() << update(QStringLiteral("fields SET description = 999999 WHERE id = 10"));
        QTest::newRow("late field in no category") << QStringLiteral("large") << update(QStringLiteral("fields SET category") + late);
        QTest::newRow("late field with a missing text") << QStringLiteral("large") << update(QStringLiteral("fields SET unit") + late);
        QTest::newRow("user id beyond 32 bits") << QString() << update(QStringLiteral("users SET id = 4294967298 WHERE id = 2"));
        QTest::newRow("RCV field id beyond 32 bits")
            << QString() << update(QStringLiteral("rcv_fields SET field_id = 4294967326 WHERE field_id = 30"));
    }

    void shouldRejectWhatIsNoCatalogue()
    {
        QFETCH(QString, replace);
        QFETCH(QStringList, sql);
        QString path = m_path;
        if (replace == QLatin1String("missing")) {
            path = m_dir.filePath(QStringLiteral("absent.sqlite"));
        } else if (replace == QLatin1String("directory")) {
            path = m_dir.path();
        } else if (replace == QLatin1String("empty")) {
            QVERIFY(writeBytes(path, {}));
        } else if (replace == QLatin1String("random")) {
            std::mt19937 random(7);
            QByteArray bytes(64 * 1024, Qt::Uninitialized);
            for (char &c : bytes)
                c = char(random());
            QVERIFY(writeBytes(path, bytes));
        } else if (replace == QLatin1String("removed")) {
            QFile::remove(path);
        } else if (replace == QLatin1String("large") || replace == QLatin1String("truncated")) {
            writeLargeCatalogue(path);
        }
        if (replace == QLatin1String("truncated")) {
            // A catalogue that spans many pages, cut in the middle.
            QFile file(path);
            QVERIFY(file.resize(file.size() / 2));
        }
        if (!sql.isEmpty())
            QVERIFY(runOn(path, sql));

        // When it is opened, Then a clear error comes and nothing crashes
        try {
            SqlCatalog::open(path);
            QFAIL("opened a damaged catalogue");
        } catch (const CatalogError &e) {
            QVERIFY2(e.message().size() > 20, qPrintable(e.message()));
        }
    }

    void shouldFailCleanlyWithoutADatabaseServer_data()
    {
        QTest::addColumn<QString>("location");
        // Nothing listens on port 1; without the QPSQL driver the error says that instead.
        QTest::newRow("PostgreSQL") << QStringLiteral("postgresql://picker:secret@127.0.0.1:1/catalog");
        QTest::newRow("unknown scheme") << QStringLiteral("mysql://picker:secret@127.0.0.1/catalog");
        QTest::newRow("no database name") << QStringLiteral("postgresql://picker:secret@127.0.0.1:1/");
        QTest::newRow("nothing") << QStringLiteral("  ");
    }

    void shouldFailCleanlyWithoutADatabaseServer()
    {
        QFETCH(QString, location);
        try {
            SqlCatalog::open(location);
            QFAIL("opened a catalogue without a server");
        } catch (const CatalogError &e) {
            QVERIFY2(!e.message().contains(QLatin1String("secret")), qPrintable(e.message()));
            QVERIFY(!e.message().isEmpty());
        }
    }

    void shouldParseLocations_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("postgres");
        QTest::addColumn<QString>("pathOrDatabase");
        QTest::addColumn<QString>("display");

        QTest::newRow("plain path") << QStringLiteral("/data/cat.sqlite") << false << QStringLiteral("/data/cat.sqlite")
                                    << QStringLiteral("/data/cat.sqlite");
        QTest::newRow("sqlite URL") << QStringLiteral("sqlite:///data/cat.sqlite") << false
                                    << QStringLiteral("/data/cat.sqlite") << QStringLiteral("sqlite:///data/cat.sqlite");
        QTest::newRow("postgres URL hides the password")
            << QStringLiteral("postgresql://u:pw@db.example:5433/pm") << true << QStringLiteral("pm")
            << QStringLiteral("postgresql://u@db.example:5433/pm");
    }

    void shouldParseLocations()
    {
        QFETCH(QString, text);
        QFETCH(bool, postgres);
        QFETCH(QString, pathOrDatabase);
        QFETCH(QString, display);

        const SqlLocation location = parseSqlLocation(text);
        QCOMPARE(location.kind == SqlLocation::Kind::PostgreSQL, postgres);
        QCOMPARE(postgres ? location.database : location.path, pathOrDatabase);
        QCOMPARE(location.display, display);
    }

    void shouldRefuseAFieldOfAnUnknownCategoryWhileBuilding()
    {
        const QString path = m_dir.filePath(QStringLiteral("draft.sqlite"));
        SqlCatalogBuilder b(path);
        b.addUser(Admin);
        b.addFieldType(QStringLiteral("CNT"), QStringLiteral("Counter"));
        b.addApplication(App);
        b.addCategory(categorySpec(QStringLiteral("R:ROOT"), QString(), App));

        QVERIFY_THROWS_EXCEPTION(CatalogError, b.addField(field(1, QStringLiteral("R:NOWHERE"), QStringLiteral("Lost"),
                                                                QStringLiteral("CNT"), Admin.id, QStringLiteral("L"))));
        // The builder goes on: the refused field left nothing behind
        b.addField(field(1, QStringLiteral("R:ROOT"), QStringLiteral("Found"), QStringLiteral("CNT"), Admin.id,
                         QStringLiteral("L")));
        b.commit();
        QCOMPARE(SqlCatalog::open(path)->GetField(App, 1)->Name(), QStringLiteral("Found"));
    }

};

QTEST_MAIN(TestSqlCatalog)
#include "tst_sqlcatalog.moc"
