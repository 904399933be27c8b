// The SQL catalogue: what is written comes back, changes reach the database inside one
// transaction each, the store guards other users' fields, and broken input fails cleanly.
#include "catalog/sqlconnection.h"
#include "catalog/sqllocation.h"
#include "catalog/sqlloader.h"
#include "catalog/sqlschema.h"
#include "catalog/sqlwriter.h"

#include <PickerCtl/CatalogError.h>
#include <PickerCtl/FieldCategory.h>
#include <PickerCtl/FixedUserContext.h>
#include <PickerCtl/ListViewProperties.h>
#include <PickerCtl/SqlCatalog.h>

#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

#include <random>

using namespace PickerCtl;

Q_DECLARE_METATYPE(PickerCtl::UserSpec)

namespace {

const UserSpec Admin{1, QStringLiteral("admin"), true, true, false};
const UserSpec Alice{2, QStringLiteral("alice"), false, true, false};
const UserSpec Bob{3, QStringLiteral("bob"), false, true, false};
const UserSpec Viewer{4, QStringLiteral("viewer"), false, false, true};
const QString App = QStringLiteral("Reports");
const QString OtherApp = QStringLiteral("Busy Hour");

// Field ids of the small catalogue.
constexpr qint32 CounterId = 10;
constexpr qint32 ExpressionId = 11;
constexpr qint32 AliceUdcId = 20;
constexpr qint32 BobUdcId = 21;
constexpr qint32 ScenarioFieldId = 30;
constexpr qint32 OtherAppFieldId = 40;

CategorySpec category(const QString &key, const QString &parentKey, const QString &name, qint32 entityId = 0)
{
    CategorySpec c;
    c.key = key;
    c.parentKey = parentKey;
    c.name = name;
    c.entityId = entityId;
    return c;
}

FieldSpec field(qint32 id, const QString &categoryKey, const QString &name, const QString &type, qint32 owner,
                const QString &mask)
{
    FieldSpec f;
    f.id = id;
    f.categoryKey = categoryKey;
    f.name = name;
    f.typeCode = type;
    f.ownerId = owner;
    f.techMask = mask;
    f.expression = type != QLatin1String("CNT");
    f.description = name + QStringLiteral(" described");
    f.unit = type == QLatin1String("CNT") ? QStringLiteral("ms") : QString();
    return f;
}

QList<FieldSpec> smallCatalogueFields()
{
    FieldSpec expression = field(ExpressionId, QStringLiteral("R:CELL"), QStringLiteral("Drop Rate"),
                                 QStringLiteral("EXP"), Admin.id, QStringLiteral("LN"));
    expression.validationStatus = QStringLiteral("I");
    expression.busyHour = true;
    return {
        field(CounterId, QStringLiteral("R:CELL"), QStringLiteral("DRB.AirIfDelayDl"), QStringLiteral("CNT"),
              Admin.id, QStringLiteral("N")),
        expression,
        field(AliceUdcId, QStringLiteral("R:UDC"), QStringLiteral("Alice's Ratio"), QStringLiteral("UDC"),
              Alice.id, QStringLiteral("GUL")),
        field(BobUdcId, QStringLiteral("R:UDC"), QStringLiteral("Bob's \"quoted\" 'Ratio'; DROP TABLE fields"),
              QStringLiteral("UDC"), Bob.id, QStringLiteral("L")),
        field(ScenarioFieldId, QStringLiteral("R:SCN"), QStringLiteral("Subscribers"), QStringLiteral("CNT"),
              Admin.id, QStringLiteral("GULNC")),
        field(OtherAppFieldId, QStringLiteral("B:SYS"), QStringLiteral("Date"), QStringLiteral("CNT"), Admin.id,
              QStringLiteral("G")),
    };
}

/// Two applications shaped like the sample: root, entity branch, generic branch with SYSTEM.
void writeSmallCatalogue(const QString &path)
{
    SqlCatalogBuilder b(path);
    for (const UserSpec &user : {Admin, Alice, Bob, Viewer})
        b.addUser(user);
    b.addTechnology(QStringLiteral("GSM"), QStringLiteral("G"), 1);
    b.addTechnology(QStringLiteral("UMTS"), QStringLiteral("U"), 2);
    b.addTechnology(QStringLiteral("LTE"), QStringLiteral("L"), 4);
    b.addTechnology(QStringLiteral("NR"), QStringLiteral("N"), 8);
    b.addTechnology(QStringLiteral("5GC"), QStringLiteral("C"), 16);
    b.addFieldType(QStringLiteral("CNT"), QStringLiteral("Counter"));
    b.addFieldType(QStringLiteral("EXP"), QStringLiteral("Calculated Expression"));
    b.addFieldType(QStringLiteral("UDC"), QStringLiteral("User-Defined Calculation"));

    b.addApplication(App);
    b.addCategory(category(QStringLiteral("R:ROOT"), QString(), App));
    CategorySpec network = category(QStringLiteral("R:NET"), QStringLiteral("R:ROOT"), QStringLiteral("Network"), 1);
    network.nodeKey = QStringLiteral("Entities");
    b.addCategory(network);
    CategorySpec cell = category(QStringLiteral("R:CELL"), QStringLiteral("Entities"), QStringLiteral("Cell A"), 2);
    cell.caption = QStringLiteral("Cell A (NR)");
    b.addCategory(cell);
    CategorySpec generic = category(QStringLiteral("R:GEN"), QStringLiteral("R:ROOT"), QStringLiteral("Generic"));
    generic.nodeKey = genericLabel();
    b.addCategory(generic);
    b.addCategory(category(QStringLiteral("R:SYS"), genericLabel(), QStringLiteral("SYSTEM")));
    CategorySpec scenario = category(QStringLiteral("R:SCN"), genericLabel(), QStringLiteral("Scenario Data"));
    scenario.rcvFormName = QStringLiteral("SCENARIO");
    b.addCategory(scenario);
    b.addCategory(category(QStringLiteral("R:UDC"), genericLabel(), QStringLiteral("User-Defined Calculations")));

    b.addApplication(OtherApp);
    b.addCategory(category(QStringLiteral("B:ROOT"), QString(), OtherApp));
    b.addCategory(category(QStringLiteral("B:SYS"), QStringLiteral("B:ROOT"), QStringLiteral("SYSTEM")));

    for (const FieldSpec &f : smallCatalogueFields())
        b.addField(f);
    b.addRcvForm(QStringLiteral("SCENARIO"), QStringLiteral("Scenario Data"));
    b.addRcvField(QStringLiteral("SCENARIO"), QStringLiteral("SUBS"), ScenarioFieldId);
    b.addEnumList(QStringLiteral("Priority"), {QStringLiteral("Low"), QStringLiteral("Normal"), QStringLiteral("High")},
                  {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")});
    b.setProperty(QStringLiteral("Full Row Selection"), true);
    b.setProperty(QStringLiteral("Column Width"), 120);
    b.setProperty(QStringLiteral("Layout"), QStringLiteral("a,b;c"));
    b.commit();
}

FieldsPtr fieldsWithIds(MemoryCatalog &catalog, const QList<qint32> &ids)
{
    auto fields = Fields::create();
    for (const qint32 id : ids)
        fields->Add(catalog.GetField(App, id));
    return fields;
}

void logIn(const UserSpec &user)
{
    UserContext::setInstance(std::make_shared<FixedUserContext>(std::make_shared<FixedUser>(user)));
}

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
    b.addCategory(category(QStringLiteral("R:ROOT"), QString(), App));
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

    void shouldReadBackEveryFieldAsWritten_data()
    {
        QTest::addColumn<SqlFieldReading>("reading");
        QTest::newRow("SQLite reader thread") << SqlFieldReading::Fastest;
        QTest::newRow("Qt driver, as for PostgreSQL") << SqlFieldReading::QtDriver;
    }

    void shouldReadBackEveryFieldAsWritten()
    {
        QFETCH(SqlFieldReading, reading);
        // Given the small catalogue on disk, When it is opened
        const auto catalog = openReading(m_path, reading);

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
        QCOMPARE(catalog->GetCategoryTree(App)->AllFields(0)->Count(), 5);
        QCOMPARE(catalog->GetCategoryTree(OtherApp)->AllFields(0)->Count(), 1);
    }

    void shouldReadManyFieldsInOrder_data()
    {
        shouldReadBackEveryFieldAsWritten_data();
    }

    void shouldReadManyFieldsInOrder()
    {
        QFETCH(SqlFieldReading, reading);
        writeLargeCatalogue(m_path);

        const FieldsPtr all = openReading(m_path, reading)->GetCategoryTree(App)->AllFields(0);

        QCOMPARE(all->Count(), LargeFieldCount);
        for (qint32 i = 0; i < LargeFieldCount; ++i) {
            const FieldPtr f = all->Item(i);
            QCOMPARE(f->Id(), i + 1);
            QCOMPARE(f->Name(), QStringLiteral("Field %1").arg(i + 1));
        }
    }

    void shouldReadBackTheCatalogueShape()
    {
        const auto catalog = SqlCatalog::open(m_path);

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
                                     QStringLiteral("3 bob 010"), QStringLiteral("4 viewer 001")}));
        QCOMPARE(catalog->TechnologyComboEntries().mid(1),
                 (QStringList{QStringLiteral("GSM"), QStringLiteral("UMTS"), QStringLiteral("LTE"),
                              QStringLiteral("NR"), QStringLiteral("5GC")}));
        QCOMPARE(catalog->GetTechnologyTypes()->Item(QStringLiteral("5GC"))->Bit(), 16);
        QCOMPARE(catalog->FieldTypeCode(App, QStringLiteral("User-Defined Calculation")), QStringLiteral("UDC"));
    }

    void shouldReadBackRcvEnumerationsAndProperties()
    {
        const auto catalog = SqlCatalog::open(m_path);

        QCOMPARE(catalog->GetRcvRegistry()->CategoryName(QStringLiteral("SCENARIO")), QStringLiteral("Scenario Data"));
        const FieldPtr mapped = catalog->GetRcvRegistry()->FieldFor(QStringLiteral("SCENARIO"), QStringLiteral("SUBS"));
        QVERIFY(mapped);
        QCOMPARE(mapped->Id(), ScenarioFieldId);
        auto list = catalog->NewListProperties();
        list->setTitle(QStringLiteral("Priority"));
        QCOMPARE(catalog->GetPropertyFilter()->ValueNames(list, App), QStringLiteral("Low,Normal,High"));
        QCOMPARE(catalog->GetPropertyFilter()->ValueCodes(list, App), QStringLiteral("1,2,3"));
        const auto store = catalog->GetProperties();
        QCOMPARE(store->Item(QStringLiteral("Full Row Selection")).typeId(), int(QMetaType::Bool));
        QCOMPARE(store->Item(QStringLiteral("Full Row Selection")).toBool(), true);
        QCOMPARE(store->Item(QStringLiteral("Column Width")).toInt(), 120);
        QCOMPARE(store->Item(QStringLiteral("Layout")).toString(), QStringLiteral("a,b;c"));
    }

    void shouldKeepOwnershipChangesAfterReopening()
    {
        // Given the catalogue, When the administrator gives the counter and Bob's UDC to Alice
        {
            const auto catalog = SqlCatalog::open(m_path);
            catalog->ChangeOwner(fieldsWithIds(*catalog, {CounterId, BobUdcId}), Alice.id);
            QCOMPARE(catalog->GetField(App, CounterId)->OwnerId(), Alice.id);
        }
        // Then the new owner is there after reopening, and nothing else changed
        const auto reopened = SqlCatalog::open(m_path);
        QCOMPARE(reopened->GetField(App, CounterId)->OwnerId(), Alice.id);
        QCOMPARE(reopened->GetField(App, BobUdcId)->OwnerId(), Alice.id);
        QCOMPARE(reopened->GetField(App, ExpressionId)->OwnerId(), Admin.id);
    }

    void shouldRefuseAnUnknownOwner()
    {
        const auto catalog = SqlCatalog::open(m_path);
        QVERIFY_THROWS_EXCEPTION(CatalogError, catalog->ChangeOwner(fieldsWithIds(*catalog, {CounterId}), 99));
        QCOMPARE(SqlCatalog::open(m_path)->GetField(App, CounterId)->OwnerId(), Admin.id);
    }

    void shouldKeepDeletionsAfterReopening()
    {
        // Given the catalogue, When the administrator deletes three fields but excepts one
        {
            const auto catalog = SqlCatalog::open(m_path);
            catalog->DeleteFields(fieldsWithIds(*catalog, {CounterId, BobUdcId, ScenarioFieldId}),
                                  fieldsWithIds(*catalog, {BobUdcId}));
        }
        // Then the two are gone from disk with their RCV mapping; the exception, the rest and the form stay
        const auto reopened = SqlCatalog::open(m_path);
        QVERIFY(!reopened->GetField(App, CounterId));
        QVERIFY(!reopened->GetField(App, ScenarioFieldId));
        QVERIFY(reopened->GetField(App, BobUdcId));
        QVERIFY(reopened->GetField(App, ExpressionId));
        QVERIFY(!reopened->GetRcvRegistry()->FieldFor(QStringLiteral("SCENARIO"), QStringLiteral("SUBS")));
        QCOMPARE(reopened->GetRcvRegistry()->CategoryName(QStringLiteral("SCENARIO")), QStringLiteral("Scenario Data"));
    }

    void shouldGuardOtherUsersFields_data()
    {
        QTest::addColumn<UserSpec>("user");
        QTest::addColumn<QList<qint32>>("ids");
        QTest::addColumn<bool>("allowed");

        QTest::newRow("own UDC") << Alice << QList<qint32>{AliceUdcId} << true;
        QTest::newRow("another user's UDC") << Alice << QList<qint32>{BobUdcId} << false;
        QTest::newRow("own and another's: all or nothing") << Alice << QList<qint32>{AliceUdcId, BobUdcId} << false;
        QTest::newRow("administrator's counter") << Bob << QList<qint32>{CounterId} << false;
        QTest::newRow("administrator deletes others'") << Admin << QList<qint32>{AliceUdcId, BobUdcId} << true;
    }

    void shouldGuardOtherUsersFields()
    {
        QFETCH(UserSpec, user);
        QFETCH(QList<qint32>, ids);
        QFETCH(bool, allowed);

        // Given the catalogue opened by the user
        logIn(user);
        const auto catalog = SqlCatalog::open(m_path);

        // When the user deletes the fields
        bool refused = false;
        try {
            catalog->DeleteFields(fieldsWithIds(*catalog, ids), nullptr);
        } catch (const CatalogError &e) {
            refused = true;
            QVERIFY(!e.message().isEmpty());
        }

        // Then either all are gone or none, in memory and on disk
        QCOMPARE(refused, !allowed);
        const auto reopened = SqlCatalog::open(m_path);
        for (const qint32 id : ids) {
            QCOMPARE(bool(catalog->GetField(App, id)), !allowed);
            QCOMPARE(bool(reopened->GetField(App, id)), !allowed);
        }
    }

    void shouldRefuseForeignDeletionInTheStoreItself()
    {
        // Given the store's writer used directly, as another program on the same database would
        logIn(Alice);
        {
            SqlCatalogWriter writer(std::make_shared<SqlConnection>(parseSqlLocation(m_path),
                                                                    SqlConnection::Mode::Existing));
            // When Alice deletes her own UDC together with Bob's, Then the store refuses the whole call
            QVERIFY_THROWS_EXCEPTION(CatalogError, writer.deleteFields({AliceUdcId, BobUdcId}));
        }
        const auto reopened = SqlCatalog::open(m_path);
        QVERIFY(reopened->GetField(App, AliceUdcId));
        QVERIFY(reopened->GetField(App, BobUdcId));
    }

    void shouldRejectWhatIsNoCatalogue_data()
    {
        QTest::addColumn<QString>("damage");

        QTest::newRow("missing file") << QStringLiteral("missing");
        QTest::newRow("empty file") << QStringLiteral("empty");
        QTest::newRow("random bytes") << QStringLiteral("random");
        QTest::newRow("truncated catalogue") << QStringLiteral("truncated");
        QTest::newRow("another program's database") << QStringLiteral("foreign");
        QTest::newRow("newer schema") << QStringLiteral("newer");
        QTest::newRow("older schema") << QStringLiteral("older");
        QTest::newRow("table without a column") << QStringLiteral("column");
        QTest::newRow("field in no category") << QStringLiteral("orphan");
        QTest::newRow("field with a missing text") << QStringLiteral("textless");
        // Found while the reader thread is still ahead, or by the reader itself after batches went.
        QTest::newRow("late field in no category") << QStringLiteral("late orphan");
        QTest::newRow("late field with a missing text") << QStringLiteral("late textless");
        QTest::newRow("a directory") << QStringLiteral("directory");
    }

    void shouldRejectWhatIsNoCatalogue()
    {
        QFETCH(QString, damage);
        QString path = m_path;

        if (damage == QLatin1String("missing")) {
            path = m_dir.filePath(QStringLiteral("absent.sqlite"));
        } else if (damage == QLatin1String("empty")) {
            QVERIFY(writeBytes(path, {}));
        } else if (damage == QLatin1String("random")) {
            std::mt19937 random(7);
            QByteArray bytes(64 * 1024, Qt::Uninitialized);
            for (char &c : bytes)
                c = char(random());
            QVERIFY(writeBytes(path, bytes));
        } else if (damage == QLatin1String("truncated")) {
            // A catalogue that spans many pages, cut in the middle.
            writeLargeCatalogue(path);
            QFile file(path);
            QVERIFY(file.resize(file.size() / 2));
        } else if (damage == QLatin1String("foreign")) {
            QFile::remove(path);
            QVERIFY(runOn(path, {QStringLiteral("CREATE TABLE customers (id INTEGER, name TEXT)"),
                                 QStringLiteral("INSERT INTO customers VALUES (1, 'x')")}));
        } else if (damage == QLatin1String("newer")) {
            QVERIFY(runOn(path, {QStringLiteral("UPDATE catalog_info SET value = '99' WHERE key = 'schema_version'")}));
        } else if (damage == QLatin1String("older")) {
            QVERIFY(runOn(path, {QStringLiteral("UPDATE catalog_info SET value = '1' WHERE key = 'schema_version'")}));
        } else if (damage == QLatin1String("column")) {
            QVERIFY(runOn(path, {QStringLiteral("ALTER TABLE fields DROP COLUMN unit")}));
        } else if (damage == QLatin1String("orphan")) {
            QVERIFY(runOn(path, {QStringLiteral("PRAGMA foreign_keys = OFF"),
                                 QStringLiteral("UPDATE fields SET category = 999999 WHERE id = 10")}));
        } else if (damage == QLatin1String("textless")) {
            QVERIFY(runOn(path, {QStringLiteral("PRAGMA foreign_keys = OFF"),
                                 QStringLiteral("UPDATE fields SET description = 999999 WHERE id = 10")}));
        } else if (damage == QLatin1String("late orphan") || damage == QLatin1String("late textless")) {
            writeLargeCatalogue(path);
            const QString column = damage.endsWith(QLatin1String("orphan")) ? QStringLiteral("category")
                                                                             : QStringLiteral("unit");
            QVERIFY(runOn(path, {QStringLiteral("PRAGMA foreign_keys = OFF"),
                                 QStringLiteral("UPDATE fields SET %1 = 999999 WHERE id = %2")
                                     .arg(column).arg(LargeFieldCount - 10)}));
        } else if (damage == QLatin1String("directory")) {
            path = m_dir.path();
        }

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
        b.addCategory(category(QStringLiteral("R:ROOT"), QString(), App));

        QVERIFY_THROWS_EXCEPTION(CatalogError, b.addField(field(1, QStringLiteral("R:NOWHERE"), QStringLiteral("Lost"),
                                                                QStringLiteral("CNT"), Admin.id, QStringLiteral("L"))));
        // The builder goes on: the refused field left nothing behind
        b.addField(field(1, QStringLiteral("R:ROOT"), QStringLiteral("Found"), QStringLiteral("CNT"), Admin.id,
                         QStringLiteral("L")));
        b.commit();
        QCOMPARE(SqlCatalog::open(path)->GetField(App, 1)->Name(), QStringLiteral("Found"));
    }

    void shouldDiscardAnUncommittedBuild()
    {
        // Given a builder that wrote a user but was never committed
        const QString path = m_dir.filePath(QStringLiteral("draft.sqlite"));
        {
            SqlCatalogBuilder b(path);
            b.addUser(Admin);
        }
        // Then the file holds no catalogue; an empty one can be created in its place
        QVERIFY_THROWS_EXCEPTION(CatalogError, SqlCatalog::open(path));
        SqlCatalog::create(path);
        QVERIFY(SqlCatalog::open(path)->Users().isEmpty());
    }
};

QTEST_MAIN(TestSqlCatalog)
#include "tst_sqlcatalog.moc"
